// The live match's log, box scores, season statistics, the managers' player
// condition, injuries, tactical schemes, training and player thoughts.

#include "db/SchemaTables.h"

#include <string_view>

namespace {

using T = ColumnType;

// The box-score counters shared by Story, StorySq and the statistics tables.
void AddBoxScore(TableSchema& t) {
  // Adds sixteen integer columns in this order. SeasonStats calls it too, so a counter added here
  // widens Story, StorySq and all five statistics tables at once.
  AddIntegers(t, {"Punti", "TLF", "TLT", "T2F", "T2T", "T3F", "T3T", "RD", "RO", "Per", "Rec", "Ass", "ST",
                  "FalliF", "FalliS", "Val"});
}

// The calls are split wherever the type changes, because the columns are added in call order and
// the text columns sit between integer ones.
TableSchema Log() {
  TableSchema t{"Log", {}, "", false, {{"Id"}}};
  AddIntegers(t, {"IdEvento", "IdProtagonista"});
  AddColumn(t, "Evento", T::Text);
  AddColumn(t, "Punteggio", T::Text);
  AddIntegers(t, {"IdSq", "Id", "IdSchema"});
  AddColumn(t, "Tempo", T::Text);
  return t;
}

TableSchema Story() {
  // The names in the last initializer repeat columns that are added below as separate strings, so
  // renaming a column means changing it in both places.
  TableSchema t{"Story", {}, "", false, {{"IdSq", "Evento", "Fase", "Giornata"}, {"NumG"}}};
  AddBoxScore(t);
  AddIntegers(t, {"Min", "NumG", "Giornata", "Evento", "IdSq", "Fase"});
  return t;
}

// Totali is a yes/no column between integer ones, which is why the integers need two calls around
// it. Unlike Story, this table has neither Min nor NumG.
TableSchema StorySq() {
  TableSchema t{"StorySq", {}, "", false, {{"IdSq", "Evento", "Fase"}}};
  AddBoxScore(t);
  AddIntegers(t, {"Giornata", "Evento"});
  AddColumn(t, "Totali", T::YesNo);
  AddIntegers(t, {"IdSq", "Fase"});
  return t;
}

// Builds one layout for five tables that differ only in name and in one extra column.
// StatCampionato gets 16 + 5 + 1 = 22 columns, the other four 21. The name is wrapped in a
// string_view for the test because comparing two char pointers with == would compare addresses,
// not text.
TableSchema SeasonStats(const char* name) {
  TableSchema t{name, {}, "", false, {{"NGioc", "IdSq", "Anno"}, {"IdSq"}}};
  AddBoxScore(t);
  AddIntegers(t, {"Min", "Partite", "NGioc", "Anno", "IdSq"});
  // A league season's row keeps the division its club played that season
  // in, which promotions and relegations change later; the rows of a game
  // saved before they kept it take their club's division of the day it is
  // opened.
  if (std::string_view(name) == "StatCampionato")
    t.columns.push_back({"Girone", T::Integer, "SELECT Girone FROM Squadre WHERE Squadre.Id = IdSq"});
  return t;
}

TableSchema StatoGiocatori() {
  TableSchema t{"StatoGiocatori", {}, "", false, {{"IdGiocatore"}, {"Utente"}}};
  AddIntegers(t, {"IdGiocatore", "FormaFisica", "Morale"});
  AddColumn(t, "Attivo", T::YesNo);
  // The two bounds are inclusive, so this adds nine columns, Problema1 to Problema9, and the next
  // call adds All1 to All3.
  AddNumbered(t, "Problema", 1, 9);
  AddNumbered(t, "All", 1, 3);
  AddIntegers(t, {"Utente"});
  return t;
}

TableSchema Infermeria() {
  TableSchema t{"Infermeria", {}, "", false, {{"IdGiocatore", "Archiviato"}, {"DataFine"}}};
  AddIntegers(t, {"IdInfortunio", "IdGiocatore", "IdInfermeria"});
  // The dates are Real columns, and the SQL adapter turns a #m/d/y# literal into a plain day
  // number, so a query can compare the two directly.
  AddColumn(t, "DataInizio", T::Real);
  AddColumn(t, "DataFine", T::Real);
  AddIntegers(t, {"FormaFisica"});
  AddColumn(t, "Archiviato", T::YesNo);
  AddColumn(t, "DataPrevisione", T::Real);
  return t;
}

TableSchema Infortuni() {
  // Names IdInfortunio in the third initializer and leaves the last one empty, the reverse of
  // Infermeria, which holds the same column among others.
  TableSchema t{"Infortuni", {}, "IdInfortunio", false, {}};
  AddIntegers(t, {"IdInfortunio", "Gravita"});
  AddColumn(t, "Descrizione", T::Text);
  AddIntegers(t, {"Durata", "Operazione"});
  AddColumn(t, "InPartita", T::YesNo);
  AddIntegers(t, {"IdLogo"});
  return t;
}

TableSchema Schemi() {
  TableSchema t{"Schemi", {}, "Id", false, {{"Tipo"}}};
  AddIntegers(t, {"Id", "Tipo"});
  AddColumn(t, "Nome", T::Text);
  AddColumn(t, "Descrizione", T::Text);
  // The type is passed explicitly because AddNumbered makes Integer columns by default.
  AddNumbered(t, "Mov", 1, 6, T::Text);
  // Yields x1, y1, x2, y2 up to x5, y5. Two AddNumbered calls would give x1 to x5 followed by y1
  // to y5, a different column order. Each joined name is a temporary string that lives until its
  // AddColumn call has returned.
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    AddColumn(t, ("x" + n).c_str(), T::Integer);
    AddColumn(t, ("y" + n).c_str(), T::Integer);
  }
  AddIntegers(t, {"T1", "T2", "T3", "Palla", "TipoT1", "TipoT2", "TipoT3"});
  AddNumbered(t, "Allenamento", 1, 4);
  AddNumbered(t, "Frequenza", 1, 4);
  return t;
}

