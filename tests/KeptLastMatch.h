#pragma once
// The score and box score of the last friendly, which the match card shows,
// as a test found them: a fixture whose tests play, leave or show a friendly
// holds one, and they are put back when the test ends.

#include <cstring>

#include "match/MatchFixture.h"

class KeptLastMatch {
 public:
  KeptLastMatch() {
    std::memcpy(score_, g_LastMatchScore, sizeof score_);
    std::memcpy(players_, g_LastMatchPlayerStats, sizeof players_);
    std::memcpy(teams_, g_LastMatchTeamStats, sizeof teams_);
  }
  ~KeptLastMatch() {
    std::memcpy(g_LastMatchScore, score_, sizeof score_);
    std::memcpy(g_LastMatchPlayerStats, players_, sizeof players_);
    std::memcpy(g_LastMatchTeamStats, teams_, sizeof teams_);
  }
  KeptLastMatch(const KeptLastMatch&) = delete;
  KeptLastMatch& operator=(const KeptLastMatch&) = delete;

 private:
  int score_[2];
  SimStatRow players_[2][kBoxScoreRows];
  SimStatRow teams_[2];
};
