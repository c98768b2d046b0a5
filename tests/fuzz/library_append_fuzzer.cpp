// Feeds arbitrary bytes to the pre-check of an appended library file, for
// the kind and revision chosen by the first byte: it may refuse, never
// crash or read past its text, and its counts stay within their bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/LibraryAppend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  library::LibraryTables t;
  t.g_Embedded = (data[0] & 2) != 0;
  library::InitTables(t, "9.01");
  library::SetLibraryKind(t, (data[0] & 1) ? library::kResidue : library::kContact);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const library::AppendCheck c =
      library::ReadLibraryForAppend(t, files::ItemReader::FromText(text, "fuzz.MCN"), "fuzz.MCN");
  if (c.status < 0 || c.status > 2) __builtin_trap();
  if (c.highest < 0 || c.highest > library::kMaxRecords) __builtin_trap();
  if (c.cumulative < 0 || c.cumulative > library::kMaxCumTables) __builtin_trap();
  if (c.status != 0 && c.message.empty()) __builtin_trap();
  return 0;
}
