#include "chronic/CommodityAnalysis.h"

#include <cmath>

#include <gtest/gtest.h>

#include "chronic/ChronicResidueFile.h"
#include "platform/text/NumberText.h"
#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

const ui::DateTime kNow{2001, 2, 3, 4, 5, 6};

std::string Placed(std::string line, int column, const std::string& item) {
  line.resize(static_cast<size_t>(column - 1), ' ');
  return line + item;
}

std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& first, size_t count) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == first) return std::vector<std::string>(lines.begin() + i, lines.begin() + std::min(lines.size(), i + count));
  return {};
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Commodity 2 listed without food forms (0.5 ppm) and commodity 1 through
// its first food form (0.2 ppm); Everyone eats 2.0 and 1.0 g/kg bw/day of
// them, Children 0 and 3.0, Adults 4.0 and 0.
struct Commodities : ChronicFixture {
  Commodities() {
    SetCommodityMean(2, {2.0f, 0.0f, 4.0f});
    SetFoodformMean(1, 0, {1.0f, 3.0f, 0.0f});
  }

  /// The data after the run's summation; the crop-group codes of the two
  /// commodities as given (the commodity contribution rules of NHANES).
  ChronicData Data(const std::string& code, const std::string& group2, const std::string& group1,
                   std::vector<std::string> analysis) const {
    ChronicData data = Loaded();
    data.residue.g_ResidueFileName = WriteResidueFile("hand.R08", {{2, 0.5f}, {1, 0, 1, 1, {{0, 0.2f}}}});
    EXPECT_EQ(ReadChronicResidueFile(data).status, 0);
    data.catalogue.g_CommodityCropGroup[2] = group2;
    data.catalogue.g_CommodityCropGroup[1] = group1;
    data.startUp.g_VersionText = "3.16";
    data.run.g_EndpointCode = code;
    data.run.g_ChronicRfD = 0.05f;
    data.run.g_ChronicNoel = 1.0f;
    data.run.g_QStar = 0.05f;
    data.run.g_CriticalFoodPercent = 5;
    data.run.g_CriticalCropGroupPercent = 10;
    analysis.insert(analysis.begin(), "");
    data.run.g_PopulationAnalysisCode = analysis;
    int16_t status = 0;
    MeanFileError error;
    SumExposure(data, status, error);
    EXPECT_EQ(status, 0) << error.text;
    return data;
  }

  static std::string Reports(ChronicData& data) {
    MeanConsumptionFiles files;
    EXPECT_TRUE(files.Open(data).ok());
    return ComposeCommodityReports(data, files, kNow);
  }
};

TEST(CommodityAnalysisTest, CropGroupTablesOfTheRows) {
  Commodities fixture;
  ChronicData data = fixture.Data("R", "1AB", "7", {});
  AssignCropGroups(data);
  const CommodityCropGroups& t = data.cropGroups;
  EXPECT_EQ(t.g_FoodCropGroups[1], (std::array<int16_t, 4>{3, 2, 3, 4}));
  EXPECT_EQ(t.g_FoodCropGroups[2], (std::array<int16_t, 4>{0, 0, 0, 0}));  // "7" names no group
  EXPECT_EQ(t.g_CropGroupFoods[3], (std::array<int16_t, 3>{0, 1, 1}));
  EXPECT_EQ(t.g_CropGroupFoods[5], (std::array<int16_t, 3>{0, 0, 0}));

  data.catalogue.g_CommodityCropGroup[1] = "6B";
  data.catalogue.g_CommodityCropGroup[2] = "1B";
  AssignCropGroups(data);
  EXPECT_EQ(t.g_FoodCropGroups[1], (std::array<int16_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(t.g_FoodCropGroups[2], (std::array<int16_t, 4>{2, 17, 19, 0}));
  data.catalogue.g_CommodityCropGroup[2] = "6C";
  AssignCropGroups(data);
  EXPECT_EQ(t.g_FoodCropGroups[1], (std::array<int16_t, 4>{2, 17, 20, 0}));
  EXPECT_EQ(t.g_CropGroupFoods[17], (std::array<int16_t, 3>{0, 2, 1}));  // the lower row of the two

  ChronicFixture csfii(0);
  ChronicData old = csfii.Loaded();
  old.residue.g_ResidueFileName = csfii.WriteResidueFile("hand.R98", {{2, 0.5f}});
  ASSERT_EQ(ReadChronicResidueFile(old).status, 0);
  old.catalogue.g_CommodityCropGroup[2] = "13A";
  AssignCropGroups(old);
  EXPECT_EQ(old.cropGroups.g_FoodCropGroups[1], (std::array<int16_t, 4>{2, 30, 31, 0}));
}

TEST(CommodityAnalysisTest, ReportsInPopulationOrderByTheirCodes) {
  Commodities fixture;
  ChronicData data = fixture.Data("R", "O", "O", {"A", "B", "C"});
  const std::vector<std::string> lines = Lines(Commodities::Reports(data));
  std::vector<std::string> order;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].find("Complete commodity contribution analysis for") != std::string::npos) order.push_back("A " + lines[i + 1]);
    if (lines[i].find("Critical Commodity Contribution Analysis for") != std::string::npos) order.push_back("B " + lines[i + 1]);
  }
  // Names centred: 39 - 8 / 2 = 35 blanks; 39 - 6 / 2 = 36.
  EXPECT_EQ(order, (std::vector<std::string>{"A " + std::string(35, ' ') + "Everyone", "B " + std::string(35, ' ') + "Children",
                                             "A " + std::string(36, ' ') + "Adults", "B " + std::string(36, ' ') + "Adults"}));
  EXPECT_EQ(data.report.g_ReportPageNumber, 4);  // every report ends its page; the numbers run on
  EXPECT_EQ(lines.back(), "\f");
}

