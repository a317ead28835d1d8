// The daily purge of closed negotiations and contract talks.

#include "market/NegotiationPurge.h"

#include "db/DbConnection.h"

void PurgeClosedNegotiations() {
  // Contract talks first: those closed without agreement and every talk of
  // a failed negotiation; then the failed negotiations themselves.
  DbExecute(
      "DELETE * FROM TrattativeContratti WHERE TrattativeContratti.Progresso IN(3,4,5,6,7,93,99) OR "
      "IdTrattativa "
      "IN(SELECT Id FROM Trattative WHERE Trattative.Progresso IN (5,6,7,8,10,11,93,94,95,96,97,98))");
  DbExecute("DELETE * FROM Trattative WHERE Progresso IN (5,6,7,8,10,11,93,94,95,96,97,98)");
}
