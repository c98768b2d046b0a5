/*
 * Parses a batch file into parallel lists of residue files and report names, and prints those
 * lists as a two-column listing. Reading runs in a fixed order: documentation up to the keyword
 * line, the entry count, the entries one by one, then a search for repeated report names across
 * the whole batch. The first failed check fills the outcome and ends the read, leaving the list
 * partly filled, so callers must look at the failure flag before using it. The writer relies on
 * the list as a successful read leaves it.
 */
#include "acute/inputs/BatchFile.h"

#include <utility>

#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

constexpr const char* kCrLf = "\r\n";

// The batch file's folder: up to its last separator; without one, up to a
// drive's ":".
std::string BatchFolderOf(const std::string& name) {
  // A name such as "C:list.txt" has no separator, so the folder becomes "C:". With neither
  // separator nor colon it stays empty, and residue names are then looked up as written.
  std::string folder = files::FolderPart(name);
  if (folder.empty()) {
    if (const size_t colon = name.find(':'); colon != std::string::npos) folder = name.substr(0, colon + 1);
  }
  return folder;
}

// "\" and ":" mark a path in a stored name, and so does this host's "/".
bool HoldsPath(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

// Serves one read only: Read moves the outcome out when it returns. The names and the list are
// held by reference and must outlive the reader.
class BatchReader {
 public:
  BatchReader(files::ItemReader in, const std::string& batchFileName, const std::string& residueExt,
              int16_t consumptionSlot, AcuteBatchList& list)
      : in_(std::move(in)), name_(batchFileName), ext_(residueExt), slot_(consumptionSlot), list_(list) {}

  BatchReadOutcome Read() {
    list_.g_BatchFolder = BatchFolderOf(name_);
    if (!ReadDocumentation()) return Refuse("Can't find START keyword in batch file " + name_);
    const int16_t count = in_.ReadInteger();
    if (!in_.ok() || count < 0) {
      ReadError(1);
      return std::move(outcome_);
    }
    if (count == 0) return Refuse("Stated number of files in batch file " + name_ + " must > 0.");
    list_.g_BatchCount = count;
    // One extra element lets entries be numbered from 1, with slot 0 left empty.
    list_.g_BatchResidueFile.assign(static_cast<size_t>(count) + 1, "");
    list_.g_BatchReportName.assign(static_cast<size_t>(count) + 1, "");
    for (int n = 1; n <= count; ++n) {
      if (!ReadEntry(n)) return std::move(outcome_);
    }
    std::vector<common::BatchEntry> entries;
    for (int n = 1; n <= count; ++n) {
      entries.push_back({list_.g_BatchResidueFile[static_cast<size_t>(n)], list_.g_BatchReportName[static_cast<size_t>(n)]});
    }
    // Runs only after every entry has passed its own checks, so a faulty entry is reported ahead
    // of a repeated name.
    if (const std::optional<common::RepeatedReport> twice = common::FindRepeatedReport(entries)) {
      return Refuse("Batch file: " + name_ + "  " + common::RepeatedReportText(entries, *twice));
    }
    return std::move(outcome_);
  }

 private:
  bool ReadDocumentation() {
    while (!in_.AtEnd()) {
      const std::string line = in_.ReadLine();
      // The keyword may stand anywhere in the line and in any case. Its line is consumed without
      // joining the documentation, which leaves the reader at the count.
      if (strings::UpperCase(line).find(common::kBatchKeyword) != std::string::npos) return true;
      outcome_.documentation += kCrLf + line;
    }
    return false;
  }

  // Records the refusal; false, for the reading steps.
  bool Fail(std::string text, std::string title = "Warning") {
    outcome_.failure = 1;
    outcome_.message = {std::move(title), std::move(text)};
    return false;
  }
  bool ReadError(int line) {
    return Fail("Error reading batch file in line " + numtext::LeadingBlankText(line) +
                " after START keyword. Can't continue.");
  }
  BatchReadOutcome Refuse(std::string text) {
    Fail(std::move(text));
    return std::move(outcome_);
  }

  bool ReadEntry(int n) {
    // The name keeps its case, so that it names the file the file system has.
    std::string residue = in_.ReadItem();
    std::string report = in_.ReadItem();
    if (!in_.ok()) return ReadError(n + 1);
    if (!files::HasExtension(residue, ext_))
      return Fail("All residue files in the batchfile must have the extension " + ext_ +
                  ". Can't use this batch file.");
    // Must precede the presence check, which joins the name to the batch folder and so expects a
    // bare file name.
    if (HoldsPath(residue))
      return Fail("Residue file " + residue + " contains path; paths not allowed in batch file.", "Batch file error");
    if (slot_ > 0 && !files::FileExists(list_.g_BatchFolder + residue))
      return Fail("Can't find residue file " + list_.g_BatchFolder + residue +
                  ". Use Batch File Editor to correct filename.");
    // A blank second item is passed over and the next item taken as the report name; if that is
    // empty too, the entry is refused.
    if (strings::Trim(report).empty()) {
      report = in_.ReadItem();
      if (!in_.ok()) return ReadError(n + 1);
      if (report.empty()) return Fail("Batch file: " + name_ + kCommonReportName);
    }
    if (files::HasExtension(report)) return Fail("Batch file: " + name_ + ReportExtensionText(report));
    if (HoldsPath(report))
      return Fail("Report filename " + report + " contains path; paths not allowed in batch file.",
                  "Batch file error");
    list_.g_BatchResidueFile[static_cast<size_t>(n)] = residue;
    list_.g_BatchReportName[static_cast<size_t>(n)] = report;
    return true;
  }

  // Picks the message for a report name that has an extension. When a report name was left out,
  // the next entry's residue file lands in its place, so the residue extension draws the request
  // for a report name.
  std::string ReportExtensionText(const std::string& report) const {
    if (files::HasExtension(report, "MCL")) return " PELQ-VIVU Acute cannot use batch files with MCL files.";
    if (slot_ > 0 && files::HasExtension(report, ext_)) return kCommonReportName;
    return "  The output file name for reports cannot have a file extension. It will be assigned an extention "
           "during the analysis.";
  }

  static constexpr const char* kCommonReportName =
      "  You must specify a common report file name with each residue file name.";

  files::ItemReader in_;
  const std::string& name_;
  const std::string& ext_;
  int16_t slot_;
  AcuteBatchList& list_;
  BatchReadOutcome outcome_;
};

}  // namespace

BatchReadOutcome ReadBatchText(files::ItemReader text, const std::string& batchFileName,
                               const std::string& residueExt, int16_t ConsumptionSlot, AcuteBatchList& list) {
  return BatchReader(std::move(text), batchFileName, residueExt, ConsumptionSlot, list).Read();
}

files::Status WriteBatchFileReport(const AcuteBatchList& list, const std::string& batchFileName,
                                   const std::string& outputFileName) {
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(outputFileName));
  out.Text("Batch File Name: " + batchFileName).EndLine();
  out.EndLine();
  out.Text("Residue Files").Tab(40).Text("Output Files").EndLine();
  out.Text("-----------------").Tab(40).Text("-----------------------").EndLine();
  // The size test keeps the loop inside the list if the count exceeds the stored entries.
  for (int n = 1; n <= list.g_BatchCount && static_cast<size_t>(n) < list.g_BatchResidueFile.size(); ++n)
    out.Text(list.g_BatchResidueFile[static_cast<size_t>(n)])
        .Tab(40)
        .Text(list.g_BatchReportName[static_cast<size_t>(n)])
        .EndLine();
  return out.Commit();
}

}  // namespace acute
