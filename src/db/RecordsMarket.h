/*
 * Declares the record classes for negotiations, contracts, objectives, shortlists and scouting,
 * each from a macro list handed to DB_RECORD by class name, and repeats the names in
 * RECORDS_MARKET_CLASSES for per-class expansion. Classes over the same table aren't
 * interchangeable. TrattativeRow24 has ID, DataInizio, IDobiettivo and an integer Elimina, while
 * its b, c and d forms have Id, Datainizio, IdObiettivo and a DbBool Elimina.
 * TrattativeContrattiRow12 and its b form differ likewise in the case of some names and in the
 * type of Clausola. TrattativeContrattiSquadreRow17 is the 12 entries of the b form followed by 5
 * from Squadre.
 */
#pragma once
// clang-format off
// Record classes over negotiations, transfer objectives, coaching vacancies,
// shortlists and scouting.

#include "db/BoundRecord.h"

// The 33 entries are 3 from Trattative, then 3 for each of SQ1 and SQ2, then 4 for each of RIC1 to
// RIC3 and OFF1 to OFF3: 3 + 2 x 3 + 6 x 4 = 33. SQ1, SQ2, RIC1 to OFF3 serve as table qualifiers
// in the column texts, so a query built on these texts must use the same names as aliases. RIC1
// plays two parts: Trattative.RIC1 is a column, stored in member RIC1, while RIC1.Cognome is a
// column of the table behind that alias. Nome occurs under eight qualifiers, hence the prefixed
// member names.
#define TrattativeGiocatoriSquadreRow33_COLUMNS(C)         \
  C(Id,               DbInt,      "Trattative.Id")         \
  C(LastUpdate,       DbDate,     "Trattative.LastUpdate") \
  C(OFFSoldi,         DbInt,      "Trattative.OFFSoldi")   \
  C(SQ1_Nome,         DbText<32>, "SQ1.Nome")              \
  C(SQ1_IdCampionato, DbInt,      "SQ1.IdCampionato")      \
  C(SQ1_Girone,       DbInt,      "SQ1.Girone")            \
  C(SQ2_Nome,         DbText<32>, "SQ2.Nome")              \
  C(SQ2_IdCampionato, DbInt,      "SQ2.IdCampionato")      \
  C(SQ2_Girone,       DbInt,      "SQ2.Girone")            \
  C(RIC1,             DbInt,      "Trattative.RIC1")       \
  C(RIC1_Cognome,     DbText<32>, "RIC1.Cognome")          \
  C(RIC1_Nome,        DbText<32>, "RIC1.Nome")             \
  C(RIC1_Nazione,     DbInt,      "RIC1.Nazione")          \
  C(RIC2,             DbInt,      "Trattative.RIC2")       \
  C(RIC2_Cognome,     DbText<32>, "RIC2.Cognome")          \
  C(RIC2_Nome,        DbText<32>, "RIC2.Nome")             \
  C(RIC2_Nazione,     DbInt,      "RIC2.Nazione")          \
  C(RIC3,             DbInt,      "Trattative.RIC3")       \
  C(RIC3_Cognome,     DbText<32>, "RIC3.Cognome")          \
  C(RIC3_Nome,        DbText<32>, "RIC3.Nome")             \
  C(RIC3_Nazione,     DbInt,      "RIC3.Nazione")          \
  C(OFF1,             DbInt,      "Trattative.OFF1")       \
  C(OFF1_Cognome,     DbText<32>, "OFF1.Cognome")          \
  C(OFF1_Nome,        DbText<32>, "OFF1.Nome")             \
  C(OFF1_Nazione,     DbInt,      "OFF1.Nazione")          \
  C(OFF2,             DbInt,      "Trattative.OFF2")       \
  C(OFF2_Cognome,     DbText<32>, "OFF2.Cognome")          \
  C(OFF2_Nome,        DbText<32>, "OFF2.Nome")             \
  C(OFF2_Nazione,     DbInt,      "OFF2.Nazione")          \
  C(OFF3,             DbInt,      "Trattative.OFF3")       \
  C(OFF3_Cognome,     DbText<32>, "OFF3.Cognome")          \
  C(OFF3_Nome,        DbText<32>, "OFF3.Nome")             \
  C(OFF3_Nazione,     DbInt,      "OFF3.Nazione")
