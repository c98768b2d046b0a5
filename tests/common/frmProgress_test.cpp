/*
 * Checks the progress window's cancel button, its report text and its two layouts. The form holds
 * a reference to the caller's cancelRun flag, which it raises once the user confirms; the window
 * itself stays open.
 */
#include "common/frmProgress.h"

#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"

namespace common {
namespace {

const char* const kQuestion =
    "box \"Cancel Confirmation\" question [Yes]/No: Are you sure that you want to cancel this analysis?\n";

TEST(frmProgressTest, CancelRunRaisesTheFlagOnlyAfterYes) {
  // The third click comes when the flag is already 1: the question is asked again and the flag
  // stays 1.
  ui::ScriptedHost host(
      "click frmProgress.cmdCancel\nanswer No\n"
      "click frmProgress.cmdCancel\nanswer Yes\n"
      "click frmProgress.cmdCancel\nanswer Yes\n"
      "show frmProgress.lblProgress\n");
  int16_t cancelRun = 0;
  frmProgress progress(host, cancelRun);
  progress.Show();
  progress.Report("Reading a.rdf\r\nFirst pass");
  // Show does not wait here, so the script's lines run only when Play is called, after Report has
  // set the text.
  host.Play();
  EXPECT_EQ(cancelRun, 1);
  EXPECT_TRUE(progress.Visible());
  EXPECT_EQ(progress.lblProgress.BackColor(), ui::vbWhite);
  EXPECT_EQ(host.Transcript(), std::string(kQuestion) + "answer No\n" + kQuestion + "answer Yes\n" + kQuestion +
                                   "answer Yes\n"
                                   "frmProgress.lblProgress:\n  | Reading a.rdf\n  | First pass\n");
}

TEST(frmProgressTest, TheCalendarCopyHasItsOwnCaptionAndSize) {
  ui::ScriptedHost host("");
  int16_t cancelRun = 0;
  frmProgress acute(host, cancelRun);
  frmProgress calendar(host, cancelRun, ProgressLayout::kCalendar);
  acute.Show();
  calendar.Show();
  EXPECT_EQ(acute.Caption(), "Acute Analysis Progress Report");
  EXPECT_EQ(acute.Width(), 5865);
  EXPECT_EQ(calendar.Caption(), "Sorvane Analysis Progress Report");
  EXPECT_EQ(calendar.Width(), 5040);
  EXPECT_EQ(calendar.cmdCancel.Left(), 1800);
  EXPECT_EQ(calendar.lblProgress.Width(), 4815);
  // The default layout has a white label instead, as the test above checks.
  EXPECT_EQ(calendar.lblProgress.BackColor(), ui::vbWindowBackground);
}

}  // namespace
}  // namespace common
