#include "calendar/residential/Sampling.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Distributions.h"

namespace calendar {
namespace {

// A parameter that names a file, table or record: the nearest whole
// number, halves to the even one.
int32_t Whole(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

bool ParametricValue(int16_t type, float u, float p1, float p2, float p3, float paretoCap, float& value) {
  const float cap = type == common::kDrawPareto ? paretoCap : p3;
  const std::optional<float> drawn = common::DrawEntry(type, u, p1, p2, cap, common::BelowZero::kKept);
  if (!drawn) return false;
  value = type == common::kDrawNormal ? std::max(*drawn, 0.0f) : *drawn;
  return true;
}

float DrawUniform(RunRandom& random) {
  if (random.g_RNGOption != 0) return common::ToSingleUniform(random.mt.MTNextReal().value_or(0.0));
  return random.platform.Next();
}

void SampleDistributionSet(const SorvData& data, ResidentialState& state, int16_t& /*status*/) {
  const LibraryTables& lib = data.library;
  float u = 0.0f;
  for (int16_t i = 1; i <= lib.g_NConstRefs; ++i) {
    const size_t at = static_cast<size_t>(i);
    const int16_t type = at < lib.g_ConstRefType.size() ? lib.g_ConstRefType[at] : 0;
    const float p1 = lib.g_ConstRefParams.Value(i, 1);
    const float p2 = lib.g_ConstRefParams.Value(i, 2);
    const float p3 = lib.g_ConstRefParams.Value(i, 3);
    if (type > 0) u = DrawUniform(state.random);
    float value = 0.0f;
    if (type == 6) {
      const int32_t f = Whole(p1);
      const std::vector<DistributionFileStats>& cl = data.dist.g_CL;
      if (f >= 1 && static_cast<size_t>(f) < cl.size()) value = DrawStoredValue(u, cl[static_cast<size_t>(f)], state.stores.cl);
    } else if (type == 12) {
      value = u < p1 ? 1.0f : 0.0f;
    } else {
      ParametricValue(type, u, p1, p2, p3, p3, value);
    }
    if (at < state.g_ConstRefValue.size()) state.g_ConstRefValue[at] = value;
  }
}

float InterpolateEmpiricalDistribution(float u, int16_t t, int16_t d, const LibraryTables& tables) {
  const int32_t n = tables.g_CumDistNPoints.Value(t, d);
  auto p = [&](int32_t j) { return tables.g_CumDistProb.Value(t, d, j); };
  auto v = [&](int32_t j) { return tables.g_CumDistValue.Value(t, d, j); };
  const int32_t m = n / 2;
  int32_t c = 0;
  if (u >= p(m)) {
    c = n - 1;
    for (int32_t i = m + 1; i <= n; ++i) {
      if (u < p(i)) {
        c = i - 1;
        break;
      }
    }
  } else {
    c = m - 1;
    while (c >= 1 && u < p(c)) --c;
  }
  const double low = v(c);
  const double rise = (static_cast<double>(v(c + 1)) - low) * (static_cast<double>(u) - p(c));
  const float out = static_cast<float>(low + rise / (static_cast<double>(p(c + 1)) - p(c)));
  return std::isnan(out) || out < 0.0f ? 0.0f : out;
}

float DrawStoredValue(float u, const DistributionFileStats& file, const std::vector<float>& store) {
  const double position = std::floor(static_cast<double>(u) * file.NValuesAll) + 1.0;
  if (position <= file.NValues) {
    const double at = file.FirstRecord + position - 2.0;
    return at >= 0 && at < static_cast<double>(store.size()) ? store[static_cast<size_t>(at)] : 0.0f;
  }
  if (position <= file.NValuesLOD) return file.LODValue;
  return 0.0f;
}

}  // namespace calendar
