#pragma once
// The record objects shared by the season module and the daily squad
// routines (line-ups, call-ups, market status, injuries, thoughts, training,
// ratings). They live for the whole run and are opened again and again
// instead of building local records; a routine that walks one of them must
// not call anything that re-opens the same object.

#include "db/RecordsCondition.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayerSheets.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "db/RecordsTraining.h"

extern GiocatoriRow3 g_GiocatoriRow3;
extern StaffRow11c g_StaffRow11c;
extern SquadreRow24 g_SquadreRow24;
extern AllenamentiRow5b g_AllenamentiRow5b;
extern StatoGiocatoriRow17b g_StatoGiocatoriRow17b;
extern GiocatoriRow41 g_GiocatoriRow41;
extern AllEserciziRow15 g_AllEserciziRow15;
extern EserciziRow17b g_EserciziRow17b;
extern AllPersRow21 g_AllPersRow21;
extern InfermeriaRow8b g_InfermeriaRow8b;
extern GiocatoriRow17 g_GiocatoriRow17;
extern GiocatoriRow24 g_GiocatoriRow24;
