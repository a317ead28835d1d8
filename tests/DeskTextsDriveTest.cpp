// The desk's reading pane as a player sees it, driven headless by
// tarvola-drive: the longest subject and body a message can hold stay in
// their boxes, the subject above its orange rule, the body above "Giocatori
// citati", so the pane around them is drawn as for a short message.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DriveRunner.h"
#include "DriveShot.h"
#include "news/NewsItem.h"

namespace {

namespace fs = std::filesystem;

// Words of the market's news, repeated to the given length.
std::string LongText(std::size_t length) {
  const std::string words =
      "Mercato: il Club Baloncesto Cerroblanco bussa alla porta della Union Deportiva Villaserena per "
      "Konstantinos Papanikolaou, Dimitrios Kalogeropoulos ed Emmanouil Kalogeropoulos, offrendo Athanasios "
      "Papanikolaou e 1.250.000 euro. ";
  std::string text;
  while (text.size() < length) text += words;
  text.resize(length);
  return text;
}

std::string NewsRow(const std::string& subject, const std::string& body) {
  return "(37544,1,1,'" + subject + "','" + body + "',0,2,101,90,1,0)";
}

struct Box {
  int left, top, right, bottom;  // right and bottom excluded
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

TEST(DeskTextsDrive, TheLongestSubjectAndBodyStayInTheirBoxes) {
  const fs::path dir = DriveScratchDir();
  const std::string longShot = (dir / "long.png").string();
  const std::string shortShot = (dir / "short.png").string();
  // The short message first: the desk lists the newest on top.
  const std::string script =
      std::string(kDriveOctoberCareer) +
      "sql DELETE FROM News\n"
      "sql INSERT INTO News (DataNews,Utente,TipoNews,Oggetto,Testo,Letta,IdForm,Gruppo,Sottogruppo,Sezione,"
      "Sbloccata) VALUES " +
      NewsRow("Offerta breve", "Un messaggio breve.") + "," +
      NewsRow(LongText(kNewsSubjectSize - 1), LongText(kNewsBodySize - 1)) +
      "\ngoto 200\nsettle\ngoto 100\nsettle\nclick 400 225\nsettle\nshot " + longShot +
      "\nclick 400 245\nsettle\nshot " + shortShot + "\nquit\n";
  const DriveResult run = RunDrive(script, {}, dir);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  int width = 0, height = 0;
  const std::vector<uint16_t> longPixels = ReadDriveShot(longShot, &width, &height);
  ASSERT_EQ(width, 800);
  const std::vector<uint16_t> shortPixels = ReadDriveShot(shortShot, &width, &height);
  ASSERT_EQ(width, 800);
  // The message panel; the subject's two lines end above the rule at 404, the
  // body's four above the label at 476.
  const Box panel{180, 370, 790, 518};
  const Box subject{268, 372, 768, 404};
  const Box body{268, 412, 768, 476};
  int compared = 0, same = 0;
  for (int y = panel.top; y < panel.bottom; ++y)
    for (int x = panel.left; x < panel.right; ++x) {
      if (subject.Holds(x, y) || body.Holds(x, y)) continue;
      ++compared;
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      same += longPixels[at] == shortPixels[at];
    }
  EXPECT_EQ(same, compared);
  // Both boxes are filled by the long message.
  int inked = 0;
  for (const Box& box : {subject, body})
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * width + x;
        inked += longPixels[at] != shortPixels[at];
      }
  EXPECT_GT(inked, 5000);
}

}  // namespace
