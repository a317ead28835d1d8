#pragma once
// How far each club has got: Raggiunto/Qualificata for its league,
// RaggiuntoEU/QualificataEU for its European (or national-team) competition.

// During a league's regular season (phase 1) writes each club's provisional
// band (-1 best to -6 worst) from its place by points; at the start of a
// later phase marks the clubs still qualified as having reached it and
// opens their qualification again. National cups are ignored.
void UpdateObjectiveFlags(int competition, int phase, int group);
