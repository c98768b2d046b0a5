// The main window's start-up, its criteria boxes and the participant
// number entry.
#include "matching/frmDMF.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

// Starts the main window in scratch installations, sound or damaged, and checks what it shows,
// what it has read into the context and which participant entries it accepts. MatchFixture lays
// out the files and EditSupport alters the support file, which has to happen before a MatchScript
// or RunMenumatchScript starts the program, as start-up reads it. Tests of a faulty start compare
// the whole transcript up to the program's end. Participant entries are tested in two ways:
// through typed keys and focus changes, and by setting the boxes and calling ValidatePIDEntry
// directly.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ------------------------------------------------------------ start-up

TEST(frmDMFTest, StartsWithItsCaptionLabelsAndCriteriaBoxes) {
  // The survey of 20 participants gives the upper end of the PID label below.
  MatchFixture fixture(20);
  MatchScript run("");
  frmDMF& f = run.form();
  EXPECT_EQ(f.Caption(),
            "Menumatch: Sorvane Dietary Matching File Generator (version 2.04, 05-10-a) for NHANES 2003-2008 "
            "(SYNTHETIC)");
  EXPECT_EQ(f.lblPID.Caption(), "PID (1-20)");
  EXPECT_EQ(f.lblHHID.Caption(), "SEQN (21005-51623)");
  EXPECT_EQ(f.txtPIDNo.Text(), "1");
  EXPECT_EQ(f.chkUseStatWt.Value(), ui::vbChecked);
  // Generating and the two reports on a matching file have nothing to work on yet, so they start
  // disabled. The dietary report draws on the survey's own files and is available at once.
  EXPECT_FALSE(f.cmdGenerate.Enabled());
  EXPECT_FALSE(f.cmdShow365.Enabled());
  EXPECT_FALSE(f.cmdCountRecs.Enabled());
  EXPECT_TRUE(f.cmdShowDiet.Enabled());
  EXPECT_TRUE(Contains(f.lbl5.Caption(), "no more than 3 criteria (of the 5 shown here)"));
  // Eight columns of five boxes make 40, and the two breast-fed boxes bring it to 42. The test
  // stops here on another count, because the checks below use indexes up to 41.
  ASSERT_EQ(f.chkGroup.Count(), 42);
  // Box i: column 1 + i div 5, row i mod 5; the breast-fed boxes under the
  // first two columns.
  EXPECT_EQ(f.chkGroup(13).Left(), 2880 + 900 * 2);
  // Box 13 has 13 div 5 = 2 and 13 mod 5 = 3, so it lies two columns right of and three rows below
  // box 0, at 4680 and 1560.
  EXPECT_EQ(f.chkGroup(13).Top(), 600 + 320 * 3);
  EXPECT_EQ(f.chkGroup(39).Left(), 2880 + 900 * 7);
  EXPECT_EQ(f.chkGroup(40).Left(), 2880);
  EXPECT_EQ(f.chkGroup(41).Left(), 3780);
  // Box 4 is the lowest of the first column, at 600 + 320 * 4 = 1880, so the breast-fed boxes
  // stand one row lower, at 2200.
  EXPECT_EQ(f.chkGroup(41).Top(), f.chkGroup(4).Top() + 320);
  // The tab order runs on with the index, without a gap, up to the last box.
  EXPECT_EQ(f.chkGroup(41).TabIndex(), f.chkGroup(0).TabIndex() + 41);
  // All three have i mod 5 = 2; they are taken from the first, second and last columns.
  for (int16_t i : {2, 7, 37}) {
    EXPECT_FALSE(f.chkGroup(i).Visible()) << i;  // the region row
    // Hidden boxes are disabled as well.
    EXPECT_FALSE(f.chkGroup(i).Enabled()) << i;
  }
  EXPECT_TRUE(f.chkGroup(3).Visible());
  EXPECT_EQ(run.context->folders.g_WorkingFolder, fixture.Work());
  EXPECT_EQ(run.context->folders.g_ConsumptionFolder, fixture.folder().path() + "/consumption/");
  EXPECT_EQ(run.context->support.g_NRAC, 600);
  EXPECT_EQ(run.context->support.g_ReportLookupFiles[1], "catnamepaNH.txt");
  // The name is held in lower case although the tests open the same file as PidIndex.ran.
  EXPECT_EQ(run.context->support.g_PidIndexFile, "pidindex.ran");
}

