/*
 * Checks the news templates in a database against a text table of news keys. ReadNewsKeyTable
 * turns the table into entries, CheckNewsKeyTable compares these with the kinds and placeholders
 * built into Kinds, and CheckNewsTemplates reads the Stringhe rows and hands those with a known
 * key to CheckNewsTemplateText. The reader stops at the first bad line, while the checks collect
 * their findings in a list and go on. Placeholder lists must stay sorted, because the checks look
 * tokens up by binary search.
 */
#include "common/NewsTemplateCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

// Text of nothing but white space comes back empty. It also drops the '\r' that a file opened in
// binary mode leaves at the end of a line. The casts are needed because isspace is undefined for
// negative char values.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Keeps empty fields, so n separators always give n + 1 fields: "a||b" gives "a", "" and "b", and
// empty text gives one empty field.
std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == separator) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Splits on runs of white space, so unlike Split it never yields an empty item; blank text gives
// an empty list.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Accepts digits with an optional leading '-'. At most nine characters, the sign included, keep
// the value within 999999999, so std::stoi cannot overflow. On false *value is left as it was.
bool ParseInt(const std::string& s, int* value) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size() || s.size() > 9) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  *value = std::stoi(s);
  return true;
}

// The first bracket after the opening one must be the last character, which rules out brackets
// inside: "[S1a]" passes, "[a[b]" and "[]" do not.
bool IsToken(const std::string& w) {
  return w.size() >= 3 && w.front() == '[' && w.back() == ']' && w.find_first_of("[]", 1) == w.size() - 1;
}

// The eleven team tokens of a prefix; withDa false leaves out the Da-forms.
std::vector<std::string> TeamTokens(const std::string& prefix, bool withDa) {
  std::vector<std::string> out = {"nome", "A", "a", "Di", "di", "Il", "il", "In", "in"};
  if (withDa) {
    out.push_back("Da");
    out.push_back("da");
  }
  // Prefix "S1" turns "Di" into "[S1Di]". Case counts: "[S1Di]" and "[S1di]" are two tokens.
  for (std::string& t : out) t = "[" + prefix + t + "]";
  return out;
}

// Joins the lists and sorts the result, as the binary search in CheckNewsKeyTable requires.
std::vector<std::string> Tokens(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  std::sort(out.begin(), out.end());
  return out;
}

struct KindInfo {
  const char* name;
  std::vector<std::string> tokens;
};

// The kinds by their Gruppo, built on the first call and kept until the program ends, so
// references into the map stay valid. Groups 101 and 102 share the entries of 1 and 2. A token
// missing here is reported for any key that lists it; groups 10 and 11, for example, leave out the
// Da-forms.
const std::map<int, KindInfo>& Kinds() {
  static const std::map<int, KindInfo> kinds = [] {
    std::map<int, KindInfo> k;
    const std::vector<std::string> deal = {"[LRcogn]", "[LRnomi]", "[LOcogn]", "[LOnomi]"};
    KindInfo transfer{"NewsTransferTalks",
                      Tokens({deal, {"[DATA]"}, TeamTokens("S1", true), TeamTokens("S2", true)})};
    KindInfo contract{
        "NewsContractTalks",
        Tokens({TeamTokens("S", true), {"[Pnome]", "[Pcognome]", "[SOLDI]", "[ANNI]", "[DURATA]"}})};
    k[1] = transfer;
    k[101] = transfer;
    k[2] = contract;
    k[102] = contract;
    k[3] = {"NewsScoutingReport",
            Tokens({{"[SCcogn]", "[SCnome]", "[RUOLO]", "[NAZIONE]", "[BACINO]", "[TROVATI]"}})};
    k[4] = {"NewsCompetitionResult", Tokens({TeamTokens("S", true), {"[COMP]", "[SOLDI]"}})};
    k[5] = {"NewsCoachCareer", Tokens({TeamTokens("S", true),
                                       TeamTokens("D", true),
                                       {"[Pnome]", "[Pcognome]", "[SOLDI]", "[ANNI]", "[DURATA]"}})};
    k[6] = {"NewsSeasonObjective", Tokens({TeamTokens("S", true), {"[Pnome]", "[Pcognome]"}})};
    k[7] = {
        "NewsFinanceReport",
        Tokens({TeamTokens("S", true),
                {"[Pnome]", "[Pcognome]", "[DATA]", "[SOMMA]", "[BUDGET]", "[BUDGETDISP]", "[STIPENDI]"}})};
    k[8] = {"NewsPlayerContract", Tokens({TeamTokens("S", true), {"[Pnome]", "[Pcognome]", "[DATASCAD]"}})};
    k[9] = {"NewsCompetitionDraw",
            Tokens({TeamTokens("S", true), TeamTokens("A", true), {"[COMP]", "[AVVERSARI]"}})};
    k[10] = {"NewsContractReply",
             Tokens({TeamTokens("S1", false),
                     TeamTokens("S2", false),
                     {"[Pnome]", "[Pcognome]", "[RICstatus]", "[RICstipendio]", "[RICanni]", "[RICdurata]",
                      "[RICclausola]", "[OFFstipendio]", "[OFFanni]", "[OFFdurata]", "[OFFstatus]"}})};
    k[11] = {"NewsTransferReply", Tokens({TeamTokens("S1", false),
                                          TeamTokens("S2", false),
                                          deal,
                                          {"[Pnome]", "[Pcognome]", "[Unome]", "[Ucognome]"}})};
    k[12] = {"NewsTransferRumour", Tokens({TeamTokens("S", true),
                                           {"[P1nome]", "[P1cognome]", "[P2nome]", "[P2cognome]", "[P3nome]",
                                            "[P3cognome]", "[Cnome]", "[Ccognome]", "[RUOLO]"}})};
    return k;
  }();
  return kinds;
}

