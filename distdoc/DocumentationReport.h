// The documentation report of a list of distribution files: a heading, then
// for each file its documentation lines, declared counts, the first 1000
// values without frequency and the first 1000 frequency-residue pairs; and
// the delivery of a finished report (this one or the generated
// distribution) to the printer, the viewer or the person's file.
//
// The steps write into a PrintWriter opened on the report file; nothing
// reaches the file before DeliverReport, so a run that stops on a fault
// leaves the file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "distdoc/DistviewData.h"
#include "platform/files/PrintWriter.h"

namespace distdoc {

class DistviewContext;

/// The most values and pairs of a file that the report lists.
inline constexpr int kListedAtMost = 1000;

/// A frequency-residue pair as the file lists it.
struct FrequencyPair {
  int32_t frequency = 0;
  float residue = 0;
};

/// Opens the writer on cx.settings.g_ReportFile; false after "Could not open
/// file".
bool OpenReportFile(DistviewContext& cx, files::PrintWriter& out);

/// The heading: for a single file (kinds 1-3) its full name and a rule of
/// "-"; for a list (kinds 4-9) the source file, the number of names that
/// are not blank, and a rule of "=".
void WriteReportHeading(files::PrintWriter& out, int16_t kind, const std::string& singleFullName,
                        const FileList& names, int16_t count, const std::string& sourceFile,
                        const std::string& kindWord);

/// The line naming a listed file (kinds 4-9; nothing for 1-3), with its
/// position for the residue-file kinds.
void WriteFileLine(files::PrintWriter& out, int16_t kind, const std::string& name, int16_t position);

/// The file's header lines other than the count keywords (upper case),
/// then its declared zeros and its cumulative or LOD lines.
void WriteDocumentationBlock(files::PrintWriter& out, const std::vector<std::string>& headerLines,
                             const DistributionFileCounts& counts, int16_t i);

/// The value table (at most the first 1000 values, six to a line), the
/// pair table (the first 1000 pairs, four to a line) and the closing rule.
void WriteValuesBlock(files::PrintWriter& out, int16_t kind, const DistributionFileCounts& counts, int16_t i,
                      const std::vector<float>& values, const std::vector<FrequencyPair>& pairs);

/// The viewer's caption of the documentation report of a source kind;
/// empty outside 1-9.
std::string DocumentationCaption(int16_t kind);

/// Writes the report file, then prints it ("Courier" 10, after an empty
/// line), announces it (disk file) or shows it in the viewer with
/// `caption` (kept as it is when empty).  Clears g_Busy and hides the
/// progress label.  Returns 0, or 1 after "Error trying to write to file"
/// (nothing delivered) or a printer failure.
int16_t DeliverReport(DistviewContext& cx, files::PrintWriter& out, const std::string& caption);

}  // namespace distdoc
