#pragma once
// Qualification decisions: who goes on and who is out when a phase is
// decided, written once into the club's flags with the news and, for the
// winner of a final, the title.

// After a round of the second half of a group phase (a league's regular
// season, Coppa Europa's two group phases, Super Lega's group phase): at the
// last round the final places decide, earlier the clubs already sure to go
// on or to be out get their flag.
void CloseGroupPhase(int matchday, int competition, int phase, int girone);
// Sets the club's qualification flag for the competition (league or
// European) to 1 (qualified or winner) or -1 (out), unless it was already
// set when the day began. National cups and national teams keep no flag.
void SetQualification(int competition, int team, int value);
// Forgets the flags read for the day; the career start and the load call it.
void ResetQualificationCache();
