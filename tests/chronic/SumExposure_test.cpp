#include "chronic/SumExposure.h"

#include <gtest/gtest.h>

#include "chronic/ChronicResidueFile.h"
#include "tests/chronic/ChronicFixture.h"

namespace chronic {
namespace {

// Commodity 2 is listed without food forms, commodity 1 through its first
// food form; their records hold known consumptions for the first three
// columns (g/kg bw/day).
struct HandInstallation : ChronicFixture {
  explicit HandInstallation(int dataSet = 2) : ChronicFixture(dataSet) {
    SetCommodityMean(2, {2.0f, 0.0f, 4.0f});
    SetFoodformMean(1, 0, {1.5f, 3.0f, 0.0f});
    // File 1's record of commodity 1 would not match: it must not be read.
    SetMean(1, 1, "99999999", 0, {9, 9, 9});
  }

  ChronicData Summed(const std::vector<HandRow>& rows, bool useAdj2 = false, int16_t* statusOut = nullptr,
                     MeanFileError* errorOut = nullptr) const {
    ChronicData data = Loaded();
    data.residue.g_ResidueFileName = WriteResidueFile("hand.R08", rows);
    EXPECT_EQ(ReadChronicResidueFile(data).status, 0);
    data.run.g_UseSecondAdjustment = useAdj2;
    int16_t status = 0;
    MeanFileError error;
    SumExposure(data, status, error);
    if (statusOut) *statusOut = status;
    if (errorOut) *errorOut = error;
    return data;
  }
};

const std::vector<HandRow> kHandRows = {{2, 0.5f}, {1, 0.9f, 1, 1, {{0, 0.2f, 2.0f}}}};

TEST(SumExposureTest, HandWorkedTotalsPerColumn) {
  HandInstallation hand;
  int16_t status = 0;
  const ChronicData data = hand.Summed(kHandRows, false, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(data.g_ExposureByColumn.size(), 25u);  // columns 1..24 of NHANES records
  // 2.0 g/kg x 0.5 ppm / 1000 = 0.001; 1.5 x 0.2 x 2 / 1000 = 0.0006.
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[1], 0.0016f);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[2], 0.0012f);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[3], 0.002f);
  EXPECT_EQ(data.g_ExposureByColumn[4], 0.0f);
}

TEST(SumExposureTest, SecondFactorOnlyWhenTicked) {
  HandInstallation hand;
  const std::vector<HandRow> rows = {{2, 0.5f, 1, 3.0f}, {1, 0.9f, 1, 1, {{0, 0.2f, 2.0f, 0.0f}}}};
  EXPECT_FLOAT_EQ(hand.Summed(rows, false).g_ExposureByColumn[1], 0.0016f);
  EXPECT_FLOAT_EQ(hand.Summed(rows, true).g_ExposureByColumn[1], 0.003f);  // 0.001 x 3 + 0.0006 x 0
}

TEST(SumExposureTest, ASevenCharacterCodeMatchesWithItsLeadingZero) {
  HandInstallation hand(0);  // CSFII: commodity 10's master code has 7 digits
  ASSERT_EQ(hand.commodity(10).code.back(), ' ');
  hand.SetCommodityMean(10, {1.0f});
  int16_t status = 0;
  const ChronicData data = hand.Summed({{10, 1.0f}}, false, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(data.rows.g_RowCode[1].size(), 8u);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[1], 0.001f);
  EXPECT_EQ(data.g_ExposureByColumn.size(), 34u);  // 33 CSFII columns
}

TEST(SumExposureTest, MismatchedCodesStopWithTheirMessage) {
  HandInstallation hand;
  const std::string code1 = common::NormalCommodityCode(hand.commodity(1).code);
  const std::string code2 = common::NormalCommodityCode(hand.commodity(2).code);

  hand.SetMean(1, 2, "1234567890", 0, {1});
  int16_t status = 0;
  MeanFileError error;
  hand.Summed(kHandRows, false, &status, &error);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(error.text, "MEAN FILE ERROR: 1234567890 <> " + code2 + ". Please call the supplier of this program.");

  hand.SetCommodityMean(2, {1});
  const int record = hand.FoodformRecord(1, 0);
  const int16_t code = hand.catalogue().foodforms[static_cast<size_t>(record - 1)].code;
  hand.SetMean(2, record, hand.commodity(1).code, static_cast<int16_t>(code + 1), {1});
  hand.Summed(kHandRows, false, &status, &error);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(error.text, "MEAN FILE ERROR: " + std::to_string(code + 1) + " <> " + std::to_string(code) +
                            ". Please call the supplier of this program.");

  hand.SetMean(2, record, "5555555555", code, {1});
  hand.Summed(kHandRows, false, &status, &error);
  EXPECT_EQ(error.text, "MEAN FILE ERROR: 5555555555 <> " + code1 + ". Please call the supplier of this program.");
}

TEST(SumExposureTest, BlankRecordsAddNothingAndEndTheirCommodity) {
  HandInstallation hand;
  ASSERT_GE(hand.commodity(3).nFoodforms, 2);
  hand.SetFoodformMean(3, 1, {10.0f});
  const std::vector<HandRow> rows = {{2, 0.5f}, {3, 0, 1, 1, {{0, 1.0f}, {1, 1.0f}}}};
  // Commodity 2 blank in file 1: it adds nothing, without a message.
  hand.SetMean(1, 2, "", 0, {7});
  // The first food form of commodity 3 blank: the second is left out too.
  hand.SetMean(2, hand.FoodformRecord(3, 0), "  ", 0, {7});
  int16_t status = 0;
  const ChronicData data = hand.Summed(rows, false, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(data.g_ExposureByColumn[1], 0.0f);
}

TEST(SumExposureTest, AFoodFormThatIsNotTheCommoditysAddsNothing) {
  HandInstallation hand;
  int16_t status = 0;
  const ChronicData data = hand.Summed({{1, 0.9f, 1, 1, {{0, 1.0f, 1, 1, 999}}}}, false, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(data.foodforms.g_FfMasterRecord[1], 0);
  EXPECT_EQ(data.g_ExposureByColumn[1], 0.0f);
}

TEST(SumExposureTest, ASecondCallStartsFromZero) {
  HandInstallation hand;
  ChronicData data = hand.Summed(kHandRows);
  int16_t status = 0;
  MeanFileError error;
  SumExposure(data, status, error);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[1], 0.0016f);
}

TEST(SumExposureTest, ItemExposureRoundsOnceFromDouble) {
  // The product and the division in double, one rounding to single.
  const float e = ItemExposure(0.3f, 0.7f, 1.1f, 2.0f, false);
  EXPECT_EQ(e, static_cast<float>(static_cast<double>(0.3f) * 0.7f * 1.1f / 1000.0));
  EXPECT_EQ(ItemExposure(0.3f, 0.7f, 1.1f, 2.0f, true), e * 2.0f);
}

}  // namespace
}  // namespace chronic
