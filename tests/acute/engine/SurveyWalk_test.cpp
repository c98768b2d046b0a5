// The survey walk over small intake files: which households and persons it
// hands on, how it moves through the records, its progress and its stops.
#include "acute/engine/SurveyWalk.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/acute/IntakeFixture.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

// Runs the walk over files written to a temporary folder and records what its handlers receive.
// GoogleTest builds a new fixture for each test, but within one test the recording vectors grow
// from walk to walk, so a test that walks twice clears the ones it checks again. Settings that
// Walk does not assign, such as g_WaterResidues or SurveySize, are set by the test beforehand and
// stay in force.
class SurveyWalkTest : public ::testing::Test {
 protected:
  /// Walks the given files (intake files 1, 2, ...) and keeps what the
  /// walk hands on.
  EngineOutcome Walk(const std::vector<std::string>& files, bool occasion = false, int16_t dataSet = 2) {
    settings.g_DataSetFlag = dataSet;
    settings.g_EatingOccasion = occasion ? 1 : 0;
    // Files are numbered from 1, so the range runs from 1 to the number of files given, and file f
    // of the vector becomes Intake(f + 1).
    settings.g_ConsumptionFirst = 1;
    settings.g_ConsumptionLast = static_cast<int16_t>(files.size());
    settings.ConsumptionFolder = folder.path() + "/";
    for (size_t f = 0; f < files.size(); ++f) {
      settings.IntakeFileName[f + 1] = "Intake" + std::to_string(f + 1);
      folder.Write(settings.IntakeFileName[f + 1], files[f]);
    }
    SurveyWalkHandlers handlers;
    handlers.beginFile = [&] { events.push_back("begin"); };
    handlers.endFile = [&] { events.push_back("end"); };
    handlers.participant = [&](const SurveyParticipant& p) {
      participants.push_back(p);
      // Reading advances the reader, and the participant is const, so a copy is read.
      IntakeItemReader items = p.items;
      std::vector<common::IntakeFoodItem> read;
      // The two days' items follow one another, so a single reader takes day 1 first and then day
      // 2.
      for (int j = 0; j < p.Day1ItemCount + p.Day2ItemCount; ++j) read.push_back(items.Next());
      itemsRead.push_back(read);
      return EngineOutcome::Done();
    };
    // Answers true at one checkpoint, the one numbered cancelAt. Counting starts at 1, so the
    // default of -1 is not reached and the walk runs through.
    handlers.cancelRequested = [&] { return ++checkpoints == cancelAt; };
    handlers.showProgress = [&](const std::string& label) { labels.push_back(label); };
    return RunSurveyWalk(settings, handlers, totals);
  }

  testing_support::TempFolder folder;
  SurveyWalkSettings settings;
  SurveyWalkTotals totals;
  std::vector<SurveyParticipant> participants;
  std::vector<std::vector<common::IntakeFoodItem>> itemsRead;
  std::vector<std::string> events, labels;
  int checkpoints = 0, cancelAt = -1;
};

