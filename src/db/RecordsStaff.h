/*
 * Describes result rows as column lists, each handed to DB_RECORD, which makes the record class of
 * the same name. The classes keep no table name here; only some column strings carry one, as in
 * "Staff.Nome". Joined rows need that prefix where two tables share a column name, and their
 * members are then told apart in C++ too: StaffSquadreRow33 has Staff_Nome and Squadre_Nome.
 * UtentiStaffRow14 uses AS aliases instead, so the two Squadra columns come back as Squadra and
 * RiSquadra. RECORDS_STAFF_CLASSES at the end repeats the 27 class names and has to be kept in
 * step by hand.
 */
#pragma once
// clang-format off
// Record classes over the staff (Staff), the human managers (Utenti), the
// sponsors, the options and the saved-game row.

#include "db/BoundRecord.h"

// Each C entry gives the member name, its bound type and the SQL text of the column. The order of
// entries is the field order, so IdStaff is field 3 and Palmares field 11; code or queries that
// rely on position break if entries move. Contract start and end are DbInt here but DbDate in
// StaffRow11b, and Nome is 32 wide against 50 there, so the two layouts can't stand in for each
// other. Every line but the last must end in its backslash, and a // comment inside the list would
// swallow the entries after it.
#define StaffRow11_COLUMNS(C)                        \
  C(Nome,            DbText<32>,  "Nome")            \
  C(Nascita,         DbDate,      "Nascita")         \
  C(IdStaff,         DbInt,       "IdStaff")         \
  C(Descrizione,     DbText<100>, "Descrizione")     \
  C(Squadra,         DbInt,       "Squadra")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(InizioContratto, DbInt,       "InizioContratto") \
  C(FineContratto,   DbInt,       "FineContratto")   \
  C(Palmares,        DbText<100>, "Palmares")
// The argument matches the prefix of StaffRow11_COLUMNS, a pairing every record in this header
// keeps, so rename the two together and the entry in RECORDS_STAFF_CLASSES as well. The number in
// a class name is its field count: 11 here, 33 in StaffSquadreRow33. Adding a column therefore
// makes the name untrue unless it changes too. A letter suffix only separates classes with the
// same count and says nothing about layout: StaffRow11d repeats this list exactly, while
// StaffRow11b differs in types and widths. A record left out of the class list still compiles, but
// users of that list skip it.
DB_RECORD(StaffRow11)

#define StaffRow11b_COLUMNS(C)                       \
  C(Nome,            DbText<50>,  "Nome")            \
  C(Nascita,         DbDate,      "Nascita")         \
  C(IdStaff,         DbInt,       "IdStaff")         \
  C(Descrizione,     DbText<50>,  "Descrizione")     \
  C(Squadra,         DbInt,       "Squadra")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(InizioContratto, DbDate,      "InizioContratto") \
  C(FineContratto,   DbDate,      "FineContratto")   \
  C(Palmares,        DbText<100>, "Palmares")
DB_RECORD(StaffRow11b)

#define StaffRow11c_COLUMNS(C)                       \
  C(Nome,            DbText<50>,  "Nome")            \
  C(Nascita,         DbDate,      "Nascita")         \
  C(IdStaff,         DbInt,       "IdStaff")         \
  C(Descrizione,     DbText<50>,  "Descrizione")     \
  C(Squadra,         DbInt,       "Squadra")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(InizioContratto, DbDate,      "InizioContratto") \
  C(FineContratto,   DbDate,      "FineContratto")   \
  C(Palmares,        DbText<100>, "Palmares")
DB_RECORD(StaffRow11c)

#define StaffRow11d_COLUMNS(C)                       \
  C(Nome,            DbText<32>,  "Nome")            \
  C(Nascita,         DbDate,      "Nascita")         \
  C(IdStaff,         DbInt,       "IdStaff")         \
  C(Descrizione,     DbText<100>, "Descrizione")     \
  C(Squadra,         DbInt,       "Squadra")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(InizioContratto, DbInt,       "InizioContratto") \
  C(FineContratto,   DbInt,       "FineContratto")   \
  C(Palmares,        DbText<100>, "Palmares")
DB_RECORD(StaffRow11d)