TEST(frmDMFTest, ASupportFileInMixedCaseIsReadWithItsNamesInLowerCase) {
  MatchFixture fixture;
  // The replacement line varies everything at once: the key in capitals, no blank before the
  // equals sign, the extension in capitals and a remark after an apostrophe. None of it may reach
  // the stored name.
  fixture.EditSupport("g_Exp4Fl$(2) = Exp4N2.ran", "G_EXP4FL$(2)= Exp4N2.RAN ' the second");
  MatchScript run("");
  EXPECT_EQ(run.context->support.g_Exp4Fl[2], "exp4n2.ran");
  // Sets are counted from 1, so the leading 0 only fills index 0.
  EXPECT_EQ(run.context->support.g_IntakeSetIndex, (std::vector<int16_t>{0, 1, 1, 1}));
}

TEST(frmDMFTest, StartUpEndsOnAFaultySupportFileOrMissingFiles) {
  // One way to spoil an installation: damage changes the files before the program starts, and box
  // is the single message expected.
  struct Case {
    const char* what;
    std::function<void(MatchFixture&)> damage;
    std::string box;
  };
  // The participant counts 0 and 32768 lie just outside the accepted range of 1 to 32767, the
  // largest signed 16-bit number, and each side has its own message.
  const Case cases[] = {
      {"missing key", [](MatchFixture& f) { f.EditSupport("g_SurveyName$", "g_Survey$"); },
       Box("Sorvane support file error", "information [OK]",
           "In file SorvSupport.txt can't find the keyword 'g_SurveyName$ = '. Please check spelling. Can't "
           "continue.")},
      {"food forms before commodities",
       [](MatchFixture& f) {
         // Two edits swap the lines. The first turns the g_NRAC line into a second g_NRACFF line,
         // and the second edit then makes the latter of the two g_NRAC = 600. The keys are looked
         // for in a fixed order, so g_NRACFF is not found once it stands before g_NRAC.
         f.EditSupport("g_NRAC = 600", "g_NRACFF = 1621");
         f.EditSupport("g_NRACFF = 1621\r\ng_NRACFF = 1621", "g_NRACFF = 1621\r\ng_NRAC = 600");
       },
       Box("Sorvane support file error", "information [OK]",
           "In file SorvSupport.txt can't find the keyword 'g_NRACFF = '. Please check spelling. Can't continue.")},
      {"quoted make code", [](MatchFixture& f) { f.EditSupport("05-10-a", "\"05-10-a\""); },
       Box("Problem reading SorvSupport.txt", "information [OK]",
           "Quotes not allowed around the g_MakeCode code in SorvSupport.txt. Can't continue.")},
      {"two data sets", [](MatchFixture& f) { f.EditSupport("g_NSetsIntakeData = 3", "g_NSetsIntakeData = 2"); },
       Box("Menumatch", "none [OK]", "Can't read the g_NSetsIntakeData variable in the SorvSupport.txt file.  Can't "
                                     "continue.")},
      {"no participants", [](MatchFixture& f) { f.EditSupport("g_LastPIDNHANES& = 20", "g_LastPIDNHANES& = 0"); },
       Box("Sorvane support file error", "information [OK]",
           "In file SorvSupport.txt the value of 'g_LastPIDNHANES&' is not a number of participants from 1 to "
           "32767. Can't continue.")},
      {"more participants than a day entry can name",
       [](MatchFixture& f) { f.EditSupport("g_LastPIDNHANES& = 20", "g_LastPIDNHANES& = 32768"); },
       Box("Sorvane support file error", "information [OK]",
           "In file SorvSupport.txt 'g_LastPIDNHANES&' gives 32768 participants, but a dietary matching file names "
           "each survey day by a participant number of at most 32767, so this survey cannot be matched. Can't "
           "continue.")},
      {"lookup files",
       [](MatchFixture& f) {
         // Two files are removed to show that one box lists all that are missing, not just the
         // first.
         std::filesystem::remove(f.folder() / "SeqnIndex.ran");
         std::filesystem::remove(f.folder() / "RacIndexNH.ran");
       },
       Box("Dietary Matching File Generator", "information [OK]",
           "Can't find the following files needed to run Menumatch (they should be in same folder as the Sorvane "
           "program): racindexnh.ran  seqnindex.ran  ")},
      {"set-up file", [](MatchFixture& f) { std::filesystem::remove(f.folder() / "setupsorv.txt"); },
       Box("Dietary Matching File Generator", "information [OK]",
           "Can't read the set-up file setupsorv.txt in the Sorvane folder. Run Sorvane and complete its set-up form "
           "first. Can't continue.")},
      {"garbled set-up file",
       [](MatchFixture& f) { f.folder().Write("setupsorv.txt", "/work/\r\n\x8b\x02\xff garbage\r\n"); },
       Box("Dietary Matching File Generator", "information [OK]",
           "Can't read the set-up file setupsorv.txt in the Sorvane folder (line 2 of setupsorv.txt holds characters "
           "that are not text). Run Sorvane and complete its set-up form first. Can't continue.")},
      {"set-up file naming no intake folder",
       [](MatchFixture& f) { f.folder().Write("setupsorv.txt", "/work/\r\nSynthetic Installation Inc.\r\n"); },
       Box("Dietary Matching File Generator", "information [OK]",
           "Can't read the set-up file setupsorv.txt in the Sorvane folder (line 2 of setupsorv.txt holds no folder "
           "name ending in \\ or /). Run Sorvane and complete its set-up form first. Can't continue.")},
  };
  for (const Case& c : cases) {
    // A new installation for each case, so that no damage carries over to the next.
    MatchFixture fixture;
    c.damage(fixture);
    const ui::ScriptedRun run = RunMenumatchScript("answer OK\n");
    // The closing "end" shows that the program stopped after the box was answered; a window left
    // open or a second box would change the transcript.
    EXPECT_EQ(run.transcript, c.box + "answer OK\nend\n") << c.what;
  }
}

