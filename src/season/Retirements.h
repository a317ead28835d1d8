#pragma once
// Old players leave the game and new teenagers take their rows: once a
// season, at the 1 July rollover, right after the players' development.

// Every player older than 35 x 365 days whose club (or the free-agent pool)
// keeps at least 7 others retires with his RetirementChance; his row becomes
// a new teenager of the same role and id: a computer club keeps him under
// contract in the veteran's place, anyone else lets him go free. The
// veteran's seasons and honours stay his, under an id of his own with his
// record in Ritirati (db/RetiredPlayers.h): the newcomer starts with none.
void RetireAndReplacePlayers();

// The chance in 100 that a player born on `birth` and rated `rating` retires
// at the rollover of `julyFirst`, his club's roster not counted: 0 up to 35
// years of 365 days, then 45 rising by 20 a year (a player rated 72 or more
// 0 up to 37), so 100 from 38 whatever his rating: nobody plays a season at
// 40.
int RetirementChance(double birth, int rating, double julyFirst);
