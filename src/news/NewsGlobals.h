#pragma once
// The language of the news templates (Stringhe.Lingua); the game has one.
extern int g_Language;
