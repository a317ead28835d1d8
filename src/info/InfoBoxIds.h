#pragma once
// The widgets of the info box in g_PopupLayer, by kind and 1-based insertion
// number. The builders create them in exactly this order, so that the
// callbacks (and the driver) find them again by these numbers.

// Every kind: the close button, top right of the panel.
constexpr int kInfoCloseX = 610;
constexpr int kInfoCloseY = 101;

// Help page.
constexpr int kHelpCloseButton = 1;

// Player card: buttons.
constexpr int kCardCloseButton = 1;
constexpr int kCardGeneralTab = 2;
constexpr int kCardStatsTab = 3;
constexpr int kCardMarketTab = 4;
constexpr int kCardShortlistButton = 5;
constexpr int kCardOfferButton = 6;
constexpr int kCardReleaseButton = 7;
constexpr int kCardRenewButton = 8;
constexpr int kCardUnshortlistButton = 9;
constexpr int kCardThoughtBack = 10;
constexpr int kCardThoughtForward = 11;
constexpr int kCardReleaseOk = 12;
constexpr int kCardReleaseCancel = 13;
// Player card: images, icons, bars, lists.
constexpr int kCardStatsBackground = 1;
constexpr int kCardMarketBackground = 2;
constexpr int kCardMarketFlag = 3;
constexpr int kCardFlags = 1;  // icon 0 league, icon 1 nation
constexpr int kCardRatingBars = 1;
constexpr int kCardSeasonGrid = 1;
constexpr int kCardHonoursGrid = 2;
constexpr int kCardAdmirersGrid = 3;
constexpr int kCardInterestedGrid = 4;
constexpr int kCardCompetitionBox = 1;
constexpr int kCardMarketStatusBox = 2;
// Player card: labels.
constexpr int kCardTitle = 1;
constexpr int kCardRole = 2;
constexpr int kCardBirth = 3;
constexpr int kCardClub = 4;
constexpr int kCardNationality = 5;
constexpr int kCardHeight = 6;
constexpr int kCardWeight = 7;
constexpr int kCardForm = 8;
constexpr int kCardMorale = 9;
constexpr int kCardSquadRole = 10;
constexpr int kCardThoughtCounter = 11;
constexpr int kCardFirstRating = 12;  // 12..25, one per rating row
constexpr int kCardLastRating = 25;
constexpr int kCardMarketClub = 26;
constexpr int kCardContractStart = 27;
constexpr int kCardContractEnd = 28;
constexpr int kCardWage = 29;
constexpr int kCardEscapeClause = 30;
constexpr int kCardThought = 31;
constexpr int kCardReleaseQuestion = 32;
constexpr int kCardOfferNote = 33;
constexpr int kCardRatingRows = 14;

// Comparison.
constexpr int kComparePlayerGrid = 1;
constexpr int kCompareLeftName = 1;
constexpr int kCompareRightName = 2;
constexpr int kCompareLeftFirstRating = 3;    // 3..16
constexpr int kCompareRightFirstRating = 17;  // 17..30
constexpr int kCompareLeftRole = 31;
constexpr int kCompareLeftAge = 32;
constexpr int kCompareRightRole = 33;
constexpr int kCompareRightAge = 34;
constexpr int kCompareClubBox = 1;
constexpr int kCompareLeagueBox = 2;
constexpr int kCompareHighlights = 1;
constexpr int kCompareLeftBars = 1;
constexpr int kCompareRightBars = 2;
constexpr int kCompareLeftArrow = 1;
constexpr int kCompareRightArrow = 2;
constexpr int kCompareCloseButton = 3;
constexpr int kCompareRatingRows = 14;
// The clubs of the club box (its items but "TUTTE LE SQUADRE"): a box holds 50.
constexpr int kCompareTeamSlots = 49;
// Hidden cells of the player list.
constexpr int kCompareIdCell = 5;
constexpr int kCompareFlagCell = 10;

// Team card.
constexpr int kTeamCloseButton = 1;
constexpr int kTeamGeneralTab = 2;
constexpr int kTeamStaffTab = 3;
constexpr int kTeamStaffBackground = 1;
constexpr int kTeamName = 1;
constexpr int kTeamLeague = 2;
constexpr int kTeamObjective = 3;
constexpr int kTeamCapacity = 4;
constexpr int kTeamCoach = 5;
constexpr int kTeamCoachExtra = 6;
constexpr int kTeamStanding = 7;
constexpr int kTeamFirstStaff = 8;  // 8..13: the staff of Ruolo 2..7
constexpr int kTeamLastStaff = 13;
constexpr int kTeamFlags = 1;  // icon 0 league, icon 1 the head coach's nation
constexpr int kTeamBars = 1;   // bar 0 finances, bars 1 and 2 reputations
constexpr int kTeamStaffBars = 2;
constexpr int kTeamHonoursGrid = 1;

// The hidden cell of a grid row that holds the flag frame of its icon column.
constexpr int kGridFlagCell = 18;
