#pragma once
// Where the European groups, once drawn, hand over to the friendlies.

// The cup draw is not a screen yet: the friendlies (screen 8) are requested.
void ContinueAfterEuropeanGroups();
