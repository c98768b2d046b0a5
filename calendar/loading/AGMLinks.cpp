/*
 * Decides whether two neighbouring entries of a master list may be linked, from what a scan of
 * their treatment files finds. A caller scans each file with ScanAGMLinkFacts, which copies what
 * is needed out of the scan tables, so that they can be sized and filled again for the other file.
 * AGMLinkBreach then compares the two sets of facts, region probabilities first and schedules
 * after, and stops at the first difference. In its parameters `kept` belongs to the file above and
 * `own` to the entry itself.
 */
#include "calendar/loading/AGMLinks.h"

namespace calendar {
namespace {

constexpr const char* kCrLf = "\r\n";

std::string Number(size_t n) { return std::to_string(n); }

// Takes row 1 of the tables; a region or schedule they do not hold counts as 0.
AGMLinkFacts KeepFacts(const ScenarioTables& t) {
  AGMLinkFacts f;
  for (int region = 0; region <= 9; ++region) {
    if (t.g_RUDRegionProb.Contains(1, region)) f.regionProb[static_cast<size_t>(region)] = t.g_RUDRegionProb(1, region);
  }
  auto schedules = [](const DimArray<int16_t, 1>& count, const DimArray<int16_t, 2>& n) {
    // Element 0 is a filler that puts schedule s at index s, so two schedules give three elements;
    // a count of zero or less leaves just the filler.
    std::vector<int16_t> out(1, 0);
    const int16_t k = count.Contains(1) ? count(1) : 0;
    for (int16_t s = 1; s <= k; ++s) out.push_back(n.Contains(1, s) ? n(1, s) : 0);
    return out;
  };
  f.sa = schedules(t.g_NSASchedules, t.g_SAScheduleN);
  f.pa = schedules(t.g_NPASchedules, t.g_PAScheduleN);
  return f;
}

std::optional<std::string> RegionBreach(const std::string& above, const AGMEntry& e, const AGMLinkFacts& kept,
                                        const AGMLinkFacts& own, const std::string& tail) {
  const std::string& name = e.name;
  for (size_t region = 0; region < 10; ++region) {
    if (e.linkCode == "1") {
      if (own.regionProb[region] != kept.regionProb[region])
        return "RUD file " + above + " and RUD file " + name + " have different probabilities of treatment. " + tail;
      continue;
    }
    // With a link of 50 percent and 80 in the file above, the entry needs at least 40: 40 holds,
    // 30 is refused. The product is narrowed to single precision because the probability it is
    // compared with is single too.
    const float needed = static_cast<float>(double{e.linkPercent} * kept.regionProb[region] / 100);
    if (needed > own.regionProb[region])
      return "Because RUD files " + above + " and " + name +
             " are linked, the Probability of Treatment for each Region in RUD file " + name +
             " must be at least as large as the product of (1) the Probability of Treatment for the same Region in "
             "RUD file " +
             above + " and (2) the Link Percentage declared in the AGM file for RUD file " + name + "." + kCrLf +
             "Try reducing the Link Percentage for " + name + "." + kCrLf + tail;
  }
  return std::nullopt;
}

}  // namespace

std::optional<AGMLinkFacts> ScanAGMLinkFacts(const TreatmentScanner& scanner, SorvData& data, const std::string& path,
                                             EngineOutcome& scan) {
  SizeScanTables(data.scenario, 1);
  int16_t version = 0;
  int16_t status = 0;
  scan = scanner(data, path, 1, kScanMode, kSchedulesOnly, version, status);
  if (status != 0) return std::nullopt;
  return KeepFacts(data.scenario);
}

std::string AGMLinkScanFailed(const std::string& name, bool above, const std::string& tail) {
  return "RUD file " + name + (above ? " can't be found or has a format problem. " : " has a format problem. ") + tail;
}

std::optional<std::string> AGMLinkBreach(const AGMEntry& aboveEntry, const AGMEntry& e, size_t n,
                                         const AGMLinkFacts& kept, const AGMLinkFacts& own, const std::string& tail) {
  const std::string& above = aboveEntry.name;
  const std::string& name = e.name;
  if (std::optional<std::string> region = RegionBreach(above, e, kept, own, tail)) return region;
  if (e.linkCode != "1" && e.linkCode != "2") return std::nullopt;
  const std::string unlinked = ". Can't link these two files. " + tail;
  // The file above has number n - 1, as it stands directly before the entry in the list.
  const std::string files =
      " (file #" + Number(n - 1) + ") does not match number in " + name + " (file #" + Number(n) + ")" + unlinked;
  // The schedules of one kind: their number, then the applications per
  // year of each, schedule by schedule.
  auto scheduleBreach = [&](const std::vector<int16_t>& a, const std::vector<int16_t>& b, const std::string& count,
                            const std::string& kind, const std::string& in) -> std::optional<std::string> {
    // Both sizes include the filler, so equal sizes mean equal numbers of schedules and keep b[k]
    // in range below.
    if (a.size() != b.size()) return count;
    for (size_t k = 1; k < a.size(); ++k) {
      if (a[k] != b[k]) return "Frequency of application in " + kind + " scenario #" + Number(k) + in + above + files;
    }
    return std::nullopt;
  };
  if (std::optional<std::string> sa = scheduleBreach(
          kept.sa, own.sa, "Number of Self-application scenarios in " + above + " does not match number in " + name + unlinked,
          "SA", " in "))
    return sa;
  return scheduleBreach(kept.pa, own.pa, "Number of Prof-application scenarios in " + above + files, "PA", "in ");
}

}  // namespace calendar
