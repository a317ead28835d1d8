#pragma once
// Old players leave the game and new teenagers take their rows: once a
// season, at the 1 July rollover, right after the players' development.

// Every player older than 35 x 365 days, rated below 72, whose club (or the
// free-agent pool) keeps at least 7 others, retires with a 45 % chance; his
// row becomes a new teenager of the same role and id: a computer club keeps
// him under contract in the veteran's place, anyone else lets him go free.
void RetireAndReplacePlayers();
