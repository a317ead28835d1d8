// tarvola-drive [SCRIPT]: runs the game headless from a script (stdin when no
// file is given, or "-"). Exit status: the program's own (0 after quit), 1 on a
// fatal error, 2 on a bad script line, 3 on a crash.

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "drive/Drive.h"
#include "platform/KitClock.h"
#include "platform/KitEvents.h"
#include "platform/KitFatal.h"
#include "shell/Main.h"

namespace {
// The virtual wall clock's start: 1 January 2026, 00:00 UTC.
constexpr uint32_t kDriveWallStart = 1767225600u;
constexpr int kExitFatal = 1;
constexpr int kExitBadLine = 2;
constexpr int kExitCrash = 3;

// Written by the main loop and read inside a signal handler, which is why it has this type.
volatile std::sig_atomic_t g_LineNumber = 0;

// Uses write alone, as it runs inside a signal handler where printf is not allowed. Digits are
// collected last first and written backwards: 207 is stored as 7, 0, 2. The do loop makes 0 print
// one digit; negative values are not handled.
void WriteNumber(long value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < 20);
  while (n > 0) (void)!::write(STDERR_FILENO, &digits[--n], 1);
}

// Restricted to write and _exit, which are async-signal-safe. Stream buffers are not flushed, so
// output still held in them is lost.
void OnCrash(int signal) {
  static const char kText[] = "tarvola-drive: crash, signal ";
  (void)!::write(STDERR_FILENO, kText, sizeof kText - 1);
  WriteNumber(signal);
  static const char kAt[] = " at script line ";
  (void)!::write(STDERR_FILENO, kAt, sizeof kAt - 1);
  WriteNumber(g_LineNumber);
  (void)!::write(STDERR_FILENO, "\n", 1);
  ::_exit(kExitCrash);
}

// _Exit runs no destructors or exit handlers, so the streams are flushed by hand. Flushing cout
// first puts the script's output ahead of the error text.
void OnFatal(const std::string& text) {
  std::cout.flush();
  std::fprintf(stderr, "tarvola-drive: fatal error at script line %d: %s\n", static_cast<int>(g_LineNumber),
               text.c_str());
  std::fflush(nullptr);
  std::_Exit(kExitFatal);
}

[[noreturn]] void BadLine(int number, const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "tarvola-drive: line %d: %s\n", number, message.c_str());
  std::exit(kExitBadLine);
}

// Splits the line at the first blank after the name: "  goto 50" gives "goto" and "50". One
// separator is dropped and further blanks stay in args. A failing command does not return here, as
// BadLine ends the process.
void RunLine(const std::string& text, int number) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos || text[start] == '#') return;
  const size_t end = text.find_first_of(" \t", start);
  const std::string name = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  DriveLine line;
  line.number = number;
  if (end != std::string::npos) line.args = text.substr(end + 1);
  for (int i = 0; i < kDriveCommandCount; ++i) {
    if (name != kDriveCommands[i].name) continue;
    std::string error;
    if (!kDriveCommands[i].run(line, &error)) BadLine(number, name + ": " + error);
    return;
  }
  BadLine(number, "unknown command \"" + name + "\"");
}
}  // namespace

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnCrash);
  KitSetFatalHandler(OnFatal);
  // Set before start-up so that each run begins at the same time, whatever the machine's clock
  // says.
  KitUseVirtualClock(0, kDriveWallStart);

  std::ifstream file;
  std::istream* script = &std::cin;
  // The script is opened before StartUp, so an unreadable path ends the run before the game
  // starts.
  if (argc > 1 && std::string(argv[1]) != "-") {
    file.open(argv[1]);
    if (!file) {
      std::fprintf(stderr, "tarvola-drive: cannot read the script %s\n", argv[1]);
      return kExitBadLine;
    }
    script = &file;
  }

  if (!StartUp()) return kExitFatal;
  try {
    std::string text;
    int number = 0;
    while (std::getline(*script, text)) {
      // Counted before the line runs, so the handlers name the line in progress; blank and comment
      // lines count as well.
      g_LineNumber = ++number;
      // getline removes just the newline; the carriage return of a CRLF script would otherwise
      // stick to the last argument.
      if (!text.empty() && text.back() == '\r') text.pop_back();
      RunLine(text, number);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvola-drive: crash at script line %d: %s\n", static_cast<int>(g_LineNumber),
                 e.what());
    return kExitCrash;
  }
  DriveClose();
}
