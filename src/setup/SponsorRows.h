#pragma once
// The sponsor offers of a new game: the six sponsors (IdSponsor 1 to 6, any
// TipoSponsor but 3) that the managers whose clubs have no sponsor of their
// own choose from, and the European groups drawn once they have chosen.

constexpr int kSponsorOffers = 6;

// A manager's club needs a sponsor of its own: Id above 18, or 5 or 15.
bool ClubNeedsSponsor(int club);
// The first manager slot after `after`, up to g_NumManagers, whose club needs
// a sponsor; 0 when there is none.
int NextManagerNeedingSponsor(int after);
// New yearly money for every sponsor without a contract (and every
// TipoSponsor 3 row): 250..399 thousand times 1..4, from the running
// generator. The caller seeds it.
void RandomizeSponsorOffers();
// The offered sponsor's yearly money in thousands, 0 for no such offer.
int SponsorOfferMoney(int idSponsor);
// The sponsor signs with the manager in the slot (Utente := slot).
void SignSponsor(int idSponsor, int slot);
// The first offer of the six that no manager has signed; 0 when all are taken.
int FirstFreeSponsorOffer();
// Each manager whose club needs a sponsor signs the first free offer, as a
// career set up without the screens does.
void SignFirstFreeOffers();
// The group phases of the Coppa Europa and the Super Lega.
void CreateEuropeanGroups();
