// Feeds arbitrary bytes to the two readers of master lists of treatment
// files, the run's loader (with or without the confirmation listing) and
// the master list editor's reader: either may refuse, neither crashes, and
// neither holds more entries or documentation lines than its tables.
#include <cstddef>
#include <cstdint>

#include "calendar/AGMFile.h"
#include "calendar/inputs/AGMFileList.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::EnterScratchFolder();
  fuzzing::WriteFile("list.agm", data + 1, size - 1);
  calendar::AGMTables agm;
  agm.g_NAGMEntries = 7;
  int16_t status = -1;
  const calendar::AskUser confirm = [](const calendar::InputMessage&) { return ui::vbOK; };
  const calendar::EngineOutcome read =
      calendar::LoadAGMFileList("", "list.agm", (data[0] & 1) != 0 ? confirm : calendar::AskUser(), agm, status);
  if (status < 0 || status > 2 || read.ok() != (status == 0)) __builtin_trap();
  if (agm.g_NAGMEntries < 0 || agm.g_NAGMEntries > calendar::kMaxAGMEntries) __builtin_trap();
  if (agm.g_AGMNames.size() != calendar::kMaxAGMEntries + 1) __builtin_trap();
  if (status == 1 && agm.g_NAGMEntries != 7) __builtin_trap();

  calendar::AGMFile list;
  (void)calendar::ReadAGMFile("list.agm", list);
  if (list.entries.size() > calendar::kMaxAGMEntries) __builtin_trap();
  if (list.docLines.size() > calendar::kMaxAGMDocLines) __builtin_trap();
  return 0;
}
