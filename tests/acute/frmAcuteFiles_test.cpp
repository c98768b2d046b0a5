// The main window's File and Help menus, Clear Form, and the set-up of a
// run's distribution files.
#include <filesystem>

#include <gtest/gtest.h>

#include "acute/frmAcute.h"
#include "tests/acute/AcuteProgram.h"
#include "tests/support/FileSizeLimit.h"

namespace acute {
namespace {

// Runs the main window against a script that answers its dialogs in order: a "file" line picks a
// file and an "answer" line presses a button. The reference f points into the context held by the
// AcuteProgram base, which is built before it.
struct Window : AcuteProgram {
  explicit Window(const std::string& script, int dataSet = 2) : AcuteProgram(script, dataSet), f(context->acuteForm) {}
  void Open(ui::Menu& menu) { menu.UserClick(); }
  /// The distribution files of the open residue file read as a run sets
  /// them up; the reading's status.
  int16_t SetUpRdfs() {
    // The status comes back through the last argument: 0 when the files were read, 1 when the
    // set-up was given up.
    int16_t bu = 0;
    f.setuprdfs(context->residue.tables.g_HighestRDL, "", context->names.g_ResFl, bu);
    return bu;
  }
  frmAcute& f;
};

TEST(frmAcuteFilesTest, AResidueFileWithADistributionListOffersMonteCarlo) {
  Window w("file \"SampleMC.R08\"\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  EXPECT_EQ(w.context->options.g_FileOpen, 1);
  EXPECT_EQ(w.context->options.g_StatusWord, 4);
  EXPECT_EQ(w.context->options.g_BatchRun, 0);
  EXPECT_EQ(f.fraResFile.Caption(), "Residue File:");
  EXPECT_FALSE(f.lblStart.IsShown());
  // A braced list in a range-for needs one element type, hence the casts to the common base class.
  for (const ui::Control* c : {static_cast<const ui::Control*>(&f.chkMonteCarlo),
                               static_cast<const ui::Control*>(&f.cmdPrintRdfSum),
                               static_cast<const ui::Control*>(&f.cmdPrintResFl),
                               static_cast<const ui::Control*>(&f.cmdPrintAnalysis),
                               static_cast<const ui::Control*>(&f.chkSaveRpt),
                               static_cast<const ui::Control*>(&f.chkSaveCEC),
                               static_cast<const ui::Control*>(&f.fraLineItem), static_cast<const ui::Control*>(&f.txtMOE)})
    EXPECT_TRUE(c->IsShown()) << c->Name();
  EXPECT_FALSE(f.cmdBatch.IsShown());
  EXPECT_FALSE(f.chkCumulative.Enabled());
  // Opening reads the residue file but not the distribution files behind it; these wait for the
  // set-up of a run.
  EXPECT_EQ(f.RdfFilesRead, 0);
}

TEST(frmAcuteFilesTest, APlainResidueFileHasNoMonteCarloAndASecondOpenIsRefused) {
  // Three commands but a single file line: the two refused ones must stop at their warnings and
  // not reach the file dialog, or the script would not fit.
  Window w("file \"Sample.R08\"\nanswer OK\nanswer OK\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  EXPECT_FALSE(f.chkMonteCarlo.IsShown());
  EXPECT_FALSE(f.cmdPrintRdfSum.IsShown());
  // Remembers the length so far, so that the comparison covers just what the two refused commands
  // write.
  const size_t opened = w.Transcript().size();
  w.Open(f.mnuOpenRes);
  w.Open(f.mnuOpenBatch);
  EXPECT_EQ(w.Transcript().substr(opened),
            Box("Warning", "information [OK]", "Can't open new residue file before you close the current residue file.") +
                "answer OK\n" +
                Box("Warning", "information [OK]", "Can't open new batch file before you close the current residue file.") +
                "answer OK\n");
}

TEST(frmAcuteFilesTest, CloseReturnsToTheStartState) {
  Window w("file \"SampleMC.R08\"\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  // The boxes are ticked first, so that closing has something to reset; unchecked boxes alone
  // would prove nothing about their values.
  f.chkMonteCarlo.UserClick();
  f.chkSaveRpt.UserClick();
  f.chkSaveCEC.UserClick();
  w.Open(f.mnuClose);
  const AcuteContext& c = *w.context;
  EXPECT_EQ(c.options.g_FileOpen, 0);
  EXPECT_EQ(c.names.g_ResFl, "");
  EXPECT_EQ(c.residue.tables.g_NRdlEntries, 0);
  EXPECT_TRUE(f.lblStart.IsShown());
  EXPECT_FALSE(f.fraResFile.IsShown());
  EXPECT_EQ(f.fraResFile.Caption(), "");
  EXPECT_EQ(f.lblChemName2.Caption(), "");
  for (const ui::CheckBox* box : {&f.chkMonteCarlo, &f.chkSaveRpt, &f.chkSaveCEC, &f.chkSavePlot}) {
    EXPECT_FALSE(box->IsShown()) << box->Name();
    EXPECT_EQ(box->Value(), ui::vbUnchecked) << box->Name();
  }
  EXPECT_FALSE(f.txtIterations.IsShown());
  EXPECT_FALSE(f.fraCEC.IsShown());
  EXPECT_FALSE(f.fraLineItem.IsShown());
  EXPECT_FALSE(f.cmdPrintResFl.IsShown());
  EXPECT_EQ(f.txtComment.Text(), "");
}

TEST(frmAcuteFilesTest, ABatchFileKeepsEachEntrysEndpointsAndList) {
  Window w("file \"Sample.B08\"\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenBatch);
  EXPECT_EQ(f.BatchFileLoaded, 1);
  EXPECT_EQ(f.fraResFile.Caption(), "Batch File:");
  EXPECT_EQ(f.frmParam.Caption(), "Batch Analysis Parameters");
  EXPECT_TRUE(f.chkMonteCarlo.IsShown());
  EXPECT_TRUE(f.chkSavePlot.IsShown());
  for (const ui::Control* c : {static_cast<const ui::Control*>(&f.txtMOE), static_cast<const ui::Control*>(&f.chkPAD),
                               static_cast<const ui::Control*>(&f.chkSaveRpt), static_cast<const ui::Control*>(&f.fraCEC),
                               static_cast<const ui::Control*>(&f.cmdPrintAnalysis)})
    EXPECT_FALSE(c->IsShown()) << c->Name();
  const BatchEntryTables& b = f.batchEntries;
  // Four elements are entries 1 to 3 plus the unused element 0.
  ASSERT_EQ(b.BatchNoel.size(), 4u);
  EXPECT_EQ(b.BatchNoel[1], 5.0f);
  EXPECT_EQ(b.BatchARfD[3], 0.05f);
  // Entry 1 is the plain file: no list.
  EXPECT_EQ(b.BatchNRdlEntries[1], 0);
  // The first index is the batch entry, the second the entry of its distribution list. Six entries
  // reach up to number 7 because number 3 is missing, which is why its type is 0 below.
  EXPECT_EQ(b.BatchNRdlEntries[2], 6);
  EXPECT_EQ(b.BatchHighestRdl[2], 7);
  EXPECT_EQ(b.BatchRdlType[2][4], -1);
  EXPECT_EQ(b.BatchRdlParam[2][4][1], 0.03f);
  EXPECT_EQ(b.BatchRdlType[2][5], 6);
  EXPECT_NE(b.BatchRdfName[2][5], "");
  EXPECT_EQ(b.BatchRdlParam[2][2][3], 0.5f);
  EXPECT_EQ(b.BatchRdlType[2][3], 0);
  EXPECT_EQ(b.BatchHighestRdl[3], 2);
  // Divide by body weight shows no endpoints during a batch run.
  f.chkBW.UserClick();
  f.chkBW.UserClick();
  EXPECT_FALSE(f.txtMOE.IsShown());
}

TEST(frmAcuteFilesTest, ABatchWithoutDistributionListsHasNoMonteCarlo) {
  Window w("file \"Plain.B08\"\n");
  // The batch text gives the number of entries and then a file and a comment for each; both lines
  // name the plain residue file, so no entry brings a distribution list. It has to be written
  // before the dialog picks it.
  w.WriteResidueFolderFile("Plain.B08", "START\r\n 2 \r\nSample.R08, one\r\nSample.R08, two\r\n");
  w.Open(w.f.mnuOpenBatch);
  EXPECT_EQ(w.context->options.g_FileOpen, 1);
  EXPECT_FALSE(w.f.chkMonteCarlo.IsShown());
}

TEST(frmAcuteFilesTest, ClearFormResetsTheOptionsButNotTheFile) {
  // The three answers go to the three clicks on Clear Form: the first is declined, the other two
  // confirmed.
  Window w("file \"SampleMC.R08\"\nanswer No\nanswer Yes\nanswer Yes\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  f.chkStandard(0).UserClick();
  f.chkStandard(3).UserClick();
  f.chkSaveCEC.UserClick();
  f.chkExcel.UserClick();
  f.txtCustomName(1).UserType("Kids");
  w.context->custom.g_CustomDefined[1] = 1;
  w.context->custom.g_CustomChoice[2][4][0] = 1;
  f.cmdClear.UserClick();
  // Answering No leaves the form as it was.
  EXPECT_EQ(f.chkStandard(0).Value(), ui::vbChecked);
  f.cmdClear.UserClick();
  // Unchecking Excel Format gave the emptied name its extension.
  EXPECT_EQ(f.txtCECFlName.Text(), ".CEC");
  // The second confirmed clearing starts with Excel Format already off, so no handler refills the
  // name and it ends up empty.
  f.cmdClear.UserClick();
  for (const ui::CheckBox* box : f.chkStandard.elements()) EXPECT_EQ(box->Value(), ui::vbUnchecked);
  EXPECT_EQ(f.txtCustomName(1).Text(), "");
  EXPECT_EQ(w.context->custom.g_CustomDefined[1], 0);
  // Clearing takes away the name and the defined mark of a custom population but leaves its stored
  // choices, so the mark decides whether they count.
  EXPECT_EQ(w.context->custom.g_CustomChoice[2][4][0], 1);
  EXPECT_EQ(f.chkSaveCEC.Value(), ui::vbUnchecked);
  EXPECT_EQ(f.chkExcel.Value(), ui::vbUnchecked);
  EXPECT_EQ(f.txtCECFlName.Text(), "");
  EXPECT_EQ(f.cmbLowPctl.Text(), "99%");
  EXPECT_EQ(f.cmbHighPctl.Text(), "100%");
  // The list of upper percentiles goes with the lower one: at 99% it offers 99.9% and 100%, with
  // 100% selected.
  EXPECT_EQ(f.cmbHighPctl.ListCount(), 2);
  EXPECT_EQ(f.cmbHighPctl.List(0), "99.9%");
  EXPECT_EQ(f.txtMOE.Text(), "");
  // The endpoint field is emptied, but the dose read from the residue file stays in the tables.
  EXPECT_EQ(w.context->residue.tables.g_AcuteNoel, 5.0f);
  EXPECT_EQ(w.context->options.g_FileOpen, 1);
  EXPECT_EQ(f.lblResfl2.Caption(), "SampleMC.R08");
}

TEST(frmAcuteFilesTest, HelpShowsUpToFivePages) {
  {
    Window w("answer No\n");
    w.Open(w.f.mnuHelp);
    // The first and last occurrence of a box are the same one, so exactly one page was shown
    // before No ended the help.
    EXPECT_EQ(w.Transcript().find("box \""), w.Transcript().rfind("box \""));
    // Line breaks within a box are written to the transcript as a backslash and an n, hence the
    // doubled backslashes.
    EXPECT_NE(w.Transcript().find("This is the PELQ-VIVU Acute Analysis module.\\n\\nTo start"), std::string::npos)
        << w.Transcript();
  }
  // Four times Yes leads on to the next page, and the fifth page has nothing after it, so it takes
  // OK.
  Window w("answer Yes\nanswer Yes\nanswer Yes\nanswer Yes\nanswer OK\n");
  w.Open(w.f.mnuHelp);
  // An unused answer would mean that fewer pages came up than the script expects.
  EXPECT_TRUE(w.host->ScriptDone());
  EXPECT_NE(w.Transcript().find("Residue File extensions: R08.\\n\\nBatch File extensions: B08."), std::string::npos);
  EXPECT_NE(w.Transcript().find("box \"Help: Critical Exposure Contribution (CEC) Analysis\" information [OK]: "
                                "'Surpress Warning:'"),
            std::string::npos)
      << w.Transcript();
}

TEST(frmAcuteFilesTest, TheCumulativeSampleGivesItsChemicals) {
  Window w("file \"SampleCum.R08\"\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  // The chemicals are known after the distribution files have been read, so the checks below need
  // a successful set-up; the transcript shows which box stopped it.
  ASSERT_EQ(w.SetUpRdfs(), 0) << w.Transcript();
  AcuteContext& c = *w.context;
  EXPECT_EQ(f.CumulativeRdfs, 1);
  const AcuteCumulativeChemicals& k = c.chemicals;
  ASSERT_EQ(k.g_NChemicals, 3);
  EXPECT_EQ(k.g_ChemicalList[1], "Samplechlor");
  EXPECT_EQ(k.g_ChemicalList[2], "Otherchlor");
  EXPECT_EQ(k.g_ChemicalList[3], "Thirdchlor");
  EXPECT_EQ(k.g_ChemicalColumn[1][2], 2);
  EXPECT_EQ(k.g_ChemicalColumn[2][2], 1);
  EXPECT_EQ(k.g_ChemicalColumn[2][3], 2);
  EXPECT_EQ(k.g_ChemicalColumn[2][1], 0);
  EXPECT_EQ(k.g_ChemicalInRdl[1][1], 1);
  EXPECT_EQ(k.g_ChemicalInRdl[1][2], 0);
  EXPECT_EQ(k.g_ChemicalInRdl[2][2], 1);
  EXPECT_EQ(c.options.g_FileOpen, 1);
}

TEST(frmAcuteFilesTest, AMissingDistributionFileClosesTheResidueFile) {
  Window w("file \"SampleMC.R08\"\nanswer OK\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  AcuteContext& c = *w.context;
  // Entry 5 of the list takes its values from a distribution file. Removing it after the residue
  // file is open moves the failure to the set-up, which looks for the files again.
  std::filesystem::remove(c.setup.g_ResidueFolder + c.residue.rdl.g_RdlRdfName[5]);
  EXPECT_EQ(w.SetUpRdfs(), 1);
  EXPECT_NE(w.Transcript().find("Can't find the following RDF file(s)"), std::string::npos) << w.Transcript();
  // A failed set-up also closes the residue file, so the window is back at its start state and a
  // new file can be opened without the warning.
  EXPECT_EQ(c.options.g_FileOpen, 0);
  EXPECT_TRUE(f.lblStart.IsShown());
  EXPECT_EQ(f.CumulativeRdfs, 0);
}

TEST(frmAcuteFilesTest, AValueFileThatCannotBeWrittenClosesTheResidueFile) {
  Window w("file \"SampleMC.R08\"\nanswer OK\n");
  frmAcute& f = w.f;
  w.Open(f.mnuOpenRes);
  AcuteContext& c = *w.context;
  {
    // A disk with room for two values.
    testing_support::FileSizeLimit full(8);
    EXPECT_EQ(w.SetUpRdfs(), 1);
  }
  // The expected text stops at the opening bracket, because the reason given after it depends on
  // the system.
  EXPECT_NE(w.Transcript().find("box \"PELQ-VIVU Acute Module\" critical [OK]: The distribution value file " +
                                std::string(kRdfTempFileName) + " could not be written ("),
            std::string::npos)
      << w.Transcript();
  EXPECT_EQ(c.options.g_FileOpen, 0);
  // The distribution files do not count as read when their values could not be written out.
  EXPECT_EQ(f.RdfFilesRead, 0);
}

TEST(frmAcuteFilesTest, FileCommandsWaitForARunningLaunch) {
  // The script is empty, so a command that went as far as a dialog or a box would find no answer
  // waiting.
  Window w("");
  frmAcute& f = w.f;
  // Setting the flag by hand stands for a run under way; each command has to look at it before
  // doing anything visible, which the empty transcript and the unloaded batch editor confirm.
  w.context->options.g_RunInProgress = 1;
  w.Open(f.mnuOpenRes);
  w.Open(f.mnuOpenBatch);
  w.Open(f.mnuBatchEdit);
  f.cmdClear.UserClick();
  EXPECT_EQ(w.Transcript(), "");
  EXPECT_FALSE(w.context->batchEditForm.Loaded());
}

}  // namespace
}  // namespace acute