#define StaffRow14_COLUMNS(C)                        \
  C(Cognome,         DbText<50>,  "Cognome")         \
  C(Nome,            DbText<50>,  "Nome")            \
  C(Nascita,         DbDate,      "Nascita")         \
  C(IdStaff,         DbInt,       "IdStaff")         \
  C(Descrizione,     DbText<50>,  "Descrizione")     \
  C(Squadra,         DbInt,       "Squadra")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(InizioContratto, DbDate,      "InizioContratto") \
  C(FineContratto,   DbDate,      "FineContratto")   \
  C(Palmares,        DbText<100>, "Palmares")        \
  C(Nazione,         DbInt,       "Nazione")         \
  C(Futuro,          DbInt,       "Futuro")
DB_RECORD(StaffRow14)

#define StaffRow2_COLUMNS(C)        \
  C(Nome,    DbText<50>, "Nome")    \
  C(Cognome, DbText<80>, "Cognome")
DB_RECORD(StaffRow2)

#define StaffRow21_COLUMNS(C)                       \
  C(IDStaff,         DbInt,      "IDStaff")         \
  C(Nome,            DbText<50>, "Staff.Nome")      \
  C(Cognome,         DbText<80>, "Cognome")         \
  C(Ruolo,           DbInt,      "Ruolo")           \
  C(Generale,        DbInt,      "Staff.Generale")  \
  C(Ambizione,       DbInt,      "Ambizione")       \
  C(Valutazione,     DbInt,      "Valutazione")     \
  C(Conoscenza,      DbInt,      "Conoscenza")      \
  C(Flessibilita,    DbInt,      "Flessibilita")    \
  C(TalentScouting,  DbInt,      "TalentScouting")  \
  C(CapDirigenziali, DbInt,      "CapDirigenziali") \
  C(CapEconomiche,   DbInt,      "CapEconomiche")   \
  C(Fedelta,         DbInt,      "Fedelta")         \
  C(Stipendio,       DbInt,      "Stipendio")       \
  C(InizioContratto, DbDate,     "InizioContratto") \
  C(FineContratto,   DbDate,     "FineContratto")   \
  C(Pupillo1,        DbInt,      "Pupillo1")        \
  C(Pupillo2,        DbInt,      "Pupillo2")        \
  C(Pupillo3,        DbInt,      "Pupillo3")        \
  C(Nascita,         DbDate,     "Staff.Nascita")   \
  C(Nazione,         DbInt,      "Staff.Nazione")
DB_RECORD(StaffRow21)

#define StaffRow23_COLUMNS(C)                           \
  C(IDStaff,         DbInt,      "IDStaff")             \
  C(Nome,            DbText<50>, "Staff.Nome")          \
  C(Cognome,         DbText<80>, "Cognome")             \
  C(Ruolo,           DbInt,      "Ruolo")               \
  C(Generale,        DbInt,      "Staff.Generale")      \
  C(Ambizione,       DbInt,      "Ambizione")           \
  C(Valutazione,     DbInt,      "Valutazione")         \
  C(Conoscenza,      DbInt,      "Conoscenza")          \
  C(Flessibilita,    DbInt,      "Flessibilita")        \
  C(TalentScouting,  DbInt,      "TalentScouting")      \
  C(CapDirigenziali, DbInt,      "CapDirigenziali")     \
  C(CapEconomiche,   DbInt,      "CapEconomiche")       \
  C(Fedelta,         DbInt,      "Fedelta")             \
  C(Stipendio,       DbInt,      "Stipendio")           \
  C(InizioContratto, DbDate,     "InizioContratto")     \
  C(FineContratto,   DbDate,     "FineContratto")       \
  C(Pupillo1,        DbInt,      "Pupillo1")            \
  C(Pupillo2,        DbInt,      "Pupillo2")            \
  C(Pupillo3,        DbInt,      "Pupillo3")            \
  C(Nascita,         DbDate,     "Staff.Nascita")       \
  C(Nazione,         DbInt,      "Staff.Nazione")       \
  C(Reputazione,     DbInt,      "Staff.Reputazione")   \
  C(ReputazioneEU,   DbInt,      "Staff.ReputazioneEU")
DB_RECORD(StaffRow23)

#define StaffRow6_COLUMNS(C)                \
  C(IdStaff,     DbInt,      "IdStaff")     \
  C(Nome,        DbText<32>, "Nome")        \
  C(Cognome,     DbText<32>, "Cognome")     \
  C(Squadra,     DbInt,      "Squadra")     \
  C(Ruolo,       DbInt,      "Ruolo")       \
  C(Valutazione, DbInt,      "Valutazione")
DB_RECORD(StaffRow6)

