// Checks of the master database: schema, nations, clubs and divisions, cup
// entries, sponsors, the fixed rows and the tables a new career starts empty.

#include "common/MasterCheck.h"

#include "common/MasterCheckQuery.h"
#include "common/MasterWorld.h"
#include "db/Schema.h"

#include <set>

namespace {

// In order of Id: entry i is the name that nation i + 1 must have.
const char* const kNationNames[6] = {"Italiano", "Spagnolo", "Greco", "Turco", "Tedesco", "Francese"};

void CheckNations(MasterCheckContext& check) {
  auto rows = check.Rows(std::string("SELECT Id, \"") + kColumnNazionalita +
                         "\", Coppe, Generale FROM Nazioni ORDER BY Id");
  check.Expect(rows.size() == 65, "Nazioni holds " + std::to_string(rows.size()) + " rows, not 65");
  // Indexed directly by the Coppe value, of which 17 is the highest allowed.
  int counts[18] = {};
  for (size_t i = 0; i < rows.size(); ++i) {
    long long id = AsNumber(rows[i][0]), cup = AsNumber(rows[i][2]), g = AsNumber(rows[i][3]);
    // The rows come sorted by Id, so row i must hold i + 1. A gap shifts the rows after it:
    // without Id 10, row 9 holds 11 and is reported, and so are those that follow.
    check.Expect(id == long(i) + 1, "Nazioni ids do not run 1..65 (found " + rows[i][0] + ")");
    if (i < 6) check.Expect(rows[i][1] == kNationNames[i], "nation " + rows[i][0] + " is " + rows[i][1]);
    check.Expect(cup == 0 || (cup >= 15 && cup <= 17), "nation " + rows[i][0] + " has Coppe " + rows[i][2]);
    check.Expect(g >= 50 && g <= 100, "nation " + rows[i][0] + " has Generale " + rows[i][3]);
    // An out-of-range Coppe has been reported above but the loop goes on, so it must not be used
    // as an index.
    if (cup >= 0 && cup < 18) ++counts[cup];
  }
  // These add up to 44 nations, which leaves 21 of the 65 with Coppe 0.
  check.Expect(counts[15] == 16 && counts[16] == 16 && counts[17] == 12,
               "national teams per tournament 15/16/17: " + std::to_string(counts[15]) + "/" +
                   std::to_string(counts[16]) + "/" + std::to_string(counts[17]) + ", not 16/16/12");
}

void CheckLeagues(MasterCheckContext& check) {
  check.Expect(check.Number("SELECT COUNT(*) FROM Squadre WHERE Id=0") == 1, "no Squadre row with Id 0");
  long long clubs = check.Number("SELECT COUNT(*) FROM Squadre");
  // The count includes the row with Id 0, so at most 248 real clubs pass.
  check.Expect(clubs < 250, "Squadre holds " + std::to_string(clubs) + " rows, 250 or more");
  for (int league = 1; league <= 6; ++league) {
    LeagueSize size = WorldLeagueSize(league);
    // -1 marks Girone 3, which has no fixed size and only needs two clubs or more.
    const int expected[3] = {size.a1, size.a2, -1};
    long long top[3] = {0, 0, 0}, bottom[3] = {0, 0, 0};
    for (int division = 1; division <= 3; ++division) {
      std::string where = " FROM Squadre WHERE IdCampionato=" + std::to_string(league) +
                          " AND Girone=" + std::to_string(division);
      auto slots = check.Rows("SELECT IdCalendario" + where + " ORDER BY IdCalendario");
      std::string name = "league " + std::to_string(league) + " Girone " + std::to_string(division);
      if (expected[division - 1] >= 0) {
        check.Expect(int(slots.size()) == expected[division - 1],
                     name + " has " + std::to_string(slots.size()) + " clubs, not " +
                         std::to_string(expected[division - 1]));
      } else {
        check.Expect(slots.size() >= 2, name + " has fewer than two clubs");
      }
      for (size_t i = 0; i < slots.size(); ++i) {
        // Sorted slots must read 1, 2, 3 and so on, which catches gaps and duplicates alike: 1, 2,
        // 2 fails at the third club, where 3 is due.
        check.Expect(AsNumber(slots[i][0]) == long(i) + 1, name + ": IdCalendario is not 1..n, unique");
      }
      top[division - 1] = check.Number("SELECT MAX(Generale)" + where);
      bottom[division - 1] = check.Number("SELECT MIN(Generale)" + where);
    }
    // The weakest club of Girone 1 must be strictly above the strongest of Girone 2, so a tie is a
    // violation as well. Girone 3 takes no part in the comparison.
    check.Expect(bottom[0] > top[1],
                 "league " + std::to_string(league) + ": a Serie A2 club is as strong as a Serie A1 club");
  }
}

void CheckClubRows(MasterCheckContext& check) {
  // The columns are used by position below, so a new one belongs at the end. r[10] is the club's
  // own Capienza, r[13] that of its Impianti row, and r[14] counts the nations whose Id equals
  // IdCampionato. The LEFT JOIN keeps a club without an arena in the result, so that it is
  // reported instead of vanishing.
  auto rows = check.Rows(
      "SELECT S.Id, S.Nome, S.Generale, S.IdCampionato, S.Girone, S.Obiettivo, S.GradoFin, "
      "S.FiduciaTIF, S.FiduciaGIOC, S.FiduciaDIR, S.Capienza, S.Articoli, S.Impianto, "
      "I.Capienza, (SELECT COUNT(*) FROM Nazioni N WHERE N.Id=S.IdCampionato) "
      "FROM Squadre S LEFT JOIN Impianti I ON I.IdSquadra=S.Id WHERE S.Id>0 ORDER BY S.Id");
  std::set<long long> countries;
  int foreign = 0, strong = 0, weak = 0;
  for (const auto& r : rows) {
    const std::string who = "club " + r[0] + " (" + r[1] + ")";
    long long id = AsNumber(r[0]), g = AsNumber(r[2]), league = AsNumber(r[3]);
    // 32767 is the largest signed 16-bit number.
    check.Expect(id <= 32767, who + ": id above 16 bits");
    check.Expect(g >= 50 && g <= 100, who + ": Generale " + r[2]);
    // Values 7 to 17 are refused even though nations with those ids exist.
    check.Expect((league >= 1 && league <= 6) || (league >= 18 && league <= 65 && r[14] == "1"),
                 who + ": IdCampionato " + r[3] + " is neither a league nor a nation 18..65");
    if (league >= 1 && league <= 6) {
      // Only league clubs have their Obiettivo checked; the others are counted for the spread
      // checks after the loop.
      long long objective = AsNumber(r[5]);
      check.Expect(objective >= 1 && objective <= 5, who + ": Obiettivo " + r[5]);
    } else {
      ++foreign;
      countries.insert(league);
      // Ratings of 65 to 69 count as neither strong nor weak.
      if (g >= 70) ++strong;
      if (g < 65) ++weak;
    }
    long long grade = AsNumber(r[6]);
    check.Expect(grade >= 1 && grade <= 10, who + ": GradoFin " + r[6]);
    // r[7] to r[9] are FiduciaTIF, FiduciaGIOC and FiduciaDIR.
    for (int k = 7; k <= 9; ++k) {
      check.Expect(AsNumber(r[k]) >= 0 && AsNumber(r[k]) <= 100, who + ": confidence " + r[k]);
    }
    // The two capacities are compared as text, so they must be written alike, not merely be equal
    // numbers.
    check.Expect(AsNumber(r[10]) > 0 && r[10] == r[13], who + ": no arena or capacities differ");
    check.Expect(!r[12].empty(), who + ": no arena name");
    long long article = AsNumber(r[11]);
    // WorldArticlesAllowed returns a bit mask in which article n is bit n: article 3 tests 1 << 3
    // = 8. The range test comes first, so the shift is only done for 1 to 4.
    check.Expect(article >= 1 && article <= 4 && (WorldArticlesAllowed(r[1]) & (1 << article)),
                 who + ": article " + r[11] + " does not suit the name");
  }
  check.Expect(foreign >= 20 && countries.size() >= 6,
               "too few clubs outside the leagues or too few countries");
  check.Expect(strong >= 5 && weak >= 5, "the clubs outside the leagues are not spread over Generale");
}

void CheckCups(MasterCheckContext& check) {
  for (int cup = 13; cup <= 14; ++cup) {
    std::string c = std::to_string(cup);
    check.Expect(check.Number("SELECT COUNT(*) FROM Squadre WHERE Coppe=" + c) == kWorldCupEntrants,
                 "Coppe " + c + " is not held by 24 clubs");
    int fromLeagues = 0;
    for (int league = 1; league <= 6; ++league) {
      long long n = check.Number("SELECT COUNT(*) FROM Squadre WHERE Girone=1 AND Coppe=" + c +
                                 " AND IdCampionato=" + std::to_string(league));
      // Counts only Girone 1 clubs here; an entry from a lower division is caught by the query
      // after the loop.
      check.Expect(n == WorldCupPlaces(league, cup),
                   "league " + std::to_string(league) + " does not fill its places of Coppe " + c);
      // Adds the places the leagues are due, not those found filled, so that a league with a wrong
      // number does not distort the share expected of foreign clubs. If the leagues are due 14 of
      // 24 places, clubs outside them must hold 10.
      fromLeagues += WorldCupPlaces(league, cup);
    }
    check.Expect(check.Number("SELECT COUNT(*) FROM Squadre WHERE IdCampionato>6 AND Coppe=" + c) ==
                     kWorldCupEntrants - fromLeagues,
                 "clubs outside the leagues in Coppe " + c + " are not " +
                     std::to_string(kWorldCupEntrants - fromLeagues));
  }
  // Counts every club with a cup entry that breaks at least one condition. This also rules out any
  // Coppe other than 0, 13 and 14, which the loop above does not look at.
  check.Expect(check.Number("SELECT COUNT(*) FROM Squadre WHERE Coppe<>0 AND (Coppe NOT IN (13,14) OR "
                            "(IdCampionato<=6 AND Girone<>1) OR RaggiuntoEU<>1 OR ObiettivoEU<1)") == 0,
               "a cup entry is not a Serie A1 or foreign club at phase 1 with an objective");
}

void CheckSponsors(MasterCheckContext& check) {
  for (int id = 1; id <= 6; ++id) {
    // Exactly one row per id must qualify, so a missing offer and a duplicated one both fail.
    check.Expect(check.Number("SELECT COUNT(*) FROM Sponsor WHERE TipoSponsor<>3 AND Contratto=0 AND "
                              "Utente=0 AND SoldiContratto>0 AND IdSponsor=" +
                              std::to_string(id)) == 1,
                 "sponsor " + std::to_string(id) + " is not a free offer");
  }
  // Rows with TipoSponsor 3 are left out here as above, so their ids are free.
  check.Expect(
      check.Number("SELECT COUNT(*) FROM Sponsor WHERE TipoSponsor<>3 AND IdSponsor NOT BETWEEN 1 AND 6") ==
          0,
      "a sponsor outside ids 1..6 would be offered");
}

void CheckFixedRows(MasterCheckContext& check) {
  auto options = check.Rows(
      "SELECT Draft, OfferteSq, Competizioni, Esonero, Invecchiamento, StepSim, VelPartita FROM Opzioni");
  // The row is compared as text, value by value in the order of the SELECT, so a stored 60.0 would
  // not match "60". The size is tested first because options[0] does not exist in an empty result.
  check.Expect(
      options.size() == 1 && options[0] == std::vector<std::string>{"0", "0", "1", "-1", "-1", "1", "60"},
      "Opzioni is not the one row 0, 0, 1, -1, -1, 1, 60");
  check.Expect(check.Number("SELECT COUNT(*) FROM Salvataggio") == 1, "Salvataggio is not one row");
  auto managers = check.Rows(
      "SELECT Id, Nome, Cognome, Eta, Nazione, SqLove, SqHate, RepNAZ, RepEURO, Carattere, Squadra FROM "
      "Utenti");
  // Nome and Cognome are a single space each, which is not the same as an empty text.
  check.Expect(
      managers.size() == 1 && managers[0] == std::vector<std::string>{"1", " ", " ", "20", "1", "0;0;0",
                                                                      "0;0;0", "60", "60", "0", "0"},
      "Utenti is not the one row of manager 1 with the wizard's defaults");
  for (const char* table : {"Finanze",
                            "DatiPartite",
                            "DatiMerchandising",
                            "OFFERTESPONSOR",
                            "Impegni",
                            "Impegni_utente",
                            "CalIta",
                            "CalSpa",
                            "CalGre",
                            "CalTur",
                            "CalGer",
                            "CalFra",
                            "CalCoppaITA",
                            "CalCoppaSPA",
                            "CalCoppaGRE",
                            "CalCoppaTUR",
                            "CalCoppaGER",
                            "CalCoppaFRA",
                            "CalEuro",
                            "CalSupro",
                            "CalNAZ",
                            "ClaIta",
                            "ClaSpa",
                            "ClaGre",
                            "ClaTur",
                            "ClaGer",
                            "ClaFra",
                            "ClaEuro",
                            "ClaSupro",
                            "ClaNAZ",
                            "Amichevoli",
                            "Albo",
                            "Palmares",
                            "Palmares_Sq",
                            "Ritirati",
                            "Log",
                            "Story",
                            "StorySq",
                            "StatCampionato",
                            "StatPlayOff",
                            "StatCoppaNaz",
                            "StatCoppaEuro",
                            "StatCoppaSupro",
                            "StatoGiocatori",
                            "Infermeria",
                            "Allenamenti",
                            "AllEsercizi",
                            "AllPers",
                            "Pensieri",
                            "Trattative",
                            "TrattativeContratti",
                            "Obiettivi",
                            "Obiettivi_Allenatori",
                            "Shortlist",
                            "Scouting",
                            "News"}) {
    // Each table is counted on its own, so the message names the one that has rows. The quotes
    // keep a name from being read as an SQL keyword.
    check.Expect(check.Number(std::string("SELECT COUNT(*) FROM \"") + table + "\"") == 0,
                 std::string(table) + " is not empty");
  }
}

}  // namespace

std::vector<std::string> CheckMasterWorld(sqlite3* db) {
  std::vector<std::string> problems;
  // The context holds a pointer to problems, so all groups of checks add to the one list that is
  // returned.
  MasterCheckContext check{db, &problems};
  std::string schemaProblem;
  // The other checks name tables and columns directly, so a wrong schema ends the run here with
  // that single problem.
  if (!CheckDatabaseSchema(db, &schemaProblem)) {
    check.Fail(schemaProblem);
    return problems;
  }
  // None of these groups depends on the result of another, and a violation in one does not keep
  // the next from running.
  CheckNations(check);
  CheckLeagues(check);
  CheckClubRows(check);
  CheckCups(check);
  CheckSponsors(check);
  CheckFixedRows(check);
  CheckMasterPeople(check);
  return problems;
}
