/*
 * Checks the summation of chronic exposure against totals worked by hand, and its refusal of mean
 * files that do not fit the catalogue. The fixture puts known consumptions into the mean files;
 * its helper writes a residue file, reads it back and sums over freshly loaded data. A test
 * therefore changes records or file lengths after building the fixture and before calling the
 * helper, then judges the returned data, the status and the error text.
 */
#include "chronic/SumExposure.h"

#include <filesystem>
#include <functional>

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

  // Each call loads anew, so a test can damage or repair the mean files between calls on one
  // fixture. The read is checked with EXPECT because ASSERT compiles only in functions that return
  // void.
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

// The 0.9 ppm on commodity 1's own row takes no part in the expected totals: its food form brings
// 0.2 ppm and a factor of 2.
const std::vector<HandRow> kHandRows = {{2, 0.5f}, {1, 0.9f, 1, 1, {{0, 0.2f, 2.0f}}}};

TEST(SumExposureTest, HandWorkedTotalsPerColumn) {
  HandInstallation hand;
  int16_t status = 0;
  const ChronicData data = hand.Summed(kHandRows, false, &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(data.g_ExposureByColumn.size(), 25u);  // columns 1..24 of NHANES records
  // 2.0 g/kg x 0.5 ppm / 1000 = 0.001; 1.5 x 0.2 x 2 / 1000 = 0.0006.
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[1], 0.0016f);
  // Column 2 has only the food form, 3.0 x 0.2 x 2 / 1000; column 3 has only commodity 2, 4.0 x
  // 0.5 / 1000.
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[2], 0.0012f);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[3], 0.002f);
  EXPECT_EQ(data.g_ExposureByColumn[4], 0.0f);
}

TEST(SumExposureTest, SecondFactorOnlyWhenTicked) {
  HandInstallation hand;
  // The second factors are 3 for commodity 2 and 0 for the food form, so applying them without the
  // tick would change the first total below.
  const std::vector<HandRow> rows = {{2, 0.5f, 1, 3.0f}, {1, 0.9f, 1, 1, {{0, 0.2f, 2.0f, 0.0f}}}};
  EXPECT_FLOAT_EQ(hand.Summed(rows, false).g_ExposureByColumn[1], 0.0016f);
  EXPECT_FLOAT_EQ(hand.Summed(rows, true).g_ExposureByColumn[1], 0.003f);  // 0.001 x 3 + 0.0006 x 0
}

TEST(SumExposureTest, ASevenCharacterCodeMatchesWithItsLeadingZero) {
  HandInstallation hand(0);  // CSFII: commodity 10's master code has 7 digits
  // The trailing blank shows that this entry really is a short code; with eight digits the test
  // would prove nothing.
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

  // Commodity 2 comes first in the rows, so its record must match again before the summation can
  // get as far as commodity 1's food form.
  hand.SetCommodityMean(2, {1});
  const int record = hand.FoodformRecord(1, 0);
  // Records count from 1 and the catalogue vector from 0, hence the minus one.
  const int16_t code = hand.catalogue().foodforms[static_cast<size_t>(record - 1)].code;
  hand.SetMean(2, record, hand.commodity(1).code, static_cast<int16_t>(code + 1), {1});
  hand.Summed(kHandRows, false, &status, &error);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(error.text, "MEAN FILE ERROR: " + std::to_string(code + 1) + " <> " + std::to_string(code) +
                            ". Please call the supplier of this program.");

  // The food form code matches again and only the commodity code differs, so the message compares
  // commodity codes this time.
  hand.SetMean(2, record, "5555555555", code, {1});
  hand.Summed(kHandRows, false, &status, &error);
  EXPECT_EQ(error.text, "MEAN FILE ERROR: 5555555555 <> " + code1 + ". Please call the supplier of this program.");
}

