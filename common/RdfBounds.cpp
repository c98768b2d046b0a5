#include "common/RdfBounds.h"

#include <limits>

#include "platform/text/NumberText.h"

namespace common {
namespace {

// A negative frequency would take values away from the count that sizes a
// reader's value store; a frequency is kept in 16 bits.
constexpr RdfFileBound kBounds[] = {
    {RdfBound::kFrequency, 1, 32767, "a residue frequency must be a whole number from 1 to 32767"},
    {RdfBound::kResidue, 0, std::numeric_limits<double>::max(), "residue amounts cannot be negative"},
};

bool Holds(RdfBound bound, double value) { return BoundOf(bound).Holds(value); }

}  // namespace

const RdfFileBound& BoundOf(RdfBound bound) { return BoundIn(kBounds, bound); }

bool RdfFrequencyHolds(double rounded) { return Holds(RdfBound::kFrequency, rounded); }

bool RdfResidueHolds(double residue) { return Holds(RdfBound::kResidue, residue); }

std::string RdfFrequencyRangeText(std::string_view file, int32_t line) {
  return "Error in RDF file " + std::string(file) + " at line" + numtext::LeadingBlankText(line) + ": " +
         BoundOf(RdfBound::kFrequency).rule + ".";
}

}  // namespace common
