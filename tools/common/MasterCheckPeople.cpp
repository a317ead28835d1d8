// Checks of the master database: squads, players, staff, free agents and free
// coaches, and the texts the game reads into fixed fields.

#include "common/MasterCheckQuery.h"
#include "club/TransferObjectives.h"
#include "common/MasterWorld.h"
#include "db/Schema.h"
#include "market/ContractMoney.h"
#include "season/PlayerDevelopment.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// How far apart the average ratings of the club players of two roles may lie.
constexpr int kRoleRatingSpread = 4;
// The median club player of each band of ratings (60s, 70s, 80 and more)
// asks this many times his wage, at least and at most, in a contract talk.
constexpr double kLeastRequestRatio = 0.7;
// The ratio is request divided by wage: at 1.4 the median player earns about 71 % of what he asks,
// at 0.7 about 143 %.
constexpr double kMostRequestRatio = 1.4;
// The club players of 24 to 31 are rated at least this much above those of
// 18 to 20, on average.
constexpr double kLeastPrimeLead = 4;

// The characters the game's fonts draw: printable ASCII, the euro sign and
// the accented small letters.
bool Drawable(unsigned char c) {
  // These are single-byte codes as in Windows-1252, where 0x80 is the euro sign. A text stored as
  // UTF-8 fails: its e grave is C3 A8, and neither byte is in the set.
  static const std::string kAccented =
      "\xE0\xE1\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4\xF6\xF9\xFA\xFB\xFC\xFD";
  return (c >= 32 && c <= 126) || c == 0x80 || kAccented.find(char(c)) != std::string::npos;
}

void CheckSquads(MasterCheckContext& check) {
  // The LEFT JOIN keeps a club without players as a row. COUNT(G.IdGiocatore) skips the null and
  // gives 0 there, where COUNT(*) would give 1.
  auto rows = check.Rows(
      "SELECT S.Id, COUNT(G.IdGiocatore), COUNT(DISTINCT G.Ruolo), MAX(G.QT3), SUM(G.QT), SUM(G.QT2), "
      "SUM(G.COff) FROM Squadre S LEFT JOIN Giocatori G ON G.IdSquadra=S.Id WHERE S.Id>0 "
      "GROUP BY S.Id ORDER BY S.Id");
  for (const auto& r : rows) {
    const std::string who = "club " + r[0];
    check.Expect(AsNumber(r[1]) >= 12, who + ": fewer than 12 players");
    check.Expect(AsNumber(r[2]) == 5, who + ": not every role has a player");
    check.Expect(AsNumber(r[3]) > 5, who + ": no player with QT3 above 5");
    check.Expect(AsNumber(r[4]) > 0 && AsNumber(r[5]) > 0 && AsNumber(r[6]) > 0,
                 who + ": a sum of QT, QT2 or COff is 0");
    // Takes starters first, then the better rated; the id settles ties so that the same ten are
    // chosen on every run. Their minutes may lie up to 10 either side of 200.
    long long minutes =
        check.Number("SELECT SUM(Minuti) FROM (SELECT Minuti FROM Giocatori WHERE IdSquadra=" + r[0] +
                     " ORDER BY Titolare DESC, Generale DESC, IdGiocatore LIMIT 10)");
    check.Expect(minutes >= 190 && minutes <= 210,
                 who + ": the ten who play add up to " + std::to_string(minutes) + " minutes");
  }
  for (int league = 1; league <= 6; ++league) {
    const std::string squads =
        "SELECT AVG(G.Generale) FROM Giocatori G JOIN Squadre S ON S.Id=G.IdSquadra WHERE S.IdCampionato=" +
        std::to_string(league) + " AND S.Girone=";
    // The averages are over players, not clubs, so a larger squad weighs more. Equal averages are
    // a violation.
    check.Expect(
        check.Number(squads + "1") > check.Number(squads + "2"),
        "league " + std::to_string(league) + ": the Serie A2 squads are as strong as the Serie A1 ones");
  }
  // Every role has its stars and its bench: no role rates far below another.
  auto roles = check.Rows(
      "SELECT MIN(r), MAX(r) FROM (SELECT AVG(Generale) AS r FROM Giocatori WHERE "
      "IdSquadra>0 GROUP BY Ruolo)");
  // The query returns the lowest and the highest of the role averages. Reading them as reals keeps
  // the fractions, so averages 4.2 apart fail a limit of 4.
  check.Expect(!roles.empty() && AsReal(roles[0][1]) - AsReal(roles[0][0]) <= kRoleRatingSpread,
               "the roles' average ratings lie more than " + std::to_string(kRoleRatingSpread) + " apart");
  // What the live match reads: a side blocks a few shots a game (its centres
  // most of them), makes 70-78 % of its free throws, and its guards shoot
  // better from three than from two.
  check.Expect(check.Number("SELECT AVG(ST) FROM Giocatori WHERE IdSquadra>0") <= 66,
               "the blocking ratings average above 66");
  // Held as a whole number, so the fraction is gone before the comparison: 76.4 is tested as 76.
  const long long freeThrows = check.Number("SELECT AVG(TL) FROM Giocatori WHERE IdSquadra>0");
  check.Expect(freeThrows >= 70 && freeThrows <= 76, "the free-throw ratings average outside 70..76");
  // HAVING keeps the roles that fail, each judged on its own average, so a strong role 1 cannot
  // make up for a weak role 2.
  check.Expect(
      check.Number("SELECT COUNT(*) FROM (SELECT Ruolo FROM Giocatori WHERE IdSquadra>0 AND Ruolo<=2 "
                   "GROUP BY Ruolo HAVING AVG(T3)<=AVG(T2))") == 0,
      "the guards shoot no better from three than from two");
  auto pool = check.Rows("SELECT COUNT(*), COUNT(DISTINCT Ruolo) FROM Giocatori WHERE IdSquadra=0");
  check.Expect(!pool.empty() && AsNumber(pool[0][0]) >= 100 && AsNumber(pool[0][1]) == 5,
               "the free-agent pool is smaller than 100 players or lacks a role");
}

