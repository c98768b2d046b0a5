// Feeds arbitrary bytes to the reader of the matching-file generator's
// documentation files (".DMXN"): a read may stop early, never crash, and
// what it read holds what its counts say.
#include <cstddef>
#include <cstdint>
#include <string>

#include "matching/DocumentationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  matching::DocumentationContent content;
  std::string notes;
  int16_t count = 0;
  const matching::DocumentationRead read = matching::ParseDocumentationFile(text, content, notes, count);
  if (read >= matching::DocumentationRead::kNotes && content.notes.size() != static_cast<size_t>(count > 0 ? count : 0))
    __builtin_trap();
  if (read == matching::DocumentationRead::kComplete) {
    // What was read can always be written again.
    if (matching::ComposeDocumentationFile(content).empty()) __builtin_trap();
    if (matching::SplitNoteLines(notes).size() > 10) __builtin_trap();
  }
  return 0;
}
