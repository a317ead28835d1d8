// Clubs, players, staff, managers, nations and arenas; the saved-game row,
// the options, the accounts, gate money, merchandising and sponsors.

#include "db/SchemaTables.h"

namespace {

using T = ColumnType;

// The initializer gives name, columns (filled below), key, autoIncrement and indexes. Each call
// appends at the end, so the integer runs are split wherever a column of another type falls
// between them: Id, Nome, Generale and so on. That order is checked by position when a database is
// opened. The index on IdCampionato and Girone also serves a search on IdCampionato alone, but not
// one on Girone alone.
TableSchema Squadre() {
  TableSchema t{"Squadre", {}, "Id", false, {{"IdCampionato", "Girone"}, {"Coppe"}}};
  AddIntegers(t, {"Id"});
  AddColumn(t, "Nome", T::Text);
  AddIntegers(t, {"Generale", "NExtra", "IdCampionato", "Coppe", "IdCalendario", "Capienza"});
  AddColumn(t, "DataFondazione", T::Real);
  AddIntegers(t, {"Girone", "Obiettivo", "Raggiunto", "Qualificata", "ObiettivoEU", "RaggiuntoEU",
                  "QualificataEU", "GradoFin"});
  AddColumn(t, "DataSummit", T::Real);
  AddIntegers(t, {"CausaSummit"});
  AddColumn(t, "ProxUpdate", T::Real);
  AddColumn(t, "ProxUpdateEuro", T::Real);
  AddIntegers(t, {"FiduciaTIF", "FiduciaGIOC", "FiduciaDIR"});
  AddColumn(t, "CambiaALL", T::YesNo);
  AddIntegers(t, {"Articoli"});
  AddColumn(t, "Impianto", T::Text);
  return t;
}

// The key is the sixth column, not the first: CreateTableSql finds it by name and declares it in
// place. The four indexes are separate, so each of those columns can be searched without the
// others.
TableSchema Giocatori() {
  TableSchema t{
      "Giocatori", {}, "IdGiocatore", false, {{"IdSquadra"}, {"Nazione"}, {"ProxUpdate"}, {"Futuro"}}};
  AddIntegers(t, {"Numero"});
  AddColumn(t, "Nome", T::Text);
  AddColumn(t, "Cognome", T::Text);
  AddIntegers(t, {"Ruolo", "IdSquadra", "IdGiocatore", "TL",     "T2", "T3",    "RO",       "RD",
                  "Rec",   "Ass",       "Per",         "Fatica", "ST", "Falli", "CDif",     "COff",
                  "Vel",   "QTL",       "QT2",         "QT3",    "QT", "Extra", "Generale", "Scelto"});
  AddColumn(t, "Nascita", T::Real);
  AddIntegers(t, {"Nazione", "Altezza", "Peso"});
  AddColumn(t, "InizioContratto", T::Real);
  AddColumn(t, "FineContratto", T::Real);
  AddIntegers(t, {"Stipendio"});
  AddColumn(t, "NBAEscape", T::YesNo);
  AddIntegers(t, {"CampDraft", "Allenabilita", "Infortuni", "Minuti", "Titolare"});
  AddColumn(t, "Descrizione", T::Text);
  AddColumn(t, "Palmares", T::Text);
  AddIntegers(t, {"Reputazione", "Potenziale", "Status", "Mercato", "Condizione", "Futuro", "Ambizione",
                  "Flessibilita", "Fedelta", "Carattere", "GenAtteso"});
  AddColumn(t, "ProxUpdate", T::Real);
  AddIntegers(t, {"OldStatus"});
  return t;
}

// A retired player, under the id his seasons' statistics and honours carry
// (db/RetiredPlayers.h): his row of Giocatori is a newcomer's.
TableSchema Ritirati() {
  // Without AUTOINCREMENT or a further index: the ids come from the band that starts at 1 << 29 =
  // 536,870,912, and a look-up by IdGiocatore uses the row key itself.
  TableSchema t{"Ritirati", {}, "IdGiocatore", false, {}};
  // Lets CheckSchemaObjects accept a save without this table and makes AddTablesNewerThanOldSaves
  // create it. Without the flag such a save would be refused as lacking a table.
  t.newerThanOldSaves = true;
  AddIntegers(t, {"IdGiocatore"});
  AddColumn(t, "Nome", T::Text);
  AddColumn(t, "Cognome", T::Text);
  AddIntegers(t, {"Ruolo", "Nazione"});
  return t;
}

// The second index is needed because the first is ordered by Squadra, and so cannot serve a search
// by Ruolo across all clubs.
TableSchema Staff() {
  TableSchema t{"Staff", {}, "IdStaff", false, {{"Squadra", "Ruolo"}, {"Ruolo"}}};
  AddIntegers(t, {"IdStaff"});
  AddColumn(t, "Nome", T::Text);
  AddColumn(t, "Cognome", T::Text);
  AddIntegers(t, {"Ruolo", "Generale", "Ambizione", "Valutazione", "Conoscenza", "Flessibilita",
                  "TalentScouting", "CapDirigenziali", "CapEconomiche", "Fedelta", "Stipendio"});
  AddColumn(t, "InizioContratto", T::Real);
  AddColumn(t, "FineContratto", T::Real);
  AddIntegers(t, {"Pupillo1", "Pupillo2", "Pupillo3"});
  AddColumn(t, "Nascita", T::Real);
  AddIntegers(t, {"Nazione", "Reputazione", "ReputazioneEU", "Futuro", "Squadra"});
  AddColumn(t, "Descrizione", T::Text);
  AddColumn(t, "Palmares", T::Text);
  return t;
}

// The slot Id is renumbered when a manager is removed in the new-game wizard,
// so it is an ordinary column rather than the row's key.
TableSchema Utenti() {
  // With an empty key, Id is declared as a plain integer and its index is not unique, so two rows
  // may share an Id while the slots are being renumbered.
  TableSchema t{"Utenti", {}, "", false, {{"Id"}}};
  AddIntegers(t, {"Id"});
  AddColumn(t, "Nome", T::Text);
  AddColumn(t, "Cognome", T::Text);
  AddIntegers(t, {"Eta", "Nazione"});
  AddColumn(t, "SqLove", T::Text);
  AddColumn(t, "SqHate", T::Text);
  AddIntegers(t, {"RepNAZ", "RepEURO", "Carattere"});
  AddColumn(t, "Faccia", T::Text);
  AddIntegers(t, {"Squadra"});
  return t;
}

TableSchema Nazioni() {
  TableSchema t{"Nazioni", {}, "Id", false, {{"Coppe"}}};
  AddIntegers(t, {"Id"});
  // SQL that names this column must use the same UTF-8 bytes, since neither SQLite nor EqualNoCase
  // folds the accented letter.
  AddColumn(t, kColumnNazionalita, T::Text);
  AddIntegers(t, {"Coppe", "Generale"});
  return t;
}

// The club's id is the row key, so a club has at most one row and a second insert for it fails.
TableSchema Impianti() {
  TableSchema t{"Impianti", {}, "IdSquadra", false, {}};
  AddIntegers(t, {"IdSquadra", "Capienza"});
  return t;
}

// Nothing in the declaration holds the table to a single row; the code that writes it has to
// update the row rather than insert another.
TableSchema Salvataggio() {
  TableSchema t{"Salvataggio", {}, "", false, {}};
  AddColumn(t, "DataOggi", T::Real);
  AddColumn(t, "DataElaborata", T::Real);
  AddColumn(t, "DataImpegni", T::Real);
  AddColumn(t, "DataSorteggi", T::Real);
  AddIntegers(t, {"NUtenti", "AnnoStagione"});
  return t;
}

// The Yes/No options are stored as -1/0, as the new-game wizard writes them.
TableSchema Opzioni() {
  TableSchema t{"Opzioni", {}, "", false, {}};
  // BOOLEAN gives the column numeric affinity in SQLite, so -1 is kept as written. A condition
  // should test for nonzero, because = 1 would miss it.
  AddColumn(t, "Draft", T::YesNo);
  AddColumn(t, "OfferteSq", T::YesNo);
  AddIntegers(t, {"Competizioni"});
  AddColumn(t, "Esonero", T::YesNo);
  AddColumn(t, "Invecchiamento", T::YesNo);
  AddIntegers(t, {"StepSim", "VelPartita"});
  return t;
}

// The first index finds one club's month; the second finds a month across all clubs, which the
// first cannot do because it starts with IdSquadra. Neither is unique, so the database does not
// stop a second row for the same club and month.
TableSchema Finanze() {
  TableSchema t{"Finanze", {}, "", false, {{"IdSquadra", "Mese", "Anno"}, {"Anno", "Mese"}}};
  AddIntegers(t, {"IdSquadra",
                  "Mese",
                  "Anno",
                  "INBigliettiCamp",
                  "INBigliettiCoppa",
                  "INAbbonamenti",
                  "INSponsor",
                  "INDirittiTV",
                  "INMerchandising",
                  "INPremi",
                  "INMercato",
                  "INAltro",
                  "OUTStipendiGioc",
                  "OUTStipendiStaff",
                  "OUTSpeseImpianto",
                  "OUTMercato",
                  "OUTPubblicita",
                  "OUTAltro",
                  "Bilancio",
                  "Budget",
                  "BudgetDisp",
                  "Abbonati",
                  "Comunicazioni"});
  return t;
}

// The one table of this group that the database numbers itself: an insert that leaves out Id gets
// a number above any the table has held, even after its last rows are deleted.
TableSchema DatiPartite() {
  TableSchema t{"DatiPartite", {}, "Id", true, {{"IdSquadra", "Giornata"}}};
  AddIntegers(t, {"Id", "IdSquadra"});
  AddColumn(t, "Data", T::Real);
  AddIntegers(t, {"Spettatori", "BigliettiVIP", "BigliettiNORM", "BigliettiCURVA", "IncassoVIP",
                  "IncassoNORM", "IncassoCURVA", "Competizione", "Fase", "Girone", "Giornata", "Avversario"});
  return t;
}

TableSchema DatiMerchandising() {
  // The index puts Anno before Mese, unlike the stored columns, so a search for one club's whole
  // year can use it too.
  TableSchema t{"DatiMerchandising", {}, "", false, {{"IdSquadra", "Anno", "Mese"}}};
  AddIntegers(t, {"IdSquadra", "Mese", "Anno"});
  // Adds INArt1 to INArt7 after the three columns above, ten in all.
  AddNumbered(t, "INArt", 1, 7);
  return t;
}

TableSchema Sponsor() {
  TableSchema t{"Sponsor", {}, "IdSponsor", false, {{"Utente"}}};
  AddColumn(t, "NomeSponsor", T::Text);
  AddIntegers(t, {"AnniContratto", "SoldiContratto", "TipoSponsor", "Contratto", "IdSponsor", "Utente"});
  // Gradimento1 to Gradimento4 belong between Utente and SoldiStop; appending them later would
  // shift SoldiStop and fail the column check.
  AddNumbered(t, "Gradimento", 1, 4);
  AddIntegers(t, {"SoldiStop"});
  return t;
}

// Emptied at every season rollover and otherwise never named by the game:
// an offer of a sponsor to a manager's club.
TableSchema OffertaSponsor() {
  // SQLite ignores the case of table names, but CheckSchemaObjects compares the CREATE text
  // exactly, so the capitals must stay as they are.
  TableSchema t{"OFFERTESPONSOR", {}, "", false, {}};
  AddIntegers(t, {"IdSponsor", "Utente", "SoldiContratto", "AnniContratto"});
  return t;
}

}  // namespace

// The order here is the order of creation. The checks find tables by name, so moving a line does
// not affect existing saves, but a table left out is neither created nor required, and
// CheckSchemaObjects would pass over it as unknown.
void AddClubTables(std::vector<TableSchema>& tables) {
  tables.push_back(Squadre());
  tables.push_back(Giocatori());
  tables.push_back(Ritirati());
  tables.push_back(Staff());
  tables.push_back(Utenti());
  tables.push_back(Nazioni());
  tables.push_back(Impianti());
  tables.push_back(Salvataggio());
  tables.push_back(Opzioni());
  tables.push_back(Finanze());
  tables.push_back(DatiPartite());
  tables.push_back(DatiMerchandising());
  tables.push_back(Sponsor());
  tables.push_back(OffertaSponsor());
}