TEST(CommodityAnalysisTest, CompleteReportOfARfDRun) {
  Commodities fixture;
  // Commodity 2 in groups 2, 3 and 4 ("1AB"), commodity 1 in group 1.
  ChronicData data = fixture.Data("R", "1AB", "O", {"A"});
  const std::string text = Commodities::Reports(data);
  const std::vector<std::string> lines = Lines(text);
  const std::string name1 = fixture.commodity(1).name, name2 = fixture.commodity(2).name;
  const std::vector<std::string> group1 = Between(lines, "Crop Group = Crop Group 1", 10);
  ASSERT_EQ(group1.size(), 10u) << text;
  EXPECT_EQ(group1[1], "                                                          Exposure Analysis    ");
  EXPECT_EQ(group1[6], name1 + " (" + data.rows.g_RowCode[2] + "):");
  const int16_t ff = data.foodforms.g_FfCode[1];
  std::string padded = std::to_string(ff);
  const std::string description = padded + "-" + fixture.catalogue().FoodformDescription(ff);
  // 1.0 g/kg x 0.2 ppm / 1000 = 0.0002 mg/kg bw/day, 0.4 % of the RfD.
  EXPECT_EQ(group1[7], Placed(Placed(Placed(Placed(Placed("   " + description, 31, "  0.200000"), 43, " 1.000"), 50, " 1.000"),
                                     57, "  0.0002000"),
                              70, "      0.4%"));
  EXPECT_EQ(group1[8], "                                                        -----------  ----------");
  EXPECT_EQ(group1[9], Placed(Placed("       Crop group subtotal", 57, "  0.0002000"), 70, "      0.4%"));
  // A commodity in three groups stands in each of them.
  EXPECT_EQ(Count(text, name2 + " ("), 3u);
  const std::vector<std::string> group2 = Between(lines, "Crop Group = Crop Group 2", 10);
  EXPECT_EQ(group2[7], Placed(Placed(Placed(Placed(Placed("   FoodForm N/S", 31, "  0.500000"), 43, " 1.000"), 50, " 1.000"),
                                     57, "  0.0010000"),
                              70, "      2.0%"));
  // The total counts every row once: 0.0012 mg/kg bw/day, 2.4 %.
  const std::vector<std::string> total = Between(lines, Placed(Placed("     Population subgroup total", 57, "  0.0012000"), 70, "      2.4%"), 2);
  ASSERT_EQ(total.size(), 2u) << text;
  EXPECT_EQ(total[1], std::string(79, '-'));
  EXPECT_EQ(Count(text, "Margin of Exposure = NOEL"), 0u);
}

