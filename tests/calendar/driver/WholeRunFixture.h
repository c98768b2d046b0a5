// The fixture of whole calendar runs over a generated installation: a
// dietary run of type 1 over 20 persons, set up in the pass file as the
// settings window would write it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/BodyHeight.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace testing {

// Runs the exposure analysis end to end against a temporary installation and hands back what the
// user would have seen. A test takes the pass from Total, changes the settings it is about, and
// gives it to Run, which writes it to the pass file before starting the driver. The installation
// and the run data live as long as the test, so a second Run in the same test starts from what the
// first one left in both.
class WholeRunTest : public ::testing::Test {
 protected:
  WholeRunTest() : install(2, 20, 1) {
    data.setup.g_WorkingFolder = install.folder().path() + "/";
    data.setup.g_ConsumptionFolder = install.folder().path() + "/consumption/";
    float unused = 0;
    EstimateBodyHeight(data.heights, 0, 0, 0, 0, 0, unused, 1);
  }

  AnalysisPass Total() const {
    AnalysisPass p;
    p.g_AnalysisName = "Whole run";
    p.g_DietaryYN = "Y";
    p.g_ResidueFile = install.folder().path() + "/residues/Sample.R08";
    p.ReportFileName = "Report.TXT";
    p.g_WorkingFolder = data.setup.g_WorkingFolder;
    p.g_VersionText = "9.14";
    p.g_AnalysisType = 1;
    p.g_Iterations = 1;
    p.g_RfDOral = 0.01f;
    p.g_MaxExpOral = 1;
    p.IncludeOral = 1;
    p.population.SelectSex = {0, 1, 1};
    p.population.SelectAgeLow = 0;
    p.population.SelectAgeHigh = 120;
    p.population.SelectRace = {0, 1, 1, 1, 1};
    p.population.SelectDivision = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    p.population.g_PopulationCode = 7;
    p.population.SelectNursing = {1, 1, 1};
    return p;
  }

  // Person 0 makes this a run of the whole population; single-person tests call the driver
  // themselves with a PID. The script must answer each box the run shows, and status is cleared
  // first, so one variable can serve several runs.
  std::string Run(const AnalysisPass& pass, PassFileForm form, int16_t mode, int16_t& status,
                  const std::string& script = "") {
    EXPECT_TRUE(WriteAnalysisPassFile(pass, form).ok());
    ui::ScriptedHost host(script);
    int32_t person = 0;
    int16_t iteration = 0;
    status = 0;
    RunExposureAnalysis(host, data, RunWindows{}, person, iteration, mode, status);
    return host.Transcript();
  }

  testing_support::TempInstallation install;
  SorvData data;
};

/// The number after `label` in `text`, or NaN.
inline double After(const std::string& text, const std::string& label, int item = 0) {
  // Only the first occurrence of the label counts, so callers pass a substring to reach a later
  // block. Items count from 0: with "Mean .5 .8", item 1 reads .5, then .8, and returns .8.
  size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  std::istringstream in(text.substr(at + label.size()));
  double value = std::nan("");
  for (int i = 0; i <= item; ++i) in >> value;
  return value;
}

}  // namespace testing
}  // namespace calendar
