// The engine buttons: the cohort size calculation, the generation of the
// matching file and the cancel window, on a generated installation.
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "common/DietaryMatchFile.h"
#include "common/SurveyIntakeFile.h"
#include "matching/PidDemogFile.h"
#include "platform/files/Paths.h"
#include "tests/support/IntakeFixture.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Reads by record number from 1 and stops at the first record that can't be read, so a caller can
// ask for more than it expects and learn the true length: with count 100, a file of 20 records
// gives 20. A file that can't be opened gives an empty vector, which the caller's size check
// catches. The record of PID p ends up at index p - 1.
std::vector<common::DietaryMatchRecord> ReadAll(const std::string& name, int64_t count) {
  common::DietaryMatchFileReader file;
  std::vector<common::DietaryMatchRecord> records;
  if (!file.Open(name).ok()) return records;
  for (int64_t p = 1; p <= count; ++p) {
    common::DietaryMatchRecord r;
    if (!file.Read(p, r).ok()) break;
    records.push_back(r);
  }
  return records;
}

TEST(frmDMFEngineTest, TheSizeCalculationWritesItsWorkFileAndReport) {
  MatchFixture fixture(20);
  MatchScript run("click frmDMF.chkGroup(38)\nclick frmDMF.chkGroup(39)\nclick frmDMF.cmdCalcCohorts\n"
                  "show frmDMF.lblProgress2\nshow frmDMF.cmdGenerate\n");
  EXPECT_EQ(run.Play(), "frmDMF.lblProgress2: Setup complete\n"
                        "frmDMF.cmdGenerate: Generate and Save 365-Day Chronic Matching File\n");
  std::vector<PidDemogLine> lines;
  ASSERT_TRUE(ReadPidDemogFile("piddemog.tmp", lines).ok());
  ASSERT_EQ(lines.size(), 20u);
  // The report is checked by fixed line index from 0: the heading at 0, the criteria above 23, the
  // cohort sizes at 30 to 45 and the total at 47. A line added to the report shifts everything
  // after it.
  const std::vector<std::string> report = Lines(fixture.folder().Read("NCohorts.tmp"));
  EXPECT_EQ(report[0], "NCohorts.tmp generated at Date/Time = 02-03-2001/04:05:06");
  EXPECT_EQ(report[2], "DMXN and DMFN filenames not assigned yet.");
  EXPECT_EQ(report[12], "Age Group # 8 (30+ years): Household Income,  Body Mass Terciles,  ");
  EXPECT_EQ(report[23], "Number of Calculated Cohorts = 16 ");
  // Each line of a member counts in its code's size; the sizes add up.
  std::map<std::string, int> members;
  for (const PidDemogLine& l : lines) ++members[l.code];
  int total = 0;
  // The 16 cohorts announced at index 23 take one line each. The first seven characters are the
  // cohort code, and the number after it must equal the count taken from the work file. A code
  // that isn't in the work file would be counted as 0 by the map and so fail here.
  for (size_t k = 30; k < 30 + 16; ++k) {
    const std::string code = report[k].substr(0, 7);
    EXPECT_EQ(report[k], code + "   " + std::to_string(members[code]) + " ");
    total += members[code];
  }
  // Comparing line by line can't notice a cohort missing from the report; the sum can, because its
  // members would be lacking from the 20.
  EXPECT_EQ(total, 20);
  EXPECT_EQ(report[47], "Total Participants = 20 ");
  EXPECT_EQ(run.context->engine.g_CohortSizes.size(), 16u);
  EXPECT_EQ(run.context->output.g_ReportKind, 1);
  // The viewer shows the report, captioned with the file's date.
  EXPECT_TRUE(run.context->reportForm.Visible());
  EXPECT_EQ(run.context->reportForm.Caption(), "Cohort Size Report generated " + files::FileGeneralDateTime("NCohorts.tmp"));
}

