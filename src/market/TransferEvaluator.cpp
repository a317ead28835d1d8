// A computer club in a transfer negotiation: its answer to an offer, the
// offers it composes, and the live meeting with a human manager.

#include "finance/WageRoom.h"
#include "market/TransferEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "club/PlayerReleases.h"
#include "club/TransferObjectives.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "market/ContractTalks.h"
#include "market/TransferCompletion.h"
#include "market/TransferTalks.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "squad/SquadStatus.h"

namespace {

// How many players of a squad play each role.
#define SquadRoleCountRow_COLUMNS(C) \
  C(Ruolo, DbInt, "Ruolo")           \
  C(Players, DbInt, "COUNT(*)")
DB_RECORD(SquadRoleCountRow)

// The squad's players of one role, as an offer picks them.
#define SquadRolePlayerRow_COLUMNS(C)  \
  C(Idgiocatore, DbInt, "IdGiocatore") \
  C(Generale, DbInt, "Generale")       \
  C(Status, DbInt, "Status")           \
  C(Flessibilita, DbInt, "Flessibilita")
DB_RECORD(SquadRolePlayerRow)

constexpr int kRoles = 5;
constexpr int kMaxOfferedPlayers = 3;
constexpr int kKeptSquad = 12;          // players a club keeps when it pays with players
constexpr int kPickMargin = 150;        // a player worth this much more than what is left is not offered
constexpr int kEnoughValueLeft = 200;   // below it no more players are offered
constexpr int kValueMoney = 1000;       // money per point of value left
constexpr int kMinimumMoney = 30000;    // a money-only offer below it ...
constexpr int kMoneyOnlyOffer = 50000;  // ... becomes this
constexpr int kMoneyStep = 10000;       // offers are made in whole tens of thousands
constexpr int kLastMeeting = 2;         // meetings held when the third one starts

// A player's worth: how far he stands from an average player, squared.
int PlayerValue(int generale) { return (generale - 50) * (generale - 50); }

// Opens `players` on the three ids (0 matches nobody) and sums their worth.
int ReadPlayersValue(GiocatoriRow21& players, int a, int b, int c) {
  BaseQueryText(5);
  players.Open(AppendQueryText("%s WHERE IdGiocatore IN(?,?,?)"), a, b, c);
  int value = 0;
  for (; !players.Eof(); players.MoveNext()) value += PlayerValue(players.Generale);
  return value;
}

void LoadOffer(TransferOffer& offer, const TrattativeRow24b& row) {
  offer = {row.RIC1, row.RIC2, row.RIC3, row.OFF1, row.OFF2, row.OFF3, row.OFFSoldi};
}

int RoundDownToMoneyStep(int money) { return money / kMoneyStep * kMoneyStep; }

// Whether both boards would pass the roles of the offer of the requested
// players for the `pickedCount` players picked and `candidate`.
bool BoardsTakeWith(int sender, int seller, TransferOffer offer, const int picked[], int pickedCount,
                    int candidate) {
  int off[kMaxOfferedPlayers] = {};
  std::copy(picked, picked + pickedCount, off);
  off[pickedCount] = candidate;
  offer.OFF1 = off[0];
  offer.OFF2 = off[1];
  offer.OFF3 = off[2];
  return BoardsKeepTheRoles(sender, seller, offer, NegotiationExchange, 0);
}

}  // namespace

int TransferEvaluator::AnswerOffer(TrattativeRow24b& row) {
  Row = &row;
  LoadOffer(Offer, row);
  const int requested = ReadPlayersValue(Requested, Offer.RIC1, Offer.RIC2, Offer.RIC3);
  const int offered = ReadPlayersValue(Offered, Offer.OFF1, Offer.OFF2, Offer.OFF3);
  // A club with money to spare sells to another computer club for players,
  // not for money: selling its starters for money it did not need, it piled
  // up money and fielded reserves until its board met again the next summer.
  // A manager's money still counts, and so does the money for a star that a
  // club outside the leagues lets go: the buyers with money to spare pay in
  // money, and asking players for him it kept him for good.
  const bool forPlayersOnly =
      ClubHasMoneyToSpare(row.Destinatario) && UserSlotOfTeam(row.Mittente) <= 0 && !LetsStarGo(row.RIC1);
  const int money = forPlayersOnly ? 0 : Offer.OFFSoldi;
  const int w = GameRand() % 100 - 50 - money / 800 - offered + requested;
  int answer = TransferContractTalks;
  if (w > 600) {
    answer = TransferCoachVeto;
  } else if (w > 400) {
    answer = TransferRefusedPlayers;
  } else if (w > 300) {
    answer = TransferRefusedTooLow;
  } else if (w > 100) {
    answer = TransferMeetingSet;
  }
  row.SetField("Progresso", answer);
  row.Update();
  row.RefreshRow();
  return answer;
}

