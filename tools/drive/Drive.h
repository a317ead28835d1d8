#pragma once
#include <string>

#include "platform/KitInput.h"

// The headless driver: runs the real program on the virtual clock from a script,
// one command a line. A command is a name, a blank and its arguments.

// What a command handler gets: the arguments (the rest of the line after the
// name and one blank, unchanged) and the line's number for messages.
struct DriveLine {
  std::string args;
  int number = 0;
};

// A handler returns false, with a message in *error, when the line is bad.
using DriveHandler = bool (*)(const DriveLine& line, std::string* error);

struct DriveCommand {
  const char* name;
  DriveHandler run;
};

// The command table (DriveCommands.cpp). Add a command by adding its row.
extern const DriveCommand kDriveCommands[];
extern const int kDriveCommandCount;

// Runs n passes of the message loop (each handles the waiting messages and runs
// one frame). When the program ends by itself, the driver exits with its status.
void DriveRunFrames(int n);
// The last frame run drew the screen at rest or an overlay waiting for a click:
// not a blend of a screen change (the new screen is first drawn whole by the
// frame after the last blend), not the frame that builds a message box, closes
// an overlay or shows a wait box.
bool DriveLastFrameSettled();
// The window-close path: the loop ends, the program's objects are released, and
// the driver exits with the program's status.
[[noreturn]] void DriveClose();
// Reads whole numbers from the arguments; false unless there are exactly count of them.
bool DriveParseInts(const std::string& args, int count, long long* values);
// False, with the error "takes no arguments", when the line has arguments.
bool DriveNoArguments(const DriveLine& line, std::string* error);
// A click of the mouse button as a player makes it: move, press, release, a frame each.
void DriveClickAt(int x, int y, int button = KitKeyMouseLeft);
