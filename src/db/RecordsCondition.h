/*
 * Declares one record class per column selection, each described by a macro list that pairs a
 * member name and a value type with the column text. A list does nothing until DB_RECORD names its
 * class; the closing RECORDS_CONDITION_CLASSES macro then passes the same class names to an X
 * macro chosen by the caller. Classes whose names differ only in a final letter, such as
 * StatoGiocatoriRow17 and its b, c and d forms, hold identical lists yet are separate names, so a
 * column change in one doesn't reach the others. The joined lists start with the same members as a
 * plain one: InfortuniInfermeriaGiocatoriSquadreRow19 opens with the eight of InfermeriaRow8.
 */
#pragma once
// clang-format off
// Record classes over player condition (StatoGiocatori), injuries
// (Infermeria, Infortuni) and player thoughts.

#include "db/BoundRecord.h"

// Each C(...) entry gives member, type and column text, with no separator between entries, so the
// macro passed as C has to supply its own punctuation. The number in the class name is the entry
// count: 4 from IdGiocatore to Attivo, 9 Problema, 3 All, Utente, then 3 from Giocatori make 20.
// The first 17 match StatoGiocatoriRow17 in member, type and order, but carry the table prefix
// because this list spans two tables. Keep the backslash on each line but the last; a // comment
// inside would swallow the entries after it, since lines are joined before comments are removed.
#define StatoGiocatoriGiocatoriRow20_COLUMNS(C)            \
  C(IdGiocatore, DbInt,      "StatoGiocatori.IdGiocatore") \
  C(FormaFisica, DbInt,      "StatoGiocatori.FormaFisica") \
  C(Morale,      DbInt,      "StatoGiocatori.Morale")      \
  C(Attivo,      DbInt,      "StatoGiocatori.Attivo")      \
  C(Problema1,   DbInt,      "StatoGiocatori.Problema1")   \
  C(Problema2,   DbInt,      "StatoGiocatori.Problema2")   \
  C(Problema3,   DbInt,      "StatoGiocatori.Problema3")   \
  C(Problema4,   DbInt,      "StatoGiocatori.Problema4")   \
  C(Problema5,   DbInt,      "StatoGiocatori.Problema5")   \
  C(Problema6,   DbInt,      "StatoGiocatori.Problema6")   \
  C(Problema7,   DbInt,      "StatoGiocatori.Problema7")   \
  C(Problema8,   DbInt,      "StatoGiocatori.Problema8")   \
  C(Problema9,   DbInt,      "StatoGiocatori.Problema9")   \
  C(All1,        DbInt,      "StatoGiocatori.All1")        \
  C(All2,        DbInt,      "StatoGiocatori.All2")        \
  C(All3,        DbInt,      "StatoGiocatori.All3")        \
  C(Utente,      DbInt,      "StatoGiocatori.Utente")      \
  C(Nome,        DbText<32>, "Giocatori.Nome")             \
  C(Cognome,     DbText<32>, "Giocatori.Cognome")          \
  C(Nazione,     DbInt,      "Giocatori.Nazione")
// Only the class name is passed, so the list must carry that exact name plus _COLUMNS and be
// defined above this line. Renaming a class therefore touches the list, this call and the entry in
// RECORDS_CONDITION_CLASSES together; a class left out of that last macro still exists but is
// skipped by whatever is generated from it. In the joined list further down, Giocatori.Nome and
// Squadre.Nome become Giocatori_Nome and Squadre_Nome, because two members of one class can't both
// be called Nome. Here a single Nome is selected, so it needs no prefix.
DB_RECORD(StatoGiocatoriGiocatoriRow20)