// A further player slot would need all four entries, its own alias in the query, and a new count
// in the class name. That name has to match in the list, in this call and in
// RECORDS_MARKET_CLASSES. Check the text sizes when copying entries between joined lists: names
// from Giocatori and Squadre are DbText<32> here and in ShortlistGiocatoriSquadreRow11, while
// ShortlistStaffSquadreRow7 uses 50 for Staff.Nome and Squadre.Nome and 80 for Staff.Cognome.
// Different sizes are different C++ types, so a function written for one doesn't automatically
// accept the other.
DB_RECORD(TrattativeGiocatoriSquadreRow33)

#define TrattativeRow24_COLUMNS(C)            \
  C(ID,             DbInt,  "ID")             \
  C(Mittente,       DbInt,  "Mittente")       \
  C(Destinatario,   DbInt,  "Destinatario")   \
  C(TipoTrattativa, DbInt,  "TipoTrattativa") \
  C(RIC1,           DbInt,  "RIC1")           \
  C(RIC2,           DbInt,  "RIC2")           \
  C(RIC3,           DbInt,  "RIC3")           \
  C(OFF1,           DbInt,  "OFF1")           \
  C(OFF2,           DbInt,  "OFF2")           \
  C(OFF3,           DbInt,  "OFF3")           \
  C(OFFSoldi,       DbInt,  "OFFSoldi")       \
  C(NEG1,           DbInt,  "NEG1")           \
  C(NEG2,           DbInt,  "NEG2")           \
  C(NEG3,           DbInt,  "NEG3")           \
  C(NEGSoldi,       DbInt,  "NEGSoldi")       \
  C(DataInizio,     DbDate, "DataInizio")     \
  C(LastUpdate,     DbDate, "LastUpdate")     \
  C(ProxUpdate,     DbDate, "ProxUpdate")     \
  C(Progresso,      DbInt,  "Progresso")      \
  C(Tentativi,      DbInt,  "Tentativi")      \
  C(Incontri,       DbInt,  "Incontri")       \
  C(IDobiettivo,    DbInt,  "IDobiettivo")    \
  C(Priorita,       DbInt,  "Priorita")       \
  C(Elimina,        DbInt,  "Elimina")
DB_RECORD(TrattativeRow24)

#define TrattativeRow24b_COLUMNS(C)           \
  C(Id,             DbInt,  "Id")             \
  C(Mittente,       DbInt,  "Mittente")       \
  C(Destinatario,   DbInt,  "Destinatario")   \
  C(TipoTrattativa, DbInt,  "TipoTrattativa") \
  C(RIC1,           DbInt,  "RIC1")           \
  C(RIC2,           DbInt,  "RIC2")           \
  C(RIC3,           DbInt,  "RIC3")           \
  C(OFF1,           DbInt,  "OFF1")           \
  C(OFF2,           DbInt,  "OFF2")           \
  C(OFF3,           DbInt,  "OFF3")           \
  C(OFFSoldi,       DbInt,  "OFFSoldi")       \
  C(NEG1,           DbInt,  "NEG1")           \
  C(NEG2,           DbInt,  "NEG2")           \
  C(NEG3,           DbInt,  "NEG3")           \
  C(NEGSoldi,       DbInt,  "NEGSoldi")       \
  C(Datainizio,     DbDate, "Datainizio")     \
  C(LastUpdate,     DbDate, "LastUpdate")     \
  C(ProxUpdate,     DbDate, "ProxUpdate")     \
  C(Progresso,      DbInt,  "Progresso")      \
  C(Tentativi,      DbInt,  "Tentativi")      \
  C(Incontri,       DbInt,  "Incontri")       \
  C(IdObiettivo,    DbInt,  "IdObiettivo")    \
  C(Priorita,       DbInt,  "Priorita")       \
  C(Elimina,        DbBool, "Elimina")
DB_RECORD(TrattativeRow24b)

