/*
 * Words the stages of a transfer deal between two clubs, Mittente and Destinatario.
 * NewsTransferTalks reports on the deal's row, either as an update whose readers depend on
 * Progresso or as a notice to the one manager who has to act. NewsTransferReply instead renders a
 * club's answer during a meeting from the state of a TransferEvaluator. Both fill a
 * DealPlayerLists, requested players first and offered ones after, and let JoinDealPlayerLists
 * build the lists that the placeholders use. The deal or evaluator is held by pointer, so it must
 * outlive the call.
 */
#include "news/NewsTransfer.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "market/ManagerShortlist.h"
#include "market/TransferEvaluator.h"
#include "market/TransferProgress.h"

namespace {

bool IsAnyOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

// A club that turns down an offer of money alone as it turns down the
// players of an exchange says that the money is not enough: its words are
// kept under a section of their own, beside those about the players.
constexpr int kRefusedMoneyAloneSection = 16;
constexpr int kReplyMoneyAloneSection = 2;

// The money is not looked at: an offer with neither players nor money gives true as well.
bool OffersNoPlayer(int off1, int off2, int off3) { return off1 == 0 && off2 == 0 && off3 == 0; }

// The lists of the deal's players and money, shared by both kinds.
bool ResolveDealListToken(const std::string& token, const DealPlayerLists& lists, std::string* text) {
  if (token == "[LRcogn]")
    *text = lists.requestedSurnames;
  else if (token == "[LRnomi]")
    *text = lists.requestedFullNames;
  else if (token == "[LOcogn]")
    *text = lists.offeredSurnames;
  else if (token == "[LOnomi]")
    *text = lists.offeredFullNames;
  else
    return false;
  return true;
}

}  // namespace

// Decides which side of a deal has to answer a given form. The result is a club id, not a manager
// slot, and 0 when the form asks nothing of a club; callers still have to find out whether a
// manager runs that club.
int ClubAnsweringDeal(int form, const TrattativeRow24b& deal) {
  switch (form) {
    case NewsFormEvaluateOffer:
      return deal.Destinatario;
    case NewsFormOfficialise:
      // The turn passes from one side to the other: an authorised deal is the sender's to make
      // official, and in other states it is the receiver's.
      return deal.Progresso == TransferAuthorised ? deal.Mittente : deal.Destinatario;
    case NewsFormTransferMeeting: {
      // A manager's own bid names no objective: its meetings stay his club's
      // when he has left it, unless a manager holds the other side.
      const bool senders = UserSlotOfTeam(deal.Mittente) > 0 ||
                           (deal.IdObiettivo == 0 && UserSlotOfTeam(deal.Destinatario) < 1);
      return senders ? deal.Mittente : deal.Destinatario;
    }
    default:
      return 0;
  }
}

// ---- Updates and notices -------------------------------------------------

void NewsTransferTalks::CopyDealPlayers() {
  const TrattativeRow24b& d = *deal_;
  const int ids[6] = {d.RIC1, d.RIC2, d.RIC3, d.OFF1, d.OFF2, d.OFF3};
  for (int k = 0; k < 6; ++k) IdGiocatore[k + 1] = ids[k];
}

// A code above 0 becomes the section directly in SetKey; with 0 the section is worked out from the
// deal's state. The players are copied before Post because ChooseRecipients looks for them on the
// shortlists.
void NewsTransferTalks::PostTalksUpdate(TrattativeRow24b& deal, int code) {
  deal_ = &deal;
  code_ = code;
  CopyDealPlayers();
  Post();
}

