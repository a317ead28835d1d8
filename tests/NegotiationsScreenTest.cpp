// The words and sentences of the negotiations screen and the contract pop-up.

#include <gtest/gtest.h>

#include <string>

#include "market/ContractPopup.h"
#include "market/NegotiationsScreen.h"

namespace {

// Pins the Italian wording of negotiation and contract states, and the yes/no rules beside it, to
// their numeric codes. Club turns a bare name and an article code into the forms that the sentence
// functions put into their text: 1 gives "Il", 2 "La" and 3 "L'". The sentence tests pass those
// forms with a state code and compare the whole result, while the word and button tests pass plain
// codes. The tests share no changing state, so they can run in any order.
TeamNameForms Club(const char* name, int articoli) {
  TeamNameForms forms{};
  SetTeamNameForms(&forms, name, articoli);
  return forms;
}

// Progresso, tipo and humanSender together select the sentence. In state 3 with humanSender false,
// the sender waits for the receiver to propose a meeting; with true the two clubs change places,
// as they do in states 8 and 11. States 50, 88, 92, 93 and 100 vary by tipo instead, with separate
// wording for 1, 2 and 3. The table fills these fields by position, so their order must match its
// rows.
struct TransferCase {
  int progresso;
  int tipo;
  bool humanSender;
  const char* sentence;
};

// The sender "La Virtus", the receiver "Il Varese"; two players asked, two
// offered.
const TransferCase kTransferCases[] = {
    {1, 1, false, "Il Varese sta valutando l'offerta della Virtus."},
    {2, 1, false, "La Virtus e il Varese si incontreranno nei prossimi giorni per continuare la trattativa."},
    {3, 1, false, "La Virtus attende che il Varese proponga un incontro per proseguire la trattativa."},
    {3, 1, true, "Il Varese attende che la Virtus proponga un incontro per proseguire la trattativa."},
    {5, 1, false, "Il Varese ha rifiutato l'offerta della Virtus ritenendola troppo bassa."},
    {6, 1, false,
     "Il Varese ha rifiutato l'offerta della Virtus perch\xE9"
     " non ritiene i giocatori coinvolti nella trattativa "
     "troppo importanti."},
    {7, 1, false,
     "L'allenatore del Varese ha posto il veto sulla trattativa in quanto non intende rinunciare ai suoi "
     "giocatori."},
    {8, 1, false,
     "La trattativa \xE8"
     " saltata poich\xE9"
     " il Varese non ha contattato la Virtus per proseguire la trattativa"},
    {8, 1, true,
     "La trattativa \xE8"
     " saltata poich\xE9"
     " la Virtus non ha contattato il Varese per proseguire la trattativa"},
    {10, 1, false, "La Virtus ha rinunciato allo scambio di giocatori, stante il rifiuto opposto dal Varese"},
    {11, 1, false,
     "La Virtus ha abbandonato la trattativa dopo aver acquistato un altro giocatore nello stesso ruolo di "
     "quello "
     "richiesto."},
    {11, 1, true,
     "Il Varese ha abbandonato la trattativa dopo aver acquistato un altro giocatore nello stesso ruolo di "
     "quello "
     "richiesto."},
    {50, 1, false,
     "La Virtus e il Varese stanno discutendo i termini dei contratti con i giocatori coinvolti nella "
     "trattativa."},
    {50, 2, false, "La Virtus e il giocatore discuteranno del contratto nei prossimi giorni."},
    {50, 3, false, "La Virtus e il giocatore discuteranno del rinnovo del contratto nei prossimi giorni."},
    {88, 1, false, "La Virtus e il Varese faticano a trovare l'accordo economico con i giocatori."},
    {88, 2, false, "La Virtus e il giocatore stanno ancora discutendo del contratto."},
    {88, 3, false, "La Virtus e il giocatore trattano ad oltranza del rinnovo del contratto."},
    {90, 1, false,
     "Entrambe le squadre hanno trovato l'accordo con i giocatori, si attende l'ufficializzazione della "
     "trattativa."},
    {91, 1, false,
     "Il Varese ha autorizzato la Virtus a ufficializzare la trattativa mediante comunicato stampa."},
    {92, 1, false,
     "La Virtus ha ufficializzato lo scambio di giocatori con il Varese. Domani le presentazioni."},
    {92, 2, false,
     "Il giocatore ha firmato con la Virtus: si aggregher\xE0"
     " alla squadra da domani."},
    {92, 3, false, "La Virtus ha raggiunto l'accordo col giocatore per il rinnovo."},
    {93, 1, false,
     "La trattativa \xE8"
     " fallita dopo che uno dei giocatori coinvolti ha rifiutato il trasferimento."},
    {93, 2, false, "Il giocatore ha rifiutato la proposta Della Virtus."},
    {93, 3, false, "Il giocatore non ha accettato il rinnovo propostogli Dalla Virtus."},
    {94, 1, false, "La Virtus ha abbandonato in extremis la trattativa."},
    {95, 1, false, "Il Varese ha abbandonato in extremis la trattativa."},
    {96, 1, false,
     "La Virtus ha dovuto abbandonare la trattativa poich\xE9"
     " la dirigenza non ha dato il nulla osta."},
    {97, 1, false,
     "Il Varese ha dovuto abbandonare la trattativa poich\xE9"
     " la dirigenza non ha dato il nulla osta."},
    {98, 1, false,
     "La trattativa \xE8"
     " fallita poich\xE9"
     " uno dei giocatori ha preferito accettare l'offerta di un'altra squadra."},
    {100, 1, false,
     "La trattativa \xE8"
     " stata completata con successo"},
    {100, 2, false,
     "Il giocatore si \xE8"
     " accasato Alla Virtus in seguito all'esito positivo della trattativa."},
    {100, 3, false, "Il giocatore ha rinnovato il suo contratto con la Virtus"},
};

TEST(NegotiationsScreen, TransferSentenceOfEveryState) {
  // The article codes belong with the table's text: 2 yields "La Virtus" and "della Virtus", 1
  // yields "Il Varese" and "del Varese". Changing a name or code here means rewriting the expected
  // sentences.
  const TeamNameForms s = Club("Virtus", 2), r = Club("Varese", 1);
  for (const TransferCase& c : kTransferCases) {
    // A fresh string for each row keeps one row's sentence from standing in for the next when
    // nothing is written.
    std::string text;
    EXPECT_TRUE(TransferStatusSentence(&text, c.progresso, c.tipo, s, r, c.humanSender, 2, 2)) << c.progresso;
    // The comparison is byte for byte, and accents are expected as single bytes, such as 0xE8 for
    // "è". The same sentence in UTF-8 would not match.
    EXPECT_EQ(text, c.sentence) << c.progresso << "/" << c.tipo << "/" << c.humanSender;
  }
}

// The refusals and the withdrawal after one speak of one player, or of the
// money when no player is offered.
TEST(NegotiationsScreen, RefusalSentencesForOnePlayerAndForMoneyAlone) {
  const TeamNameForms s = Club("Virtus", 2), r = Club("Varese", 1);
  // Each row asks for one player, so within states 6 and 10 the offered count alone changes the
  // wording. In state 6, offered 0 speaks of an insufficient sum and offered 1 of a single player,
  // where the two offered in the big table give the plural. In state 10, offered 0 gives up "alla
  // trattativa" and offered 1 "allo scambio di giocatori".
  const struct {
    int progresso, requested, offered;
    const char* sentence;
  } cases[] = {
      {6, 1, 0, "Il Varese ha rifiutato l'offerta della Virtus ritenendo la somma insufficiente."},
      {6, 1, 1,
       "Il Varese ha rifiutato l'offerta della Virtus perch\xE9"
       " non ritiene il giocatore offerto in cambio troppo importante."},
      {7, 1, 0,
       "L'allenatore del Varese ha posto il veto sulla trattativa in quanto non intende rinunciare al suo "
       "giocatore."},
      {10, 1, 0, "La Virtus ha rinunciato alla trattativa, stante il rifiuto opposto dal Varese"},
      {10, 1, 1, "La Virtus ha rinunciato allo scambio di giocatori, stante il rifiuto opposto dal Varese"},
  };
  for (const auto& c : cases) {
    std::string text;
    EXPECT_TRUE(TransferStatusSentence(&text, c.progresso, 1, s, r, false, c.requested, c.offered));
    EXPECT_EQ(text, c.sentence) << c.progresso << "/" << c.requested << "/" << c.offered;
  }
}

TEST(NegotiationsScreen, StatesWithoutSentenceLeaveTheTextAlone) {
  const TeamNameForms s = Club("Virtus", 2), r = Club("Varese", 1);
  // The first entry spells out std::pair because the bare braces after it have no type of their
  // own to deduce. Types matter as well as states: 50 has a sentence for types 1 to 3 but none for
  // 4, and 88 has none for type 0.
  for (const auto& [progresso, tipo] :
       {std::pair{0, 1}, {4, 1}, {99, 1}, {50, 4}, {88, 0}, {92, 4}, {93, 4}, {100, 4}}) {
    // Starting from a non-empty text shows that a false return neither clears nor overwrites what
    // the caller already had.
    std::string text = "prima";
    EXPECT_FALSE(TransferStatusSentence(&text, progresso, tipo, s, r, false, 2, 2))
        << progresso << "/" << tipo;
    EXPECT_EQ(text, "prima");
  }
}

TEST(NegotiationsScreen, ContractSentenceOfEveryState) {
  // Article code 3 is the elided form, which also joins the prepositions: "all'Olimpia",
  // "dell'Olimpia", "dall'Olimpia".
  const TeamNameForms t = Club("Olimpia", 3);  // "L'Olimpia"
  const struct {
    int progresso;
    const char* sentence;
  } cases[] = {
      {1, "Mario Rossi e l'Olimpia si incontreranno nei prossimi giorni per trattare."},
      {2, "Mario Rossi attende che l'Olimpia proponga un incontro per discutere del contratto"},
      {3,
       "Mario Rossi ha rifiutato il trasferimento all'Olimpia perch\xE9"
       " non interessato"},
      {4,
       "A causa del lungo silenzio da parte l'Olimpia, l'accordo con Mario Rossi non \xE8"
       " stato raggiunto."},
      {5, "Mario Rossi ha rifiutato la proposta economica dell'Olimpia ritenendola inadeguata."},
      {6,
       "Mario Rossi ha detto no a tutte le squadre che lo cercavano, preferisce rimanere nella sua attuale "
       "squadra."},
      {7,
       "Mario Rossi ha rifiutato il nuovo contratto offertogli dall'Olimpia per prolungare la permanenza "
       "nella "
       "squadra."},
      {93, "L'Olimpia ha deciso di non proseguire la discussione del contratto di Mario Rossi."},
      {99, "Mario Rossi ha accettato l'offerta di un'altra squadra, rifiutando la proposta dell'Olimpia"},
      {100, "Mario Rossi e l'Olimpia hanno raggiunto un accordo per la firma del contratto."},
      {0,
       "Mario Rossi sta valutando le offerte pervenutegli dalle squadre con cui \xE8"
       " in trattativa."},
      {101,
       "Mario Rossi sta valutando le offerte pervenutegli dalle squadre con cui \xE8"
       " in trattativa."},
  };
  // This function returns its text directly and has no failure result. States 0 and 101 therefore
  // still produce a sentence, the same one about weighing offers, whereas the transfer function
  // refuses state 0.
  for (const auto& c : cases) EXPECT_EQ(ContractStatusSentence(c.progresso, "Mario Rossi", t), c.sentence);
}

// The word in the grid does not decide the buttons. States 2 and 3 both read "INCONTRO", yet a
// meeting can be proposed only in 3; states 8 and 98 both read "FALLITA", yet only 8 can still be
// cancelled. Among the codes tried, cancelling is possible up to 91 and refused from 92 on.
TEST(NegotiationsScreen, GridWordsAndButtons) {
  const struct {
    int progresso;
    const char* word;
    bool meeting, cancel;
  } cases[] = {
      {1, "VALUTAZIONE", false, true}, {2, "INCONTRO", false, true},    {3, "INCONTRO", true, true},
      {4, "N.D.", false, true},        {8, "FALLITA", false, true},     {11, "ABBANDONATA", false, true},
      {88, "CONTRATTI", false, true},  {91, "DEFINITA", false, true},   {92, "UFFICIALE", false, false},
      {98, "FALLITA", false, false},   {100, "CONCLUSA", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(NegotiationStateWord(c.progresso), c.word) << c.progresso;
    EXPECT_EQ(CanProposeClubMeeting(c.progresso), c.meeting) << c.progresso;
    EXPECT_EQ(CanCancelNegotiation(c.progresso), c.cancel) << c.progresso;
  }
  // The array position is the type code. Codes 0 and 5 lie just outside the named types and must
  // give an empty string; EXPECT_STREQ would reject a null pointer there.
  const char* const types[] = {"", "SCAMBIO", "FREEAGENT", "RINNOVO", "STAFF", ""};
  for (int t = 0; t <= 5; ++t) EXPECT_STREQ(NegotiationTypeWord(t), types[t]);
  const char* const statuses[] = {"Nessuno", "Leader",  "Titolare", "Sesto Uomo",
                                  "Riserva", "Giovane", "Non Utile"};
  for (int s = 0; s <= 6; ++s) EXPECT_STREQ(TalkStatusWord(s), statuses[s]);
  // One past the last status gives an empty string, while 0 is a real entry, "Nessuno".
  EXPECT_STREQ(TalkStatusWord(7), "");
}

}  // namespace

namespace {

TEST(ContractPopup, RepliesThatEndTheTalkAndRequestedPlaces) {
  // Reply codes follow no simple range: 3 keeps the talk open between 2 and 4, which end it, and
  // 90 keeps it open while 93 ends it. They are not the talk's progresso either, since there 1 and
  // 2 stand for a meeting still to come, but as replies both end the talk.
  for (int reply : {1, 2, 4, 93, 99, 100, 101, 103}) EXPECT_TRUE(ContractReplyEndsTalk(reply)) << reply;
  for (int reply : {0, 3, 10, 20, 30, 40, 90}) EXPECT_FALSE(ContractReplyEndsTalk(reply)) << reply;
  // These words differ from those of TalkStatusWord for the same numbers, so the two functions
  // cannot replace each other: 4 is "Panchinaro" here and "Riserva" there, 0 is empty here and
  // "Nessuno" there, and 3 differs in a capital letter. Both 0 and 7 check the empty result at the
  // ends.
  const char* const words[] = {"",           "Leader",  "Titolare",       "Sesto uomo",
                               "Panchinaro", "Giovane", "Non importante", ""};
  for (int s = 0; s <= 7; ++s) EXPECT_STREQ(RequestedStatusWord(s), words[s]) << s;
}

}  // namespace
