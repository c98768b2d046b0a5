// Every window of the dietary program as the Qt host shows it, offscreen:
// captions drawn whole, grid headings wrapped rather than cut, the keyboard
// focus visible after Tab leaves a grid's cell box, one box after printing
// without a printer, the distribution list clear of the grid's buttons, and
// screenshots for a person to look at
// (build/tests/dietary/qt/*.png).
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dietary/PelqContext.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtHost.h"
#include "tests/dietary/LoadedInstallation.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/PrintTestSupport.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/support/TempFolder.h"

namespace dietary {
namespace {

/// The program on the Qt host over a generated installation of one data
/// set, its tables read as at start-up.
struct ProgramOnScreen {
  explicit ProgramOnScreen(int dataSet) : folder(dataSet), context(std::make_unique<PelqContext>(host)) {
    EXPECT_TRUE(LoadInstallation(context->support, context->catalogue, context->data).ok());
    EXPECT_TRUE(InitResidueArrays(context->support, context->data).ok());
  }
  ~ProgramOnScreen() {
    for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
    context.reset();  // the windows go before the host
  }

  /// Shows a form (a modal one without its wait: it looks the same) and
  /// returns its window.
  QWidget* Shown(ui::Form& form) {
    form.Show();
    QApplication::processEvents();
    return host.WindowOf(form);
  }
  /// The residue grid of a file open with three pointer pairs.
  QWidget* ShownGrid() {
    ResidueDataSet& d = context->data;
    context->Editor().Load();
    d.g_NPointerColumns = 3;
    d.g_NPointerColumnsShown = 3;
    d.g_FileOpen = 1;
    d.g_ResidueFileName = "chem.R08";
    return Shown(context->gridForm);
  }
  QWidget* ShownRdl() {
    context->data.g_RdlFormOpen = 1;
    return Shown(context->rdlForm);
  }
  /// The main window with its set-up panel open, as its menu item opens it.
  QWidget* ShownSetUpPanel() {
    QWidget* window = Shown(context->startUpForm);
    host.ActionOf(context->startUpForm.mnudefaultdir)->trigger();
    QApplication::processEvents();
    return window;
  }
  void Save(QWidget* window, const std::string& name) {
    EXPECT_TRUE(window->grab().save(QString::fromStdString(TEST_BINARY_DIR "/tests/dietary/qt/" + name + ".png")));
  }
  qtui::GridView& View(ui::FlexGrid& grid) { return *dynamic_cast<qtui::GridView*>(host.WidgetOf(grid)); }

  testing_support::TempInstallation folder;
  qtui::QtHost host;
  std::unique_ptr<PelqContext> context;
};

class DietaryWindowsQt : public ::testing::TestWithParam<int> {};

TEST_P(DietaryWindowsQt, EveryWindowShowsEveryCaptionWhole) {
  ProgramOnScreen p(GetParam());
  PelqContext& c = *p.context;
  const std::string set = "set" + std::to_string(GetParam()) + "_";
  auto expectWhole = [&](QWidget* window, const std::string& name) {
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>()) << name;
  };
  QWidget* setUp = p.ShownSetUpPanel();
  expectWhole(setUp, "set-up panel");
  p.Save(setUp, set + "setup_panel");
  expectWhole(p.Shown(c.Editor()), "editor");
  const std::pair<ui::Form*, const char*> others[] = {
      {&c.headerForm, "header"},       {&c.CropGroupTool(), "crop-group tool"}, {&c.resHelpForm, "grid help"},
      {&c.distHelpForm, "list help"},  {&c.distTypeForm, "distribution types"}, {&c.printOptionForm, "print option"},
      {&c.progressForm, "progress"},   {&c.reportForm, "report"},               {&c.spdForm, "save report"}};
  for (const auto& [form, name] : others) {
    expectWhole(p.Shown(*form), name);
    form->SetVisible(false);
  }
  QWidget* grid = p.ShownGrid();
  expectWhole(grid, "residue grid");
  p.Save(grid, set + "residue_grid_3_pairs");
  QWidget* rdl = p.ShownRdl();
  expectWhole(rdl, "distribution list");
  p.Save(rdl, set + "distribution_list");
}

TEST_P(DietaryWindowsQt, GridHeadingsWrapWholeInTheirRow) {
  ProgramOnScreen p(GetParam());
  PelqContext& c = *p.context;
  p.ShownGrid();
  ui::FlexGrid& res = c.gridForm.grdRes;
  EXPECT_EQ(qt_test::CutHeadings(p.View(res), res.FixedRows(), res.Cols()), std::vector<std::string>());
  // Pointer #1 and ratio #2 read as such: their headings take lines of
  // their own, not one line cut at both sides.
  for (int col = 9; col <= 12; ++col) {
    qtui::GridView::CellText heading = p.View(res).TextOf(0, col);
    QRect room = qtui::GridView::TextRect(p.View(res).CellRect(0, col));
    EXPECT_GT(QFontMetrics(heading.font).boundingRect(room, heading.flags, heading.text).height(),
              QFontMetrics(heading.font).height())
        << heading.text.toStdString();
  }
  p.ShownRdl();
  ui::FlexGrid& rdl = c.rdlForm.grdExposLib;
  EXPECT_EQ(qt_test::CutHeadings(p.View(rdl), rdl.FixedRows(), rdl.Cols()), std::vector<std::string>());
}

TEST_P(DietaryWindowsQt, TheSetUpPanelsHintStandsClearOfItsFramesBorder) {
  ProgramOnScreen p(GetParam());
  p.ShownSetUpPanel();
  frmStartUp& start = p.context->startUpForm;
  auto* frame = dynamic_cast<qtui::FrameWidget*>(p.host.WidgetOf(start.fraSetUp));
  ASSERT_NE(frame, nullptr);
  QRect hint = p.host.WidgetOf(start.lblHint)->geometry();
  EXPECT_GT(hint.top(), frame->TitleRect().bottom());  // below the title and the border through it
  EXPECT_FALSE(hint.intersects(frame->TitleRect()));
}

INSTANTIATE_TEST_SUITE_P(DataSets, DietaryWindowsQt, ::testing::Values(0, 2));

/// Whether the control that has the model's focus has Qt's too, drawn as
/// a keyboard focus.
void ExpectFocusShown(ProgramOnScreen& p, ui::Form& form) {
  ui::Control* active = form.ActiveControl();
  ASSERT_NE(active, nullptr);
  QWidget* widget = p.host.WidgetOf(*active);
  ASSERT_NE(widget, nullptr) << active->Name();
  EXPECT_TRUE(widget->isVisible()) << active->Name();
  EXPECT_EQ(QApplication::focusWidget(), widget) << active->Name();
  QStyleOptionButton option;
  option.initFrom(widget);
  EXPECT_TRUE(option.state & QStyle::State_HasFocus) << active->Name();
  EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange) << active->Name();
}

