/*
 * Loads distribution files in two passes and sorts single-precision values. LoadRdfDistribution
 * runs a Loader made for that one call: FindFiles resolves the names, FirstPass scans each present
 * file and adds to a common total, then Run sizes the value array once and SecondPass appends to
 * it in file order. This order is needed because the second pass uses the scan of the first and
 * the room reserved from it. A failure ends the run with a status, after its message has been
 * shown where it was found.
 */
#include "dietary/RdfLoader.h"

#include <algorithm>
#include <utility>

#include "dietary/PelqContext.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

constexpr const char* kCrLf = "\r\n";

// The values of one computation are held in memory at once; a file may
// declare frequencies that expand to far more residues than any real
// distribution holds, and such a file is refused rather than exhausting
// memory.
constexpr int64_t kMaxLoadedValues = 50'000'000;

// One entry per name, empty names included, so that an index means the same file in the names, in
// files_ and in the counts handed back.
struct LoadFile {
  std::string path;  // the name as opened
  bool present = false;
  // Filled by the first pass and needed again by the second, which reads the values with it.
  common::RdfScan scan;
};

// Good for one Run only: files_ and total_ grow and are not reset.
class Loader {
 public:
  Loader(PelqContext& context, RdfLoad& load) : context_(context), load_(load) {}

  int16_t Run(const std::vector<std::string>& names);

 private:
  bool FindFiles(const std::vector<std::string>& names);
  bool FirstPass(LoadFile& file);
  bool SecondPass(LoadFile& file, common::RdfCounts& counts);
  bool Open(const LoadFile& file, files::ItemReader& reader);
  void Report(const std::string& text);
  common::RdfProgress ProgressStep(const std::string& heading);
  void Show(const common::RdfMessage& message);
  void ReadBackFailed(const LoadFile& file);

  PelqContext& context_;
  RdfLoad& load_;
  std::vector<LoadFile> files_;
  // Summed in 64 bits, so the size limit can be tested before the total is used as an array size.
  int64_t total_ = 0;
  float lastUpdate_ = 0;
};

int16_t Loader::Run(const std::vector<std::string>& names) {
  // Cleared before the first check, so nothing of an earlier load is left when files are missing.
  load_ = RdfLoad();
  if (!FindFiles(names)) return 2;
  context_.rdlForm.SetEnabled(false);
  context_.progressForm.Show(ui::vbModeless, &context_.rdlForm);
  context_.progressForm.txtProgress.SetBackColor(ui::vbWhite);

  load_.files.assign(files_.size(), common::RdfCounts());
  for (size_t f = 0; f < files_.size(); ++f) {
    load_.chemicals = 0;
    if (!files_[f].present) continue;
    if (!FirstPass(files_[f])) return 1;
    load_.files[f] = files_[f].scan.counts;
  }
  // The limit applies to the files together: two files of 30 million values each are refused,
  // though either alone would load. The test has to come before the array is allocated.
  if (total_ > kMaxLoadedValues) {
    context_.host.MsgBox("The RDF file(s) hold " + numtext::ShortText(total_) +
                             " residue values; a distribution computation can take at most " +
                             numtext::ShortText(kMaxLoadedValues) + ". Can't continue.",
                         ui::vbInformation, "RDF file error");
    return 1;
  }
  // The extra element is the unused position 0: a total of 5 gives six elements, of which 1 to 5
  // are filled.
  load_.values.assign(static_cast<size_t>(total_) + 1, 0.0f);
  load_.count = 0;
  for (size_t f = 0; f < files_.size(); ++f) {
    if (!files_[f].present) continue;
    if (!SecondPass(files_[f], load_.files[f])) return 1;
  }
  return 0;
}

// Goes through the whole list before it complains. An empty name is no error; its entry stays not
// present and both passes skip it.
bool Loader::FindFiles(const std::vector<std::string>& names) {
  std::string missing;
  for (const std::string& name : names) {
    LoadFile file;
    if (!name.empty()) {
      file.path = RdfPathInFolder(context_.data.g_ResidueFileFolder, name);
      file.present = files::FileExists(file.path);
      if (!file.present) missing += name + "  ";
    }
    files_.push_back(std::move(file));
  }
  if (missing.empty()) return true;
  context_.host.MsgBox("Error: Can't find the following RDF file(s): " + missing + " Can't continue.",
                       ui::vbInformation, "PELQ Acute Module");
  return false;
}

bool Loader::FirstPass(LoadFile& file) {
  const std::string heading = "Reading " + file.path + kCrLf + "First pass";
  Report(heading);
  files::ItemReader reader;
  if (!Open(file, reader)) return false;
  const common::RdfResult result = common::ScanRdfFile(reader, common::RdfOptions{}, file.scan, ProgressStep(heading));
  load_.chemicals = file.scan.counts.NChemicals;
  if (!result.ok()) {
    if (!result.cancelled) Show(result.message);
    return false;
  }
  total_ += file.scan.counts.NValues;
  return true;
}

