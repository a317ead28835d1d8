/*
 * Holds the language number that ChooseTemplate matches against Lingua.
 */
#include "news/NewsGlobals.h"

int g_Language = 1;
