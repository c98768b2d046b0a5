// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// two captions over one another, no control outside its window or its
// frame, with screenshots for a person to look at
// (build/tests/dietary/qt/pelqmain31_set*_*.png).
#include <gtest/gtest.h>

#include "dietary/PelqContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"

namespace dietary {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<PelqContext>(TEST_BINARY_DIR "/tests/dietary/qt/pelqmain31");
}

}  // namespace
}  // namespace dietary
