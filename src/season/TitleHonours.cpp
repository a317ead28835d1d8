// Title honours.

#include "season/TitleHonours.h"

#include "db/DbConnection.h"
#include "db/RecordsStandings.h"
#include "season/SeasonRecords.h"
#include "season/SeasonSql.h"

namespace {

// The Albo column of each competition 1 to 14.
constexpr const char* kAlboColumns[] = {
    "",
    "CampITA",
    "CampSPA",
    "CampGRE",
    "CampTUR",
    "CampGER",
    "CampFRA",
    "CoppaNazITA",
    "CoppaNazSPA",
    "CoppaNazGRE",
    "CoppaNazTUR",
    "CoppaNazGER",
    "CoppaNazFRA",
    "CoppaEuro",
    "CoppaSupro",
};
// Last valid index of kAlboColumns, whose entry 0 is blank so that a competition number indexes it
// directly. A new title needs both a column name there and a higher limit here.
constexpr int kLastTitle = 14;

// Appends to a recordset the caller keeps open for the whole team. person is an IdGiocatore when
// player is true and an IdStaff otherwise, so IdPersona only identifies someone together with
// Giocatore.
void AddPersonalHonour(PalmaresRow7& honours, int person, bool player, int team, int competition, int year,
                       int slot, int girone) {
  honours.AddNew();
  honours.SetField("IdPersona", person);
  honours.SetField("Evento", competition);
  honours.SetField("Anno", year);
  honours.SetField("Giocatore", player);
  honours.SetField("Utente", slot);
  honours.SetField("IdSquadra", team);
  honours.SetField("Girone", girone);
  honours.Update();
  honours.RefreshRow();
}

std::string HeadCoachQuery(int team) {
  return SeasonSql(
      "SELECT Nome,Nascita,IdStaff,Descrizione,Squadra,Ruolo, Generale, Stipendio,"
      "InizioContratto,FineContratto,Palmares FROM Staff WHERE Squadra=%i AND Ruolo=1",
      team);
}

// The range check protects the index into kAlboColumns. Competition 13, for example, writes the
// club into CoppaEuro of the year's row, and 0 or 15 writes nothing.
void EnterRollOfHonour(int team, int competition, int year) {
  if (competition < 1 || competition > kLastTitle) return;
  AlboRow15b roll;
  roll.Open(
      SeasonSql("SELECT CampITA,CampSPA,CampGRE,CampTUR,CampGER,CampFRA,CoppaNazITA,CoppaNazSPA,"
                "CoppaNazGRE,CoppaNazTUR,CoppaNazGER,CoppaNazFRA,CoppaSupro,CoppaEuro,Anno FROM Albo "
                "WHERE Anno=%d",
                year));
  // The season's row is opened with the career and at each rollover; a
  // missing one is opened here rather than losing the title.
  if (roll.Eof()) {
    roll.AddNew();
    roll.SetField("Anno", year);
  }
  // Only this title's column is set, so the other winners of the season stay; a second call for
  // the same title and year replaces the club.
  roll.SetField(kAlboColumns[competition], team);
  roll.Update();
}

}  // namespace

// Reopens the shared g_GiocatoriRow17 and g_StaffRow11c, so a caller loses whatever rows it had
// open in them.
void RecordTitleHonours(int team, int competition, int year, int slot, int girone) {
  if (!g_DbConnection.IsOpen()) return;
  Palmares_SqRow5 teamHonours;
  teamHonours.Open("FROM Palmares_Sq");
  PalmaresRow7 honours;
  honours.Open("FROM Palmares");
  g_GiocatoriRow17.Open(SeasonSql("FROM Giocatori WHERE IdSquadra=%i", team));
  for (; !g_GiocatoriRow17.Eof(); g_GiocatoriRow17.MoveNext()) {
    AddPersonalHonour(honours, g_GiocatoriRow17.IdGiocatore, true, team, competition, year, slot, girone);
  }
  g_StaffRow11c.Open(HeadCoachQuery(team));
  for (; !g_StaffRow11c.Eof(); g_StaffRow11c.MoveNext()) {
    AddPersonalHonour(honours, g_StaffRow11c.IdStaff, false, team, competition, year, slot, girone);
  }
  // The loop above has run past the last row; opening the query again returns to the first head
  // coach.
  g_StaffRow11c.Open(HeadCoachQuery(team));
  // A club without a head coach at the time of the title names nobody.
  const int coach = g_StaffRow11c.Eof() ? 0 : g_StaffRow11c.IdStaff;
  teamHonours.AddNew();
  teamHonours.SetField("IdSquadra", team);
  teamHonours.SetField("Evento", competition);
  teamHonours.SetField("Anno", year);
  teamHonours.SetField("IdAllenatore", coach);
  teamHonours.SetField("Girone", girone);
  teamHonours.Update();
  teamHonours.RefreshRow();
  // A second-division title (girone 2) leaves personal and team honours but no entry in Albo,
  // which has one column per league.
  if (girone == 1) EnterRollOfHonour(team, competition, year);
}
