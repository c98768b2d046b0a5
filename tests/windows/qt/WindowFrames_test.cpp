// Every window of the nine programs as a window manager frames it on a
// real X server (.ci/window-tests starts it at several screen sizes and
// scales; elsewhere these tests skip): each whole frame, title bar, borders
// and scroll bars, inside the screen's available area, and a window shown
// with an owner kept above it when the person clicks the owner.  Pictures
// of the screen go to $SUITE_WINDOW_SHOTS/PROGRAM_FORM.png.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "acute/AcuteContext.h"
#include "calendar/SorvContext.h"
#include "calendar/shell/AnalysisSide.h"
#include "common/frmCalendar.h"
#include "chronic/ChronicContext.h"
#include "convert/ConvertContext.h"
#include "dietary/PelqContext.h"
#include "distdoc/DistviewContext.h"
#include "library/ShelvoContext.h"
#include "matching/MatchContext.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "tests/dietary/LoadedInstallation.h"
#include "tests/library/SampleMaster.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/platform/qt/WindowFrames.h"
#include "tests/treatment/SampleScenario.h"
#include "tests/treatment/VarnelScript.h"
#include "treatment/VarnelContext.h"

namespace {

using qt_test::FrameCheck;

#define SKIP_WITHOUT_A_WINDOW_MANAGER() \
  if (!qt_test::OnAWindowManagersScreen()) GTEST_SKIP() << qt_test::kNoWindowManager

void NothingToPrepare(const testing_support::TempInstallation&) {}

/// The dietary program's residue grid of an open file, as opening one
/// shows it.
void ShowResidueGrid(dietary::PelqContext& c) {
  EXPECT_TRUE(dietary::LoadInstallation(c.support, c.catalogue, c.data).ok());
  EXPECT_TRUE(dietary::InitResidueArrays(c.support, c.data).ok());
  c.Editor().Load();
  c.data.g_NPointerColumns = 3;
  c.data.g_NPointerColumnsShown = 3;
  c.data.g_FileOpen = 1;
  c.data.g_ResidueFileName = "chem.R08";
  c.gridForm.Show();
}

TEST(WindowManagerQtTest, Kavrin31) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) qt_test::ExpectEveryFrameInsideTheScreen<acute::AcuteContext>("kavrin31", set);
}

TEST(WindowManagerQtTest, Tarro31) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) qt_test::ExpectEveryFrameInsideTheScreen<chronic::ChronicContext>("tarro31", set);
}

TEST(WindowManagerQtTest, Pelqmain31) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) {
    qt_test::ExpectEveryFrameInsideTheScreen<dietary::PelqContext>(
        "pelqmain31", set, NothingToPrepare, [](dietary::PelqContext& c, FrameCheck& check) {
          // The distribution list as Show RDL opens it beside or over the grid.
          ShowResidueGrid(c);
          check.Check(c.gridForm, "_of_a_file");
          qt_test::Click(check.host().WidgetOf(c.gridForm.cmdShowDist));
          check.Check(c.rdlForm, "_from_the_grid");
        });
  }
}

TEST(WindowManagerQtTest, Shelvo9) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) {
    std::string master;
    qt_test::ExpectEveryFrameInsideTheScreen<library::ShelvoContext>(
        "shelvo9", set, [&](const testing_support::TempInstallation& folder) { master = folder.folder() / "Sample.MCN"; },
        [&](library::ShelvoContext& c, FrameCheck& check) {
          // A click on a record's row shows its frame at the window's right,
          // the typing going into its Description: both in sight.
          EXPECT_EQ(library::StartWithMaster(c, master), 0);
          EXPECT_EQ(c.shelvo.grdLib.UserCellClick(6, 1), ui::UserResult::Done);
          EXPECT_TRUE(c.shelvo.txtDocSF.HasFocus());
          check.Check(c.shelvo, "_after_a_click_on_row_6");
          check.InSight(c.shelvo.fraDataEntry, "frmShelvo after a click on row 6: ");
        });
  }
}

/// The content of the window scrolled to: "X,Y".
std::string ScrolledTo(QWidget& window) {
  const auto* area = window.findChild<QScrollArea*>();
  if (!area) return "no scroll area";
  return std::to_string(area->horizontalScrollBar()->value()) + "," +
         std::to_string(area->verticalScrollBar()->value());
}

TEST(WindowManagerQtTest, Varnel9) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) {
    qt_test::ExpectEveryFrameInsideTheScreen<treatment::VarnelContext>(
        "varnel9", set,
        [](const testing_support::TempInstallation& folder) { treatment::WriteCalendarProgram(folder.folder()); },
        [](treatment::VarnelContext&, FrameCheck&) {});
  }
}

