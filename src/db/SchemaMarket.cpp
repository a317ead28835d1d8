// Transfer and contract negotiations, transfer objectives, coaching
// vacancies, shortlists, scouting, the managers' inbox and its templates.

#include "db/SchemaTables.h"

namespace {

using T = ColumnType;

// A player can stand in any of the six RIC and OFF slots, and an index serves only searches on its
// leading column, so each slot has its own. Progresso has one as well, since it comes second in
// the index on IdObiettivo.
TableSchema Trattative() {
  // An objective's negotiations are also read by their state alone: the second
  // column answers that from the index. A deal made official finds every other
  // negotiation naming its players.
  TableSchema t{"Trattative",
                {},
                "Id",
                true,
                {{"Progresso"},
                 {"IdObiettivo", "Progresso"},
                 {"RIC1"},
                 {"RIC2"},
                 {"RIC3"},
                 {"OFF1"},
                 {"OFF2"},
                 {"OFF3"}}};
  AddIntegers(t, {"Id", "Mittente", "Destinatario", "TipoTrattativa", "RIC1", "RIC2", "RIC3", "OFF1", "OFF2",
                  "OFF3", "OFFSoldi", "NEG1", "NEG2", "NEG3", "NEGSoldi"});
  AddColumn(t, "DataInizio", T::Real);
  AddColumn(t, "LastUpdate", T::Real);
  AddColumn(t, "ProxUpdate", T::Real);
  AddIntegers(t, {"Progresso", "Tentativi", "Incontri", "IdObiettivo", "Priorita"});
  AddColumn(t, "Elimina", T::YesNo);
  return t;
}

// Without a key, and with an index that is not unique, several rows may carry the same
// IdTrattativa.
TableSchema TrattativeContratti() {
  TableSchema t{"TrattativeContratti", {}, "", false, {{"IdTrattativa"}, {"IdGiocatore"}}};
  AddIntegers(
      t, {"IdTrattativa", "IdGiocatore", "IdSquadra", "IdSquadraAttuale", "Status", "Stipendio", "Anni"});
  AddColumn(t, "Clausola", T::YesNo);
  AddIntegers(t, {"Incontri", "Progresso"});
  AddColumn(t, "LastUpdate", T::Real);
  AddColumn(t, "ProxUpdate", T::Real);
  return t;
}

TableSchema Obiettivi() {
  // A deal made official looks its players up in every candidate slot.
  TableSchema t{"Obiettivi",
                {},
                "Id",
                true,
                {{"IdSquadra"},
                 {"ProxUpdate"},
                 {"Giocatore1"},
                 {"Giocatore2"},
                 {"Giocatore3"},
                 {"Giocatore4"},
                 {"Giocatore5"}}};
  AddIntegers(t, {"Id", "IdSquadra", "Ruolo", "Status"});
  // These names must cover the slots named in the index list above: an index on a column that is
  // not made here would stop CreateSchema. A sixth slot would need its own index there.
  AddNumbered(t, "Giocatore", 1, 5);
  AddIntegers(t, {"Avanzamento", "EvScatenante"});
  AddColumn(t, "ProxUpdate", T::Real);
  return t;
}

TableSchema ObiettiviAllenatori() {
  // The table's name has an underscore that the function's lacks; SQL must use the name given
  // here.
  TableSchema t{"Obiettivi_Allenatori", {}, "", false, {{"IdSquadra"}, {"ProxUpdate"}}};
  AddIntegers(t, {"IdSquadra", "Nazione", "Tipo"});
  AddNumbered(t, "Utente", 1, 4);
  AddIntegers(t, {"RepMin", "Stipendio", "Anni"});
  AddColumn(t, "ProxUpdate", T::Real);
  AddIntegers(t, {"IdAssunto", "IdUltimoAll"});
  return t;
}

TableSchema Shortlist() {
  // Each index serves one direction, from IDAllenatore or from IDGiocatore. Neither is unique, so
  // the database accepts the same pair twice.
  TableSchema t{"Shortlist", {}, "", false, {{"IDAllenatore"}, {"IDGiocatore"}}};
  AddIntegers(t, {"IDAllenatore", "IDGiocatore", "Qualita"});
  return t;
}

TableSchema Scouting() {
  // IdScout is indexed but is not a key, so one scout may have several rows.
  TableSchema t{"Scouting", {}, "", false, {{"IdScout"}}};
  AddIntegers(t, {"IdScout", "TipoRicerca", "Ruolo", "IdInizio"});
  AddColumn(t, "DataInizio", T::Real);
  AddColumn(t, "DataProx", T::Real);
  AddColumn(t, "DataFine", T::Real);
  AddIntegers(t, {"Trovati"});
  return t;
}

TableSchema News() {
  // With AUTOINCREMENT the id of a deleted row is not given out again, so an id kept elsewhere
  // cannot come to mean a later item.
  TableSchema t{"News", {}, "IdNews", true, {{"Utente"}, {"DataNews"}}};
  AddIntegers(t, {"IdNews"});
  AddColumn(t, "DataNews", T::Real);
  AddIntegers(t, {"Utente", "TipoNews", "Gruppo", "Sottogruppo", "Sezione"});
  AddColumn(t, "Oggetto", T::Text);
  AddColumn(t, "Testo", T::Text);
  AddColumn(t, "Letta", T::YesNo);
  AddColumn(t, "Sbloccata", T::YesNo);
  AddIntegers(t, {"Idform", "IdAssociato"});
  AddNumbered(t, "IdGiocatore", 1, 6);
  return t;
}

// Read with SELECT *: the five key integers first, the template text sixth.
TableSchema Stringhe() {
  // The index has its own column order, from Gruppo down to Lingua: a search on the first three
  // finds all the elements of one section, and all five together find one text.
  TableSchema t{"Stringhe", {}, "", false, {{"Gruppo", "Sottogruppo", "Sezione", "Elemento", "Lingua"}}};
  AddIntegers(t, {"Elemento", "Lingua", "Gruppo", "Sottogruppo", "Sezione"});
  AddColumn(t, "Testo", T::Text);
  return t;
}

}  // namespace

// BuildTables calls this last, so these tables end the list and are created after all the others.
void AddMarketTables(std::vector<TableSchema>& tables) {
  tables.push_back(Trattative());
  tables.push_back(TrattativeContratti());
  tables.push_back(Obiettivi());
  tables.push_back(ObiettiviAllenatori());
  tables.push_back(Shortlist());
  tables.push_back(Scouting());
  tables.push_back(News());
  tables.push_back(Stringhe());
}
