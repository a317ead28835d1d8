// Training effects, once per advance of the date.

#include "squad/Training.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/RecordsCondition.h"
#include "db/RecordsTraining.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

constexpr int kPlanSlots = 3;                          // Es1..Es3 of a plan day
constexpr int kWeekDays = 7;                           // Giorno 1 Monday .. 7 Sunday
constexpr int kLuckySides = 5;                         // a filled slot is lucky on a draw of 0 out of 5
constexpr int kTacticalKind = 0;                       // Esercizi.TipoAll of the tactical practice
constexpr int kProgrammeKinds = 2;                     // AllEsercizi.Tipo 0 and 1
constexpr int kProgrammeDecay = 10;                    // a programme load keeps a tenth each session
constexpr int kLoadCap = 1000;                         // programme and individual loads
constexpr int kFormCap = 99;                           // training never takes the form above this
constexpr int kSkillCap = 89;                          // nor a skill
constexpr int kSchemeCap = 9999;                       // Schemi.Allenamento<u>
constexpr int kProgressPerWeight = 5;                  // individual progress per run and weight point
constexpr int kChoiceWeights[kPlanSlots] = {3, 2, 1};  // All1, All2, All3

using OptionValues = std::array<int, kTrainingOptions + 1>;  // by option; [0] unused

// The skill each option raises (Giocatori columns).
constexpr const char* kSkillColumns[kTrainingOptions + 1] = {
    "", "TL", "T2", "T3", "RD", "RO", "Rec", "Ass", "Per", "ST", "COff", "CDif", "Fatica", "Vel"};
constexpr const char* kLoadColumns[kTrainingOptions + 1] = {"",      "Car1",  "Car2",  "Car3", "Car4",
                                                            "Car5",  "Car6",  "Car7",  "Car8", "Car9",
                                                            "Car10", "Car11", "Car12", "Car13"};
// A manager's columns of Schemi, by slot.
constexpr const char* kFrequencyColumns[kMaxManagers + 1] = {"", "Frequenza1", "Frequenza2", "Frequenza3",
                                                             "Frequenza4"};
constexpr const char* kSchemeTrainingColumns[kMaxManagers + 1] = {"", "Allenamento1", "Allenamento2",
                                                                  "Allenamento3", "Allenamento4"};

template <class Row>
OptionValues LoadsOf(const Row& r) {
  return {0,      r.Car1, r.Car2, r.Car3,  r.Car4,  r.Car5,  r.Car6,
          r.Car7, r.Car8, r.Car9, r.Car10, r.Car11, r.Car12, r.Car13};
}

struct Exercise {
  int id = 0;
  int kind = 0;  // TipoAll
  OptionValues weights{};
};

std::vector<Exercise> LoadCatalogue() {
  std::vector<Exercise> catalogue;
  EserciziRow17b rows;
  rows.Open("FROM Esercizi ORDER BY Nome");
  for (; !rows.Eof(); rows.MoveNext()) catalogue.push_back({rows.IdEsercizio, rows.TipoAll, LoadsOf(rows)});
  return catalogue;
}

