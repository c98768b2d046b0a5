// The run driver from the pass file to the end of a run: a deterministic
// and a Monte Carlo run of the sample residue files, a batch, the cancel
// path, and the stops that end the program.
#include "acute/run/AcuteRun.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/acute/ReportLines.h"
#include "tests/acute/RunDriverFixture.h"

namespace acute {
namespace {

// Drives whole runs through the scripted user interface and checks the return value, the message
// transcript, the statistics and the reports. A test opens a residue file, takes a pass from
// SingleRun, changes it where needed and gives it to Run. The fixture's script holds one answer
// for each message box expected, in order. A completed run returns 0, a cancelled run or one
// stopped by unusable residues returns 1, and the stops that end the program throw
// ui::ProgramEnded. The constant below is the transcript of one completed single run.
const std::string kCompleted =
    Box("PELQ-VIVU Acute Module", "information [OK]",
        "Analysis Completed. Click on 'Last Acute Rpt' to display analysis.\\n") +
    "answer OK\n";

/// A report's lines without those a batch writes of its own (the file
/// comment) and without the empty lines that pad its pages.
std::vector<std::string> Comparable(const std::string& report) {
  std::vector<std::string> kept;
  for (const std::string& line : ReportLines(report)) {
    // Dropping empty lines also hides differences in page padding, so a comparison made with this
    // covers the text of the lines and their order, page numbers included.
    if (!line.empty() && line.rfind("File Comment: ", 0) != 0) kept.push_back(line);
  }
  return kept;
}

// Holds after a completed run and equally after a stop or a cancel: the main form is usable again
// and the progress form is unloaded, not just hidden.
void ExpectWindowsRestored(const AcuteContext& c) {
  EXPECT_TRUE(c.acuteForm.Enabled());
  EXPECT_TRUE(c.acuteForm.Visible());
  EXPECT_FALSE(c.progressForm.Loaded());
}

TEST(AcuteRunTest, ADeterministicRunOfTheTotalPopulation) {
  // The installation and figures of GeneratedInstallation_test (an
  // independent reading of the same files), now set up from the pass file.
  RunDriverFixture f("answer OK\n", 40, 3);
  f.Open("Sample.R08");
  ASSERT_EQ(f.Run(f.SingleRun()), 0);
  EXPECT_EQ(f.p.Transcript(), kCompleted);
  ExpectWindowsRestored(f.c);
  EXPECT_EQ(f.c.options.g_CecAvailable, 1);
  const PassStatistics& s = f.stats();
  // Equal to the mean exposure of the user days, as a single: 3758.3678 / 329505 = 0.0114061.
  EXPECT_EQ(f.last().analysis.BinScale[1], 0.011406102f);
  // Compared exactly, so a change in the order of summing or from double to single is enough to
  // fail here.
  EXPECT_EQ(s.SumExposure[1], 3758.367784289876);
  EXPECT_EQ(s.WeightedUserDays[1], 329505.0);
  EXPECT_EQ(s.UserDayCount[1], 9.0);
  EXPECT_EQ(s.PopWeightTotal[1], 2447768.0);
  EXPECT_EQ(s.LargestExposure[1], 0.040224005f);
  // The sample file has both a NOEL and an aRfD, and this pass sets no aPAD.
  EXPECT_EQ(f.last().g_EndpointCode, "NR");
  EXPECT_EQ(f.last().g_RunComment[1], "\"Test run\"");
}

TEST(AcuteRunTest, AResidueFileWithoutDistributionsIsDeterministicWhateverThePassFileSays) {
  RunDriverFixture f("answer OK\n", 40, 3);
  f.Open("Sample.R08");
  // The arguments ask for Monte Carlo with 50 iterations and seed 9. Since the file has no
  // distributions, one iteration is run and the sum equals that of the deterministic test.
  ASSERT_EQ(f.Run(f.SingleRun(1, 50, 9)), 0);
  EXPECT_EQ(f.last().analysis.McIterations, 1);
  EXPECT_EQ(f.stats().SumExposure[1], 3758.367784289876);
}

// A distribution list entry whose draws a single cannot hold stops the run
// before its passes with a message naming the entry; a day whose exposure
// overflows stops it naming the participant; neither writes a report.
TEST(AcuteRunTest, DrawsAndExposuresBeyondTheSingleRangeStopTheRunWithAMessage) {
  struct Case {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* message;  // none: the exposure overflows
    const char* plain = nullptr;  // Plain.RDF's text instead of the sample's
  };
  const char* const entry2 = "Entry 2 of the residue distribution list can draw residues too large to compute with. "
                             "Please correct its parameters in the residue file. Can't continue with this residue file.";
  // A single ends near 3.4E+38. A Pareto tail of shape .02 grows as u^-50, so u = .1 already gives
  // 1E+50 times the scale, and a normal draw four deviations of 1E+38 above its mean is 4E+38. In
  // the last case the drawn 3E+38 still fits, but ten times that does not, so the distribution
  // list passes and the failure comes with the exposure.
  const Case cases[] = {
      {"Pareto shape .01", "SampleMC.R08", " 2  5  .02  .01  .5  0 ", " 2  2  1  .01  0  0 ", entry2},
      {"Pareto shape .02", "SampleMC.R08", " 2  5  .02  .01  .5  0 ", " 2  2  1  .02  0  0 ", entry2},
      {"normal sd 1E+38", "SampleMC.R08", " 2  5  .02  .01  .5  0 ", " 2  4  1  1E+38  0  0 ", entry2},
      {"lognormal mean 1E+35", "SampleMC.R08", " 2  5  .02  .01  .5  0 ", " 2  5  1E+35  1E+38  0  0 ", entry2},
      // Commodity 40 at a tenfold adjustment draws 3E+38 ppm from Plain.RDF
      // (a residue or factor above 1000 is refused when the file is read).
      {"a drawn residue of 3E+38", "SampleMC.R08", "\"6\", 2  5  .5  6  .5  1  1  0",
       "\"6\", 2  5  .5  6  .5  10  1  0", nullptr, "' one value\r\n\r\n\r\n\r\n3E+38\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RunDriverFixture f("answer OK\n", 300, 3);
    std::string text = f.p.installation.folder().Read(std::string("residues/") + k.file);
    // Fails with a clear message if the sample file's text has changed; without it the replace
    // below would throw on a position of npos.
    ASSERT_NE(text.find(k.from), std::string::npos);
    text.replace(text.find(k.from), std::string(k.from).size(), k.to);
    f.p.WriteResidueFolderFile("Over.R08", text);
    // Replaces the values that the distribution file supplies, for the case that needs a huge draw
    // and not huge parameters.
    if (k.plain != nullptr) f.p.WriteResidueFolderFile("Plain.RDF", k.plain);
    f.Open("Over.R08");
    const bool monteCarlo = std::string(k.file) == "SampleMC.R08";
    EXPECT_EQ(f.Run(f.SingleRun(monteCarlo ? 1 : 0, 3, 7)), 1);
    // The message about an entry is compared whole. The overflow message also names a participant,
    // so a fixed part of it is looked for.
    if (k.message != nullptr) {
      EXPECT_EQ(f.p.Transcript(), Box("PELQ-VIVU Acute", "critical [OK]", k.message) + "answer OK\n");
    } else {
      EXPECT_NE(f.p.Transcript().find("exceeds the range of the numbers the analysis computes with"), std::string::npos)
          << f.p.Transcript();
    }
    // A single run leaves its report under this name, so its absence shows that none was written.
    EXPECT_FALSE(std::filesystem::exists("acute.tmp"));
    ExpectWindowsRestored(f.c);
  }
}

TEST(AcuteRunTest, TheSameSeedGivesTheSameMonteCarloRunTwice) {
  // One answer for each of the three completion messages.
  RunDriverFixture f("answer OK\nanswer OK\nanswer OK\n");
  f.Open("SampleMC.R08");
  const AcutePassFile pass = f.SingleRun(1, 4, 77);
  // Makes sure that the distribution list reached the pass; with an empty list the runs would be
  // deterministic and the seed would have no effect.
  ASSERT_EQ(pass.list.g_McListCount, 6);
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  // A copy, not a reference as in the deterministic test, because the next Run brings new
  // statistics and the comparison needs the old ones.
  const PassStatistics first = f.stats();
  EXPECT_EQ(f.last().analysis.McIterations, 4);
  EXPECT_EQ(f.last().analysis.values.g_RdfValuesInMemory, 1);
  // Each iteration counts the person-days again: 20 x 2 = 40, times 4 iterations is 160.
  EXPECT_EQ(first.PopPersonDays[1], 20.0 * 2 * 4);
  ASSERT_EQ(f.Run(pass), 0);
  EXPECT_EQ(f.stats().SumExposure[1], first.SumExposure[1]);
  EXPECT_EQ(f.stats().BinWeight, first.BinWeight);
  // A different seed must change the sum; otherwise the equality above could also come from draws
  // that ignore the seed.
  ASSERT_EQ(f.Run(f.SingleRun(1, 4, 78)), 0);
  EXPECT_NE(f.stats().SumExposure[1], first.SumExposure[1]);
}

TEST(AcuteRunTest, CustomPopulationsAndPadsComeFromThePassFile) {
  RunDriverFixture f("answer OK\n");
  f.Open("Sample.R08");
  AcutePassFile pass = f.SingleRun();
  pass.g_PadFlag = 1;
  pass.g_PadValue[6] = 0.004f;
  PassCustomPopulation everyone;
  everyone.CustomName = "Everyone";
  // Slot 0 stands for all in these groups, apart from sex, where it means males. The next line
  // therefore overwrites the sex group with males and females.
  for (int g = kSeasonGroup; g <= kAgeGroup; ++g) everyone.choices.CustomChoice[static_cast<size_t>(g)][0] = 1;
  everyone.choices.CustomChoice[kSexGroup] = {1, 1, 0, 0, 0};
  everyone.pad = 0.002f;
  pass.customs = {everyone};
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  const AcuteRunContext& run = f.last();
  const int16_t nStd = f.c.support.g_NStdPopulations;
  // The aPADs in the pass turn the R of the sample file's NR into P.
  EXPECT_EQ(run.g_EndpointCode, "NP");
  EXPECT_EQ(run.analysis.populationCount(), 2);
  // Custom populations are numbered after the standard ones. Names and aPADs are indexed by that
  // number, the statistics below by report position, which is 2 here.
  EXPECT_EQ(run.analysis.populations.g_ReportPopulationIndex[2], nStd + 1);
  EXPECT_EQ(run.g_StdPopulationName[static_cast<size_t>(nStd) + 1], "Custom demographics 1: Everyone");
  EXPECT_EQ(run.g_PadValue[6], 0.004f);
  EXPECT_EQ(run.g_PadValue[static_cast<size_t>(nStd) + 1], 0.002f);
  // Everyone selects the same people as the total population at position 1, so the sums must agree
  // exactly.
  EXPECT_EQ(f.stats().SumExposure[2], f.stats().SumExposure[1]);
  EXPECT_EQ(f.stats().PopWeightTotal[2], f.stats().PopWeightTotal[1]);
}

TEST(AcuteRunTest, EveryEntryOfABatchRuns) {
  RunDriverFixture f("answer OK\n");
  f.Open("Sample.R08");
  AcutePassFile pass = f.SingleRun();
  pass.BatchCount = 2;
  pass.BatchFileName = f.p.Residues() + "Sample.B08";
  for (int16_t i = 1; i <= 2; ++i) {
    PassBatchEntry entry;
    // Spelled in capitals, unlike the Sample.R08 opened above; the run has to find the file all
    // the same.
    entry.residueFile = f.p.Residues() + "SAMPLE.R08";
    entry.reportBaseName = f.p.Residues() + "Report" + std::to_string(i);
    entry.EntryNumber = i;
    pass.entries.push_back(entry);
  }
  ASSERT_EQ(f.Run(pass), 0);
  // A batch shows one message at its end and none for each entry, which is why the script has a
  // single answer.
  EXPECT_EQ(f.p.Transcript(),
            Box("PELQ-VIVU Acute Module", "information [OK]",
                "Batch analysis completed. All reports have been saved to the output file names designated in the "
                "current batch file, in the same directory or folder as the batch file.\\n") +
                "answer OK\n");
  EXPECT_EQ(f.last().CurrentEntry, 2);
  // Each entry's report is kept under its base name.
  EXPECT_TRUE(std::filesystem::exists(f.p.Residues() + "Report1.AC8"));
  EXPECT_TRUE(std::filesystem::exists(f.p.Residues() + "Report2.AC8"));
  EXPECT_FALSE(std::filesystem::exists(f.p.Residues() + "Report1.PLT"));
  EXPECT_EQ(f.c.options.g_BatchRun, 1);
}

// The sample residue file with other acute doses.
void WriteWithDoses(const RunDriverFixture& f, const std::string& name, const std::string& aRfD,
                    const std::string& noel) {
  std::string text = Read(f.p.Residues() + "Sample.R08");
  const size_t version = text.find("05-10-aNH2, .05 ");
  const size_t noelLine = text.find("NOEL,          .5  5  0 ");
  // An ASSERT in a helper leaves the helper alone, not the test that called it: the caller goes on
  // without the file having been written.
  ASSERT_TRUE(version != std::string::npos && noelLine != std::string::npos);
  // Done before the aRfD because a NOEL of one digit keeps the 24 characters and leaves the other
  // position valid. An aRfD of .1 for .05 shortens the text by one and would shift what lies
  // behind it.
  text.replace(noelLine, 24, "NOEL,          .5  " + noel + "  0 ");
  text.replace(version, 16, "05-10-aNH2, " + aRfD + " ");
  // Binary mode keeps the line ends as they were read. The temporary stream closes at the end of
  // this statement, so the file is complete before a run opens it.
  std::ofstream(f.p.Residues() + name, std::ios::binary) << text;
}

TEST(AcuteRunTest, EachBatchEntryIsReportedWithItsOwnEndpointsAndPagesFromOne) {
  // Both orders are run because a value kept from the first entry shows differently in each: a
  // NOEL that lingers after Alpha, or one that stays missing after Delta.
  for (const std::array<const char*, 2>& order : {std::array<const char*, 2>{"Delta.R08", "Alpha.R08"},
                                                  std::array<const char*, 2>{"Alpha.R08", "Delta.R08"}}) {
    RunDriverFixture f("answer OK\nanswer OK\nanswer OK\n");
    f.c.reportSpecs.g_HeaderAndPageNumbers = 1;
    WriteWithDoses(f, "Delta.R08", ".1", "0");  // aRfD alone
    WriteWithDoses(f, "Alpha.R08", ".02", "2");  // aRfD and NOEL
    // Each file run alone.
    std::map<std::string, std::string> alone;
    for (const char* name : order) {
      f.Open(name);
      AcutePassFile pass = f.SingleRun();
      ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
      // Read at once, since the next run writes its report to the same name.
      alone[name] = Read("acute.tmp");
    }
    // The second file of the order is still the open one here, so the first entry gets the right
    // endpoints only if they are taken from its own residue file.
    AcutePassFile pass = f.SingleRun();
    pass.BatchCount = 2;
    pass.BatchFileName = f.p.Residues() + "Both.B08";
    for (int16_t i = 1; i <= 2; ++i) {
      PassBatchEntry entry;
      entry.residueFile = f.p.Residues() + order[static_cast<size_t>(i - 1)];
      entry.reportBaseName = f.p.Residues() + "Report" + std::to_string(i);
      entry.EntryNumber = i;
      pass.entries.push_back(entry);
    }
    ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
    for (size_t i = 0; i < 2; ++i) {
      const std::string batch = Read(f.p.Residues() + "Report" + std::to_string(i + 1) + ".AC8");
      const std::string& single = alone[order[i]];
      const bool noel = std::string(order[i]) == "Alpha.R08";
      // Delta has a NOEL of 0, which counts as none, so neither its batch report nor its single
      // one may show this line.
      EXPECT_EQ(batch.find("NOEL (Acute) =") != std::string::npos, noel) << order[i];
      EXPECT_EQ(single.find("NOEL (Acute) =") != std::string::npos, noel) << order[i];
      EXPECT_EQ(Count(batch, "Margin of Exposure"), Count(single, "Margin of Exposure")) << order[i];
      // The same lines but for the batch's own, page numbers included.
      EXPECT_EQ(Comparable(batch), Comparable(single)) << order[i];
      // Both reports must hold a page 1; numbering that ran on from the first entry would leave
      // the second without it.
      EXPECT_NE(batch.find(std::string(38, ' ') + "1 \r\n"), std::string::npos) << order[i];
    }
  }
}

TEST(AcuteRunTest, ACancelledRunReportsOneAndRestoresTheWindows) {
  // Two clicks on Cancel: after the No the run goes on far enough to meet the second click, and
  // the Yes then ends it.
  RunDriverFixture f("during click frmProgress.cmdCancel\nanswer No\nduring click frmProgress.cmdCancel\nanswer Yes\n");
  f.Open("Sample.R08");
  EXPECT_EQ(f.Run(f.SingleRun()), 1);
  const std::string confirm =
      Box("Cancel Confirmation", "question [Yes]/No", "Are you sure that you want to cancel this analysis?");
  EXPECT_EQ(f.p.Transcript(), confirm + "answer No\n" + confirm + "answer Yes\n");
  ExpectWindowsRestored(f.c);
  // Stays 0 here, while a completed run sets it to 1.
  EXPECT_EQ(f.c.options.g_CecAvailable, 0);
}

TEST(AcuteRunTest, AWrongPassFileHeaderEndsTheProgram) {
  RunDriverFixture f("answer OK\n");
  f.p.installation.folder().Write("pelqpass.tmp", "ACUTE PASSFILE\r\n 4 \r\n");
  // Called directly and not through f.Run, which takes a pass of its own, so that the file written
  // above is the one read.
  EXPECT_THROW(RunAcuteAnalysis(f.c, 0), ui::ProgramEnded);
  EXPECT_EQ(f.p.Transcript(), Box("PELQ-VIVU Acute", "critical [OK]",
                                  "Invalid pass file generated by ACUTE. Can't continue. Please report this problem "
                                  "to the supplier of the program.") +
                                  "answer OK\n");
}

TEST(AcuteRunTest, AMissingFoodConsumptionFileEndsTheProgram) {
  RunDriverFixture f("answer OK\n");
  f.Open("Sample.R08");
  const std::string folder = f.c.setup.g_ConsumptionFolder;
  std::filesystem::remove(folder + "Acut2.1");
  // The pass file itself is good, so the missing consumption file alone can end the program.
  EXPECT_TRUE(WriteAcutePassFile(f.SingleRun(), 6).ok());
  EXPECT_THROW(RunAcuteAnalysis(f.c, 0), ui::ProgramEnded);
  EXPECT_EQ(f.p.Transcript(), Box("Can't continue without files", "information [OK]",
                                  "Can't find food consumption file " + folder + "Acut2.1\\n\\n" +
                                      "Please check for food consumption files in the assigned path (" + folder +
                                      ").") +
                                  "answer OK\n");
}

TEST(AcuteRunTest, ADistributionValueFileThatFailsTheSpotCheckEndsTheProgram) {
  RunDriverFixture f("answer OK\nanswer OK\n");
  f.Open("SampleMC.R08");
  const AcutePassFile pass = f.SingleRun(1, 2, 5);
  // The first value of entry 5 is 0.004: in thousandths 4, so a record of
  // 4.9 thousandths passes and one of 6.1 does not.
  const PassRdlLine& entry5 = pass.list.lines[3];
  // Entry numbers are not positions in the list: the fourth line holds entry 5.
  ASSERT_EQ(entry5.index, 5);
  ASSERT_EQ(entry5.g_RdfValueA, 0.004f);
  auto writeCheckRecord = [&](float value) {
    files::RecordFile values;
    ASSERT_TRUE(values.Open(kRdfTempFileName, 4, files::RecordMode::kReadWrite).ok());
    files::RecordBuilder record(4);
    record.SetSingle(0, value);
    // g_RdfCountB serves as the record number in the value file, where each record is one single
    // of 4 bytes.
    ASSERT_TRUE(values.Write(entry5.g_RdfCountB, record.bytes()).ok());
    // Closed before the run, so that the changed record is in the file when the run opens it.
    ASSERT_TRUE(values.Close().ok());
  };
  // Off by .9 thousandths, against 2.1 for the second record, so the tolerance lies somewhere
  // between the two.
  writeCheckRecord(0.0049f);
  ASSERT_EQ(f.Run(pass), 0) << f.p.Transcript();
  writeCheckRecord(0.0061f);
  // The same pass is used again. Run takes the value file as it stands and does not rebuild it, or
  // the changed record would be gone.
  EXPECT_THROW(f.Run(pass), ui::ProgramEnded);
  // The transcript covers both runs: the completion message of the first, then the stop.
  EXPECT_EQ(f.p.Transcript(), kCompleted + Box("PELQ-VIVU Acute", "critical [OK]",
                                               "Error in temp rdf file. Can't continue. Please report this problem "
                                               "to the supplier of the program.") +
                                  "answer OK\n");
}

}  // namespace
}  // namespace acute
