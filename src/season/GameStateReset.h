#pragma once
// The game-state globals as they are before a new game.

// No managers but one empty slot, no clubs, no dates, season 2002, the
// default options and no draft. Touches neither the database nor the turn
// flags, the sound switches or the language.
void ResetGameState();
