#pragma once
// The pre-match screen (1000): a manager's game of the day before it is
// played (phase 1, the line-ups), then its match card (phase 2), whose next
// button moves on to the next manager's game or advances the game days.

constexpr int kPreMatchListed = 10;  // players listed per side

// 1 line-ups, 2 match card. The desk sets it to 1 whenever it is built, so
// that the next pre-match screen opens on the line-ups.
extern int g_PreMatchPhase;
// The check box of the line-ups: set, the game is simulated instead of watched.
extern bool g_PreMatchSkipLive;

// The game on show: the manager's slot and his first pending row.
struct PreMatchFixture {
  int slot;
  int giornata, competizione, fase, girone;
  int casa, fuori;
};
extern PreMatchFixture g_PreMatchFixture;

// Each side's listed players (home first) and the club's name and flag.
struct PreMatchSide {
  int count;
  char names[kPreMatchListed][50];
  int generale[kPreMatchListed];
  int ruolo[kPreMatchListed];
  char club[32];
  int idCampionato;
};
extern PreMatchSide g_PreMatchLineups[2];

// The card: the club whose box score is listed (set: home) and whether the
// box score shows instead of the summary lines.
extern bool g_CardSide;
extern bool g_CardStatsView;

// The first pending row of the first manager from `firstSlot` on (slot
// order) who has one; false when nobody has.
bool FindPendingFixture(int firstSlot, PreMatchFixture* out);

void RegisterPreMatchScreen();
void BuildPreMatchScreen();
void LoadPreMatchFixture();
void FillPreMatchLineups();
void ShowLineupPage(int page);
void OnPlayClicked();
void OnLineupPageClicked(int page);
void OnSkipLiveToggled();
// The card's next button: the next manager's game of the day, or, when none
// is left, the turn marks are cleared, the days advance behind the wait box,
// and the desk comes back.
void OnPreMatchNextClicked();

// The match card (MatchCard.cpp).
void ShowMatchCard();
void ShowCardBoxScore();
void OnCardViewClicked(int view);
void OnOtherSideClicked();

// Widgets of the match card, by kind and insertion number.
enum CardLabelIds {
  CardLabelCompetition = 1,
  CardLabelHome = 2,
  CardLabelDate = 3,
  CardLabelAway = 4,
  CardLabelResult = 5,
  CardLabelScorers = 6,
  CardLabelRebounders = 7,
  CardLabelBest = 8,
  CardLabelSpectators = 9,
  CardLabelReceipts = 10,
  CardLabelBoxClub = 11,
};
enum CardStripIds { CardStripDigits = 1, CardStripNations = 2 };
enum CardButtonIds { CardButtonNext = 1, CardButtonStats = 2, CardButtonGeneral = 3, CardButtonOther = 4 };
constexpr int kCardBoxScoreList = 1;
