#pragma once
// The competitions' marks shown in the header beside the next appointment.
#include <string>

// Writes every league's, cup's and European cup's mark, the friendly's and the
// "nothing planned" one under Graphics/Loghi; false on failure.
bool WriteCompetitionShields(const std::string& out);