#define StatoGiocatoriRow17_COLUMNS(C) \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(FormaFisica, DbInt, "FormaFisica") \
  C(Morale,      DbInt, "Morale")      \
  C(Attivo,      DbInt, "Attivo")      \
  C(Problema1,   DbInt, "Problema1")   \
  C(Problema2,   DbInt, "Problema2")   \
  C(Problema3,   DbInt, "Problema3")   \
  C(Problema4,   DbInt, "Problema4")   \
  C(Problema5,   DbInt, "Problema5")   \
  C(Problema6,   DbInt, "Problema6")   \
  C(Problema7,   DbInt, "Problema7")   \
  C(Problema8,   DbInt, "Problema8")   \
  C(Problema9,   DbInt, "Problema9")   \
  C(All1,        DbInt, "All1")        \
  C(All2,        DbInt, "All2")        \
  C(All3,        DbInt, "All3")        \
  C(Utente,      DbInt, "Utente")
DB_RECORD(StatoGiocatoriRow17)

#define StatoGiocatoriRow17b_COLUMNS(C) \
  C(IdGiocatore, DbInt, "IdGiocatore")  \
  C(FormaFisica, DbInt, "FormaFisica")  \
  C(Morale,      DbInt, "Morale")       \
  C(Attivo,      DbInt, "Attivo")       \
  C(Problema1,   DbInt, "Problema1")    \
  C(Problema2,   DbInt, "Problema2")    \
  C(Problema3,   DbInt, "Problema3")    \
  C(Problema4,   DbInt, "Problema4")    \
  C(Problema5,   DbInt, "Problema5")    \
  C(Problema6,   DbInt, "Problema6")    \
  C(Problema7,   DbInt, "Problema7")    \
  C(Problema8,   DbInt, "Problema8")    \
  C(Problema9,   DbInt, "Problema9")    \
  C(All1,        DbInt, "All1")         \
  C(All2,        DbInt, "All2")         \
  C(All3,        DbInt, "All3")         \
  C(Utente,      DbInt, "Utente")
DB_RECORD(StatoGiocatoriRow17b)

#define StatoGiocatoriRow17c_COLUMNS(C) \
  C(IdGiocatore, DbInt, "IdGiocatore")  \
  C(FormaFisica, DbInt, "FormaFisica")  \
  C(Morale,      DbInt, "Morale")       \
  C(Attivo,      DbInt, "Attivo")       \
  C(Problema1,   DbInt, "Problema1")    \
  C(Problema2,   DbInt, "Problema2")    \
  C(Problema3,   DbInt, "Problema3")    \
  C(Problema4,   DbInt, "Problema4")    \
  C(Problema5,   DbInt, "Problema5")    \
  C(Problema6,   DbInt, "Problema6")    \
  C(Problema7,   DbInt, "Problema7")    \
  C(Problema8,   DbInt, "Problema8")    \
  C(Problema9,   DbInt, "Problema9")    \
  C(All1,        DbInt, "All1")         \
  C(All2,        DbInt, "All2")         \
  C(All3,        DbInt, "All3")         \
  C(Utente,      DbInt, "Utente")
DB_RECORD(StatoGiocatoriRow17c)

#define StatoGiocatoriRow17d_COLUMNS(C) \
  C(IdGiocatore, DbInt, "IdGiocatore")  \
  C(FormaFisica, DbInt, "FormaFisica")  \
  C(Morale,      DbInt, "Morale")       \
  C(Attivo,      DbInt, "Attivo")       \
  C(Problema1,   DbInt, "Problema1")    \
  C(Problema2,   DbInt, "Problema2")    \
  C(Problema3,   DbInt, "Problema3")    \
  C(Problema4,   DbInt, "Problema4")    \
  C(Problema5,   DbInt, "Problema5")    \
  C(Problema6,   DbInt, "Problema6")    \
  C(Problema7,   DbInt, "Problema7")    \
  C(Problema8,   DbInt, "Problema8")    \
  C(Problema9,   DbInt, "Problema9")    \
  C(All1,        DbInt, "All1")         \
  C(All2,        DbInt, "All2")         \
  C(All3,        DbInt, "All3")         \
  C(Utente,      DbInt, "Utente")
DB_RECORD(StatoGiocatoriRow17d)

