#include "common/ResidueVersion.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(ResidueVersionTest, TokensOfEveryDataSet) {
  struct Case {
    int16_t dataSet;
    const char* token;
    VersionVerdict verdict;
    const char* taken;
    const char* base;
    std::vector<std::string> titles;
  };
  const std::string oldR98 = "R98 File Update Not Completed";
  const std::string invalid = "Reading R98 file";
  const std::string oneDay = "Reading 1-day NHANES residue file.";
  const Case cases[] = {
      {0, "VIVU1", VersionVerdict::kAccepted, "VIVU1", "", {}},
      {0, "VIVUMC1", VersionVerdict::kAccepted, "VIVUMC1", "", {}},
      {0, "VIVU", VersionVerdict::kAccepted, "VIVU1", "", {oldR98}},
      {0, "VIVUMC", VersionVerdict::kAccepted, "VIVUMC1", "", {oldR98}},
      {0, "VIVU3", VersionVerdict::kRefused, "VIVU3", "", {invalid}},
      {0, "05-10-aNH2", VersionVerdict::kRefused, "05-10-aNH2", "", {invalid}},
      {1, "05-10-aNH1", VersionVerdict::kRefused, "05-10-aNH1", "", {oneDay}},
      {1, "VIVU1", VersionVerdict::kRefused, "VIVU1", "", {oneDay}},
      {2, "05-10-aNH2", VersionVerdict::kAccepted, "05-10-aNH2", "", {}},
      {2, "05-10-aMCNH2", VersionVerdict::kAccepted, "05-10-aMCNH2", "", {}},
      {2, "04-01-cMCNH2", VersionVerdict::kOtherVersion, "04-01-cMCNH2", "04-01-c", {}},
      {2, "04-01-cNH2", VersionVerdict::kOtherVersion, "04-01-cNH2", "04-01-c", {}},
      {2, "VIVUMC3", VersionVerdict::kOtherVersion, "03-08-dMCNH2", "03-08-d", {}},
      {7, "anything", VersionVerdict::kUnknownDataSet, "anything", "", {}},
  };
  for (const Case& c : cases) {
    const ResidueVersion v = CheckResidueVersion(c.dataSet, "05-10-a", c.token);
    EXPECT_EQ(v.verdict, c.verdict) << c.dataSet << " " << c.token;
    EXPECT_EQ(v.token, c.taken) << c.token;
    EXPECT_EQ(v.versionBase, c.base) << c.token;
    std::vector<std::string> titles;
    for (const ResidueFileNotice& n : v.notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles) << c.token;
  }
}

TEST(ResidueVersionTest, EarlyTwoDayTokensBelongToTheirOwnVersion) {
  const ResidueVersion v = CheckResidueVersion(2, "03-08-d", "VIVUMC3");
  EXPECT_EQ(v.verdict, VersionVerdict::kAccepted);
  EXPECT_EQ(v.token, "03-08-dMCNH2");
  const ResidueVersion invalid = CheckResidueVersion(0, "", "VIVU3");
  ASSERT_EQ(invalid.notices.size(), 1u);
  EXPECT_EQ(invalid.notices[0].text, "This is an invalid R98 file.");
  EXPECT_TRUE(invalid.notices[0].exclamation);
}

}  // namespace
}  // namespace common
