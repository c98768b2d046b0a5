/*
 * Checks the annotated listing of a treatment model, both its composed lines and its way to a file
 * or printer. The first test opens the sample through the window and compares the whole listing
 * with a stored text. The others build a Listing, whose constructor puts one small scenario into
 * the model and the window header. They then change the model or write library files, and either
 * compose the lines directly or let Play() take the scripted clicks and read the transcript.
 * Libraries and scenario data must be in place before composing or playing, because the listing is
 * made from them at that moment.
 */
#include "treatment/TreatmentListing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/treatment/TreatmentFixture.h"
#include "tests/treatment/VarnelScript.h"

namespace treatment {
namespace {

// Puts "@" in place of each occurrence of the folder, so that a listing made in a temporary folder
// can equal a stored text: "/tmp/x/work/" becomes "@/work/" for the folder "/tmp/x". The folder
// must not be empty, since an empty search text is found at every position and the loop would not
// end.
std::string WithFolderAsAt(std::string text, const std::string& folder) {
  // The search goes on at `at + 1`, just past the single "@" put in, so replaced text is not
  // searched again.
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1))
    text.replace(at, folder.size(), "@");
  return text;
}

// The script opens the sample and sends its listing to a file. The file stamps are set between the
// constructor, which only starts the editor, and Play(), which takes the clicks; set later, they
// would come too late for the listing.
TEST(TreatmentListingTest, TheSampleListing) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"Sample.RUD\"\nclick frmAGXmain.mnuSendToFile\n"
                   "file \"Sample.TXT\"\nanswer OK\n");
  // The libraries' "Last saved" stamps are known.
  for (const char* lib : {"Sample.SCN", "Dermal.SCN", "Sample.SRS"})
    testing_support::SetLocalModifiedTime(run.Work() + lib, 2001, 2, 3, 16, 5, 6);
  run.Play();
  const std::string listing = WithFolderAsAt(run.folder().Read("work/Sample.TXT"), run.folder().path());
  EXPECT_EQ(listing, Fixture("listing/sample.txt"));
}

// A named scenario whose header readmain takes, on the sample installation.
struct Listing : VarnelScript {
  // InitTreatmentModel comes first because it empties the scenario that the next lines fill. The
  // model and the window must agree: g_PopIncluded[6] counts from 1 while chkPop(5) in FillHeader
  // counts from 0, and both mean the same population. g_TreatProb[0] = 10 matches the "10" typed
  // into the first region box.
  explicit Listing(const std::string& script = "") : VarnelScript(script) {
    InitTreatmentModel(model(), 6);
    state().g_TreatmentFileNamed = 1;
    state().g_TreatmentFileName = Work() + "L.RUD";
    TreatmentModel& m = model();
    m.g_TreatmentType = "Pet";
    m.g_TreatmentChemical = "Chem";
    m.g_PopIncluded[6] = 1;
    m.g_TreatProb[0] = 10;
    FillHeader("0");  // the same header in the window, for the commands that read it
  }
  // Inside the struct the plain name Lines finds this member, so the free function that splits the
  // text needs its namespace. A failed composition is recorded as a test failure but does not stop
  // the test; the text composed so far is still returned.
  std::vector<std::string> Lines() {
    std::string text;
    EXPECT_TRUE(ComposeTreatmentListing(*cx, text));
    return treatment::Lines(text);
  }
  // A library file of the working folder.
  void Library(const std::string& name, const std::string& records) {
    // The last letter of the name picks the library's first line: "R.SRS" ends in S and becomes a
    // residue library, "C.SCN" a contact library. The name must be non-empty, and the S in upper
    // case.
    folder().Write("work/" + name, std::string(name.back() == 'S' ? "RESIDUESUBSET" : "CONTACTSUBSET") + "\r\n" +
                                       records);
  }
  // A completed route naming the libraries, one period, no scenario.
  void Route(int r, const std::string& contact, const std::string& residue) {
    model().g_RouteDone[r] = 1;
    model().g_ContactLibFile[r] = contact;
    model().g_ResidueLibFile[r] = residue;
    model().g_NumContactPeriods[r][1] = 1;
  }
};

// Compares whole lines, so trailing blanks in the expected text count.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TreatmentListingTest, AScenarioWithoutRoutesEndsWithTheRouteTitle) {
  Listing run;
  // A comment of blanks only gets no "Comment:" line, so an empty line directly follows the
  // treatment name below.
  run.model().g_Comment = "   ";
  const std::vector<std::string> lines = run.Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"File name: " + run.Work() + "L.RUD", "Last saved: ", "Chemical name: Chem",
                                      "Treatment name: Pet", "", "Exposure Routes in this file: ", ""}));
  EXPECT_EQ(lines.end()[-2], "Contact and Residue Index Assignments by Exposure Route and Scenario");
  EXPECT_EQ(lines.back(), std::string(68, '-'));
  // A comment with leading blanks is listed with them.
  run.model().g_Comment = "  kept";
  // The label brings one blank and the comment its own two, which makes three after the colon.
  EXPECT_EQ(run.Lines()[4], "Comment:   kept");
}

