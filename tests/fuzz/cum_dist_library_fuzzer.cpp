// Feeds arbitrary bytes to the check pass of a cumulative distribution
// library and, when it accepts them, to the load pass: neither may crash or
// write outside a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/LibraryAppend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const library::AppendCheck c = library::ReadCumDistLibrary(files::ItemReader::FromText(text, "fuzz.CDL"), "fuzz.CDL");
  if (c.status != 0 && c.status != 2) __builtin_trap();
  if (c.status != 0) return 0;
  if (c.highest < 0 || c.highest > library::kMaxCumTables || c.entries < 0) __builtin_trap();
  library::LibraryTables t;
  library::InitTables(t, "9.01");
  library::SizeRecordTables(t);
  t.g_HighestRecord = 400;
  // An entry number may repeat, so the entries can outnumber the tables the
  // check counted; the load then stops at the last table, else it loads whole.
  const bool loaded = library::LoadCumDistLibrary(t, files::ItemReader::FromText(text, "fuzz.CDL"));
  if (!loaded && c.entries <= library::kMaxCumTables) __builtin_trap();
  if (t.g_HighestRecord > library::kMaxRecords || t.g_NumCumDists > library::kMaxCumTables) __builtin_trap();
  return 0;
}
