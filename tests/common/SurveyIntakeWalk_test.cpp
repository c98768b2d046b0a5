// The shared walk over a survey's intake files: what it hands on, and each
// file it refuses with its message, for survey files whole, empty, cut
// cleanly after a household, cut inside each record, out of place or full
// of garbage.
#include "common/SurveyIntakeWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/IntakeFixture.h"

namespace common {
namespace {

using testing_support::FixturePerson;
using testing_support::IntakeFileBuilder;
using testing_support::Person;

/// Participant `pid` of the survey (its Pid), with one item on day 1 and
/// two on day 2.
FixturePerson Numbered(int32_t pid) {
  FixturePerson p = Person(30, '1', 500, 70, {{7, 10.0f, 800}}, {{8, 20.0f, 900}, {9, 30.0f, 1000}});
  p.person.Pid = pid;
  return p;
}

/// Households of one participant each, numbered `first`..`last`; household
/// ids are 100 + the number.
std::string Survey(int32_t first, int32_t last, bool occasion = false) {
  IntakeFileBuilder b(occasion);
  for (int32_t pid = first; pid <= last; ++pid) b.Household(100 + pid, 1).Participant(Numbered(pid));
  return b.bytes();
}

std::string Name(size_t k) { return "Exp4N" + std::to_string(k + 1) + ".ran"; }

/// What a walk of the files found: the numbers and Pids it handed on, the
/// households, and its failure ("" when it walked every file whole).
struct Walked {
  std::vector<int32_t> numbers, pids;
  int households = 0;
  std::string failure;
};

Walked Walk(const std::vector<std::string>& files, int32_t stated = 0, bool occasion = false) {
  Walked w;
  SurveyIntakeWalk walk(occasion, stated > 0 ? SurveySizeOfSupportFile(stated) : StatedSurveySize{});
  const auto failed = [&] {
    w.failure = walk.failure();
    return w;
  };
  for (size_t k = 0; k < files.size(); ++k) {
    const files::ByteReader file =
        files::ByteReader::FromBytes(std::vector<uint8_t>(files[k].begin(), files[k].end()), Name(k));
    if (!walk.BeginFile(file)) return failed();
    IntakeHouseholdHeader header;
    for (IntakeRead read; (read = walk.NextHousehold(header)) != IntakeRead::kEnd;) {
      if (read == IntakeRead::kFailed) return failed();
      ++w.households;
      for (int16_t e = 0; e < header.PersonCount; ++e) {
        IntakeParticipant p;
        const IntakeRead entry = walk.NextEntry(p);
        if (entry == IntakeRead::kFailed) return failed();
        if (entry == IntakeRead::kNoIntake) continue;
        w.numbers.push_back(p.number);
        w.pids.push_back(p.person.Pid);
      }
    }
  }
  if (!walk.Finish()) return failed();
  return w;
}

std::string Damaged(size_t file, const std::string& what, int64_t at) {
  return "The survey intake file " + Name(file) + " is damaged: " + what + " at byte " + std::to_string(at) +
         ". Can't continue.";
}

TEST(SurveyIntakeWalkTest, HandsOnEveryParticipantNumberedInTheWalksOrder) {
  const std::string one = IntakeFileBuilder(false)
                              .Household(101, 3)
                              .Participant(Numbered(1))
                              .NoIntake()
                              .Participant(Numbered(2))
                              .Filler()
                              .Household(102, 0)
                              .Household(103, 1)
                              .Participant(Person(9, '2', 5, 30))  // no items
                              .Filler()
                              .bytes();
  const Walked w = Walk({one, Survey(3, 4)});  // the third has no Pid: nothing is stated
  EXPECT_EQ(w.failure, "");
  EXPECT_EQ(w.numbers, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w.households, 5);  // fillers are no households
  // With the size stated, the numbering follows on from file to file.
  const Walked stated = Walk({Survey(1, 3), Survey(4, 5)}, 5);
  EXPECT_EQ(stated.failure, "");
  EXPECT_EQ(stated.pids, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST(SurveyIntakeWalkTest, ItemsArePassedOverByTheirLengthInEitherForm) {
  for (bool occasion : {false, true}) {
    const Walked w = Walk({Survey(1, 2, occasion), Survey(3, 3, occasion)}, 3, occasion);
    EXPECT_EQ(w.failure, "") << occasion;
    EXPECT_EQ(w.numbers, (std::vector<int32_t>{1, 2, 3}));
  }
}

TEST(SurveyIntakeWalkTest, AFileEmptyCutShortOrBeyondTheStatedSizeIsNamed) {
  const std::string whole1 = Survey(1, 3), whole2 = Survey(4, 5);
  const struct {
    const char* what;
    std::vector<std::string> files;
    int32_t stated;
    std::string failure;
  } cases[] = {
      {"first empty", {"", whole2}, 5, "The survey intake file Exp4N1.ran is empty. Can't continue."},
      {"last empty", {whole1, ""}, 5, "The survey intake file Exp4N2.ran is empty. Can't continue."},
      {"empty, size not stated", {whole1, ""}, 0, "The survey intake file Exp4N2.ran is empty. Can't continue."},
      {"first cut after a household", {Survey(1, 2), whole2}, 5,
       "The survey intake file Exp4N1.ran is cut short: it ends after participant 2 of the survey, but the next "
       "file, Exp4N2.ran, begins with participant 4. Can't continue."},
      {"last cut after a household", {whole1, Survey(4, 4)}, 5,
       "The survey intake file Exp4N2.ran is cut short: it ends after participant 4 of the survey, which has 5 "
       "(g_LastPIDNHANES& in SorvSupport.txt). Can't continue."},
      {"out of order", {whole2, whole1}, 5,
       "The survey intake files are not in the survey's order: Exp4N1.ran ends after participant 2 of the survey, "
       "but the next file, Exp4N2.ran, begins with participant 1. Can't continue."},
      {"cut, size not stated", {Survey(1, 2), Survey(4, 4)}, 0, ""},
      // Beyond the stated size: the file that goes beyond is counted to its
      // end, through households of several entries.
      {"more than stated", {whole1, whole2}, 4,
       "The survey intake files hold more participants than the survey has: Exp4N2.ran ends with participant 5, "
       "but the survey has 4 (g_LastPIDNHANES& in SorvSupport.txt). Can't continue."},
      {"more than stated, in the first file", {Survey(1, 3), whole2}, 2,
       "The survey intake files hold more participants than the survey has: Exp4N1.ran ends with participant 3, "
       "but the survey has 2 (g_LastPIDNHANES& in SorvSupport.txt). Can't continue."},
      {"more than stated, within a household",
       {IntakeFileBuilder(false)
            .Household(101, 4)
            .Participant(Numbered(1))
            .Participant(Numbered(2))
            .NoIntake()
            .Participant(Numbered(3))
            .Household(102, 2)
            .Participant(Numbered(4))
            .Participant(Numbered(5))
            .bytes()},
       1,
       "The survey intake files hold more participants than the survey has: Exp4N1.ran ends with participant 5, "
       "but the survey has 1 (g_LastPIDNHANES& in SorvSupport.txt). Can't continue."},
      {"more than stated, the rest damaged", {Survey(1, 3) + "H"}, 2,
       "The survey intake file Exp4N1.ran is damaged: a household record is cut off at byte 382. Can't continue."},
      {"as many as stated", {whole1, whole2}, 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(c.files, c.stated).failure, c.failure) << c.what;
  // No participant beyond the stated size is handed on.
  EXPECT_EQ(Walk({whole1, whole2}, 4).numbers, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(SurveyIntakeWalkTest, AFileCutInsideARecordOrWithARecordOutOfPlaceIsDamaged) {
  // One household of two entries: a participant (header 1-33, flag 34,
  // person block 36, day counts 75, items 110, 116 and 122) and a flag-0
  // entry at 128; then a second household at 130.
  FixturePerson p = Numbered(1);
  const std::string whole =
      IntakeFileBuilder(false).Household(7, 2).Participant(p).NoIntake().Household(8, 0).bytes();
  ASSERT_EQ(whole.size(), 162u);
  const auto cut = [&](size_t end) { return whole.substr(0, end); };
  const auto with = [&](size_t offset, char byte) {
    std::string bytes = whole;
    bytes[offset] = byte;
    return bytes;
  };
  const std::string household7 = "the entries of household 7 are cut off";
  const struct {
    const char* what;
    std::string bytes;
    std::string failure;
  } cases[] = {
      {"inside the first header", cut(20), Damaged(0, "a household record is cut off", 1)},
      {"inside the last header", cut(140), Damaged(0, "a household record is cut off", 130)},
      {"inside the flag", cut(34), Damaged(0, household7, 34)},
      {"inside the person block", cut(60), Damaged(0, household7, 36)},
      {"inside the day counts", cut(100), Damaged(0, household7, 75)},
      {"inside the second item", cut(118), Damaged(0, household7, 116)},
      {"before the flag-0 entry", cut(127), Damaged(0, household7, 128)},
      {"a header that is no H", with(0, 'X'), Damaged(0, "no household record", 1)},
      {"a header of -1 persons", with(30, static_cast<char>(0xFF)), Damaged(0, "no household record", 1)},
      {"a flag of 2", with(33, 2), Damaged(0, "a person entry has the flag 2", 34)},
      {"a person block that is no A", with(35, 'Z'), Damaged(0, "no person record", 36)},
      {"day counts that are no B", with(74, 'Q'), Damaged(0, "no record of body measures and food counts", 75)},
      {"a negative count", with(74 + 30, static_cast<char>(0xFF)), Damaged(0, "a negative number of food items", 75)},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk({c.bytes}).failure, c.failure) << c.what;
  EXPECT_EQ(Walk({whole}).failure, "");
}

TEST(SurveyIntakeWalkTest, GarbageIsRefusedAsDamagedWhateverItsBytes) {
  for (int seed = 1; seed <= 20; ++seed) {
    const std::string failure = Walk({testing_support::GarbageBytes(seed)}).failure;
    EXPECT_EQ(failure.rfind("The survey intake file Exp4N1.ran is damaged: ", 0), 0u) << seed << ": " << failure;
  }
  EXPECT_NE(Walk({std::string(1 << 16, 'A')}).failure, "");
}

TEST(SurveyIntakeWalkTest, AParticipantReadAtItsIndexPositionsMustBeThere) {
  const std::string bytes = Survey(1, 2);
  const files::ByteReader file = files::ByteReader::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), "x");
  SurveyIntakeWalk walk;
  ASSERT_TRUE(walk.BeginFile(file));
  // The second household: its header and the person block after its flag.
  const int64_t second = static_cast<int64_t>(bytes.size()) / 2 + 1;
  walk.MoveTo(second);
  IntakeHouseholdHeader header;
  ASSERT_EQ(walk.NextHousehold(header), IntakeRead::kHousehold);
  EXPECT_EQ(header.HouseholdId, 102);
  walk.MoveTo(second + 33);
  IntakeParticipant p;
  ASSERT_EQ(walk.NextEntry(p), IntakeRead::kParticipant);
  EXPECT_EQ(p.person.Pid, 2);
  EXPECT_EQ(p.itemsPosition, second + 33 + 2 + 39 + 35);
  // At the end of the file a header the index points to is cut off.
  walk.MoveTo(static_cast<int64_t>(bytes.size()) + 1);
  EXPECT_EQ(walk.NextHousehold(header), IntakeRead::kFailed);
  EXPECT_EQ(walk.failure(), "The survey intake file x is damaged: a household record is cut off at byte " +
                                std::to_string(bytes.size() + 1) + ". Can't continue.");
}

}  // namespace
}  // namespace common
