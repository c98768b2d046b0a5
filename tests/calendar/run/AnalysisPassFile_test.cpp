/*
 * Checks that a run description survives being composed as the pass file's text and parsed again,
 * and that damaged text is refused with the right message. One fixture sets the optional parts,
 * and most tests compose it, then either read it back, look for exact pieces of the text, or spoil
 * one piece first. Composing and parsing work on strings, so only the last test touches a disk.
 * The form used for reading must be the one used for writing, since the short form carries far
 * less than the full one.
 */
#include "calendar/run/AnalysisPassFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

PassPopulation Teens() {
  PassPopulation p;
  // Element 0 of these selection arrays is a placeholder that is not written: the race array has
  // five elements, but the short form below shows four numbers for it, and nine for the ten of the
  // divisions.
  p.SelectSex = {0, 1, 1};
  p.SelectAgeLow = 13;
  p.SelectAgeHigh = 19;
  p.SelectRace = {0, 1, 1, 1, 1};
  p.SelectDivision = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  p.g_PopulationCode = 5;
  return p;
}

DistributionFileStats Stats(int32_t first) {
  // Only the last value varies. Stats(1) and Stats(26) describe neighbouring blocks of 25, the
  // second starting where the first ends (1 + 25 = 26).
  return {3, 25, 2, 0.005f, 25, 27, 30, first};
}

/// A run with every optional part: water, data dump, comments, a maximum
/// file, treatment rows with library files, a CEC analysis.
AnalysisPass EveryPart() {
  AnalysisPass p;
  p.g_AnalysisName = "Lawn, pets and diet";
  p.g_DietaryYN = "Y";
  p.g_NonDietaryYN = "Y";
  p.g_ResidueFile = "/home/u/work/My residues, v2.R08";
  p.g_DMFFile = "/home/u/work/Match.DMFN";
  p.g_AGMFileRun = "/home/u/work/Sample.AGM";
  p.ReportFileName = "Report 1.TXT";
  p.PlotFileName = "Plot.PLT";
  p.CSVFileName = "Risk,1.CSV";
  p.OutputDevice = "D";
  p.g_WorkingFolder = "/home/u/work/";
  p.g_NWaterYears = 3;
  p.g_PE1File = "/home/u/work/Przm 1.PE1";
  p.g_PE2File = "/home/u/work/Przm 1.PE2";
  p.g_PEWaterOption = 2;
  p.DataDumpOn = 1;
  p.DataDumpPath = "/home/u/work/dump, a.txt";
  // The count must agree with the list below, or composing fails. The blank middle comment shows
  // that an empty line keeps its place.
  p.g_NCommentLines = 3;
  p.comments = {"First, with a comma", "", "third"};
  p.g_ToxBasis = "N";
  p.g_UseSecondAdjustment = 1;
  p.g_DietaryPotency = 0.5f;
  p.g_VersionText = "9.14.2";
  p.g_AnalysisType = 8;
  p.g_FirstDayWeek = 10;
  p.g_LastDayWeek = 12;
  p.g_WeeksCombined = 4;
  p.g_Iterations = 25;
  // A negative number puts its sign where a positive one has a blank, so this line reads " 25 -7
  // ".
  p.g_Seed = -7;
  p.g_NAGMEntries = 2;
  p.g_PerBodyWeight = 1;
  p.g_UseStatWeights = 1;
  p.g_MinApplicatorAge = 16;
  p.g_RfDOral = 0.01f, p.g_NOELOral = 5, p.g_RfDDermal = 0.2f, p.g_NOELDermal = 50, p.g_RfDInhalation = 0.001f;
  p.g_NOELInhalation = 2.5e-6f;
  p.g_MaxExpOral = 10, p.g_MaxExpDermal = 100, p.g_MaxExpInhalation = 1;
  p.SelfCalibrate = 1;
  p.IncludeOral = 1, p.IncludeInhalation = 0, p.IncludeDermal = 1;
  p.MaxFileOn = 1;
  p.MaxFilePath = "Max, file.max";
  p.population = Teens();
  p.population.SelectSeason = {0, 0, 1, 0, 1};
  p.sizes.g_ResidueRowsFound = 1;
  p.sizes.g_MaxContactPeriodsFound = 2;
  p.sizes.g_MaxSAAssign = 3;
  p.sizes.g_MaxCumPoints = 20;
  p.sizes.g_MaxEDFFiles = 2;
  p.sizes.g_MaxCDFFiles = 1;
  // Counts and lists must be kept in step when this fixture changes: two entries here for two in
  // rdf, and above, g_MaxEDFFiles 2 and g_MaxCDFFiles 1 for the longest inner lists of edf and
  // cdf.
  p.g_NRDLs = 2;
  p.rdf = {Stats(1), Stats(26)};
  // One inner list is empty in edf and the other in cdf, so a count of zero is read back both
  // before and after a filled list.
  p.edf = {{Stats(1), Stats(26)}, {}};
  p.cdf = {{}, {Stats(1)}};
  p.CECPass = 1;
  p.CECFileName = "Cec out.CEC";
  p.CECBoundKind = 2;
  p.CECLow = 95;
  p.CECHigh = 99.9f;
  p.rows = {{"/home/u/work/Lawn, front.RUD", 2, 1, {0, 1, 0.5f, 2}, "A", 25},
            {"/home/u/work/Lawn, front.RUD", 3, 1, {0, 1, 0.5f, 2}, "1", 0}};
  return p;
}

