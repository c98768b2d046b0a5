/*
 * Fills one mean per residue distribution list index, choosing the method by the entry's type: a
 * weighted average of listed values for type 6, a closed value for constants and uniforms, and ten
 * sampled quantiles for the other shapes. The value file is loaded before the table is sized, so a
 * missing file leaves RdlMean as it was. An entry that fails later stops the loop with the earlier
 * means already written.
 */
#include "acute/engine/RdlMeans.h"

#include <cmath>

#include "common/Distributions.h"

namespace acute {
namespace {

/// The mean of the sampler's values at the ten points 0.05, 0.15, ...
float TenPointMean(int16_t type, const std::array<float, 4>& p) {
  float sum = 0;
  for (int k = 0; k < 10; ++k) {
    // The point is worked out in double and then narrowed, so k = 3 gives the single nearest to
    // 0.35 without adding up rounded steps.
    const float u = static_cast<float>(k / 10.0 + 0.05);
    sum += ParametricValue(type, u, p[1], p[2], p[3]);
  }
  return sum / 10;
}

float ValuesMean(const RunDistributionList& list, size_t r, const std::vector<float>& values) {
  // An entry without values leaves here, which also keeps the division below from dividing by
  // zero.
  if (list.g_RdfCount7[r] <= 0) return 0;
  double sum = 0;
  const int64_t first = list.g_RdfFirstRecord[r];
  for (int64_t i = 0; i < list.g_RdfNValueRecords[r]; ++i) {
    const int64_t record = first + i;
    if (record >= 1 && record < static_cast<int64_t>(values.size())) sum += values[static_cast<size_t>(record)];
  }
  sum += static_cast<double>(list.g_RdfLodValue[r]) * list.g_RdfNLods[r];
  // With listed values 2 and 4, two LODs of 0.5 and a count of 10, this gives (6 + 1) / 10 = 0.7.
  return static_cast<float>(sum / list.g_RdfCount7[r]);
}

}  // namespace

EngineOutcome ComputeRdlMeans(const RunDistributionList& list, const RdfValueStore& store, std::vector<float>& RdlMean) {
  std::vector<float> fromFile;
  const std::vector<float>* values = &store.RdfValues;
  if (store.g_RdfValuesInMemory == 0) {
    if (!ReadRdfValueFile(store.fileName, fromFile).ok()) {
      return EngineOutcome::Failed("Can't find file " + store.fileName + ". Can't continue." + kReportProblemSentence,
                                   ui::vbCritical, "");
    }
    values = &fromFile;
  }
  RdlMean.assign(static_cast<size_t>(std::max<int16_t>(list.g_HighestRDL, 0)) + 1, 0.0f);
  for (size_t r = 1; r < RdlMean.size() && r < list.g_RdlType.size(); ++r) {
    const int16_t type = list.g_RdlType[r];
    const std::array<float, 4>& p = list.g_RdlParam[r];
    float mean = 0;
    switch (type) {
      case kRdlNone: continue;
      case kRdlValues: mean = ValuesMean(list, r, *values); break;
      case kRdlConstant: mean = p[1]; break;
      case kRdlUniform: mean = common::UniformQuantile(0.5f, p[1], p[2]); break;
      case kRdlPareto:
      case kRdlTriangular:
      case kRdlNormal:
      case kRdlLognormal: mean = TenPointMean(type, p); break;
      default:
        return EngineOutcome::Failed(
            "Illegal residue distribution type encountered in residue file. Can't continue with this residue file.",
            ui::vbOKOnly, "");
    }
    // No draw of the run, and no exposure bin scaled by the mean, may be
    // beyond what a single holds.
    const bool held = type == kRdlValues || common::DrawsAreHeld([&](float u) { return ParametricValue(type, u, p[1], p[2], p[3]); });
    // Tested before the clamp below, which would turn a mean of minus infinity into an ordinary 0.
    if (!held || !std::isfinite(mean)) return EngineOutcome::Failed(common::DrawsNotHeldMessage(static_cast<int>(r)));
    RdlMean[r] = mean >= 0 ? mean : 0.0f;  // a NaN fails the test too
  }
  return EngineOutcome::Done();
}

}  // namespace acute
