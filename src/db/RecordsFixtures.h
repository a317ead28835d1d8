/*
 * Builds record classes for the schedule and match tables from macro lists, one list and one
 * DB_RECORD call per class, and gathers the 16 class names in RECORDS_FIXTURES_CLASSES. Most of
 * them come in families with the same columns under several names: five for Impegni, two for
 * Impegni_utente, five for CalRow9 and three for Amichevoli. The members of a family are distinct
 * classes, so a column added to one has to be added to its siblings by hand if they are to stay
 * alike. CalRow8 stands apart from the CalRow9 family in more than its missing Situazione, since
 * it spells NGiornata with a capital G and puts Griglia before Fase.
 */
#pragma once
// clang-format off
// Record classes over the season schedule (Impegni), the managers' fixtures,
// the calendar tables (Cal..., named at run time) and the friendlies.

#include "db/BoundRecord.h"

// Five entries: four DbInt values and Data as a DbDate. ImpegniRow5b to ImpegniRow5e repeat them
// in the same order. Impegni_utenteRow8 shares Giornata, Competizione, Fase and Girone but has no
// Data, so code that needs the date can't take it from that class. Entries are expanded in the
// order written, so code generated from the list follows that order; rearranging them is a change
// to the generated code and not just to the layout.
#define ImpegniRow5_COLUMNS(C)            \
  C(Giornata,     DbInt,  "Giornata")     \
  C(Data,         DbDate, "Data")         \
  C(Competizione, DbInt,  "Competizione") \
  C(Fase,         DbInt,  "Fase")         \
  C(Girone,       DbInt,  "Girone")
// The call finds its columns by the name ImpegniRow5 with _COLUMNS added, which is why the list
// sits directly above. The b, c, d and e suffixes are part of the names as well: ImpegniRow5b
// needs ImpegniRow5b_COLUMNS, and the two can't be mixed. The calendar lists name no table in
// either the class or the column texts, so the same class can describe any calendar table that has
// those columns.
DB_RECORD(ImpegniRow5)

#define ImpegniRow5b_COLUMNS(C)           \
  C(Giornata,     DbInt,  "Giornata")     \
  C(Data,         DbDate, "Data")         \
  C(Competizione, DbInt,  "Competizione") \
  C(Fase,         DbInt,  "Fase")         \
  C(Girone,       DbInt,  "Girone")
DB_RECORD(ImpegniRow5b)

#define ImpegniRow5c_COLUMNS(C)           \
  C(Giornata,     DbInt,  "Giornata")     \
  C(Data,         DbDate, "Data")         \
  C(Competizione, DbInt,  "Competizione") \
  C(Fase,         DbInt,  "Fase")         \
  C(Girone,       DbInt,  "Girone")
DB_RECORD(ImpegniRow5c)

#define ImpegniRow5d_COLUMNS(C)           \
  C(Giornata,     DbInt,  "Giornata")     \
  C(Data,         DbDate, "Data")         \
  C(Competizione, DbInt,  "Competizione") \
  C(Fase,         DbInt,  "Fase")         \
  C(Girone,       DbInt,  "Girone")
DB_RECORD(ImpegniRow5d)

#define ImpegniRow5e_COLUMNS(C)           \
  C(Giornata,     DbInt,  "Giornata")     \
  C(Data,         DbDate, "Data")         \
  C(Competizione, DbInt,  "Competizione") \
  C(Fase,         DbInt,  "Fase")         \
  C(Girone,       DbInt,  "Girone")
DB_RECORD(ImpegniRow5e)

#define Impegni_utenteRow8_COLUMNS(C)    \
  C(Id,           DbInt, "Id")           \
  C(Giornata,     DbInt, "Giornata")     \
  C(Competizione, DbInt, "Competizione") \
  C(Fase,         DbInt, "Fase")         \
  C(Girone,       DbInt, "Girone")       \
  C(Griglia,      DbInt, "Griglia")      \
  C(Casa,         DbInt, "Casa")         \
  C(Fuori,        DbInt, "Fuori")
DB_RECORD(Impegni_utenteRow8)

#define Impegni_utenteRow8b_COLUMNS(C)   \
  C(Id,           DbInt, "Id")           \
  C(Giornata,     DbInt, "Giornata")     \
  C(Competizione, DbInt, "Competizione") \
  C(Fase,         DbInt, "Fase")         \
  C(Girone,       DbInt, "Girone")       \
  C(Griglia,      DbInt, "Griglia")      \
  C(Casa,         DbInt, "Casa")         \
  C(Fuori,        DbInt, "Fuori")
DB_RECORD(Impegni_utenteRow8b)

#define CalRow8_COLUMNS(C)         \
  C(NGiornata, DbInt, "NGiornata") \
  C(Casa,      DbInt, "Casa")      \
  C(Fuori,     DbInt, "Fuori")     \
  C(PtCasa,    DbInt, "PtCasa")    \
  C(PtFuori,   DbInt, "PtFuori")   \
  C(Girone,    DbInt, "Girone")    \
  C(Griglia,   DbInt, "Griglia")   \
  C(Fase,      DbInt, "Fase")
