// Feeds arbitrary bytes to the calendar program's library loaders as a run
// check drives them: the contact or residue loader (first byte) in scan
// mode, then, when the scan passed, in fill mode into tables dimensioned
// from the sizes it raised, then the constant references it collected.
// Nothing may crash or write outside a table, and the sizes stay within
// what a run can dimension.
#include <cstddef>
#include <cstdint>

#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/loading/LibraryLoaders.h"
#include "tests/fuzz/AnsweringHost.h"

namespace {

int16_t Load(calendar::SorvData& data, bool contact, int16_t mode) {
  int16_t status = 0, files = 0, tables = 0, time = 0;
  const calendar::EngineOutcome outcome =
      contact ? calendar::LoadContactLibrary(data, 1, mode, files, tables, status, time)
              : calendar::LoadResidueLibrary(data, 1, mode, files, tables, 0, status);
  // A load that stops says why.
  if (outcome.ok() != (status == 0) || (status != 0 && outcome.message.text.empty())) __builtin_trap();
  if (mode != 0) calendar::Raise(data.sizes.g_MaxCumDists, tables);
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool contact = (data[0] & 1) != 0;
  const char* name = contact ? "L.SCN" : "L.SRS";
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile(name, data + 1, size - 1);
  fuzzing::AnsweringHost host;
  calendar::SorvData d;
  d.agm.g_RunRUDNames = {"", "T.RUD"};
  calendar::DimensionRowTables(d.scenario, 1);
  (contact ? d.scenario.g_RUDContactLibPath : d.scenario.g_RUDResidueLibPath)(1) = name;
  calendar::DimensionLibraryCounts(d.library, 1);
  calendar::SizeConstRefList(d.library, calendar::kMaxConstRefs);
  if (Load(d, contact, 1) != 0) return 0;
  const calendar::ScenarioTableSizes& z = d.sizes;
  if (z.g_MaxResidueIndex > 2000 || z.g_MaxContactIndex > 2000 || z.g_MaxCumPoints > 20 || z.g_MaxCumDists > 500 ||
      z.g_MaxResidueParams > 3 || z.g_MaxContactParams > 3 || d.library.g_NConstRefs > calendar::kMaxConstRefs) {
    __builtin_trap();
  }
  calendar::DimensionLibraryTables(d.library, z, 1, true);
  calendar::SizeConstRefList(d.library, d.library.g_NConstRefs);
  if (Load(d, contact, 0) != 0) __builtin_trap();  // the same file passes its fill pass
  calendar::DimensionConstRefResults(d.library);
  for (int16_t i = 1; i <= d.library.g_NConstRefs; ++i) {
    const calendar::EngineOutcome resolved = calendar::LoadConstantLibrary(d.library, i);
    if (!resolved.ok() && (resolved.endProgram || resolved.message.text.empty())) __builtin_trap();
  }
  return 0;
}
