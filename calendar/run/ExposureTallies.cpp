/*
 * Sorts weighted exposures into histograms whose bins each grow by one percent, and derives scale
 * estimates and percentile bounds from the result. ClearTallies gives the count vectors their size
 * and SetBinBase places the first bin edge; both must have run before TallyValue adds its values
 * one at a time. After a calibrating pass, CalibrateMaxExposures turns the collected maxima into
 * the run parameters from which the next SetBinBase takes its bases. ComputeCECBounds needs a pass
 * that was not calibrating, because it interpolates in the bin counts.
 */
#include "calendar/run/ExposureTallies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/ui/Constants.h"

namespace calendar {
namespace {

const double kLogRatio = std::log(1.01);

bool HasDiet(const RunParameters& run) { return run.g_DietaryYN == "Y"; }
bool HasWater(const RunParameters& run) { return run.g_NWaterYears > 0; }
bool IsResidential(const RunParameters& run) { return run.g_NonDietaryYN == "Y"; }

InputMessage CECMessage(const std::string& text) { return {text, ui::vbOKOnly | ui::vbInformation, "CEC Computation"}; }

/// A bound of the critical exposure contributions: the exposure at which the share above
/// falls to `tail` percent, interpolated inside its bin.
float BoundAt(double tail, const std::vector<double>& above, const std::vector<float>& edge, int last) {
  // The shares fall with the bin number, so the walk stops at the first bin whose share is no
  // longer above the tail, or at `last`.
  int i = 0;
  while (static_cast<float>(above[static_cast<size_t>(i)]) > tail && i < last) ++i;
  if (i == 0) return 0;  // edge(0) is 0, so the interpolation below 0 gives 0
  const size_t k = static_cast<size_t>(i);
  // Shares of 12 and 8 around a tail of 10 give f = 0.5, a bound halfway between the bin's two
  // edges.
  const double f = (above[k - 1] - tail) / (above[k - 1] - above[k]);
  return static_cast<float>(edge[k - 1] + (edge[k] - edge[k - 1]) * f);
}

}  // namespace

void PowerOfTenCeiling(float value, float& scale) {
  static constexpr std::array<float, 10> kBelow = {1e-7f, 1e-6f, 1e-5f, 1e-4f, 0.001f, 0.01f, 0.1f, 1, 10, 100};
  static constexpr std::array<float, 11> kScale = {1e-6f, 1e-5f, 1e-4f, 0.001f, 0.01f, 0.1f, 1, 10, 100, 1000, 10000};
  for (size_t k = 0; k < kBelow.size(); ++k) {
    if (value < kBelow[k]) {
      scale = kScale[k];
      return;
    }
  }
  scale = kScale.back();
}

// Bin b runs from base x 1.01^(b-1) up to base x 1.01^b, the edges that ComputeCECBounds rebuilds.
// A value equal to the base gives bin 1; twice the base gives ln 2 / ln 1.01 = 69.66 and so bin
// 70.
int BinOf(float value, double base) {
  if (value == 0) return 0;
  if (!(base > 0)) return NBins + 1;
  if (value < base) return 1;
  const double b = std::floor(std::log(static_cast<double>(value) / base) / kLogRatio) + 1;
  // The cap is tested on the double, so an infinite value goes to the overflow slot and is never
  // cast to int.
  if (b > NBins) return NBins + 1;
  return std::max(1, static_cast<int>(b));
}

// BinBase and the calibrating flag are left alone; they belong to SetBinBase.
void ClearTallies(ExposureTallies& t) {
  t.ExposureBinCounts.assign(static_cast<size_t>(kGroups) * kColumns * kBinSlots, 0);
  t.TotalMOECounts.assign(static_cast<size_t>(kGroups) * kMOEClasses * kMOESteps, 0);
  for (auto& sums : t.ExposureSums) {
    for (auto& row : sums) row.fill(0);
  }
  for (auto& row : t.ExposureMaxima) row.fill(0);
  for (auto& row : t.BinOverflowFlags) row.fill(0);
  t.TotalMOEWeight.fill(0);
}

void SetBinBase(const RunParameters& run, const RunSettings& s, bool calibrating, ExposureTallies& t) {
  const double O = static_cast<double>(run.g_MaxExpOral) / 1000000.0;
  const double D = static_cast<double>(run.g_MaxExpDermal) / 1000000.0;
  const double I = static_cast<double>(run.g_MaxExpInhalation) / 1000000.0;
  double G = 0;
  if (s.IncludeOral != 0) G = std::max(G, O);
  if (s.IncludeDermal != 0) G = std::max(G, D);
  if (s.IncludeInhalation != 0) G = std::max(G, I);
  for (auto& row : t.BinBase) row.fill(0);
  // Columns 4 to 6 of group 0 share the oral scale, as does column 4 of group 2. Columns left at 0
  // have no scale, and BinOf would put a nonzero value there above the last bin.
  t.BinBase[0] = {G, I, D, O, O, O, O};
  t.BinBase[1] = {G, I, D, O, 0, 0, 0};
  t.BinBase[2] = {G, I, D, O, O, 0, 0};
  if (calibrating) {
    for (auto& row : t.BinBase) std::fill(row.begin() + 1, row.end(), 1.0);
  }
  t.calibrating = calibrating;
}

void TallyValue(ExposureTallies& t, int g, int c, float v, int32_t w) {
  t.ExposureSums[1][g][c] += static_cast<double>(v) * w;
  t.ExposureSums[2][g][c] += static_cast<double>(v) * static_cast<double>(v) * w;
  // The maxima start at 0, so a series of negative values keeps a maximum of 0.
  if (v > t.ExposureMaxima[g][c]) t.ExposureMaxima[g][c] = v;
  // The bases of a calibrating pass are placeholders, so the value must not reach the bins.
  if (t.calibrating) return;
  const int b = BinOf(v, t.BinBase[g][c]);
  if (b == NBins + 1) t.BinOverflowFlags[g][c] = 1;
  t.Bin(g, c, b) += w;
}

void CalibrateMaxExposures(SorvData& data, RunSettings& settings, const ExposureTallies& t,
                           const CalibrationMaxima& quarterly) {
  RunParameters& run = data.run;
  float inhalation = 0, dermal = 0, oral = 0;
  if (run.g_AnalysisType == 10) {
    inhalation = quarterly[0];
    dermal = quarterly[1];
    oral = quarterly[2] + quarterly[3] + quarterly[4];
  } else {
    if (IsResidential(run)) {
      inhalation = t.ExposureMaxima[2][1];
      dermal = t.ExposureMaxima[2][2];
      oral = t.ExposureMaxima[2][3];
    }
    // The largest residential oral and the largest dietary value may come from different persons;
    // their sum is therefore at least as large as any one person's combined value.
    if (HasDiet(run)) oral += HasWater(run) ? t.ExposureMaxima[0][6] : t.ExposureMaxima[0][4];
  }
  auto scale = [](float maximum, float& estimate) {
    // PowerOfTenCeiling would turn a maximum of 0 into 1e-6, so a route without exposure takes 100
    // instead.
    if (maximum != 0) {
      PowerOfTenCeiling(maximum, estimate);
    } else {
      estimate = 100;
    }
  };
  scale(inhalation, run.g_MaxExpInhalation);
  scale(dermal, run.g_MaxExpDermal);
  scale(oral, run.g_MaxExpOral);
  settings.SelfCalibrate = 0;
}

void TotalSeries(const RunParameters& run, int& g, int& c) {
  if (IsResidential(run)) {
    g = 2, c = 0;
  } else {
    g = 0, c = HasWater(run) ? 6 : 4;
  }
}

bool ComputeCECBounds(const RunParameters& run, RunSettings& s, const ExposureTallies& t, double P, double E,
                      InputMessage& message) {
  int g = 0, c = 0;
  TotalSeries(run, g, c);
  const double base = t.BinBase[g][c];
  const float maximum = t.ExposureMaxima[g][c];
  std::vector<float> edge(kBinSlots, 0);
  for (int b = 1; b <= NBins; ++b) edge[static_cast<size_t>(b)] = static_cast<float>(std::pow(1.01, b) * base);
  int last = NBins;
  // The overflow slot has no upper edge of its own; the largest value seen closes it so that it
  // can be interpolated like the others.
  if (maximum > edge[NBins]) {
    edge[NBins + 1] = maximum;
    last = NBins + 1;
  }
  // The zero bin counts as one of the three occupied bins required.
  int nonEmpty = 0;
  for (int b = 0; b <= last; ++b) nonEmpty += t.Bin(g, c, b) != 0 ? 1 : 0;
  if (nonEmpty < 3) {
    message = CECMessage("Not enough distribution variation to allow computation of percentile boundaries for CEC. ");
    return false;
  }
  // Empty bins at the top are dropped, so `last` ends on an occupied bin.
  for (int b = last; b >= 1; --b) {
    if (t.Bin(g, c, b) != 0) {
      last = b;
      break;
    }
  }
  if (edge[NBins] > maximum) edge[NBins] = maximum;
  std::vector<double> above(static_cast<size_t>(last) + 1, 0);
  // Persons who are not users were never tallied, so their weight P - E joins bin 0 as zero
  // exposure. With P = 1000, E = 400 and 100 in bin 0, 30 percent lie above zero.
  above[0] = 100 - (P - E + static_cast<double>(t.Bin(g, c, 0))) / P * 100;
  for (int b = 1; b <= last; ++b) {
    const double a = above[static_cast<size_t>(b) - 1] - static_cast<double>(t.Bin(g, c, b)) / P * 100;
    // Rounding in the repeated subtraction can end slightly below 0.
    above[static_cast<size_t>(b)] = a < 0 ? 0 : a;
  }
  // The bound is 0 when no more than the low tail is exposed at all: with 30 percent above zero, a
  // low tail of 40 stops at bin 0.
  s.CECExpLow = BoundAt(s.CECTailLow, above, edge, last);
  if (s.CECExpLow == 0) {
    message = CECMessage("Exposure corresponding to low percentile is 0. Can't compute CEC.");
    return false;
  }
  // A high tail of 0 means no upper cut, so the largest exposure itself is the bound.
  s.CECExpHigh = s.CECTailHigh == 0 ? maximum : BoundAt(s.CECTailHigh, above, edge, last);
  if (s.CECExpHigh == 0) {
    message = CECMessage("Exposure corresponding to high percentile is 0. Can't compute CEC.");
    return false;
  }
  return true;
}

}  // namespace calendar