void TransferEvaluator::BuildOffer(int sender) {
  BaseQueryText(5);
  Requested.Open(AppendQueryText("%s WHERE IdGiocatore IN(?,?,?)"), Offer.RIC1, Offer.RIC2, Offer.RIC3);
  if (!Requested.Eof() && Requested.Idsquadra == 0) {
    Offer.OFF1 = Offer.OFF2 = Offer.OFF3 = Offer.OFFSoldi = 0;
    return;
  }
  // The value still to be paid, and how crowded each role would be. A club
  // outside the leagues with three stars takes no star in exchange: paid
  // with them, it kept the four it was letting go.
  const int seller = Requested.Eof() ? 0 : Requested.Idsquadra;
  int value = 0;
  int count[kRoles + 1] = {};
  int squadAfter = 0;
  int requestedCount = 0;
  for (; !Requested.Eof(); Requested.MoveNext()) {
    value += PlayerValue(Requested.Generale);
    ++requestedCount;
    ++squadAfter;
    if (Requested.Ruolo >= 1 && Requested.Ruolo <= kRoles) ++count[Requested.Ruolo];
  }
  {
    SquadRoleCountRow roles;
    roles.Open("SELECT Ruolo, COUNT(*) FROM Giocatori WHERE IdSquadra=? GROUP BY Ruolo", sender);
    for (; !roles.Eof(); roles.MoveNext()) {
      squadAfter += roles.Players;
      if (roles.Ruolo >= 1 && roles.Ruolo <= kRoles) count[roles.Ruolo] += roles.Players;
    }
  }
  // The club pays with players only while it keeps twelve: paying for one
  // player with two or three of its own, a short squad bought itself
  // shorter, down to seven. A club with money to spare pays in money a
  // seller that still keeps twelve: paying with players, it kept its money
  // and it was the richest that grew richer.
  const bool paysInMoney =
      ClubHasMoneyToSpare(sender) && ClubSquadSize(seller) - requestedCount >= kKeptSquad;
  const int maxPicks = paysInMoney ? 0 : std::clamp(squadAfter - kKeptSquad, 0, kMaxOfferedPlayers);
  const bool sellerTakesNoStar = TakesNoMoreStars(seller);
  // A player offered must be willing to join the seller: one who would not
  // refuses it at his contract talk, and the deal fails where neither club
  // sees it coming.
  SquadreRow15 sellerClub;
  BaseQueryText(7);
  sellerClub.Open(AppendQueryText("%s WHERE Id=?"), seller);
  const auto willJoinSeller = [&sellerClub](const SquadRolePlayerRow& player) {
    return !sellerClub.Eof() &&
           PlayerWillMove(player.Generale, player.Flessibilita, sellerClub.Generale, sellerClub.Girone);
  };

  // Raid the roles from the most crowded (five players) down to those of
  // two; among equally crowded roles the order turns from a random start.
  int picked[kMaxOfferedPlayers] = {};
  int pickedCount = 0;
  int i = GameRand() % kRoles;
  int level = 5;
  bool done = false;
  while (!done) {
    for (int step = 0; step < kRoles; ++step) {
      i = (i + 1) % kRoles;
      const int role = i + 1;
      if (!done && count[role] == level && level > 1) {
        SquadRolePlayerRow squad;
        squad.Open(
            "SELECT IdGiocatore, Generale, Status, Flessibilita FROM Giocatori WHERE Giocatori.IdSquadra=? "
            "AND Giocatori.Ruolo=? ORDER by Giocatori.Generale DESC",
            sender, role);
        // A player goes into the offer only when both boards would pass the
        // deal's roles with him in it: a crowded role's player offered to a
        // seller that held four of his role had its board refuse the deal
        // once the clubs had agreed and every player had talked terms.
        for (; !squad.Eof(); squad.MoveNext()) {
          const int worth = PlayerValue(squad.Generale);
          bool already = false;
          for (int k = 0; k < pickedCount; ++k) already = already || picked[k] == squad.Idgiocatore;
          if (pickedCount < maxPicks && value + kPickMargin > worth && !already &&
              squad.Status != StatusLeader && !(sellerTakesNoStar && squad.Generale >= kStarRating) &&
              willJoinSeller(squad) &&
              BoardsTakeWith(sender, seller, Offer, picked, pickedCount, squad.Idgiocatore)) {
            picked[pickedCount++] = squad.Idgiocatore;
            value -= worth;
            --count[role];
          }
        }
      }
      if (pickedCount == maxPicks || value < kEnoughValueLeft || level == 0) done = true;
    }
    --level;
  }

  int money = value >= 0 ? value * kValueMoney : 0;
  Offer.OFF1 = picked[0];
  Offer.OFF2 = picked[1];
  Offer.OFF3 = picked[2];
  if (money < kMinimumMoney && pickedCount == 0) money = kMoneyOnlyOffer;
  Offer.OFFSoldi = RoundDownToMoneyStep(money);
}

