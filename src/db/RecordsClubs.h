/*
 * Declares, for each query shape over clubs, arenas and nations, a list of columns and then a
 * record class made from it by DB_RECORD. The closing RECORDS_CLUBS_CLASSES list feeds these
 * classes into RECORD_CLASSES in db/Records.h, so a new class needs three things: its list, its
 * DB_RECORD line and its entry there. Shapes with equal columns, such as SquadreRow3b,
 * SquadreRow3d and SquadreRow3e, are still separate types. Matching names do not mean matching
 * fields: Nome has room 32, 50 or 100 depending on the class. Column prefixes must fit the
 * caller's FROM clause, so SquadreRow10 works only where Squadre has the alias Sq.
 */
#pragma once
// clang-format off
// Record classes over the clubs (Squadre) and their joins with staff, managers
// and vacancies, the arenas (Impianti) and the nations (Nazioni).

#include "db/BoundRecord.h"

// Each entry gives the member name, its type and the column text for the SELECT list; whatever
// macro is passed as C decides what becomes of them. Entries follow the order of the selected
// columns, so moving one means changing the whole SELECT texts used with the class as well.
// IdSquadra, ProxUpdate and Obiettivo carry their table's name; Squadre has a ProxUpdate of its
// own, which would make the bare name ambiguous in this join. Member names must be unique even
// where the column repeats, as with Generale and Generale2 in SquadreRow10. The last entry has no
// backslash, which ends the macro.
#define SquadreObiettivi_AllenatoriRow14_COLUMNS(C)              \
  C(Id,           DbInt,      "Id")                              \
  C(Nome,         DbText<32>, "Nome")                            \
  C(Girone,       DbInt,      "Girone")                          \
  C(IdCampionato, DbInt,      "IdCampionato")                    \
  C(Tipo,         DbInt,      "Tipo")                            \
  C(Utente1,      DbInt,      "Utente1")                         \
  C(Utente2,      DbInt,      "Utente2")                         \
  C(Utente3,      DbInt,      "Utente3")                         \
  C(Utente4,      DbInt,      "Utente4")                         \
  C(Stipendio,    DbInt,      "Stipendio")                       \
  C(Anni,         DbInt,      "Anni")                            \
  C(IdSquadra,    DbInt,      "Obiettivi_Allenatori.IdSquadra")  \
  C(ProxUpdate,   DbDate,     "Obiettivi_Allenatori.ProxUpdate") \
  C(Obiettivo,    DbInt,      "Squadre.Obiettivo")
// DB_RECORD is given only the class name, so the list above has to bear that same name followed by
// _COLUMNS, and must be defined before this line. The number in the name is the count of entries,
// here 14, and should change with the list. The line takes no semicolon, here or further down. A
// class left out of RECORDS_CLUBS_CLASSES can still be used by name, but code that walks
// RECORD_CLASSES will not reach it.
DB_RECORD(SquadreObiettivi_AllenatoriRow14)

#define SquadreRow1_COLUMNS(C) \
  C(Nome, DbText<100>, "Nome")
DB_RECORD(SquadreRow1)

#define SquadreRow10_COLUMNS(C)                  \
  C(Nome,         DbText<32>, "Sq.Nome")         \
  C(Id,           DbInt,      "Sq.Id")           \
  C(Generale,     DbInt,      "Sq.Generale")     \
  C(IdCampionato, DbInt,      "Sq.IdCampionato") \
  C(Impianto,     DbText<50>, "Sq.Impianto")     \
  C(Capienza,     DbInt,      "Sq.Capienza")     \
  C(Girone,       DbInt,      "Sq.Girone")       \
  C(Obiettivo,    DbInt,      "Sq.Obiettivo")    \
  C(Generale2,    DbInt,      "Sq.Generale")     \
  C(GradoFin,     DbInt,      "Sq.GradoFin")
DB_RECORD(SquadreRow10)

