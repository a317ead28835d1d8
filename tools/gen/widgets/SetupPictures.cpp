/*
 * Paints the buttons, badges, boxes and caption bands of the setup, draft and save screens and
 * writes each one to its own file under the output folder. Most buttons go through WriteButton,
 * which takes a small drawer for what lies on the face and adds a greyed frame by itself. Other
 * pictures are laid out directly on one canvas, with several cells side by side where a picture
 * has variants. WriteSetupPictures chains all the writers and stops at the first failure.
 */
#include "gen/widgets/SetupPictures.h"

#include <algorithm>
#include <vector>

#include "common/ScreenStyle.h"
#include "gen/widgets/WidgetArt.h"

namespace {

using widgets::FaceState;

constexpr FaceState kStates[] = {FaceState::Normal, FaceState::Hover, FaceState::Pressed};

Rgb CaptionColour(FaceState state) { return state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory; }

// Pure black is the transparent colour, so a visible pixel needs at least one channel above zero.
bool Transparent(const Canvas& c, int x, int y) {
  const Rgb p = CanvasPixel(c, x, y);
  return p.r == 0 && p.g == 0 && p.b == 0;
}

// The disabled frame: the normal face greyed and darkened, its transparent
// corners kept.
Canvas Disabled(const Canvas& normal) {
  Canvas c = normal;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (Transparent(c, x, y)) continue;
      const Rgb p = CanvasPixel(c, x, y);
      // Green weighs most and blue least, 6 and 1 parts in 10. The colour {255, 214, 170} gives
      // 2219 / 10 = 221, and the result is {110, 110, 118}: half the light with a slight blue
      // cast.
      const int grey = (p.r * 3 + p.g * 6 + p.b) / 10;
      // The floors of 8 and 10 keep very dark pixels visible: {1, 1, 1} becomes {8, 8, 10}, where
      // plain halving would give black and so a hole. The largest blue value, 127 + 8 = 135, still
      // fits a byte.
      Rgb dim{static_cast<uint8_t>(std::max(8, grey / 2)), static_cast<uint8_t>(std::max(8, grey / 2)),
              static_cast<uint8_t>(std::max(10, grey / 2 + 8))};
      CanvasBlendPixel(&c, x, y, dim, 1.0f);
    }
  return c;
}

// A strip of four frames (normal, hover, pressed, disabled) from a face drawer.
template <class DrawFace>
bool WriteButton(const std::string& path, int width, int height, DrawFace draw) {
  std::vector<Canvas> frames;
  for (FaceState state : kStates) {
    Canvas c = MakeCanvas(width, height);
    const int dy = widgets::DrawButtonFace(&c, 0, 0, width, height, state);
    // The drawer paints over a finished face and must add `dy` to its own heights. It is called
    // for the three live states only and never has to handle a disabled one.
    draw(&c, state, dy);
    frames.push_back(std::move(c));
  }
  // The greyed frame is built from the first one, which is the normal face only as long as kStates
  // begins with Normal.
  frames.push_back(Disabled(frames.front()));
  return WriteScrambledPicture(widgets::AssembleStrip(frames), path);
}

bool WriteCaptionButton(const std::string& out, const char* file, int width, int height, const char* caption,
                        bool forwardArrow = false) {
  return WriteButton(out + "/Graphics/Btn/" + file, width, height, [&](Canvas* c, FaceState state, int dy) {
    // Buttons at least 35 pixels high may use size 18, lower ones 12; the width, less 8 pixels on
    // each side, can reduce that further.
    const int size = widgets::FitTextSize(caption, style::kTitleFont, height >= 35 ? 18 : 12, width - 16);
    const int textWidth = CanvasTextWidth(caption, style::kTitleFont, size);
    const int baseline = height / 2 + size * 3 / 8 + dy;
    const int arrowSpace = forwardArrow ? 22 : 0;
    // Caption and arrow are centred as one group, the arrow counting as 22 pixels: a gap of 10, a
    // shaft of 10 and 2 for the stroke. With width 199 and a 60 pixel caption, the text starts at
    // 58 and the arrow runs from 128 to 138.
    const int left = (width - textWidth - arrowSpace) / 2;
    CanvasText(c, left, baseline, caption, style::kTitleFont, size, CaptionColour(state));
    if (forwardArrow) {
      const float ax = left + textWidth + 10.0f, ay = height / 2.0f + dy;
      const Rgb colour = state == FaceState::Normal ? style::kOrange : Rgb{255, 214, 170};
      CanvasLine(c, ax, ay, ax + 10.0f, ay, 3.0f, colour);
      CanvasLine(c, ax + 5.0f, ay - 5.0f, ax + 10.0f, ay, 3.0f, colour);
      CanvasLine(c, ax + 5.0f, ay + 5.0f, ax + 10.0f, ay, 3.0f, colour);
    }
  });
}

