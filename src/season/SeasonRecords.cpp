#include "season/SeasonRecords.h"

// Constructed in this order before main (no database is touched) and
// destroyed in the reverse order at exit, opened or not.
GiocatoriRow3 g_GiocatoriRow3;
StaffRow11c g_StaffRow11c;
SquadreRow24 g_SquadreRow24;
AllenamentiRow5b g_AllenamentiRow5b;
StatoGiocatoriRow17b g_StatoGiocatoriRow17b;
GiocatoriRow41 g_GiocatoriRow41;
AllEserciziRow15 g_AllEserciziRow15;
EserciziRow17b g_EserciziRow17b;
AllPersRow21 g_AllPersRow21;
InfermeriaRow8b g_InfermeriaRow8b;
GiocatoriRow17 g_GiocatoriRow17;
GiocatoriRow24 g_GiocatoriRow24;
