// The documentation tool's window through the scripted host: start-up, the
// source dialogs, the report destination, the Generate buttons, help and
// exit.
#include "distdoc/frmDistview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/SetupFile.h"
#include "common/SorvSetupFile.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "tests/distdoc/DistviewFolder.h"

namespace distdoc {
namespace {

// The window shown in its folder, taking the actions and answers of
// `script` when the test plays it.
struct Window : Distview {
  // The window is shown before the script is played, so a start-up box would take the script's
  // first answer. Files a test writes after this line are still in time, because the clicks run
  // only in Play().
  explicit Window(const std::string& script) : Distview(script) { cx->main.Show(); }
  frmDistview& form() { return cx->main; }
  /// The dialog line of a source kind's dialog.
  std::string Open(const std::string& title, const std::string& filter, const std::string& folderName,
                   const std::string& file = "") const {
    // This is the line the scripted host writes when a file dialog opens. `file` is the name the
    // dialog offers at the start, blank when it offers none.
    return "open \"" + title + "\" folder \"" + folderName + "\" file \"" + file + "\" filter \"" + filter +
           "\" index 1\n";
  }
  // The data folder ends in a slash, so tests append file names to it directly.
  std::string Data() const { return folder.DataFolder(); }
};

constexpr const char* kRdfFilter = "Residue files (*.RDF)|*.RDF";
constexpr const char* kCdfFilter = "Residue files (*.CDF)|*.CDF";
// The r08 dialog spells its ending in lower case in both filter and title, unlike the other kinds.
// The transcripts are compared letter for letter, so the difference has to stay.
constexpr const char* kR08Filter = "Residue files (*.r08)|*.r08";
constexpr const char* kR98Filter = "Residue files (*.R98)|*.R98";

// The box text is the same for single files and residue files; only the title differs, which is
// why it is a parameter.
std::string NotFound(const std::string& title, const std::string& name) {
  return "box \"" + title + "\" critical [OK]/Cancel: Can't find file " + name +
         ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path name "
         "and file name are correctly matched, or press 'Cancel' to return to main menu.\n";
}

// ------------------------------------------------------------ start-up

TEST(frmDistviewStartUpTest, TheWindowAsItOpens) {
  // The listing holds just the visible controls, so the Generate buttons, the file labels and the
  // report file button, absent here, are hidden until a choice brings them up.
  Window w("showform frmDistview\n");
  EXPECT_EQ(w.Play(),
            "form frmDistview \"Distview  Residue Distribution File Documentation Utility, Version 3.00\"\n"
            "  Frame1: Select File Type for Documentation:\n"
            "  Label4: Individual Files:\n"
            "  optSingleRDF: (*) RDF (Residue Values)\n"
            "  optSingleCDF: ( ) CDF (Contact Values)\n"
            "  optSingleEDF: ( ) EDF (Exposure Values)\n"
            "  Label3: Multiple Files from PELQ or Sorvane\n"
            "  optRDFinR08: ( ) RDF files in an R08 residue file\n"
            "  optRDFinRS7: ( ) RDF files in an RS7 residue file\n"
            "  optRDFinR98: ( ) RDF files in an R98 residue file\n"
            "  optRDFinRUD: ( ) RDF files in an RUD file\n"
            "  optCDFinRUD: ( ) CDF files in an RUD file\n"
            "  frmOutput: Send report to\n"
            "  optScreen: (*) &Screen\n"
            "  optFile: ( ) &Disk file\n"
            "  optPrinter: ( ) &Printer\n"
            "  lblPath: Default path:\n"
            "  lblDefaultPath: " +
                w.Data() +
                "\n"
                "  cmdSelectFile: Select &File\n"
                "  cmdHelp: &Help\n"
                "  cmdExit: E&xit\n");
  // The RDF option is already set when the window opens, so kind and file type must match it
  // without a click.
  EXPECT_EQ(w.cx->settings.g_SourceKind, kSingleRDF);
  EXPECT_EQ(w.cx->source.g_FileType, "RDF");
  EXPECT_EQ(w.cx->source.g_ProgramFolder, w.folder.folder.path());
}

// The folder has a comma, a blank and an apostrophe, so a reader that cut the line at the first
// comma would return only "/data/Smith". It must stay above the two strings below, which use it
// while they are initialised, in order of definition.
const std::string kCommaFolder = "/data/Smith, Jones/O'Brien data/";
const std::string kCommaFolderDietary = [] {
  common::SetupFileSettings s;
  s.g_ResidueFolder = kCommaFolder;
  s.g_LinesPerPage = 60;
  return common::ComposeSetupFile(s);
}();
// The second set-up file has its own writer, so the same folder is also composed through that one.
// Both strings live as long as the program, which the c_str() pointers in the table below depend
// on.
const std::string kCommaFolderCalendar = [] {
  common::SorvSetupValues v;
  v.g_WorkingFolder = kCommaFolder;
  return common::ComposeSorvSetupFile(v);
}();

TEST(frmDistviewStartUpTest, TheDefaultFolderFromEitherSetUpFile) {
  // With both files present the dietary one wins. A quoted first field loses its quotes, and a
  // blank first line quietly gives the program folder, with no box.
  const struct {
    const char* dietary;   // nullptr: no such file
    const char* calendar;
    std::string expected;  // "": the program folder
  } cases[] = {
      {"c:\\pelq\\res\\\r\n 60 \r\n", "/work/\r\n", "c:\\pelq\\res\\"},
      {nullptr, "\"/calendar/work/\",\"x\"\r\n", "/calendar/work/"},
      {"   \r\n", nullptr, ""},
      // Each file's first line as its own writer writes a folder with a comma.
      {kCommaFolderDietary.c_str(), nullptr, kCommaFolder},
      {nullptr, kCommaFolderCalendar.c_str(), kCommaFolder},
  };
  for (const auto& c : cases) {
    // `false` leaves the folder without set-up files, so a case has just those it writes here.
    DistviewFolder folder(false);
    if (c.dietary != nullptr) folder.folder.Write("setuppelqnh.txt", c.dietary);
    if (c.calendar != nullptr) folder.folder.Write("setupsorv.txt", c.calendar);
    ui::ScriptedHost host("");
    DistviewContext cx(host);
    cx.main.Show();
    const std::string expected = c.expected.empty() ? folder.folder.path() : c.expected;
    EXPECT_EQ(cx.settings.g_DefaultPath, expected);
    EXPECT_EQ(cx.main.lblDefaultPath.Caption(), expected);
  }
}

// A set-up file whose first line cannot be read is named with the reason;
// the program folder is the default folder.
TEST(frmDistviewStartUpTest, ADamagedSetUpFileIsNamedAndTheProgramFolderTaken) {
  // Unlike the blank line accepted above, these first lines count as damage: a file with no line
  // at all, one with bytes that are not text, and one whose text does not end in a slash. The
  // explicit length 6 keeps the closing zero byte, at which a plain C string would end.
  const struct {
    const char* file;
    std::string text;
    std::string reason;
  } cases[] = {
      {"setuppelqnh.txt", "", "setuppelqnh.txt is empty"},
      {"setupsorv.txt", std::string("\x89PNG\x1a\x00", 6), "line 1 of setupsorv.txt holds characters that are not text"},
      {"setupsorv.txt", "just words\r\n", "line 1 of setupsorv.txt holds no folder name ending in \\ or /"},
  };
  for (const auto& c : cases) {
    DistviewFolder folder(false);
    folder.folder.Write(c.file, c.text);
    ui::ScriptedHost host("answer OK\n");
    DistviewContext cx(host);
    // The one answer closes the box, and Show() then returns normally: a damaged file does not end
    // the program, as a missing one does.
    cx.main.Show();
    EXPECT_EQ(host.Transcript(), "box \"Sorry!\" exclamation [OK]: The set-up file " + std::string(c.file) +
                                     " cannot be read: " + c.reason +
                                     ". The default folder is the program folder.\nanswer OK\n");
    EXPECT_EQ(cx.main.lblDefaultPath.Caption(), folder.folder.path());
  }
}

TEST(frmDistviewStartUpTest, WithoutASetUpFileTheProgramEnds) {
  DistviewFolder folder(false);
  ui::ScriptedHost host("answer OK\n");
  DistviewContext cx(host);
  // Having neither file is fatal: after its box is answered, Show() leaves by throwing
  // ProgramEnded, so the caller must not expect a window.
  EXPECT_THROW(cx.main.Show(), ui::ProgramEnded);
  EXPECT_EQ(host.Transcript(),
            "box \"Sorry!\" information [OK]: Can't find either SetUpSorv.txt(with Sorvane) or SetUpPelqNH.txt (with "
            "PELQ-VIVU). Can't continue.\nanswer OK\n");
}

TEST(frmDistviewStartUpTest, TheCaptionNamesTheVersion) {
  DistviewFolder folder;
  ui::ScriptedHost host("");
  // The last two parts of the version are run together after the point: 3, 1, 2 becomes 3.12. The
  // version has to be set before Show(), which composes the caption.
  host.SetVersion({3, 1, 2});
  DistviewContext cx(host);
  cx.main.Show();
  EXPECT_EQ(cx.main.Caption(), "Distview  Residue Distribution File Documentation Utility, Version 3.12");
}

// ------------------------------------------------------------ choosing a source

TEST(frmDistviewSourceTest, ASingleFileChosenShowsBothGenerateButtons) {
  // The script picks a file and then prints the controls the choice should reveal. A single file
  // gets both buttons, and the focus moves to Generate Report.
  Window w("click frmDistview.cmdSelectFile\nfile \"a.rdf\"\n"
           "show frmDistview.lblFiletoDocument\nshow frmDistview.cmdGenReport\nshow frmDistview.cmdDistribution\n"
           "show frmDistview.lblDefaultPath\n");
  w.folder.Write("a.rdf", "A\r\n");
  EXPECT_EQ(w.Play(), w.Open("Open RDF file", kRdfFilter, w.Data()) + "file \"a.rdf\"\n" +
                          "frmDistview.lblFiletoDocument: " + w.Data() + "a.rdf\n" +
                          "frmDistview.cmdGenReport: Generate &Report\n" +
                          "frmDistview.cmdDistribution: Generate &Distribution\n" +
                          "frmDistview.lblDefaultPath: " + w.Data() + "\n");
  EXPECT_EQ(w.cx->settings.g_DefaultPath, w.Data());
  EXPECT_EQ(w.form().ActiveControl(), &w.form().cmdGenReport);
  // Picking a file in the data folder must not move the current folder, which stays the program
  // folder.
  EXPECT_EQ(files::CurrentFolder(), w.folder.folder.path());
}

TEST(frmDistviewSourceTest, ANameIsOfferedAgainOnlyWithTheDialogsEnding) {
  // The RDF dialog opens with no name although c.cdf was chosen just before. The r08 dialog,
  // opened twice in a row, offers s.r08 the second time. The folder is offered in each case.
  Window w("click frmDistview.optSingleCDF\nclick frmDistview.cmdSelectFile\nfile \"c.cdf\"\n"
           "click frmDistview.optSingleRDF\nclick frmDistview.cmdSelectFile\nfile cancel\n"
           "click frmDistview.optRDFinR08\nclick frmDistview.cmdSelectFile\nfile \"s.r08\"\n"
           "click frmDistview.cmdSelectFile\nfile cancel\n");
  w.folder.Write("c.cdf", "C\r\n");
  w.folder.Write("s.r08", "R\r\n");
  // The folder keeps the case the file system gives it.
  const std::string chosen = w.Data();
  EXPECT_EQ(w.Play(), w.Open("Open CDF file", kCdfFilter, w.Data()) + "file \"c.cdf\"\n" +
                          w.Open("Open RDF file", kRdfFilter, chosen) + "file cancel\n" +
                          w.Open("Open r08 file", kR08Filter, chosen) + "file \"s.r08\"\n" +
                          w.Open("Open r08 file", kR08Filter, chosen, chosen + "s.r08") + "file cancel\n");
}

TEST(frmDistviewSourceTest, AMissingFileAsksAgain) {
  // OK opens the dialog again and Cancel gives up. The missing gone.RDF is offered again for
  // correction, but other.txt is not, since it lacks the dialog's ending. The box is titled "Path
  // Error" for a single file and "Distview Error" for a residue file.
  Window w("click frmDistview.cmdSelectFile\nfile \"gone.RDF\"\nanswer OK\nfile \"other.txt\"\nanswer OK\n"
           "file \"here.RDF\"\nclick frmDistview.optRDFinR98\nclick frmDistview.cmdSelectFile\nfile \"x.R98\"\n"
           "answer Cancel\n");
  w.folder.Write("here.RDF", "H\r\n");
  const std::string data = w.Data();
  EXPECT_EQ(w.Play(), w.Open("Open RDF file", kRdfFilter, data) + "file \"gone.RDF\"\n" +
                          NotFound("Path Error", data + "gone.RDF") + "answer OK\n" +
                          w.Open("Open RDF file", kRdfFilter, data, data + "gone.RDF") + "file \"other.txt\"\n" +
                          NotFound("Path Error", data + "other.txt") + "answer OK\n" +
                          w.Open("Open RDF file", kRdfFilter, data) + "file \"here.RDF\"\n" +
                          w.Open("Open R98 file", kR98Filter, w.Data()) + "file \"x.R98\"\n" +
                          NotFound("Distview Error", w.Data() + "x.R98") + "answer Cancel\n");
}

TEST(frmDistviewSourceTest, CancelKeepsAResidueFileButNotASingleFile) {
  // The same two steps, choose and then cancel, are run for both sorts of source. After the R98
  // file the name and the report button remain; after the RDF file the label, the button and the
  // "Current file:" caption are all hidden.
  Window w("click frmDistview.optRDFinR98\nclick frmDistview.cmdSelectFile\nfile \"o.R98\"\n"
           "click frmDistview.cmdSelectFile\nfile cancel\n"
           "show frmDistview.lblFiletoDocument\nshow frmDistview.cmdGenReport\n"
           "click frmDistview.optSingleRDF\nclick frmDistview.cmdSelectFile\nfile \"a.RDF\"\n"
           "click frmDistview.cmdSelectFile\nfile cancel\nshow frmDistview.lblFiletoDocument\n"
           "show frmDistview.cmdGenReport\nshow frmDistview.lblCurrent\n");
  w.folder.Write("o.R98", "O\r\n");
  w.folder.Write("a.RDF", "A\r\n");
  const std::string& t = w.Play();
  // The search text starts with "file cancel" so that it can match only the state right after the
  // cancelled dialog, not the one after the first choice.
  EXPECT_NE(t.find("file cancel\nfrmDistview.lblFiletoDocument: " + w.Data() +
                   "o.R98\nfrmDistview.cmdGenReport: Generate &Report\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("file cancel\nfrmDistview.lblFiletoDocument: (hidden)\n"
                   "frmDistview.cmdGenReport: Generate &Report (hidden)\n"
                   "frmDistview.lblCurrent: Current file: (hidden)\n"),
            std::string::npos)
      << t;
}

TEST(frmDistviewSourceTest, AnOptionForgetsTheDesignatedFile) {
  // Clicking another option is enough to drop the chosen file; no dialog has to be opened.
  // Otherwise a report could be asked for with a file of the wrong kind.
  Window w("click frmDistview.cmdSelectFile\nfile \"a.RDF\"\nclick frmDistview.optCDFinRUD\n"
           "show frmDistview.lblFiletoDocument\nshow frmDistview.lblCurrent\nshow frmDistview.cmdDistribution\n");
  w.folder.Write("a.RDF", "A\r\n");
  const std::string& t = w.Play();
  EXPECT_NE(t.find("frmDistview.lblFiletoDocument: (hidden)\nfrmDistview.lblCurrent: Current file: (hidden)\n"
                   "frmDistview.cmdDistribution: Generate &Distribution (hidden)\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(w.cx->settings.g_SourceKind, kCDFinRUD);
  // The file type is that of the files named inside the source, so an RUD file read for its CDF
  // files gives "CDF" and not "RUD".
  EXPECT_EQ(w.cx->source.g_FileType, "CDF");
}

// ------------------------------------------------------------ the destination

TEST(frmDistviewDestinationTest, TheReportFileControlsComeWithDiskFile) {
  // Declining to write over old.txt opens the dialog again with that name filled in. new.txt does
  // not exist yet, so it is taken without a question. Choosing the printer hides the label but
  // keeps its text.
  Window w("click frmDistview.optFile\nshow frmDistview.cmdSaveFile\nclick frmDistview.cmdSaveFile\n"
           "file \"old.txt\"\nanswer No\nfile \"new.txt\"\nshow frmDistview.lblSaveFile\n"
           "click frmDistview.optPrinter\nshow frmDistview.lblSaveFile\n");
  w.folder.Write("old.txt", "old");
  const std::string data = w.Data();
  const std::string open = "open \"Specify Report Filename (extension = .TXT)\" folder \"" + data + "\" file \"";
  EXPECT_EQ(w.Play(), "frmDistview.cmdSaveFile: Specify Report Filename\n" + open +
                          "\" filter \"Report files (*.TXT)|*.TXT\" index 1\nfile \"old.txt\"\n"
                          "box \"Report filename specification\" question [Yes]/No/Cancel: Report file " +
                          data + "old.txt already exists. Write over?\nanswer No\n" + open + data +
                          "old.txt\" filter \"Report files (*.TXT)|*.TXT\" index 1\nfile \"new.txt\"\n"
                          "frmDistview.lblSaveFile: " +
                          data + "new.txt\nfrmDistview.lblSaveFile: " + data + "new.txt (hidden)\n");
  // Naming a report file in this folder leaves the default path as it was.
  EXPECT_EQ(w.cx->settings.g_DefaultPath, data);
}

TEST(frmDistviewDestinationTest, TheReportFileNameAndItsChecks) {
  // This window owns the folder that the cases work in; each case then opens a window of its own
  // there, with its own answer. The subfolder and There.TXT must exist before the loop, for the
  // cases on dotted folders and on writing over.
  Window w("");
  std::filesystem::create_directories(w.Data() + "a.b");
  w.folder.Write("There.TXT", "x");
  // A name without an extension, or with a bare final dot, gets .TXT, so "REPORT." becomes
  // "REPORT.TXT"; another extension such as .LST is kept. Status 0 means the name was accepted and
  // 1 that it was refused.
  const struct {
    std::string name;
    std::string box;     // the box the check shows
    std::string answer;  // and its answer
    int16_t status;
    std::string file;    // g_ReportFile after a 0
  } cases[] = {
      {w.Data() + "REPORT", "", "", 0, w.Data() + "REPORT.TXT"},
      {w.Data() + "REPORT.", "", "", 0, w.Data() + "REPORT.TXT"},
      {w.Data() + "REPORT.LST", "", "", 0, w.Data() + "REPORT.LST"},
      // The extension is the file's own: a folder's dot is none.
      {w.Data() + "a.b/REPORT", "", "", 0, w.Data() + "a.b/REPORT.TXT"},
      {w.Data() + "a.b/v1.0 REPORT.TXT", "", "", 0, w.Data() + "a.b/v1.0 REPORT.TXT"},
      {"  ", "box \"Warning\" exclamation [OK]: You must enter a valid filename for saving this file.\n",
       "answer OK\n", 1, ""},
      {w.Data() + "There.TXT",
       "box \"Warning\" information [Yes]/No: File " + w.Data() + "There.TXT already exists. Write over?\n",
       "answer No\n", 1, ""},
      {w.Data() + "nowhere/R.TXT",
       "box \"Distview \" information [OK]: Path is unavailable or " + w.Data() +
           "nowhere/R.TXT is an invalid filename. Please check path. If this is ok then use a different filename.\n",
       "answer OK\n", 1, ""},
  };
  for (const auto& c : cases) {
    ui::ScriptedHost host(c.answer);
    DistviewContext cx(host);
    cx.main.Show();
    cx.main.optFile.SetValue(true);
    cx.main.lblSaveFile.SetCaption(c.name);
    // The destination is set to the screen first, so the check below can tell a refused name,
    // which leaves it alone, from an accepted one, which turns it to the disk file.
    cx.settings.g_ReportDestination = kToScreen;
    EXPECT_EQ(cx.main.SetReportDestination(), c.status) << c.name;
    EXPECT_EQ(host.Transcript(), c.box + c.answer) << c.name;
    EXPECT_EQ(cx.settings.g_ReportDestination, c.status == 0 ? kToDiskFile : kToScreen) << c.name;
    if (c.status == 0) {
      EXPECT_EQ(cx.settings.g_ReportFile, c.file);
    }
  }
  // The other options write to the temporary file.
  w.form().optPrinter.SetValue(true);
  EXPECT_EQ(w.form().SetReportDestination(), 0);
  EXPECT_EQ(w.cx->settings.g_ReportFile, kTempReportFile);
  EXPECT_EQ(w.cx->settings.g_ReportDestination, kToPrinter);
}

// ------------------------------------------------------------ generating

TEST(frmDistviewGenerateTest, ASingleFileToTheScreenAndItsDistribution) {
  // Both buttons are used on one chosen file, and the distribution replaces the documentation in
  // the same viewer. That is why the documentation is looked for in the transcript and the
  // distribution in the viewer itself.
  Window w("click frmDistview.cmdSelectFile\nfile \"a.RDF\"\nclick frmDistview.cmdGenReport\n"
           "show frmReport2.rtbreport\nclick frmDistview.cmdDistribution\n");
  w.folder.Write("a.RDF", "A title\r\n\r\n\r\n\r\n2\r\n1\r\n");
  const std::string& t = w.Play();
  EXPECT_EQ(w.cx->report.Caption(), "RDF file distribution");
  EXPECT_NE(t.find("frmReport2.rtbreport:\n  | Documentation of " + w.Data() + "a.RDF\n"), std::string::npos) << t;
  // The sorted values 1 and 2 take half the rows each, and RSV 0.50 already belongs to the second
  // half.
  EXPECT_NE(w.cx->report.rtbreport.Text().find("    0.50,        2 "), std::string::npos);
  // The current source file is cleared once the runs are over.
  EXPECT_TRUE(w.cx->source.g_SourceFile.empty());
}

TEST(frmDistviewGenerateTest, ASourceThatNamesNoFiles) {
  // Both files can be read but name no RDF file, so each run ends in a box. The two kinds differ
  // in title and wording, and the viewer is not even loaded.
  Window w("click frmDistview.optRDFinR08\nclick frmDistview.cmdSelectFile\nfile \"plain.R08\"\n"
           "click frmDistview.cmdGenReport\nanswer OK\n"
           "click frmDistview.optRDFinRUD\nclick frmDistview.cmdSelectFile\nfile \"old.RUD\"\n"
           "click frmDistview.cmdGenReport\nanswer OK\n");
  w.folder.Write("plain.R08",
                 "\"Chem\"\r\n .01 \r\nVIVU3, .1 \r\nNOEL,  .5  5  0 \r\n01-15-2024/09:30:00\r\n 999  0 \r\n");
  // A file from before the inline lists, whose one route names nothing.
  w.folder.Write("old.RUD",
                 "START\r\nVersion .2\r\n01-01-1990/00:00:00\r\nLawn\r\n 3 \r\n 0  0  0  0  0  0  0  0  0 \r\n"
                 " 3 \r\n 0 \r\n 0  0  0  0  0  1 \r\nSA\r\n 0 \r\nPA\r\n 0 \r\n 1  2  1  0 \r\n 0 \r\n"
                 "DAYS\r\n .1  .1  .1  .1  .2  .2  .2 \r\nWEEKS.SA\r\n 0 \r\nWEEKS.PA\r\n 0 \r\nOCCEXPOS\r\n"
                 "CUMDIST\r\n 0 \r\n 0 \r\nAPEXPOS\r\n 0 \r\n");
  const std::string& t = w.Play();
  EXPECT_NE(t.find("box \"Distview\" exclamation [OK]: There are no RDF files in this r08 file " + w.Data() +
                   "plain.R08\nanswer OK\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("box \"Sorry!\" exclamation [OK]: There are no RDF files in RUD file " + w.Data() +
                   "old.RUD\nanswer OK\n"),
            std::string::npos)
      << t;
  EXPECT_FALSE(w.cx->report.Loaded());
}

TEST(frmDistviewGenerateTest, GenerateReportWithNothingDesignated) {
  Window w("answer OK\n");
  // The button is hidden until a file is chosen, so the test has to show it to reach this check.
  w.form().cmdGenReport.SetVisible(true);
  w.form().cmdGenReport.UserClick();
  EXPECT_EQ(w.host.Transcript(),
            "box \"Distview\" critical [OK]: You have not designated a file to document.\nanswer OK\n");
  // After the box the focus goes to Select File, the step that was left out.
  EXPECT_EQ(w.form().ActiveControl(), &w.form().cmdSelectFile);
}

TEST(frmDistviewGenerateTest, ButtonsDoNothingWhileARunIsInProgress) {
  // The script has no answers or file names, because no dialog or box may appear: with the busy
  // count set, all three clicks return without a trace.
  Window w("click frmDistview.cmdSelectFile\nclick frmDistview.cmdGenReport\nclick frmDistview.cmdDistribution\n");
  w.form().cmdGenReport.SetVisible(true);
  w.form().cmdDistribution.SetVisible(true);
  // The count is set by hand in place of a real run, after the window was shown and before the
  // clicks are played.
  w.cx->settings.g_Busy = 1;
  EXPECT_EQ(w.Play(), "");
}

// ------------------------------------------------------------ help and exit

TEST(frmDistviewTest, HelpInTwoBoxes) {
  // The help needs two answers, one for each box, and the second box opens only after the first is
  // closed.
  Window w("click frmDistview.cmdHelp\nanswer OK\nanswer OK\n");
  const std::string& t = w.Play();
  EXPECT_EQ(t.find("box \"Distview Help\" information [OK]: At startup the default path is the path in the PELQ or "
                   "Sorvane setup file."),
            0u)
      << t;
  // The transcript writes a line break inside a box's text as a backslash and an n, hence the
  // doubled backslashes. The plain \n in the next check is a real end of a transcript line.
  EXPECT_NE(t.find("dialog box used to select file for documentation.\\n\\n\\nUse the radio buttons"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("More help follows...\nanswer OK\nbox \"Distview Help\" information [OK]: Click on 'Generate "
                   "Report'"),
            std::string::npos)
      << t;
}

TEST(frmDistviewTest, ExitAndTheCloseBoxEndTheProgramWithTheViewer) {
  // The Exit button ends the program by throwing out of Play(), and both windows are already
  // unloaded by then. The viewer is shown first, so its unloading is a real change.
  Window exit("click frmDistview.cmdExit\n");
  exit.cx->report.Show();
  EXPECT_THROW(exit.Play(), ui::ProgramEnded);
  EXPECT_FALSE(exit.cx->report.Loaded());
  EXPECT_FALSE(exit.form().Loaded());

  // With no run in progress the close box unloads both windows and Play() returns normally,
  // without the exception.
  Window close("close frmDistview\n");
  close.cx->report.Show();
  close.Play();
  EXPECT_FALSE(close.cx->report.Loaded());
  EXPECT_FALSE(close.form().Loaded());

  // Closed while a run lets events through, the program ends at once
  // rather than let the run load the window again.
  Window busy("close frmDistview\n");
  busy.cx->settings.g_Busy = 1;
  EXPECT_THROW(busy.Play(), ui::ProgramEnded);
  EXPECT_FALSE(busy.cx->report.Loaded());
}

}  // namespace
}  // namespace distdoc
