/*
 * Declares one record class per column set that a query over Giocatori reads, with the Squadre
 * table joined in for some. Each shape is written once as a `_COLUMNS` list whose entries give a
 * member name, a value type and the SQL column expression, and `DB_RECORD` from BoundRecord.h then
 * makes the class of that name from it. Nothing links the classes to each other, so a column can
 * have another type or spelling in the next one. The closing `RECORDS_PLAYERS_CLASSES` repeats the
 * class names by hand, so a class added, renamed or removed above has to be changed there too.
 */
#pragma once
// clang-format off
// Record classes over the players (Giocatori): the short query shapes.

#include "db/BoundRecord.h"

// The list is only text until a macro is passed in as `C`, which then runs once per entry;
// `C(Nascita, DbDate, "Nascita")` hands it a member, its type and its SQL text. Each line but the
// last needs its backslash: without one the list ends early, and one after the last entry would
// pull the `DB_RECORD` line into the macro. A `//` comment inside the list would swallow the
// entries after it, because lines are joined before comments are removed. The number in a class
// name is its column count, ten here, and a trailing letter separates shapes of equal count, as in
// GiocatoriRow22 and GiocatoriRow22b.
#define GiocatoriRow10_COLUMNS(C)               \
  C(Nome,          DbText<32>, "Nome")          \
  C(Cognome,       DbText<32>, "Cognome")       \
  C(Ruolo,         DbInt,      "Ruolo")         \
  C(IdGiocatore,   DbInt,      "IdGiocatore")   \
  C(Generale,      DbInt,      "Generale")      \
  C(Nascita,       DbDate,     "Nascita")       \
  C(Nazione,       DbInt,      "Nazione")       \
  C(FineContratto, DbDate,     "FineContratto") \
  C(Stipendio,     DbInt,      "Stipendio")     \
  C(NBAEscape,     DbInt,      "NBAEscape")
// Only the class name is passed, so the column list is found through the matching
// `GiocatoriRow10_COLUMNS` name; renaming one without the other breaks the pair, and the list has
// to be defined by the time the class is expanded. Member names must be unique within a class
// while the SQL text may be qualified: the joined shapes read both `Giocatori.Nome` and
// `Squadre.Nome`, so they call them `Giocatori_Nome` and `Squadre_Nome`. Check the types per class
// before moving code between shapes, since Stipendio is a `DbInt` here but a `DbDouble` in
// GiocatoriRow21, and Nome grows from `DbText<32>` to `DbText<100>`.
DB_RECORD(GiocatoriRow10)

