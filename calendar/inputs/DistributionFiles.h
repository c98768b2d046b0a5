// The distribution files of a calendar run (grammar: common/RdfFile.h, as
// the calendar program applies it) and the value stores they are read into
// before the run: per family a random-access scratch file of 4-byte single
// records numbered from 1, and for each file eight statistics.
//
// Families: RDF, the residue distribution files of the dietary residue
// file's distribution list ("temprdf.ran", by list index); EDF and CDF, the
// distribution files of each run row's residue and contact library
// ("tempedf.ran", "tempcdf.ran", by row and file); CL, the distinct files of
// the type-6 constant-library references ("tempcl.ran", by CL file number).
//
// For file i, store records FirstRecord .. FirstRecord + NValues - 1 hold its
// listed values in file order, each value as often as its frequency says;
// values at the limit of detection and zeros are counted, not stored.  A
// draw of position h in 1..NValuesAll reads record FirstRecord + h - 1 for h
// up to NValues, gives LODValue up to NValuesLOD and 0 above.  An entry
// whose name is empty keeps all eight at 0.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calendar/DimArray.h"
#include "calendar/inputs/InputMessage.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"

namespace calendar {

/// The statistics of one distribution file, in the order the pass file
/// carries them.
struct DistributionFileStats {
  int32_t NZeros = 0;      ///< TOTALZ (0 when absent)
  int32_t NNonZero = 0;    ///< TOTALNZ when declared, else the single values counted
  int32_t NLOD = 0;        ///< TOTALLOD
  float LODValue = 0;      ///< LODRES
  int32_t NValues = 0;     ///< records stored
  int32_t NValuesLOD = 0;  ///< NValues + NLOD
  int32_t NValuesAll = 0;  ///< NValuesLOD + NZeros
  int32_t FirstRecord = 0; ///< store record of the file's first value
  bool operator==(const DistributionFileStats&) const = default;
};

/// The four families and their store names.
struct DistributionFiles {
  std::vector<DistributionFileStats> g_RDF;      ///< [1..g_MaxRDL]
  DimArray<DistributionFileStats, 2> g_EDF;      ///< (row 1..g_NAGMEntries, file 1..g_MaxEDFFiles)
  DimArray<DistributionFileStats, 2> g_CDF;      ///< (row, file 1..g_MaxCDFFiles)
  std::vector<DistributionFileStats> g_CL;       ///< [1..g_NCLFiles]
  int16_t g_NCLFiles = 0;
  std::string g_RDFScratchName = "temprdf.ran";
  std::string g_EDFScratchName = "tempedf.ran";
  std::string g_CDFScratchName = "tempcdf.ran";
  std::string g_CLScratchName = "tempcl.ran";
};

/// The summary file of the last set-up, in the program folder.
inline constexpr const char* kDistributionSummaryFile = "RDFSum.tmp";

/// Record length of a value store.
inline constexpr size_t kValueRecordLength = 4;

/// The family a list belongs to; it selects the summary block's title and
/// headings only.
enum class DistributionKind : int16_t { kRDF = 0, kEDF = 1, kCDF = 2, kCL = 3 };

/// What a read asks of the progress window that the caller shows.
struct ReadingWindow {
  /// Sets the window's label (lines joined by CR LF).
  std::function<void(const std::string&)> label;
  /// Seconds since midnight, with fractions: the label changes once a second.
  std::function<float()> timer;
  /// Lets the window's pending events run, a click on its cancel among them.
  std::function<void()> keepAlive;
};

/// What a read works with besides its list.  The caller has shown the
/// progress window, opened the store and the summary.
struct DistributionReading {
  files::RecordFile& store;      ///< the family's store, record length 4
  files::PrintWriter& summary;   ///< "RDFSum.tmp"
  std::string workingFolder;     ///< put in front of a bare name (no separator added)
  std::string residueFile;       ///< named in the title of an RDF block
  int16_t& cancelRequested;      ///< cleared at the start; looked at once a second
  ReadingWindow window;
};

/// Reads the files names[1..count] (empty names are passed over) into the
/// store after record `recordCounter`, which comes back as the last record
/// written, fills stats[1..count] (all zero on entry) and appends the
/// summary block of the list.  Each file is checked whole first (a missing
/// file, codes above 127 in lines 1 to 5, NCHEMICALS, TOTALLOD without
/// LODRES, a comment not set off, a value or pair that is no number, a
/// frequency of 0, counts unequal to TOTALNZ or TOTALFREQ, numbers beyond
/// their type, a negative value or LODRES in any family, a file that
/// declares no zero, no LOD residue and no value),
/// then its values are stored.  `sourceName` is the file that
/// lists them (residue or treatment file; empty for CL).  Status: 0 done;
/// 1 failed (the outcome holds its message), or cancelled while values were
/// stored; 2 cancelled while a file was checked (a cancelled outcome, as
/// for the other cancel).  After a failure the keyword statistics of every
/// file checked are filled, the counts of the files stored, and no summary
/// block is written.
[[nodiscard]] EngineOutcome ReadDistributionFiles(DistributionReading& reading, DistributionKind kind,
                                                  int32_t& recordCounter, int16_t count,
                                                  const std::vector<std::string>& names,
                                                  std::vector<DistributionFileStats>& stats,
                                                  const std::string& sourceName, int16_t& status);

/// The name a summary row shows for a listed name: without its folder (the
/// whole name when it has no extension).
std::string DistributionShortName(const std::string& listed);

}  // namespace calendar
