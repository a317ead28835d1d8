// The words and sentences of the negotiations screen: where a club-to-club
// negotiation stands and where a player's contract talk stands.
#include <cctype>
#include <cstdio>
#include <string>

#include "market/ContractTalks.h"
#include "market/NegotiationsScreen.h"
#include "market/TransferTalks.h"

namespace {

// Lower-cases a club's article or preposition for use inside a sentence; callers add the name
// afterwards, so its capitals survive. The cast to unsigned char matters because std::tolower is
// undefined for negative values, which accented single-byte characters would give where char is
// signed.
std::string Lower(const char* text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The arguments go straight into a C variadic call, so strings must be passed as c_str() and not
// as std::string. A temporary such as Art(s) lives until the end of the full expression, long
// enough for the text to be copied.
template <typename... A>
std::string Format(const char* format, A... args) {
  // Holds 511 characters and the terminator; snprintf cuts a longer sentence short instead of
  // overrunning the buffer.
  char text[512];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// "<art><name>" and its lower-cased twin, the two pieces most sentences use.
std::string Art(const TeamNameForms& t) { return std::string(t.article) + t.name; }
// No separator is put between article and name, so a space or an apostrophe has to come with the
// article itself.
std::string ArtLc(const TeamNameForms& t) { return Lower(t.article) + t.name; }
std::string DiLc(const TeamNameForms& t) { return Lower(t.diForm) + t.name; }

// The format must hold exactly two %s, filled by a and then b. Swapped arguments still compile and
// simply reverse the roles of the two clubs.
std::string Sentence2(const char* format, const std::string& a, const std::string& b) {
  return Format(format, a.c_str(), b.c_str());
}

}  // namespace

// A type without a word gives an empty string, not null, so the result can be printed as it is.
const char* NegotiationTypeWord(int tipo) {
  switch (tipo) {
    case NegotiationExchange:
      return "SCAMBIO";
    case NegotiationFreeAgent:
      return "FREEAGENT";
    case NegotiationRenewal:
      return "RINNOVO";
    case NegotiationStaff:
      return "STAFF";
    default:
      return "";
  }
}

// Groups the progress codes into a few words for display. The codes shown as FALLITA or
// ABBANDONATA are exactly those PurgeClosedNegotiations deletes from Trattative, so a new code for
// a failed deal has to be considered in both places.
const char* NegotiationStateWord(int progresso) {
  switch (progresso) {
    case 1:
      return "VALUTAZIONE";
    case 2:
    case 3:
      return "INCONTRO";
    case 5:
    case 6:
    case 7:
    case 8:
    case 93:
    case 94:
    case 95:
    case 96:
    case 97:
    case 98:
      return "FALLITA";
    case 10:
    case 11:
      return "ABBANDONATA";
    case 50:
    case 88:
      return "CONTRATTI";
    case 90:
    case 91:
      return "DEFINITA";
    case 92:
      return "UFFICIALE";
    case 100:
      return "CONCLUSA";
    // Codes outside the groups, such as 4 or 9, show as not available.
    default:
      return "N.D.";
  }
}

const char* TalkStatusWord(int status) {
  static const char* const kWords[] = {"Nessuno", "Leader",  "Titolare", "Sesto Uomo",
                                       "Riserva", "Giovane", "Non Utile"};
  // The range check comes before the indexing: 0 to 6 match the seven words, with 0 meaning no
  // place, and anything else gives an empty string.
  return status >= 0 && status <= 6 ? kWords[status] : "";
}

bool CanProposeClubMeeting(int progresso) { return progresso == TransferAwaitingMeeting; }
// Depends on the numeric order of the codes: whatever lies below TransferOfficial passes, so a new
// code's number also decides whether the deal can be cancelled.
bool CanCancelNegotiation(int progresso) { return progresso < TransferOfficial; }

// Writes the sentence for a club negotiation, with s as the sender and r as the receiver. It
// returns false and leaves *text untouched when the state, or the type within that state, has no
// sentence, so the caller must check the result before using the text. The player counts only
// choose between wordings.
bool TransferStatusSentence(std::string* text, int progresso, int tipo, const TeamNameForms& s,
                            const TeamNameForms& r, bool humanSender, int requestedPlayers,
                            int offeredPlayers) {
  // The club that acts first in the sentence and the other one, where the
  // sentence turns on who opened the negotiation.
  const TeamNameForms& first = humanSender ? r : s;
  // With a human sender, second is the human's club: if Alfa is the sender and Beta the receiver,
  // the waiting sentence reads that Beta waits for Alfa to propose a meeting. Otherwise the roles
  // turn round and Alfa waits for Beta.
  const TeamNameForms& second = humanSender ? s : r;
  std::string out;
  switch (progresso) {
    case TransferEvaluating:
      out = Sentence2("%s sta valutando l'offerta %s.", Art(r), DiLc(s));
      break;
    case TransferMeetingSet:
      out = Sentence2("%s e %s si incontreranno nei prossimi giorni per continuare la trattativa.", Art(s),
                      ArtLc(r));
      break;
    case TransferAwaitingMeeting:
      out = Sentence2("%s attende che %s proponga un incontro per proseguire la trattativa.", Art(first),
                      ArtLc(second));
      break;
    case TransferRefusedTooLow:
      out = Sentence2("%s ha rifiutato l'offerta %s ritenendola troppo bassa.", Art(r), DiLc(s));
      break;
    case TransferRefusedPlayers:
      // The reason given follows what was offered: with no players the sum was too low, with one
      // the player was not important enough, and any other count takes the plural.
      if (offeredPlayers == 0)
        out = Sentence2("%s ha rifiutato l'offerta %s ritenendo la somma insufficiente.", Art(r), DiLc(s));
      else if (offeredPlayers == 1)
        out = Sentence2(
            "%s ha rifiutato l'offerta %s perch\xE9"
            " non ritiene il giocatore offerto in cambio troppo importante.",
            Art(r), DiLc(s));
      else
        out = Sentence2(
            "%s ha rifiutato l'offerta %s perch\xE9"
            " non ritiene i giocatori coinvolti nella trattativa troppo "
            "importanti.",
            Art(r), DiLc(s));
      break;
    case TransferCoachVeto:
      // Uses Format directly because the second piece is a plain literal. Only a count of exactly
      // 1 gives the singular.
      out = Format("L'allenatore %s ha posto il veto sulla trattativa in quanto non intende rinunciare %s.",
                   // The coach of the club: "L'allenatore della Pallacanestro ...".
                   DiLc(r).c_str(), requestedPlayers == 1 ? "al suo giocatore" : "ai suoi giocatori");
      break;
    case TransferLapsed:
      // The club that should have made contact: the receiver, or the human sender.
      out = Sentence2(
          "La trattativa \xE8"
          " saltata poich\xE9"
          " %s non ha contattato %s per proseguire la trattativa",
          ArtLc(humanSender ? s : r), ArtLc(humanSender ? r : s));
      break;
    case TransferSenderGaveUp:
      // A sale for money alone is no exchange of players.
      out = Sentence2(offeredPlayers == 0
                          ? "%s ha rinunciato alla trattativa, stante il rifiuto opposto %s"
                          : "%s ha rinunciato allo scambio di giocatori, stante il rifiuto opposto %s",
                      Art(s), Lower(r.daForm) + r.name);
      break;
    case TransferRoleFilled:
      // Only the first club is named: the receiver when the sender is human, otherwise the sender.
      out = Format(
          "%s ha abbandonato la trattativa dopo aver acquistato un altro giocatore nello stesso ruolo di "
          "quello "
          "richiesto.",
          Art(first).c_str());
      break;
    case TransferContractTalks:
      // An exchange names both clubs. For a free agent or a renewal only the sender appears, as
      // the club that talks with the player. Other types, staff among them, have no sentence here
      // and return false.
      if (tipo == NegotiationExchange)
        out = Sentence2(
            "%s e %s stanno discutendo i termini dei contratti con i giocatori coinvolti nella trattativa.",
            Art(s), ArtLc(r));
      else if (tipo == NegotiationFreeAgent)
        out = Format("%s e il giocatore discuteranno del contratto nei prossimi giorni.", Art(s).c_str());
      else if (tipo == NegotiationRenewal)
        out = Format("%s e il giocatore discuteranno del rinnovo del contratto nei prossimi giorni.",
                     Art(s).c_str());
      else
        return false;
      break;
    case TransferContractTalksLong:
      if (tipo == NegotiationExchange)
        out = Sentence2("%s e %s faticano a trovare l'accordo economico con i giocatori.", Art(s), ArtLc(r));
      else if (tipo == NegotiationFreeAgent)
        out = Format("%s e il giocatore stanno ancora discutendo del contratto.", Art(s).c_str());
      else if (tipo == NegotiationRenewal)
        out = Format("%s e il giocatore trattano ad oltranza del rinnovo del contratto.", Art(s).c_str());
      else
        return false;
      break;
    case TransferAgreed:
      out =
          "Entrambe le squadre hanno trovato l'accordo con i giocatori, si attende l'ufficializzazione della "
          "trattativa.";
      break;
    case TransferAuthorised:
      out = Sentence2("%s ha autorizzato %s a ufficializzare la trattativa mediante comunicato stampa.",
                      Art(r), ArtLc(s));
      break;
    case TransferOfficial:
      // The same split by type as for the contract talks, with false again for a type that has no
      // wording.
      if (tipo == NegotiationExchange)
        out = Sentence2("%s ha ufficializzato lo scambio di giocatori con %s. Domani le presentazioni.",
                        Art(s), ArtLc(r));
      else if (tipo == NegotiationFreeAgent)
        out = Format(
            "Il giocatore ha firmato con %s: si aggregher\xE0"
            " alla squadra da domani.",
            ArtLc(s).c_str());
      else if (tipo == NegotiationRenewal)
        out = Format("%s ha raggiunto l'accordo col giocatore per il rinnovo.", Art(s).c_str());
      else
        return false;
      break;
    case TransferPlayerRefused:
      if (tipo == NegotiationExchange)
        out =
            "La trattativa \xE8"
            " fallita dopo che uno dei giocatori coinvolti ha rifiutato il trasferimento.";
      else if (tipo == NegotiationFreeAgent)
        out = Format("Il giocatore ha rifiutato la proposta %s%s.", s.diForm, s.name);
      else if (tipo == NegotiationRenewal)
        out = Format("Il giocatore non ha accettato il rinnovo propostogli %s%s.", s.daForm, s.name);
      else
        return false;
      break;
    case TransferSenderWithdrew:
    case TransferReceiverWithdrew:
      // The two withdrawals share one sentence, and the code itself tells which club pulled out.
      out = Format("%s ha abbandonato in extremis la trattativa.",
                   Art(progresso == TransferSenderWithdrew ? s : r).c_str());
      break;
    case TransferSenderBoardVeto:
    case TransferReceiverBoardVeto:
      // Here too the code picks the club, this time the one whose board refused its consent.
      out = Format(
          "%s ha dovuto abbandonare la trattativa poich\xE9"
          " la dirigenza non ha dato il nulla osta.",
          Art(progresso == TransferSenderBoardVeto ? s : r).c_str());
      break;
    case TransferPlayerSignedElsewhere:
      out =
          "La trattativa \xE8"
          " fallita poich\xE9"
          " uno dei giocatori ha preferito accettare l'offerta di un'altra "
          "squadra.";
      break;
    case TransferCompleted:
      if (tipo == NegotiationExchange)
        out =
            "La trattativa \xE8"
            " stata completata con successo";
      else if (tipo == NegotiationFreeAgent)
        out = Format(
            "Il giocatore si \xE8"
            " accasato %s%s in seguito all'esito positivo della trattativa.",
            s.aForm, s.name);
      else if (tipo == NegotiationRenewal)
        out = Format("Il giocatore ha rinnovato il suo contratto con %s", ArtLc(s).c_str());
      else
        return false;
      break;
    default:
      return false;
  }
  *text = out;
  // Reached only through a break, after a case has filled out; the cases without a sentence have
  // already returned.
  return true;
}

// Unlike TransferStatusSentence this one has a sentence for whatever code it gets, so there is no
// failure to check. Where the player opens the sentence the club's forms are lower-cased, because
// they fall in the middle of it.
std::string ContractStatusSentence(int progresso, const std::string& player, const TeamNameForms& t) {
  const char* p = player.c_str();
  switch (progresso) {
    case ContractMeetingSet:
      return Format("%s e %s si incontreranno nei prossimi giorni per trattare.", p, ArtLc(t).c_str());
    case ContractAwaitingMeeting:
      return Format("%s attende che %s proponga un incontro per discutere del contratto", p,
                    ArtLc(t).c_str());
    case ContractNotInterested:
      return Format(
          "%s ha rifiutato il trasferimento %s%s perch\xE9"
          " non interessato",
          p, Lower(t.aForm).c_str(), t.name);
    case ContractLapsed:
      return Format(
          "A causa del lungo silenzio da parte %s, l'accordo con %s non \xE8"
          " stato raggiunto.",
          ArtLc(t).c_str(), p);
    case ContractTermsRefused:
      return Format("%s ha rifiutato la proposta economica %s ritenendola inadeguata.", p, DiLc(t).c_str());
    // The player turned down all the clubs, so no single club is named and t plays no part.
    case ContractRefusedAll:
      return Format(
          "%s ha detto no a tutte le squadre che lo cercavano, preferisce rimanere nella sua attuale "
          "squadra.",
          p);
    case ContractRenewalRefused:
      return Format(
          "%s ha rifiutato il nuovo contratto offertogli %s%s per prolungare la permanenza nella squadra.", p,
          Lower(t.daForm).c_str(), t.name);
    // The club opens this sentence, so it takes the capitalised article and comes before the
    // player in the arguments.
    case ContractWithdrawn:
      return Format("%s ha deciso di non proseguire la discussione del contratto di %s.", Art(t).c_str(), p);
    case ContractLostToRival:
      return Format("%s ha accettato l'offerta di un'altra squadra, rifiutando la proposta %s", p,
                    DiLc(t).c_str());
    case ContractAgreed:
      return Format("%s e %s hanno raggiunto un accordo per la firma del contratto.", p, ArtLc(t).c_str());
    // Takes the day scores, which start at ContractFirstDayScore: a talk at 101 or 140 is an offer
    // the player is still weighing. Any other code without a case of its own gets this sentence as
    // well, so a new state needs its own case above.
    default:
      return Format(
          "%s sta valutando le offerte pervenutegli dalle squadre con cui \xE8"
          " in trattativa.",
          p);
  }
}
