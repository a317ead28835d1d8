#pragma once
// Building blocks of the table list of Schema.h, one function per topic.

#include "db/Schema.h"

#include <initializer_list>
#include <string>
#include <vector>

// A list of integer columns.
void AddIntegers(TableSchema& table, std::initializer_list<const char*> names);
// Integer columns Prefix1..PrefixN (Car1..Car13, Problema1..Problema9 ...).
void AddNumbered(TableSchema& table, const char* prefix, int first, int last,
                 ColumnType type = ColumnType::Integer);
void AddColumn(TableSchema& table, const char* name, ColumnType type);

// Clubs, players, staff, managers, nations and arenas; game state, options,
// finances and sponsors.
void AddClubTables(std::vector<TableSchema>& tables);
// Season schedule, fixtures, standings, friendlies and honours.
void AddSeasonTables(std::vector<TableSchema>& tables);
// Match log, box scores, statistics, condition, injuries, schemes, training
// and thoughts.
void AddMatchTables(std::vector<TableSchema>& tables);
// Negotiations, objectives, vacancies, shortlists, scouting and news.
void AddMarketTables(std::vector<TableSchema>& tables);
