/*
 * Loads a run's distribution values from their file into one array indexed by record number, and
 * checks that array against the run's distribution list. LoadRdfValues chooses between keeping the
 * values for the whole run and reading them for each pass. In the second case OpenRdfValuesForPass
 * must come before any use of the values, and CloseRdfValues frees them afterwards.
 */
#include "acute/engine/RdfValueStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

EngineOutcome Unusable(const std::string& fileName, const std::string& what) {
  return EngineOutcome::Failed("Error in temp rdf file " + fileName + ": " + what + ". Can't continue.");
}

}  // namespace

files::Status ReadRdfValueFile(const std::string& fileName, std::vector<float>& values) {
  std::string bytes;
  files::Status status = files::ReadWholeFile(fileName, bytes);
  // Set before the status test, so that a failed read leaves only the unused entry 0 and no values
  // from an earlier file.
  values.assign(1, 0.0f);
  if (!status.ok()) return status;
  // Bytes that do not fill a whole record are dropped: 10 bytes give 2 records.
  const size_t records = bytes.size() / sizeof(float);
  values.resize(records + 1);
  // Records are little-endian singles, as the host's own floats are.
  static_assert(std::endian::native == std::endian::little);
  if (records > 0) std::memcpy(values.data() + 1, bytes.data(), records * sizeof(float));
  return status;
}

EngineOutcome LoadRdfValues(const std::string& fileName, int32_t totalValues, RdfValueStore& store) {
  store.fileName = fileName;
  store.TotalRdfValues = totalValues;
  // Needed before the call below, because OpenRdfValuesForPass takes a filled array in memory mode
  // as already loaded and would keep the old values.
  store.RdfValues.clear();
  store.g_RdfValuesInMemory = totalValues <= kRdfValuesInMemoryLimit ? 1 : 0;
  if (store.g_RdfValuesInMemory == 0) return EngineOutcome::Done();
  return OpenRdfValuesForPass(store);
}

namespace {

/// Whether the record's x agrees with the first value v: Int(x s) within
/// Int(v s) +/- 1, the finest scale taken in double precision.
bool SpotCheckPasses(float x, float v) {
  if (x <= 0.001f) {
    const double s = 1000000.0;
    const double a = numtext::Int(static_cast<double>(v) * s), b = numtext::Int(static_cast<double>(x) * s);
    return a - 1 <= b && b <= a + 1;
  }
  // Above 1 the scale is 10: a record of 12.34 becomes 123, so a first value of 12.45 (124) passes
  // and one of 12.55 (125) fails.
  const float s = x > 1 ? 10.0f : 1000.0f;
  const float a = std::floor(v * s), b = std::floor(x * s);
  return a - 1 <= b && b <= a + 1;
}

}  // namespace

EngineOutcome SpotCheckRdfValues(const RunDistributionList& list, const RdfValueStore& store) {
  for (size_t r = 1; r < list.g_RdlType.size(); ++r) {
    const int32_t record = list.RdfCheckRecord[r];
    if (list.g_RdlType[r] != kRdlValues || record == 0) continue;
    // An empty store fails any entry that has a check record, so the values must be loaded before
    // this check is called.
    const bool held = record > 0 && static_cast<size_t>(record) < store.RdfValues.size();
    if (!held || !SpotCheckPasses(store.RdfValues[static_cast<size_t>(record)], list.g_RdfValueA[r])) {
      return EngineOutcome::Fatal(std::string("Error in temp rdf file. Can't continue.") + kReportProblemSentence,
                                  ui::vbCritical);
    }
  }
  return EngineOutcome::Done();
}

EngineOutcome OpenRdfValuesForPass(RdfValueStore& store) {
  if (store.g_RdfValuesInMemory == 1 && !store.RdfValues.empty()) return EngineOutcome::Done();
  if (store.TotalRdfValues <= 0) {
    // A list of parametric entries only: there are no values to read.
    store.RdfValues.assign(1, 0.0f);
    return EngineOutcome::Done();
  }
  const files::Status status = ReadRdfValueFile(store.fileName, store.RdfValues);
  if (!status.ok()) return Unusable(store.fileName, "it can't be read");
  // Entry 0 is not a record, hence the size less one.
  if (static_cast<int64_t>(store.RdfValues.size()) - 1 < store.TotalRdfValues) {
    return Unusable(store.fileName, "it holds " + std::to_string(store.RdfValues.size() - 1) + " values of " +
                                        std::to_string(store.TotalRdfValues));
  }
  // Cuts off records beyond the stated total, so that CheckRdfRanges measures against that total
  // and not against the file's length.
  store.RdfValues.resize(static_cast<size_t>(std::max(store.TotalRdfValues, 0)) + 1);
  return EngineOutcome::Done();
}

void CloseRdfValues(RdfValueStore& store) {
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  if (store.g_RdfValuesInMemory == 0) std::vector<float>().swap(store.RdfValues);
}

EngineOutcome CheckRdfRanges(const RunDistributionList& list, const RdfValueStore& store) {
  const int64_t held = store.RdfValues.empty() ? 0 : static_cast<int64_t>(store.RdfValues.size()) - 1;
  for (size_t r = 1; r < list.g_RdlType.size(); ++r) {
    if (list.g_RdlType[r] != kRdlValues) continue;
    const int64_t first = list.g_RdfFirstRecord[r], n = list.g_RdfNValueRecords[r];
    // With 100 values held, 10 records from 91 end at 100 and pass, while 10 from 92 end at 101
    // and stop the run. An entry with no records passes whatever its first record is.
    if (list.g_RdfCount7[r] < 0 || n < 0 || (n > 0 && (first < 1 || first + n - 1 > held))) {
      return Unusable(store.fileName, "the values of distribution list entry " + std::to_string(r) +
                                          " lie outside its " + std::to_string(held) + " values");
    }
  }
  return EngineOutcome::Done();
}

}  // namespace acute
