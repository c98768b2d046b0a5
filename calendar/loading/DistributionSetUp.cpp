/*
 * Checks the linked run rows, then has a run's distribution files read into value stores and their
 * statistics put into the run data. SetUpDistributionFiles refuses a bad link before it makes a
 * SetUp object, so a link error opens nothing. SetUp::Run opens the summary, goes through the
 * residue, EDF, CDF and constant families in that order, and commits the summary whatever the
 * result. The families share one store object, which each opens under its own scratch name and
 * closes before the next begins. A nonzero status ends the sequence, and failures gather in
 * outcomes in the order they arose.
 */
#include "calendar/loading/DistributionSetUp.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// A row outside the table's bounds counts as 0, so it reads as having no schedules or files.
int16_t Count(const DimArray<int16_t, 1>& counts, int t) { return counts.Contains(t) ? counts(t) : 0; }

std::string RowName(const SorvData& d, int t) {
  const std::vector<std::string>& names = d.agm.g_RunRUDNames;
  return t >= 0 && static_cast<size_t>(t) < names.size() ? names[static_cast<size_t>(t)] : std::string();
}

// The message of a linked row whose schedules differ from the row above.
std::optional<InputMessage> LinkError(const SorvData& d) {
  // Row 1 has no row above it, so the comparison starts at row 2. The first row at fault ends the
  // check, and later ones are not reported.
  for (int i = 2; i <= d.agm.g_NAGMEntries; ++i) {
    const std::string code =
        static_cast<size_t>(i) < d.agm.g_AGMLinkCode.size() ? d.agm.g_AGMLinkCode[static_cast<size_t>(i)] : "";
    if (strings::Trim(code).empty()) continue;
    // The code is rounded before it is compared, with halves going to the even number: 1.5 and 2.5
    // both count as link 2, while 0.5 becomes 0 and is skipped.
    const double link = numtext::RoundHalfEven(numtext::LeadingNumber(code));
    if (link != 1 && link != 2) continue;
    std::string reason;
    if (Count(d.scenario.g_NSASchedules, i) != Count(d.scenario.g_NSASchedules, i - 1)) {
      reason = ". Number of Self Application scenarios do not match";
    } else if (Count(d.scenario.g_NPASchedules, i) != Count(d.scenario.g_NPASchedules, i - 1)) {
      reason = ". Number of Prof Application scenarios do not match";
    }
    if (!reason.empty()) {
      return InputMessage{"Linkage error between files " + RowName(d, i) + " and " + RowName(d, i - 1) + reason,
                          ui::vbInformation, "Sorvane Warning"};
    }
  }
  return std::nullopt;
}

class SetUp {
 public:
  SetUp(SorvData& data, const ReadingWindow& window)
      : d_(data), reading_{store_, summary_, data.setup.g_WorkingFolder, data.run.g_ResidueFile,
                           data.program.g_CancelRequested, window} {}

  int16_t Run() {
    (void)summary_.Open(kDistributionSummaryFile);
    const int16_t status = Families();
    return Written(kDistributionSummaryFile, summary_.Commit(), status);
  }

  std::vector<EngineOutcome> outcomes;

 private:
  void Note(EngineOutcome outcome) {
    if (!outcome.ok()) outcomes.push_back(std::move(outcome));
  }

  // An output that could not be written stops the run (status 1) unless it
  // stops already.
  int16_t Written(const std::string& name, const files::Status& written, int16_t status) {
    EngineOutcome outcome = WrittenOutcome(name, written);
    // Taken before the move, after which the content of outcome can no longer be relied on.
    const bool ok = outcome.ok();
    Note(std::move(outcome));
    // An earlier nonzero status wins: a cancel (2) stays 2 when the file cannot be written either,
    // though that failure has been noted as well.
    return status != 0 || ok ? status : int16_t{1};
  }

  // Each family runs only if those before it gave 0, so a cancel or failure leaves the later
  // families unread.
  int16_t Families() {
    if (d_.run.g_DietaryYN == "Y" && d_.residue.g_MaxRDL > 0) {
      if (int16_t status = ResidueFiles(); status != 0) return status;
    }
    if (int16_t status = RowFiles(DistributionKind::kEDF); status != 0) return status;
    if (int16_t status = RowFiles(DistributionKind::kCDF); status != 0) return status;
    return ConstantFiles();
  }

  void OpenStore(const std::string& name) {
    // Kept for CloseStore, which needs the name to report a store that could not be written.
    storeName_ = name;
    (void)store_.Open(name, kValueRecordLength, files::RecordMode::kCreate);
  }

  // A store whose values could not all be written is not used.
  int16_t CloseStore(int16_t status) { return Written(storeName_, store_.Close(), status); }

  // The lists are used from index 1, so the number of files is one less than the size of names.
  // counter is a reference so that RowFiles can carry it on from row to row within one store.
  int16_t Read(DistributionKind kind, int32_t& counter, const std::vector<std::string>& names,
               std::vector<DistributionFileStats>& stats, const std::string& source) {
    int16_t status = 0;
    Note(ReadDistributionFiles(reading_, kind, counter, static_cast<int16_t>(names.size() - 1), names, stats, source,
                               status));
    return status;
  }

