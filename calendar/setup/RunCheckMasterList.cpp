// The checker's hold of the master list to what the list alone cannot
// tell, as the master list editor holds a list before it saves it: the
// links to the treatment files above, which a scan of both files shows,
// and the potency factor of a route that an entry's treatment file uses,
// known once the file's routes are probed.  The rest of the list's bounds
// the master list loader applies as it reads the list.
#include "calendar/AGMBounds.h"
#include "calendar/loading/AGMLinks.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kContinue = "Can't continue.";

}  // namespace

// The list file as the loader read it.
std::string RunCheck::MasterListPath() const {
  const std::string& name = run_.g_AGMFile;
  return d_.program.g_AGMFolder + name.substr(name.find_last_of("\\/") + 1);
}

// Entry `entry` of the list as loaded: its treatment file, code, percent
// and potencies.
AGMEntry RunCheck::MasterListEntry(int16_t entry) const {
  const AGMTables& agm = d_.agm;
  const size_t e = static_cast<size_t>(entry);
  AGMEntry read;
  read.name = e < agm.g_AGMNames.size() ? agm.g_AGMNames[e] : std::string();
  read.linkCode = e < agm.g_AGMLinkCode.size() ? strings::Trim(agm.g_AGMLinkCode[e]) : std::string();
  read.linkPercent = e < agm.g_AGMLinkPercent.size() ? agm.g_AGMLinkPercent[e] : 0.0f;
  for (int16_t r = 1; r <= 3; ++r) read.potency[static_cast<size_t>(r - 1)] = agm.g_AGMPotency(entry, r);
  return read;
}

// The start of a refusal of entry `entry`: the list, the entry and its line.
std::string RunCheck::MasterListPlace(int16_t entry) const {
  const size_t e = static_cast<size_t>(entry);
  return AGMEntryRefusalStart(MasterListPath(), MasterListEntry(entry).name, e, MasterListLine(entry));
}

int RunCheck::MasterListLine(int16_t entry) const {
  const size_t e = static_cast<size_t>(entry);
  return e < d_.agm.g_AGMEntryLine.size() ? d_.agm.g_AGMEntryLine[e] : 0;
}

// Each entry linked to the entry above (codes 1 to 4) against it.  The
// scans use row 1 of the scenario tables; the probe of the routes that
// follows finds the tables as the loader left them.
bool RunCheck::MasterListLinks() {
  const ScenarioTables scenario = d_.scenario;
  const LibraryTables library = d_.library;
  const std::optional<std::string> refusal = MasterListLinkRefusal();
  d_.scenario = scenario;
  d_.library = library;
  return !refusal || Refuse(*refusal, ui::vbInformation, kAGMReadingTitle);
}

std::optional<std::string> RunCheck::MasterListLinkRefusal() {
  // A scan's own message is shown; nullopt after it.
  auto facts = [this](int16_t entry) {
    EngineOutcome scan;
    const std::optional<AGMLinkFacts> f = ScanAGMLinkFacts(s_.scanTreatmentFile, d_, MasterListEntry(entry).name, scan);
    ShowOutcome(s_.host, scan);
    return f;
  };
  for (int16_t i = 2; i <= d_.agm.g_NAGMEntries; ++i) {
    const AGMEntry e = MasterListEntry(i);
    if (!AGMLinksAbove(e.linkCode)) continue;
    const int16_t up = static_cast<int16_t>(i - 1);
    const AGMEntry above = MasterListEntry(up);
    const std::optional<AGMLinkFacts> kept = facts(up);
    if (!kept) return MasterListPlace(up) + AGMLinkScanFailed(above.name, true, kContinue);
    const std::optional<AGMLinkFacts> own = facts(i);
    if (!own) return MasterListPlace(i) + AGMLinkScanFailed(e.name, false, kContinue);
    if (std::optional<std::string> breach = AGMLinkBreach(above, e, static_cast<size_t>(i), *kept, *own, kContinue))
      return MasterListPlace(i) + *breach;
  }
  return std::nullopt;
}

bool RunCheck::ListPotencyFits(int16_t entry, int16_t route) {
  if (AGMPotencyFits(d_.agm.g_AGMPotency(entry, route))) return true;
  const AGMBreach breach{AGMRule::kPotency, static_cast<size_t>(entry - 1), route};
  return Refuse(AGMBreachRefusal(MasterListPath(), MasterListEntry(entry), breach, MasterListLine(entry)),
                ui::vbInformation, kAGMReadingTitle);
}

}  // namespace calendar
