// The main window's listing commands, help boxes and About.
#include <gtest/gtest.h>

#include "tests/treatment/VarnelScript.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

// File/New has to come first, because the text boxes and the population ticks refuse a click while
// no file is named. The rest gives the header values the listing tests look for: a treatment and a
// chemical name, 15 % for the whole U.S. through region box 0, population 5 ticked and a
// self-application share of 40.
const char* const kNewWithHeader =
    "click frmAGXmain.mnuNew\nfile \"N.RUD\"\ntype frmAGXmain.cmbTreatment \"Lawn care\"\n"
    "type frmAGXmain.txtChemName \"Typedazine\"\nclick frmAGXmain.optUSOverall\n"
    "type frmAGXmain.txtRegionProb(0) \"15\"\nclick frmAGXmain.chkPop(5)\ntype frmAGXmain.txtPrSA \"40\"\n";

// Both commands are refused by the same box while no file is named, so the transcript is that box
// and its answer twice over, with no file dialog between them.
TEST(frmAGXmainHelpTest, ListingsNeedANamedFile) {
  VarnelScript run("click frmAGXmain.mnuScreen\nanswer OK\nclick frmAGXmain.mnuSendToFile\nanswer OK\n");
  const std::string refused =
      Box("Warning", "critical [OK]", "Can't print RUD documentation until file is opened.") + "answer OK\n";
  EXPECT_EQ(run.Play(), refused + refused);
}

// The listing has to take its values from the window, since N.RUD is named but not on disk. The
// same text is also left in templist.fil in the program folder, one level above the working
// folder.
TEST(frmAGXmainHelpTest, AScreenListingShowsTheTypedHeaderAndSavesNothing) {
  VarnelScript run(std::string(kNewWithHeader) + "click frmAGXmain.mnuScreen\n");
  run.Play();
  common::frmReport2& viewer = run.cx->shelvo.report3;
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), "Annotated RUD file listing");
  const std::string shown = viewer.rtbreport.Text();
  EXPECT_NE(shown.find("Treatment name: Lawn care"), std::string::npos);
  EXPECT_NE(shown.find("Chemical name: Typedazine"), std::string::npos);
  EXPECT_NE(shown.find("Prob of treatment for all U.S. =  15.00%"), std::string::npos);
  EXPECT_NE(shown.find("Probability of Self Application = 40.00%"), std::string::npos);
  // File/New leaves this flag at 1 and the typing after it drops it to 0. A listing that set it
  // back to 1 would make the window forget that the header is still unsaved.
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  EXPECT_FALSE(std::filesystem::exists(run.Work() + "N.RUD"));
  EXPECT_NE(run.folder().Read("templist.fil").find("Lawn care"), std::string::npos);
}

// No and Cancel end differently. No brings the save dialog back with the refused name filled in,
// while Cancel ends the command, so the script has to click the menu item again. A name that is
// not yet on disk is written without a question.
TEST(frmAGXmainHelpTest, AListingFileAsksBeforeReplacingOne) {
  VarnelScript run(std::string(kNewWithHeader) +
                   "click frmAGXmain.mnuSendToFile\nfile \"Old.TXT\"\nanswer No\nfile \"Old.TXT\"\nanswer Cancel\n"
                   "click frmAGXmain.mnuSendToFile\nfile \"New.TXT\"\nanswer OK\n");
  // Written before Play runs the script, so that the name given in the dialog meets an existing
  // file.
  run.folder().Write("work/Old.TXT", "kept");
  const std::string transcript = run.Play();
  const std::string question =
      Box("Warning!", "question Yes/[No]/Cancel", "File " + run.Work() + "Old.TXT already exists. Write over?");
  EXPECT_NE(transcript.find(question + "answer No\n" +
                            Dialog("save", "Annotated RUD file name", run.Work(), run.Work() + "Old.TXT",
                                   "Annotated RUD files (*.TXT)|*.TXT")),
            std::string::npos);
  EXPECT_EQ(run.folder().Read("work/Old.TXT"), "kept");
  // The text from the last box to the end of the transcript, which leaves out the two questions
  // about Old.TXT.
  EXPECT_EQ(transcript.substr(transcript.rfind("box")),
            Box("FYI", "information [OK]", "Annotated RUD file saved as file " + run.Work() + "New.TXT") +
                "answer OK\n");
  EXPECT_NE(run.folder().Read("work/New.TXT").find("File name: " + run.Work() + "N.RUD"), std::string::npos);
}