DB_RECORD(CalRow8)

#define CalRow9_COLUMNS(C)           \
  C(Ngiornata,  DbInt, "Ngiornata")  \
  C(Casa,       DbInt, "Casa")       \
  C(Fuori,      DbInt, "Fuori")      \
  C(PtCasa,     DbInt, "PtCasa")     \
  C(PtFuori,    DbInt, "PtFuori")    \
  C(Girone,     DbInt, "Girone")     \
  C(Fase,       DbInt, "Fase")       \
  C(Griglia,    DbInt, "Griglia")    \
  C(Situazione, DbInt, "Situazione")
DB_RECORD(CalRow9)

#define CalRow9b_COLUMNS(C)          \
  C(Ngiornata,  DbInt, "Ngiornata")  \
  C(Casa,       DbInt, "Casa")       \
  C(Fuori,      DbInt, "Fuori")      \
  C(PtCasa,     DbInt, "PtCasa")     \
  C(PtFuori,    DbInt, "PtFuori")    \
  C(Girone,     DbInt, "Girone")     \
  C(Fase,       DbInt, "Fase")       \
  C(Griglia,    DbInt, "Griglia")    \
  C(Situazione, DbInt, "Situazione")
DB_RECORD(CalRow9b)

#define CalRow9c_COLUMNS(C)          \
  C(Ngiornata,  DbInt, "Ngiornata")  \
  C(Casa,       DbInt, "Casa")       \
  C(Fuori,      DbInt, "Fuori")      \
  C(PtCasa,     DbInt, "PtCasa")     \
  C(PtFuori,    DbInt, "PtFuori")    \
  C(Girone,     DbInt, "Girone")     \
  C(Fase,       DbInt, "Fase")       \
  C(Griglia,    DbInt, "Griglia")    \
  C(Situazione, DbInt, "Situazione")
DB_RECORD(CalRow9c)

#define CalRow9d_COLUMNS(C)          \
  C(Ngiornata,  DbInt, "Ngiornata")  \
  C(Casa,       DbInt, "Casa")       \
  C(Fuori,      DbInt, "Fuori")      \
  C(PtCasa,     DbInt, "PtCasa")     \
  C(PtFuori,    DbInt, "PtFuori")    \
  C(Girone,     DbInt, "Girone")     \
  C(Fase,       DbInt, "Fase")       \
  C(Griglia,    DbInt, "Griglia")    \
  C(Situazione, DbInt, "Situazione")
DB_RECORD(CalRow9d)

#define CalRow9e_COLUMNS(C)          \
  C(Ngiornata,  DbInt, "Ngiornata")  \
  C(Casa,       DbInt, "Casa")       \
  C(Fuori,      DbInt, "Fuori")      \
  C(PtCasa,     DbInt, "PtCasa")     \
  C(PtFuori,    DbInt, "PtFuori")    \
  C(Girone,     DbInt, "Girone")     \
  C(Fase,       DbInt, "Fase")       \
  C(Griglia,    DbInt, "Griglia")    \
  C(Situazione, DbInt, "Situazione")
DB_RECORD(CalRow9e)

#define AmichevoliRow5_COLUMNS(C)         \
  C(IdAmichevole, DbInt,  "IdAmichevole") \
  C(Avversario,   DbInt,  "Avversario")   \
  C(Data,         DbDate, "Data")         \
  C(Casa,         DbInt,  "Casa")         \
  C(IdUtente,     DbInt,  "IdUtente")
DB_RECORD(AmichevoliRow5)

#define AmichevoliRow5b_COLUMNS(C)        \
  C(IdAmichevole, DbInt,  "IdAmichevole") \
  C(Avversario,   DbInt,  "Avversario")   \
  C(Data,         DbDate, "Data")         \
  C(Casa,         DbInt,  "Casa")         \
  C(IdUtente,     DbInt,  "IdUtente")
DB_RECORD(AmichevoliRow5b)

#define AmichevoliRow5c_COLUMNS(C)        \
  C(IdAmichevole, DbInt,  "IdAmichevole") \
  C(Avversario,   DbInt,  "Avversario")   \
  C(Data,         DbDate, "Data")         \
  C(Casa,         DbInt,  "Casa")         \
  C(IdUtente,     DbInt,  "IdUtente")
DB_RECORD(AmichevoliRow5c)

// The classes of this header, for lists that must name every class.
#define RECORDS_FIXTURES_CLASSES(X)                                              \
  X(ImpegniRow5) X(ImpegniRow5b) X(ImpegniRow5c) X(ImpegniRow5d) X(ImpegniRow5e) \
  X(Impegni_utenteRow8) X(Impegni_utenteRow8b) X(CalRow8) X(CalRow9) X(CalRow9b) \
  X(CalRow9c) X(CalRow9d) X(CalRow9e) X(AmichevoliRow5) X(AmichevoliRow5b)       \
  X(AmichevoliRow5c)
// clang-format on