AnalysisPass ReadBack(const std::string& text, PassFileForm form = PassFileForm::kFull) {
  AnalysisPass read;
  // The expectation does not stop the test, so after a failure the caller compares a partly filled
  // pass. The suffix "-VIVU" appears in the titles of failure messages only.
  const PassFileFailure failure = ReadAnalysisPassText(text, form, "-VIVU", read);
  EXPECT_FALSE(failure.failed()) << failure.message.text;
  return read;
}

TEST(AnalysisPassFileTest, EveryPartReadsBackAsWrittenCommasAndBlanksInNamesIncluded) {
  const AnalysisPass written = EveryPart();
  const files::Result<std::string> text = ComposeAnalysisPassFile(written, PassFileForm::kFull);
  ASSERT_TRUE(text.ok()) << text.status.message();
  EXPECT_EQ(ReadBack(text.value), written);
}

TEST(AnalysisPassFileTest, ADietaryRunWithoutWaterOrRowsEndsWithTheCecFlag) {
  AnalysisPass p;
  p.g_DietaryYN = "Y";
  p.g_ResidueFile = "r.R08";
  p.g_VersionText = "9.14.2";
  p.population = Teens();
  const std::string text = ComposeAnalysisPassFile(p, PassFileForm::kFull).value;
  // The tail is 25 characters long: 8 for the TEST line with the line end before it, 5 for its
  // zero, 7 for TEST2 and 5 for the CEC flag. No "MODIFIED AGM" marker follows when there are no
  // rows.
  EXPECT_EQ(text.substr(text.size() - 25), "\r\nTEST\r\n 0 \r\nTEST2\r\n 0 \r\n");
  EXPECT_EQ(ReadBack(text), p);
}

TEST(AnalysisPassFileTest, ItemsOfOneLineFollowEachOtherAndThreePairsStandInZones) {
  const std::string text = ComposeAnalysisPassFile(EveryPart(), PassFileForm::kFull).value;
  // Zones are 14 columns wide. The second number begins at column 15 with the blank for its sign,
  // so its first visible character stands at column 16, whether the first number is 1 or 95.
  EXPECT_NE(text.find("\r\n 1             .5 \r\n"), std::string::npos);  // flag, potency at column 15
  EXPECT_NE(text.find("\r\n 1             1 \r\n"), std::string::npos);   // per kg, weights
  EXPECT_NE(text.find("\r\n 95            99.9 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n 8  10  12  4 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\"/home/u/work/Przm 1.PE1\", \"/home/u/work/Przm 1.PE2\"\r\n"), std::string::npos);
  // Element 0 of the row's factor array is left out, so {0, 1, .5, 2} gives 1, .5, 2. The path is
  // quoted and may hold a comma; the link code A is not.
  EXPECT_NE(text.find("MODIFIED AGM\r\n 1 ,\"/home/u/work/Lawn, front.RUD\", 2 , 1 , 1 , .5 , 2 ,A, 25 \r\n"),
            std::string::npos);
}