// A square button with a cross; the arrow button (B_ArrowBlu) comes with the
// statistics screens' pictures, which animate it.
bool WriteCrossButton(const std::string& path) {
  return WriteButton(path, 29, 29, [&](Canvas* c, FaceState state, int dy) {
    const Rgb colour = state == FaceState::Normal ? style::kOrange : Rgb{255, 214, 170};
    // The centre of the 29 pixel square lies at 14.5; only the vertical one follows the face's
    // offset.
    const float cx = 14.5f, cy = 14.5f + dy;
    CanvasLine(c, cx - 6, cy - 6, cx + 6, cy + 6, 3.0f, colour);
    CanvasLine(c, cx - 6, cy + 6, cx + 6, cy - 6, 3.0f, colour);
  });
}

// A calendar day: a quiet cell that lights up under the mouse; the day's
// number is a label drawn over it.
bool WriteCalendarDay(const std::string& out) {
  constexpr int kWidth = 38, kHeight = 28;
  std::vector<Canvas> frames;
  const Rgb borders[] = {style::kPanelEdge, style::kOrange, style::kOrange};
  // The pressed frame turns the gradient round, darker at the top than at the bottom, so the cell
  // looks sunk in.
  const Rgb tops[] = {Rgb{30, 52, 92}, Rgb{60, 92, 146}, Rgb{14, 26, 52}};
  const Rgb bottoms[] = {Rgb{16, 30, 60}, Rgb{28, 48, 86}, Rgb{30, 50, 90}};
  for (int i = 0; i < 3; ++i) {
    Canvas c = MakeCanvas(kWidth, kHeight);
    // The panel is inset by 2 pixels on every side, so neighbouring days keep a transparent gap
    // between them.
    widgets::FillRoundedPanel(&c, 2, 2, kWidth - 4, kHeight - 4, 4.0f, tops[i], bottoms[i], borders[i], 1.5f);
    frames.push_back(std::move(c));
  }
  // The fourth frame is a reddish cell of its own rather than a greyed copy, which is why this
  // picture does not go through WriteButton.
  Canvas booked = MakeCanvas(kWidth, kHeight);
  widgets::FillRoundedPanel(&booked, 2, 2, kWidth - 4, kHeight - 4, 4.0f, Rgb{70, 30, 24}, Rgb{44, 18, 16},
                            Rgb{150, 70, 50}, 1.5f);
  frames.push_back(std::move(booked));
  return WriteScrambledPicture(widgets::AssembleStrip(frames), out + "/Graphics/Btn/Btn_Calendario.rvk");
}

// A text field's box: a dark inset with a steel border.
bool WriteTextBox(const std::string& out, const char* file, int width, int height) {
  Canvas c = MakeCanvas(width, height);
  // The whole box is filled with the border colour first, and the gradient then covers all but the
  // outermost pixel on each side. The orange line lies on the last row inside that border, row 18
  // of a box 20 high.
  CanvasFillRect(&c, 0, 0, width, height, style::kPanelEdge);
  CanvasGradientRect(&c, 1, 1, width - 2, height - 2, Rgb{8, 14, 30}, Rgb{18, 32, 62});
  CanvasFillRect(&c, 1, height - 2, width - 2, 1, style::kOrange, 0.6f);
  return WriteScrambledPicture(c, out + "/Graphics/GUI/" + file);
}

