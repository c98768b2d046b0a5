// Feeds arbitrary bytes to the treatment file reader, in open or append
// mode as the first byte chooses (with a scenario to append to): the
// reader may refuse, never crash or store outside the model's bounds, and
// what it read writes again.  A file of the current layout that it opens
// is within the format's bounds, so the file it saves opens again and
// saves the same: no save drops or changes what a reading took, and the
// calendar program's check takes the file saved.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "calendar/SorvData.h"
#include "calendar/inputs/ScenarioTables.h"
#include "calendar/loading/TreatmentScan.h"
#include "calendar/loading/TreatmentScenarioFile.h"
#include "library/LibraryTables.h"
#include "tests/fuzz/AnsweringHost.h"
#include "treatment/TreatmentFile.h"
#include "treatment/TreatmentReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace treatment;
  if (size == 0) return 0;
  auto m = std::make_unique<TreatmentModel>();
  EditorState st;
  FillNameTables(st);
  InitTreatmentModel(*m, st.g_NumPopulations);
  const int16_t append = data[0] & 1;
  if (append) {
    m->g_PopIncluded = {0, 1, 0, 0, 0, 0, 1};
    m->g_RouteDone[(data[0] >> 1) % 3 + 1] = 1;
    m->g_ProbSelfApp = (data[0] & 8) ? 1.0f : .5f;
  }
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TreatmentReadOutcome o = ReadTreatmentText(*m, st, files::ItemReader::FromText(text, "fuzz.RUD"), "fuzz.RUD", append);
  if (o.status != 0 && o.status != 1 && o.status != 3) __builtin_trap();
  if (o.status != 0 && o.notices.empty()) __builtin_trap();
  for (int r = 1; r <= kRoutes; ++r) {
    if (m->g_NumResidueScenarios[r] < 0 || m->g_NumResidueScenarios[r] > kMaxResidueScenarios) __builtin_trap();
    for (int c = 1; c <= kContactSets; ++c)
      if (m->g_NumContactPeriods[r][c] < 0 || m->g_NumContactPeriods[r][c] > kMaxContactPeriods) __builtin_trap();
  }
  for (const LibraryTable* t : {&m->g_ConLib, &m->g_ResLib})
    if (t->Count < 0 || t->Count > kMaxLibRecords) __builtin_trap();
  if (o.status != 0) return 0;
  library::LibraryTables lib;
  lib.g_VersionText = "9.02";
  const ui::DateTime stamp{2001, 2, 3, 4, 5, 6};
  const TreatmentFileText saved = ComposeTreatmentFile(*m, st, lib, stamp);
  if (append || m->g_TreatmentFileVersion < 7) return 0;
  if (saved.status != 0) __builtin_trap();
  auto again = std::make_unique<TreatmentModel>();
  EditorState st2;
  FillNameTables(st2);
  InitTreatmentModel(*again, st2.g_NumPopulations);
  const TreatmentReadOutcome reread =
      ReadTreatmentText(*again, st2, files::ItemReader::FromText(saved.text, "fuzz.RUD"), "fuzz.RUD", 0);
  if (reread.status != 0) __builtin_trap();
  if (ComposeTreatmentFile(*again, st2, lib, stamp).text != saved.text) __builtin_trap();
  // The check's scan of the schedules, which loads no library.
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("T.RUD", reinterpret_cast<const uint8_t*>(saved.text.data()), saved.text.size());
  calendar::SorvData d;
  calendar::DimensionRowTables(d.scenario, 1);
  d.scenario.g_RouteCompleted.Dim({{0, 3}});
  int16_t version = 0, status = 0;
  const calendar::EngineOutcome checked =
      calendar::ScanTreatmentScenarioFile(d, "T.RUD", 1, calendar::kScanMode, 0, version, status);
  if (status != 0 || !checked.ok()) __builtin_trap();
  return 0;
}
