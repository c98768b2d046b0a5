// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/acute/qt/kavrin31_set*_*.png).
#include <gtest/gtest.h>

#include "acute/AcuteContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace acute {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<AcuteContext>(TEST_BINARY_DIR "/tests/acute/qt/kavrin31");
}

}  // namespace
}  // namespace acute
