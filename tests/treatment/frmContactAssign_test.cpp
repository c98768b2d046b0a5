// The contact index assignments of the route scenario window, on the
// sample's dermal route: populations 1, 2, 4 and 6 (rows 3, 4, 6, 8), the
// applicator (row 9), the contact library Dermal.SCN of records 1 to 3.
#include <gtest/gtest.h>

#include "tests/treatment/RouteWindow.h"

namespace treatment {
namespace {

// An index row is the population number plus 2, because row 1 holds the thru weeks and row 2 the
// separator. Fill writes just these rows, so a population added to the route needs its row here
// too.
const int32_t kRows[] = {3, 4, 6, 8, 9};

// The script holds the user's replies in the order the window asks for them. Tests that expect no
// box leave it empty.
struct Dermal : RouteWindow {
  explicit Dermal(const std::string& script = "") : RouteWindow(script) { Route(kDermal); }
  /// Thru weeks and the same index under each in every used row.
  void Fill(const std::vector<std::string>& weeks, const std::string& index = "1") {
    // The index is repeated once for each week given, blank weeks included, so every column that
    // Fill writes a week for also has an index beneath it.
    ThruWeeks(weeks);
    for (int32_t row : kRows) ContactRow(row, std::vector<std::string>(weeks.size(), index));
  }
  // Returns just what this one read wrote. The transcript's length is noted first, so text from
  // opening the route does not count, and error is reset so that a nonzero value comes from this
  // call. An empty result means that no box was shown.
  std::string Read(int16_t& error) {
    const size_t from = host->Transcript().size();
    error = 0;
    w().readcontactschedule(error);
    return host->Transcript().substr(from);
  }
  const auto& m() { return model(); }
};

const char* const kOrder =
    "The 'thru week' entries under Contact Index Assignment for this schedule has a problem. Each subsequent week "
    "must have a value greater than the week before. The highest week value cannot exceed 52.";

TEST(frmContactAssignTest, ThruWeeksMakeThePeriods) {
  Dermal run;
  // Leftovers are planted beyond the three periods entered: period 4 of population 1 and period 5
  // of the applicator. The zeros expected below show that reading clears the unused periods as
  // well as writing the used ones.
  run.model().g_ContactIndex[kDermal][1][1][4] = 9;
  run.model().g_ApplicatorContactIndex[kDermal][1][5] = 9;
  run.Fill({"10", "30", "52"});
  int16_t error = 0;
  EXPECT_EQ(run.Read(error), "");
  EXPECT_EQ(error, 0);
  const TreatmentModel& m = run.model();
  EXPECT_EQ(m.g_NumContactPeriods[kDermal][1], 3);
  EXPECT_EQ(m.g_ContactThruWeek[kDermal][1][3], 52);
  EXPECT_EQ(m.g_ContactIndex[kDermal][1][6][3], 1);
  EXPECT_EQ(m.g_ContactIndex[kDermal][1][1][4], 0);
  EXPECT_EQ(m.g_ApplicatorContactIndex[kDermal][1][5], 0);
  // A gap closes up: the indices under 52 are period 2's.
  Dermal gap;
  gap.Fill({"10", "", "52"});
  // Column 2 is blank in both rows, so column 3 supplies week 52 and index 3 to period 2.
  gap.ContactRow(3, {"2", "", "3"});
  EXPECT_EQ(gap.Read(error), "");
  EXPECT_EQ(gap.model().g_NumContactPeriods[kDermal][1], 2);
  EXPECT_EQ(gap.model().g_ContactThruWeek[kDermal][1][2], 52);
  EXPECT_EQ(gap.model().g_ContactIndex[kDermal][1][1][2], 3);
}

TEST(frmContactAssignTest, RefusedThruWeeks) {
  // Col is the column the refused entry leaves the cursor in, and stored the number of periods the
  // model then has. For {20, 10} the second week is not above the first: the cursor stands on
  // column 2 and the count is 2, the refused period included. "abc" gives no week at all, so the
  // count is 0.
  const struct {
    std::vector<std::string> weeks;
    const char* title;
    const char* icon;
    std::string message;
    int32_t col;
    int16_t stored;
  } kCases[] = {
      {{"20", "10"}, "Warning!", "none [OK]", kOrder, 2, 2},
      {{"53"}, "Warning!", "none [OK]", kOrder, 1, 1},
      {{"70000"}, "Warning!", "none [OK]", kOrder, 1, 1},  // beyond 16 bits: above 52
      {{"abc"}, "Invalid Contact periods", "information [OK]",
       "In the 'week #' row under Contact Index Assignments, at least one contact period must be defined. This "
       "requires that the first 'thru week' cell be set to some weekly value (1-52).\\nThe contact functions indexed "
       "below this weekly value will be applied from the beginning of the year up to that week, with no contact "
       "following unless further periods are defined.",
       1, 0},
  };
  for (const auto& c : kCases) {
    // Each case gets a new window and one answer. The transcript echoes the answer after the box,
    // hence the trailing "answer OK" in the expected text.
    Dermal run("answer OK\n");
    run.Fill(c.weeks);
    int16_t error = 0;
    EXPECT_EQ(run.Read(error), Box(c.title, c.icon, c.message) + "answer OK\n") << c.weeks[0];
    EXPECT_EQ(error, 1);
    EXPECT_EQ(run.model().g_NumContactPeriods[kDermal][1], c.stored);
    EXPECT_EQ(run.w().grdConPtr.Row(), 1);
    EXPECT_EQ(run.w().grdConPtr.Col(), c.col);
    EXPECT_TRUE(run.w().grdConPtr.HasFocus());
  }
}

TEST(frmContactAssignTest, IndicesMustNameRecordsOfTheLibrary) {
  const char* const kCdf =
      "the CDF file referenced by index must have the extension 'CDF' in the Residue Function Library. ";
  // Row is the single row given a bad index, and also where the cursor must end. A blank cell and
  // a negative number are both reported as index 0. The icon differs by fault: none for a record
  // that does not exist, information for the rest.
  const struct {
    int32_t row;
    const char* index;
    const char* icon;
    std::string message;
  } kCases[] = {
      {4, "", "information [OK]",
       "Under Contact Index Assignments, for population Child 1-3, you cannot set contact indices to 0 for declared "
       "age groups."},
      {3, "7", "none [OK]",
       "Under Contact Index Assignments, for population Infants the contact index 7 is invalid. There is no "
       "corresponding distribution in the Contact Function Library."},
      {3, "4", "none [OK]",  // a gap in the record numbers
       "Under Contact Index Assignments, for population Infants the contact index 4 is invalid. There is no "
       "corresponding distribution in the Contact Function Library."},
      {6, "2", "information [OK]", std::string("Under Contact Index Assignments, for population Child 7-12, ") + kCdf},
      {9, "-3", "information [OK]", "Under Contact Index Assignments, for applicator contact, you cannot set contact "
                                    "index to 0."},
      {9, "2", "information [OK]", std::string("Under Contact Index Assignments, for applicator contact, ") + kCdf},
      {9, "70000", "none [OK]",
       "Under Contact Index Assignments, for applicator contact, the contact index 70000 is invalid. There is no "
       "corresponding distribution in the Contact Function Library."},
      {8, "3", "information [OK]",
       "Under Contact Index Assignments, for population Adult 18+, the CDF file referenced by index must have the "
       "extension 'SRS' or 'SCN' in the Residue Function Library. "},
  };
  for (const auto& c : kCases) {
    Dermal run("answer OK\n");
    // Records 1, 2, 3, 5: 2 a CDF file named .RDF, 3 another library's record.
    run.Library(1, {1, 2, 3, 5}, {0, 6, 13, 0}, {"", "Contact1.RDF", "Sample.MRS", ""});
    // Record 1 has type 0 and no file, so it is accepted in all rows; the single box must come
    // from the row overwritten next.
    run.Fill({"52"});
    run.ContactRow(c.row, {c.index});
    int16_t error = 0;
    EXPECT_EQ(run.Read(error), Box("Warning", c.icon, c.message) + "answer OK\n") << c.row << " " << c.index;
    EXPECT_EQ(run.w().grdConPtr.Row(), c.row);
  }
  // File names are compared in capitals.
  Dermal run;
  // Type 6 needs the CDF extension and type 13 needs SRS or SCN. Both names are in small letters
  // here, so this read succeeds only if case is ignored.
  run.Library(1, {1, 2, 3}, {0, 6, 13}, {"", "contact1.cdf", "other.scn"});
  run.Fill({"52"}, "2");
  run.ContactRow(8, {"3"});
  int16_t error = 0;
  EXPECT_EQ(run.Read(error), "");
  EXPECT_EQ(run.model().g_ContactIndex[kDermal][1][6][1], 3);
}

TEST(frmContactAssignTest, TheApplicatorRowIsReadWhenAdultsAreIncluded) {
  Dermal run;
  run.main().chkPop(5).SetValue(ui::vbUnchecked);
  // The constructor opened the route while the box was still ticked, so the route is opened again
  // after the change.
  run.Route(kDermal);
  run.Fill({"52"});
  // Index 7 is not in the library and would bring up a box if the row were read. The 3 planted in
  // the model must still go to 0, so an unread applicator row leaves no old index behind.
  run.ContactRow(9, {"7"});
  run.model().g_ApplicatorContactIndex[kDermal][1][1] = 3;
  int16_t error = 0;
  EXPECT_EQ(run.Read(error), "");
  EXPECT_EQ(run.model().g_ApplicatorContactIndex[kDermal][1][1], 0);
}

TEST(frmContactAssignTest, TheWeekendSetIsStoredWhenItIsLeft) {
  Dermal run("answer OK\n");
  frmContact& w = run.w();
  w.optContactWeekend.SetValue(true);
  EXPECT_TRUE(w.cmdContactWeekend.Visible());
  EXPECT_EQ(w.lblWeekend.Caption(), "Week Days Only");
  // An invalid weekday set: refused, still on screen.
  run.ThruWeeks({"60"});
  // The button stores the set on screen before it changes over. Week 60 is above 52, so the store
  // fails and the weekday set stays; this uses up the script's one answer.
  w.cmdContactWeekend.UserClick();
  EXPECT_EQ(run.state().g_WeekendSetOnForm, 0);
  run.Fill({"26", "52"});
  w.cmdContactWeekend.UserClick();
  EXPECT_EQ(run.state().g_WeekendSetOnForm, 1);
  EXPECT_EQ(w.lblWeekend.Caption(), "Weekends Only");
  EXPECT_EQ(w.cmdContactWeekend.Caption(), "Show WeekDays");
  EXPECT_EQ(w.grdConPtr.TextMatrix(1, 1), "");
  // Storing the weekday set does not change the mode. It becomes 1 further down, once the weekend
  // set has been stored too.
  EXPECT_EQ(run.model().g_ContactWeekMode[kDermal], 0);
  run.Fill({"52"}, "2");
  w.cmdContactWeekend.UserClick();
  EXPECT_EQ(run.model().g_ContactWeekMode[kDermal], 1);
  // The second subscript is the set: 1 for weekdays, 2 for weekends. The form's own flag counts
  // the same two as 0 and 1.
  EXPECT_EQ(run.model().g_ContactIndex[kDermal][2][1][1], 2);
  EXPECT_EQ(w.grdConPtr.TextMatrix(1, 2), "52");  // set 1 back on screen
  // "All Week": one set again.
  w.optContactWeek.SetValue(true);
  EXPECT_EQ(run.model().g_ContactWeekMode[kDermal], 0);
  EXPECT_FALSE(w.cmdContactWeekend.Visible());
}

TEST(frmContactAssignTest, ChoosingWeekdaysAloneKeepsTheWeekMode) {
  Dermal run;
  // The option alone stores nothing for the weekend. Exit then saves the weekday set without a
  // box, and the mode stays 0.
  run.w().optContactWeekend.SetValue(true);
  run.w().cmdExit.UserClick();
  EXPECT_FALSE(run.w().Visible());
  EXPECT_EQ(run.model().g_ContactWeekMode[kDermal], 0);
}

TEST(frmContactAssignTest, TheEditBoxKeepsWhatWasTyped) {
  // Escape closes the box but leaves 12 in the cell. The key 7 on the grid then starts a new entry
  // that replaces it, and Down stores the 7 and moves on to row 4.
  Dermal run(
      "cell frmContact.grdConPtr 2 1\n"
      "cell frmContact.grdConPtr 2 1\n"  // the separator row never opens the box
      "cell frmContact.grdConPtr 3 1\n"
      "cell frmContact.grdConPtr 3 1\n"
      "type frmContact.txtEdit3 \"12\"\n"
      "key frmContact.txtEdit3 Escape\n"
      "key frmContact.grdConPtr \"7\"\n"
      "key frmContact.txtEdit3 Down\n");
  run.host->Play();
  EXPECT_EQ(run.w().grdConPtr.TextMatrix(3, 1), "7");
  EXPECT_EQ(run.w().grdConPtr.TextMatrix(2, 1), "--------");
  EXPECT_EQ(run.w().grdConPtr.Row(), 4);
  EXPECT_FALSE(run.w().txtEdit3.Visible());
  // The first run overwrites the cell after Escape, so this one stops there to show that the 12
  // was kept.
  Dermal esc("cell frmContact.grdConPtr 3 1\ncell frmContact.grdConPtr 3 1\ntype frmContact.txtEdit3 \"12\"\n"
             "key frmContact.txtEdit3 Escape\n");
  esc.host->Play();
  EXPECT_EQ(esc.w().grdConPtr.TextMatrix(3, 1), "12");
}

}  // namespace
}  // namespace treatment
