// Screen 603: how much the board, the players and the fans trust the manager,
// as a bar, a percentage and a sentence each. The screen only reads.
#include <string>

#include "club/ClubScreens.h"
#include "db/RecordsClubs.h"
#include "setup/SetupGlobals.h"
#include "shell/Layers.h"
#include "shell/ShellGlobals.h"
#include "shell/gui/Fonts.h"
#include "shell/gui/GuiContainer.h"
#include "shell/gui/Label.h"
#include "shell/gui/ValueBars.h"

namespace {

// The bar spans x 270 to 575 for values 0 to 100, about 3 pixels a point. The percentage label in
// BuildConfidenceScreen moves by the same rate, so a new position or width here needs its formula
// changed too.
constexpr int kBarX = 270;
constexpr int kBarWidth = 305;
constexpr int kBarHeight = 30;
// Indexed by confidence scale, like the values array. Rows lie 110 pixels apart and the sentence
// starts 30 below its row's top, level with the bar's lower edge, which leaves 80 pixels for the
// wrapped text before the next bar.
constexpr int kRowY[3] = {200, 310, 420};
constexpr int kValueOffsetY = 3;
constexpr int kTextX = 272;
constexpr int kTextOffsetY = 30;
constexpr int kTextWidth = 460;
constexpr char kNotAvailable[] = "n.d.";

// The accented letters in the sentences are single-byte hex escapes. A hex escape swallows any hex
// digits that follow it, so a letter from a to f straight after one must go into a separate string
// literal.
struct Step {
  int from;  // the lowest value of the step
  const char* sentence;
};

// Each scale from its highest step down; the last step takes every value below.
const Step kBoardSteps[] = {
    {95,
     "La dirigenza \xE8 entusiasta del tuo operato, pone la sua totale fiducia nella tua gestione e ti "
     "considera un tecnico di assoluto valore."},
    {90,
     "La dirigenza \xE8 molto soddisfatta di come sta andando la societ\xE0 con la tua gestione e spera di "
     "poter vedere ancora miglioramenti e buoni risultati."},
    {80,
     "La dirigenza \xE8 contenta di come lavori, anche se crede che la squadra possa ancora migliorare, "
     "grazie "
     "anche alle tue doti."},
    {70,
     "La dirigenza \xE8 soddisfatta di come stanno andando le cose, ma pensa che ci siano ancora margini di "
     "miglioramento che se sfruttati porterebbero a centrare gli obiettivi stagionali."},
    {60,
     "La dirigenza non \xE8 del tutto contenta di come stanno andando le cose: vorrebbero vedere modifiche "
     "in "
     "alcuni aspetti della tua gestione, al fine di continuare serenamente la collaborazione."},
    {50,
     "La dirigenza \xE8 scontenta del fatto che la squadra non stia conseguendo gli obiettivi stabiliti. Se "
     "la "
     "situazione non prender\xE0 presto un'altra piega la societ\xE0 potrebbe decidere un cambio alla guida "
     "tecnica della squadra."},
    {0,
     "La dirigenza \xE8 molto infastidita dai tuoi metodi di gestione e dagli scarsi risultati ottenuti, e "
     "sta "
     "considerando la possibilit\xE0 di sollevarti dall'incarico."},
};

// The middle steps differ from the board's: 78 reaches the 75 step here, but only the 70 step on
// the board's scale.
const Step kPlayerSteps[] = {
    {95,
     "La squadra ti considera il vero leader dello spogliatoio e ripone la sua totale fiducia nei tuoi mezzi "
     "e nelle tue tecniche!"},
    {90,
     "I giocatori sono contenti di come gestisci la squadra e dei risultati che ottengono con la tua "
     "gestione."},
    {75,
     "Buona parte dei tuoi giocatori credono in te e nei tuoi metodi, ma nessuno di loro ti considera il "
     "leader indiscusso della squadra."},
    {65,
     "Cominciano ad esserci lamentele da parte di alcuni giocatori circa i tuoi metodi di gestione della "
     "squadra."},
    {55,
     "Lo spogliatoio non \xE8 pi\xF9 unito nel difenderti e darti fiducia. Alcuni giocatori si lamentano del "
     "tuo operato."},
    {50, "La squadra \xE8 in crisi e pensa che forse con un altro coach le cose potrebbero andare meglio."},
    {0,
     "La squadra \xE8 allo sbando! Non hai pi\xF9 le redini della situazione e i tuoi giocatori pensano che "
     "sarebbe meglio cambiare tecnico."},
};

// Same thresholds as the players' scale, so equal values give the same step on both.
const Step kFanSteps[] = {
    {95,
     "I tifosi sono felicissimi di averti alla guida della squadra e sperano che tu rimanga al timone ancora "
     "a lungo."},
    {90, "Il tuo pubblico \xE8 contento di come sta andando la squadra e crede nelle tue capacit\xE0."},
    {75, "Il pubblico \xE8 contento ma si aspetta che la squadra ottenga risultati positivi."},
    {65, "Non tutti i tifosi sono soddisfatti dell'andamento della loro squadra in questa stagione."},
    {55,
     "Il pubblico \xE8 deluso di come sta andando la squadra: alcuni tifosi cominciano a storcere il naso."},
    {50,
     "Nei fans club della squadra cominciano a correre voci sui benefici di un cambio alla guida della "
     "squadra."},
    {0,
     "I tifosi non ti vogliono pi\xF9 alla guida della loro squadra del cuore. Cominciano ad intravedersi in "
     "gradinata striscioni che chiedono la tua testa."},
};

// The first step whose lower bound the value reaches wins, so a table must run from high to low: a
// board value of 82 fails 95 and 90 and stops at 80. The array reference fixes the length at
// seven; a table of another size does not compile.
const char* PickSentence(const Step (&steps)[7], int value) {
  for (const Step& s : steps)
    if (value >= s.from) return s.sentence;
  // Reached only by a value below the last step's bound of 0, which gets the lowest sentence as
  // well.
  return steps[6].sentence;
}

}  // namespace

