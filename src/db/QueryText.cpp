/*
 * Builds SQL texts in one global buffer and holds a few unrelated helpers for manager slots,
 * number lists, number formatting, pixel values and file names. A query starts with BaseQueryText,
 * which overwrites the buffer, and grows with each AppendQueryText, which reads the buffer back
 * and adds a clause. Both return the buffer itself, so a returned pointer shows the newest text,
 * and a caller that needs two texts at once must copy the first. The slot helpers read the manager
 * globals and change nothing.
 */
#include "db/QueryText.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "setup/SetupGlobals.h"

// Starts empty, so an append made before any base text yields the clause alone. It holds at most
// 1999 characters and the closing zero, and both writers pass its size to snprintf.
char g_QueryText[kQueryTextSize] = {};

namespace {

struct BaseText {
  int id;
  const char* text;
};

// Entries are found by id, so gaps and order in the table do not matter. The order of columns
// inside a text does: 7, 32 and 40 list theirs exactly as SquadreRow15, SquadreStaffRow26 and
// SquadreRow14 do, so a change to one needs the same change in the other. Most texts end without a
// blank, so an appended clause brings its own. Text 10 already ends in a WHERE, so a further
// condition there has to begin with AND; its join relies on a manager's Staff row having the
// negated Utenti id.
const BaseText kBaseTexts[] = {
    {1,
     "SELECT Id, IdSquadra, Ruolo, Status, Giocatore1, Giocatore2, Giocatore3, Giocatore4, Giocatore5, "
     "Avanzamento, EvScatenante, ProxUpdate FROM Obiettivi"},
    {2,
     "SELECT Id, Mittente, Destinatario, TipoTrattativa, RIC1,RIC2,RIC3, OFF1, OFF2, OFF3, OFFSoldi, NEG1, "
     "NEG2, NEG3, NEGSoldi, Datainizio, LastUpdate, ProxUpdate, Progresso, Tentativi,Incontri,IdObiettivo,"
     "Priorita, Elimina FROM Trattative"},
    {3,
     "SELECT IdScout, TipoRicerca, Ruolo, IdInizio, DataInizio, DataProx, DataFine, Trovati FROM Scouting"},
    {4,
     "SELECT IDStaff, Staff.Nome,Cognome, Ruolo, Staff.Generale, Ambizione, Valutazione, Conoscenza, "
     "Flessibilita, TalentScouting, CapDirigenziali, CapEconomiche, Fedelta, Stipendio,InizioContratto,"
     "FineContratto, Pupillo1, Pupillo2, Pupillo3, Staff.Nascita, Staff.Nazione, Reputazione,ReputazioneEU,"
     "Futuro,Staff.Squadra, Squadre.Generale, Squadre.Gradofin, Squadre.Girone, Squadre.Obiettivo, "
     "Squadre.DataSummit,Squadre.CausaSummit, Squadre.Nome, Squadre.IdCampionato FROM Staff INNER JOIN "
     "Squadre ON Squadre.id=Staff.Squadra "},
    {5,
     "SELECT Idgiocatore, Giocatori.Nome,Cognome,Ruolo, Giocatori.Generale, InizioContratto,FineContratto,"
     "Stipendio,NBAEscape, Potenziale, Reputazione, Status, Mercato, Condizione, Futuro, Ambizione, "
     "Flessibilita, Nazione, Nascita, Giocatori.ProxUpdate, Giocatori.Idsquadra FROM Giocatori"},
    {6, "SELECT IdAllenatore,IDGiocatore, Qualita FROM Shortlist"},
    {7,
     "SELECT Id,Nome,Generale,IdCampionato,Coppe,Girone,Obiettivo,Raggiunto,ObiettivoEU,RaggiuntoEU,"
     "Gradofin,DataSummit,CausaSummit,Articoli,ProxUpdate FROM Squadre"},
    {8,
     "SELECT IdTrattativa, IdGiocatore, IDSquadra, IdSquadraAttuale,Status, Stipendio, Anni, Clausola, "
     "Incontri, Progresso, LastUpdate, TrattativeContratti.ProxUpdate, Squadre.Generale, "
     "Squadre.IdCampionato, Squadre.Girone,Squadre.Obiettivo, Squadre.Coppe FROM TrattativeContratti "
     "INNER JOIN Squadre on squadre.id=trattativecontratti.idsquadra"},
    {10,
     "SELECT Id,Utenti.Nome,Utenti.Cognome,Utenti.Nazione,SqLove,SqHate,RepNAZ,RepEURO,Utenti.Squadra AS "
     "Squadra,Staff.Squadra AS RiSquadra,Staff.InizioContratto,Staff.FineContratto,Staff.Stipendio,"
     "Staff.Futuro FROM Utenti INNER JOIN Staff ON Staff.IdStaff=-Utenti.Id WHERE RUOLO=1"},
    {11,
     "SELECT IdNews,DataNews,Utente,TipoNews,Gruppo,Sottogruppo,Sezione,Oggetto,Testo,Letta,Sbloccata, "
     "Idform,IdAssociato,IdGiocatore1,IdGiocatore2,IdGiocatore3,IdGiocatore4,IdGiocatore5,IdGiocatore6 "
     "FROM News"},
    {20,
     "SELECT IdSquadra, Mese, Anno, INBigliettiCamp, INBigliettiCoppa, INAbbonamenti, INSponsor, "
     "INDirittiTV, INMerchandising, INPremi, INMercato, INAltro, OUTStipendiGioc, OUTStipendiStaff, "
     "OUTSpeseImpianto, OUTMercato, OUTPubblicita, OUTAltro, Bilancio, Budget,BudgetDisp, Abbonati,"
     "Comunicazioni FROM Finanze"},
    {32,
     "SELECT Squadre.Id,Squadre.Nome,Squadre.Generale,Squadre.IdCampionato,Squadre.Coppe,Obiettivo,"
     "Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU, GradoFin,DataSummit,CausaSummit,"
     "Articoli,Squadre.ProxUpdate,ProxUpdateEuro,FiduciaTIF,FiduciaGIOC,FiduciaDIR, CambiaALL, "
     "Staff.Idstaff,Staff.Nome,Staff.Cognome,Ambizione,Flessibilita FROM Squadre INNER JOIN Staff ON "
     "Squadre.Id=Staff.Squadra"},
    {40,
     "SELECT Id,Nome,IdCampionato,Girone,Coppe,Obiettivo,Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,"
     "QualificataEU,ProxUpdate,ProxUpdateEuro,Generale FROM Squadre"},
};

}  // namespace

