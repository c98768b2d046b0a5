// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/acute/qt/kavrin31_set*_*.png, kavrin31_foods_frame.png).
#include <gtest/gtest.h>

#include <QApplication>

#include "acute/AcuteContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace acute {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<AcuteContext>(TEST_BINARY_DIR "/tests/acute/qt/kavrin31");
}

// The foods frame with every control it can show, as selecting "Eating
// Occasion" and ticking "Residue Reversal" show them: each caption whole
// and clear of the others, and every caption of the window (the options and
// the half-life label among them) at its control's own font.
TEST(EveryWindowQtTest, TheFoodsFrameKeepsItsCaptionsWholeAtTheirFont) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<AcuteContext>(host);
  frmAcute& form = context->acuteForm;
  form.Show();
  form.fraLineItem.SetVisible(true);
  form.optLineItem.SetValue(true);
  form.chkReversal.SetValue(ui::vbChecked);
  QApplication::processEvents();
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(host.WidgetOf(form.txtHalfLife)->isVisibleTo(window));
  EXPECT_EQ(qt_test::CutCaptions(*window, true), std::vector<std::string>());
  EXPECT_EQ(qt_test::OverlappingCaptions(*window), std::vector<std::string>());
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>());
  EXPECT_EQ(qt_test::ShrunkCaptions(host, form, *window), std::vector<std::string>());
  window->grab().save(QString::fromStdString(TEST_BINARY_DIR "/tests/acute/qt/kavrin31_foods_frame.png"));
  form.SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace acute
