// The report buttons: each report's preparation and its checks, the output
// chooser with this program's Disk File button, the viewer and the printer.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/SurveyIntakeFile.h"
#include "matching/IntakeRecordReport.h"
#include "matching/MatchRecordReport.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

// Plays scripted sessions of the program in a scratch installation and checks three things: the
// host's transcript, the forms' state and the files left on disk. A MatchFixture comes first in
// each test because the script's buttons and the report procedures work on files in its folder. A
// MatchScript then holds the host and the context, and Play returns what the session showed. Where
// a button could not reach a failure, the report procedure is called directly and the boxes take
// the script's answers in order. A report is first written to a work file such as NCohorts.tmp,
// from which the viewer, the disk copy and the printer are fed.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Builds the transcript entry of one save dialog, line end included, so that entries can be joined
// with + in the order they appear. The file argument is the name the dialog offers, not the one
// the person then gives.
std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& file,
                       const std::string& filter) {
  return "save \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter + "\" index 1\n";
}

const char* const kSizeFilter = "Cohort Size reports (*.CSZ)|*.CSZ";
const char* const kSizeTitle = "Save Last Cohort Size report for:";

TEST(frmDMFReportsTest, TheLastSizeReportNeedsItsFile) {
  MatchFixture fixture;
  // Nothing has been calculated in the fresh folder, so there is no work file to show and the
  // button answers with a box instead of the chooser.
  MatchScript run("click frmDMF.cmdShowLast\nanswer OK\n");
  EXPECT_EQ(run.Play(),
            Box("Show Last Cohort Size Report", "information [OK]", "There is no Cohort Size Report show.") +
                "answer OK\n");
}

TEST(frmDMFReportsTest, ScreenShowsTheReportInTheViewer) {
  MatchFixture fixture;
  // Two reports go to the viewer in one session. The showform line prints the chooser while it
  // stands open for the second, so its title can be checked.
  MatchScript run("click frmDMF.cmdCalcCohorts\nclick frmDMF.cmdShowLast\nclick frmSPD.cmdScreen\n"
                  "type frmDMF.txtPIDNo \"3\"\nclick frmDMF.cmdShowDiet\nshowform frmSPD\nclick frmSPD.cmdScreen\n");
  // A search backwards from position 0 can only match at the start, so this is a prefix test;
  // whatever showform prints after the title is left open.
  EXPECT_EQ(run.Play().rfind("form frmSPD \"Send VIVU Dietary Intake Report to:\"\n", 0), 0u);
  // Both reports use the one viewer form, so its caption and text must be those of the later
  // report, with nothing kept from the cohort sizes.
  EXPECT_EQ(run.context->reportForm.Caption(), "Dietary Intake Report for PID #3");
  EXPECT_EQ(run.context->reportForm.rtbreport.Text().rfind("VIVU record for PID #3 ", 0), 0u);
  EXPECT_EQ(run.context->output.g_ReportKind, 3);
}

