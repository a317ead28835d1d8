/*
 * Draws the pictures of the desk screen in code and writes them as scrambled picture files under
 * the output folder: caption buttons, small icon strips, club and sponsor badges, and the
 * background. Most helpers draw one canvas per state or kind, join them into a strip and write it,
 * so the order of drawing fixes the frame numbers. Only the logos need input, the world lists in
 * the data folder. WriteDeskPictures runs the steps in turn and stops at the first failure.
 */
#include "gen/widgets/DeskPictures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/MasterGenerator.h"
#include "common/MasterWorld.h"
#include "common/ScreenStyle.h"
#include "common/WorldLists.h"
#include "gen/widgets/WidgetArt.h"
#include "platform/KitText.h"

namespace {

using widgets::FaceState;

constexpr Rgb kDisabledFace{40, 48, 62};
constexpr Rgb kDisabledText{112, 120, 134};
constexpr Rgb kAlert{214, 52, 40};
constexpr Rgb kCalm{74, 150, 96};

// Adds the slash itself, so file is a path relative to out without a leading one.
bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

// A caption button: normal, hover, pressed and disabled faces.
bool WriteCaptionButton(const std::string& out, const std::string& file, const std::string& caption,
                        int width, int height, int maxTextSize) {
  // The frames are pushed in the order normal, hover, pressed, disabled, and the strip keeps to
  // it.
  std::vector<Canvas> frames;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed}) {
    Canvas c = MakeCanvas(width, height);
    // The face returns a vertical offset for its state, which is added to the caption's position
    // so that text and face move together.
    const int dy = widgets::DrawButtonFace(&c, 0, 0, width, height, state);
    // Keeps 5 pixels free on either side of the caption, with maxTextSize as the upper limit.
    const int size = widgets::FitTextSize(caption, style::kTitleFont, maxTextSize, width - 10);
    const Rgb ink = state == FaceState::Hover ? Rgb{255, 214, 170} : style::kIvory;
    // Placing the text 3/8 of its size below the middle centres it by eye: a 35-pixel button with
    // size 17 gives 17 + 6 = 23, plus dy.
    CanvasTextCentred(&c, width / 2, height / 2 + size * 3 / 8 + dy, caption, style::kTitleFont, size, ink);
    frames.push_back(std::move(c));
  }
  // The disabled face is painted here with its own greys, since the loop's states do not include
  // it. It has no offset, so its caption sits at the plain centred height.
  Canvas disabled = MakeCanvas(width, height);
  widgets::FillRoundedPanel(&disabled, 0, 0, width, height, std::min(width, height) * 0.22f, kDisabledFace,
                            Rgb{28, 34, 46}, Rgb{70, 80, 96}, 1.5f);
  const int size = widgets::FitTextSize(caption, style::kTitleFont, maxTextSize, width - 10);
  CanvasTextCentred(&disabled, width / 2, height / 2 + size * 3 / 8, caption, style::kTitleFont, size,
                    kDisabledText);
  frames.push_back(std::move(disabled));
  return Write(widgets::AssembleStrip(frames), out, file);
}

// One button to write: file is relative to the output folder, and textSize is the largest size
// allowed, which a long caption may not reach.
struct CaptionButton {
  const char* file;
  const char* caption;
  int width, height, textSize;
};

const CaptionButton kButtons[] = {
    {"Graphics/Btn/FineTurno.rvk", "Fine turno", 115, 35, 17},
    {"Graphics/Btn/Incontro_Blu.rvk", "Incontro", 82, 22, 12},
    {"Graphics/Btn/Dettagli_Blu.rvk", "Dettagli", 82, 22, 12},
    {"Graphics/Btn/ValutaOff_Blu.rvk", "Valuta offerta", 82, 22, 12},
    {"Graphics/Btn/Annulla_Blu.rvk", "Annulla", 82, 22, 12},
    {"Graphics/Btn/Ufficializza_Blu.rvk", "Ufficializza", 82, 22, 12},
    {"Graphics/Btn/Rifiuta_Blu.rvk", "Rifiuta", 82, 22, 12},
    {"Graphics/Btn/Accetta_Blu.rvk", "Accetta", 82, 22, 12},
    {"Graphics/Btn/PreP_Avanti.rvk", "Avanti", 180, 40, 18},
};