// More participants than the support file's last PID: the calculation
// stops with the file that goes beyond named and counted, writes nothing,
// and Generate stays off.
TEST(frmDMFEngineTest, MoreParticipantsThanTheSupportFileStatesStopTheCalculation) {
  MatchFixture fixture(20);
  // Only the stated last PID goes down to 15; the intake files still hold 20 participants, which
  // the index read from them confirms below.
  fixture.EditSupport("g_LastPIDNHANES& = 20", "g_LastPIDNHANES& = 15");
  const std::vector<common::PidIndexRecord> index = testing_support::ReadParticipantIndex();
  ASSERT_EQ(index.size(), 20u);
  const int16_t set = index[15].IntakeFileNumber;  // of PID 16, the first beyond
  // The message counts to the end of the offending file, not to the first PID too many, so the
  // last participant of the set is needed here and not 16.
  const int32_t last = testing_support::ParticipantsOfSet(index, set).back();
  const std::string path = fixture.folder().path() + "/consumption/Exp4N" + std::to_string(set) + ".ran";
  MatchScript run("click frmDMF.cmdCalcCohorts\nanswer OK\nshow frmDMF.cmdGenerate\n");
  EXPECT_EQ(run.Play(), Box("Menumatch", "exclamation [OK]",
                            "The survey intake files hold more participants than the survey has: " + path +
                                " ends with participant " + std::to_string(last) +
                                ", but the survey has 15 (g_LastPIDNHANES& in SorvSupport.txt). Can't continue.") +
                            "answer OK\nfrmDMF.cmdGenerate: Generate and Save 365-Day Chronic Matching File "
                            "(disabled)\n");
  // The work file and the report must both be absent: a partial work file could otherwise be taken
  // up by a later generation.
  EXPECT_FALSE(std::filesystem::exists("piddemog.tmp"));
  EXPECT_FALSE(std::filesystem::exists("NCohorts.tmp"));
}

