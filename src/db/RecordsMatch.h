/*
 * Describes the row layouts for game and season figures as X-macro lists: each list gives a member
 * name, a value type and the SQL text of one column, and the DB_RECORD line after it turns the
 * list into a record class. The lists share many member names but not their positions: Giornata is
 * field 17 in StoryRow22 and field 15 in StorySQRow20. Evento is a number in the Story lists and
 * text of size 700 in LogRow8. A new class must also be added to RECORDS_MATCH_CLASSES at the end,
 * since code that expands that list skips a missing name without a compile error.
 */
#pragma once
// clang-format off
// Record classes over the box scores (Story, StorySQ), the season statistics
// tables (Stat..., named at run time) and the commentary log.

#include "db/BoundRecord.h"

// The 25 entries are 21 figures from Story followed by four columns from Giocatori, and each SQL
// text carries its table name because the row spans both tables. An entry such as C(Nome,
// DbText<32>, "Giocatori.Nome") keeps member, type and column together, so a change to one must be
// checked against the other two. Every line but the last needs its closing backslash: without it
// the macro ends early and the remaining entries become stray code. A // comment cannot go between
// the entries, because the backslash would join the following lines to that comment.
#define StoryGiocatoriRow25_COLUMNS(C)         \
  C(Punti,    DbInt,      "Story.Punti")       \
  C(TLF,      DbInt,      "Story.TLF")         \
  C(TLT,      DbInt,      "Story.TLT")         \
  C(T2F,      DbInt,      "Story.T2F")         \
  C(T2T,      DbInt,      "Story.T2T")         \
  C(T3F,      DbInt,      "Story.T3F")         \
  C(T3T,      DbInt,      "Story.T3T")         \
  C(RD,       DbInt,      "Story.RD")          \
  C(RO,       DbInt,      "Story.RO")          \
  C(Per,      DbInt,      "Story.Per")         \
  C(Rec,      DbInt,      "Story.Rec")         \
  C(Ass,      DbInt,      "Story.Ass")         \
  C(ST,       DbInt,      "Story.ST")          \
  C(FalliF,   DbInt,      "Story.FalliF")      \
  C(Min,      DbInt,      "Story.Min")         \
  C(NumG,     DbInt,      "Story.NumG")        \
  C(Giornata, DbInt,      "Story.Giornata")    \
  C(FalliS,   DbInt,      "Story.FalliS")      \
  C(Evento,   DbInt,      "Story.Evento")      \
  C(IdSq,     DbInt,      "Story.IdSq")        \
  C(Val,      DbInt,      "Story.Val")         \
  C(Nome,     DbText<32>, "Giocatori.Nome")    \
  C(Cognome,  DbText<32>, "Giocatori.Cognome") \
  C(Nazione,  DbInt,      "Giocatori.Nazione") \
  C(Ruolo,    DbInt,      "Giocatori.Ruolo")
// Only the class name is passed, so the list is found through its name: the part before _COLUMNS
// must match the argument exactly, and the list has to be defined above this point. The number in
// the name is the count of columns, here 21 + 4 = 25, and it has to be kept in step by hand when
// an entry is added or removed. StoryRow22 starts with the same 21 figures in the same order but
// has unqualified SQL texts and ends with Fase, giving 21 + 1 = 22, so the two classes agree only
// up to field 21.
DB_RECORD(StoryGiocatoriRow25)

#define StoryRow22_COLUMNS(C)    \
  C(Punti,    DbInt, "Punti")    \
  C(TLF,      DbInt, "TLF")      \
  C(TLT,      DbInt, "TLT")      \
  C(T2F,      DbInt, "T2F")      \
  C(T2T,      DbInt, "T2T")      \
  C(T3F,      DbInt, "T3F")      \
  C(T3T,      DbInt, "T3T")      \
  C(RD,       DbInt, "RD")       \
  C(RO,       DbInt, "RO")       \
  C(Per,      DbInt, "Per")      \
  C(Rec,      DbInt, "Rec")      \
  C(Ass,      DbInt, "Ass")      \
  C(ST,       DbInt, "ST")       \
  C(FalliF,   DbInt, "FalliF")   \
  C(Min,      DbInt, "Min")      \
  C(NumG,     DbInt, "NumG")     \
  C(Giornata, DbInt, "Giornata") \
  C(FalliS,   DbInt, "FalliS")   \
  C(Evento,   DbInt, "Evento")   \
  C(IdSq,     DbInt, "IdSq")     \
  C(Val,      DbInt, "Val")      \
  C(Fase,     DbInt, "Fase")