#define TrattativeRow24c_COLUMNS(C)           \
  C(Id,             DbInt,  "Id")             \
  C(Mittente,       DbInt,  "Mittente")       \
  C(Destinatario,   DbInt,  "Destinatario")   \
  C(TipoTrattativa, DbInt,  "TipoTrattativa") \
  C(RIC1,           DbInt,  "RIC1")           \
  C(RIC2,           DbInt,  "RIC2")           \
  C(RIC3,           DbInt,  "RIC3")           \
  C(OFF1,           DbInt,  "OFF1")           \
  C(OFF2,           DbInt,  "OFF2")           \
  C(OFF3,           DbInt,  "OFF3")           \
  C(OFFSoldi,       DbInt,  "OFFSoldi")       \
  C(NEG1,           DbInt,  "NEG1")           \
  C(NEG2,           DbInt,  "NEG2")           \
  C(NEG3,           DbInt,  "NEG3")           \
  C(NEGSoldi,       DbInt,  "NEGSoldi")       \
  C(Datainizio,     DbDate, "Datainizio")     \
  C(LastUpdate,     DbDate, "LastUpdate")     \
  C(ProxUpdate,     DbDate, "ProxUpdate")     \
  C(Progresso,      DbInt,  "Progresso")      \
  C(Tentativi,      DbInt,  "Tentativi")      \
  C(Incontri,       DbInt,  "Incontri")       \
  C(IdObiettivo,    DbInt,  "IdObiettivo")    \
  C(Priorita,       DbInt,  "Priorita")       \
  C(Elimina,        DbBool, "Elimina")
DB_RECORD(TrattativeRow24c)

#define TrattativeRow24d_COLUMNS(C)           \
  C(Id,             DbInt,  "Id")             \
  C(Mittente,       DbInt,  "Mittente")       \
  C(Destinatario,   DbInt,  "Destinatario")   \
  C(TipoTrattativa, DbInt,  "TipoTrattativa") \
  C(RIC1,           DbInt,  "RIC1")           \
  C(RIC2,           DbInt,  "RIC2")           \
  C(RIC3,           DbInt,  "RIC3")           \
  C(OFF1,           DbInt,  "OFF1")           \
  C(OFF2,           DbInt,  "OFF2")           \
  C(OFF3,           DbInt,  "OFF3")           \
  C(OFFSoldi,       DbInt,  "OFFSoldi")       \
  C(NEG1,           DbInt,  "NEG1")           \
  C(NEG2,           DbInt,  "NEG2")           \
  C(NEG3,           DbInt,  "NEG3")           \
  C(NEGSoldi,       DbInt,  "NEGSoldi")       \
  C(Datainizio,     DbDate, "Datainizio")     \
  C(LastUpdate,     DbDate, "LastUpdate")     \
  C(ProxUpdate,     DbDate, "ProxUpdate")     \
  C(Progresso,      DbInt,  "Progresso")      \
  C(Tentativi,      DbInt,  "Tentativi")      \
  C(Incontri,       DbInt,  "Incontri")       \
  C(IdObiettivo,    DbInt,  "IdObiettivo")    \
  C(Priorita,       DbInt,  "Priorita")       \
  C(Elimina,        DbBool, "Elimina")
DB_RECORD(TrattativeRow24d)

#define TrattativeContrattiRow12_COLUMNS(C)       \
  C(IDTrattativa,     DbInt,  "IDTrattativa")     \
  C(IDGiocatore,      DbInt,  "IDGiocatore")      \
  C(IDSquadra,        DbInt,  "IDSquadra")        \
  C(IDSquadraAttuale, DbInt,  "IDSquadraAttuale") \
  C(Status,           DbInt,  "Status")           \
  C(Stipendio,        DbInt,  "Stipendio")        \
  C(Anni,             DbInt,  "Anni")             \
  C(Clausola,         DbInt,  "Clausola")         \
  C(Incontri,         DbInt,  "Incontri")         \
  C(Progresso,        DbInt,  "Progresso")        \
  C(LastUpdate,       DbDate, "LastUpdate")       \
  C(ProxUpdate,       DbDate, "ProxUpdate")
DB_RECORD(TrattativeContrattiRow12)

