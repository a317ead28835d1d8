#pragma once
// Titles: a personal honour for every player and head coach of the winning
// team (Palmares), a team honour (Palmares_Sq) and, for a first-division,
// cup or European title, the season's roll of honour (Albo).

// team won competition (1 to 14) in season `year`; slot is the manager slot
// that owns the team (0 for a computer club); girone the division (1 or 2)
// of a league title, 1 for every other title.
void RecordTitleHonours(int team, int competition, int year, int slot, int girone);