#define GiocatoriRow16_COLUMNS(C)                             \
  C(Numero,          DbInt,      "Giocatori.Numero")          \
  C(Nome,            DbText<32>, "Giocatori.Nome")            \
  C(Cognome,         DbText<32>, "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,      "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,      "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,      "Giocatori.IdGiocatore")     \
  C(Extra,           DbInt,      "Giocatori.Extra")           \
  C(Generale,        DbInt,      "Giocatori.Generale")        \
  C(Scelto,          DbInt,      "Giocatori.Scelto")          \
  C(Nascita,         DbDate,     "Giocatori.Nascita")         \
  C(Nazione,         DbInt,      "Giocatori.Nazione")         \
  C(Altezza,         DbInt,      "Giocatori.Altezza")         \
  C(Peso,            DbInt,      "Giocatori.Peso")            \
  C(Stipendio,       DbInt,      "Giocatori.Stipendio")       \
  C(InizioContratto, DbInt,      "Giocatori.InizioContratto") \
  C(FineContratto,   DbInt,      "Giocatori.FineContratto")
DB_RECORD(GiocatoriRow16)

#define GiocatoriRow17_COLUMNS(C)                 \
  C(Ruolo,       DbInt,  "Giocatori.Ruolo")       \
  C(IdSquadra,   DbInt,  "Giocatori.IdSquadra")   \
  C(IdGiocatore, DbInt,  "Giocatori.IdGiocatore") \
  C(QTL,         DbInt,  "Giocatori.QTL")         \
  C(QT2,         DbInt,  "Giocatori.QT2")         \
  C(QT3,         DbInt,  "Giocatori.QT3")         \
  C(QT,          DbInt,  "Giocatori.QT")          \
  C(Generale,    DbInt,  "Giocatori.Generale")    \
  C(Scelto,      DbInt,  "Giocatori.Scelto")      \
  C(Status,      DbInt,  "Giocatori.Status")      \
  C(Mercato,     DbInt,  "Giocatori.Mercato")     \
  C(Minuti,      DbInt,  "Giocatori.Minuti")      \
  C(Titolare,    DbInt,  "Giocatori.Titolare")    \
  C(Potenziale,  DbInt,  "Giocatori.Potenziale")  \
  C(ProxUpdate,  DbDate, "Giocatori.ProxUpdate")  \
  C(Nascita,     DbDate, "Giocatori.Nascita")     \
  C(OldStatus,   DbInt,  "Giocatori.OldStatus")
DB_RECORD(GiocatoriRow17)

#define GiocatoriRow2_COLUMNS(C)       \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(Scelto,      DbInt, "Scelto")
DB_RECORD(GiocatoriRow2)

#define GiocatoriRow21_COLUMNS(C)                         \
  C(Idgiocatore,     DbInt,       "Idgiocatore")          \
  C(Nome,            DbText<100>, "Giocatori.Nome")       \
  C(Cognome,         DbText<100>, "Cognome")              \
  C(Ruolo,           DbInt,       "Ruolo")                \
  C(Generale,        DbInt,       "Giocatori.Generale")   \
  C(InizioContratto, DbDate,      "InizioContratto")      \
  C(FineContratto,   DbDate,      "FineContratto")        \
  C(Stipendio,       DbDouble,    "Stipendio")            \
  C(NBAEscape,       DbBool,      "NBAEscape")            \
  C(Potenziale,      DbInt,       "Potenziale")           \
  C(Reputazione,     DbInt,       "Reputazione")          \
  C(Status,          DbInt,       "Status")               \
  C(Mercato,         DbInt,       "Mercato")              \
  C(Condizione,      DbInt,       "Condizione")           \
  C(Futuro,          DbInt,       "Futuro")               \
  C(Ambizione,       DbInt,       "Ambizione")            \
  C(Flessibilita,    DbInt,       "Flessibilita")         \
  C(Nazione,         DbInt,       "Nazione")              \
  C(Nascita,         DbDate,      "Nascita")              \
  C(ProxUpdate,      DbDate,      "Giocatori.ProxUpdate") \
  C(Idsquadra,       DbInt,       "Giocatori.Idsquadra")
DB_RECORD(GiocatoriRow21)

#define GiocatoriRow22_COLUMNS(C)           \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Ruolo,       DbInt,      "Ruolo")       \
  C(IdSquadra,   DbInt,      "IdSquadra")   \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(TL,          DbInt,      "TL")          \
  C(T2,          DbInt,      "T2")          \
  C(T3,          DbInt,      "T3")          \
  C(RO,          DbInt,      "RO")          \
  C(RD,          DbInt,      "RD")          \
  C(Rec,         DbInt,      "Rec")         \
  C(Ass,         DbInt,      "Ass")         \
  C(Per,         DbInt,      "Per")         \
  C(Fatica,      DbInt,      "Fatica")      \
  C(ST,          DbInt,      "ST")          \
  C(Falli,       DbInt,      "Falli")       \
  C(CDif,        DbInt,      "CDif")        \
  C(COff,        DbInt,      "COff")        \
  C(Vel,         DbInt,      "Vel")         \
  C(Generale,    DbInt,      "Generale")    \
  C(Nazione,     DbInt,      "Nazione")     \
  C(Titolare,    DbInt,      "Titolare")
DB_RECORD(GiocatoriRow22)

#define GiocatoriRow22b_COLUMNS(C)                       \
  C(Idgiocatore,     DbInt,       "Idgiocatore")         \
  C(Nome,            DbText<100>, "Giocatori.Nome")      \
  C(Cognome,         DbText<100>, "Cognome")             \
  C(Ruolo,           DbInt,       "Ruolo")               \
  C(Generale,        DbInt,       "Giocatori.Generale")  \
  C(InizioContratto, DbDate,      "InizioContratto")     \
  C(FineContratto,   DbDate,      "FineContratto")       \
  C(Stipendio,       DbDouble,    "Stipendio")           \
  C(NBAEscape,       DbBool,      "NBAEscape")           \
  C(Potenziale,      DbInt,       "Potenziale")          \
  C(Reputazione,     DbInt,       "Reputazione")         \
  C(Status,          DbInt,       "Status")              \
  C(Mercato,         DbInt,       "Mercato")             \
  C(Condizione,      DbInt,       "Condizione")          \
  C(Futuro,          DbInt,       "Futuro")              \
  C(Ambizione,       DbInt,       "Ambizione")           \
  C(Flessibilita,    DbInt,       "Flessibilita")        \
  C(Nazione,         DbInt,       "Nazione")             \
  C(Nascita,         DbDate,      "Nascita")             \
  C(GenAtteso,       DbInt,       "GenAtteso")           \
  C(Idsquadra,       DbInt,       "Giocatori.Idsquadra") \
  C(OldStatus,       DbInt,       "OldStatus")
DB_RECORD(GiocatoriRow22b)

#define GiocatoriRow24_COLUMNS(C)                   \
  C(Numero,          DbInt,      "Numero")          \
  C(Nome,            DbText<32>, "Nome")            \
  C(Cognome,         DbText<32>, "Cognome")         \
  C(Ruolo,           DbInt,      "Ruolo")           \
  C(IdSquadra,       DbInt,      "IdSquadra")       \
  C(IdGiocatore,     DbInt,      "IdGiocatore")     \
  C(Extra,           DbInt,      "Extra")           \
  C(Generale,        DbInt,      "Generale")        \
  C(Scelto,          DbInt,      "Scelto")          \
  C(Nascita,         DbDate,     "Nascita")         \
  C(Nazione,         DbInt,      "Nazione")         \
  C(Altezza,         DbInt,      "Altezza")         \
  C(Peso,            DbInt,      "Peso")            \
  C(InizioContratto, DbDate,     "InizioContratto") \
  C(FineContratto,   DbDate,     "FineContratto")   \
  C(Stipendio,       DbInt,      "Stipendio")       \
  C(CampDraft,       DbInt,      "CampDraft")       \
  C(Allenabilita,    DbInt,      "Allenabilita")    \
  C(Infortuni,       DbInt,      "Infortuni")       \
  C(Minuti,          DbInt,      "Minuti")          \
  C(Titolare,        DbInt,      "Titolare")        \
  C(Mercato,         DbInt,      "Mercato")         \
  C(Potenziale,      DbInt,      "Potenziale")      \
  C(Status,          DbInt,      "Status")
DB_RECORD(GiocatoriRow24)

#define GiocatoriRow2b_COLUMNS(C)      \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(Scelto,      DbInt, "Scelto")
DB_RECORD(GiocatoriRow2b)

// Also opened on Staff: "SELECT Squadra,Sum(Staff.Stipendio) FROM Staff ...".
#define GiocatoriRow2c_COLUMNS(C)                    \
  C(Idsquadra,    DbInt, "Idsquadra")                \
  C(SumStipendio, DbInt, "Sum(Giocatori.Stipendio)")
DB_RECORD(GiocatoriRow2c)

#define GiocatoriRow3_COLUMNS(C)       \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(IdSquadra,   DbInt, "IdSquadra")   \
  C(Stipendio,   DbInt, "Stipendio")
DB_RECORD(GiocatoriRow3)

#define GiocatoriRow3b_COLUMNS(C)           \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")
DB_RECORD(GiocatoriRow3b)

#define GiocatoriRow4_COLUMNS(C)        \
  C(Nome,      DbText<32>, "Nome")      \
  C(Cognome,   DbText<32>, "Cognome")   \
  C(Generale,  DbInt,      "Generale")  \
  C(CampDraft, DbInt,      "CampDraft")
DB_RECORD(GiocatoriRow4)

#define GiocatoriRow5_COLUMNS(C)            \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Nazione,     DbInt,      "Nazione")     \
  C(Ruolo,       DbInt,      "Ruolo")
DB_RECORD(GiocatoriRow5)

#define GiocatoriRow5b_COLUMNS(C)           \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Nazione,     DbInt,      "Nazione")     \
  C(ruolo,       DbInt,      "ruolo")
DB_RECORD(GiocatoriRow5b)

#define GiocatoriRow6_COLUMNS(C)            \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Ruolo,       DbInt,      "Ruolo")       \
  C(IdSquadra,   DbInt,      "IdSquadra")   \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Nazione,     DbInt,      "Nazione")
