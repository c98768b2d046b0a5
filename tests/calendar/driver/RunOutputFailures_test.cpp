// Whole runs whose outputs cannot be written (a file-size limit stands in
// for a full disk; a folder in place of a file refuses its replacement),
// whose report copy fails, and single-person runs with a calibration pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "calendar/reports/PlotFile.h"
#include "calendar/run/TraceRecords.h"
#include "tests/calendar/driver/WholeRunFixture.h"
#include "platform/files/WholeFile.h"
#include "tests/support/FileSizeLimit.h"

namespace calendar {
namespace {

using testing::WholeRunTest;

/// The first words of the box that stops a run on a file it cannot write.
std::string WriteFailure(const std::string& file) {
  return "box \"Sorvane\" critical [OK]: Can't write the file " + file + ": ";
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RunOutputTest : public WholeRunTest {
 protected:
  /// A run of `name` to `device`, the viewer calls noted in `shown`; with
  /// `full` its files cannot grow beyond 64 bytes, as on a full disk.
  std::string RunNamed(const std::string& name, const std::string& device, int16_t& status,
                       const std::string& script = "", bool full = false) {
    AnalysisPass pass = Total();
    pass.g_AnalysisName = name;
    pass.OutputDevice = device;
    EXPECT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
    ui::ScriptedHost host(script);
    RunWindows windows;
    windows.ScreenDisplay = [this](const std::string& caption, const std::string& file) {
      shown += caption + ": " + install.folder().Read(file).substr(0, 60) + "\n";
    };
    int32_t person = 0;
    int16_t iteration = 0, mode = 0;
    status = 0;
    std::optional<testing_support::FileSizeLimit> limit;
    if (full) limit.emplace(64);
    try {
      RunExposureAnalysis(host, data, windows, person, iteration, mode, status);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << host.Transcript();
    }
    return host.Transcript();
  }

  bool InProgramFolder(const std::string& file) const {
    return std::filesystem::exists(install.folder().path() + "/" + file);
  }

  std::string shown;
};

// A report that cannot be written stops the run, whether or not an earlier
// run left its report: nothing is shown, nothing copied to the user's name,
// and no earlier report is left to stand in for this one.
TEST_F(RunOutputTest, AReportThatCannotBeWrittenStopsTheRunAndLeavesNoEarlierReport) {
  for (bool earlierRun : {false, true}) {
    SCOPED_TRACE(earlierRun ? "second run" : "first run");
    int16_t status = 0;
    if (earlierRun) {
      RunNamed("FIRSTRUN", "S", status);
      ASSERT_EQ(status, 0);
      ASSERT_TRUE(Has(install.folder().Read(kMainReportFileName), "FIRSTRUN"));
    }
    for (const char* device : {"S", "D"}) {
      shown.clear();
      const std::string transcript = RunNamed("SECONDRUN", device, status, "answer OK\n", true);
      EXPECT_EQ(status, 1) << device;
      EXPECT_EQ(transcript.rfind(WriteFailure(kMainReportFileName), 0), 0u) << transcript;
      EXPECT_FALSE(Has(transcript, "Can't save")) << transcript;
      EXPECT_FALSE(Has(transcript, "Analysis Completed")) << transcript;
      EXPECT_EQ(shown, "") << device;
      EXPECT_FALSE(InProgramFolder(kMainReportFileName)) << device;
      EXPECT_FALSE(std::filesystem::exists(data.setup.g_WorkingFolder + "Report.TXT")) << device;
    }
  }
}

TEST_F(RunOutputTest, APlotFileThatCannotBeWrittenStopsTheRunBeforeItsCompletion) {
  std::filesystem::create_directory(install.folder().path() + "/" + kPlotFileName);
  int16_t status = 0;
  const std::string transcript = RunNamed("PLOT", "S", status, "answer OK\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(transcript.rfind(WriteFailure(kPlotFileName), 0), 0u) << transcript;
  EXPECT_EQ(shown, "");
}

// A copy that fails is told, and the completion text then says nothing of
// a saved report.
TEST_F(RunOutputTest, AReportCopyThatFailsIsNotCalledSaved) {
  AnalysisPass pass = Total();
  pass.OutputDevice = "D";
  pass.ReportFileName = "NoSuchFolder/SECONDRUN.TXT";
  int16_t status = 0;
  const std::string transcript = Run(pass, PassFileForm::kFull, 0, status, "answer OK\nanswer OK\n");
  EXPECT_EQ(status, 0);
  const std::string target = data.setup.g_WorkingFolder + "NoSuchFolder/SECONDRUN.TXT";
  const std::string title = "Sorvane" + data.support.g_TitleSuffix;
  EXPECT_EQ(transcript,
            "box \"" + title + "\" exclamation [OK]: Can't save sorvrept.tmp as " + target +
                ".\nanswer OK\n"
                "box \"" + title + "\" information [OK]: Analysis Completed. Click on 'Show Last Analysis' to view "
                "results.\nanswer OK\n");
  EXPECT_FALSE(std::filesystem::exists(target));

  // With a copy made the text names it.
  pass.ReportFileName = "SECONDRUN.TXT";
  EXPECT_TRUE(Has(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"),
                  "view results.  Exposure Report saved as SECONDRUN.TXT."));
  EXPECT_EQ(install.folder().Read("SECONDRUN.TXT").substr(0, 200),
            install.folder().Read(kMainReportFileName).substr(0, 200));
}

/// The trace of a single-person run of person 3, iteration 2.
std::string TraceOf(WholeRunTest& test, SorvData& data, const AnalysisPass& pass, int16_t& status) {
  EXPECT_TRUE(WriteAnalysisPassFile(pass, PassFileForm::kFull).ok());
  ui::ScriptedHost host("");
  int32_t person = 3;
  int16_t iteration = 2, mode = 0;
  status = 0;
  RunExposureAnalysis(host, data, RunWindows{}, person, iteration, mode, status);
  EXPECT_EQ(host.Transcript(), "");
  (void)test;
  std::string bytes;
  EXPECT_TRUE(files::ReadWholeFile(kTraceFileName, bytes).ok());
  return bytes;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The calibration pass before the analysis writes no trace: the trace is
// the analysis pass's alone, as without calibration.
TEST_F(WholeRunTest, ACalibratedSinglePersonRunTracesTheAnalysisPassOnce) {
  AnalysisPass pass = Total();
  pass.g_Iterations = 5;
  pass.g_Seed = 11;
  int16_t status = 0;
  const std::string plain = TraceOf(*this, data, pass, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(Count(plain, "\r\nFOODS\r\n"), 1u) << plain;
  pass.SelfCalibrate = 1;
  const std::string calibrated = TraceOf(*this, data, pass, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Count(calibrated, "\r\nFOODS\r\n"), 1u);
  EXPECT_EQ(calibrated, plain);
}

}  // namespace
}  // namespace calendar