bool Loader::SecondPass(LoadFile& file, common::RdfCounts& counts) {
  const std::string heading = "Reading " + file.path + kCrLf + "Second pass";
  Report(heading);
  files::ItemReader reader;
  if (!Open(file, reader)) return false;
  // The next free position: after 5 loaded values this file starts at 6.
  counts.FirstValue = load_.count + 1;
  const int64_t room = static_cast<int64_t>(load_.values.size()) - 1;
  // Takes a value with its repetitions completely or not at all, so the array is not overrun when
  // the file yields more than was counted. The sum is formed in 64 bits to keep a large repetition
  // count from overflowing.
  const common::RdfValueSink store = [this, room](const common::RdfValue& v) {
    if (load_.count + int64_t{v.times} > room) return false;
    for (int32_t t = 0; t < v.times; ++t) load_.values[static_cast<size_t>(++load_.count)] = v.value;
    return true;
  };
  const common::RdfResult result =
      common::ReadRdfValues(reader, file.scan, common::RdfOptions{}, store, ProgressStep(heading));
  if (result.cancelled) return false;
  // A failed check brings its own message; a failure without one falls through to the general
  // read-back message below.
  if (!result.ok() && result.message.check != common::RdfCheck::kNone) {
    Show(result.message);
    return false;
  }
  // Both ends count: first position 6 and last position 9 make 4 values. The number must equal
  // that of the first pass, which catches a file that changed in between.
  counts.NValues = load_.count - counts.FirstValue + 1;
  if (!result.ok() || counts.NValues != file.scan.counts.NValues) {
    ReadBackFailed(file);
    return false;
  }
  // Running sums: 10 values, 3 LOD entries and 7 zeros give 13 and then 20.
  counts.NValuesLOD = counts.NValues + counts.NLOD;
  counts.NValuesAll = counts.NValuesLOD + counts.NZeros;
  return true;
}

bool Loader::Open(const LoadFile& file, files::ItemReader& reader) {
  if (reader.Open(file.path).ok()) return true;
  ReadBackFailed(file);
  return false;
}

// Handling the pending events here lets a click on Cancel reach g_CancelRun while the reading loop
// holds the thread.
void Loader::Report(const std::string& text) {
  context_.progressForm.Report(text);
  context_.host.DoEvents();
}

// Progress of the data block: the time is taken at its first line; after
// that, whenever more than a second has passed, the cancel flag is tested
// and the line number shown.
common::RdfProgress Loader::ProgressStep(const std::string& heading) {
  // The started flag lives in the returned function, so each pass begins afresh, while lastUpdate_
  // belongs to the loader.
  return [this, heading, started = false](int32_t line) mutable {
    const float now = context_.host.Timer();
    // The timer restarts at midnight: a time before the last update counts
    // as an update due.
    if (started && now >= lastUpdate_ && now - lastUpdate_ <= 1.0f) return true;
    if (started) {
      // Tested before Report handles events, so a click that arrives during this update stops the
      // reading at the next one.
      if (context_.g_CancelRun != 0) return false;
      Report(heading + kCrLf + "At line" + numtext::LeadingBlankText(line));
    }
    started = true;
    // Read anew, so the time spent on showing the progress does not count towards the next second.
    lastUpdate_ = context_.host.Timer();
    return true;
  };
}

void Loader::Show(const common::RdfMessage& message) {
  context_.host.MsgBox(message.text, common::RdfMessageStyle(message.icon), message.title);
}

void Loader::ReadBackFailed(const LoadFile& file) {
  context_.host.MsgBox("Error reading RDF file " + file.path +
                           ". Please report this problem to your PELQ-VIVU support contact and send in a copy "
                           "of the RDF file.",
                       ui::vbCritical, "RDF file error");
}

}  // namespace

std::string RdfPathInFolder(const std::string& residueFileFolder, const std::string& name) {
  if (files::IsFullPath(name) || residueFileFolder.empty()) return name;
  return files::WithFinalSeparator(residueFileFolder) + name;
}

int16_t LoadRdfDistribution(PelqContext& context, const std::vector<std::string>& names, RdfLoad& load) {
  return Loader(context, load).Run(names);
}

void QuickSortSingles(std::vector<float>& values, int32_t low, int32_t high) {
  low = std::max<int32_t>(low, 0);
  // An empty array makes high -1, and no segment is pushed.
  high = std::min<int32_t>(high, static_cast<int32_t>(values.size()) - 1);
  // The segments still to sort, kept on an explicit stack so that no input
  // order can run the call stack out.
  std::vector<std::pair<int32_t, int32_t>> segments;
  if (low < high) segments.emplace_back(low, high);
  while (!segments.empty()) {
    const auto [lo, hi] = segments.back();
    segments.pop_back();
    int32_t i = lo;
    int32_t j = hi;
    // Written as an offset from lo because lo + hi could overflow 32 bits.
    const float pivot = values[static_cast<size_t>(lo + (hi - lo) / 2)];
    // Afterwards lo..j holds nothing above the pivot and i..hi nothing below it. For 3, 1, 2 the
    // pivot is 1: 3 and 1 change places, j ends at 0 and i at 1, and only 3, 2 is left to sort.
    while (i <= j) {
      while (values[static_cast<size_t>(i)] < pivot) ++i;
      while (pivot < values[static_cast<size_t>(j)]) --j;
      // Both indexes move even when they meet or the values are equal; otherwise the loop would
      // not end.
      if (i <= j) std::swap(values[static_cast<size_t>(i++)], values[static_cast<size_t>(j--)]);
    }
    if (lo < j) segments.emplace_back(lo, j);
    if (i < hi) segments.emplace_back(i, hi);
  }
}

}  // namespace dietary
