#pragma once
// Runs tarvola-drive as a subprocess on a script, for tests of the whole program.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct DriveResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A fresh folder for one run's files (script, output, user folder, screenshots).
inline std::filesystem::path DriveScratchDir() {
  static std::atomic<int> counter{0};
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tarvola-drive-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The driver's output, a line each.
inline std::vector<std::string> DriveLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// To the main menu, then a new career on club 1, moved on to mid-October 2002.
inline constexpr char kDriveOctoberCareer[] =
    "frames 2\nkey x\nsettle\nseed 5\nnewcareer 1\ntoday 15-10-2002\n";

// A save through the screens from the desk: the toolbar's Salva, the menu's
// Salva, the name typed, the screen's Salva; then the message shown (0 none).
inline std::string DriveSaveScript(const std::string& name) {
  return "goto 100\nsettle\nclick 25 425\nsettle\nclick 90 218\nsettle\nclick 485 455\nkey " + name +
         "\nclick 246 491\nsettle\nmessage\n";
}

inline std::string DriveReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Runs the script with the build's data folder and a scratch user folder; env
// entries (NAME, value) are set on top, and override those two.
inline DriveResult RunDrive(const std::string& script,
                            const std::vector<std::pair<std::string, std::string>>& env = {},
                            std::filesystem::path dir = {}) {
  if (dir.empty()) dir = DriveScratchDir();
  { std::ofstream(dir / "script.txt") << script; }
  const auto quote = [](const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  // Built piece by piece: GCC 12 takes a literal put before a temporary
  // string for an overlapping copy.
  std::string command = "env TARVOLA_DATA=";
  command += quote(TARVOLA_TEST_DATA_DIR);
  command += " XDG_DATA_HOME=";
  command += quote((dir / "user").string());
  for (const auto& [name, value] : env) command += " " + name + "=" + quote(value);
  command += ' ';
  command += quote(TARVOLA_DRIVE_PATH);
  command += ' ';
  command += quote((dir / "script.txt").string());
  command += " >";
  command += quote((dir / "out.txt").string());
  command += " 2>";
  command += quote((dir / "err.txt").string());
  const int status = std::system(command.c_str());
  DriveResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = DriveReadFile(dir / "out.txt");
  result.err = DriveReadFile(dir / "err.txt");
  return result;
}
