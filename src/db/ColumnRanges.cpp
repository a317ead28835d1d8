// The one table of what the game writes: every integer and Yes/No column of
// the game's tables has its range here. A row names a column, or every
// integer column of a table not named by a row of its own ("*"); a Yes/No
// column holds 0 or -1 (every write of true stores -1). Money (64-bit
// arithmetic saturated to 32 bits) is named column by column. An integer
// column no row reaches is one the table misses: the load refuses every row
// of its table. A column of codes lists them. Every integer column holds
// integers: a real or a text there is no value the game writes.

#include "db/ColumnRanges.h"

#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/Competitions.h"
#include "db/RetiredPlayers.h"
#include "db/Schema.h"
#include "db/TextRows.h"
#include "db/WorldInvariants.h"
#include "market/TransferProgress.h"
#include "setup/SetupGlobals.h"

namespace {

struct ColumnRange {
  const char* table;
  const char* column;  // "*": every integer column of the table not named by a row of its own
  long long lowest;
  long long highest;
  const char* rows = "";     // the rows the range holds for, or ""
  std::vector<int> codes{};  // when not empty, the only values the column holds
};

// Money: sums, wages, takings, balances and budgets, worked out in 64 bits
// and saturated to the 32 bits of their columns.
constexpr long long kLowestMoney = -2147483648LL;
constexpr long long kHighestMoney = 2147483647LL;
// A newcomer's skills start at 51; the stamina of earlier versions' players reaches 95.
constexpr int kLowestSkill = 51;
constexpr int kHighestSkill = 95;
constexpr int kNations = 65;  // the flags of "Nazioni.rvk"
// The arenas' seats and the three confidences are 16-bit figures, as the
// spectators they give: the product of two stays within 32 bits. So are the
// figures of a single game and of a player's condition, and the world data's
// small figures and codes: a sum of them over any list stays within 32 bits,
// and so does their product with a picture's width.
constexpr int kLowest16 = -32768;
constexpr int kHighest16 = 32767;
// The figures of people the game's arithmetic reads (their traits, a
// player's shot weights): the game writes them within 0..100 (a manager's own
// staff row at 0, the world's people at 50..95, newcomers at 70..84), and
// reads them as shares of 100.
constexpr int kLowestTrait = 0;
constexpr int kHighestTrait = 100;
// The spectators a home game draws from 16-bit seats and confidences.
constexpr long long kHighestSpectators = 1LL << 24;
// A match lasts 40 minutes; a player's usual minutes are within them.
constexpr int kMatchMinutes = 40;
// The quick simulation draws an injury among ten times a fifth of this: below 5 none.
constexpr int kLeastInjuryProneness = 5;
// A player's place in his squad (leader .. hardly used; 0 released).
constexpr int kSquadStatuses = 6;
// A club's financial grade, 1 the richest.
constexpr int kFinancialGrades = 10;
// A season's objectives and what was reached: a band of the table (as minus
// the band) or a phase of the play-offs and the cups.
constexpr int kObjectiveLevels = 6;
// Keys and ids (a row's key, a club's, a player's or a staff member's id, and
// the counts beside them) stay within the highest key of the saved game's
// date (the headroom rule, WorldInvariants.h); minus it for the rows a
// manager's slot owns (his staff row, his price rows) and a contested
// candidate. This value stands for that bound in the table.
constexpr long long kHighestId = std::numeric_limits<long long>::max();
// A season's statistics: a player's or a club's sums of a season's games,
// far above any season's and far below 32 bits when a list adds them up.
constexpr long long kHighestSeasonSum = 1LL << 20;
// The years a season may begin in: those a date may hold.
constexpr int kFirstYear = 1900;
// The shirt numbers the game gives (0: none yet, put right by the load).
constexpr int kHighestShirt = 99;
// A transfer objective's candidates are approached in order: the slot
// reached, or fulfilled.
constexpr int kObjectiveSlots = 5;
constexpr int kObjectiveFulfilled = 100;
// The competitions' calendars and standings: their codes and counts.
constexpr int kLastCompetition = CompetitionNationalTeams3;

// Trattative.Progresso holds a transfer's states and nothing else: a state
// added to TransferProgress joins this list.
const std::vector<int> kTransferStates = {TransferEvaluating,
                                          TransferMeetingSet,
                                          TransferAwaitingMeeting,
                                          TransferRefusedTooLow,
                                          TransferRefusedPlayers,
                                          TransferCoachVeto,
                                          TransferLapsed,
                                          TransferSenderGaveUp,
                                          TransferRoleFilled,
                                          TransferContractTalks,
                                          TransferContractTalksLong,
                                          TransferAgreed,
                                          TransferAuthorised,
                                          TransferOfficial,
                                          TransferPlayerRefused,
                                          TransferSenderWithdrew,
                                          TransferReceiverWithdrew,
                                          TransferSenderBoardVeto,
                                          TransferReceiverBoardVeto,
                                          TransferPlayerSignedElsewhere,
                                          TransferCompleted};

std::vector<int> ObjectiveSteps() {
  std::vector<int> steps;
  for (int k = 0; k <= kObjectiveSlots; ++k) steps.push_back(k);
  steps.push_back(kObjectiveFulfilled);
  return steps;
}

const std::vector<ColumnRange>& Table() {
  static const std::vector<ColumnRange> table = {
      // The honours name clubs, people and seasons.
      {"Albo", "*", 0, kHighestId},
      {"Albo", "Anno", kFirstYear, kWorldLastSeason},
      {"Palmares", "*", -kHighestId, kHighestId},
      {"Palmares", "Evento", 0, kLastCompetition},
      {"Palmares", "Anno", kFirstYear, kWorldLastSeason},
      {"Palmares", "Utente", 0, kMaxManagers},
      {"Palmares", "Girone", 0, DivisionThirdLevel},
      {"Palmares_Sq", "*", -kHighestId, kHighestId},
      {"Palmares_Sq", "Evento", 0, kLastCompetition},
      {"Palmares_Sq", "Anno", kFirstYear, kWorldLastSeason},
      {"Palmares_Sq", "Girone", 0, DivisionThirdLevel},
      // A manager's training: his exercises, his players' progress, his week.
      {"AllEsercizi", "*", kLowest16, kHighest16},
      {"AllEsercizi", "Id", 0, kMaxManagers},
      {"AllPers", "*", kLowest16, kHighest16},
      {"AllPers", "Utente", 0, kMaxManagers},
      {"AllPers", "IdGiocatore", 0, kHighestId},
      {"Allenamenti", "*", 0, kHighest16},
      {"Allenamenti", "Utente", 0, kMaxManagers},
      {"Amichevoli", "*", 0, kHighestId},
      {"Amichevoli", "IdUtente", 0, kMaxManagers},
      // Fixtures, standings and the season's schedule.
      {"Cal*", "*", 0, kHighest16},
      {"Cal*", "Casa", 0, kHighestId},
      {"Cal*", "Fuori", 0, kHighestId},
      // A league's fixtures and standings are its divisions' (the play-offs'
      // too): the day loop picks a matchday's games by the division, and the
      // standings settle them by it.
      {"league calendars", "Girone", DivisionA1, DivisionA2},
      {"league standings", "Girone", DivisionA1, DivisionA2},
      // The standings count games, points and baskets (the headroom rule's
      // counts) of the clubs they rank, whose ids the world has from the start.
      {"Cla*", "*", 0, kHighestCount},
      {"Cla*", "Girone", 0, kHighest16},
      {"Cla*", "Fase", 0, kHighest16},
      {"Impegni", "*", 0, kHighest16},
      {"Impegni", "Competizione", 0, kLastCompetition},
      {"Impegni_utente", "*", 0, kHighest16},
      {"Impegni_utente", "Id", 1, kMaxManagers},
      {"Impegni_utente", "Competizione", 0, CompetitionSuperLega},
      {"Impegni_utente", "Casa", 0, kHighestId},
      {"Impegni_utente", "Fuori", 0, kHighestId},
      // Gate money and merchandising: a club's rows, or minus a manager's slot.
      {"DatiMerchandising", "IdSquadra", -kMaxManagers, kHighestId},
      {"DatiMerchandising", "Mese", 0, 12},
      // A month's row carries the calendar year (0 for a manager's price rows).
      {"DatiMerchandising", "Anno", 0, kWorldLastCalendarYear},
      // A manager's price rows hold the prices the ticket office and the
      // merchandising screen take (the attendance reads them against the
      // fans: a price outside them overflows it). A club's rows hold its
      // games' seats sold (the spectators less the season-ticket holders of
      // its accounts), its takings and its months' sales: money.
      {"DatiPartite", "BigliettiVIP", 30, 75, "IdSquadra<0"},
      {"DatiPartite", "BigliettiNORM", 15, 50, "IdSquadra<0"},
      {"DatiPartite", "BigliettiCURVA", 10, 40, "IdSquadra<0"},
      {"DatiPartite", "BigliettiVIP", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiPartite", "BigliettiNORM", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiPartite", "BigliettiCURVA", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt1", 15, 60, "IdSquadra<0"},
      {"DatiMerchandising", "INArt2", 15, 50, "IdSquadra<0"},
      {"DatiMerchandising", "INArt3", 10, 40, "IdSquadra<0"},
      {"DatiMerchandising", "INArt4", 5, 30, "IdSquadra<0"},
      {"DatiMerchandising", "INArt5", 5, 15, "IdSquadra<0"},
      {"DatiMerchandising", "INArt6", 0, 0, "IdSquadra<0"},
      {"DatiMerchandising", "INArt7", 0, 0, "IdSquadra<0"},
      {"DatiMerchandising", "INArt1", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt2", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt3", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt4", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt5", kLowestMoney, kHighestMoney, "IdSquadra>=0"},
      // The clubs' month rows sell five articles; the last two stay as opened.
      {"DatiMerchandising", "INArt6", 0, 0, "IdSquadra>=0"},
      {"DatiMerchandising", "INArt7", 0, 0, "IdSquadra>=0"},
      // A home game's spectators: the arena's seats times the fans'
      // confidence, moved by the prices by half again at most.
      {"DatiPartite", "Spettatori", -kHighestSpectators, kHighestSpectators},
      {"DatiPartite", "IncassoVIP", kLowestMoney, kHighestMoney},
      {"DatiPartite", "IncassoNORM", kLowestMoney, kHighestMoney},
      {"DatiPartite", "IncassoCURVA", kLowestMoney, kHighestMoney},
      {"DatiPartite", "Id", 0, kHighestId},
      {"DatiPartite", "IdSquadra", -kMaxManagers, kHighestId},
      {"DatiPartite", "Competizione", 0, kLastCompetition},
      {"DatiPartite", "Fase", 0, kHighest16},
      {"DatiPartite", "Girone", 0, kHighest16},
      {"DatiPartite", "Giornata", 0, kHighest16},
      {"DatiPartite", "Avversario", 0, kHighestId},
      {"Finanze", "IdSquadra", -1, kHighestId},
      {"Finanze", "Mese", 0, 12},
      // A season's row carries its season, a month's row the calendar year.
      {"Finanze", "Anno", 0, kWorldLastSeason, "Mese=0"},
      {"Finanze", "Anno", 0, kWorldLastCalendarYear, "Mese<>0"},
      {"Finanze", "Comunicazioni", kLowest16, kHighest16},
      // The season-ticket holders: each day of a season's campaign adds those
      // it sells to the season's row as money is added, saturated to 32 bits
      // (fewer than 30,000 a season from a 16-bit arena), and nothing takes
      // any away.
      {"Finanze", "Abbonati", 0, kHighestMoney},
      // A club's or a manager's takings, costs, balance and budgets.
      {"Finanze", "INBigliettiCamp", kLowestMoney, kHighestMoney},
      {"Finanze", "INBigliettiCoppa", kLowestMoney, kHighestMoney},
      {"Finanze", "INAbbonamenti", kLowestMoney, kHighestMoney},
      {"Finanze", "INSponsor", kLowestMoney, kHighestMoney},
      {"Finanze", "INDirittiTV", kLowestMoney, kHighestMoney},
      {"Finanze", "INMerchandising", kLowestMoney, kHighestMoney},
      {"Finanze", "INPremi", kLowestMoney, kHighestMoney},
      {"Finanze", "INMercato", kLowestMoney, kHighestMoney},
      {"Finanze", "INAltro", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTStipendiGioc", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTStipendiStaff", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTSpeseImpianto", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTMercato", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTPubblicita", kLowestMoney, kHighestMoney},
      {"Finanze", "OUTAltro", kLowestMoney, kHighestMoney},
      {"Finanze", "Bilancio", kLowestMoney, kHighestMoney},
      {"Finanze", "Budget", kLowestMoney, kHighestMoney},
      {"Finanze", "BudgetDisp", kLowestMoney, kHighestMoney},
      // The world's data: exercises, injuries, nations, schemes, sponsors, texts.
      {"Esercizi", "*", 0, kHighestTrait},
      {"Esercizi", "IdEsercizio", 0, kHighestId},
      {"Esercizi", "TipoAll", 0, 1},
      {"Infortuni", "*", 0, kHighest16},
      {"Nazioni", "*", 0, kHighest16},
      {"Nazioni", "Generale", kLowestTrait, kHighestTrait},
      {"Schemi", "*", kLowest16, kHighest16},
      {"Sponsor", "*", kLowest16, kHighest16},
      {"Sponsor", "SoldiContratto", kLowestMoney, kHighestMoney},
      {"Sponsor", "SoldiStop", kLowestMoney, kHighestMoney},
      {"Sponsor", "Utente", 0, kMaxManagers},
      {"OFFERTESPONSOR", "*", kLowest16, kHighest16},
      {"OFFERTESPONSOR", "SoldiContratto", kLowestMoney, kHighestMoney},
      {"OFFERTESPONSOR", "Utente", 0, kMaxManagers},
      {"Stringhe", "*", kLowest16, kHighest16},
      {"Stringhe_pensieri", "*", kLowest16, kHighest16},
      // A player's condition, injuries and thoughts.
      {"StatoGiocatori", "*", kLowest16, kHighest16},
      {"StatoGiocatori", "IdGiocatore", 0, kHighestId},
      {"StatoGiocatori", "Utente", 0, kMaxManagers},
      {"Infermeria", "*", 0, kHighestId},
      {"Infermeria", "FormaFisica", kLowest16, kHighest16},
      {"Pensieri", "*", kLowest16, kHighest16},
      {"Pensieri", "IdGiocatore", 0, kHighestId},
      // A game's box scores, and a season's sums of them.
      {"Story", "*", 0, kHighest16},
      {"Story", "Val", kLowest16, kHighest16},
      {"Story", "NumG", 0, kHighestId},
      {"Story", "IdSq", 0, kHighestId},
      {"StorySq", "*", 0, kHighest16},
      {"StorySq", "Val", kLowest16, kHighest16},
      {"StorySq", "IdSq", 0, kHighestId},
      {"season statistics", "*", 0, kHighestSeasonSum},
      {"season statistics", "Val", -kHighestSeasonSum, kHighestSeasonSum},
      {"season statistics", "NGioc", 0, kHighestId},
      {"season statistics", "IdSq", 0, kHighestId},
      {"season statistics", "Anno", 0, kWorldLastSeason},
      // A league season's division: written with the row, or its club's
      // division when a game saved before the rows kept it was opened (the
      // third level too); 0 for a side of no club.
      {"StatCampionato", "Girone", 0, DivisionThirdLevel},
      {"Log", "*", -kHighestId, kHighestId},
      // The market: negotiations, contract talks, objectives, vacancies, scouting.
      {"Trattative", "*", 0, kHighestId},
      {"Trattative", "TipoTrattativa", NegotiationExchange, NegotiationStaff},
      {"Trattative", "OFFSoldi", kLowestMoney, kHighestMoney},
      {"Trattative", "NEGSoldi", kLowestMoney, kHighestMoney},
      {"Trattative", "Progresso", 0, 0, "", kTransferStates},
      {"Trattative", "IdObiettivo", -kHighestId, kHighestId},
      {"Trattative", "Priorita", kLowest16, kHighest16},
      {"Trattative", "Tentativi", kLowest16, kHighest16},
      {"TrattativeContratti", "*", 0, kHighestId},
      {"TrattativeContratti", "Status", 0, kSquadStatuses},
      {"TrattativeContratti", "Stipendio", kLowestMoney, kHighestMoney},
      // Earlier builds' compared offers ran down to -3 years: the load sets them at one.
      {"TrattativeContratti", "Anni", -3, kHighest16},
      // A talk's state, or from its first day score on the offer's score.
      {"TrattativeContratti", "Progresso", 0, kHighest16},
      {"Obiettivi", "*", -kHighestId, kHighestId},
      {"Obiettivi", "Ruolo", 0, 5},
      {"Obiettivi", "Status", kLowest16, kHighest16},
      {"Obiettivi", "Avanzamento", 0, 0, "", ObjectiveSteps()},
      {"Obiettivi", "EvScatenante", kLowest16, kHighest16},
      {"Obiettivi_Allenatori", "*", kLowest16, kHighest16},
      {"Obiettivi_Allenatori", "IdSquadra", 0, kHighestId},
      {"Obiettivi_Allenatori", "Nazione", 0, kNations},
      {"Obiettivi_Allenatori", "Stipendio", kLowestMoney, kHighestMoney},
      {"Obiettivi_Allenatori", "IdAssunto", -kHighestId, kHighestId},
      {"Obiettivi_Allenatori", "IdUltimoAll", -kHighestId, kHighestId},
      {"Scouting", "*", -kHighestId, kHighestId},
      {"Shortlist", "*", -kHighestId, kHighestId},
      {"News", "IdNews", 0, kHighestId},
      // What a message opens (a club, a player, a coach or a scout, whose
      // staff row may be a manager's own, a deal, a competition) and the
      // players it names (the last, a contract meeting's talk).
      {"News", "IdAssociato", -kMaxManagers, kHighestId},
      {"News", "IdGiocatore1", 0, kHighestId},
      {"News", "IdGiocatore2", 0, kHighestId},
      {"News", "IdGiocatore3", 0, kHighestId},
      {"News", "IdGiocatore4", 0, kHighestId},
      {"News", "IdGiocatore5", 0, kHighestId},
      {"News", "IdGiocatore6", 0, kHighestId},
      {"News", "Utente", 0, kMaxManagers},
      {"News", "TipoNews", kLowest16, kHighest16},
      {"News", "Gruppo", kLowest16, kHighest16},
      {"News", "Sottogruppo", kLowest16, kHighest16},
      {"News", "Sezione", kLowest16, kHighest16},
      {"News", "Idform", kLowest16, kHighest16},
      // The people.
      {"Giocatori", "Numero", 0, kHighestShirt},
      {"Giocatori", "IdSquadra", -1, kHighestId},
      {"Giocatori", "IdGiocatore", 0, kHighestId},
      {"Giocatori", "Stipendio", kLowestMoney, kHighestMoney},
      {"Giocatori", "TL", kLowestSkill, kHighestSkill},
      {"Giocatori", "T2", kLowestSkill, kHighestSkill},
      {"Giocatori", "T3", kLowestSkill, kHighestSkill},
      {"Giocatori", "RO", kLowestSkill, kHighestSkill},
      {"Giocatori", "RD", kLowestSkill, kHighestSkill},
      {"Giocatori", "Rec", kLowestSkill, kHighestSkill},
      {"Giocatori", "Ass", kLowestSkill, kHighestSkill},
      {"Giocatori", "Per", kLowestSkill, kHighestSkill},
      {"Giocatori", "Fatica", kLowestSkill, kHighestSkill},
      {"Giocatori", "ST", kLowestSkill, kHighestSkill},
      {"Giocatori", "Falli", kLowestSkill, kHighestSkill},
      {"Giocatori", "CDif", kLowestSkill, kHighestSkill},
      {"Giocatori", "COff", kLowestSkill, kHighestSkill},
      {"Giocatori", "Vel", kLowestSkill, kHighestSkill},
      {"Giocatori", "Generale", 50, 99},
      {"Giocatori", "Ruolo", 1, 5},
      {"Giocatori", "QTL", kLowestTrait, kHighestTrait},
      {"Giocatori", "QT2", kLowestTrait, kHighestTrait},
      {"Giocatori", "QT3", kLowestTrait, kHighestTrait},
      {"Giocatori", "QT", kLowestTrait, kHighestTrait},
      {"Giocatori", "Minuti", 0, kMatchMinutes},
      {"Giocatori", "Infortuni", kLeastInjuryProneness, kHighestTrait},
      {"Giocatori", "Potenziale", kLowestTrait, kHighestTrait},
      {"Giocatori", "Ambizione", kLowestTrait, kHighestTrait},
      {"Giocatori", "Flessibilita", kLowestTrait, kHighestTrait},
      {"Giocatori", "Status", 0, kSquadStatuses},
      {"Giocatori", "OldStatus", 0, kSquadStatuses},
      // A newcomer takes his height and weight from the veteran he follows,
      // give or take a little: 16 bits carry that walk for any career.
      {"Giocatori", "Altezza", kLowest16, kHighest16},
      {"Giocatori", "Peso", kLowest16, kHighest16},
      {"Giocatori", "Nazione", 1, kNations},
      // Newcomers are born with a future of 70..84; the game's codes are 0, -1, -10 and -100.
      {"Giocatori", "Futuro", -100, kHighestTrait},
      {"Giocatori", "Extra", kLowest16, kHighest16},
      {"Giocatori", "Scelto", kLowest16, kHighest16},
      {"Giocatori", "CampDraft", kLowest16, kHighest16},
      {"Giocatori", "Allenabilita", kLowestTrait, kHighestTrait},
      {"Giocatori", "Titolare", 0, 5},
      {"Giocatori", "Reputazione", kLowestTrait, kHighestTrait},
      {"Giocatori", "Mercato", kLowest16, kHighest16},
      {"Giocatori", "Condizione", kLowestTrait, kHighestTrait},
      {"Giocatori", "Fedelta", kLowestTrait, kHighestTrait},
      {"Giocatori", "Carattere", kLowestTrait, kHighestTrait},
      {"Giocatori", "GenAtteso", kLowestTrait, kHighestTrait},
      // A retired player: an id of the band of his own, his role and nation.
      {"Ritirati", "IdGiocatore", kFirstRetiredPlayerId, kHighestId},
      {"Ritirati", "Ruolo", 1, 5},
      {"Ritirati", "Nazione", 1, kNations},
      {"Staff", "IdStaff", -kMaxManagers, kHighestId},
      {"Staff", "Stipendio", kLowestMoney, kHighestMoney},
      {"Staff", "Ruolo", kLowest16, kHighest16},
      {"Staff", "Generale", kLowestTrait, kHighestTrait},
      {"Staff", "Ambizione", kLowestTrait, kHighestTrait},
      {"Staff", "Valutazione", kLowestTrait, kHighestTrait},
      {"Staff", "Conoscenza", kLowestTrait, kHighestTrait},
      {"Staff", "Flessibilita", kLowestTrait, kHighestTrait},
      {"Staff", "TalentScouting", kLowestTrait, kHighestTrait},
      {"Staff", "CapDirigenziali", kLowestTrait, kHighestTrait},
      {"Staff", "CapEconomiche", kLowestTrait, kHighestTrait},
      {"Staff", "Fedelta", kLowestTrait, kHighestTrait},
      {"Staff", "Pupillo1", 0, kHighestId},
      {"Staff", "Pupillo2", 0, kHighestId},
      {"Staff", "Pupillo3", 0, kHighestId},
      {"Staff", "Reputazione", kLowestTrait, kHighestTrait},
      {"Staff", "ReputazioneEU", kLowestTrait, kHighestTrait},
      {"Staff", "Futuro", kLowest16, kHighest16},
      {"Staff", "Squadra", 0, kHighestId},
      // A manager chosen without a nation has none (no flag), and so has his staff row.
      {"Staff", "Nazione", 0, kNations},
      {"Utenti", "*", kLowest16, kHighest16},
      {"Utenti", "Id", 1, kMaxManagers},
      {"Utenti", "Nazione", 0, kNations},
      {"Utenti", "Squadra", 0, kHighestId},
      // The clubs.
      {"Squadre", "*", kLowest16, kHighest16},
      {"Squadre", "Id", -1, kHighestId},
      {"Squadre", "Generale", 50, 100, "Id>0"},
      {"Squadre", "GradoFin", 1, kFinancialGrades, "Id>0"},
      {"Squadre", "Obiettivo", 0, kObjectiveLevels},
      {"Squadre", "Raggiunto", -kObjectiveLevels, kObjectiveLevels},
      {"Squadre", "ObiettivoEU", 0, kObjectiveLevels},
      {"Squadre", "RaggiuntoEU", 0, kObjectiveLevels},
      // Out (relegated, or out of a play-off) -1, qualified or winner 1, nothing yet 0.
      {"Squadre", "Qualificata", -1, 1},
      {"Squadre", "QualificataEU", -1, 1},
      {"Squadre", "Coppe", 0, CompetitionSuperLega},
      // The spectators of a home game are its seats times the fans' confidence.
      {"Squadre", "Capienza", 0, kHighest16},
      {"Impianti", "Capienza", 0, kHighest16},
      {"Impianti", "IdSquadra", 0, kHighestId},
      // Kept within 0..100 by the reviews; a manager's applications elsewhere
      // may take them below 0 until the next review.
      {"Squadre", "FiduciaTIF", kLowest16, kHighest16},
      {"Squadre", "FiduciaGIOC", kLowest16, kHighest16},
      {"Squadre", "FiduciaDIR", kLowest16, kHighest16},
      // A league club's league; a foreign club of the European cups has its nation.
      {"Squadre", "IdCampionato", CompetitionLeagueItaly, kNations, "Id>0"},
      {"Squadre", "Girone", DivisionA1, DivisionThirdLevel, "Id>0"},
      // "No club", whose row a manager without a club reads as his club's.
      {"Squadre", "IdCampionato", 0, 0, "Id=0"},
      {"Squadre", "Girone", 0, 0, "Id=0"},
      // The saved game's row and the options as the new-game wizard, the
      // options screen and the driver's matchspeed write them: Yes/No 0 or -1,
      // one competition setting, three simulation steps, a match speed in
      // milliseconds (the live match replaces 0 and speeds above its slowest,
      // never a negative one).
      {"Salvataggio", "NUtenti", 1, kMaxManagers},
      {"Salvataggio", "AnnoStagione", kFirstYear, kWorldLastSeason},
      {"Opzioni", "Competizioni", 1, 1},
      {"Opzioni", "StepSim", 0, 2},
      {"Opzioni", "VelPartita", 0, 32767},
  };
  return table;
}

// The tables of a season's statistics, one a competition kind.
const char* const kSeasonStatistics[] = {"StatCampionato", "StatCoppaEuro", "StatCoppaNaz", "StatCoppaSupro",
                                         "StatPlayOff"};

// A table's name against a row's: "Cal*" names every table that starts so
// (the calendars; "Cla*" the standings), "season statistics" the tables
// above, "league calendars" and "league standings" the six leagues' own.
bool NamesTable(const char* pattern, const std::string& table) {
  const std::string p = pattern;
  if (p == "season statistics") {
    for (const char* name : kSeasonStatistics)
      if (table == name) return true;
    return false;
  }
  if (p == "league calendars" || p == "league standings") {
    for (int league = CompetitionLeagueItaly; league <= CompetitionLeagueFrance; ++league) {
      char name[16];
      if (table ==
          CompetitionTableName(p == "league calendars" ? TableCalendar : TableStandings, name, league))
        return true;
    }
    return false;
  }
  if (!p.empty() && p.back() == '*') return table.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
  return p == table;
}

// One check: the column, the rows it holds for, and the condition under
// which a row breaks it.
struct Check {
  std::string table;
  std::string column;
  std::string rows;
  std::string outside;
  std::string named;
};

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Where a range's query and message name the highest key of the saved
// game's date: it is read once for each check and written in as a number.
constexpr char kHighestKey[] = "{highest key}";

std::string WithHighestKey(std::string text, const std::string& highest) {
  for (std::size_t at = text.find(kHighestKey); at != std::string::npos; at = text.find(kHighestKey, at))
    text.replace(at, sizeof kHighestKey - 1, highest);
  return text;
}

std::string Bound(long long bound) {
  if (bound == kHighestId) return kHighestKey;
  if (bound == -kHighestId) return std::string("-") + kHighestKey;
  return std::to_string(bound);
}

Check MakeCheck(const std::string& table, const std::string& column, const ColumnRange& r) {
  Check c{table, column, r.rows, "", ""};
  const std::string q = Quoted(column);
  // A real or a text is never one of the codes; within a range, a whole
  // number within 32 bits is its own remainder by 2^32, and a real or a text
  // is not (and costs less to ask than its type).
  c.outside = q;
  if (r.codes.empty()) {
    c.outside =
        q + "%4294967296<>" + q + " OR " + q + " NOT BETWEEN " + Bound(r.lowest) + " AND " + Bound(r.highest);
    c.named = "range: " + table + "." + column + " outside " + Bound(r.lowest) + ".." + Bound(r.highest) +
              " (row, value)";
  } else {
    std::string list;
    for (int code : r.codes) list.append(list.empty() ? "" : ",").append(std::to_string(code));
    c.outside += " NOT IN (" + list + ")";
    c.named = "range: " + table + "." + column + " not one of the game's codes " + list + " (row, value)";
  }
  c.outside = "(" + c.outside + ")";
  return c;
}

// The rows of the table that name a column of a game table: its own, or else
// (an integer column) its table's "*" row.
std::vector<const ColumnRange*> RowsNaming(const std::string& table, const SchemaColumn& column) {
  std::vector<const ColumnRange*> own;
  const ColumnRange* anyColumn = nullptr;
  for (const ColumnRange& r : Table()) {
    if (!NamesTable(r.table, table)) continue;
    if (column.name == r.column) own.push_back(&r);
    if (std::string(r.column) == "*") anyColumn = &r;
  }
  if (own.empty() && anyColumn != nullptr && column.type == ColumnType::Integer) own.push_back(anyColumn);
  return own;
}

// Every integer and Yes/No column of the schema with the ranges that hold for
// it; a Yes/No column no row names holds what its type holds.
std::vector<Check> Checks() {
  std::vector<Check> checks;
  const ColumnRange yesNo{"", "", -1, 0};
  for (const TableSchema& t : SchemaTables()) {
    for (const SchemaColumn& column : t.columns) {
      if (column.type != ColumnType::Integer && column.type != ColumnType::YesNo) continue;
      const std::vector<const ColumnRange*> rows = RowsNaming(t.name, column);
      for (const ColumnRange* r : rows) checks.push_back(MakeCheck(t.name, column.name, *r));
      if (!rows.empty()) continue;
      if (column.type == ColumnType::YesNo)
        checks.push_back(MakeCheck(t.name, column.name, yesNo));
      else
        checks.push_back({t.name, column.name, "", "(1)",
                          "range: " + t.name + "." + column.name +
                              " is in no row of the table of what the game writes (row, value)"});
    }
  }
  return checks;
}

// The checks of a table's rows (all, or those a range holds for) in one
// query that finds whether any of them is broken.
struct Scope {
  std::string table;
  std::string anyOutside;
};

std::vector<Scope> Scopes(const std::vector<Check>& checks) {
  std::vector<Scope> scopes;
  std::map<std::pair<std::string, std::string>, std::size_t> at;
  for (const Check& c : checks) {
    const auto [it, added] = at.insert({{c.table, c.rows}, scopes.size()});
    if (added) scopes.push_back({c.table, ""});
    scopes[it->second].anyOutside += (added ? "" : " OR ") + c.outside;
  }
  for (auto& [key, index] : at) {
    Scope& scope = scopes[index];
    scope.anyOutside = "SELECT 1 FROM " + Quoted(key.first) + " WHERE (" + scope.anyOutside + ")" +
                       (key.second.empty() ? std::string() : " AND " + key.second) + " LIMIT 1";
  }
  return scopes;
}

}  // namespace

std::string FirstValueOutOfRange(sqlite3* db, const std::string& table) {
  static const std::vector<Check> checks = Checks();
  static const std::vector<Scope> scopes = Scopes(checks);
  std::string failure;
  const auto date = SelectTextRows(db, "SELECT " + HighestKeyOfTheSavedDateSql(), &failure);
  if (!failure.empty()) return "query: " + failure;
  const std::string highest = date.at(0).at(0);
  // One pass over each table (with its rows) finds whether any of its ranges
  // is broken; only then is each of them asked for the row that breaks it.
  std::set<std::string> broken;
  for (const Scope& scope : scopes) {
    if (!table.empty() && scope.table != table) continue;
    const std::string found = FirstRuleRow(db, "range", WithHighestKey(scope.anyOutside, highest));
    if (found.rfind("query:", 0) == 0) return found;
    if (!found.empty()) broken.insert(scope.table);
  }
  for (const Check& c : checks) {
    if (broken.count(c.table) == 0) continue;
    const std::string found = FirstRuleRow(
        db, WithHighestKey(c.named, highest),
        WithHighestKey("SELECT rowid, quote(" + Quoted(c.column) + ") FROM " + Quoted(c.table) + " WHERE " +
                           c.outside + (c.rows.empty() ? std::string() : " AND " + c.rows) +
                           " ORDER BY rowid",
                       highest));
    if (!found.empty()) return found;
  }
  return "";
}

std::string RangeRowNaming(const std::string& table, const std::string& column) {
  const std::vector<const ColumnRange*> rows = RowsNaming(table, {column, ColumnType::Integer});
  return rows.empty() ? "" : rows[0]->column;
}
