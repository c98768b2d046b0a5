// Feeds arbitrary bytes to the acute pass file's reader (the first byte
// chooses the batch entry to run, 0 for a single run): it may refuse with a
// message, never crash; an accepted file holds lists within their tables,
// and what the writer makes of it reads back with the same items.
#include <cstddef>
#include <cstdint>
#include <string>

#include "acute/engine/AcutePassFile.h"

namespace {

void CheckList(const acute::PassDistributionList& list) {
  if (list.lines.size() != static_cast<size_t>(list.g_McListCount)) __builtin_trap();
  int previous = 0;
  for (const acute::PassRdlLine& line : list.lines) {
    if (line.index <= previous || line.index > list.g_HighestRDL || line.index > acute::kMaxRdlIndex) __builtin_trap();
    previous = line.index;
  }
}

bool SameTexts(const acute::AcutePassFile& a, const acute::AcutePassFile& b) {
  if (a.g_ResFl != b.g_ResFl || a.BatchFileName != b.BatchFileName || a.ResidueFolder != b.ResidueFolder ||
      a.PlotFileName != b.PlotFileName || a.ReportFileName != b.ReportFileName ||
      a.RunCommentLine != b.RunCommentLine || a.cec.CecFileName != b.cec.CecFileName ||
      a.customs.size() != b.customs.size() || a.entries.size() != b.entries.size()) {
    return false;
  }
  for (size_t c = 0; c < a.customs.size(); ++c) {
    if (a.customs[c].CustomName != b.customs[c].CustomName) return false;
  }
  for (size_t i = 0; i < a.entries.size(); ++i) {
    if (a.entries[i].residueFile != b.entries[i].residueFile ||
        a.entries[i].reportBaseName != b.entries[i].reportBaseName ||
        a.entries[i].list.RdfTempName != b.entries[i].list.RdfTempName ||
        a.entries[i].list.lines.size() != b.entries[i].list.lines.size()) {
      return false;
    }
  }
  return a.list.lines.size() == b.list.lines.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int16_t entry = static_cast<int16_t>(data[0] % 4);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  acute::AcutePassFile pass;
  const acute::EngineOutcome outcome = acute::ReadAcutePassText(text, "pelqpass.tmp", entry, 3, 2, pass);
  if (!outcome.ok()) {
    if (outcome.message.text.empty()) __builtin_trap();
    return 0;
  }
  if (pass.customs.size() > acute::kMaxCustomPopulations) __builtin_trap();
  CheckList(pass.list);
  for (const acute::PassBatchEntry& e : pass.entries) CheckList(e.list);
  if (pass.batchRun() && pass.entries.size() != static_cast<size_t>(entry)) __builtin_trap();

  const files::Result<std::string> written = acute::ComposeAcutePassFile(pass, 2);
  if (!written.ok()) __builtin_trap();
  acute::AcutePassFile again;
  if (!acute::ReadAcutePassText(written.value, "pelqpass.tmp", entry, 3, 2, again).ok()) __builtin_trap();
  if (!SameTexts(pass, again)) __builtin_trap();
  return 0;
}
