/*
 * Checks how frmZaZi opens, arranges its controls for the ten analysis types, keeps or drops its
 * settings on closing, and reports input or printing that fails. The tests drive the window
 * through a SetUpScript and then read the forms and run settings in run.cx, which hold their final
 * state once PlayAll has returned. The layout test is table-driven: kLayouts gives the expected
 * controls per type and ExpectBox compares a text box and its label with one entry. The later
 * tests also search the transcript for boxes that must, or must not, appear.
 */
#include "calendar/setup/frmZaZi.h"

#include <gtest/gtest.h>

#include "calendar/shell/AnalysisSide.h"
#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// The empty script shows that opening the window is part of SetUpScript's own work, so the other
// scripts can start with clicks on frmZaZi.
TEST(frmZaZiTest, TheMenuItemShowsTheWindowWithItsCompanionsReady) {
  SetUpScript run("");
  run.PlayAll();
  const AnalysisSetUp& a = run.cx->analysis;
  EXPECT_TRUE(a.zaziForm.Visible());
  EXPECT_EQ(a.zaziForm.Caption(), "Run Parameters for Sorvane-VIVU Cumulative and Aggregate Exposure Analysis");
  EXPECT_EQ(run.cx->dist.g_EDFScratchName, "tempedf.ran");
  EXPECT_EQ(run.cx->dist.g_CLScratchName, "tempcl.ran");
  // The CEC window is loaded by its option, not shown.
  EXPECT_TRUE(a.cecForm.Loaded());
  EXPECT_FALSE(a.cecForm.Visible());
  EXPECT_TRUE(a.cecForm.optPctlBounds.Value());
  // The list text and g_AnalysisType are checked together because later steps read the number,
  // which must agree with the entry shown at load time.
  EXPECT_EQ(a.zaziForm.cmbType.Text(), "1. Single Day Exposure (Random Days)");
  EXPECT_EQ(run.cx->run.g_AnalysisType, 1);
}

TEST(frmZaZiTest, TheSetUpWindowRelabelsAndHidesIt) {
  SetUpScript run("");
  run.PlayAll();
  // Called directly after the script has played, since no click on frmZaZi leads here. The one
  // call must both change the caption and hide the window.
  RelabelAnalysisSettings(*run.cx, "Default subdirectory");
  EXPECT_EQ(run.cx->analysis.zaziForm.lbldefaultdir.Caption(), "Default subdirectory");
  EXPECT_FALSE(run.cx->analysis.zaziForm.Visible());
}

TEST(frmZaZiTest, TheCalendarButtonShowsAndHidesTheWeeks) {
  // Position #1 is type 2. A type with a first period box is needed, because cmdCalendar is hidden
  // under the load-time type 1.
  SetUpScript run("select frmZaZi.cmbType #1\nclick frmZaZi.cmdCalendar\n");
  run.PlayAll();
  const common::frmCalendar& calendar = run.cx->analysis.calendarForm;
  EXPECT_TRUE(calendar.Visible());
  EXPECT_EQ(calendar.Top(), 500);
  EXPECT_EQ(calendar.Left(), 7000);
  // A fresh run is used, so the calendar starts hidden again: the first click shows it and the
  // second hides it.
  SetUpScript twice("select frmZaZi.cmbType #1\nclick frmZaZi.cmdCalendar\nclick frmZaZi.cmdCalendar\n");
  twice.PlayAll();
  EXPECT_FALSE(twice.cx->analysis.calendarForm.Visible());
}

/// How a type lays out the window.
struct Layout {
  const char* week1;  ///< caption; nullptr: box and label hidden
  // Follows the same nullptr rule as week1. In the table, types 3, 5, 6, 7 and 9 have a second
  // box.
  const char* week2;
  const char* slide;
  bool cec;           ///< "CEC Analysis" shown
  bool single;        ///< "Individual Exposure Calcs" enabled
  bool dump;          ///< "Data Dump" enabled
  // Compared character for character, so the final colon matters: types 6, 7 and 8 have one, the
  // others do not.
  const char* save;   ///< the save check box's caption
  // One flag covers two controls, since the check box is shown for the same types that enable the
  // button, 8 and 9.
  bool maxFile;       ///< "Save Max File?" shown and "Run Tolbrin" enabled
};

// Row index is the type less 1, so the rows must stay in type order. The odd spacing inside the
// captions is part of the expected text. Showing "CEC Analysis" and enabling "Individual Exposure
// Calcs" go together except for type 10, which has the second without the first.
const Layout kLayouts[10] = {
    {nullptr, nullptr, nullptr, true, true, true, "Save Plot File", false},
    {"Day of year:", nullptr, nullptr, true, true, true, "Save Plot File", false},
    {"  First     Day:", "  Last        Day:", nullptr, false, false, false, "Save CSV File", false},
    {"First Week:", nullptr, "Number of combined weeks (1-52)", true, true, true, "Save Plot File", false},
    {"First Week:", "Last Week:", "Number of combined weeks (1-13)", false, false, false, "Save CSV File", false},
    {"First Week:", "Last Week:", "Number of combined weeks (2-13)", false, false, false, "Save CSV File:", false},
    {"First Week:", "Last Week:", "Number of combined weeks (1-13)", false, false, false, "Save CSV File:", false},
    {"First Week:", nullptr, "Number of combined weeks (1-52)", true, true, false, "Save Plot File:", true},
    {"First Week=", "X Days (2-91)=", "N weeks   (2-52) = ", true, true, false, "Save Plot File", true},
    {nullptr, nullptr, nullptr, false, true, false, "Save Plot File", false},
};

