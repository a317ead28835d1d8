/*
 * Describes rows of the standings and honours tables as column lists that DB_RECORD turns into
 * record classes. The standings lists leave their columns unqualified, which lets one class serve
 * tables whose names are known only at run time. Field order matters: AlboRow15 and AlboRow15b
 * hold the same 15 columns, but CoppaEuro and CoppaSupro trade places at fields 13 and 14. Joined
 * rows qualify names such as Staff.Nome, and the two Palmares_SqStaffRow7 classes differ only in
 * whether Girone is qualified. RECORDS_STANDINGS_CLASSES must name each class added here.
 */
#pragma once
// clang-format off
// Record classes over the standings tables (Cla..., named at run time) and
// the roll of honour (Albo, Palmares, Palmares_Sq).

#include "db/BoundRecord.h"

// All six fields are DbInt, so swapping two entries, say PF and PS, still compiles and would show
// up only as wrong values wherever fields are matched by position. Member names are case-sensitive
// in C++: this list has NSquadra, PF and PS, while ClaRow7 has Nsquadra, Pf and Ps, so code moved
// from one class to the other needs its names changed. Giocate is field 6 here but field 7 in
// ClaRow7, where Fase comes before it.
#define ClaRow6_COLUMNS(C)       \
  C(NSquadra, DbInt, "NSquadra") \
  C(Punti,    DbInt, "Punti")    \
  C(PF,       DbInt, "PF")       \
  C(PS,       DbInt, "PS")       \
  C(Girone,   DbInt, "Girone")   \
  C(Giocate,  DbInt, "Giocate")
// ClaRow6b has the same six entries in the same order, yet it is a separate class, so an object of
// one can't be passed where the other is expected. A column change meant for both has to be made
// in both lists. The 6 is the field count; ClaRow7 is the layout with a seventh field, and its
// Fase member has "Girone" as its column text, so its meaning depends on the query it is opened
// with.
DB_RECORD(ClaRow6)

#define ClaRow6b_COLUMNS(C)      \
  C(NSquadra, DbInt, "NSquadra") \
  C(Punti,    DbInt, "Punti")    \
  C(PF,       DbInt, "PF")       \
  C(PS,       DbInt, "PS")       \
  C(Girone,   DbInt, "Girone")   \
  C(Giocate,  DbInt, "Giocate")
DB_RECORD(ClaRow6b)

// Field 6 is Girone again in the texts that start with FROM, Fase in the
// whole SELECT texts that name "Girone,Fase".
#define ClaRow7_COLUMNS(C)       \
  C(Nsquadra, DbInt, "Nsquadra") \
  C(Punti,    DbInt, "Punti")    \
  C(Pf,       DbInt, "Pf")       \
  C(Ps,       DbInt, "Ps")       \
  C(Girone,   DbInt, "Girone")   \
  C(Fase,     DbInt, "Girone")   \
  C(Giocate,  DbInt, "Giocate")
DB_RECORD(ClaRow7)

#define AlboRow15_COLUMNS(C)           \
  C(CampITA,     DbInt, "CampITA")     \
  C(CampSPA,     DbInt, "CampSPA")     \
  C(CampGRE,     DbInt, "CampGRE")     \
  C(CampTUR,     DbInt, "CampTUR")     \
  C(CampGER,     DbInt, "CampGER")     \
  C(CampFRA,     DbInt, "CampFRA")     \
  C(CoppaNazITA, DbInt, "CoppaNazITA") \
  C(CoppaNazSPA, DbInt, "CoppaNazSPA") \
  C(CoppaNazGRE, DbInt, "CoppaNazGRE") \
  C(CoppaNazTUR, DbInt, "CoppaNazTUR") \
  C(CoppaNazGER, DbInt, "CoppaNazGER") \
  C(CoppaNazFRA, DbInt, "CoppaNazFRA") \
  C(CoppaEuro,   DbInt, "CoppaEuro")   \
  C(CoppaSupro,  DbInt, "CoppaSupro")  \
  C(Anno,        DbInt, "Anno")
DB_RECORD(AlboRow15)

