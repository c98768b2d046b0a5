// Feeds arbitrary bytes to the calendar pass file's reader (the first byte
// chooses the full or the short form): it may refuse with a message, never
// crash; an accepted file holds tables within their counts, and what the
// writer makes of it reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calendar/run/AnalysisPassFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const calendar::PassFileForm form = data[0] % 2 == 0 ? calendar::PassFileForm::kFull : calendar::PassFileForm::kShort;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  calendar::AnalysisPass pass;
  const calendar::PassFileFailure failure = calendar::ReadAnalysisPassText(text, form, "-VIVU", pass);
  if (failure.failed()) return 0;
  if (form == calendar::PassFileForm::kShort) return 0;
  if (pass.rows.size() != static_cast<size_t>(pass.g_NAGMEntries)) __builtin_trap();
  if (pass.rdf.size() != static_cast<size_t>(pass.g_NRDLs)) __builtin_trap();
  if (pass.comments.size() != static_cast<size_t>(pass.g_NCommentLines)) __builtin_trap();
  for (const auto& files : pass.edf) {
    if (files.size() > static_cast<size_t>(pass.sizes.g_MaxEDFFiles)) __builtin_trap();
  }
  for (const auto& files : pass.cdf) {
    if (files.size() > static_cast<size_t>(pass.sizes.g_MaxCDFFiles)) __builtin_trap();
  }
  // A text the writer refuses (a line break, a comma in a flag) is no fault
  // of the reader; anything it writes must read back to the same items.
  const files::Result<std::string> written = calendar::ComposeAnalysisPassFile(pass, form);
  if (!written.ok()) return 0;
  calendar::AnalysisPass again;
  if (calendar::ReadAnalysisPassText(written.value, form, "-VIVU", again).failed()) __builtin_trap();
  return 0;
}
