// The application schedule sections of a treatment scenario file: SA, PA,
// DAYS, WEEKS.SA and WEEKS.PA.  The check keeps the values as read and
// measures the sizes; the run driver's load turns them into what the
// exposure engine draws from.
#include <cmath>
#include <vector>

#include "calendar/loading/TreatmentParse.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// The tables of one application kind.
struct KindTables {
  DimArray<int16_t, 1>& model;
  DimArray<int16_t, 1>& count;
  DimArray<int16_t, 2>& n;
  DimArray<float, 2>& prob;
  DimArray<int16_t, 3>& followOn;
  DimArray<float, 2>& dayCum;
  std::vector<float>& probTmp;
  std::vector<float>& dayTmp;
  int16_t& maxSchedules;
  int16_t& maxFollowOn;
};

KindTables Tables(ScenarioTables& s, ScenarioTableSizes& z, int16_t kind) {
  if (kind == 1) {
    return {s.g_SAScheduleModel, s.g_NSASchedules,   s.g_SAScheduleN,    s.g_SAScheduleProb, s.g_SAFollowOnTable,
            s.g_SADayCumProb,    s.g_SASchedProbTmp, s.g_SADayProbTmp,   z.g_MaxSASchedules, z.g_MaxSAFollowOn};
  }
  return {s.g_PAScheduleModel, s.g_NPASchedules,   s.g_PAScheduleN,    s.g_PAScheduleProb, s.g_PAFollowOnTable,
          s.g_PADayCumProb,    s.g_PASchedProbTmp, s.g_PADayProbTmp,   z.g_MaxPASchedules, z.g_MaxPAFollowOn};
}

// Applications per year of a regular schedule of interval `weeks`: 52 /
// weeks in single precision, rounded up when it has a fraction.
int16_t ApplicationsPerYear(int16_t weeks) {
  const float q = 52.0f / static_cast<float>(weeks);
  const float whole = std::floor(q);
  return static_cast<int16_t>(whole == q ? whole : whole + 1.0f);
}

}  // namespace

void TreatmentParse::ScheduleSection(int16_t kind) {
  const bool sa = kind == 1;
  if (sa) {
    Keyword("SA", 2, "File %s: code SA is missing or out of place.", "QA check SA <> ");
  } else {
    Keyword("PA", 2, "In file %s code PA is missing or out of place.", "QA check PA <> ");
  }
  // The professional probability is read and not used: the writer puts
  // 1 - P there.
  const float probability = sa ? BoundedSingle(Bound::kSelfShare) : Single();
  if (sa) At(s_.g_ProbSA, t_) = probability;
  const float probSA = s_.g_ProbSA(t_);
  const bool present = sa ? probability != 0.0f : (checker_ ? probSA < 1.0f : 1.0f - probSA != 0.0f);
  if (!present) return;

  KindTables k = Tables(s_, z_, kind);
  const int16_t model = Bounded(Bound::kScheduleModel);
  const int16_t units = Bounded(Bound::kTimeUnit);
  int16_t same = Bounded(Bound::kSameWeekday);
  // A same-weekday setting means nothing for intervals counted in days.
  if (!checker_ && same == 1 && units == 1) same = 0;
  At(k.model, t_) = model;
  At(s_.g_tu, t_, kind) = units;
  At(s_.g_SameWeekdayFlag, t_, kind) = same;

  // A section that is present has a schedule: the check and the run
  // refuse an empty one alike.
  const int16_t lines = Bounded(Bound::kScheduleCount);
  At(k.count, t_) = lines;
  bounds_.Start(Bound::kScheduleNumber);
  k.probTmp.assign(kMaxScheduleNumber + 1, 0.0f);
  int16_t last = 0;
  for (int16_t line = 1; line <= lines; ++line) ScheduleLine(kind, model, last);
  if (scan()) return;
  if (!checker_) k.count(t_) = last;
  for (int16_t j = 1; j <= last; ++j) At(k.prob, t_, j) = At(k.prob, t_, j - 1) + k.probTmp[static_cast<size_t>(j)];
}