char* BaseQueryText(int id) {
  for (const BaseText& b : kBaseTexts) {
    if (b.id == id) {
      // The text is passed as an argument and not as the format, so a percent sign in it would be
      // copied as it stands.
      std::snprintf(g_QueryText, sizeof g_QueryText, "%s", b.text);
      break;
    }
  }
  return g_QueryText;
}

// The leading "%s" is skipped and not formatted, so it takes no argument: the first argument
// belongs to the next conversion. After BaseQueryText(6), the pattern "%s WHERE IdAllenatore=%d"
// with 5 gives "SELECT IdAllenatore,IDGiocatore, Qualita FROM Shortlist WHERE IdAllenatore=5". A
// pattern without the leading "%s" is appended just the same. The clause is finished in a local
// array before the buffer changes, so a string argument may itself point into g_QueryText.
char* AppendQueryText(const char* patternWithBase, ...) {
  // The base text is copied out before the buffer is written.
  const std::string base = g_QueryText;
  const char* rest = patternWithBase;
  if (std::strncmp(rest, "%s", 2) == 0) rest += 2;
  char clause[kQueryTextSize];
  va_list args;
  va_start(args, patternWithBase);
  std::vsnprintf(clause, sizeof clause, rest, args);
  va_end(args);
  std::snprintf(g_QueryText, sizeof g_QueryText, "%s%s", base.c_str(), clause);
  return g_QueryText;
}