// The route window opened again starts as it opened first, at its top
// left as far as its focused control lets it, wherever the person left it
// scrolled.
TEST(WindowManagerQtTest, Varnel9sRouteWindowOpensAgainAtItsTopLeft) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  testing_support::TempInstallation folder(2);
  treatment::WriteCalendarProgram(folder.folder());
  qtui::QtHost host;
  auto context = treatment::WithSampleScenario(host, folder);
  treatment::VarnelContext& c = *context;
  FrameCheck check(host, "varnel9");
  c.main.mnuInhalation.Click();
  check.Check(c.contact, "_opened");
  QWidget* window = host.WindowOf(c.contact);
  ASSERT_NE(window, nullptr);
  auto* area = window->findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  // At its left, and as high as its focused button at the bottom lets it.
  const std::string first = ScrolledTo(*window);
  EXPECT_EQ(first.substr(0, 2), "0,");
  // The person scrolls to the middle of what the window does not hold.
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum() / 2);
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
  c.contact.Hide();
  c.main.mnuInhalation.Click();
  check.Check(c.contact, "_opened_again");
  EXPECT_EQ(ScrolledTo(*window), first);
  EXPECT_EQ(check.faults, std::vector<std::string>());
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

TEST(WindowManagerQtTest, Menumatch2) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  qt_test::ExpectEveryFrameInsideTheScreen<matching::MatchContext>("menumatch2", 2);
}

TEST(WindowManagerQtTest, Sorv914) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) {
    qt_test::ExpectEveryFrameInsideTheScreen<calendar::SorvContext>(
        "sorv914", set, NothingToPrepare, [](calendar::SorvContext& c, FrameCheck& check) {
          // The settings window as Analysis > Sorvane Analysis opens it.
          calendar::ShowAnalysisSettings(c);
          check.Check(c.analysis.zaziForm, "_as_opened");
        });
  }
}

/// The window's place from the bottom of the window manager's stack; the
/// stack's size for a window it does not list.
long StackPlace(const QWidget& window) {
  const std::vector<unsigned long> stack = qt_test::StackingOrder();
  return std::find(stack.begin(), stack.end(), window.winId()) - stack.begin();
}

// The individual exposure window stays above the settings window that
// shows it, also when a run brings the settings window forward as it ends,
// and its button brings it to the front again.
TEST(WindowManagerQtTest, Sorv914sIndividualWindowStaysAboveTheSettingsWindow) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<calendar::SorvContext>(host);
  calendar::AnalysisSetUp& a = context->analysis;
  FrameCheck check(host, "sorv914");
  calendar::ShowAnalysisSettings(*context);
  check.Check(a.zaziForm);
  a.zaziForm.txtAGM.SetText("Sample.AGM");
  a.zaziForm.cmdSingleInd.UserClick();
  check.Check(a.individualForm, "_from_the_settings");
  QWidget* settings = host.WindowOf(a.zaziForm);
  QWidget* individual = host.WindowOf(a.individualForm);
  ASSERT_NE(individual, nullptr);
  ASSERT_GT(StackPlace(*individual), StackPlace(*settings)) << "the individual window opened behind";
  a.zaziForm.Show();  // as the end of a run shows it
  QTest::qWait(300);  // the window manager restacks
  EXPECT_GT(StackPlace(*individual), StackPlace(*settings)) << "the run's end buried the individual window";
  a.zaziForm.cmdSingleInd.UserClick();
  QTest::qWait(300);
  EXPECT_GT(StackPlace(*individual), StackPlace(*settings)) << "chosen again, the individual window stays behind";
  EXPECT_EQ(host.screen().ActiveForm(), &a.individualForm);
  EXPECT_EQ(check.faults, std::vector<std::string>());
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

// The Weekly Calendar of varnel9 and sorv914, a reference window, is fixed
// size without minimise or maximise buttons: its hints to the window
// manager ask for a title bar with the close button alone, and the window
// manager offers no maximise or resize (openbox offers a minimise to every
// window, whatever its hints say).
TEST(WindowManagerQtTest, TheWeeklyCalendarIsAFixedWindowWithoutMinimiseOrMaximise) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  qtui::QtHost host;
  {
    common::frmCalendar calendar(host);
    FrameCheck check(host, "common");
    calendar.Show();
    check.Check(calendar);
    EXPECT_EQ(check.faults, std::vector<std::string>());
    QWidget* window = host.WindowOf(calendar);
    ASSERT_NE(window, nullptr);
    const std::string actions =
        qt_test::XTool("xprop", {"-id", QString::number(window->winId()), "_NET_WM_ALLOWED_ACTIONS"}).value_or("");
    EXPECT_NE(actions.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << actions;
    for (const char* offered : {"_NET_WM_ACTION_MAXIMIZE", "_NET_WM_ACTION_RESIZE"}) {
      EXPECT_EQ(actions.find(offered), std::string::npos) << actions;
    }
    // The Motif hints: flags, functions, decorations, as xprop prints them
    // ("= 0x3, 0x26, 0x3a, 0x0, 0x0").
    const std::string hints =
        qt_test::XTool("xprop", {"-id", QString::number(window->winId()), "_MOTIF_WM_HINTS"}).value_or("");
    std::vector<long> motif;
    for (size_t at = hints.find("0x"); at != std::string::npos; at = hints.find("0x", at + 2)) {
      motif.push_back(std::stol(hints.substr(at), nullptr, 16));
    }
    ASSERT_GE(motif.size(), 3u);
    constexpr long kMinimise = 8, kMaximise = 16, kMinimiseButton = 32, kMaximiseButton = 64;
    EXPECT_EQ(motif[1] & (kMinimise | kMaximise), 0) << "functions " << motif[1];
    EXPECT_EQ(motif[2] & (kMinimiseButton | kMaximiseButton), 0) << "decorations " << motif[2];
    calendar.Unload();
  }
}

