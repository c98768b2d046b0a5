/*
 * Reads the distribution files named in a residue file's list into one value file of 4-byte
 * records, and fills tables that tell which records belong to which list entry. RunReader checks
 * that the listed files exist, scans each for its counts, then reads each again to write its
 * values, guided by the scan. One record counter runs on from file to file. The later row check
 * works from the counts left in the tables, so it has to follow a successful read.
 */
#include "acute/AcuteRdfReading.h"

#include <cstdint>
#include <limits>

#include "acute/AcuteContext.h"
#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "common/RdfFile.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kAcuteModule = "PELQ-VIVU Acute Module";

// Shared by the scan, the value pass and the row check, so that all three read a file by the same
// rules.
const common::RdfOptions kAcuteRules{common::RdfReader::kAcute, false};

// The entries whose distribution file is read: type not 0 and a name.
bool NamesAFile(const AcuteRdlTable& rdl, int i) {
  // The size tests come before the indexing, so an entry beyond the end of either list counts as
  // naming no file.
  const size_t slot = static_cast<size_t>(i);
  return slot < rdl.g_RdlType.size() && slot < rdl.g_RdlRdfName.size() && rdl.g_RdlType[slot] != 0 &&
         !rdl.g_RdlRdfName[slot].empty();
}

// A name that is not a full path is looked for in the residue folder.
std::string PathOf(const AcuteContext& context, const AcuteRdlTable& rdl, int i) {
  return files::ResolveInFolder(context.setup.g_ResidueFolder, rdl.g_RdlRdfName[static_cast<size_t>(i)]);
}

void ShowMessage(AcuteContext& context, const common::RdfMessage& message) {
  context.host.MsgBox(message.text, common::RdfMessageStyle(message.icon), message.title);
}

// One call of ReadRdfFiles: the missing-file check, then both passes over
// every file, with the progress window shown and the main window disabled.
class RunReader {
 public:
  // Slot 0 stays unused because entries are numbered from 1: highest 3 gives four scans, and a
  // zero or negative highest gives one. The arguments are held by reference and must outlive the
  // reader.
  RunReader(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highest, files::RecordFile& valueFile,
            int32_t& counter, const std::string& residueFileName)
      : context_(context), rdl_(rdl), highest_(highest), values_(valueFile), counter_(counter),
        residueFileName_(residueFileName), scans_(static_cast<size_t>(std::max<int16_t>(highest, 0)) + 1) {}

  // Finishes the first pass over the whole list before any second pass starts, so a malformed last
  // file is found before a single value is written. A status other than 0 ends both loops.
  int16_t Run() {
    AcuteRdfTables& t = context_.rdf;
    t.g_RdfHeaderLines.assign(scans_.size(), 0);
    t.g_RdfNFreqPairs.assign(scans_.size(), 0);
    if (!AllFilesPresent()) {
      RestoreMainWindow();
      return 1;
    }
    frmAcute& main = context_.acuteForm;
    // The steps below let pending events through, so the main window is disabled to keep its
    // commands from being started in the middle of a read.
    main.SetEnabled(false);
    context_.progressForm.Show(ui::vbModeless, &main);
    context_.progressForm.SetCaption("Acute Analysis Progress Report");
    // A cancel left over from an earlier run would otherwise stop this one at its first step.
    context_.options.g_CancelRun = 0;
    context_.progressForm.lblProgress.SetBackColor(ui::vbWhite);
    int16_t status = 0;
    for (int i = 1; i <= highest_ && status == 0; ++i)
      if (present_[static_cast<size_t>(i)]) status = FirstPass(i);
    for (int i = 1; i <= highest_ && status == 0; ++i)
      if (present_[static_cast<size_t>(i)]) status = SecondPass(i);
    context_.acuteForm.SetEnabled(true);
    context_.progressForm.Unload();
    context_.acuteForm.Show();
    return status;
  }

 private:
  // Collects the missing names over the whole list so that one message can show them together.
  // Entries that name no file stay false in present_, and both passes skip them.
  bool AllFilesPresent() {
    present_.assign(scans_.size(), false);
    std::string missing;
    for (int i = 1; i <= highest_; ++i) {
      if (!NamesAFile(rdl_, i)) continue;
      present_[static_cast<size_t>(i)] = files::FileExists(PathOf(context_, rdl_, i));
      if (!present_[static_cast<size_t>(i)]) missing += rdl_.g_RdlRdfName[static_cast<size_t>(i)] + "  ";
    }
    if (missing.empty()) return true;
    context_.host.MsgBox("Error: Can't find the following RDF file(s) listed in file " + residueFileName_ + ": " +
                             missing + ". Can't continue.",
                         ui::vbCritical, kAcuteModule);
    return false;
  }

  void RestoreMainWindow() {
    context_.acuteForm.SetEnabled(true);
    context_.acuteForm.Show();
  }

