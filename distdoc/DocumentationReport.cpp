/*
 * Lays out the documentation report as text and delivers the finished file. The writing steps
 * append to one PrintWriter and rely on their order: the heading once, then for each file its name
 * line, documentation block and values block. The source kind selects the wording, and the counts
 * are looked up by file position. Delivery commits the writer first, because printing and viewing
 * both work from the file named in the settings.
 */
#include "distdoc/DocumentationReport.h"

#include <algorithm>
#include <array>

#include "common/ReportCopies.h"
#include "distdoc/DistviewContext.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace distdoc {
namespace {

constexpr int kRuleWidth = 80;
constexpr int kValueColumns = 6;
// Value columns start at width * c - 13, which is 1, 15, 29, 43, 57 and 71. The 13 is the width
// less 1, so a new width needs the same change in the three Tab calls of ValueTable.
constexpr int kValueColumnWidth = 14;
constexpr int kPairColumns = 4;
// Pair columns start at 1, 21, 41 and 61 by the same scheme, with 19 as the width less 1. The
// residue stands five places further right, at 6, 26, 46 and 66, under the second group of dashes.
constexpr int kPairColumnWidth = 20;

const char* ValueHeading(int16_t kind) {
  if (kind == kSingleCDF || kind == kCDFinRUD) return "Contact Amt";
  if (kind == kSingleEDF || kind == kEDFinRUD) return "Exposure Amt";
  return "Residue Amt";
}

const char* PairHeading(int16_t kind) {
  if (kind == kSingleCDF || kind == kCDFinRUD) return "Freq Contact Amt";
  if (kind == kSingleEDF || kind == kEDFinRUD) return "Freq Exposure Amt";
  return "Freq Residue Amt";
}

void Rule(files::PrintWriter& out, char c) { out.Text(std::string(kRuleWidth, c)).EndLine(); }

// The count keywords are documented by the counts that follow; a keyword
// in lower case is listed with the other header text.
bool IsCountKeywordLine(const std::string& line) {
  static constexpr std::array<const char*, 5> kKeywords = {"TOTALZ", "TOTALNZ", "TOTALFREQ", "TOTALLOD", "LODRES"};
  // The keyword may stand anywhere in the line and case counts: "TOTALZ 5" matches, "totalz 5"
  // does not.
  return std::any_of(kKeywords.begin(), kKeywords.end(),
                     [&](const char* k) { return line.find(k) != std::string::npos; });
}

void ValueTable(files::PrintWriter& out, int16_t kind, int32_t declared, const std::vector<float>& values) {
  if (declared <= 0) return;
  // Fewer than six values get only as many headings: 4 declared values give four columns.
  const int columns = std::min(declared, kValueColumns);
  out.EndLine();
  for (int c = 1; c <= columns; ++c) out.Tab(kValueColumnWidth * c - 13).Text(ValueHeading(kind));
  out.EndLine();
  for (int c = 1; c <= columns; ++c) out.Tab(kValueColumnWidth * c - 13).Text("-------------");
  out.EndLine();
  if (columns == kValueColumns) out.EndLine();
  // Three limits hold at once: the values gathered, the number declared and the 1000 listed. With
  // 1500 declared and 1000 gathered, 1000 are shown.
  const size_t shown = std::min<size_t>(values.size(), static_cast<size_t>(std::min(declared, kListedAtMost)));
  for (size_t v = 1; v <= shown; ++v) {
    // Value 6 falls in column 6 and ends its line; value 7 gives 6 % 6 + 1 = 1 and starts the
    // next.
    const int c = static_cast<int>((v - 1) % kValueColumns) + 1;
    out.Tab(kValueColumnWidth * c - 13).Text(numtext::ShortText(values[v - 1]));
    if (c == kValueColumns) out.EndLine();
  }
  if (shown == 0) return;
  // The spacing depends on how the last row ended. With 4 values the first EndLine closes the open
  // row and the second leaves one blank line. With 12 the row is already closed, so the last two
  // calls leave two blank lines.
  if (shown % kValueColumns != 0) out.EndLine();
  out.EndLine();
  if (shown % kValueColumns == 0) out.EndLine();
}

void PairTable(files::PrintWriter& out, int16_t kind, int32_t declared, const std::vector<FrequencyPair>& pairs) {
  if (declared <= 0) return;
  const int columns = std::min(declared, kPairColumns);
  for (int c = 1; c <= columns; ++c) out.Tab(kPairColumnWidth * c - 19).Text(PairHeading(kind));
  out.EndLine();
  for (int c = 1; c <= columns; ++c) out.Tab(kPairColumnWidth * c - 19).Text("---- ------------");
  out.EndLine();
  const size_t shown = std::min<size_t>(pairs.size(), static_cast<size_t>(std::min(declared, kListedAtMost)));
  for (size_t p = 1; p <= shown; ++p) {
    const int c = static_cast<int>((p - 1) % kPairColumns) + 1;
    out.Tab(kPairColumnWidth * c - 19).Text(numtext::ShortText(pairs[p - 1].frequency));
    out.Tab(kPairColumnWidth * c - 14).Text(numtext::ShortText(pairs[p - 1].residue));
    if (c == kPairColumns) out.EndLine();
  }
  // Only an open row still needs its end: 5 pairs leave one, while 8 pairs or none do not.
  if (shown % kPairColumns != 0) out.EndLine();
}

void ShowInViewer(DistviewContext& cx, const std::string& caption) {
  common::frmReport2& viewer = cx.report;
  if (!caption.empty()) viewer.SetCaption(caption);
  viewer.SetWidth(11880);
  viewer.SetHeight(8595);
  viewer.SetStartUpPosition(ui::vbStartUpOwner);
  viewer.rtbreport.Move(45, 0, 11805, 8595);
  viewer.ShowFileWithoutWaiting(cx.settings.g_ReportFile, &cx.main);
}

}  // namespace

