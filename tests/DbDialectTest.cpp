// The adapter from the game's SQL dialect to SQLite, form by form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DbInternal.h"
#include "db/SqlDialect.h"

namespace {

// Feeds statements in the game's dialect to the three text functions of the database layer and
// compares the results with fixed expectations. DbAdaptSql rewrites a whole statement into
// SQLite's form, DbDateLiteralSerial turns the inside of a date literal into a day number, and
// DbLiftLiterals replaces compared numbers with parameters. The tables hold one case per row, so a
// new form is covered by adding a row. No database is opened: the functions work on text and
// values alone.
struct DialectCase {
  const char* game;
  // The exact text expected, spacing included.
  const char* sqlite;
};

// Besides the changed words, these rows fix the order that SQLite would otherwise leave open. A
// plain SELECT ends with the rowid of its first table, under the alias if it has one; a grouped
// one ends with its group key, and a DISTINCT one with its column positions. An ORDER BY already
// there keeps its place in front and the addition breaks ties, which also decides which rows a
// LIMIT keeps. A lone aggregate and a UNION get nothing. Division gains * 1.0 because SQLite
// divides integers without a fraction: 7/2 is 3, 7 * 1.0 / 2 is 3.5.
const DialectCase kCases[] = {
    // Date literals: month first, both spellings, day first when the first number is above 12.
    {"DELETE * FROM News WHERE Datanews<=#7/1/2002#", "DELETE FROM News WHERE Datanews <= 37438"},
    {"DELETE * FROM News WHERE Datanews<=#07/01/2002#", "DELETE FROM News WHERE Datanews <= 37438"},
    {"DELETE * FROM News WHERE Datanews<=#07-01-2002#", "DELETE FROM News WHERE Datanews <= 37438"},
    {"UPDATE Squadre SET DataSummit=#25/12/2002#", "UPDATE Squadre SET DataSummit = 37615"},
    {"UPDATE Squadre SET DataSummit=#01/01/1900#", "UPDATE Squadre SET DataSummit = 2"},
    // Yes/No: True/False in any case, bare NOT.
    {"UPDATE News SET Letta = TRUE WHERE Utente = 1 AND NOT Letta",
     "UPDATE News SET Letta = -1 WHERE Utente = 1 AND NOT Letta"},
    {"UPDATE News SET sbloccata=true WHERE sbloccata=false",
     "UPDATE News SET sbloccata = -1 WHERE sbloccata = 0"},
    // DELETE * and UPDATE.
    {"DELETE * FROM Amichevoli", "DELETE FROM Amichevoli"},
    {"UPDATE Squadre SET Coppe=0", "UPDATE Squadre SET Coppe = 0"},
    // TOP n after the ORDER BY, with and without one, also in a sub-select.
    {"SELECT TOP 10 Id FROM Giocatori WHERE IdSquadra=3 ORDER BY Generale DESC",
     "SELECT Id FROM Giocatori WHERE IdSquadra = 3 ORDER BY Generale DESC, [Giocatori].rowid LIMIT 10"},
    {"SELECT TOP 15 IdPersona FROM Palmares",
     "SELECT IdPersona FROM Palmares ORDER BY [Palmares].rowid LIMIT 15"},
    {"SELECT Id FROM Squadre WHERE Id IN (SELECT TOP 3 Id FROM Squadre ORDER BY Generale)",
     "SELECT Id FROM Squadre WHERE Id IN (SELECT Id FROM Squadre ORDER BY Generale LIMIT 3) ORDER BY "
     "[Squadre].rowid"},
    // RND(Id), double-quoted literals and LIKE with %.
    {"SELECT Id,RND(Id) FROM Squadre WHERE Id>0",
     "SELECT Id, random() FROM Squadre WHERE Id > 0 ORDER BY [Squadre].rowid"},
    {"SELECT Giornata FROM Log WHERE Tempo LIKE \"2%:%\"",
     "SELECT Giornata FROM Log WHERE Tempo LIKE '2%:%' ORDER BY [Log].rowid"},
    {"SELECT Id FROM Squadre WHERE Nome=\"l'\"\"altra\"\"\"",
     "SELECT Id FROM Squadre WHERE Nome = 'l''\"altra\"' ORDER BY [Squadre].rowid"},
    // Unary minus in a join, aliases with AS.
    {"SELECT Id,Utenti.Squadra AS Squadra FROM Utenti INNER JOIN Staff ON Staff.IdStaff=-Utenti.Id WHERE "
     "RUOLO=1",
     "SELECT Id, Utenti.Squadra AS Squadra FROM Utenti INNER JOIN Staff ON Staff.IdStaff = - Utenti.Id WHERE "
     "RUOLO "
     "= 1 ORDER BY [Utenti].rowid"},
    // Real division.
    {"SELECT Punti/Partite FROM StatCampionato ST ORDER BY Punti/Partite DESC",
     "SELECT Punti * 1.0 / Partite FROM StatCampionato ST ORDER BY Punti * 1.0 / Partite DESC, [ST].rowid"},
    // The added ORDER BY: plain, grouped, DISTINCT, with an alias, and none for aggregates.
    {"SELECT Id FROM Squadre Sq WHERE Id=1", "SELECT Id FROM Squadre Sq WHERE Id = 1 ORDER BY [Sq].rowid"},
    {"SELECT Idsquadra,Sum(Stipendio) FROM Giocatori GROUP BY IdSquadra",
     "SELECT Idsquadra, Sum(Stipendio) FROM Giocatori GROUP BY IdSquadra ORDER BY IdSquadra"},
    {"SELECT Idsquadra,Sum(Stipendio) FROM Giocatori GROUP BY IdSquadra HAVING IdSquadra>0 ORDER BY "
     "IdSquadra",
     "SELECT Idsquadra, Sum(Stipendio) FROM Giocatori GROUP BY IdSquadra HAVING IdSquadra > 0 ORDER BY "
     "IdSquadra"},
    {"SELECT DISTINCT IdSquadra, Ruolo FROM Giocatori",
     "SELECT DISTINCT IdSquadra, Ruolo FROM Giocatori ORDER BY 1, 2"},
    {"SELECT TOP 3 IdGiocatore,Sum(Punti) FROM Tabellini GROUP BY IdGiocatore ORDER BY Sum(Punti) DESC",
     "SELECT IdGiocatore, Sum(Punti) FROM Tabellini GROUP BY IdGiocatore ORDER BY Sum(Punti) DESC, "
     "IdGiocatore "
     "LIMIT 3"},
    {"SELECT DISTINCT IdSquadra, Ruolo FROM Giocatori ORDER BY Ruolo",
     "SELECT DISTINCT IdSquadra, Ruolo FROM Giocatori ORDER BY Ruolo, 1, 2"},
    {"SELECT Count(*) FROM Giocatori", "SELECT Count(*) FROM Giocatori"},
    {"SELECT Id FROM Squadre UNION SELECT Id FROM Nazioni",
     "SELECT Id FROM Squadre UNION SELECT Id FROM Nazioni"},
    {"SELECT * FROM Giocatori, Squadre WHERE Giocatori.IdSquadra=Squadre.Id",
     "SELECT * FROM Giocatori, Squadre WHERE Giocatori.IdSquadra = Squadre.Id ORDER BY [Giocatori].rowid"},
    {"SELECT Id FROM ((Trattative LEFT JOIN Giocatori AS RIC1 ON Trattative.RIC1=RIC1.IdGiocatore) LEFT JOIN "
     "Squadre AS SQ1 ON Trattative.Mittente=SQ1.Id)",
     "SELECT Id FROM ((Trattative LEFT JOIN Giocatori AS RIC1 ON Trattative.RIC1 = RIC1.IdGiocatore) LEFT "
     "JOIN "
     "Squadre AS SQ1 ON Trattative.Mittente = SQ1.Id) ORDER BY [Trattative].rowid"},
    // A trailing ';', bracketed and differently cased names, parameters, quotes inside literals.
    {"SELECT Id FROM Squadre WHERE Id = 4 ;", "SELECT Id FROM Squadre WHERE Id = 4 ORDER BY [Squadre].rowid"},
    {"select idgiocatore from GIOCATORI where [Giocatori].[IdSquadra]=?",
     "select idgiocatore from GIOCATORI where [Giocatori].[IdSquadra] = ? ORDER BY [GIOCATORI].rowid"},
    {"UPDATE Squadre SET Nome='a/b; #1/2/3# TRUE'", "UPDATE Squadre SET Nome = 'a/b; #1/2/3# TRUE'"},
};

TEST(DbDialect, EveryFormOfTheGameBecomesSqlite) {
  for (const DialectCase& c : kCases) {
    std::string out;
    std::string problem;
    // A refused text ends the whole test here with the adapter's reason, while a wrong translation
    // below is reported and the loop goes on.
    ASSERT_TRUE(DbAdaptSql(c.game, &out, &problem)) << c.game << ": " << problem;
    EXPECT_EQ(out, c.sqlite) << "from: " << c.game;
  }
}

TEST(DbDialect, BadTextsAreRefusedWithAReason) {
  // The refusals are an unclosed quote, a date with no valid month, an unclosed date and an
  // unclosed bracket. In #13/13/2002# the first 13 is read as the day, which leaves 13 as the
  // month.
  for (const char* bad :
       {"SELECT Id FROM Squadre WHERE Nome='open", "DELETE * FROM News WHERE Data<=#13/13/2002#",
        "DELETE * FROM News WHERE Data<=#7/1/2002", "SELECT [Id FROM Squadre"}) {
    std::string out;
    // Declared inside the loop so that the reason given for one text cannot satisfy the check for
    // the next.
    std::string problem;
    EXPECT_FALSE(DbAdaptSql(bad, &out, &problem)) << bad;
    EXPECT_FALSE(problem.empty());
  }
}

TEST(DbDialect, DateLiteralsOverTheGamesYears) {
  double serial = 0;
  // The literal is passed without its # signs. 29 February 2004 lies 608 days after 1 July 2002,
  // and 37438 + 608 = 38046.
  ASSERT_TRUE(DbDateLiteralSerial("2/29/2004", &serial));
  EXPECT_EQ(serial, 38046);
  ASSERT_TRUE(DbDateLiteralSerial("29/2/2004", &serial));  // day first: 29 cannot be a month
  EXPECT_EQ(serial, 38046);
  // Day 0 of the count, which is why 1 January 1900 comes out as 2 in kCases. Since 0 is a valid
  // day, failure has to be told by the return value and not by the number.
  ASSERT_TRUE(DbDateLiteralSerial("12/30/1899", &serial));
  EXPECT_EQ(serial, 0);
  // February 2004 has 29 days and 30 cannot be a month either, so neither reading gives a date.
  EXPECT_FALSE(DbDateLiteralSerial("2/30/2004", &serial));
  // 2003 is no leap year: the same day that passes for 2004 is refused here.
  EXPECT_FALSE(DbDateLiteralSerial("2/29/2003", &serial));
}

// One text for DbLiftLiterals with what should come out of it. Unlike the adapter, lifting keeps
// the spacing and the dialect of the text, so DELETE * stays as written.
struct LiftCase {
  const char* game;
  std::vector<DbValue> given;  // the caller's own parameters
  const char* lifted;          // nullptr: the text stands as it is
  // The full list to bind, in the order of the question marks in the lifted text, with the
  // caller's own values merged in at their places.
  std::vector<DbValue> values;
};

TEST(DbDialect, ComparedNumbersBecomeParametersAndNothingElseDoes) {
  // Converts the plain int literals of the table to int64_t before a DbValue is built from them.
  const auto n = [](int64_t v) { return DbValue(v); };
  // Order matters most where the caller has parameters of its own. With 7 given, "SET Titolare = 0
  // WHERE IdSquadra = ? AND Titolare <> 0" must bind 0, 7, 0; with the 7 left in front, Titolare
  // would be set to 7. The numbers that stay are those of TOP, ORDER BY positions and the select
  // list, including a comparison in a sub-select there, as well as fractions, negatives and
  // exponents. In IN (1+2) the 1 is lifted and the 2 is not.
  const LiftCase kLifts[] = {
      {"SELECT Id FROM Squadre WHERE Id=12", {}, "SELECT Id FROM Squadre WHERE Id=?", {n(12)}},
      {"DELETE * FROM News WHERE Datanews<=#7/1/2002#",
       {},
       "DELETE * FROM News WHERE Datanews<=?",
       {n(37438)}},
      {"UPDATE Giocatori SET Titolare = 0 WHERE IdSquadra = ? AND Titolare <> 0",
       {n(7)},
       "UPDATE Giocatori SET Titolare = ? WHERE IdSquadra = ? AND Titolare <> ?",
       {n(0), n(7), n(0)}},
      {"SELECT Id FROM Giocatori WHERE IdSquadra=? AND Ruolo IN (1, 2) AND Generale>=50 AND Nome=?",
       {n(7), DbValue(std::string("Rossi"))},
       "SELECT Id FROM Giocatori WHERE IdSquadra=? AND Ruolo IN (?, ?) AND Generale>=? AND Nome=?",
       {n(7), n(1), n(2), n(50), DbValue(std::string("Rossi"))}},
      // Numbers that are not compared values, or not plain whole numbers, stay.
      {"SELECT TOP 5 Id, 1 FROM Squadre ORDER BY 2", {}, nullptr, {}},
      {"SELECT Id FROM Squadre WHERE Id IN (SELECT TOP 3 Id FROM Squadre)", {}, nullptr, {}},
      {"SELECT Id FROM Squadre WHERE Id IN (1+2)", {}, "SELECT Id FROM Squadre WHERE Id IN (?+2)", {n(1)}},
      {"SELECT Id FROM Squadre WHERE Nome='Id=5' AND [Id=6]>0",
       {},
       "SELECT Id FROM Squadre WHERE Nome='Id=5' AND [Id=6]>?",
       {n(0)}},
      {"SELECT Id FROM Squadre WHERE Generale>1.5 OR Id=-1 OR Id=2e3", {}, nullptr, {}},
      {"SELECT Id=1 FROM Squadre", {}, nullptr, {}},
      {"SELECT Id, (SELECT Lega FROM Squadre S WHERE S.Id=1) FROM Squadre WHERE Id>2",
       {},
       "SELECT Id, (SELECT Lega FROM Squadre S WHERE S.Id=1) FROM Squadre WHERE Id>?",
       {n(2)}},
      {"DELETE * FROM News WHERE Datanews<=#13/13/2002#", {}, nullptr, {}},  // the adapter refuses it
  };
  for (const LiftCase& c : kLifts) {
    // A string_view owns no characters, so the text is compared in the same turn, before
    // DbLiftLiterals is called again.
    std::string_view text;
    std::vector<DbValue> values;
    // For a case without parameters the count is 0 and data() may be null, so the count has to
    // decide whether anything is read.
    const bool lifted = DbLiftLiterals(c.game, c.given.data(), c.given.size(), &text, &values);
    ASSERT_EQ(lifted, c.lifted != nullptr) << c.game;
    // After a false return the text is to be used as it stands, so neither output is looked at.
    if (!lifted) continue;
    EXPECT_EQ(text, c.lifted);
    EXPECT_EQ(values, c.values) << c.game;
  }
}

}  // namespace
