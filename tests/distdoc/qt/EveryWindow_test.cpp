// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/distdoc/qt/distview3_set*_*.png).
#include <gtest/gtest.h>

#include "distdoc/DistviewContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace distdoc {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<DistviewContext>(TEST_BINARY_DIR "/tests/distdoc/qt/distview3");
}

}  // namespace
}  // namespace distdoc
