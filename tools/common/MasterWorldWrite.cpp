// Writes the world and the fixed rows of the master database.

#include "common/MasterWorld.h"

#include "db/Schema.h"

#include <variant>

namespace {

using Value = std::variant<long long, double, std::string>;

// One prepared INSERT naming its columns; values are bound in that order.
class Inserter {
 public:
  // Builds the statement once so that Add can run it for each row. Names are quoted and each
  // column gets one mark: table Impianti with IdSquadra and Capienza gives INSERT INTO "Impianti"
  // ("IdSquadra", "Capienza") VALUES (?, ?). A constructor has no result to return, so a failed
  // prepare is kept in error_ and comes to light at the first Add.
  Inserter(sqlite3* db, const std::string& table, const std::vector<std::string>& columns) : db_(db) {
    std::string sql = "INSERT INTO \"" + table + "\" (";
    std::string marks;
    for (size_t i = 0; i < columns.size(); ++i) {
      sql += (i ? ", \"" : "\"") + columns[i] + "\"";
      marks += i ? ", ?" : "?";
    }
    sql += ") VALUES (" + marks + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
      error_ = sql + ": " + sqlite3_errmsg(db);
    }
  }
  // Finalizing a null statement does nothing, so this also holds after a failed prepare. Copying
  // is deleted because two objects would finalize the same statement.
  ~Inserter() { sqlite3_finalize(statement_); }
  Inserter(const Inserter&) = delete;
  Inserter& operator=(const Inserter&) = delete;

  // Inserts one row. The list must hold exactly one value per column, in the constructor's order:
  // nothing here compares the counts, and sqlite3_reset keeps old bindings, so a short list would
  // carry values over from the row before. An error sticks: after one failure every later call
  // returns false without touching the database.
  bool Add(const std::vector<Value>& values) {
    if (!error_.empty()) return false;
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
    // comes before the binding loop.
    sqlite3_reset(statement_);
    for (size_t i = 0; i < values.size(); ++i) {
      // SQLite numbers its parameters from 1, the vector from 0.
      int at = int(i) + 1;
      if (const long long* v = std::get_if<long long>(&values[i])) {
        sqlite3_bind_int64(statement_, at, *v);
      } else if (const double* d = std::get_if<double>(&values[i])) {
        sqlite3_bind_double(statement_, at, *d);
      } else {
        const std::string& text = std::get<std::string>(values[i]);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on the
        // caller's temporary list. The length is passed in bytes.
        sqlite3_bind_text(statement_, at, text.data(), int(text.size()), SQLITE_TRANSIENT);
      }
    }
    // An INSERT yields no rows, so SQLITE_DONE is the one result that means success.
    if (sqlite3_step(statement_) != SQLITE_DONE) {
      error_ = std::string("insert failed: ") + sqlite3_errmsg(db_);
      return false;
    }
    return true;
  }
  const std::string& Error() const { return error_; }

 private:
  // Borrowed from the caller and never closed here; kept for the error text.
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  // Empty as long as the inserter is usable; Add tests it before anything else.
  std::string error_;
};

// True is stored as -1, not 1, so a query on such a column must compare with -1 or with "not 0".
long long YesNo(bool value) { return value ? -1 : 0; }

// Writes one Squadre row per club and, for clubs with an id above 0, an Impianti row with the same
// capacity. Stops at the first row that fails.
bool WriteClubs(sqlite3* db, const World& world, std::string* problem) {
  Inserter clubs(
      db, "Squadre",
      {"Id",           "Nome",        "Generale",       "NExtra",        "IdCampionato", "Coppe",
       "IdCalendario", "Capienza",    "DataFondazione", "Girone",        "Obiettivo",    "Raggiunto",
       "Qualificata",  "ObiettivoEU", "RaggiuntoEU",    "QualificataEU", "GradoFin",     "DataSummit",
       "CausaSummit",  "ProxUpdate",  "ProxUpdateEuro", "FiduciaTIF",    "FiduciaGIOC",  "FiduciaDIR",
       "CambiaALL",    "Articoli",    "Impianto"});
  Inserter arenas(db, "Impianti", {"IdSquadra", "Capienza"});
  for (const WorldClub& c : world.clubs) {
    // The literals choose the alternative of Value: 0LL is bound as an integer and 0.0 as a real,
    // so changing one for the other changes the type SQLite is given.
    bool ok =
        clubs.Add({c.id,        c.name,    c.generale,       0LL,          c.league,  c.cup,  c.calendarSlot,
                   c.capacity,  c.founded, c.division,       c.objective,  0LL,       0LL,    c.objectiveEu,
                   c.reachedEu, 0LL,       c.financialGrade, 0.0,          0LL,       0.0,    0.0,
                   c.fans,      c.players, c.board,          YesNo(false), c.article, c.arena});
    // The row with id 0 stands for no real club: BuildPeople gives it neither squad nor staff, and
    // here it gets no arena.
    if (ok && c.id > 0) ok = arenas.Add({c.id, c.capacity});
    // An inserter that has not failed has an empty error text, so joining the two shows the one
    // that did.
    if (!ok) {
      *problem = "Squadre/Impianti: " + clubs.Error() + arenas.Error();
      return false;
    }
  }
  return true;
}