void CheckPlayers(MasterCheckContext& check) {
  // The columns are used by position: r[2] to r[15] are the skills from TL to Falli, r[16] is the
  // rating, and r[27] counts the clubs whose Id equals IdSquadra.
  auto rows = check.Rows(
      "SELECT G.IdGiocatore, G.Ruolo, G.TL, G.T2, G.T3, G.RO, G.RD, G.Rec, G.Ass, G.Per, G.ST, "
      "G.CDif, G.COff, G.Vel, G.Fatica, G.Falli, G.Generale, G.QTL, G.QT2, G.QT3, G.Infortuni, "
      "G.Nazione, G.Nascita, G.InizioContratto, G.FineContratto, G.Stipendio, G.Minuti, "
      "(SELECT COUNT(*) FROM Squadre S WHERE S.Id=G.IdSquadra) FROM Giocatori G ORDER BY G.IdGiocatore");
  std::set<double> contractEnds;
  // Eight end dates are allowed. They are looked up as exact doubles, so a contract end with any
  // fraction of a day would not be found.
  for (int year = 2003; year <= 2010; ++year) contractEnds.insert(WorldDaySerial(year, 7, 1));
  for (const auto& r : rows) {
    const std::string who = "player " + r[0];
    long long id = AsNumber(r[0]), role = AsNumber(r[1]);
    check.Expect(id >= 1 && id < 8000, who + ": id outside 1..7999");
    check.Expect(role >= 1 && role <= 5, who + ": Ruolo " + r[1]);
    bool skillsOk = true;
    // Tests all fourteen skills into one flag, so a player with several bad ones is reported once.
    for (int k = 2; k <= 15; ++k)
      skillsOk =
          skillsOk && AsNumber(r[k]) >= kLowestDevelopedSkill && AsNumber(r[k]) <= kHighestDevelopedSkill;
    check.Expect(skillsOk, who + ": a skill outside the development's bounds " +
                               std::to_string(kLowestDevelopedSkill) + ".." +
                               std::to_string(kHighestDevelopedSkill));
    // Filled by position, so the order of the SELECT from TL to Vel has to follow the fields of
    // WorldSkills. Fatica and Falli are checked for range above but are not passed to the rating.
    WorldSkills s{int(AsNumber(r[2])),  int(AsNumber(r[3])),  int(AsNumber(r[4])),  int(AsNumber(r[5])),
                  int(AsNumber(r[6])),  int(AsNumber(r[7])),  int(AsNumber(r[8])),  int(AsNumber(r[9])),
                  int(AsNumber(r[10])), int(AsNumber(r[11])), int(AsNumber(r[12])), int(AsNumber(r[13]))};
    // The rating is worked out again from the stored skills, so a change to WorldOverallRating
    // makes an already generated database fail until it is generated anew.
    check.Expect(AsNumber(r[16]) == WorldOverallRating(s, int(role)),
                 who + ": Generale " + r[16] + " is not the rating of his skills");
    long long qtl = AsNumber(r[17]), qt2 = AsNumber(r[18]), qt3 = AsNumber(r[19]);
    // Single weights may be 0 as long as one is not: 0/0/5 passes, 0/0/0 does not.
    check.Expect(qtl >= 0 && qt2 >= 0 && qt3 >= 0 && qtl + qt2 + qt3 > 0 && qtl < 100,
                 who + ": shot weights " + r[17] + "/" + r[18] + "/" + r[19]);
    check.Expect(AsNumber(r[20]) >= 5, who + ": Infortuni below 5");
    check.Expect(AsNumber(r[21]) >= 1 && AsNumber(r[21]) <= 65, who + ": Nazione " + r[21]);
    int age = WorldAgeAtStart(AsReal(r[22]));
    check.Expect(age >= 18 && age <= 36, who + ": " + std::to_string(age) + " years old");
    check.Expect(AsReal(r[23]) <= kWorldStartDate && contractEnds.count(AsReal(r[24])),
                 who + ": contract does not end on 1 July of a later year");
    check.Expect(AsNumber(r[25]) > 0 && AsNumber(r[26]) >= 0, who + ": no wage or negative minutes");
    // Free agents have IdSquadra 0 and pass only because Squadre holds a row with Id 0, which
    // CheckLeagues requires.
    check.Expect(r[27] == "1", who + ": IdSquadra names no club");
  }
  // The average wage of those rated 80 or more is the ceiling for those below 60, and reaching it
  // already counts as overpaid. Ratings from 60 to 79 are not compared.
  long long stars = check.Number("SELECT AVG(Stipendio) FROM Giocatori WHERE IdSquadra>0 AND Generale>=80");
  long long overpaid =
      check.Number("SELECT COUNT(*) FROM Giocatori WHERE IdSquadra>0 AND Generale<60 AND Stipendio>=" +
                   std::to_string(stars));
  check.Expect(stars > 0 && overpaid == 0, "wages do not follow the ratings");
}

