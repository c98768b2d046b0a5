#include "common/TreatmentBounds.h"

#include <array>

namespace common {
namespace {

// How a field's range is told: a share of 1 or of 100, or a count or code
// whose bounds the message gives.
enum class Kind : uint8_t { kProbability, kPercentage, kCode, kDays, kInterval };

struct Bound {
  TreatmentField field;
  const char* what;  ///< the field in a message, with its article
  Kind kind;
  double low, high;
};

using F = TreatmentField;

// The editor's windows and the values they store: the percentage and
// probability boxes clamp or refuse what lies outside their range, the
// check boxes and option buttons store 0 or 1 (or their two codes), the
// schedule windows keep 1 to 52 and schedule numbers 1 to 20, the route
// window 1 to 5 contact periods, 40 residue scenarios, 101 through-day
// rows, a persistence of 1 to 365 days and a degradation of 1 or 2 over
// 0 (none) to 365 days; the seasonal schedule window keeps intervals of 1
// or more that add to at most a year (FollowOn).
constexpr std::array<Bound, 32> kBounds = {{
    {F::kNationalPercent, "a percentage", Kind::kPercentage, 0, 100},
    {F::kRegionPercent, "a percentage", Kind::kPercentage, 0, 100},
    {F::kRouteFlag, "a route flag", Kind::kCode, 0, 1},
    {F::kNormalisedFlag, "a normalisation flag", Kind::kCode, 0, 1},
    {F::kPopulationFlag, "a population flag", Kind::kCode, 0, 1},
    {F::kSelfShare, "a probability", Kind::kProbability, 0, 1},
    {F::kScheduleModel, "a schedule model", Kind::kCode, 1, 2},
    {F::kTimeUnit, "a time unit", Kind::kCode, 1, 2},
    {F::kSameWeekday, "a same-weekday flag", Kind::kCode, 0, 1},
    {F::kScheduleCount, "a count of schedules", Kind::kCode, 1, 20},
    {F::kScheduleNumber, "a schedule number", Kind::kCode, 1, 20},
    {F::kScheduleN, "a schedule's interval or count of applications", Kind::kCode, 1, 52},
    {F::kScheduleShare, "a probability", Kind::kProbability, 0, 1},
    {F::kNameFlag, "a schedule's name flag", Kind::kCode, 0, 1},
    {F::kFollowOn, "an application interval", Kind::kInterval, 1, 365},
    {F::kDayShare, "a probability", Kind::kProbability, 0, 1},
    {F::kWeekRows, "a count of first-week rows", Kind::kCode, 0, 52},
    {F::kWeekThru, "a first-week table's week", Kind::kCode, 1, 52},
    {F::kWeekShare, "a probability", Kind::kProbability, 0, 1},
    {F::kWeekMode, "a week mode", Kind::kCode, 0, 1},
    {F::kContactPeriods, "a count of contact periods", Kind::kCode, 1, 5},
    {F::kContactThru, "a contact period's last week", Kind::kCode, 1, 52},
    {F::kScenarioCount, "a count of residue scenarios", Kind::kCode, 0, 40},
    {F::kPostAppMode, "a post-application mode", Kind::kCode, 3, 4},
    {F::kAssignedCount, "a count of assigned schedules", Kind::kCode, 0, 20},
    {F::kAssignedSchedule, "an assigned schedule", Kind::kCode, -1, 20},
    {F::kPersistence, "a persistence in days", Kind::kCode, 1, 365},
    {F::kThroughDayRows, "a count of through-day rows", Kind::kCode, 1, 101},
    {F::kThroughDay, "a through-day", Kind::kCode, 0, 365},
    {F::kDegradationType, "a degradation type", Kind::kCode, 1, 2},
    {F::kDegradationDays, "a degradation time", Kind::kDays, 0, 365},
    {F::kHandToMouthPercent, "a percentage", Kind::kPercentage, 0, 100},
}};

// The table is indexed by the field.
constexpr bool InFieldOrder() {
  for (size_t i = 0; i < kBounds.size(); ++i)
    if (static_cast<size_t>(kBounds[i].field) != i) return false;
  return true;
}
static_assert(InFieldOrder());

const Bound& BoundOf(F field) { return kBounds[static_cast<size_t>(field)]; }

std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

// The rule a value outside its bound breaks.
std::string RangeRule(const Bound& b) {
  switch (b.kind) {
    case Kind::kProbability: return "lies outside 0 to 1";
    case Kind::kPercentage: return "lies outside 0 to 100";
    case Kind::kDays: return "lies outside 0 to 365 days";
    case Kind::kInterval: return "is below 1";
    case Kind::kCode: break;
  }
  if (b.field == F::kAssignedSchedule) return "is neither -1 (all schedules) nor a schedule number 1 to 20";
  return "lies outside " + Whole(b.low) + " to " + Whole(b.high);
}

bool Within(const Bound& b, double v) {
  if (b.field == F::kAssignedSchedule && v == 0) return false;
  return v >= b.low && v <= b.high;
}

bool Rising(F field) { return field == F::kWeekThru || field == F::kContactThru || field == F::kThroughDay; }

// The sums the editor's save and schedule windows accept, in single
// precision as they add.
bool AddsToOne(float sum) { return sum >= 0.9999f && sum <= 1.0001f; }

}  // namespace

void TreatmentBounds::Start(TreatmentField field) {
  switch (field) {
    case F::kScheduleNumber: schedulesUsed_ = 0; break;
    case F::kDayShare: daySum_ = 0; break;
    case F::kFollowOn: intervals_ = 0; break;
    case F::kWeekThru:
    case F::kWeekShare:
      shares_ = false;
      previousShare_ = 0;
      risen_ = false;
      break;
    default: risen_ = false; break;
  }
}

std::string TreatmentBounds::Check(TreatmentField field, double value, int line) {
  if (field == F::kFollowOn) return FollowOn(value, line);
  const Bound& b = BoundOf(field);
  if (!Within(b, value)) return At(b.what, line, RangeRule(b));
  switch (field) {
    case F::kNationalPercent: national_ = value; break;
    case F::kRegionPercent:
      if (value != 0 && national_ != 0)
        return At("a region's percentage", line, "must be 0 beside a percentage for the U.S. overall");
      break;
    case F::kScheduleModel: model_ = value; break;
    case F::kTimeUnit:
      unit_ = value;
      // The main window stores weeks for every regular schedule.
      if (model_ == 1 && value != 2 && !older_)
        return At("the time unit", line, "must be 2 (weeks) for regular application intervals");
      break;
    case F::kScheduleNumber: {
      const uint32_t bit = uint32_t{1} << static_cast<int>(value);
      if ((schedulesUsed_ & bit) != 0) return At("schedule number " + Whole(value), line, "is used twice in its section");
      schedulesUsed_ |= bit;
      break;
    }
    case F::kDayShare: daySum_ += static_cast<float>(value); break;
    case F::kWeekShare:
      if (shares_ && value < previousShare_)
        return At("a first-week probability", line, "is less than the one before it");
      shares_ = true;
      previousShare_ = value;
      break;
    default: break;
  }
  if (Rising(field)) {
    if (risen_ && value <= previous_) return At(b.what, line, "is not later than the one before it");
    risen_ = true;
    previous_ = value;
  }
  return "";
}

std::string TreatmentBounds::End(TreatmentField field, int line) {
  if (field == F::kDayShare && !AddsToOne(daySum_))
    return At("the day-of-week probabilities", line, "do not add to 1");
  if (field == F::kWeekShare && shares_ && !AddsToOne(static_cast<float>(previousShare_)))
    return At("the first-week table", line, "does not end at a probability of 1");
  return "";
}

// The seasonal schedule window keeps intervals of 1 or more in the kind's
// time unit whose sum fits in a year: 52 weeks or 365 days.
std::string TreatmentBounds::FollowOn(double value, int line) {
  const Bound& b = BoundOf(F::kFollowOn);
  if (!(value >= b.low)) return At(b.what, line, RangeRule(b));
  intervals_ += value;
  const bool weeks = unit_ == 2;
  if (intervals_ > (weeks ? 52 : b.high))
    return At("the application intervals", line, weeks ? "add to more than 52 weeks" : "add to more than 365 days");
  return "";
}

std::string TreatmentBounds::At(const std::string& what, int line, const std::string& rule) const {
  return "In file " + file_ + " " + what + " at line " + std::to_string(line) + " " + rule + ".";
}

bool TreatmentValueFits(TreatmentField field, double value) { return Within(BoundOf(field), value); }

std::string UndefinedRecordRefusal(const std::string& file, const std::string& route, const std::string& kind,
                                   int record, int line, const std::string& way, const std::string& library) {
  return "In file " + file + " the " + route + " exposure route uses " + kind + " record " + std::to_string(record) +
         " at line " + std::to_string(line) + way + ", which " + kind + " library " + library + " does not define.";
}

}  // namespace common
