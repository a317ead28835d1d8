// The screens' visual style (palette, backdrop, panels, titles) is compiled into
// this generator too, so the menu and credits pictures match the other screens.
#include "gen/screens/ScreenStyle.cpp"
