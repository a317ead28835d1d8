#pragma once
// The game's one random generator: a 15-bit linear congruential sequence.
// Nothing in the game calls the C library's rand().

// Next number, 0..32767.
int GameRand();
// Restarts the sequence from a seed; also resets the clock-seed counter, so a
// scripted run with a fixed seed repeats exactly.
void GameSrand(unsigned seed);
// Reseeds "from the clock": the wall clock in seconds mixed with a counter that
// grows at every call, so two reseeds within one second differ.
void GameSeedFromClock();