// Box and label must be shown or hidden together. The caption is compared just for a shown label,
// so a hidden one may keep the text of an earlier type.
void ExpectBox(const ui::TextBox& box, const ui::Label& label, const char* caption) {
  EXPECT_EQ(box.Visible(), caption != nullptr) << box.Name();
  EXPECT_EQ(label.Visible(), caption != nullptr) << label.Name();
  if (caption != nullptr) {
    EXPECT_EQ(label.Caption(), caption);
  }
}

TEST(frmZaZiTest, EachTypeLaysOutItsPeriodAndReportControls) {
  // The detour makes the last selection a real change of type. For type 8 the script picks #8
  // (type 9), ticks the max file and then picks #7; for type 3 it picks #7 (type 8), ticks and
  // then picks #2.
  for (int type = 1; type <= 10; ++type) {
    SCOPED_TRACE(type);
    // Through type 8 (or 9) with the max file ticked first, so that the
    // type chosen must untick it.
    SetUpScript run("select frmZaZi.cmbType #" + std::string(type == 8 ? "8" : "7") +
                    "\nclick frmZaZi.chkMaxFile\nselect frmZaZi.cmbType #" +
                    std::to_string(type - 1) + "\n");
    run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    const Layout& l = kLayouts[type - 1];
    EXPECT_EQ(run.cx->run.g_AnalysisType, type);
    ExpectBox(w.txtWeek1, w.lblweek1, l.week1);
    ExpectBox(w.txtWeek2, w.lblweek2, l.week2);
    ExpectBox(w.txtSlide, w.lblSlide, l.slide);
    EXPECT_EQ(w.cmdCalendar.Visible(), l.week1 != nullptr);
    EXPECT_EQ(w.chkCEC.Visible(), l.cec);
    EXPECT_EQ(w.cmdSingleInd.Enabled(), l.single);
    EXPECT_EQ(w.chkDataDump.Enabled(), l.dump);
    EXPECT_EQ(w.chkSavePlot.Caption(), l.save);
    EXPECT_EQ(w.chkMaxFile.Visible(), l.maxFile);
    // Expected for types 8 and 9 too, where the box stays visible: changing between them must also
    // clear the tick.
    EXPECT_EQ(w.chkMaxFile.Value(), ui::vbUnchecked);
    EXPECT_EQ(w.cmdTolbrin.Enabled(), l.maxFile);
  }
}

// The season frame is offered for random days of a non-dietary analysis
// only.
TEST(frmZaZiTest, TheSeasonFrameFollowsTypeOneWithTheNonDietaryPart) {
  const char* const nonDietary = "click frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n";
  // The three scripts are type 1 with the non-dietary part, type 2 with it, and type 1 without it,
  // so each condition is missing once.
  for (const std::string& script : {std::string(nonDietary), nonDietary + std::string("select frmZaZi.cmbType #1\n"),
                                    std::string("")}) {
    SCOPED_TRACE(script);
    SetUpScript run(script);
    run.PlayAll();
    const frmZaZi& w = run.cx->analysis.zaziForm;
    const bool offered = run.cx->run.g_AnalysisType == 1 && w.chkNonDietary.Value() == ui::vbChecked;
    // Ties the computed value to the first script. Without this line, a tick that failed to take
    // effect would make offered false in all three runs and the frame checks would still pass.
    EXPECT_EQ(offered, script == nonDietary);
    EXPECT_EQ(w.fraSeason.Visible(), offered);
    EXPECT_EQ(w.fraSeason2.Visible(), !offered);
  }
}

}  // namespace
}  // namespace calendar