std::string KeyText(int g, int s, int z) {
  std::string key = "(";
  key += std::to_string(g);
  key += ", ";
  key += std::to_string(s);
  key += ", ";
  key += std::to_string(z);
  return key + ")";
}

std::string KeyText(const NewsKeyEntry& k) { return KeyText(k.gruppo, k.sottogruppo, k.sezione); }

}  // namespace

// Reads three sorts of line: '#' comments, "set NAME = items", and keys written as "Gruppo
// Sottogruppo Sezione | kind | items | comment". On failure *problem names the file and line, and
// *keys still holds the entries read before it.
bool ReadNewsKeyTable(const std::string& path, std::vector<NewsKeyEntry>* keys, std::string* problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *problem = path + ": cannot be read";
    return false;
  }
  keys->clear();
  std::map<std::string, std::vector<std::string>> sets;
  std::string raw;
  int lineNo = 0;
  // Sees lineNo by reference, so it reports the line being read. It returns false so that a caller
  // can write "return fail(...)". Passing it *problem itself works, because the new text is
  // complete before it is assigned.
  auto fail = [&](const std::string& why) {
    *problem = path + ":" + std::to_string(lineNo) + ": " + why;
    return false;
  };
  // Expands items (tokens and set names) into tokens.
  auto expand = [&](const std::vector<std::string>& items, std::vector<std::string>* out) {
    // A set's tokens are copied in when it is used, so a set can build only on sets above it, and
    // defining a name again leaves earlier uses as they were. Sorting and removing duplicates
    // prepares the list for binary search.
    for (const std::string& item : items) {
      if (IsToken(item)) {
        out->push_back(item);
      } else if (auto it = sets.find(item); it != sets.end()) {
        out->insert(out->end(), it->second.begin(), it->second.end());
      } else {
        *problem = "'" + item + "' is neither a placeholder nor a set defined above";
        return false;
      }
    }
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
    return true;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line.compare(0, 4, "set ") == 0) {
      size_t eq = line.find('=');
      if (eq == std::string::npos) return fail("a set needs '='");
      // The four characters of "set " come before any '=', so eq is at least 4 and the subtraction
      // cannot wrap.
      std::string name = Trim(line.substr(4, eq - 4));
      // A name in brackets would be unreachable, since expand tries an item as a token first.
      if (name.empty() || Words(name).size() != 1 || IsToken(name))
        return fail("bad set name '" + name + "'");
      std::vector<std::string> tokens;
      if (!expand(Words(line.substr(eq + 1)), &tokens)) return fail(*problem);
      sets[name] = tokens;
      continue;
    }
    std::vector<std::string> fields = Split(line, '|');
    // The comment cannot contain '|' itself, as that would make a fifth field.
    if (fields.size() != 4) return fail("a key line has four fields separated by '|'");
    std::vector<std::string> key = Words(fields[0]);
    NewsKeyEntry e;
    e.line = lineNo;
    if (key.size() != 3 || !ParseInt(key[0], &e.gruppo) || !ParseInt(key[1], &e.sottogruppo) ||
        !ParseInt(key[2], &e.sezione))
      return fail("the key is three whole numbers: Gruppo Sottogruppo Sezione");
    e.kind = Trim(fields[1]);
    std::vector<std::string> items = Words(fields[2]);
    if (items.empty()) return fail("no placeholder item (write '-' for none)");
    // A lone '-' leaves the placeholder list empty. Beside other items it gets no special
    // treatment and is looked up like a set name.
    if (!(items.size() == 1 && items[0] == "-") && !expand(items, &e.placeholders)) return fail(*problem);
    e.comment = Trim(fields[3]);
    if (e.comment.empty()) return fail("say when the key is posted");
    keys->push_back(e);
  }
  return true;
}

