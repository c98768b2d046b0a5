// The exposure value of one application on the day: the day's contact
// value (drawn once a day, scaled by the person's hours and body size) times
// the application's residue of the day.
#include "calendar/residential/BodyFactor.h"
#include "calendar/residential/PersonDayCall.h"

namespace calendar {

int16_t PersonDayCall::ContactSetOfDay() const {
  if (s_.g_RUDContactWeekMode.Value(t_) == 0) return 1;
  return Weekday(DayOfYear) != 0 ? 1 : 2;
}

// Contact ends for the year after the last week of set 1, unless that
// week is 52.
bool PersonDayCall::ContactSeasonOver() const {
  const int16_t lastWeek = s_.g_RUDContactThruWeek.Value(t_, 1, s_.g_NContactPeriods.Value(t_, 1));
  return lastWeek < 52 && 7 * lastWeek < DayOfYear;
}

// The period of the set that covers the day: days 358 to 365 belong to the
// last period; a day that no period reaches (a set ending before the
// season of set 1) takes the last period too.
int16_t PersonDayCall::ContactPeriodOf(int16_t set) const {
  const int16_t periods = s_.g_NContactPeriods.Value(t_, set);
  if (periods == 1) return 1;
  if (DayOfYear > 357) return periods;
  for (int16_t p = 1; p <= periods; ++p) {
    if (7 * s_.g_RUDContactThruWeek.Value(t_, set, p) >= DayOfYear) return p;
  }
  return periods;
}

void PersonDayCall::COMPUTEC() {
  trace_("COMPUTEC");
  if (ContactKnown == 1) {
    trace_(202, DayContact);
    ResidueOfDay();
    return;
  }
  trace_(201);
  if (ContactSeasonOver()) {
    trace_(207);
    DayValue = 0;
    return;
  }
  ContactPeriod = ContactPeriodOf(ContactSet);
  trace_(ContactPeriod);
  DayValue = 0;
  ContactRecord = s_.g_RUDContactIndex.Value(t_, ContactSet, a_.PopGroup, ContactPeriod);
  if (ContactRecord == 0) {
    trace_(211);
    DayContact = 0;
  } else {
    trace_(210);
    if (lib_.g_ContactTimeMode == -1) {
      TimeInValue = -1;
      TimeOutValue = -1;
    }
    DayValue = CONTACTCALCS(ContactRecord);
    if (lib_.g_ContactTimeMode == -1 && lib_.g_RUDLibFlag.Value(t_) != 0) ScaleByTime();
    if (DayValue == 0.0f) return;
    if (RouteOption != 0) {
      trace_(220);
      float factor = 0;
      if (!ComputeBodyFactor(RouteOption, factor, a_.PersonRecord, st_.g_BodyWeight, st_.g_BodyHeight)) {
        ProgramError("Error @ 30");
      }
      DayValue = static_cast<float>(static_cast<double>(DayValue) * factor);
      trace_(DayValue, factor);
    } else {
      trace_(221);
    }
    DayContact = DayValue;
    DayContactRecord = ContactRecord;
  }
  trace_(DayContact);
  ResidueOfDay();
}

// Contact times inside or outside: on the first pass the captured times are
// summed per route and day; where a day's sums exceed the person's hours
// the second pass scales the contact values by the driver's factors.  An
// inhalation time inside is replaced by the person's hours inside on both.
void PersonDayCall::ScaleByTime() {
  const int16_t route = a_.Route;
  const int16_t day = a_.DayIndex;
  const bool firstPass = a_.TimePass == 0;
  auto add = [&](DimArray<float, 2>& sums, float value) {
    if (sums.Contains(route, day)) sums(route, day) = static_cast<float>(static_cast<double>(sums(route, day)) + value);
  };
  auto scale = [&](const DimArray<float, 2>& factors) {
    const float factor = factors.Contains(day, route) ? factors(day, route) : -1.0f;
    if (factor >= 0.0f) DayValue = static_cast<float>(static_cast<double>(DayValue) * factor);
  };
  if (TimeInValue >= 0.0f) {
    if (route == 1) {
      const std::vector<int16_t>& seasons = d_.timekeeper.g_DaySeason;
      const int16_t season = static_cast<size_t>(DayOfYear) < seasons.size() ? seasons[static_cast<size_t>(DayOfYear)] : 0;
      const float hours = st_.g_PersonHoursInside.Value(season, Weekday(DayOfYear));
      DayValue = static_cast<float>(static_cast<double>(DayValue) * hours / TimeInValue);
    } else if (firstPass) {
      add(st_.g_InsideTimeSum, TimeInValue);
    } else {
      scale(st_.g_InsideTimeScale);
    }
  } else if (TimeOutValue >= 0.0f) {
    if (firstPass) {
      add(st_.g_OutsideTimeSum, TimeOutValue);
    } else {
      scale(st_.g_OutsideTimeScale);
    }
  }
}

}  // namespace calendar
