// The acute program's main window and batch file editor shown by the Qt
// host: the smoke test that the real windows come up, with screenshots for
// a person to look at (build/tests/acute/qt/kavrin31_*.png).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "acute/AcuteContext.h"
#include "acute/AcuteFileCommands.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

TEST(AcuteWindowsQtTest, MainWindowWithAResidueFileAndTheBatchEditor) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<AcuteContext>(host);
  context->acuteForm.Show();
  context->names.g_ResFl = folder.folder().path() + "/residues/SampleMC.R08";
  int16_t failure = 0;
  ReadAcuteResidueFile(*context, 4, failure);
  ASSERT_EQ(failure, 0);
  frmAcute& form = context->acuteForm;
  form.ShowResidueFile();
  form.fraLineItem.SetVisible(true);
  // The options of a Monte Carlo run with a CEC file, as the person sets
  // them once the file is open.
  form.lblStart.SetVisible(false);
  for (ui::CheckBox* box : {&form.chkMonteCarlo, &form.chkSaveRpt, &form.chkSaveCEC}) {
    box->SetVisible(true);
    box->SetValue(ui::vbChecked);
  }
  form.fraCEC.SetVisible(true);
  form.optLineItem.SetValue(true);
  QApplication::processEvents();

  QWidget* window = host.WindowOf(context->acuteForm);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  auto* chemical = qobject_cast<QLabel*>(host.WidgetOf(context->acuteForm.lblChemName2));
  ASSERT_NE(chemical, nullptr);
  EXPECT_EQ(chemical->text().toStdString(), "Samplechlor (Monte Carlo)");
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/acute/qt/kavrin31_residue_file.png")));

  frmBatchEdit& editor = context->batchEditForm;
  editor.lblResFileType.SetCaption("R08 Files");
  editor.Show();
  QApplication::processEvents();
  QWidget* editorWindow = host.WindowOf(editor);
  ASSERT_NE(editorWindow, nullptr);
  EXPECT_EQ(editorWindow->windowTitle().toStdString(), "PELQ Acute Batch File Editor ");
  EXPECT_TRUE(editorWindow->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/acute/qt/kavrin31_batch_editor.png")));
  editor.SetVisible(false);
  context->acuteForm.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace acute