// Sets key, recipient and form here, for one manager, and then goes through PostPrepared, where
// PostTalksUpdate uses Post. A deal in a state outside the switch, or whose acting club has no
// manager, posts nothing.
void NewsTransferTalks::PostManagerNotice(TrattativeRow24b& deal) {
  deal_ = &deal;
  ClearRecipients();
  CopyDealPlayers();
  const int p = deal.Progresso;
  Gruppo = NewsGroupTransferNotice;
  Sottogruppo = p;
  Sezione = deal.TipoTrattativa;
  IdAssociato = deal.Id;
  int form = NewsFormNone;
  switch (p) {
    case TransferEvaluating:
      form = NewsFormEvaluateOffer;
      break;
    case TransferMeetingSet:
      form = NewsFormTransferMeeting;
      break;
    case TransferAgreed:
    case TransferAuthorised:
      form = NewsFormOfficialise;
      break;
    case TransferAwaitingMeeting:
      break;  // the sender's to read: it waits for no answer
    default:
      return;
  }
  // Only TransferAwaitingMeeting gets here without a form. ClubAnsweringDeal would return 0 for
  // it, so the sender is named directly.
  const bool unlocked = form == NewsFormNone;
  const int slot = UserSlotOfTeam(unlocked ? deal.Mittente : ClubAnsweringDeal(form, deal));
  if (slot <= 0) return;
  TipoNews[slot] = NewsNeedsAnswer;
  Idform[slot] = form;
  Sbloccata = unlocked;
  PostPrepared();
}

// Order matters: an explicit code wins over all other rules. States 5, 6, 7, 8 and 10 share
// Sottogruppo 9 and are told apart by section, so state 8 normally gives 9/8; refused players in
// an offer of money alone give 9/16.
void NewsTransferTalks::SetKey() {
  const int p = deal_->Progresso;
  Gruppo = NewsGroupTransferTalks;
  if (code_ > 0) {
    Sottogruppo = p;
    Sezione = code_;
  } else if (IsAnyOf(p, {5, 6, 7, 8, 10})) {
    Sottogruppo = 9;
    const bool moneyAlone = OffersNoPlayer(deal_->OFF1, deal_->OFF2, deal_->OFF3);
    Sezione = p == TransferRefusedPlayers && moneyAlone ? kRefusedMoneyAloneSection : p;
  } else if (p == 2) {
    Sottogruppo = 2;
    // Tells the first meeting from later ones: no meeting held yet gives 1, otherwise 2.
    Sezione = deal_->Incontri > 0 ? 2 : 1;
  } else {
    Sottogruppo = p;
    Sezione = deal_->TipoTrattativa;
  }
}

// Shortlist interest is entered first and the two clubs' own managers after it, so a manager who
// is party to the deal has his entry replaced by the stronger one. States 90 and 91 leave before
// that and reach nobody.
void NewsTransferTalks::ChooseRecipients() {
  const TrattativeRow24b& d = *deal_;
  const int p = d.Progresso;
  ClearRecipients();
  if (p == 90 || p == 91) return;
  for (int slot = 1; slot <= g_NumManagers && slot <= kMaxManagers; ++slot) {
    if (AnyOnManagerShortlist(slot, &IdGiocatore[1])) TipoNews[slot] = NewsOfInterest;
  }
  const int sender = UserSlotOfTeam(d.Mittente);
  if (sender > 0) {
    if (p == 2 || p == 3) {
      // Once a meeting has been held the sender gets NewsNone, which also removes any shortlist
      // interest entered above.
      TipoNews[sender] = d.Incontri == 0 ? NewsOwnClub : NewsNone;
    } else if (IsAnyOf(p, {5, 6, 7, 8, 50, 92, 94, 95, 96, 97, 100})) {
      TipoNews[sender] = NewsOwnClub;
    } else if (p == 93 && d.TipoTrattativa == 1) {
      TipoNews[sender] = NewsOwnClub;
    }
  }
  const int receiver = UserSlotOfTeam(d.Destinatario);
  if (receiver > 0) {
    if (p == 1) {
      Idform[receiver] = NewsFormEvaluateOffer;
      IdAssociato = d.Id;
      // Type 3 informs the receiver without demanding an answer, though the form and the deal's id
      // are set for it too.
      TipoNews[receiver] = d.TipoTrattativa == 3 ? NewsOwnClub : NewsNeedsAnswer;
    } else if (IsAnyOf(p, {11, 50, 92, 93, 94, 95, 96, 97, 100})) {
      TipoNews[receiver] = NewsOwnClub;
    }
  }
}

