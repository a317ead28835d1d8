/*
 * Draws the club screens' three caption buttons and the honours list caption, and writes them as
 * scrambled pictures below the output folder. The result is true only if every write succeeded.
 */
#include "gen/widgets/ClubPictures.h"

#include "common/ScreenStyle.h"
#include "gen/screens/ClubBackgrounds.h"
#include "gen/widgets/SquadPictures.h"

namespace {

using namespace style;

bool Write(const Canvas& canvas, const std::string& out, const std::string& file) {
  return WriteScrambledPicture(canvas, out + "/" + file);
}

// "Allenatore" on the honours list's column strip, one frame.
Canvas CoachCaption() {
  Canvas c = MakeCanvas(150, club_style::kColumnStripHeight, club_style::kColumnStrip);
  CanvasFillRect(&c, 0, club_style::kColumnStripHeight - 1, 150, 1, kOrange);
  CanvasText(&c, 5, 14, "Allenatore", kTextFont, 11, kSteel);
  return c;
}

}  // namespace

bool WriteClubPictures(const std::string& out) {
  bool ok = true;
  const struct {
    const char* file;
    const char* caption;
  } buttons[] = {{"Dimissioni_Blu", "Dimissioni"}, {"Squadra_Blu", "Squadra"}, {"Manager_Blu", "Manager"}};
  // Write stands to the left of && so that it still runs after an earlier failure; swapping the
  // operands would skip the remaining buttons.
  for (const auto& b : buttons)
    ok = Write(CaptionButton(82, 22, b.caption, kIvory, 12), out,
               std::string("Graphics/Btn/") + b.file + ".rvk") &&
         ok;
  return Write(CoachCaption(), out, "Graphics/GUI/PalmAll.rvk") && ok;
}
