// The checker's period stage: the first and last day or week and the
// number of combined weeks of the stored analysis type.
//
// The tests are made on the whole numbers that are stored (the typed number
// rounded half to even), so that every stored value meets its range: a
// first week typed as 0.4 is refused, not stored as 0.
#include <algorithm>

#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

/// A period box's value: its leading number, rounded; far beyond every
/// range when the number does not fit.
int32_t BoxValue(const ui::TextBox& box) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const double v = numtext::RoundHalfEven(numtext::LeadingNumber(box.Text()));
  // Converting a double that does not fit an int32_t is undefined, so the clamp must come before
  // the cast. A million is still outside every range tested, and sums of two such values do not
  // overflow.
  return static_cast<int32_t>(std::clamp(v, -1.0e6, 1.0e6));
}

constexpr int kStyle = ui::vbExclamation;

}  // namespace

// Sets first_, last_ and combined_ for the analysis type and blanks the boxes that the type does
// not use, so the screen does not show a number the run ignores.
bool RunCheck::Period() {
  // Cleared first, because a type sets only the numbers it needs: type 1 leaves all three at 0,
  // and type 2 sets first_ alone.
  first_ = last_ = combined_ = 0;
  const int16_t type = run_.g_AnalysisType;
  ui::TextBox& week1 = w_.txtWeek1;
  ui::TextBox& week2 = w_.txtWeek2;
  ui::TextBox& slide = w_.txtSlide;
  switch (type) {
    case 1:
      for (ui::TextBox* box : {&week1, &week2, &slide}) box->SetText("");
      return true;
    case 2: {
      week2.SetText("");
      slide.SetText("");
      const int32_t day = BoxValue(week1);
      if (day < 1 || day > 365)
        return Refuse("You must specify a specific day of the year (1-365) to conduct an daily analysis for that day.",
                      kStyle, kCheckerTitle, &week1);
      first_ = static_cast<int16_t>(day);
      return true;
    }
    case 3: {
      slide.SetText("");
      const int32_t first = BoxValue(week1);
      // Ends at 364, not 365, because the sequence needs a later last day.
      if (first < 1 || first > 364)
        return Refuse("You must specify a specific day of the year (1-364) to begin the sequential day analysis.",
                      kStyle, kCheckerTitle, &week1);
      first_ = static_cast<int16_t>(first);
      const int32_t last = BoxValue(week2);
      // The last day must come after the first. A first day of 100 allows 101 to 365, and the
      // message gives that same range.
      if (last <= first || last > 365)
        return Refuse("You must specify a specific day of the year (" + numtext::ShortText(first + 1) +
                          "-365) to end the sequential day analysis.",
                      kStyle, kCheckerTitle, &week2);
      last_ = static_cast<int16_t>(last);
      return true;
    }
    case 4:
    case 8:
    case 9:
      return PeriodOfWeeks(type);
    case 5:
    case 6:
    case 7:
      return PeriodOfSeries(type);
    default:
      return true;
  }
}

// Types 4, 8 and 9 share these tests. Nothing is stored until all of them have passed, so a
// refusal leaves the three members at 0.
bool RunCheck::PeriodOfWeeks(int16_t type) {
  ui::TextBox& week1 = w_.txtWeek1;
  ui::TextBox& slide = w_.txtSlide;
  const int32_t first = BoxValue(week1);
  const int32_t weeks = BoxValue(slide);
  const char* const needed =
      "You must specify the first week (1-52) and the number of combined weeks (<=52) to conduct this analysis.";
  int32_t days = 0;
  // Type 9 uses the second week box for X, a number of days. For the other two types the box has
  // no meaning and is blanked.
  if (type == 9) {
    days = BoxValue(w_.txtWeek2);
    if (days < 1)
      return Refuse("You must specify 'X', the number of days over which exposure is to be computed.", kStyle,
                    kCheckerTitle, &w_.txtWeek2);
    // Type 9 needs at least two combined weeks; types 4 and 8 accept one, through the test below.
    if (first <= 0 || weeks <= 1) return Refuse(needed, kStyle, kCheckerTitle, &week1);
  } else {
    w_.txtWeek2.SetText("");
  }
  if (first <= 0 || weeks <= 0) return Refuse(needed, kStyle, kCheckerTitle, &week1);
  if (first > 52)
    return Refuse("To conduct an analysis for one or more weeks, the first week must be in the range 1-52.", kStyle,
                  kCheckerTitle, &week1);
  if (weeks > 52)
    return Refuse("To conduct an analysis for one or more weeks, the number of combined weeks must be in the range "
                  "1-52.",
                  kStyle, kCheckerTitle, &slide);
  // The period ends in week first + weeks - 1, which may be 52 at most. Three weeks from week 50
  // cover 50 to 52 and give 53, which passes; from week 51 they give 54 and are refused.
  if (first + weeks > 53)
    return Refuse("The first week plus the number of combined weeks cannot exceed 53.", kStyle, kCheckerTitle, &slide);
  // The X-day window lies inside the period of N combined weeks.
  if (type == 9 && days > 7 * weeks)
    return Refuse("'X', the number of days over which exposure is to be computed, cannot exceed the " +
                      numtext::ShortText(7 * weeks) + " days of the combined weeks.",
                  kStyle, kCheckerTitle, &w_.txtWeek2);
  // The tests above hold both numbers to 1-52, so the narrowing loses nothing.
  first_ = static_cast<int16_t>(first);
  combined_ = static_cast<int16_t>(weeks);
  // Here last_ holds X in days. Two combined weeks allow up to 14.
  if (type == 9) last_ = static_cast<int16_t>(days);
  return true;
}

