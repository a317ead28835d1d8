/*
 * Builds the news items that tell a manager about a scout's search and about a club's accounts.
 * Both classes work alike: Post keeps pointers to the caller's rows, sets the date and the
 * associated id, and hands over to NewsItem::Post. SetKey, ChooseRecipients and LoadData read
 * those rows through the pointers, so the rows must stay alive and unmoved while the item is being
 * posted. LoadData turns the row values into member texts, and ResolvePlaceholder only picks among
 * these, so it depends on LoadData having run.
 */
#include "news/NewsReports.h"

#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "finance/GameDateParts.h"
#include "season/SeasonGlobals.h"

namespace {

// Caps the count at kMaxManagers, the last slot that the recipient arrays are indexed with here,
// so a loop from 1 to this count stays inside them.
int ManagerCount() { return g_NumManagers < kMaxManagers ? g_NumManagers : kMaxManagers; }

struct ScoutingAreaText {
  int area;
  const char* where;
  const char* pool;
};

// Looked up by TipoRicerca in LoadData. The codes above 0 are single countries, which is also the
// line SetKey draws between its two opening sections.
const ScoutingAreaText kScoutingAreas[] = {
    {-1, "in vari stati", "giocatori del resto d'Europa"},
    {0, "intorno al mondo", "FreeAgent"},
    {1, "in Italia", "giocatori del campionato italiano"},
    {2, "in Spagna", "giocatori del campionato spagnolo"},
    {3, "in Grecia", "giocatori del campionato greco"},
    {4, "in Turchia", "giocatori del campionato turco"},
    {5, "in Germania", "giocatori del campionato tedesco"},
    {6, "in Francia", "giocatori del campionato francese"},
};

}  // namespace

// ---- Scouting ------------------------------------------------------------

void NewsScoutingReport::Post(StaffSquadreRow33& scout, ScoutingRow8& search) {
  scout_ = &scout;
  search_ = &search;
  IdAssociato = scout.IDStaff;  // Dettagli opens this scout's tab
  DataNews = g_CurrentDate;
  NewsItem::Post();
}

// The end date is tested before the start date, so a search that starts and ends today is told as
// ended (3/1), not as started. A day that is neither gives 2/1.
void NewsScoutingReport::SetKey() {
  const ScoutingRow8& s = *search_;
  Gruppo = NewsGroupScouting;
  if (s.DataFine == g_CurrentDate) {
    Sottogruppo = 3;
    Sezione = 1;
  } else if (s.DataInizio == g_CurrentDate) {
    Sottogruppo = 1;
    // Codes 1 to 6 give section 1; 0 and -1, the searches not tied to one country, give section 2.
    Sezione = s.TipoRicerca > 0 ? 1 : 2;
  } else {
    Sottogruppo = 2;
    Sezione = 1;
  }
}

void NewsScoutingReport::ChooseRecipients() {
  ClearRecipients();
  ConcernedManager = UserSlotOfTeam(scout_->Squadra);
  // With no manager at the scout's club the slot is not above 0, and the item is left without a
  // recipient.
  if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
}

void NewsScoutingReport::LoadData() {
  CopyText(firstName_, scout_->Staff_Nome);
  CopyText(surname_, scout_->Cognome);
  roleText_ = RoleText(search_->Ruolo);
  // Emptied first because a TipoRicerca without a row in the table assigns nothing: the
  // placeholders then become empty text and not that of an earlier search.
  areaText_.clear();
  poolText_.clear();
  for (const ScoutingAreaText& a : kScoutingAreas) {
    if (a.area != search_->TipoRicerca) continue;
    areaText_ = a.where;
    poolText_ = a.pool;
  }
  foundText_ = std::to_string(search_->Trovati);
}

std::string NewsScoutingReport::ResolvePlaceholder(const std::string& token) {
  if (token == "[SCcogn]") return surname_;
  if (token == "[SCnome]") return firstName_;
  if (token == "[RUOLO]") return roleText_;
  if (token == "[NAZIONE]") return areaText_;
  if (token == "[BACINO]") return poolText_;
  if (token == "[TROVATI]") return foundText_;
  // An unknown token goes back unchanged, so it stays visible in the text.
  return token;
}

// ---- Finances ------------------------------------------------------------

void NewsFinanceReport::Post(int kind, FinanzeRow23& accounts, StaffSquadreRow33* president) {
  kind_ = kind;
  accounts_ = &accounts;
  president_ = president;
  IdAssociato = accounts.IdSquadra;
  DataNews = g_CurrentDate;
  NewsItem::Post();
}

void NewsFinanceReport::PostBudget(int kind, FinanzeRow23& accounts, long long committedWages) {
  // Has to be set before Post, which takes no wage figure and starts the work that reads this text
  // for [STIPENDI].
  wagesText_ = MoneyText(static_cast<double>(committedWages));
  Post(kind, accounts, nullptr);
}