TEST(TreatmentListingTest, RegionsAndNoSelfApplication) {
  Listing run;
  // Entry 0 is the share for the whole country; setting it to 0 in place of the constructor's 10
  // brings out the regions in entries 1 to 9. Entry 6 (ES Cent) is 100 and entry 9 (Pacific) is
  // 12.5, which also tests the six-character number field at full width and with one leading
  // blank.
  run.model().g_TreatProb = {0, 0, 0, 0, 0, 0, 100, 0, 0, 12.5f};
  const std::vector<std::string> lines = run.Lines();
  const auto at = std::find(lines.begin(), lines.end(), "Prob of treatment by region: ");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 5),
            (std::vector<std::string>{
                "  New Eng =  0.00%   Mid Atl =  0.00%   EN Cent =  0.00% ",
                "  WN Cent =  0.00%    S Atl  =  0.00%   ES Cent =100.00%   WS Cent =  0.00% ",
                "  Mountain=  0.00%   Pacific = 12.50% ",
                "  Populations for which exposure-related functions will be included:"}));
  EXPECT_TRUE(Has(lines, "Probability of Self Application =  0.00%"));
  EXPECT_TRUE(Has(lines, "No Self-application schedules"));
  EXPECT_TRUE(Has(lines, "Probability of Profession Application =100.00%"));
  // The share is a fraction, so 1 means 100 percent self-application and nothing is left for
  // professionals.
  run.model().g_ProbSelfApp = 1;
  EXPECT_TRUE(Has(run.Lines(), "No Professional-application schedules"));
}

TEST(TreatmentListingTest, SchedulesOfBothModels) {
  Listing run;
  TreatmentModel& m = run.model();
  // A share strictly between 0 and 1 makes the listing show the schedules of both kinds.
  m.g_ProbSelfApp = .5f;
  ApplicationSchedules& sa = m.g_Schedules[kSA];
  // Under model 2, AppsN is the number of applications a year and FollowOn holds the interval
  // before each later one. Under model 1, used for the other kind below, AppsN is itself the
  // interval, listed as "6 (weeks)".
  sa.Model = 2;
  sa.AppTimeUnits = 2;
  sa.AppsN[2] = 11;
  sa.SchedProb[2] = 1;
  // Eleven applications have ten intervals, numbered from 2 because the first application has none
  // before it.
  for (int j = 2; j <= 11; ++j) sa.FollowOn[2][j] = static_cast<int16_t>(j);
  sa.WeekTableRows = 1;
  sa.WeekTableThru[1] = 52;
  sa.WeekTableCumPct[1] = 1;
  ApplicationSchedules& pa = m.g_Schedules[kPA];
  pa.Model = 1;
  pa.AppTimeUnits = 1;  // not shown for a model-1 kind
  pa.AppsN[4] = 6;
  pa.SchedProb[4] = .125f;
  pa.WeekTableRows = 2;  // a model-1 kind lists no week table
  const std::vector<std::string> lines = run.Lines();
  const auto at = std::find(lines.begin(), lines.end(),
                            "Schedule #2 N applications/yr and probability:  11, 100.000%");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "For each application after #1, interval (in weeks) from previous application:");
  // A row holds nine intervals, #2 to #10, so #11 starts a second row. Each entry ends in two
  // blanks, the last one too.
  EXPECT_EQ(at[2], "#2=2  #3=3  #4=4  #5=5  #6=6  #7=7  #8=8  #9=9  #10=10  ");
  EXPECT_EQ(at[3], "#11=11  ");
  EXPECT_TRUE(Has(lines, "Time units assigned = weeks"));
  EXPECT_TRUE(Has(lines, "Schedule #4 Freq of application and probability:  6 (weeks)  12.500%"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Application week-of-year probabilities: All weeks have equal probability"),
            1);
  EXPECT_TRUE(Has(lines, "Application week-of-year probabilities: Number of probabilities =  1 "));
}