// Writes squads and free agents alike; a free agent has IdSquadra 0. Columns and values are two
// long parallel lists matched by position alone, so a column added to one must be added at the
// same place in the other.
bool WritePlayers(sqlite3* db, const World& world, std::string* problem) {
  Inserter players(db, "Giocatori",
                   {"Numero",
                    "Nome",
                    "Cognome",
                    "Ruolo",
                    "IdSquadra",
                    "IdGiocatore",
                    "TL",
                    "T2",
                    "T3",
                    "RO",
                    "RD",
                    "Rec",
                    "Ass",
                    "Per",
                    "Fatica",
                    "ST",
                    "Falli",
                    "CDif",
                    "COff",
                    "Vel",
                    "QTL",
                    "QT2",
                    "QT3",
                    "QT",
                    "Extra",
                    "Generale",
                    "Scelto",
                    "Nascita",
                    "Nazione",
                    "Altezza",
                    "Peso",
                    "InizioContratto",
                    "FineContratto",
                    "Stipendio",
                    "NBAEscape",
                    "CampDraft",
                    "Allenabilita",
                    "Infortuni",
                    "Minuti",
                    "Titolare",
                    "Descrizione",
                    "Palmares",
                    "Reputazione",
                    "Potenziale",
                    "Status",
                    "Mercato",
                    "Condizione",
                    "Futuro",
                    "Ambizione",
                    "Flessibilita",
                    "Fedelta",
                    "Carattere",
                    "GenAtteso",
                    "ProxUpdate",
                    "OldStatus"});
  for (const WorldPlayer& p : world.players) {
    const WorldSkills& s = p.skills;
    // Fatica and Falli stand among the skill columns but come from the player himself, not from
    // his WorldSkills. The status goes in twice, as Status and, in last place, as OldStatus, so at
    // the start both columns agree.
    if (!players.Add({p.number,
                      p.first,
                      p.last,
                      p.role,
                      p.club,
                      p.id,
                      s.tl,
                      s.t2,
                      s.t3,
                      s.ro,
                      s.rd,
                      s.rec,
                      s.ass,
                      s.per,
                      p.fatica,
                      s.st,
                      p.falli,
                      s.cdif,
                      s.coff,
                      s.vel,
                      p.qtl,
                      p.qt2,
                      p.qt3,
                      p.qt,
                      0LL,
                      p.generale,
                      0LL,
                      p.birth,
                      p.nation,
                      p.height,
                      p.weight,
                      p.contractStart,
                      p.contractEnd,
                      p.wage,
                      YesNo(p.nbaEscape),
                      0LL,
                      p.trainability,
                      p.injuries,
                      p.minutes,
                      p.starter,
                      std::string(),
                      std::string(),
                      p.reputation,
                      p.potential,
                      p.status,
                      p.market,
                      p.condition,
                      0LL,
                      p.ambition,
                      p.flexibility,
                      p.loyalty,
                      p.character,
                      p.expected,
                      0.0,
                      p.status})) {
      *problem = "Giocatori: " + players.Error();
      return false;
    }
  }
  return true;
}