  // The progress and cancel step: at most once a second the cancel flag is
  // tested and the progress text drawn with pending events let through.
  bool Step(const std::string& file, const char* pass, int32_t line) {
    line_ = line;
    // With the last update at 10.0, a call at 10.6 returns at once and one at 11.2 goes on. After
    // midnight, 0.2 against 86399.5 gives a negative difference, which the first test alone would
    // take for less than a second; the second test catches it.
    const float now = context_.host.Timer();
    // The clock starts again at midnight.
    if (now - lastUpdate_ <= 1 && now >= lastUpdate_) return true;
    // Tested before DoEvents, so a Cancel Run click handled by the call below takes effect at the
    // next step that is due, over a second later.
    if (context_.options.g_CancelRun != 0) return false;
    context_.progressForm.Report("Reading " + file + kCrLf + pass + kCrLf + "At line" +
                                 numtext::LeadingBlankText(line));
    context_.host.DoEvents();
    // The time is taken again so that whatever the events used up does not count towards the next
    // second.
    lastUpdate_ = context_.host.Timer();
    return true;
  }

  void Opened(const std::string& file, const char* pass) {
    context_.progressForm.Report("Reading " + file + kCrLf + pass);
    context_.host.DoEvents();
  }

  // A cancel ends quietly with 2, since the person asked for it; a failed check shows its message
  // and gives 1.
  int16_t Failed(const common::RdfResult& result) {
    if (result.cancelled) return 2;
    ShowMessage(context_, result.message);
    return 1;
  }

  // A file found present a moment ago may have gone.
  bool Open(files::ItemReader& reader, const std::string& file) {
    if (reader.Open(file).ok()) return true;
    context_.host.MsgBox("Error: Can't read the RDF file " + file + " listed in file " + residueFileName_ +
                             ". Can't continue.",
                         ui::vbCritical, kAcuteModule);
    return false;
  }

  int16_t FirstPass(int i) {
    const std::string file = PathOf(context_, rdl_, i);
    files::ItemReader reader;
    if (!Open(reader, file)) return 1;
    Opened(file, "First pass");
    if (!Step(file, "First pass", line_)) return 2;
    common::RdfScan& scan = scans_[static_cast<size_t>(i)];
    lastUpdate_ = context_.host.Timer();
    const common::RdfResult result =
        common::ScanRdfFile(reader, kAcuteRules, scan, [&](int32_t line) { return Step(file, "First pass", line); });
    if (!result.ok()) return Failed(result);
    const common::RdfCounts& c = scan.counts;
    // Such a file can pass the scan, yet with no zero, LOD residue or value it offers nothing to
    // draw, so it is refused here.
    if (common::RdfDeclaresNothing(c)) {
      context_.host.MsgBox(common::RdfDeclaresNothingText(file, "no residue can be drawn from it. Can't continue."),
                           ui::vbCritical, kAcuteModule);
      return 1;
    }
    // The tables are filled only once the file has passed. CheckCumulativeRdfRows later takes the
    // header lines, the value count and the number of chemicals from them.
    AcuteRdfTables& t = context_.rdf;
    const size_t e = static_cast<size_t>(i);
    t.g_RdfHeaderLines[e] = c.HeaderLines;
    t.g_RdfNZeros[e] = c.NZeros;
    t.g_RdfNNoFreq[e] = c.NNonZero;
    t.g_RdfNFreqPairs[e] = c.NFreqPairs;
    t.g_RdfNLods[e] = c.NLOD;
    t.g_RdfLodValue[e] = c.LODValue;
    t.g_RdfNChemicals[e] = c.NChemicals;
    t.g_RdfChemicalName[e] = scan.chemicalNames;
    return 0;
  }

