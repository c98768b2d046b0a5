/*
 * Runs the quick find boxes over a library of three records and checks which record each search
 * makes current. A search starts with Enter in its box, or with a double click in the group box,
 * and a hit loads the record into the entry frame. Repeated group searches go on from the last
 * position, so their order matters within a test.
 */
#include <gtest/gtest.h>

#include "tests/library/ShelvoFixture.h"

namespace library {
namespace {

class FindTest : public ShelvoFixture {
 protected:
  void Library(const std::string& script) {
    Start(script);
    Put(2, 0, 1);
    Put(5, 0, 2);
    Put(9, 0, 3);
    // The codes are chosen so that "a" matches records 2 and 9 but not 5.
    lib().g_LibGroup[2] = "A";
    lib().g_LibGroup[5] = "B";
    lib().g_LibGroup[9] = "AB";
    lib().g_LibRecDoc[5] = "measured in the field";
    lib().g_LibSource[9] = "epa";
    Open();
  }
  void Enter(ui::TextBox& box, const std::string& text) {
    box.UserType(text);
    Enter(box);
  }
  // Enter again: the focus goes back to the box first, as `key` does.
  void Enter(ui::TextBox& box) {
    box.UserFocus();
    box.UserKey(ui::vbKeyReturn, 0, ui::vbKeyReturn);
  }
};

TEST_F(FindTest, GroupCodesAreFoundInTurn) {
  Library("answer OK\n");
  Enter(w().txtQFGroup, "a");
  EXPECT_EQ(w().m_CurrentRecord, 2);
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #2");
  // Case is ignored and part of a code is enough, so "a" finds "AB" next.
  Enter(w().txtQFGroup);
  EXPECT_EQ(w().m_CurrentRecord, 9);
  w().txtQFGroup.UserDblClick();
  // Record 9 was the last match, so the search comes round to 2.
  EXPECT_EQ(w().m_CurrentRecord, 2);
  Click(5);
  Enter(w().txtQFGroup, "c");
  EXPECT_EQ(Transcript(),
            "box \"Text Search\" exclamation [OK]: No instances of this Group Code found in Group Code column.\n"
            "answer OK\n");
  // A failed search leaves the position at 5, the record clicked before it.
  EXPECT_EQ(w().m_QFGroupPos, 5);
}

TEST_F(FindTest, TextInTheDocumentationFindsItsRecord) {
  Library("");
  Enter(w().txtQFDoc, "FIELD");
  EXPECT_EQ(w().m_CurrentRecord, 5);
  EXPECT_EQ(w().grdLib.Row(), 5);
  Enter(w().txtQFSource, "EPA");
  EXPECT_EQ(w().m_CurrentRecord, 9);
  Enter(w().txtQFDoc, "   ");  // blanks: nothing happens
  EXPECT_EQ(w().m_CurrentRecord, 9);
}

TEST_F(FindTest, RecordNumbers) {
  Library("answer OK\nanswer OK\n");
  // 0 and 1001 lie just outside the valid range of 1 to 1000.
  Enter(w().txtQFRec, "0");
  Enter(w().txtQFRec, "1001");
  const std::string warning =
      "box \"Quick Find\" exclamation [OK]: Quick Find Record # must be > 0 and <= 1000\nanswer OK\n";
  EXPECT_EQ(Transcript(), warning + warning);
  Enter(w().txtQFRec, "abc");
  Enter(w().txtQFRec, "2.5");
  EXPECT_EQ(w().m_CurrentRecord, 2);
  Enter(w().txtQFRec, "37");
  EXPECT_EQ(w().m_CurrentRecord, 37);
  EXPECT_EQ(w().fraDataEntry.Caption(), "Record #37");
  // The found row is shown with nine rows above it: 37 - 9 = 28.
  EXPECT_EQ(w().grdLib.TopRow(), 28);
}

}  // namespace
}  // namespace library
