#pragma once
// A manager's list of schemes as the live match reads it: each scheme's place
// in his list and how well his club has trained it, and the set plays his
// side starts a match with.

#include "db/RecordsTraining.h"

// The columns of table Schemi as the match reads them; callers add
// " FROM Schemi WHERE ...".
constexpr const char* kSchemiColumns =
    "SELECT Id,Tipo,Nome,Descrizione,Mov1,Mov2,Mov3,Mov4,Mov5,Mov6,x1,y1,x2,y2,x3,y3,x4,y4,x5,y5,T1,T2,T3,"
    "Palla,TipoT1,TipoT2,TipoT3,Allenamento1,Allenamento2,Allenamento3,Allenamento4,Frequenza1, "
    "Frequenza2,Frequenza3,Frequenza4";

// The training level the manager of the slot reached with the scheme (0 for none).
int SchemeTrainingLevel(const SchemiRow35c& scheme, int slot);
// The manager's side starts a match with the set plays of his list of attack
// schemes, in the list's places and at weight 0; a computer side with none.
void LoadClubSetPlays(int team);
