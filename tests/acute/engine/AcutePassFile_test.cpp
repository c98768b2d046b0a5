// The acute pass file: its layout line by line, the round trip of every
// form through the writer and the reader, names with commas and blanks,
// and the reader's refusals.
#include "acute/engine/AcutePassFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace acute {
namespace {

// Plays the writer and the reader of the pass file against each other. SingleRun, FullSingleRun
// and BatchRun build the passes; Compose turns one into text, Read parses it, and RoundTrip chains
// the two so that a test can compare the outcome with what was written. Literal text checks stand
// beside the round trips, because a mistake made alike in writer and reader would cancel out in
// the comparison. Later tests damage good text or go through files in a temporary folder, and the
// last one checks derived values without any pass file.
constexpr int16_t kNStd = 3;
// Pad values are written from this index up to kNStd: of the 41 elements only 2 and 3 reach the
// text, so a builder that set others would not compare equal after a round trip.
constexpr int16_t kPadFirst = 2;

// Base of the other two builders. The comma and the blanks in the names matter: they must come
// back whole although blanks also separate the numbers around them.
AcutePassFile SingleRun() {
  AcutePassFile pass;
  pass.g_ResFl = "c:\\my residues\\Apples, red.R08";
  pass.ResidueFolder = "c:\\my residues\\";
  pass.g_DivideByBodyWeight = 1;
  // Slot 0 is a filler. The text carries slots 1 to 3, so {0, 1, 0, 1} appears as 1 0 1.
  pass.StdPopulationSelected = {0, 1, 0, 1};
  pass.g_PadValue.assign(41, 0.0f);  // the main window's table, 0..40
  pass.RunCommentLine = PassFileCommentLine("first\r\nsecond \"quoted\"");
  return pass;
}

// Slot 0 of g_RdlParam is a filler as well; a line prints index, type and then slots 1 to 3, for
// instance 1 1 .01 .1 0.
PassRdlLine Parametric(int16_t index, int16_t type, float p1, float p2, float p3) {
  PassRdlLine line;
  line.index = index;
  line.type = type;
  line.g_RdlParam = {0, p1, p2, p3};
  return line;
}

PassRdlLine ValuesLine(int16_t index, int32_t first) {
  PassRdlLine line;
  line.index = index;
  line.type = kRdlValues;
  line.g_RdfNZeros = 4;
  line.g_RdfNLods = 2;
  line.g_RdfLodValue = 0.01f;
  line.g_RdfNValueRecords = 4;
  line.g_RdfNResidues = 6;
  line.g_RdfCount7 = 10;
  line.g_RdfFirstRecord = first;
  line.g_RdfValueA = 2.45f;
  line.g_RdfCountB = first;
  return line;
}

/// A Monte Carlo run with everything the full form can carry.
AcutePassFile FullSingleRun() {
  AcutePassFile pass = SingleRun();
  pass.g_MonteCarlo = 1;
  pass.Iterations = 1000;
  // A negative seed takes the column where a positive number has its leading blank, so nine blanks
  // stand between 1000 and -77.
  pass.g_Seed = -77;
  pass.g_ARfD = 0.05f;
  pass.g_AcuteNoel = 5;
  pass.g_PadFlag = 1;
  pass.g_PadValue[2] = 0.005f;
  pass.g_PadValue[3] = 0.5f;
  pass.SavePlot = 1;
  pass.PlotFileName = "c:\\out put\\plot, 1.PLT";
  pass.SaveReport = 1;
  // The name proper begins with two blanks, which a reader that trimmed its lines would lose.
  pass.ReportFileName = "c:\\out put\\  report.AC8";
  PassCustomPopulation kids;
  kids.CustomName = "Kids, 1 to 6";
  kids.choices.CustomChoice[kSeasonGroup] = {1, 0, 0, 0, 0};
  kids.choices.CustomChoice[kAgeGroup] = {0, 0, 1, 0, 6};
  kids.pad = 0.0025f;
  PassCustomPopulation unnamed;
  unnamed.choices.CustomChoice[kSexGroup] = {0, 1, 0, 0, 0};
  pass.customs = {kids, unnamed};
  pass.list.g_McListCount = 3;
  pass.list.g_HighestRDL = 7;
  // Indexes may skip numbers, here 1, 5 and 7, but the last one equals g_HighestRDL. The values
  // line between two parametric ones makes the reader change layout in both directions.
  pass.list.lines = {Parametric(1, kRdlUniform, 0.01f, 0.1f, 0), ValuesLine(5, 1), Parametric(7, kRdlLognormal, 2, 0.5f, 0)};
  pass.cec = {1, 40000, 12.5, "c:\\cec files\\a, b .CEC", 0, 99, 99.9f, 1, 0, 1};
  return pass;
}

AcutePassFile BatchRun() {
  AcutePassFile pass = SingleRun();
  pass.BatchCount = 3;
  // In a batch each entry names its own residue file, so the name taken over from SingleRun is
  // emptied before the round trip compares it.
  pass.g_ResFl.clear();
  pass.BatchFileName = "c:\\batch, files\\Run.B08";
  pass.g_MonteCarlo = 1;
  pass.Iterations = 10;
  pass.g_Seed = 5;
  pass.SavePlot = 1;
  for (int16_t i = 1; i <= 3; ++i) {
    PassBatchEntry entry;
    entry.residueFile = "c:\\batch, files\\FILE" + std::to_string(i) + ".R08";
    entry.reportBaseName = "c:\\batch, files\\report " + std::to_string(i);
    entry.EntryNumber = i;
    entry.list.g_HighestRDL = 4;
    // Entry 2 stays without a list while Monte Carlo is on; its missing value file name must not
    // make the reader swallow the first line of entry 3.
    if (i != 2) {
      entry.list.g_McListCount = 1;
      entry.list.RdfTempName = "rdfl" + std::to_string(i) + ".TMP";
      entry.list.lines = {ValuesLine(4, 1)};
    }
    pass.entries.push_back(entry);
  }
  return pass;
}

// EXPECT is used because the ASSERT macros return no value and do not compile in a function that
// returns a string. A refused pass marks the test as failed and the caller goes on with what
// text.value holds.
std::string Compose(const AcutePassFile& pass) {
  const files::Result<std::string> text = ComposeAcutePassFile(pass, kPadFirst);
  EXPECT_TRUE(text.ok()) << text.status.message();
  return text.value;
}

// The text is handed over directly, so no file of that name has to exist; the name turns up in the
// refusal messages. An entry of 0 goes with a single run.
EngineOutcome Read(const std::string& text, int16_t entry, AcutePassFile& pass) {
  return ReadAcutePassText(text, "pelqpass.tmp", entry, kNStd, kPadFirst, pass);
}

AcutePassFile RoundTrip(const AcutePassFile& written, int16_t entry = 0) {
  AcutePassFile read;
  const EngineOutcome outcome = Read(Compose(written), entry, read);
  EXPECT_TRUE(outcome.ok()) << outcome.message.text;
  return read;
}

TEST(AcutePassFile, SingleRunWithoutMonteCarloLineByLine) {
  AcutePassFile pass = SingleRun();
  pass.g_ARfD = 0.1f;
  pass.g_AcuteNoel = 2;
  // Numbers have a blank for the sign in front and one behind, and .1 has no leading zero. Some
  // values start at the next 14-column zone: " 0" fills two columns, so twelve blanks precede the
  // residue file name.
  EXPECT_EQ(Compose(pass),
            "ACUTE PASS FILE\r\n"
            " 4 \r\n"
            " 0            c:\\my residues\\Apples, red.R08\r\n"
            "c:\\my residues\\\r\n"
            " 1  0  0  0 \r\n"
            " .1  2         0 \r\n"
            " 0 \r\n"
            " 0 \r\n"
            " 0 \r\n"
            "\"first; second 'quoted'\"\r\n"
            " 1  0  1 \r\n"
            " 0 \r\n"
            " 0 \r\n"
            " 0 \r\n");
  EXPECT_EQ(RoundTrip(pass), pass);
}

// The run comment's lines as the box shows them are joined by "; ", a lone
// LF or CR as one break too, and the line reads back whole.
TEST(AcutePassFile, TheRunCommentJoinsTheLinesTheBoxShows) {
  EXPECT_EQ(PassFileCommentLine("one\ntwo\rthree\r\nfour \"q\""), "\"one; two; three; four 'q'\"");
  EXPECT_EQ(PassFileCommentLine(""), "\"\"");
  AcutePassFile pass = SingleRun();
  pass.RunCommentLine = PassFileCommentLine("one\ntwo");
  EXPECT_EQ(RoundTrip(pass).RunCommentLine, "\"one; two\"");
}

TEST(AcutePassFile, FullSingleRunReadsBackAsWritten) {
  const AcutePassFile pass = FullSingleRun();
  const std::string text = Compose(pass);
  EXPECT_NE(text.find("\r\n 1000         -77 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n .05  5        1 \r\n .005  .5 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nKids, 1 to 6\r\n 1  0  0  0  0 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n 0  0  0 \r\n 0  0  1  0  6 \r\n .0025 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n 3 \r\n 7 \r\n 1  1  .01  .1  0 \r\n 5  6  4  2  .01  4  6  10  1  2.45  1 \r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n 1  40000  12.5 c:\\cec files\\a, b .CEC\r\n 0 \r\n 99            99.9 \r\n"
                      " 1             0             1 \r\n"),
            std::string::npos);
  AcutePassFile expected = pass;
  expected.cec.g_CumulativeCec = 0;  // written, never read
  EXPECT_EQ(RoundTrip(pass), expected);
}

TEST(AcutePassFile, BatchEntriesAreReadUpToTheEntryToRun) {
  const AcutePassFile pass = BatchRun();
  const std::string text = Compose(pass);
  // An entry without a list under Monte Carlo: number, 0 and its highest
  // index, and no value file name.
  EXPECT_NE(text.find("report 2\r\n 2             0             4 \r\nc:\\batch"), std::string::npos);
  // A batch carries no CEC settings. The plain search works because no name in BatchRun contains
  // these letters.
  EXPECT_EQ(text.find("CEC"), std::string::npos);
  EXPECT_EQ(RoundTrip(pass, 3), pass);
  const AcutePassFile first = RoundTrip(pass, 1);
  ASSERT_EQ(first.entries.size(), 1u);
  EXPECT_EQ(first.entries[0], pass.entries[0]);
}

TEST(AcutePassFile, ShortFormReadsBackAsWritten) {
  // The leading 1 and the closing 0 do not appear in the expected text, so the comparison at the
  // end also checks what a short read leaves in those two fields.
  const PassCecSettings cec{1, 250, 5, "c:\\cec, files\\b.CEC", 1, 0.001f, 0, 0, 1, 0};
  const files::Result<std::string> text = ComposeShortPassFile(cec);
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(text.value, "ACUTE PASS FILE\r\n 250  5 c:\\cec, files\\b.CEC\r\n 1 \r\n .001          0 \r\n"
                        " 0             1 \r\n");
  PassCecSettings read;
  ASSERT_TRUE(ReadShortPassText(text.value, "pelqpass.tmp", read).ok());
  EXPECT_EQ(read, cec);
}

TEST(AcutePassFile, WrittenThroughTheFileWholeOrNotAtAll) {
  testing_support::TempFolder folder;
  const std::string name = folder / "pelqpass.tmp";
  ASSERT_TRUE(WriteAcutePassFile(FullSingleRun(), kPadFirst, name).ok());
  AcutePassFile read;
  ASSERT_TRUE(ReadAcutePassFile(name, 0, kNStd, kPadFirst, read).ok());
  EXPECT_EQ(read.cec.CecFileName, "c:\\cec files\\a, b .CEC");

  AcutePassFile broken = FullSingleRun();
  // A line break inside a name would shift every later line of the file, so the writer must refuse
  // it, and must do so before it touches the good file already there.
  broken.PlotFileName = "c:\\two\nlines.PLT";
  const files::Status refused = WriteAcutePassFile(broken, kPadFirst, name);
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("plot file name"), std::string::npos);
  ASSERT_TRUE(ReadAcutePassFile(name, 0, kNStd, kPadFirst, read).ok());  // the old file stays
}

