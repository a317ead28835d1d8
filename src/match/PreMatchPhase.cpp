/*
 * Holds the phase that decides which pre-match layout gets built.
 */
#include "match/PreMatch.h"

int g_PreMatchPhase = 1;
