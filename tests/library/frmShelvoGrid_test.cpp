/*
 * Checks how the library grid is laid out, with one row per record number or closed up, and how
 * help texts reach the viewer. The grid tests write the tables directly and call FillLibraryGrid
 * or click the Close Up menu, then read back cell texts and g_RowOfRecord, which maps a record to
 * its row. They have a fixture of their own because the host must look into the context to see the
 * stand-by window during a fill.
 */
#include <gtest/gtest.h>

#include "library/ShelvoContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace library {
namespace {

// A scripted host that notes whether the stand-by window was up at any
// DoEvents.
class StandByProbe : public ui::ScriptedHost {
 public:
  explicit StandByProbe(std::string_view script) : ui::ScriptedHost(script) {}
  void DoEvents() override {
    // The host exists before the context, so cx may still be null here; Loaded is asked before
    // Visible so that an unloaded window is not queried.
    if (cx && cx->standBy.Loaded() && cx->standBy.Visible()) standByShown = true;
    ui::ScriptedHost::DoEvents();
  }
  ShelvoContext* cx = nullptr;
  // Once true it stays true, so a test has to check the case without the window first.
  bool standByShown = false;
};

class LibraryGridTest : public ::testing::Test {
 protected:
  LibraryGridTest() : cx_(host_) {
    host_.cx = &cx_;
    StartShelvo(cx_);
    SizeRecordTables(cx_.lib);
    // Type 0 is a real type, so unused records need the kEmpty mark to show as blank rows.
    for (int r = 1; r <= kMaxRecords; ++r) cx_.lib.g_LibType[r] = kEmpty;
    cx_.lib.g_LibOpen = 1;
  }

  void Put(int r, int16_t type, float p1, float p2 = 0, float p3 = 0) {
    cx_.lib.g_LibType[r] = type;
    cx_.lib.g_LibParam[r] = {0, p1, p2, p3};
    cx_.lib.g_LibDesc[r] = "record " + std::to_string(r);
    if (r > cx_.lib.g_HighestRecord) cx_.lib.g_HighestRecord = static_cast<int16_t>(r);
  }
  // The columns in order: number, description, type, three parameters, group code, source and
  // extract mark.
  std::string Row(int row) {
    std::string out;
    for (int c = 0; c <= 8; ++c) out += (c ? "|" : "") + grid().TextMatrix(row, c);
    return out;
  }
  ui::FlexGrid& grid() { return cx_.shelvo.grdLib; }

