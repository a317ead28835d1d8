#pragma once
// A player's place in his squad (Giocatori.Status; also the Status of
// TrattativeContratti and Obiettivi) and its review from the league
// statistics after some matches.

enum PlayerStatus {
  StatusNone = 0,       // "Nessuno"
  StatusLeader = 1,     // "Leader"
  StatusStarter = 2,    // "Titolare"
  StatusSixthMan = 3,   // "Sesto Uomo"
  StatusReserve = 4,    // "Riserva"
  StatusProspect = 5,   // "Giovane"
  StatusNotUseful = 6,  // "Non Utile"
};

// Sets the Status of every player of the club from its StatCampionato rows:
// starters and reserves, the sixth man, the prospects and the leader, each
// later step overriding the earlier ones. OldStatus is left alone.
void UpdateSquadStatus(int teamId);
