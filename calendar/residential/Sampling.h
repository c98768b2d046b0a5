// The sampling services of the person-day: the uniform value of every
// random decision and draw, the individual constants of a person-
// iteration, the inverse of a cumulative table and the value at a position
// of a distribution file's store.  Singles throughout, no allocation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/inputs/DistributionFiles.h"
#include "common/EngineOutcome.h"
#include "calendar/residential/ResidentialState.h"

namespace calendar {

/// The next uniform value in [0, 1): MT19937's value as the nearest single
/// (an exact 1.0 becomes 0.99999988) when g_RNGOption is not 0, else the
/// platform generator's next value.
float DrawUniform(RunRandom& random);

/// The value of a parametric distribution type at u, drawn as every program
/// draws an entry (common::DrawEntry): -1 the point value p1, 1 uniform and
/// 3 triangular (neither floored at 0), 2 Pareto (location p1, shape p2,
/// capped at `paretoCap`), 4 normal (floored at 0), 5 lognormal.  False,
/// and `value` untouched, for any other type.
bool ParametricValue(int16_t type, float u, float p1, float p2, float p3, float paretoCap, float& value);

/// Whether every library record of the run can be drawn: the contact and
/// residue records of every run row and the constant-library references,
/// each of a parametric type checked at the ends of [0, 1]
/// (common::DrawsAreHeld).  Failed, naming the library, the record and the
/// run row's treatment file, for the first record whose draws a single
/// cannot hold.
common::EngineOutcome CheckLibraryDraws(const SorvData& data);

/// "record 5 of the residue library PATH": `record` of run row t's contact
/// or residue library as the run's messages name it; a record that takes a
/// constant of another library names that library's record too.
std::string LibraryRecordText(const SorvData& data, bool contact, int32_t t, int32_t record);

/// The stop of a run at `record` of run row t's contact or residue library,
/// whose draws a single cannot hold: the message names the library, the
/// record and the row's treatment file.
common::EngineOutcome LibraryDrawsNotHeld(const SorvData& data, bool contact, int32_t t, int32_t record);

/// Draws the individual constants g_ConstRefValue(1..g_NConstRefs) of a
/// person-iteration, in reference order, one uniform value for each
/// reference of a type above 0.  status is never changed.
void SampleDistributionSet(const SorvData& data, ResidentialState& state, int16_t& status);

/// The inverse of cumulative table d of row t by linear interpolation
/// between its points, the search starting at the middle point; beyond the
/// last point the last segment goes on.  A result below 0 or not a number
/// is 0; a table outside the tables reads as empty.
float InterpolateEmpiricalDistribution(float u, int16_t t, int16_t d, const LibraryTables& tables);

/// The value at the position that u gives among a file's NValuesAll
/// entries (Int(u * NValuesAll) + 1): a stored value, the LOD value or 0.
float DrawStoredValue(float u, const DistributionFileStats& file, const std::vector<float>& store);

}  // namespace calendar