TEST(AcutePassFile, HeaderChecks) {
  testing_support::TempFolder folder;
  PassFileHead head;
  const std::string good = folder.Write("good.tmp", Compose(BatchRun()));
  ASSERT_TRUE(ReadPassFileHead(good, head).ok());
  EXPECT_EQ(head.ConsumptionSlot, 4);
  EXPECT_EQ(head.BatchCount, 3);

  // One blank too many after the title is enough for a refusal: the first line is compared
  // exactly.
  const std::string bad = folder.Write("bad.tmp", "ACUTE PASS FILE \r\n 4 \r\n");
  const EngineOutcome first = ReadPassFileHead(bad, head);
  EXPECT_TRUE(first.endProgram);
  // rfind with position 0 tests only the start of the message, so the text that follows may change
  // freely.
  EXPECT_EQ(first.message.text.rfind("Invalid pass file generated by ACUTE. Can't continue. Please report", 0), 0u);
  EXPECT_EQ(first.message.style, ui::vbCritical);
  AcutePassFile pass;
  // The full reader meets the same bad title with its own shorter message and title, yet both
  // readers ask for the program to end.
  const EngineOutcome again = ReadAcutePassFile(bad, 0, kNStd, kPadFirst, pass);
  EXPECT_TRUE(again.endProgram);
  EXPECT_EQ(again.message.text, "Invalid pass file generated by ACUTE");
  EXPECT_EQ(again.message.title, "Fatal error");
}