TableSchema Allenamenti() {
  TableSchema t{"Allenamenti", {}, "", false, {{"Utente", "Giorno"}}};
  AddIntegers(t, {"Giorno", "Es1", "Es2", "Es3", "Utente"});
  return t;
}

TableSchema AllEsercizi() {
  TableSchema t{"AllEsercizi", {}, "", false, {{"Id", "Tipo"}}};
  AddIntegers(t, {"Id", "Tipo"});
  // The range 1 to 13 is written out again in AllPers and Esercizi. Nothing ties the three
  // together, so a change here leaves the other two as they were.
  AddNumbered(t, "Car", 1, 13);
  return t;
}

TableSchema AllPers() {
  TableSchema t{"AllPers", {}, "", false, {{"IdGiocatore"}, {"Utente"}}};
  AddIntegers(t, {"Utente", "IdGiocatore"});
  AddNumbered(t, "Car", 1, 13);
  return t;
}

TableSchema Esercizi() {
  TableSchema t{"Esercizi", {}, "IdEsercizio", false, {}};
  AddIntegers(t, {"IdEsercizio"});
  AddColumn(t, "Descrizione", T::Text);
  AddColumn(t, "Nome", T::Text);
  AddNumbered(t, "Car", 1, 13);
  AddIntegers(t, {"TipoAll"});
  return t;
}

// Str1..Str3 are named only by a query text nobody opens; kept for shape.
TableSchema Pensieri() {
  TableSchema t{"Pensieri", {}, "", false, {{"IdGiocatore", "Peso"}}};
  AddIntegers(t, {"IdGiocatore", "Gruppo", "Pensiero", "Peso"});
  // Scadenza is Real like the date columns of Infermeria, not Integer like its neighbours, so it
  // needs its own call.
  AddColumn(t, "Scadenza", T::Real);
  AddNumbered(t, "Str", 1, 3, T::Text);
  return t;
}

TableSchema StringhePensieri() {
  TableSchema t{"Stringhe_pensieri", {}, "", false, {{"Gruppo", "PesoMax"}, {"Pensiero"}}};
  AddIntegers(t, {"Lingua", "Gruppo", "Pensiero", "PesoMin", "PesoMax"});
  AddColumn(t, "Testo", T::Text);
  AddColumn(t, "Oggetto", T::Text);
  AddColumn(t, "PensieroGioc", T::Text);
  return t;
}

}  // namespace

// Appends eighteen tables to the caller's list: three, then the five statistics tables, then ten
// more. Nothing is cleared or checked for duplicates, so a second call on the same list would add
// each table again.
void AddMatchTables(std::vector<TableSchema>& tables) {
  tables.push_back(Log());
  tables.push_back(Story());
  tables.push_back(StorySq());
  // StatCampionato must be spelled here exactly as in the comparison inside SeasonStats, or that
  // table silently loses its Girone column.
  for (const char* name :
       {"StatCampionato", "StatPlayOff", "StatCoppaNaz", "StatCoppaEuro", "StatCoppaSupro"}) {
    tables.push_back(SeasonStats(name));
  }
  tables.push_back(StatoGiocatori());
  tables.push_back(Infermeria());
  tables.push_back(Infortuni());
  tables.push_back(Schemi());
  tables.push_back(Allenamenti());
  tables.push_back(AllEsercizi());
  tables.push_back(AllPers());
  tables.push_back(Esercizi());
  tables.push_back(Pensieri());
  tables.push_back(StringhePensieri());
}