namespace calendar {
namespace {

// "Exit to Main Menu" hides the window with its settings; the close box
// unloads it, and the next opening shows the load-time settings.
TEST(frmZaZiTest, ExitKeepsTheSettingsAndTheCloseBoxDropsThem) {
  SetUpScript exitRun("type frmZaZi.txtAnalysis \"Kept\"\nclick frmZaZi.mnuExit\nclick frmStartUp.mnuCompute\n");
  exitRun.PlayAll();
  EXPECT_EQ(exitRun.cx->analysis.zaziForm.txtAnalysis.Text(), "Kept");
  SetUpScript closeRun("type frmZaZi.txtAnalysis \"Gone\"\nclose frmZaZi\nclick frmStartUp.mnuCompute\n");
  closeRun.PlayAll();
  // Confirms that the window was opened again, so the empty name below comes from a new load and
  // not from a window left closed.
  EXPECT_TRUE(closeRun.cx->analysis.zaziForm.Visible());
  EXPECT_EQ(closeRun.cx->analysis.zaziForm.txtAnalysis.Text(), "");
}

// A name box whose text its own check refused when Start Analysis took the
// focus from it: Exit to Main Menu and the close box close the window
// without checking the box again (no second box, no focus sent into the
// window being closed).
TEST(frmZaZiTest, ARefusalIsNotRepeatedOnTheWayOut) {
  // In the script a doubled quote inside a quoted text stands for one quote, so "a""b" types a"b,
  // which the file name check refuses. The fourth case is refused because the matching file cannot
  // be found.
  const struct {
    const char* setUp;  // the lines that show the box and type into it
    const char* title;
    const char* text;
  } cases[] = {
      {"click frmZaZi.chkSavePlot\ntype frmZaZi.txtPlotFN \"a\"\"b\"\n", "Illegal filename",
       "Illegal character in filename a\"b  Do not use the following characters: ?*/<>|\""},
      {"click frmZaZi.chkDataDump\ntype frmZaZi.txtDataDump \"d\"\"d\"\n", "Illegal filename",
       "Illegal character in filename d\"d  Do not use the following characters: ?*/<>|\""},
      {"select frmZaZi.cmbType #7\nclick frmZaZi.chkMaxFile\ntype frmZaZi.txtMaxFileName \"m\"\"x\"\n",
       "Illegal filename", "Illegal character in filename m\"x  Do not use the following characters: ?*/<>|\""},
      {"click frmZaZi.chkDietary\nfile \"../residues/Sample.R08\"\nclick frmZaZi.chkDMF\n"
       "type frmZaZi.txtDMF \"none.DMFN\"\n",
       "Dietary Matching File Specification", "Can't find Dietary Matching File (none.DMFN)."},
  };
  for (const auto& c : cases) {
    for (const char* leave : {"click frmZaZi.mnuExit\n", "close frmZaZi\n"}) {
      // Clicking cmdRun takes the focus from the box and so sets off its check. There is one
      // answer for one box; a repeated refusal on leaving would have none.
      SetUpScript run(std::string(c.setUp) + "click frmZaZi.cmdRun\nanswer OK\n" + leave);
      const std::string transcript = run.PlayAll();
      const std::string box = std::string("box \"") + c.title + "\"";
      EXPECT_NE(transcript.find(box), std::string::npos) << transcript;
      // Starts searching one character past the first match, so finding nothing means the box
      // appeared once. If the first search failed, npos + 1 wraps to 0 and this line passes,
      // leaving the line above to report it.
      EXPECT_EQ(transcript.find(box, transcript.find(box) + 1), std::string::npos) << transcript;
      EXPECT_EQ(transcript.find("error:"), std::string::npos) << transcript;
      EXPECT_TRUE(HasBox(transcript, c.title, c.text)) << transcript;
      const ui::Form& window = run.cx->analysis.zaziForm;
      // Covers both ways out: mnuExit hides the window but keeps it loaded, while the close box
      // unloads it. Loaded is asked first, so Visible is not read on an unloaded window.
      EXPECT_FALSE(window.Loaded() && window.Visible()) << leave;
    }
  }
}

TEST(frmZaZiTest, AfterClearFormTheOralAmountMustBeTyped) {
  // The name and the master list are filled in again after the clearing, so that the check gets as
  // far as the oral amount.
  SetUpScript run("click frmZaZi.cmdClearForm\ntype frmZaZi.txtAnalysis \"Cleared\"\nclick frmZaZi.chkNonDietary\n"
                  "file \"List.AGM\"\nanswer OK\nclick frmZaZi.cmdCheck\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(run.cx->analysis.zaziForm.txtMOEOral.Text(), "");
  EXPECT_TRUE(HasBox(transcript, "Checking status of run parameters",
                     "Oral NOEL or RfD value must be greater than zero. Use 1 if not needed."))
      << transcript;
  EXPECT_EQ(run.cx->analysis.zaziForm.chkSelfCal.Value(), ui::vbChecked);
  EXPECT_EQ(run.cx->analysis.zaziForm.txtApplicatorAge.Text(), "18");
}

TEST(frmZaZiTest, ACheckListThePrinterDidNotTakeIsNotSaidToBeSent) {
  // The Yes accepts printing the list and the OK closes the failure box. The printer has to be off
  // before cmdCheck is clicked.
  SetUpScript run("type frmZaZi.txtAnalysis \"Printed\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                  "printer off\nclick frmZaZi.cmdCheck\nanswer Yes\nanswer OK\n");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find("print failed: "), std::string::npos) << transcript;
  // The success text must be absent as well as the failure box present, since showing both would
  // still mislead the user. The label checked at the end must stay hidden for the same reason.
  EXPECT_EQ(transcript.find("Check list sent to printer."), std::string::npos) << transcript;
  EXPECT_TRUE(HasBox(transcript, "Sorvane", "The check list could not be printed: the printer did not take it."))
      << transcript;
  EXPECT_FALSE(run.cx->analysis.zaziForm.lblprintermsg.Visible());
}

}  // namespace
}  // namespace calendar
