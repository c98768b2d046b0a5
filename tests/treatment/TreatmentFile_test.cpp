/*
 * Checks the text a treatment model is written to: the header, the schedule blocks of the two
 * kinds of application, the day and week sections, and a block for the route marked done. Most
 * tests set a few model fields, compose the text and compare its lines, so a change of spacing or
 * order fails them. The last two write through a started editor, where the status, the file on
 * disk and the date label must agree.
 */
#include "treatment/TreatmentFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tests/treatment/TreatmentFixture.h"
#include "tests/treatment/VarnelScript.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

TEST(TreatmentFileTest, AnEmptyScenarioWithoutSelfApplication) {
  TreatmentData d;
  const std::vector<std::string> expected = {
      "START", "Version 9.02", "02-03-2001/04:05:06", "", " 0 ", " 0  0  0  0  0  0  0  0  0 ",
      " 0             0             0 ", " 0             0             0 ", " 0  0  0  0  0  0 ",
      // P = 0: no SA data; the PA share 1 and its (empty) block.
      "SA", " 0 ", "PA", " 1 ", " 0  0  0 ", " 0 ",
      // Only the PA day line; both week sections.
      "DAYS", " 0  0  0  0  0  0  0 ", "WEEKS.SA", " 0 ", "WEEKS.PA", " 0 ", "OCCEXPOS", "", ""};
  EXPECT_EQ(Lines(d.Compose()), expected);
}

TEST(TreatmentFileTest, DocumentationLinesSkipTheEmptyOnes) {
  TreatmentData d;
  d.model->g_DocLines[1] = "line one";
  d.model->g_DocLines[3] = "line three";
  const std::vector<std::string> lines = Lines(d.Compose());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "line one");
  EXPECT_EQ(lines[1], "line three");
  EXPECT_EQ(lines[2], "START");
}

TEST(TreatmentFileTest, SchedulesKeepTheirNumbersNamesAndFollowOns) {
  TreatmentData d;
  TreatmentModel& m = *d.model;
  m.g_ProbSelfApp = .75f;
  ApplicationSchedules& sa = m.g_Schedules[kSA];
  sa.Model = 2;
  sa.AppTimeUnits = 1;
  sa.AppsN[1] = 3;
  sa.SchedProb[1] = .5f;
  sa.SchedName[1] = "Spring";
  // The first application needs no follow-on, so slots 2 and 3 serve the second and third. Three
  // applications give the line " 10  20 ".
  sa.FollowOn[1][2] = 10;
  sa.FollowOn[1][3] = 20;
  sa.AppsN[3] = 1;  // a model-2 schedule of one application: no follow-on line
  sa.SchedProb[3] = .5f;
  ApplicationSchedules& pa = m.g_Schedules[kPA];
  pa.Model = 1;
  pa.SameWeekday = 1;
  pa.AppsN[2] = 4;  // model 1: never a follow-on line
  pa.SchedProb[2] = 1;
  pa.FollowOn[2][2] = 9;
  const std::vector<std::string> lines = Lines(d.Compose());
  // With no documentation lines nine header lines come first, so SA is at index 9. Schedule 2 has
  // no applications and is left out, yet schedule 3 keeps its number. The last number of a
  // schedule line is 1 when a name line follows, as for "Spring".
  const std::vector<std::string> schedules(lines.begin() + 9, lines.begin() + 24);
  EXPECT_EQ(schedules, (std::vector<std::string>{"SA", " .75 ", " 2  1  0 ", " 2 ", " 1  3  .5  1 ", "Spring",
                                                 " 10  20 ", " 3  1  .5  0 ", "PA", " .25 ", " 1  0  1 ", " 1 ",
                                                 " 2  4  1  0 ", "DAYS", " 0  0  0  0  0  0  0 "}));
}

TEST(TreatmentFileTest, RouteFlagsStandInPrintZones) {
  TreatmentData d;
  d.model->g_RouteDone = {0, 1, 0, 1};
  d.model->g_ContactNormalized = {0, 0, 1, 0};
  const std::vector<std::string> lines = Lines(d.Compose());
  const std::string& flags = lines[6];
  ASSERT_EQ(flags.size(), 31u);
  // A print zone is 14 columns wide and a number is printed with a blank before it, so the three
  // digits stand in columns 2, 16 and 30.
  for (size_t column = 1; column <= flags.size(); ++column) {
    const char expected = column == 2 || column == 30 ? '1' : column == 16 ? '0' : ' ';
    EXPECT_EQ(flags[column - 1], expected) << "column " << column;
  }
  EXPECT_EQ(lines[7], " 0             1             0 ");
}

// Folders are compared without regard to case or to the kind of separator, and a file in a
// subfolder keeps its full name. The project folder is passed by reference and gains its final
// separator, but a bare file name returns before that and leaves it as it was.
TEST(TreatmentFileTest, LibraryNamesInTheProjectFolderAreWrittenBare) {
  std::string project = "/Work/Proj";
  EXPECT_EQ(WrittenLibraryName("/work/PROJ/A.SCN", project), "A.SCN");
  EXPECT_EQ(project, "/Work/Proj/");
  EXPECT_EQ(WrittenLibraryName("c:\\WORK\\proj\\B.SRS", project), "B.SRS");
  EXPECT_EQ(WrittenLibraryName("/Work/Proj/sub/C.SCN", project), "/Work/Proj/sub/C.SCN");
  EXPECT_EQ(WrittenLibraryName("/Other/D.SCN", project), "/Other/D.SCN");
  std::string untouched = "/Work/Proj";
  EXPECT_EQ(WrittenLibraryName("E.SCN", untouched), "E.SCN");
  EXPECT_EQ(untouched, "/Work/Proj");
}

