// The residue side of an application's exposure value: the residue of the
// day (through-day rows: drawn afresh each day from the row in force;
// degradation: the day-0 residue drawn once and declined by its days),
// times the day's contact value.
#include "calendar/residential/DecayFactors.h"
#include "calendar/residential/PersonDayCall.h"

namespace calendar {
namespace {

// Guards the indexes of the residue cache; an application outside these ranges is drawn anew at
// each call and not stored.
bool InCache(int16_t route, int16_t application, int16_t slot) {
  return route >= 1 && route <= 3 && application >= 1 && application <= kMaxApplications && slot >= 1 && slot <= 2;
}

}  // namespace

void PersonDayCall::ResidueOfDay() {
  DayValue = 0;
  if (assigntype == 3) {
    trace_(203);
    ByDay = 1;
    EXPOSCALCS();
    if (DayValue == 0.0f) return;
    DayValue = static_cast<float>(static_cast<double>(DayValue) * DayContact);
    return;
  }
  if (assigntype != 4) Error(6);
  trace_(204);
  const int16_t route = a_.Route;
  const bool cached = InCache(route, ApplicationNumber, YearSlot);
  const size_t r = static_cast<size_t>(route), k = static_cast<size_t>(ApplicationNumber),
               slot = static_cast<size_t>(YearSlot);
  // The drawn flag is separate from the value, so a day-0 residue of 0 is also remembered and not
  // drawn again.
  if (cached && a_.AppResidueDrawn[r][k][slot] != 0) {
    DayValue = a_.AppResidueCache[r][k][slot];
    // The record comes back with the value, because SplitDayValueByRoute names it if the exposure
    // cannot be held.
    ResidueRecord = a_.AppResidueRecord[r][k][slot];
    trace_(206, DayValue);
  } else {
    trace_(205);
    const int16_t days = X;
    // EXPOSCALCS picks the row by X, so X is 0 during the draw; the true day count must be back
    // before DEGRADATION uses it.
    X = 0;
    ByDay = 1;
    EXPOSCALCS();  // the day-0 residue of the application
    X = days;
    if (cached) {
      a_.AppResidueCache[r][k][slot] = DayValue;
      a_.AppResidueDrawn[r][k][slot] = 1;
      a_.AppResidueRecord[r][k][slot] = ResidueRecord;
    }
  }
  if (DayValue == 0.0f) return;
  DayValue = static_cast<float>(static_cast<double>(DayValue) * DayContact);
  if (X == 0) return;
  DEGRADATION();
}

// Multiplies DayValue, which already contains the contact value, by one decline factor for day X.
// A parameter of 0 or less leaves the value undeclined.
void PersonDayCall::DEGRADATION() {
  trace_("DEGRADATION");
  const int16_t column = Version7() ? 1 : a_.PopGroup;
  const float days = s_.g_DegradationParam.Value(t_, ContactScenario, column);
  const int16_t code = days > 0.0f ? 303 : 304;
  if (days > 0.0f) {
    float factor = 0;
    if (s_.g_ResidueIndexRows.Value(t_, ContactScenario, column, 2) == 1) {
      FillHalfLifeDecayFactors(X, X, days, &factor);
      trace_(301, factor);
    } else {
      FillLinearDeclineFactors(X, X, days, &factor);
      trace_(302, factor);
    }
    DayValue = static_cast<float>(static_cast<double>(DayValue) * factor);
  }
  // The trace shows the residue alone, so contact is divided out again: residue 8, contact 0.5 and
  // factor 0.25 give DayValue 1 and trace 2. Zero contact would divide by zero.
  if (DayContact == 0.0f) {
    trace_(code, 0);
  } else {
    trace_(code, static_cast<float>(static_cast<double>(DayValue) / DayContact));
  }
}

void PersonDayCall::EXPOSCALCS() {
  trace_("EXPOSCALCS");
  DayValue = 0;
  if (ByDay != 0) {
    // With PersistenceDays 7, day 6 can still draw a residue and day 7 leaves DayValue at 0.
    if (IsSAFlow != 0 && X >= PersistenceDays) {
      trace_(401);
      return;
    }
    if (IsPAFlow != 0 && X >= PersistenceDays) {
      trace_(402);
      return;
    }
    const int16_t row = s_.g_ResidueDegradation.Value(t_, ContactScenario, X);
    if (row == 0) {
      trace_(403);
      return;
    }
    trace_(404, kZone, row);
    ResidueRecord = s_.g_ResidueIndexRows.Value(t_, ContactScenario, Version7() ? 1 : a_.PopGroup, row);
  }
  DrawResidueValue();
}

}  // namespace calendar
