#pragma once
// The key table of the news templates (data/news/chiavi.txt) and the checks
// that the templates of table Stringhe must pass: every key a poster can ask
// for has a subject and at least two bodies, and every bracketed token is a
// placeholder that the posting news kind resolves for that key.
//
// Key table format: lines starting with '#' are comments, blank lines are
// skipped.
//   set NAME = ITEM ...          a named placeholder set
//   G S Z | Kind | ITEM ... | when it is posted
// where G S Z are Gruppo, Sottogruppo and Sezione, Kind is the class of the
// news kind that posts the key, and each ITEM is a placeholder written with
// its brackets ("[Snome]") or the name of a set defined above. A key whose
// kind offers no placeholder for it writes "-" as its only item.

#include <sqlite3.h>

#include <string>
#include <vector>

struct NewsKeyEntry {
  int gruppo = 0;
  int sottogruppo = 0;
  int sezione = 0;
  std::string kind;                       // class of the posting news kind
  std::vector<std::string> placeholders;  // tokens with brackets, sorted, unique
  std::string comment;
  int line = 0;
};

// Template limits of the news generator: a token with its brackets, the
// subject (Elemento 1) and the body (Elemento 2), in Windows-1252 bytes.
constexpr size_t kNewsTokenMax = 19;
constexpr size_t kNewsSubjectMax = 199;
constexpr size_t kNewsBodyMax = 1999;
constexpr int kNewsLanguage = 1;

// Reads the key table. False with *problem (file and line) when the file
// cannot be read or a line is malformed.
bool ReadNewsKeyTable(const std::string& path, std::vector<NewsKeyEntry>* keys, std::string* problem);

// The class name of the news kind of a Gruppo (101 and 102 are notices of
// kinds 1 and 2); empty for a Gruppo no kind uses.
std::string NewsKindName(int gruppo);

// The placeholders the news kind of a Gruppo can resolve; empty for an
// unknown Gruppo.
const std::vector<std::string>& NewsKindPlaceholders(int gruppo);

// The key table against the kinds: known Gruppo, matching kind class, every
// listed placeholder one its kind resolves, no key twice.
std::vector<std::string> CheckNewsKeyTable(const std::vector<NewsKeyEntry>& keys);

// The problems of one template text (Windows-1252) of a key: a token not
// allowed for the key, a bracket that does not open or close a token, a
// token or text over its limit. elemento is 1 (subject) or 2 (body).
std::vector<std::string> CheckNewsTemplateText(const std::string& text, int elemento,
                                               const NewsKeyEntry& key);

// Every row of Stringhe against the key table: Lingua, Elemento, keys
// without enough variants, rows of keys the table does not list, and the
// texts through CheckNewsTemplateText.
std::vector<std::string> CheckNewsTemplates(sqlite3* db, const std::vector<NewsKeyEntry>& keys);
