// Feeds arbitrary bytes to the library file reader, for the kind, revision
// and append mode chosen by the first byte: the reader may refuse, never
// crash or write outside a table, and leaves the counts within their
// bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/LibraryFile.h"
#include "platform/files/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  library::LibraryTables t;
  t.g_Embedded = (data[0] & 4) != 0;
  library::InitTables(t, "9.01");
  library::SetLibraryKind(t, (data[0] & 1) ? library::kResidue : library::kContact);
  library::SizeRecordTables(t);
  const bool append = (data[0] & 2) != 0;
  if (append) {
    t.g_HighestRecord = 600;
    t.g_NumCumDists = 450;
  }
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  files::ItemReader in = files::ItemReader::FromText(text, "fuzz.MCN");
  const library::LibraryReadOutcome outcome = library::ReadLibraryText(t, in, "fuzz.MCN", append);
  if (outcome.status < 0 || outcome.status > 2) __builtin_trap();
  if (t.g_HighestRecord < 0 || t.g_HighestRecord > library::kMaxRecords) __builtin_trap();
  if (outcome.status == 0 && (outcome.tables < 0 || outcome.tables > library::kMaxCumTables)) __builtin_trap();
  for (int r = 1; r <= library::kMaxRecords; ++r)
    if (t.g_LibType[r] < -1 || t.g_LibType[r] > t.MaxDistType()) __builtin_trap();
  // What was read writes without reading outside a table.
  t.g_LibState = library::kMaster;
  library::EncodeLibraryFile(t, {1}, t.g_LibFileDoc);
  return 0;
}