DB_RECORD(GiocatoriRow6)

#define GiocatoriRow6b_COLUMNS(C)           \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Ruolo,       DbInt,      "Ruolo")       \
  C(Nazione,     DbInt,      "Nazione")     \
  C(IdSquadra,   DbInt,      "IdSquadra")
DB_RECORD(GiocatoriRow6b)

#define GiocatoriRow7_COLUMNS(C)            \
  C(IdGiocatore, DbInt,      "IdGiocatore") \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Ruolo,       DbInt,      "Ruolo")       \
  C(Numero,      DbInt,      "Numero")      \
  C(Generale,    DbInt,      "Generale")    \
  C(Nazione,     DbInt,      "Nazione")
DB_RECORD(GiocatoriRow7)

#define GiocatoriRow8_COLUMNS(C)                  \
  C(IdGiocatore, DbInt,  "Giocatori.IdGiocatore") \
  C(Ruolo,       DbInt,  "Giocatori.Ruolo")       \
  C(Generale,    DbInt,  "Giocatori.Generale")    \
  C(Potenziale,  DbInt,  "Giocatori.Potenziale")  \
  C(Status,      DbInt,  "Giocatori.Status")      \
  C(Nazione,     DbInt,  "Giocatori.Nazione")     \
  C(Nascita,     DbDate, "Giocatori.Nascita")     \
  C(IdSquadra,   DbInt,  "Giocatori.IdSquadra")