DB_RECORD(StoryRow22)

#define StoryRow22b_COLUMNS(C)   \
  C(Punti,    DbInt, "Punti")    \
  C(TLF,      DbInt, "TLF")      \
  C(TLT,      DbInt, "TLT")      \
  C(T2F,      DbInt, "T2F")      \
  C(T2T,      DbInt, "T2T")      \
  C(T3F,      DbInt, "T3F")      \
  C(T3T,      DbInt, "T3T")      \
  C(RD,       DbInt, "RD")       \
  C(RO,       DbInt, "RO")       \
  C(Per,      DbInt, "Per")      \
  C(Rec,      DbInt, "Rec")      \
  C(Ass,      DbInt, "Ass")      \
  C(ST,       DbInt, "ST")       \
  C(FalliF,   DbInt, "FalliF")   \
  C(Min,      DbInt, "Min")      \
  C(NumG,     DbInt, "NumG")     \
  C(Giornata, DbInt, "Giornata") \
  C(FalliS,   DbInt, "FalliS")   \
  C(Evento,   DbInt, "Evento")   \
  C(IdSq,     DbInt, "IdSq")     \
  C(Val,      DbInt, "Val")      \
  C(Fase,     DbInt, "Fase")
DB_RECORD(StoryRow22b)

// Fields 2 and 3 are the statistic the caller writes into the SELECT list.
#define StoryRow3_COLUMNS(C)     \
  C(Giornata, DbInt, "Giornata") \
  C(Valore1,  DbInt, "")         \
  C(Valore2,  DbInt, "")
DB_RECORD(StoryRow3)

#define StorySQRow20_COLUMNS(C)  \
  C(Punti,    DbInt, "Punti")    \
  C(TLF,      DbInt, "TLF")      \
  C(TLT,      DbInt, "TLT")      \
  C(T2F,      DbInt, "T2F")      \
  C(T2T,      DbInt, "T2T")      \
  C(T3F,      DbInt, "T3F")      \
  C(T3T,      DbInt, "T3T")      \
  C(RD,       DbInt, "RD")       \
  C(RO,       DbInt, "RO")       \
  C(Per,      DbInt, "Per")      \
  C(Rec,      DbInt, "Rec")      \
  C(Ass,      DbInt, "Ass")      \
  C(ST,       DbInt, "ST")       \
  C(FalliF,   DbInt, "FalliF")   \
  C(Giornata, DbInt, "Giornata") \
  C(FalliS,   DbInt, "FalliS")   \
  C(Evento,   DbInt, "Evento")   \
  C(Totali,   DbInt, "Totali")   \
  C(IdSq,     DbInt, "IdSq")     \
  C(Val,      DbInt, "Val")
DB_RECORD(StorySQRow20)

#define StorySQRow21_COLUMNS(C)  \
  C(Punti,    DbInt, "Punti")    \
  C(TLF,      DbInt, "TLF")      \
  C(TLT,      DbInt, "TLT")      \
  C(T2F,      DbInt, "T2F")      \
  C(T2T,      DbInt, "T2T")      \
  C(T3F,      DbInt, "T3F")      \
  C(T3T,      DbInt, "T3T")      \
  C(RD,       DbInt, "RD")       \
  C(RO,       DbInt, "RO")       \
  C(Per,      DbInt, "Per")      \
  C(Rec,      DbInt, "Rec")      \
  C(Ass,      DbInt, "Ass")      \
  C(ST,       DbInt, "ST")       \
  C(FalliF,   DbInt, "FalliF")   \
  C(Giornata, DbInt, "Giornata") \
  C(FalliS,   DbInt, "FalliS")   \
  C(Evento,   DbInt, "Evento")   \
  C(Totali,   DbInt, "Totali")   \
  C(IdSq,     DbInt, "IdSq")     \
  C(Val,      DbInt, "Val")      \
  C(Fase,     DbInt, "Fase")
