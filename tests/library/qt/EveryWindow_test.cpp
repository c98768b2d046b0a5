// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/library/qt/shelvo9_set*_*.png).
#include <gtest/gtest.h>

#include "library/ShelvoContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace library {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<ShelvoContext>(TEST_BINARY_DIR "/tests/library/qt/shelvo9");
}

}  // namespace
}  // namespace library
