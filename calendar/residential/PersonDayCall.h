// One call of Appexpos: the working state that its inner steps share and
// the steps themselves.  The event decision (ApplicationEvent.cpp), the
// application days (ApplicationDays.cpp), the contact computation
// (ContactComputation.cpp), the residue of the day (ResidueOfDay.cpp), the
// applicator's exposure (ApplicatorExposure.cpp), the library value draws
// (LibrarySampler.cpp) and the route split (RouteSplit.cpp) are members of
// this one class, because the steps read and change the same state.
// Private to Appexpos.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/residential/Appexpos.h"
#include "calendar/residential/TraceRecords.h"

namespace calendar {

/// Leaves the call at once after a failure has been reported.
struct CallEnded {};

class PersonDayCall {
 public:
  PersonDayCall(const SorvData& data, ResidentialState& state, AppexposArgs& args);

  /// The call: opening, event decision, dispatch, normal end.
  void Run();

 private:
  enum Library : int16_t { kContact = 0, kResidue = 1 };
  static constexpr int16_t kMaxLevel = 4;

  // Person-day entry and dispatch.
  void Dispatch(int16_t eventResult);
  void ForecastQuietDays();
  /// The error block: the message of a data fault, Abort, the call ends.
  [[noreturn]] void Error(int16_t code);
  [[noreturn]] void ErrorBlock(const std::string& text);
  /// An internal check that failed: the program ends after the message.
  [[noreturn]] void ProgramError(const char* text);
  /// Abort, and the call ends failed with `outcome`.
  [[noreturn]] void Stop(common::EngineOutcome outcome);

  // Application event decision.
  int16_t DecideApplicationEvent();
  int16_t GroupDecision(const RowLink& link);
  int16_t FirstDayDecision(const RowLink& link);
  int16_t CarryOn(bool linkDrawRecord);
  int16_t FindScenarioGroup(int16_t kind, int16_t schedule) const;
  float RegionProb(int16_t row) const;

  // Application schedules and days.
  void StartSchedule(int16_t kind);
  bool FirstApplicationDay(int16_t kind);
  void FollowOnDays(int16_t kind);
  void CarryOverList(int16_t kind);
  void EvaluateApplicationDays(int16_t kind);
  void WalkSavedDays(int16_t kind);
  void PreviousYear(int16_t kind);
  void Evaluate(int16_t kind, int16_t k, int16_t yearSlot, int16_t recordCode);
  int16_t DrawWeekday(int16_t kind);
  // The saved day lists are the driver's; one sized short of a schedule is
  // lengthened once rather than read past.
  int16_t& Saved(int16_t k) {
    if (static_cast<size_t>(k) >= a_.SavedAppDays.size()) a_.SavedAppDays.resize(kMaxApplications + 1, 0);
    return a_.SavedAppDays[static_cast<size_t>(k)];
  }
  int16_t& Saved2(int16_t k) {
    if (static_cast<size_t>(k) >= a_.SavedAppDays2.size()) a_.SavedAppDays2.resize(kMaxApplications + 1, 0);
    return a_.SavedAppDays2[static_cast<size_t>(k)];
  }
  /// Clears entries 0..N of a day list.
  void ClearThroughN(std::array<int16_t, kMaxApplications + 1>& days) const {
    for (int16_t k = 0; k <= N; ++k) days[static_cast<size_t>(k)] = 0;
  }

  // Contact computation.
  void COMPUTEC();
  void ScaleByTime();
  int16_t ContactPeriodOf(int16_t set) const;
  bool ContactSeasonOver() const;
  int16_t ContactSetOfDay() const;

  // Residue of the day.
  void ResidueOfDay();
  void DEGRADATION();
  void EXPOSCALCS();

  // Applicator exposure.
  void ComputeApplicatorExposure();
  void ApplicatorTableRows();
  float DrawApplicatorTableValue(int16_t row, int16_t column);

