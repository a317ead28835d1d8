#pragma once
// The columns of the live match's player lines (the selected player's and the
// bench panel's rows), as x from the list's left edge: number (right-aligned),
// surname (left), then centred points, minutes, free throws, twos, threes, RD,
// RO, Rec, Per, Ass, ST and FalliF. The column heads drawn on the screen's
// background and on the bench panel stand over the same places.

constexpr int kPlayerLineColumnCount = 14;
constexpr int kPlayerLineColumnX[kPlayerLineColumnCount] = {19,  50,  142, 164, 192, 222, 252,
                                                            280, 304, 328, 352, 376, 400, 422};
// The room of the name, up to the left edge of two centred figures of points.
constexpr int kPlayerLineNameRoom = kPlayerLineColumnX[2] - kPlayerLineColumnX[1] - 10;
// The head of each column, in column order.
constexpr const char* kPlayerLineHeads[kPlayerLineColumnCount] = {
    "N.", "Giocatore", "Pt", "Min", "TL", "T2", "T3", "RD", "RO", "Rec", "Per", "Ass", "St", "F"};
constexpr int kPlayerLineFirstFigure = 2;  // the first centred column
