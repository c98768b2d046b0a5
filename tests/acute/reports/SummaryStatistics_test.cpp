// The summary sections of the acute report: the chosen percentiles, the
// columns by endpoint, their limits and the pages at the page length.
#include "acute/reports/SummaryStatistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/acute/ReportLines.h"

namespace acute {
namespace {

AcuteReportSettings Settings(const std::string& code, std::array<int16_t, 3> percentiles) {
  AcuteReportSettings s;
  s.g_LinesPerPage = 50;
  s.g_PageNumbersYN = "Y";
  s.g_HeaderAndPageNumbers = 1;
  s.g_ARfD = 0.1f;
  s.g_AcuteNoel = 5;
  s.g_EndpointCode = code;
  s.g_DivideByBodyWeight = 1;
  s.g_SummaryPctl = percentiles;
  s.g_PadValue.assign(41, 0.0f);
  s.g_StdPopulationName = {"", "Total"};
  s.g_ReportPopulationIndex = {0};
  return s;
}

/// `n` populations, each with the exposure 10 x row at every row.
std::vector<std::array<double, kPercentileEntries>> Values(size_t n, double scale = 1) {
  std::vector<std::array<double, kPercentileEntries>> v(n + 1);
  for (size_t p = 1; p <= n; ++p) {
    for (size_t j = 0; j < kPercentileEntries; ++j) v[p][j] = scale * static_cast<double>(j) / 1000;
  }
  return v;
}

std::vector<std::string> Section(AcuteReportSettings s, size_t populations, double scale, int16_t users,
                                 int16_t complement) {
  s.g_ReportPopulationIndex.assign(populations + 1, 1);
  s.g_ReportPopulationIndex[0] = 0;
  files::PrintWriter out;
  WriteSummaryStatistics(out, s, users, Values(populations, scale), complement);
  return ReportLines(out.text());
}

/// The section's lines after its header block.
size_t AfterHeader(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == std::string(79, '=')) return i + 1;
  }
  return lines.size();
}

TEST(SummaryStatisticsTest, BothEndpointsAtTheHighestPercentiles) {
  const std::vector<std::string> lines = Section(Settings("NR", {4, 5, 6}), 1, 1, 1, 1);
  const size_t h = AfterHeader(lines);
  EXPECT_EQ(lines[h + 1], "Summary calculations--users:");
  EXPECT_EQ(lines[h + 3], "--- 99.5th Percentile----   ---99.75th Percentile----     ---99.9th Percentile----");
  EXPECT_EQ(lines[h + 4], " Exposure  % aRfD     MOE    Exposure  % aRfD     MOE    Exposure  % aRfD     MOE  ");
  EXPECT_EQ(lines[h + 6], "Total:");
  // Rows 13, 14 and 15; no indent before the values in this layout.
  EXPECT_EQ(lines[h + 7], "  0.013000   13.00     384    0.014000   14.00     357    0.015000   15.00     333  ");
}

TEST(SummaryStatisticsTest, LimitsOfTheColumns) {
  // An exposure of 12.5 with an aRfD of 0.1 is 12,500 percent; an exposure
  // of 0 has no margin.
  std::vector<std::string> lines = Section(Settings("R", {0, 1, 2}), 1, 12500.0 / 9, 0, 0);
  size_t h = AfterHeader(lines);
  EXPECT_EQ(lines[h + 1], "Summary calculations--per capita:");
  EXPECT_EQ(lines[h + 3], "                   10th Percentile       5th Percentile       2.5th Percentile");
  EXPECT_EQ(lines[h + 4], "                   Exposure   % aRfD    Exposure   % aRfD    Exposure   % aRfD ");
  EXPECT_EQ(lines[h + 7].substr(0, 39), std::string(17, ' ') + " 12.500000" + "     >10000 ");
  lines = Section(Settings("N", {0, 1, 2}), 1, 0, 0, 1);
  h = AfterHeader(lines);
  const std::string none = "  0.000000  >1000000 ";
  EXPECT_EQ(lines[h + 7], std::string(17, ' ') + none + none + none);
}

TEST(SummaryStatisticsTest, PagesHoldAsManyPopulationsAsKeepTheCounterWithin44) {
  // 50 lines a page: after the header block (8 lines counted from 1) and the
  // headings (6) the counter passes 44 after the 15th population.
  const std::vector<std::string> lines = Section(Settings("", {0, 1, 2}), 16, 1, 1, 1);
  size_t breaks = 0, continued = 0;
  for (const std::string& line : lines) {
    if (line == "\f") ++breaks;
    if (line == "Summary calculations (users):") ++continued;
  }
  EXPECT_EQ(breaks, 2u);
  EXPECT_EQ(continued, 1u);
  EXPECT_EQ(lines.back(), "\f");
}

}  // namespace
}  // namespace acute