int UserSlotOfTeam(int teamId) {
  // Team 0 marks a manager without a club, so without this test a search for 0 would return the
  // first such slot.
  if (teamId <= 0) return -1;
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (g_ManagerTeam[slot] == teamId) return slot;
  }
  return -1;
}

// Steps over n semicolons, then reads up to the next one: for "12;7;30" and n=1 it stops at
// "7;30", copies "7" and returns 7. An empty field gives 0, just like a missing one, so callers
// cannot tell the two from a stored 0.
int ListFieldToInt(const char* text, int n) {
  const char* p = text;
  for (int skipped = 0; skipped < n; ++skipped) {
    p = std::strchr(p, ';');
    if (p == nullptr) return 0;
    ++p;
  }
  // Eleven characters and a zero are just enough for the longest int, "-2147483648"; a longer
  // field is read by its first eleven characters.
  char field[12] = {};
  int len = 0;
  while (p[len] != '\0' && p[len] != ';' && len < 11) {
    field[len] = p[len];
    ++len;
  }
  return std::atoi(field);
}

void FormatThousands(char* dest, double value, bool currency) {
  const bool negative = value < 0;
  const double absolute = std::fabs(value);
  // The cap keeps the conversion within range and bounds the output: sign for the currency, blank,
  // minus, ten digits and three dots make 16 characters, which with the zero fits the 18 bytes
  // asked of dest. The fraction is dropped, not rounded.
  const long long magnitude = static_cast<long long>(absolute > 2147483647.0 ? 2147483647.0 : absolute);
  const std::string digits = std::to_string(magnitude);
  const std::size_t len = digits.size();
  // Taking one from the length keeps a full leading group from getting a dot before it: 999 has
  // (3-1)/3 = 0 separators. For 1234567 there are 6/3 = 2, the first group has 7-6 = 1 digit, and
  // the result is "1.234.567".
  const std::size_t separators = (len - 1) / 3;
  const std::size_t first = len - 3 * separators;
  std::string out;
  if (currency) {
    out += static_cast<char>(128);
    out += ' ';
  }
  if (negative) out += '-';
  out += digits.substr(0, first);
  for (std::size_t g = first; g < len; g += 3) {
    out += '.';
    out += digits.substr(g, 3);
  }
  std::memcpy(dest, out.c_str(), out.size() + 1);
}

// Expects components of 0 to 255, since larger ones would spill into the neighbouring field. At 16
// bits each keeps its top five bits: red moves to bits 11-15, green to 6-10, blue to 0-4, so white
// is 63488 + 1984 + 31 = 65503. Every other depth gets red, green and blue as one byte each, with
// blue lowest.
unsigned RgbToPixelAtDepth(int red, int green, int blue, int bitsPerPixel) {
  if (bitsPerPixel == 16) {
    return static_cast<unsigned>((red & 248) * 256 + (green & 248) * 8 + blue / 8);
  }
  return static_cast<unsigned>(red * 65536 + green * 256 + blue);
}

unsigned RgbToPixel(int red, int green, int blue) {
  // The game draws into 16-bit surfaces only.
  return RgbToPixelAtDepth(red, green, blue, 16);
}

// Dots, slashes and colons are refused too, so the text can be neither a path nor carry an
// extension. The ranges are compared directly, which keeps the answer independent of the locale
// and turns down accented letters.
bool IsValidFileName(const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p) {
    const char c = *p;
    const bool ok =
        c == ' ' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) return false;
  }
  return true;
}

bool CurrentUserHasNoTeam() {
  // An index outside the array counts as having no club, and has to be caught before the lookup
  // below. Index 0 passes this test although UserSlotOfTeam searches from slot 1.
  if (g_CurrentManager < 0 || g_CurrentManager > kMaxManagers) return true;
  return g_ManagerTeam[g_CurrentManager] == 0;
}
