/*
 * Describes rows of schemes, training plans and exercises as column lists that DB_RECORD turns
 * into record classes. The Car1 to Car13 run recurs in several of them at different offsets: Car n
 * is field 2 + n in AllEserciziRow15 and AllPersRow15 but 3 + n in EserciziRow17, so Car1 is field
 * 3 in the first two and field 4 in the last. AllPersRow21 starts with the 15 fields of
 * AllPersRow15 and adds six whose column text is Car13 and whose meaning depends on the query.
 * RECORDS_TRAINING_CLASSES repeats the class names and must gain an entry with each new record.
 */
#pragma once
// clang-format off
// Record classes over the tactical schemes and training (Schemi, Allenamenti,
// AllEsercizi, AllPers, Esercizi).

#include "db/BoundRecord.h"

// The 35 entries run in blocks whose order fixes the field numbers. Mov1 to Mov6 are fields 5 to
// 10, then the coordinates alternate, x before y: x n is field 9 + 2n and y n is field 10 + 2n, so
// x1 is 11, y1 is 12 and y5 is 20. T1 to T3 follow at 21 to 23, Palla at 24, TipoT1 to TipoT3 at
// 25 to 27, Allenamento1 to 4 at 28 to 31 and Frequenza1 to 4 at 32 to 35. From field 11 on
// everything is DbInt, so the compiler can't notice two of these entries being swapped.
#define SchemiRow35_COLUMNS(C)                 \
  C(Id,           DbInt,       "Id")           \
  C(Tipo,         DbInt,       "Tipo")         \
  C(Nome,         DbText<32>,  "Nome")         \
  C(Descrizione,  DbText<500>, "Descrizione")  \
  C(Mov1,         DbText<32>,  "Mov1")         \
  C(Mov2,         DbText<32>,  "Mov2")         \
  C(Mov3,         DbText<32>,  "Mov3")         \
  C(Mov4,         DbText<32>,  "Mov4")         \
  C(Mov5,         DbText<32>,  "Mov5")         \
  C(Mov6,         DbText<32>,  "Mov6")         \
  C(x1,           DbInt,       "x1")           \
  C(y1,           DbInt,       "y1")           \
  C(x2,           DbInt,       "x2")           \
  C(y2,           DbInt,       "y2")           \
  C(x3,           DbInt,       "x3")           \
  C(y3,           DbInt,       "y3")           \
  C(x4,           DbInt,       "x4")           \
  C(y4,           DbInt,       "y4")           \
  C(x5,           DbInt,       "x5")           \
  C(y5,           DbInt,       "y5")           \
  C(T1,           DbInt,       "T1")           \
  C(T2,           DbInt,       "T2")           \
  C(T3,           DbInt,       "T3")           \
  C(Palla,        DbInt,       "Palla")        \
  C(TipoT1,       DbInt,       "TipoT1")       \
  C(TipoT2,       DbInt,       "TipoT2")       \
  C(TipoT3,       DbInt,       "TipoT3")       \
  C(Allenamento1, DbInt,       "Allenamento1") \
  C(Allenamento2, DbInt,       "Allenamento2") \
  C(Allenamento3, DbInt,       "Allenamento3") \
  C(Allenamento4, DbInt,       "Allenamento4") \
  C(Frequenza1,   DbInt,       "Frequenza1")   \
  C(Frequenza2,   DbInt,       "Frequenza2")   \
  C(Frequenza3,   DbInt,       "Frequenza3")   \
  C(Frequenza4,   DbInt,       "Frequenza4")
// SchemiRow35b and SchemiRow35c repeat this list entry for entry, with the same types and text
// widths, but the three are distinct classes and can't be exchanged in C++ code. A new or widened
// column in the table has to be carried into all three lists, or the classes will read the same
// row differently. Inserting an entry in the middle shifts every later field number: one more
// after Mov6 would move x1 from 11 to 12 and Frequenza4 from 35 to 36. Adding at the end leaves
// the existing numbers alone, though the 35 in the names then no longer gives the count.
DB_RECORD(SchemiRow35)

