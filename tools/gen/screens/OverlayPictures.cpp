#include "gen/screens/OverlayPictures.h"

#include "common/CardFrame.h"
#include "common/ScreenStyle.h"

namespace {

constexpr int kWidth = 602;
constexpr int kHeight = 402;
constexpr int kShortHeight = 246;

struct OverlayPicture {
  const char* file;
  const char* title;
  int height;
};

// The info box's panels come with their captions from the info box generator.
const OverlayPicture kPictures[] = {
    {"SfPopUpGioc.rvk", "Trattativa con il giocatore", kHeight},
    {"SfPopUpSq0.rvk", "Trattativa con la societ\xC3\xA0", kShortHeight},
    {"SfPopUpSq1.rvk", "Trattativa con la societ\xC3\xA0", kHeight},
    {"SfPopUpSq2.rvk", "Trattativa con la societ\xC3\xA0", kHeight},
};

// The pop-ups wear the info cards' frame, title band and all.
Canvas DrawOverlay(const OverlayPicture& p) {
  Canvas canvas = MakeCanvas(kWidth, p.height, style::kPanel);
  style::DrawCardFrame(&canvas, p.title, false);
  return canvas;
}

// The contract face's panels behind its widgets (the picture lies at 100,100
// on the screen): the manager's offer, the player's requests, his words.
void DrawContractFace(Canvas* canvas) {
  using namespace style;
  DrawPanel(canvas, 40, 70, 280, 150);
  DrawPanel(canvas, 340, 70, 235, 150);
  DrawPanel(canvas, 85, 245, 490, 100);
  CanvasText(canvas, 52, 88, "La tua offerta", kTitleFont, 11, kOrange);
  CanvasText(canvas, 352, 88, "Richieste del giocatore", kTitleFont, 11, kOrange);
  const char* const rows[] = {"Ruolo:", "Stipendio:", "Anni:", "Clausola:"};
  for (int i = 0; i < 4; ++i) {
    CanvasText(canvas, 55, 112 + 25 * i, rows[i], kTextFont, 11, kSteel);
    CanvasText(canvas, 355, 112 + 25 * i, rows[i], kTextFont, 11, kSteel);
  }
}

// The club face's panels (the picture lies at 100,100 on the screen): the
// sender's players and money on the left, the players asked of the receiver
// on the right, and on the meetings' picture the other club's words.
void DrawClubFace(Canvas* canvas, bool words) {
  using namespace style;
  DrawPanel(canvas, 90, 72, 200, 128);
  DrawPanel(canvas, 380, 72, 200, 128);
  CanvasText(canvas, 102, 90, "Giocatori offerti", kTitleFont, 11, kOrange);
  CanvasText(canvas, 392, 90, "Giocatori richiesti", kTitleFont, 11, kOrange);
  CanvasText(canvas, 104, 188, "Soldi:", kTextFont, 11, kSteel);
  if (words) DrawPanel(canvas, 85, 245, 490, 82);
}

}  // namespace

bool WriteOverlayPictures(const std::string& folder) {
  for (const OverlayPicture& p : kPictures) {
    Canvas canvas = DrawOverlay(p);
    const std::string file = p.file;
    if (file == "SfPopUpGioc.rvk")
      DrawContractFace(&canvas);
    else
      DrawClubFace(&canvas, file == "SfPopUpSq2.rvk");
    if (!WriteScrambledPicture(canvas, folder + "/" + p.file)) return false;
  }
  return true;
}
