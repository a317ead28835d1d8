// The season rollover.

#include "season/SeasonRollover.h"

#include <cstdio>
#include <map>
#include <string>

#include "club/BoardMeetings.h"
#include "db/DbConnection.h"
#include "db/GameDates.h"
#include "db/QueryText.h"
#include "db/RecordsClubs.h"
#include "db/RecordsCondition.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStandings.h"
#include "db/RecordsTraining.h"
#include "market/SalaryScale.h"
#include "market/Shortlists.h"
#include "market/TransferTalks.h"
#include "season/PlayerDevelopment.h"
#include "squad/Lineup.h"
#include "season/Retirements.h"
#include "season/SeasonEnd.h"
#include "season/SeasonGlobals.h"
#include "season/SeasonSql.h"
#include "setup/SetupGlobals.h"
#include "shell/GameRandom.h"

namespace {

// A club of more players lets an ended contract go. Letting them go down to
// eight emptied the squads every summer, faster than the boards (who look
// for a starter and a reserve a role) and the free agents could fill them.
constexpr int kLargestRenewingSquad = 13;
constexpr int kBoardConfidence = 75;
constexpr const char* kClubsSelect =
    "SELECT Id,Nome,Generale,Nextra,IdCampionato,Coppe,IdCalendario,Capienza,DataFondazione,Girone,Obiettivo,"
    "Raggiunto,Qualificata,ObiettivoEU,RaggiuntoEU,QualificataEU,GradoFin,DataSummit,ProxUpDate,FiduciaTIF,"
    "FiduciaGIOC,FiduciaDIR,CambiaALL,ProxUpDateEURO FROM Squadre";

// Empties last season's cups, European and national-team competitions and
// the day-to-day tables of the market, scouting, thoughts, match records and
// months.
void EmptyLastSeasonTables() {
  for (const char* table :
       {"CALCOPPAITA", "CALCOPPASPA", "CALCOPPAGRE", "CALCOPPATUR", "CALCOPPAGER", "CALCOPPAFRA", "CALEURO",
        "CALSUPRO", "CLAEURO", "CLASUPRO", "CALNAZ", "CLANAZ"}) {
    DbExecute(std::string("DELETE * FROM ") + table);
  }
  DbExecute("DELETE * FROM DATIPARTITE WHERE Giornata<>0");
  DbExecute("DELETE * FROM IMPEGNI");
  DbExecute("DELETE * FROM IMPEGNI_UTENTE");
  DbExecute("DELETE * FROM OFFERTESPONSOR");
  DbExecute("DELETE * FROM PENSIERI");
  DbExecute("DELETE * FROM SCOUTING");
  DbExecute("DELETE * FROM SHORTLIST WHERE IDAllenatore > 0");
  // A deal announced official and not yet carried out (Progresso 92) stays,
  // with its contract talks: the window closed on 31 March with it and the
  // market carries it out in July. Dropping it here would undo a transfer
  // the clubs have already announced.
  DbExecute(
      SeasonSql("DELETE * FROM TRATTATIVE WHERE (TipoTrattativa<>3 OR (TipoTrattativa=3 AND "
                "Progresso=100)) AND Progresso<>%d",
                int(TransferOfficial)));
  DbExecute(
      SeasonSql("DELETE * FROM TRATTATIVECONTRATTI WHERE IdSquadra<>IdSquadraAttuale AND IdTrattativa "
                "NOT IN (SELECT Id FROM Trattative WHERE Progresso=%d)",
                int(TransferOfficial)));
  DbExecute("DELETE * FROM OBIETTIVI");
  DbExecute("DELETE * FROM STORY");
  DbExecute("DELETE * FROM STORYSQ");
  DbExecute("DELETE * FROM Finanze WHERE Mese>0");
}

// A contract ending today is renewed for one to three years, unless
// the player's club (or the free-agent pool) holds more than thirteen players:
// then he is let go. The squads are counted once and kept up to date with
// each release, as counting them again for every player would find them.
void SettleEndingContracts() {
  std::map<int, int> squadSizes;
  GiocatoriRow3 everyone;
  everyone.Open("FROM Giocatori");
  for (; !everyone.Eof(); everyone.MoveNext()) ++squadSizes[everyone.IdSquadra];
  everyone.Close();
  GiocatoriRow24 ending;
  ending.Open(SeasonSql("FROM Giocatori WHERE FineContratto<=#07-01-%d#", g_SeasonYear));
  for (; !ending.Eof(); ending.MoveNext()) {
    const int club = ending.IdSquadra;
    if (squadSizes[club] > kLargestRenewingSquad) {
      ending.SetField("IdSquadra", 0);
      --squadSizes[club];
      ++squadSizes[0];
      if (UserSlotOfTeam(club) > 0) {
        DbExecute(SeasonSql("DELETE * FROM StatoGiocatori WHERE IdGiocatore=%i", ending.IdGiocatore));
        DbExecute(SeasonSql("DELETE * FROM AllPers WHERE IdGiocatore=%i", ending.IdGiocatore));
      }
    } else {
      ending.SetField("FineContratto", ContractEndDate(g_SeasonYear + 1 + GameRand() % 3));
    }
    ending.Update();
  }
}

// Clears the players' problems and individual training choices.
void ClearPlayerState() {
  StatoGiocatoriRow17b state;
  state.Open(
      "SELECT IdGiocatore,FormaFisica,Morale,Attivo,Problema1,Problema2,Problema3,Problema4,Problema5,"
      "Problema6,Problema7,Problema8,Problema9,All1,All2,All3,Utente FROM StatoGiocatori");
  for (; !state.Eof(); state.MoveNext()) {
    for (const char* column : {"Problema1", "Problema2", "Problema3", "Problema4", "Problema5", "Problema6",
                               "Problema7", "Problema8", "Problema9", "All1", "All2", "All3"}) {
      state.SetField(column, 0);
    }
    state.Update();
    state.RefreshRow();
  }
}

// Clears the managers' team training counters.
void ClearTeamTraining() {
  AllEserciziRow15 training;
  training.Open(
      "SELECT Id,Tipo,Car1,Car2,Car3,Car4,Car5,Car6,Car7,Car8,Car9,Car10,Car11,Car12,Car13 FROM AllEsercizi");
  for (; !training.Eof(); training.MoveNext()) {
    for (int k = 1; k <= 13; ++k) training.SetField(SeasonSql("Car%d", k), 0);
    training.Update();
    training.RefreshRow();
  }
}

// The yearly jobs of the other parts of the game, in their order.
void RunYearlyJobs() {
  ScheduleBoardMeetings();
  // The wages' scale is read again from the developed players, for the new
  // players' wages, and again once they have come, for the season.
  DevelopPlayers();
  ResetSalaryScale();
  RetireAndReplacePlayers();
  ResetSalaryScale();
  FollowEverySquadChange();
  DbExecute("DELETE * FROM SHORTLIST");
  FillCoachShortlists(0);
}

bool IsManagerClub(int club) {
  for (int slot = 1; slot <= kMaxManagers; ++slot) {
    if (g_ManagerTeam[slot] == club) return true;
  }
  return false;
}

// Every board starts the season at 75 % confidence; a manager's
// board keeps what it had above that.
void RestoreConfidence(SquadreRow24& clubs) {
  if (clubs.RecordCount() == 0) return;
  for (clubs.MoveFirst(); !clubs.Eof(); clubs.MoveNext()) {
    if (IsManagerClub(clubs.Id)) {
      const int values[] = {clubs.FiduciaDIR, clubs.FiduciaTIF, clubs.FiduciaGIOC};
      const char* columns[] = {"FiduciaDIR", "FiduciaTIF", "FiduciaGIOC"};
      for (int k = 0; k < 3; ++k) {
        if (values[k] >= kBoardConfidence) continue;
        clubs.SetField(columns[k], kBoardConfidence);
        clubs.Update();
      }
    } else {
      clubs.SetField("FiduciaDIR", kBoardConfidence);
      clubs.SetField("FiduciaTIF", kBoardConfidence);
      clubs.SetField("FiduciaGIOC", kBoardConfidence);
      clubs.Update();
    }
    clubs.RefreshRow();
  }
}

// Empties the league calendars and standings of the season just judged.
void EmptyLeagueTables() {
  for (const char* table : {"CLAITA", "CLASPA", "CLAGRE", "CLATUR", "CLAGER", "CLAFRA", "CALITA", "CALSPA",
                            "CALGRE", "CALTUR", "CALGER", "CALFRA"}) {
    DbExecute(std::string("DELETE * FROM ") + table);
  }
}

// Nobody has reached anything yet; a club in a European cup stands
// at its phase 1.
void ResetProgressFlags(SquadreRow24& clubs) {
  if (clubs.RecordCount() == 0) return;
  for (clubs.MoveFirst(); !clubs.Eof(); clubs.MoveNext()) {
    clubs.SetField("Raggiunto", 0);
    clubs.SetField("RaggiuntoEU", clubs.Coppe == 13 || clubs.Coppe == 14 ? 1 : 0);
    clubs.SetField("Qualificata", 0);
    clubs.SetField("QualificataEU", 0);
    clubs.Update();
    clubs.RefreshRow();
  }
}

// Opens the season's row of the roll of honour, every title open.
void OpenRollOfHonour() {
  AlboRow15b roll;
  roll.Open(
      "SELECT "
      "CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,CoppaNazGRE,CoppaNazTUR,"
      "CoppaNazGER,CoppaNazFRA,CoppaSupro,CoppaEuro,Anno FROM Albo");
  roll.AddNew();
  for (const char* column :
       {"CampITA", "CampSPA", "CampGRE", "CampTUR", "CampGER", "CampFRA", "CoppaNazITA", "CoppaNazSPA",
        "CoppaNazGRE", "CoppaNazTUR", "CoppaNazGER", "CoppaNazFRA", "CoppaEuro", "CoppaSupro"}) {
    roll.SetField(column, 0);
  }
  roll.SetField("Anno", g_SeasonYear);
  roll.Update();
  roll.RefreshRow();
}

// Refreshes the managers' club globals after promotion and relegation.
void RefreshManagerGlobals(SquadreRow24& club) {
  for (int slot = 1; slot <= g_NumManagers; ++slot) {
    if (g_ManagerTeam[slot] == 0) continue;
    club.Open(SeasonSql("%s WHERE Id=%d", kClubsSelect, g_ManagerTeam[slot]));
    if (club.Eof()) continue;
    g_ManagerLeague[slot] = club.IdCampionato;
    std::snprintf(g_ManagerTeamName[slot], sizeof g_ManagerTeamName[slot], "%s", club.Nome);
    g_ManagerCalendarSlot[slot] = club.IdCalendario;
    g_ManagerGroup[slot] = club.Girone;
  }
}

}  // namespace

void StartNewSeason() {
  if (!g_DbConnection.IsOpen()) return;
  EmptyLastSeasonTables();
  SettleEndingContracts();
  ClearPlayerState();
  ClearTeamTraining();
  SquadreRow24 clubs;
  clubs.Open(kClubsSelect);
  RunYearlyJobs();
  RestoreConfidence(clubs);
  EvaluateSeasonEnd();
  EmptyLeagueTables();
  ResetProgressFlags(clubs);
  OpenRollOfHonour();
  RefreshManagerGlobals(clubs);
}