long long NewsFinanceReport::SeasonResult() const {
  const FinanzeRow23& f = *accounts_;
  // The leading 0LL makes each addition of integer fields run in 64 bits. Without it, int fields
  // would be added as int and could overflow before the result is widened.
  const long long incomes = 0LL + f.INBigliettiCamp + f.INBigliettiCoppa + f.INAbbonamenti + f.INSponsor +
                            f.INDirittiTV + f.INMerchandising + f.INPremi + f.INMercato + f.INAltro;
  const long long costs = 0LL + f.OUTStipendiGioc + f.OUTStipendiStaff + f.OUTSpeseImpianto + f.OUTMercato +
                          f.OUTPubblicita + f.OUTAltro;
  return incomes - costs;
}

// For month, season and budget (8) the section tells a good case (1) from a bad one (2), and
// exactly 0 counts as 2 in all three. Other kinds, 9 among them, keep section 1.
void NewsFinanceReport::SetKey() {
  Gruppo = NewsGroupFinance;
  Sottogruppo = kind_;
  Sezione = 1;
  if (kind_ == FinanceReportMonth) Sezione = accounts_->Bilancio > 0 ? 1 : 2;
  if (kind_ == FinanceReportSeason) Sezione = SeasonResult() > 0 ? 1 : 2;
  if (kind_ == FinanceReportBudget) Sezione = accounts_->BudgetDisp != 0 ? 1 : 2;
}

void NewsFinanceReport::ChooseRecipients() {
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    TipoNews[slot] = NewsNone;
    // Each slot gets the finance form, also those that end up as no recipient; the code below only
    // has to set TipoNews.
    Idform[slot] = NewsFormFinance;
  }
  // These kinds concern the club's own manager alone. The remaining kinds are told to other
  // managers too, by the president's rating and league.
  if (kind_ == 1 || kind_ == 2 || kind_ == 8 || kind_ == 9) {
    ConcernedManager = UserSlotOfTeam(accounts_->IdSquadra);
    if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
    return;
  }
  const int rating = president_ != nullptr ? president_->Squadre_Generale : 0;
  const int league = president_ != nullptr ? president_->IdCampionato : 0;
  for (int slot = 1; slot <= ManagerCount(); ++slot) {
    // A rating of 81 reaches every active manager; one of 80 reaches only those whose league is
    // the president's. Without a president both values are 0.
    if (rating > 80 || g_ManagerLeague[slot] == league) TipoNews[slot] = NewsOfInterest;
  }
}

void NewsFinanceReport::LoadData() {
  LoadTeamNameForms(&forms_, accounts_->IdSquadra);
  amountText_ = MoneyText(kind_ == FinanceReportSeason ? static_cast<double>(SeasonResult())
                                                       : static_cast<double>(accounts_->Bilancio));
  budgetText_ = MoneyText(accounts_->Budget);
  availableText_ = MoneyText(accounts_->BudgetDisp);
  if (kind_ == FinanceReportMonth) {
    int day = 0;
    int month = 0;
    int year = 0;
    // Yesterday's date supplies the year, because the month reported is already over: posted on 1
    // January 2005 with Mese 12, this gives "dicembre 2004". The day and month parts are not used.
    DateSerialToParts(g_CurrentDate - 1, &day, &month, &year);
    periodText_ = MonthName(accounts_->Mese) + " " + std::to_string(year);
  } else if (kind_ == FinanceReportSeason) {
    // The season the row belongs to: on 1 July today's season has just begun.
    periodText_ = std::to_string(accounts_->Anno) + "/" + std::to_string(accounts_->Anno + 1);
  } else {
    GameDateParts today;
    today.SplitCurrentDate();
    // With Year 2005, a SeasonYear of 2005 gives "2005/2006"; a SeasonYear that differs from Year
    // gives "2004/2005".
    const int first = today.SeasonYear == today.Year ? today.Year : today.Year - 1;
    periodText_ = std::to_string(first) + "/" + std::to_string(first + 1);
  }
  if (president_ != nullptr) {
    CopyText(firstName_, president_->Staff_Nome);
    CopyText(surname_, president_->Cognome);
  }
}

std::string NewsFinanceReport::ResolvePlaceholder(const std::string& token) {
  std::string text;
  // [SOMMA] and [STIPENDI] also begin with the prefix S, but "OMMA" and "TIPENDI" are no team
  // form, so the call returns false and they reach their own tests below.
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (token == "[Pcognome]") return surname_;
  if (token == "[Pnome]") return firstName_;
  if (token == "[DATA]") return periodText_;
  if (token == "[SOMMA]") return amountText_;
  if (token == "[BUDGET]") return budgetText_;
  if (token == "[BUDGETDISP]") return availableText_;
  if (token == "[STIPENDI]") return wagesText_;
  return token;
}
