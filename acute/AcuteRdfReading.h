// The reading of the distribution files that the open residue file's list
// names, for the main window: the first and second passes into the run's
// value file and the distribution tables, and the third pass over the
// cumulative files' rows, with the progress window and the messages of
// every failure.  The file layout and the tables are in
// inputs/AcuteRdfFiles.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/RecordFile.h"

namespace acute {

class AcuteContext;
struct AcuteRdlTable;

/// Reads the distribution files of `rdl`'s type-6 entries 1..highestRdl
/// into `valueFile` (open for writing with 4-byte records) and
/// context.rdf (sized by the caller).  A name that is not a full path is
/// taken in the set-up file's residue folder.  While it reads, the main
/// window is disabled and the progress window shows the file, the pass and
/// the line, its Cancel Run honoured at most once a second; on every way
/// out the progress window is unloaded and the main window enabled and
/// shown.  `recordCounter` (0 at the call) holds the records written.
/// Status: 0 done; 1 after a failure's message (missing files: one message
/// naming `residueFileName` and every missing file; a failed check of the
/// file grammar; a file that declares no zero, no LOD residue and no
/// value, named; a value file that cannot be written); 2 cancelled.
int16_t ReadRdfFiles(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highestRdl,
                     files::RecordFile& valueFile, int32_t& recordCounter, const std::string& residueFileName);

/// The third pass over the cumulative files of `rdl`'s type-6 entries
/// 1..highestRdl read by ReadRdfFiles: each row's total must equal the sum
/// of its components within 0.01 %.  Sets `status` to 1 after the message
/// of the first failing row (naming its file and row); leaves it otherwise.
void CheckCumulativeRdfRows(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highestRdl, int16_t& status);

}  // namespace acute
