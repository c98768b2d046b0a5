// The documentation file through the File menu: its dialog and questions,
// saving, reading and closing.
#include <filesystem>

#include <gtest/gtest.h>

#include "matching/DocumentationFile.h"
#include "platform/files/Paths.h"
#include "tests/matching/MatchScript.h"

namespace matching {
namespace {

// The line a file dialog leaves in the transcript. It holds the title, the start folder, the
// proposed file and the filter, so comparing it also checks what the dialog was opened with. The
// proposed file is empty where no name has been chosen before.
std::string Dialog(const char* kind, const std::string& title, const std::string& folder, const std::string& file = "") {
  return std::string(kind) + " \"" + title + "\" folder \"" + folder + "\" file \"" + file +
         "\" filter \"Dietary Matching Files (*.DMXN)|*.DMXN\" index 1\n";
}

const char* const kNewTitle = "Start new Dietary Matching Documentation File (*.DMXN)";
const char* const kOpenTitle = "Open existing Dietary Matching Documentation File (*.DMXN)";
const char* const kSaveAsTitle = "Please provide a filename to save the current documentation data (*.DMXN)";

// A documentation file of the working folder with boxes 1 and 42 ticked.
void WriteDocumentation(const MatchFixture& f, const std::string& name, int16_t flag, bool statLine = true,
                        const std::vector<std::string>& notes = {"first", "second"}) {
  DocumentationContent c;
  c.notes = notes;
  // Values count from 1 and the check boxes from 0: value 1 belongs to chkGroup(0) and value 42 to
  // chkGroup(41).
  c.values[1] = 1;
  c.values[42] = 1;
  // A flag of 1 says that a matching file belongs to the documentation. After reading such a file
  // the window shows that file's name and offers the 365-day report.
  c.flag = flag;
  c.matchFileName = f.Work("Old.DMFN");
  c.statWeights = 0;
  std::string text = ComposeDocumentationFile(c);
  // The last line is the weights value: " 0 " with CR LF, five characters. Cutting them leaves a
  // file that simply ends one line earlier.
  if (!statLine) text.resize(text.size() - 5);
  f.folder().Write("work/" + name, text);
}

TEST(frmDMFDocumentTest, StartNewNamesTheFileAndRefusesASecondOne) {
  MatchFixture fixture;
  // The script gives the user's actions and answers in order, and the transcript repeats them
  // between the dialogs and boxes. After the message about the wrong extension the dialog comes
  // back by itself, so the second file action needs no click. The extension may be in lower case:
  // "Run.dmxn" is taken.
  MatchScript run("click frmDMF.mnuNew\nfile \"Run.dmx\"\nanswer OK\nfile \"Run.dmxn\"\nshow frmDMF.lblCMXFileName\n"
                  "click frmDMF.mnuNew\nanswer OK\nclick frmDMF.mnuExisting\nanswer OK\n");
  const std::string work = fixture.Work();
  // With a file open, Start New and Open Existing show the same box, title included, so it is
  // expected twice.
  const std::string refusal = Box("Start new DMFN File", "information [OK]",
                                  "You cannot open a new file until the current file is closed.") +
                              "answer OK\n";
  EXPECT_EQ(run.Play(), Dialog("save", kNewTitle, work) + "file \"Run.dmx\"\n" +
                            Box("Invalid DMXN file", "information [OK]",
                                "File name " + work + "Run.dmx is not a valid DMFN documentation file. Valid file "
                                                      "must have extension '.DMXN'") +
                            "answer OK\n" + Dialog("save", kNewTitle, work) + "file \"Run.dmxn\"\n" +
                            "frmDMF.lblCMXFileName: " + work + "Run.dmxn\n" + refusal + refusal);
  EXPECT_EQ(run.context->doc.g_DocFileOpen, 1);
  // The file was chosen in the work folder, but the current folder of the program must not move
  // there.
  EXPECT_EQ(files::CurrentFolder(), fixture.folder().path());
  EXPECT_FALSE(std::filesystem::exists(fixture.Work("Run.dmxn")));  // named, not written yet
}

TEST(frmDMFDocumentTest, StartingNewOverAnExistingFileAsksFirst) {
  MatchFixture fixture;
  WriteDocumentation(fixture, "Old.DMXN", 0);
  const std::string question = Box("Starting new DMFN file", "exclamation [Yes]/No/Cancel",
                                   "There is already a file named " + fixture.Work("Old.DMXN") +
                                       ". Do you want to write over this file? ");
  // No returns to the dialog at once for another name. Cancel gives up the command, so the menu is
  // clicked again before the choice that is answered with Yes.
  MatchScript run("click frmDMF.mnuNew\nfile \"Old.DMXN\"\nanswer No\nfile \"Old.DMXN\"\nanswer Cancel\n"
                  "click frmDMF.mnuNew\nfile \"Old.DMXN\"\nanswer Yes\n");
  const std::string dialog = Dialog("save", kNewTitle, fixture.Work());
  // The chosen name stays as the proposal even after writing over it was declined, so the second
  // and third dialogs open with the full path filled in.
  const std::string again = Dialog("save", kNewTitle, fixture.Work(), fixture.Work("Old.DMXN"));
  EXPECT_EQ(run.Play(), dialog + "file \"Old.DMXN\"\n" + question + "answer No\n" + again + "file \"Old.DMXN\"\n" +
                            question + "answer Cancel\n" + again + "file \"Old.DMXN\"\n" + question + "answer Yes\n");
  EXPECT_EQ(run.context->doc.g_DocFileOpen, 1);
}

TEST(frmDMFDocumentTest, OpenExistingReadsTheFileIntoTheWindow) {
  MatchFixture fixture;
  WriteDocumentation(fixture, "Old.DMXN", 1);
  MatchScript run("click frmDMF.mnuExisting\nfile \"Old.DMXN\"\nshow frmDMF.txtDocNotes\nshow frmDMF.chkGroup(0)\n"
                  "show frmDMF.chkGroup(41)\nshow frmDMF.chkGroup(1)\nshow frmDMF.chkUseStatWt\n"
                  "show frmDMF.lblCMFName2\nshow frmDMF.cmdShow365\nshow frmDMF.lblCMXFileName\n");
  // The weights value 0 clears the weights box, and the flag of 1 brings the name of the matching
  // file. The button is enabled, which shows in its line ending without "(disabled)".
  EXPECT_EQ(run.Play(), Dialog("open", kOpenTitle, fixture.Work()) + "file \"Old.DMXN\"\n" +
                            "frmDMF.txtDocNotes:\n  | first\n  | second\n" + "frmDMF.chkGroup(0): [x] \n" +
                            "frmDMF.chkGroup(41): [x] \nfrmDMF.chkGroup(1): [ ] \n" +
                            "frmDMF.chkUseStatWt: [ ] Use Stat Weights \n" + "frmDMF.lblCMFName2: " +
                            fixture.Work("Old.DMFN") + "\nfrmDMF.cmdShow365: Show 365-day Matching  Record for any PID\n" +
                            "frmDMF.lblCMXFileName: " + fixture.Work("Old.DMXN") + "\n");
  EXPECT_EQ(run.context->doc.g_DocFileOpen, 1);
  EXPECT_EQ(run.context->doc.g_DocHasMatchFile, 1);
  EXPECT_EQ(run.context->doc.g_MatchFileName, fixture.Work("Old.DMFN"));
}

// With no file open, Open Existing asks before the file read replaces
// notes or criteria typed, as Exit does; Cancel keeps them and opens
// nothing, No reads the file over them.
TEST(frmDMFDocumentTest, OpenExistingAsksBeforeTypedNotesOrCriteriaAreReplaced) {
  const std::string question = Box("Open Existing", "question [Yes]/No/Cancel",
                                   "Do you want to save the current file before opening another one?");
  const struct {
    const char* what;
    std::string script;
    std::string answers;  ///< the transcript after the typing, from the question on
    int16_t open;         ///< g_DocFileOpen after
  } cases[] = {
      {"notes typed, cancelled",
       "type frmDMF.txtDocNotes \"mine\"\nclick frmDMF.mnuExisting\nanswer Cancel\nshow frmDMF.txtDocNotes\n",
       question + "answer Cancel\nfrmDMF.txtDocNotes: mine\n", 0},
      {"a criterion ticked, not saved",
       "click frmDMF.chkGroup(3)\nclick frmDMF.mnuExisting\nanswer No\nfile \"Old.DMXN\"\nshow frmDMF.chkGroup(3)\n",
       question + "answer No\n" + Dialog("open", kOpenTitle, "@WORK@") +
           "file \"Old.DMXN\"\nfrmDMF.chkGroup(3): [ ] \n",
       1},
      {"nothing typed", "click frmDMF.mnuExisting\nfile \"Old.DMXN\"\n",
       Dialog("open", kOpenTitle, "@WORK@") + "file \"Old.DMXN\"\n", 1},
  };
  // Box 3 is not among those ticked in Old.DMXN. Finding it clear after the answer No shows that
  // the values of the file replace those of the window and are not merged with them.
  for (const auto& c : cases) {
    MatchFixture fixture;
    WriteDocumentation(fixture, "Old.DMXN", 1);
    std::string answers = c.answers;
    // The table is built before a fixture exists, so its texts carry a mark where the work folder
    // belongs. The loop fills in the folder until no mark is left.
    for (size_t at; (at = answers.find("@WORK@")) != std::string::npos;) answers.replace(at, 6, fixture.Work());
    MatchScript run(c.script);
    const std::string transcript = run.Play();
    // The start of the transcript's last answers.size() characters. Taking the smaller size keeps
    // the unsigned subtraction from wrapping when the transcript is shorter than expected; the
    // whole transcript is then compared and shown in the failure.
    const size_t from = transcript.size() - std::min(transcript.size(), answers.size());
    EXPECT_EQ(transcript.substr(from), answers) << c.what;
    EXPECT_EQ(run.context->doc.g_DocFileOpen, c.open) << c.what;
  }
}

TEST(frmDMFDocumentTest, AFileWithoutMatchingFileOrWeightsLineDisablesTheRecordReports) {
  MatchFixture fixture;
  WriteDocumentation(fixture, "Plain.DMXN", 0, false);
  // With an empty script nothing is played: the test sets the controls and calls the form's
  // methods directly.
  MatchScript run("");
  // The controls start out opposite to what is expected, so the checks fail if reading leaves one
  // of them alone.
  run.form().chkUseStatWt.SetValue(ui::vbChecked);
  run.form().lblCMFName2.SetCaption("something");
  run.form().cmdShow365.SetEnabled(true);
  run.context->doc.g_DocFileName = fixture.Work("Plain.DMXN");
  int16_t status = 0;
  // A file that ends before the weights line is not damaged: the status stays 0, and the missing
  // value counts as weights not used.
  run.form().ReadDocFile(status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.form().chkUseStatWt.Value(), ui::vbUnchecked);
  EXPECT_EQ(run.form().lblCMFName2.Caption(), "");
  EXPECT_FALSE(run.form().cmdShow365.Enabled());
  EXPECT_FALSE(run.form().cmdCountRecs.Enabled());
}

TEST(frmDMFDocumentTest, ADamagedFileIsReportedAndWhatWasReadStays) {
  MatchFixture fixture;
  // The notes and values are read; the flag announces a name, then the
  // stat-weight value is not a number.
  WriteDocumentation(fixture, "Bad.DMXN", 1);
  std::string text = fixture.folder().Read("work/Bad.DMXN");
  // The weights line ends the file, so a search from the back finds its " 0 " and not one of the
  // zeros among the criteria.
  text.replace(text.rfind(" 0 "), 3, "xx");
  fixture.folder().Write("work/Bad.DMXN", text);
  // ReadDocFile shows its message box during the direct call below, so the answer has to be in the
  // script beforehand.
  MatchScript run("answer OK\n");
  run.context->doc.g_DocFileName = fixture.Work("Bad.DMXN");
  int16_t status = 0;
  run.form().ReadDocFile(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run.host->Transcript(), Box("Menumatch", "none [OK]", "Problem reading " + fixture.Work("Bad.DMXN")) +
                                        "answer OK\n");
  // The notes are joined with CR LF between the lines and none after the last.
  EXPECT_EQ(run.form().txtDocNotes.Text(), "first\r\nsecond");
  EXPECT_EQ(run.form().lblCMFName2.Caption(), fixture.Work("Old.DMFN"));
  EXPECT_EQ(run.form().chkGroup(0).Value(), ui::vbUnchecked);  // the boxes come last
  // A file that could not be read through does not count as open, although its notes and matching
  // file name are already in the window.
  EXPECT_EQ(run.context->doc.g_DocFileOpen, 0);

  // A value no check box takes.
  WriteDocumentation(fixture, "Odd.DMXN", 0);
  text = fixture.folder().Read("work/Odd.DMXN");
  // The search starts at 20, just behind the count line (5 characters), "first" (7) and "second"
  // (8) with their line ends. It therefore finds the first criterion, and the count of the notes
  // stays intact.
  text.replace(text.find(" 1 \r\n", 20), 5, " 7 \r\n");
  fixture.folder().Write("work/Odd.DMXN", text);
  MatchScript odd("answer OK\n");
  odd.context->doc.g_DocFileName = fixture.Work("Odd.DMXN");
  odd.form().ReadDocFile(status);
  EXPECT_EQ(odd.host->Transcript(), Box("Menumatch", "none [OK]", "Problem reading " + fixture.Work("Odd.DMXN")) +
                                        "answer OK\n");
  // A file that is not there.
  MatchScript none("answer OK\n");
  none.context->doc.g_DocFileName = fixture.Work("None.DMXN");
  none.form().ReadDocFile(status);
  EXPECT_EQ(none.host->Transcript(),
            Box("Menumatch", "none [OK]", "Can't open file " + fixture.Work("None.DMXN")) + "answer OK\n");
}

TEST(frmDMFDocumentTest, OpeningAMissingFileOffersToStartItWithoutReading) {
  MatchFixture fixture;
  const std::string question = Box("Opening Existing DMXN file", "exclamation [Yes]/No/Cancel",
                                   "There is no existing file named " + fixture.Work("New.DMXN") +
                                       ". Do you want to start a new file with this name? ");
  // No brings the dialog back with the missing file's name as the proposal. Yes takes the name
  // without opening anything, so Open Existing can be chosen again and is not refused as it would
  // be with a file open. Cancelling that last dialog keeps the name.
  MatchScript run("click frmDMF.mnuExisting\nfile \"New.DMXN\"\nanswer No\nfile \"New.DMXN\"\nanswer Yes\n"
                  "show frmDMF.lblCMXFileName\nclick frmDMF.mnuExisting\nfile cancel\n");
  EXPECT_EQ(run.Play(), Dialog("open", kOpenTitle, fixture.Work()) + "file \"New.DMXN\"\n" + question +
                            "answer No\n" + Dialog("open", kOpenTitle, fixture.Work(), fixture.Work("New.DMXN")) +
                            "file \"New.DMXN\"\n" + question + "answer Yes\nfrmDMF.lblCMXFileName: " +
                            fixture.Work("New.DMXN") + "\n" +
                            Dialog("open", kOpenTitle, fixture.Work(), fixture.Work("New.DMXN")) + "file cancel\n");
  // The name is set but the flag stays 0. Start New differs here: it sets the flag to 1 for a file
  // that is not written yet.
  EXPECT_EQ(run.context->doc.g_DocFileOpen, 0);
  EXPECT_EQ(run.context->doc.g_DocFileName, fixture.Work("New.DMXN"));
  EXPECT_EQ(files::CurrentFolder(), fixture.folder().path());
}

TEST(frmDMFDocumentTest, SaveWritesTheNotesCriteriaAndWeightsAndAsksBeforeWritingOver) {
  MatchFixture fixture;
  const std::string name = fixture.Work("Run.DMXN");
  std::string notes;
  for (int i = 1; i <= 12; ++i) notes += "note " + std::to_string(i) + "\r\n";
  // The first Save has no file name and goes through the Save As dialog. The later ones find the
  // file on disk and ask: Cancel writes nothing, No leads to the Save As dialog, which is
  // cancelled here, and Yes writes to the same name.
  MatchScript run("click frmDMF.mnuSave\nfile \"Run.DMXN\"\nanswer OK\nclick frmDMF.mnuSave\nanswer Cancel\n"
                  "click frmDMF.mnuSave\nanswer No\nfile cancel\nclick frmDMF.mnuSave\nanswer Yes\nanswer OK\n");
  // The script runs at Play, so controls set here hold their values before its first click.
  run.form().txtDocNotes.SetText(notes);
  run.form().chkGroup(5).SetValue(ui::vbChecked);
  run.form().chkUseStatWt.SetValue(ui::vbUnchecked);
  const std::string saved = Box("DMXN file saved", "information [OK]", "Dietary Matching File Documentation saved as " + name) +
                            "answer OK\n";
  const std::string overwrite =
      Box("Save DMXN data", "question [Yes]/No/Cancel", "Are you sure you want to write over the existing DMXN file?");
  EXPECT_EQ(run.Play(), Dialog("save", kSaveAsTitle, fixture.Work()) + "file \"Run.DMXN\"\n" + saved + overwrite +
                            "answer Cancel\n" + overwrite + "answer No\n" +
                            Dialog("save", kSaveAsTitle, fixture.Work(), name) + "file cancel\n" + overwrite +
                            "answer Yes\n" + saved);
  const std::vector<std::string> lines = Lines(fixture.folder().Read("work/Run.DMXN"));
  // The number of notes, ten notes, 42 criteria, the matching file flag and the weights value make
  // 55 lines.
  ASSERT_EQ(lines.size(), 1u + 10u + 42u + 2u);  // twelve note lines: ten are kept
  EXPECT_EQ(lines[0], " 10 ");
  EXPECT_EQ(lines[10], "note 10");
  // The criteria start at index 11, behind the count and the ten notes, so chkGroup(5) is at index
  // 16.
  EXPECT_EQ(lines[11 + 5], " 1 ");
  // The criteria end at index 52. With a flag of 0 the weights value follows directly, with no
  // line for a name between them.
  EXPECT_EQ(lines[53], " 0 ");  // no matching file
  EXPECT_EQ(lines[54], " 0 ");  // no weights
  EXPECT_EQ(run.form().lblCMXFileName.Caption(), name);
}

// Opened and saved under another name, again and again, a file stays as it
// was: its notes gain no empty line.
TEST(frmDMFDocumentTest, AFileOpenedAndSavedAsUnchangedKeepsItsNotes) {
  MatchFixture fixture;
  // The second list ends in an empty line of its own, which must survive as well. A line break
  // dropped or added at the end of the notes would change the count in the first line of the file.
  for (const std::vector<std::string>& notes :
       {std::vector<std::string>{"Sex and income for adults"}, std::vector<std::string>{"typed", ""}}) {
    WriteDocumentation(fixture, "Copy0.DMXN", 1, true, notes);
    const std::string original = fixture.folder().Read("work/Copy0.DMXN");
    for (int k = 1; k <= 3; ++k) {
      // A pass opens what the pass before it wrote, so a line gained at each save would add up
      // over the three passes.
      const std::string from = "Copy" + std::to_string(k - 1) + ".DMXN", to = "Copy" + std::to_string(k) + ".DMXN";
      // Both lists share one fixture, so in the second round the copies of the first are still
      // there. The script holds no answer to a question about writing over one, so the target is
      // removed first.
      std::filesystem::remove(fixture.Work(to));
      MatchScript run("click frmDMF.mnuExisting\nfile \"" + from + "\"\nclick frmDMF.mnuSaveAs\nfile \"" + to +
                      "\"\nanswer OK\n");
      const std::string out = run.Play();
      EXPECT_NE(out.find("Dietary Matching File Documentation resaved as " + fixture.Work(to)), std::string::npos)
          << out;
      // The copy is compared with the very first file and not with its predecessor, byte by byte,
      // so the criteria, the flag and the matching file's name are covered along with the notes.
      EXPECT_EQ(fixture.folder().Read("work/" + to), original) << to;
    }
  }
}

TEST(frmDMFDocumentTest, AnEmptyNotesBoxIsOneEmptyLine) {
  MatchFixture fixture;
  // Two programs share one file name: save writes the file from its empty window, and run reads it
  // into a window of its own, so what run shows comes from the disk.
  MatchScript run("");
  run.context->doc.g_DocFileName = fixture.Work("Empty.DMXN");
  MatchScript save("answer OK\n");
  save.context->doc.g_DocFileName = fixture.Work("Empty.DMXN");
  int16_t status = 0;
  save.form().SaveDocFile(status);
  ASSERT_EQ(status, 0);
  // Seven characters: " 1 " with CR LF, then a bare CR LF. The empty box is written as one line
  // and not as none, so the count and the lines that follow it agree.
  EXPECT_EQ(fixture.folder().Read("work/Empty.DMXN").substr(0, 7), " 1 \r\n\r\n");
  run.form().ReadDocFile(status);
  EXPECT_EQ(run.form().txtDocNotes.Text(), "");

  MatchScript unwritable("answer OK\n");
  // The folders on this path do not exist. Saving must report that and set the status to 1.
  unwritable.context->doc.g_DocFileName = fixture.Work("no/such/folder/X.DMXN");
  unwritable.form().SaveDocFile(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(unwritable.host->Transcript(),
            Box("Menumatch", "none [OK]", "Can't open file " + fixture.Work("no/such/folder/X.DMXN")) + "answer OK\n");
}

TEST(frmDMFDocumentTest, CloseAsksToSaveAndClearsTheWindow) {
  MatchFixture fixture;
  WriteDocumentation(fixture, "Old.DMXN", 1);
  const std::string question = Box("Close", "none [Yes]/No/Cancel",
                                   "Do you want to save the current DMFN documentation file before closing the current "
                                   "file?");
  // Close asks although nothing was changed since the file was read, whereas Exit ends without a
  // question in that case. Cancel leaves the file open, and No closes it without saving.
  MatchScript run("click frmDMF.mnuExisting\nfile \"Old.DMXN\"\nclick frmDMF.mnuClose\nanswer Cancel\n"
                  "show frmDMF.lblCMXFileName\nclick frmDMF.mnuClose\nanswer No\nshow frmDMF.lblCMXFileName\n"
                  "show frmDMF.chkGroup(0)\nshow frmDMF.txtDocNotes\nshow frmDMF.cmdShow365\n");
  const std::string out = run.Play();
  // The text is searched for inside the transcript because the lines of the open dialog stand
  // before it. Its last line ends in "(disabled)": closing takes away the 365-day report together
  // with the matching file it reads from.
  EXPECT_NE(out.find(question + "answer Cancel\nfrmDMF.lblCMXFileName: " + fixture.Work("Old.DMXN") + "\n" +
                     question + "answer No\nfrmDMF.lblCMXFileName:\nfrmDMF.chkGroup(0): [ ] \nfrmDMF.txtDocNotes:\n" +
                     "frmDMF.cmdShow365: Show 365-day Matching  Record for any PID (disabled)\n"),
            std::string::npos)
      << out;
  // The window is clear by now; these checks cover the state behind it. An open flag left at 1
  // would make the next Start New or Open Existing refuse with the message about the current file.
  const DocumentationState& doc = run.context->doc;
  EXPECT_EQ(doc.g_DocFileName, "");
  EXPECT_EQ(doc.g_MatchFileName, "");
  EXPECT_EQ(doc.g_DocFileOpen, 0);
  EXPECT_EQ(doc.g_DocHasMatchFile, 0);
}

// Exit and the close box ask before notes or criteria typed since the last
// save are lost; Cancel, or a save that does not happen, keeps the program.
TEST(frmDMFDocumentTest, ExitAsksBeforeTypedNotesOrCriteriaAreLost) {
  // Enter and s go in as single keys and give the lines "first" and "s", which the saved file must
  // hold. Start New names N.DMXN without writing it, so the first save finds no file there and
  // asks nothing about writing over it.
  const std::string typed = "click frmDMF.mnuNew\nfile \"N.DMXN\"\ntype frmDMF.txtDocNotes \"first\"\n"
                            "key frmDMF.txtDocNotes Enter\nkey frmDMF.txtDocNotes s\n";
  const std::string question =
      Box("Exit Menumatch", "question [Yes]/No/Cancel", "Do you want to save the current file before exiting?");
  const struct {
    const char* what;
    std::string script;
    std::string answers;  ///< the transcript after the script's actions, from the question on
    bool saved;
  } cases[] = {
      {"cancelled, then no", typed + "click frmDMF.mnuExit\nanswer Cancel\nshow frmDMF.txtDocNotes\n"
                                     "click frmDMF.mnuExit\nanswer No\n",
       question + "answer Cancel\nfrmDMF.txtDocNotes:\n  | first\n  | s\n" + question + "answer No\nend\n", false},
      {"saved to the file named", typed + "click frmDMF.mnuExit\nanswer Yes\nanswer OK\n",
       question + "answer Yes\n" + Box("DMXN file saved", "information [OK]",
                                        "Dietary Matching File Documentation saved as @WORK@N.DMXN") +
           "answer OK\nend\n",
       true},
      {"the close box, a criterion", "click frmDMF.chkGroup(3)\nclose frmDMF\nanswer Cancel\nclose frmDMF\n"
                                     "answer Yes\nfile cancel\nshow frmDMF.chkGroup(3)\nclose frmDMF\nanswer No\n",
       question + "answer Cancel\n" + question + "answer Yes\n" +
           Dialog("save", kSaveAsTitle, "@WORK@") + "file cancel\nfrmDMF.chkGroup(3): [x] \n" + question +
           "answer No\nend\n",
       false},
      {"nothing typed since the save", typed + "click frmDMF.mnuSave\nanswer OK\nclick frmDMF.mnuExit\n",
       "end\n", true},
      {"nothing typed since the file was read", "click frmDMF.mnuExisting\nfile \"Old.DMXN\"\nclick frmDMF.mnuExit\n",
       "end\n", false},
  };
  // In the close box case no file has been named, so Yes leads to the Save As dialog. Cancelling
  // that saves nothing, and the program has to stay open with box 3 still ticked until the next
  // close is answered with No.
  for (const auto& c : cases) {
    MatchFixture fixture;
    // Read by the last case; the others start from a new or unnamed file and leave it alone.
    WriteDocumentation(fixture, "Old.DMXN", 1);
    std::string answers = c.answers;
    for (size_t at; (at = answers.find("@WORK@")) != std::string::npos;) answers.replace(at, 6, fixture.Work());
    const std::string transcript = RunMenumatchScript(c.script).transcript;
    // The transcript ends so, and asks nowhere before.
    const size_t from = transcript.size() - std::min(transcript.size(), answers.size());
    EXPECT_EQ(transcript.substr(from), answers) << c.what;
    EXPECT_EQ(transcript.substr(0, from).find("Exit Menumatch"), std::string::npos) << c.what;
    EXPECT_EQ(std::filesystem::exists(fixture.Work("N.DMXN")), c.saved) << c.what;
  }
  // What was saved on the way out.
  MatchFixture fixture;
  // This fixture has no N.DMXN yet, so Start New takes the name without a question and the script
  // needs no further answer.
  RunMenumatchScript(typed + "click frmDMF.mnuExit\nanswer Yes\nanswer OK\n");
  const std::vector<std::string> lines = Lines(fixture.folder().Read("work/N.DMXN"));
  ASSERT_GE(lines.size(), 3u);
  // Two lines: the Enter between "first" and "s" separates them, and no empty line is counted
  // after the last.
  EXPECT_EQ(lines[0], " 2 ");
  EXPECT_EQ(lines[1], "first");
  EXPECT_EQ(lines[2], "s");
}

// Notes edited with the keys across their line breaks are saved as the box
// shows them, and the program opens the file it saved.
TEST(frmDMFDocumentTest, NotesEditedAcrossALineBreakAreSavedAsShownAndOpenAgain) {
  MatchFixture fixture;
  // Step by step: "ab", Enter, c, d give "ab" over "cd". Home and Left cross the break to the end
  // of "ab", where Z makes "abZ". Ctrl+End and Home go to the start of "cd", Backspace joins the
  // lines to "abZcd", and X gives "abZXcd". End, Enter and e start a new line; Shift+Home selects
  // the e, and f replaces it.
  const std::string typed =
      "click frmDMF.mnuNew\nfile \"N5.DMXN\"\ntype frmDMF.txtDocNotes \"ab\"\nkey frmDMF.txtDocNotes Enter\n"
      "key frmDMF.txtDocNotes c\nkey frmDMF.txtDocNotes d\nkey frmDMF.txtDocNotes Home\n"
      "key frmDMF.txtDocNotes Left\nkey frmDMF.txtDocNotes Z\nkey frmDMF.txtDocNotes Ctrl+End\n"
      "key frmDMF.txtDocNotes Home\nkey frmDMF.txtDocNotes Backspace\nkey frmDMF.txtDocNotes X\n"
      "key frmDMF.txtDocNotes End\nkey frmDMF.txtDocNotes Enter\nkey frmDMF.txtDocNotes e\n"
      "key frmDMF.txtDocNotes Shift+Home\n"
      "key frmDMF.txtDocNotes f\nshow frmDMF.txtDocNotes\nclick frmDMF.mnuSave\nanswer OK\n";
  // Text of several lines is shown with one row for each line. Two rows mean that the Backspace
  // removed the line break as a whole and that the later Enter put in a single new one.
  const std::string shown = "frmDMF.txtDocNotes:\n  | abZXcd\n  | f\n";
  EXPECT_NE(RunMenumatchScript(typed).transcript.find(shown), std::string::npos);
  // The count has to be 2 to match the box; a leftover half of the removed break would show up
  // here as a different count or a changed first line.
  const std::vector<std::string> lines = Lines(fixture.folder().Read("work/N5.DMXN"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{" 2 ", "abZXcd", "f"}));
  MatchScript run("click frmDMF.mnuExisting\nfile \"N5.DMXN\"\n");
  // Reading relies on the count in the first line to know where the notes end and the criteria
  // begin. If the two disagreed, the values would be read from the wrong lines and this message
  // could appear.
  EXPECT_EQ(run.Play().find("Problem reading"), std::string::npos);
  EXPECT_EQ(run.form().txtDocNotes.Text(), "abZXcd\r\nf");
}

}  // namespace
}  // namespace matching