bool OpenReportFile(DistviewContext& cx, files::PrintWriter& out) {
  // Starting from a new writer keeps anything an earlier use left in `out` away from this report.
  out = files::PrintWriter();
  if (out.Open(cx.settings.g_ReportFile).ok()) return true;
  cx.host.MsgBox("Could not open file " + cx.settings.g_ReportFile, ui::vbCritical, kProgramTitle);
  return false;
}

void WriteReportHeading(files::PrintWriter& out, int16_t kind, const std::string& singleFullName,
                        const FileList& names, int16_t count, const std::string& sourceFile,
                        const std::string& kindWord) {
  // For a single file the list, the source file and the kind word are not used.
  if (IsSingleFileKind(kind)) {
    out.Text("Documentation of " + singleFullName).EndLine().EndLine();
    Rule(out, '-');
    return;
  }
  int16_t named = 0;
  // Stops at the shorter of the count and the list. Names "a", "" and "b" with a count of 3 are
  // reported as 2 files, so this number can be lower than the highest index printed later.
  for (int16_t p = 1; p <= count && static_cast<size_t>(p) < names.size(); ++p) {
    if (!strings::Trim(names[static_cast<size_t>(p)]).empty()) ++named;
  }
  out.Text("Documentation of " + kindWord + " files used in " + sourceFile).EndLine();
  out.Text("Number of " + kindWord + " files = ").Number(named).EndLine();
  Rule(out, '=');
}

void WriteFileLine(files::PrintWriter& out, int16_t kind, const std::string& name, int16_t position) {
  if (IsResidueFileKind(kind)) {
    // The index is the position in the list, not a running number: a file at position 4 shows 4
    // even when 2 and 3 are empty.
    out.Text("RDF file = " + name + "  Index =").Number(position).EndLine();
  } else if (IsTreatmentFileKind(kind)) {
    const char* word = kind == kRDFinRUD ? "RDF" : kind == kCDFinRUD ? "CDF" : "EDF";
    out.Text(std::string(word) + " file = " + name).EndLine();
  }
}

void WriteDocumentationBlock(files::PrintWriter& out, const std::vector<std::string>& headerLines,
                             const DistributionFileCounts& counts, int16_t i) {
  const auto at = static_cast<size_t>(i);
  bool listed = false;
  for (const std::string& line : headerLines) {
    if (IsCountKeywordLine(line) || strings::Trim(line).empty()) continue;
    // The title waits for the first line that is kept, so a header of count keywords and blank
    // lines alone prints neither the title nor the end line.
    if (!listed) out.Text("Documentation:").EndLine();
    listed = true;
    out.Text(line).EndLine();
  }
  if (listed) out.Text("End Documentation").EndLine().EndLine();
  out.Text("Total declared zero residues =").Number(counts.TotalZ[at]).EndLine();
  // A cumulative file ends its block here; the lines on LOD residues belong to the other files
  // only.
  if (counts.NChemicals[at] != 0) {
    out.Text("This is a cumulative RDF file with" + numtext::LeadingBlankText(counts.NChemicals[at]) +
             " rows of chemical-specific residues ")
        .EndLine();
    out.Text("  following the total cumulative residue in the left-most column of each row.").EndLine();
    return;
  }
  out.Text("Total declared LOD residues =").Number(counts.TotalLOD[at]);
  // Continues the line of the LOD count, which is why that line is ended only afterwards.
  if (counts.TotalLOD[at] != 0) out.Text("LOD value =").Number(counts.LodRes[at]);
  out.EndLine();
}