#define StaffSquadreRow13_COLUMNS(C)              \
  C(IdStaff,       DbInt, "Staff.IdStaff")        \
  C(Squadra,       DbInt, "Staff.Squadra")        \
  C(IdCampionato,  DbInt, "Squadre.IdCampionato") \
  C(Girone,        DbInt, "Squadre.Girone")       \
  C(Coppe,         DbInt, "Squadre.Coppe")        \
  C(Obiettivo,     DbInt, "Squadre.Obiettivo")    \
  C(Raggiunto,     DbInt, "Squadre.Raggiunto")    \
  C(Qualificata,   DbInt, "Squadre.Qualificata")  \
  C(ObiettivoEU,   DbInt, "ObiettivoEU")          \
  C(RaggiuntoEU,   DbInt, "RaggiuntoEU")          \
  C(QualificataEU, DbInt, "QualificataEU")        \
  C(Reputazione,   DbInt, "Reputazione")          \
  C(ReputazioneEU, DbInt, "ReputazioneEU")
DB_RECORD(StaffSquadreRow13)

#define StaffSquadreRow33_COLUMNS(C)                       \
  C(IDStaff,          DbInt,       "IDStaff")              \
  C(Staff_Nome,       DbText<50>,  "Staff.Nome")           \
  C(Cognome,          DbText<80>,  "Cognome")              \
  C(Ruolo,            DbInt,       "Ruolo")                \
  C(Staff_Generale,   DbInt,       "Staff.Generale")       \
  C(Ambizione,        DbInt,       "Ambizione")            \
  C(Valutazione,      DbInt,       "Valutazione")          \
  C(Conoscenza,       DbInt,       "Conoscenza")           \
  C(Flessibilita,     DbInt,       "Flessibilita")         \
  C(TalentScouting,   DbInt,       "TalentScouting")       \
  C(CapDirigenziali,  DbInt,       "CapDirigenziali")      \
  C(CapEconomiche,    DbInt,       "CapEconomiche")        \
  C(Fedelta,          DbInt,       "Fedelta")              \
  C(Stipendio,        DbInt,       "Stipendio")            \
  C(InizioContratto,  DbDate,      "InizioContratto")      \
  C(FineContratto,    DbDate,      "FineContratto")        \
  C(Pupillo1,         DbInt,       "Pupillo1")             \
  C(Pupillo2,         DbInt,       "Pupillo2")             \
  C(Pupillo3,         DbInt,       "Pupillo3")             \
  C(Nascita,          DbDate,      "Staff.Nascita")        \
  C(Nazione,          DbInt,       "Staff.Nazione")        \
  C(Reputazione,      DbInt,       "Reputazione")          \
  C(ReputazioneEU,    DbInt,       "ReputazioneEU")        \
  C(Futuro,           DbInt,       "Futuro")               \
  C(Squadra,          DbInt,       "Staff.Squadra")        \
  C(Squadre_Generale, DbInt,       "Squadre.Generale")     \
  C(Gradofin,         DbInt,       "Squadre.Gradofin")     \
  C(Girone,           DbInt,       "Squadre.Girone")       \
  C(Obiettivo,        DbInt,       "Squadre.Obiettivo")    \
  C(DataSummit,       DbDate,      "Squadre.DataSummit")   \
  C(CausaSummit,      DbInt,       "Squadre.CausaSummit")  \
  C(Squadre_Nome,     DbText<100>, "Squadre.Nome")         \
  C(IdCampionato,     DbInt,       "Squadre.IdCampionato")
DB_RECORD(StaffSquadreRow33)

// SqLove and SqHate hold three club ids, "249;238;217" at the longest.
#define UtentiRow11_COLUMNS(C)          \
  C(Id,        DbInt,      "Id")        \
  C(Nome,      DbText<32>, "Nome")      \
  C(Cognome,   DbText<32>, "Cognome")   \
  C(Eta,       DbInt,      "Eta")       \
  C(Nazione,   DbInt,      "Nazione")   \
  C(SqLove,    DbText<12>, "SqLove")    \
  C(SqHate,    DbText<12>, "SqHate")    \
  C(RepNAZ,    DbInt,      "RepNAZ")    \
  C(RepEURO,   DbInt,      "RepEURO")   \
  C(Carattere, DbInt,      "Carattere") \
  C(Faccia,    DbText<15>, "Faccia")
DB_RECORD(UtentiRow11)

