// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/matching/qt/menumatch2_set*_*.png).
#include <gtest/gtest.h>

#include "matching/MatchContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace matching {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<MatchContext>(TEST_BINARY_DIR "/tests/matching/qt/menumatch2", {}, {2});
}

}  // namespace
}  // namespace matching