// The second intake file empty, cut cleanly after a household, cut inside
// a record or full of garbage: the calculation stops with the file named,
// writes nothing, and Generate stays off, after a calculation over the
// whole survey as before any.
TEST(frmDMFEngineTest, ASurveyFileEmptyCutShortOrDamagedStopsTheCalculationAndNothingIsGenerated) {
  MatchFixture fixture(20);
  const std::string name = "consumption/Exp4N2.ran";
  // As they lie on the disk, found without case from the support file's
  // names.
  const std::string path = fixture.folder().path() + "/consumption/Exp4N2.ran";
  const std::string next = fixture.folder().path() + "/consumption/Exp4N3.ran";
  // The undamaged bytes serve twice: the cut cases are made from them, and each round puts them
  // back before it starts.
  const std::string whole = fixture.folder().Read(name);
  const std::vector<common::PidIndexRecord> index = testing_support::ReadParticipantIndex();
  const std::vector<int32_t> second = testing_support::ParticipantsOfSet(index, 2);
  const std::vector<int32_t> thirds = testing_support::ParticipantsOfSet(index, 3);
  // With at least three participants the middle one has someone before it in the same file, so the
  // cut file isn't empty. The third file must have a participant too, since the cut-short message
  // names its first.
  ASSERT_GT(second.size(), 2u);
  ASSERT_FALSE(thirds.empty());
  const int32_t third = thirds.front();
  const int32_t cut = second[second.size() / 2];
  // PIDs count from 1 and the index from 0. The positions in the record are byte positions that
  // count from 1 as well.
  const common::PidIndexRecord& at = index[static_cast<size_t>(cut - 1)];
  // Cutting at HouseholdPosition - 1 keeps everything before the household and nothing of it, so
  // the file is well formed and only the gap to the next file's first PID gives it away. This
  // needs the chosen participant to be the first of the household, or the last one left wouldn't
  // be cut - 1. Cutting at PersonPosition + 10 leaves 11 bytes of the person's entry, and the
  // message gives the byte where that entry begins, not where the file ends.
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "The survey intake file " + path + " is empty. Can't continue."},
      {whole.substr(0, static_cast<size_t>(at.HouseholdPosition - 1)),
       "The survey intake file " + path + " is cut short: it ends after participant " + std::to_string(cut - 1) +
           " of the survey, but the next file, " + next + ", begins with participant " + std::to_string(third) +
           ". Can't continue."},
      {whole.substr(0, static_cast<size_t>(at.PersonPosition + 10)),
       "The survey intake file " + path + " is damaged: the entries of household " + std::to_string(at.Seqn) +
           " are cut off at byte " + std::to_string(at.PersonPosition) + ". Can't continue."},
      {testing_support::GarbageBytes(), "The survey intake file " + path + " is damaged: "},
  };
  // The second pass has a good calculation first, so it shows that a failure switches Generate off
  // again and not merely that it was off from the start.
  for (bool calculatedBefore : {false, true}) {
    for (const auto& c : cases) {
      std::filesystem::remove("piddemog.tmp");
      std::filesystem::remove("NCohorts.tmp");
      // The case before left its damaged bytes on the disk, and the good calculation of the second
      // pass needs the whole file.
      fixture.folder().Write(name, whole);
      // One answer is enough for the whole round, as the good calculation shows no box and the
      // failing one shows a single box.
      MatchScript run("answer OK\n");
      if (calculatedBefore) {
        run.form().cmdCalcCohorts.UserClick();
        ASSERT_TRUE(run.form().cmdGenerate.Enabled());
        // The good calculation has just written both files. Without removing them the checks at
        // the end couldn't tell its output from that of the failing run.
        std::filesystem::remove("piddemog.tmp");
        std::filesystem::remove("NCohorts.tmp");
      }
      fixture.folder().Write(name, c.bytes);
      // The transcript goes on growing over the round, so only what comes after this mark belongs
      // to the failing click.
      const size_t mark = run.host->Transcript().size();
      run.form().cmdCalcCohorts.UserClick();
      const std::string shown = run.host->Transcript().substr(mark);
      // The garbage's message goes on with where it first fails.
      EXPECT_EQ(shown.rfind("box \"Menumatch\" exclamation [OK]: " + c.message, 0), 0u) << shown;
      // The answer line is 10 characters long with its line end. If the first one found also ends
      // the text, no second box followed.
      EXPECT_EQ(shown.find("answer OK\n") + 10, shown.size()) << "one box: " << shown;
      EXPECT_FALSE(Contains(shown, "The run stops here.")) << shown;
      EXPECT_FALSE(run.form().cmdGenerate.Enabled());
      EXPECT_FALSE(std::filesystem::exists("piddemog.tmp"));
      EXPECT_FALSE(std::filesystem::exists("NCohorts.tmp"));
      // The progress label must be blank again, or "Setup complete" from the good calculation
      // would still stand beside the error.
      EXPECT_EQ(run.form().lblProgress2.Caption(), "");
    }
  }
}

// The click on the cancel window comes while the calculation is running. A cancelled run has its
// own message, leaves no report and keeps Generate off, and the window must be gone and the main
// form usable again afterwards.
TEST(frmDMFEngineTest, TheCancelWindowStopsTheSizeCalculation) {
  MatchFixture fixture;
  MatchScript run("click frmDMF.cmdCalcCohorts\nduring click frmCancel.Command1\nanswer OK\n"
                  "show frmDMF.lblProgress2\nshow frmDMF.cmdGenerate\n");
  EXPECT_EQ(run.Play(), Box("Menumatch", "none [OK]", "Calculation of cohort sizes terminated.") +
                            "answer OK\nfrmDMF.lblProgress2:\n"
                            "frmDMF.cmdGenerate: Generate and Save 365-Day Chronic Matching File (disabled)\n");
  EXPECT_FALSE(std::filesystem::exists("NCohorts.tmp"));
  EXPECT_FALSE(run.context->cancelForm.Loaded());
  EXPECT_TRUE(run.form().Enabled());
}

