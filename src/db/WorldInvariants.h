#pragma once
// The rules a game world must keep, checked with SQL on a game database: the
// load of a saved game runs those that hold at any date on the file before it
// replaces the running game; the soak of the headless driver runs them all
// after every 1 July rollover.

#include <sqlite3.h>

#include <string>

// The squad bounds the transfer checks, releases and retirements keep.
constexpr int kWorldMinSquad = 7;
constexpr int kWorldMaxSquad = 14;
// The last season a game may be in: it ends inside the years a date may hold.
constexpr int kWorldLastSeason = 9997;
// The last calendar year a game may reach: the last season's second half.
constexpr int kWorldLastCalendarYear = kWorldLastSeason + 1;

// What the game counts (the meetings of a negotiation, a scout's finds, the
// standings' games, points and baskets) stays far below 32 bits.
constexpr long long kHighestCount = 1LL << 30;
// The keys count up as the game goes on: every table's key and AUTOINCREMENT
// counter, and the ids that name a row by its key. A key may stand at 2^30
// on 1 January 1900 and kKeysPerDay higher for each day since: more than any
// table adds over a season (in a ten-season career the busiest adds about
// 2,000 a season, against some 130,000 here) and, on the last day a date may
// hold, still below 2^31. So a game whose key stands at the highest of its
// date plays on and saves, its keys never pass 32 bits before the calendar
// ends, and a game saved with keys up to 2^30 loads on any date.
constexpr long long kHighestKeyOnTheFirstDay = 1LL << 30;
constexpr long long kKeysPerDay = 358;
long long HighestKeyOn(double date);
// The highest key of the saved game's date (Salvataggio.DataOggi), as an SQL
// expression.
std::string HighestKeyOfTheSavedDateSql();

// The first row of a query that must find none, as "what: cell cell ...",
// "query: ..." when the query fails, or an empty text: how each rule reports.
std::string FirstRuleRow(sqlite3* db, const std::string& what, const std::string& sql);

// The first broken rule, as "name: what is wrong", or an empty text when every
// rule holds. `finishedSeason` is the first year of the season whose titles
// must all be in the honours (0: none is checked). The rules, in this order:
// integrity, the rules of settled days below, honours.
std::string FirstBrokenInvariant(sqlite3* db, int finishedSeason);
// The rules that hold between any two turns, so in every saved game, in this
// order: the game date (a date of the years 1900 to 9998), the season year
// (the game date's season, at most the last season), divisions, squads,
// players, head coaches (one a club, HeadCoaches.h), references (players,
// clubs, negotiations, staff, exercises and injuries a row names, the
// honours' clubs), headroom (every table's key and AUTOINCREMENT counter at
// most the highest key of the game date, every counting column at most
// 2^30), ranges (every integer and Yes/No column within what the game
// writes, ColumnRanges.h),
// dates (every date 0 or of the years 1900 to 9998), then the season's rules
// below.
std::string FirstBrokenRuleOfAnyDate(sqlite3* db);
// The rules that judge the season's state against its date, as the season
// means its figures (db/Competitions.h): the calendar (matchdays played on
// their days, one after the other), the standings' clubs (each in its phase
// and group, once), the managers' pending games (each his and in its
// calendar) and the clubs' qualification flags (no more relegated than a
// division's places, no more than a final's winner promoted; once a
// division's regular season is over, exactly its relegated; at the season's
// end, divisions of their size).
std::string FirstBrokenSeasonRule(sqlite3* db);
// Those, then the rules that hold once the date has moved on: standings equal
// to the results played (a manager's game counts in them as it is recorded;
// games saved before that was so wait for their round) and jersey numbers
// (no two players of a club share one, none is 0).
std::string FirstBrokenRuleOfSettledDays(sqlite3* db);
// The same on a database file (a plain file: a named pipe would hold the
// open), read as it stands but for what the load puts right first (two head
// coaches at a club): a journal or WAL beside it is neither read nor
// touched, and nothing is written beside it. What the reading copies into
// SQLite's temporary store (the load's additions and repairs) may find no
// room there: *noRoom is then set, and the text names the statement.
std::string FirstBrokenRuleOfAnyDateInFile(const std::string& path, bool* noRoom = nullptr);