// The managers' badges 1..4 (16 x 16 cells, frame k = manager k).
bool WriteManagerBadges(const std::string& out) {
  const Rgb colours[] = {Rgb{214, 70, 44}, Rgb{52, 128, 214}, Rgb{62, 170, 86}, Rgb{222, 172, 40}};
  Canvas c = MakeCanvas(16 * 4, 16);
  for (int k = 0; k < 4; ++k) {
    // Cell k starts at x = 16 * k and carries the number k + 1, so the third cell starts at 32 and
    // reads "3". The colour table needs one entry per cell.
    widgets::FillRoundedPanel(&c, 16 * k, 0, 16, 16, 3.0f, colours[k], MixRgb(colours[k], style::kInk, 0.35f),
                              style::kIvory, 1.0f);
    CanvasTextCentred(&c, 16 * k + 8, 13, std::to_string(k + 1), style::kTitleFont, 12, style::kIvory);
  }
  return WriteScrambledPicture(c, out + "/Graphics/Loghi/UtentiSmall.rvk");
}

// "A1" and "A2" (25 x 18 cells).
bool WriteDivisionBadges(const std::string& out) {
  Canvas c = MakeCanvas(50, 18);
  const Rgb faces[] = {style::kOrange, Rgb{84, 118, 170}};
  for (int k = 0; k < 2; ++k) {
    // The same layout with cells 25 wide: cell 0 is the orange "A1", cell 1, from x = 25, the
    // blue-grey "A2".
    widgets::FillRoundedPanel(&c, 25 * k, 0, 25, 18, 4.0f, faces[k], MixRgb(faces[k], style::kInk, 0.3f),
                              style::kIvory, 1.0f);
    CanvasTextCentred(&c, 25 * k + 12, 14, k == 0 ? "A1" : "A2", style::kTitleFont, 12, style::kIvory);
  }
  return WriteScrambledPicture(c, out + "/Graphics/GUI/ImgSerieA.rvk");
}

// The save-type icons (14 x 14): a disk, and a disk with a star.
bool WriteSaveTypes(const std::string& out) {
  Canvas c = MakeCanvas(28, 14);
  for (int k = 0; k < 2; ++k) {
    const int x = 14 * k;
    widgets::FillRoundedPanel(&c, x + 1, 1, 12, 12, 2.0f, Rgb{60, 96, 160}, Rgb{30, 52, 98}, style::kIvory,
                              1.0f);
    CanvasFillRect(&c, x + 4, 2, 6, 4, style::kIvory);
    // The two icons differ only in the colour of this lower rectangle, orange in the first and
    // yellow in the second.
    CanvasFillRect(&c, x + 3, 8, 8, 4, k == 0 ? style::kOrange : Rgb{240, 200, 60});
  }
  return WriteScrambledPicture(c, out + "/Graphics/Loghi/TipoSave.rvk");
}

// The marker around a booked day of the friendlies' calendar (40 x 30).
bool WriteBookedDayMarker(const std::string& out) {
  Canvas c = MakeCanvas(40, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      // Only a frame two pixels thick is painted; the inside stays transparent so that the day
      // below remains readable. At 40 x 30 the marker is one pixel larger on each side than the 38
      // x 28 day cell.
      const bool edge = x < 2 || x >= 38 || y < 2 || y >= 28;
      if (edge) CanvasBlendPixel(&c, x, y, Rgb{226, 52, 40}, 1.0f);
    }
  CanvasLine(&c, 28, 20, 33, 25, 2.0f, Rgb{226, 52, 40});
  return WriteScrambledPicture(c, out + "/Graphics/Loghi/Ck_Calendario_Red.rvk");
}

// The info button of the draft order (29 x 29): a lower-case "i" in a ring.
bool WriteInfoButton(const std::string& path) {
  return WriteButton(path, 29, 29, [&](Canvas* c, FaceState state, int dy) {
    const Rgb colour = state == FaceState::Normal ? style::kOrange : Rgb{255, 214, 170};
    // The ring and the letter both add `dy`, otherwise they would drift apart when the face moves.
    CanvasRing(c, 14.5f, 14.5f + dy, 9.0f, 1.6f, colour);
    CanvasTextCentred(c, 15, 20 + dy, "i", style::kTitleFont, 14, colour);
  });
}