DB_RECORD(StorySQRow21)

#define StorySQRow21b_COLUMNS(C) \
  C(Punti,    DbInt, "Punti")    \
  C(TLF,      DbInt, "TLF")      \
  C(TLT,      DbInt, "TLT")      \
  C(T2F,      DbInt, "T2F")      \
  C(T2T,      DbInt, "T2T")      \
  C(T3F,      DbInt, "T3F")      \
  C(T3T,      DbInt, "T3T")      \
  C(RD,       DbInt, "RD")       \
  C(RO,       DbInt, "RO")       \
  C(Per,      DbInt, "Per")      \
  C(Rec,      DbInt, "Rec")      \
  C(Ass,      DbInt, "Ass")      \
  C(ST,       DbInt, "ST")       \
  C(FalliF,   DbInt, "FalliF")   \
  C(Giornata, DbInt, "Giornata") \
  C(FalliS,   DbInt, "FalliS")   \
  C(Evento,   DbInt, "Evento")   \
  C(Totali,   DbInt, "Totali")   \
  C(IdSq,     DbInt, "IdSq")     \
  C(Val,      DbInt, "Val")      \
  C(Fase,     DbInt, "Fase")
DB_RECORD(StorySQRow21b)

// Fields 4 to 7 hold the standings columns of a joined standings table CL;
// the whole SELECT texts without one name SQ.Id in their place.
#define StorySQSquadreRow24_COLUMNS(C)                \
  C(Nome,         DbText<32>, "SQ.Nome")              \
  C(Id,           DbInt,      "SQ.Id")                \
  C(IdCampionato, DbInt,      "SQ.IdCampionato")      \
  C(CL_Punti,     DbInt,      "CL.Punti")             \
  C(PF,           DbInt,      "CL.PF")                \
  C(PS,           DbInt,      "CL.PS")                \
  C(Media,        DbInt,      "CL.PF-CL.PS AS Media") \
  C(ST_Punti,     DbInt,      "ST.Punti")             \
  C(TLF,          DbInt,      "ST.TLF")               \
  C(TLT,          DbInt,      "ST.TLT")               \
  C(T2F,          DbInt,      "ST.T2F")               \
  C(T2T,          DbInt,      "ST.T2T")               \
  C(T3F,          DbInt,      "ST.T3F")               \
  C(T3T,          DbInt,      "ST.T3T")               \
  C(RD,           DbInt,      "ST.RD")                \
  C(RO,           DbInt,      "ST.RO")                \
  C(Ass,          DbInt,      "ST.Ass")               \
  C(Rec,          DbInt,      "ST.Rec")               \
  C(Per,          DbInt,      "ST.Per")               \
  C(ST,           DbInt,      "ST.ST")                \
  C(FalliF,       DbInt,      "ST.FalliF")            \
  C(FalliS,       DbInt,      "ST.FalliS")            \
  C(Val,          DbInt,      "ST.Val")               \
  C(Giornata,     DbInt,      "ST.Giornata")
DB_RECORD(StorySQSquadreRow24)

// Field 15 is the minutes, or the minutes per game (MMin) in the text joined
// with Giocatori.
#define StatCampionatoRow21_COLUMNS(C) \
  C(Punti,   DbInt, "Punti")           \
  C(TLF,     DbInt, "TLF")             \
  C(TLT,     DbInt, "TLT")             \
  C(T2F,     DbInt, "T2F")             \
  C(T2T,     DbInt, "T2T")             \
  C(T3F,     DbInt, "T3F")             \
  C(T3T,     DbInt, "T3T")             \
  C(RD,      DbInt, "RD")              \
  C(RO,      DbInt, "RO")              \
  C(Per,     DbInt, "Per")             \
  C(Rec,     DbInt, "Rec")             \
  C(Ass,     DbInt, "Ass")             \
  C(ST,      DbInt, "ST")              \
  C(FalliF,  DbInt, "FalliF")          \
  C(Min,     DbInt, "Min")             \
  C(Partite, DbInt, "Partite")         \
  C(NGioc,   DbInt, "NGioc")           \
  C(FalliS,  DbInt, "FalliS")          \
  C(Anno,    DbInt, "Anno")            \
  C(Val,     DbInt, "Val")             \
  C(IdSq,    DbInt, "IdSq")