  int16_t ResidueFiles() {
    const int16_t count = d_.residue.g_MaxRDL;
    d_.dist.g_RDF.assign(static_cast<size_t>(count) + 1, DistributionFileStats());
    std::vector<std::string> names(static_cast<size_t>(count) + 1);
    // The second bound leaves names empty where g_RDLFileNames is shorter than the count, instead
    // of reading past its end.
    for (size_t i = 1; i < names.size() && i < d_.residue.g_RDLFileNames.size(); ++i) {
      names[i] = d_.residue.g_RDLFileNames[i];
    }
    OpenStore(d_.dist.g_RDFScratchName);
    int32_t counter = 0;
    const int16_t status = Read(DistributionKind::kRDF, counter, names, d_.dist.g_RDF, d_.run.g_ResidueFile);
    return CloseStore(status);
  }

  // The EDF or CDF family: one block a row that has such files, the values
  // of all rows in one store.
  int16_t RowFiles(DistributionKind kind) {
    const bool edf = kind == DistributionKind::kEDF;
    const DimArray<int16_t, 1>& counts = edf ? d_.library.g_NEDFiles : d_.library.g_NCDFiles;
    const DimArray<std::string, 2>& names = edf ? d_.library.g_EDFNames : d_.library.g_CDFNames;
    DimArray<DistributionFileStats, 2>& family = edf ? d_.dist.g_EDF : d_.dist.g_CDF;
    const int16_t rows = d_.agm.g_NAGMEntries;
    bool any = false;
    for (int t = 1; t <= rows; ++t) any = any || Count(counts, t) != 0;
    // Leaving before Dim and OpenStore is what keeps the earlier statistics and store when no row
    // has such files.
    if (!any) return 0;
    family.Dim({{1, rows}, {1, edf ? d_.sizes.g_MaxEDFFiles : d_.sizes.g_MaxCDFFiles}});
    OpenStore(edf ? d_.dist.g_EDFScratchName : d_.dist.g_CDFScratchName);
    int32_t counter = 0;
    for (int t = 1; t <= rows; ++t) {
      const int16_t count = Count(counts, t);
      if (count == 0) continue;
      // Entry 0 is a placeholder, so three files need a list of 4. A negative count is taken as 0
      // and gives a list of 1 without files.
      std::vector<std::string> list(static_cast<size_t>(std::max<int16_t>(count, 0)) + 1);
      std::vector<DistributionFileStats> stats(list.size());
      for (int k = 1; k <= count; ++k) {
        if (names.Contains(t, k)) list[static_cast<size_t>(k)] = names(t, k);
        if (family.Contains(t, k)) stats[static_cast<size_t>(k)] = family(t, k);
      }
      const int16_t status = Read(kind, counter, list, stats, RowName(d_, t));
      // Copied back before the status is tested, so what a stopped read left in stats is kept too.
      for (int k = 1; k <= count; ++k) {
        if (family.Contains(t, k)) family(t, k) = stats[static_cast<size_t>(k)];
      }
      if (status != 0) return CloseStore(status);
    }
    return CloseStore(0);
  }

  int16_t ConstantFiles() {
    LibraryTables& lib = d_.library;
    d_.dist.g_NCLFiles = 0;
    // CL files are numbered in order of first appearance; references to the
    // same file share its number.
    std::vector<std::string> names(1);
    for (int m = 1; m <= lib.g_NConstRefs; ++m) {
      const size_t at = static_cast<size_t>(m);
      if (at >= lib.g_ConstRefType.size() || lib.g_ConstRefType[at] != 6) continue;
      const std::string name = at < lib.g_ConstRefDistFile.size() ? lib.g_ConstRefDistFile[at] : std::string();
      const auto found = std::find_if(names.begin() + 1, names.end(),
                                      [&name](const std::string& other) { return strings::SameWithoutCase(other, name); });
      // The number is the position in names, whose entry 0 is a placeholder. Files a, b, A in turn
      // give 1, 2, 1; a new name gets the index it is about to be pushed to. This must be worked
      // out before push_back, which may invalidate found.
      const size_t number = static_cast<size_t>(found - names.begin());
      if (found == names.end()) names.push_back(name);
      if (lib.g_ConstRefParams.Contains(m, 1)) lib.g_ConstRefParams(m, 1) = static_cast<float>(number);
    }
    // Only the placeholder is there, so no reference is of type 6: g_NCLFiles stays 0 and g_CL is
    // not reset.
    if (names.size() == 1) return 0;
    d_.dist.g_NCLFiles = static_cast<int16_t>(names.size() - 1);
    d_.dist.g_CL.assign(names.size(), DistributionFileStats());
    std::vector<DistributionFileStats> stats(names.size());
    OpenStore(d_.dist.g_CLScratchName);
    int32_t counter = 0;
    const int16_t status = Read(DistributionKind::kCL, counter, names, stats, "");
    // g_CL holds default entries from the assignment above and takes the read's statistics only on
    // success, unlike the other families, which keep those of a failed read.
    if (status == 0) d_.dist.g_CL = stats;
    return CloseStore(status);
  }

  // store_ and summary_ must stay declared above reading_: members are constructed in declaration
  // order, and reading_ is initialised from both.
  SorvData& d_;
  files::RecordFile store_;
  std::string storeName_;
  files::PrintWriter summary_;
  DistributionReading reading_;
};

}  // namespace

std::vector<EngineOutcome> SetUpDistributionFiles(SorvData& data, const ReadingWindow& window, int16_t& status) {
  status = 0;
  if (std::optional<InputMessage> error = LinkError(data)) {
    status = 1;
    return {EngineOutcome::Failed(*error)};
  }
  SetUp setUp(data, window);
  status = setUp.Run();
  return std::move(setUp.outcomes);
}

}  // namespace calendar
