#pragma once
// Reminders to the human managers of the negotiations waiting for them today.

void NotifyManagersOfNegotiations();