// A caption band of the draft's turns view: a dark strip with an orange
// underline, its captions in steel and ivory.
Canvas CaptionBand(int width, int height) {
  // Returns the band without text, so that each caller can place its own captions. The underline
  // starts and ends 4 pixels in, the same as the corner radius, which keeps it off the rounded
  // corners.
  Canvas c = MakeCanvas(width, height);
  widgets::FillRoundedPanel(&c, 0, 0, width, height, 4.0f, Rgb{30, 50, 90}, Rgb{14, 26, 52},
                            style::kPanelEdge, 1.0f);
  CanvasFillRect(&c, 4, height - 3, width - 8, 2, style::kOrange, 0.8f);
  return c;
}

// "Turni del draft" over the turns view (108 x 20), at the data root.
bool WriteDraftTurnsCaption(const std::string& out) {
  Canvas c = CaptionBand(108, 20);
  CanvasTextCentred(&c, 54, 14, "Turni del draft", style::kTitleFont, 11, style::kIvory);
  return WriteScrambledPicture(c, out + "/Graphics/ImgTurniDraft.rvk");
}

// The head of the order list (267 x 24): the columns' captions, and the
// round beside the spinner that sits at its right end.
bool WriteRoundBand(const std::string& out) {
  Canvas c = CaptionBand(267, 24);
  CanvasText(&c, 25, 16, "Squadra", style::kTitleFont, 11, style::kSteel);
  const std::string round = "Scelte del turno";
  // The caption is aligned to the right: its measured width is subtracted so that it ends at x =
  // 195 whatever its length. That leaves 72 of the 267 pixels for the spinner.
  CanvasText(&c, 195 - CanvasTextWidth(round, style::kTitleFont, 11), 16, round, style::kTitleFont, 11,
             style::kIvory);
  return WriteScrambledPicture(c, out + "/Graphics/GUI/ImgTurnoNumero.rvk");
}

}  // namespace

bool WriteSetupPictures(const std::string& out) {
  const std::string btn = out + "/Graphics/Btn/";
  // The chain runs from left to right and ends at the first writer that returns false, so later
  // pictures are then not written. The last argument, given for "Avanti" and "Carica" only, adds
  // the forward arrow.
  return WriteCaptionButton(out, "Avanti.rvk", 199, 35, "Avanti", true) &&
         WriteCaptionButton(out, "AnnullaBig.rvk", 199, 35, "Annulla") &&
         WriteCaptionButton(out, "Aggiungi.rvk", 82, 22, "Aggiungi") &&
         WriteCaptionButton(out, "Elimina.rvk", 82, 22, "Elimina") &&
         WriteCaptionButton(out, "Aggiungi_Blu.rvk", 82, 22, "Aggiungi") &&
         WriteCaptionButton(out, "Elimina_Blu.rvk", 82, 22, "Elimina") &&
         WriteCaptionButton(out, "Scegli_Blu.rvk", 82, 22, "Scegli") &&
         WriteCaptionButton(out, "Inizia.rvk", 82, 22, "Inizia") &&
         WriteCaptionButton(out, "Salva_Blu.rvk", 82, 22, "Salva") &&
         WriteCaptionButton(out, "Sorteggia.rvk", 82, 22, "Sorteggia") &&
         WriteCaptionButton(out, "IniziaDraft.rvk", 82, 22, "Inizia draft") &&
         WriteCaptionButton(out, "Acquista.rvk", 82, 22, "Acquista") &&
         WriteCaptionButton(out, "GiocLiberi.rvk", 82, 22, "Gioc. liberi") &&
         WriteCaptionButton(out, "MostraTurni.rvk", 82, 22, "Mostra turni") &&
         WriteInfoButton(btn + "B_Info.rvk") && WriteDraftTurnsCaption(out) && WriteRoundBand(out) &&
         WriteCaptionButton(out, "SaveAnnulla.rvk", 180, 40, "Annulla") &&
         WriteCaptionButton(out, "SaveCarica.rvk", 180, 40, "Carica", true) &&
         WriteCrossButton(btn + "B_Elimina.rvk") && WriteCalendarDay(out) &&
         WriteTextBox(out, "TextBlu.rvk", 150, 20) && WriteTextBox(out, "Text300Blu.rvk", 300, 20) &&
         WriteManagerBadges(out) && WriteDivisionBadges(out) && WriteSaveTypes(out) &&
         WriteBookedDayMarker(out);
}
