/*
 * Defines the wide player rows, from 33 to 55 columns, as column lists that DB_RECORD turns into
 * classes. The 41-column sheet is the common base: GiocatoriSquadreRow47 appends three club
 * columns and three more player columns to it, 41 + 6 = 47, and GiocatoriStatoGiocatoriRow44
 * appends three condition columns, 41 + 3 = 44. GiocatoriRow55 reads the player table alone, with
 * unqualified names and extra columns placed among the others as well as after them. Classes with
 * a letter suffix repeat the list of their namesake but are separate types, so a column change in
 * one does not reach the others. RECORDS_PLAYER_SHEETS_CLASSES must name every class added here.
 */
#pragma once
// clang-format off
// Record classes over the players (Giocatori): the full player sheets, alone
// or joined with clubs and condition.

#include "db/BoundRecord.h"

// The first 24 entries, Numero to QT, stand in the same order in every list of this header, but
// positions part after that. Here Generale follows QT as field 25, while the 41-column lists put
// Extra between them and so have Generale at 26. Status is field 33 here and field 45 in
// GiocatoriRow55, and the 41-column lists have neither Status nor OldStatus. An entry inserted in
// the middle moves every later field by one, so the SELECT text that fills the row must change
// with it. Keep the backslash on every line but the last.
#define GiocatoriRow33_COLUMNS(C)                        \
  C(Numero,       DbInt,       "Giocatori.Numero")       \
  C(Nome,         DbText<32>,  "Giocatori.Nome")         \
  C(Cognome,      DbText<32>,  "Giocatori.Cognome")      \
  C(Ruolo,        DbInt,       "Giocatori.Ruolo")        \
  C(IdSquadra,    DbInt,       "Giocatori.IdSquadra")    \
  C(IdGiocatore,  DbInt,       "Giocatori.IdGiocatore")  \
  C(TL,           DbInt,       "Giocatori.TL")           \
  C(T2,           DbInt,       "Giocatori.T2")           \
  C(T3,           DbInt,       "Giocatori.T3")           \
  C(RO,           DbInt,       "Giocatori.RO")           \
  C(RD,           DbInt,       "Giocatori.RD")           \
  C(Rec,          DbInt,       "Giocatori.Rec")          \
  C(Ass,          DbInt,       "Giocatori.Ass")          \
  C(Per,          DbInt,       "Giocatori.Per")          \
  C(Fatica,       DbInt,       "Giocatori.Fatica")       \
  C(ST,           DbInt,       "Giocatori.ST")           \
  C(Falli,        DbInt,       "Giocatori.Falli")        \
  C(CDif,         DbInt,       "Giocatori.CDif")         \
  C(Coff,         DbInt,       "Giocatori.Coff")         \
  C(Vel,          DbInt,       "Giocatori.Vel")          \
  C(QTL,          DbInt,       "Giocatori.QTL")          \
  C(QT2,          DbInt,       "Giocatori.QT2")          \
  C(QT3,          DbInt,       "Giocatori.QT3")          \
  C(QT,           DbInt,       "Giocatori.QT")           \
  C(Generale,     DbInt,       "Giocatori.Generale")     \
  C(Allenabilita, DbInt,       "Giocatori.Allenabilita") \
  C(Infortuni,    DbInt,       "Giocatori.Infortuni")    \
  C(Minuti,       DbInt,       "Giocatori.Minuti")       \
  C(Titolare,     DbInt,       "Giocatori.Titolare")     \
  C(Descrizione,  DbText<200>, "Giocatori.Descrizione")  \
  C(Palmares,     DbText<100>, "Giocatori.Palmares")     \
  C(OldStatus,    DbInt,       "Giocatori.OldStatus")    \
  C(Status,       DbInt,       "Giocatori.Status")
// The argument must equal the part of the list's name before _COLUMNS, as that shared name is what
// ties the two together. A member copied from this class to another may need a different spelling:
// Falli and Coff here are FAlli and COff in GiocatoriRow55, and Nome is Giocatori_Nome in
// GiocatoriSquadreRow47, where the club's name is also selected and one class cannot hold two
// members called Nome. GiocatoriRow33b has the same 33 entries in the same order, yet C++ treats
// it as an unrelated type, so a function taking one does not accept the other.
DB_RECORD(GiocatoriRow33)