#define SchemiRow35b_COLUMNS(C)                \
  C(Id,           DbInt,       "Id")           \
  C(Tipo,         DbInt,       "Tipo")         \
  C(Nome,         DbText<32>,  "Nome")         \
  C(Descrizione,  DbText<500>, "Descrizione")  \
  C(Mov1,         DbText<32>,  "Mov1")         \
  C(Mov2,         DbText<32>,  "Mov2")         \
  C(Mov3,         DbText<32>,  "Mov3")         \
  C(Mov4,         DbText<32>,  "Mov4")         \
  C(Mov5,         DbText<32>,  "Mov5")         \
  C(Mov6,         DbText<32>,  "Mov6")         \
  C(x1,           DbInt,       "x1")           \
  C(y1,           DbInt,       "y1")           \
  C(x2,           DbInt,       "x2")           \
  C(y2,           DbInt,       "y2")           \
  C(x3,           DbInt,       "x3")           \
  C(y3,           DbInt,       "y3")           \
  C(x4,           DbInt,       "x4")           \
  C(y4,           DbInt,       "y4")           \
  C(x5,           DbInt,       "x5")           \
  C(y5,           DbInt,       "y5")           \
  C(T1,           DbInt,       "T1")           \
  C(T2,           DbInt,       "T2")           \
  C(T3,           DbInt,       "T3")           \
  C(Palla,        DbInt,       "Palla")        \
  C(TipoT1,       DbInt,       "TipoT1")       \
  C(TipoT2,       DbInt,       "TipoT2")       \
  C(TipoT3,       DbInt,       "TipoT3")       \
  C(Allenamento1, DbInt,       "Allenamento1") \
  C(Allenamento2, DbInt,       "Allenamento2") \
  C(Allenamento3, DbInt,       "Allenamento3") \
  C(Allenamento4, DbInt,       "Allenamento4") \
  C(Frequenza1,   DbInt,       "Frequenza1")   \
  C(Frequenza2,   DbInt,       "Frequenza2")   \
  C(Frequenza3,   DbInt,       "Frequenza3")   \
  C(Frequenza4,   DbInt,       "Frequenza4")
DB_RECORD(SchemiRow35b)

#define SchemiRow35c_COLUMNS(C)                \
  C(Id,           DbInt,       "Id")           \
  C(Tipo,         DbInt,       "Tipo")         \
  C(Nome,         DbText<32>,  "Nome")         \
  C(Descrizione,  DbText<500>, "Descrizione")  \
  C(Mov1,         DbText<32>,  "Mov1")         \
  C(Mov2,         DbText<32>,  "Mov2")         \
  C(Mov3,         DbText<32>,  "Mov3")         \
  C(Mov4,         DbText<32>,  "Mov4")         \
  C(Mov5,         DbText<32>,  "Mov5")         \
  C(Mov6,         DbText<32>,  "Mov6")         \
  C(x1,           DbInt,       "x1")           \
  C(y1,           DbInt,       "y1")           \
  C(x2,           DbInt,       "x2")           \
  C(y2,           DbInt,       "y2")           \
  C(x3,           DbInt,       "x3")           \
  C(y3,           DbInt,       "y3")           \
  C(x4,           DbInt,       "x4")           \
  C(y4,           DbInt,       "y4")           \
  C(x5,           DbInt,       "x5")           \
  C(y5,           DbInt,       "y5")           \
  C(T1,           DbInt,       "T1")           \
  C(T2,           DbInt,       "T2")           \
  C(T3,           DbInt,       "T3")           \
  C(Palla,        DbInt,       "Palla")        \
  C(TipoT1,       DbInt,       "TipoT1")       \
  C(TipoT2,       DbInt,       "TipoT2")       \
  C(TipoT3,       DbInt,       "TipoT3")       \
  C(Allenamento1, DbInt,       "Allenamento1") \
  C(Allenamento2, DbInt,       "Allenamento2") \
  C(Allenamento3, DbInt,       "Allenamento3") \
  C(Allenamento4, DbInt,       "Allenamento4") \
  C(Frequenza1,   DbInt,       "Frequenza1")   \
  C(Frequenza2,   DbInt,       "Frequenza2")   \
  C(Frequenza3,   DbInt,       "Frequenza3")   \
  C(Frequenza4,   DbInt,       "Frequenza4")
DB_RECORD(SchemiRow35c)

#define AllenamentiRow5_COLUMNS(C) \
  C(Giorno, DbInt, "Giorno")       \
  C(Es1,    DbInt, "Es1")          \
  C(Es2,    DbInt, "Es2")          \
  C(Es3,    DbInt, "Es3")          \
  C(Utente, DbInt, "Utente")
DB_RECORD(AllenamentiRow5)

#define AllenamentiRow5b_COLUMNS(C) \
  C(Giorno, DbInt, "Giorno")        \
  C(Es1,    DbInt, "Es1")           \
  C(Es2,    DbInt, "Es2")           \
  C(Es3,    DbInt, "Es3")           \
  C(Utente, DbInt, "Utente")
DB_RECORD(AllenamentiRow5b)

#define AllEserciziRow15_COLUMNS(C) \
  C(Id,    DbInt, "Id")             \
  C(Tipo,  DbInt, "Tipo")           \
  C(Car1,  DbInt, "Car1")           \
  C(Car2,  DbInt, "Car2")           \
  C(Car3,  DbInt, "Car3")           \
  C(Car4,  DbInt, "Car4")           \
  C(Car5,  DbInt, "Car5")           \
  C(Car6,  DbInt, "Car6")           \
  C(Car7,  DbInt, "Car7")           \
  C(Car8,  DbInt, "Car8")           \
  C(Car9,  DbInt, "Car9")           \
  C(Car10, DbInt, "Car10")          \
  C(Car11, DbInt, "Car11")          \
  C(Car12, DbInt, "Car12")          \
  C(Car13, DbInt, "Car13")
DB_RECORD(AllEserciziRow15)

