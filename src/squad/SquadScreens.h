#pragma once
// The squad screens reached from the toolbar's Squadra menu: convocation
// (401), training (402), tactics (403) and infirmary (404), with the rules
// they show that can be checked without a screen.

#include <string>

// Registers the four builders with the screen dispatcher.
void RegisterSquadScreens();

void BuildConvocationScreen();
void BuildTrainingScreen();
void BuildTacticsScreen();
void BuildInfirmaryScreen();

// Role words of PlayerRole 1..5 ("PM", "G", "AP", "AG", "C"); empty otherwise.
const char* RoleWord(int role);

// Convocation: the condition icon of a player, 1..5 from his form and
// morale, 6 when he is not available.
constexpr int kConditionInactiveIcon = 6;
int ConditionIcon(int formaFisica, int morale, bool attivo);
// How well a suitability rating fits a role: "Nullo" .. "Ottimo".
const char* SuitabilityWord(int suitability);

// Training sets: the 100-byte file of a week's plan (es[day][slot], 7 x 3),
// and its reading (false when the bytes are not 100; a missing, non-numeric
// or out-of-range number reads as 0).
constexpr int kTrainingSetFileSize = 100;
constexpr int kTrainingSetNameLength = 20;
std::string TrainingSetBytes(const int es[7][3]);
bool ReadTrainingSetBytes(const std::string& bytes, int es[7][3]);
// The training sets of the Saves folder, by name: a name that passes the
// game's file-name check with at most 20 characters.
std::string TrainingSetPath(const std::string& name);

// Infirmary: the expected length of an injury ("Riservata" without a
// forecast) and its progress in percent at `today`.
std::string InjuryDurationText(double dataInizio, double dataPrevisione);
int InjuryProgress(double dataInizio, double dataFine, double today);
