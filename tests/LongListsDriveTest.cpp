// The screens whose lists grow with a career, filled past their grid's 2000
// rows through the whole program: each shows its newest rows up to the
// capacity, in the order the player chose (the player search, its first 2000
// in that order), and builds no row past it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DriveRunner.h"

namespace {

// Three rows for each player of a club, dated back from the newest; the SQL
// text gives a row's number k (1 the newest) as N.
std::string ThreePerPlayer(const std::string& insert, const std::string& columns) {
  const std::string n = "(G.IdGiocatore * 3 + K.n)";
  std::string text = columns;
  for (size_t at; (at = text.find('N')) != std::string::npos;) text.replace(at, 1, n);
  return "sql " + insert + " SELECT " + text +
         " FROM Giocatori G, (SELECT 0 AS n UNION SELECT 1 UNION SELECT 2) K WHERE G.IdSquadra > 0\n";
}

struct LongList {
  const char* name;
  std::string fill;    // the rows past capacity, the newest last
  std::string open;    // the screen shown with its widest filter
  int row, column;     // a cell the newest rows show in
  const char* newest;  // its text
  int lastColumn;      // a column row 1999 fills
};

void PrintTo(const LongList& list, std::ostream* out) { *out << list.name; }

class LongListsDrive : public testing::TestWithParam<LongList> {};

TEST_P(LongListsDrive, ShowsTheNewestRowsUpToTheGridsCapacity) {
  const LongList& list = GetParam();
  const DriveResult run =
      RunDrive(std::string(kDriveOctoberCareer) + list.fill + list.open + "cell 1 1 " +
               std::to_string(list.row) + " " + std::to_string(list.column) + "\ncell 1 1 1999 " +
               std::to_string(list.lastColumn) + "\ncell 1 1 2000 0\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const size_t firstEnd = run.out.find('\n');
  ASSERT_NE(firstEnd, std::string::npos) << run.out;
  const size_t secondEnd = run.out.find('\n', firstEnd + 1);
  ASSERT_NE(secondEnd, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(0, firstEnd), list.newest);
  EXPECT_NE(run.out.substr(firstEnd + 1, secondEnd - firstEnd - 1), "") << "row 1999 is empty";
  EXPECT_EQ(run.out.substr(secondEnd + 1), "\n") << "a row past the capacity";
}

INSTANTIATE_TEST_SUITE_P(
    PastCapacity, LongListsDrive,
    testing::Values(
        // Archived injuries, and one newer: every club and every state.
        LongList{
            "Infirmary",
            ThreePerPlayer("INSERT INTO Infermeria (IdInfermeria, IdGiocatore, IdInfortunio, DataInizio, "
                           "DataFine, DataPrevisione, Archiviato)",
                           "N, G.IdGiocatore, 1, #07/01/2002# + N % 90, #10/01/2002#, #10/01/2002#, -1") +
                "sql INSERT INTO Infermeria (IdInfermeria, IdGiocatore, IdInfortunio, DataInizio, "
                "DataFine, DataPrevisione, Archiviato) VALUES (99999, 5, 1, #10/12/2002#, #10/14/2002#, "
                "#10/14/2002#, -1)\n",
            "goto 404\nsettle\npick 1 1 0\npick 1 2 2\nsettle\n", 0, 0, "12-10-2002", 0},
        LongList{"Inbox",
                 ThreePerPlayer("INSERT INTO News (Utente, Oggetto, DataNews)",
                                "1, 'Vecchia notizia', #07/01/2002# + N % 90") +
                     "sql INSERT INTO News (Utente, Oggetto, DataNews) VALUES (1, 'Ultima notizia', "
                     "#10/15/2002#)\n",
                 "goto 404\nsettle\ngoto 100\nsettle\n", 0, 1, "Ultima notizia", 0},
        // Exchanges, and a newer renewal further on: listed by progress, it is the last row.
        LongList{"Negotiations",
                 ThreePerPlayer("INSERT INTO Trattative (Mittente, Destinatario, TipoTrattativa, RIC1, "
                                "DataInizio, Progresso)",
                                "1, 2, 1, G.IdGiocatore, #07/01/2002# + N % 90, 10") +
                     "sql INSERT INTO Trattative (Mittente, Destinatario, TipoTrattativa, RIC1, DataInizio, "
                     "Progresso) VALUES (1, 1, 3, 5, #10/14/2002#, 90)\n",
                 "goto 501\nsettle\n", 1999, 0, "RINNOVO", 0},
        LongList{"PlayerSearch",
                 ThreePerPlayer("INSERT INTO Giocatori (Nome, Cognome, IdSquadra, Ruolo)",
                                "'Luca', 'Zanetti', 2, 1"),
                 "goto 505\nsettle\nclick 300 215\nkey Zanetti\nclick 471 214\nsettle\n", 0, 0,
                 "Zanetti Daniele", 0},
        // Concluded deals of the season, two lines each: the newest whole deals, the first dated.
        LongList{"Transfers",
                 ThreePerPlayer("INSERT INTO Trattative (Mittente, Destinatario, TipoTrattativa, RIC1, "
                                "LastUpdate, Progresso)",
                                "2, 3, 1, G.IdGiocatore, #07/01/2002# + N % 90, 100"),
                 "goto 503\nsettle\npick 1 1 0\nsettle\n", 0, 0, "19-09-2002", 2}),
    [](const testing::TestParamInfo<LongList>& info) { return std::string(info.param.name); });

}  // namespace
