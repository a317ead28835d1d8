#pragma once
// The rows behind the new game's second step: the contract every club would
// offer each manager, the job offers, the managers' clubs and, on Avanti,
// each manager as his club's head coach. The screen and the headless driver
// share these functions.

#include "setup/SetupGlobals.h"

constexpr int kJobOffers = 6;

// What a club offers a manager: salary in thousands, contract years 1..5.
struct OfferTerms {
  int salary = 0;
  int years = 0;
};

// Six club ids per manager slot (offers 1..6); 0 for an offer not drawn.
extern int g_JobOffers[kMaxManagers + 1][kJobOffers + 1];

// The terms of every Serie A1 and A2 club for every manager (reseeds the
// random generator from the clock first).
void ComputeOfferTerms();
// The same terms drawn from the generator as it stands: for the headless
// driver and the benchmarks, whose runs keep the sequence their script seeded.
void DrawOfferTerms();
// The terms computed for (slot, club); zeros when there are none.
OfferTerms OfferTermsOf(int slot, int club);
// Draws six distinct job offers for every slot from the weaker clubs (the
// generator reseeded first). With fewer candidates than six per manager the
// draw stops where they run out and the rest stay 0.
void DrawJobOffers();
// The slot's club: its Utenti row, team, name and league. Returns 0, or
// MsgTeamTaken (nothing changed) when another manager has that club.
int AssignClubToManager(int slot, int club);
// Avanti: every manager needs a club (else MsgAllManagersNeedTeam and
// nothing is written); then each club's head coach is freed and the manager
// becomes its head coach, with the offered salary and years. The date is
// 1 July 2002 from here on. Returns 0 or the message id.
int ConfirmTeamChoiceRows();
