// The mean-consumption family of the generated installation, read back
// with the chronic program's reader and checked against the generated
// survey: every value is the sample-weighted mean, over the population's
// members, of the participants' daily grams per kilogram of body weight.
#include "tools/make-installation/MeanConsumptionFiles.h"

#include <gtest/gtest.h>

#include "acute/engine/PersonCodes.h"
#include "acute/engine/PopulationCodeTable.h"
#include "chronic/MeanConsumptionFile.h"
#include "common/MasterLists.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {
namespace {

// The weighted mean of population k's consumption of the food forms
// first..last, worked out from the survey's participants.
double SurveyMean(const Survey& survey, int dataSet, int k, int first, int last) {
  const int16_t flag = static_cast<int16_t>(dataSet);
  double sum = 0, weights = 0;
  for (const auto& households : survey.files) {
    for (const SurveyHousehold& household : households) {
      acute::PersonCodes codes{};
      acute::SetHouseholdCodes(flag, household.header, codes);
      for (const SurveyPerson& person : household.persons) {
        if (!person.hasIntake) continue;
        acute::SetPersonCodes(flag, person.person, person.days, codes);
        const acute::PopulationCode test = acute::StandardPopulationCode(flag, static_cast<int16_t>(k));
        if (k != 1 && codes[static_cast<size_t>(test.code)] != test.value) continue;
        double grams = 0;
        for (const auto& day : person.dailyItems)
          for (const common::IntakeFoodItem& item : day)
            if (item.FoodformIndex >= first && item.FoodformIndex <= last) grams += item.AmountGrams;
        weights += person.person.SampleWeight;
        sum += person.person.SampleWeight * grams / person.days.BodyWeightKg / SurveyDays(dataSet);
      }
    }
  }
  return weights > 0 ? sum / weights : 0;
}

TEST(MeanConsumptionFilesTest, RecordsHoldTheSurveysWeightedMeans) {
  for (int dataSet : {0, 2}) {
    testing_support::TempInstallation folder(dataSet, 60);
    const Catalogue& c = folder.catalogue();
    Options options;
    options.dataSet = dataSet;
    options.persons = 60;
    const Survey survey = MakeSurvey(options, c);
    const int columns = ConsumptionColumns(dataSet);
    EXPECT_EQ(columns, dataSet == 0 ? 33 : 24);

    chronic::MeanConsumptionFile commodities, foodforms;
    ASSERT_TRUE(commodities.Open(kCommodityMeanFile, static_cast<int16_t>(dataSet)).ok());
    ASSERT_TRUE(foodforms.Open(kFoodformMeanFile, static_cast<int16_t>(dataSet)).ok());
    chronic::MeanConsumptionRecord record, form;
    EXPECT_FALSE(commodities.Read(c.nCommodities() + 1, record).ok());
    EXPECT_FALSE(foodforms.Read(c.nFoodforms() + 1, record).ok());
    int eaten = 0;
    for (const Commodity& m : c.commodities) {
      ASSERT_TRUE(commodities.Read(m.index, record).ok());
      EXPECT_EQ(common::NormalCommodityCode(record.code), common::NormalCommodityCode(m.code));
      const int last = m.firstFoodform + m.nFoodforms - 1;
      for (int k = 1; k <= columns; k += m.index % 5 + 1)
        EXPECT_FLOAT_EQ(record.consumption[k - 1], static_cast<float>(SurveyMean(survey, dataSet, k, m.firstFoodform, last)))
            << m.index << " " << k;
      if (record.consumption[0] > 0) ++eaten;
      for (int f = m.firstFoodform; f <= last && m.index % 7 == 0; ++f) {
        ASSERT_TRUE(foodforms.Read(f, form).ok());
        EXPECT_EQ(form.code, record.code);  // the record of a food form names its commodity
        EXPECT_EQ(form.foodformCode, c.foodforms[static_cast<size_t>(f - 1)].code);
        EXPECT_FLOAT_EQ(form.consumption[0], static_cast<float>(SurveyMean(survey, dataSet, 1, f, f)));
      }
    }
    EXPECT_GT(eaten, 50);  // the survey eats many of the commodities
  }
}

}  // namespace
}  // namespace installation
