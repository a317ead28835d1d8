/*
 * Judges the four catalogue tables and gathers every finding as a line of text instead of stopping
 * at the first. CheckCatalogues hands one shared problem list to a checker per table; each reads
 * its rows as strings through Query, tests them one by one, then tests what only the whole table
 * can show, such as missing ids or too few texts. Schemes are also replayed and injuries run
 * through both length rules, so the data is judged by its effect as well as its format. The public
 * helpers at the end hold those injury rules and the placeholder count.
 */
#include "common/CatalogueCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// The medical staff the injury bands are judged with: two members rated 65,
// the world's average (ratings run 50..99), treating a player who was at
// fitness 90.
constexpr int kTypicalStaffRating = 65;
constexpr int kTypicalFormBefore = 90;

// The longest surname a news subject may receive (Cognome is read into 32
// bytes); a subject must still fit its 199 characters with two of them.
constexpr int kLongestSurname = 31;

using Row = std::vector<std::string>;

// Rows come back as text in the order of the SELECT list, and the checkers address columns by that
// position, so a change to a list means renumbering the r[...] indexes. A statement that does not
// prepare adds a problem and yields no rows; the caller's whole-table checks then report the
// absent data too.
std::vector<Row> Query(sqlite3* db, const std::string& sql, std::vector<std::string>* problems) {
  std::vector<Row> rows;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    problems->push_back(std::string(sqlite3_errmsg(db)) + " in " + sql);
    return rows;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const unsigned char* text = sqlite3_column_text(stmt, c);
      // NULL becomes an empty string: CheckText reports it in a text column, and Int reads it as 0
      // in a numeric one.
      row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return rows;
}

int Int(const std::string& s) { return std::atoi(s.c_str()); }

std::string Lower(std::string s) {
  // The cast matters for accented Windows-1252 letters: where char is signed they are negative,
  // and tolower is undefined for such values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool HasKeyword(const std::string& text, const char* keyword) {
  return Lower(text).find(Lower(keyword)) != std::string::npos;
}

// UTF-8 that reached the database unconverted shows up as a lead byte of
// the Latin-1 block followed by a continuation byte.
bool LooksLikeUtf8(const std::string& s) {
  // Writing the bound as i + 1 keeps an empty string from wrapping size() - 1 around. An "è"
  // stored as C3 A8 is caught; its Windows-1252 form, the single byte E8, passes.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    if ((a == 0xC2 || a == 0xC3) && b >= 0x80 && b <= 0xBF) return true;
  }
  return false;
}

void CheckText(const std::string& where, const std::string& text, size_t maxLength,
               std::vector<std::string>* problems) {
  if (text.empty()) problems->push_back(where + " is empty");
  // size() counts bytes, which equal characters in Windows-1252; text left in UTF-8 may therefore
  // be reported here as well as below.
  if (text.size() > maxLength)
    problems->push_back(where + " is longer than " + std::to_string(maxLength) + " characters");
  if (LooksLikeUtf8(text)) problems->push_back(where + " holds UTF-8 instead of Windows-1252");
}

const char* const kDefenceNames[4] = {"Zona 3-2", "Zona 2-3", "Zona 1-3-1", "Zona Press"};

