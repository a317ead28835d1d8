#pragma once
// The base of the news kinds. A poster builds an item of the matching kind,
// hands it the event through one of the kind's post operations and drops it;
// the item chooses its recipients, sets its template key, reads what its
// texts need, picks a random subject and body template of its key from
// Stringhe, fills their placeholders and writes one News row per recipient.

#include <string>

#include "setup/SetupGlobals.h"

constexpr int kNewsBodySize = 2000;    // 1999 characters and the zero
constexpr int kNewsSubjectSize = 200;  // 199 characters and the zero
constexpr int kNewsTokenMaxLength = 19;

// The news kinds by Gruppo; the manager notices of kinds 1 and 2 use 101 and 102.
enum NewsGroup {
  NewsGroupTransferTalks = 1,
  NewsGroupContractTalks = 2,
  NewsGroupScouting = 3,
  NewsGroupCompetitionResult = 4,
  NewsGroupCoachCareer = 5,
  NewsGroupSeasonObjective = 6,
  NewsGroupFinance = 7,
  NewsGroupPlayerContract = 8,
  NewsGroupCompetitionDraw = 9,
  NewsGroupContractReply = 10,
  NewsGroupTransferReply = 11,
  NewsGroupTransferRumour = 12,
  NewsGroupTransferNotice = 101,
  NewsGroupContractNotice = 102,
};

// TipoNews: how much a message matters to one manager.
enum NewsImportance {
  NewsNone = 0,
  NewsNeedsAnswer = 1,
  NewsOwnClub = 2,
  NewsOfInterest = 3,
};

// Idform: the action buttons the desk offers with a message.
enum NewsForm {
  NewsFormNone = 0,
  NewsFormEvaluateOffer = 1,
  NewsFormOfficialise = 2,
  NewsFormContractMeeting = 3,
  NewsFormTransferMeeting = 4,
  NewsFormJobOffer = 5,
  NewsFormRenewalOffer = 6,
  NewsFormFinance = 7,
  NewsFormDraw = 8,
};

class NewsItem {
 public:
  NewsItem();
  virtual ~NewsItem() = default;
  NewsItem(const NewsItem&) = delete;
  NewsItem& operator=(const NewsItem&) = delete;

  // Recipients, key, data, subject, body and rows; an item nobody gets is
  // dropped before anything is read.
  void Post();
  // For notices whose key, recipients and forms are already set: data,
  // subject, body and rows (no row when nobody is a recipient).
  void PostPrepared();
  // Key, data and body only.
  void ComposeBody();

  // Picks a random template of the key (Elemento 1 subject, 2 body) and
  // expands it into Oggetto or Testo.
  void BuildSubject();
  void BuildBody();
  // One News row for every slot 1..g_NumManagers with TipoNews above 0.
  void WriteRows();

  // Expands a template: every bracketed token is replaced by the kind's text
  // for it, as text; a token still open at the end is dropped. The result is
  // cut to `limit` characters.
  std::string ExpandTemplate(const std::string& text, std::size_t limit);
  // The text of one token, brackets included; a token the kind does not know
  // comes back unchanged.
  virtual std::string ResolvePlaceholder(const std::string& token) = 0;

  double DataNews;
  int TipoNews[kMaxManagers + 1];  // by slot; element 0 unused
  char Testo[kNewsBodySize];
  char Oggetto[kNewsSubjectSize];
  int ConcernedManager;  // the slot of the club's manager, -1 none, 0 not set
  int Idform[kMaxManagers + 1];
  bool Sbloccata;
  int IdAssociato;
  int Gruppo;
  int Sottogruppo;
  int Sezione;
  int IdGiocatore[7];  // 1..6; element 0 unused

 protected:
  virtual void LoadData() = 0;
  virtual void SetKey() = 0;
  virtual void ChooseRecipients() = 0;

  // Composes the body and copies it into g_QueryText (the reply kinds).
  void RenderBodyIntoQueryText();
  // Clears TipoNews of every slot.
  void ClearRecipients();
  bool HasRecipients() const;

 private:
  // Reads the variants of the key for one element; false when there is none.
  bool ChooseTemplate(int elemento, std::string* text);
};
