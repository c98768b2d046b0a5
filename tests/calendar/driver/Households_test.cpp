// Whole-population walks of intake files whose households hold several
// persons, against a walk of the same files written here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calendar/run/RunState.h"
#include "common/SurveyIntakeFile.h"
#include "tests/calendar/driver/WholeRunFixture.h"
#include "tools/make-installation/CalendarSupportFiles.h"

namespace calendar {
namespace {

using testing::After;
using testing::WholeRunTest;

/// A household group of an intake file: its header's bytes and each person
/// entry's bytes whole (flag, person block, counts, food items).
struct Household {
  std::string header;
  std::vector<std::string> entries;
};

files::RecordView View(const std::string& bytes, size_t at, size_t length) {
  return files::RecordView(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()) + at, length));
}

/// The persons with intake data and the sum of their sample weights.
struct Walked {
  int persons = 0;
  double weights = 0;
};

/// The household groups of an intake file, walked by its layout.
std::vector<Household> ReadHouseholds(const std::string& bytes, Walked& walked) {
  std::vector<Household> households;
  size_t p = 0;
  while (p + common::kHouseholdHeaderLength <= bytes.size()) {
    Household h{bytes.substr(p, common::kHouseholdHeaderLength), {}};
    const common::IntakeHouseholdHeader header = common::DecodeHouseholdHeader(View(bytes, p, h.header.size()));
    p += common::kHouseholdHeaderLength;
    for (int k = 0; header.HouseholdId != 0 && k < header.PersonCount; ++k) {
      const size_t start = p;
      const int16_t flag = View(bytes, p, 2).Integer(0);
      p += common::kPersonFlagLength;
      if (flag == 1) {
        const common::IntakePersonBlock person = common::DecodePersonBlock(View(bytes, p, common::kPersonBlockLength));
        p += common::kPersonBlockLength;
        const common::IntakeDayCounts days = common::DecodeDayCounts(View(bytes, p, common::kDayCountsLength));
        p += common::kDayCountsLength + common::kDailyItemLength * static_cast<size_t>(days.Day1ItemCount + days.Day2ItemCount);
        ++walked.persons;
        walked.weights += person.SampleWeight;
      }
      h.entries.push_back(bytes.substr(start, p - start));
    }
    households.push_back(std::move(h));
  }
  EXPECT_EQ(p, bytes.size());
  return households;
}

/// The file with every run of `size` households (fillers apart) made one
/// household of all their entries, under the first one's header.
std::string Grouped(const std::vector<Household>& households, size_t size) {
  std::string bytes;
  for (size_t at = 0; at < households.size();) {
    std::string header = households[at].header;
    std::string entries;
    size_t taken = 0, count = 0;
    for (; at < households.size() && taken < size; ++at, ++taken) {
      if (households[at].entries.empty()) break;  // a filler (or an empty household) ends the run
      for (const std::string& e : households[at].entries) entries += e;
      count += households[at].entries.size();
    }
    if (taken == 0) {  // the filler itself
      bytes += households[at++].header;
      continue;
    }
    header[29] = static_cast<char>(count & 0xFF);
    header[30] = static_cast<char>(count >> 8);
    bytes += header + entries;
  }
  return bytes;
}

struct HouseholdsTest : WholeRunTest {
  /// The intake files regrouped into households of up to `size` persons,
  /// with the figures of their walk.
  Walked Regroup(size_t size) {
    Walked walked;
    for (const char* name : installation::kCalendarIntakeFiles) {
      const std::string file = std::string("consumption/") + name;
      const std::vector<Household> households = ReadHouseholds(install.folder().Read(file), walked);
      install.folder().Write(file, Grouped(households, size));
    }
    return walked;
  }

  AnalysisPass Quarterly() const {
    AnalysisPass pass = Total();
    pass.g_AnalysisType = 10;
    pass.g_Iterations = 3;
    pass.g_Seed = 1;
    pass.g_UseStatWeights = 1;
    return pass;
  }

  /// The quarterly blocks of the main report after a run of `Quarterly()`.
  std::string QuarterlyBlocks() {
    int16_t status = 0;
    EXPECT_EQ(Run(Quarterly(), PassFileForm::kFull, 0, status), "");
    EXPECT_EQ(status, 0);
    const std::string report = install.folder().Read(kMainReportFileName);
    const size_t from = report.find("First Quarter of Year: ");
    EXPECT_NE(from, std::string::npos) << report;
    return from == std::string::npos ? "" : report.substr(from);
  }
};

TEST_F(HouseholdsTest, EveryPersonOfAHouseholdIsWalkedAsInFilesOfOnePersonAHousehold) {
  const std::string alone = QuarterlyBlocks();
  const Walked walked = Regroup(3);
  ASSERT_EQ(walked.persons, 20);
  int16_t status = 0;
  EXPECT_EQ(Run(Quarterly(), PassFileForm::kShort, 1, status), "");
  EXPECT_EQ(status, 0);
  const std::string size = install.folder().Read(kPopulationSizeFileName);
  // Every person with intake data, once (the short pass form has no iterations).
  EXPECT_EQ(After(size, "Unweighted population size ="), walked.persons) << size;
  EXPECT_NEAR(After(size, "Weighted population size  ="), walked.weights, walked.weights * 1e-6) << size;
  // The same persons in the same order with the same seeds: the same figures.
  EXPECT_EQ(QuarterlyBlocks(), alone);
}

/// A walk that loses its place stops with the file and the byte: a header
/// that announces one entry more than it has reads the next header as a
/// flag.
TEST_F(HouseholdsTest, AWalkThatLosesItsPlaceNamesTheFileAndTheByte) {
  Walked walked;
  const std::string file = std::string("consumption/") + installation::kCalendarIntakeFiles[0];
  std::string bytes = install.folder().Read(file);
  const std::vector<Household> households = ReadHouseholds(bytes, walked);
  ASSERT_GT(households.size(), 2u);
  ASSERT_EQ(households[0].entries.size(), 1u);
  bytes[29] = 2;  // the first header's person count
  install.folder().Write(file, bytes);
  const size_t next = common::kHouseholdHeaderLength + households[0].entries[0].size();
  // The next header's "H" and the low byte of its survey id.
  const int flag = static_cast<uint8_t>(bytes[next]) | static_cast<uint8_t>(bytes[next + 1]) << 8;
  int16_t status = 0;
  const std::string shown = Run(Total(), PassFileForm::kShort, 1, status, "answer OK\n");
  EXPECT_EQ(status, 1);
  // The file as it lies on the disk, found without case from the support
  // file's "exp4n1.ran".
  EXPECT_NE(shown.find("The survey intake file " + install.folder().path() + "/consumption/Exp4N1.ran is damaged: "
                       "a person entry has the flag " + std::to_string(static_cast<int16_t>(flag)) + " at byte " +
                       std::to_string(next + 1) + ". Can't continue."),
            std::string::npos)
      << shown;
}

}  // namespace
}  // namespace calendar
