#pragma once
// Players ask for wages on the world's scale. The contract ladder holds as
// written in the career's first season; from the first rollover on, a
// request follows a player's rating against the world's usual level, so that
// a generation richer in stars does not raise every club's wages with it,
// nor a weaker one lower them.

// The mean Generale of every player (free agents and the clubs outside the
// leagues among them), in hundredths, that the yearly development and the
// new players hold the world at over the decades: a world rated at this
// level is paid the ladder as written.
constexpr int kUsualWorldRating = 6365;

// How far the world's mean rating stands above its usual level, in rating
// points (negative below it); 0 in the first season and with no game open.
// Ratings move only at the 1 July rollover, so it is read from the players
// once in between.
double WorldRatingRise();
// Drops the rise read: the rollover has rated the players again, or another
// game was loaded or started.
void ResetSalaryScale();
