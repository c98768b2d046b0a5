/*
 * Picks one of two body-size formulas by mode and writes its result through the reference
 * argument. Surface uses weight and height; Breathing uses weight and the age and sex held in the
 * person record. Intermediate results are rounded to float step by step, so regrouping the
 * arithmetic can change the last digits.
 */
#include "calendar/residential/BodyFactor.h"

#include <cmath>

namespace calendar {
namespace {

// Basal metabolic rate (MJ a day) = a W + b, by age band (upper ages
// exclusive) and sex.
struct Equation {
  int16_t belowAge;
  double maleA, maleB, femaleA, femaleB;
};

constexpr Equation kSchofield[] = {
    {3, 0.249, -0.127, 0.244, -0.13},   {10, 0.095, 2.11, 0.085, 2.033}, {18, 0.074, 2.754, 0.056, 2.898},
    {30, 0.063, 2.896, 0.062, 2.036},   {60, 0.048, 3.653, 0.034, 3.538}, {32767, 0.049, 2.459, 0.038, 2.755},
};

float Surface(float weight, float height) {
  const double a = std::pow(static_cast<double>(height), 0.42246) * 0.0235;
  const float area = static_cast<float>(std::pow(static_cast<double>(weight), 0.51456) * a);  // m2
  // Square metres to cm2, then one percent of it: 1.8 m2 gives 180.
  return static_cast<float>(static_cast<double>(area) * 10000.0 / 100.0);
}

float Breathing(float weight, int16_t age, bool male) {
  // Relies on ascending age bounds: age 10 passes the rows for 3 and 10 and stops at 18. The 32767
  // row ends the search for older ages.
  const Equation* e = &kSchofield[0];
  while (age >= e->belowAge) ++e;
  const float bmr = static_cast<float>(male ? e->maleA * weight + e->maleB : e->femaleA * weight + e->femaleB);
  const float rate = static_cast<float>(static_cast<double>(bmr) * 1.35);
  return static_cast<float>(static_cast<double>(rate) / 24.0);
}

}  // namespace

bool ComputeBodyFactor(int16_t mode, float& factor, const std::array<int16_t, 8>& PersonRecord, float bodyWeight,
                       float bodyHeight) {
  if (mode == 1) {
    factor = Surface(bodyWeight, bodyHeight);
  } else if (mode == 2) {
    factor = Breathing(bodyWeight, PersonRecord[4], PersonRecord[5] == 1);
  } else {
    return false;
  }
  return true;
}

}  // namespace calendar