void WriteValuesBlock(files::PrintWriter& out, int16_t kind, const DistributionFileCounts& counts, int16_t i,
                      const std::vector<float>& values, const std::vector<FrequencyPair>& pairs) {
  const auto at = static_cast<size_t>(i);
  const int32_t declared = counts.TotalNZ[at];
  out.Text("Total declared non-zero residues =").Number(declared).EndLine();
  // Appears from 1001 values on. The 1000 is written out in this text and in the one for pairs, so
  // both must follow a change of kListedAtMost.
  if (declared > kListedAtMost) out.Text("Only the first 1000 non-zero residue values are displayed here:").EndLine();
  ValueTable(out, kind, declared, values);
  // For a cumulative file the frequency count is reported as 0 whatever TotalFreq holds, and
  // PairTable then prints nothing.
  const int32_t withFrequency = counts.NChemicals[at] != 0 ? 0 : counts.TotalFreq[at];
  out.Text("Total residue values with frequency count = ").Number(withFrequency).EndLine();
  if (withFrequency > kListedAtMost) out.Text("Only the first 1000 frequency/residue pairs are shown here:").EndLine();
  out.EndLine();
  PairTable(out, kind, withFrequency, pairs);
  out.EndLine();
  Rule(out, '=');
}

std::string DocumentationCaption(int16_t kind) {
  switch (kind) {
    case kSingleRDF: return "RDF file documentation";
    case kSingleCDF: return "CDF file documentation";
    case kSingleEDF: return "EDF file documentation";
    case kRDFinR08: return "RDF file documentation for R08 file";
    case kRDFinRUD: return "RDF file documentation for RUD file";
    case kCDFinRUD: return "CDF file documentation for RUD file";
    case kEDFinRUD: return "EDF file documentation for RUD file";
    case kRDFinRS7: return "RDF file documentation for RS7 file";
    case kRDFinR98: return "RDF file documentation for R98 file";
    // The empty caption makes ShowInViewer leave the viewer's present caption alone.
    default: return "";
  }
}

int16_t DeliverReport(DistviewContext& cx, files::PrintWriter& out, const std::string& caption) {
  DistviewSettings& s = cx.settings;
  // Nothing may be printed, announced or shown before the commit succeeds, since each of these
  // refers to the file on disk.
  if (!out.Commit().ok()) {
    s.g_Busy = 0;
    cx.host.MsgBox("Error trying to write to file " + s.g_ReportFile, ui::vbCritical, kProgramTitle);
    return 1;
  }
  // The busy state ends before delivery, so g_Busy is already 0 while the message boxes or the
  // viewer are up.
  s.g_Busy = 0;
  cx.main.lblprogress.SetVisible(false);
  if (s.g_ReportDestination == kToPrinter) {
    cx.host.printer().SetDocName(caption);
    if (!common::PrintReportFile(cx.host.printer(), s.g_ReportFile, ui::PrinterFont{"Courier", 10, false}, 1)) {
      // A report the printer did not take is not announced as printed.
      cx.host.printer().Tell("The report could not be printed: the printer did not take it.", ui::vbExclamation,
                             kProgramTitle);
      // The status is 1 although the report file has been committed; only the printing failed.
      return 1;
    }
    cx.host.printer().Tell("Report sent to printer.", ui::vbInformation, "Report generation completed.");
  } else if (s.g_ReportDestination == kToDiskFile) {
    cx.host.MsgBox("Report saved as " + s.g_ReportFile, ui::vbInformation, "Report generation completed.");
  } else {
    // Any destination other than the printer and the disk file ends up in the viewer, an unknown
    // number included.
    ShowInViewer(cx, caption);
  }
  return 0;
}

}  // namespace distdoc
