#pragma once
#include "common/ImageWriter.h"

// The backgrounds of the new-game steps and of the save and load
// screen: panels and captions laid out behind the screens' widgets. Each
// draws onto the arena backdrop.
void DrawManagersBackground(Canvas* canvas);
void DrawTeamChoiceBackground(Canvas* canvas);
void DrawDraftOrderBackground(Canvas* canvas);
void DrawDraftBackground(Canvas* canvas);
void DrawJerseyNumbersBackground(Canvas* canvas);
void DrawCoppaEuropaDrawBackground(Canvas* canvas);
void DrawSuperLegaDrawBackground(Canvas* canvas);
void DrawFriendliesBackground(Canvas* canvas);
void DrawLoadBackground(Canvas* canvas);
void DrawSaveBackground(Canvas* canvas);
