// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/convert/qt/tovex08_set*_*.png).
#include <gtest/gtest.h>

#include "convert/ConvertContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace convert {
namespace {

// The converter runs only in a two-day survey installation (data set 2);
// elsewhere it ends before its window opens.
TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<ConvertContext>(TEST_BINARY_DIR "/tests/convert/qt/tovex08", {}, {2});
}

}  // namespace
}  // namespace convert
