// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/chronic/qt/tarro31_set*_*.png).
#include <gtest/gtest.h>

#include "chronic/ChronicContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace chronic {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<ChronicContext>(TEST_BINARY_DIR "/tests/chronic/qt/tarro31");
}

}  // namespace
}  // namespace chronic
