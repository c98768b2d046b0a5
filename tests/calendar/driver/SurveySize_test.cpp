// Runs over survey intake data files that are empty, cut short, damaged or
// hold more participants than the support file states:
// the population count of the settings window and a quarterly analysis
// stop before any result with the message that names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "tests/calendar/driver/WholeRunFixture.h"
#include "tests/calendar/setup/SetUpFixture.h"
#include "tests/support/IntakeFixture.h"

namespace calendar {
namespace {

/// How the second intake data set is spoilt (or, the last, the support
/// file's size of the survey lowered below what the sets hold).
enum class Spoilt { kEmpty, kCutAfterAHousehold, kCutInsideARecord, kGarbage, kMoreThanStated };

/// Spoils "Exp4N2.ran" of the installation in `folder` (the current
/// folder), or lowers the size that "SorvSupport.txt" states, and gives the
/// message of a walk over it.
std::string Spoil(const testing_support::TempFolder& folder, Spoilt how) {
  // As it lies on the disk, found without case from the support file's name.
  const std::string path = folder.path() + "/consumption/Exp4N2.ran";
  const std::string name = "consumption/Exp4N2.ran";
  const std::string bytes = folder.Read(name);
  // The participants of the second and third sets, by their index records.
  const std::vector<common::PidIndexRecord> index = testing_support::ReadParticipantIndex();
  const std::vector<int32_t> second = testing_support::ParticipantsOfSet(index, 2);
  const std::vector<int32_t> thirds = testing_support::ParticipantsOfSet(index, 3);
  EXPECT_GT(second.size(), 2u);
  const int32_t third = thirds.empty() ? 0 : thirds.front();
  const common::PidIndexRecord& middle = index[static_cast<size_t>(second[second.size() / 2] - 1)];
  switch (how) {
    case Spoilt::kEmpty:
      folder.Write(name, "");
      return "The survey intake file " + path + " is empty. Can't continue.";
    case Spoilt::kCutAfterAHousehold:
      folder.Write(name, bytes.substr(0, static_cast<size_t>(middle.HouseholdPosition - 1)));
      return "The survey intake file " + path + " is cut short: it ends after participant " +
             std::to_string(second[second.size() / 2] - 1) + " of the survey, but the next file, " + folder.path() +
             "/consumption/Exp4N3.ran, begins with participant " + std::to_string(third) + ". Can't continue.";
    case Spoilt::kCutInsideARecord:
      folder.Write(name, bytes.substr(0, static_cast<size_t>(middle.PersonPosition + 10)));
      return "The survey intake file " + path + " is damaged: the entries of household " +
             std::to_string(middle.Seqn) + " are cut off at byte " + std::to_string(middle.PersonPosition) +
             ". Can't continue.";
    case Spoilt::kGarbage:
      folder.Write(name, testing_support::GarbageBytes());
      return "The survey intake file " + path + " is damaged: ";
    case Spoilt::kMoreThanStated: {
      // 15 of the 20: the set of PID 16 is counted to its last participant.
      std::string support = folder.Read("SorvSupport.txt");
      const std::string key = "g_LastPIDNHANES& = " + std::to_string(index.size());
      EXPECT_NE(support.find(key), std::string::npos);
      folder.Write("SorvSupport.txt", support.replace(support.find(key), key.size(), "g_LastPIDNHANES& = 15"));
      const int16_t set = index[15].IntakeFileNumber;
      return "The survey intake files hold more participants than the survey has: " + folder.path() +
             "/consumption/Exp4N" + std::to_string(set) + ".ran ends with participant " +
             std::to_string(testing_support::ParticipantsOfSet(index, set).back()) +
             ", but the survey has 15 (g_LastPIDNHANES& in SorvSupport.txt). Can't continue.";
    }
  }
  return "";
}

constexpr Spoilt kEveryWay[] = {Spoilt::kEmpty, Spoilt::kCutAfterAHousehold, Spoilt::kCutInsideARecord,
                                Spoilt::kGarbage, Spoilt::kMoreThanStated};

/// The transcript begins with the stop's box; garbage is named as damaged
/// wherever it first fails.
void ExpectStop(const std::string& transcript, const std::string& message, Spoilt how) {
  const std::string box = "box \"\" critical [OK]: " + message;
  if (how == Spoilt::kGarbage) {
    EXPECT_EQ(transcript.rfind(box, 0), 0u) << transcript;
  } else {
    EXPECT_EQ(transcript.rfind(box + "\nanswer OK\n", 0), 0u) << transcript;
  }
}

TEST(SurveySizeTest, ThePopulationCountStopsAndTheWindowCanCountAgain) {
  for (Spoilt how : kEveryWay) {
    SetUpScript run("click frmZaZi.cmdPopSize\nanswer OK\n");
    const std::string message = Spoil(run.folder(), how);
    const std::string transcript = run.PlayAll();
    ExpectStop(transcript, message, how);
    EXPECT_EQ(transcript.find("answer OK\n") + 10, transcript.size()) << "no other box: " << transcript;
    EXPECT_EQ(run.ProgramFile("PopSize.tmp"), "");
    EXPECT_FALSE(run.cx->report3.Visible());
    EXPECT_FALSE(run.cx->progressForm.Loaded());
    EXPECT_TRUE(run.cx->analysis.zaziForm.cmdPopSize.Enabled());
    EXPECT_TRUE(run.cx->analysis.zaziForm.Enabled());
  }
}

struct SurveySizeRunTest : testing::WholeRunTest {};

TEST_F(SurveySizeRunTest, AQuarterlyAnalysisStopsBeforeItsReport) {
  AnalysisPass pass = Total();
  pass.g_AnalysisType = 10;
  pass.g_Seed = 1;
  int16_t status = 0;
  ASSERT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  const std::string whole = install.folder().Read(kMainReportFileName);
  const std::string intake = install.folder().Read("consumption/Exp4N2.ran");
  const std::string support = install.folder().Read("SorvSupport.txt");
  for (Spoilt how : kEveryWay) {
    install.folder().Write("consumption/Exp4N2.ran", intake);
    install.folder().Write("SorvSupport.txt", support);
    const std::string message = Spoil(install.folder(), how);
    const std::string transcript = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    ExpectStop(transcript, message, how);
    // No report of part of the survey is left to be shown.
    const std::string report = install.folder().Read(kMainReportFileName);
    EXPECT_TRUE(report.empty() || report == whole) << report.substr(0, 200);
  }
}

}  // namespace
}  // namespace calendar