#define UtentiRow12_COLUMNS(C)          \
  C(Id,        DbInt,      "Id")        \
  C(Nome,      DbText<32>, "Nome")      \
  C(Cognome,   DbText<32>, "Cognome")   \
  C(Eta,       DbInt,      "Eta")       \
  C(Nazione,   DbInt,      "Nazione")   \
  C(SqLove,    DbText<12>, "SqLove")    \
  C(SqHate,    DbText<12>, "SqHate")    \
  C(RepNAZ,    DbInt,      "RepNAZ")    \
  C(RepEURO,   DbInt,      "RepEURO")   \
  C(Carattere, DbInt,      "Carattere") \
  C(Faccia,    DbText<15>, "Faccia")    \
  C(Squadra,   DbInt,      "Squadra")
DB_RECORD(UtentiRow12)

#define UtentiRow12b_COLUMNS(C)         \
  C(Id,        DbInt,      "Id")        \
  C(Nome,      DbText<32>, "Nome")      \
  C(Cognome,   DbText<32>, "Cognome")   \
  C(Eta,       DbInt,      "Eta")       \
  C(Nazione,   DbInt,      "Nazione")   \
  C(SqLove,    DbText<12>, "SqLove")    \
  C(SqHate,    DbText<12>, "SqHate")    \
  C(RepNAZ,    DbInt,      "RepNAZ")    \
  C(RepEURO,   DbInt,      "RepEURO")   \
  C(Carattere, DbInt,      "Carattere") \
  C(Faccia,    DbText<15>, "Faccia")    \
  C(Squadra,   DbInt,      "Squadra")
DB_RECORD(UtentiRow12b)

#define UtentiRow2_COLUMNS(C)  \
  C(RepNAZ,  DbInt, "RepNAZ")  \
  C(RepEURO, DbInt, "RepEURO")
DB_RECORD(UtentiRow2)

#define UtentiRow3_COLUMNS(C)        \
  C(Id,      DbInt,       "Id")      \
  C(Nome,    DbText<100>, "Nome")    \
  C(Cognome, DbText<100>, "Cognome")
DB_RECORD(UtentiRow3)

#define UtentiRow4_COLUMNS(C)       \
  C(Id,      DbInt,      "Id")      \
  C(Nome,    DbText<32>, "Nome")    \
  C(Cognome, DbText<32>, "Cognome") \
  C(Squadra, DbInt,      "Squadra")
DB_RECORD(UtentiRow4)

#define UtentiSquadreRow9_COLUMNS(C)                  \
  C(Squadre_Id,   DbInt,      "Squadre.Id")           \
  C(Squadre_Nome, DbText<32>, "Squadre.Nome")         \
  C(IdCampionato, DbInt,      "Squadre.IdCampionato") \
  C(IdCalendario, DbInt,      "Squadre.IdCalendario") \
  C(Girone,       DbInt,      "Squadre.Girone")       \
  C(Utenti_Id,    DbInt,      "Utenti.Id")            \
  C(Utenti_Nome,  DbText<32>, "Utenti.Nome")          \
  C(Cognome,      DbText<32>, "Utenti.Cognome")       \
  C(Squadra,      DbInt,      "Utenti.Squadra")
DB_RECORD(UtentiSquadreRow9)

#define UtentiStaffRow14_COLUMNS(C)                             \
  C(Id,              DbInt,       "Id")                         \
  C(Nome,            DbText<100>, "Utenti.Nome")                \
  C(Cognome,         DbText<100>, "Utenti.Cognome")             \
  C(Nazione,         DbInt,       "Utenti.Nazione")             \
  C(SqLove,          DbText<50>,  "SqLove")                     \
  C(SqHate,          DbText<50>,  "SqHate")                     \
  C(RepNAZ,          DbInt,       "RepNAZ")                     \
  C(RepEURO,         DbInt,       "RepEURO")                    \
  C(Squadra,         DbInt,       "Utenti.Squadra AS Squadra")  \
  C(RiSquadra,       DbInt,       "Staff.Squadra AS RiSquadra") \
  C(InizioContratto, DbDate,      "Staff.InizioContratto")      \
  C(FineContratto,   DbDate,      "Staff.FineContratto")        \
  C(Stipendio,       DbInt,       "Staff.Stipendio")            \
  C(Futuro,          DbInt,       "Staff.Futuro")
DB_RECORD(UtentiStaffRow14)

