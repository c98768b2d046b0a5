/*
 * Runs ReadRdfFiles and CheckCumulativeRdfRows against small distribution files written into a
 * temporary residue folder. FileList builds the list of files, ReadInto sizes the context's tables
 * and fills a new value file, and Values reads that file back so that record positions in the
 * tables can be held against the floats on disk. The row check works on tables that an earlier
 * ReadInto has filled, so that order matters. Message boxes are answered from a script, and the
 * transcript shows which boxes appeared. Status 0 stands for success, 1 for a refusal and 2 for a
 * cancel.
 */
#include "acute/AcuteFileCommands.h"
#include "acute/AcuteRdfReading.h"
#include "acute/inputs/AcuteRdfFiles.h"

#include <gtest/gtest.h>

#include "platform/files/RecordView.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

// A residue distribution list of type-6 entries at the given slots.
AcuteRdlTable FileList(const std::vector<std::pair<int, std::string>>& entries) {
  AcuteRdlTable rdl;
  // Slots are used directly as indexes, so 501 elements make slot 500 the last usable one. A slot
  // left at type 0 holds no entry, which lets tests leave gaps such as slots 3 and 4 between 2 and
  // 5.
  rdl.g_RdlType.assign(501, 0);
  rdl.g_RdlParam.assign(501, {0, 0, 0, 0});
  rdl.g_RdlRdfName.assign(501, "");
  rdl.g_RdlComment.assign(501, "");
  for (const auto& [slot, name] : entries) {
    rdl.g_RdlType[static_cast<size_t>(slot)] = 6;
    rdl.g_RdlRdfName[static_cast<size_t>(slot)] = name;
  }
  return rdl;
}

// The run's value file, read back whole.
std::vector<float> Values(const std::string& name) {
  files::RecordFile file;
  std::vector<float> values;
  // A file that can't be opened gives the same empty vector as a file with no records, so an empty
  // result alone doesn't prove that the file exists.
  if (!file.Open(name, 4, files::RecordMode::kRead).ok()) return values;
  // Record numbers start at 1, so the loop includes RecordCount itself; each record is one 4-byte
  // float at offset 0.
  for (int64_t r = 1; r <= file.RecordCount(); ++r) {
    const files::Result<std::vector<uint8_t>> bytes = file.Read(r);
    values.push_back(files::RecordView(bytes.value).Single(0));
  }
  return values;
}

struct RunResult {
  int16_t status = 0;
  int32_t records = 0;
};

// ReadRdfFiles as the main window's set-up calls it: tables sized, a new
// value file, the call, the file closed.
RunResult ReadInto(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highest) {
  context.rdf.Size(highest);
  files::RecordFile values;
  // These are EXPECT checks because an ASSERT can only be used in a function returning void, and
  // this one returns the result.
  EXPECT_TRUE(values.Open(kRdfTempFileName, 4, files::RecordMode::kCreate).ok());
  RunResult result;
  result.status = ReadRdfFiles(context, rdl, highest, values, result.records, "c:\\res\\run.R08");
  // The file has to be closed here, since the tests open it again by name through Values.
  EXPECT_TRUE(values.Close().ok());
  return result;
}

const char* const kThreeValues = "Three values\r\n\r\n\r\n\r\n0.1\r\n0.2\r\n0.3\r\n";
// Each data line is a count and a value, so \"2, 0.5\" and \"1, 0.7\" expand to the three records
// 0.5, 0.5, 0.7. TOTALFREQ is the number of pairs, not the number of records.
const char* const kTwoPairs = "Two pairs\r\nTOTALFREQ = 2\r\n\r\n\r\n2, 0.5\r\n1, 0.7\r\n";