#define SquadreRow14_COLUMNS(C)                    \
  C(Id,             DbInt,       "Id")             \
  C(Nome,           DbText<100>, "Nome")           \
  C(IdCampionato,   DbInt,       "IdCampionato")   \
  C(Girone,         DbInt,       "Girone")         \
  C(Coppe,          DbInt,       "Coppe")          \
  C(Obiettivo,      DbInt,       "Obiettivo")      \
  C(Raggiunto,      DbInt,       "Raggiunto")      \
  C(Qualificata,    DbInt,       "Qualificata")    \
  C(ObiettivoEU,    DbInt,       "ObiettivoEU")    \
  C(RaggiuntoEU,    DbInt,       "RaggiuntoEU")    \
  C(QualificataEU,  DbInt,       "QualificataEU")  \
  C(ProxUpdate,     DbDate,      "ProxUpdate")     \
  C(ProxUpdateEuro, DbDate,      "ProxUpdateEuro") \
  C(Generale,       DbInt,       "Generale")
DB_RECORD(SquadreRow14)

#define SquadreRow15_COLUMNS(C)                \
  C(Id,           DbInt,       "Id")           \
  C(Nome,         DbText<100>, "Nome")         \
  C(Generale,     DbInt,       "Generale")     \
  C(IdCampionato, DbInt,       "IdCampionato") \
  C(Coppe,        DbInt,       "Coppe")        \
  C(Girone,       DbInt,       "Girone")       \
  C(Obiettivo,    DbInt,       "Obiettivo")    \
  C(Raggiunto,    DbInt,       "Raggiunto")    \
  C(ObiettivoEU,  DbInt,       "ObiettivoEU")  \
  C(RaggiuntoEU,  DbInt,       "RaggiuntoEU")  \
  C(Gradofin,     DbInt,       "Gradofin")     \
  C(DataSummit,   DbDate,      "DataSummit")   \
  C(CausaSummit,  DbInt,       "CausaSummit")  \
  C(Articoli,     DbInt,       "Articoli")     \
  C(ProxUpdate,   DbDate,      "ProxUpdate")
DB_RECORD(SquadreRow15)

#define SquadreRow2_COLUMNS(C)                \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato")
DB_RECORD(SquadreRow2)

#define SquadreRow24_COLUMNS(C)                   \
  C(Id,             DbInt,      "Id")             \
  C(Nome,           DbText<32>, "Nome")           \
  C(Generale,       DbInt,      "Generale")       \
  C(Nextra,         DbInt,      "Nextra")         \
  C(IdCampionato,   DbInt,      "IdCampionato")   \
  C(Coppe,          DbInt,      "Coppe")          \
  C(IdCalendario,   DbInt,      "IdCalendario")   \
  C(Capienza,       DbInt,      "Capienza")       \
  C(DataFondazione, DbDate,     "DataFondazione") \
  C(Girone,         DbInt,      "Girone")         \
  C(Obiettivo,      DbInt,      "Obiettivo")      \
  C(Raggiunto,      DbInt,      "Raggiunto")      \
  C(Qualificata,    DbInt,      "Qualificata")    \
  C(ObiettivoEU,    DbInt,      "ObiettivoEU")    \
  C(RaggiuntoEU,    DbInt,      "RaggiuntoEU")    \
  C(QualificataEU,  DbInt,      "QualificataEU")  \
  C(GradoFin,       DbInt,      "GradoFin")       \
  C(DataSummit,     DbDate,     "DataSummit")     \
  C(ProxUpDate,     DbDate,     "ProxUpDate")     \
  C(FiduciaTIF,     DbInt,      "FiduciaTIF")     \
  C(FiduciaGIOC,    DbInt,      "FiduciaGIOC")    \
  C(FiduciaDIR,     DbInt,      "FiduciaDIR")     \
  C(CambiaALL,      DbInt,      "CambiaALL")      \
  C(ProxUpDateEURO, DbDate,     "ProxUpDateEURO")
DB_RECORD(SquadreRow24)

// Also opened on Nazioni with a SELECT list naming Id twice.
#define SquadreRow2b_COLUMNS(C)          \
  C(Id,           DbInt, "Id")           \
  C(IdCampionato, DbInt, "IdCampionato")
DB_RECORD(SquadreRow2b)

#define SquadreRow2c_COLUMNS(C) \
  C(Nome,  DbText<32>, "Nome")  \
  C(Coppe, DbInt,      "Coppe")
DB_RECORD(SquadreRow2c)

#define SquadreRow2d_COLUMNS(C) \
  C(Nome, DbText<32>, "Nome")   \
  C(Id,   DbInt,      "Id")
DB_RECORD(SquadreRow2d)