// Frames side by side, frame 1 first (image strips have no cell 0).
Canvas Row(const std::vector<Canvas>& frames) {
  // Needs at least one frame, and takes the cell size from the first, so all frames must share it.
  // Three 60-pixel cards give a 180-pixel strip with cells at 0, 60 and 120.
  const int w = frames.front().width, h = frames.front().height;
  Canvas strip = MakeCanvas(w * static_cast<int>(frames.size()), h);
  for (size_t i = 0; i < frames.size(); ++i) widgets::Paste(&strip, frames[i], w * static_cast<int>(i), 0);
  return strip;
}

// The managers' badges 1 to 4.
bool WriteManagerBadges(const std::string& out) {
  std::vector<Canvas> frames;
  for (int slot = 1; slot <= 4; ++slot) {
    Canvas c = MakeCanvas(23, 23);
    // The smaller disc drawn on top leaves a 1.5-pixel rim of this colour.
    CanvasFillCircle(&c, 11.5f, 11.5f, 11.0f, style::kPanelEdge);
    CanvasFillCircle(&c, 11.5f, 11.5f, 9.5f, Rgb{24, 52, 110});
    CanvasTextCentred(&c, 12, 17, std::to_string(slot), style::kTitleFont, 14, style::kIvory);
    frames.push_back(std::move(c));
  }
  return Write(Row(frames), out, "Graphics/Loghi/Utenti_Blu.rvk");
}

// A person's head and shoulders on a round card, with the mark of his job.
Canvas StaffCard(Rgb coat, int mark) {
  Canvas c = MakeCanvas(60, 60);
  widgets::FillRoundedPanel(&c, 1, 1, 58, 58, 10.0f, Rgb{40, 66, 110}, Rgb{16, 30, 60}, style::kPanelEdge,
                            1.5f);
  CanvasFillCircle(&c, 30.0f, 22.0f, 9.5f, Rgb{226, 186, 150});
  // The shoulders widen row by row: 16 pixels at row 36 and 47 at row 57, which still lies within
  // the card.
  for (int y = 36; y < 58; ++y) {
    const float half = 8.0f + (y - 36) * 0.75f;
    CanvasFillRect(&c, static_cast<int>(30 - half), y, static_cast<int>(2 * half), 1, coat);
  }
  // Drawn after the coat so that the mark lies on top of it. Any value other than 1 or 2 gets the
  // coin.
  switch (mark) {
    case 1:  // the club secretary's tie
      CanvasLine(&c, 30.0f, 37.0f, 30.0f, 52.0f, 3.0f, style::kOrange);
      break;
    case 2:  // the doctor's cross
      CanvasFillRect(&c, 41, 40, 12, 4, kAlert);
      CanvasFillRect(&c, 45, 36, 4, 12, kAlert);
      break;
    default:  // the accountant's coin
      CanvasFillCircle(&c, 46.0f, 46.0f, 7.0f, Rgb{232, 190, 64});
      CanvasTextCentred(&c, 46, 50, "\xE2\x82\xAC", style::kTitleFont, 11, Rgb{120, 80, 10});
      break;
  }
  return c;
}

// Frame order is secretary, doctor, accountant; the number passed to StaffCard picks the mark and
// matches the frame's place in the strip.
bool WriteStaffPictures(const std::string& out) {
  return Write(
      Row({StaffCard(Rgb{30, 44, 70}, 1), StaffCard(Rgb{236, 238, 242}, 2), StaffCard(Rgb{70, 56, 40}, 3)}),
      out, "Graphics/Loghi/Staff.rvk");
}

// The envelope of the inbox: closed (unread) and open (read).
bool WriteEnvelopes(const std::string& out) {
  std::vector<Canvas> frames;
  // Unread comes first, so frame 1 is the closed envelope and frame 2 the open one.
  for (bool read : {false, true}) {
    Canvas c = MakeCanvas(14, 11);
    const Rgb paper = read ? Rgb{150, 164, 188} : Rgb{246, 236, 210};
    // The paper starts at row 2, leaving two rows above it for the raised flap.
    CanvasFillRect(&c, 0, 2, 14, 9, paper);
    const Rgb fold = read ? Rgb{90, 104, 130} : style::kOrange;
    if (read) {
      // The open flap's edges meet at y -1.5, above the canvas, so only their lower part falls
      // within the picture. The closed flap below meets at y 7, on the paper.
      CanvasLine(&c, 0.5f, 2.5f, 7.0f, -1.5f, 1.2f, fold);
      CanvasLine(&c, 13.5f, 2.5f, 7.0f, -1.5f, 1.2f, fold);
    } else {
      CanvasLine(&c, 0.5f, 2.5f, 7.0f, 7.0f, 1.2f, fold);
      CanvasLine(&c, 13.5f, 2.5f, 7.0f, 7.0f, 1.2f, fold);
    }
    frames.push_back(std::move(c));
  }
  return Write(Row(frames), out, "Graphics/Loghi/MsgLetto.rvk");
}

