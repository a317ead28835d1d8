#pragma once
// The panels of the league screens' backgrounds (Sf201 to Sf205 and their
// variants), laid behind the screens' widgets.
#include "common/ImageWriter.h"

void DrawCalendarPanels(Canvas* canvas);          // Sf201: the round grid and the team calendar
void DrawCalendarBracketPanels(Canvas* canvas);   // Sf201b: the bracket plane
void DrawStandingsPanels(Canvas* canvas);         // Sf202
void DrawCupsCalendarPanels(Canvas* canvas);      // Sf203: a group's calendar
void DrawCupsStandingsPanels(Canvas* canvas);     // Sf203b: a group's table
void DrawCoppaEuropaBracket(Canvas* canvas);      // Sf203c1: semi-finals and final
void DrawSuperLegaBracketPanels(Canvas* canvas);  // Sf203c2: the Super Lega plane
void DrawEventsPanels(Canvas* canvas);            // Sf204
void DrawRollOfHonourPanels(Canvas* canvas);      // Sf205: the fourteen slots and their names