void NewsTransferTalks::LoadData() {
  const TrattativeRow24b& d = *deal_;
  ClearDealPlayerLists(&players_);
  const int ids[6] = {d.RIC1, d.RIC2, d.RIC3, d.OFF1, d.OFF2, d.OFF3};
  std::string list;
  for (int id : ids) {
    if (id == 0) continue;
    // Builds the list for IN from the ids in use: RIC1 = 12 and OFF1 = 45 with the rest 0 give
    // "(12, 45)".
    list += list.empty() ? "(" : ", ";
    list += std::to_string(id);
  }
  // With no players the query is skipped, because an empty IN list is not valid SQL. The names
  // then stay cleared.
  if (!list.empty()) {
    list += ")";
    GiocatoriRow21 rows;
    BaseQueryText(5);
    rows.Open(AppendQueryText("%s WHERE idgiocatore IN %s", list.c_str()));
    for (; !rows.Eof(); rows.MoveNext()) {
      int slot = -1;
      for (int k = 0; k < 6; ++k) {
        // The position in ids decides the entry, not the order of the rows, so requested players
        // land in 0 to 2 and offered ones in 3 to 5.
        if (ids[k] == rows.Idgiocatore) slot = k;
      }
      if (slot < 0) continue;
      CopyText(players_.entries[slot].firstName, rows.Nome);
      CopyText(players_.entries[slot].surname, rows.Cognome);
    }
  }
  DateToText(players_.date, d.ProxUpdate);
  // Written as plain digits because JoinDealPlayerLists parses and formats it; the call comes
  // last, when names and money are both in place.
  CopyText(players_.money, std::to_string(d.OFFSoldi));
  JoinDealPlayerLists(&players_);

  SquadreRow15 clubs;
  BaseQueryText(7);
  clubs.Open(AppendQueryText("%s WHERE id IN (%d,%d) ORDER BY id", d.Mittente, d.Destinatario));
  for (; !clubs.Eof(); clubs.MoveNext()) {
    // The query sorts by id, which says nothing about who sends, so each row is matched to its
    // side by id.
    if (clubs.Id == d.Mittente) SetTeamNameForms(&sender_, clubs.Nome, clubs.Articoli);
    if (clubs.Id == d.Destinatario) SetTeamNameForms(&receiver_, clubs.Nome, clubs.Articoli);
  }
}

std::string NewsTransferTalks::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveDealListToken(token, players_, &text)) return text;
  if (token == "[DATA]") return players_.date;
  // Here S1 is the sender and S2 the receiver, whereas in NewsTransferReply S1 is the manager's
  // club.
  if (ResolveTeamToken(token, "S1", sender_, true, &text)) return text;
  if (ResolveTeamToken(token, "S2", receiver_, true, &text)) return text;
  return token;
}

// ---- A club's answer in a meeting ----------------------------------------

void NewsTransferReply::RenderBodyText(TransferEvaluator& evaluator) {
  // Must be set before rendering starts, as SetKey and LoadData reach everything through it.
  state_ = &evaluator;
  RenderBodyIntoQueryText();
}

// Uses the answer as Sottogruppo, except that answer 0 becomes -1 once a meeting has been held.
// For 0 and 1 the section says whether the sender is a manager's club.
void NewsTransferReply::SetKey() {
  const TransferEvaluator& e = *state_;
  const int k = e.Answer;
  const bool senderIsManager = UserSlotOfTeam(e.Row->Mittente) > 0;
  Gruppo = NewsGroupTransferReply;
  if (k == 0) {
    Sottogruppo = e.Row->Incontri == 0 ? 0 : -1;
    Sezione = senderIsManager ? 1 : 2;
  } else if (k == 1) {
    Sottogruppo = 1;
    Sezione = senderIsManager ? 1 : 2;
  } else if (k == 2 || k == 50 || k == 94 || k == 95) {
    Sottogruppo = k;
    // Section 1 is for an answer equal to the action, 2 for one that differs: action 94 answered
    // with 94 gives 94/1, answered with 50 it gives 50/2.
    Sezione = k == e.Action ? 1 : 2;
  } else if (k == TransferAnswerPlayersUnwanted && OffersNoPlayer(e.Offer.OFF1, e.Offer.OFF2, e.Offer.OFF3)) {
    Sottogruppo = k;
    Sezione = kReplyMoneyAloneSection;
  } else {
    Sottogruppo = k;
    Sezione = 1;
  }
}

