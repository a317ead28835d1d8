// The season schedule, the managers' fixtures, the calendar and standings
// tables of every competition, friendlies and the roll of honour.

#include "db/SchemaTables.h"

namespace {

using T = ColumnType;

// Read with SELECT * by position: Giornata, Data, Competizione, Fase, Girone.
TableSchema Impegni() {
  TableSchema t{"Impegni", {}, "", false, {{"Data", "Giornata"}, {"Competizione", "Fase", "Girone"}}};
  // These three calls fix the positions that readers rely on: Giornata 0, Data 1, Competizione 2,
  // Fase 3, Girone 4. A column inserted between them would shift the later ones.
  AddIntegers(t, {"Giornata"});
  AddColumn(t, "Data", T::Real);
  AddIntegers(t, {"Competizione", "Fase", "Girone"});
  return t;
}

// Read with SELECT * by position.
TableSchema ImpegniUtente() {
  TableSchema t{"Impegni_utente", {}, "", false, {{"Id", "Giornata"}}};
  // Position matters here as well, from Id at 0 to Fuori at 7.
  AddIntegers(t, {"Id", "Giornata", "Competizione", "Fase", "Girone", "Griglia", "Casa", "Fuori"});
  return t;
}

// One layout serves all fifteen calendar tables, so a column added here appears in leagues, cups
// and the other competitions alike.
TableSchema Calendar(const char* name) {
  TableSchema t{name, {}, "", false, {{"Fase", "Girone", "Ngiornata"}, {"Fase", "Griglia"}}};
  AddIntegers(t,
              {"Ngiornata", "Casa", "Fuori", "PtCasa", "PtFuori", "Girone", "Fase", "Griglia", "Situazione"});
  return t;
}

TableSchema Standings(const char* name) {
  TableSchema t{name, {}, "", false, {{"NSquadra"}, {"Girone", "Fase"}}};
  AddIntegers(t, {"NSquadra", "Punti", "PF", "PS", "Girone", "Fase", "Giocate"});
  return t;
}

TableSchema Amichevoli() {
  TableSchema t{"Amichevoli", {}, "", false, {{"IdUtente"}, {"Data"}}};
  AddIntegers(t, {"IdAmichevole", "Avversario"});
  AddColumn(t, "Data", T::Real);
  // Casa is a yes/no column here, while in the Calendar tables and Impegni_utente a column of the
  // same name is an integer.
  AddColumn(t, "Casa", T::YesNo);
  AddIntegers(t, {"IdUtente"});
  return t;
}

TableSchema Albo() {
  TableSchema t{"Albo", {}, "", false, {{"Anno"}}};
  // Holds one column per competition, so a new competition needs a new column and not just a new
  // row.
  AddIntegers(
      t, {"CampITA", "CampSPA", "CampGRE", "CampTUR", "CampGER", "CampFRA", "CoppaNazITA", "CoppaNazSPA",
          "CoppaNazGRE", "CoppaNazTUR", "CoppaNazGER", "CoppaNazFRA", "CoppaEuro", "CoppaSupro", "Anno"});
  return t;
}

TableSchema Palmares() {
  TableSchema t{"Palmares", {}, "", false, {{"IdPersona"}, {"Utente"}}};
  AddIntegers(t, {"IdPersona", "Evento", "Anno"});
  AddColumn(t, "Giocatore", T::YesNo);
  AddIntegers(t, {"Utente", "IdSquadra", "Girone"});
  return t;
}

TableSchema PalmaresSq() {
  // The table name has an underscore that the function name lacks, and queries must use the
  // table's spelling.
  TableSchema t{"Palmares_Sq", {}, "", false, {{"IdSquadra"}}};
  AddIntegers(t, {"IdSquadra", "Evento", "Anno", "IdAllenatore", "Girone"});
  return t;
}

}  // namespace

// Appends thirty tables: two schedules, fifteen calendars, nine standings and four others.
void AddSeasonTables(std::vector<TableSchema>& tables) {
  tables.push_back(Impegni());
  tables.push_back(ImpegniUtente());
  for (const char* name :
       {"CalIta", "CalSpa", "CalGre", "CalTur", "CalGer", "CalFra", "CalCoppaITA", "CalCoppaSPA",
        "CalCoppaGRE", "CalCoppaTUR", "CalCoppaGER", "CalCoppaFRA", "CalEuro", "CalSupro", "CalNAZ"}) {
    tables.push_back(Calendar(name));
  }
  // The six CalCoppa calendars have no standings table in this list.
  for (const char* name :
       {"ClaIta", "ClaSpa", "ClaGre", "ClaTur", "ClaGer", "ClaFra", "ClaEuro", "ClaSupro", "ClaNAZ"}) {
    tables.push_back(Standings(name));
  }
  tables.push_back(Amichevoli());
  tables.push_back(Albo());
  tables.push_back(Palmares());
  tables.push_back(PalmaresSq());
}