TEST(CompleteReportTest, NoelEndpointsAndTheirCaps) {
  Commodities fixture;
  ChronicData data = fixture.Data("NR", "O", "O", {"", "A"});  // Children: commodity 2 not eaten
  data.run.g_ChronicNoel = 1000;
  const std::string text = Commodities::Reports(data);
  const std::vector<std::string> lines = Lines(text);
  const std::vector<std::string> group = Between(lines, "Crop Group = Crop Group 1", 11);
  ASSERT_EQ(group.size(), 11u) << text;
  EXPECT_EQ(group[7], Placed(Placed(Placed(Placed("   FoodForm N/S", 26, "  0.500000"), 38, " 1.000"), 45, " 1.000"), 52,
                              "  no exposure"));
  // 3.0 x 0.2 / 1000 = 0.0006: a margin of 1,666,667 is capped, the percent
  // of the RfD is 1.2.
  EXPECT_EQ(group[9].substr(25, 25), Placed(Placed("  0.200000", 13, " 1.000"), 20, " 1.000"));
  EXPECT_EQ(group[9].substr(51), "  0.0006000 >1000000    1.2%");
  EXPECT_EQ(group[10], "                                                   ----------- -------- -------");
  EXPECT_EQ(Count(text, "1. Margin of Exposure = NOEL / Dietary Exposure"), 1u);
}

TEST(CriticalReportTest, ListedItemsGroupsAndTheirTotals) {
  Commodities fixture;
  // Commodity 2 in groups 2, 3, 4; commodity 1 in group 1.
  ChronicData data = fixture.Data("R", "1AB", "O", {"B"});
  const float total = data.g_ExposureByColumn[1];
  const float share1 = ItemExposure(1.0f, 0.2f, 1, 1, false) * 100 / total;  // 16.67 %
  data.run.g_CriticalFoodPercent = share1;  // a share equal to the percent is listed
  data.catalogue.g_CropGroupInAll[3] = 0;    // group 3 does not enter the listed total
  const std::string text = Commodities::Reports(data);
  const std::vector<std::string> lines = Lines(text);
  EXPECT_NE(text.find("                 Total Exposure =.0012 mg/kg bw/day\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Foods/Foodforms with exposure contribution > " + numtext::ShortText(share1) + "%"), std::string::npos);
  const std::vector<std::string> group1 = Between(lines, "Crop Group = Crop Group 1", 5);
  ASSERT_EQ(group1.size(), 5u) << text;
  EXPECT_EQ(group1[1], "   " + fixture.commodity(1).name + " (" + data.rows.g_RowCode[2] + "):");
  EXPECT_EQ(group1[2].substr(40), Placed(Placed(Placed("", 1, "   0.0002000"), 17, " 16.67%"), 26, "     0.40%"));
  EXPECT_EQ(group1[3], "--------------------------------------   -----------  ----------  ----------");
  EXPECT_EQ(group1[4], Placed(Placed(Placed("  Total for crop group", 41, "   0.0002000"), 57, " 16.67%"), 66, "     0.40%"));
  const std::vector<std::string> group2 = Between(lines, "Crop Group = Crop Group 2", 5);
  EXPECT_EQ(group2[2], Placed(Placed(Placed("        FoodForm N/S", 41, "   0.0010000"), 57, " 83.33%"), 66, "     2.00%"));
  // Groups 1, 2 and 4 enter the listed total: 0.0002 + 0.001 + 0.001.
  EXPECT_NE(text.find(Placed(Placed(Placed("Total for crop groups listed above:", 41, "   0.0022000"), 57, "183.33%"), 66, "     4.4%")),
            std::string::npos)
      << text;

  // Above the share, commodity 1 is not listed; its group's own share
  // (16.67 %) reaches the crop-group percent: heading and total only.
  data.run.g_CriticalFoodPercent = std::nextafter(share1, 100.0f);
  const std::vector<std::string> again = Lines(Commodities::Reports(data));
  const std::vector<std::string> alone = Between(again, "Crop Group = Crop Group 1", 3);
  ASSERT_EQ(alone.size(), 3u);
  EXPECT_EQ(alone[1].substr(0, 22), "  Total for crop group");
  EXPECT_EQ(alone[2], "");
}

