// Documentation of distribution files (residue ".RDF", contact ".CDF" and
// exposure ".EDF" files, one grammar: common/RdfFile.h) with the
// documentation tool's checks and messages, and the loading of one file's
// values for the generated distribution.
//
// Each file is read in passes: the first checks it and counts (all files
// before anything is written), the second reads its values, a third checks
// a cumulative file's rows.  The first fault stops the call with its box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "distdoc/DistviewData.h"

namespace distdoc {

class DistviewContext;

/// The most bytes the listed files may hold together before the person is
/// asked whether to go on.
inline constexpr int64_t kLargeFileBytes = 1000000;

/// Documentation mode and value-loading mode.
inline constexpr int16_t kDocumentMode = 0;
inline constexpr int16_t kLoadValuesMode = 1;

/// What DocumentResidueFile is asked to do.
struct DocumentationCall {
  int16_t mode = kDocumentMode;
  int16_t fileCount = 0;   ///< positions 1..fileCount of `names`
  FileList names{""};      ///< as listed; empty positions are skipped
  std::string sourceFile;  ///< the residue or RUD file that lists them (empty for a single file)
  std::string kindWord;    ///< "RDF", "CDF" or "EDF"
};

/// What it leaves: the counts of each file read (also after a fault, for
/// the files read so far) and, in value-loading mode, the values of the
/// first existing file in file order (a pair's value as many times as its
/// frequency) at positions 1..NValues of DistributionValues.
struct DocumentedValues {
  DistributionFileCounts counts;
  std::vector<float> DistributionValues{0.0f};
  int32_t NValues = 0;
};

/// Checks and documents the listed files (documentation mode: the report
/// goes to cx.settings.g_ReportFile and its destination), or loads the
/// values of the first one (value-loading mode: nothing is written).  Full
/// names: a listed name that is not a full path behind g_DefaultPath.  Sets
/// g_Busy while it runs and shows progress in the main window's progress
/// label.  Returns 0 when done; 1 after a fault's message, when the person
/// stops at the size question, or when the report file cannot be written;
/// 2 when listed files are missing.
int16_t DocumentResidueFile(DistviewContext& cx, const DocumentationCall& call, DocumentedValues& result);

/// Sorts values[low..high] ascending, g_Busy set meanwhile.  A range beyond
/// the values is held to them.
void SortResidues(DistviewSettings& settings, std::vector<float>& values, int32_t low, int32_t high);

}  // namespace distdoc