// The kind icons of the inbox: market, scouting, competitions, finances,
// contracts, infirmary, thoughts, and an eighth spare.
bool WriteKindIcons(const std::string& out) {
  std::vector<Canvas> frames;
  // The kind is also the frame number, so a new icon belongs at the end: inserting one would shift
  // those after it. Eight cells of 14 pixels make a strip 112 wide.
  for (int kind = 1; kind <= 8; ++kind) {
    Canvas c = MakeCanvas(14, 13);
    switch (kind) {
      case 1:  // a deal: two arrows
        CanvasLine(&c, 1.5f, 4.0f, 11.5f, 4.0f, 1.6f, style::kOrange);
        CanvasLine(&c, 9.0f, 1.5f, 12.0f, 4.0f, 1.6f, style::kOrange);
        CanvasLine(&c, 12.5f, 9.0f, 2.5f, 9.0f, 1.6f, style::kSteel);
        CanvasLine(&c, 5.0f, 11.5f, 2.0f, 9.0f, 1.6f, style::kSteel);
        break;
      case 2:  // scouting: a lens
        CanvasRing(&c, 5.5f, 5.5f, 4.0f, 1.6f, style::kIvory);
        CanvasLine(&c, 8.5f, 8.5f, 12.5f, 12.0f, 2.0f, style::kOrange);
        break;
      case 3:  // competitions: a cup
        CanvasFillRect(&c, 3, 1, 8, 6, Rgb{232, 190, 64});
        CanvasFillRect(&c, 6, 7, 2, 3, Rgb{232, 190, 64});
        CanvasFillRect(&c, 3, 10, 8, 2, Rgb{200, 150, 40});
        break;
      case 4:  // finances: a coin
        CanvasFillCircle(&c, 7.0f, 6.5f, 5.5f, Rgb{232, 190, 64});
        CanvasTextCentred(&c, 7, 10, "\xE2\x82\xAC", style::kTitleFont, 9, Rgb{120, 80, 10});
        break;
      case 5:  // contracts: a sheet
        CanvasFillRect(&c, 3, 1, 9, 11, style::kIvory);
        // Four lines of writing, at rows 3, 5, 7 and 9.
        for (int y = 3; y <= 9; y += 2) CanvasFillRect(&c, 5, y, 5, 1, style::kSteel);
        break;
      case 6:  // infirmary: a cross
        CanvasFillRect(&c, 5, 1, 4, 11, kAlert);
        CanvasFillRect(&c, 1, 5, 12, 4, kAlert);
        break;
      case 7:  // a player's thought: a bubble
        CanvasFillCircle(&c, 7.5f, 5.5f, 5.0f, style::kIvory);
        CanvasFillCircle(&c, 3.0f, 11.0f, 1.5f, style::kIvory);
        break;
      // Kind 8 lands here and gets a plain dot, which keeps its cell from being empty.
      default:
        CanvasFillCircle(&c, 7.0f, 6.5f, 3.0f, style::kSteel);
        break;
    }
    frames.push_back(std::move(c));
  }
  return Write(Row(frames), out, "Graphics/Loghi/News.rvk");
}

// The mark beside a message: no answer needed, or an answer is awaited.
bool WriteAnswerMarks(const std::string& out) {
  std::vector<Canvas> frames;
  // False comes first, so frame 1 is the green INFO mark and frame 2 the red RISPOSTA one.
  for (bool needed : {false, true}) {
    Canvas c = MakeCanvas(60, 30);
    widgets::FillRoundedPanel(&c, 2, 4, 56, 22, 6.0f, needed ? Rgb{120, 30, 24} : Rgb{26, 64, 44},
                              needed ? Rgb{80, 18, 14} : Rgb{16, 40, 28}, needed ? kAlert : kCalm, 1.5f);
    CanvasTextCentred(&c, 30, 19, needed ? "RISPOSTA" : "INFO", style::kTitleFont, 10, style::kIvory);
    frames.push_back(std::move(c));
  }
  return Write(Row(frames), out, "Graphics/Loghi/BlockNews.rvk");
}

