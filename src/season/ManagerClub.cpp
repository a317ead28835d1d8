// A manager takes over or leaves a club.

#include "season/ManagerClub.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "db/DbConnection.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "db/RecordsPlayerSheets.h"
#include "market/TalksHandOver.h"
#include "news/NewsItem.h"
#include "news/NewsTransfer.h"
#include "season/SeasonRecords.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "squad/Lineup.h"
#include "squad/PlayerCondition.h"

namespace {

constexpr int kTeamTrainingKinds = 2;  // AllEsercizi Tipo 0 and 1
constexpr int kTrainingDays = 7;       // Allenamenti Giorno 1 to 7
constexpr const char* kSkillColumns[] = {"Car1", "Car2", "Car3",  "Car4",  "Car5",  "Car6", "Car7",
                                         "Car8", "Car9", "Car10", "Car11", "Car12", "Car13"};

// Adds two rows for the slot, Tipo 0 and Tipo 1, with all thirteen skills at 0. The query has no
// filter because the record is only used to append.
void AddTeamTraining(int slot) {
  g_AllEserciziRow15.Open(
      "SELECT Id,Tipo,Car1,Car2,Car3,Car4,Car5,Car6,Car7,Car8,Car9,Car10,Car11,Car12,Car13 FROM AllEsercizi");
  for (int kind = 0; kind < kTeamTrainingKinds; ++kind) {
    g_AllEserciziRow15.AddNew();
    g_AllEserciziRow15.SetField("Id", slot);
    g_AllEserciziRow15.SetField("Tipo", kind);
    for (const char* column : kSkillColumns) g_AllEserciziRow15.SetField(column, 0);
    g_AllEserciziRow15.Update();
    g_AllEserciziRow15.RefreshRow();
  }
}

// An injury is open while its Infermeria row has Archiviato=0. The query goes through the shared
// g_InfermeriaRow8b, so whatever that record held before the call is lost.
bool HasOpenInjury(int player) {
  g_InfermeriaRow8b.Open(
      SeasonSql("SELECT IdInfortunio,IdGiocatore,IdInfermeria,DataInizio,DataFine,FormaFisica,Archiviato,"
                "DataPrevisione FROM Infermeria WHERE IdGiocatore=%i AND Archiviato=0 ORDER BY IdInfortunio",
                player));
  return g_InfermeriaRow8b.RecordCount() > 0;
}

// Each player's individual training and condition rows. The walk over the
// club's players never re-opens g_GiocatoriRow3 itself.
void AddPlayerRows(int club, int slot) {
  g_GiocatoriRow3.Open(
      SeasonSql("SELECT IdGiocatore,IdSquadra,Stipendio FROM Giocatori WHERE IdSquadra=%i", club));
  // Car13 is selected seven times, which brings the list to 21 columns. The loop below writes each
  // skill column only once.
  g_AllPersRow21.Open(
      "SELECT AllPers.Utente,AllPers.IdGiocatore,AllPers.Car1,AllPers.Car2,AllPers.Car3,AllPers.Car4,"
      "AllPers.Car5,AllPers.Car6,AllPers.Car7,AllPers.Car8,AllPers.Car9,AllPers.Car10,AllPers.Car11,"
      "AllPers.Car12,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,AllPers.Car13,"
      "AllPers.Car13 FROM AllPers");
  for (; !g_GiocatoriRow3.Eof(); g_GiocatoriRow3.MoveNext()) {
    const int player = g_GiocatoriRow3.IdGiocatore;
    g_AllPersRow21.AddNew();
    g_AllPersRow21.SetField("IdGiocatore", player);
    g_AllPersRow21.SetField("Utente", slot);
    for (const char* column : kSkillColumns) g_AllPersRow21.SetField(column, 0);
    g_AllPersRow21.Update();
    g_AllPersRow21.RefreshRow();
    // The last argument is true only for a player without an open injury.
    AddPlayerCondition(player, slot, kConditionBaseStart, !HasOpenInjury(player));
  }
}

// Appends one row for each Giorno from 1 to 7, with its three exercises at 0. Nothing checks for
// existing rows, so a second call for the slot would double the week.
void AddWeeklyPlan(int slot) {
  g_AllenamentiRow5b.Open("SELECT Giorno,Es1,Es2,Es3,Utente FROM Allenamenti");
  for (int day = 1; day <= kTrainingDays; ++day) {
    g_AllenamentiRow5b.AddNew();
    g_AllenamentiRow5b.SetField("Giorno", day);
    g_AllenamentiRow5b.SetField("Es1", 0);
    g_AllenamentiRow5b.SetField("Es2", 0);
    g_AllenamentiRow5b.SetField("Es3", 0);
    g_AllenamentiRow5b.SetField("Utente", slot);
    g_AllenamentiRow5b.Update();
    g_AllenamentiRow5b.RefreshRow();
  }
}

void PointSlotAtClub(int club, int slot) {
  g_ManagerTeam[slot] = club;
  g_SquadreRow24.Open(SeasonSql(
      "SELECT Id,Nome,Generale,Nextra,IdCampionato,Coppe,IdCalendario,Capienza,DataFondazione,Girone,"
      "Obiettivo,Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU,GradoFin,DataSummit,"
      "ProxUpDate,FiduciaTIF,FiduciaGIOC,FiduciaDIR,CambiaALL,ProxUpDateEURO FROM Squadre WHERE Id=%d",
      club));
  if (g_SquadreRow24.Eof()) return;
  // snprintf cuts a name that is too long for the buffer and still ends it with a zero.
  std::snprintf(g_ManagerTeamName[slot], kManagerTeamNameSize, "%s", g_SquadreRow24.Nome);
  g_ManagerGroup[slot] = g_SquadreRow24.Girone;
  g_ManagerCalendarSlot[slot] = g_SquadreRow24.IdCalendario;
  g_ManagerLeague[slot] = g_SquadreRow24.IdCampionato;
}

// The messages on a manager's desk that wait for his answer as the club's
// manager: bids received, meetings, deals to make official, the board's
// renewal offer. Job offers are his own.
std::string ClubAnswers() {
  // Builds only the condition, without the word WHERE, so that the UPDATE in
  // CloseAnswersForTheClub and the SELECT in SettleAnswersForClubsLeft pick the same messages.
  std::string where = "TipoNews=";
  where += std::to_string(NewsNeedsAnswer);
  where += " AND NOT Sbloccata AND IdForm IN (";
  // NewsFormRenewalOffer has to stay last: it writes the closing bracket in place of a comma, so a
  // form added after it would land outside the IN list.
  for (int form : {NewsFormEvaluateOffer, NewsFormOfficialise, NewsFormContractMeeting,
                   NewsFormTransferMeeting, NewsFormRenewalOffer}) {
    where += std::to_string(form);
    where += form == NewsFormRenewalOffer ? ")" : ",";
  }
  return where;
}

// They count as answered when he leaves: nobody answers for a club he no
// longer coaches.
void CloseAnswersForTheClub(int slot) {
  std::string sql = "UPDATE News SET Sbloccata=true WHERE Utente=? AND ";
  sql += ClubAnswers();
  DbExecute(sql, slot);
}

// SettleAnswersForClubsLeft selects these five columns in this same order; change the two
// together.
#define ClubAnswerRow_COLUMNS(C)       \
  C(IdNews, DbInt, "IdNews")           \
  C(Utente, DbInt, "Utente")           \
  C(IdForm, DbInt, "IdForm")           \
  C(IdAssociato, DbInt, "IdAssociato") \
  C(IdGiocatore6, DbInt, "IdGiocatore6")
DB_RECORD(ClubAnswerRow)

// The club a message waiting for its manager's answer was written for: the
// club of a contract talk, the board's club of a renewal offer, the deal's
// club that answers it; 0 when its deal or talk is gone.
int ClubOfAnswer(const ClubAnswerRow& news) {
  // What IdAssociato holds depends on the form: the club itself for a renewal offer, the player
  // for a contract meeting (the talk's id is then in IdGiocatore6), and the deal's id for the
  // other forms.
  if (news.IdForm == NewsFormRenewalOffer) return news.IdAssociato;
  if (news.IdForm == NewsFormContractMeeting) {
    TrattativeContrattiRow12 talk;
    talk.Open(
        "SELECT IDTrattativa,IDGiocatore,IDSquadra,IDSquadraAttuale,Status,Stipendio,Anni,Clausola,Incontri,"
        "Progresso,LastUpdate,ProxUpdate FROM TrattativeContratti WHERE IDTrattativa=? AND IDGiocatore=?",
        news.IdGiocatore6, news.IdAssociato);
    return talk.Eof() ? 0 : talk.IDSquadra;
  }
  TrattativeRow24b deal;
  // The base query is chosen first; AppendQueryText then puts the condition after it in place of
  // %s.
  BaseQueryText(2);
  deal.Open(AppendQueryText("%s WHERE Id=?"), news.IdAssociato);
  return deal.Eof() ? 0 : ClubAnsweringDeal(news.IdForm, deal);
}

}  // namespace

