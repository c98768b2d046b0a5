// The calendar work of a treatment: for one that starts today, its
// schedule, scenario, persistence and the days of the year's applications
// with those of the year before that reach into this year; on every day
// of the treatment, the applications whose windows cover the day.  A year
// has 365 days; week w holds days (w - 1) * 7 + 1 .. (w - 1) * 7 + 7.
#include <algorithm>
#include <cmath>

#include "calendar/residential/PersonDayCall.h"

namespace calendar {
namespace {

// A day number kept in the 16-bit day lists.
int16_t Day16(int32_t day) { return static_cast<int16_t>(std::clamp<int32_t>(day, -32768, 32767)); }

}  // namespace

int16_t PersonDayCall::DrawWeekday(int16_t kind) {
  const DimArray<float, 2>& days = kind == 1 ? s_.g_SADayCumProb : s_.g_PADayCumProb;
  u = Draw();
  for (int16_t d = 1; d <= 7; ++d) {
    if (u < days.Value(t_, d)) return d;
  }
  return 7;
}

void PersonDayCall::StartSchedule(int16_t kind) {
  const bool sa = kind == 1;
  if (!sa) trace_(u, "PA");
  IsSAFlow = sa ? 1 : 0;
  IsPAFlow = sa ? 0 : 1;
  a_.TreatKind = kind;
  a_.EndedApplications.fill(0);
  a_.QuietUntil.fill(0);

  // The schedule: the first whose cumulative probability exceeds u.
  u = Draw();
  const int16_t schedules = (sa ? s_.g_NSASchedules : s_.g_NPASchedules).Value(t_);
  const DimArray<float, 2>& prob = sa ? s_.g_SAScheduleProb : s_.g_PAScheduleProb;
  int16_t j = schedules;
  for (int16_t k = 1; k <= schedules; ++k) {
    if (u < prob.Value(t_, k)) {
      j = k;
      break;
    }
  }
  Schedule = a_.ScheduleIndex = j;

  ContactScenario = FindScenarioGroup(kind, j);
  if (ContactScenario == 0) Error(sa ? 1 : 5);
  if (a_.Route >= 1 && a_.Route <= 3) a_.RouteGroup[static_cast<size_t>(a_.Route)] = ContactScenario;

  ContactSet = 0;
  if (Version7()) {
    PersistenceDays = s_.g_ActiveExp.Value(t_, ContactScenario);
  } else {
    ContactSet = a_.KeptGroup = ContactScenario;
    PersistenceDays = s_.g_ActiveExp.Value(t_, kind);
  }
  const int16_t model = (sa ? s_.g_SAScheduleModel : s_.g_PAScheduleModel).Value(t_);
  trace_(PersistenceDays);
  trace_(u, j, ContactSet, ContactScenario, SameFirstDate, model);

  N = std::min<int16_t>((sa ? s_.g_SAScheduleN : s_.g_PAScheduleN).Value(t_, j), kMaxApplications);
  ClearThroughN(AppDays);
  if (!FirstApplicationDay(kind)) return;
  FollowOnDays(kind);
  CarryOverList(kind);
  EvaluateApplicationDays(kind);
}

// The first application of the year, drawn or taken from the treatment
// before; false when the year's last window has passed already.
bool PersonDayCall::FirstApplicationDay(int16_t kind) {
  const bool sa = kind == 1;
  const int16_t model = (sa ? s_.g_SAScheduleModel : s_.g_PAScheduleModel).Value(t_);
  const DimArray<int16_t, 3>& followOn = sa ? s_.g_SAFollowOnTable : s_.g_PAFollowOnTable;
  // The interval of a regular schedule in whole weeks (24 days give 3).
  IntervalWeeks = N == 1 ? 52 : static_cast<int16_t>(std::nearbyint(followOn.Value(t_, Schedule, 2) / 7.0));
  if (SameFirstDate != 0) {
    trace_(21);
    AppDays[1] = Saved(1);
    // The weekday of the date taken over, for the follow-on weekdays.
    FirstWeekday = static_cast<int16_t>((AppDays[1] - 1 + 7 * 53) % 7 + 1);
    trace_(AppDays[1]);
  } else {
    trace_(20);
    u = Draw();
    FirstWeek = 0;
    if (model == 2) {
      for (int16_t w = 1; w <= 52 && FirstWeek == 0; ++w) {
        if (u < s_.g_WeekProb.Value(t_, w, kind)) FirstWeek = w;
      }
    } else {
      if (s_.g_tu.Value(t_, kind) == 1) Error(2);
      // The first week is uniform over the first interval.
      for (int16_t w = 1; w <= IntervalWeeks && FirstWeek == 0; ++w) {
        if (static_cast<float>(static_cast<double>(w) / IntervalWeeks) >= u) FirstWeek = w;
      }
    }
    if (FirstWeek == 0) Error(3);
    trace_(u, FirstWeek);
    FirstWeekday = DrawWeekday(kind);
    AppDays[1] = static_cast<int16_t>((FirstWeek - 1) * 7 + FirstWeekday);
    Saved(1) = AppDays[1];
    trace_(u, FirstWeekday, AppDays[1]);
  }
  const int32_t lastOffset = followOn.Value(t_, Schedule, N);
  const int32_t passed = AppDays[1] + lastOffset + PersistenceDays;
  if (DayOfYear >= passed) {
    Saved(0) = 1;
    X = -1;
    trace_(2299);
    trace_(Day16(lastOffset), Day16(passed));
    return false;
  }
  return true;
}

void PersonDayCall::FollowOnDays(int16_t kind) {
  const bool sa = kind == 1;
  const int16_t model = (sa ? s_.g_SAScheduleModel : s_.g_PAScheduleModel).Value(t_);
  const DimArray<int16_t, 3>& followOn = sa ? s_.g_SAFollowOnTable : s_.g_PAFollowOnTable;
  const int16_t redraw = s_.g_SameWeekdayFlag.Value(t_, kind);
  trace_(22);
  a_.YearShifted = 0;
  trace_(N);
  if (N < 2) {
    trace_(24);
    return;
  }
  trace_(23);
  for (int16_t k = 2; k <= N; ++k) {
    const int32_t offset = followOn.Value(t_, Schedule, k);
    int32_t day = AppDays[1] + offset;
    if (redraw != 0) {
      const int32_t gap = k == 2 ? offset : offset - followOn.Value(t_, Schedule, k - 1);
      const int16_t weekday = gap >= 14 * redraw ? DrawWeekday(kind) : FirstWeekday;
      day = AppDays[1] - FirstWeekday + weekday + offset;
    }
    if (model == 2 && day >= 366) {
      day -= 365;  // the same schedule of the year before falls on this day
      a_.YearShifted = 1;
    }
    AppDays[static_cast<size_t>(k)] = Day16(day);
    trace_(k, AppDays[static_cast<size_t>(k)], a_.YearShifted);
    Saved(k) = AppDays[static_cast<size_t>(k)];
    if (model == 1 && DayOfYear + a_.PeriodDays - 1 < AppDays[static_cast<size_t>(k)]) {
      trace_(2699);
      return;  // after the analysed period
    }
    trace_(26);
  }
}

// The applications whose windows reach into this year from the year
// before: under a seasonal schedule this year's own applications late in
// the year, under a regular one the applications before this year's first.
void PersonDayCall::CarryOverList(int16_t kind) {
  const int16_t model = (kind == 1 ? s_.g_SAScheduleModel : s_.g_PAScheduleModel).Value(t_);
  ClearThroughN(CarryOverDays);
  if (model == 2) {
    trace_(2);
    for (int16_t k = N; k >= 1; --k) {
      const int32_t end = AppDays[static_cast<size_t>(k)] + PersistenceDays - 1;
      if (a_.YearShifted == 0 && end < 366) {
        trace_(2799);
        return;
      }
      trace_(27);
      if (end >= 366) {
        CarryOverDays[static_cast<size_t>(k)] = Day16(end - 365);
        Saved2(k) = CarryOverDays[static_cast<size_t>(k)];
        trace_(k, CarryOverDays[static_cast<size_t>(k)]);
      } else {
        trace_(k, 2499);
      }
    }
    return;
  }
  trace_(1);
  a_.LastApplication = 0;
  int16_t stopped = 0;
  for (int16_t k = 1; k <= N; ++k) {
    if (SameFirstDate != 0 && k == 1) {
      CarryOverDays[1] = Saved2(1);
    } else {
      CarryOverDays[static_cast<size_t>(k)] = Day16(AppDays[1] - IntervalWeeks * k * 7 + 365);
      Saved2(k) = CarryOverDays[static_cast<size_t>(k)];
    }
    if (CarryOverDays[static_cast<size_t>(k)] + PersistenceDays - 1 < 366) {
      a_.LastApplication = static_cast<int16_t>(k - 1);
      stopped = k;
      break;
    }
  }
  trace_(2599, a_.LastApplication);
  if (a_.LastApplication != 0) trace_(stopped, CarryOverDays[static_cast<size_t>(stopped)]);
}

void PersonDayCall::EvaluateApplicationDays(int16_t kind) {
  if (Version7()) {
    ContactSet = ContactSetOfDay();
    trace_(ContactSet);
  }
  X = -1;
  if (readBack_ && Saved(0) == 1) {
    trace_(100);
    return;
  }
  trace_(101);
  ContactKnown = 0;
  // Held apart from the day list the loop writes: an evaluation changes
  // neither the day, the year shift nor the persistence.
  const int32_t today = DayOfYear;
  const bool inOrder = a_.YearShifted == 0;
  const int32_t persistence = PersistenceDays;
  if (readBack_ && inOrder && !trace_.on()) {
    WalkSavedDays(kind);
    PreviousYear(kind);
    return;
  }
  for (int16_t k = 1; k <= N; ++k) {
    const int16_t day = readBack_ ? Saved(k) : AppDays[static_cast<size_t>(k)];
    AppDays[static_cast<size_t>(k)] = day;
    if (inOrder && today < day) {
      trace_(102, day);
      break;  // the later applications are later still
    }
    trace_(103, day);
    if (day <= today && today < day + persistence) {
      trace_(104);
      X = static_cast<int16_t>(today - day);
      Evaluate(kind, k, 1, 0);
    } else {
      trace_(105);
    }
  }
  PreviousYear(kind);
}

// The saved days of a treatment carried on, in order, with no trace: the
// applications that had ended by an earlier day of the treatment are not
// walked again, since they have ended on every later day too.  The count
// holds for the route from the second day on; a new schedule clears it.
// The day of the first application still to come is kept for the end of
// the call (nextActiveDay_).
void PersonDayCall::WalkSavedDays(int16_t kind) {
  const size_t route = static_cast<size_t>(a_.Route >= 1 && a_.Route <= 3 ? a_.Route : 0);
  int16_t& ended = a_.EndedApplications[route];
  if (a_.DayIndex <= 1) ended = 0;
  if (N >= 1) Saved(N);  // sized once for the walk
  const std::vector<int16_t>& saved = a_.SavedAppDays;
  const int32_t today = DayOfYear;
  const int32_t persistence = PersistenceDays;
  bool leading = a_.DayIndex > 1;
  nextActiveDay_ = a_.DayIndex > 1 ? kNoDay : 0;
  for (int16_t k = static_cast<int16_t>(leading ? ended + 1 : 1); k <= N; ++k) {
    const int16_t day = saved[static_cast<size_t>(k)];
    AppDays[static_cast<size_t>(k)] = day;
    if (today < day) {
      if (nextActiveDay_ != 0) nextActiveDay_ = day;
      break;  // the later applications are later still
    }
    if (today < day + persistence) {
      leading = false;
      X = static_cast<int16_t>(today - day);
      Evaluate(kind, k, 1, 0);
    } else if (leading) {
      ended = k;
    }
  }
}

// The applications of the year before still in force today.
void PersonDayCall::PreviousYear(int16_t kind) {
  const int16_t model = (kind == 1 ? s_.g_SAScheduleModel : s_.g_PAScheduleModel).Value(t_);
  if (model == 1) {
    for (int16_t k = 1; k <= a_.LastApplication && k <= N; ++k) {
      int16_t& carried = CarryOverDays[static_cast<size_t>(k)];
      if (readBack_) carried = Saved2(k);
      trace_(121, k, carried);
      // A day after 365 is not of the year before: a row that takes its
      // first day from the row above, at a shorter interval, counts back to
      // days of this year before its first application, which never came.
      // A row that takes its first day from the row above also takes that
      // row's application before it; when the row's own schedule falls on
      // the same day (an interval that divides the row above's), it is the
      // same application and counts once.
      const bool counted = k > 1 && carried == CarryOverDays[1];
      if (counted || carried > 365 || carried + PersistenceDays - 1 - 365 < DayOfYear) {
        trace_(120);
        continue;
      }
      X = static_cast<int16_t>(DayOfYear - carried + 365);
      Evaluate(kind, k, 2, 122);
    }
    return;
  }
  for (int16_t k = N; k >= 1; --k) {
    int16_t& carried = CarryOverDays[static_cast<size_t>(k)];
    if (readBack_) {
      carried = Saved2(k);
      AppDays[static_cast<size_t>(k)] = Saved(k);
    }
    if (carried < DayOfYear && a_.YearShifted == 0) {
      trace_(2699, AppDays[static_cast<size_t>(k)], carried);
      return;
    }
    trace_(126, AppDays[static_cast<size_t>(k)], carried);
    if (carried >= DayOfYear) {
      X = static_cast<int16_t>(DayOfYear + 365 - AppDays[static_cast<size_t>(k)]);
      Evaluate(kind, k, 2, 131);
    } else {
      trace_(130);
    }
  }
}

// One application whose window covers the day: its exposure by route and,
// on the day of a self application by the person, the applicator's own.
// recordCode 0 writes the event record of this year's applications, else
// the record of that code.
void PersonDayCall::Evaluate(int16_t kind, int16_t k, int16_t yearSlot, int16_t recordCode) {
  if (X == -1) Error(4);
  a_.ExposedToday = 1;
  assigntype = s_.g_ScenarioPostAppMode.Value(t_, ContactScenario);
  YearSlot = yearSlot;
  ApplicationNumber = k;
  if (recordCode == 0) {
    trace_(X, a_.ExposedToday, assigntype, RouteOption, YearSlot);
  } else {
    trace_(recordCode, X, a_.ExposedToday, assigntype, RouteOption, YearSlot);
  }
  ContactPeriod = 0;
  COMPUTEC();
  trace_(DayValue);
  ContactKnown = 1;
  if (DayValue != 0.0f) {
    trace_(800);
    SplitDayValueByRoute();
    trace_(a_.ResExposure[0], a_.ResExposure[1], a_.ResExposure[2], a_.ResExposure[3]);
  } else {
    trace_(801);
  }
  if (kind != 1 || yearSlot != 1) return;
  if (DayOfYear == AppDays[static_cast<size_t>(k)] && a_.IsApplicator == 1) {
    trace_(110);
    ComputeApplicatorExposure();
  } else {
    trace_(111);
  }
}

}  // namespace calendar