DB_RECORD(StatCampionatoRow21)

#define StatGiocatoriRow26_COLUMNS(C)         \
  C(Punti,   DbInt,      "ST.Punti")          \
  C(TLF,     DbInt,      "ST.TLF")            \
  C(TLT,     DbInt,      "ST.TLT")            \
  C(T2F,     DbInt,      "ST.T2F")            \
  C(T2T,     DbInt,      "ST.T2T")            \
  C(T3F,     DbInt,      "ST.T3F")            \
  C(T3T,     DbInt,      "ST.T3T")            \
  C(RD,      DbInt,      "ST.RD")             \
  C(RO,      DbInt,      "ST.RO")             \
  C(Per,     DbInt,      "ST.Per")            \
  C(Rec,     DbInt,      "ST.Rec")            \
  C(Ass,     DbInt,      "ST.Ass")            \
  C(ST,      DbInt,      "ST.ST")             \
  C(FalliF,  DbInt,      "ST.FalliF")         \
  C(Min,     DbInt,      "ST.Min")            \
  C(Partite, DbInt,      "ST.Partite")        \
  C(NGioc,   DbInt,      "ST.NGioc")          \
  C(FalliS,  DbInt,      "ST.FalliS")         \
  C(Anno,    DbInt,      "ST.Anno")           \
  C(Val,     DbInt,      "ST.Val")            \
  C(IdSq,    DbInt,      "ST.IdSq")           \
  C(RT,      DbInt,      "ST.RD+ST.RO AS RT") \
  C(Nome,    DbText<32>, "G.Nome")            \
  C(Cognome, DbText<32>, "G.Cognome")         \
  C(Ruolo,   DbInt,      "G.Ruolo")           \
  C(Nazione, DbInt,      "G.Nazione")
DB_RECORD(StatGiocatoriRow26)

// Fields 1 and 2 are the statistic the caller writes into the SELECT list;
// the club and season are those the row was played for.
#define StatGiocatoriSquadreRow10_COLUMNS(C)      \
  C(Valore1,     DbInt,      "")                  \
  C(Valore2,     DbInt,      "")                  \
  C(Nome,        DbText<32>, "G.Nome")            \
  C(Cognome,     DbText<32>, "G.Cognome")         \
  C(Ruolo,       DbInt,      "G.Ruolo")           \
  C(Nazione,     DbInt,      "G.Nazione")         \
  C(IdGiocatore, DbInt,      "G.IdGiocatore")     \
  C(NomeSQ,      DbText<32>, "SQ.Nome AS NomeSQ") \
  C(Anno,        DbInt,      "ST.Anno")           \
  C(IdSq,        DbInt,      "ST.IdSq")
DB_RECORD(StatGiocatoriSquadreRow10)

#define StatRow21_COLUMNS(C)   \
  C(Punti,   DbInt, "Punti")   \
  C(TLF,     DbInt, "TLF")     \
  C(TLT,     DbInt, "TLT")     \
  C(T2F,     DbInt, "T2F")     \
  C(T2T,     DbInt, "T2T")     \
  C(T3F,     DbInt, "T3F")     \
  C(T3T,     DbInt, "T3T")     \
  C(RD,      DbInt, "RD")      \
  C(RO,      DbInt, "RO")      \
  C(Per,     DbInt, "Per")     \
  C(Rec,     DbInt, "Rec")     \
  C(Ass,     DbInt, "Ass")     \
  C(ST,      DbInt, "ST")      \
  C(FalliF,  DbInt, "FalliF")  \
  C(Min,     DbInt, "Min")     \
  C(Partite, DbInt, "Partite") \
  C(NGioc,   DbInt, "NGioc")   \
  C(FalliS,  DbInt, "FalliS")  \
  C(Anno,    DbInt, "Anno")    \
  C(Val,     DbInt, "Val")     \
  C(IdSq,    DbInt, "IdSq")
