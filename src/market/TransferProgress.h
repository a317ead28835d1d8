#pragma once
// The kinds and the states of a club-to-club transfer negotiation (table
// Trattative), as the market stores them and the news reads them.

// Trattative.TipoTrattativa.
enum NegotiationType {
  NegotiationExchange = 1,   // "SCAMBIO": a player of another club
  NegotiationFreeAgent = 2,  // "FREEAGENT": a player without a club
  NegotiationRenewal = 3,    // "RINNOVO": a new contract for one of the club's own players
  NegotiationStaff = 4,      // "STAFF": shown by the negotiations screen only
};

// Trattative.Progresso; no other value is stored.
enum TransferProgress {
  TransferEvaluating = 1,
  TransferMeetingSet = 2,
  TransferAwaitingMeeting = 3,
  TransferRefusedTooLow = 5,
  TransferRefusedPlayers = 6,
  TransferCoachVeto = 7,
  TransferLapsed = 8,
  TransferSenderGaveUp = 10,
  TransferRoleFilled = 11,
  TransferContractTalks = 50,
  TransferContractTalksLong = 88,
  TransferAgreed = 90,
  TransferAuthorised = 91,
  TransferOfficial = 92,
  TransferPlayerRefused = 93,
  TransferSenderWithdrew = 94,
  TransferReceiverWithdrew = 95,
  TransferSenderBoardVeto = 96,
  TransferReceiverBoardVeto = 97,
  TransferPlayerSignedElsewhere = 98,
  TransferCompleted = 100,
};

// The states of a deal not yet ended, from the first bid to the day it is
// carried out, as the list of an IN clause.
constexpr const char* kOpenDealStates = "1,2,3,50,88,90,91,92";
static_assert(TransferEvaluating == 1 && TransferMeetingSet == 2 && TransferAwaitingMeeting == 3 &&
                  TransferContractTalks == 50 && TransferContractTalksLong == 88 && TransferAgreed == 90 &&
                  TransferAuthorised == 91 && TransferOfficial == 92,
              "kOpenDealStates lists the open states");
