// The mean-consumption family of the generated installation, read back
// with the chronic program's reader and checked against the survey panel:
// every value is the sample-weighted mean over the column's members.
#include "tools/make-installation/MeanConsumptionFiles.h"

#include <gtest/gtest.h>

#include "chronic/MeanConsumptionFile.h"
#include "common/MasterLists.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

// The weighted mean of one record and column, worked out afresh.
double PanelMean(const std::vector<PanelParticipant>& panel, bool foodform, int record, int column) {
  double sum = 0, weights = 0;
  for (const PanelParticipant& p : panel) {
    if (std::find(p.columns.begin(), p.columns.end(), column) == p.columns.end()) continue;
    weights += p.weight;
    for (const auto& [r, grams] : foodform ? p.foodformIntake : p.commodityIntake)
      if (r == record) sum += p.weight * grams;
  }
  return weights > 0 ? sum / weights : 0;
}

TEST(MeanConsumptionFilesTest, RecordsHoldTheWeightedMeansOfThePanel) {
  for (int dataSet : {0, 2}) {
    testing_support::TempInstallation folder(dataSet, 25);
    const Catalogue& c = folder.catalogue();
    Options options;
    options.dataSet = dataSet;
    options.persons = 25;
    const std::vector<PanelParticipant> panel = MakeConsumptionPanel(options, c);
    ASSERT_EQ(panel.size(), 25u);
    const int columns = ConsumptionColumns(dataSet);
    EXPECT_EQ(columns, dataSet == 0 ? 33 : 24);

    chronic::MeanConsumptionFile commodities, foodforms;
    ASSERT_TRUE(commodities.Open(kCommodityMeanFile, static_cast<int16_t>(dataSet)).ok());
    ASSERT_TRUE(foodforms.Open(kFoodformMeanFile, static_cast<int16_t>(dataSet)).ok());
    chronic::MeanConsumptionRecord record;
    EXPECT_FALSE(commodities.Read(c.nCommodities() + 1, record).ok());
    EXPECT_FALSE(foodforms.Read(c.nFoodforms() + 1, record).ok());
    for (const Commodity& m : c.commodities) {
      ASSERT_TRUE(commodities.Read(m.index, record).ok());
      EXPECT_EQ(common::NormalCommodityCode(record.code), common::NormalCommodityCode(m.code));
      for (int k = 1; k <= columns; k += 7)
        EXPECT_FLOAT_EQ(record.consumption[k - 1], static_cast<float>(PanelMean(panel, false, m.index, k)));
      // A commodity's consumption is that of all its food forms together.
      double forms = 0;
      chronic::MeanConsumptionRecord form;
      for (int f = m.firstFoodform; f < m.firstFoodform + m.nFoodforms; ++f) {
        ASSERT_TRUE(foodforms.Read(f, form).ok());
        EXPECT_EQ(form.code, record.code);
        EXPECT_EQ(form.foodformCode, c.foodforms[static_cast<size_t>(f - 1)].code);
        EXPECT_FLOAT_EQ(form.consumption[0], static_cast<float>(PanelMean(panel, true, f, 1)));
        forms += form.consumption[0];
      }
      if (m.nFoodforms > 0) EXPECT_NEAR(record.consumption[0], forms, 1e-5 * (1 + forms)) << m.index;
    }
  }
}

TEST(MeanConsumptionFilesTest, EveryoneIsInTheFirstColumnAndEatsOnBothDays) {
  Options options;
  options.persons = 200;
  const Catalogue c = MakeCatalogue(options);
  for (const PanelParticipant& p : MakeConsumptionPanel(options, c)) {
    ASSERT_FALSE(p.columns.empty());
    EXPECT_EQ(p.columns.front(), 1);
    EXPECT_GT(p.weight, 0);
    double total = 0;
    for (const auto& [index, grams] : p.commodityIntake) total += grams;
    // 5 to 30 items a day of 0.01 to 5 g/kg bw each, over two days.
    EXPECT_GE(total, 5 * 2 * 0.01 / 2);
    EXPECT_LE(total, 30 * 2 * 5.0 / 2);
  }
}

}  // namespace
}  // namespace installation
