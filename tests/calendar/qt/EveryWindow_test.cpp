// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// two captions over one another, no control outside its window or its
// frame, with screenshots for a person to look at
// (build/tests/calendar/qt/sorv914_set*_*.png, sorv914_settings_*.png).
#include <gtest/gtest.h>

#include <QApplication>

#include "calendar/SorvContext.h"
#include "calendar/shell/AnalysisSide.h"
#include "platform/qt/Fonts.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace calendar {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  // The generator choice's frame is never shown: no code shows it.
  qt_test::ExpectEveryWindowWhole<SorvContext>(TEST_BINARY_DIR "/tests/calendar/qt/sorv914", {"frmZaZi.FraRNG"});
}

// The settings window's toxicity rows show and hide with non-dietary
// analysis and self-calibration: in each of the four states every caption
// is whole, clear of the others, and those of the toxicity and report rows
// at their control's own font.
TEST(EveryWindowQtTest, TheSettingsWindowIsWholeWithEveryChoiceOfItsRows) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<SorvContext>(host);
  ShowAnalysisSettings(*context);
  frmZaZi& zazi = context->analysis.zaziForm;
  // Ticked as a recalled run ticks it: no master list is asked for.
  context->analysis.state.g_RecallingRunParameters = 1;
  for (const bool nonDietary : {false, true}) {
    for (const bool selfCal : {true, false}) {
      const std::string state = std::string("nondietary_") + (nonDietary ? "on" : "off") + "_selfcal_" +
                                (selfCal ? "on" : "off");
      SCOPED_TRACE(state);
      zazi.chkNonDietary.SetValue(nonDietary ? ui::vbChecked : ui::vbUnchecked);
      zazi.chkSelfCal.SetValue(selfCal ? ui::vbChecked : ui::vbUnchecked);
      QApplication::processEvents();
      QWidget* window = host.WindowOf(zazi);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(qt_test::CutCaptions(*window, true), std::vector<std::string>());
      EXPECT_EQ(qt_test::OverlappingCaptions(*window), std::vector<std::string>());
      EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>());
      for (ui::Control* c : zazi.controls()) {
        QWidget* w = host.WidgetOf(*c);
        if ((c->Container() != &zazi.Frame7 && c->Container() != &zazi.Frame8) || !w || !w->isVisibleTo(window)) {
          continue;
        }
        EXPECT_EQ(w->font().pointSizeF(), qtui::ScreenFont(c->FontName(), c->FontSize(), c->FontBold()).pointSizeF())
            << c->Name();
      }
      window->grab().save(QString::fromStdString(TEST_BINARY_DIR "/tests/calendar/qt/sorv914_settings_" + state + ".png"));
    }
  }
  // The report rows with every name box and button their choices show:
  // no caption under a box.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&zazi.lblSPD2, &zazi.txtSPD, &zazi.lblPlotFN,
                                                            &zazi.txtPlotFN, &zazi.cmdCEC, &zazi.lblDataDump,
                                                            &zazi.txtDataDump}) {
    c->SetVisible(true);
  }
  QApplication::processEvents();
  QWidget* window = host.WindowOf(zazi);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qt_test::CaptionsUnderBoxes(*window), std::vector<std::string>());
  EXPECT_EQ(qt_test::OverlappingCaptions(*window), std::vector<std::string>());
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>());
  window->grab().save(QString::fromStdString(TEST_BINARY_DIR "/tests/calendar/qt/sorv914_settings_reports_shown.png"));
  context->analysis.state.g_RecallingRunParameters = 0;
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

}  // namespace
}  // namespace calendar