TEST(ReadRdfFilesTest, EntriesFollowEachOtherInTheValueFile) {
  AcuteProgram p("");
  p.WriteResidueFolderFile("three.rdf", kThreeValues);
  p.WriteResidueFolderFile("pairs.rdf", kTwoPairs);
  AcuteContext& c = *p.context;
  const RunResult run = ReadInto(c, FileList({{2, "three.rdf"}, {5, "pairs.rdf"}}), 5);
  ASSERT_EQ(run.status, 0) << p.Transcript();
  EXPECT_EQ(run.records, 6);
  EXPECT_EQ(Values(kRdfTempFileName), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.5f, 0.7f}));
  const AcuteRdfTables& t = c.rdf;
  EXPECT_EQ(t.g_RdfFirstRecord[2], 1);
  EXPECT_EQ(t.g_RdfNValueRecords[2], 3);
  EXPECT_EQ(t.g_RdfNNoFreq[2], 3);
  EXPECT_EQ(t.g_RdfHeaderLines[2], 4);
  // The second file starts where the first one ended: first record 1 plus 3 values gives 4. Its 3
  // expanded records bring the total to 6.
  EXPECT_EQ(t.g_RdfFirstRecord[5], 4);
  EXPECT_EQ(t.g_RdfNValueRecords[5], 3);
  EXPECT_EQ(t.g_RdfNFreqPairs[5], 2);
  EXPECT_EQ(t.g_RdfValueA[5], 0.5f);
  EXPECT_EQ(t.g_RdfCountB[5], 4);
  EXPECT_EQ(t.g_RdfCount7[5], 3);
  // Slot 3 has no entry, and its first record stays 0, which no real record can have.
  EXPECT_EQ(t.g_RdfFirstRecord[3], 0);
  EXPECT_EQ(p.Transcript(), "");
  EXPECT_TRUE(c.acuteForm.Enabled());
  EXPECT_FALSE(c.progressForm.Loaded());
}

TEST(ReadRdfFilesTest, CountsOnlyCommentsAndACumulativeFileBeforeAPlainOne) {
  AcuteProgram p("");
  // A file may declare counts and list no values. The 10 and 5 add up to the 15 expected below,
  // and nothing is written to the value file for it.
  p.WriteResidueFolderFile("counts.rdf", "Only counts\r\nTOTALZ = 10\r\nTOTALLOD = 5  LODRES = 0.01\r\n\r\n");
  p.WriteResidueFolderFile("comment.rdf", "With a comment\r\n\r\n\r\n\r\n0.1\r\n' measured again\r\n0.2 DOC rep\r\n");
  p.WriteResidueFolderFile("cumul.rdf", "Cumulative\r\nNCHEMICALS = 2\r\nCHEMICAL(1) = Alpha\r\nCHEMICAL(2) = beta\r\n"
                                        "0.5, 0.2, 0.3\r\n1, 0.5, 0.5\r\n");
  p.WriteResidueFolderFile("pairs.rdf", kTwoPairs);
  AcuteContext& c = *p.context;
  const RunResult run =
      ReadInto(c, FileList({{1, "counts.rdf"}, {2, "comment.rdf"}, {3, "cumul.rdf"}, {4, "pairs.rdf"}}), 4);
  ASSERT_EQ(run.status, 0) << p.Transcript();
  // A cumulative row contributes its first column only: \"0.5, 0.2, 0.3\" writes 0.5 and \"1, 0.5,
  // 0.5\" writes 1. The comment line and the text after 0.2 leave no record either.
  EXPECT_EQ(Values(kRdfTempFileName), (std::vector<float>{0.1f, 0.2f, 0.5f, 1, 0.5f, 0.5f, 0.7f}));
  const AcuteRdfTables& t = c.rdf;
  EXPECT_EQ(t.g_RdfNValueRecords[1], 0);
  EXPECT_EQ(t.g_RdfNResidues[1], 5);
  EXPECT_EQ(t.g_RdfCount7[1], 15);
  EXPECT_EQ(t.g_RdfCountB[1], 0);
  EXPECT_EQ(t.g_RdfLodValue[1], 0.01f);
  EXPECT_EQ(t.g_RdfFirstRecord[1], 1);
  EXPECT_EQ(t.g_RdfNValueRecords[2], 2);
  EXPECT_EQ(t.g_RdfCountB[2], 1);
  EXPECT_EQ(t.g_RdfNChemicals[3], 2);
  EXPECT_EQ(t.g_RdfChemicalName[3][1], "Alpha");
  EXPECT_EQ(t.g_RdfChemicalName[3][2], "beta");
  EXPECT_EQ(t.g_RdfNNoFreq[3], 2);
  // The chemical count of the cumulative file must not carry over to the plain file read after it.
  EXPECT_EQ(t.g_RdfNChemicals[4], 0);
  // The files before it wrote 0, 2 and 2 records, so this one starts at 1 + 4 = 5.
  EXPECT_EQ(t.g_RdfFirstRecord[4], 5);
  EXPECT_EQ(t.g_RdfNValueRecords[4], 3);
}

