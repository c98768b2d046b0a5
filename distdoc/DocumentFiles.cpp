/*
 * Checks a list of distribution files, then either writes their documentation report or loads the
 * values of the first one that exists. The order of steps matters: names and sizes are judged
 * first, then every file is scanned and counted, and only then is a report opened and the values
 * read. The scans of the first pass are kept by file position, because the second pass and the row
 * check are guided by them. A step that fails ends the run before the report is delivered.
 */
#include "distdoc/DocumentFiles.h"

#include <algorithm>
#include <optional>

#include "common/RdfFile.h"
#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentationReport.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace distdoc {
namespace {

// The documentation tool's rules; only a residue distribution file's values
// are residues, which cannot be negative.
common::RdfOptions OptionsFor(int16_t sourceKind) {
  const bool contactOrExposure = sourceKind == kSingleCDF || sourceKind == kSingleEDF ||
                                 sourceKind == kCDFinRUD || sourceKind == kEDFinRUD;
  return common::RdfOptions{common::RdfReader::kDocumentation, true, !contactOrExposure};
}

// g_Busy from the start of a call to every one of its returns.
class BusyWhileAlive {
 public:
  explicit BusyWhileAlive(int16_t& busy) : busy_(busy) { busy_ = 1; }
  // Sets 0 rather than the earlier value, so nesting two of these on one flag would end the busy
  // state too early. DeliverReport may already have cleared the flag; clearing it again changes
  // nothing.
  ~BusyWhileAlive() { busy_ = 0; }
  BusyWhileAlive(const BusyWhileAlive&) = delete;
  BusyWhileAlive& operator=(const BusyWhileAlive&) = delete;

 private:
  int16_t& busy_;
};

// The progress label, rewritten at most about once a second.
class ProgressLabel {
 public:
  explicit ProgressLabel(DistviewContext& cx) : cx_(cx), last_(cx.host.Timer()) {}

  void Restart() { last_ = cx_.host.Timer(); }
  void Show() { cx_.main.lblprogress.SetVisible(true); }

  void At(const std::string& file, const char* pass, int32_t line) {
    const float now = cx_.host.Timer();
    // The timer starts again at midnight.
    if (now < last_) last_ = now;
    // The wait must exceed one second: with last_ at 10.0 a call at 11.0 is dropped, while one at
    // 11.5 rewrites the label and makes 11.5 the new start.
    if (now - last_ <= 1) return;
    last_ = now;
    cx_.main.lblprogress.SetCaption(file + "\n\r " + pass + " pass @ line" + numtext::LeadingBlankText(line));
    // Pending events are handled here, in the middle of a pass, while g_Busy is still 1.
    cx_.host.DoEvents();
  }

 private:
  DistviewContext& cx_;
  float last_;
};

// The state of one call. The call and the result are held by reference and must outlive the
// object. The options are fixed at construction, so every pass judges a file by the same rules
// even if the settings change during DoEvents.
class Documenter {
 public:
  Documenter(DistviewContext& cx, const DocumentationCall& call, DocumentedValues& result)
      : cx_(cx), call_(call), result_(result), n_(std::max<int16_t>(call.fileCount, 0)), progress_(cx),
        options_(OptionsFor(cx.settings.g_SourceKind)) {}

  int16_t Run();

 private:
  // A position beyond the end of the list reads as an empty name, so a file count larger than the
  // list is passed over like blank entries.
  std::string Name(int16_t i) const {
    return static_cast<size_t>(i) < call_.names.size() ? call_.names[static_cast<size_t>(i)] : std::string();
  }
  std::string FullName(int16_t i) const { return FullFileName(cx_.settings.g_DefaultPath, Name(i)); }
  // PreCheck has already stopped the run for missing files, so in the passes this mostly skips
  // empty positions.
  bool Listed(int16_t i) const { return !Name(i).empty() && files::FileExists(FullName(i)); }

  int16_t PreCheck();
  bool FirstPass(int16_t i);
  bool SecondPass(int16_t i);
  bool Open(int16_t i, files::ItemReader& in);
  bool Show(const common::RdfResult& result);
  void KeepCounts(int16_t i);
  bool LoadedAll(int16_t i);

