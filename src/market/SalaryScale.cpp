#include "market/SalaryScale.h"

#include <cstdint>
#include <optional>

#include "db/DbConnection.h"
#include "db/RecordsPlayers.h"
#include "season/NewCareer.h"
#include "season/SeasonGlobals.h"

namespace {

std::optional<double> g_WorldRatingRise;

// The mean Generale of every player, in hundredths rounded to the nearest.
int64_t WorldRating() {
  GiocatoriRow2 world;
  world.Open("SELECT CAST(SUM(Generale) AS INTEGER),COUNT(*) FROM Giocatori");
  if (world.Eof() || world.Scelto <= 0) return kUsualWorldRating;
  const int64_t count = world.Scelto;
  return (int64_t{200} * world.IdGiocatore + count) / (2 * count);
}

}  // namespace

double WorldRatingRise() {
  // The first season keeps the ladder as written.
  if (!g_DbConnection.IsOpen() || g_SeasonYear <= kCareerStartYear) return 0;
  if (!g_WorldRatingRise) g_WorldRatingRise = double(WorldRating() - kUsualWorldRating) / 100;
  return *g_WorldRatingRise;
}

void ResetSalaryScale() { g_WorldRatingRise.reset(); }
