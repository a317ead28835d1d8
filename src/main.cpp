/*
 * Hands control to WinMain and returns its result as the exit code.
 */
#include "shell/Main.h"

int main() { return WinMain(); }