TEST(AcutePassFile, DamagedContentStopsWithAMessageNamingTheFile) {
  // Damage behind a good title is reported with status 1 but does not end the program, unlike a
  // bad title.
  auto refusal = [](const std::string& text, int16_t entry = 0) {
    AcutePassFile pass;
    const EngineOutcome outcome = Read(text, entry, pass);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(outcome.endProgram);
    EXPECT_NE(outcome.message.text.find("pelqpass.tmp"), std::string::npos) << outcome.message.text;
    return outcome.message.text;
  };
  const std::string full = Compose(FullSingleRun());
  // The searched text must occur in the full pass: if a layout change removes it, find returns
  // npos and replace throws instead of quietly testing undamaged text.
  auto replaced = [&full](const std::string& from, const std::string& to) {
    std::string text = full;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  EXPECT_NE(refusal(full.substr(0, full.size() / 2)).find("missing"), std::string::npos);
  EXPECT_NE(refusal(replaced("\r\n 2 \r\nKids", "\r\n 7 \r\nKids")).find("custom population count"), std::string::npos);
  // Index 9 lies above the highest index 7 that the list itself declares.
  EXPECT_NE(refusal(replaced(" 7 \r\n 1  1 ", " 7 \r\n 9  1 ")).find("distribution list index"), std::string::npos);
  EXPECT_NE(refusal(replaced(" 7 \r\n 1  1 ", " 501 \r\n 1  1 ")).find("highest"), std::string::npos);
  EXPECT_NE(refusal(replaced(" 1000 ", " 0 ")).find("iteration count"), std::string::npos);
  EXPECT_NE(refusal(replaced(" 40000 ", " 4e4x ")).find("number of CEC records"), std::string::npos);
  // The batch has three entries, so asking for the fourth must be refused.
  EXPECT_NE(refusal(Compose(BatchRun()), 4).find("batch entry to run"), std::string::npos);
  // A batch entry's list must end at its highest index.
  AcutePassFile batch = BatchRun();
  // The list's only line has index 4. The writer composes the mismatch without complaint; it is
  // the reader that refuses it.
  batch.entries[0].list.g_HighestRDL = 5;
  EXPECT_NE(refusal(Compose(batch), 1).find("does not end at its highest index"), std::string::npos);
}

TEST(AcutePassFile, WhatTheReaderDerives) {
  EXPECT_EQ(CustomPopulationReportName(2, "Kids"), "Custom demographics 2: Kids");

  // The quotes count as characters: 1 + 68 + 1 = 70. The first 65 take the opening quote and 64
  // letters, leaving four letters and the closing quote.
  const std::string seventy = "\"" + std::string(68, 'c') + "\"";
  std::array<std::string, 4> lines = SplitRunComment(seventy);
  EXPECT_EQ(lines[1].size(), 65u);
  EXPECT_EQ(lines[2], "cccc\"");
  EXPECT_EQ(lines[3], "");
  // 145 characters split into 65, 79 and 1, so the second piece is longer than the first.
  lines = SplitRunComment(std::string(65 + 80, 'x'));
  EXPECT_EQ(lines[2].size(), 79u);
  EXPECT_EQ(lines[3], "x");

  struct Case {
    int16_t divide;
    float noel, aRfD;
    int16_t pad;
    const char* code;
  };
  // N, R and P stand for a positive NOEL, a positive aRfD and a set pad flag. A negative NOEL or
  // aRfD empties the whole code, not just its own letter: NOEL 5 with aRfD -0.1 gives no N either.
  // Without division by body weight there is no code at all.
  for (const Case& c : {Case{1, 5, 0, 0, "N"}, Case{1, 5, 0.1f, 0, "NR"}, Case{1, 5, 0, 1, "NP"},
                        Case{1, 0, 0.1f, 0, "R"}, Case{1, 0, 0, 1, "P"}, Case{1, 0, 0, 0, ""},
                        Case{1, -1, 0.1f, 0, ""}, Case{1, 5, -0.1f, 0, ""}, Case{0, 5, 0.1f, 1, ""}}) {
    EXPECT_EQ(DeriveEndpointCode(c.divide, c.noel, c.aRfD, c.pad), c.code) << c.noel << " " << c.aRfD << " " << c.pad;
  }
}

}  // namespace
}  // namespace acute
