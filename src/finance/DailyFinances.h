#pragma once
// The clock of the club finances: the bookings due on the day the day loop
// has just reached (after the 1 July rollover), by a fixed calendar.

// Runs the day's bookings; returns 0.
int RunDailyFinances();
