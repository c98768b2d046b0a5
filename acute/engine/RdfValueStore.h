// The distribution values of a run: the 4-byte single records (numbered
// from 1) of its distribution value file, which the run reads once into
// memory when there are at most 32,000 of them; beyond that they stay in
// the file, which every pass that draws reads again into one buffer.
// Either way the values are served from one array, the same figures as
// record reads would give.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/EngineOutcome.h"
#include "acute/engine/RunDistributionList.h"
#include "platform/files/FileStatus.h"

namespace acute {

using common::EngineOutcome;
using common::kReportProblemSentence;

/// The most values a run holds in memory.
constexpr int32_t kRdfValuesInMemoryLimit = 32000;

struct RdfValueStore {
  std::string fileName;           ///< "rdfacute.tmp", or the batch entry's own file
  int32_t TotalRdfValues = 0;
  int16_t g_RdfValuesInMemory = 0;
  /// RdfValues: record r at index r (index 0 unused); filled while the
  /// values are in memory or the file is open for a pass.
  std::vector<float> RdfValues;
};

/// Reads the records of a value file into `values` (record r at index r).
/// The status names the file when it is missing or cannot be read.
files::Status ReadRdfValueFile(const std::string& fileName, std::vector<float>& values);

/// Decides where the values stay and, for at most 32,000, reads records
/// 1..total now (none, and no file, for a total of 0).  A file that is
/// missing or holds fewer records stops with a message naming it.
EngineOutcome LoadRdfValues(const std::string& fileName, int32_t totalValues, RdfValueStore& store);

/// The spot check of values loaded into memory: for every type-6 entry with
/// a check record, that record must hold the entry's first value within
/// one unit of its last kept digit (tenths above 1, millionths at or below
/// 0.001, thousandths between).  The first entry that fails, or whose
/// record lies outside the values, ends the program with "Error in temp
/// rdf file. Can't continue." and the request to report it.
EngineOutcome SpotCheckRdfValues(const RunDistributionList& list, const RdfValueStore& store);

/// At the start of a pass that draws: values left in the file are read
/// into the buffer again, as the file is reopened for every such pass.
EngineOutcome OpenRdfValuesForPass(RdfValueStore& store);
/// After the pass: the buffer of values left in the file is released.
void CloseRdfValues(RdfValueStore& store);

/// The values to draw from, record r at index r.
inline std::span<const float> RdfValueSpan(const RdfValueStore& store) { return store.RdfValues; }

/// Whether every type-6 entry of the list lies within the records held:
/// a stop naming the value file for the first that does not.
EngineOutcome CheckRdfRanges(const RunDistributionList& list, const RdfValueStore& store);

}  // namespace acute
