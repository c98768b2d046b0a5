/*
 * Checks the support file made of named keys: values are composed to text and read back, with or
 * without the water keys at its end. A flag given to ReadSorvSupportText says whether those keys
 * are required. On a missing key the result names the key the reader was looking for, and values
 * read before it stay in place.
 */
#include "common/SorvSupportFile.h"

#include <gtest/gtest.h>

namespace common {
namespace {

SorvSupportValues Sample() {
  SorvSupportValues v;
  v.g_MakeCode = "05-10-a";
  v.g_NSetsIntakeData = 3;
  // Lists are numbered from 1 with an empty element 0, so three intake sets make four elements.
  v.g_Exp4Fl = {"", "exp4n1.ran", "exp4n2.ran", "exp4n3.ran"};
  v.g_FirstHHIDNHANES = 101;
  v.g_LastHHIDNHANES = 140;
  v.g_FirstPIDNHANES = 1;
  v.g_LastPIDNHANES = 40;
  v.g_SurveyName = "NHANES 2003-2008";
  v.g_HighRACIndex = 600;
  v.g_NRAC = 598;
  v.g_NRACFF = 1200;
  v.g_Flx = {"", "racmaster.ran", "ffmaster.ran", "pidindex.ran", "seqnindex.ran"};
  v.g_WaterFFDirectAll = 1100;
  v.g_WaterFFIndirectAll = 1101;
  v.g_NFFWaterIndirect = 4;
  v.g_WaterFFDirectTap = 1105;
  v.g_WaterFFDirectBottled = 1106;
  return v;
}

// Leaves the water values out, because a read without the water keys is compared here too.
void ExpectSame(const SorvSupportValues& a, const SorvSupportValues& b) {
  EXPECT_EQ(a.g_MakeCode, b.g_MakeCode);
  EXPECT_EQ(a.g_Exp4Fl, b.g_Exp4Fl);
  EXPECT_EQ(a.g_FirstHHIDNHANES, b.g_FirstHHIDNHANES);
  EXPECT_EQ(a.g_LastHHIDNHANES, b.g_LastHHIDNHANES);
  EXPECT_EQ(a.g_FirstPIDNHANES, b.g_FirstPIDNHANES);
  EXPECT_EQ(a.g_LastPIDNHANES, b.g_LastPIDNHANES);
  EXPECT_EQ(a.g_SurveyName, b.g_SurveyName);
  EXPECT_EQ(a.g_HighRACIndex, b.g_HighRACIndex);
  EXPECT_EQ(a.g_NRAC, b.g_NRAC);
  EXPECT_EQ(a.g_NRACFF, b.g_NRACFF);
  EXPECT_EQ(a.g_Flx, b.g_Flx);
}

TEST(SorvSupportFileTest, AComposedFileReadsBackWithAndWithoutTheWaterKeys) {
  const std::string text = ComposeSorvSupportFile(Sample(), "synthetic installation");
  SorvSupportValues all;
  ASSERT_TRUE(ReadSorvSupportText(text, true, all).ok());
  ExpectSame(all, Sample());
  EXPECT_EQ(all.g_WaterFFDirectAll, 1100);
  EXPECT_EQ(all.g_NFFWaterIndirect, 4);
  EXPECT_EQ(all.g_WaterFFDirectBottled, 1106);
  // The generator stops after the lookup files.
  SorvSupportValues generator;
  // Cuts the text at the first water key. With false this is no failure, and the water values keep
  // their 0.
  ASSERT_TRUE(ReadSorvSupportText(text.substr(0, text.find("g_WaterFF")), false, generator).ok());
  ExpectSame(generator, Sample());
  EXPECT_EQ(generator.g_WaterFFDirectAll, 0);
}

TEST(SorvSupportFileTest, KeyNamesOfTheMessages) {
  EXPECT_EQ(SorvKeyName(SorvKey::kMakeCode), "g_MakeCode");
  // Names in messages carry the list number and, for some keys, a type sign. The search word is a
  // lower-case form without the g_ prefix.
  EXPECT_EQ(SorvKeyName(SorvKey::kExp4Fl, 3), "g_Exp4Fl$(3)");
  EXPECT_EQ(SorvKeyName(SorvKey::kFlx, 2), "g_Flx$(2)");
  EXPECT_EQ(SorvKeyName(SorvKey::kLastPIDNHANES), "g_LastPIDNHANES&");
  EXPECT_STREQ(SorvKeySearchWord(SorvKey::kNRAC), "nrac");
  SorvSupportValues v;
  // The key is found in lower case and with a $ after it. The read then stops at the second key,
  // g_NSetsIntakeData, having already stored "x".
  const SorvSupportRead read = ReadSorvSupportText("g_makecode$ = x\r\n", true, v);
  EXPECT_EQ(read.failure, SorvSupportFailure::kMissingKey);
  EXPECT_EQ(read.keyName, "g_NSetsIntakeData");
  EXPECT_EQ(v.g_MakeCode, "x");
}

}  // namespace
}  // namespace common