  DistviewContext& cx_;
  const DocumentationCall& call_;
  DocumentedValues& result_;
  // A negative file count is held to 0, which leaves the loops over 1..n_ without a turn.
  const int16_t n_;
  ProgressLabel progress_;
  const common::RdfOptions options_;
  std::vector<common::RdfScan> scans_;
  files::PrintWriter report_;
};

int16_t Documenter::Run() {
  // Both arrays get their size before the first possible return, so the caller can index the
  // counts for 1..n_ even when PreCheck stops the run.
  result_.counts.Reset(n_);
  scans_.assign(static_cast<size_t>(n_) + 1, common::RdfScan());
  BusyWhileAlive busy(cx_.settings.g_Busy);
  if (const int16_t status = PreCheck(); status != 0) return status;
  progress_.Restart();
  for (int16_t i = 1; i <= n_; ++i) {
    if (Listed(i) && !FirstPass(i)) return 1;
  }
  const bool documenting = call_.mode == kDocumentMode;
  if (documenting) {
    if (!OpenReportFile(cx_, report_)) return 1;
    WriteReportHeading(report_, cx_.settings.g_SourceKind, FullName(1), call_.names, n_, call_.sourceFile,
                       call_.kindWord);
  }
  for (int16_t i = 1; i <= n_; ++i) {
    if (!Listed(i)) continue;
    if (!SecondPass(i)) return 1;
    // Only the first file is loaded.
    if (!documenting) return LoadedAll(i) ? 0 : 1;
  }
  // Value-loading mode gets here only when no position named an existing file. It then returns 0
  // and leaves DistributionValues and NValues as the caller passed them.
  return documenting ? DeliverReport(cx_, report_, DocumentationCaption(cx_.settings.g_SourceKind)) : 0;
}

// Missing files and the size of the rest; the size question comes first.
int16_t Documenter::PreCheck() {
  std::string missing;
  int64_t bytes = 0;
  for (int16_t i = 1; i <= n_; ++i) {
    if (Name(i).empty()) continue;
    const std::optional<uint64_t> size = files::FileSize(FullName(i));
    if (!size) {
      missing += FullName(i) + "  ";
      continue;
    }
    bytes += static_cast<int64_t>(*size);
  }
  // The limit applies to the sum, not to one file: two files of 600000 bytes bring up the
  // question, a single file of exactly 1000000 does not. Answering No returns 1 before any missing
  // file is reported.
  if (bytes > kLargeFileBytes &&
      cx_.host.MsgBox("There is a very large RDF file being accessed in this run. It may take several minutes to "
                      "process. Do you want to continue?",
                      ui::vbYesNo | ui::vbExclamation, "Acute Monte Carlo Analysis") == ui::vbNo) {
    return 1;
  }
  if (!missing.empty()) {
    cx_.host.MsgBox("Error: Can't find the following RDF file(s): " + missing + " Can't continue.", ui::vbCritical,
                    "PELQ Acute Module");
    return 2;
  }
  return 0;
}

bool Documenter::FirstPass(int16_t i) {
  files::ItemReader in;
  if (!Open(i, in)) return false;
  progress_.Show();
  const std::string file = FullName(i);
  // A reference into scans_, so that what the scan finds is still there for SecondPass.
  common::RdfScan& scan = scans_[static_cast<size_t>(i)];
  const common::RdfResult scanned = common::ScanRdfFile(in, options_, scan, [&](int32_t line) {
    progress_.At(file, "First", line);
    return true;
  });
  // Counts are copied before the result is judged, so those of a faulty file also reach the
  // caller.
  KeepCounts(i);
  return Show(scanned);
}

// Reads the file again from a newly opened reader. Documentation mode gathers only what the tables
// can list; loading mode keeps every value.
bool Documenter::SecondPass(int16_t i) {
  const common::RdfScan& scan = scans_[static_cast<size_t>(i)];
  files::ItemReader in;
  if (!Open(i, in)) return false;
  const bool documenting = call_.mode == kDocumentMode;
  std::vector<float> values;
  std::vector<FrequencyPair> pairs;
  if (documenting) {
    WriteFileLine(report_, cx_.settings.g_SourceKind, Name(i), i);
    std::vector<std::string> header;
    // The header lines go through a second reader copied from `in`, because ReadRdfValues below
    // still needs `in` at its starting position.
    files::ItemReader headerLines = in;
    for (int16_t l = 0; l < scan.counts.HeaderLines && !headerLines.AtEnd(); ++l) header.push_back(headerLines.ReadLine());
    WriteDocumentationBlock(report_, header, result_.counts, i);
  } else {
    // The single element at position 0 is a filler that makes the loaded values start at 1; the
    // reserve counts it too.
    result_.DistributionValues.assign(1, 0.0f);
    result_.DistributionValues.reserve(static_cast<size_t>(scan.counts.NValues) + 1);
    result_.NValues = 0;
  }
  const std::string file = FullName(i);
  const common::RdfResult read = common::ReadRdfValues(
      in, scan, options_,
      [&](const common::RdfValue& v) {
        if (!documenting) {
          // A pair is spread out: frequency 3 with residue 0.5 appends 0.5 three times and raises
          // NValues by 3.
          result_.DistributionValues.insert(result_.DistributionValues.end(), static_cast<size_t>(v.times), v.value);
          result_.NValues += v.times;
        } else if (v.pair && pairs.size() < static_cast<size_t>(kListedAtMost)) {
          // Pairs after the first 1000 are dropped, yet the callback still returns true, so the
          // limit on listing does not cut the reading short.
          pairs.push_back({v.times, v.value});
        } else if (!v.pair && values.size() < static_cast<size_t>(kListedAtMost)) {
          values.push_back(v.value);
        }
        return true;
      },
      [&](int32_t line) {
        progress_.At(file, "Second", line);
        return true;
      });
  if (!Show(read)) return false;
  // A count other than 0 marks a cumulative file. Its rows are checked through a new reader, since
  // `in` has been used up by the values.
  if (scan.counts.NChemicals != 0) {
    files::ItemReader rows;
    if (!Open(i, rows) || !Show(common::CheckRdfRows(rows, scan, options_))) return false;
  }
  // Written only after the row check, so the tables never hold values of a file that failed it.
  if (documenting) WriteValuesBlock(report_, cx_.settings.g_SourceKind, result_.counts, i, values, pairs);
  return true;
}

bool Documenter::Open(int16_t i, files::ItemReader& in) {
  if (in.Open(FullName(i)).ok()) return true;
  cx_.host.MsgBox("Error trying to access file " + FullName(i), ui::vbCritical, kProgramTitle);
  return false;
}

bool Documenter::Show(const common::RdfResult& result) {
  if (result.ok()) return true;
  // A failed result without a check shows no box, but it still ends the run.
  if (result.message.check != common::RdfCheck::kNone) {
    cx_.host.MsgBox(result.message.text, common::RdfMessageStyle(result.message.icon), result.message.title);
  }
  return false;
}

void Documenter::KeepCounts(int16_t i) {
  // NValues is not among the counts handed out; LoadedAll takes it from the scan.
  const common::RdfCounts& c = scans_[static_cast<size_t>(i)].counts;
  DistributionFileCounts& out = result_.counts;
  const auto at = static_cast<size_t>(i);
  out.TotalZ[at] = c.NZeros;
  out.TotalNZ[at] = c.NNonZero;
  out.TotalLOD[at] = c.NLOD;
  out.LodRes[at] = c.LODValue;
  out.TotalFreq[at] = c.NFreqPairs;
  out.NChemicals[at] = c.NChemicals;
}

// The values loaded must be those the first pass counted: a cumulative row
// whose total is not a number carries none.
bool Documenter::LoadedAll(int16_t i) {
  // With 120 values counted and 119 loaded the call fails, although the 119 stay in the result;
  // the caller must go by the status.
  const int32_t counted = scans_[static_cast<size_t>(i)].counts.NValues;
  if (result_.NValues == counted) return true;
  cx_.host.MsgBox("Error in file " + FullName(i) + ": " + numtext::ShortText(result_.NValues) +
                      " residue values could be read where" + numtext::LeadingBlankText(counted) +
                      " were counted (a row whose total is not a number?). Can't continue.",
                  ui::vbCritical, kProgramTitle);
  return false;
}

}  // namespace

int16_t DocumentResidueFile(DistviewContext& cx, const DocumentationCall& call, DocumentedValues& result) {
  return Documenter(cx, call, result).Run();
}

void SortResidues(DistviewSettings& settings, std::vector<float>& values, int32_t low, int32_t high) {
  BusyWhileAlive busy(settings.g_Busy);
  // Both ends are inclusive and are held to the vector: for 10 elements, -2 and 50 become 0 and 9.
  // An empty vector gives high = -1 and returns at once. For DistributionValues low has to be 1,
  // or the filler at position 0 is sorted in among the values.
  low = std::max(low, 0);
  high = std::min<int32_t>(high, static_cast<int32_t>(values.size()) - 1);
  if (low >= high) return;
  std::sort(values.begin() + low, values.begin() + high + 1);
}

}  // namespace distdoc