TEST(frmDMFEngineTest, DataOutsideTheSurveysStopTheCalculationWithAMessage) {
  MatchFixture fixture;
  // The first participant of the first file made 95 years old.
  std::string bytes = fixture.folder().Read("consumption/Exp4N1.ran");
  // Each entry begins with 33 bytes, followed by a two-byte number that is zero when there is no
  // intake data. Such an entry ends there, so the next number lies 2 + 33 bytes on: from offset 33
  // to 68, then 103. The loop stops at the first entry with data.
  size_t person = 33;
  while (bytes[person] == 0 && bytes[person + 1] == 0) person += 2 + 33;  // entries without intake data
  // The age is a two-byte number, low byte first, 8 bytes into the data that follows the two-byte
  // number. 95 and 0 give 95, above the limit of 90; the high byte is written too so that no old
  // value adds to it.
  bytes[person + 2 + 8] = 95;
  bytes[person + 2 + 9] = 0;
  fixture.folder().Write("consumption/Exp4N1.ran", bytes);
  MatchScript run("click frmDMF.cmdCalcCohorts\nanswer OK\n");
  const std::string out = run.Play();
  EXPECT_TRUE(Contains(out, "is older than 90 years. The run stops here.\nanswer OK\n")) << out;
  // The word "terminated" belongs to the cancel message; bad data must not be reported as a
  // cancelled run.
  EXPECT_FALSE(Contains(out, "terminated"));
  EXPECT_FALSE(std::filesystem::exists("piddemog.tmp"));
}

TEST(frmDMFEngineTest, IntakeFilesSwappedInTheSupportFileStopTheCalculationAsOutOfOrder) {
  MatchFixture fixture;
  std::string support = fixture.folder().Read("SorvSupport.txt");
  const std::string second = "g_Exp4Fl$(2) = Exp4N2.ran", third = "g_Exp4Fl$(3) = Exp4N3.ran";
  // Both lines have to be there before they are replaced, as replacing at npos throws instead of
  // failing the test with a clear message.
  ASSERT_NE(support.find(second), std::string::npos);
  ASSERT_NE(support.find(third), std::string::npos);
  support.replace(support.find(second), second.size(), "g_Exp4Fl$(2) = Exp4N3.ran");
  // The search is for the line with index 3, so it can't hit the line just changed, although that
  // one now names Exp4N3.ran too.
  support.replace(support.find(third), third.size(), "g_Exp4Fl$(3) = Exp4N2.ran");
  fixture.folder().Write("SorvSupport.txt", support);
  MatchScript run("click frmDMF.cmdCalcCohorts\nanswer OK\n");
  const std::string out = run.Play();
  // Not the first file "cut short": the files are in another order.
  EXPECT_TRUE(Contains(out, "The survey intake files are not in the survey's order: ")) << out;
  // After the swap entry 3 is Exp4N2.ran, whose participants come before those of entry 2. The
  // message has to name the file together with its place in the support file, since the name alone
  // looks right.
  EXPECT_TRUE(Contains(out, "/Exp4N2.ran, intake file 3 of SorvSupport.txt, begins with participant ")) << out;
  EXPECT_FALSE(Contains(out, "cut short")) << out;
  EXPECT_FALSE(std::filesystem::exists("piddemog.tmp"));
}

