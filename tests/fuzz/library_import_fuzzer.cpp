// Feeds arbitrary bytes to the treatment editor's library import, both
// passes as a caller runs them (the checking pass, the tables sized by its
// count, the loading pass), for the kind the first byte chooses: the
// import may refuse, never crash or write outside a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "treatment/SubsetLibraryImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace treatment;
  if (size == 0) return 0;
  const int16_t kind = (data[0] & 1) ? 2 : 1;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  LibraryTable t;
  files::ItemReader check = files::ItemReader::FromText(text, "fuzz.SCN");
  const LibraryPassOutcome counted = ReadLibraryRecords(t, kind, check, "fuzz.SCN", true);
  if (counted.status < 0 || counted.status > 2) __builtin_trap();
  if (counted.status != 0) return 0;
  if (t.Count < 1 || t.Count > kMaxLibRecords || t.MaxRec > kMaxLibRecords) __builtin_trap();
  t.Size(t.Count, counted.numCumDists);
  files::ItemReader load = files::ItemReader::FromText(text, "fuzz.SCN");
  const LibraryPassOutcome loaded = ReadLibraryRecords(t, kind, load, "fuzz.SCN", false);
  if (loaded.status != 0) __builtin_trap();  // the same text the checking pass took
  for (int i = 1; i <= t.Count; ++i)
    if (t.Type[i] < 0 || t.Type[i] > 14 || t.RowOfRec[t.RecNo[i]] != i) __builtin_trap();
  return 0;
}
