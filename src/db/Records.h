#pragma once
// Every record class of the game: one class per query shape, declared with a
// column list (db/BoundRecord.h) and grouped by topic in the headers below.
//
// Class names: the tables in the order the class's first query names them,
// Row, the number of bound columns, and a letter where two shapes would share
// a name. Classes starting with Cal, Cla or Stat read a calendar, standings or
// statistics table whose name the caller writes into the FROM clause.
//
// The column text of each field is the one a query starting with FROM gets in
// its SELECT list. Where whole SELECT texts name another column at the same
// place, the field keeps the column text of the FROM form and takes its member
// name from the column that is not bound elsewhere in the class (ClaRow7's
// Fase, AllPersRow21's All1..FormaFisica). A column that the caller writes
// into the SELECT list at run time has an empty column text; such classes are
// opened only with whole SELECT texts.

#include "db/RecordsClubs.h"
#include "db/RecordsCondition.h"
#include "db/RecordsFinance.h"
#include "db/RecordsFixtures.h"
#include "db/RecordsMarket.h"
#include "db/RecordsMatch.h"
#include "db/RecordsNews.h"
#include "db/RecordsPlayerSheets.h"
#include "db/RecordsPlayers.h"
#include "db/RecordsStaff.h"
#include "db/RecordsStandings.h"
#include "db/RecordsTraining.h"

// All record classes, X(Class) for each.
#define RECORD_CLASSES(X)          \
  RECORDS_CLUBS_CLASSES(X)         \
  RECORDS_STAFF_CLASSES(X)         \
  RECORDS_PLAYERS_CLASSES(X)       \
  RECORDS_PLAYER_SHEETS_CLASSES(X) \
  RECORDS_FIXTURES_CLASSES(X)      \
  RECORDS_STANDINGS_CLASSES(X)     \
  RECORDS_MATCH_CLASSES(X)         \
  RECORDS_CONDITION_CLASSES(X)     \
  RECORDS_TRAINING_CLASSES(X)      \
  RECORDS_MARKET_CLASSES(X)        \
  RECORDS_NEWS_CLASSES(X)          \
  RECORDS_FINANCE_CLASSES(X)
