/*
 * Turns a club's transfer objective into a rumour that names three of its candidate players. Post
 * checks that there are enough candidates and draws the three before NewsItem::Post, since
 * choosing recipients and loading names both depend on the ids drawn. Recipients come from the
 * managers' shortlists and from a global table of clubs in their leagues, compared by objective
 * with some chance involved. That table outlives the single item and is refreshed in
 * ChooseRecipients just before it is read.
 */
#include "news/NewsRumour.h"

#include <cstdlib>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "market/ManagerShortlist.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"

RumourClubTable g_RumourClubs;

// Clearing the built flag is what forces the next rumour to rebuild; the remembered clubs and year
// go with it.
void ResetTransferRumourTable() { g_RumourClubs = RumourClubTable{}; }

namespace {

int ManagerCount() { return g_NumManagers < kMaxManagers ? g_NumManagers : kMaxManagers; }

// More than a test: it also stores the managers' current clubs and the year, so a second call
// would find nothing changed. A true result must therefore be followed by RebuildRumourTable at
// once.
bool RumourTableIsStale() {
  RumourClubTable& t = g_RumourClubs;
  bool stale = !t.built;
  int day = 0;
  int month = 0;
  int year = 0;
  DateSerialToParts(g_CurrentDate, &day, &month, &year);
  // A table built in March 2005 keeps 2004 as its year, so the first rumour of July 2005 finds it
  // stale. That call stores 2005, and later rumours in the same July leave the table alone.
  if (month == 7 && year != t.builtYear) stale = true;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    // The loop does not stop at the first difference, because each slot's club has to be stored
    // for the next comparison.
    if (t.managerTeams[slot] != g_ManagerTeam[slot]) stale = true;
    t.managerTeams[slot] = g_ManagerTeam[slot];
  }
  // The year kept is the one whose July has been seen: a table built from
  // January to June still belongs to the season before and is read again
  // in the coming July, when the new season's objectives are set.
  if (stale) t.builtYear = month >= 7 ? year : year - 1;
  return stale;
}

void RebuildRumourTable() {
  RumourClubTable& t = g_RumourClubs;
  t.count = 0;
  // A manager whose club is not among the rows read keeps 0 as his objective.
  for (int& objective : t.managerObjective) objective = 0;
  SquadreRow15 clubs;
  BaseQueryText(7);
  // The first %s has no argument in this call: it stands for the base query chosen by
  // BaseQueryText, which must run directly before.
  clubs.Open(AppendQueryText(
      "%s WHERE (IdCampionato=%d AND Girone=%d) OR (IdCampionato=%d AND Girone=%d) OR (IdCampionato=%d AND "
      "Girone=%d) OR (IdCampionato=%d AND Girone=%d)",
      g_ManagerLeague[1], g_ManagerGroup[1], g_ManagerLeague[2], g_ManagerGroup[2], g_ManagerLeague[3],
      g_ManagerGroup[3], g_ManagerLeague[4], g_ManagerGroup[4]));
  // The count is tested before each row, so entries is never written past its kRumourTableSize
  // places.
  for (; !clubs.Eof() && t.count < kRumourTableSize; clubs.MoveNext()) {
    // Clubs run by a manager supply only the objective to compare with and get no entry, so a
    // rumour about such a club reaches readers by shortlist alone.
    const int slot = UserSlotOfTeam(clubs.Id);
    if (slot > 0) {
      t.managerObjective[slot] = clubs.Obiettivo;
    } else {
      t.entries[t.count++] = {clubs.Id, clubs.IdCampionato, clubs.Girone, clubs.Obiettivo, clubs.Generale};
    }
  }
  t.built = true;
}

}  // namespace

void NewsTransferRumour::Post(int step, ObiettiviRow12& objective) {
  objective_ = &objective;
  step_ = step;
  IdAssociato = objective.IdSquadra;
  const int candidates[5] = {objective.Giocatore1, objective.Giocatore2, objective.Giocatore3,
                             objective.Giocatore4, objective.Giocatore5};
  int filled = 0;
  for (int id : candidates) filled += id != 0 ? 1 : 0;
  // DrawPlayers redraws until it has three different non-zero candidates and would loop forever
  // with fewer than three; this test keeps it clear of that.
  if (filled < 4) return;
  DrawPlayers();
  DataNews = g_CurrentDate;
  NewsItem::Post();
}

