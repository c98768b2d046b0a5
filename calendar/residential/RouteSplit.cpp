// An application's exposure value of the day added to the call's route
// results; for a dermal row with hand-to-mouth values the person's oral
// share of it goes to the oral route.  An exposure beyond the single range
// stops the run there, naming the records it was formed from.
#include <cmath>
#include <string>

#include "calendar/residential/PersonDayCall.h"
#include "calendar/residential/Sampling.h"
#include "common/Distributions.h"

namespace calendar {
namespace {

int16_t Whole(float v) { return static_cast<int16_t>(std::nearbyint(v)); }

float Added(float total, double value) { return static_cast<float>(static_cast<double>(total) + value); }

}  // namespace

void PersonDayCall::SplitDayValueByRoute() {
  std::array<float, 4>& res = a_.ResExposure;
  res[0] = Added(res[0], DayValue);
  const int16_t route = s_.g_RUDRunRoute.Value(t_);
  const int16_t handToMouth = s_.g_RunHandToMouth.Value(t_);
  if (route == 2 && handToMouth != 0) {
    if (handToMouth != 1) ProgramError("Error @ 29");
    OralShare = 0;
    if (s_.g_OralPopIndex.Value(t_, a_.PopGroup) != 0) {
      DrawOralShare();
      if (s_.g_RUDFormatClass.Value(t_) >= 4) OralShare = static_cast<float>(OralShare / 100.0);
    }
    const float dermal = static_cast<float>(1.0 - OralShare);
    trace_(701, dermal, OralShare);
    res[2] = Added(res[2], (1.0 - OralShare) * DayValue);
    res[3] = Added(res[3], static_cast<double>(DayValue) * OralShare);
  } else {
    if (route >= 1 && route <= 3) res[static_cast<size_t>(route)] = Added(res[static_cast<size_t>(route)], DayValue);
    trace_(700, route, 100);
  }
  for (float value : res) HoldExposure(value, DayContactRecord, ResidueRecord);
}

void PersonDayCall::HoldExposure(float value, int16_t contactRecord, int16_t residueRecord) {
  if (common::ExposureIsHeld(value)) return;
  ExposureNotHeld(LibraryRecordText(d_, false, t_, residueRecord) + " and " +
                      LibraryRecordText(d_, true, t_, contactRecord),
                  "Please correct the parameters of these records in their libraries.");
}

void PersonDayCall::ExposureNotHeld(const std::string& whose, const std::string& check) {
  Stop(common::EngineOutcome::Failed(
      common::ExposureNotHeldMessage("The exposure from " + whose + " in RUD file " + RowName() + " on day " +
                                         std::to_string(DayOfYear) + " of the year",
                                     check),
      ui::vbOKOnly | ui::vbCritical));
}

// The person's oral share of the dermal value: a percent for files of the
// current layout, a fraction for older ones.  Overshoots of up to a tenth
// are cut back to the whole; larger ones stop the run.
void PersonDayCall::DrawOralShare() {
  const int16_t group = a_.PopGroup;
  const int16_t type = s_.g_OralPopIndex.Value(t_, group);
  const float p1 = s_.g_OralValues.Value(t_, group, 1);
  const float p2 = s_.g_OralValues.Value(t_, group, 2);
  const float p3 = s_.g_OralValues.Value(t_, group, 3);
  const bool percent = s_.g_RUDFormatClass.Value(t_) >= 4;
  if (type >= 1) u = Draw();
  float share = 0;
  if (type == 6) {
    share = percent ? DrawContactDistributionFile(Whole(p1)) : DrawResidueDistributionFile(Whole(p1));
  } else if (type == 7) {
    share = InterpolateEmpiricalDistribution(u, t_, Whole(p1), lib_);
    if (share < 0.0f || share > 100.0f) Error(8);
    if (!percent) share = static_cast<float>(share / 100.0);
  } else if (type >= 8 && type <= 11) {
    Error(11);
  } else {
    ParametricValue(type, u, p1, p2, p3, p3, share);
  }
  if (share < 0.0f) share = 0.0f;
  const float whole = percent ? 100.0f : 1.0f;
  const float tooLarge = percent ? 110.0f : 1.1f;
  if (share >= tooLarge) Error(9);
  if (share > whole) share = whole;
  OralShare = share;
}

}  // namespace calendar
