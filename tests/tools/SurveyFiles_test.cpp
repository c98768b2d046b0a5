// The survey family of the generated installation: the intake files walked
// back with the acute engine's survey walk, the participant file read by
// record, and the survey's make-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "acute/engine/SurveyWalk.h"
#include "common/DataSet.h"
#include "platform/files/RecordFile.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {
namespace {

// Makes surveys in memory and compares them with what the engine and record readers find in the
// files of an installation made with the same options. The in-memory survey is the reference: it
// is flattened into a list of participants in file, household and person order, and the readers
// must meet the same persons in that order. This relies on the survey being the same for equal
// options and catalogue. The last two tests write no files and check only the make-up of the
// survey, such as household totals and age ranges.
Options OptionsOf(int dataSet, int persons, uint32_t seed = 1) {
  Options o;
  o.dataSet = dataSet;
  o.persons = persons;
  o.seed = seed;
  return o;
}

// Both pointers point into the Survey that was walked, so that survey must outlive the entries and
// stay unmodified.
struct Entry {
  const SurveyHousehold* household;
  const SurveyPerson* person;
};

// Persons without intake are left out, so an entry's position is its place among the participants,
// not among all the persons of the survey.
std::vector<Entry> Participants(const Survey& survey) {
  std::vector<Entry> out;
  for (const auto& file : survey.files) {
    for (const SurveyHousehold& h : file) {
      for (const SurveyPerson& p : h.persons) {
        if (p.hasIntake) out.push_back({&h, &p});
      }
    }
  }
  return out;
}

// Households with an id of 0 are not counted, so the result can be smaller than the number of
// entries in the files.
int Households(const Survey& survey) {
  int n = 0;
  for (const auto& file : survey.files) {
    n += static_cast<int>(std::count_if(file.begin(), file.end(),
                                        [](const SurveyHousehold& h) { return h.header.HouseholdId != 0; }));
  }
  return n;
}

TEST(SurveyFilesTest, IntakeFilesWalkBackAsTheSurveySays) {
  for (int dataSet : {0, 2}) {
    for (bool occasion : {false, true}) {
      testing_support::TempInstallation folder(dataSet, 30);
      const Survey survey = MakeSurvey(OptionsOf(dataSet, 30), folder.catalogue());
      const std::vector<Entry> expected = Participants(survey);
      acute::SurveyWalkSettings settings;
      settings.g_DataSetFlag = static_cast<int16_t>(dataSet);
      settings.g_EatingOccasion = occasion ? 1 : 0;
      settings.g_ConsumptionFirst = 1;
      settings.g_ConsumptionLast = 2;
      const auto& names = occasion ? kOccasionIntakeFiles : kDailyIntakeFiles;
      // File names are indexed from 1 to match g_ConsumptionFirst and g_ConsumptionLast, so the
      // first element is a blank filler and files 1 and 2 are the ones walked.
      settings.IntakeFileName = {"", names[0], names[1], "", ""};
      settings.ConsumptionFolder = "consumption/";
      settings.HouseholdsTotal = 100;
      size_t next = 0;
      acute::SurveyWalkHandlers handlers;
      handlers.participant = [&](const acute::SurveyParticipant& p) {
        EXPECT_LT(next, expected.size());
        // The expectation above records the failure but does not stop the handler. This return
        // keeps expected[next] within bounds and ends the handler with a failed outcome.
        if (next >= expected.size()) return acute::EngineOutcome::Failed("more participants than written");
        const Entry& e = expected[next++];
        // next has already moved on, so it equals the count of persons so far: the first
        // participant takes expected[0] and must report PersonsRead 1.
        EXPECT_EQ(p.PersonsRead, static_cast<int32_t>(next));
        EXPECT_EQ(p.HouseholdId, e.household->header.HouseholdId);
        EXPECT_EQ(p.PersonNumber, e.person->person.PersonNumber);
        EXPECT_EQ(p.Age, e.person->person.AgeCode);
        EXPECT_EQ(p.Weight, e.person->person.SampleWeight);
        EXPECT_EQ(p.BodyWeightKg, e.person->days.BodyWeightKg);
        if (dataSet == 0) {
          // The survey holds the region as a digit character and the walk gives a number, so '3'
          // must come back as 3.
          EXPECT_EQ(p.codes[2], e.household->header.RegionCode - '0');
        }
        const auto& days = occasion ? e.person->occasionItems : e.person->dailyItems;
        EXPECT_EQ(p.Day1ItemCount, static_cast<int16_t>(days[0].size()));
        EXPECT_EQ(p.Day2ItemCount, static_cast<int16_t>(days[1].size()));
        // The participant is const and Next advances the reader, so a local copy is read. One
        // reader serves both days, with day 1's items coming before day 2's.
        acute::IntakeItemReader items = p.items;
        for (const auto& day : days) {
          for (const common::IntakeFoodItem& item : day) {
            const common::IntakeFoodItem read = items.Next();
            EXPECT_EQ(read.FoodformIndex, item.FoodformIndex);
            EXPECT_EQ(read.AmountGrams, item.AmountGrams);
            // Daily files are expected to give no eating time, so 0 is compared there instead of
            // the item's own time.
            EXPECT_EQ(read.EatingTime, occasion ? item.EatingTime : 0);
          }
        }
        return acute::EngineOutcome::Done();
      };
      acute::SurveyWalkTotals totals;
      const acute::EngineOutcome outcome = acute::RunSurveyWalk(settings, handlers, totals);
      ASSERT_TRUE(outcome.ok()) << outcome.message.text;
      // The handler catches surplus participants; this catches a walk that ends too early.
      EXPECT_EQ(next, expected.size());
      EXPECT_EQ(totals.PersonsRead, 30);
      EXPECT_EQ(totals.HouseholdsRead, Households(survey));
    }
  }
}

TEST(SurveyFilesTest, ParticipantFileNamesEachParticipantInWalkOrder) {
  testing_support::TempInstallation folder(0, 25);
  const Survey survey = MakeSurvey(OptionsOf(0, 25), folder.catalogue());
  const std::vector<Entry> expected = Participants(survey);
  files::RecordFile file;
  ASSERT_TRUE(file.Open(kPersonNumberFile, common::kPidPersonRecordLength, files::RecordMode::kRead).ok());
  ASSERT_EQ(file.RecordCount(), 25);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Records are numbered from 1 while the list starts at 0, so expected[0] is compared with
    // record 1.
    const files::Result<std::vector<uint8_t>> bytes = file.Read(static_cast<int64_t>(i + 1));
    ASSERT_TRUE(bytes.ok());
    const common::PidPersonRecord record = common::DecodePidPersonRecord(files::RecordView(bytes.value));
    EXPECT_EQ(record.HouseholdId, expected[i].household->header.HouseholdId) << i;
    EXPECT_EQ(record.PersonNumber, expected[i].person->person.PersonNumber) << i;
  }
}

