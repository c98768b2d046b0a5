/*
 * Drives the report destination chooser and the report viewer through scripted hosts, then
 * compares the answers and the transcript with exact text. Each Choose call builds a new host and
 * context, so one test can run several scripts in turn; only the folder and previousName carry
 * over between them. The viewer test does without the fixture and shows three reports in one
 * context, because it is about what one window keeps from report to report.
 */
#include "dietary/ReportOutput.h"

#include <gtest/gtest.h>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

using testing_support::TempFolder;

// The chooser as the crop-group tool uses it, without the rest of the
// program: a caller sets the kind and caption and shows it modally.
struct ChooserTest : ::testing::Test {
  // Show is modal, so the script must hold every action needed to close the chooser, and the
  // destination can be read as soon as Show returns. The transcript afterwards covers this call
  // alone.
  int16_t Choose(const std::string& script) {
    context.reset();  // its windows belong to the old host
    host = std::make_unique<ui::ScriptedHost>(script);
    context = std::make_unique<PelqContext>(*host);
    context->setup.g_ResidueFolder = folder.path() + "/";
    context->report.g_ReportFileName = previousName;
    context->report.g_ReportDestination = 0;
    context->report.g_ReportKind = kReportCropGroupList;
    context->spdForm.SetCaption("Send Crop Group List to:");
    context->spdForm.Show(ui::vbModal);
    return context->report.g_ReportDestination;
  }
  // The transcript line of the save dialog; `name` is the file name it offers on opening, empty
  // when there is none to offer.
  std::string Save(const std::string& name) const {
    return "save \"Save Crop Group List as:\" folder \"" + folder.path() + "/\" file \"" + name +
           "\" filter \"Crop Group List (*.CGL)|*.CGL\" index 1\n";
  }

  TempFolder folder;
  std::string previousName;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<PelqContext> context;  // destroyed before its host
};

TEST_F(ChooserTest, ScreenPrinterAndCancelAnswer) {
  EXPECT_EQ(Choose("click frmSPD.cmdScreen\n"), common::kDestinationScreen);
  EXPECT_FALSE(context->spdForm.Loaded());
  EXPECT_EQ(Choose("click frmSPD.cmdPrinter\n"), common::kDestinationPrinter);
  EXPECT_EQ(Choose("click frmSPD.cmdCancel\n"), common::kDestinationCancelled);
}

// The second click still finds the chooser, so cancelling the dialog neither closes it nor counts
// as an answer.
TEST_F(ChooserTest, CancelledDiskFileLeavesTheChooserOpen) {
  EXPECT_EQ(Choose("click frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdScreen\n"), common::kDestinationScreen);
  EXPECT_EQ(host->Transcript(), Save("") + "file cancel\n");
}

// "old.cgl" is offered with its full path although the filter is in capitals, while "old.TXT"
// leaves the name empty.
TEST_F(ChooserTest, OffersAPreviousCropGroupListAgainButNotAnotherKind) {
  previousName = folder.path() + "/old.cgl";
  Choose("click frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n");
  EXPECT_EQ(host->Transcript(), Save(previousName) + "file cancel\n");
  previousName = folder.path() + "/old.TXT";
  Choose("click frmSPD.cmdDiskFile\nfile cancel\nclick frmSPD.cmdCancel\n");
  EXPECT_EQ(host->Transcript(), Save("") + "file cancel\n");
}

TEST_F(ChooserTest, ExistingFileIsAskedAbout) {
  folder.Write("groups.CGL", "old");
  const std::string chosen = folder.path() + "/groups.CGL";
  const std::string question = "box \"Warning!\" question Yes/[No]/Cancel: File " + chosen +
                               " already exists. Write over?\n";
  // No asks again; Cancel keeps the chooser open with nothing chosen.
  EXPECT_EQ(Choose("click frmSPD.cmdDiskFile\nfile \"groups.CGL\"\nanswer No\nfile \"groups.CGL\"\nanswer Cancel\n"
                   "click frmSPD.cmdCancel\n"),
            common::kDestinationCancelled);
  // After No the dialog opens again with an empty name, not with the one just refused.
  EXPECT_EQ(host->Transcript(), Save("") + "file \"groups.CGL\"\n" + question + "answer No\n" + Save("") +
                                    "file \"groups.CGL\"\n" + question + "answer Cancel\n");
  // The script types a bare name, but the stored one has the folder in front.
  EXPECT_EQ(Choose("click frmSPD.cmdDiskFile\nfile \"groups.CGL\"\nanswer Yes\n"), common::kDestinationDiskFile);
  EXPECT_EQ(context->report.g_ReportFileName, chosen);
}

TEST(ReportViewerTest, EscapeHidesAndTheNextReportReplacesTheText) {
  TempFolder folder;
  folder.Write("a.tmp", "first report\r\n");
  folder.Write("b.tmp", "second\r\n");
  // Three ShowReport calls use these actions in order: the first Escape ends the first report, the
  // show and the second Escape belong to the second, and OK answers the box about the missing
  // file.
  ui::ScriptedHost host(
      "key frmReport2.rtbreport Escape\nshow frmReport2.rtbreport\nkey frmReport2.rtbreport Escape\nanswer OK\n");
  PelqContext context(host);
  EXPECT_TRUE(context.reportForm.ShowReport("Crop groups", folder.File("a.tmp")));
  EXPECT_FALSE(context.reportForm.Visible());
  EXPECT_TRUE(context.reportForm.Loaded());
  EXPECT_TRUE(context.reportForm.ShowReport("Crop groups", folder.File("b.tmp")));
  EXPECT_FALSE(context.reportForm.ShowReport("Crop groups", folder.File("missing.tmp")));
  // The final CR LF of the file gives the empty last line of the dump.
  EXPECT_EQ(host.Transcript(), "frmReport2.rtbreport:\n  | second\n  | \n"
                               "box \"Crop groups\" information [OK]: The report file " + folder.File("missing.tmp") +
                               " cannot be read.\nanswer OK\n");
}

}  // namespace
}  // namespace dietary
