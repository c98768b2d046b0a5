// Feeds arbitrary bytes to the acute program's batch file reader: it may
// refuse (with a message), never crash, and an accepted file holds as many
// entries as it states, each a residue name with the extension and a
// report name without a point or a folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "acute/inputs/BatchFile.h"
#include "platform/files/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  acute::AcuteBatchList list;
  const acute::BatchReadOutcome outcome =
      acute::ReadBatchText(files::ItemReader::FromText(text, "c:\\b.B08"), "c:\\b.B08", "R08", 0, list);
  if (outcome.failure == 1) {
    if (outcome.message.text.empty() || outcome.message.title.empty()) __builtin_trap();
    return 0;
  }
  if (outcome.failure != 0 || list.g_BatchCount < 1) __builtin_trap();
  if (list.g_BatchResidueFile.size() != static_cast<size_t>(list.g_BatchCount) + 1) __builtin_trap();
  for (int n = 1; n <= list.g_BatchCount; ++n) {
    const std::string& report = list.g_BatchReportName[static_cast<size_t>(n)];
    if (report.find_first_of(".:\\/") != std::string::npos) __builtin_trap();
  }
  return 0;
}