  testing_support::TempInstallation installation_;
  // Declared before cx_, which refers to it: it is built first and destroyed last.
  StandByProbe host_{""};
  ShelvoContext cx_;
};

TEST_F(LibraryGridTest, CellTexts) {
  Put(1, 0, 0);
  Put(2, 4, .25f, 0, 1e-5f);
  Put(3, 6, 0, 0, 0);
  cx_.lib.g_LibFileRef[3] = "Contact1.CDF";
  cx_.lib.g_LibGroup[3] = "G";
  cx_.lib.g_LibSource[3] = "S";
  Put(5, 13, 0, 7);
  cx_.lib.g_LibFileRef[5] = "Other.SCN";
  cx_.shelvo.FillLibraryGrid(0);
  // A type 0 record shows its value even when it is 0, whereas the zero second parameter of record
  // 2 is left blank.
  EXPECT_EQ(Row(1), "1|record 1|0|0|||||");
  EXPECT_EQ(Row(2), "2|record 2|4|.25||1E-05|||");
  // Types 6 and 13 show their file name in place of the first parameter.
  EXPECT_EQ(Row(3), "3|record 3|6|Contact1.CDF|||G|S|");
  EXPECT_EQ(Row(4), "4||||||||");
  EXPECT_EQ(Row(5), "5|record 5|13|Other.SCN|7||||");
  EXPECT_EQ(Row(1000), "1000||||||||");
  EXPECT_EQ(grid().Rows(), 1001);
}

TEST_F(LibraryGridTest, CloseUpMovesRecordsUpAndBlanksTheOldRows) {
  Put(3, 0, 1);
  Put(7, 0, 2);
  cx_.shelvo.FillLibraryGrid(0);
  cx_.shelvo.FillLibraryGrid(1);
  // Only gaps below the highest record close: 1, 2, 4, 5 and 6 lose their rows, so 1001 - 5 = 996
  // remain with the header. Empty numbers from 8 up keep a row for new records.
  EXPECT_EQ(grid().Rows(), 996);
  EXPECT_EQ(Row(1), "3|record 3|0|1|||||");
  EXPECT_EQ(Row(2), "7|record 7|0|2|||||");
  EXPECT_EQ(Row(3), "8||||||||");
  // Row 7 used to show record 7; it must now be blank and numbered 7 + 5 = 12.
  EXPECT_EQ(Row(7), "12||||||||");
  EXPECT_EQ(Row(995), "1000||||||||");
  const auto& rows = cx_.lib.g_RowOfRecord;
  EXPECT_EQ(rows[3], 1);
  EXPECT_EQ(rows[7], 2);
  // 0 means that the record has no row in this layout.
  EXPECT_EQ(rows[1], 0);
  EXPECT_EQ(rows[5], 0);
  EXPECT_EQ(rows[8], 3);
  EXPECT_EQ(rows[1000], 995);
}

TEST_F(LibraryGridTest, AnEmptyLibraryHasOneRowPerNumberInBothLayouts) {
  for (int16_t compact : {0, 1}) {
    cx_.shelvo.FillLibraryGrid(compact);
    // Without a highest record there are no gaps to close, so the closed-up layout equals the full
    // one: a header and 1000 rows.
    EXPECT_EQ(grid().Rows(), 1001);
    for (int r : {1, 500, 1000}) EXPECT_EQ(cx_.lib.g_RowOfRecord[r], r);
  }
}

TEST_F(LibraryGridTest, TheMenuKeepsTheCurrentRecordTintedAndInView) {
  Put(3, 0, 1);
  Put(7, 0, 2);
  for (int r = 40; r <= 70; ++r) Put(r, 0, 1);
  cx_.shelvo.FillLibraryGrid(0);
  frmShelvo& w = cx_.shelvo;
  // Record and row are set together, as they agree in the full layout; after the menu click the
  // row has to follow the record.
  w.m_CurrentRecord = 7;
  w.m_CurrentRow = 7;
  w.mnuCloseUP.UserClick();
  EXPECT_TRUE(w.mnuCloseUP.Checked());
  EXPECT_EQ(w.m_CurrentRow, 2);
  EXPECT_EQ(grid().Row(), 2);
  EXPECT_EQ(grid().TopRow(), 1);
  EXPECT_EQ(grid().BackColorAt(2, 5), kSelectionColor);
  // Records 3 and 7 take rows 1 and 2, and 40 to 62 are 23 more, hence row 25. The first of the
  // two clicks opens the rows out, the second closes them up again.
  w.m_CurrentRecord = 62;  // on row 25 once closed up
  w.mnuCloseUP.UserClick();
  w.mnuCloseUP.UserClick();
  EXPECT_EQ(grid().Row(), 25);
  // Nine rows stay in view above the current one, 25 - 9 = 16; for row 2 the top is held at 1.
  EXPECT_EQ(grid().TopRow(), 16);
  w.mnuCloseUP.UserClick();
  EXPECT_FALSE(w.mnuCloseUP.Checked());
  EXPECT_EQ(grid().Rows(), 1001);
  EXPECT_EQ(grid().Row(), 62);
}

TEST_F(LibraryGridTest, TheStandByWindowShowsAboveAHundredRecords) {
  Put(100, 0, 1);
  cx_.shelvo.FillLibraryGrid(0);
  EXPECT_FALSE(host_.standByShown);
  // Just two records are in use by now, so it is the highest number, not the count, that has to
  // pass 100.
  Put(101, 0, 1);
  cx_.shelvo.FillLibraryGrid(0);
  EXPECT_TRUE(host_.standByShown);
  EXPECT_FALSE(cx_.standBy.Visible());
}

TEST_F(LibraryGridTest, CloseUpNeedsALibrary) {
  cx_.lib.g_LibOpen = 0;
  // The fixture's host has an empty script, so a host that can answer the box is needed here.
  ui::ScriptedHost host("answer OK\n");
  ShelvoContext cx(host);
  StartShelvo(cx);
  cx.shelvo.mnuCloseUP.UserClick();
  EXPECT_EQ(host.Transcript(),
            "box \"Close Up Rows\" information [OK]: No Library File is currently open.\nanswer OK\n");
  EXPECT_FALSE(cx.shelvo.mnuCloseUP.Checked());
}

TEST(LibraryViewsTest, UnitsAndHelpFilesShowInTheViewer) {
  testing_support::TempInstallation installation;
  // Taking the file away makes the first click fail; the viewer must then stay unloaded.
  std::filesystem::remove(installation.folder() / "ContUnit.rtf");
  ui::ScriptedHost host("answer OK\n");
  ShelvoContext cx(host);
  StartShelvo(cx);
  cx.shelvo.mnuContactUnits.UserClick();
  EXPECT_EQ(host.Transcript(),
            "box \"Contact Units\" exclamation [OK]: Can't find file 'ContUnit.rtf' in current directory. This file "
            "is needed to display units\nanswer OK\n");
  EXPECT_FALSE(cx.report3.Loaded());

  cx.shelvo.mnuMenuBar.UserClick();
  common::frmReport2& viewer = cx.report3;
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), "Library Manager Help: Menu Bar");
  EXPECT_EQ(viewer.Width(), 12000);
  EXPECT_EQ(viewer.Height(), 9000);
  EXPECT_EQ(viewer.rtbreport.FontName(), "Times New Roman");
  EXPECT_EQ(viewer.rtbreport.Text(), "The menu bar: File, View, Show Units and Help.\r\n");
  EXPECT_EQ(viewer.Owner(), &cx.shelvo);
  cx.shelvo.mnuResidueUnits.UserClick();  // the same window, a new text
  EXPECT_EQ(viewer.Caption(), "Residue Units");
  EXPECT_EQ(viewer.Width(), 10000);
  // The search starts past the box that opens the transcript, so any hit would be a second
  // message.
  EXPECT_EQ(host.Transcript().find("box", 10), std::string::npos);
}

}  // namespace
}  // namespace library