// Wages on the contract talks' scale: a club player asks about what he earns.
void CheckWages(MasterCheckContext& check) {
  // The two limits protect the loop: a rating below 60 could give a negative band, and a wage of 0
  // would be a divisor.
  auto rows = check.Rows(
      "SELECT Generale, Ambizione, Flessibilita, Nascita, Stipendio FROM Giocatori WHERE IdSquadra>0 AND "
      "Generale>=60 AND Stipendio>0");
  std::vector<double> ratios[3];
  for (const auto& r : rows) {
    const int generale = int(AsNumber(r[0]));
    const int request = ContractSalaryRequest(generale, int(AsNumber(r[1])), int(AsNumber(r[2])),
                                              WorldAgeAtStart(AsReal(r[3])), 0);
    // Tens above 60 choose the band, capped at the last: 67 gives 0, 75 gives 1, and 93 gives 3,
    // cut to 2.
    ratios[std::min((generale - 60) / 10, 2)].push_back(request / AsReal(r[4]));
  }
  for (int band = 0; band < 3; ++band) {
    std::vector<double>& v = ratios[band];
    // A band without players has no median and passes unchecked.
    if (v.empty()) continue;
    // Puts the middle value in its place without sorting the rest. With an even count this is the
    // upper of the two middle values: of four, the third smallest.
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    const double median = v[v.size() / 2];
    char text[120];
    std::snprintf(text, sizeof text, "club players rated %d%s ask %.2f times their wage (median)",
                  60 + 10 * band, band == 2 ? " and more" : "s", median);
    check.Expect(median >= kLeastRequestRatio && median <= kMostRequestRatio, text);
  }
}

// Ratings that follow age: the club players of 18 to 20 well below those in
// their best years, 24 to 31.
void CheckRatingsByAge(MasterCheckContext& check) {
  double sum[2] = {}, count[2] = {};
  for (const auto& r : check.Rows("SELECT Generale, Nascita FROM Giocatori WHERE IdSquadra>0")) {
    const int age = WorldAgeAtStart(AsReal(r[1]));
    // Players of 21 to 23 and those above 31 belong to neither group and are skipped.
    const int band = age <= 20 ? 0 : age >= 24 && age <= 31 ? 1 : -1;
    if (band < 0) continue;
    sum[band] += AsNumber(r[0]);
    count[band] += 1;
  }
  const bool enough = count[0] > 0 && count[1] > 0;
  // The counts are tested first, which avoids dividing by zero and makes an empty age group a
  // violation in itself. Averages of 64 and 69 give a lead of 5 and pass; 64 and 67 do not.
  check.Expect(enough && sum[1] / count[1] - sum[0] / count[0] >= kLeastPrimeLead,
               "club players of 18-20 are not rated well below those of 24-31");
}

// No club outside the leagues holds more stars than the market lets it keep.
void CheckStarsOutsideLeagues(MasterCheckContext& check) {
  // The inner join yields only clubs with at least one player at kStarRating or above, so a club
  // without stars needs no test.
  for (const auto& r :
       check.Rows("SELECT S.Id, S.IdCampionato, S.Girone, COUNT(*) FROM Squadre S, Giocatori G "
                  "WHERE G.IdSquadra=S.Id AND G.Generale>=" +
                  std::to_string(kStarRating) + " GROUP BY S.Id")) {
    check.Expect(
        PlaysInTheLeagues(int(AsNumber(r[1])), int(AsNumber(r[2]))) || AsNumber(r[3]) <= kStarsOutsideLeagues,
        "club " + r[0] + " outside the leagues holds more than " + std::to_string(kStarsOutsideLeagues) +
            " stars");
  }
}