DB_RECORD(GiocatoriRow8)

#define GiocatoriSquadreRow10_COLUMNS(C)                 \
  C(Giocatori_Nome, DbText<32>, "Giocatori.Nome")        \
  C(Cognome,        DbText<32>, "Giocatori.Cognome")     \
  C(Ruolo,          DbInt,      "Giocatori.Ruolo")       \
  C(IdSquadra,      DbInt,      "Giocatori.IdSquadra")   \
  C(IdGiocatore,    DbInt,      "Giocatori.IdGiocatore") \
  C(Squadre_Nome,   DbText<32>, "Squadre.Nome")          \
  C(IdCampionato,   DbInt,      "Squadre.IdCampionato")  \
  C(Id,             DbInt,      "Squadre.Id")            \
  C(Girone,         DbInt,      "Squadre.Girone")        \
  C(Nazione,        DbInt,      "Giocatori.Nazione")
DB_RECORD(GiocatoriSquadreRow10)

#define GiocatoriSquadreRow12_COLUMNS(C)                 \
  C(Giocatori_Nome, DbText<32>, "Giocatori.Nome")        \
  C(Cognome,        DbText<32>, "Giocatori.Cognome")     \
  C(Generale,       DbInt,      "Giocatori.Generale")    \
  C(Nazione,        DbInt,      "Giocatori.Nazione")     \
  C(Nascita,        DbDate,     "Giocatori.Nascita")     \
  C(Squadre_Nome,   DbText<32>, "Squadre.Nome")          \
  C(Ruolo,          DbInt,      "Giocatori.Ruolo")       \
  C(IdGiocatore,    DbInt,      "Giocatori.IdGiocatore") \
  C(IdCampionato,   DbInt,      "Squadre.IdCampionato")  \
  C(Girone,         DbInt,      "Squadre.Girone")        \
  C(IdCalendario,   DbInt,      "Squadre.IdCalendario")  \
  C(Obiettivo,      DbInt,      "Squadre.Obiettivo")
DB_RECORD(GiocatoriSquadreRow12)

#define GiocatoriSquadreRow17_COLUMNS(C)                      \
  C(Numero,          DbInt,      "Giocatori.Numero")          \
  C(Nome,            DbText<32>, "Giocatori.Nome")            \
  C(Cognome,         DbText<32>, "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,      "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,      "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,      "Giocatori.IdGiocatore")     \
  C(Extra,           DbInt,      "Giocatori.Extra")           \
  C(Generale,        DbInt,      "Giocatori.Generale")        \
  C(Scelto,          DbInt,      "Giocatori.Scelto")          \
  C(Nascita,         DbDate,     "Giocatori.Nascita")         \
  C(Nazione,         DbInt,      "Giocatori.Nazione")         \
  C(Altezza,         DbInt,      "Giocatori.Altezza")         \
  C(Peso,            DbInt,      "Giocatori.Peso")            \
  C(Stipendio,       DbInt,      "Giocatori.Stipendio")       \
  C(InizioContratto, DbDate,     "Giocatori.InizioContratto") \
  C(FineContratto,   DbDate,     "Giocatori.FineContratto")   \
  C(Titolare,        DbInt,      "Giocatori.Titolare")
DB_RECORD(GiocatoriSquadreRow17)

// The classes of this header, for lists that must name every class.
#define RECORDS_PLAYERS_CLASSES(X)                                                         \
  X(GiocatoriRow10) X(GiocatoriRow16) X(GiocatoriRow17) X(GiocatoriRow2) X(GiocatoriRow21) \
  X(GiocatoriRow22) X(GiocatoriRow22b) X(GiocatoriRow24) X(GiocatoriRow2b)                 \
  X(GiocatoriRow2c) X(GiocatoriRow3) X(GiocatoriRow3b) X(GiocatoriRow4) X(GiocatoriRow5)   \
  X(GiocatoriRow5b) X(GiocatoriRow6) X(GiocatoriRow6b) X(GiocatoriRow7) X(GiocatoriRow8)   \
  X(GiocatoriSquadreRow10) X(GiocatoriSquadreRow12) X(GiocatoriSquadreRow17)
// clang-format on