void CheckSchemes(sqlite3* db, std::vector<std::string>* problems) {
  std::vector<Row> rows =
      Query(db,
            "SELECT Id,Tipo,Nome,Descrizione,Mov1,Mov2,Mov3,Mov4,Mov5,Mov6,x1,y1,x2,y2,x3,y3,x4,y4,"
            "x5,y5,T1,T2,T3,Palla,TipoT1,TipoT2,TipoT3,Allenamento1,Allenamento2,Allenamento3,"
            "Allenamento4,Frequenza1,Frequenza2,Frequenza3,Frequenza4 FROM Schemi ORDER BY Id",
            problems);
  // Collected over the loop and judged after it, since a missing defence or too few attacks cannot
  // be seen from one row.
  std::set<int> defences;
  std::set<std::string> names;
  int attacks = 0;
  // [manager][tipo] the Frequenza values already used
  std::set<int> places[4][2];
  for (const Row& r : rows) {
    int id = Int(r[0]), tipo = Int(r[1]);
    std::string where = "Schemi " + r[0];
    CheckText(where + " Nome", r[2], 31, problems);
    CheckText(where + " Descrizione", r[3], 499, problems);
    if (!names.insert(Lower(r[2])).second) problems->push_back(where + ": name used twice");
    SchemeMoves moves;
    // Columns by position: 4..9 the movement texts, 10..19 the x,y pairs, 20..22 the option roles,
    // 23 Palla, 24..26 the option kinds, 27..30 Allenamento, 31..34 Frequenza.
    for (int k = 0; k < 6; ++k) moves.mov[k] = r[4 + k];
    for (int k = 0; k < 5; ++k) {
      moves.x[k] = Int(r[10 + 2 * k]);
      moves.y[k] = Int(r[11 + 2 * k]);
      if (moves.x[k] < 0 || moves.y[k] < 0 || moves.x[k] > kSchemeMaxX || moves.y[k] > kSchemeMaxY)
        problems->push_back(where + ": start point " + std::to_string(k + 1) + " off the court");
    }
    moves.palla = Int(r[23]);
    for (int u = 0; u < 4; ++u) {
      int level = Int(r[27 + u]), place = Int(r[31 + u]);
      if (level < 0 || level > 9999)
        problems->push_back(where + ": Allenamento" + std::to_string(u + 1) + " out of 0..9999");
      // Place 0 may be shared by several schemes, while 1..5 may be taken once per manager and
      // Tipo. Attacks and defences are counted apart, so both may hold place 1. The Tipo test also
      // keeps the index inside places[u][2] for a row whose Tipo is wrong.
      if (place < 0 || place > 5)
        problems->push_back(where + ": Frequenza" + std::to_string(u + 1) + " out of 0..5");
      else if (place > 0 && (tipo == 0 || tipo == 1) && !places[u][tipo].insert(place).second)
        problems->push_back(where + ": Frequenza" + std::to_string(u + 1) + " " + std::to_string(place) +
                            " taken twice");
    }
    if (tipo == 0) {
      defences.insert(id);
      if (id < 1 || id > 4)
        problems->push_back(where + ": a defence outside ids 1..4");
      else if (r[2] != kDefenceNames[id - 1])
        problems->push_back(where + ": defence " + std::to_string(id) + " must be named " +
                            kDefenceNames[id - 1]);
      // A defence ends here: its movement texts, options and passes are not examined.
      continue;
    }
    if (tipo != 1) {
      problems->push_back(where + ": Tipo is neither 0 nor 1");
      continue;
    }
    ++attacks;
    if (id < 5 || id > 99) problems->push_back(where + ": attack id outside 5..99");
    int t[3] = {Int(r[20]), Int(r[21]), Int(r[22])};
    for (int k = 0; k < 3; ++k) {
      if (t[k] < 1 || t[k] > 5) problems->push_back(where + ": option role out of 1..5");
      int kind = Int(r[24 + k]);
      if (kind < 1 || kind > 3) problems->push_back(where + ": option kind out of 1..3");
    }
    if (t[0] == t[1] || t[0] == t[2] || t[1] == t[2])
      problems->push_back(where + ": two options for one role");
    if (moves.mov[5].empty()) problems->push_back(where + ": no pass");
    for (const std::string& p : CheckSchemeMoveTexts(moves)) problems->push_back(where + ": " + p);
    PreviewReplay replay = ReplaySchemePreview(moves);
    for (const std::string& p : replay.problems) problems->push_back(where + ": " + p);
    // The holder is compared only after a finished replay; otherwise the replay's own problems
    // already tell what went wrong.
    if (replay.finished && replay.finalHolder != t[0])
      problems->push_back(where + ": the play ends with the ball away from its first option");
  }
  if (defences != std::set<int>{1, 2, 3, 4})
    problems->push_back("Schemi: the defences must be exactly ids 1..4");
  if (attacks < 12) problems->push_back("Schemi: fewer than 12 attack schemes");
}