TEST(WindowManagerQtTest, Distview3) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  for (int set : {1, 2}) qt_test::ExpectEveryFrameInsideTheScreen<distdoc::DistviewContext>("distview3", set);
}

TEST(WindowManagerQtTest, Tovex08) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  qt_test::ExpectEveryFrameInsideTheScreen<convert::ConvertContext>("tovex08", 2);
}

// Show RDL, then a click on the grid's quick-find box, which the list
// leaves in sight, as a person clicks with the window manager between: the
// list is the grid's transient and stays above it.
TEST(WindowManagerQtTest, TheDistributionListStaysAboveTheGridWhenThePersonClicksTheGrid) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<dietary::PelqContext>(host);
  dietary::PelqContext& c = *context;
  FrameCheck check(host, "pelqmain31");
  ShowResidueGrid(c);
  check.Check(c.gridForm);
  qt_test::Click(host.WidgetOf(c.gridForm.cmdShowDist));
  check.Check(c.rdlForm, "_before_the_click");
  QWidget* grid = host.WindowOf(c.gridForm);
  QWidget* list = host.WindowOf(c.rdlForm);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(qt_test::TransientFor(*list), grid->winId());
  // The list leaves the grid's buttons and find boxes in sight.
  QWidget* find = host.WidgetOf(c.gridForm.txtQuickFind);
  const QRect box(find->mapToGlobal(QPoint(0, 0)), find->size());
  EXPECT_FALSE(list->frameGeometry().intersects(box));
  ASSERT_TRUE(qt_test::PersonsClick(*find));
  EXPECT_TRUE(c.gridForm.txtQuickFind.HasFocus());
  const std::vector<unsigned long> stack = qt_test::StackingOrder();
  const auto gridAt = std::find(stack.begin(), stack.end(), grid->winId());
  const auto listAt = std::find(stack.begin(), stack.end(), list->winId());
  ASSERT_NE(gridAt, stack.end());
  ASSERT_NE(listAt, stack.end());
  EXPECT_GT(listAt - stack.begin(), gridAt - stack.begin()) << "the list is below the grid";
  if (const char* shots = std::getenv("SUITE_WINDOW_SHOTS")) {
    grid->screen()->grabWindow(0).save(QString(shots) + "/pelqmain31_frmRDL_after_the_grid_was_clicked.png");
  }
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

/// A window of one button, placed where the test says.
class frmButton : public ui::Form {
 public:
  frmButton(ui::Host& host, const std::string& name, int16_t left, int16_t top)
      : Form(host, name), left_(left), top_(top) {}
  ui::CommandButton cmdOK{*this, "cmdOK"};

 protected:
  void Design() override {
    SetCaption(Name());
    Move(left_, top_, 4500, 3000);
    cmdOK.SetCaption("OK");
    cmdOK.Move(120, 120, 1215, 495);
  }

 private:
  int16_t left_, top_;
};

// A window of its own (no owner) that the person buried with a click on
// another window of the program comes to the front when the program shows
// it again, as a menu that chooses an open window does.
TEST(WindowManagerQtTest, AWindowShownAgainComesInFrontOfTheWindowThePersonClicked) {
  SKIP_WITHOUT_A_WINDOW_MANAGER();
  qtui::QtHost host;
  {
    frmButton editor(host, "frmEditor", 0, 0);
    frmButton route(host, "frmRoute", 1500, 1500);
    editor.Show();
    route.Show();
    QWidget* below = host.WindowOf(editor);
    QWidget* above = host.WindowOf(route);
    // A window's place from the bottom of the stack; the stack's size for
    // none, or for a window the window manager does not list yet.
    const auto stackPlace = [](const QWidget* w) {
      const std::vector<unsigned long> stack = qt_test::StackingOrder();
      return std::find(stack.begin(), stack.end(), w ? w->winId() : 0) - stack.begin();
    };
    // The window manager frames, places and stacks both first (bounded
    // waits).
    ASSERT_TRUE(QTest::qWaitForWindowExposed(below));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(above));
    for (int i = 0; i < 30 && (stackPlace(below) == stackPlace(nullptr) || stackPlace(above) == stackPlace(nullptr));
         ++i) {
      QTest::qWait(100);
    }
    // A click on the editor's background: the window manager raises it.
    ASSERT_TRUE(qt_test::PersonsClick(*below));
    ASSERT_GT(stackPlace(below), stackPlace(above)) << "the click did not bring the editor forward";
    route.Show();
    QTest::qWait(300);  // the window manager restacks
    EXPECT_GT(stackPlace(above), stackPlace(below)) << "the window shown again stays behind";
    route.Unload();
    editor.Unload();
  }
}

}  // namespace
