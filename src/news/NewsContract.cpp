/*
 * Turns the state of a contract talk into news and the player's answer in a meeting into a text.
 * NewsContractTalks has three entries: two go through NewsItem::Post and its callbacks, while
 * PostManagerNotice sets key and recipients itself and calls PostPrepared. NewsContractReply
 * writes no rows; it reads the ContractEvaluator and leaves its text in g_QueryText. Both classes
 * keep a pointer to the caller's object, which must stay valid during the call.
 */
#include "news/NewsContract.h"

#include <string>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsPlayers.h"
#include "market/ContractEvaluator.h"
#include "market/ManagerShortlist.h"

// ---- Updates and notices -------------------------------------------------

void NewsContractTalks::PostTalksUpdate(TrattativeContrattiSquadreRow17& talk, bool agreed) {
  talk_ = &talk;
  agreed_ = agreed;
  IdGiocatore[1] = talk.IdGiocatore;
  // Provisional: SetKey replaces it with the talk's Progresso.
  Sottogruppo = 0;
  Post();
}

void NewsContractTalks::PostWithCode(int code, TrattativeContrattiSquadreRow17& talk) {
  talk_ = &talk;
  // With this flag SetKey keeps the key set here and ChooseRecipients picks only g_CurrentManager.
  keyedByCode_ = true;
  Gruppo = NewsGroupContractTalks;
  Sottogruppo = code;
  Sezione = 1;
  IdGiocatore[1] = talk.IdGiocatore;
  Post();
}

void NewsContractTalks::PostManagerNotice(TrattativeContrattiSquadreRow17& talk) {
  talk_ = &talk;
  const int p = talk.Progresso;
  IdGiocatore[1] = talk.IdGiocatore;
  Gruppo = NewsGroupContractNotice;
  Sottogruppo = p;
  Sezione = 1;
  ClearRecipients();
  IdAssociato = talk.IdGiocatore;
  // The sixth player place carries the id of the talk, not of a player.
  IdGiocatore[6] = talk.IdTrattativa;
  const int slot = UserSlotOfTeam(talk.IDSquadra);
  // No notice is posted when the offering club has no human manager.
  if (slot <= 0) return;
  // Step 1 asks for an answer and offers the meeting form; step 2 asks for one without a form but
  // sets Sbloccata. Any other step posts nothing.
  if (p == 1) {
    TipoNews[slot] = NewsNeedsAnswer;
    Idform[slot] = NewsFormContractMeeting;
  } else if (p == 2) {
    TipoNews[slot] = NewsNeedsAnswer;
    Sbloccata = true;
  } else {
    return;
  }
  PostPrepared();
}

void NewsContractTalks::SetKey() {
  if (keyedByCode_) return;
  const TrattativeContrattiSquadreRow17& t = *talk_;
  Gruppo = NewsGroupContractTalks;
  Sottogruppo = t.Progresso;
  Sezione = 1;
  // A concluded or lapsed talk has three texts: 3 when the offering club is already the player's
  // own, whatever agreed_ says, otherwise 2 if agreed and 1 if not.
  if (t.Progresso == 100) {
    if (t.IDSquadra == t.IdSquadraAttuale)
      Sezione = 3;
    else if (agreed_)
      Sezione = 2;
  }
}

void NewsContractTalks::ChooseRecipients() {
  const TrattativeContrattiSquadreRow17& t = *talk_;
  const int p = t.Progresso;
  ClearRecipients();
  if (keyedByCode_) {
    if (g_CurrentManager >= 1 && g_CurrentManager <= kMaxManagers) TipoNews[g_CurrentManager] = NewsOwnClub;
    return;
  }
  // The order matters, as later assignments override earlier ones: first managers with the player
  // on their shortlist, then his current club's manager, last the offering club's. Step 93 gives
  // NewsNone at each stage, so nobody gets it.
  for (int slot = 1; slot <= g_NumManagers && slot <= kMaxManagers; ++slot) {
    if (IsOnManagerShortlist(slot, t.IdGiocatore)) TipoNews[slot] = p == 93 ? NewsNone : NewsOfInterest;
  }
  const int current = UserSlotOfTeam(t.IdSquadraAttuale);
  if (current > 0) TipoNews[current] = p == 93 ? NewsNone : NewsOwnClub;
  const int offering = UserSlotOfTeam(t.IDSquadra);
  if (offering > 0) {
    // When a manager's club is offering, step 2 is told to nobody, so the choices made above are
    // wiped. Steps 3, 4 and 100 reach him as news of his own club; at other steps he gets none,
    // even if the player is on his shortlist.
    if (p == 2) {
      ClearRecipients();
    } else if (p == 3 || p == 4 || p == 100) {
      TipoNews[offering] = NewsOwnClub;
    } else {
      TipoNews[offering] = NewsNone;
    }
  }
}

void NewsContractTalks::LoadData() {
  const TrattativeContrattiSquadreRow17& t = *talk_;
  GiocatoriRow21 player;
  BaseQueryText(5);
  player.Open(AppendQueryText("%s WHERE idgiocatore=%d", t.IdGiocatore));
  // If no row is found, the names keep their initial empty text.
  if (!player.Eof()) {
    CopyText(firstName_, player.Nome);
    CopyText(surname_, player.Cognome);
  }
  SquadreRow15 club;
  BaseQueryText(7);
  // The team tokens name the club that makes the offer, not the player's current one.
  club.Open(AppendQueryText("%s WHERE id=%d ORDER BY id", t.IDSquadra));
  if (!club.Eof()) SetTeamNameForms(&club_, club.Nome, club.Articoli);
  // Negative years show as "0".
  CopyText(yearsText_, std::to_string(t.Anni > 0 ? t.Anni : 0));
  lengthText_ = SeasonsText(t.Anni);
  CopyText(salaryText_, MoneyOrNotAvailable(t.Stipendio));
}