#define GiocatoriRow33b_COLUMNS(C)                       \
  C(Numero,       DbInt,       "Giocatori.Numero")       \
  C(Nome,         DbText<32>,  "Giocatori.Nome")         \
  C(Cognome,      DbText<32>,  "Giocatori.Cognome")      \
  C(Ruolo,        DbInt,       "Giocatori.Ruolo")        \
  C(IdSquadra,    DbInt,       "Giocatori.IdSquadra")    \
  C(IdGiocatore,  DbInt,       "Giocatori.IdGiocatore")  \
  C(TL,           DbInt,       "Giocatori.TL")           \
  C(T2,           DbInt,       "Giocatori.T2")           \
  C(T3,           DbInt,       "Giocatori.T3")           \
  C(RO,           DbInt,       "Giocatori.RO")           \
  C(RD,           DbInt,       "Giocatori.RD")           \
  C(Rec,          DbInt,       "Giocatori.Rec")          \
  C(Ass,          DbInt,       "Giocatori.Ass")          \
  C(Per,          DbInt,       "Giocatori.Per")          \
  C(Fatica,       DbInt,       "Giocatori.Fatica")       \
  C(ST,           DbInt,       "Giocatori.ST")           \
  C(Falli,        DbInt,       "Giocatori.Falli")        \
  C(CDif,         DbInt,       "Giocatori.CDif")         \
  C(Coff,         DbInt,       "Giocatori.Coff")         \
  C(Vel,          DbInt,       "Giocatori.Vel")          \
  C(QTL,          DbInt,       "Giocatori.QTL")          \
  C(QT2,          DbInt,       "Giocatori.QT2")          \
  C(QT3,          DbInt,       "Giocatori.QT3")          \
  C(QT,           DbInt,       "Giocatori.QT")           \
  C(Generale,     DbInt,       "Giocatori.Generale")     \
  C(Allenabilita, DbInt,       "Giocatori.Allenabilita") \
  C(Infortuni,    DbInt,       "Giocatori.Infortuni")    \
  C(Minuti,       DbInt,       "Giocatori.Minuti")       \
  C(Titolare,     DbInt,       "Giocatori.Titolare")     \
  C(Descrizione,  DbText<200>, "Giocatori.Descrizione")  \
  C(Palmares,     DbText<100>, "Giocatori.Palmares")     \
  C(OldStatus,    DbInt,       "Giocatori.OldStatus")    \
  C(Status,       DbInt,       "Giocatori.Status")
DB_RECORD(GiocatoriRow33b)