// Writes the clubs' staff and the free coaches into one table. A free coach is told apart by
// Squadra 0, and MakeFreeCoach also gives him Futuro 3, no wage and a contract end of 0. The
// Pupillo columns hold player ids, which BuildPeople draws for role 1 only.
bool WriteStaff(sqlite3* db, const World& world, std::string* problem) {
  Inserter staff(
      db, "Staff",
      {"IdStaff",     "Nome",        "Cognome",         "Ruolo",          "Generale",        "Ambizione",
       "Valutazione", "Conoscenza",  "Flessibilita",    "TalentScouting", "CapDirigenziali", "CapEconomiche",
       "Fedelta",     "Stipendio",   "InizioContratto", "FineContratto",  "Pupillo1",        "Pupillo2",
       "Pupillo3",    "Nascita",     "Nazione",         "Reputazione",    "ReputazioneEU",   "Futuro",
       "Squadra",     "Descrizione", "Palmares"});
  for (const WorldStaff& s : world.staff) {
    if (!staff.Add({s.id,        s.first,       s.last,          s.role,        s.generale,     s.ambition,
                    s.judgement, s.knowledge,   s.flexibility,   s.scouting,    s.management,   s.economics,
                    s.loyalty,   s.wage,        s.contractStart, s.contractEnd, s.pupils[0],    s.pupils[1],
                    s.pupils[2], s.birth,       s.nation,        s.reputation,  s.reputationEu, s.future,
                    s.club,      std::string(), std::string()})) {
      *problem = "Staff: " + staff.Error();
      return false;
    }
  }
  return true;
}

// Fills two independent tables, nations first; a failure there returns before the sponsors'
// statement is even prepared.
bool WriteNationsAndSponsors(sqlite3* db, const World& world, std::string* problem) {
  Inserter nations(db, "Nazioni", {"Id", kColumnNazionalita, "Coppe", "Generale"});
  for (const WorldNationRow& n : world.nations) {
    if (!nations.Add({n.id, n.adjective, n.cup, n.generale})) {
      *problem = "Nazioni: " + nations.Error();
      return false;
    }
  }
  Inserter sponsors(
      db, "Sponsor",
      {"NomeSponsor", "AnniContratto", "SoldiContratto", "TipoSponsor", "Contratto", "IdSponsor", "Utente",
       "Gradimento1", "Gradimento2", "Gradimento3", "Gradimento4", "SoldiStop"});
  // Name, kind and id come from the nested sponsor, the contract figures and the four likings from
  // the row around it. Utente starts at 0 for each of them.
  for (const WorldSponsorRow& s : world.sponsors) {
    if (!sponsors.Add({s.sponsor.name, s.years, s.money, s.sponsor.kind, s.contract, s.sponsor.id, 0LL,
                       s.liking[0], s.liking[1], s.liking[2], s.liking[3], s.stopMoney})) {
      *problem = "Sponsor: " + sponsors.Error();
      return false;
    }
  }
  return true;
}

// The rows the new-game wizard starts from: the options, the saved-game row
// and the first manager with the wizard's defaults.
bool WriteFixedRows(sqlite3* db, std::string* problem) {
  Inserter options(
      db, "Opzioni",
      {"Draft", "OfferteSq", "Competizioni", "Esonero", "Invecchiamento", "StepSim", "VelPartita"});
  Inserter save(db, "Salvataggio",
                {"DataOggi", "DataElaborata", "DataImpegni", "DataSorteggi", "NUtenti", "AnnoStagione"});
  Inserter managers(db, "Utenti",
                    {"Id", "Nome", "Cognome", "Eta", "Nazione", "SqLove", "SqHate", "RepNAZ", "RepEURO",
                     "Carattere", "Faccia", "Squadra"});
  // The chain stops at the first insert that fails. The start date is cast to double so that it is
  // bound as a real like the three dates after it, and 2002 is the season year that the contract
  // dates in BuildPeople are built around. The manager's two names are a single space, not empty
  // text.
  bool ok = options.Add({YesNo(false), YesNo(false), 1LL, YesNo(true), YesNo(true), 1LL, 60LL}) &&
            save.Add({double(kWorldStartDate), 0.0, 0.0, 0.0, 1LL, 2002LL}) &&
            managers.Add({1LL, std::string(" "), std::string(" "), 20LL, 1LL, std::string("0;0;0"),
                          std::string("0;0;0"), 60LL, 60LL, 0LL, std::string(), 0LL});
  if (!ok) *problem = "fixed rows: " + options.Error() + save.Error() + managers.Error();
  return ok;
}

}  // namespace

// Each step runs only if those before it succeeded, so *problem describes the first failure. No
// transaction is opened here: after a false result the rows already inserted stay, unless the
// caller rolls them back.
bool WriteWorld(sqlite3* db, const World& world, std::string* problem) {
  return WriteNationsAndSponsors(db, world, problem) && WriteClubs(db, world, problem) &&
         WritePlayers(db, world, problem) && WriteStaff(db, world, problem) && WriteFixedRows(db, problem);
}