TEST(frmDMFTest, EveryIntakeFileOfTheSupportFileMustExist) {
  // A fourth data set is checked though the size calculation reads only
  // the first three.
  MatchFixture fixture;
  fixture.EditSupport("g_NSetsIntakeData = 3", "g_NSetsIntakeData = 4");
  // The new name goes directly after the third, in the order of the sets. No file is made for it,
  // so it is the only one the message lists.
  fixture.EditSupport("g_Exp4Fl$(3) = Exp4N3.ran", "g_Exp4Fl$(3) = Exp4N3.ran\r\ng_Exp4Fl$(4) = Exp4N4.ran");
  const ui::ScriptedRun run = RunMenumatchScript("answer OK\n");
  EXPECT_EQ(run.transcript,
            Box("Sorvane Computational Module", "information [OK]",
                "Can't find the following files needed to run analysis: (These should be located in the directory "
                "designated for the NHANES dietary consumption files in the setup form.)  " +
                    fixture.folder().path() + "/consumption/exp4n4.ran") +
                "answer OK\nend\n");
}

// ------------------------------------------------------------ participant entry

TEST(frmDMFTest, APidOutsideTheSurveyIsRefusedOnLeavingTheBox) {
  MatchFixture fixture;
  // Three ways of leaving the box: 25000 with Enter, an empty text and -3 with a change of focus.
  MatchScript run("type frmDMF.txtPIDNo \"25000\"\nkey frmDMF.txtPIDNo Enter\nanswer OK\n"
                  "type frmDMF.txtPIDNo \"\"\nfocus frmDMF.txtHHID\ntype frmDMF.txtPIDNo \"-3\"\n"
                  "focus frmDMF.txtHHID\nanswer OK\n");
  const std::string refusal = Box("Menumatch", "none [OK]", "Not a valid PID (must be 1 - 20)") + "answer OK\n";
  // Two refusals for three departures: an empty box may be left, since the participant can be
  // given by SEQN instead.
  EXPECT_EQ(run.Play(), refusal + refusal);
  // The refused entry keeps the focus, although the script had moved it to the SEQN box.
  EXPECT_TRUE(run.form().txtPIDNo.HasFocus());
}

// The SEQN the participant index gives a PID.
int32_t SeqnOf(int16_t pid) {
  files::RecordFile index;
  // Filled with zeros beforehand, so that an index that cannot be opened gives SEQN 0 instead of
  // undefined bytes.
  std::vector<uint8_t> bytes(18, 0);
  if (index.Open("PidIndex.ran", 18, files::RecordMode::kRead).ok()) (void)index.Read(pid, bytes);
  // The SEQN is the 32-bit number at the start of the record.
  return files::RecordView(bytes).Long(0);
}