TEST(frmDMFReportsTest, DiskFileOffersTheLastNameToAReportOfItsExtension) {
  MatchFixture fixture;
  const std::string folder = fixture.folder().path();
  const std::string sizes = folder + "/Sizes.CSZ";
  // A successful save closes the chooser, while a cancelled one leaves it open, which is why
  // cmdCancel follows only the cancelled dialogs. Answering No to the overwrite question brings
  // the save dialog back, so a second file line is needed there; answering Cancel does not.
  MatchScript run("click frmDMF.cmdCalcCohorts\n"
                  "click frmDMF.cmdShowLast\nclick frmSPD.cmdDiskFile\nfile \"Sizes.CSZ\"\nanswer OK\n"
                  "click frmDMF.cmdShowLast\nclick frmSPD.cmdDiskFile\nfile \"" + sizes + "\"\nanswer No\n" +
                  "file \"Sizes.CSZ\"\nanswer Cancel\nclick frmSPD.cmdCancel\n"
                  "click frmDMF.cmdShowDiet\nclick frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n"
                  "click frmDMF.cmdShowLast\nclick frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n");
  // The question gives the full path in both rounds, though the second round types only the bare
  // name Sizes.CSZ.
  const std::string question = Box("Warning!", "question Yes/[No]/Cancel", "File " + sizes + " already exists. Write over?");
  // The first dialog offers no name, and after the save the full path is offered. The dietary
  // report wants *.DIR, so the remembered .CSZ name is not offered to it.
  EXPECT_EQ(run.Play(),
            SaveDialog(kSizeTitle, folder, "", kSizeFilter) + "file \"Sizes.CSZ\"\n" +
                Box("Action completed", "information [OK]", "Last Cohort Size Report saved as file " + sizes) +
                "answer OK\n" + SaveDialog(kSizeTitle, folder, sizes, kSizeFilter) + "file \"" + sizes + "\"\n" +
                question + "answer No\n" + SaveDialog(kSizeTitle, folder, sizes, kSizeFilter) +
                "file \"Sizes.CSZ\"\n" + question + "answer Cancel\n" +
                SaveDialog("Save VIVU Dietary Intake report for:", folder, "",
                           "VIVU Dietary Intake reports (*.DIR)|*.DIR") +
                "file cancel\n" +
                // The report of another extension did not make the name forgotten.
                SaveDialog(kSizeTitle, folder, sizes, kSizeFilter) + "file cancel\n");
  // The disk file is a plain copy of the work file, byte for byte.
  EXPECT_EQ(fixture.folder().Read("Sizes.CSZ"), fixture.folder().Read("NCohorts.tmp"));
  // Saving must not move the current folder, because work files such as NCohorts.tmp are named
  // without a path.
  EXPECT_EQ(files::CurrentFolder(), folder);

  // A name of the extension in lower case is offered too.
  run.context->output.g_ReportFileName = folder + "/old.csz";
  // NCohorts.tmp is still on disk from the first session, so this one can show the report without
  // calculating again.
  MatchScript lower("click frmDMF.cmdShowLast\nclick frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n");
  // The last name is kept in the context, and this script has a context of its own, so the name
  // has to be set here before Play.
  lower.context->output.g_ReportFileName = folder + "/old.csz";
  EXPECT_EQ(lower.Play(), SaveDialog(kSizeTitle, folder, folder + "/old.csz", kSizeFilter) + "file cancel\n");
}

TEST(frmDMFReportsTest, PrintingStartsANewPageAtEachFormFeedLine) {
  MatchFixture fixture;
  // Replaces the work file with a text small enough to follow line by line. The third line begins
  // with a form feed: it prints as newpage and its remaining text, "second page", is not printed.
  fixture.folder().Write("NCohorts.tmp", "page one\r\n\r\n\fsecond page\r\npage two\r\n");
  MatchScript run("click frmDMF.cmdShowLast\nclick frmSPD.cmdPrinter\nanswer OK\n");
  // A heading with the work file's own time and an empty line come before the contents. Taking the
  // time from the file keeps the expectation independent of the clock.
  EXPECT_EQ(run.Play(), "print: font \"Courier New\" 8\nprint: This report was generated on " +
                            files::FileGeneralDateTime("NCohorts.tmp") +
                            "\nprint: \nprint: page one\nprint: \nprint: newpage\nprint: page two\nprint: end\n" +
                            Box("Action completed", "information [OK]", "Last Cohort Size Report sent to Printer") +
                            "answer OK\n");
  EXPECT_EQ(run.context->output.g_ReportDestination, 0);
  EXPECT_EQ(run.host->LastDocName(), "Last Cohort Size Report generated " + files::FileGeneralDateTime("NCohorts.tmp"));
  // A printer that fails, or a copy that cannot be written, says so under a
  // title of its own.
  std::filesystem::create_directory(fixture.folder().File("taken.CSZ"));
  // A folder already has the name taken.CSZ, so no file can be written under it.
  MatchScript copy("click frmDMF.cmdShowLast\nclick frmSPD.cmdDiskFile\nfile \"taken.CSZ\"\nanswer OK\n");
  EXPECT_TRUE(Contains(copy.Play(), "box \"Saving failed\" exclamation [OK]: The report could not be saved as file "));
  // The printer is switched off for this script only; the report is the same work file as before.
  MatchScript failing("printer off\nclick frmDMF.cmdShowLast\nclick frmSPD.cmdPrinter\nanswer OK\n");
  EXPECT_TRUE(Contains(failing.Play(), Box("Printing failed", "exclamation [OK]",
                                           "The report could not be sent to the printer. Please check the printer "
                                           "and try again.")));
}

