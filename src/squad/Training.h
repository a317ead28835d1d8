#pragma once
// The effects of the managers' training: the weekly plan feeds the club's
// programme and the lucky sessions raise the players' form, the tactical
// sessions train the schemes in the manager's lists, and each player's
// individual plan now and then gives him a skill point.

// TrainingOption: the individual training choices of StatoGiocatori.All1..3,
// each the number k of the Car<k> columns of AllPers and AllEsercizi.
constexpr int kTrainingOptions = 13;  // 1 "Tiri Liberi" .. 13 "Velocità"; 0 is "Riposo"

// Trains every manager's club for `days` whole days from g_TrainingFromDate,
// then moves g_TrainingFromDate on by that many days. Nothing happens for
// fewer than one day.
void ApplyTraining(int days);
