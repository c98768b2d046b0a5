/*
 * Judges the values of one library record by its type and puts the broken rule into words.
 * CheckRecordBounds tests signs first, then the rules of the type, passing types that name other
 * records to ReferenceBound; RecordBoundsFault turns its answer into text. Cumulative tables go
 * through CumulativeTableFault instead. In the texts an empty string means that no rule is broken.
 */
#include "common/LibraryRecordLayout.h"

#include <cmath>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace common {

// A type without a case gives 0, so a caller looping from 1 to the count reads or tests no
// parameter for it.
int LibraryParamCount(int16_t type) {
  switch (type) {
    case 0: case 12: return 1;
    case 1: case 2: case 10: case 11: case 15: case 16: return 2;
    case 3: case 4: case 5: case 8: case 9: case 14: return 3;
    default: return 0;
  }
}

// The count is read as a single and later cast to int as a loop limit, so a fraction such as 2.5,
// a negative number or a NaN has to fail here. 0 passes and means an empty table.
bool LibraryPairCountFits(float pairs) {
  return pairs >= 0 && pairs <= static_cast<float>(kLibraryCumPairs) && pairs == std::floor(pairs);
}

// Equal neighbours pass: 0, 0.4, 0.4, 1 holds, while 0, 0.5, 0.4 fails at its last value. An empty
// span holds.
bool CumulativeProbabilitiesHold(std::span<const float> probabilities) {
  float previous = 0.0f;
  for (float p : probabilities) {
    // Written so that a NaN fails every test.
    if (!(p >= 0.0f && p <= 1.0f && p >= previous)) return false;
    previous = p;
  }
  return true;
}

namespace {

bool IsRecord(float v) { return v >= 1 && v <= static_cast<float>(kLibraryRecords); }

RecordBound ReferenceBound(int16_t type, const std::array<float, 4>& p, int record) {
  const bool third = type == 8 || type == 9;
  if (!IsRecord(p[1]) || !IsRecord(p[2])) return RecordBound::kRecordsRange;
  // Only the upper end is tested, as CheckRecordBounds has already refused negatives. Unlike the
  // first two references, the third may be 0: for record 9, parameters 5, 7, 0 hold, and 5, 7, 9
  // name the record itself.
  if (third && p[3] > static_cast<float>(kLibraryRecords)) return RecordBound::kThirdRecordRange;
  const float self = static_cast<float>(record);
  if (p[1] == self) return RecordBound::kSelfReference1;
  if (p[2] == self) return RecordBound::kSelfReference2;
  if (third && p[3] > 0 && p[3] == self) return RecordBound::kSelfReference3;
  return RecordBound::kHolds;
}

}  // namespace

RecordBound CheckRecordBounds(int16_t type, const std::array<float, 4>& p, int record, const std::string& file) {
  // The library check fills only p[2] for this type and leaves p[1] at 0, so a count of 2 brings
  // the record number in p[2] under the sign test.
  const int count = type == kLibraryTypeIndividualConstant ? 2 : LibraryParamCount(type);
  for (int k = 1; k <= count; ++k)
    if (p[static_cast<size_t>(k)] < 0) return RecordBound::kNegative;
  switch (type) {
    case 1:
      if (p[2] < p[1]) return RecordBound::kUniformOrder;
      break;
    case 3:
      // Tested before the mode, so that low 2, mode 5, high 1 is reported as a high value below
      // the low one; low 2, mode 5, high 4 reaches the mode test.
      if (p[3] < p[1]) return RecordBound::kTriangularHigh;
      if (p[2] < p[1] || p[2] > p[3]) return RecordBound::kTriangularMode;
      break;
    case 4: case 5:
      // A cap of 0 means no cap: mean 3 with cap 0 holds, with cap 2 it does not. A cap equal to
      // the mean is accepted.
      if (p[3] > 0 && p[3] < p[1]) return RecordBound::kCapBelowMean;
      break;
    case 12: case 14:
      // Negated so that a NaN is refused along with 0 and 1. Type 12 has no further parameter and
      // ends here.
      if (!(p[1] > 0 && p[1] < 1)) return RecordBound::kProbability;
      if (type == 14 && (!IsRecord(p[2]) || !IsRecord(p[3]))) return RecordBound::kEitherOrRange;
      break;
    case 8: case 9: case 10: case 11: case 15: case 16:
      return ReferenceBound(type, p, record);
    case kLibraryTypeIndividualConstant: {
      bool library = false;
      for (const char* ext : {"SCN", "SRS", "MCN", "MRS"}) library = library || files::HasExtension(strings::Trim(file), ext);
      if (!library) return RecordBound::kConstantFile;
      // 0 passes here, and a negative number was refused by the sign test above.
      if (p[2] > static_cast<float>(kLibraryRecords)) return RecordBound::kConstantRecordRange;
      break;
    }
    default:
      break;
  }
  return RecordBound::kHolds;
}

std::string RecordBoundText(RecordBound bound) {
  switch (bound) {
    case RecordBound::kHolds: return "";
    case RecordBound::kNegative: return "a parameter is below 0 (parameters cannot be set to values < 0)";
    case RecordBound::kRecordsRange: return "the records it names (parameters 1 and 2) must be 1 to 1000";
    case RecordBound::kThirdRecordRange: return "the record it names in parameter 3 must be 0 to 1000";
    case RecordBound::kSelfReference1:
    case RecordBound::kSelfReference2:
    case RecordBound::kSelfReference3: return "the record names itself";
    case RecordBound::kUniformOrder: return "the high value of the uniform distribution is below its low value";
    case RecordBound::kTriangularHigh: return "the high value of the triangular distribution is below its low value";
    case RecordBound::kTriangularMode:
      return "the most likely value of the triangular distribution lies outside its low and high values";
    case RecordBound::kCapBelowMean: return "the maximum value of the distribution is below its mean";
    case RecordBound::kProbability: return "the probability (parameter 1) must lie between 0 and 1, not at either";
    case RecordBound::kEitherOrRange: return "the records it names (parameters 2 and 3) must be 1 to 1000";
    case RecordBound::kConstantFile: return "the file it names is not a .SRS, .SCN, .MRS or .MCN library";
    case RecordBound::kConstantRecordRange: return "the record it names must be 0 to 1000";
  }
  return "";
}

std::string RecordBoundsFault(int16_t type, const std::array<float, 4>& p, int record, const std::string& file) {
  return RecordBoundText(CheckRecordBounds(type, p, record, file));
}

std::string CumulativeTableFault(std::span<const float> probabilities, std::span<const float> amounts) {
  const size_t n = probabilities.size();
  if (n == 0) return "";
  // Also guards the index n - 2 below, which needs two points.
  if (n < 2) return "its cumulative table has one point only";
  if (probabilities[0] != 0) return "its cumulative table does not start at probability 0";
  if (!CumulativeProbabilitiesHold(probabilities)) return "its cumulative probabilities leave 0 to 1 or fall";
  // Only a tie at the very end is refused: 0, 0.5, 0.5, 1 passes, 0, 0.5, 1, 1 does not.
  if (probabilities[n - 1] == probabilities[n - 2])
    return "its last two cumulative probabilities are equal, so the table cannot be continued past its last point";
  for (float a : amounts)
    if (!(a >= 0)) return "a cumulative amount is below 0";
  return "";
}

}  // namespace common
