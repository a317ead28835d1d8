#pragma once
// Rounds an amount to a "round" figure: steps of 10 below 100, 100 up to
// 1,000, 1,000 up to 100,000 and 10,000 above; positive amounts round half
// up, negative ones are cut toward zero to a multiple of 10.
int RoundMoney(int amount);
