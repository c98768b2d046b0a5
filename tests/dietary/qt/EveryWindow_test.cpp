// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// two captions over one another, no control outside its window or its
// frame, with screenshots for a person to look at
// (build/tests/dietary/qt/pelqmain31_set*_*.png,
// pelqmain31_rdl_over_grid.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "dietary/PelqContext.h"
#include "tests/dietary/LoadedInstallation.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace dietary {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<PelqContext>(TEST_BINARY_DIR "/tests/dietary/qt/pelqmain31");
}

// Show RDL on a grid window with no room beside or below it: the list opens
// over the grid, below its buttons and quick-find boxes.
TEST(EveryWindowQtTest, TheDistributionListLeavesTheGridsButtonsInSight) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<PelqContext>(host);
  ASSERT_TRUE(LoadInstallation(context->support, context->catalogue, context->data).ok());
  ASSERT_TRUE(InitResidueArrays(context->support, context->data).ok());
  ResidueDataSet& d = context->data;
  context->Editor().Load();
  d.g_NPointerColumns = 3;
  d.g_NPointerColumnsShown = 3;
  d.g_FileOpen = 1;
  d.g_ResidueFileName = "chem.R08";
  frmResGrid& grid = context->gridForm;
  grid.Show();
  QApplication::processEvents();
  QWidget* gridWindow = host.WindowOf(grid);
  ASSERT_NE(gridWindow, nullptr);
  qt_test::Click(host.WidgetOf(grid.cmdShowDist));
  QApplication::processEvents();
  QWidget* list = host.WindowOf(context->rdlForm);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QString::fromUtf8(TEST_BINARY_DIR "/tests/dietary/qt/pelqmain31_rdl_over_grid.png"));
  const QRect area = list->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(list->frameGeometry()));
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &grid.cmdOkay, &grid.cmdQuickSave, &grid.cmdShowDist, &grid.cmdHelp, &grid.cmdsort1, &grid.cmdSort2,
           &grid.cmbNIndices, &grid.txtQuickFind, &grid.txtQuickWord, &grid.txtQuickIndex}) {
    QWidget* w = host.WidgetOf(*c);
    const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_FALSE(list->frameGeometry().intersects(onScreen)) << c->Name();
  }
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace dietary