TEST_F(SurveyWalkTest, PassesOverFillersEmptyHouseholdsAndEntriesWithoutIntake) {
  // False asks the builder for daily totals instead of eating occasions, matching the default of
  // Walk.
  const std::string file = IntakeFileBuilder(false)
                               .Household(101, 2)
                               .NoIntake()
                               .Participant(Person(30, '1', 500, 70))
                               .Filler()
                               .Household(102, 0)
                               .Household(103, 1)
                               .Participant(Person(40, '2', 700, 60, {{5, 100, 0}}))
                               .Filler()
                               .bytes();
  ASSERT_TRUE(Walk({file}).ok());
  ASSERT_EQ(participants.size(), 2u);
  EXPECT_EQ(participants[0].HouseholdId, 101);
  // PersonsRead is a running number of participants: the entry without intake ahead of him took no
  // number, so he is 1.
  EXPECT_EQ(participants[0].PersonsRead, 1);
  EXPECT_EQ(participants[0].SexLetter, 'M');
  EXPECT_EQ(participants[0].Day1ItemCount + participants[0].Day2ItemCount, 0);  // still handed on
  EXPECT_EQ(participants[1].HouseholdId, 103);
  // The number runs on across households: the woman in household 103 is participant 2.
  EXPECT_EQ(participants[1].PersonsRead, 2);
  EXPECT_EQ(participants[1].SexLetter, 'F');
  EXPECT_EQ(participants[1].Weight, 700);
  EXPECT_EQ(participants[1].BodyWeightKg, 60.0f);
  EXPECT_EQ(itemsRead[1][0].FoodformIndex, 5);
  // Household 102 has no persons but still counts, giving 101, 102 and 103.
  EXPECT_EQ(totals.HouseholdsRead, 3);  // fillers do not count
  EXPECT_EQ(totals.PersonsRead, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(SurveyWalkTest, ItemsArePassedOverByTheirLengthInEitherForm) {
  // 3 day-1 items and 2 day-2 items: 40 bytes of eating occasions or 30 of
  // daily totals, after which the next household header must follow.
  for (bool occasion : {true, false}) {
    participants.clear();
    itemsRead.clear();
    // Times are given in both forms but stored just for eating occasions; the same person
    // therefore yields two files of different length.
    const FixturePerson first =
        Person(30, '1', 500, 70, {{1, 10, 800}, {2, 20, 900}, {3, 30, 1000}}, {{4, 40, 1100}, {5, 50, 1200}});
    IntakeFileBuilder builder(occasion);
    builder.Household(201, 1).Participant(first).Household(202, 1).Participant(Person(9, '2', 800, 30));
    const std::string& bytes = builder.bytes();
    // Five items take 5 x 8 = 40 bytes with times or 5 x 6 = 30 without; 2 further bytes belong to
    // each participant entry beside its person block and day counts.
    const size_t participantBytes = 2 + common::kPersonBlockLength + common::kDayCountsLength + (occasion ? 40 : 30);
    // Checks the built file first, so that a wrong length from the builder is not mistaken for a
    // mistake in the walk.
    ASSERT_EQ(bytes.size(), 2 * common::kHouseholdHeaderLength + participantBytes + 2 + common::kPersonBlockLength +
                                common::kDayCountsLength);
    ASSERT_TRUE(Walk({bytes}, occasion).ok());
    ASSERT_EQ(participants.size(), 2u);
    // Household 202 comes out right just if the walk has skipped the first person's items to the
    // exact byte.
    EXPECT_EQ(participants[1].HouseholdId, 202);
    EXPECT_EQ(participants[1].Age, 9);
    ASSERT_EQ(itemsRead[0].size(), 5u);
    EXPECT_EQ(itemsRead[0][4].FoodformIndex, 5);
    EXPECT_EQ(itemsRead[0][4].AmountGrams, 50.0f);
    // Daily totals carry no time of eating, so the reader gives 0.
    EXPECT_EQ(itemsRead[0][4].EatingTime, occasion ? 1200 : 0);
  }
}

TEST_F(SurveyWalkTest, ParticipantsKeepTheirNumbersAcrossFiles) {
  const std::string one = IntakeFileBuilder(false).Household(1, 1).Participant(Person(5, '1', 1, 20)).bytes();
  const std::string two = IntakeFileBuilder(false).Household(2, 1).Participant(Person(6, '2', 1, 20)).bytes();
  ASSERT_TRUE(Walk({one, two}).ok());
  ASSERT_EQ(participants.size(), 2u);
  // The count is not restarted with the second file, so its first participant is number 2.
  EXPECT_EQ(participants[1].PersonsRead, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(SurveyWalkTest, WaterCheckPassesOverParticipantsWithoutWaterRecordsOnlyWhenAsked) {
  FixturePerson dry = Person(30, '1', 500, 70);
  // A code of -1 marks day 2 as having no water record, while day 1 is left as Person made it: one
  // missing day is enough to be passed over.
  dry.days.Day2WaterCode = -1;
  const std::string file = IntakeFileBuilder(false)
                               .Household(1, 2)
                               .Participant(dry)
                               .Participant(Person(31, '2', 500, 70))
                               .bytes();
  settings.g_WaterResidues = 1;
  ASSERT_TRUE(Walk({file}).ok());
  ASSERT_EQ(participants.size(), 1u);
  EXPECT_EQ(participants[0].PersonsRead, 2);  // the passed-over one still counts
  // Walk appends, so the first result must go before the second walk.
  participants.clear();
  settings.g_WaterResidues = 0;
  ASSERT_TRUE(Walk({file}).ok());
  EXPECT_EQ(participants.size(), 2u);
}

TEST_F(SurveyWalkTest, DamagedEntriesStopTheWalkWithTheFileNamed) {
  struct Case {
    std::string bytes;
    const char* what;
  };
  const FixturePerson p = Person(30, '1', 500, 70);
  // The household announces two persons, but the second entry starts with a flag of 2, which is no
  // known kind of entry. In the other case the day counts are 3 and -4, and the negative one has
  // to be refused before it is used to skip items.
  for (const Case& c : {Case{IntakeFileBuilder(false).Household(1, 2).Participant(p).Flag(2).bytes(), "flag 2"},
                        Case{IntakeFileBuilder(false).Household(1, 1).ParticipantWithCounts(p, 3, -4).bytes(),
                             "negative number of food items"}}) {
    participants.clear();
    const EngineOutcome outcome = Walk({c.bytes});
    EXPECT_EQ(outcome.status, 1) << c.what;
    // A damaged file fails with status 1 alone: it is neither a cancel by the user nor a reason to
    // end the program.
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_FALSE(outcome.endProgram);
    EXPECT_NE(outcome.message.text.find(settings.ConsumptionFolder + "Intake1"), std::string::npos) << c.what;
    EXPECT_NE(outcome.message.text.find(c.what), std::string::npos) << outcome.message.text;
  }
}

TEST_F(SurveyWalkTest, AFileCutShortInsideARecordStopsTheWalkWithTheSharedMessage) {
  const common::IntakeFoodItem item{};
  std::string bytes =
      IntakeFileBuilder(false).Household(7, 1).Participant(Person(30, '1', 5, 70, {item, item})).Household(8, 0).bytes();
  bytes.resize(bytes.size() - 5);  // the second header cut short
  const EngineOutcome outcome = Walk({bytes});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.message.text, "The survey intake file " + settings.ConsumptionFolder +
                                      "Intake1 is damaged: a household record is cut off at byte " +
                                      std::to_string(bytes.size() - 27) + ". Can't continue.");
}

TEST_F(SurveyWalkTest, AWalkWithFewerParticipantsThanTheSurveyStatesFailsAtItsEnd) {
  FixturePerson first = Person(30, '1', 5, 70), second = Person(31, '2', 5, 70);
  // The survey numbers of the persons are set by hand, because the last one read is what the
  // message compares with the survey size.
  first.person.Pid = 1;
  second.person.Pid = 2;
  const std::string file =
      IntakeFileBuilder(false).Household(1, 1).Participant(first).Household(2, 1).Participant(second).bytes();
  settings.SurveySize = common::SurveySizeOfSupportFile(3);
  const EngineOutcome outcome = Walk({file});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(outcome.message.text, "The survey intake file " + settings.ConsumptionFolder +
                                      "Intake1 is cut short: it ends after participant 2 of the survey, which has 3 "
                                      "(g_LastPIDNHANES& in SorvSupport.txt). Can't continue.");
  // The shortage shows at the end of the files, so both participants have already been handed on
  // by then; results gathered up to that point must not be taken as complete.
  EXPECT_EQ(participants.size(), 2u);
  participants.clear();
  settings.SurveySize = common::SurveySizeOfSupportFile(2);
  EXPECT_TRUE(Walk({file}).ok());
}

TEST_F(SurveyWalkTest, ProgressShowsEachWholePercentOnceAndNothingBeyondTheTotal) {
  IntakeFileBuilder builder(false);
  // Six households against a stated total of four: the first four give 25, 50, 75 and 100 percent,
  // and the fifth and sixth would be 125 and 150, which are not shown.
  for (int h = 1; h <= 6; ++h) builder.Household(h, 0);
  settings.HouseholdsTotal = 4;
  settings.ProgressHeadText = "Residue file: x.R08";
  settings.ProgressStepText = "Computing Exposure";
  ASSERT_TRUE(Walk({builder.bytes()}).ok());
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0], "Residue file: x.R08\r\nComputing Exposure\r\nProgress:     25%");
  EXPECT_EQ(labels[3], "Residue file: x.R08\r\nComputing Exposure\r\nProgress:     100%");
}

TEST_F(SurveyWalkTest, ACancelIsSeenAfterTheHouseholdHeader) {
  const std::string file = IntakeFileBuilder(false)
                               .Household(1, 1)
                               .Participant(Person(30, '1', 5, 70))
                               .Household(2, 1)
                               .Participant(Person(31, '1', 5, 70))
                               .bytes();
  // One question is asked per household here, so the second falls after the header of household 2.
  // That household is then neither counted nor are its persons handed on, which leaves one of
  // each.
  cancelAt = 2;
  const EngineOutcome outcome = Walk({file});
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(participants.size(), 1u);
  EXPECT_EQ(totals.HouseholdsRead, 1);
}

}  // namespace
}  // namespace acute
