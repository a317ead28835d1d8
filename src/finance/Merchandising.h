#pragma once
// Merchandise sales of every club, four times a month. A computer club's
// sales are one formula of its rating and division; a manager's club sells
// five articles at the prices he set, and its takings per article go to the
// month's DatiMerchandising row.

#include <cstdint>

constexpr int kMerchandiseArticles = 7;  // columns INArt1..INArt7; articles 6 and 7 are never sold
constexpr int kMerchandiseArticlesSold = 5;
// The prices a manager starts a career with, articles 1..7.
constexpr int kDefaultMerchandisePrices[kMerchandiseArticles] = {30, 35, 20, 15, 7, 0, 0};

// A manager's club's sales base: rating³ / 300, moved by the fans'
// confidence (50 neutral, +/- 0.5 % a point) and by step -20..20 per cent.
int64_t MerchandiseBase(int rating, int fans, int step);
// The takings of each article from a base and the prices; returns their sum.
int64_t MerchandiseTakings(int64_t base, const int prices[kMerchandiseArticles],
                           int64_t takings[kMerchandiseArticles]);
// A computer club's takings (draw: a GameRand() value). An A2 club earns
// 3,000 more than an A1 club of the same rating, as the board's books have
// always had it.
int64_t ComputerMerchandise(int rating, int division, int draw);

// One sales day of every club.
void BookMerchandising();
