#pragma once
// The per-manager rows of a club after a deal has moved its players.

// Brings the condition rows (StatoGiocatori) and individual-training rows
// (AllPers) of the manager in `managerSlot` into line with the club's new
// squad, then rebuilds the club's line-up. in1..in3 are the players who
// arrived, out1..out3 those who left (0 for none); `bothManagers` is set
// when both clubs of the deal are coached by managers, in which case a
// leaving player's condition row stays for the other club's call to take
// over. A slot of 0 only rebuilds the line-up; a club of 0 does nothing.
void UpdateSquadsAfterDeal(int teamId, int managerSlot, int in1, int in2, int in3, int out1, int out2,
                           int out3, bool bothManagers);
