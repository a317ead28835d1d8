#pragma once

// The info box (player card, team card, comparison, help page) in layer 6.
// Reads g_InfoType and g_InfoSubject; its close button sets g_InfoPhase to 3.
void BuildInfoBox();
