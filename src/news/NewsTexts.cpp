/*
 * Supplies the Italian wording that the news classes put into their placeholders. A club's
 * Articoli code selects a row of article and preposition forms, which ResolveTeamToken later reads
 * back by token. For deals, the caller clears a DealPlayerLists, fills in names and money, and has
 * the joined lists built from them in one pass. The other functions map a code or an amount to a
 * fixed phrase, and text copied into fixed buffers is cut to fit.
 */
#include "news/NewsTexts.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "db/QueryText.h"
#include "db/RecordsClubs.h"

namespace {

// One row of forms, each with its trailing blank or apostrophe, so that the name can follow
// directly. The longest, such as "Della ", has 6 characters and just fills the 7-byte fields of
// TeamNameForms; a longer one would lose its end.
struct ArticleRow {
  const char* article;
  const char* di;
  const char* a;
  const char* in;
  const char* da;
};

// Articoli 1..4; index 0 is a name without article.
const ArticleRow kArticles[] = {
    {"", "Di ", "A ", "Nel ", "Da "},
    {"Il ", "Del ", "Al ", "Nel ", "Dal "},
    {"La ", "Della ", "Alla ", "Nella ", "Dalla "},
    {"L'", "Dell'", "All'", "Nell'", "Dall'"},
    {"Lo ", "Dello ", "Allo ", "Nello ", "Dallo "},
};

std::string Lower(const char* text) {
  std::string out(text);
  // The cast to unsigned char is needed: tolower is undefined for negative values, which accented
  // letters give where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

void SetTeamArticles(TeamNameForms* forms, int articoli) {
  // A code outside 1 to 4 falls back to row 0, so a bad value never indexes past the table.
  const ArticleRow& row = kArticles[(articoli >= 1 && articoli <= 4) ? articoli : 0];
  CopyText(forms->article, row.article);
  CopyText(forms->diForm, row.di);
  CopyText(forms->aForm, row.a);
  CopyText(forms->inForm, row.in);
  CopyText(forms->daForm, row.da);
}

void SetTeamNameForms(TeamNameForms* forms, const char* name, int articoli) {
  CopyText(forms->name, name);
  SetTeamArticles(forms, articoli);
}

void LoadTeamNameForms(TeamNameForms* forms, int clubId) {
  SquadreRow15 club;
  BaseQueryText(7);
  club.Open(AppendQueryText("%s WHERE Id=%d", clubId));
  // When no club has this id the forms keep what the caller had in them, so they should be
  // initialised beforehand.
  if (!club.Eof()) SetTeamNameForms(forms, club.Nome, club.Articoli);
}

// Compares the token piecewise: the prefix from position 1, then what is left up to the last
// character. With prefix "S1", "[S1Di]" leaves "Di". The brackets themselves are not checked, so
// the caller must pass a whole token. On false, text is untouched and the caller can try its next
// kind of token.
bool ResolveTeamToken(const std::string& token, const char* prefix, const TeamNameForms& forms, bool withDa,
                      std::string* text) {
  const std::size_t prefixLength = std::strlen(prefix);
  // The smallest token has two brackets, the prefix and one letter of form; the size test also
  // keeps the substr below from underflowing.
  if (token.size() < prefixLength + 3 || token.compare(1, prefixLength, prefix) != 0) return false;
  const std::string form = token.substr(1 + prefixLength, token.size() - prefixLength - 2);
  struct FormRow {
    const char* capital;
    const char* lower;
    const char* text;
  };
  const FormRow rows[] = {{"Il", "il", forms.article},
                          {"Di", "di", forms.diForm},
                          {"A", "a", forms.aForm},
                          {"In", "in", forms.inForm},
                          {"Da", "da", forms.daForm}};
  if (form == "nome") {
    *text = forms.name;
    return true;
  }
  for (const FormRow& row : rows) {
    // Compares addresses, not contents: it recognises the row that points at daForm, even if
    // another form had the same text.
    if (!withDa && row.text == forms.daForm) continue;
    if (form == row.capital) {
      *text = row.text;
      return true;
    }
    // The stored forms are capitalised, so the lower-case twin is made on demand: "Della " becomes
    // "della ".
    if (form == row.lower) {
      *text = Lower(row.text);
      return true;
    }
  }
  return false;
}

// Works on the end of the text: for "interessato a " and "Andreas" the letter before the final
// blank matches the name's initial, a blank stands before it, and the "d" goes in ahead of the
// last blank. Only a capital A or E at the start of the next word counts.
void AddEuphonicD(std::string* text, const std::string& next) {
  if (next.empty() || (next[0] != 'A' && next[0] != 'E')) return;
  const std::size_t n = text->size();
  // The size test comes first because the last two characters are read. A text of exactly two,
  // such as "a ", is a word of its own and skips the check below.
  if (n < 2 || (*text)[n - 1] != ' ' || std::toupper(static_cast<unsigned char>((*text)[n - 2])) != next[0])
    return;
  // The vowel must be a word of its own: "la Alfa" stays as it is.
  if (n > 2 && (*text)[n - 3] != ' ') return;
  text->insert(n - 1, "d");
}

// Ending each text at its first character is enough, since an empty surname is what
// JoinDealPlayerLists takes as an empty entry.
void ClearDealPlayerLists(DealPlayerLists* lists) {
  for (DealPlayerLists::Entry& e : lists->entries) {
    e.firstName[0] = '\0';
    e.surname[0] = '\0';
  }
  lists->money[0] = '\0';
  lists->requestedSurnames[0] = '\0';
  lists->requestedFullNames[0] = '\0';
  lists->offeredSurnames[0] = '\0';
  lists->offeredFullNames[0] = '\0';
}

// Each half must be filled from its first entry: entry 2 is looked at only when 1 is filled, and 5
// only when 4 is. It is meant to run once per filling, because it replaces the plain digits in
// money with formatted text that atof would read as 0 the next time.
void JoinDealPlayerLists(DealPlayerLists* lists) {
  const DealPlayerLists::Entry* e = lists->entries;
  auto full = [](const DealPlayerLists::Entry& entry) {
    return std::string(entry.firstName) + " " + entry.surname;
  };
  auto filled = [&](int k) { return e[k].surname[0] != '\0'; };
  // Callers write the amount as plain digits, so "0" means no money just as an empty text does.
  const bool moneyPresent = lists->money[0] != '\0' && std::strcmp(lists->money, "0") != 0;
  // Appends `next` after the separator, "e" becoming "ed" before an E.
  auto join = [](std::string* list, const char* separator, const std::string& next) {
    *list += separator;
    AddEuphonicD(list, next);
    *list += next;
  };

  std::string requestedSurnames = e[0].surname;
  std::string requestedFull = full(e[0]);
  if (filled(1)) {
    // The comma is used while another name follows, and " e " goes before the last: two names give
    // "Rossi e Verdi", three give "Rossi, Bianchi e Verdi".
    const char* sep = filled(2) ? ", " : " e ";
    join(&requestedSurnames, sep, e[1].surname);
    join(&requestedFull, sep, full(e[1]));
    if (filled(2)) {
      join(&requestedSurnames, " e ", e[2].surname);
      join(&requestedFull, " e ", full(e[2]));
    }
  }

  std::string offeredSurnames;
  std::string offeredFull;
  if (filled(3)) {
    offeredSurnames = e[3].surname;
    offeredFull = full(e[3]);
  }
  if (filled(4)) {
    // Money counts as the last item of the offer, so it takes the " e ": two players with money
    // give "Rossi, Verdi e " and then the amount.
    const char* sep = (filled(5) || moneyPresent) ? ", " : " e ";
    join(&offeredSurnames, sep, e[4].surname);
    join(&offeredFull, sep, full(e[4]));
    if (filled(5)) {
      // With no money after him the last player is joined with " e ".
      const char* sep5 = moneyPresent ? ", " : " e ";
      join(&offeredSurnames, sep5, e[5].surname);
      join(&offeredFull, sep5, full(e[5]));
    }
  }
  if (moneyPresent) {
    CopyText(lists->money, MoneyText(std::atof(lists->money)));
    // An offer of money alone is just the amount, without a leading " e ".
    if (!filled(3) && !filled(4) && !filled(5)) {
      offeredSurnames = lists->money;
      offeredFull = lists->money;
    } else {
      offeredSurnames += std::string(" e ") + lists->money;
      offeredFull += std::string(" e ") + lists->money;
    }
  }
  CopyText(lists->requestedSurnames, requestedSurnames);
  CopyText(lists->requestedFullNames, requestedFull);
  CopyText(lists->offeredSurnames, offeredSurnames);
  CopyText(lists->offeredFullNames, offeredFull);
}

std::string RoleText(int role) {
  static const char* const kRoles[] = {"un playmaker", "una guardia", "un'ala piccola", "un'ala grande",
                                       "un centro"};
  return (role >= 1 && role <= 5) ? kRoles[role - 1] : "";
}

// League codes 1 to 6 depend on the division, where 1 gives "A1" and any other value "A2". Cup
// codes start at 7, so 8 is kCups[1], "Coppa di Spagna", and the division is ignored.
std::string CompetitionText(int competition, int division) {
  static const char* const kLeagues[] = {"Serie %s italiana", "Serie %s spagnola", "Serie %s greca",
                                         "Serie %s turca",    "Serie %s tedesca",  "Serie %s francese"};
  static const char* const kCups[] = {"Coppa Italia",     "Coppa di Spagna",   "Coppa di Grecia",
                                      "Coppa di Turchia", "Coppa di Germania", "Coppa di Francia",
                                      "Coppa Europa",     "Super Lega"};
  if (competition >= 1 && competition <= 6) {
    char text[40];
    std::snprintf(text, sizeof text, kLeagues[competition - 1], division == 1 ? "A1" : "A2");
    return text;
  }
  if (competition >= 7 && competition <= 14) return kCups[competition - 7];
  return "";
}

std::string MonthName(int month) {
  static const char* const kMonths[] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                        "maggio",    "giugno",   "luglio",   "agosto",
                                        "settembre", "ottobre",  "novembre", "dicembre"};
  return (month >= 1 && month <= 12) ? kMonths[month - 1] : "";
}

std::string SeasonsText(int years) {
  static const char* const kWords[] = {"una stagione", "due stagioni", "tre stagioni", "quattro stagioni",
                                       "cinque stagioni"};
  if (years >= 1 && years <= 5) return kWords[years - 1];
  // Reached for 6 and above, and for 0 or less, which come out as digits too: "0 stagioni".
  return std::to_string(years) + " stagioni";
}

std::string MoneyText(double amount) {
  char text[24];
  FormatThousands(text, amount, true);
  return text;
}

std::string MoneyOrNotAvailable(double amount) { return amount > 0 ? MoneyText(amount) : "n.a."; }
