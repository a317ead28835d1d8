/*
 * Holds the fixed table that ties a screen id to its background file, title and subtitle, and
 * looks entries up by id. Both lookups go through one linear scan of the table, and they return
 * pointers into constant static data, which callers neither free nor change.
 */
#include "common/ScreenTitles.h"

// An entry that leaves out the last field gets plainBackground = true from the struct's default.
// Order matters where an id occurs twice: of the two entries for 701, the save screen has to stay
// second, because the lookup returns the later one. The title of 602 spells its accented letter as
// two UTF-8 bytes; a hex escape takes in every hex digit that follows, which works here because
// "s" is not one.
const ScreenTitle kScreenTitles[] = {
    {1, "SF001.rvk", "Manager", "Nuova partita", false},
    {2, "SF002.rvk", "Scelta della squadra", "Nuova partita", false},
    {3, "SF003.rvk", "Ordine del draft", "Nuova partita", false},
    {4, "SF004.rvk", "Draft", "Nuova partita", false},
    {5, "SF005.rvk", "Numeri di maglia", "Nuova partita", false},
    {6, "SF006.rvk", "Sponsor", "Nuova partita", false},
    {7, "SF007.rvk", "Sorteggio delle coppe", "Nuova partita", false},
    {8, "SF008.rvk", "Amichevoli", "Nuova partita", false},
    {100, "SF100.rvk", "Scrivania", "Messaggi", false},
    {201, "Sf201.rvk", "Calendari", ""},
    {202, "Sf202.rvk", "Classifiche", ""},
    {203, "Sf203.rvk", "Coppe europee", ""},
    {204, "Sf204.rvk", "Eventi", "Calendario della stagione"},
    {205, "Sf205.rvk", "Albo d'oro", ""},
    {301, "Sf301.rvk", "Giocatori", "Statistiche", false},
    {302, "Sf302.rvk", "Squadre", "Statistiche", false},
    {303, "Sf303.rvk", "Top 50", "Statistiche", false},
    {304, "Sf304.rvk", "Grafici", "Statistiche", false},
    {401, "Sf401.rvk", "Convocazioni", "Squadra"},
    {402, "Sf402.rvk", "Allenamento", "Squadra"},
    {403, "Sf403.rvk", "Schemi", "Squadra"},
    {404, "Sf404.rvk", "Infermeria", "Squadra"},
    {501, "Sf501.rvk", "Trattative", "Mercato"},
    {502, "Sf502.rvk", "Osservatori", "Mercato"},
    {503, "Sf503.rvk", "Trasferimenti", "Mercato"},
    {504, "Sf504.rvk", "Panchine", "Mercato"},
    {505, "Sf505.rvk", "Cerca giocatori", "Mercato"},
    {601, "Sf601.rvk", "Staff", "Dirigenza"},
    {602, "Sf602.rvk", "Palmar\xC3\xA8s", "Dirigenza"},
    {603, "Sf603.rvk", "Gradimento", "Dirigenza"},
    {604, "Sf604.rvk", "Il tuo profilo", "Dirigenza"},
    {701, "Sf701a.rvk", "Carica partita", "", false},
    {701, "Sf701b.rvk", "Salva partita", "Opzioni", false},
    {702, "Sf702.rvk", "Opzioni", ""},
    {801, "Sf801.rvk", "Bilancio", "Finanze"},
    {802, "Sf802.rvk", "Andamento", "Finanze"},
    {803, "Sf803.rvk", "Biglietteria", "Finanze"},
    {805, "Sf805.rvk", "Merchandising", "Finanze"},
    {806, "Sf806.rvk", "Stipendi", "Finanze"},
    {1000, "Sf1000.rvk", "Prepartita", "", false},
    {1100, "Sf1100.rvk", "Partita", "In diretta", false},
    {1101, "Sf1101.rvk", "Tattica", "Partita", false},
    {1102, "Sf1102.rvk", "Statistiche schemi", "Partita", false},
    {1103, "Sf1103.rvk", "Tabellino", "Partita", false},
    {1104, "Sf1104.rvk", "Resoconto", "Partita", false},
};
// Derived from the array, so a new entry needs no count to be updated. The extern declarations in
// the header give both constants external linkage, which a namespace-scope const lacks by default.
const int kScreenTitleCount = sizeof kScreenTitles / sizeof kScreenTitles[0];

const ScreenTitle* FindScreenTitle(int screenId) {
  // Stays null when no entry matches, as for 804, which the table skips.
  const ScreenTitle* entry = nullptr;
  // The last entry of an id wins: screen 701 in a running game is "Salva partita".
  for (int i = 0; i < kScreenTitleCount; ++i)
    if (kScreenTitles[i].screenId == screenId) entry = &kScreenTitles[i];
  return entry;
}

const char* ScreenTitleOf(int screenId) {
  const ScreenTitle* entry = FindScreenTitle(screenId);
  return entry ? entry->title : nullptr;
}