TEST(DietaryWindowsQtFocus, TabOutOfAGridsCellBoxShowsWhereTheFocusWent) {
  ProgramOnScreen p(2);
  PelqContext& c = *p.context;
  struct Grid {
    ui::Form& form;
    ui::FlexGrid& grid;
    ui::TextBox& box;
  };
  p.ShownGrid();
  p.ShownRdl();
  for (Grid g : {Grid{c.gridForm, c.gridForm.grdRes, c.gridForm.txtEdit},
                 Grid{c.rdlForm, c.rdlForm.grdExposLib, c.rdlForm.txtEdit1}}) {
    qtui::GridView& view = p.View(g.grid);
    qt_test::Click(view.viewport(), view.CellRect(2, g.grid.FixedCols() + 1).center());
    qt_test::Key(&view, Qt::Key_5, "5");  // opens the cell box
    ASSERT_TRUE(g.box.HasFocus()) << g.form.Name();
    qt_test::Key(p.host.WidgetOf(g.box), Qt::Key_Tab, "\t");
    QApplication::processEvents();  // the window system activates the window
    EXPECT_FALSE(g.box.HasFocus()) << g.form.Name();
    ExpectFocusShown(p, g.form);
  }
}

// Show RDL on a grid window with no room beside or below it: the list opens
// over the grid, below its buttons and quick-find boxes.
TEST(DietaryWindowsQtPlacement, TheDistributionListLeavesTheGridsButtonsInSight) {
  ProgramOnScreen p(2);
  frmResGrid& grid = p.context->gridForm;
  ASSERT_NE(p.ShownGrid(), nullptr);
  qt_test::Click(p.host.WidgetOf(grid.cmdShowDist));
  QApplication::processEvents();
  QWidget* list = p.host.WindowOf(p.context->rdlForm);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QString::fromUtf8(TEST_BINARY_DIR "/tests/dietary/qt/pelqmain31_rdl_over_grid.png"));
  const QRect area = list->screen()->availableGeometry();
  EXPECT_TRUE(area.contains(list->frameGeometry()));
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &grid.cmdOkay, &grid.cmdQuickSave, &grid.cmdShowDist, &grid.cmdHelp, &grid.cmdsort1, &grid.cmdSort2,
           &grid.cmbNIndices, &grid.txtQuickFind, &grid.txtQuickWord, &grid.txtQuickIndex}) {
    QWidget* w = p.host.WidgetOf(*c);
    const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
    EXPECT_FALSE(list->frameGeometry().intersects(onScreen)) << c->Name();
  }
}

// The distribution list's Print, print after print: each tells the person
// its own account, never that of the print before.  .ci/print-tests runs it
// against its own print queues.
TEST(ProgramPrintTest, Pelqmain31TellsEachPrintAlone) {
  ProgramOnScreen p(2);
  frmRDL& rdl = p.context->rdlForm;
  p.ShownRdl();
  rdl.grdExposLib.SetTextMatrix(12, 1, "0");
  rdl.grdExposLib.SetTextMatrix(12, 2, "2.5");
  qt_test::ExpectEachPrintToldAlone(
      p.host, [&] { qt_test::Click(p.host.WidgetOf(rdl.cmdPrint)); },
      "Printing failed: The list could not be printed: the printer reported a failure.");
}

}  // namespace
}  // namespace dietary