  // Library value draws: level 0 of each library, and levels 1..4.
  float CONTACTCALCS(int16_t record);
  void DrawResidueValue();
  float EvaluateReference(Library lib, int16_t level, int16_t record, int16_t type);
  /// RecordValue, stopping the run when the value is beyond the single range.
  float ValueByType(Library lib, int16_t level, int16_t record, int16_t type);
  float RecordValue(Library lib, int16_t level, int16_t record, int16_t type);
  float Combine(Library lib, int16_t level, int16_t record, int16_t type);
  float CaptureTime(int16_t record, float value, bool inhalationRule);
  void SetSharing(Library lib);
  float DrawContactDistributionFile(int16_t file);
  float DrawResidueDistributionFile(int16_t file);
  [[noreturn]] void RecursionLimit(Library lib, bool eitherOr);

  // Route split and hand-to-mouth.
  void SplitDayValueByRoute();
  void DrawOralShare();

  // Exposures beyond the single range: every later sum and report would
  // carry them as infinite or undefined, so the run stops at the first.
  /// Stops unless `value`, an exposure of the day, is held; it was formed
  /// from `contactRecord` and `residueRecord` of the row's libraries.
  void HoldExposure(float value, int16_t contactRecord, int16_t residueRecord);
  /// The stop at an exposure formed from `whose` on the call's day.
  [[noreturn]] void ExposureNotHeld(const std::string& whose, const std::string& check);

  // Reading the tables.
  float Draw();
  bool Version7() const {
    const std::vector<int16_t>& v = d_.agm.g_RunRUDVersion7;
    return static_cast<size_t>(t_) < v.size() && v[static_cast<size_t>(t_)] != 0;
  }
  int16_t Weekday(int16_t dayOfYear) const;
  const std::string& RowName() const;

  const SorvData& d_;
  const ScenarioTables& s_;
  const LibraryTables& lib_;
  ResidentialState& st_;
  AppexposArgs& a_;
  TraceRecords trace_;
  const int16_t t_;

  // The call's working state.
  int16_t DayOfYear = 0;
  int16_t SameFirstDate = 0;
  int16_t Schedule = 0;
  int16_t ContactScenario = 0;
  int16_t ContactSet = 0;
  int16_t PersistenceDays = 0;
  int16_t IsSAFlow = 0;
  int16_t IsPAFlow = 0;
  int16_t N = 0;  ///< applications of the schedule in force
  /// The days of the applications 1..N of this year and of the year
  /// before.  Entries 0..N are cleared where the schedule in force is set
  /// and no entry above N is read, so a call does not clear them whole.
  std::array<int16_t, kMaxApplications + 1> AppDays;
  std::array<int16_t, kMaxApplications + 1> CarryOverDays;
  float u = 0;
  int16_t X = 0;
  float DayValue = 0;
  int16_t RouteOption = 0;
  int16_t IntervalWeeks = 0;
  int16_t FirstWeek = 0;
  int16_t FirstWeekday = 0;
  int16_t ContactKnown = 0;
  int16_t ContactPeriod = 0;
  int16_t ContactRecord = 0;
  int16_t DayContactRecord = 0;  ///< the record of DayContact
  float TimeInValue = -1;
  float TimeOutValue = -1;
  float DayContact = 0;
  int16_t assigntype = 0;
  int16_t ApplicationNumber = 0;
  int16_t YearSlot = 0;
  int16_t ByDay = 0;
  int16_t ResidueRecord = 0;
  float OralShare = 0;
  bool readBack_ = false;
  /// After a walk of the saved days on a later day of a treatment: the day
  /// of the first application still to come (kNoDay: none); 0 otherwise.
  int16_t nextActiveDay_ = 0;
  static constexpr int16_t kNoDay = 32767;
  // Sharing of the day's draws, per library, and the records of each
  // recursion level for the messages.
  std::array<bool, 2> storeShared_{};
  std::array<bool, 2> reuseShared_{};
  std::array<std::array<int16_t, kMaxLevel + 1>, 2> chain_{};
};

}  // namespace calendar