// The colours of a club's badge, from its id.
Rgb BadgeColour(int id, int which) {
  static const Rgb kColours[] = {{180, 30, 40},  {20, 70, 160}, {230, 160, 20}, {20, 120, 70},
                                 {110, 40, 140}, {200, 90, 20}, {40, 140, 180}, {150, 150, 160}};
  // Club 1 gets entry 3 as its main colour and entry 6 as its second. For one id the two always
  // differ, because 3 * id and 5 * id + 1 are never both even or both odd. The pairs repeat every
  // 8 ids, so clubs 1 and 9 look alike. The id must not be negative, or the index would be too.
  return kColours[(id * (which ? 5 : 3) + which) % 8];
}

// The width beside the crest that a badge's words may take.
constexpr int kBadgeTextWidth = 58;

// A club's badge: a crest with the ball, the kind of club above and the town below.
Canvas ClubBadge(int id, const std::string& utf8Name) {
  Canvas c = MakeCanvas(90, 30);
  const Rgb main = BadgeColour(id, 0), second = BadgeColour(id, 1);
  // The panel's two fill colours are both mixed from the club's main colour, one towards ivory and
  // one towards ink, while the second colour serves for the edge and the disc behind the ball.
  widgets::FillRoundedPanel(&c, 0, 0, 90, 30, 6.0f, MixRgb(main, style::kIvory, 0.15f),
                            MixRgb(main, style::kInk, 0.4f), second, 2.0f);
  CanvasFillCircle(&c, 15.0f, 15.0f, 12.0f, second);
  widgets::DrawBasketball(&c, 15.0f, 15.0f, 9.0f);
  // Splits at the first blank only: the first word is the kind and everything after it the town. A
  // name without a blank is all town, and its upper line stays empty.
  const size_t blank = utf8Name.find(' ');
  const std::string kind = blank == std::string::npos ? std::string() : utf8Name.substr(0, blank);
  const std::string town = blank == std::string::npos ? utf8Name : utf8Name.substr(blank + 1);
  const int size = widgets::FitTextSize(town, style::kTitleFont, 12, kBadgeTextWidth);
  const size_t townBlank = town.find(' ');
  // The width is measured again at the fitted size instead of trusting the fit. A single-word town
  // that is still too wide has no place to break and stays on one line.
  if (CanvasTextWidth(town, style::kTitleFont, size) > kBadgeTextWidth && townBlank != std::string::npos) {
    // A town of two words too long for one line takes both lines, the kind of club left out.
    const std::string first = town.substr(0, townBlank), second = town.substr(townBlank + 1);
    // Both lines use the smaller of the two fitted sizes so that they match. Here second is the
    // rest of the town's name, hiding the colour of the same name above.
    const int twoLines = std::min(widgets::FitTextSize(first, style::kTitleFont, 11, kBadgeTextWidth),
                                  widgets::FitTextSize(second, style::kTitleFont, 11, kBadgeTextWidth));
    // Text starts at x 30, clear of the crest, whose disc ends at 27; 58 pixels from there reach
    // 88, just short of the 2-pixel edge.
    CanvasText(&c, 30, 13, first, style::kTitleFont, twoLines, style::kIvory);
    CanvasText(&c, 30, 25, second, style::kTitleFont, twoLines, style::kIvory);
    return c;
  }
  if (!kind.empty()) {
    const int kindSize = widgets::FitTextSize(kind, style::kTextFont, 8, kBadgeTextWidth);
    CanvasText(&c, 30, 11, kind, style::kTextFont, kindSize, style::kIvory, 0.85f);
  }
  CanvasText(&c, 30, 24, town, style::kTitleFont, size, style::kIvory);
  return c;
}