TEST(frmDMFReportsTest, TheRecordReportsOfAGeneratedFile) {
  MatchFixture fixture;
  // The record reports need a generated matching file, and their buttons are disabled at start-up,
  // so the script first makes the documentation and generates.
  MatchScript run(NewDocumentationLines("Run.DMXN") + kCalculateAndGenerate +
                  "type frmDMF.txtPIDNo \"4\"\nclick frmDMF.cmdShow365\nclick frmSPD.cmdScreen\n"
                  "click frmDMF.cmdCountRecs\nclick frmSPD.cmdPrinter\nanswer Cancel\n"
                  "click frmDMF.cmdCountRecs\nclick frmSPD.cmdScreen\n");
  const std::string out = run.Play();
  EXPECT_TRUE(Contains(out, Box("Print Intake Records Count Report", "question [OK]/Cancel",
                                "Warning...This is a very large file (more than 20,625 lines). Are you sure you want "
                                "to print this?") +
                                "answer Cancel\n"))
      << out;
  // Cancel at the warning must stop the job before even its font line reaches the printer.
  EXPECT_FALSE(Contains(out, "print:"));
  EXPECT_EQ(run.context->reportForm.Caption(),
            "Last Intake Record Count Report generated " + files::FileGeneralDateTime("CountRecs.tmp"));
  const std::vector<std::string> count = Lines(fixture.folder().Read("CountRecs.tmp"));
  EXPECT_EQ(count[0], "Intake Records Count by PID for DMFN = " + fixture.Work("Run.DMFN"));
  EXPECT_EQ(count.back().rfind("Number of PID daily records deviating from expected by more than 50% =", 0), 0u);
  // Only the last six characters are compared, which leaves the number of deviating records open.
  // The total of 40 agrees with two daily records for each of the fixture's 20 participants.
  EXPECT_EQ(count.back().substr(count.back().size() - 6), " of 40");
  const std::string record = fixture.folder().Read("Show365.tmp");
  EXPECT_EQ(record.rfind("365 days of VIVU dietary intake records for PID # 4\r\n", 0), 0u);
  // The first row starts with entries that carry the number of the participant asked for, 4.
  EXPECT_TRUE(Contains(record, "\r\n 1  4-1       4-2       "));
}

TEST(frmDMFReportsTest, ParticipantReportsThatCannotBeMadeSaySo) {
  MatchFixture fixture;
  // One answer for each of the four calls below, each of which must show exactly one box.
  MatchScript run("answer OK\nanswer OK\nanswer OK\nanswer OK\n");
  int16_t status = 0;
  // Called directly, since the button is disabled as long as no documentation is loaded.
  ShowMatchRecord365(*run.host, *run.context, 1, status);
  EXPECT_EQ(status, 1);
  // Names are set but no such files exist, so the second call gets past the documentation check
  // and fails on reading the matching file.
  run.context->doc.g_DocFileName = fixture.Work("Run.DMXN");
  run.context->doc.g_MatchFileName = fixture.Work("Run.DMFN");
  ShowMatchRecord365(*run.host, *run.context, 1, status);
  // Participant 2 without intake data in the index.
  files::RecordFile index;
  // Index records are 18 bytes long and numbered by PID, so record 2 is participant 2.
  ASSERT_TRUE(index.Open("PidIndex.ran", 18, files::RecordMode::kReadWrite).ok());
  std::vector<uint8_t> bytes = index.Read(2).value;
  bytes[8] = 0;
  ASSERT_TRUE(index.Write(2, bytes).ok());
  // Closed before the report runs, so that the report finds the changed record on disk.
  ASSERT_TRUE(index.Close().ok());
  ShowVIVUIntakeRecord(*run.host, *run.context, 2, status);
  // Removed only now, so the call before it still fails on the index. Participant 1's index record
  // is untouched, which leaves the names file as the one cause of the last box.
  std::filesystem::remove("catnamepaNH.txt");
  ShowVIVUIntakeRecord(*run.host, *run.context, 1, status);
  EXPECT_EQ(run.host->Transcript(),
            Box("Menumatch", "none [OK]",
                "You cannot show the 365 day PID record until a documentation file is loaded") +
                "answer OK\n" + Box("Menumatch", "none [OK]", "Error reading file " + fixture.Work("Run.DMFN")) +
                "answer OK\n" + Box("Menumatch", "none [OK]", "Error reading file pidindex.ran") + "answer OK\n" +
                Box("Menumatch", "none [OK]", "Error reading file catnamepaNH.txt") + "answer OK\n");
  // A failed read must not create the missing matching file, nor may a failed report leave a work
  // file that could later be taken for a finished one.
  EXPECT_FALSE(std::filesystem::exists(fixture.Work("Run.DMFN")));
  EXPECT_FALSE(std::filesystem::exists("Show365.tmp"));
  EXPECT_FALSE(std::filesystem::exists("VIVURec.tmp"));
}

