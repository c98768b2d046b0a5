// Sending a finished report file on: to the printer line by line, or as a
// copy to the file the person chose.
#pragma once

#include <string>

#include "platform/files/FileStatus.h"
#include "platform/ui/Printer.h"

namespace common {

/// What becomes of a report line that begins with a form feed (code 12),
/// the page break of the paged reports.
enum class FormFeedLines {
  kPrinted,  ///< printed as it stands
  kNewPage,  ///< starts a new printer page; nothing of the line is printed
  kSkipped,  ///< not printed at all
};

/// Prints every line of the text file (CR LF or LF ends) in "Courier New" of
/// the given size and ends the document. False when the file cannot be read
/// (nothing is printed) or the printer failed (printing stops at the failed
/// line and the document is ended so that the next report starts afresh).
[[nodiscard]] bool PrintReportFile(ui::Printer& printer, const std::string& fileName, float fontSize,
                     FormFeedLines formFeeds = FormFeedLines::kPrinted);
/// The same in the given font (form feeds printed as they stand), after
/// `emptyLinesFirst` empty lines.
[[nodiscard]] bool PrintReportFile(ui::Printer& printer, const std::string& fileName, const ui::PrinterFont& font,
                     int emptyLinesFirst);

/// Copies the file to `target`, replacing it whole or not at all; a failure
/// leaves an existing target as it was.
files::Status CopyReportFile(const std::string& fileName, const std::string& target);

}  // namespace common
