/*
 * Holds the shared calendar state, with no day set at start.
 */
#include "season/SeasonGlobals.h"

double g_CurrentDate = 0.0;
double g_ProcessedDate = 0.0;
double g_CommitmentsDate = 0.0;
double g_DrawsDate = 0.0;
double g_TrainingFromDate = 0.0;
int g_SeasonYear = 2002;