// An unknown group gives an empty name, which CheckNewsKeyTable uses as its test.
std::string NewsKindName(int gruppo) {
  auto it = Kinds().find(gruppo);
  return it == Kinds().end() ? std::string() : it->second.name;
}

const std::vector<std::string>& NewsKindPlaceholders(int gruppo) {
  // The function returns a reference, so unknown groups need an empty list that outlives the call.
  static const std::vector<std::string> none;
  auto it = Kinds().find(gruppo);
  return it == Kinds().end() ? none : it->second.tokens;
}

std::vector<std::string> CheckNewsKeyTable(const std::vector<NewsKeyEntry>& keys) {
  std::vector<std::string> problems;
  std::set<std::tuple<int, int, int>> seen;
  for (const NewsKeyEntry& k : keys) {
    std::string where = "key " + KeyText(k) + " (line " + std::to_string(k.line) + ")";
    // A repeated key is reported from its second line on and still goes through the checks below.
    if (!seen.insert({k.gruppo, k.sottogruppo, k.sezione}).second)
      problems.push_back(where + ": listed twice");
    std::string kind = NewsKindName(k.gruppo);
    if (kind.empty()) {
      problems.push_back(where + ": no news kind uses Gruppo " + std::to_string(k.gruppo));
      // Without a kind there is no token list to compare with.
      continue;
    }
    if (kind != k.kind) problems.push_back(where + ": posted by " + kind + ", not " + k.kind);
    const std::vector<std::string>& known = NewsKindPlaceholders(k.gruppo);
    for (const std::string& p : k.placeholders)
      if (!std::binary_search(known.begin(), known.end(), p))
        problems.push_back(where + ": " + kind + " does not resolve " + p);
  }
  return problems;
}

// Element 1 is a subject, anything else is treated as a body. key.placeholders must be sorted, as
// ReadNewsKeyTable leaves it. Length is measured with size(), that is in bytes.
std::vector<std::string> CheckNewsTemplateText(const std::string& text, int elemento,
                                               const NewsKeyEntry& key) {
  std::vector<std::string> problems;
  std::string where = (elemento == 1 ? "subject of " : "body of ") + KeyText(key);
  size_t limit = elemento == 1 ? kNewsSubjectMax : kNewsBodyMax;
  if (text.size() > limit)
    problems.push_back(where + ": " + std::to_string(text.size()) + " characters, more than " +
                       std::to_string(limit));
  if (Trim(text).empty()) problems.push_back(where + ": empty");
  size_t pos = 0;
  // Each round looks for the next bracket of either sort and then the one after it. In "Hi [A [B]"
  // the bracket at 3 is followed by another '[' at 6, so it is reported and the scan resumes at 4;
  // it then finds "[B]" as a token of its own. One broken bracket thus does not hide the tokens
  // behind it.
  while (pos < text.size()) {
    size_t open = text.find_first_of("[]", pos);
    if (open == std::string::npos) break;
    if (text[open] == ']') {
      problems.push_back(where + ": ']' without '['");
      pos = open + 1;
      continue;
    }
    size_t close = text.find_first_of("[]", open + 1);
    if (close == std::string::npos || text[close] == '[') {
      problems.push_back(where + ": '[' without ']'");
      pos = open + 1;
      continue;
    }
    std::string token = text.substr(open, close - open + 1);
    // A token that is too long is reported for its length alone, not also as unknown.
    if (token.size() > kNewsTokenMax)
      problems.push_back(where + ": token " + token + " longer than " + std::to_string(kNewsTokenMax) +
                         " characters");
    else if (!std::binary_search(key.placeholders.begin(), key.placeholders.end(), token))
      problems.push_back(where + ": " + token + " is not a placeholder of this key");
    pos = close + 1;
  }
  return problems;
}