// An exercise named for a skill must weigh most on that skill.
struct ExerciseKeyword {
  const char* keyword;
  // The number k of a column Cark, read as r[3 + option] because Car1 stands at index 4.
  int option;  // 1..13
};
// Keywords are matched anywhere in the name without regard to case, and each one that matches is
// checked, so a name holding two of them needs both columns at the maximum. The stem "difensiv"
// covers both endings, -o and -a.
const ExerciseKeyword kExerciseKeywords[] = {
    {"tiri liberi", 1}, {"media distanza", 2}, {"tre punti", 3}, {"tagliafuori", 4}, {"offensivo", 5},
    {"recupero", 6},    {"circolazione", 7},   {"palleggio", 8}, {"stoppate", 9},    {"penetrazione", 10},
    {"difensiv", 11},   {"resistenza", 12},    {"scatti", 13}};

void CheckExercises(sqlite3* db, std::vector<std::string>* problems) {
  std::vector<Row> rows = Query(db,
                                "SELECT IdEsercizio,Nome,Descrizione,TipoAll,Car1,Car2,Car3,Car4,"
                                "Car5,Car6,Car7,Car8,Car9,Car10,Car11,Car12,Car13 FROM Esercizi "
                                "ORDER BY IdEsercizio",
                                problems);
  std::set<int> ids;
  std::set<std::string> names;
  int kinds[2] = {0, 0};
  for (const Row& r : rows) {
    std::string where = "Esercizi " + r[0];
    ids.insert(Int(r[0]));
    CheckText(where + " Nome", r[1], 31, problems);
    CheckText(where + " Descrizione", r[2], 199, problems);
    if (!names.insert(Lower(r[1])).second) problems->push_back(where + ": name used twice");
    int tipo = Int(r[3]);
    if (tipo == 0 || tipo == 1)
      ++kinds[tipo];
    else
      problems->push_back(where + ": TipoAll is neither 0 nor 1");
    int best = 0;
    for (int k = 0; k < 13; ++k) {
      int v = Int(r[4 + k]);
      if (v < 0 || v > 100) problems->push_back(where + ": an effect outside 0..100");
      best = std::max(best, v);
    }
    if (best == 0) problems->push_back(where + ": trains nothing");
    // A tie for the maximum is accepted: "tiri liberi" with Car1 40 and Car2 40 passes, but with
    // Car1 30 and Car2 40 it is reported.
    for (const ExerciseKeyword& kw : kExerciseKeywords)
      if (HasKeyword(r[1], kw.keyword) && Int(r[3 + kw.option]) != best)
        problems->push_back(where + ": '" + r[1] + "' does not weigh most on Car" +
                            std::to_string(kw.option));
  }
  std::set<int> expected;
  for (int i = 1; i <= 21; ++i) expected.insert(i);
  // Both tests are needed: the set drops duplicates, so 22 rows with one id repeated would still
  // match it.
  if (ids != expected || rows.size() != 21) problems->push_back("Esercizi: the ids must be exactly 1..21");
  if (kinds[0] == 0 || kinds[1] == 0)
    problems->push_back("Esercizi: needs tactical (TipoAll 0) and other (1) exercises");
}

