// Runs over survey intake data files that are empty, cut short, damaged or
// hold more participants than the support file states:
// the population count of the settings window and a quarterly analysis
// stop before any result with the message that names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstdio>
#include <span>
#include <utility>

#include "common/DietaryMatchFile.h"
#include "common/SurveyIntakeFile.h"
#include "tests/calendar/driver/WholeRunFixture.h"
#include "tests/calendar/setup/SetUpFixture.h"
#include "tests/support/IntakeFixture.h"

namespace calendar {
namespace {

/// How the second intake data set is spoilt (or, the last, the support
/// file's size of the survey lowered below what the sets hold).
enum class Spoilt {
  kEmpty,
  kCutAfterAHousehold,
  kCutInsideARecord,
  kGarbage,
  kMoreThanStated,
  kSwappedInTheSupportFile,
  kNamedTwiceInTheSupportFile,
  kBodyWeightZero,
  kSexNine,
};

/// The support file of the installation in `folder` with its intake file
/// lines 2 and 3 naming `second` and `third`.
void NameSets(const testing_support::TempFolder& folder, const std::string& second, const std::string& third) {
  std::string support = folder.Read("SorvSupport.txt");
  for (const auto& [key, name] : {std::pair{std::string("g_Exp4Fl$(2) = Exp4N2.ran"), "g_Exp4Fl$(2) = " + second},
                                  std::pair{std::string("g_Exp4Fl$(3) = Exp4N3.ran"), "g_Exp4Fl$(3) = " + third}}) {
    EXPECT_NE(support.find(key), std::string::npos);
    support.replace(support.find(key), key.size(), name);
  }
  folder.Write("SorvSupport.txt", support);
}

/// Sets byte `offset` of the person block (or, from 39 on, of the day
/// counts after it) of participant `pid` through `bytes` and gives the
/// start of the walk's message that names it.
std::string SpoilParticipant(const testing_support::TempFolder& folder, const common::PidIndexRecord& record,
                             int32_t pid, size_t offset, const std::string& bytes) {
  const std::string name = "consumption/Exp4N" + std::to_string(record.IntakeFileNumber) + ".ran";
  std::string file = folder.Read(name);
  const size_t at = static_cast<size_t>(record.PersonPosition - 1);
  file.replace(at + offset, bytes.size(), bytes);
  folder.Write(name, file);
  const common::IntakePersonBlock person = common::DecodePersonBlock(
      files::RecordView(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.data()) + at, 39)));
  return "The survey intake file " + folder.path() + "/" + name + " is damaged: participant " + std::to_string(pid) +
         " (household " + std::to_string(record.Seqn) + ", person " + std::to_string(person.PersonNumber) +
         ", at byte " + std::to_string(record.PersonPosition) + ") ";
}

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
    case Spoilt::kSwappedInTheSupportFile:
      NameSets(folder, "Exp4N3.ran", "Exp4N2.ran");
      return "The survey intake files are not in the survey's order: " + path +
             ", intake file 3 of SorvSupport.txt, begins with participant " + std::to_string(second.front()) +
             ", but " + folder.path() + "/consumption/Exp4N3.ran, intake file 2 before it, begins with participant " +
             std::to_string(third) + ". Can't continue.";
    case Spoilt::kNamedTwiceInTheSupportFile:
      NameSets(folder, "Exp4N1.ran", "Exp4N3.ran");
      return "The survey intake file " + folder.path() +
             "/consumption/Exp4N1.ran is named twice in SorvSupport.txt: as intake file 1 and as intake file 2. "
             "Can't continue.";
    case Spoilt::kBodyWeightZero: {
      const int32_t pid = second[second.size() / 2];
      return SpoilParticipant(folder, middle, pid, 39 + 3, std::string(4, '\0')) +
             "has the body weight 0 kg, but a body weight is a number of kilograms above 0. Can't continue.";
    }
    case Spoilt::kSexNine:
      return SpoilParticipant(folder, middle, second[second.size() / 2], 10, "9") +
             "has the sex code \"9\", but the codes are \"1\" male and \"2\" female. Can't continue.";
  }
  return "";
}

constexpr Spoilt kEveryWay[] = {Spoilt::kEmpty,
                                Spoilt::kCutAfterAHousehold,
                                Spoilt::kCutInsideARecord,
                                Spoilt::kGarbage,
                                Spoilt::kMoreThanStated,
                                Spoilt::kSwappedInTheSupportFile,
                                Spoilt::kNamedTwiceInTheSupportFile,
                                Spoilt::kBodyWeightZero,
                                Spoilt::kSexNine};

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

/// Every day of every person matched to the last participant of the
/// survey, in the third set: the run reads the third set from its first
/// person on, through the participant index.  Files out of order or named
/// twice, and a participant outside its codes anywhere, stop it before its
/// first person: no reader ends the program.
TEST_F(SurveySizeRunTest, AMatchedRunStopsBeforeItsFirstPerson) {
  std::vector<common::DietaryMatchRecord> records(20);
  for (common::DietaryMatchRecord& r : records) r.Day.fill(20);
  ASSERT_TRUE(common::WriteDietaryMatchFile("Match.DMFN", records).ok());
  AnalysisPass pass = Total();
  pass.g_DMFFile = install.folder() / "Match.DMFN";
  pass.g_PerBodyWeight = 1;
  int16_t status = 0;
  ASSERT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  const std::string intake = install.folder().Read("consumption/Exp4N2.ran");
  const std::string support = install.folder().Read("SorvSupport.txt");
  for (Spoilt how : {Spoilt::kSwappedInTheSupportFile, Spoilt::kNamedTwiceInTheSupportFile, Spoilt::kBodyWeightZero}) {
    install.folder().Write("consumption/Exp4N2.ran", intake);
    install.folder().Write("SorvSupport.txt", support);
    (void)std::remove(kMainReportFileName);
    const std::string message = Spoil(install.folder(), how);
    const std::string transcript = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    ExpectStop(transcript, message, how);
    EXPECT_EQ(install.folder().Read(kMainReportFileName), "");
  }
  // The sets sound, the participant index placing participant 20 where
  // another record stands: the index is named, and no reader ends the
  // program on what it reads there.
  install.folder().Write("consumption/Exp4N2.ran", intake);
  install.folder().Write("SorvSupport.txt", support);
  const std::vector<common::PidIndexRecord> index = testing_support::ReadParticipantIndex();
  ASSERT_EQ(index.size(), 20u);
  for (int64_t wrong : {int64_t{1}, int64_t{index[18].PersonPosition}}) {
    common::PidIndexRecord moved = index[19];
    if (index[18].IntakeFileNumber != moved.IntakeFileNumber && wrong != 1) continue;
    moved.PersonPosition = static_cast<int32_t>(wrong);
    std::string bytes = install.folder().Read("PidIndex.ran");
    const std::vector<uint8_t> record = common::EncodePidIndexRecord(moved);
    bytes.replace(19 * common::kPidIndexRecordLength, record.size(), std::string(record.begin(), record.end()));
    install.folder().Write("PidIndex.ran", bytes);
    const std::string transcript = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
    EXPECT_EQ(status, 1);
    ExpectStop(transcript,
               "The participant index PidIndex.ran places participant 20 at byte " + std::to_string(wrong) + " of " +
                   install.folder().path() + "/consumption/Exp4N" + std::to_string(moved.IntakeFileNumber) +
                   ".ran, where that participant does not stand. Can't continue.",
               Spoilt::kEmpty);
  }
}

}  // namespace
}  // namespace calendar