TEST(AnalysisPassFileTest, TheShortFormOfTeensIsTheHeaderAndThePopulationBlock) {
  AnalysisPass p;
  p.population = Teens();
  const std::string text = ComposeAnalysisPassFile(p, PassFileForm::kShort).value;
  EXPECT_EQ(text,
            "SORVANE PASS\r\n"
            " 1  1  13  19 \r\n"
            " 0 \r\n"
            " 1  1  1  1 \r\n"
            " 0  0  0  0 \r\n"
            " 1  1  1  1  1  1  1  1  1 \r\n"
            " 0  0 \r\n"
            " 5 \r\n");
  // Only the population is compared, because the short form holds nothing else of the pass.
  EXPECT_EQ(ReadBack(text, PassFileForm::kShort).population, p.population);
}

TEST(AnalysisPassFileTest, AWriterRefusesTextsThatWouldShiftTheItemsAfterThem) {
  AnalysisPass p;
  p.g_AnalysisName = "two\r\nlines";
  EXPECT_FALSE(ComposeAnalysisPassFile(p, PassFileForm::kFull).ok());
  // Starting afresh leaves the comment count without comments as the only reason for the next
  // refusal.
  p = AnalysisPass();
  p.g_NCommentLines = 2;
  EXPECT_FALSE(ComposeAnalysisPassFile(p, PassFileForm::kFull).ok());
  p = EveryPart();
  // The link code is written without quotes, so its comma would be read as the end of the item and
  // move the 25 behind it.
  p.rows[0].g_AGMLinkCode = "A,B";
  EXPECT_FALSE(ComposeAnalysisPassFile(p, PassFileForm::kFull).ok());
}

TEST(AnalysisPassFileTest, AQuoteInANameIsWrittenAsAnApostrophe) {
  AnalysisPass p;
  p.g_AnalysisName = "the \"big\" run";
  p.population = Teens();
  // Quotes delimit names in the file, so one inside a name would end it early. The replacement is
  // one-way: such a name does not read back equal to the original.
  EXPECT_EQ(ReadBack(ComposeAnalysisPassFile(p, PassFileForm::kFull).value).g_AnalysisName, "the 'big' run");
}

TEST(AnalysisPassFileTest, WithoutWaterTheWaterFilesAreReadAsEmpty) {
  AnalysisPass p;
  p.g_PE1File = "left.PE1";
  const std::string text = ComposeAnalysisPassFile(p, PassFileForm::kFull).value;
  AnalysisPass read;
  // Old names are set beforehand to prove that the reader empties these fields instead of leaving
  // them alone.
  read.g_PE1File = "old.PE1";
  read.g_PE2File = "old.PE2";
  ASSERT_FALSE(ReadAnalysisPassText(text, PassFileForm::kFull, "-VIVU", read).failed());
  EXPECT_EQ(read.g_PE1File, "");
  EXPECT_EQ(read.g_PE2File, "");
}

