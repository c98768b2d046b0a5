// The bounds a residue distribution file's values keep, held by every
// program that reads one (the dietary loader, the acute reader, the
// calendar's reader, the documentation tool): one table of field, bound and
// the rule in the words of the refusal.
//  - a pair's frequency: a whole number from 1 to 32767 (0 has the
//    grammar's own message);
//  - a residue (a value, a pair's value, a cumulative total or component,
//    LODRES): not below 0, in a residue distribution file only (contact and
//    exposure files hold other amounts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/FieldBound.h"

namespace common {

enum class RdfBound : int8_t { kFrequency, kResidue };

using RdfFileBound = FieldBound<RdfBound>;

const RdfFileBound& BoundOf(RdfBound bound);

/// True when a pair's frequency, rounded half to even, is within its bound.
bool RdfFrequencyHolds(double rounded);
/// True when a residue is within its bound.
bool RdfResidueHolds(double residue);

/// The refusal of a frequency outside its bound, in every reader's words:
/// "Error in RDF file NAME at line 7: a residue frequency must be a whole
/// number from 1 to 32767."
std::string RdfFrequencyRangeText(std::string_view file, int32_t line);

}  // namespace common
