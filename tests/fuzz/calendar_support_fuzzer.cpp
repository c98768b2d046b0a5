// Feeds arbitrary bytes to the support-file grammar, with and without the
// calendar program's drinking-water keys: a read may fail, never crash, and
// a read that succeeds leaves lists of the sizes its counts say.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/SorvSupportFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (bool water : {false, true}) {
    common::SorvSupportValues v;
    const common::SorvSupportRead read = common::ReadSorvSupportText(text, water, v);
    if (!read.ok()) {
      if (read.Message("SorvSupport.txt").text.empty()) __builtin_trap();
      continue;
    }
    if (v.g_NSetsIntakeData < 3 || v.g_Exp4Fl.size() != static_cast<size_t>(v.g_NSetsIntakeData) + 1) __builtin_trap();
    if (v.g_Flx.size() != 5 || v.g_MakeCode.find('"') != std::string::npos) __builtin_trap();
  }
  return 0;
}