// A dermal route of one set and one degradation scenario, with
// hand-to-mouth rows for the included populations only.
TEST(TreatmentFileTest, ARouteBlock) {
  TreatmentData d;
  TreatmentModel& m = *d.model;
  d.lib.g_ProjectFolder = "/p/";
  // Populations 1 and 6 are included, so the contact and ORAL rows begin with 1 and 6 only, and
  // their zeros are written out.
  m.g_PopIncluded = {0, 1, 0, 0, 0, 0, 1};
  m.g_RouteDone[kDermal] = 1;
  m.g_ContactLibFile[kDermal] = "/p/D.SCN";
  m.g_ResidueLibFile[kDermal] = "";
  m.g_NumContactPeriods[kDermal][1] = 2;
  m.g_ContactThruWeek[kDermal][1] = {0, 20, 52};
  m.g_ContactIndex[kDermal][1][1] = {0, 1, 2};
  m.g_ContactIndex[kDermal][1][6] = {0, 3, 4};
  m.g_ApplicatorContactIndex[kDermal][1] = {0, 5, 6};
  m.g_NumResidueScenarios[kDermal] = 1;
  m.g_PostAppMode[kDermal][1] = kModeDegradation;
  // Self-application has nothing assigned and is written as " 0 "; the professional side gives its
  // count and then the value, " 1 -1 ".
  m.g_NumAssigned[kPA][kDermal][1] = 1;
  m.g_Assigned[kPA][kDermal][1][1] = -1;
  m.g_MaxPersistDays[kDermal][1] = 30;
  m.g_ResidueIndex[kDermal][1][1][1] = 7;
  m.g_ResidueIndex[kDermal][1][1][2] = 2;
  m.g_DegradParam[kDermal][1][1] = 12.5f;
  m.g_HtMPercent[1] = 40;
  m.g_HtMIndex[6] = 3;
  const std::vector<std::string> lines = Lines(d.Compose());
  // The block is found by its keyword, so this test does not depend on the number of header lines.
  const auto occexpos = std::find(lines.begin(), lines.end(), "OCCEXPOS");
  const std::vector<std::string> block(occexpos + 1, lines.end());
  EXPECT_EQ(block, (std::vector<std::string>{"ROUTE: Dermal", "\"D.SCN\"", "\"\"", "CONTACT", " 0 ", " 2  20  52 ",
                                             " 1  1  2 ", " 6  3  4 ", " 5 ", " 6 ", " 1 ", "ASSIGN.1", " 4 ", " 0 ",
                                             " 1 -1 ", " 30 ", " 0 ", " 1  7  2  12.5 ", "ORAL", " 1  40  0 ",
                                             " 6  0  3 ", "", ""}));
}

// The editor started, for the main window's date label.
struct WriterContext {
  VarnelScript run{""};
  // Members are initialised in the order they are declared, so `run`, which owns the context, must
  // stay above this pointer to it.
  VarnelContext* cx = run.cx.get();
  testing_support::TempFolder folder;
};

TEST(TreatmentFileTest, WritingReplacesTheFileAndShowsItsDate) {
  WriterContext w;
  const std::string name = w.folder.Write("A.RUD", "old");
  int16_t status = 0;
  std::string problem;
  WriteTreatmentFile(*w.cx, name, status, problem);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(w.folder.Read("A.RUD").substr(0, 7), "START\r\n");
  EXPECT_EQ(w.cx->main.lblDate2.Caption(), FileDateTime(name));
  EXPECT_NE(FileDateTime(name), "");
  // The listing would also show a temporary file left behind by the writing.
  EXPECT_EQ(w.folder.Listing(), "A.RUD;");
}

TEST(TreatmentFileTest, AScenarioOfAnotherModeOrAFolderThatIsNotThereWritesNothing) {
  WriterContext w;
  const std::string name = w.folder.Write("A.RUD", "old");
  TreatmentModel& m = w.cx->model;
  m.g_RouteDone[kOral] = 1;
  m.g_NumResidueScenarios[kOral] = 1;
  // A mode the writer does not know gives status 2, and the old file must still be there
  // unchanged.
  m.g_PostAppMode[kOral][1] = 5;
  int16_t status = 0;
  std::string problem;
  WriteTreatmentFile(*w.cx, name, status, problem);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(w.folder.Read("A.RUD"), "old");
  // With a mode that can be written, the missing folder is the only reason left to fail, and the
  // status is 1.
  m.g_PostAppMode[kOral][1] = kModeThroughDays;
  status = 0;
  WriteTreatmentFile(*w.cx, w.folder / "none/B.RUD", status, problem);
  EXPECT_EQ(status, 1);
  EXPECT_NE(problem.find("none/B.RUD"), std::string::npos) << problem;  // the system's reason, naming the file
  // The label changes only after a successful write, so two failures leave its starting text.
  EXPECT_EQ(w.cx->main.lblDate2.Caption(), "(not yet saved)");
  EXPECT_EQ(w.folder.Listing(), "A.RUD;");
}

}  // namespace
}  // namespace treatment