#define SquadreRow3_COLUMNS(C)                \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCalendario, DbInt,      "IdCalendario")
DB_RECORD(SquadreRow3)

#define SquadreRow3b_COLUMNS(C)               \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")
DB_RECORD(SquadreRow3b)

#define SquadreRow3c_COLUMNS(C)               \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")
DB_RECORD(SquadreRow3c)

#define SquadreRow3d_COLUMNS(C)               \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")
DB_RECORD(SquadreRow3d)

#define SquadreRow3e_COLUMNS(C)               \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")
DB_RECORD(SquadreRow3e)

#define SquadreRow3f_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato")
DB_RECORD(SquadreRow3f)

#define SquadreRow3g_COLUMNS(C)        \
  C(FiduciaDIR,  DbInt, "FiduciaDIR")  \
  C(FiduciaGIOC, DbInt, "FiduciaGIOC") \
  C(FiduciaTIF,  DbInt, "FiduciaTIF")
DB_RECORD(SquadreRow3g)

#define SquadreRow3h_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCalendario, DbInt,      "IdCalendario")
DB_RECORD(SquadreRow3h)

#define SquadreRow3i_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCalendario, DbInt,      "IdCalendario")
DB_RECORD(SquadreRow3i)

#define SquadreRow4_COLUMNS(C)                \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")           \
  C(IdCampionato, DbInt,      "IdCampionato")
DB_RECORD(SquadreRow4)

#define SquadreRow4b_COLUMNS(C)               \
  C(Nome,         DbText<32>, "Nome")         \
  C(Id,           DbInt,      "Id")           \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow4b)

#define SquadreRow5_COLUMNS(C)                \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<50>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5)

#define SquadreRow5b_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5b)

#define SquadreRow5c_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5c)

#define SquadreRow5d_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(IdCalendario, DbInt,      "IdCalendario") \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5d)

#define SquadreRow5e_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(Coppe,        DbInt,      "Coppe")        \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5e)

#define SquadreRow5f_COLUMNS(C)               \
  C(Id,           DbInt,      "Id")           \
  C(Nome,         DbText<32>, "Nome")         \
  C(IdCampionato, DbInt,      "IdCampionato") \
  C(Coppe,        DbInt,      "Coppe")        \
  C(Girone,       DbInt,      "Girone")
DB_RECORD(SquadreRow5f)

#define SquadreStaffRow17_COLUMNS(C)             \
  C(Id,              DbInt,  "Squadre.Id")       \
  C(Generale,        DbInt,  "Squadre.Generale") \
  C(IdCampionato,    DbInt,  "IdCampionato")     \
  C(Coppe,           DbInt,  "Coppe")            \
  C(Obiettivo,       DbInt,  "Obiettivo")        \
  C(ProxUpdate,      DbDate, "ProxUpdate")       \
  C(ProxUpdateEuro,  DbDate, "ProxUpdateEuro")   \
  C(FiduciaTIF,      DbInt,  "FiduciaTIF")       \
  C(FiduciaGIOC,     DbInt,  "FiduciaGIOC")      \
  C(FiduciaDir,      DbInt,  "FiduciaDir")       \
  C(CambiaAll,       DbBool, "CambiaAll")        \
  C(IdStaff,         DbInt,  "IdStaff")          \
  C(InizioContratto, DbDate, "InizioContratto")  \
  C(FineContratto,   DbDate, "FineContratto")    \
  C(Stipendio,       DbInt,  "Stipendio")        \
  C(Flessibilita,    DbInt,  "Flessibilita")     \
  C(Futuro,          DbBool, "Futuro")
DB_RECORD(SquadreStaffRow17)