// A work file that lacks a participant's line (an earlier calculation's, or
// one cut short), or holds one beyond the survey's size, gives no matching
// file: none with a record of no cohort, none of another number of
// participants than the survey's.
TEST(frmDMFEngineTest, AWorkFileWithoutEveryParticipantOrWithMoreGeneratesNothing) {
  MatchFixture fixture(20);
  MatchScript run("answer OK\nanswer OK\n");
  // Setting the name directly lets Generate get past its check for a documentation name and reach
  // the work file.
  run.context->doc.g_DocFileName = fixture.Work("Run.DMXN");
  run.form().cmdCalcCohorts.UserClick();
  const std::string whole = fixture.folder().Read("piddemog.tmp");
  std::string text = whole;
  size_t seventh = 0;
  // Six line ends are passed, each step landing just behind one, so the position ends at the start
  // of the seventh line. The erase then takes that line with its own line end and leaves no blank
  // line.
  for (int k = 0; k < 6; ++k) seventh = text.find("\r\n", seventh) + 2;
  text.erase(seventh, text.find("\r\n", seventh) + 2 - seventh);  // PID 7's line
  // PID 20's line again as PID 21's.
  const size_t twentieth = whole.rfind("\r\n", whole.size() - 3) + 2;
  ASSERT_EQ(whole.substr(twentieth, 3), "20,");
  // Only the leading "20," is exchanged for "21,", so the added line is valid in itself and wrong
  // only in its PID.
  const std::string more = whole + "21," + whole.substr(twentieth + 3);
  const struct {
    std::string text, message;
  } cases[] = {
      {text, "The work file piddemog.tmp of the cohort size calculation has no line for PID 7. Calculate the "
             "cohort sizes again. The run stops here."},
      {more, "The work file piddemog.tmp of the cohort size calculation has a line for PID 21, but the survey has "
             "20 (g_LastPIDNHANES& in SorvSupport.txt). Calculate the cohort sizes again. The run stops here."},
  };
  for (const auto& c : cases) {
    run.form().cmdCalcCohorts.UserClick();  // Generate comes on again
    // The altered text has to go in after the calculation, which writes the work file anew, and
    // before Generate reads it.
    fixture.folder().Write("piddemog.tmp", c.text);
    const size_t mark = run.host->Transcript().size();
    run.form().cmdGenerate.UserClick();
    EXPECT_EQ(run.host->Transcript().substr(mark), Box("Menumatch", "exclamation [OK]", c.message) + "answer OK\n");
    EXPECT_FALSE(std::filesystem::exists(fixture.Work("Run.DMFN")));
    EXPECT_EQ(run.context->doc.g_MatchFileGenerated, 0);
  }
}