void CheckInjuries(sqlite3* db, std::vector<std::string>* problems) {
  std::vector<Row> rows = Query(db,
                                "SELECT IdInfortunio,Gravita,Descrizione,Durata,Operazione,"
                                "InPartita,IdLogo FROM Infortuni ORDER BY IdInfortunio",
                                problems);
  std::set<int> ids;
  int matchWeight = 0;
  for (const Row& r : rows) {
    std::string where = "Infortuni " + r[0] + " (" + r[2] + ")";
    if (!ids.insert(Int(r[0])).second || Int(r[0]) < 1)
      problems->push_back(where + ": id not unique and positive");
    CheckText(where + " Descrizione", r[2], 99, problems);
    int gravita = Int(r[1]), durata = Int(r[3]), operazione = Int(r[4]), logo = Int(r[6]);
    if (gravita < 1 || gravita > 100) problems->push_back(where + ": Gravita out of 1..100");
    if (durata < 0) problems->push_back(where + ": negative Durata");
    if (operazione != 0 && operazione != 1) problems->push_back(where + ": Operazione not 0/1");
    if (logo < 1 || logo > 13) problems->push_back(where + ": IdLogo out of 1..13");
    // Sums Gravita over the injuries allowed in a match; a total of 0 after the loop is reported.
    if (Int(r[5]) != 0) matchWeight += gravita;
    const InjuryBand* band = FindInjuryBand(r[2]);
    if (!band) {
      problems->push_back(where + ": no believable length known for this injury");
      continue;
    }
    int standard = StandardInjuryLength(gravita, durata, operazione != 0).days;
    int staffed = StaffInjuryLength(gravita, durata, operazione != 0, kTypicalFormBefore, kTypicalStaffRating,
                                    kTypicalStaffRating)
                      .days;
    // Both rules must land in the band, because the same row serves matches with and without
    // medical staff.
    for (int days : {standard, staffed})
      if (days < band->minDays || days > band->maxDays)
        problems->push_back(where + ": " + std::to_string(days) + " days, outside " +
                            std::to_string(band->minDays) + ".." + std::to_string(band->maxDays));
  }
  if (matchWeight == 0) problems->push_back("Infortuni: no injury can happen in a match");
}

void CheckThoughts(sqlite3* db, std::vector<std::string>* problems) {
  std::vector<Row> rows = Query(db,
                                "SELECT Lingua,Gruppo,Pensiero,PesoMin,PesoMax,Testo,Oggetto,"
                                "PensieroGioc FROM Stringhe_pensieri ORDER BY Pensiero",
                                problems);
  std::set<int> ids;
  std::map<std::pair<int, int>, int> count;
  for (const Row& r : rows) {
    std::string where = "Stringhe_pensieri " + r[2];
    if (!ids.insert(Int(r[2])).second) problems->push_back(where + ": Pensiero used twice");
    int gruppo = Int(r[1]), pesoMin = Int(r[3]), pesoMax = Int(r[4]);
    if (Int(r[0]) != 1) problems->push_back(where + ": Lingua is not 1");
    if (gruppo < 1 || gruppo > 4) problems->push_back(where + ": Gruppo out of 1..4");
    if (pesoMax != 4 && pesoMax != 7 && pesoMax != 10)
      problems->push_back(where + ": PesoMax is not 4, 7 or 10");
    if (pesoMin > pesoMax) problems->push_back(where + ": PesoMin above PesoMax");
    // Counted even when the values are out of range; such keys are never looked up below, so they
    // cannot fill a gap.
    ++count[{gruppo, pesoMax}];
    CheckText(where + " Testo", r[5], 1999, problems);
    // Each "%s" takes 2 characters and may grow to 31, adding 29. Two of them add 58, so the raw
    // text may hold 141 to stay within 199.
    CheckText(where + " Oggetto", r[6], 199 - 2 * (kLongestSurname - 2), problems);
    CheckText(where + " PensieroGioc", r[7], 199, problems);
    struct {
      const char* column;
      // A reference into the current row, valid because the array lives only within one pass of
      // the loop.
      const std::string& text;
      int wanted;
    } const formats[] = {{"Testo", r[5], 4}, {"Oggetto", r[6], 2}, {"PensieroGioc", r[7], 0}};
    for (const auto& f : formats) {
      bool stray = false;
      int n = CountPlaceholders(f.text, &stray);
      if (n != f.wanted || stray)
        problems->push_back(where + " " + f.column + ": needs exactly " + std::to_string(f.wanted) +
                            " %s and no other %");
    }
  }
  for (int g = 1; g <= 4; ++g)
    for (int w : {4, 7, 10})
      if (count[{g, w}] < 2)
        problems->push_back("Stringhe_pensieri: fewer than two texts for group " + std::to_string(g) +
                            " weight " + std::to_string(w));
}

}  // namespace

