/*
 * Composes the news about the careers of coaches and managers and about players' contracts. A
 * posting method stores the facts of the event in members and then calls the general Post. SetKey,
 * ChooseRecipients, LoadData and ResolvePlaceholder work from those members to give the item its
 * group, its readers and the words for its placeholders. The rows passed in are kept by pointer,
 * so they must stay alive and on the same record until posting is done. Recipients are chosen by
 * manager slot, counted from 1.
 */
#include "news/NewsCareer.h"

#include <cstdio>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "market/ManagerShortlist.h"
#include "season/SeasonGlobals.h"

namespace {

// Capped so that loops over the slots never run past kMaxManagers, even if g_NumManagers is
// larger.
int ManagerCount() { return g_NumManagers < kMaxManagers ? g_NumManagers : kMaxManagers; }

}  // namespace

// ---- Coaches and managers ------------------------------------------------

void NewsCoachCareer::PostForManager(int sezione, int sottogruppo, int slot, SquadreRow15& club, int salary,
                                     int years, int otherClub) {
  Sezione = sezione;
  Sottogruppo = sottogruppo;
  // A slot of 1 or more makes the later steps read club_ and the Utenti table; 0 would send them
  // to coach_, which is not set here.
  managerSlot_ = slot;
  club_ = &club;
  salary_ = salary;
  years_ = years;
  otherClub_ = otherClub;
  // With club 12 and otherClub 40 the item points to 40; with otherClub 0 it points to 12. For a
  // job offer the desk passes this id on to AnswerJobOffer.
  IdAssociato = otherClub != 0 ? otherClub : club.Id;
  DataNews = g_CurrentDate;
  Post();
}

void NewsCoachCareer::PostForCoach(int sezione, int sottogruppo, StaffSquadreRow33& coach, int salary,
                                   int years, int otherClub) {
  Sezione = sezione;
  Sottogruppo = sottogruppo;
  // Slot 0 marks news about a coach who is not a user, so the later steps read coach_ instead of
  // club_.
  managerSlot_ = 0;
  coach_ = &coach;
  salary_ = salary;
  years_ = years;
  otherClub_ = otherClub;
  IdAssociato = otherClub != 0 ? otherClub : coach.Squadra;
  Post();
}

// Sezione and Sottogruppo were already set by the posting method, so only the group is left.
void NewsCoachCareer::SetKey() { Gruppo = NewsGroupCoachCareer; }

void NewsCoachCareer::ChooseRecipients() {
  ClearRecipients();
  if (Sezione == 1) {
    for (int slot = 1; slot <= ManagerCount(); ++slot) {
      if (g_ManagerTeam[slot] == 0) TipoNews[slot] = NewsOfInterest;
    }
  }
  // News of a coach goes to the managers in his league, and the rules for a manager's own news
  // below are skipped.
  if (managerSlot_ == 0) {
    for (int slot = 1; slot <= ManagerCount(); ++slot) {
      if (g_ManagerLeague[slot] == coach_->IdCampionato) {
        TipoNews[slot] = NewsOfInterest;
        Idform[slot] = NewsFormNone;
      }
    }
    return;
  }
  const int m = managerSlot_;
  // Sections 3 and 10 reach only the manager concerned, with the form that makes the desk show
  // Rifiuta and Accetta.
  if (Sezione == 3) {
    TipoNews[m] = NewsNeedsAnswer;
    Idform[m] = NewsFormJobOffer;
  } else if (Sezione == 10) {
    TipoNews[m] = NewsNeedsAnswer;
    Idform[m] = NewsFormRenewalOffer;
  } else if (Sezione >= 1000) {
    TipoNews[m] = NewsOwnClub;
    Idform[m] = NewsFormNone;
  } else {
    // Everybody is marked first and the manager concerned afterwards; the other way round his own
    // entry would be overwritten.
    for (int slot = 1; slot <= ManagerCount(); ++slot) TipoNews[slot] = NewsOfInterest;
    TipoNews[m] = NewsOwnClub;
    Idform[m] = NewsFormNone;
  }
}