// Runs the full path from new documentation through calculation to generation, then checks the
// messages, the resaved documentation and the matching file record by record against the work
// file.
TEST(frmDMFEngineTest, TheGenerationWritesARecordForEveryParticipantAndResavesTheDocumentation) {
  MatchFixture fixture(20);
  MatchScript run(NewDocumentationLines("Run.DMXN") + "click frmDMF.chkGroup(35)\nclick frmDMF.chkGroup(25)\n" +
                  "click frmDMF.cmdCalcCohorts\nclick frmDMF.cmdGenerate\nanswer OK\nanswer OK\n" +
                  "show frmDMF.lblCMFName2\nshow frmDMF.cmdShow365\nshow frmDMF.cmdGenerate\n");
  const std::string name = fixture.Work("Run.DMFN");
  const std::string out = run.Play();
  EXPECT_TRUE(Contains(out, Box("Menumatch", "none [OK]",
                                "Dietary record matching completed for all 20 two-day participants in NHANES and "
                                "saved as " + name + ". Elapsed time =0 seconds.") +
                                "answer OK\n" +
                                Box("DMXN file resaved", "information [OK]",
                                    "Dietary Matching File Documentation resaved as " + fixture.Work("Run.DMXN") +
                                        " to ensure that demographic selections actually used in generating matching "
                                        "PIDs are saved with the DMFN") +
                                "answer OK\nfrmDMF.lblCMFName2: " + name +
                                "\nfrmDMF.cmdShow365: Show 365-day Matching  Record for any PID\n"
                                "frmDMF.cmdGenerate: Generate and Save 365-Day Chronic Matching File (disabled)\n"))
      << out;
  EXPECT_EQ(run.context->doc.g_MatchFileGenerated, 1);
  EXPECT_TRUE(run.form().txtPIDNo.HasFocus());
  // The documentation now names the matching file and the criteria used.
  const std::vector<std::string> doc = Lines(fixture.folder().Read("work/Run.DMXN"));
  // chkGroup(35) was clicked in the script, and its value stands 35 lines after the first two.
  EXPECT_EQ(doc[2 + 35], " 1 ");
  EXPECT_EQ(doc[2 + 42], " 1 ");
  EXPECT_EQ(doc[2 + 43], name);
  EXPECT_EQ(doc[2 + 44], " 1 ");

  std::vector<PidDemogLine> lines;
  ASSERT_TRUE(ReadPidDemogFile("piddemog.tmp", lines).ok());
  // Asking for 100 records makes a file with too many show up as well as one with too few.
  const std::vector<common::DietaryMatchRecord> records = ReadAll(name, 100);
  ASSERT_EQ(records.size(), 20u);
  std::set<int16_t> cohorts;
  for (int16_t p = 1; p <= 20; ++p) {
    const common::DietaryMatchRecord& r = records[static_cast<size_t>(p - 1)];
    // A day's entry is a PID with a sign. The participant's own two days lead the record, so PID 7
    // begins with 7 and -7.
    EXPECT_EQ(r.Day[1], p);
    EXPECT_EQ(r.Day[2], -p);
    EXPECT_EQ(r.StatWeightsUsed, -1);
    EXPECT_EQ(r.CohortCode, std::stoi(lines[static_cast<size_t>(p - 1)].code));
    // Days count from 1, so the element at index 0 isn't looked at.
    for (int d = 1; d <= common::kMatchDays; ++d) {
      const int16_t e = r.Day[static_cast<size_t>(d)];
      // This has to stop the test, because an entry of 0 would make the next line read index -1.
      ASSERT_NE(e, 0);
      // The absolute value gives the PID that lends the day: -7 leads to records[6]. That
      // participant must be in the same cohort as the one who receives the day.
      EXPECT_EQ(records[static_cast<size_t>(std::abs(e) - 1)].CohortNumber, r.CohortNumber);
    }
    cohorts.insert(r.CohortNumber);
  }
  // With a single cohort the check above would hold for any choice of days, so there must be at
  // least two.
  EXPECT_GT(cohorts.size(), 1u);
}

TEST(frmDMFEngineTest, TheSameInputsGiveTheSameFile) {
  MatchFixture fixture(20);
  MatchScript run(NewDocumentationLines("Run.DMXN") + kCalculateAndGenerate);
  run.Play();
  // The first result is kept in memory because the second run writes to the same file name.
  const std::string first = fixture.folder().Read("work/Run.DMFN");
  // 20 records of 780 bytes make 15600. Checking this first keeps two empty files from passing as
  // equal.
  ASSERT_EQ(first.size(), 20u * 780u);
  // The second run starts with a new context that knows no documentation name, so the name is set
  // by hand instead of going through New again.
  MatchScript again(kCalculateAndGenerate);
  again.context->doc.g_DocFileName = fixture.Work("Run.DMXN");
  again.Play();
  EXPECT_EQ(fixture.folder().Read("work/Run.DMFN"), first);
}