int CountPlaceholders(const std::string& text, bool* otherPercent) {
  int n = 0;
  *otherPercent = false;
  // A '%' at the end of the text or before another character counts as stray. "%%" is not treated
  // as an escape: in "%%s" the first sign is stray and the second still forms a placeholder.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == 's') {
      ++n;
      ++i;
    } else {
      *otherPercent = true;
    }
  }
  return n;
}

// Fractions are cut after each stage, so the order of the products matters. Gravita 30, Durata 25
// without operation: 45 * 1.15 gives 51, then 51 * 1.25 gives 63 days, with form 85. With Durata
// 0, Gravita 60 gives 25 days and form 70, while 30 gives no absence and form 60.
InjuryLength StandardInjuryLength(int gravita, int durata, bool operazione) {
  InjuryLength out;
  if (durata != 0) {
    out.form = 100 - gravita / 2;
    int days = operazione ? durata : static_cast<int>((durata + 20) * 1.15);
    out.days = static_cast<int>(days * 1.25);
  } else if (gravita <= 40) {
    out.form = 90 - gravita;
  } else {
    out.form = 70;
    out.days = static_cast<int>((gravita - 40) * 1.25);
  }
  return out;
}

InjuryLength StaffInjuryLength(int gravita, int durata, bool operazione, int formBefore, int staff6,
                               int staff7) {
  // A rating of 50 makes its factor 0, higher ones shorten the absence and lower ones lengthen it.
  // Two ratings of 65 give k6 = 0.09 and k7 = 0.15, so Durata 25 without operation becomes 47 and
  // then 51 days. With an operation, or with Durata 0, staff6 has no effect.
  double k6 = (staff6 - 50) * 0.3 * 0.02, k7 = (staff7 - 50) * 0.5 * 0.02;
  InjuryLength out;
  if (durata != 0) {
    out.form = 100 - gravita / 2;
    int days = operazione ? durata : static_cast<int>((1.15 - k6) * (durata + 20));
    out.days = static_cast<int>((1.25 - k7) * days);
  } else {
    // Fitness left after the injury: 50 or more means no absence. From 90, Gravita 65 leaves 25,
    // so 25 points are missing and a staff7 of 65 gives 1.10 * 25, cut to 27 days. Starting from
    // 90, the limit falls at Gravita 40, as in the standard rule.
    int x = formBefore - gravita;
    if (x >= 50) {
      out.form = x;
    } else {
      out.form = 70;
      out.days = static_cast<int>((1.25 - k7) * (50 - x));
    }
  }
  return out;
}

const InjuryBand* FindInjuryBand(const std::string& descrizione) {
  // Checked in order: the more specific names first.
  static const InjuryBand kBands[] = {
      {"crociato", 150, 300}, {"Achille", 150, 300},   {"menisco", 28, 90},
      {"Ernia", 30, 150},     {"setto nasale", 7, 28}, {"Frattura", 21, 150},
      {"Lussazione", 21, 90}, {"Pubalgia", 21, 90},    {"Lesione muscolare", 14, 45},
      {"Distorsione", 4, 25}, {"Stiramento", 5, 21},   {"Contrattura", 3, 14},
      {"Tendinite", 5, 30},   {"Fascite", 5, 30},      {"Lombalgia", 3, 14},
      {"Commozione", 5, 21},  {"Influenza", 2, 10},    {"Gastroenterite", 2, 7},
      {"Contusione", 0, 10},  {"Crampi", 0, 3},        {"Ferita", 0, 7},
      {"Trauma", 0, 10}};
  // The first match wins: "Frattura del setto nasale" takes the 7..28 days of "setto nasale", not
  // the 21..150 of "Frattura". A new keyword must stand before any broader one that also fits its
  // names. The returned pointer stays valid because the table is static.
  for (const InjuryBand& band : kBands)
    if (HasKeyword(descrizione, band.keyword)) return &band;
  return nullptr;
}

std::vector<std::string> CheckCatalogues(sqlite3* db) {
  std::vector<std::string> problems;
  CheckSchemes(db, &problems);
  CheckExercises(db, &problems);
  CheckInjuries(db, &problems);
  CheckThoughts(db, &problems);
  return problems;
}
