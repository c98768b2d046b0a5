// Every window of the program on the Qt host, offscreen, its hidden
// panels shown: no caption cut by its control, its frame or its window, no
// control outside its window or its frame, with screenshots for a person to
// look at (build/tests/treatment/qt/varnel9_set*_*.png).
#include <gtest/gtest.h>

#include "treatment/VarnelContext.h"
#include "tests/platform/qt/EveryWindow.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/treatment/VarnelScript.h"

namespace treatment {
namespace {

TEST(EveryWindowQtTest, EveryCaptionAndControlIsWhole) {
  qt_test::ExpectEveryWindowWhole<VarnelContext>(TEST_BINARY_DIR "/tests/treatment/qt/varnel9",
                                            [](const testing_support::TempInstallation& folder) { WriteCalendarProgram(folder.folder()); });
}

}  // namespace
}  // namespace treatment
