/*
 * Describes the rows of three finance tables as macro lists and turns each list into a record
 * class through DB_RECORD, with RECORDS_FINANCE_CLASSES naming the four results for code that
 * repeats something per class. Each list stays within a single table, so the column texts carry no
 * table prefix and the member names equal them. DatiPartiteRow15 and DatiPartiteRow15b differ in
 * one entry, IncassoVIP against IncassoVip. C++ names are case-sensitive, so code written for one
 * class doesn't compile against the other where it touches that member.
 */
#pragma once
// clang-format off
// Record classes over the club accounts (Finanze), the gate receipts
// (DatiPartite) and the merchandising (DatiMerchandising).

#include "db/BoundRecord.h"

// The 23 entries are 3 that identify the row (IdSquadra, Mese, Anno), 9 with the IN prefix, 6 with
// OUT and 5 more from Bilancio to Comunicazioni. All are DbInt, so swapping the types of two
// entries changes nothing, but a member paired with the wrong column text would still compile and
// go unnoticed. Member and text are written separately and must be edited together.
#define FinanzeRow23_COLUMNS(C)                  \
  C(IdSquadra,        DbInt, "IdSquadra")        \
  C(Mese,             DbInt, "Mese")             \
  C(Anno,             DbInt, "Anno")             \
  C(INBigliettiCamp,  DbInt, "INBigliettiCamp")  \
  C(INBigliettiCoppa, DbInt, "INBigliettiCoppa") \
  C(INAbbonamenti,    DbInt, "INAbbonamenti")    \
  C(INSponsor,        DbInt, "INSponsor")        \
  C(INDirittiTV,      DbInt, "INDirittiTV")      \
  C(INMerchandising,  DbInt, "INMerchandising")  \
  C(INPremi,          DbInt, "INPremi")          \
  C(INMercato,        DbInt, "INMercato")        \
  C(INAltro,          DbInt, "INAltro")          \
  C(OUTStipendiGioc,  DbInt, "OUTStipendiGioc")  \
  C(OUTStipendiStaff, DbInt, "OUTStipendiStaff") \
  C(OUTSpeseImpianto, DbInt, "OUTSpeseImpianto") \
  C(OUTMercato,       DbInt, "OUTMercato")       \
  C(OUTPubblicita,    DbInt, "OUTPubblicita")    \
  C(OUTAltro,         DbInt, "OUTAltro")         \
  C(Bilancio,         DbInt, "Bilancio")         \
  C(Budget,           DbInt, "Budget")           \
  C(BudgetDisp,       DbInt, "BudgetDisp")       \
  C(Abbonati,         DbInt, "Abbonati")         \
  C(Comunicazioni,    DbInt, "Comunicazioni")
// Nothing here adds up the IN and OUT members or ties them to Bilancio; the list only declares
// them as independent values. A new column needs a backslash on the line before it, and the count
// in the class name stays true only if the class is renamed here, in the list name and in
// RECORDS_FINANCE_CLASSES.
DB_RECORD(FinanzeRow23)

#define DatiPartiteRow15_COLUMNS(C)           \
  C(Id,             DbInt,  "Id")             \
  C(IdSquadra,      DbInt,  "IdSquadra")      \
  C(Data,           DbDate, "Data")           \
  C(Spettatori,     DbInt,  "Spettatori")     \
  C(BigliettiVIP,   DbInt,  "BigliettiVIP")   \
  C(BigliettiNORM,  DbInt,  "BigliettiNORM")  \
  C(BigliettiCURVA, DbInt,  "BigliettiCURVA") \
  C(IncassoVIP,     DbInt,  "IncassoVIP")     \
  C(IncassoNORM,    DbInt,  "IncassoNORM")    \
  C(IncassoCURVA,   DbInt,  "IncassoCURVA")   \
  C(Competizione,   DbInt,  "Competizione")   \
  C(Fase,           DbInt,  "Fase")           \
  C(Girone,         DbInt,  "Girone")         \
  C(Giornata,       DbInt,  "Giornata")       \
  C(Avversario,     DbInt,  "Avversario")
DB_RECORD(DatiPartiteRow15)

#define DatiPartiteRow15b_COLUMNS(C)          \
  C(Id,             DbInt,  "Id")             \
  C(IdSquadra,      DbInt,  "IdSquadra")      \
  C(Data,           DbDate, "Data")           \
  C(Spettatori,     DbInt,  "Spettatori")     \
  C(BigliettiVIP,   DbInt,  "BigliettiVIP")   \
  C(BigliettiNORM,  DbInt,  "BigliettiNORM")  \
  C(BigliettiCURVA, DbInt,  "BigliettiCURVA") \
  C(IncassoVip,     DbInt,  "IncassoVip")     \
  C(IncassoNORM,    DbInt,  "IncassoNORM")    \
  C(IncassoCURVA,   DbInt,  "IncassoCURVA")   \
  C(Competizione,   DbInt,  "Competizione")   \
  C(Fase,           DbInt,  "Fase")           \
  C(Girone,         DbInt,  "Girone")         \
  C(Giornata,       DbInt,  "Giornata")       \
  C(Avversario,     DbInt,  "Avversario")
DB_RECORD(DatiPartiteRow15b)

#define DatiMerchandisingRow10_COLUMNS(C) \
  C(IdSquadra, DbInt, "IdSquadra")        \
  C(Mese,      DbInt, "Mese")             \
  C(Anno,      DbInt, "Anno")             \
  C(INArt1,    DbInt, "INArt1")           \
  C(INArt2,    DbInt, "INArt2")           \
  C(INArt3,    DbInt, "INArt3")           \
  C(INArt4,    DbInt, "INArt4")           \
  C(INArt5,    DbInt, "INArt5")           \
  C(INArt6,    DbInt, "INArt6")           \
  C(INArt7,    DbInt, "INArt7")
DB_RECORD(DatiMerchandisingRow10)

// The classes of this header, for lists that must name every class.
#define RECORDS_FINANCE_CLASSES(X)                                                   \
  X(FinanzeRow23) X(DatiPartiteRow15) X(DatiPartiteRow15b) X(DatiMerchandisingRow10)
// clang-format on