Canvas SponsorBadge(int id, const std::string& utf8Name) {
  Canvas c = MakeCanvas(90, 30);
  // Shifting the id by 3 gives a sponsor another colour than the second one of the club with the
  // same id: sponsor 1 gets entry 5, club 1 has entry 6.
  const Rgb main = BadgeColour(id + 3, 1);
  widgets::FillRoundedPanel(&c, 0, 0, 90, 30, 14.0f, style::kIvory, Rgb{214, 208, 196}, main, 2.5f);
  // 80 of the 90 pixels, which leaves 5 on either side.
  const int size = widgets::FitTextSize(utf8Name, style::kTitleFont, 13, 80);
  CanvasTextCentred(&c, 45, 15 + size * 3 / 8, utf8Name, style::kTitleFont, size,
                    MixRgb(main, style::kInk, 0.3f));
  return c;
}

// Reads the lists, builds the world from them with the default seed, and writes a badge per club
// and sponsor. The badges carry the names found there, so changed lists mean running this again.
bool WriteLogos(const std::string& dataDir, const std::string& out) {
  WorldLists lists;
  World world;
  std::string problem;
  // The lists must be read before the world is built from them; if reading fails, building is
  // skipped and problem holds the reading error.
  if (!ReadWorldLists(dataDir, &lists, &problem) ||
      !BuildWorld(lists, kMasterDefaultSeed, &world, &problem)) {
    std::fprintf(stderr, "desk pictures: %s\n", problem.c_str());
    return false;
  }
  for (const WorldClub& club : world.clubs) {
    // Clubs 1 to 18 have a logo, but 5 and 15, which show their sponsor's.
    if (club.id < 1 || club.id > 18 || club.id == 5 || club.id == 15) continue;
    // Names are held in code page 1252 and the badge takes UTF-8, so accented letters need the
    // conversion. The club's id becomes the file name: club 7 goes to S7.rvk.
    if (!Write(ClubBadge(club.id, KitCp1252ToUtf8(club.name)), out,
               "Graphics/Loghi/Squadre/S" + std::to_string(club.id) + ".rvk"))
      return false;
  }
  // Sponsors come straight from the lists rather than the world, and no id is left out.
  for (const WorldSponsor& sponsor : lists.sponsors)
    if (!Write(SponsorBadge(sponsor.id, KitCp1252ToUtf8(sponsor.name)), out,
               "Graphics/Loghi/Sponsor/S" + std::to_string(sponsor.id) + ".rvk"))
      return false;
  return true;
}

// The desk: the manager's line, the inbox panel, the message panel with its
// mark and staff picture on the left and the action buttons below.
bool WriteDeskBackground(const std::string& out) {
  using namespace style;
  // Later drawing covers earlier, so the backdrop goes first. The panels are stacked by hand: 140
  // to 188, 194 to 366 and 370 to 518, so changing one height means moving the panels below it.
  Canvas c = MakeCanvas(kScreenWidth, kScreenHeight);
  DrawScreenBackdrop(&c);
  DrawScreenTitle(&c, "Scrivania", "Messaggi");
  DrawPanel(&c, kContentLeft, 140, kContentRight - kContentLeft, 48);   // manager and date
  DrawPanel(&c, kContentLeft, 194, kContentRight - kContentLeft, 172);  // inbox
  DrawPanel(&c, kContentLeft, 370, kContentRight - kContentLeft, 148);  // the shown message
  // A thin rule inside the message panel, from x 262 to 750, right of the space for the mark and
  // staff picture.
  CanvasFillRect(&c, 262, 404, 488, 1, kOrange, 0.6f);
  CanvasText(&c, 300, 486, "Giocatori citati", kTextFont, 11, kSteel);
  return WriteScrambledPicture(c, out + "/Graphics/Sfondi/SF100.rvk");
}

}  // namespace

// A failure leaves the pictures written before it in place. The logos come late, so an unreadable
// data folder shows up only after the buttons and icon strips are done, and the background is then
// not written.
bool WriteDeskPictures(const std::string& dataDir, const std::string& out) {
  for (const CaptionButton& b : kButtons)
    if (!WriteCaptionButton(out, b.file, b.caption, b.width, b.height, b.textSize)) return false;
  return WriteManagerBadges(out) && WriteStaffPictures(out) && WriteEnvelopes(out) && WriteKindIcons(out) &&
         WriteAnswerMarks(out) && WriteLogos(dataDir, out) && WriteDeskBackground(out);
}
