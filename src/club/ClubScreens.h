#pragma once
// The club screens reached from the toolbar's Dirigenza menu: staff (601),
// honours (602), confidence (603) and the manager's profile (604).

#include "db/RecordsClubs.h"
#include "db/RecordsStaff.h"

// Registers the four builders with the screen dispatcher.
void RegisterClubScreens();

void BuildStaffScreen();
void BuildPalmaresScreen();
void BuildConfidenceScreen();
void BuildManagerProfileScreen();

// Confidence: the sentence of a value on the board's, the players' or the
// fans' scale.
enum ConfidenceScale { ConfidenceBoard = 0, ConfidencePlayers = 1, ConfidenceFans = 2 };
const char* ConfidenceSentence(int scale, int value);

// Confidence widget ids: the percentages, then the sentences.
constexpr int kConfidenceBars = 1;
constexpr int kConfidenceBoardValueLabel = 1;
constexpr int kConfidencePlayersValueLabel = 2;
constexpr int kConfidenceFansValueLabel = 3;
constexpr int kConfidenceBoardTextLabel = 4;
constexpr int kConfidencePlayersTextLabel = 5;
constexpr int kConfidenceFansTextLabel = 6;

// Staff widget ids: one label per place, the club's flag and name, the bars.
constexpr int kStaffPresidentLabel = 1;
constexpr int kStaffHeadCoachLabel = 2;
constexpr int kStaffDirectorLabel = 3;
constexpr int kStaffAssistantLabel = 4;
constexpr int kStaffTrainerLabel = 5;
constexpr int kStaffDoctorLabel = 6;
constexpr int kStaffPhysioLabel = 7;
constexpr int kStaffClubLabel = 8;
constexpr int kStaffFlagImage = 1;
constexpr int kStaffBars = 1;
// The label of a staff role (1..7), 0 for any other.
int StaffRoleLabel(int role);
// The rating bar (0-based) of a staff role, -1 for the roles without one.
int StaffRoleBar(int role);

// Manager profile widget ids.
constexpr int kProfileBadgeImage = 1;
constexpr int kProfileNationImage = 2;
constexpr int kProfileLeagueImage = 3;
constexpr int kProfileNameLabel = 1;
constexpr int kProfileAgeLabel = 2;
constexpr int kProfileNationLabel = 3;
constexpr int kProfileCharacterLabel = 4;
constexpr int kProfileRepNationalLabel = 5;
constexpr int kProfileRepEuropeanLabel = 6;
constexpr int kProfileClubLabel = 7;
constexpr int kProfileWageLabel = 8;
constexpr int kProfileStartLabel = 9;
constexpr int kProfileEndLabel = 10;
constexpr int kProfileFirstPreferenceLabel = 11;  // 11..16: slots 1..6
constexpr int kProfileReputationBars = 1;
constexpr int kProfileResignButton = 1;
constexpr int kProfileFirstChooseButton = 2;  // 2..7
constexpr int kProfileFirstClearButton = 8;   // 8..13
constexpr int kPreferenceSlots = 6;

extern UtentiRow12b g_ProfileRow;
extern SquadreRow3h g_ProfileTeamsRow;
extern int g_TeamPreference[kPreferenceSlots + 1];
extern int g_PreferenceSlot;

void ChooseTeamPreference(int slot);
void OnTeamPreferencePicked();
void ClearTeamPreference(int slot);
void AskResign();
void Resign();

// Palmares widget ids.
constexpr int kPalmaresBadgeImage = 1;
constexpr int kPalmaresFlagImage = 2;
constexpr int kPalmaresCoachCaptionImage = 3;
constexpr int kPalmaresLogoImage = 4;
constexpr int kPalmaresTitleLabel = 1;
constexpr int kPalmaresManagerList = 1;
constexpr int kPalmaresClubList = 2;
constexpr int kPalmaresEventIcons = 1;
constexpr int kPalmaresClubIcons = 2;
constexpr int kPalmaresClubButton = 1;
constexpr int kPalmaresManagerButton = 2;
constexpr int kPalmaresRows = 15;

extern int g_PalmaresLogoOffset;
extern int g_PalmaresManagerRow;
extern int g_PalmaresClubRow;

// An honour's text and the frame of its flag, by Evento and Girone.
const char* HonourEventText(int evento, int girone);
int HonourEventFrame(int evento);
void FillManagerPalmares();
void FillClubPalmares(int club);
void ShowClubPalmares();
void ShowManagerPalmares();
void PalmaresManagerRowSelected();
void PalmaresClubRowSelected();
