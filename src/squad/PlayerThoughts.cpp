// Raising, reviewing and announcing player thoughts.

#include "squad/PlayerThoughts.h"

#include "db/QueryText.h"
#include "db/RecordsCondition.h"
#include "db/RecordsPlayerSheets.h"
#include "db/RecordsStaff.h"
#include "news/PlainNote.h"
#include "season/SeasonGlobals.h"
#include "shell/GameRandom.h"
#include "squad/TeamMateNames.h"

namespace {

constexpr int kStaffBaseQuery = 4;     // Staff joined with Squadre
constexpr int kProblemPerWeight = 10;  // a thought lasts while its value is weight x 10
constexpr int kFreshTextFrom = 40;     // below this value a thought goes

// The weight of the thought a rise gives, 0 for none: the thresholds are
// tested in this order, so a jump over two of them gives the lower weight.
int RaisedWeight(int newValue, int oldValue) {
  if (newValue > 40 && oldValue <= 39) return 4;
  if (newValue > 70 && oldValue <= 69) return 7;
  if (newValue > 100 && oldValue <= 99) return 10;
  return 0;
}

// One of the catalogue's texts of the group and weight, at random; false
// when the catalogue has none (the draw is taken all the same).
bool ChooseThoughtText(int group, int weight, Stringhe_pensieriRow8& text) {
  text.Open("FROM Stringhe_pensieri WHERE Gruppo=? AND PesoMax=?", group, weight);
  const int count = text.RecordCount();
  const int r = GameRand();
  if (count == 0) return false;
  text.Move(r % count);
  return true;
}

int ProblemOfGroup(const StatoGiocatoriRow5& row, int group) {
  switch (group) {
    case 1:
      return row.Problema1;
    case 2:
      return row.Problema2;
    case 3:
      return row.Problema3;
    default:
      return row.Problema4;
  }
}

}  // namespace

std::string FillTextPlaceholders(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size() + 64);
  auto next = values.begin();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
      if (next != values.end()) out.append(*next++);
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

void RaisePlayerThought(int newValue, int oldValue, int playerId, int group, int managerSlot) {
  const int weight = RaisedWeight(newValue, oldValue);
  if (weight == 0) return;
  if (weight > 4) {
    // The heavier thought replaces one lighter thought of any group.
    PensieriRow5 lighter;
    lighter.Open("FROM Pensieri WHERE IdGiocatore=? AND Peso=?", playerId, weight - 3);
    if (!lighter.Eof()) lighter.Delete();
  }
  Stringhe_pensieriRow8 text;
  if (!ChooseThoughtText(group, weight, text)) return;

  PensieriRow5 thought;
  thought.Open("FROM Pensieri WHERE IdGiocatore=? AND Peso=?", playerId, weight);
  thought.AddNew();
  thought.SetField("IdGiocatore", playerId);
  thought.SetField("Gruppo", group);
  thought.SetField("Pensiero", text.Pensiero);
  thought.SetField("Peso", text.PesoMax);
  thought.SetField("Scadenza", 0.0);
  thought.Update();

  PostThoughtNews(g_CurrentDate, managerSlot, text.Pensiero, playerId);
}

void ReviewPlayerThoughts() {
  PensieriRow5 thought;
  thought.Open("FROM Pensieri");
  for (; !thought.Eof(); thought.MoveNext()) {
    StatoGiocatoriRow5 condition;
    condition.Open("FROM StatoGiocatori WHERE IdGiocatore=?", thought.IdGiocatore);
    if (condition.Eof() || thought.Gruppo < 1 || thought.Gruppo > 4) {
      thought.Delete();  // no problem value left to hold it
      continue;
    }
    const int value = ProblemOfGroup(condition, thought.Gruppo);
    if (value >= thought.Peso * kProblemPerWeight) continue;
    if (value >= kFreshTextFrom) {
      Stringhe_pensieriRow8 text;
      if (ChooseThoughtText(thought.Gruppo, thought.Peso, text)) {
        thought.SetField("Pensiero", text.Pensiero);
        thought.Update();
      }
      continue;
    }
    thought.Delete();
  }
}

void PostThoughtNews(double date, int managerSlot, int pensiero, int playerId) {
  Stringhe_pensieriRow8 text;
  text.Open("FROM Stringhe_pensieri WHERE Pensiero=?", pensiero);
  if (text.Eof()) return;

  GiocatoriRow33 player;
  player.Open("FROM Giocatori WHERE IdGiocatore=?", playerId);
  std::string coachName;
  std::string coachSurname;
  if (!player.Eof()) {
    // The club's first staff member by role: for a manager's club, himself.
    StaffSquadreRow33 coach;
    BaseQueryText(kStaffBaseQuery);
    AppendQueryText("%s WHERE Ruolo>=1 AND Staff.Squadra=%d ORDER BY Ruolo", player.IdSquadra);
    coach.Open(g_QueryText);
    if (!coach.Eof()) {
      coachName = coach.Staff_Nome;
      coachSurname = coach.Cognome;
    }
  }

  PlainNote note;
  note.date = date;
  note.managerSlot = managerSlot;
  note.group = kNoteGroupCallUp;
  // The subject names the player by surname, told apart from a team-mate of
  // the same surname; the text gives his first name too.
  note.subject =
      FillTextPlaceholders(text.Oggetto, {SquadPlayerName(playerId, PlayerNameInText), coachSurname});
  note.body = FillTextPlaceholders(text.Testo, {player.Nome, player.Cognome, coachName, coachSurname});
  note.associatedId = playerId;
  note.playerId = playerId;
  PostPlainNote(note);
}
