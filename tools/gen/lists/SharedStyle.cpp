// The screens' visual style (palette, panels) is compiled into this generator
// too, so the list and value widgets match the screens they sit on.
#include "gen/screens/ScreenStyle.cpp"