#define SponsorRow12_COLUMNS(C)                   \
  C(NomeSponsor,    DbText<32>, "NomeSponsor")    \
  C(AnniContratto,  DbInt,      "AnniContratto")  \
  C(SoldiContratto, DbInt,      "SoldiContratto") \
  C(TipoSponsor,    DbInt,      "TipoSponsor")    \
  C(Contratto,      DbInt,      "Contratto")      \
  C(IdSponsor,      DbInt,      "IdSponsor")      \
  C(Utente,         DbInt,      "Utente")         \
  C(Gradimento1,    DbInt,      "Gradimento1")    \
  C(Gradimento2,    DbInt,      "Gradimento2")    \
  C(Gradimento3,    DbInt,      "Gradimento3")    \
  C(Gradimento4,    DbInt,      "Gradimento4")    \
  C(SoldiStop,      DbInt,      "SoldiStop")
DB_RECORD(SponsorRow12)

#define SponsorRow2_COLUMNS(C)              \
  C(NomeSponsor, DbText<32>, "NomeSponsor") \
  C(IdSponsor,   DbInt,      "IdSponsor")
DB_RECORD(SponsorRow2)

#define SponsorRow2b_COLUMNS(C)              \
  C(SoldiContratto, DbInt, "SoldiContratto") \
  C(Utente,         DbInt, "Utente")
DB_RECORD(SponsorRow2b)

#define OpzioniRow2_COLUMNS(C)       \
  C(StepSim,    DbInt, "StepSim")    \
  C(VelPartita, DbInt, "VelPartita")
DB_RECORD(OpzioniRow2)

#define OpzioniRow6_COLUMNS(C)               \
  C(Draft,          DbInt, "Draft")          \
  C(OfferteSq,      DbInt, "OfferteSq")      \
  C(Competizioni,   DbInt, "Competizioni")   \
  C(Esonero,        DbInt, "Esonero")        \
  C(Invecchiamento, DbInt, "Invecchiamento") \
  C(StepSim,        DbInt, "StepSim")
DB_RECORD(OpzioniRow6)

#define OpzioniRow6b_COLUMNS(C)              \
  C(Draft,          DbInt, "Draft")          \
  C(OfferteSq,      DbInt, "OfferteSq")      \
  C(Competizioni,   DbInt, "Competizioni")   \
  C(Esonero,        DbInt, "Esonero")        \
  C(Invecchiamento, DbInt, "Invecchiamento") \
  C(StepSim,        DbInt, "StepSim")
DB_RECORD(OpzioniRow6b)

#define OpzioniRow7_COLUMNS(C)               \
  C(Draft,          DbInt, "Draft")          \
  C(OfferteSq,      DbInt, "OfferteSq")      \
  C(Competizioni,   DbInt, "Competizioni")   \
  C(Esonero,        DbInt, "Esonero")        \
  C(Invecchiamento, DbInt, "Invecchiamento") \
  C(StepSim,        DbInt, "StepSim")        \
  C(VelPartita,     DbInt, "VelPartita")
DB_RECORD(OpzioniRow7)

#define SalvataggioRow6_COLUMNS(C)          \
  C(DataOggi,      DbDate, "DataOggi")      \
  C(DataElaborata, DbDate, "DataElaborata") \
  C(DataImpegni,   DbDate, "DataImpegni")   \
  C(DataSorteggi,  DbDate, "DataSorteggi")  \
  C(NUtenti,       DbInt,  "NUtenti")       \
  C(AnnoStagione,  DbInt,  "AnnoStagione")
DB_RECORD(SalvataggioRow6)

// The classes of this header, for lists that must name every class.
#define RECORDS_STAFF_CLASSES(X)                                                          \
  X(StaffRow11) X(StaffRow11b) X(StaffRow11c) X(StaffRow11d) X(StaffRow14) X(StaffRow2)   \
  X(StaffRow21) X(StaffRow23) X(StaffRow6) X(StaffSquadreRow13) X(StaffSquadreRow33)      \
  X(UtentiRow11) X(UtentiRow12) X(UtentiRow12b) X(UtentiRow2) X(UtentiRow3) X(UtentiRow4) \
  X(UtentiSquadreRow9) X(UtentiStaffRow14) X(SponsorRow12) X(SponsorRow2) X(SponsorRow2b) \
  X(OpzioniRow2) X(OpzioniRow6) X(OpzioniRow6b) X(OpzioniRow7) X(SalvataggioRow6)
// clang-format on