TEST(CriticalReportTest, OnlyGroupsWithoutTheTotalFlagOrNoExposureAtAll) {
  Commodities fixture;
  ChronicData data = fixture.Data("N", "O", "O", {"B", "B"});
  data.catalogue.g_CropGroupInAll[1] = 0;
  data.run.g_CriticalCropGroupPercent = 0.1f;
  const std::string text = Commodities::Reports(data);
  EXPECT_NE(text.find("Crop groups with total exposure contribution > .1%"), std::string::npos);
  EXPECT_NE(text.find("  Total for crop group"), std::string::npos);
  EXPECT_EQ(Count(text, "No critical crop commodities for this case"), 2u);  // both populations
  EXPECT_EQ(Count(text, "1. Margin of Exposure = NOEL / Dietary Exposure"), 2u);

  // A population without exposure gets the short report.
  fixture.SetCommodityMean(2, {0.0f});
  fixture.SetFoodformMean(1, 0, {0.0f});
  ChronicData none = fixture.Data("N", "O", "O", {"B"});
  const std::vector<std::string> lines = Lines(Commodities::Reports(none));
  const std::vector<std::string> end = Between(lines, "                 Total Exposure =. mg/kg bw/day", 4);
  ASSERT_EQ(end.size(), 4u);
  EXPECT_EQ(end[1], "");
  EXPECT_EQ(end[2], "         No exposure for this subpopulation");
  EXPECT_EQ(end[3], "");  // the page-end's filling
  EXPECT_EQ(Count(Commodities::Reports(none), "Margin of Exposure"), 0u);
}

TEST(CriticalReportTest, QStarHeadingAndRisk) {
  Commodities fixture;
  ChronicData data = fixture.Data("Q", "O", "2", {"B"});
  const std::string text = Commodities::Reports(data);
  EXPECT_NE(text.find("      Foodform                           body wt/day|  Exposure |(Q*= .05)\r\n"), std::string::npos);
  // 0.001 x 0.05 = 5E-05 in group 7 ("2").
  EXPECT_NE(text.find(Placed(Placed(Placed("        FoodForm N/S", 41, "   0.0010000"), 56, " 83.33%"), 69, "  5.00E-05")),
            std::string::npos)
      << text;
}

/// Commodities 2 to `last` in one crop group, both reports of the first
/// subpopulation at 50 lines a page, endpoint `code`; with `foodforms`
/// each commodity that has food forms is listed through its first one
/// instead; commodity `heavy` (when not 0) follows them in the group with
/// every food form it has.
ChronicData OneLongGroup(ChronicFixture& fixture, int16_t last, const std::string& code = "R",
                         bool foodforms = false, int16_t heavy = 0) {
  std::vector<HandRow> rows;
  for (int16_t index = 2; index <= last; ++index) {
    if (foodforms && fixture.commodity(index).nFoodforms > 0) {
      rows.emplace_back(index, 1.0f, 1.0f, 1.0f, std::vector<HandFoodform>{{0, 1.0f}});
      fixture.SetFoodformMean(index, 0, {1.0f});
    } else {
      rows.emplace_back(index, 1.0f);
      fixture.SetCommodityMean(index, {1.0f});
    }
  }
  if (heavy != 0) {
    std::vector<HandFoodform> all;
    for (int position = 0; position < fixture.commodity(heavy).nFoodforms; ++position) {
      all.emplace_back(position, 1.0f);
      fixture.SetFoodformMean(heavy, position, {1.0f});
    }
    rows.emplace_back(heavy, 1.0f, 1.0f, 1.0f, all);
  }
  ChronicData data = fixture.Loaded();
  data.residue.g_ResidueFileName = fixture.WriteResidueFile("many.R08", rows);
  EXPECT_EQ(ReadChronicResidueFile(data).status, 0);
  for (int16_t index = 2; index <= last; ++index) data.catalogue.g_CommodityCropGroup[index] = "O";
  if (heavy != 0) data.catalogue.g_CommodityCropGroup[heavy] = "O";
  data.setup.g_LinesPerPage = 50;
  data.run.g_EndpointCode = code;
  data.run.g_ChronicRfD = 1;
  data.run.g_ChronicNoel = 1;
  data.run.g_CriticalFoodPercent = 1;
  data.run.g_CriticalCropGroupPercent = 1;
  data.run.g_PopulationAnalysisCode = {"", "C"};
  int16_t status = 0;
  MeanFileError error;
  SumExposure(data, status, error);
  EXPECT_EQ(status, 0) << error.text;
  return data;
}

