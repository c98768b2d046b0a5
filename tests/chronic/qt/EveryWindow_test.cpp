// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/chronic/qt/tarro31_set*_*.png).
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "chronic/ChronicContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace chronic {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<ChronicContext>(TEST_BINARY_DIR "/tests/chronic/qt/tarro31");
}

// The report viewer opens on line 1 with its scroll bar's thumb at the top,
// from the first time it is drawn (tarro31_viewer.png).
TEST(ReportViewerQtTest, TheScrollBarStartsAtTheTop) {
  testing_support::TempInstallation folder(2);
  qtui::QtHost host;
  auto context = std::make_unique<ChronicContext>(host);
  std::string text;
  for (int line = 1; line <= 400; ++line) text += "report line " + std::to_string(line) + "\r\n";
  {
    std::ofstream("viewer.txt", std::ios::binary) << text;
  }
  ASSERT_TRUE(context->reportForm.ShowFileWithoutWaiting("viewer.txt", nullptr));
  QWidget* window = host.WindowOf(context->reportForm);
  ASSERT_NE(window, nullptr);
  const QImage first = window->grab().toImage();  // the first draw
  first.save(QString::fromUtf8(TEST_BINARY_DIR "/tests/chronic/qt/tarro31_viewer.png"));
  auto* view = qobject_cast<QPlainTextEdit*>(host.WidgetOf(context->reportForm.rtbreport));
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  QApplication::processEvents();
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  context->reportForm.SetVisible(false);
  context.reset();
}

}  // namespace
}  // namespace chronic
