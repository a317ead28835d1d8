#pragma once
// Pieces the live match's screens share.

#include <string>

#include "squad/SquadScreens.h"  // RoleWord

// The columns of table Schemi as the match screens read them; callers add
// " FROM Schemi WHERE ...".
constexpr const char* kSchemiColumns =
    "SELECT Id,Tipo,Nome,Descrizione,Mov1,Mov2,Mov3,Mov4,Mov5,Mov6,x1,y1,x2,y2,x3,y3,x4,y4,x5,y5,T1,T2,T3,"
    "Palla,TipoT1,TipoT2,TipoT3,Allenamento1,Allenamento2,Allenamento3,Allenamento4,Frequenza1, "
    "Frequenza2,Frequenza3,Frequenza4";

// "Surname I." of the live match's player in the team's roster row.
std::string MatchPlayerShortName(int team, int row);
// The in-match screens' button back to the live match.
void AddBackToMatchButton();
