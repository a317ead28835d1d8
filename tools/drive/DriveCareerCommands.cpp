/*
 * Carries out a manager's resignation, job application or answer to an offer directly on the game
 * data, without the screens. Each command checks its arguments, then CareerReady, then its own
 * conditions, and opens its transaction only after the last check, so a refused line makes no
 * career change.
 */
#include "drive/DriveCareerCommands.h"

#include <string>
#include <vector>

#include "club/CoachCareer.h"
#include "club/ManagerCareer.h"
#include "db/DbConnection.h"
#include "db/RecordsMarket.h"
#include "db/RecordsNews.h"
#include "setup/SetupGlobals.h"

namespace {

// The query in DriveAnswer repeats these two numbers as literals, so they have to change together.
constexpr int kJobOfferForm = 5;
constexpr int kRenewalForm = 6;

// The working database and a current manager in slots 1..4.
bool CareerReady(std::string* error) {
  if (!g_DbConnection.IsOpen()) DbResetWorkingDatabase();
  // This range keeps the later indexing of g_ManagerTeam and of the states array in bounds.
  if (g_CurrentManager < 1 || g_CurrentManager > kMaxManagers) {
    *error = "no current manager: run `managers` first";
    return false;
  }
  return true;
}

// The first cell of the first row as a number. No row or an empty cell gives 0, which DriveAnswer
// reads as no offer; text that does not start with a number makes std::stoi throw.
int FirstInt(const std::string& sql) {
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> rows;
  DbSelectAsText(sql, &names, &rows);
  return rows.empty() || rows[0].empty() || rows[0][0].empty() ? 0 : std::stoi(rows[0][0]);
}

}  // namespace

bool DriveResign(const DriveLine& line, std::string* error) {
  if (!line.args.empty()) {
    *error = "takes no arguments";
    return false;
  }
  if (!CareerReady(error)) return false;
  if (g_ManagerTeam[g_CurrentManager] == 0) {
    *error = "the current manager has no club";
    return false;
  }
  DbTransaction work;
  LeaveTeam(g_CurrentManager);
  return true;
}

bool DriveApply(const DriveLine& line, std::string* error) {
  long long club = 0;
  // The upper bound is the largest int, so the casts of club below lose nothing.
  if (!DriveParseInts(line.args, 1, &club) || club <= 0 || club > 2147483647LL) {
    *error = "expects a club id";
    return false;
  }
  if (!CareerReady(error)) return false;
  // The column holding this manager's state: manager 2 uses Utente2.
  const std::string state = "Utente" + std::to_string(g_CurrentManager);
  Obiettivi_AllenatoriRow13 vacancy;
  vacancy.Open(
      "SELECT IdSquadra, Nazione, Tipo, Utente1, Utente2,Utente3, Utente4,RepMin, Stipendio,Anni,ProxUpdate,"
      "IdAssunto,IdUltimoAll FROM Obiettivi_Allenatori WHERE IdSquadra=? AND IdAssunto=0",
      static_cast<int>(club));
  if (vacancy.Eof()) {
    *error = "club " + std::to_string(club) + " has no open vacancy";
    return false;
  }
  if (!ClubInDivisionsNextSeason(static_cast<int>(club))) {
    *error = "club " + std::to_string(club) + " plays outside Serie A1 and A2 next season";
    return false;
  }
  // The leading 0 fills the unused slot 0, so the manager's number is the index: manager 3 reads
  // Utente3.
  const int states[kMaxManagers + 1] = {0, vacancy.Utente1, vacancy.Utente2, vacancy.Utente3,
                                        vacancy.Utente4};
  if (states[g_CurrentManager] != 0) {
    *error = "the manager cannot apply there (state " + std::to_string(states[g_CurrentManager]) + ")";
    return false;
  }
  DbTransaction work;
  vacancy.SetField(state, 1);
  vacancy.Update();
  ReactToJobApplication(static_cast<int>(club));
  return true;
}

bool DriveAnswer(const DriveLine& line, std::string* error) {
  long long flag = 0;
  if (!DriveParseInts(line.args, 1, &flag) || (flag != 0 && flag != 1)) {
    *error = "expects 1 (accept) or 0 (refuse)";
    return false;
  }
  if (!CareerReady(error)) return false;
  const std::string where = " FROM News WHERE Utente=" + std::to_string(g_CurrentManager) +
                            " AND Sbloccata=0 AND Idform IN (5,6) ORDER BY IdNews";
  // FirstInt keeps only the first row, so the lowest IdNews wins: with 12 and 15 waiting, 12 is
  // answered. The later reads use that id and stay on the same message.
  const int id = FirstInt("SELECT IdNews" + where);
  if (id == 0) {
    *error = "the current manager has no offer waiting for an answer";
    return false;
  }
  const std::string row = " FROM News WHERE IdNews=" + std::to_string(id);
  const int form = FirstInt("SELECT Idform" + row);
  const int club = FirstInt("SELECT IdAssociato" + row);
  DbTransaction work;
  if (form == kJobOfferForm) AnswerJobOffer(club, flag == 1);
  if (form == kRenewalForm) AnswerBoardRenewal(g_CurrentManager, flag == 1);
  // Takes the message out of the search above, so the next answer reaches the following offer.
  DbExecute("UPDATE News SET Sbloccata=true WHERE IdNews=?", id);
  return true;
}
