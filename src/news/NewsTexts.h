#pragma once
// Texts that several news kinds put into their placeholders: a club's name
// with its Italian article and preposition forms, the joined player lists of
// a deal, and the fixed texts for roles, competitions, months and money.

#include <cstddef>
#include <string>

// A club's name and its article and preposition forms, capitalised, each
// with its trailing blank where the next word follows after a blank.
struct TeamNameForms {
  char name[50];
  char article[7];
  char diForm[7];
  char aForm[7];
  char inForm[7];
  char daForm[7];
};

// Fills the five forms by the club's Articoli code: 1 "Il", 2 "La", 3 "L'",
// 4 "Lo", anything else no article. The name is left alone.
void SetTeamArticles(TeamNameForms* forms, int articoli);
// Copies the club's name from a record field and sets its forms.
void SetTeamNameForms(TeamNameForms* forms, const char* name, int articoli);
// Reads the club by id and fills name and forms.
void LoadTeamNameForms(TeamNameForms* forms, int clubId);

// The text of a team token "[<prefix><form>]" (forms nome, Il, Di, A, In, Da
// and their lower-case twins il, di, a, in, da). False when the token is not
// one of them; the Da-forms only when `withDa` is set.
bool ResolveTeamToken(const std::string& token, const char* prefix, const TeamNameForms& forms, bool withDa,
                      std::string* text);

// The players of a deal: entries 0..2 requested, 3..5 offered (an empty
// surname marks an empty entry), the money and date texts, and the four
// joined lists.
struct DealPlayerLists {
  struct Entry {
    char firstName[70];
    char surname[70];
  };
  Entry entries[6];
  char money[12];
  char date[20];
  char requestedSurnames[200];
  char requestedFullNames[200];
  char offeredSurnames[200];
  char offeredFullNames[200];
};

// Italian writes "ad" for "a" before a word beginning with A and "ed" for
// "e" before one beginning with E ("interessato ad Andreas", "Neri ed
// Emmanouil"): when `text` ends with that word and a blank and `next`, the
// word that will follow, begins with its vowel, the "d" is added.
void AddEuphonicD(std::string* text, const std::string& next);

// Empties the names, the money text and the four lists (not the date).
void ClearDealPlayerLists(DealPlayerLists* lists);
// Builds the four lists ("Rossi, Bianchi e Verdi") and rewrites the money
// text as money when it is present.
void JoinDealPlayerLists(DealPlayerLists* lists);

// "un playmaker" .. "un centro" for roles 1..5; empty otherwise.
std::string RoleText(int role);
// "Serie A1 italiana", "Coppa Italia", ...; empty above 14 or below 1.
std::string CompetitionText(int competition, int division);
// "gennaio" .. "dicembre"; empty outside 1..12.
std::string MonthName(int month);
// A contract's length as an agent says it after "un contratto di": "una
// stagione", "due stagioni" .. "cinque stagioni", then "6 stagioni" ...
std::string SeasonsText(int years);
// The euro sign, a blank and the amount with '.' every three digits.
std::string MoneyText(double amount);
// MoneyText when the amount is above 0, else "n.a.".
std::string MoneyOrNotAvailable(double amount);

// Copies text into a fixed buffer, cut to its size.
template <std::size_t N>
void CopyText(char (&dest)[N], const char* text) {
  std::size_t i = 0;
  for (; text != nullptr && text[i] != '\0' && i + 1 < N; ++i) dest[i] = text[i];
  dest[i] = '\0';
}
template <std::size_t N>
void CopyText(char (&dest)[N], const std::string& text) {
  CopyText(dest, text.c_str());
}
