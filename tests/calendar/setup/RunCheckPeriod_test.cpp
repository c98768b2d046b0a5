/*
 * Checks, for analysis types 2 to 9, which first, last and combined periods the set-up form
 * accepts. PeriodScript turns one row of the table into a session that ends with Print Check List,
 * and the single test plays each row in a new SetUpScript. An accepted row must store its three
 * numbers; a refused one must show its message and put the focus on the box to correct.
 */
#include <gtest/gtest.h>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kTitle = "Checking status of run parameters";

/// A non-dietary analysis of the list, with the type and the period boxes
/// typed (an empty text leaves its box alone), then Print Check List.
std::string PeriodScript(int type, const std::string& week1, const std::string& week2, const std::string& slide) {
  // The type list counts from 0, so type 5 is selected as #4.
  std::string script =
      "type frmZaZi.txtAnalysis \"Period\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
      "select frmZaZi.cmbType #" +
      std::to_string(type - 1) + "\n";
  if (!week1.empty()) script += "type frmZaZi.txtWeek1 \"" + week1 + "\"\n";
  if (!week2.empty()) script += "type frmZaZi.txtWeek2 \"" + week2 + "\"\n";
  if (!slide.empty()) script += "type frmZaZi.txtSlide \"" + slide + "\"\n";
  return script + "click frmZaZi.cmdCheck\n";
}

// One row: what is typed, then either the refusal and its focus or the stored numbers. The boxes
// are texts, so that an empty one can mean untouched.
struct PeriodCase {
  int type;
  const char* week1;
  const char* week2;
  const char* slide;
  const char* refusal;  ///< "" accepted
  const char* focus;    ///< the box that has the focus after a refusal
  std::array<int16_t, 3> stored;  ///< first, last, combined when accepted
};

// The rows sit on both sides of each limit. First week plus combined weeks may reach 53, so 1 + 52
// passes and 2 + 52 is refused; likewise 40 + 13 passes and 41 + 13 does not. Type 3 needs a later
// last day, and its message names the day after the first: 100 gives 101-365. Type 9 takes its
// number of days from the second box, so 1 is valid there. A box that is not typed is stored as 0.
const PeriodCase kPeriodCases[] = {
    {2, "0", "", "", "You must specify a specific day of the year (1-365) to conduct an daily analysis for that day.",
     "txtWeek1", {}},
    {2, "365", "", "", "", "", {365, 0, 0}},
    {3, "365", "", "", "You must specify a specific day of the year (1-364) to begin the sequential day analysis.",
     "txtWeek1", {}},
    {3, "100", "100", "",
     "You must specify a specific day of the year (101-365) to end the sequential day analysis.", "txtWeek2", {}},
    {3, "100", "365", "", "", "", {100, 365, 0}},
    {4, "1", "", "52", "", "", {1, 0, 52}},
    {4, "2", "", "52", "The first week plus the number of combined weeks cannot exceed 53.", "txtSlide", {}},
    {8, "53", "", "1", "To conduct an analysis for one or more weeks, the first week must be in the range 1-52.",
     "txtWeek1", {}},
    {9, "1", "", "4", "You must specify 'X', the number of days over which exposure is to be computed.", "txtWeek2",
     {}},
    {9, "1", "1", "4", "", "", {1, 1, 4}},
    {9, "1", "3", "1",
     "You must specify the first week (1-52) and the number of combined weeks (<=52) to conduct this analysis.",
     "txtWeek1", {}},
    {5, "10", "40", "13", "", "", {10, 40, 13}},
    {5, "10", "41", "13", "The last week plus the number of combined weeks cannot exceed 53.", "txtWeek2", {}},
    {5, "10", "10", "2",
     "To conduct sequential weekly analyses for a specific set of weeks, the second week must greater than the first "
     "week.",
     "txtWeek2", {}},
    {6, "10", "10", "1",
     "You must specify the number of combined weeks (2-13) for which the exposure analysis is to computed during "
     "each sequential analysis.",
     "txtSlide", {}},
    {7, "10", "10", "1", "", "", {10, 10, 1}},
    {7, "12", "10", "1", "The second week must greater than the first week.", "txtWeek2", {}},
};

TEST(RunCheckPeriodTest, EachTypeTakesOrRefusesItsPeriod) {
  for (const PeriodCase& c : kPeriodCases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.week1 + " " + c.week2 + " " + c.slide);
    const bool refused = *c.refusal != 0;
    // A refused row has one box to close with OK; an accepted one is answered No.
    SetUpScript run(PeriodScript(c.type, c.week1, c.week2, c.slide) + (refused ? "answer OK\n" : "answer No\n"));
    const std::string transcript = run.PlayAll();
    const RunParameters& p = run.cx->run;
    // The type is stored even when the period is refused.
    EXPECT_EQ(p.g_AnalysisType, c.type);
    if (refused) {
      EXPECT_NE(transcript.find(Box(kTitle, "exclamation [OK]", c.refusal)), std::string::npos) << transcript;
      const ui::Control* active = run.cx->analysis.zaziForm.ActiveControl();
      // The focus is compared by control, found under the name given in the row.
      EXPECT_EQ(active, run.cx->analysis.zaziForm.FindControl(c.focus));
    } else {
      EXPECT_EQ(transcript.find(kTitle), std::string::npos) << transcript;
      EXPECT_EQ((std::array<int16_t, 3>{p.g_FirstDayWeek, p.g_LastDayWeek, p.g_WeeksCombined}), c.stored);
    }
  }
}

}  // namespace
}  // namespace calendar