TEST(TreatmentListingTest, RoutesSharingALibraryListItOnce) {
  Listing run;
  run.Library("C.SCN", "1,6,\"" + std::string(40, 'x') + ".CDF\",\"long name\",\"\",\"\",0\r\n");
  // Record 2 stands before record 1 in the file to show that the listing goes by number and not by
  // file order.
  run.Library("R.SRS", "2,6,\"" + std::string(40, 'y') + ".RDF\",\"long name\",\"\",\"\",0\r\n"
                       "1,14,.5,1,2,\"either\",\"\",\"\",0\r\n");
  run.Library("R2.SRS", "1,0,1,\"one\",\"\",\"\",0\r\n");
  run.Route(kInhalation, "C.SCN", "R.SRS");
  run.Route(kDermal, "C.SCN", "R2.SRS");
  run.Route(kOral, "c.scn", "r2.srs");  // letter case does not count
  const std::vector<std::string> lines = run.Lines();
  // C.SCN and R2.SRS have one record each and are each listed once; R.SRS has two and does not
  // match. Listing a shared library again would raise the count.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Number of functions in library = 1 "), 2);
  // Dermal and oral both point back to inhalation, the first route that used the library, and not
  // to the route just before.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "This Contact Library same as used above with Exposure Route = Inhalation "),
            2);
  EXPECT_TRUE(Has(lines, "This Residue Library same as used above with Exposure Route = Dermal "));
  // A file name of over 36 characters: cut in the contact table; whole in
  // the residue table, its description at column 50 of the next line.
  EXPECT_TRUE(Has(lines, "   1     6   " + std::string(36, 'x') + "long name"));
  const auto residue = std::find(lines.begin(), lines.end(), "   2     6   " + std::string(40, 'y') + ".RDF");
  ASSERT_NE(residue, lines.end());
  EXPECT_EQ(residue[1], std::string(49, ' ') + "long name");
  // Records by number, the type-14 probability in its mask.
  EXPECT_EQ(residue[-1], "   1    14     0.5000       1           2" + std::string(8, ' ') + "either");
  // A dermal route of percents only has no hand-to-mouth table.
  EXPECT_FALSE(Has(lines, "Population  Percent  or Contact"));
  EXPECT_EQ(run.model().g_ResLib.Count, 1);  // the tables hold the libraries read last
}

TEST(TreatmentListingTest, ALibraryThatCannotBeReadStopsTheListing) {
  Listing run("click frmAGXmain.mnuSendToFile\nfile \"L.TXT\"\nanswer Yes\nanswer No\n");
  // Neither library exists in the working folder. The contact library is looked for first, so the
  // box names that one.
  run.Route(kInhalation, "Gone.SCN", "R.SRS");
  run.folder().Write("work/L.TXT", "old listing");
  run.Play();
  // The old text must survive: a listing that stops on a library leaves the destination file as it
  // was.
  EXPECT_EQ(run.folder().Read("work/L.TXT"), "old listing");
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.rfind("box")),
            Box("CONTACT LIBRARY File Error", "question [Yes]/No",
                "Can't find contact library file 'Gone.SCN' in the designated path (" + run.Work() +
                    "). Do you want to try another path?") +
                "answer No\n");
}

TEST(TreatmentListingTest, AListingFileOrPrinterThatFailsIsNamed) {
  Listing run("answer OK\nclick frmAGXmain.mnuPrinter\nanswer OK\nprinter off\nclick frmAGXmain.mnuPrinter\nanswer OK\n");
  // The folder "none" does not exist, so the file cannot be opened. This call comes before Play(),
  // so its message box takes the first "answer OK" of the script.
  WriteTreatmentListing(*run.cx, run.folder() / "none/L.TXT", kListingFileDestination);
  run.Play();
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(0, t.find("answer")),
            Box("Annotated RUD file listing", "exclamation [OK]",
                "The annotated RUD file listing could not be written to " + run.folder() / "none/L.TXT" + "."));
  EXPECT_NE(t.find("print: font \"Courier New\" 8\nprint: File name: "), std::string::npos);
  EXPECT_NE(t.find(Box("FYI", "information [OK]", "Annotated RUD file sent to printer.")), std::string::npos);
  EXPECT_EQ(run.host->LastDocName(), "Annotated RUD file listing");
  // The last box belongs to the second printer click, which the script makes after "printer off";
  // the first click printed normally.
  EXPECT_EQ(t.substr(t.rfind("box")),
            Box("Printer", "exclamation [OK]",
                "The annotated RUD file listing could not be printed: the printer failed.") +
                "answer OK\n");
}

// An out-of-order library: records numbered above the last one read are
// listed too.
TEST(TreatmentListingTest, RecordsUpToTheHighestNumberRead) {
  Listing run;
  // The last record read is number 2 but the highest is 5. A listing that ran only up to the last
  // number read would lose record 5.
  run.Library("O.SCN", "5,0,5,\"five\",\"\",\"\",0\r\n2,0,2,\"two\",\"\",\"\",0\r\n");
  run.Library("O.SRS", "1,0,1,\"one\",\"\",\"\",0\r\n");
  run.Route(kOral, "O.SCN", "O.SRS");
  const std::vector<std::string> lines = run.Lines();
  const auto header = std::find(lines.begin(), lines.end(), "Index  Type  Param #1    Param #2    Param #3    Description");
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(header[1].substr(0, 4), "   2");
  EXPECT_EQ(header[2].substr(0, 4), "   5");
}

}  // namespace
}  // namespace treatment
