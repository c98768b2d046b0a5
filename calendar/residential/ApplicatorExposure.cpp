// The person's own exposure as applicator on the day of a self
// application: the applicator's contact amount times the applicator's
// residue amount, for the row's route; older files give it by route from
// their applicator table.
#include <cmath>
#include <string>

#include "calendar/residential/PersonDayCall.h"
#include "calendar/residential/Sampling.h"
#include "common/Distributions.h"

namespace calendar {
namespace {

int16_t Whole(float v) { return static_cast<int16_t>(std::nearbyint(v)); }

}  // namespace

void PersonDayCall::ComputeApplicatorExposure() {
  if (!Version7()) {
    ApplicatorTableRows();
    return;
  }
  if (ContactSet == 0) ContactSet = ContactSetOfDay();
  if (ContactSeasonOver()) {
    trace_(3101);
    return;
  }
  if (ContactPeriod == 0) ContactPeriod = ContactPeriodOf(ContactSet);
  trace_(3102, ContactPeriod);
  ContactRecord = s_.g_RUDApplicatorContactIndex.Value(t_, ContactSet, ContactPeriod);
  X = 0;
  const float contact = CONTACTCALCS(ContactRecord);
  trace_(1001, contact);
  if (contact == 0.0f) return;
  ResidueRecord = s_.g_ScenarioApplicatorIndex.Value(t_, ContactScenario);
  ByDay = 0;
  EXPOSCALCS();
  trace_(1002, a_.Route, DayValue);
  const float exposure = static_cast<float>(static_cast<double>(contact) * DayValue);
  HoldExposure(exposure, ContactRecord, ResidueRecord);
  const int16_t route = s_.g_RUDRunRoute.Value(t_);
  if (exposure > 0.0f && route >= 1 && route <= 3) a_.ApplicatorExposure[static_cast<size_t>(route)] = exposure;
}

// Older files: per route row a contact and a residue cell, whose product is
// the exposure, or a cell of the exposure itself.
void PersonDayCall::ApplicatorTableRows() {
  const int16_t rows = d_.sizes.g_MaxApexRows;
  for (int16_t r = 1; r <= rows; ++r) {
    const int16_t contactCell = s_.g_ApexIndex.Value(t_, r, 1);
    const int16_t residueCell = s_.g_ApexIndex.Value(t_, r, 2);
    const int16_t exposureCell = s_.g_ApexIndex.Value(t_, r, 3);
    if ((contactCell == 0 || residueCell == 0) && exposureCell == 0) continue;
    float v = 0;
    if (contactCell != 0 || s_.g_RUDFormatClass.Value(t_) == 4) {
      v = DrawApplicatorTableValue(r, 1);
      trace_(1001, v);
      if (v > 0.0f) {
        const float w = DrawApplicatorTableValue(r, 2);
        trace_(1002, r, w);
        v = static_cast<float>(static_cast<double>(v) * w);
      }
    } else if (exposureCell != 0) {
      v = DrawApplicatorTableValue(r, 3);
      trace_(1003, r, v);
    }
    if (!common::ExposureIsHeld(v)) {
      ExposureNotHeld("row " + std::to_string(r) + " of the applicator table", "Please correct the row's values.");
    }
    if (v > 0.0f && r <= 3) a_.ApplicatorExposure[static_cast<size_t>(r)] = v;
  }
}

float PersonDayCall::DrawApplicatorTableValue(int16_t row, int16_t column) {
  const int16_t type = s_.g_ApexIndex.Value(t_, row, column);
  const float p1 = s_.g_ApexValues.Value(t_, row, 1, column);
  const float p2 = s_.g_ApexValues.Value(t_, row, 2, column);
  const float p3 = s_.g_ApexValues.Value(t_, row, 3, column);
  if (type >= 1) u = Draw();
  if (float value = 0; ParametricValue(type, u, p1, p2, p3, p3, value)) return value;
  switch (type) {
    case 6: return DrawResidueDistributionFile(Whole(p1));
    case 7: return InterpolateEmpiricalDistribution(u, t_, Whole(p1), lib_);
    case 8:
    case 9:
    case 10:
    case 11: break;
    default: return 0.0f;
  }
  // A combination of up to three library records: contact records for the
  // contact cell, residue records for the others.
  const Library library = column == 1 ? kContact : kResidue;
  const DimArray<int16_t, 2>& types = column == 1 ? lib_.g_ContactDistType : lib_.g_ResidueDistType;
  float value = type == 8 ? 1.0f : 0.0f;
  const float params[] = {p1, p2, p3};
  for (int16_t i = 1; i <= 3; ++i) {
    const int16_t record = Whole(params[i - 1]);
    const int16_t recordType = types.Value(t_, record);
    if (recordType == 0) continue;
    const float x = EvaluateReference(library, 1, record, recordType);
    switch (type) {
      case 8: value = static_cast<float>(static_cast<double>(value) * x); break;
      case 9: value = static_cast<float>(static_cast<double>(value) + x); break;
      case 10: value = i == 1 ? x : (x != 0.0f ? static_cast<float>(static_cast<double>(value) / x) : 0.0f); break;
      default: value = i == 1 ? x : (value != 0.0f ? static_cast<float>(std::pow(value, x)) : 0.0f); break;
    }
  }
  return value;
}

}  // namespace calendar
