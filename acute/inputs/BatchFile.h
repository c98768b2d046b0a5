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

class AcuteContext;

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
/// in the batch folder; report names without extension or folder).  Shows
/// nothing; the first refusal ends the read.
BatchReadOutcome ReadBatchText(files::ItemReader text, const std::string& batchFileName,
                               const std::string& residueExt, int16_t ConsumptionSlot, AcuteBatchList& list);

/// Reads the named batch file into context.batch; on refusal shows its
/// message, empties `batchFileName` and sets `failure` to 1; on success puts
/// the documentation into the run comment box.
void ReadBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFileName,
                   std::string& batchFolder, int16_t& failure);

/// File menu "Open Batch File...": the open dialog until an existing file is
/// chosen, the read, and the residue-file panel.  `failure` is 0 when a
/// valid batch file is open, 1 when the person cancelled or it was refused.
void OpenBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFolder, int16_t& failure);

/// The batch listing of `list` under the heading of `batchFileName`,
/// written to `outputFileName` whole or not at all.
files::Status WriteBatchFileReport(const AcuteBatchList& list, const std::string& batchFileName,
                                   const std::string& outputFileName);

}  // namespace acute