  int16_t SecondPass(int i) {
    const std::string file = PathOf(context_, rdl_, i);
    const common::RdfScan& scan = scans_[static_cast<size_t>(i)];
    // Added in 64 bits because the sum itself could overflow: 2,000,000,000 records plus
    // 200,000,000 values exceeds the limit of 2,147,483,647. Tested before the file is opened, so
    // none of its values are written.
    if (static_cast<int64_t>(counter_) + scan.counts.NValues > std::numeric_limits<int32_t>::max()) {
      context_.host.MsgBox("The RDF files listed in file " + residueFileName_ +
                               " hold more residue values than one analysis can take. Can't continue.",
                           ui::vbCritical, kAcuteModule);
      return 1;
    }
    files::ItemReader reader;
    if (!Open(reader, file)) return 1;
    Opened(file, "Second pass");
    AcuteRdfTables& t = context_.rdf;
    const size_t e = static_cast<size_t>(i);
    // Records are numbered from 1 across the files: if the first file writes 50, the second starts
    // at 51.
    t.g_RdfFirstRecord[e] = counter_ + 1;
    line_ = scan.counts.HeaderLines;
    int32_t received = 0;
    files::Status written;
    // Writes a value once for each time it occurs: a value with times 3 takes three consecutive
    // records, so a record picked by number already reflects the frequencies.
    const auto sink = [&](const common::RdfValue& v) {
      const std::vector<uint8_t> bytes = files::RecordBuilder(4).SetSingle(0, v.value).bytes();
      for (int32_t n = 0; n < v.times; ++n) {
        ++counter_;
        // True only for the file's first record. The test of n is needed because received does not
        // grow until the inner loop is done. A file without values leaves both entries as they
        // were.
        if (received == 0 && n == 0) {
          t.g_RdfValueA[e] = v.value;
          t.g_RdfCountB[e] = counter_;
        }
        written = values_.Write(counter_, bytes);
        if (!written.ok()) return false;
      }
      received += v.times;
      return true;
    };
    const common::RdfResult result = common::ReadRdfValues(reader, scan, kAcuteRules, sink, [&](int32_t line) {
      return Step(file, "Second pass", line);
    });
    if (result.cancelled) return 2;
    // Looked at before the read's own result, so that a failed write is reported as such and not
    // as a fault in the distribution file.
    if (!written.ok()) {
      context_.host.MsgBox("The distribution value file of this run could not be written (" + written.message() +
                               "). Can't continue.",
                           ui::vbCritical, kAcuteModule);
      return 1;
    }
    if (!result.ok()) return Failed(result);
    // The records written must match the count of the first pass; a difference means that the file
    // changed between the two readings.
    if (received != scan.counts.NValues) {
      context_.host.MsgBox("The RDF file " + file + " changed while it was read. Can't continue.", ui::vbCritical,
                           kAcuteModule);
      return 1;
    }
    // With first record 51 and the counter at 80 this gives 30 records; 5 LODs make 35 residues
    // and 15 zeros make 50 in all. A file without values gives 0, as the counter is then one below
    // the first record.
    t.g_RdfNValueRecords[e] = counter_ - t.g_RdfFirstRecord[e] + 1;
    t.g_RdfNResidues[e] = t.g_RdfNValueRecords[e] + t.g_RdfNLods[e];
    t.g_RdfCount7[e] = t.g_RdfNResidues[e] + t.g_RdfNZeros[e];
    return 0;
  }

  AcuteContext& context_;
  const AcuteRdlTable& rdl_;
  int16_t highest_;
  files::RecordFile& values_;
  int32_t& counter_;
  const std::string& residueFileName_;
  std::vector<common::RdfScan> scans_;
  std::vector<bool> present_;
  // Before the first step: long ago, so that it is made at once.
  float lastUpdate_ = -2;
  int32_t line_ = 0;
};

}  // namespace

int16_t ReadRdfFiles(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highestRdl,
                     files::RecordFile& valueFile, int32_t& recordCounter, const std::string& residueFileName) {
  // The tables must reach the highest index, whatever the caller sized.
  if (context.rdf.g_RdfNZeros.size() < static_cast<size_t>(std::max<int16_t>(highestRdl, 0)) + 1)
    context.rdf.Size(highestRdl);
  return RunReader(context, rdl, highestRdl, valueFile, recordCounter, residueFileName).Run();
}

// Needs the tables as ReadRdfFiles left them. No step function is passed to the check, so this
// pass cannot be cancelled, and the caption is drawn once for each file.
void CheckCumulativeRdfRows(AcuteContext& context, const AcuteRdlTable& rdl, int16_t highestRdl, int16_t& status) {
  const AcuteRdfTables& t = context.rdf;
  context.progressForm.lblProgress.SetBackColor(ui::vbWhite);
  for (int i = 1; i <= highestRdl && static_cast<size_t>(i) < t.g_RdfNChemicals.size(); ++i) {
    if (!NamesAFile(rdl, i)) continue;
    const std::string file = PathOf(context, rdl, i);
    files::ItemReader reader;
    if (!reader.Open(file).ok()) continue;
    context.progressForm.lblProgress.SetCaption("Reading " + file + kCrLf + "third pass");
    context.host.DoEvents();
    const size_t e = static_cast<size_t>(i);
    // The scans of the first pass went with their RunReader, so the three counts set here are put
    // back from the tables.
    common::RdfScan scan;
    scan.counts.HeaderLines = t.g_RdfHeaderLines[e];
    scan.counts.NNonZero = t.g_RdfNNoFreq[e];
    scan.counts.NChemicals = t.g_RdfNChemicals[e];
    const common::RdfResult result = common::CheckRdfRows(reader, scan, kAcuteRules);
    if (!result.ok()) {
      ShowMessage(context, result.message);
      status = 1;
      return;
    }
  }
}

}  // namespace acute
