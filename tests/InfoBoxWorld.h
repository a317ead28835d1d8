/*
 * Gives info box tests a filled database, an open headless shell and short helpers to build a box
 * and look into it. SetUp loads the rows, opens the shell and then makes club 1 the team of
 * manager 1. A test calls Build with a type and a subject, which reach the builder through
 * globals, and then reads or presses widgets by id. Because this state is global, TearDown puts
 * back what the next test could trip over.
 */
#pragma once
// A small world for the info box tests: five clubs (one of each kind the
// cards tell apart), a manager's squad, a player of another club and a free
// agent, built into g_PopupLayer by calling the builders directly.
#include <string>

#include "DbTestDatabase.h"
#include "HeadlessShell.h"
#include "db/GameDates.h"
#include "db/Records.h"
#include "info/InfoBox.h"
#include "info/InfoBoxIds.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"

constexpr int kOwnPlayer = 10;    // club 1, the manager's
constexpr int kOtherPlayer = 11;  // club 2
constexpr int kFreeAgent = 12;    // club 0
constexpr int kOwnSquad = 7;      // players 10 and 13..18 of club 1, all active

class InfoBoxWorld : public DbTestDatabase, protected HeadlessShell {
 protected:
  const char* ExtraSql() const override {
    // Player 10 has a different value in each column from TL to Vel, so a card that mixes up two
    // of them shows a wrong number; the other players repeat one value throughout. Only the
    // manager's squad gets rows in StatoGiocatori, so players 11 and 12 have none here. The free
    // agent's nation, 70, is not among the two inserted into Nazioni. The accented column name is
    // spelled out as UTF-8 bytes.
    return "INSERT INTO Squadre (Id, Nome, IdCampionato, Girone, Generale, Obiettivo, Capienza, GradoFin, "
           "Articoli) VALUES (0,'Svincolati',0,0,0,0,0,0,0), (1,'Aquile',1,1,96,1,12500,2,2),"
           " (2,'Bisonti',1,2,95,1,8000,5,1), (3,'Cervi',2,1,55,3,4000,8,0), "
           "(4,'Delfini',7,0,54,2,3000,10,0);"
           "INSERT INTO Nazioni (Id, \"Nazionalit\xC3\xA0\") VALUES (1,'Italiano'), (2,'Spagnolo');"
           "INSERT INTO Giocatori (IdGiocatore, Nome, Cognome, Ruolo, IdSquadra, TL, T2, T3, RO, RD, Rec, "
           "Ass,"
           " Per, Fatica, ST, Falli, CDif, Coff, Vel, Nazione, Altezza, Peso, Status, Mercato, NBAEscape) "
           "VALUES"
           " (10,'Marco','Rossi',1,1,80,79,70,60,61,62,63,64,65,66,67,68,69,71,1,190,85,2,2,0),"
           " (11,'Luca','Bianchi',3,2,75,75,75,75,75,75,75,75,75,75,75,75,75,75,2,200,95,1,4,-1),"
           " (12,'Paolo','Verdi',5,0,60,60,60,60,60,60,60,60,60,60,60,60,60,60,70,210,110,0,0,0),"
           " (13,'A','Uno',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0),"
           " (14,'B','Due',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0),"
           " (15,'C','Tre',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0),"
           " (16,'D','Quattro',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0),"
           " (17,'E','Cinque',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0),"
           " (18,'F','Sei',2,1,60,60,60,60,60,60,60,60,60,60,60,60,60,60,1,190,85,3,1,0);"
           "INSERT INTO StatoGiocatori (IdGiocatore, FormaFisica, Morale, Attivo, Utente) VALUES"
           " (10,87,66,-1,1), (13,50,50,-1,1), (14,50,50,-1,1), (15,50,50,-1,1), (16,50,50,-1,1),"
           " (17,50,50,-1,1), (18,50,50,-1,1);"
           "INSERT INTO Staff (IdStaff, Nome, Cognome, Ruolo, Squadra, Generale, Nazione, Reputazione,"
           " ReputazioneEU) VALUES (1,'Capo','Osservatore',8,1,70,1,60,60), "
           "(-1,'Io','Manager',1,1,60,1,55,52),"
           " (30,'Gino','Coach',1,2,80,2,90,85), (31,'Dino','Direttore',2,2,70,1,0,0),"
           " (32,'Pino','Presidente',4,2,0,1,0,0), (33,'Lino','Medico',7,2,66,1,0,0);"
           "INSERT INTO Utenti (Id, RepNAZ, RepEURO) VALUES (1,70,58)";
  }

  void SetUp() override {
    DbTestDatabase::SetUp();
    // Has to come before the assignments below: OpenShell ends in ResetShellGlobals, which sets
    // the main menu as mode and screen and takes manager 1's team away.
    OpenShell(10, 10);
    g_DisplayMode = DisplayModeGame;
    g_CurrentScreen = ScreenDesk;
    g_CurrentManager = 1;
    g_ManagerTeam[1] = 1;
    SetDay(15, 10, 2002);
    g_SeasonYear = 2002;
    const double start = DateSerialFromParts(1, 7, 2001);
    // There is no WHERE, so every player, the free agent included, gets the same contract, pay and
    // birth date. The values fill the question marks in order: start, end, birth. On the day set
    // above a player is 22 years old and in the second of three contract years.
    DbExecute("UPDATE Giocatori SET InizioContratto=?, FineContratto=?, Stipendio=250000, Nascita=?", start,
              DateSerialFromParts(30, 6, 2004), DateSerialFromParts(1, 3, 1980));
  }

  void TearDown() override {
    // The layer is emptied while it still exists, since CloseShell destroys the layers. The mode
    // is set after CloseShell, whose own reset would otherwise overwrite it with the main menu.
    g_PopupLayer->ClearAll();
    CloseShell();
    g_DisplayMode = DisplayModeMovie;
    g_ManagerTeam[1] = 0;
    g_CurrentDate = 0;
    DbTestDatabase::TearDown();
  }

  // Writes only the global, so a test that moves the day should do so before it calls Build.
  static void SetDay(int day, int month, int year) { g_CurrentDate = DateSerialFromParts(day, month, year); }

  // Builds the info box of that kind and subject afresh in g_PopupLayer.
  static void Build(int type, int subject) {
    // Without this, widgets of an earlier box would stay in the layer and could be found by id.
    // Type and subject must both be set before BuildInfoBox, which takes no arguments.
    g_PopupLayer->ClearAll();
    g_InfoType = type;
    g_InfoSubject = subject;
    BuildInfoBox();
  }

  static std::string LabelText(int id) {
    const Label* label = g_PopupLayer->FindLabel(id);
    return label ? label->text : "<none>";
  }
  // This and the next three helpers use the widget without a null check, so the id must belong to
  // the box last built.
  static bool LabelShown(int id) { return g_PopupLayer->FindLabel(id)->visible; }
  static bool ButtonShown(int id) { return g_PopupLayer->FindButton(id)->visible; }
  static Grid* GridOf(int id) { return g_PopupLayer->FindGrid(id); }
  static std::string Cell(int grid, int row, int column) { return GridOf(grid)->CellText(row, column); }
  static void Press(int button) {
    Button* b = g_PopupLayer->FindButton(button);
    // A failed assertion returns from Press only, and the calling test goes on. ASSERT macros also
    // need a function that returns void.
    ASSERT_NE(b, nullptr);
    // Calls the button's click directly, with no mouse input injected and no frame run.
    b->CallLeftClick();
  }
};
