// The calendar intake family of the generated installation: the three
// intake files walked back by the matching-file generator's survey walk,
// and the participant and SEQN indexes pointing into them.
#include "tools/make-installation/CalendarIntakeFiles.h"

#include <gtest/gtest.h>

#include "common/SurveyIntakeFile.h"
#include "common/SurveyIntakeWalk.h"
#include "matching/SurveyWalk.h"
#include "platform/files/ByteReader.h"
#include "platform/files/RecordFile.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {
namespace {

std::vector<const SurveyPerson*> Participants(const Survey& survey) {
  std::vector<const SurveyPerson*> out;
  for (const auto& file : survey.files) {
    for (const SurveyHousehold& h : file) {
      for (const SurveyPerson& p : h.persons) {
        if (p.hasIntake) out.push_back(&p);
      }
    }
  }
  return out;
}

TEST(CalendarIntakeFilesTest, TheThreeFilesHoldTheSurveysParticipantsInPidOrder) {
  testing_support::TempInstallation folder(2, 30);
  Options options;
  options.persons = 30;
  const Survey survey = MakeSurvey(options, folder.catalogue());
  const std::vector<const SurveyPerson*> expected = Participants(survey);
  std::vector<matching::PidDemogLine> lines;
  // The support file's size, which each file's first participant's number
  // follows on to.
  common::SurveyIntakeWalk walk(false, common::SurveySizeOfSupportFile(30));
  for (const char* name : kCalendarIntakeFiles) {
    std::string problem;
    const size_t before = lines.size();
    ASSERT_TRUE(matching::WalkIntakeFile(std::string("consumption/") + name, walk, matching::CriteriaTable(), lines,
                                         problem))
        << problem;
    EXPECT_GT(lines.size(), before) << name;  // every file holds some
  }
  EXPECT_TRUE(walk.Finish()) << walk.failure();
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].pid, static_cast<int16_t>(i + 1));
    EXPECT_EQ(lines[i].age, expected[i]->person.AgeCode);
    EXPECT_EQ(lines[i].statWeight, expected[i]->person.SampleWeight);
  }

  // Index record p: the SEQN, the file and the positions of participant p;
  // the SEQN index leads back to p.
  files::RecordFile pids, seqns;
  ASSERT_TRUE(pids.Open(kParticipantIndexFile, common::kPidIndexRecordLength, files::RecordMode::kRead).ok());
  ASSERT_TRUE(seqns.Open(kSeqnIndexFile, common::kSeqnIndexRecordLength, files::RecordMode::kRead).ok());
  EXPECT_EQ(pids.RecordCount(), 30);
  for (const matching::PidDemogLine& l : lines) {
    const common::PidIndexRecord entry = common::DecodePidIndexRecord(files::RecordView(pids.Read(l.pid).value));
    EXPECT_EQ(entry.Seqn, l.seqn);
    EXPECT_EQ(files::RecordView(seqns.Read(entry.Seqn).value).Long(0), l.pid);
    ASSERT_GE(entry.IntakeFileNumber, 1);
    ASSERT_LE(entry.IntakeFileNumber, 3);
    files::ByteReader in;
    ASSERT_TRUE(in.Open(std::string("consumption/") + kCalendarIntakeFiles[entry.IntakeFileNumber - 1]).ok());
    EXPECT_EQ(in.ReadLong(entry.HouseholdPosition + 1).value, l.seqn);
    EXPECT_EQ(in.ReadInteger(entry.PersonPosition - 2).value, 1);
    EXPECT_EQ(in.ReadInteger(entry.PersonPosition + 8).value, l.age);
  }
  // A SEQN before the survey's, or of a household without intake data,
  // leads nowhere.
  EXPECT_EQ(files::RecordView(seqns.Read(kFirstSeqn - 1).value).Long(0), 0);
}

TEST(CalendarIntakeFilesTest, OnlyTheTwoDaySurveyHasThem) {
  testing_support::TempInstallation folder(1, 10);
  EXPECT_FALSE(std::filesystem::exists(folder.folder() / "consumption/Exp4N1.ran"));
  EXPECT_FALSE(std::filesystem::exists(folder.folder() / kParticipantIndexFile));
}

}  // namespace
}  // namespace installation
