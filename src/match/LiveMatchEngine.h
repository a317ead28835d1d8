#pragma once
// The live match engine: one call of LiveMatchTick is one game second of the
// match held in LiveMatchState.h. A possession lasts a drawn number of
// seconds; halfway through the defence may steal the ball; at its end one
// player shoots, is fouled or is blocked, and a miss goes to a rebound.
// Every draw is taken from the game's one generator in the order below.

// The result of ResolveFoul.
enum FoulResult {
  FoulNone = 0,
  FoulSideBall = 1,       // no free throws: the same side starts again
  FoulLastThrowMade = 2,  // the ball goes to the other side
  FoulLastThrowMissed = 3,
};

// The match timer's callback: one game second.
void LiveMatchTick();
// True once the match has ended (its clock has reached the end time).
bool LiveMatchOver();

// The first on-court slot of the team whose player may play no more (fouled
// out or hurt), -1 when all five may play.
int WaitingSlot(int team);
// 1 when all five on court of the team may play, else 0.
int AllOnCourtAvailable(int team);
// An available on-court slot of the team drawn with the weights of a rating
// column (MatchRatingColumn) less `floor`; all-zero weights give the first
// available slot.
int PickOnCourtPlayer(int team, int column, int floor = 0);
// The on-court slot of the side's shooter, drawn by each man's shot share
// (QT) over a common base: the first option takes about a quarter of the
// five's shots, whoever plays beside him.
int PickShooter(int team);
// The side's edge on its field goals, in points of the chance: one point for
// each 1.6 rating points (0.625 a point) by which the mean Generale of its
// eight best rostered players is above the other side's, negative below it;
// the gap is counted in tenths of a point and cut toward zero, with no cap
// (a gap of 3 gives 1, of 6 gives 3, of 10 gives 6).
int StrengthEdge(int team);
// The shot the player in the slot takes (ShotKind), drawn with the weights
// of his QTL, QT2, QT3 (a drive when all three are 0).
int ChooseShotKind(int team, int slot);
// Chooses g_CurrentPlay for the team's possession; returns its length.
int StartPossession(int team);
// A foul on the shooter in the slot of the team with the ball (FoulResult).
int ResolveFoul(int team, int kind, int slot);
// Energy, defence and the defence's parameter on the shot roll.
void ApplyShotModifiers(int& roll, int slot, int team);
// The shot roll below which the shooter in the slot scores a shot of the kind
// (ShotKind), the side's strength edge included, before the catch-up bonus.
int ShotThreshold(int team, int kind, int slot);
// The defence's edge on the rebound of a shot missed from the slot, in points
// of the chance, from the two slots' rebounding and both sides' modifiers.
int ReboundEdge(int team, int slot);
// True when the defending team blocks the shot.
bool RollBlock(int defendingTeam);
// A basket of the shooter in the slot may be assisted: the chance and the
// passer among the other four on court follow their Ass ratings.
void CreditAssist(int team, int shooterSlot);

// How well the player in the team's roster row suits the role, from his
// loaded ratings (his own role: 100).
int LoadedRoleSuitability(int team, int row, int role);
// Each slot's modifier from the suitability of its player for the slot's role.
void ComputeOnCourtModifiers();
// The ten on court tire; the energy bars follow.
void DrainEnergy();
// The computer's substitution; leavingSlot -1 lets it choose who leaves.
void MakeAiSubstitution(int sides, int leavingSlot);
// Mode 0: the computer draws a defence first; both modes show the names.
void RefreshDefences(int mode);
void ChooseComputerDefence();
// Ask for a timeout, taken when the side has the ball a few seconds later.
void RequestTimeoutTeam0();
void RequestTimeoutTeam1();

// The in-match injury (LiveMatchInjury.cpp): at most one per match.
void ApplyInMatchInjury();
