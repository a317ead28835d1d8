#pragma once
// The game's calendar state, kept by the day loop and saved with a game
// (Salvataggio: DataOggi, DataElaborata, DataImpegni, DataSorteggi, AnnoStagione).

extern double g_CurrentDate;       // today, a day serial; 0 before a game starts
extern double g_ProcessedDate;     // the last day the day loop worked through
extern double g_CommitmentsDate;   // the last day whose managers' fixtures were copied
extern double g_DrawsDate;         // the day of the last draws
extern double g_TrainingFromDate;  // the day the managers' training was last applied
extern int g_SeasonYear;           // the calendar year in which the current season began
