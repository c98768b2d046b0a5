// Feeds arbitrary bytes to the item reader, every kind of read in a pattern
// taken from the input: no read may crash, read outside the text or stop
// making progress, and a failed reader must end its read loop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pattern = data[0];
  files::ItemReader reader =
      files::ItemReader::FromText(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  size_t reads = 0;
  int last_line = reader.LineNumber();
  while (!reader.AtEnd()) {
    switch ((pattern >> (2 * (reads % 4))) & 3) {
      case 0: reader.ReadItem(); break;
      case 1: reader.ReadNumber(); break;
      case 2: reads % 8 < 4 ? (void)reader.ReadSingle() : (void)reader.ReadInteger(); break;
      case 3: reads % 8 < 4 ? (void)reader.ReadLine() : (void)reader.ReadCountLine(); break;
    }
    // Every read consumes at least one byte or reaches the end.
    if (++reads > size + 1) __builtin_trap();
    if (reader.LineNumber() < last_line) __builtin_trap();
    last_line = reader.LineNumber();
    if (!reader.ok() && (pattern & 0x80)) reader.ClearStatus();
  }
  return 0;
}
