#pragma once
// The words of the events calendar (screen 204).
#include <string>

// The conditions appended to the rounds query for the two combo boxes' items.
std::string EventsCalendarConditions(int competitionItem, int seriesItem);
// "Campionato italiano" ... "Super Lega" for competitions 1 to 14; "" otherwise.
std::string CompetitionEventName(int competition);
// The phase column: "Stag. Regolare", "P.Off - Quarti Fase 1" ...; "" where a phase has no word.
std::string EventPhaseText(int competition, int phase, int girone);