const char* ConfidenceSentence(int scale, int value) {
  switch (scale) {
    case ConfidenceBoard:
      return PickSentence(kBoardSteps, value);
    case ConfidencePlayers:
      return PickSentence(kPlayerSteps, value);
    // Any scale other than board or players is answered from the fans' table.
    default:
      return PickSentence(kFanSteps, value);
  }
}

void BuildConfidenceScreen() {
  const int team = g_ManagerTeam[g_CurrentManager];
  // A manager without a club has nobody to trust him: club 0 holds the free
  // players, not a board.
  const bool hasClub = team > 0;
  // The zeros stay when the club's row is not found; the screen then shows empty bars, "0%" and
  // the lowest sentences.
  int values[3] = {0, 0, 0};
  if (hasClub) {
    SquadreRow3g club;
    club.Open("SELECT FiduciaDIR, FiduciaGIOC, FiduciaTIF FROM Squadre WHERE Id=?", team);
    if (!club.Eof()) {
      values[ConfidenceBoard] = club.FiduciaDIR;
      values[ConfidencePlayers] = club.FiduciaGIOC;
      values[ConfidenceFans] = club.FiduciaTIF;
    }
  }

  if (hasClub) {
    auto* bars = new ValueBars;
    bars->Load(g_Screen, "Graphics/GUI/Progress_Grad.rvk", kBarWidth, kBarHeight, 0, 100);
    for (int i = 0; i < 3; ++i) bars->AddBar(kBarX, kRowY[i], true, values[i]);
    g_ScreenLayer->AddValueBars(bars);
  }

  for (int i = 0; i < 3; ++i) {
    const std::string text = hasClub ? std::to_string(values[i]) + "%" : kNotAvailable;
    auto* label = new Label;
    // The number follows the end of the bar: x is 280 at 0, 430 at 50 and 580 at 100, just past
    // the bar's right edge at 575. Without a club the zeros put "n.d." at 280.
    label->Init(3 * values[i] + 280, kRowY[i] + kValueOffsetY, text, g_FontHead);
    g_ScreenLayer->AddLabel(label);
  }
  // The labels above are still wanted without a club, so the exit comes only here: three "n.d."
  // and no sentences.
  if (!hasClub) return;
  for (int i = 0; i < 3; ++i) {
    auto* label = new Label;
    // The loop index serves as the scale, so the confidence constants must number board, players
    // and fans as 0, 1 and 2, matching the rows and values.
    label->Init(kTextX, kRowY[i] + kTextOffsetY, ConfidenceSentence(i, values[i]), g_FontGood);
    label->wordWrap = true;
    label->wrapWidth = kTextWidth;
    g_ScreenLayer->AddLabel(label);
  }
}
