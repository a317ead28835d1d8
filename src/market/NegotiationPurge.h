#pragma once
// The daily clean-up of the negotiation tables.

// Deletes every contract talk that ended without agreement, every talk of a
// failed negotiation, and every failed negotiation. Official and completed
// deals and agreed talks stay.
void PurgeClosedNegotiations();