#define SquadreStaffRow26_COLUMNS(C)                     \
  C(Id,             DbInt,       "Squadre.Id")           \
  C(Squadre_Nome,   DbText<100>, "Squadre.Nome")         \
  C(Generale,       DbInt,       "Squadre.Generale")     \
  C(IdCampionato,   DbInt,       "Squadre.IdCampionato") \
  C(Coppe,          DbInt,       "Squadre.Coppe")        \
  C(Obiettivo,      DbInt,       "Obiettivo")            \
  C(Raggiunto,      DbInt,       "Raggiunto")            \
  C(Qualificata,    DbInt,       "Qualificata")          \
  C(ObiettivoEU,    DbInt,       "ObiettivoEU")          \
  C(RaggiuntoEU,    DbInt,       "RaggiuntoEU")          \
  C(QualificataEU,  DbInt,       "QualificataEU")        \
  C(GradoFin,       DbInt,       "GradoFin")             \
  C(DataSummit,     DbInt,       "DataSummit")           \
  C(CausaSummit,    DbInt,       "CausaSummit")          \
  C(Articoli,       DbInt,       "Articoli")             \
  C(ProxUpdate,     DbDate,      "Squadre.ProxUpdate")   \
  C(ProxUpdateEuro, DbDate,      "ProxUpdateEuro")       \
  C(FiduciaTIF,     DbInt,       "FiduciaTIF")           \
  C(FiduciaGIOC,    DbInt,       "FiduciaGIOC")          \
  C(FiduciaDIR,     DbInt,       "FiduciaDIR")           \
  C(CambiaALL,      DbBool,      "CambiaALL")            \
  C(Idstaff,        DbInt,       "Staff.Idstaff")        \
  C(Staff_Nome,     DbText<100>, "Staff.Nome")           \
  C(Cognome,        DbText<100>, "Staff.Cognome")        \
  C(Ambizione,      DbInt,       "Ambizione")            \
  C(Flessibilita,   DbInt,       "Flessibilita")
DB_RECORD(SquadreStaffRow26)

#define SquadreUtentiRow10_COLUMNS(C)          \
  C(Utenti_Id,   DbInt, "Utenti.Id")           \
  C(Squadre_Id,  DbInt, "Squadre.Id")          \
  C(RepNaz,      DbInt, "Utenti.RepNaz")       \
  C(RepEuro,     DbInt, "Utenti.RepEuro")      \
  C(Obiettivo,   DbInt, "Squadre.Obiettivo")   \
  C(ObiettivoEU, DbInt, "Squadre.ObiettivoEU") \
  C(Raggiunto,   DbInt, "Squadre.Raggiunto")   \
  C(RaggiuntoEU, DbInt, "Squadre.RaggiuntoEU") \
  C(Girone,      DbInt, "Squadre.Girone")      \
  C(Coppe,       DbInt, "Squadre.Coppe")
DB_RECORD(SquadreUtentiRow10)

#define NazioniRow1_COLUMNS(C)                     \
  C(Nazionalita, DbText<50>, "Nazionalit\xC3\xA0")
DB_RECORD(NazioniRow1)

#define ImpiantiRow2_COLUMNS(C)    \
  C(IdSquadra, DbInt, "IdSquadra") \
  C(Capienza,  DbInt, "Capienza")
DB_RECORD(ImpiantiRow2)

#define ImpiantiSquadreRow5_COLUMNS(C)       \
  C(IdSquadra,   DbInt, "IdSquadra")         \
  C(Capienza,    DbInt, "Impianti.Capienza") \
  C(FiduciaTIF,  DbInt, "FiduciaTIF")        \
  C(FiduciaGIOC, DbInt, "FiduciaGIOC")       \
  C(FiduciaDIR,  DbInt, "FiduciaDIR")
DB_RECORD(ImpiantiSquadreRow5)

// The classes of this header, for lists that must name every class.
#define RECORDS_CLUBS_CLASSES(X)                                                     \
  X(SquadreObiettivi_AllenatoriRow14) X(SquadreRow1) X(SquadreRow10) X(SquadreRow14) \
  X(SquadreRow15) X(SquadreRow2) X(SquadreRow24) X(SquadreRow2b) X(SquadreRow2c)     \
  X(SquadreRow2d) X(SquadreRow3) X(SquadreRow3b) X(SquadreRow3c) X(SquadreRow3d)     \
  X(SquadreRow3e) X(SquadreRow3f) X(SquadreRow3g) X(SquadreRow3h) X(SquadreRow3i)    \
  X(SquadreRow4) X(SquadreRow4b) X(SquadreRow5) X(SquadreRow5b) X(SquadreRow5c)      \
  X(SquadreRow5d) X(SquadreRow5e) X(SquadreRow5f) X(SquadreStaffRow17)               \
  X(SquadreStaffRow26) X(SquadreUtentiRow10) X(NazioniRow1) X(ImpiantiRow2)          \
  X(ImpiantiSquadreRow5)
// clang-format on