TEST(frmDMFTest, EntriesThatNameNoParticipantAreRefused) {
  MatchFixture fixture;
  struct Case {
    const char* pid;
    const char* seqn;
    std::string box;
  };
  // 21004 and 51624 are the nearest values outside the SEQN range, while 30000 lies within it but
  // belongs to no participant. A PID of 0 or "abc" beside a SEQN leaves the decision to the SEQN.
  // With the SEQN box empty, the PID itself is judged.
  const Case cases[] = {
      {"", "", Box("Menumatch", "information [OK]", "Enter a PID or a SEQN to choose the participant.")},
      {"0", "51624",
       Box("Menumatch", "information [OK]",
           "The SEQN entered here is out of bounds.  It must be between 21005 and 51623")},
      {"abc", "21004",
       Box("Menumatch", "information [OK]",
           "The SEQN entered here is out of bounds.  It must be between 21005 and 51623")},
      {"0", "30000", Box("Menumatch", "none [OK]", "This SEQN is not valid in the current NHANES survey.")},
      {"25000", "", Box("Menumatch", "information [OK]", "PID is not valid (must be between 1 and 20).")},
  };
  for (const Case& c : cases) {
    MatchScript run("answer OK\n");
    // Setting the texts directly avoids the check made on leaving the box, which would refuse
    // 25000 first and with a different message.
    run.form().txtPIDNo.SetText(c.pid);
    run.form().txtHHID.SetText(c.seqn);
    int16_t status = 0;
    run.form().ValidatePIDEntry(status);
    EXPECT_EQ(status, 1) << c.pid << "/" << c.seqn;
    EXPECT_EQ(run.host->Transcript(), c.box + "answer OK\n") << c.pid << "/" << c.seqn;
    // A refusal leaves both entries as they were typed, so the person can correct them.
    EXPECT_EQ(run.form().txtPIDNo.Text(), c.pid);
    EXPECT_EQ(run.form().txtHHID.Text(), c.seqn);
  }
}

TEST(frmDMFTest, EntriesAreCompletedFromTheIndexes) {
  MatchFixture fixture;
  // The expected numbers are read from the fixture's own index, so the test does not depend on
  // which SEQNs it was given.
  const std::string seqn17 = std::to_string(SeqnOf(17)), seqn5 = std::to_string(SeqnOf(5));
  // A PID with an empty SEQN box: the SEQN is filled in, and the report
  // follows (its chooser).
  MatchScript run("type frmDMF.txtPIDNo \"17\"\nclick frmDMF.cmdShowDiet\nclick frmSPD.cmdCancel\n"
                  "show frmDMF.txtHHID\n");
  EXPECT_EQ(run.Play(), "frmDMF.txtHHID: " + seqn17 + "\n");
  // The work file exists although the chooser was cancelled: the report is prepared before its
  // destination is asked for.
  EXPECT_TRUE(std::filesystem::exists(fixture.folder() / "VIVURec.tmp"));

  // A SEQN alone: the PID is filled in.
  MatchScript bySeqn("");
  // The PID box starts with "1", so it has to be emptied for the SEQN to stand alone.
  bySeqn.form().txtPIDNo.SetText("");
  bySeqn.form().txtHHID.SetText(seqn5);
  int16_t status = 0;
  bySeqn.form().ValidatePIDEntry(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(bySeqn.form().txtPIDNo.Text(), "5");

  // Both, not of one participant: corrected unless cancelled.
  const std::string question =
      Box("Inconsistent PID identification", "information [OK]/Cancel",
          "The SEQN associated with this PID is not consistent with the value that you entered for SEQN. These "
          "entries will be changed to their actual values unless you cancel.");
  // The PID decides: with 17 and the SEQN of participant 5, OK replaces the SEQN with that of 17.
  // Cancel keeps the typed SEQN and returns status 1, which tells the caller not to go on.
  for (const char* answer : {"OK", "Cancel"}) {
    MatchScript both(std::string("answer ") + answer + "\n");
    both.form().txtPIDNo.SetText("17");
    both.form().txtHHID.SetText(seqn5);
    both.form().ValidatePIDEntry(status);
    EXPECT_EQ(both.host->Transcript(), question + "answer " + answer + "\n");
    EXPECT_EQ(status, std::string(answer) == "OK" ? 0 : 1);
    EXPECT_EQ(both.form().txtHHID.Text(), std::string(answer) == "OK" ? seqn17 : seqn5);
  }
}

}  // namespace
}  // namespace matching