#define StatoGiocatoriRow5_COLUMNS(C)  \
  C(IdGiocatore, DbInt, "IdGiocatore") \
  C(Problema1,   DbInt, "Problema1")   \
  C(Problema2,   DbInt, "Problema2")   \
  C(Problema3,   DbInt, "Problema3")   \
  C(Problema4,   DbInt, "Problema4")
DB_RECORD(StatoGiocatoriRow5)

#define InfermeriaRow4_COLUMNS(C)       \
  C(IdGiocatore, DbInt,  "IdGiocatore") \
  C(DataInizio,  DbDate, "DataInizio")  \
  C(DataFine,    DbDate, "DataFine")    \
  C(FormaFisica, DbInt,  "FormaFisica")
DB_RECORD(InfermeriaRow4)

#define InfermeriaRow8_COLUMNS(C)             \
  C(IdInfortunio,   DbInt,  "IdInfortunio")   \
  C(IdGiocatore,    DbInt,  "IdGiocatore")    \
  C(IdInfermeria,   DbInt,  "IdInfermeria")   \
  C(DataInizio,     DbDate, "DataInizio")     \
  C(DataFine,       DbDate, "DataFine")       \
  C(FormaFisica,    DbInt,  "FormaFisica")    \
  C(Archiviato,     DbInt,  "Archiviato")     \
  C(DataPrevisione, DbDate, "DataPrevisione")
DB_RECORD(InfermeriaRow8)

#define InfermeriaRow8b_COLUMNS(C)            \
  C(IdInfortunio,   DbInt,  "IdInfortunio")   \
  C(IdGiocatore,    DbInt,  "IdGiocatore")    \
  C(IdInfermeria,   DbInt,  "IdInfermeria")   \
  C(DataInizio,     DbDate, "DataInizio")     \
  C(DataFine,       DbDate, "DataFine")       \
  C(FormaFisica,    DbInt,  "FormaFisica")    \
  C(Archiviato,     DbInt,  "Archiviato")     \
  C(DataPrevisione, DbDate, "DataPrevisione")
DB_RECORD(InfermeriaRow8b)

#define InfermeriaRow8c_COLUMNS(C)            \
  C(IdInfortunio,   DbInt,  "IdInfortunio")   \
  C(IdGiocatore,    DbInt,  "IdGiocatore")    \
  C(IdInfermeria,   DbInt,  "IdInfermeria")   \
  C(DataInizio,     DbDate, "DataInizio")     \
  C(DataFine,       DbDate, "DataFine")       \
  C(FormaFisica,    DbInt,  "FormaFisica")    \
  C(Archiviato,     DbInt,  "Archiviato")     \
  C(DataPrevisione, DbDate, "DataPrevisione")
DB_RECORD(InfermeriaRow8c)

#define InfortuniInfermeriaGiocatoriSquadreRow19_COLUMNS(C)   \
  C(IdInfortunio,   DbInt,       "Infermeria.IdInfortunio")   \
  C(IdGiocatore,    DbInt,       "Infermeria.IdGiocatore")    \
  C(IdInfermeria,   DbInt,       "Infermeria.IdInfermeria")   \
  C(DataInizio,     DbDate,      "Infermeria.DataInizio")     \
  C(DataFine,       DbDate,      "Infermeria.DataFine")       \
  C(FormaFisica,    DbInt,       "Infermeria.FormaFisica")    \
  C(Archiviato,     DbInt,       "Infermeria.Archiviato")     \
  C(DataPrevisione, DbDate,      "Infermeria.DataPrevisione") \
  C(Gravita,        DbInt,       "Infortuni.Gravita")         \
  C(Descrizione,    DbText<100>, "Infortuni.Descrizione")     \
  C(Durata,         DbInt,       "Infortuni.Durata")          \
  C(Operazione,     DbInt,       "Infortuni.Operazione")      \
  C(InPartita,      DbInt,       "Infortuni.InPartita")       \
  C(IdLogo,         DbInt,       "Infortuni.IdLogo")          \
  C(Giocatori_Nome, DbText<32>,  "Giocatori.Nome")            \
  C(Cognome,        DbText<32>,  "Giocatori.Cognome")         \
  C(Nazione,        DbInt,       "Giocatori.Nazione")         \
  C(Squadre_Nome,   DbText<32>,  "Squadre.Nome")              \
  C(IdCampionato,   DbInt,       "Squadre.IdCampionato")