// The full-size two-day survey, as the README's installation and the
// benchmarks use it, without writing it.
TEST(SurveyFilesTest, FullSizeSurveyFillsItsHouseholdsWithRealisticPersons) {
  const Catalogue catalogue = MakeCatalogue(OptionsOf(2, 24621));
  const Survey survey = MakeSurvey(OptionsOf(2, 24621), catalogue);
  const std::vector<Entry> participants = Participants(survey);
  EXPECT_EQ(participants.size(), 24621u);
  EXPECT_EQ(Households(survey), common::FactsOf(common::DataSet::kNhanesTwoDay).householdsTotal);
  int infantsInMonths = 0, males = 0, pregnant = 0, nursing = 0, oldest = 0;
  for (const Entry& e : participants) {
    const common::IntakePersonBlock& p = e.person->person;
    // A negative age code counts as an infant aged in months, and the check below allows nothing
    // under -11. The comparison adds 1 or 0 to the tally.
    infantsInMonths += p.AgeCode < 0;
    males += p.SexCode == '1';
    pregnant += p.PregnancyCode == '1';
    nursing += p.PregnancyCode == '2' || p.PregnancyCode == '3';
    oldest = std::max<int>(oldest, p.AgeCode);
    ASSERT_GE(p.AgeCode, -11);
    ASSERT_GT(p.SampleWeight, 0);
    ASSERT_GT(e.person->days.BodyWeightKg, 0.0f);
    for (size_t day = 0; day < 2; ++day) {
      const size_t n = e.person->occasionItems[day].size();
      ASSERT_TRUE(n >= 5 && n <= 30) << n;
      ASSERT_GE(e.person->dailyItems[day].size(), 5u);
      // The daily list may be shorter than the occasion list of the same day but never longer:
      // with 12 occasion items, 5 to 12 daily items pass.
      ASSERT_LE(e.person->dailyItems[day].size(), n);
    }
  }
  EXPECT_EQ(oldest, 85);
  EXPECT_GT(infantsInMonths, 0);
  EXPECT_GT(males, 10000);
  // With 24621 participants, this and the line above hold the males between 10001 and 14620.
  EXPECT_GT(participants.size() - static_cast<size_t>(males), 10000u);
  EXPECT_GT(pregnant, 0);
  EXPECT_GT(nursing, 0);
}

TEST(SurveyFilesTest, CsfiiHouseholdsHoldSeveralPersonsWithinTheSurveyTotal) {
  for (int persons : {3, 40, 40000}) {
    const Catalogue catalogue = MakeCatalogue(OptionsOf(0, persons));
    const Survey survey = MakeSurvey(OptionsOf(0, persons), catalogue);
    EXPECT_EQ(Participants(survey).size(), static_cast<size_t>(persons));
    EXPECT_LE(Households(survey), common::FactsOf(common::DataSet::kCsfii).householdsTotal);
    // Fewer households than participants means that at least one household holds several. With 3
    // persons, at most 2 households pass.
    EXPECT_LT(Households(survey), persons) << persons;
  }
}

}  // namespace
}  // namespace installation