void NewsCoachCareer::LoadData() {
  if (managerSlot_ == 0) {
    LoadTeamNameForms(&forms_, coach_->Squadra);
    CopyText(firstName_, coach_->Staff_Nome);
    CopyText(surname_, coach_->Cognome);
  } else {
    UtentiRow3 manager;
    // The slot number is used directly as the manager's id in Utenti.
    std::snprintf(g_QueryText, sizeof g_QueryText, "SELECT Id,Nome,Cognome FROM Utenti WHERE id=%d",
                  managerSlot_);
    manager.Open(g_QueryText);
    if (!manager.Eof()) {
      CopyText(firstName_, manager.Nome);
      CopyText(surname_, manager.Cognome);
    }
    SetTeamNameForms(&forms_, club_->Nome, club_->Articoli);
  }
  // For 3 years [ANNI] becomes the bare number 3 and [DURATA] the wording of SeasonsText; at 0 or
  // below both read n.a.
  yearsText_ = years_ > 0 ? std::to_string(years_) : "n.a.";
  lengthText_ = years_ > 0 ? SeasonsText(years_) : "n.a.";
  salaryText_ = MoneyOrNotAvailable(salary_);
  if (otherClub_ != 0) LoadTeamNameForms(&otherForms_, otherClub_);
}

std::string NewsCoachCareer::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (ResolveTeamToken(token, "D", otherForms_, true, &text)) return text;
  if (token == "[Pnome]") return firstName_;
  if (token == "[Pcognome]") return surname_;
  if (token == "[SOLDI]") return salaryText_;
  if (token == "[ANNI]") return yearsText_;
  if (token == "[DURATA]") return lengthText_;
  // An unknown token is returned unchanged.
  return token;
}

// ---- A player's contract -------------------------------------------------

void NewsPlayerContract::Post(int kind, GiocatoriRow21& player) {
  kind_ = kind;
  player_ = &player;
  DataNews = g_CurrentDate;
  IdGiocatore[1] = player.Idgiocatore;
  IdAssociato = player.Idsquadra;
  BaseQueryText(7);
  // Opened before posting because the choice of recipients and the club's name depend on it. The
  // query may find no row, so both test Eof first.
  club_.Open(AppendQueryText("%s WHERE Id=%d", player.Idsquadra));
  // The class name is needed because the two-argument Post of this class hides the inherited one.
  NewsItem::Post();
}

void NewsPlayerContract::SetKey() {
  Gruppo = NewsGroupPlayerContract;
  Sottogruppo = kind_;
  // A kind 2 item about a player with Generale 94 gets section 2; with 93 it gets 1.
  Sezione = (kind_ == 2 && player_->Generale > 93) ? 2 : 1;
}

void NewsPlayerContract::ChooseRecipients() {
  const GiocatoriRow21& p = *player_;
  ClearRecipients();
  switch (kind_) {
    case 3:
    case 4:
    case 5:
      for (int slot = 1; slot <= ManagerCount(); ++slot) TipoNews[slot] = NewsOfInterest;
      return;
    case 6:
    case 7:
      for (int slot = 1; slot <= ManagerCount(); ++slot) {
        // Outstanding players, from 91 up, interest every manager; others only those who have them
        // on their shortlist.
        if (p.Generale > 90 || IsOnManagerShortlist(slot, p.Idgiocatore)) TipoNews[slot] = NewsOfInterest;
      }
      return;
    case 9:
      ConcernedManager = UserSlotOfTeam(p.Idsquadra);
      if (ConcernedManager > 0) TipoNews[ConcernedManager] = NewsOwnClub;
      return;
    default:
      break;
  }
  // Guards the league and group comparison below against a club record without a row.
  const bool clubRead = !club_.Eof();
  const int owner = UserSlotOfTeam(p.Idsquadra);
  for (int slot = 1; slot <= ManagerCount(); ++slot) {
    if (IsOnManagerShortlist(slot, p.Idgiocatore)) TipoNews[slot] = NewsOfInterest;
    if (clubRead && club_.IdCampionato == g_ManagerLeague[slot] && club_.Girone == g_ManagerGroup[slot]) {
      TipoNews[slot] = NewsOfInterest;
    }
  }
  // The manager whose own player it is hears it as news of his club.
  if (owner > 0) TipoNews[owner] = NewsOwnClub;
}

void NewsPlayerContract::LoadData() {
  if (!club_.Eof()) SetTeamNameForms(&forms_, club_.Nome, club_.Articoli);
  int day = 0;
  int month = 0;
  int year = 0;
  DateSerialToParts(player_->FineContratto, &day, &month, &year);
  // Only month and year are shown; the day is fetched because DateSerialToParts fills all three.
  expiryText_ = MonthName(month) + " " + std::to_string(year);
  CopyText(firstName_, player_->Nome);
  CopyText(surname_, player_->Cognome);
}

std::string NewsPlayerContract::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", forms_, true, &text)) return text;
  if (token == "[Pnome]") return firstName_;
  if (token == "[Pcognome]") return surname_;
  if (token == "[DATASCAD]") return expiryText_;
  return token;
}