TEST(ReadRdfFilesTest, AFileThatDeclaresNothingIsRefusedByName) {
  // Both a zero-byte file and one with nothing but a header and a comment line have to end in the
  // same refusal.
  for (const char* nothing : {"", "Header only\r\n\r\n' no values\r\n"}) {
    AcuteProgram p("answer OK\n");
    p.WriteResidueFolderFile("three.rdf", kThreeValues);
    p.WriteResidueFolderFile("empty.rdf", nothing);
    AcuteContext& c = *p.context;
    const RunResult run = ReadInto(c, FileList({{1, "three.rdf"}, {2, "empty.rdf"}}), 2);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(p.Transcript(), "box \"PELQ-VIVU Acute Module\" critical [OK]: File " + p.Residues() +
                                  "empty.rdf declares no zero or LOD residues and lists no values, so no residue can "
                                  "be drawn from it. Can't continue.\nanswer OK\n");
    EXPECT_TRUE(c.acuteForm.Enabled());
    EXPECT_FALSE(c.progressForm.Loaded());
  }
}

TEST(ReadRdfFilesTest, MissingFilesAreNamedInOneMessage) {
  AcuteProgram p("answer OK\n");
  p.WriteResidueFolderFile("three.rdf", kThreeValues);
  AcuteContext& c = *p.context;
  // The absent names stand on both sides of a file that exists, so the search has to go on after
  // the first miss. The message gives them as listed, without adding the residue folder.
  const RunResult run = ReadInto(c, FileList({{1, "gone.rdf"}, {2, "three.rdf"}, {3, "c:\\nowhere\\x.rdf"}}), 3);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.records, 0);
  EXPECT_EQ(p.Transcript(),
            "box \"PELQ-VIVU Acute Module\" critical [OK]: Error: Can't find the following RDF file(s) listed in file "
            "c:\\res\\run.R08: gone.rdf  c:\\nowhere\\x.rdf  . Can't continue.\nanswer OK\n");
  // The value file was created before the call, and a missing entry stops the run before three.rdf
  // adds a record to it.
  EXPECT_TRUE(Values(kRdfTempFileName).empty());
  EXPECT_TRUE(c.acuteForm.Enabled());
}

TEST(ReadRdfFilesTest, AFailedCheckShowsTheAcuteMessageAndRestoresTheWindows) {
  AcuteProgram p("answer OK\n");
  p.WriteResidueFolderFile("cumfreq.rdf", "Cumulative\r\nNCHEMICALS = 2\r\nTOTALFREQ = 3\r\n\r\n0.5, 0.2, 0.3\r\n");
  AcuteContext& c = *p.context;
  const RunResult run = ReadInto(c, FileList({{1, "cumfreq.rdf"}}), 1);
  EXPECT_EQ(run.status, 1);
  // Only the title and the full path are held here, so the wording of the reason is left open.
  EXPECT_NE(p.Transcript().find("box \"RDF file error\" information [OK]: "), std::string::npos) << p.Transcript();
  EXPECT_NE(p.Transcript().find(p.Residues() + "cumfreq.rdf"), std::string::npos) << p.Transcript();
  EXPECT_TRUE(c.acuteForm.Enabled());
  EXPECT_FALSE(c.progressForm.Loaded());
}

