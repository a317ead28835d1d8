/*
 * Draws the button, marker and icon pictures of the squad and market screens in memory and writes
 * them as .rvk files below one output folder. WriteSquadPictures runs the group writers in turn;
 * each draws its canvases, joins them where a picture has several frames, and hands the result to
 * Write. Buttons are joined by AssembleStrip, which repeats the first frame at the front, while
 * icon sets go through FrameRow, which does not. Failures are gathered in a flag, so a file that
 * cannot be written does not keep the later ones from being tried.
 */
#include "gen/widgets/SquadPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ScreenStyle.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using namespace style;
using widgets::AssembleStrip;
using widgets::FaceState;

constexpr Rgb kGreyTop{44, 50, 62};
constexpr Rgb kGreyBottom{30, 34, 44};
constexpr Rgb kGreyEdge{80, 88, 104};
constexpr Rgb kGreyText{110, 118, 132};

bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

// A strip of frames laid side by side, frame 1 at the left (icons, images).
Canvas FrameRow(const std::vector<Canvas>& frames) {
  // The first frame sets the cell size, so the list must not be empty and the frames have to share
  // one size. Thirteen 40 x 40 tiles give a strip of 520 x 40.
  Canvas strip = MakeCanvas(frames[0].width * static_cast<int>(frames.size()), frames[0].height);
  for (size_t i = 0; i < frames.size(); ++i)
    widgets::Paste(&strip, frames[i], frames[0].width * static_cast<int>(i), 0);
  return strip;
}

}  // namespace

// Builds normal, hover, pressed and disabled frames; AssembleStrip then puts a second copy of the
// normal one in front, so an 82 x 22 button becomes five cells, 410 x 22.
Canvas CaptionButton(int width, int height, const std::string& caption, Rgb captionColour, int maxSize) {
  std::vector<Canvas> frames;
  // One size serves all four frames, so the caption does not grow or shrink when the button
  // changes state.
  const int size = widgets::FitTextSize(caption, kTitleFont, maxSize, width - 8);
  // Treats the letters as 72 percent of the text size tall and centres that height. With height 22
  // and size 12, 12 * 72 / 100 is 8 in whole numbers and the baseline falls at (22 + 8) / 2 = 15.
  const int baseline = (height + size * 72 / 100) / 2;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(width, height);
    // dy is 1 for the pressed face and 0 for the others; adding it to the baseline makes the
    // caption sink with the face.
    const int dy = widgets::DrawButtonFace(&c, 0, 0, width, height, state);
    CanvasTextCentred(&c, width / 2, baseline + dy, caption, kTitleFont, size,
                      state == FaceState::Hover ? kIvory : captionColour);
    frames.push_back(c);
  }
  Canvas disabled = MakeCanvas(width, height);
  // FaceState has no disabled value, so this frame is drawn by hand, with DrawButtonFace's corner
  // radius of 0.22 of the shorter side to keep the outline the same.
  widgets::FillRoundedPanel(&disabled, 0, 0, width, height, std::min(width, height) * 0.22f, kGreyTop,
                            kGreyBottom, kGreyEdge, 2.0f);
  CanvasTextCentred(&disabled, width / 2, baseline, caption, kTitleFont, size, kGreyText);
  frames.push_back(disabled);
  return AssembleStrip(frames);
}

