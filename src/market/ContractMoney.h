#pragma once
// What a player asks to be paid in a contract talk, and the least he takes:
// the talks, the world's generator and its checks all price players by these.

// The yearly salary a player asks for once `meetings` meetings of the talk
// are behind him: his rating lifted by his ambition and set against the
// world's (market/SalaryScale.h), to the fifth power, worn down meeting by
// meeting when he is flexible, raised when he is not, lowered for a
// well-paid player under 23. `age` in whole years.
int ContractSalaryRequest(int generale, int ambizione, int flessibilita, int age, int meetings);
// The least yearly salary he accepts against that request: an ambition below
// 80 and a flexibility above 70 each take something off.
int ContractMinimumSalary(int requested, int ambizione, int flessibilita);