void NewsTransferReply::LoadData() {
  TransferEvaluator& e = *state_;
  ClearDealPlayerLists(&players_);
  const int senderSlot = UserSlotOfTeam(e.Row->Mittente);
  // The sender's manager comes first; the receiver's is used only when no manager runs the sending
  // club. The slot also serves as the Id in Utenti.
  ConcernedManager = senderSlot > 0 ? senderSlot : UserSlotOfTeam(e.Row->Destinatario);

  UtentiRow3 manager;
  std::snprintf(g_QueryText, sizeof g_QueryText, "SELECT Id, Nome, Cognome FROM Utenti WHERE Id=%d",
                ConcernedManager);
  manager.Open(g_QueryText);
  if (!manager.Eof()) {
    CopyText(managerFirstName_, manager.Nome);
    CopyText(managerSurname_, manager.Cognome);
  }
  if (e.CoachStaff.IsOpen() && !e.CoachStaff.Eof()) {
    CopyText(counterpartFirstName_, e.CoachStaff.Staff_Nome);
    CopyText(counterpartSurname_, e.CoachStaff.Cognome);
  }

  if (e.Clubs.IsOpen() && !e.Clubs.Eof()) {
    for (int row = 0; row < 2 && !e.Clubs.Eof(); ++row) {
      // Sides go by who runs the club, not by who sent the offer, so the wording holds whichever
      // side made the bid.
      TeamNameForms* forms = UserSlotOfTeam(e.Clubs.Id) > 0 ? &managerClub_ : &otherClub_;
      SetTeamNameForms(forms, e.Clubs.Nome, e.Clubs.Articoli);
      e.Clubs.MoveNext();
    }
    // The rows belong to the evaluator, so the cursor moved by the loop is put back on the first
    // row for its later use.
    e.Clubs.MoveFirst();
  }

  const int requested[3] = {e.Offer.RIC1, e.Offer.RIC2, e.Offer.RIC3};
  const int offered[3] = {e.Offer.OFF1, e.Offer.OFF2, e.Offer.OFF3};
  // Rewinds before reading, so it does not matter where the evaluator left the cursor, and leaves
  // it at the end. The test for both Eof and Bof catches an empty set, which has no first row to
  // move to.
  auto fill = [&](GiocatoriRow21& rows, const int(&ids)[3], int firstEntry) {
    if (!rows.IsOpen() || (rows.Eof() && rows.Bof())) return;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
      for (int k = 0; k < 3; ++k) {
        // An id of 0 marks an unused place and must not match a row. With firstEntry 3, the player
        // in OFF2 goes to entry 3 + 1 = 4.
        if (ids[k] != 0 && ids[k] == rows.Idgiocatore) {
          CopyText(players_.entries[firstEntry + k].firstName, rows.Nome);
          CopyText(players_.entries[firstEntry + k].surname, rows.Cognome);
        }
      }
    }
  };
  fill(e.Requested, requested, 0);
  fill(e.Offered, offered, 3);
  CopyText(players_.money, std::to_string(e.Offer.OFFSoldi));
  JoinDealPlayerLists(&players_);
  DateToText(players_.date, e.Row->ProxUpdate);
}

std::string NewsTransferReply::ResolvePlaceholder(const std::string& token) {
  std::string text;
  // Da-forms are switched off for both clubs here, so a token such as [S1Da] is returned
  // unchanged.
  if (ResolveTeamToken(token, "S1", managerClub_, false, &text)) return text;
  if (ResolveTeamToken(token, "S2", otherClub_, false, &text)) return text;
  if (token == "[Pnome]") return counterpartFirstName_;
  if (token == "[Pcognome]") return counterpartSurname_;
  if (token == "[Unome]") return managerFirstName_;
  if (token == "[Ucognome]") return managerSurname_;
  if (ResolveDealListToken(token, players_, &text)) return text;
  return token;
}