// The slot is checked because PointSlotAtClub uses it as an array index. The helpers only append
// rows, so taking over twice without ManagerLeavesClub in between would leave the slot with two
// sets.
void ManagerTakesOverClub(int club, int slot) {
  if (!g_DbConnection.IsOpen() || slot < 1 || slot > kMaxManagers) return;
  AddTeamTraining(slot);
  AddPlayerRows(club, slot);
  AddWeeklyPlan(slot);
  PointSlotAtClub(club, slot);
}

// Works from the club and slot it is given and leaves g_ManagerTeam alone, so the slot still
// points at the old club when this returns. The players' IdSquadra is not changed here either, and
// several steps find them through it.
void ManagerLeavesClub(int club, int slot) {
  if (!g_DbConnection.IsOpen()) return;
  DbExecute(SeasonSql("DELETE * FROM STATOGIOCATORI WHERE Utente=%i", slot));
  DbExecute(SeasonSql("DELETE * FROM ALLPERS WHERE Utente=%i", slot));
  DbExecute(SeasonSql("DELETE * FROM ALLESERCIZI WHERE Id=%i", slot));
  DbExecute(SeasonSql("DELETE * FROM ALLENAMENTI WHERE Utente=%i", slot));
  {
    GiocatoriRow55 players;
    players.Open(SeasonSql("FROM Giocatori WHERE IdSquadra=%i ORDER BY IdGiocatore DESC", club));
    for (; !players.Eof(); players.MoveNext()) {
      // Every player's Scelto goes back to 0 before AutoSelectLineup chooses, so nothing of the
      // manager's own selection is carried over. The inner block ends the record's life before
      // that call.
      players.SetField("Scelto", 0);
      players.Update();
    }
  }
  AutoSelectLineup(club);
  DbExecute(SeasonSql("DELETE * FROM DatiPartite WHERE IdSquadra=%i", club));
  DbExecute(SeasonSql("DELETE * FROM Impegni_utente WHERE Id=%i", slot));
  DbExecute(SeasonSql(
      "DELETE * FROM Pensieri WHERE Pensieri.IdGiocatore IN (SELECT Giocatori.IdGiocatore FROM Giocatori "
      "WHERE IdSquadra=%i)",
      club));
  CloseAnswersForTheClub(slot);
  HandTalksToComputerClub(club);
}

