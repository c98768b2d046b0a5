#include "calendar/run/ContactTimeLimit.h"

#include <limits>

namespace calendar {
namespace {

// NaN never counts: a comparison with it is false, and so sets no factor.
float Largest(const DimArray<float, 2>& table) {
  float largest = -std::numeric_limits<float>::infinity();
  for (const float v : table.Elements()) largest = v > largest ? v : largest;
  return largest;
}

float Least(const DimArray<float, 2>& table) {
  float least = std::numeric_limits<float>::infinity();
  for (const float v : table.Elements()) least = v < least ? v : least;
  return least;
}

}  // namespace

bool ContactTimeExceeded(RunState& run) {
  if (run.data.library.g_ContactTimeMode != -1 || run.person.ContactTimeSecondPass == 1) return false;
  EngineState& e = run.Engine();
  // A factor is set only where a day's summed time exceeds the person's
  // hours of that day.  When no sum exceeds the fewest hours of any season
  // and day type, none is set; and the factors are read only by the second
  // pass that a true result calls for, so they need not be made.
  if (Largest(e.g_InsideTimeSum) <= Least(e.g_PersonHoursInside) &&
      Largest(e.g_OutsideTimeSum) <= Least(e.g_PersonHoursOutside))
    return false;
  const TimekeeperTables& tk = run.data.timekeeper;
  const int N = run.period.PeriodDays;
  // Every factor the second pass reads (days 1..N, the routes below) is
  // written here, so tables of the period's size are kept as they are.
  for (DimArray<float, 2>* scale : {&e.g_InsideTimeScale, &e.g_OutsideTimeScale}) {
    if (scale->Bounds(0).low != 0 || scale->Bounds(0).high != N || scale->Bounds(1).low != 0 || scale->Bounds(1).high != 3)
      scale->Dim({{0, N}, {0, 3}});
  }
  bool exceeded = false;
  for (int d = 1; d <= N; ++d) {
    const int y = run.period.PeriodFirstDay + d - 1;
    const bool known = y >= 1 && static_cast<size_t>(y) < tk.g_DaySeason.size() && static_cast<size_t>(y) < tk.g_IsWeekday.size();
    const int s = known ? tk.g_DaySeason[static_cast<size_t>(y)] : 0;
    const int w = known ? tk.g_IsWeekday[static_cast<size_t>(y)] : 0;
    const bool hours = e.g_PersonHoursInside.Contains(s, w);
    for (int r = 2; r <= 3; ++r) {
      const float inside = hours ? e.g_PersonHoursInside(s, w) : 0;
      const float time = e.g_InsideTimeSum(r, d);
      e.g_InsideTimeScale(d, r) = hours && time > inside ? inside / time : -1.0f;
      exceeded = exceeded || e.g_InsideTimeScale(d, r) >= 0;
    }
    for (int r = 1; r <= 3; ++r) {
      const float outside = hours ? e.g_PersonHoursOutside(s, w) : 0;
      const float time = e.g_OutsideTimeSum(r, d);
      e.g_OutsideTimeScale(d, r) = hours && time > outside ? outside / time : -1.0f;
      exceeded = exceeded || e.g_OutsideTimeScale(d, r) >= 0;
    }
  }
  return exceeded;
}

}  // namespace calendar