#define TrattativeContrattiRow12b_COLUMNS(C)                    \
  C(IdTrattativa,     DbInt,  "IdTrattativa")                   \
  C(IdGiocatore,      DbInt,  "IdGiocatore")                    \
  C(IDSquadra,        DbInt,  "IDSquadra")                      \
  C(IdSquadraAttuale, DbInt,  "IdSquadraAttuale")               \
  C(Status,           DbInt,  "Status")                         \
  C(Stipendio,        DbInt,  "Stipendio")                      \
  C(Anni,             DbInt,  "Anni")                           \
  C(Clausola,         DbBool, "Clausola")                       \
  C(Incontri,         DbInt,  "Incontri")                       \
  C(Progresso,        DbInt,  "Progresso")                      \
  C(LastUpdate,       DbDate, "LastUpdate")                     \
  C(ProxUpdate,       DbDate, "TrattativeContratti.ProxUpdate")
DB_RECORD(TrattativeContrattiRow12b)

#define TrattativeContrattiSquadreRow17_COLUMNS(C)              \
  C(IdTrattativa,     DbInt,  "IdTrattativa")                   \
  C(IdGiocatore,      DbInt,  "IdGiocatore")                    \
  C(IDSquadra,        DbInt,  "IDSquadra")                      \
  C(IdSquadraAttuale, DbInt,  "IdSquadraAttuale")               \
  C(Status,           DbInt,  "Status")                         \
  C(Stipendio,        DbInt,  "Stipendio")                      \
  C(Anni,             DbInt,  "Anni")                           \
  C(Clausola,         DbBool, "Clausola")                       \
  C(Incontri,         DbInt,  "Incontri")                       \
  C(Progresso,        DbInt,  "Progresso")                      \
  C(LastUpdate,       DbDate, "LastUpdate")                     \
  C(ProxUpdate,       DbDate, "TrattativeContratti.ProxUpdate") \
  C(Generale,         DbInt,  "Squadre.Generale")               \
  C(IdCampionato,     DbInt,  "Squadre.IdCampionato")           \
  C(Girone,           DbInt,  "Squadre.Girone")                 \
  C(Obiettivo,        DbInt,  "Squadre.Obiettivo")              \
  C(Coppe,            DbInt,  "Squadre.Coppe")
DB_RECORD(TrattativeContrattiSquadreRow17)

#define ObiettiviRow12_COLUMNS(C)         \
  C(Id,           DbInt,  "Id")           \
  C(IdSquadra,    DbInt,  "IdSquadra")    \
  C(Ruolo,        DbInt,  "Ruolo")        \
  C(Status,       DbInt,  "Status")       \
  C(Giocatore1,   DbInt,  "Giocatore1")   \
  C(Giocatore2,   DbInt,  "Giocatore2")   \
  C(Giocatore3,   DbInt,  "Giocatore3")   \
  C(Giocatore4,   DbInt,  "Giocatore4")   \
  C(Giocatore5,   DbInt,  "Giocatore5")   \
  C(Avanzamento,  DbInt,  "Avanzamento")  \
  C(EvScatenante, DbInt,  "EvScatenante") \
  C(ProxUpdate,   DbDate, "ProxUpdate")
DB_RECORD(ObiettiviRow12)

#define Obiettivi_AllenatoriRow13_COLUMNS(C) \
  C(IdSquadra,   DbInt,  "IdSquadra")        \
  C(Nazione,     DbInt,  "Nazione")          \
  C(Tipo,        DbInt,  "Tipo")             \
  C(Utente1,     DbInt,  "Utente1")          \
  C(Utente2,     DbInt,  "Utente2")          \
  C(Utente3,     DbInt,  "Utente3")          \
  C(Utente4,     DbInt,  "Utente4")          \
  C(RepMin,      DbInt,  "RepMin")           \
  C(Stipendio,   DbInt,  "Stipendio")        \
  C(Anni,        DbInt,  "Anni")             \
  C(ProxUpdate,  DbDate, "ProxUpdate")       \
  C(IdAssunto,   DbInt,  "IdAssunto")        \
  C(IdUltimoAll, DbInt,  "IdUltimoAll")
DB_RECORD(Obiettivi_AllenatoriRow13)