#define AlboRow15b_COLUMNS(C)          \
  C(CampITA,     DbInt, "CampITA")     \
  C(CampSPA,     DbInt, "CampSPA")     \
  C(CampGRE,     DbInt, "CampGRE")     \
  C(CampTUR,     DbInt, "CampTUR")     \
  C(CampGER,     DbInt, "CampGER")     \
  C(CampFRA,     DbInt, "CampFRA")     \
  C(CoppaNazITA, DbInt, "CoppaNazITA") \
  C(CoppaNazSPA, DbInt, "CoppaNazSPA") \
  C(CoppaNazGRE, DbInt, "CoppaNazGRE") \
  C(CoppaNazTUR, DbInt, "CoppaNazTUR") \
  C(CoppaNazGER, DbInt, "CoppaNazGER") \
  C(CoppaNazFRA, DbInt, "CoppaNazFRA") \
  C(CoppaSupro,  DbInt, "CoppaSupro")  \
  C(CoppaEuro,   DbInt, "CoppaEuro")   \
  C(Anno,        DbInt, "Anno")
DB_RECORD(AlboRow15b)

#define PalmaresRow7_COLUMNS(C)    \
  C(IdPersona, DbInt, "IdPersona") \
  C(Evento,    DbInt, "Evento")    \
  C(Anno,      DbInt, "Anno")      \
  C(Giocatore, DbInt, "Giocatore") \
  C(Utente,    DbInt, "Utente")    \
  C(IdSquadra, DbInt, "IdSquadra") \
  C(Girone,    DbInt, "Girone")
DB_RECORD(PalmaresRow7)

#define PalmaresRow7b_COLUMNS(C)   \
  C(IdPersona, DbInt, "IdPersona") \
  C(Evento,    DbInt, "Evento")    \
  C(Anno,      DbInt, "Anno")      \
  C(Giocatore, DbInt, "Giocatore") \
  C(Utente,    DbInt, "Utente")    \
  C(IdSquadra, DbInt, "IdSquadra") \
  C(Girone,    DbInt, "Girone")
DB_RECORD(PalmaresRow7b)

#define PalmaresStaffSquadreRow9_COLUMNS(C)           \
  C(IdPersona,    DbInt,      "IdPersona")            \
  C(Evento,       DbInt,      "Evento")               \
  C(Anno,         DbInt,      "Anno")                 \
  C(Giocatore,    DbInt,      "Giocatore")            \
  C(Utente,       DbInt,      "Utente")               \
  C(IdSquadra,    DbInt,      "IdSquadra")            \
  C(Nome,         DbText<40>, "Squadre.Nome")         \
  C(IdCampionato, DbInt,      "Squadre.IdCampionato") \
  C(Girone,       DbInt,      "Palmares.Girone")
DB_RECORD(PalmaresStaffSquadreRow9)

#define Palmares_SqRow5_COLUMNS(C)       \
  C(IdSquadra,    DbInt, "IdSquadra")    \
  C(Evento,       DbInt, "Evento")       \
  C(Anno,         DbInt, "Anno")         \
  C(IdAllenatore, DbInt, "IdAllenatore") \
  C(Girone,       DbInt, "Girone")
DB_RECORD(Palmares_SqRow5)

#define Palmares_SqStaffRow7_COLUMNS(C)             \
  C(IdSquadra,    DbInt,      "IdSquadra")          \
  C(Evento,       DbInt,      "Evento")             \
  C(Anno,         DbInt,      "Anno")               \
  C(IdAllenatore, DbInt,      "IdAllenatore")       \
  C(Nome,         DbText<40>, "Staff.Nome")         \
  C(Cognome,      DbText<40>, "Staff.Cognome")      \
  C(Girone,       DbInt,      "Palmares_Sq.Girone")
DB_RECORD(Palmares_SqStaffRow7)

#define Palmares_SqStaffRow7b_COLUMNS(C)       \
  C(IdSquadra,    DbInt,      "IdSquadra")     \
  C(Evento,       DbInt,      "Evento")        \
  C(Anno,         DbInt,      "Anno")          \
  C(IdAllenatore, DbInt,      "IdAllenatore")  \
  C(Nome,         DbText<40>, "Staff.Nome")    \
  C(Cognome,      DbText<40>, "Staff.Cognome") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(Palmares_SqStaffRow7b)

// The classes of this header, for lists that must name every class.
#define RECORDS_STANDINGS_CLASSES(X)                                                      \
  X(ClaRow6) X(ClaRow6b) X(ClaRow7) X(AlboRow15) X(AlboRow15b) X(PalmaresRow7)            \
  X(PalmaresRow7b) X(PalmaresStaffSquadreRow9) X(Palmares_SqRow5) X(Palmares_SqStaffRow7) \
  X(Palmares_SqStaffRow7b)
// clang-format on