namespace {

bool WriteCaptionButtons(const std::string& out) {
  const struct {
    const char* file;
    const char* caption;
  } buttons[] = {
      {"Aggiungi_Blu", "Aggiungi"}, {"Rimuovi_Blu", "Rimuovi"}, {"Salva_Blu", "Salva"},
      {"Elimina_Blu", "Elimina"},   {"Carica_Blu", "Carica"},   {"OK_Blu", "OK"},
      {"Play_Blu", "Play"},         {"Stop_Blu", "Stop"},       {"Candidati_Blu", "Candidati"},
  };
  // Each write stands on the left of &&, so it runs even when ok is already false; with ok first,
  // one failure would skip the remaining files.
  bool ok = true;
  // The negotiations screen's wide buttons.
  ok = Write(CaptionButton(122, 22, "Proponi incontro", kIvory, 12), out,
             "Graphics/Btn/ProponiIncontro.rvk") &&
       ok;
  ok = Write(CaptionButton(122, 22, "Annulla trattativa", kIvory, 12), out,
             "Graphics/Btn/AnnullaTrattativa.rvk") &&
       ok;
  // The scouting screen's.
  const char* const scouting[][2] = {
      {"Ricerca", "Avvia la ricerca"}, {"Richiama", "Richiama"}, {"NoPreferiti", "Togli dai preferiti"}};
  for (const auto& b : scouting)
    ok = Write(CaptionButton(122, 22, b[1], kIvory, 12), out, std::string("Graphics/Btn/") + b[0] + ".rvk") &&
         ok;
  // The favourites tab's banner.
  Canvas banner = MakeCanvas(335, 50);
  widgets::FillRoundedPanel(&banner, 0, 0, 335, 50, 10.0f, kGreyTop, kGreyBottom, kGreyEdge, 2.0f);
  CanvasTextCentred(&banner, 167, 32, "I MIEI PREFERITI", kTitleFont, 18, kOrange);
  ok = Write(CaptionButton(82, 22, "Cerca", kIvory, 12), out, "Graphics/Btn/Cerca_Blu.rvk") && ok;
  // The negotiation pop-up's.
  // (The pop-up's Chiudi and Offri are the info box's buttons, tools/gen/infobox.)
  const char* const popup[][3] = {{"PopUp_Proponi", "Proponi incontro", "128"},
                                  {"PopUp_Abbandona", "Abbandona", "128"},
                                  {"PopUp_Soldi", "Chiedi soldi", "128"},
                                  {"PopUp_Contropartita", "Chiedi giocatori", "128"},
                                  {"PopUp_Accetta", "Accetta", "128"},
                                  {"PopUp_ProponiA", "Proponi un incontro", "388"},
                                  {"PopUp_AccettaB", "Accetta l'offerta", "388"},
                                  {"PopUp_RifiutaA", "Rifiuta: l'allenatore non vuole cedere", "388"},
                                  {"PopUp_RifiutaB", "Rifiuta: troppo pochi soldi", "388"},
                                  {"PopUp_RifiutaC", "Rifiuta: giocatori non graditi", "388"}};
  // The rows are arrays of strings, so the width is kept as text too; std::stoi converts it and
  // throws if an entry does not start with a number.
  for (const auto& b : popup)
    ok = Write(CaptionButton(std::stoi(b[2]), 26, b[1], kIvory, 12), out,
               std::string("Graphics/Btn/") + b[0] + ".rvk") &&
         ok;
  // AssembleStrip doubles the first frame even when it is the only one, so the 335 x 50 banner is
  // stored as two equal cells, 670 x 50.
  ok = Write(AssembleStrip({banner}), out, "Graphics/Loghi/Shortlist.rvk") && ok;
  for (const auto& b : buttons)
    ok = Write(CaptionButton(82, 22, b.caption, kIvory, 12), out,
               std::string("Graphics/Btn/") + b.file + ".rvk") &&
         ok;
  // The call-up places: the five starting roles in orange, the reserves in
  // ivory, and the button of a player without a place.
  const char* const places[] = {"PM", "G", "AP", "AG", "C", "6", "7", "8", "9", "10"};
  // The label is both the caption and the end of the file name, so renaming a place renames its
  // file. Indexes 0 to 4, PM to C, are the orange ones.
  for (int p = 0; p < 10; ++p)
    ok = Write(CaptionButton(33, 18, places[p], p < 5 ? kOrange : kIvory, 11), out,
               std::string("Graphics/Btn/Btn_Conv_") + places[p] + ".rvk") &&
         ok;
  return Write(CaptionButton(33, 18, "-", kSteel, 11), out, "Graphics/Btn/Btn_Conv_NO.rvk") && ok;
}

// A marker of the tactics preview: a disc in the club's colours with the role.
Canvas RoleMarker(const std::string& role) {
  Canvas c = MakeCanvas(27, 27);
  CanvasFillCircle(&c, 13.5f, 13.5f, 12.5f, kOrange);
  // Covers the orange disc except for a rim 12.5 - 10.8 = 1.7 pixels wide, so it has to be drawn
  // second.
  CanvasFillCircle(&c, 13.5f, 13.5f, 10.8f, Rgb{24, 46, 92});
  const int size = widgets::FitTextSize(role, kTitleFont, 11, 19);
  CanvasTextCentred(&c, 14, 18, role, kTitleFont, size, kIvory);
  return c;
}

bool WriteMarkers(const std::string& out) {
  bool ok = true;
  for (const char* role : {"PM", "G", "AP", "AG", "C"})
    ok = Write(RoleMarker(role), out, std::string("Graphics/GUI/") + role + ".rvk") && ok;
  Canvas ball = MakeCanvas(27, 27);
  widgets::DrawBasketball(&ball, 13.5f, 13.5f, 7.5f);
  return Write(ball, out, "Graphics/GUI/Palla.rvk") && ok;
}

// Condition icons 1 (worn out) to 5 (in top form), 6 unavailable.
bool WriteConditionIcons(const std::string& out) {
  const Rgb levels[5] = {{214, 52, 40}, {236, 128, 36}, {232, 202, 50}, {150, 208, 64}, {54, 188, 84}};
  std::vector<Canvas> frames;
  for (int i = 0; i < 5; ++i) {
    Canvas c = MakeCanvas(15, 14);
    CanvasFillCircle(&c, 7.5f, 7.0f, 6.2f, Rgb{16, 20, 30});
    // Each bar starts two rows higher than the last and is two taller, so all stand on one base
    // line: bar 0 covers rows 10 and 11, bar 4 rows 2 to 11.
    for (int bar = 0; bar <= i; ++bar)
      CanvasFillRect(&c, 3 + 2 * bar, 10 - 2 * bar, 1, 2 + 2 * bar, levels[i]);
    // The ring comes after the bars so that its edge stays unbroken where the tallest bar reaches
    // the rim.
    CanvasRing(&c, 7.5f, 7.0f, 6.2f, 1.0f, levels[i]);
    frames.push_back(c);
  }
  Canvas out6 = MakeCanvas(15, 14);
  CanvasFillCircle(&out6, 7.5f, 7.0f, 6.5f, Rgb{200, 30, 30});
  CanvasFillRect(&out6, 6, 3, 3, 8, kIvory);
  CanvasFillRect(&out6, 3, 6, 9, 3, kIvory);
  frames.push_back(out6);
  return Write(FrameRow(frames), out, "Graphics/Loghi/StatusGioc.rvk");
}

// The small tag of an exercise's kind: 1 tactics, 2 every other exercise.
bool WriteExerciseKinds(const std::string& out) {
  std::vector<Canvas> frames;
  const Rgb colours[2] = {kOrange, Rgb{70, 140, 220}};
  const char* const letters[2] = {"T", "F"};
  for (int i = 0; i < 2; ++i) {
    Canvas c = MakeCanvas(20, 13);
    // The tag is 16 wide in a cell of 20, which keeps 2 pixels free on each side, so neighbours in
    // the strip do not touch.
    widgets::FillRoundedPanel(&c, 2, 0, 16, 13, 3.0f, colours[i], MixRgb(colours[i], kInk, 0.35f), kIvory,
                              1.0f);
    CanvasTextCentred(&c, 10, 11, letters[i], kTitleFont, 10, kIvory);
    frames.push_back(c);
  }
  return Write(FrameRow(frames), out, "Graphics/Loghi/FlagAllen.rvk");
}

enum class Motif { Ball, Hoop, Arrows, Shield, Runner, Weights, Board, Screen, Hand };

// Uses fixed coordinates meant for a 40 x 40 tile and stays in about the upper 25 rows, leaving
// the bottom for the caption. Later strokes cover earlier ones, so their order matters. accent
// colours part of each motif except the ball.
void DrawMotif(Canvas* c, Motif motif, Rgb accent) {
  switch (motif) {
    case Motif::Ball:
      widgets::DrawBasketball(c, 20.0f, 14.0f, 8.5f);
      break;
    case Motif::Hoop:
      CanvasFillRect(c, 11, 4, 18, 10, kIvory);
      CanvasFillRect(c, 13, 6, 14, 6, Rgb{40, 60, 100});
      CanvasRing(c, 20.0f, 17.0f, 5.0f, 1.6f, accent);
      CanvasLine(c, 15.5f, 18.0f, 18.0f, 24.0f, 1.0f, kIvory);
      CanvasLine(c, 24.5f, 18.0f, 22.0f, 24.0f, 1.0f, kIvory);
      break;
    case Motif::Arrows:
      CanvasLine(c, 7.0f, 20.0f, 31.0f, 8.0f, 2.0f, accent);
      CanvasLine(c, 31.0f, 8.0f, 24.0f, 8.0f, 2.0f, accent);
      CanvasLine(c, 31.0f, 8.0f, 28.0f, 14.0f, 2.0f, accent);
      CanvasLine(c, 7.0f, 8.0f, 31.0f, 20.0f, 2.0f, kIvory);
      break;
    case Motif::Shield:
      CanvasFillCircle(c, 20.0f, 12.0f, 9.0f, accent);
      CanvasLine(c, 12.0f, 15.0f, 20.0f, 24.0f, 3.0f, accent);
      CanvasLine(c, 28.0f, 15.0f, 20.0f, 24.0f, 3.0f, accent);
      CanvasFillRect(c, 18, 6, 4, 12, kIvory);
      break;
    case Motif::Runner:
      CanvasFillCircle(c, 23.0f, 6.0f, 3.0f, kIvory);
      CanvasLine(c, 22.0f, 9.0f, 18.0f, 17.0f, 2.5f, kIvory);
      CanvasLine(c, 18.0f, 17.0f, 24.0f, 24.0f, 2.0f, kIvory);
      CanvasLine(c, 18.0f, 17.0f, 12.0f, 22.0f, 2.0f, kIvory);
      CanvasLine(c, 21.0f, 11.0f, 27.0f, 14.0f, 2.0f, accent);
      CanvasLine(c, 21.0f, 11.0f, 14.0f, 12.0f, 2.0f, accent);
      break;
    case Motif::Weights:
      CanvasFillRect(c, 8, 13, 24, 3, kSteel);
      CanvasFillRect(c, 8, 7, 5, 15, accent);
      CanvasFillRect(c, 27, 7, 5, 15, accent);
      break;
    case Motif::Board:
      CanvasFillRect(c, 7, 4, 26, 20, Rgb{30, 90, 60});
      CanvasLine(c, 11.0f, 8.0f, 17.0f, 14.0f, 1.5f, kIvory);
      CanvasLine(c, 17.0f, 8.0f, 11.0f, 14.0f, 1.5f, kIvory);
      CanvasRing(c, 26.0f, 17.0f, 3.5f, 1.5f, kIvory);
      CanvasLine(c, 17.0f, 17.0f, 22.0f, 17.0f, 1.2f, accent);
      break;
    case Motif::Screen:
      CanvasFillRect(c, 8, 5, 24, 16, kSteel);
      CanvasFillRect(c, 10, 7, 20, 12, Rgb{20, 40, 80});
      CanvasFillCircle(c, 20.0f, 13.0f, 4.0f, accent);
      CanvasFillRect(c, 16, 22, 8, 2, kSteel);
      break;
    case Motif::Hand:
      CanvasFillCircle(c, 20.0f, 16.0f, 6.0f, kIvory);
      // The outer two fingers start at row 8 and the inner two at row 5, so the middle of the hand
      // stands higher; all run down into the palm.
      for (int f = 0; f < 4; ++f)
        CanvasFillRect(c, 14 + 3 * f, 5 + (f == 0 || f == 3 ? 3 : 0), 2, 10, kIvory);
      CanvasFillCircle(c, 20.0f, 16.0f, 2.5f, accent);
      break;
  }
}

// A 40 x 40 picture: a tile, a motif and a short caption.
Canvas Tile(Motif motif, const std::string& caption, Rgb accent) {
  Canvas c = MakeCanvas(40, 40);
  widgets::FillRoundedPanel(&c, 0, 0, 40, 40, 6.0f, Rgb{38, 66, 116}, Rgb{14, 28, 58}, accent, 1.5f);
  DrawMotif(&c, motif, accent);
  // The caption may take 36 of the 40 pixels. FitTextSize stops shrinking at 8, so captions have
  // to be short.
  const int size = widgets::FitTextSize(caption, kTitleFont, 10, 36);
  CanvasTextCentred(&c, 20, 36, caption, kTitleFont, size, kIvory);
  return c;
}

// One row of the icon tables below; its position in the table decides its frame number.
struct TileDesign {
  Motif motif;
  const char* caption;
};

bool WriteTrainingIcons(const std::string& out) {
  // The exercises of the catalogue, by IdEsercizio (data/catalogues/esercizi.txt).
  const TileDesign exercises[21] = {
      {Motif::Ball, "LIBERI"},    {Motif::Ball, "MEDIA"},    {Motif::Ball, "TRE"},
      {Motif::Arrows, "BLOCCHI"}, {Motif::Hoop, "DIF."},     {Motif::Hoop, "OFF."},
      {Motif::Arrows, "PASS."},   {Motif::Ball, "PALLEG."},  {Motif::Arrows, "1 c 1"},
      {Motif::Shield, "DIFESA"},  {Motif::Hand, "RECUP."},   {Motif::Hand, "STOPP."},
      {Motif::Runner, "FONDO"},   {Motif::Runner, "SCATTI"}, {Motif::Weights, "PESI"},
      {Motif::Runner, "CONTR."},  {Motif::Hoop, "PARTITA"},  {Motif::Board, "SCHEMI"},
      {Motif::Board, "ZONA"},     {Motif::Screen, "VIDEO"},  {Motif::Arrows, "2 c 2"},
  };
  std::vector<Canvas> frames;
  // Indexes 17 and 18, SCHEMI and ZONA, become frames 18 and 19 and get the orange that the T tag
  // has in WriteExerciseKinds. Inserting a row shifts the frames after it, this colour test
  // included.
  for (int i = 0; i < 21; ++i)
    frames.push_back(Tile(exercises[i].motif, exercises[i].caption, i == 17 || i == 18 ? kOrange : kSteel));
  bool ok = Write(FrameRow(frames), out, "Graphics/Loghi/Allenamenti.rvk");
  // The individual options 1..13, as the training screen names them.
  const TileDesign options[13] = {
      {Motif::Ball, "LIBERI"},    {Motif::Ball, "DA 2"},     {Motif::Ball, "DA 3"},
      {Motif::Hoop, "RIMB.D"},    {Motif::Hoop, "RIMB.O"},   {Motif::Hand, "RECUP."},
      {Motif::Arrows, "ASSIST"},  {Motif::Ball, "CONTR."},   {Motif::Hand, "STOPP."},
      {Motif::Arrows, "PENETR."}, {Motif::Shield, "DIFESA"}, {Motif::Weights, "FATICA"},
      {Motif::Runner, "VELOC."},
  };
  // The list is reused, so it must be emptied first, or the options would be appended after the 21
  // exercises.
  frames.clear();
  for (const TileDesign& t : options) frames.push_back(Tile(t.motif, t.caption, kOrange));
  return Write(FrameRow(frames), out, "Graphics/Loghi/Allenamenti_Indiv.rvk") && ok;
}

// The injuries' pictures: a figure with the hurt part marked (frames 1..12,
// data/catalogues/infortuni.txt), and a red cross for an illness (13).
bool WriteInjuryIcons(const std::string& out) {
  // Centres of the red mark, in tile pixels, matched to the figure drawn below: the tenth, (20,
  // 5), falls on the head at (20, 6). If the figure changes, these have to move with it.
  const float spots[12][2] = {{17, 33}, {17, 26}, {17, 21}, {23, 30}, {16, 36}, {20, 15},
                              {14, 10}, {10, 22}, {11, 17}, {20, 5},  {20, 12}, {20, 19}};
  std::vector<Canvas> frames;
  for (int i = 0; i < 13; ++i) {
    Canvas c = MakeCanvas(40, 40);
    widgets::FillRoundedPanel(&c, 0, 0, 40, 40, 6.0f, Rgb{38, 66, 116}, Rgb{14, 28, 58}, kSteel, 1.5f);
    // The cross branches off before spots is read, since the table has 12 rows and index 12 would
    // lie past its end.
    if (i == 12) {
      CanvasFillRect(&c, 16, 8, 8, 24, Rgb{210, 40, 40});
      CanvasFillRect(&c, 8, 16, 24, 8, Rgb{210, 40, 40});
    } else {
      const Rgb body{200, 210, 226};
      CanvasFillCircle(&c, 20.0f, 6.0f, 3.5f, body);
      CanvasLine(&c, 20.0f, 10.0f, 20.0f, 21.0f, 4.0f, body);
      CanvasLine(&c, 20.0f, 11.0f, 11.0f, 20.0f, 2.2f, body);
      CanvasLine(&c, 20.0f, 11.0f, 29.0f, 20.0f, 2.2f, body);
      CanvasLine(&c, 19.0f, 21.0f, 16.0f, 36.0f, 2.6f, body);
      CanvasLine(&c, 21.0f, 21.0f, 24.0f, 36.0f, 2.6f, body);
      // The mark goes on after the limbs, or they would hide it: a soft glow, then a small solid
      // disc on the exact spot.
      CanvasRadialGlow(&c, spots[i][0], spots[i][1], 5.5f, Rgb{236, 40, 30}, 0.9f);
      CanvasFillCircle(&c, spots[i][0], spots[i][1], 2.2f, Rgb{255, 70, 50});
    }
    frames.push_back(c);
  }
  return Write(FrameRow(frames), out, "Graphics/Loghi/Infortuni.rvk");
}

bool WriteSmallPictures(const std::string& out) {
  std::vector<Canvas> managers;
  for (int k = 1; k <= 4; ++k) {
    Canvas c = MakeCanvas(16, 16);
    CanvasFillCircle(&c, 8.0f, 8.0f, 7.5f, Rgb{60, 120, 220});
    CanvasFillCircle(&c, 8.0f, 8.0f, 6.0f, Rgb{24, 56, 120});
    CanvasTextCentred(&c, 8, 12, std::to_string(k), kTitleFont, 10, kIvory);
    managers.push_back(c);
  }
  bool ok = Write(FrameRow(managers), out, "Graphics/Loghi/UtentiSmallBlue.rvk");
  std::vector<Canvas> divisions;
  for (const char* d : {"A1", "A2"}) {
    Canvas c = MakeCanvas(25, 18);
    widgets::FillRoundedPanel(&c, 0, 0, 25, 18, 4.0f, kOrange, Rgb{170, 80, 16}, kIvory, 1.0f);
    CanvasTextCentred(&c, 12, 13, d, kTitleFont, 11, kIvory);
    divisions.push_back(c);
  }
  ok = Write(FrameRow(divisions), out, "Graphics/GUI/ImgSerieA.rvk") && ok;
  Canvas field = MakeCanvas(150, 20);
  // The edge colour fills the whole box and the gradient then covers all but one pixel on each
  // side, which leaves a thin frame.
  CanvasFillRect(&field, 0, 0, 150, 20, kPanelEdge);
  CanvasGradientRect(&field, 1, 1, 148, 18, Rgb{10, 20, 44}, Rgb{20, 38, 72});
  return Write(field, out, "Graphics/GUI/TextBlu.rvk") && ok;
}

}  // namespace

bool WriteSquadPictures(const std::string& out) {
  // The groups write separate files, so their order does not matter. The result is true only if
  // every write succeeded.
  bool ok = WriteCaptionButtons(out);
  ok = WriteMarkers(out) && ok;
  ok = WriteConditionIcons(out) && ok;
  ok = WriteExerciseKinds(out) && ok;
  ok = WriteTrainingIcons(out) && ok;
  ok = WriteInjuryIcons(out) && ok;
  return WriteSmallPictures(out) && ok;
}