// Works in two steps: it first reads all waiting messages and notes what to do, then writes. The
// News record is gone by the time the updates change the rows it was reading.
void SettleAnswersForClubsLeft() {
  if (!g_DbConnection.IsOpen()) return;
  std::vector<int> closed;
  std::set<int> left;
  {
    ClubAnswerRow news;
    std::string sql = "SELECT IdNews,Utente,IdForm,IdAssociato,IdGiocatore6 FROM News WHERE ";
    sql += ClubAnswers();
    news.Open(sql);
    for (; !news.Eof(); news.MoveNext()) {
      const int slot = news.Utente;
      // Messages of slots outside the managers in play are passed over; the check also keeps the
      // g_ManagerTeam index in range.
      if (slot < 1 || slot > g_NumManagers || slot > kMaxManagers) continue;
      const int club = ClubOfAnswer(news);
      // With slot 1 coaching club 12, a message for club 12 stays open, one for club 30 is closed,
      // and one whose deal or talk is gone (club 0) is left as it is.
      if (club == 0 || club == g_ManagerTeam[slot]) continue;
      closed.push_back(news.IdNews);
      // A club another manager has taken over is his to run.
      if (UserSlotOfTeam(club) < 1) left.insert(club);
    }
  }
  for (int id : closed) DbExecute("UPDATE News SET Sbloccata=true WHERE IdNews=?", id);
  // The set holds each club once, so a club with three closed messages has its talks handed over a
  // single time.
  for (int club : left) HandTalksToComputerClub(club);
}