#define Obiettivi_AllenatoriRow5_COLUMNS(C) \
  C(Utente1,   DbInt, "Utente1")            \
  C(Utente2,   DbInt, "Utente2")            \
  C(Utente3,   DbInt, "Utente3")            \
  C(Utente4,   DbInt, "Utente4")            \
  C(IdSquadra, DbInt, "IdSquadra")
DB_RECORD(Obiettivi_AllenatoriRow5)

#define ShortlistGiocatoriRow4_COLUMNS(C)          \
  C(IDAllenatore, DbInt, "Shortlist.IDAllenatore") \
  C(IDGiocatore,  DbInt, "Shortlist.IDGiocatore")  \
  C(Qualita,      DbInt, "Shortlist.Qualita")      \
  C(Ruolo,        DbInt, "Giocatori.Ruolo")
DB_RECORD(ShortlistGiocatoriRow4)

#define ShortlistGiocatoriSquadreRow11_COLUMNS(C)         \
  C(IDAllenatore,   DbInt,      "Shortlist.IDAllenatore") \
  C(IDGiocatore,    DbInt,      "Shortlist.IDGiocatore")  \
  C(Qualita,        DbInt,      "Shortlist.Qualita")      \
  C(Giocatori_Nome, DbText<32>, "Giocatori.Nome")         \
  C(Cognome,        DbText<32>, "Giocatori.Cognome")      \
  C(Ruolo,          DbInt,      "Giocatori.Ruolo")        \
  C(Nazione,        DbInt,      "Giocatori.Nazione")      \
  C(Nascita,        DbDate,     "Giocatori.Nascita")      \
  C(Id,             DbInt,      "Squadre.Id")             \
  C(Squadre_Nome,   DbText<32>, "Squadre.Nome")           \
  C(IdCampionato,   DbInt,      "Squadre.IdCampionato")
DB_RECORD(ShortlistGiocatoriSquadreRow11)

#define ShortlistRow3_COLUMNS(C)         \
  C(IdAllenatore, DbInt, "IdAllenatore") \
  C(IDGiocatore,  DbInt, "IDGiocatore")  \
  C(Qualita,      DbInt, "Qualita")
DB_RECORD(ShortlistRow3)

#define ShortlistStaffSquadreRow7_COLUMNS(C)   \
  C(IdAllenatore, DbInt,      "IdAllenatore")  \
  C(IDGiocatore,  DbInt,      "IDGiocatore")   \
  C(Qualita,      DbInt,      "Qualita")       \
  C(Staff_Nome,   DbText<50>, "Staff.Nome")    \
  C(Cognome,      DbText<80>, "Staff.Cognome") \
  C(Nazione,      DbInt,      "Staff.Nazione") \
  C(Squadre_Nome, DbText<50>, "Squadre.Nome")
DB_RECORD(ShortlistStaffSquadreRow7)

#define ScoutingRow8_COLUMNS(C)         \
  C(IdScout,     DbInt,  "IdScout")     \
  C(TipoRicerca, DbInt,  "TipoRicerca") \
  C(Ruolo,       DbInt,  "Ruolo")       \
  C(IdInizio,    DbInt,  "IdInizio")    \
  C(DataInizio,  DbDate, "DataInizio")  \
  C(DataProx,    DbDate, "DataProx")    \
  C(DataFine,    DbDate, "DataFine")    \
  C(Trovati,     DbInt,  "Trovati")
DB_RECORD(ScoutingRow8)

// The classes of this header, for lists that must name every class.
#define RECORDS_MARKET_CLASSES(X)                                                    \
  X(TrattativeGiocatoriSquadreRow33) X(TrattativeRow24) X(TrattativeRow24b)          \
  X(TrattativeRow24c) X(TrattativeRow24d) X(TrattativeContrattiRow12)                \
  X(TrattativeContrattiRow12b) X(TrattativeContrattiSquadreRow17) X(ObiettiviRow12)  \
  X(Obiettivi_AllenatoriRow13) X(Obiettivi_AllenatoriRow5) X(ShortlistGiocatoriRow4) \
  X(ShortlistGiocatoriSquadreRow11) X(ShortlistRow3) X(ShortlistStaffSquadreRow7)    \
  X(ScoutingRow8)
// clang-format on