DB_RECORD(StatRow21)

#define StatRow21b_COLUMNS(C)  \
  C(Punti,   DbInt, "Punti")   \
  C(TLF,     DbInt, "TLF")     \
  C(TLT,     DbInt, "TLT")     \
  C(T2F,     DbInt, "T2F")     \
  C(T2T,     DbInt, "T2T")     \
  C(T3F,     DbInt, "T3F")     \
  C(T3T,     DbInt, "T3T")     \
  C(RD,      DbInt, "RD")      \
  C(RO,      DbInt, "RO")      \
  C(Per,     DbInt, "Per")     \
  C(Rec,     DbInt, "Rec")     \
  C(Ass,     DbInt, "Ass")     \
  C(ST,      DbInt, "ST")      \
  C(FalliF,  DbInt, "FalliF")  \
  C(Min,     DbInt, "Min")     \
  C(Partite, DbInt, "Partite") \
  C(NGioc,   DbInt, "NGioc")   \
  C(FalliS,  DbInt, "FalliS")  \
  C(Anno,    DbInt, "Anno")    \
  C(Val,     DbInt, "Val")     \
  C(IdSq,    DbInt, "IdSq")
DB_RECORD(StatRow21b)

#define StatSquadreRow22_COLUMNS(C)                   \
  C(Punti,        DbInt,      "Punti")                \
  C(TLF,          DbInt,      "TLF")                  \
  C(TLT,          DbInt,      "TLT")                  \
  C(T2F,          DbInt,      "T2F")                  \
  C(T2T,          DbInt,      "T2T")                  \
  C(T3F,          DbInt,      "T3F")                  \
  C(T3T,          DbInt,      "T3T")                  \
  C(RD,           DbInt,      "RD")                   \
  C(RO,           DbInt,      "RO")                   \
  C(Per,          DbInt,      "Per")                  \
  C(Rec,          DbInt,      "Rec")                  \
  C(Ass,          DbInt,      "Ass")                  \
  C(ST,           DbInt,      "ST")                   \
  C(FalliF,       DbInt,      "FalliF")               \
  C(Min,          DbInt,      "Min")                  \
  C(Partite,      DbInt,      "Partite")              \
  C(NGioc,        DbInt,      "NGioc")                \
  C(FalliS,       DbInt,      "FalliS")               \
  C(Anno,         DbInt,      "Anno")                 \
  C(Val,          DbInt,      "Val")                  \
  C(Nome,         DbText<32>, "Squadre.Nome")         \
  C(IdCampionato, DbInt,      "Squadre.IdCampionato")
DB_RECORD(StatSquadreRow22)

#define LogRow8_COLUMNS(C)                         \
  C(IdEvento,       DbInt,       "IdEvento")       \
  C(IdProtagonista, DbInt,       "IdProtagonista") \
  C(Evento,         DbText<700>, "Evento")         \
  C(Punteggio,      DbText<15>,  "Punteggio")      \
  C(IdSq,           DbInt,       "IdSq")           \
  C(Id,             DbInt,       "Id")             \
  C(IdSchema,       DbInt,       "IdSchema")       \
  C(Tempo,          DbText<10>,  "Tempo")
DB_RECORD(LogRow8)

// The classes of this header, for lists that must name every class.
#define RECORDS_MATCH_CLASSES(X)                                                   \
  X(StoryGiocatoriRow25) X(StoryRow22) X(StoryRow22b) X(StoryRow3) X(StorySQRow20) \
  X(StorySQRow21) X(StorySQRow21b) X(StorySQSquadreRow24) X(StatCampionatoRow21)   \
  X(StatGiocatoriRow26) X(StatGiocatoriSquadreRow10) X(StatRow21) X(StatRow21b)    \
  X(StatSquadreRow22) X(LogRow8)
// clang-format on
