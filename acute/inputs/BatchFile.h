// The batch files of the acute analysis (layout in common/BatchFileLayout.h):
// opening one for the main window, its checks and messages, the open
// batch's entries, and the batch listing "batch.tmp".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/BatchFileLayout.h"
#include "platform/files/FileStatus.h"
#include "platform/files/ItemReader.h"

namespace acute {

inline constexpr const char* kBatchListingFileName = "batch.tmp";

/// The open batch file's entries, valid from a successful read until
/// another file is opened.
struct AcuteBatchList {
  std::string g_BatchFileName;  ///< full name; emptied when reading fails
  std::string g_BatchFolder;    ///< the batch file's folder, with its final separator
  int16_t g_BatchCount = 0;
  std::vector<std::string> g_BatchResidueFile;  ///< 1..count, in upper case
  std::vector<std::string> g_BatchReportName;   ///< 1..count
};

/// A refusal's message box: title "Warning" or "Batch file error", OK.
struct BatchFileMessage {
  std::string title;
  std::string text;
};

struct BatchReadOutcome {
  int16_t failure = 0;        ///< 1 refused
  std::string documentation;  ///< the lines before the keyword line, each after a line break
  BatchFileMessage message;   ///< when refused
};

/// Reads and checks a batch file's text into `list` (the batch folder from
/// `batchFileName`, each entry's residue name in upper case with the
/// extension `residueExt`, and, when `ConsumptionSlot` is positive, present
/// in the batch folder; report names without extension or folder, each
/// used by one entry alone).  Shows nothing; the first refusal ends the
/// read.
BatchReadOutcome ReadBatchText(files::ItemReader text, const std::string& batchFileName,
                               const std::string& residueExt, int16_t ConsumptionSlot, AcuteBatchList& list);

/// The batch listing of `list` under the heading of `batchFileName`,
/// written to `outputFileName` whole or not at all.
files::Status WriteBatchFileReport(const AcuteBatchList& list, const std::string& batchFileName,
                                   const std::string& outputFileName);

}  // namespace acute
