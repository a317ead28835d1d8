#pragma once
// Screen 6: each manager whose club has no sponsor of its own signs one of
// six offers.

void BuildSponsorScreen();
// Callbacks.
void ChooseSponsor(int idSponsor);
void ConfirmSponsors();
