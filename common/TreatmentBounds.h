// The bounds of a treatment scenario file (".RUD"): what the treatment
// editor's windows can store in each of its fields, and the rules between
// fields that those windows keep (weeks and days that rise, first-week
// probabilities that do not fall and end at 1, schedule numbers used once
// in a section, day-of-week probabilities that add to 1, no regional
// percentage beside a national one, regular schedules counted in weeks,
// a seasonal schedule's intervals that fit in a year of its time unit).
//
// One judgement for the format: the editor's File Open and the calendar
// program's check and run feed every bounded value through a
// TreatmentBounds as they read it, in file order, so that a file one of
// them refuses none of the others reads, and a file the editor opens it can
// save again without dropping or changing a field.  The probability that
// follows the "PA" keyword is not bounded: readers take it and do not use
// it.  Which records the libraries hold each reader checks with its own
// tables, in the words of UndefinedRecordRefusal.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace common {

/// The bounded fields, in the order the file holds them.
enum class TreatmentField : uint8_t {
  kNationalPercent,     ///< households treated, the U.S. overall: 0..100
  kRegionPercent,       ///< one region: 0..100, and 0 beside a national percent
  kRouteFlag,           ///< a route's completed flag: 0 or 1
  kNormalisedFlag,      ///< a route's contact normalisation: 0 or 1
  kPopulationFlag,      ///< a population included: 0 or 1
  kSelfShare,           ///< probability of self-application: 0..1
  kScheduleModel,       ///< 1 regular intervals, 2 seasonal or irregular
  kTimeUnit,            ///< 1 days, 2 weeks; a regular schedule counts weeks
  kSameWeekday,         ///< 0 or 1
  kScheduleCount,       ///< schedules of a section that has them: 1..20
  kScheduleNumber,      ///< 1..20, used once in its section
  kScheduleN,           ///< every N weeks, or N applications a year: 1..52
  kScheduleShare,       ///< a schedule's probability: 0..1
  kNameFlag,            ///< a schedule's name follows: 0 or 1
  kFollowOn,            ///< a seasonal schedule's interval before an application:
                        ///< at least 1; a schedule's add to at most 52 weeks or 365 days
  kDayShare,            ///< 0..1; a row of seven adds to 1
  kWeekRows,            ///< rows of a first-week table: 0..52
  kWeekThru,            ///< a row's last week: 1..52, rising
  kWeekShare,           ///< cumulative probability: 0..1, not falling, ends at 1
  kWeekMode,            ///< a route's contact week mode: 0 or 1
  kContactPeriods,      ///< periods of a contact set: 1..5
  kContactThru,         ///< a period's last week: 1..52, rising
  kScenarioCount,       ///< residue scenarios of a route: 0..40
  kPostAppMode,         ///< 3 through-day rows, 4 a degradation function
  kAssignedCount,       ///< schedules assigned to a scenario: 0..20
  kAssignedSchedule,    ///< -1 (all) or a schedule number 1..20
  kPersistence,         ///< days of residue persistence: 1..365
  kThroughDayRows,      ///< through-day rows of a scenario: 1..101
  kThroughDay,          ///< a row's last day: 0..365, rising
  kDegradationType,     ///< 1 half-life, 2 straight line
  kDegradationDays,     ///< the decline's days: 0 (no decline) to 365
  kHandToMouthPercent,  ///< 0..100
};

/// One reading's judgement of a treatment scenario file.  Keeps what the
/// rules between fields need: the national percent, the section's model
/// and schedule numbers, the previous value of a rising run, the sum of a
/// day row.
class TreatmentBounds {
 public:
  /// `file`: the file's name as the reader's messages give it.
  /// `olderLayout`: a file older than version 7, which the editor converts
  /// as it reads: its schedule header may count a regular schedule in days.
  explicit TreatmentBounds(std::string file, bool olderLayout = false)
      : file_(std::move(file)), older_(olderLayout) {}

  /// Starts a run of related values: a schedule section (kScheduleNumber),
  /// a row of day-of-week probabilities (kDayShare), a first-week table
  /// (kWeekThru, with its kWeekShare), a seasonal schedule's intervals
  /// (kFollowOn), a contact set's periods (kContactThru), a scenario's
  /// through-days (kThroughDay).
  void Start(TreatmentField field);

  /// The value of `field` read at `line` (counted from 1): "" when the
  /// editor's windows can hold it there, else the refusal, which names the
  /// file, the line and the rule.
  [[nodiscard]] std::string Check(TreatmentField field, double value, int line);

  /// Ends the run of `field` whose last value stood at `line`: a day row
  /// must add to 1 (kDayShare), a first-week table that has rows must end
  /// at 1 (kWeekShare).  "" or the refusal.
  [[nodiscard]] std::string End(TreatmentField field, int line);

 private:
  std::string At(const std::string& what, int line, const std::string& rule) const;
  std::string FollowOn(double value, int line);

  std::string file_;
  bool older_;
  double national_ = 0;
  double model_ = 0;
  double unit_ = 0;             ///< the section's time unit: 1 days, 2 weeks
  double intervals_ = 0;        ///< the schedule's intervals so far
  uint32_t schedulesUsed_ = 0;  ///< bit d: schedule number d seen in the section
  bool risen_ = false;          ///< the rising run has a value
  double previous_ = 0;
  bool shares_ = false;         ///< the first-week table has a probability
  double previousShare_ = 0;
  float daySum_ = 0;
};

/// Whether `value` lies within the range of `field` alone (the rules
/// between fields aside): for a writer that checks a model before saving.
bool TreatmentValueFits(TreatmentField field, double value);

/// The refusal of a record that a route names and its library does not
/// define: `route` "inhalation", "dermal" or "oral"; `kind` "contact" or
/// "residue"; `way` how the record named leads to the one missing (""
/// when it is the one missing, else ", which names record n" or the like).
std::string UndefinedRecordRefusal(const std::string& file, const std::string& route, const std::string& kind,
                                   int record, int line, const std::string& way, const std::string& library);

}  // namespace common
