/*
 * Turns uniform random values into values of library distributions, and checks beforehand that the
 * values a record can give fit a single. SampleDistributionSet goes through the constant
 * references in order, takes a uniform value from DrawUniform where the type needs one, and passes
 * it to DrawStoredValue, a plain comparison or ParametricValue. CheckLibraryDraws sends the same
 * references, and the contact and residue tables of the run rows, through that same
 * ParametricValue, so the check and the draw share their caps and floors. The generator lives in
 * the state, so the order of calls decides which value each draw receives.
 */
#include "calendar/residential/Sampling.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/Distributions.h"

namespace calendar {
namespace {

// A parameter that names a file, table or record: the nearest whole
// number, halves to the even one.
int32_t Whole(float v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The record type that takes a constant of another library.
constexpr int16_t kConstantOfLibrary = 13;

// The type and parameters of constant-library reference i.
struct ConstRef {
  int16_t type;
  float p1, p2, p3;
};

ConstRef ConstRefOf(const LibraryTables& lib, int16_t i) {
  const size_t at = static_cast<size_t>(i);
  return {at < lib.g_ConstRefType.size() ? lib.g_ConstRefType[at] : int16_t{0}, lib.g_ConstRefParams.Value(i, 1),
          lib.g_ConstRefParams.Value(i, 2), lib.g_ConstRefParams.Value(i, 3)};
}

// Whether every draw of a parametric record stays within what a single
// holds; records of other types draw nothing of their own.
bool Held(int16_t type, float p1, float p2, float p3, float paretoCap) {
  // Point values, stored files and the other types outside this range pass without a trial draw.
  if (type < common::kDrawUniform || type > common::kDrawLognormal) return true;
  return common::DrawsAreHeld([&](float u) {
    float value = 0.0f;
    ParametricValue(type, u, p1, p2, p3, paretoCap, value);
    return value;
  });
}

// `record` ("record 2 of the library ...") as the subject of a sentence.
common::EngineOutcome NotHeld(const std::string& record) {
  // The first letter is replaced, not added, so the text must begin with "record"; an empty one
  // would make substr throw.
  return common::EngineOutcome::Failed("R" + record.substr(1) +
                                           " can draw values too large to compute with. Please correct its "
                                           "parameters in the library. Can't continue.",
                                       ui::vbOKOnly | ui::vbCritical);
}

// A reference outside the tables still gives a sentence, with record 0 and an empty file name.
std::string ConstRefText(const LibraryTables& lib, size_t at) {
  const std::string file = at < lib.g_ConstRefFile.size() ? lib.g_ConstRefFile[at] : "";
  const int16_t record = at < lib.g_ConstRefRecord.size() ? lib.g_ConstRefRecord[at] : 0;
  return "record " + std::to_string(record) + " of the library " + file;
}

std::string RunRowName(const SorvData& data, int32_t t) {
  const std::vector<std::string>& rud = data.agm.g_RunRUDNames;
  return t >= 0 && static_cast<size_t>(t) < rud.size() ? rud[static_cast<size_t>(t)] : "";
}

// The records of one library of every run row, by the tables the loaders
// filled; a contact Pareto record has no cap, as it is drawn.
common::EngineOutcome CheckRowLibraries(const SorvData& data, bool contact) {
  const LibraryTables& lib = data.library;
  const DimArray<int16_t, 2>& types = contact ? lib.g_ContactDistType : lib.g_ResidueDistType;
  const DimArray<float, 3>& params = contact ? lib.g_ContactParams : lib.g_ResidueParams;
  if (!types.Allocated() || !params.Allocated()) return common::EngineOutcome::Done();
  const DimRange rows = types.Bounds(0), records = types.Bounds(1);
  for (int32_t t = rows.low; t <= rows.high; ++t) {
    for (int32_t r = records.low; r <= records.high; ++r) {
      const int16_t type = types.Value(t, r);
      const float p1 = params.Value(t, r, 1), p2 = params.Value(t, r, 2), p3 = params.Value(t, r, 3);
      // The cap passed here reaches Pareto records only; ParametricValue takes p3 for the other
      // types. The first record that fails ends the check, rows before records.
      if (!Held(type, p1, p2, p3, contact ? 0.0f : p3)) return LibraryDrawsNotHeld(data, contact, t, r);
    }
  }
  return common::EngineOutcome::Done();
}

}  // namespace

std::string LibraryRecordText(const SorvData& data, bool contact, int32_t t, int32_t record) {
  const DimArray<std::string, 1>& names =
      contact ? data.scenario.g_RUDContactLibPath : data.scenario.g_RUDResidueLibPath;
  std::string text = "record " + std::to_string(record) + " of the " + (contact ? "contact" : "residue") +
                     " library " + names.Value(t);
  const LibraryTables& lib = data.library;
  // For such a record the first parameter is a reference number held as a single, so it is rounded
  // and kept from going below 0 before it serves as an index: 3.0 names constant reference 3, and
  // -1.0 names entry 0.
  if ((contact ? lib.g_ContactDistType : lib.g_ResidueDistType).Value(t, record) == kConstantOfLibrary) {
    const float reference = (contact ? lib.g_ContactParams : lib.g_ResidueParams).Value(t, record, 1);
    text += " (the constant of " + ConstRefText(lib, static_cast<size_t>(std::max(Whole(reference), 0))) + ")";
  }
  return text;
}

common::EngineOutcome LibraryDrawsNotHeld(const SorvData& data, bool contact, int32_t t, int32_t record) {
  return NotHeld(LibraryRecordText(data, contact, t, record) + " in RUD file " + RunRowName(data, t));
}

common::EngineOutcome CheckLibraryDraws(const SorvData& data) {
  for (bool contact : {true, false}) {
    if (common::EngineOutcome held = CheckRowLibraries(data, contact); !held.ok()) return held;
  }
  const LibraryTables& lib = data.library;
  for (int16_t i = 1; i <= lib.g_NConstRefs; ++i) {
    const size_t at = static_cast<size_t>(i);
    const ConstRef ref = ConstRefOf(lib, i);
    // The reference's own p3 is the Pareto cap, as in SampleDistributionSet; a different cap here
    // would check other draws than the run makes.
    if (!Held(ref.type, ref.p1, ref.p2, ref.p3, ref.p3)) return NotHeld(ConstRefText(lib, at));
  }
  return common::EngineOutcome::Done();
}

bool ParametricValue(int16_t type, float u, float p1, float p2, float p3, float paretoCap, float& value) {
  const float cap = type == common::kDrawPareto ? paretoCap : p3;
  const std::optional<float> drawn = common::DrawEntry(type, u, p1, p2, cap, common::BelowZero::kKept);
  if (!drawn) return false;
  // DrawEntry is told to keep negative values, so the floor is applied here and to the normal type
  // alone: a normal draw of -0.3 becomes 0, a uniform draw of -0.3 stays.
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
    const auto [type, p1, p2, p3] = ConstRefOf(lib, i);
    // A type of 0 or below takes nothing from the generator. One extra or missing call here would
    // shift every later draw of the sequence.
    if (type > 0) u = DrawUniform(state.random);
    float value = 0.0f;
    if (type == 6) {
      const int32_t f = Whole(p1);
      const std::vector<DistributionFileStats>& cl = data.dist.g_CL;
      // The first parameter is the file number, counted from 1. A number outside the list leaves
      // the constant at 0, though its uniform value has been used.
      if (f >= 1 && static_cast<size_t>(f) < cl.size()) value = DrawStoredValue(u, cl[static_cast<size_t>(f)], state.stores.cl);
    } else if (type == 12) {
      // Gives 1 with probability p1: with p1 = 0.25, u = 0.2 gives 1 and u = 0.25 gives 0.
      value = u < p1 ? 1.0f : 0.0f;
    } else {
      ParametricValue(type, u, p1, p2, p3, p3, value);
    }
    if (at < state.g_ConstRefValue.size()) state.g_ConstRefValue[at] = value;
  }
}

// Looks for the segment c with p(c) <= u < p(c+1) and interpolates inside it. With five points at
// probabilities 0, 0.25, 0.5, 0.75, 1 and values 0, 10, 20, 30, 40, u = 0.6 starts at m = 2, moves
// up to c = 3 and gives 20 + 10 * 0.1 / 0.25 = 24.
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
    // The walk down can end at c = 0 when u is below the first point; entry 0 is then the lower
    // end of the segment.
    c = m - 1;
    while (c >= 1 && u < p(c)) --c;
  }
  const double low = v(c);
  const double rise = (static_cast<double>(v(c + 1)) - low) * (static_cast<double>(u) - p(c));
  const float out = static_cast<float>(low + rise / (static_cast<double>(p(c + 1)) - p(c)));
  // A segment with neither width nor rise gives 0/0, and comparing that with 0 is false, hence the
  // separate isnan test.
  return std::isnan(out) || out < 0.0f ? 0.0f : out;
}

// The counts are cumulative: stored values come first, then LOD entries, then zeros. With NValues
// 6, NValuesLOD 8 and NValuesAll 10, u = 0.35 gives position 4, a stored value; 0.65 gives
// position 7, the LOD value; 0.95 gives position 10, a zero.
float DrawStoredValue(float u, const DistributionFileStats& file, const std::vector<float>& store) {
  const double position = std::floor(static_cast<double>(u) * file.NValuesAll) + 1.0;
  if (position <= file.NValues) {
    // FirstRecord and position both count from 1 and the store from 0, hence the 2: first record 1
    // and position 4 give index 3.
    const double at = file.FirstRecord + position - 2.0;
    return at >= 0 && at < static_cast<double>(store.size()) ? store[static_cast<size_t>(at)] : 0.0f;
  }
  if (position <= file.NValuesLOD) return file.LODValue;
  return 0.0f;
}

}  // namespace calendar