TEST(frmDMFEngineTest, ACancelledGenerationLeavesTheLastMatchingFileAsItWas) {
  MatchFixture fixture;
  // Any text will do as the old file, since it is only compared afterwards to see that the
  // cancelled run didn't touch it.
  fixture.folder().Write("work/Run.DMFN", "the matching file of an earlier generation");
  MatchScript run(NewDocumentationLines("Run.DMXN") +
                  "click frmDMF.cmdCalcCohorts\nclick frmDMF.cmdGenerate\nduring wait\nduring click frmCancel.Command1\n"
                  "answer OK\nshow frmDMF.lblAtCohort2\n");
  EXPECT_TRUE(Contains(run.Play(), Box("Menumatch", "none [OK]", "Generation of DMFN terminated.") +
                                       "answer OK\nfrmDMF.lblAtCohort2:\n"));
  EXPECT_EQ(run.context->doc.g_MatchFileGenerated, 0);
  EXPECT_EQ(fixture.folder().Read("work/Run.DMFN"), "the matching file of an earlier generation");
  // A generation right after works.
  MatchScript next("answer OK\nanswer OK\n");
  next.context->doc.g_DocFileName = fixture.Work("Run.DMXN");
  int16_t status = 0;
  // Called directly and not through the button, so that the status it hands back can be checked; 0
  // means it went through. The size afterwards shows that the old text has been replaced.
  next.form().RunCohortMatching(3, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fixture.folder().Read("work/Run.DMFN").size(), 20u * 780u);
}

TEST(frmDMFEngineTest, GenerationNeedsADocumentationNameInCapitalsAndTheCriteriaOfTheSizes) {
  MatchFixture fixture;
  // The same box is expected for a missing name and for a name in small letters, so it is built
  // once for both.
  const std::string unnamed =
      Box("Generating 365-day Database", "information [OK]",
          "Can't generate this file until documentation file has a filename (*.DMXN). Use 'File|Save' from main menu.") +
      "answer OK\n";
  // Three refusals in one script: no name at all, then "run.dmxn", which isn't accepted in place
  // of *.DMXN, and last a good name with chkGroup(0) changed after the calculation, so the sizes
  // no longer fit the criteria.
  MatchScript run("click frmDMF.cmdCalcCohorts\nclick frmDMF.cmdGenerate\nanswer OK\n"
                  "click frmDMF.mnuNew\nfile \"run.dmxn\"\nclick frmDMF.cmdGenerate\nanswer OK\n"
                  "click frmDMF.mnuClose\nanswer No\nclick frmDMF.mnuNew\nfile \"Run.DMXN\"\n"
                  "click frmDMF.cmdCalcCohorts\nclick frmDMF.chkGroup(0)\nclick frmDMF.cmdGenerate\nanswer OK\n");
  const std::string out = run.Play();
  EXPECT_TRUE(Contains(out, "index 1\nfile \"run.dmxn\"\n" + unnamed)) << out;
  EXPECT_TRUE(Contains(out, "index 1\nfile \"Run.DMXN\"\n" +
                                Box("Generating 365-day Database", "information [OK]",
                                    "The demographic matching criteria have changed since the cohort sizes were "
                                    "calculated. Calculate the cohort sizes again before generating the matching "
                                    "file.") +
                                "answer OK\n"))
      << out;
  // The transcript must begin with the refusal, which also shows that the calculation before it
  // put up no box.
  EXPECT_EQ(out.rfind(unnamed, 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(fixture.Work("Run.DMFN")));
}

TEST(frmDMFEngineTest, CloseRightAfterAGenerationAsksNothing) {
  MatchFixture fixture;
  MatchScript run(NewDocumentationLines("Run.DMXN") + kCalculateAndGenerate +
                  "click frmDMF.mnuClose\nshow frmDMF.lblCMFName2\n");
  // The label's line follows the last answer directly, so closing asked nothing: the generation
  // had already resaved the documentation. The empty label shows that the matching file's name is
  // gone.
  EXPECT_TRUE(Contains(run.Play(), "answer OK\nfrmDMF.lblCMFName2:\n"));
  // Closing also takes back what the generation had switched on, the button that shows a record
  // and the mark that a matching file exists.
  EXPECT_FALSE(run.form().cmdShow365.Enabled());
  EXPECT_EQ(run.context->doc.g_MatchFileGenerated, 0);
}

}  // namespace
}  // namespace matching