DB_RECORD(InfortuniInfermeriaGiocatoriSquadreRow19)

#define InfortuniRow6_COLUMNS(C)               \
  C(IdInfortunio, DbInt,       "IdInfortunio") \
  C(Gravita,      DbInt,       "Gravita")      \
  C(Descrizione,  DbText<100>, "Descrizione")  \
  C(Durata,       DbInt,       "Durata")       \
  C(Operazione,   DbInt,       "Operazione")   \
  C(InPartita,    DbInt,       "InPartita")
DB_RECORD(InfortuniRow6)

#define InfortuniRow6b_COLUMNS(C)              \
  C(IdInfortunio, DbInt,       "IdInfortunio") \
  C(Gravita,      DbInt,       "Gravita")      \
  C(Descrizione,  DbText<100>, "Descrizione")  \
  C(Durata,       DbInt,       "Durata")       \
  C(Operazione,   DbInt,       "Operazione")   \
  C(InPartita,    DbInt,       "InPartita")
DB_RECORD(InfortuniRow6b)

#define PensieriRow5_COLUMNS(C)         \
  C(IdGiocatore, DbInt,  "IdGiocatore") \
  C(Gruppo,      DbInt,  "Gruppo")      \
  C(Pensiero,    DbInt,  "Pensiero")    \
  C(Peso,        DbInt,  "Peso")        \
  C(Scadenza,    DbDate, "Scadenza")
DB_RECORD(PensieriRow5)

#define PensieriStringhe_pensieriRow6_COLUMNS(C)                  \
  C(IdGiocatore,  DbInt,        "Pensieri.IdGiocatore")           \
  C(Gruppo,       DbInt,        "Pensieri.Gruppo")                \
  C(Pensiero,     DbInt,        "Pensieri.Pensiero")              \
  C(Peso,         DbInt,        "Pensieri.Peso")                  \
  C(Scadenza,     DbDate,       "Pensieri.Scadenza")              \
  C(PensieroGioc, DbText<2000>, "stringhe_pensieri.PensieroGioc")
DB_RECORD(PensieriStringhe_pensieriRow6)

#define Stringhe_pensieriRow8_COLUMNS(C)        \
  C(Lingua,       DbInt,        "Lingua")       \
  C(Gruppo,       DbInt,        "Gruppo")       \
  C(Pensiero,     DbInt,        "Pensiero")     \
  C(PesoMin,      DbInt,        "PesoMin")      \
  C(PesoMax,      DbInt,        "PesoMax")      \
  C(Testo,        DbText<2000>, "Testo")        \
  C(Oggetto,      DbText<200>,  "Oggetto")      \
  C(PensieroGioc, DbText<200>,  "PensieroGioc")
DB_RECORD(Stringhe_pensieriRow8)

// The classes of this header, for lists that must name every class.
#define RECORDS_CONDITION_CLASSES(X)                                                      \
  X(StatoGiocatoriGiocatoriRow20) X(StatoGiocatoriRow17) X(StatoGiocatoriRow17b)          \
  X(StatoGiocatoriRow17c) X(StatoGiocatoriRow17d) X(StatoGiocatoriRow5) X(InfermeriaRow4) \
  X(InfermeriaRow8) X(InfermeriaRow8b) X(InfermeriaRow8c)                                 \
  X(InfortuniInfermeriaGiocatoriSquadreRow19) X(InfortuniRow6) X(InfortuniRow6b)          \
  X(PensieriRow5) X(PensieriStringhe_pensieriRow6) X(Stringhe_pensieriRow8)
// clang-format on