void CheckStaff(MasterCheckContext& check) {
  auto rows = check.Rows(
      "SELECT S.Id, (SELECT COUNT(*) FROM Staff T WHERE T.Squadra=S.Id), "
      "(SELECT COUNT(DISTINCT T.Ruolo) FROM Staff T WHERE T.Squadra=S.Id AND T.Ruolo BETWEEN 1 AND 10) "
      "FROM Squadre S WHERE S.Id>0 ORDER BY S.Id");
  for (const auto& r : rows) {
    // Ten rows in all and ten different roles within 1 to 10 together leave exactly one of each.
    // Either number alone would let a duplicate or an extra role through.
    check.Expect(r[1] == "10" && r[2] == "10", "club " + r[0] + ": staff is not one each of Ruolo 1..10");
  }
  check.Expect(check.Number("SELECT COUNT(*) FROM Staff WHERE Squadra=0 AND Ruolo=1 AND Futuro=3") >= 10,
               "fewer than 10 free coaches");
  check.Expect(
      check.Number(
          "SELECT COUNT(*) FROM Staff WHERE IdStaff<1 OR IdStaff>32767 OR Nazione NOT BETWEEN 1 AND 65 "
          "OR Reputazione NOT BETWEEN 50 AND 100 OR ReputazioneEU NOT BETWEEN 50 AND 100 "
          "OR Generale NOT BETWEEN 50 AND 99") == 0,
      "a staff row has an id, nation, reputation or rating out of range");
  // 0 means no favourite and is skipped; any other value must be the id of an existing player,
  // whether he has a club or not.
  check.Expect(check.Number("SELECT COUNT(*) FROM Staff WHERE (Pupillo1<>0 AND Pupillo1 NOT IN (SELECT "
                            "IdGiocatore FROM Giocatori)) "
                            "OR (Pupillo2<>0 AND Pupillo2 NOT IN (SELECT IdGiocatore FROM Giocatori)) "
                            "OR (Pupillo3<>0 AND Pupillo3 NOT IN (SELECT IdGiocatore FROM Giocatori))") == 0,
               "a favourite player of a coach does not exist");
}

// Texts fit the narrowest field the game reads them into (one byte is the
// terminating zero) and use only characters the fonts draw.
void CheckTexts(MasterCheckContext& check) {
  struct Field {
    const char* table;
    std::string column;
    // Counted in bytes without the terminating zero, so 31 stands for a field of 32.
    size_t longest;
  };
  const Field fields[] = {
      {"Squadre", "Nome", 31},
      {"Squadre", "Impianto", 49},
      {"Giocatori", "Nome", 31},
      {"Giocatori", "Cognome", 31},
      {"Giocatori", "Descrizione", 199},
      {"Giocatori", "Palmares", 99},
      {"Staff", "Nome", 31},
      {"Staff", "Cognome", 31},
      {"Staff", "Descrizione", 49},
      {"Staff", "Palmares", 99},
      {"Nazioni", kColumnNazionalita, 49},
      {"Sponsor", "NomeSponsor", 31},
      {"Utenti", "Nome", 31},
      {"Utenti", "Cognome", 31},
      {"Utenti", "SqLove", 11},
      {"Utenti", "SqHate", 11},
      {"Utenti", "Faccia", 14},
  };
  for (const Field& field : fields) {
    // The cast hands over the stored bytes as they are, which suits texts in a single-byte code
    // that is not valid UTF-8.
    auto rows = check.Rows("SELECT CAST(\"" + field.column + "\" AS BLOB) FROM \"" + field.table + "\"");
    for (const auto& r : rows) {
      const std::string& text = r[0];
      bool drawable = true;
      // Read as unsigned so that accented letters compare as 128 to 255 and not as negative
      // numbers.
      for (unsigned char c : text) drawable = drawable && Drawable(c);
      check.Expect(text.size() <= field.longest && drawable,
                   std::string(field.table) + "." + field.column + " \"" + text +
                       "\" is too long or has a character the fonts lack");
    }
  }
}

}  // namespace

// Each check queries the database for itself and adds to the list in check, so their order only
// sets the order of the messages.
void CheckMasterPeople(MasterCheckContext& check) {
  CheckSquads(check);
  CheckPlayers(check);
  CheckWages(check);
  CheckRatingsByAge(check);
  CheckStarsOutsideLeagues(check);
  CheckStaff(check);
  CheckTexts(check);
}