// A listing only shows: a file opened and listed is not changed, even
// when a box takes its field in another form (a comment of blanks).
TEST(frmAGXmainHelpTest, AListingLeavesTheFileUnchanged) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"Sample.RUD\"\nclick frmAGXmain.mnuSendToFile\nfile \"L.TXT\"\n"
                   "answer OK\nclick frmAGXmain.mnuClose\n");
  std::string text = run.folder().Read("work/Sample.RUD");
  const std::string comment = "For tests only\r\n";
  // The replacement below cuts by length from the end of the text, so it hits the comment only
  // while the sample ends in exactly this line.
  ASSERT_EQ(text.substr(text.size() - comment.size()), comment);
  text.replace(text.size() - comment.size(), comment.size(), "   \r\n");
  run.folder().Write("work/Sample.RUD", text);
  const std::string t = run.Play();
  // If closing asked whether to save, that question would be the last box here instead of the
  // listing's report.
  EXPECT_EQ(t.substr(t.rfind("box")),
            Box("FYI", "information [OK]", "Annotated RUD file saved as file " + run.Work() + "L.TXT") + "answer OK\n");
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), text);
  // A box edited before the listing still counts as a change.
  VarnelScript edited("click frmAGXmain.mnuOpen\nfile \"Sample.RUD\"\ntype frmAGXmain.txtChemName \"Other\"\n"
                      "click frmAGXmain.mnuScreen\nclick frmAGXmain.mnuClose\nanswer Cancel\n");
  const std::string e = edited.Play();
  EXPECT_NE(e.find(Box("Hold on a minute!", "question [Yes]/No/Cancel",
                       "Do you want to save this file before closing it.")),
            std::string::npos) << e;
}

// The first click is answered No and gives one box; the second is answered Yes and gives two.
TEST(frmAGXmainHelpTest, FieldHelpHasASecondPageOnlyOnYes) {
  VarnelScript run("click frmAGXmain.mnuHelpForms\nanswer No\nclick frmAGXmain.mnuHelpForms\nanswer Yes\nanswer OK\n");
  const std::string transcript = run.Play();
  const std::string first = "box \"Help for forms on main RUD screen\" none [Yes]/No: Chemical name: Enter the chemical "
                            "name for this treatment (for reference only)\\n\\nTreatment Type:";
  EXPECT_EQ(transcript.find(first), 0u);
  EXPECT_NE(transcript.find("\\n\\n" + std::string(45, ' ') + "(Press 'Yes' for more information)\nanswer No\nbox "
                            "\"Help for forms on main RUD screen\""),
            std::string::npos);
  EXPECT_NE(transcript.find("box \"Help (cont): Application models\" none [OK]: " + std::string(50, ' ') +
                            "Application Schedule Types:\\n\\nRegular Frequency Intervals:"),
            std::string::npos);
  // Breaks inside a box text are written as a backslash and an n, so a box takes one line of the
  // transcript and the count is 3 + 3 = 6.
  EXPECT_EQ(std::count(transcript.begin(), transcript.end(), '\n'), 6);  // three boxes and their answers
}

// The long texts are checked by fragments. Position 0 pins the first box to the start of the
// transcript; the others may stand anywhere.
TEST(frmAGXmainHelpTest, TheOtherHelpBoxesAndAbout) {
  VarnelScript run("click frmAGXmain.mnuHelpMenu\nanswer OK\nclick frmAGXmain.cmdHelpPops\nanswer OK\n"
                   "click frmAGXmain.cmdPercentHHHelp\nanswer OK\nclick frmAGXmain.mnuAbout\nanswer OK\n");
  const std::string transcript = run.Play();
  EXPECT_EQ(transcript.find("box \"Help for main menu bar.\" none [OK]: File: Use File to start"), 0u);
  EXPECT_NE(transcript.find("Sorvane screen. \\n\\nApplication Schedules: Brings up"), std::string::npos);
  EXPECT_NE(transcript.find("box \"Population Help\" information [OK]: Contact schedules for the age groups"),
            std::string::npos);
  // The text ends in two written-out breaks; the real line break after them ends the box's line in
  // the transcript.
  EXPECT_NE(transcript.find("enter the percentage for each region. \\n\\n\nanswer OK"), std::string::npos);
  EXPECT_NE(transcript.find("box \"About the RUD File Editor\" information [OK]: RUD File Editor, version 9.02"),
            std::string::npos);
}

}  // namespace
}  // namespace treatment