void NewsTransferRumour::DrawPlayers() {
  const ObiettiviRow12& o = *objective_;
  const int candidates[6] = {0, o.Giocatore1, o.Giocatore2, o.Giocatore3, o.Giocatore4, o.Giocatore5};
  bool taken[6] = {};
  for (int& id : IdGiocatore) id = 0;
  for (int slot = 1; slot <= 3; ++slot) {
    int pick = 0;
    do {
      // Favours the first candidate for the first name: with all five filled he is drawn in 70 +
      // 30/5 = 76 of 100 cases. Names two and three are drawn evenly from those left. Index 0 is
      // padding and is never picked.
      if (slot == 1 && GameRand() % 100 < 70) {
        pick = 1;
      } else {
        pick = GameRand() % 5 + 1;
      }
    } while (taken[pick] || candidates[pick] == 0);
    taken[pick] = true;
    // The sign is dropped because the shortlist check and the name query look players up by
    // positive id.
    IdGiocatore[slot] = std::abs(candidates[pick]);
  }
}

void NewsTransferRumour::SetKey() {
  Gruppo = NewsGroupTransferRumour;
  Sottogruppo = step_;
  // Integer division pairs the states: 2 and 3 both give section 1, 4 and 5 both give 2.
  Sezione = objective_->Status / 2;
}

void NewsTransferRumour::ChooseRecipients() {
  if (RumourTableIsStale()) RebuildRumourTable();
  ClearRecipients();
  for (int slot = 1; slot <= ManagerCount(); ++slot) {
    if (AnyOnManagerShortlist(slot, &IdGiocatore[1])) TipoNews[slot] = NewsOfInterest;
  }
  const RumourClubTable& t = g_RumourClubs;
  for (int k = 0; k < t.count; ++k) {
    const RumourClubTable::Entry& entry = t.entries[k];
    if (entry.id != objective_->IdSquadra) continue;
    for (int slot = 1; slot <= ManagerCount(); ++slot) {
      if (g_ManagerLeague[slot] != entry.league) continue;
      // A club with the manager's own objective is a rival and interests him in 70 of 100 cases;
      // one with objective 1, when his differs, in 30. A failed draw takes nothing away from a
      // manager already chosen by his shortlist.
      if (entry.objective == t.managerObjective[slot]) {
        if (GameRand() % 100 < 70) TipoNews[slot] = NewsOfInterest;
      } else if (entry.objective == 1) {
        if (GameRand() % 100 < 30) TipoNews[slot] = NewsOfInterest;
      }
    }
    break;
  }
}

void NewsTransferRumour::LoadData() {
  GiocatoriRow21 players;
  BaseQueryText(5);
  players.Open(
      AppendQueryText("%s WHERE IDGiocatore IN (%d,%d,%d)", IdGiocatore[1], IdGiocatore[2], IdGiocatore[3]));
  for (; !players.Eof(); players.MoveNext()) {
    for (int k = 0; k < 3; ++k) {
      // Rows may come in any order, so each is matched by id; this keeps name k in step with the
      // tokens of player k + 1.
      if (players.Idgiocatore != IdGiocatore[k + 1]) continue;
      CopyText(firstNames_[k], players.Nome);
      CopyText(surnames_[k], players.Cognome);
    }
  }
  LoadTeamNameForms(&forms_, objective_->IdSquadra);
  StaffSquadreRow33 staff;
  BaseQueryText(4);
  staff.Open(AppendQueryText("%s WHERE Staff.Squadra=%d ORDER BY Ruolo", objective_->IdSquadra));
  // Only the first row is used, the one with the lowest Ruolo among the club's staff. Without
  // staff the coach texts stay as they were.
  if (!staff.Eof()) {
    CopyText(coachFirstName_, staff.Staff_Nome);
    CopyText(coachSurname_, staff.Cognome);
  }
  roleText_ = RoleText(objective_->Ruolo);
}

std::string NewsTransferRumour::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  static const char* const kPlayerTokens[3][2] = {
      {"[P1nome]", "[P1cognome]"}, {"[P2nome]", "[P2cognome]"}, {"[P3nome]", "[P3cognome]"}};
  for (int k = 0; k < 3; ++k) {
    if (token == kPlayerTokens[k][0]) return firstNames_[k];
    if (token == kPlayerTokens[k][1]) return surnames_[k];
  }
  if (token == "[Cnome]") return coachFirstName_;
  if (token == "[Ccognome]") return coachSurname_;
  if (token == "[RUOLO]") return roleText_;
  return token;
}