TEST(SumExposureTest, BlankRecordsAddNothingAndEndTheirCommodity) {
  HandInstallation hand;
  ASSERT_GE(hand.commodity(3).nFoodforms, 2);
  // Were the second food form still summed, column 1 would show 10.0 x 1.0 / 1000 = 0.01.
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

TEST(SumExposureTest, ADamagedMeanFileIsNamedAndStopsTheSummation) {
  const std::string supplier = ". Please call the supplier of this program.";
  struct Case {
    const char* what;
    int file;
    std::function<void(HandInstallation&, const std::string&)> spoil;
    std::string damage;  // after "<file> is damaged: "
  };
  const auto resize = [](int64_t records, int64_t extra) {
    // Captures by value, because the inner lambda runs long after the call that made it has
    // returned.
    return [=](HandInstallation&, const std::string& name) {
      std::filesystem::resize_file(name, static_cast<uintmax_t>(records * 110 + extra));
    };
  };
  // Supplies the record counts for the table. Each case then spoils a fixture of its own, so
  // damage is not carried into the next one.
  HandInstallation probe;
  const int64_t n = probe.support.g_NCommodities, k = probe.support.g_NFoodforms;
  auto length = [](int64_t bytes, int64_t count, const std::string& kind) {
    return "it holds " + std::to_string(bytes) + " bytes, not the " + std::to_string(count * 110) + " bytes of the " +
           std::to_string(count) + " " + kind + " records that the support file counts";
  };
  const Case cases[] = {
      {"empty", 1, resize(0, 0), length(0, n, "commodity")},
      {"a record short", 2, resize(k - 1, 0), length((k - 1) * 110, k, "food-form")},
      {"cut inside a record", 2, resize(k - 1, 60), length((k - 1) * 110 + 60, k, "food-form")},
      {"a byte too long", 1, resize(n, 1), length(n * 110 + 1, n, "commodity")},
      {"letters for a code", 1,
       [](HandInstallation& h, const std::string&) { h.SetMean(1, 2, "AAAAAAAAAA", 0, {1}); },
       "record 2 holds a commodity code that is neither blank nor digits"},
      {"a code with a letter", 2,
       [](HandInstallation& h, const std::string&) { h.SetMean(2, h.FoodformRecord(1, 0), "12345x", 0, {1}); },
       "record " + std::to_string(probe.FoodformRecord(1, 0)) +
           " holds a commodity code that is neither blank nor digits"},
  };
  for (const Case& c : cases) {
    HandInstallation hand;
    const std::string name = c.file == 1 ? hand.support.g_CommodityMeanFileName : hand.support.g_FoodformMeanFileName;
    c.spoil(hand, name);
    int16_t status = 0;
    MeanFileError error;
    hand.Summed(kHandRows, false, &status, &error);
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_EQ(error.text, "MEAN FILE ERROR: " + name + " is damaged: " + c.damage + supplier) << c.what;
  }
}

TEST(SumExposureTest, AFoodFormThatIsNotTheCommoditysAddsNothing) {
  HandInstallation hand;
  int16_t status = 0;
  // Food form code 999 finds no master record. With a matching code column 1 would hold 1.5 x 1.0
  // / 1000 = 0.0015.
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
  // Totals kept from the first call would give 0.0032 in column 1.
  SumExposure(data, status, error);
  EXPECT_FLOAT_EQ(data.g_ExposureByColumn[1], 0.0016f);
}

TEST(SumExposureTest, ItemExposureRoundsOnceFromDouble) {
  // The product and the division in double, one rounding to single.
  const float e = ItemExposure(0.3f, 0.7f, 1.1f, 2.0f, false);
  // The cast of the first factor makes the whole chain double. The comparison is exact, since a
  // tolerance would hide an extra rounding.
  EXPECT_EQ(e, static_cast<float>(static_cast<double>(0.3f) * 0.7f * 1.1f / 1000.0));
  // Doubling a float is exact in binary, so this comparison needs no tolerance either.
  EXPECT_EQ(ItemExposure(0.3f, 0.7f, 1.1f, 2.0f, true), e * 2.0f);
}

}  // namespace
}  // namespace chronic
