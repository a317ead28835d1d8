#pragma once
// A career started on a copy of the generated master, as the driver's
// `newcareer` starts one: the managers' clubs, the wizard's rows, then
// StartNewCareer. The news is marked read and the simulation step is 0, so
// that only what a test adds stops the day loop.

#include <string>
#include <vector>

#include "MasterCopyWorld.h"
#include "common/CareerSetup.h"
#include "db/DbConnection.h"
#include "season/NewCareer.h"

class StartedCareerWorld : public MasterCopyWorld {
 protected:
  void StartCareer(const std::vector<int>& clubs) {
    std::string problem;
    ASSERT_TRUE(WriteWizardRows(clubs, &problem)) << problem;
    DbTransaction transaction;
    StartNewCareer();
  }
  static void QuietInbox() {
    DbExecute("UPDATE News SET Letta=-1, Sbloccata=-1");
    g_OptSimStep = 0;
  }
};