TEST(frmDMFReportsTest, AnIntakeFileCutShortIsNamedNotTheIndex) {
  MatchFixture fixture;
  MatchScript run("answer OK\nanswer OK\nanswer OK\n");
  // The second intake set's file, as the program names it and as it lies.
  const std::string name = run.context->folders.g_ConsumptionFolder + run.context->support.g_Exp4Fl[2];
  // The support file's name is held in lower case and may differ from the name on disk. Both are
  // kept because the messages below use one or the other.
  const std::string file = files::FindExisting(name).value_or(name);
  // The folder's Read takes a name relative to the folder, so the folder's path and the slash
  // after it are cut off. The full contents stay in memory for cutting at different places later.
  const std::string bytes = fixture.folder().Read(file.substr(fixture.folder().path().size() + 1));
  // A participant of that set with intake on day 1.
  files::RecordFile index;
  ASSERT_TRUE(index.Open("PidIndex.ran", 18, files::RecordMode::kRead).ok());
  int16_t pid = 0;
  common::PidIndexRecord entry;
  // The test on pid comes before the next read, so entry still holds the found participant when
  // the loop ends.
  for (int16_t p = 1; pid == 0 && index.Read(p).ok(); ++p) {
    entry = common::DecodePidIndexRecord(files::RecordView(index.Read(p).value));
    // PersonPosition counts bytes from 1, while the vector's offsets count from 0; the day counts
    // follow directly after the person block.
    const size_t daysAt = static_cast<size_t>(entry.PersonPosition) - 1 + common::kPersonBlockLength;
    // Besides passing over other sets, this keeps the two iterators below within the file's
    // contents.
    if (entry.IntakeFileNumber != 2 || daysAt + common::kDayCountsLength > bytes.size()) continue;
    const std::vector<uint8_t> days(bytes.begin() + static_cast<std::ptrdiff_t>(daysAt),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(daysAt + common::kDayCountsLength));
    // At least one item on day 1 is needed, because the second case cuts the file inside that
    // item.
    if (common::DecodeDayCounts(files::RecordView(days)).Day1ItemCount > 0) pid = p;
  }
  ASSERT_TRUE(index.Close().ok());
  ASSERT_NE(pid, 0);
  const int64_t person = entry.PersonPosition;
  // Again a position counted from 1: the first item begins after the person block and the day
  // counts.
  const int64_t item = person + static_cast<int64_t>(common::kPersonBlockLength + common::kDayCountsLength);
  // The byte positions the file ends before (none: the file is gone), and
  // the message: where the record that is cut off begins.
  const auto cutOff = [&](int64_t at) {
    return "The survey intake file " + file + " is damaged: the entries of household " + std::to_string(entry.Seqn) +
           " are cut off at byte " + std::to_string(at) + ". Can't continue.";
  };
  // Each end is the first byte missing. With a person block at byte 101, person + 9 is 110, so 109
  // bytes are written and the block keeps its first 9. The reported position is still 101, the
  // block's start.
  const struct {
    int64_t end;
    std::string message;
  } cases[] = {
      {person + 9, cutOff(person)},
      {item + 2, cutOff(item)},
      {0, "The survey intake file " + name + " cannot be read. Can't continue."},
  };
  std::string transcript;
  for (const auto& c : cases) {
    std::filesystem::remove(file);
    // The whole file is rewritten from memory each time, so the cases do not build on each other.
    // The stream is a temporary and closes at the end of the statement, before the report reads
    // the file.
    if (c.end > 0) std::ofstream(file, std::ios::binary) << bytes.substr(0, static_cast<size_t>(c.end - 1));
    int16_t status = 0;
    ShowVIVUIntakeRecord(*run.host, *run.context, pid, status);
    EXPECT_EQ(status, 1) << c.end;
    transcript += Box("Menumatch", "none [OK]", c.message) + "answer OK\n";
  }
  // Comparing the whole transcript also shows that no second box, such as one naming the index,
  // was added.
  EXPECT_EQ(run.host->Transcript(), transcript);
  EXPECT_FALSE(std::filesystem::exists("VIVURec.tmp"));
}

}  // namespace
}  // namespace matching