#define AllPersRow15_COLUMNS(C)                \
  C(Utente,      DbInt, "AllPers.Utente")      \
  C(IdGiocatore, DbInt, "AllPers.IdGiocatore") \
  C(Car1,        DbInt, "AllPers.Car1")        \
  C(Car2,        DbInt, "AllPers.Car2")        \
  C(Car3,        DbInt, "AllPers.Car3")        \
  C(Car4,        DbInt, "AllPers.Car4")        \
  C(Car5,        DbInt, "AllPers.Car5")        \
  C(Car6,        DbInt, "AllPers.Car6")        \
  C(Car7,        DbInt, "AllPers.Car7")        \
  C(Car8,        DbInt, "AllPers.Car8")        \
  C(Car9,        DbInt, "AllPers.Car9")        \
  C(Car10,       DbInt, "AllPers.Car10")       \
  C(Car11,       DbInt, "AllPers.Car11")       \
  C(Car12,       DbInt, "AllPers.Car12")       \
  C(Car13,       DbInt, "AllPers.Car13")
DB_RECORD(AllPersRow15)

// Fields 16 to 21 hold the player's condition row when opened joined with
// StatoGiocatori; on AllPers alone they repeat Car13.
#define AllPersRow21_COLUMNS(C)                \
  C(Utente,      DbInt, "AllPers.Utente")      \
  C(IdGiocatore, DbInt, "AllPers.IdGiocatore") \
  C(Car1,        DbInt, "AllPers.Car1")        \
  C(Car2,        DbInt, "AllPers.Car2")        \
  C(Car3,        DbInt, "AllPers.Car3")        \
  C(Car4,        DbInt, "AllPers.Car4")        \
  C(Car5,        DbInt, "AllPers.Car5")        \
  C(Car6,        DbInt, "AllPers.Car6")        \
  C(Car7,        DbInt, "AllPers.Car7")        \
  C(Car8,        DbInt, "AllPers.Car8")        \
  C(Car9,        DbInt, "AllPers.Car9")        \
  C(Car10,       DbInt, "AllPers.Car10")       \
  C(Car11,       DbInt, "AllPers.Car11")       \
  C(Car12,       DbInt, "AllPers.Car12")       \
  C(Car13,       DbInt, "AllPers.Car13")       \
  C(All1,        DbInt, "AllPers.Car13")       \
  C(All2,        DbInt, "AllPers.Car13")       \
  C(All3,        DbInt, "AllPers.Car13")       \
  C(Attivo,      DbInt, "AllPers.Car13")       \
  C(Morale,      DbInt, "AllPers.Car13")       \
  C(FormaFisica, DbInt, "AllPers.Car13")
DB_RECORD(AllPersRow21)

#define EserciziRow17_COLUMNS(C)             \
  C(IdEsercizio, DbInt,       "IdEsercizio") \
  C(Descrizione, DbText<200>, "Descrizione") \
  C(Nome,        DbText<32>,  "Nome")        \
  C(Car1,        DbInt,       "Car1")        \
  C(Car2,        DbInt,       "Car2")        \
  C(Car3,        DbInt,       "Car3")        \
  C(Car4,        DbInt,       "Car4")        \
  C(Car5,        DbInt,       "Car5")        \
  C(Car6,        DbInt,       "Car6")        \
  C(Car7,        DbInt,       "Car7")        \
  C(Car8,        DbInt,       "Car8")        \
  C(Car9,        DbInt,       "Car9")        \
  C(Car10,       DbInt,       "Car10")       \
  C(Car11,       DbInt,       "Car11")       \
  C(Car12,       DbInt,       "Car12")       \
  C(Car13,       DbInt,       "Car13")       \
  C(TipoAll,     DbInt,       "TipoAll")
DB_RECORD(EserciziRow17)

#define EserciziRow17b_COLUMNS(C)            \
  C(IdEsercizio, DbInt,       "IdEsercizio") \
  C(Descrizione, DbText<200>, "Descrizione") \
  C(Nome,        DbText<32>,  "Nome")        \
  C(Car1,        DbInt,       "Car1")        \
  C(Car2,        DbInt,       "Car2")        \
  C(Car3,        DbInt,       "Car3")        \
  C(Car4,        DbInt,       "Car4")        \
  C(Car5,        DbInt,       "Car5")        \
  C(Car6,        DbInt,       "Car6")        \
  C(Car7,        DbInt,       "Car7")        \
  C(Car8,        DbInt,       "Car8")        \
  C(Car9,        DbInt,       "Car9")        \
  C(Car10,       DbInt,       "Car10")       \
  C(Car11,       DbInt,       "Car11")       \
  C(Car12,       DbInt,       "Car12")       \
  C(Car13,       DbInt,       "Car13")       \
  C(TipoAll,     DbInt,       "TipoAll")
DB_RECORD(EserciziRow17b)

// The classes of this header, for lists that must name every class.
#define RECORDS_TRAINING_CLASSES(X)                                                      \
  X(SchemiRow35) X(SchemiRow35b) X(SchemiRow35c) X(AllenamentiRow5) X(AllenamentiRow5b)  \
  X(AllEserciziRow15) X(AllPersRow15) X(AllPersRow21) X(EserciziRow17) X(EserciziRow17b)
// clang-format on