TEST(CheckCumulativeRdfRowsTest, ARowWhoseComponentsDoNotAddUpIsNamed) {
  AcuteProgram p("answer OK\n");
  const std::string header = "Cumulative\r\nNCHEMICALS = 2\r\n\r\n\r\n";
  // The components of the second row add up to 0.49998 against a total of 0.5, a gap of 0.00002
  // that counts as equal. In bad.rdf they reach 0.49, and a gap of 0.01 doesn't.
  p.WriteResidueFolderFile("good.rdf", header + "1, 0.5, 0.5\r\n0.5, 0.2, 0.29998\r\n");
  p.WriteResidueFolderFile("bad.rdf", header + "1, 0.5, 0.5\r\n0.5, 0.2, 0.29\r\n");
  AcuteContext& c = *p.context;
  const AcuteRdlTable rdl = FileList({{1, "good.rdf"}, {2, "bad.rdf"}});
  // Reading accepts both files, so a wrong row sum comes to light only in the separate check.
  ASSERT_EQ(ReadInto(c, rdl, 2).status, 0) << p.Transcript();
  int16_t status = 0;
  // The list passed here leaves slot 2 empty, so bad.rdf is passed over although the context's
  // tables still hold it.
  CheckCumulativeRdfRows(c, FileList({{1, "good.rdf"}}), 2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(p.Transcript(), "");
  CheckCumulativeRdfRows(c, rdl, 2, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(p.Transcript(), "box \"RDF file error\" information [OK]: In rdf file " + p.Residues() +
                                "bad.rdf in row  2 the total residue value in column 1 does not equal the sum of "
                                "the  2 residue values that follow in that row.\nanswer OK\n");
}

// A host whose clock moves two seconds at every look, so that every line
// read is a progress step that lets events through.
class TickingHost : public ui::ScriptedHost {
 public:
  using ui::ScriptedHost::ScriptedHost;
  float Timer() override { return seconds_ += 2; }

 private:
  float seconds_ = 0;
};

TEST(ReadRdfFilesTest, ACancelDuringTheSecondPassStopsWithoutAMessage) {
  testing_support::TempInstallation installation(2);
  installation.folder().Write("residues/three.rdf", kThreeValues);
  // Events are let through at the first pass's opening, its first step and
  // each of its three data lines, then at the second pass's opening: the
  // cancel clicked there is seen at the next step.
  TickingHost host(
      "during wait\nduring wait\nduring wait\nduring wait\nduring wait\n"
      "during click frmProgress.cmdCancel\nanswer Yes\n");
  AcuteContext c(host);
  c.acuteForm.Show();
  const RunResult run = ReadInto(c, FileList({{1, "three.rdf"}}), 1);
  EXPECT_EQ(run.status, 2);
  // The first pass has already placed the file at record 1, but the count of its values is still 0
  // because the cancel came before the second pass stored them.
  EXPECT_EQ(c.rdf.g_RdfFirstRecord[1], 1);
  EXPECT_EQ(c.rdf.g_RdfNValueRecords[1], 0);
  EXPECT_EQ(host.Transcript(),
            "box \"Cancel Confirmation\" question [Yes]/No: Are you sure that you want to cancel this analysis?\n"
            "answer Yes\n");
  EXPECT_TRUE(c.acuteForm.Enabled());
  EXPECT_FALSE(c.progressForm.Loaded());
}

TEST(ReadRdfFilesTest, TheSampleMonteCarloFilesDistributionFiles) {
  AcuteProgram p("");
  AcuteContext& c = *p.context;
  c.names.g_ResFl = p.Residues() + "SampleMC.R08";
  int16_t failure = 0;
  ReadAcuteResidueFile(c, 4, failure);
  ASSERT_EQ(failure, 0) << p.Transcript();
  const RunResult run = ReadInto(c, c.residue.rdl, c.residue.tables.g_HighestRDL);
  ASSERT_EQ(run.status, 0) << p.Transcript();
  // Slots 5, 6 and 7 hold 25, 28 and 70 records, which puts their starts at 1, 1 + 25 = 26 and 26
  // + 28 = 54.
  EXPECT_EQ(run.records, 25 + 28 + 70);
  const AcuteRdfTables& t = c.rdf;
  EXPECT_EQ(t.g_RdfFirstRecord[5], 1);
  EXPECT_EQ(t.g_RdfFirstRecord[6], 26);
  EXPECT_EQ(t.g_RdfFirstRecord[7], 54);
  EXPECT_EQ(t.g_RdfCount7[7], 100);
  EXPECT_EQ(t.g_RdfValueA[6], 0.01f);
  EXPECT_EQ(t.g_RdfFirstRecord[1], 0);
}

}  // namespace
}  // namespace acute