#define GiocatoriRow41_COLUMNS(C)                              \
  C(Numero,          DbInt,       "Giocatori.Numero")          \
  C(Nome,            DbText<32>,  "Giocatori.Nome")            \
  C(Cognome,         DbText<32>,  "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,       "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,       "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,       "Giocatori.IdGiocatore")     \
  C(TL,              DbInt,       "Giocatori.TL")              \
  C(T2,              DbInt,       "Giocatori.T2")              \
  C(T3,              DbInt,       "Giocatori.T3")              \
  C(RO,              DbInt,       "Giocatori.RO")              \
  C(RD,              DbInt,       "Giocatori.RD")              \
  C(Rec,             DbInt,       "Giocatori.Rec")             \
  C(Ass,             DbInt,       "Giocatori.Ass")             \
  C(Per,             DbInt,       "Giocatori.Per")             \
  C(Fatica,          DbInt,       "Giocatori.Fatica")          \
  C(ST,              DbInt,       "Giocatori.ST")              \
  C(Falli,           DbInt,       "Giocatori.Falli")           \
  C(CDif,            DbInt,       "Giocatori.CDif")            \
  C(Coff,            DbInt,       "Giocatori.Coff")            \
  C(Vel,             DbInt,       "Giocatori.Vel")             \
  C(QTL,             DbInt,       "Giocatori.QTL")             \
  C(QT2,             DbInt,       "Giocatori.QT2")             \
  C(QT3,             DbInt,       "Giocatori.QT3")             \
  C(QT,              DbInt,       "Giocatori.QT")              \
  C(Extra,           DbInt,       "Giocatori.Extra")           \
  C(Generale,        DbInt,       "Giocatori.Generale")        \
  C(Scelto,          DbInt,       "Giocatori.Scelto")          \
  C(Nascita,         DbDate,      "Giocatori.Nascita")         \
  C(Nazione,         DbInt,       "Giocatori.Nazione")         \
  C(Altezza,         DbInt,       "Giocatori.Altezza")         \
  C(Peso,            DbInt,       "Giocatori.Peso")            \
  C(InizioContratto, DbDate,      "Giocatori.InizioContratto") \
  C(FineContratto,   DbDate,      "Giocatori.FineContratto")   \
  C(Stipendio,       DbInt,       "Giocatori.Stipendio")       \
  C(CampDraft,       DbInt,       "Giocatori.CampDraft")       \
  C(Allenabilita,    DbInt,       "Giocatori.Allenabilita")    \
  C(Infortuni,       DbInt,       "Giocatori.Infortuni")       \
  C(Minuti,          DbInt,       "Giocatori.Minuti")          \
  C(Titolare,        DbInt,       "Giocatori.Titolare")        \
  C(Descrizione,     DbText<200>, "Giocatori.Descrizione")     \
  C(Palmares,        DbText<100>, "Giocatori.Palmares")
DB_RECORD(GiocatoriRow41)

#define GiocatoriRow41b_COLUMNS(C)                             \
  C(Numero,          DbInt,       "Giocatori.Numero")          \
  C(Nome,            DbText<32>,  "Giocatori.Nome")            \
  C(Cognome,         DbText<32>,  "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,       "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,       "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,       "Giocatori.IdGiocatore")     \
  C(TL,              DbInt,       "Giocatori.TL")              \
  C(T2,              DbInt,       "Giocatori.T2")              \
  C(T3,              DbInt,       "Giocatori.T3")              \
  C(RO,              DbInt,       "Giocatori.RO")              \
  C(RD,              DbInt,       "Giocatori.RD")              \
  C(Rec,             DbInt,       "Giocatori.Rec")             \
  C(Ass,             DbInt,       "Giocatori.Ass")             \
  C(Per,             DbInt,       "Giocatori.Per")             \
  C(Fatica,          DbInt,       "Giocatori.Fatica")          \
  C(ST,              DbInt,       "Giocatori.ST")              \
  C(Falli,           DbInt,       "Giocatori.Falli")           \
  C(CDif,            DbInt,       "Giocatori.CDif")            \
  C(Coff,            DbInt,       "Giocatori.Coff")            \
  C(Vel,             DbInt,       "Giocatori.Vel")             \
  C(QTL,             DbInt,       "Giocatori.QTL")             \
  C(QT2,             DbInt,       "Giocatori.QT2")             \
  C(QT3,             DbInt,       "Giocatori.QT3")             \
  C(QT,              DbInt,       "Giocatori.QT")              \
  C(Extra,           DbInt,       "Giocatori.Extra")           \
  C(Generale,        DbInt,       "Giocatori.Generale")        \
  C(Scelto,          DbInt,       "Giocatori.Scelto")          \
  C(Nascita,         DbDate,      "Giocatori.Nascita")         \
  C(Nazione,         DbInt,       "Giocatori.Nazione")         \
  C(Altezza,         DbInt,       "Giocatori.Altezza")         \
  C(Peso,            DbInt,       "Giocatori.Peso")            \
  C(InizioContratto, DbDate,      "Giocatori.InizioContratto") \
  C(FineContratto,   DbDate,      "Giocatori.FineContratto")   \
  C(Stipendio,       DbInt,       "Giocatori.Stipendio")       \
  C(CampDraft,       DbInt,       "Giocatori.CampDraft")       \
  C(Allenabilita,    DbInt,       "Giocatori.Allenabilita")    \
  C(Infortuni,       DbInt,       "Giocatori.Infortuni")       \
  C(Minuti,          DbInt,       "Giocatori.Minuti")          \
  C(Titolare,        DbInt,       "Giocatori.Titolare")        \
  C(Descrizione,     DbText<200>, "Giocatori.Descrizione")     \
  C(Palmares,        DbText<100>, "Giocatori.Palmares")
DB_RECORD(GiocatoriRow41b)

#define GiocatoriRow41c_COLUMNS(C)                             \
  C(Numero,          DbInt,       "Giocatori.Numero")          \
  C(Nome,            DbText<32>,  "Giocatori.Nome")            \
  C(Cognome,         DbText<32>,  "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,       "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,       "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,       "Giocatori.IdGiocatore")     \
  C(TL,              DbInt,       "Giocatori.TL")              \
  C(T2,              DbInt,       "Giocatori.T2")              \
  C(T3,              DbInt,       "Giocatori.T3")              \
  C(RO,              DbInt,       "Giocatori.RO")              \
  C(RD,              DbInt,       "Giocatori.RD")              \
  C(Rec,             DbInt,       "Giocatori.Rec")             \
  C(Ass,             DbInt,       "Giocatori.Ass")             \
  C(Per,             DbInt,       "Giocatori.Per")             \
  C(Fatica,          DbInt,       "Giocatori.Fatica")          \
  C(ST,              DbInt,       "Giocatori.ST")              \
  C(Falli,           DbInt,       "Giocatori.Falli")           \
  C(CDif,            DbInt,       "Giocatori.CDif")            \
  C(Coff,            DbInt,       "Giocatori.Coff")            \
  C(Vel,             DbInt,       "Giocatori.Vel")             \
  C(QTL,             DbInt,       "Giocatori.QTL")             \
  C(QT2,             DbInt,       "Giocatori.QT2")             \
  C(QT3,             DbInt,       "Giocatori.QT3")             \
  C(QT,              DbInt,       "Giocatori.QT")              \
  C(Extra,           DbInt,       "Giocatori.Extra")           \
  C(Generale,        DbInt,       "Giocatori.Generale")        \
  C(Scelto,          DbInt,       "Giocatori.Scelto")          \
  C(Nascita,         DbDate,      "Giocatori.Nascita")         \
  C(Nazione,         DbInt,       "Giocatori.Nazione")         \
  C(Altezza,         DbInt,       "Giocatori.Altezza")         \
  C(Peso,            DbInt,       "Giocatori.Peso")            \
  C(InizioContratto, DbDate,      "Giocatori.InizioContratto") \
  C(FineContratto,   DbDate,      "Giocatori.FineContratto")   \
  C(Stipendio,       DbInt,       "Giocatori.Stipendio")       \
  C(CampDraft,       DbInt,       "Giocatori.CampDraft")       \
  C(Allenabilita,    DbInt,       "Giocatori.Allenabilita")    \
  C(Infortuni,       DbInt,       "Giocatori.Infortuni")       \
  C(Minuti,          DbInt,       "Giocatori.Minuti")          \
  C(Titolare,        DbInt,       "Giocatori.Titolare")        \
  C(Descrizione,     DbText<200>, "Giocatori.Descrizione")     \
  C(Palmares,        DbText<100>, "Giocatori.Palmares")
DB_RECORD(GiocatoriRow41c)

#define GiocatoriRow55_COLUMNS(C)                    \
  C(Numero,          DbInt,       "Numero")          \
  C(Nome,            DbText<32>,  "Nome")            \
  C(Cognome,         DbText<32>,  "Cognome")         \
  C(Ruolo,           DbInt,       "Ruolo")           \
  C(IdSquadra,       DbInt,       "IdSquadra")       \
  C(IdGiocatore,     DbInt,       "IdGiocatore")     \
  C(TL,              DbInt,       "TL")              \
  C(T2,              DbInt,       "T2")              \
  C(T3,              DbInt,       "T3")              \
  C(RO,              DbInt,       "RO")              \
  C(RD,              DbInt,       "RD")              \
  C(Rec,             DbInt,       "Rec")             \
  C(Ass,             DbInt,       "Ass")             \
  C(Per,             DbInt,       "Per")             \
  C(Fatica,          DbInt,       "Fatica")          \
  C(ST,              DbInt,       "ST")              \
  C(FAlli,           DbInt,       "FAlli")           \
  C(CDif,            DbInt,       "CDif")            \
  C(COff,            DbInt,       "COff")            \
  C(Vel,             DbInt,       "Vel")             \
  C(QTL,             DbInt,       "QTL")             \
  C(QT2,             DbInt,       "QT2")             \
  C(QT3,             DbInt,       "QT3")             \
  C(QT,              DbInt,       "QT")              \
  C(Extra,           DbInt,       "Extra")           \
  C(Generale,        DbInt,       "Generale")        \
  C(Scelto,          DbInt,       "Scelto")          \
  C(Nascita,         DbDate,      "Nascita")         \
  C(Nazione,         DbInt,       "Nazione")         \
  C(Altezza,         DbInt,       "Altezza")         \
  C(Peso,            DbInt,       "Peso")            \
  C(InizioContratto, DbDate,      "InizioContratto") \
  C(FineContratto,   DbDate,      "FineContratto")   \
  C(Stipendio,       DbInt,       "Stipendio")       \
  C(NBAEscape,       DbInt,       "NBAEscape")       \
  C(CampDraft,       DbInt,       "CampDraft")       \
  C(Allenabilita,    DbInt,       "Allenabilita")    \
  C(Infortuni,       DbInt,       "Infortuni")       \
  C(Minuti,          DbInt,       "Minuti")          \
  C(Titolare,        DbInt,       "Titolare")        \
  C(Descrizione,     DbText<200>, "Descrizione")     \
  C(Palmares,        DbText<100>, "Palmares")        \
  C(Reputazione,     DbInt,       "Reputazione")     \
  C(Potenziale,      DbInt,       "Potenziale")      \
  C(Status,          DbInt,       "Status")          \
  C(Mercato,         DbInt,       "Mercato")         \
  C(Condizione,      DbInt,       "Condizione")      \
  C(Futuro,          DbInt,       "Futuro")          \
  C(Ambizione,       DbInt,       "Ambizione")       \
  C(Flessibilita,    DbInt,       "Flessibilita")    \
  C(Fedelta,         DbInt,       "Fedelta")         \
  C(Carattere,       DbInt,       "Carattere")       \
  C(GenAtteso,       DbInt,       "GenAtteso")       \
  C(ProxUpDate,      DbDate,      "ProxUpDate")      \
  C(OldStatus,       DbInt,       "OldStatus")
DB_RECORD(GiocatoriRow55)

#define GiocatoriSquadreRow47_COLUMNS(C)                       \
  C(Numero,          DbInt,       "Giocatori.Numero")          \
  C(Giocatori_Nome,  DbText<32>,  "Giocatori.Nome")            \
  C(Cognome,         DbText<32>,  "Giocatori.Cognome")         \
  C(Ruolo,           DbInt,       "Giocatori.Ruolo")           \
  C(IdSquadra,       DbInt,       "Giocatori.IdSquadra")       \
  C(IdGiocatore,     DbInt,       "Giocatori.IdGiocatore")     \
  C(TL,              DbInt,       "Giocatori.TL")              \
  C(T2,              DbInt,       "Giocatori.T2")              \
  C(T3,              DbInt,       "Giocatori.T3")              \
  C(RO,              DbInt,       "Giocatori.RO")              \
  C(RD,              DbInt,       "Giocatori.RD")              \
  C(Rec,             DbInt,       "Giocatori.Rec")             \
  C(Ass,             DbInt,       "Giocatori.Ass")             \
  C(Per,             DbInt,       "Giocatori.Per")             \
  C(Fatica,          DbInt,       "Giocatori.Fatica")          \
  C(ST,              DbInt,       "Giocatori.ST")              \
  C(Falli,           DbInt,       "Giocatori.Falli")           \
  C(CDif,            DbInt,       "Giocatori.CDif")            \
  C(Coff,            DbInt,       "Giocatori.Coff")            \
  C(Vel,             DbInt,       "Giocatori.Vel")             \
  C(QTL,             DbInt,       "Giocatori.QTL")             \
  C(QT2,             DbInt,       "Giocatori.QT2")             \
  C(QT3,             DbInt,       "Giocatori.QT3")             \
  C(QT,              DbInt,       "Giocatori.QT")              \
  C(Extra,           DbInt,       "Giocatori.Extra")           \
  C(Generale,        DbInt,       "Giocatori.Generale")        \
  C(Scelto,          DbInt,       "Giocatori.Scelto")          \
  C(Nascita,         DbDate,      "Giocatori.Nascita")         \
  C(Nazione,         DbInt,       "Giocatori.Nazione")         \
  C(Altezza,         DbInt,       "Giocatori.Altezza")         \
  C(Peso,            DbInt,       "Giocatori.Peso")            \
  C(InizioContratto, DbDate,      "Giocatori.InizioContratto") \
  C(FineContratto,   DbDate,      "Giocatori.FineContratto")   \
  C(Stipendio,       DbInt,       "Giocatori.Stipendio")       \
  C(CampDraft,       DbInt,       "Giocatori.CampDraft")       \
  C(Allenabilita,    DbInt,       "Giocatori.Allenabilita")    \
  C(Infortuni,       DbInt,       "Giocatori.Infortuni")       \
  C(Minuti,          DbInt,       "Giocatori.Minuti")          \
  C(Titolare,        DbInt,       "Giocatori.Titolare")        \
  C(Descrizione,     DbText<200>, "Giocatori.Descrizione")     \
  C(Palmares,        DbText<100>, "Giocatori.Palmares")        \
  C(Squadre_Nome,    DbText<32>,  "Squadre.Nome")              \
  C(IdCampionato,    DbInt,       "Squadre.IdCampionato")      \
  C(Girone,          DbInt,       "Squadre.Girone")            \
  C(Status,          DbInt,       "Giocatori.Status")          \
  C(NBAEscape,       DbInt,       "Giocatori.NBAEscape")       \
  C(Mercato,         DbInt,       "Giocatori.Mercato")
DB_RECORD(GiocatoriSquadreRow47)

#define GiocatoriStatoGiocatoriRow44_COLUMNS(C)                 \
  C(Numero,          DbInt,       "Giocatori.Numero")           \
  C(Nome,            DbText<32>,  "Giocatori.Nome")             \
  C(Cognome,         DbText<32>,  "Giocatori.Cognome")          \
  C(Ruolo,           DbInt,       "Giocatori.Ruolo")            \
  C(IdSquadra,       DbInt,       "Giocatori.IdSquadra")        \
  C(IdGiocatore,     DbInt,       "Giocatori.IdGiocatore")      \
  C(TL,              DbInt,       "Giocatori.TL")               \
  C(T2,              DbInt,       "Giocatori.T2")               \
  C(T3,              DbInt,       "Giocatori.T3")               \
  C(RO,              DbInt,       "Giocatori.RO")               \
  C(RD,              DbInt,       "Giocatori.RD")               \
  C(Rec,             DbInt,       "Giocatori.Rec")              \
  C(Ass,             DbInt,       "Giocatori.Ass")              \
  C(Per,             DbInt,       "Giocatori.Per")              \
  C(Fatica,          DbInt,       "Giocatori.Fatica")           \
  C(ST,              DbInt,       "Giocatori.ST")               \
  C(Falli,           DbInt,       "Giocatori.Falli")            \
  C(CDif,            DbInt,       "Giocatori.CDif")             \
  C(Coff,            DbInt,       "Giocatori.Coff")             \
  C(Vel,             DbInt,       "Giocatori.Vel")              \
  C(QTL,             DbInt,       "Giocatori.QTL")              \
  C(QT2,             DbInt,       "Giocatori.QT2")              \
  C(QT3,             DbInt,       "Giocatori.QT3")              \
  C(QT,              DbInt,       "Giocatori.QT")               \
  C(Extra,           DbInt,       "Giocatori.Extra")            \
  C(Generale,        DbInt,       "Giocatori.Generale")         \
  C(Scelto,          DbInt,       "Giocatori.Scelto")           \
  C(Nascita,         DbDate,      "Giocatori.Nascita")          \
  C(Nazione,         DbInt,       "Giocatori.Nazione")          \
  C(Altezza,         DbInt,       "Giocatori.Altezza")          \
  C(Peso,            DbInt,       "Giocatori.Peso")             \
  C(InizioContratto, DbDate,      "Giocatori.InizioContratto")  \
  C(FineContratto,   DbDate,      "Giocatori.FineContratto")    \
  C(Stipendio,       DbInt,       "Giocatori.Stipendio")        \
  C(CampDraft,       DbInt,       "Giocatori.CampDraft")        \
  C(Allenabilita,    DbInt,       "Giocatori.Allenabilita")     \
  C(Infortuni,       DbInt,       "Giocatori.Infortuni")        \
  C(Minuti,          DbInt,       "Giocatori.Minuti")           \
  C(Titolare,        DbInt,       "Giocatori.Titolare")         \
  C(Descrizione,     DbText<200>, "Giocatori.Descrizione")      \
  C(Palmares,        DbText<100>, "Giocatori.Palmares")         \
  C(FormaFisica,     DbInt,       "StatoGiocatori.FormaFisica") \
  C(Morale,          DbInt,       "StatoGiocatori.Morale")      \
  C(Attivo,          DbInt,       "StatoGiocatori.Attivo")
DB_RECORD(GiocatoriStatoGiocatoriRow44)

// The classes of this header, for lists that must name every class.
#define RECORDS_PLAYER_SHEETS_CLASSES(X)                                    \
  X(GiocatoriRow33) X(GiocatoriRow33b) X(GiocatoriRow41) X(GiocatoriRow41b) \
  X(GiocatoriRow41c) X(GiocatoriRow55) X(GiocatoriSquadreRow47)             \
  X(GiocatoriStatoGiocatoriRow44)
// clang-format on