// An empty slot (0) holds no exercise: it applies nothing. An id missing
// from the catalogue applies nothing either (rather than whatever exercise
// comes first).
const Exercise* FindExercise(const std::vector<Exercise>& catalogue, int id) {
  if (id == 0) return nullptr;
  for (const Exercise& e : catalogue) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

// A manager's weekly plan by weekday; a missing weekday trains nothing.
using WeekPlan = std::array<std::array<int, kPlanSlots>, kWeekDays + 1>;

WeekPlan LoadPlan(int slot) {
  WeekPlan plan{};
  AllenamentiRow5b rows;
  rows.Open("FROM Allenamenti WHERE Utente=? ORDER BY Giorno", slot);
  for (; !rows.Eof(); rows.MoveNext()) {
    if (rows.Giorno >= 1 && rows.Giorno <= kWeekDays) plan[rows.Giorno] = {rows.Es1, rows.Es2, rows.Es3};
  }
  return plan;
}

// The manager's programme rows (AllEsercizi), by kind.
struct Programme {
  bool present = false;
  OptionValues loads{};
};
using Programmes = std::array<Programme, kProgrammeKinds>;

Programmes LoadProgrammes(int slot) {
  Programmes programmes;
  for (int kind = 0; kind < kProgrammeKinds; ++kind) {
    AllEserciziRow15 row;
    row.Open("FROM AllEsercizi WHERE Id=? AND Tipo=?", slot, kind);
    if (!row.Eof()) programmes[kind] = {true, LoadsOf(row)};
  }
  return programmes;
}

void SaveProgrammes(int slot, const Programmes& programmes) {
  for (int kind = 0; kind < kProgrammeKinds; ++kind) {
    if (!programmes[kind].present) continue;
    AllEserciziRow15 row;
    row.Open("FROM AllEsercizi WHERE Id=? AND Tipo=?", slot, kind);
    if (row.Eof()) continue;
    for (int k = 1; k <= kTrainingOptions; ++k) row.SetField(kLoadColumns[k], programmes[kind].loads[k]);
    row.Update();
  }
}

void FeedProgramme(Programme& programme, const Exercise& exercise) {
  for (int k = 1; k <= kTrainingOptions; ++k) {
    programme.loads[k] = std::clamp(programme.loads[k] / kProgrammeDecay + exercise.weights[k], 0, kLoadCap);
  }
}

struct SessionCounts {
  int tactics = 0;  // exercise slots of the tactical kind
  int rolls = 0;    // lucky slots
};

// Walks the plan for `days` days from `weekday`, wrapping after Sunday:
// each exercise feeds the programme of its kind, then each of the day's
// three slots takes its lucky draw (empty slots too).
SessionCounts TrainPlanDays(int slot, int days, int weekday, const std::vector<Exercise>& catalogue) {
  const WeekPlan plan = LoadPlan(slot);
  Programmes programmes = LoadProgrammes(slot);
  SessionCounts counts;
  for (int d = 0; d < days; ++d) {
    const auto& day = plan[weekday];
    for (int id : day) {
      const Exercise* exercise = FindExercise(catalogue, id);
      if (exercise == nullptr) continue;
      if (exercise->kind >= 0 && exercise->kind < kProgrammeKinds && programmes[exercise->kind].present)
        FeedProgramme(programmes[exercise->kind], *exercise);
      if (exercise->kind == kTacticalKind) ++counts.tactics;
    }
    for (int id : day) {
      const int draw = GameRand() % kLuckySides;
      if (id != 0 && draw == 0) ++counts.rolls;
    }
    weekday = weekday % kWeekDays + 1;
  }
  SaveProgrammes(slot, programmes);
  return counts;
}

// Two lucky slots or more raise the form of every available player.
void RaiseForm(int slot, int rolls) {
  if (rolls <= 1) return;
  const int spread = rolls / 2;
  StatoGiocatoriRow17b players;
  players.Open("FROM StatoGiocatori WHERE Attivo<>0 AND Utente=?", slot);
  for (; !players.Eof(); players.MoveNext()) {
    const int raised = players.FormaFisica + GameRand() % spread + rolls;
    // A form already above the cap is not lowered by training.
    players.SetField("FormaFisica", std::max(std::min(raised, kFormCap), players.FormaFisica));
    players.Update();
  }
}

// Every scheme in the manager's training lists gains its list weight
// (Frequenza) for each tactical session.
void TrainSchemes(int slot, int tactics) {
  const std::string frequency = kFrequencyColumns[slot];
  const std::string trained = kSchemeTrainingColumns[slot];
  DbExecute("UPDATE Schemi SET " + trained + "=MIN(" + std::to_string(kSchemeCap) + ",MAX(0," + trained +
                "+?*" + frequency + ")) WHERE Tipo IN (0,1) AND " + frequency + ">0",
            tactics);
}

// The individual plans: the first choice weighs 3, the second 2, the third
// 1 (a later choice of the same option overwrites an earlier one).
OptionValues ChoiceWeights(const int (&choices)[kPlanSlots]) {
  OptionValues weights{};
  for (int c = 0; c < kPlanSlots; ++c) {
    if (choices[c] >= 1 && choices[c] <= kTrainingOptions) weights[choices[c]] = kChoiceWeights[c];
  }
  return weights;
}

// A skill point for each option whose progress passed the top; a skill
// already at the cap is left as it is.
void RaiseSkills(int playerId, const std::array<bool, kTrainingOptions + 1>& marked) {
  for (int k = 1; k <= kTrainingOptions; ++k) {
    if (!marked[k]) continue;
    const std::string skill = kSkillColumns[k];
    DbExecute("UPDATE Giocatori SET " + skill + "=" + skill + "+1 WHERE IdGiocatore=? AND " + skill + "<" +
                  std::to_string(kSkillCap),
              playerId);
  }
}

void TrainIndividually(int slot) {
  AllPersRow21 rows;
  rows.Open(
      "SELECT AllPers.Utente,AllPers.IdGiocatore,AllPers.Car1,AllPers.Car2,AllPers.Car3,AllPers.Car4,"
      "AllPers.Car5,AllPers.Car6,AllPers.Car7,AllPers.Car8,AllPers.Car9,AllPers.Car10,AllPers.Car11,"
      "AllPers.Car12,AllPers.Car13,StatoGiocatori.All1,StatoGiocatori.All2,StatoGiocatori.All3,"
      "StatoGiocatori.Attivo,StatoGiocatori.Morale,StatoGiocatori.FormaFisica "
      "FROM AllPers,StatoGiocatori WHERE AllPers.IdGiocatore=StatoGiocatori.IdGiocatore AND AllPers.Utente=?",
      slot);
  for (; !rows.Eof(); rows.MoveNext()) {
    const OptionValues weights = ChoiceWeights({rows.All1, rows.All2, rows.All3});
    OptionValues progress = LoadsOf(rows);
    std::array<bool, kTrainingOptions + 1> marked{};
    for (int k = 1; k <= kTrainingOptions; ++k) {
      progress[k] += kProgressPerWeight * weights[k];
      if (progress[k] > kLoadCap) {
        progress[k] = 0;
        marked[k] = true;
      }
      rows.SetField(std::string("AllPers.") + kLoadColumns[k], progress[k]);
    }
    rows.Update();
    RaiseSkills(rows.IdGiocatore, marked);
  }
}

}  // namespace

void ApplyTraining(int days) {
  if (days < 1) return;
  const std::vector<Exercise> catalogue = LoadCatalogue();
  char text[16];
  DateToText(text, g_TrainingFromDate);
  const int firstWeekday = static_cast<int>(DateQuery(text, DateQueryWeekday));

  for (int slot = 1; slot <= g_NumManagers && slot <= kMaxManagers; ++slot) {
    if (g_ManagerTeam[slot] <= 0) continue;
    const SessionCounts counts = TrainPlanDays(slot, days, firstWeekday, catalogue);
    RaiseForm(slot, counts.rolls);
    TrainSchemes(slot, counts.tactics);
    TrainIndividually(slot);
  }
  g_TrainingFromDate += days;
}
