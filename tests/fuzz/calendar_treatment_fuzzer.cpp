// Feeds arbitrary bytes to the calendar program's treatment file parsers
// as a run drives them, for the route the first byte names (1..3): the
// probe of the master list, the check's scan, its fill into tables
// dimensioned from the sizes the scan raised, then the run driver's load
// into tables dimensioned from the same sizes.  The file's libraries are a
// small contact and residue subset beside it.  Nothing may crash or write
// outside a table; a file that passes its scan passes its fill unless it
// names a record that its libraries lack (which only the fill, with the
// libraries loaded, can see), the sizes stay within what a run can
// dimension and the treatment file's bounds allow (five contact periods,
// persistences of 1 to 365 days).
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/inputs/LibraryTables.h"
#include "calendar/loading/TreatmentScenarioFile.h"
#include "tests/fuzz/AnsweringHost.h"

namespace {

void WriteText(const std::string& name, const std::string& text) {
  fuzzing::WriteFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A parse that stops says why.
void CheckOutcome(const calendar::EngineOutcome& outcome, int16_t status) {
  if (outcome.ok() != (status == 0) || (status != 0 && outcome.message.text.empty())) __builtin_trap();
}

// The parse's status; `why` its message when it stopped.
int16_t Scan(calendar::SorvData& d, int16_t mode, int16_t route, std::string* why = nullptr) {
  d.scenario.g_RouteCompleted.Dim({{0, 3}});
  int16_t version = 0;
  int16_t status = 0;
  const calendar::EngineOutcome outcome =
      calendar::ScanTreatmentScenarioFile(d, "T.RUD", 1, mode, route, version, status);
  CheckOutcome(outcome, status);
  if (why) *why = outcome.message.text;
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int16_t route = static_cast<int16_t>(data[0] % 3 + 1);
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("T.RUD", data + 1, size - 1);
  WriteText("C.SCN", "CONTACTSUBSET\r\n1,0,2,\"\",\"\",\"\",0\r\n3,1,1,2,\"\",\"\",\"\",0\r\n");
  WriteText("R.SRS", "RESIDUESUBSET\r\n1,0,1,\"\",\"\",\"\",0\r\n2,0,.5,\"\",\"\",\"\",0\r\n");
  calendar::SorvData d;
  d.agm.g_RunRUDNames = {"", "T.RUD"};
  d.agm.g_NAGMEntries = 1;
  calendar::DimensionRowTables(d.scenario, 1);
  if (Scan(d, 1, -1) != 0) return 0;

  calendar::DimensionRowTables(d.scenario, 1);
  calendar::DimensionLibraryCounts(d.library, 1);
  calendar::SizeConstRefList(d.library, calendar::kMaxConstRefs);
  d.sizes.ResetToStartValues();
  if (Scan(d, 1, route) != 0) return 0;
  const calendar::ScenarioTableSizes& z = d.sizes;
  if (z.g_MaxSASchedules > 20 || z.g_MaxPASchedules > 20 || z.g_MaxSAFollowOn > 52 || z.g_MaxPAFollowOn > 52 ||
      z.g_MaxContactPeriodsFound > 5 || z.g_MaxResidueScenarios > 40 || z.g_MaxSAAssign > 20 ||
      z.g_MaxPAAssign > 20 || z.g_MaxWeekRows > 52) {
    __builtin_trap();
  }
  calendar::DimensionScenarioTables(d.scenario, z, 1, true);
  calendar::DimensionLibraryTables(d.library, z, 1, false);
  calendar::SizeConstRefList(d.library, d.library.g_NConstRefs);
  std::string why;
  if (Scan(d, 0, route, &why) != 0 && why.find("does not define") == std::string::npos) __builtin_trap();
  if (!why.empty()) return 0;
  if (z.g_MaxActivePeriod > 365) __builtin_trap();

  calendar::DimensionScenarioTables(d.scenario, z, 1, false);
  calendar::DimensionLibraryTables(d.library, z, 1, true);
  d.scenario.g_RouteCompleted.Dim({{0, 3}});
  int16_t status = 0;
  CheckOutcome(calendar::LoadTreatmentScenarioFile(d, "T.RUD", 1, route, status), status);
  return 0;
}