/// The full text with one marker or item replaced.
std::string Spoilt(const std::string& from, const std::string& to) {
  std::string text = ComposeAnalysisPassFile(EveryPart(), PassFileForm::kFull).value;
  // Only the first occurrence is replaced, so the piece must be long enough to be unique up to
  // there. If it is absent, replace throws std::out_of_range, and no test goes on with unspoilt
  // text.
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(AnalysisPassFileTest, EachFailureHasItsMessageTitleAndIcon) {
  struct Case {
    std::string text;
    std::string message;
    std::string title;
    int style;
  };
  const std::string corrupted =
      "File 'zazi2.tmp' passed to the computational subroutine has been corrupted. Can't continue.";
  // Each text has a single defect, and the expected strings are compared exactly, including the
  // trailing blank of the last message. The fifth case changes CECBoundKind from 2 to 3, which
  // gives the bare "Error @ 11" with an empty title.
  const Case cases[] = {
      {Spoilt("SORVANE PASS", "SORVANE PAS"), corrupted, "Sorvane-VIVU Computational Module", ui::vbCritical},
      {"", corrupted, "Sorvane-VIVU Computational Module", ui::vbCritical},
      {Spoilt("\r\nTEST\r\n", "\r\nTEXT\r\n"),
       "Error reading passfile at TEST. This is a program error. Please inform the supplier of this program.",
       "Sorvane-VIVU Analysis", ui::vbCritical},
      {Spoilt("TEST2", "TEST3"),
       "Error reading zazi.tmp at TEST2. This is a software error. Please inform the supplier of this program.",
       "Sorvane-VIVU Analysis", ui::vbCritical},
      {Spoilt("TEST2\r\n 1 \r\n\"Cec out.CEC\"\r\n 2 ", "TEST2\r\n 1 \r\n\"Cec out.CEC\"\r\n 3 "), "Error @ 11", "",
       ui::vbOKOnly},
      {Spoilt("MODIFIED AGM", "MODIFIED AG"),
       "Error reading modified AGM file from pass file. This is a programmer's problem, not a user problem. Please "
       "notify programmer. ",
       "Reading Pass File", ui::vbExclamation},
  };
  for (const Case& c : cases) {
    AnalysisPass read;
    const PassFileFailure failure = ReadAnalysisPassText(c.text, PassFileForm::kFull, "-VIVU", read);
    EXPECT_EQ(failure.message.text, c.message);
    EXPECT_EQ(failure.message.title, c.title);
    EXPECT_EQ(failure.message.style, c.style) << c.message;
  }
}

TEST(AnalysisPassFileTest, ItemsReadBeforeAFailureStay) {
  AnalysisPass read;
  // The residue statistics come before TEST2 in the file, so they are already stored when that
  // marker fails. A caller must therefore check the failure before using the pass.
  ASSERT_TRUE(ReadAnalysisPassText(Spoilt("TEST2", "TEST3"), PassFileForm::kFull, "-VIVU", read).failed());
  EXPECT_EQ(read.g_AnalysisName, "Lawn, pets and diet");
  EXPECT_EQ(read.rdf.size(), 2u);
}

TEST(AnalysisPassFileTest, ADamagedFileIsRefusedAsCorruptedNeverReadPastItsTables) {
  const std::string corrupted =
      "File 'zazi2.tmp' passed to the computational subroutine has been corrupted. Can't continue.";
  // The neighbouring numbers in each pattern pin down the right " 2 ", which alone would match
  // elsewhere. The counts are raised without adding rows, "ten" stands where a number is due, and
  // the last text ends after 200 characters, long before the marker named in it.
  for (const std::string& text : {Spoilt("\r\n 2 \r\n 3  25 ", "\r\n 501 \r\n 3  25 "),  // residue file count
                                  Spoilt(" 25 -7 \r\n 2 \r\n", " 25 -7 \r\n 101 \r\n"),  // run-list rows
                                  Spoilt(" 8  10  12  4 ", " 8  ten  12  4 "),
                                  Spoilt("MODIFIED AGM", "MODIFIED AGM\r\n").substr(0, 200)}) {
    AnalysisPass read;
    EXPECT_EQ(ReadAnalysisPassText(text, PassFileForm::kFull, "-VIVU", read).message.text, corrupted);
  }
}

TEST(AnalysisPassFileTest, TheFileIsWrittenWholeAndReadBack) {
  testing_support::TempFolder folder;
  const std::string path = folder / kAnalysisPassFileName;
  ASSERT_TRUE(WriteAnalysisPassFile(EveryPart(), PassFileForm::kFull, path).ok());
  AnalysisPass read;
  EXPECT_FALSE(ReadAnalysisPassFile(path, PassFileForm::kFull, "-VIVU", read).failed());
  EXPECT_EQ(read, EveryPart());
  // A missing file is reported under the same title as a corrupted one, so callers need no
  // separate path for it.
  EXPECT_EQ(ReadAnalysisPassFile(folder / "none.tmp", PassFileForm::kFull, "-VIVU", read).message.title,
            "Sorvane-VIVU Computational Module");
}

}  // namespace
}  // namespace calendar