// Types 5, 6 and 7 run a series of analyses from a first to a last week, each over a number of
// combined weeks. As in PeriodOfWeeks, storing waits until every test has passed.
bool RunCheck::PeriodOfSeries(int16_t type) {
  ui::TextBox& week1 = w_.txtWeek1;
  ui::TextBox& week2 = w_.txtWeek2;
  ui::TextBox& slide = w_.txtSlide;
  const int32_t first = BoxValue(week1);
  const int32_t last = BoxValue(week2);
  const int32_t weeks = BoxValue(slide);
  // Type 5 needs a last week later than the first. Types 6 and 7 also accept the same week twice,
  // which gives a series of one.
  if (type == 5) {
    // A week that comes out as 0 gets the message asking for both weeks, ahead of the order and
    // range tests.
    if (first == 0 || last == 0)
      return Refuse("You must specify first and last weeks of the year (1-52) for which sequential weekly analyses "
                    "are to be computed.",
                    kStyle, kCheckerTitle, &week1);
    if (last <= first)
      return Refuse("To conduct sequential weekly analyses for a specific set of weeks, the second week must greater "
                    "than the first week.",
                    kStyle, kCheckerTitle, &week2);
    if (first < 1 || first > 52 || last < 1 || last > 52)
      return Refuse("To conduct sequential weekly analyses for a specific set of weeks, both weeks must be in the "
                    "range 1-52.",
                    kStyle, kCheckerTitle, &week2);
    if (weeks < 1 || weeks > 13)
      return Refuse("To conduct sequential weekly analyses for a specific set of weeks, the number of combined weeks "
                    "must be in the range 1-13.",
                    kStyle, kCheckerTitle, &slide);
  } else {
    if (first < 1 || first > 52 || last < 1 || last > 52)
      return Refuse("You must specify first and last weeks of the year (1-52) for which sequential, multiple weekly "
                    "analyses are to be computed.",
                    kStyle, kCheckerTitle, &week1);
    if (last < first)
      return Refuse("The second week must greater than the first week.", kStyle, kCheckerTitle, &week2);
    // Type 6 must combine at least two weeks, while type 7 may use one.
    const int32_t fewest = type == 6 ? 2 : 1;
    if (weeks < fewest || weeks > 13)
      return Refuse("You must specify the number of combined weeks (" + numtext::ShortText(fewest) +
                        "-13) for which the exposure analysis is to computed during each sequential analysis.",
                    kStyle, kCheckerTitle, &slide);
  }
  // A period starting in the last week must still end by week 52. With last week 50, three
  // combined weeks give 53 and pass. For type 6, with its minimum of two, the last week can
  // therefore be 51 at most.
  if (last + weeks > 53)
    return Refuse("The last week plus the number of combined weeks cannot exceed 53.", kStyle, kCheckerTitle, &week2);
  first_ = static_cast<int16_t>(first);
  last_ = static_cast<int16_t>(last);
  combined_ = static_cast<int16_t>(weeks);
  return true;
}

}  // namespace calendar
