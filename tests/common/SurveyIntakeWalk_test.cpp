// The shared walk over a survey's intake files: what it hands on, and each
// file it refuses with its message, for survey files whole, empty, cut
// cleanly after a household, cut inside each record, out of place or full
// of garbage.
#include "common/SurveyIntakeWalk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/IntakeFixture.h"
#include "tests/support/TempFolder.h"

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

Walked Walk(const std::vector<std::string>& files, int32_t stated = 0, bool occasion = false, IntakeNeeds needs = {}) {
  Walked w;
  SurveyIntakeWalk walk(occasion, stated > 0 ? SurveySizeOfSupportFile(stated) : StatedSurveySize{}, needs);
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

TEST(SurveyIntakeWalkTest, AParticipantOutsideTheCodesOfItsFieldsIsNamed) {
  // Household 107 of two entries; participant 2 of the survey, person 4,
  // its person block at byte 36, items of food forms 7, 8 and 9.
  const auto file = [](const std::function<void(FixturePerson&)>& change) {
    FixturePerson p = Numbered(2);
    p.person.PersonNumber = 4;
    change(p);
    return IntakeFileBuilder(false).Household(107, 2).Participant(p).NoIntake().bytes();
  };
  const std::string who =
      "The survey intake file Exp4N1.ran is damaged: participant 2 (household 107, person 4, at byte 36) ";
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const IntakeNeeds none, run{9, true};
  const struct {
    const char* what;
    std::function<void(FixturePerson&)> change;
    IntakeNeeds needs;
    std::string fault;  // "" where the participant is taken
  } cases[] = {
      {"sound", [](FixturePerson&) {}, run, ""},
      {"infant of 11 months", [](FixturePerson& p) { p.person.AgeCode = -11; }, run, ""},
      {"oldest", [](FixturePerson& p) { p.person.AgeCode = 130; }, run, ""},
      {"age 200", [](FixturePerson& p) { p.person.AgeCode = 200; }, none,
       "has the age code 200, but an age is 1 to 130 years, or 0 to -11 (minus the months) for a child under one "
       "year"},
      {"12 months below", [](FixturePerson& p) { p.person.AgeCode = -12; }, none,
       "has the age code -12, but an age is 1 to 130 years, or 0 to -11 (minus the months) for a child under one "
       "year"},
      {"sex 9", [](FixturePerson& p) { p.person.SexCode = '9'; }, none,
       "has the sex code \"9\", but the codes are \"1\" male and \"2\" female"},
      {"no sex", [](FixturePerson& p) { p.person.SexCode = '\0'; }, none,
       "has the sex code of byte value 0, but the codes are \"1\" male and \"2\" female"},
      {"sample weight 0", [](FixturePerson& p) { p.person.SampleWeight = 0; }, run, ""},
      {"sample weight -1", [](FixturePerson& p) { p.person.SampleWeight = -1; }, none,
       "has the sample weight -1, but a sample weight is not below 0"},
      {"body weight -70", [](FixturePerson& p) { p.days.BodyWeightKg = -70.5f; }, none,
       "has the body weight -70.5 kg, but a body weight is a number of kilograms not below 0 (0: not reported)"},
      {"body weight NaN", [nan](FixturePerson& p) { p.days.BodyWeightKg = nan; }, run,
       "has the body weight NaN (no number) kg, but a body weight is a number of kilograms above 0"},
      {"body weight infinite", [](FixturePerson& p) { p.days.BodyWeightKg = INFINITY; }, none,
       "has the body weight Inf kg, but a body weight is a number of kilograms not below 0 (0: not reported)"},
      // 0 stands for a weight not reported: taken unless the reader
      // computes per kilogram.
      {"body weight 0, not needed", [](FixturePerson& p) { p.days.BodyWeightKg = 0; }, none, ""},
      {"body weight 0, needed", [](FixturePerson& p) { p.days.BodyWeightKg = 0; }, run,
       "has the body weight 0 kg, but a body weight is a number of kilograms above 0"},
      // The items are held to the reader's food-form count where it gives one.
      {"food form 9999, no count", [](FixturePerson& p) { p.day2[1].FoodformIndex = 9999; }, none, ""},
      {"food form 9999", [](FixturePerson& p) { p.day2[1].FoodformIndex = 9999; }, run,
       "names the food form 9999 in food item 2 of day 2, but the food form master list holds 9"},
      {"food form 0", [](FixturePerson& p) { p.day1[0].FoodformIndex = 0; }, run,
       "names the food form 0 in food item 1 of day 1, but the food form master list holds 9"},
      {"negative grams", [](FixturePerson& p) { p.day2[0].AmountGrams = -3; }, run,
       "has -3 g in food item 1 of day 2, but an amount eaten is a number of grams not below 0"},
  };
  for (const auto& c : cases) {
    const Walked w = Walk({file(c.change)}, 0, false, c.needs);
    EXPECT_EQ(w.failure, c.fault.empty() ? "" : who + c.fault + ". Can't continue.") << c.what;
  }
  // The first field outside its codes is named, and in an eating-occasion
  // file the items are read at their own length.
  FixturePerson p = Numbered(1);
  p.day2[1].FoodformIndex = 10;
  const std::string occasion = IntakeFileBuilder(true).Household(5, 1).Participant(p).bytes();
  EXPECT_NE(Walk({occasion}, 0, true, run).failure.find("names the food form 10 in food item 2 of day 2"),
            std::string::npos);
  EXPECT_EQ(Walk({occasion}, 0, true, IntakeNeeds{10, true}).failure, "");
}

/// The survey of `sizes` participants a file, numbered on from file to file,
/// as files Exp4N1.ran ... in `folder`; their paths.
std::vector<std::string> SurveyFiles(const testing_support::TempFolder& folder, const std::vector<int32_t>& sizes) {
  std::vector<std::string> paths;
  int32_t first = 1;
  for (size_t k = 0; k < sizes.size(); ++k) {
    paths.push_back(folder.Write(Name(k), Survey(first, first + sizes[k] - 1)));
    first += sizes[k];
  }
  return paths;
}

TEST(SurveyIntakeWalkTest, TheSurveyCheckRefusesFilesNamedTwiceOrOutOfOrderBeforeAnyRun) {
  testing_support::TempFolder folder;
  const std::vector<std::string> files = SurveyFiles(folder, {3, 2, 4});
  const auto check = [](const std::vector<std::string>& paths, int32_t stated = 9) {
    return CheckSurveyIntakeFiles(paths, "SorvSupport.txt", false,
                                  stated > 0 ? SurveySizeOfSupportFile(stated) : StatedSurveySize{}, {9, true});
  };
  const std::string n1 = folder / "Exp4N1.ran", n2 = folder / "Exp4N2.ran", n3 = folder / "Exp4N3.ran";
  EXPECT_EQ(check(files), "");
  // Named twice, under its own name or in other letter cases.
  EXPECT_EQ(check({files[0], files[0], files[2]}),
            "The survey intake file " + n1 + " is named twice in SorvSupport.txt: as intake file 1 and as intake "
            "file 2. Can't continue.");
  EXPECT_EQ(check({files[0], files[1], folder / "exp4n2.ran"}, 0),
            "The survey intake file " + n2 + " is named twice in SorvSupport.txt: as intake file 2 and as intake "
            "file 3. Can't continue.");
  // Two files swapped: no file is cut short, they are out of order.
  EXPECT_EQ(check({files[0], files[2], files[1]}),
            "The survey intake files are not in the survey's order: " + n2 + ", intake file 3 of SorvSupport.txt, "
            "begins with participant 4, but " + n3 + ", intake file 2 before it, begins with participant 6. "
            "Can't continue.");
  EXPECT_EQ(check({files[1], files[0], files[2]}).rfind("The survey intake files are not in the survey's order: ", 0),
            0u);
  // A file that does end early is still said to be cut short.
  const std::vector<std::string> shortFirst = {folder.Write("Short.ran", Survey(1, 2)), files[1], files[2]};
  EXPECT_EQ(check(shortFirst),
            "The survey intake file " + (folder / "Short.ran") + " is cut short: it ends after participant 2 of the "
            "survey, but the next file, " + n2 + ", begins with participant 4. Can't continue.");
  // A participant of the last file outside its codes is refused before any
  // run reads the first.
  FixturePerson bad = Numbered(9);
  bad.days.BodyWeightKg = 0;
  IntakeFileBuilder last(false);
  for (int32_t pid = 6; pid <= 8; ++pid) last.Household(100 + pid, 1).Participant(Numbered(pid));
  const std::string lastPath = folder.Write("Bad.ran", last.Household(109, 1).Participant(bad).bytes());
  EXPECT_NE(check({files[0], files[1], lastPath}).find("participant 9 (household 109, person 0, at byte "),
            std::string::npos);
  EXPECT_EQ(check({files[0], files[1], folder / "Missing.ran"}),
            "The survey intake file " + (folder / "Missing.ran") + " cannot be read. Can't continue.");
}

}  // namespace
}  // namespace common
