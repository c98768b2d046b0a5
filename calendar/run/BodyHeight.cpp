/*
 * Estimates a person's height by regression, working in inches and converting to centimetres at
 * the end. A call with init not 0 has to come first, since it loads the coefficients into the
 * caller's HeightTables and later calls read them from there. Ages from 1 year use a power curve
 * in weight, while age 0 uses a line in months and weight.
 */
#include "calendar/run/BodyHeight.h"

#include <cmath>

namespace calendar {
namespace {

void Fill(HeightTables::Table& table, int level, const std::array<float, 4>& male, const std::array<float, 4>& female) {
  for (int r = 1; r <= 4; ++r) {
    table[level][1][r] = male[r - 1];
    table[level][2][r] = female[r - 1];
  }
}

void FillTables(HeightTables& t) {
  Fill(t.g_HeightCoef1, 0, {24.142f, 22.255f, 24, 25.948f}, {21.476f, 16.704f, 17.157f, 19.687f});
  Fill(t.g_HeightCoef1, 1, {19.0044f, 18.7149f, 19.0044f, 19.0044f}, {18.9799f, 19.7144f, 18.9799f, 18.9799f});
  Fill(t.g_HeightCoef2, 0, {0.104f, 0.069f, 0.072f, 0.094f}, {0.101f, 0.103f, 0.126f, 0.151f});
  Fill(t.g_HeightCoef2, 1, {0.2304f, 0.2959f, 0.2304f, 0.2304f}, {0.2232f, 0.1664f, 0.2232f, 0.2232f});
  Fill(t.g_HeightCoef3, 0, {59.958f, 62.836f, 61.718f, 59.909f}, {54.939f, 60.693f, 59.205f, 58.239f});
  Fill(t.g_HeightCoef3, 1, {0.3281f, 0.2808f, 0.3281f, 0.3281f}, {0.2954f, 0.4494f, 0.2954f, 0.2954f});
  const std::array<float, 4> male = {13.584f, 12.005f, 13.807f, 14.27f};
  const std::array<float, 4> female = {10.827f, 8.815f, 9.573f, 10.004f};
  for (int r = 1; r <= 4; ++r) {
    t.g_HeightCoef4[1][r] = male[r - 1];
    t.g_HeightCoef4[2][r] = female[r - 1];
  }
}

}  // namespace

void EstimateBodyHeight(HeightTables& t, int16_t sex, int16_t race, int16_t ageYears, int16_t ageMonths, float weight,
                        float& height, int16_t init) {
  if (init != 0) {
    t = HeightTables();
    FillTables(t);
    return;
  }
  // Written as !(weight > 0) so that a NaN weight is turned away as well. The checks also keep sex
  // and race inside the filled table cells and W from being 0 in the division below.
  if (sex < 1 || sex > 2 || race < 1 || race > 4 || !(weight > 0)) {
    height = 0;
    return;
  }
  const double W = weight;
  double H = 0;
  if (ageYears != 0) {
    // J drops the age term above 18, so adults depend on weight alone. For sex 1, race 1, age 30
    // and weight 176 this gives 24.142 + 59.958^(1 - 13.584/176), about 67.9, or 172.4 cm.
    const double J = ageYears <= 18 ? 1.0 : 0.0;
    H = double{t.g_HeightCoef1[0][sex][race]} + double{t.g_HeightCoef2[0][sex][race]} * ageYears * J +
        std::pow(double{t.g_HeightCoef3[0][sex][race]}, 1.0 - double{t.g_HeightCoef4[sex][race]} / W);
  } else {
    H = double{t.g_HeightCoef1[1][sex][race]} + double{t.g_HeightCoef2[1][sex][race]} * ageMonths +
        double{t.g_HeightCoef3[1][sex][race]} * W;
  }
  const float rounded = static_cast<float>(H);
  height = static_cast<float>(double{rounded} * 2.54);
}

}  // namespace calendar