// Reads all of Stringhe once, checks each row, and then looks for keys with too few texts.
std::vector<std::string> CheckNewsTemplates(sqlite3* db, const std::vector<NewsKeyEntry>& keys) {
  std::vector<std::string> problems;
  std::map<std::tuple<int, int, int>, const NewsKeyEntry*> byKey;
  // Points into the caller's vector, which is not changed during the call. If a key is listed
  // twice, the later entry is the one used.
  for (const NewsKeyEntry& k : keys) byKey[{k.gruppo, k.sottogruppo, k.sezione}] = &k;
  std::map<std::tuple<int, int, int>, int> subjects, bodies;
  sqlite3_stmt* stmt = nullptr;
  const char* sql = "SELECT Elemento, Lingua, Gruppo, Sottogruppo, Sezione, Testo FROM Stringhe";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    problems.push_back(std::string("Stringhe cannot be read: ") + sqlite3_errmsg(db));
    return problems;
  }
  std::set<std::tuple<int, int, int>> unknownReported;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    int elemento = sqlite3_column_int(stmt, 0);
    int lingua = sqlite3_column_int(stmt, 1);
    std::tuple<int, int, int> key{sqlite3_column_int(stmt, 2), sqlite3_column_int(stmt, 3),
                                  sqlite3_column_int(stmt, 4)};
    const unsigned char* raw = sqlite3_column_text(stmt, 5);
    // A null Testo becomes empty text and is then reported as empty. The copy is needed because
    // SQLite's pointer lasts only until the next step.
    std::string text = raw ? reinterpret_cast<const char*>(raw) : "";
    std::string where = "Stringhe row " + KeyText(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    if (lingua != kNewsLanguage) {
      problems.push_back(where + ": Lingua " + std::to_string(lingua));
      // A row with another language or element is reported but not counted, so it cannot make up
      // for a missing text below.
      continue;
    }
    if (elemento != 1 && elemento != 2) {
      problems.push_back(where + ": Elemento " + std::to_string(elemento));
      continue;
    }
    auto it = byKey.find(key);
    if (it == byKey.end()) {
      // Many rows may share an unknown key; the set keeps it to one report.
      if (unknownReported.insert(key).second) problems.push_back(where + ": no poster asks for this key");
      continue;
    }
    // Adds one to the key's count, which starts at 0. The text is counted before it is checked, so
    // a faulty one still counts.
    ++(elemento == 1 ? subjects : bodies)[key];
    std::vector<std::string> p = CheckNewsTemplateText(text, elemento, *it->second);
    problems.insert(problems.end(), p.begin(), p.end());
  }
  sqlite3_finalize(stmt);
  for (const NewsKeyEntry& k : keys) {
    std::tuple<int, int, int> key{k.gruppo, k.sottogruppo, k.sezione};
    // Each key needs at least one subject and two bodies; a key with no rows reads as 0 in both
    // maps.
    if (subjects[key] < 1) problems.push_back("key " + KeyText(k) + ": no subject");
    if (bodies[key] < 2)
      problems.push_back("key " + KeyText(k) + ": " + std::to_string(bodies[key]) +
                         " bodies, fewer than two");
  }
  return problems;
}