int TransferEvaluator::ReviseOffer(int code, TrattativeRow24b& row) {
  Row = &row;
  const int requested = ReadPlayersValue(Requested, Offer.RIC1, Offer.RIC2, Offer.RIC3);
  const int offered = ReadPlayersValue(Offered, Offer.OFF1, Offer.OFF2, Offer.OFF3);
  const int d = requested - Offer.OFFSoldi / 2000 - offered;
  const int t = GameRand() / 150 - 75;
  if (code == TransferActionAskPlayers) {
    if (d <= t) return 0;
    BuildOffer(row.Mittente);
    return 1;
  }
  if (code == TransferActionAskMoney) {
    if (d <= t) return 0;
    // The club names a new sum: 50,000 to 90,000 more.
    const int raise = GameRand() % 50 + 50;
    Offer.OFFSoldi += RoundDownToMoneyStep(raise * 1000);
    return 1;
  }
  return 0;
}

void TransferEvaluator::PrepareMeeting(TrattativeRow24b& row) {
  Row = &row;
  LoadOffer(Offer, row);
  ReadPlayersValue(Requested, Offer.RIC1, Offer.RIC2, Offer.RIC3);
  ReadPlayersValue(Offered, Offer.OFF1, Offer.OFF2, Offer.OFF3);
  BaseQueryText(7);
  Clubs.Open(AppendQueryText("%s WHERE Id IN(%d,%d)", row.Mittente, row.Destinatario));
  const int computerClub = UserSlotOfTeam(row.Mittente) > 0 ? row.Destinatario : row.Mittente;
  BaseQueryText(4);
  CoachStaff.Open(
      AppendQueryText("%s WHERE Squadra=%d AND (Ruolo=1 OR Ruolo=2) ORDER BY Ruolo", computerClub));
  Exchanges = 0;
  Answer = 0;
  NewsTransferReply().RenderBodyText(*this);
}

int TransferEvaluator::HoldMeeting() {
  TrattativeRow24b& row = *Row;
  const int withdrawal = UserSlotOfTeam(row.Mittente) > 0 ? TransferReceiverWithdrew : TransferSenderWithdrew;
  const auto meetOrLapse = [&row] {
    return row.Incontri == kLastMeeting ? TransferLapsed : TransferMeetingSet;
  };
  const auto meetLaterOrLapse = [&row] {
    if (row.Incontri == kLastMeeting) return int(TransferLapsed);
    return GameRand() % 100 + 1 > 80 ? int(TransferAwaitingMeeting) : int(TransferMeetingSet);
  };

  bool final = false;
  switch (Action) {
    case TransferActionOffer:
      switch (AnswerOffer(row)) {
        case TransferCoachVeto:
          Answer = withdrawal;
          final = true;
          break;
        case TransferRefusedPlayers:
          Answer = TransferAnswerPlayersUnwanted;
          break;
        case TransferRefusedTooLow:
          Answer = TransferAnswerTooLow;
          break;
        case TransferMeetingSet:
          if (row.Incontri == kLastMeeting) {
            Answer = TransferLapsed;
          } else {
            Answer = GameRand() % 100 > 80 ? TransferAwaitingMeeting : TransferMeetingSet;
          }
          final = true;
          break;
        default:
          Answer = TransferContractTalks;
          final = true;
          break;
      }
      break;
    case TransferActionAskPlayers:
    case TransferActionAskMoney:
      if (ReviseOffer(Action, row) == 1) {
        Answer = TransferAnswerRevised;
      } else {
        const int x = GameRand() % 100 + 1;
        if (x < 20) {
          Answer = withdrawal;
          final = true;
        } else if (x <= 70) {
          Answer = TransferAnswerRevised;
        } else {
          Answer = meetOrLapse();
          final = true;
        }
      }
      break;
    case TransferActionMeetAgain:
      Answer = meetOrLapse();
      final = true;
      break;
    case TransferActionAccept:
    case TransferActionSenderWithdraws:
    case TransferActionReceiverWithdraws:
      Answer = Action;
      final = true;
      break;
    default:
      break;
  }
  ++Exchanges;
  if (!final && Exchanges == 3) {
    Answer = meetLaterOrLapse();
    final = true;
  }

  NewsTransferReply().RenderBodyText(*this);
  const std::string words = g_QueryText;
  if (final) {
    row.SetField("Progresso", Answer);
    row.SetField("Incontri", row.Incontri + 1);
    row.SetField("LastUpdate", g_CurrentDate);
    row.SetField("ProxUpdate", Answer == TransferMeetingSet
                                   ? std::floor(NextMeetingDate(row.Mittente, row.Destinatario))
                                   : 0.0);
    row.Update();
    row.RefreshRow();
    if (Answer == TransferContractTalks) {
      for (int player : {row.RIC1, row.RIC2, row.RIC3}) {
        if (player != 0) OpenContractNegotiation(row.Id, player, row.Mittente, row.Destinatario);
      }
      for (int player : {row.OFF1, row.OFF2, row.OFF3}) {
        if (player != 0) OpenContractNegotiation(row.Id, player, row.Destinatario, row.Mittente);
      }
    }
    row.RefreshRow();
    NewsTransferTalks().PostTalksUpdate(row, 0);
    std::snprintf(g_QueryText, sizeof g_QueryText, "%s", words.c_str());
  }
  return Answer;
}
