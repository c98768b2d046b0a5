// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/calendar/qt/sorv914_set*_*.png).
#include <gtest/gtest.h>

#include "calendar/SorvContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace calendar {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  // The generator choice's frame is never shown: no code shows it.
  qt_test::ExpectEveryWindowWhole<SorvContext>(TEST_BINARY_DIR "/tests/calendar/qt/sorv914", {"frmZaZi.FraRNG"});
}

}  // namespace
}  // namespace calendar