// One schedule line: its number, N, percent, name and, for seasonal
// schedules, the intervals between the applications.
void TreatmentParse::ScheduleLine(int16_t kind, int16_t model, int16_t& last) {
  KindTables k = Tables(s_, z_, kind);
  const int16_t schedule = Bounded(Bound::kScheduleNumber);
  const int16_t n = Bounded(Bound::kScheduleN);
  const float percent = BoundedSingle(Bound::kScheduleShare);
  if (Bounded(Bound::kNameFlag) != 0) Line();  // the schedule's name
  last = schedule;
  const bool seasonal = model == 2 && n > 1;
  const int16_t perYear = model == 1 ? ApplicationsPerYear(n) : n;
  // A seasonal schedule's intervals before its applications 2 to N.
  std::vector<int16_t> interval(static_cast<size_t>(n) + 1, 0);
  if (seasonal) {
    bounds_.Start(Bound::kFollowOn);
    for (int16_t j = 2; j <= n; ++j) interval[static_cast<size_t>(j)] = Bounded(Bound::kFollowOn);
  }

  if (scan()) {
    if (analysed_ >= 0) {
      At(k.n, t_, schedule) = perYear;
      Raise(k.maxFollowOn, perYear);
      Raise(k.maxSchedules, schedule);
    }
    return;
  }
  At(k.n, t_, schedule) = n;
  k.probTmp[static_cast<size_t>(schedule)] = percent;
  const int32_t unit = s_.g_tu(t_, kind) == 2 ? 7 : 1;
  if (checker_) {
    if (seasonal) {
      for (int16_t j = 2; j <= n; ++j) At(k.followOn, t_, schedule, j) = interval[static_cast<size_t>(j)];
    }
    return;
  }
  // The run's offsets of each application from the first, in days.
  std::vector<int32_t> offsets(static_cast<size_t>(perYear) + 1, 0);
  if (model == 1) {
    k.n(t_, schedule) = perYear;
    for (int16_t j = 2; j <= perYear; ++j) offsets[static_cast<size_t>(j)] = (j - 1) * int32_t{n} * unit;
  } else if (seasonal) {
    for (int16_t j = 2; j <= n; ++j)
      offsets[static_cast<size_t>(j)] = offsets[static_cast<size_t>(j - 1)] + interval[static_cast<size_t>(j)];
    for (int16_t j = 2; j <= n; ++j) offsets[static_cast<size_t>(j)] *= unit;
  }
  for (int16_t j = 2; j <= perYear; ++j) {
    const std::optional<int16_t> days = numtext::ToInt16(offsets[static_cast<size_t>(j)]);
    if (!days) OutOfBounds(itemLine_);
    At(k.followOn, t_, schedule, j) = *days;
  }
}

void TreatmentParse::DaySection() {
  Keyword("DAYS", 4, "File %s: code DAYS is missing or out of place.", "QA check DAYS <> ");
  const float probSA = s_.g_ProbSA(t_);
  for (int16_t kind : {int16_t{1}, int16_t{2}}) {
    if (kind == 1 ? probSA == 0.0f : !(probSA < 1.0f)) continue;
    KindTables k = Tables(s_, z_, kind);
    float weight[8] = {};
    bool any = false;
    bounds_.Start(Bound::kDayShare);
    for (int day = 1; day <= 7; ++day) {
      weight[day] = BoundedSingle(Bound::kDayShare);
      any = any || weight[day] != 0.0f;
      if (checker_) k.dayTmp[static_cast<size_t>(day)] = weight[day];
    }
    Judged(bounds_.End(Bound::kDayShare, itemLine_));
    if (scan() || !any) continue;
    // A kind whose schedules the tables do not hold has no day row either.
    for (int16_t day = 1; day <= 7; ++day) {
      if (k.dayCum.Contains(t_, day)) k.dayCum(t_, day) = k.dayCum(t_, day - 1) + weight[day];
    }
  }
}

void TreatmentParse::WeekSection(int16_t kind) {
  if (kind == 1) {
    Keyword("WEEKS.SA", 8, "File %s: code WEEKS.SA is missing or out of place.", "QA check WEEKS.SA <> ");
  } else {
    Keyword("WEEKS.PA", 8, "File %s: code WEEKS.PA is missing or out of place.", nullptr);
  }
  const int16_t rows = Bounded(Bound::kWeekRows);
  if (checker_) s_.g_NWeekRows[static_cast<size_t>(kind)] = rows;
  if (scan()) {
    Raise(z_.g_MaxWeekRows, rows);
  }
  WeekProbabilities(kind, rows);
}

// The rows of a first-week table: thru-weeks ascend within 1..52.  The
// load spreads each row's increase of the cumulative fraction evenly over
// its weeks.
void TreatmentParse::WeekProbabilities(int16_t kind, int16_t rows) {
  std::vector<int16_t> thru(static_cast<size_t>(rows) + 2, 0);
  std::vector<float> fraction(static_cast<size_t>(rows) + 2, 0.0f);
  bounds_.Start(Bound::kWeekThru);
  for (int16_t i = 1; i <= rows; ++i) {
    const size_t at = static_cast<size_t>(i);
    thru[at] = Bounded(Bound::kWeekThru);
    fraction[at] = BoundedSingle(Bound::kWeekShare);
    if (checker_ && !scan()) {
      At(s_.g_WeekThru, i, kind) = thru[at];
      At(s_.g_WeekCumProb, i, kind) = fraction[at];
    }
  }
  Judged(bounds_.End(Bound::kWeekShare, itemLine_));
  if (checker_) return;
  if (rows == 0 || thru[static_cast<size_t>(rows)] < 52) {
    thru[static_cast<size_t>(rows) + 1] = 52;
    fraction[static_cast<size_t>(rows) + 1] = 1.0f;
  }
  size_t j = 1;
  auto density = [&] {
    return static_cast<float>(static_cast<double>(fraction[j] - fraction[j - 1]) / (thru[j] - thru[j - 1]));
  };
  float perWeek = density();
  for (int16_t w = 1; w <= 52; ++w) {
    if (thru[j] < w) {
      ++j;
      perWeek = density();
    }
    At(s_.g_WeekProb, t_, w, kind) = s_.g_WeekProb(t_, w - 1, kind) + perWeek;
  }
}

}  // namespace calendar