std::string NewsContractTalks::ResolvePlaceholder(const std::string& token) {
  std::string text;
  if (ResolveTeamToken(token, "S", club_, true, &text)) return text;
  if (token == "[Pnome]") return firstName_;
  if (token == "[Pcognome]") return surname_;
  if (token == "[SOLDI]") return salaryText_;
  if (token == "[ANNI]") return yearsText_;
  if (token == "[DURATA]") return lengthText_;
  return token;
}

// ---- The player's answer in a meeting ------------------------------------

namespace {

// The squad place the player asks for, as the sentence continues it.
std::string RequestedStatusText(int status) {
  static const char* const kTexts[] = {"il leader", "un giocatore del quintetto iniziale", "il sesto uomo",
                                       "una riserva", "una delle giovani promesse"};
  // Status counts from 1, the table from 0: status 3 reads element 2, "il sesto uomo". Anything
  // outside 1 to 5 gives an empty text.
  return (status >= 1 && status <= 5) ? kTexts[status - 1] : "";
}

// The squad place on offer, as a heading.
std::string OfferedStatusText(int status) {
  static const char* const kTexts[] = {"Leader", "Giocatore del quintetto iniziale", "Sesto uomo", "Riserva",
                                       "Giovane promessa"};
  // The same numbering as for the request: status 4 gives "Riserva".
  return (status >= 1 && status <= 5) ? kTexts[status - 1] : "";
}

// Used for the requested and the offered salary alike, so both read the same way in one answer.
std::string SalaryInEuro(int amount) {
  char text[24];
  FormatThousands(text, amount, false);
  return std::string(text) + " Euro";
}

}  // namespace

void NewsContractReply::RenderBodyText(ContractEvaluator& evaluator) {
  // Must be set first, since SetKey and LoadData read everything from it.
  state_ = &evaluator;
  RenderBodyIntoQueryText();
}

void NewsContractReply::SetKey() {
  const ContractEvaluator& e = *state_;
  const int k = e.ReplyKind;
  Gruppo = NewsGroupContractReply;
  Sottogruppo = k;
  if (k == 0) {
    // ReplyKind is the Sottogruppo, and each kind has its own test for the variant: comparison
    // mode for 0, Action for 1, the player's club for a withdrawal. Kinds without a test use
    // Sezione 1.
    Sezione = e.ComparisonMode ? 2 : 1;
  } else if (k == 1) {
    Sezione = e.Action == 1 ? 1 : 2;
  } else if (k == ContractReplyWithdrawn) {
    // A player under contract at another club stays where he is.
    const int club = e.PlayerRecord.Idsquadra;
    Sezione = club != 0 && club != e.ClubRecord.Id ? 2 : 1;
  } else {
    Sezione = 1;
  }
}

void NewsContractReply::LoadData() {
  const ContractEvaluator& e = *state_;
  SetTeamNameForms(&club_, e.ClubRecord.Nome, e.ClubRecord.Articoli);
  CopyText(firstName_, e.PlayerRecord.Nome);
  CopyText(surname_, e.PlayerRecord.Cognome);
  requestedStatus_ = RequestedStatusText(e.RequestedStatus);
  requestedSalary_ = SalaryInEuro(e.RequestedSalary);
  requestedYears_ = std::to_string(e.RequestedYears);
  requestedLength_ = SeasonsText(e.RequestedYears);
  // Byte F9 is the "ù" of Latin-1. The space after it ends the hex escape, which would otherwise
  // take in a following hex digit. Without the clause the token simply vanishes from the sentence.
  requestedClause_ = e.RequestedClause ? ", pi\xF9 la clausola 'USA Escape'" : "";
  offeredStatus_ = OfferedStatusText(e.OfferStatus);
  offeredSalary_ = SalaryInEuro(e.OfferSalary);
  offeredYears_ = std::to_string(e.OfferYears);
  offeredLength_ = SeasonsText(e.OfferYears);
}

std::string NewsContractReply::ResolvePlaceholder(const std::string& token) {
  std::string text;
  // The prefixes S1 and S2 keep the tokens of the two clubs apart.
  if (ResolveTeamToken(token, "S1", club_, false, &text)) return text;
  if (ResolveTeamToken(token, "S2", second_, false, &text)) return text;
  if (token == "[Pnome]") return firstName_;
  if (token == "[Pcognome]") return surname_;
  if (token == "[RICstatus]") return requestedStatus_;
  if (token == "[RICstipendio]") return requestedSalary_;
  if (token == "[RICanni]") return requestedYears_;
  if (token == "[RICdurata]") return requestedLength_;
  if (token == "[RICclausola]") return requestedClause_;
  if (token == "[OFFstipendio]") return offeredSalary_;
  if (token == "[OFFanni]") return offeredYears_;
  if (token == "[OFFdurata]") return offeredLength_;
  if (token == "[OFFstatus]") return offeredStatus_;
  return token;
}