/// The number of lines of each page, the form feed's line counted with the
/// page it ends.
std::vector<size_t> PageLengths(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<size_t> lengths;
  size_t start = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "\f") {
      lengths.push_back(i + 1 - start);
      start = i + 1;
    }
  return lengths;
}

/// The report lines of each page before its page number: the form feed's
/// line that ends a page is the first line of the next, as the report
/// counts it.
std::vector<size_t> LinesBeforePageNumbers(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<size_t> counts;
  size_t count = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size() && lines[i + 1] == "\f") {
      counts.push_back(count);
      count = 1;
      ++i;
    } else {
      ++count;
    }
  }
  return counts;
}

TEST(CommodityReportsTest, NoPageRunsPastItsLengthWhereverTheRowsEnd) {
  // Groups whose last row, subtotal and totals fall at every place near a
  // page's end, with and without the footnote of the NOEL endpoints.
  // Food-form rows whose description reaches past the first number column
  // of either report go on over two lines: one food form of each row, or
  // a last commodity of three or more food forms after plain rows.
  int16_t heavy = 41;
  for (ChronicFixture probe; probe.commodity(heavy).nFoodforms < 3;) ++heavy;
  struct Mode {
    bool foodforms;
    int16_t heavy;
  };
  for (const Mode mode : {Mode{false, 0}, Mode{true, 0}, Mode{false, heavy}}) {
    for (const char* code : {"R", "NR"}) {
      // One installation for the code: each longer group only adds means and
      // rewrites the residue file.
      ChronicFixture fixture;
      for (int16_t last = 16; last <= 40; ++last) {
        ChronicData data = OneLongGroup(fixture, last, code, mode.foodforms, mode.heavy);
        for (std::string& word : data.catalogue.g_FoodformAttr3) word = "Concentrate of a long description";
        const std::string text = Commodities::Reports(data);
        if (mode.foodforms || mode.heavy != 0) {
          ASSERT_NE(text.find("Concentrate of a long description\r\n "), std::string::npos);
        }
        // 46 lines fit above the page number of a page of 50.
        for (size_t n : LinesBeforePageNumbers(text))
          EXPECT_LE(n, 46u) << code << " " << last << " " << mode.foodforms << " " << mode.heavy;
      }
    }
  }
}

TEST(CommodityReportsTest, LongGroupsGoOnOnNewPages) {
  ChronicFixture fixture;
  ChronicData data = OneLongGroup(fixture, 31);
  const std::string text = Commodities::Reports(data);
  // 30 rows of two lines each in one group: both reports go on over a
  // second page, the critical one after the row that passed line 44; the
  // totals of each report do not fit on that page and start a page of
  // their own (the critical one under its column header).
  EXPECT_EQ(Count(text, "Crop Group = Crop Group 1 (continued)\r\n"), 1u) << text;
  EXPECT_EQ(Count(text, "Crop Group = Crop Group 1 (cont.)\r\n   Grape, peel 13"), 1u) << text;
  EXPECT_EQ(Count(text, "\f\r\n\r\n     Population subgroup total"), 1u) << text;
  EXPECT_EQ(Count(text, "Crop Group = Crop Group 1 (cont.)\r\n------"), 1u) << text;
  for (int page = 1; page <= 6; ++page)
    EXPECT_EQ(Count(text, std::string(38, ' ') + " " + std::to_string(page) + " \r\n\f\r\n"), 1u) << page;
  EXPECT_EQ(Count(text, "\f"), 6u);
  // A page is filled to line 46, then its number and the form feed; the
  // line the long residue file name goes on to in the header counts like
  // any other.  No page runs past its 50 lines.
  EXPECT_EQ(PageLengths(text), (std::vector<size_t>{48, 47, 47, 47, 47, 47}));

  data.setup.g_PageNumbersYN = "N";
  const std::string plain = Commodities::Reports(data);
  EXPECT_EQ(Count(plain, "\f"), 0u);
  EXPECT_EQ(Lines(plain).size(), 48u + 47 * 5 - 6);  // one empty line for each number and form feed
}

}  // namespace
}  // namespace chronic
