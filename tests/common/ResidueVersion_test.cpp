/*
 * Checks how a residue file's version token is judged against the reader's data set and its own
 * version base. CheckResidueVersion gives a verdict, the token as taken, the base cut from it, the
 * notices to show and a sentence naming the file's survey where that differs. The tables run one
 * token per row through it. Data sets 0 and 1 refuse a foreign file with a notice, whereas data
 * set 2 answers with a verdict and leaves the notices empty.
 */
#include "common/ResidueVersion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
  // Old tokens are replaced by their later form: VIVU becomes VIVU1 with a notice, and VIVUMC3
  // becomes 03-08-dMCNH2 without one. For data set 2 the base is what remains without MC and NH2,
  // so 04-01-cMCNH2 gives 04-01-c. An NH1 ending stays in the base, as in 05-10-aNH1. The base is
  // filled in for the two "other" verdicts and is empty in the remaining rows.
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
      {2, "VIVU1", VersionVerdict::kOtherSurvey, "VIVU1", "VIVU1", {}},
      {2, "VIVUMC", VersionVerdict::kOtherSurvey, "VIVUMC", "VIVU", {}},
      {2, "05-10-aNH1", VersionVerdict::kOtherSurvey, "05-10-aNH1", "05-10-aNH1", {}},
      {7, "anything", VersionVerdict::kUnknownDataSet, "anything", "", {}},
  };
  for (const Case& c : cases) {
    const ResidueVersion v = CheckResidueVersion(c.dataSet, "05-10-a", c.token);
    EXPECT_EQ(v.verdict, c.verdict) << c.dataSet << " " << c.token;
    EXPECT_EQ(v.token, c.taken) << c.token;
    EXPECT_EQ(v.versionBase, c.base) << c.token;
    // Comparing whole lists of titles also fails on an extra, missing or reordered notice.
    std::vector<std::string> titles;
    for (const ResidueFileNotice& n : v.notices) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles) << c.token;
  }
}

TEST(ResidueVersionTest, EarlyTwoDayTokensBelongToTheirOwnVersion) {
  // The same token is kOtherVersion in the table above, where the reader's base is 05-10-a. Here
  // the base is 03-08-d, which matches the token after its replacement.
  const ResidueVersion v = CheckResidueVersion(2, "03-08-d", "VIVUMC3");
  EXPECT_EQ(v.verdict, VersionVerdict::kAccepted);
  EXPECT_EQ(v.token, "03-08-dMCNH2");
  const ResidueVersion invalid = CheckResidueVersion(0, "", "VIVU3");
  ASSERT_EQ(invalid.notices.size(), 1u);
  EXPECT_EQ(invalid.notices[0].text,
            "This is an invalid R98 file. This file is of the NHANES two-day survey (data set 2); this installation "
            "is of the CSFII survey (data set 0).");
  EXPECT_TRUE(invalid.notices[0].exclamation);
}

TEST(ResidueVersionTest, AFileOfAnotherSurveyIsSaidToBeSo) {
  const std::string csfii = "the CSFII survey (data set 0)";
  const std::string oneDay = "the NHANES one-day survey (data set 1)";
  const std::string twoDay = "the NHANES two-day survey (data set 2)";
  // Tokens are matched with their case, so "vivu1" belongs to no survey, and neither does NEWMC96.
  // Data set 7 must have an empty file text, because the names below cover just 0 to 2.
  const struct {
    int16_t dataSet;
    const char* token;
    std::string file;  ///< empty: the reader's own survey, or no survey's token
  } cases[] = {
      {0, "VIVU1", ""},         {0, "VIVU", ""},         {0, "VIVU3", twoDay},   {0, "05-10-aMCNH2", twoDay},
      {0, "05-10-aNH1", oneDay}, {0, "NEWMC96", ""},     {1, "05-10-aNH1", ""},  {1, "VIVUMC1", csfii},
      {1, "05-10-aNH2", twoDay}, {2, "04-01-cNH2", ""},  {2, "VIVUMC3", ""},     {2, "VIVU1", csfii},
      {2, "VIVUMC", csfii},      {2, "05-10-aNH1", oneDay}, {2, "vivu1", ""},    {7, "VIVU1", ""},
  };
  const std::string installations[] = {csfii, oneDay, twoDay};
  for (const auto& c : cases) {
    const ResidueVersion v = CheckResidueVersion(c.dataSet, "05-10-a", c.token);
    // The installation name is looked up only when a sentence is expected, which keeps data set 7
    // from indexing past the three names.
    const std::string sentence =
        c.file.empty() ? "" : " This file is of " + c.file + "; this installation is of " + installations[c.dataSet] + ".";
    EXPECT_EQ(v.otherSurvey, sentence) << c.dataSet << " " << c.token;
    // Where the reader's own rules refuse the file, the refusal carries it.
    if (!sentence.empty() && c.dataSet != 2) {
      // An assertion rather than an expectation, because the next line reads the first notice.
      ASSERT_EQ(v.notices.size(), 1u) << c.token;
      const std::string& refusal = v.notices[0].text;
      // Compares the end of the refusal with the sentence. The minimum keeps the start position
      // from wrapping below zero: a refusal shorter than the sentence is compared whole and fails
      // as a mismatch instead of throwing.
      EXPECT_EQ(refusal.substr(refusal.size() - std::min(refusal.size(), sentence.size())), sentence);
    }
  }
  EXPECT_EQ(CheckResidueVersion(1, "05-10-a", "VIVU1").notices[0].text,
            "Can't read residue files made with 1-day NHANES database at present. This file is of " + csfii +
                "; this installation is of " + oneDay + ".");
  // The converter reads CSFII files in a two-day installation.
  EXPECT_EQ(CheckResidueVersion(0, "", "05-10-aNH2", VersionReader::kConverter).notices[0].text,
            "This is an invalid R98 file. This file is of " + twoDay + "; the converter reads files of " + csfii + ".");
}

}  // namespace
}  // namespace common
