/*
 * Checks the cohort size report in three parts: counting the participants of the listed cohort
 * codes, deriving the matching file's name from that of the documentation file, and composing the
 * text. The composed report is compared as one string with its CR LF line ends, so a changed blank
 * or comma fails the test. The time is part of the input, which keeps the expected text fixed.
 */
#include "matching/SizeReport.h"

#include <gtest/gtest.h>

namespace matching {
namespace {

TEST(SizeReportTest, MembersOfEachCodeAndTheMatchingFilesName) {
  std::vector<PidDemogLine> lines(5);
  const char* codes[] = {"8100000", "8200000", "8100000", "9999999", "8100000"};
  for (size_t i = 0; i < lines.size(); ++i) lines[i].code = codes[i];
  // The counts come back in the order of the code list. A listed code without participants gets 0,
  // and the code 9999999, which is not listed, is counted nowhere, so the counts add up to 4 for 5
  // lines.
  EXPECT_EQ(CountCohortMembers({"7000000", "8100000", "8200000"}, lines), (std::vector<int16_t>{0, 3, 1}));
  // The extension is replaced whatever its case, and the rest of the path is kept.
  EXPECT_EQ(MatchFileNameFor("/w/Run 1.DMXN"), "/w/Run 1.DMFN");
  EXPECT_EQ(MatchFileNameFor("/w/run.dmxn"), "/w/run.DMFN");
}

TEST(SizeReportTest, TheReportLineByLine) {
  SizeReportInput in;
  in.now = {2008, 7, 4, 13, 5, 9};
  in.docFileName = "/w/Run.DMXN";
  // The first index is the age group, counted from 1. A group without criteria prints an empty
  // list. Group 1's line ends without a comma, while the terciles in group 8 leave one behind.
  in.criteria.used[1][kSex] = true;
  in.criteria.used[1][kBreastFed] = true;
  in.criteria.used[8][kEthnicity] = true;
  in.criteria.used[8][kIncome] = true;
  in.criteria.used[8][kBodyMass] = true;
  in.list = {"1100010", "1200020", "8000000"};
  // The sizes run parallel to the codes; 2 + 10 + 125 = 137 is the total line.
  in.sizes = {2, 10, 125};
  in.useWeights = true;
  const std::string expected =
      "NCohorts.tmp generated at Date/Time = 07-04-2008/13:05:09\r\n"
      "\r\n"
      "DMXN filename = /w/Run.DMXN\r\n"
      "Corresponding DMFN filename (when generated) will be /w/Run.DMFN\r\n"
      "\r\n"
      "Demographic cohorts (by age group) based on:\r\n"
      "Age Group # 1 (Infants <6m): Sex,  Breastfed\r\n"
      "Age Group # 2 (Infants 6m+): \r\n"
      "Age Group # 3 (1-2 years): \r\n"
      "Age Group # 4 (3-5 years): \r\n"
      "Age Group # 5 (6-12 years): \r\n"
      "Age Group # 6 (13-19 years): \r\n"
      "Age Group # 7 (20-30 years): \r\n"
      "Age Group # 8 (30+ years): Ethnicity,  Household Income,  Body Mass Terciles,  \r\n"
      "\r\n"
      "Seven-digit cohort code guide: (0 at any place means this criteria not used)\r\n"
      "First digit--Age: 1=0-5 mnths, 2=6-12 mnths, 3=1-2 yrs; 4=3-5 yrs; 5=6-12 yrs; 6=13-19 yrs; 7=20-30 yrs, "
      "8=30+ yrs\r\n"
      "Second digit--Sex: 1=M; 2=F\r\n"
      "Third digit--Ethnicity: 1=Hispanic; 2=White; 3=Black; 4=Other\r\n"
      "Forth digit--Region: 1=NorthEast; 2=NorthCentral; 3=South; 4=West  (not available with NHANES)\r\n"
      "Fifth digit--Household Income 1=<20K; 2=<55K; 3=55K+\r\n"
      "Sixth digit--Body Mass: 1st tercile; 2nd tercile; 3rd tercile for each age group (approximate)\r\n"
      "Seventh digit--Breast Feeding: 1=yes, 2=no\r\n"
      "\r\n"
      "Number of Calculated Cohorts = 3 \r\n"
      "NHANES Sample Weights were used in assigning intake records: \r\n"
      "\r\n"
      "Cohort codes and size (number of two-day participants and number of dietary records)\r\n"
      "\r\n"
      "Cohort   N Participants\r\n"
      " Code\r\n"
      "1100010   2 \r\n"
      "1200020   10 \r\n"
      "8000000   125 \r\n"
      "\r\n"
      "Total Participants = 137 \r\n"
      "\r\n";
  EXPECT_EQ(ComposeSizeReport(in), expected);

  // An empty name replaces both filename lines with one sentence.
  in.docFileName.clear();
  in.useWeights = false;
  const std::string unnamed = ComposeSizeReport(in);
  EXPECT_NE(unnamed.find("\r\n\r\nDMXN and DMFN filenames not assigned yet.\r\n\r\nDemographic"), std::string::npos);
  EXPECT_NE(unnamed.find("\r\nNHANES Sample Weights were NOT used in assigning intake records: \r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace matching
