// Feeds arbitrary bytes to the three passes over a residue distribution
// file, the reader and the format rules chosen by the first byte: no pass
// may crash or read outside the text, every failure must carry its message,
// and the second pass of an accepted file must hand over the values that the
// first pass counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/RdfFile.h"
#include "platform/files/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  const common::RdfOptions options{static_cast<common::RdfReader>((pick & 3) % 3),
                                   (pick & 4) != 0};
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto fresh = [&] { return files::ItemReader::FromText(text, "C:\\FUZZ.RDF"); };

  common::RdfScan scan;
  files::ItemReader file = fresh();
  int32_t lastLine = 0;
  const common::RdfResult first = common::ScanRdfFile(file, options, scan, [&](int32_t line) {
    if (line <= lastLine) __builtin_trap();
    lastLine = line;
    return true;
  });
  if (!first.ok()) {
    if (first.status != 1 || first.message.text.empty() || first.message.title.empty()) {
      __builtin_trap();
    }
    return 0;
  }
  const common::RdfCounts& c = scan.counts;
  if (c.HeaderLines < 0 || c.NValues < 0 || c.NZeros < 0 || c.NLOD < 0 ||
      c.NValuesLOD != c.NValues + c.NLOD || c.NValuesAll != c.NValuesLOD + c.NZeros ||
      c.NChemicals < 0 || c.NChemicals > 40) {
    __builtin_trap();
  }

  file = fresh();
  int64_t stored = 0;
  const common::RdfResult second =
      common::ReadRdfValues(file, scan, options, [&](const common::RdfValue& v) {
        if (v.times < 1 || v.times > 32767 || (!v.pair && v.times != 1)) __builtin_trap();
        stored += v.times;
        return true;
      });
  if (second.ok()) {
    // Only a cumulative row whose total is no number (which the acute reader
    // refuses at once) is counted and then not handed over.
    const bool exact = c.NChemicals == 0 || options.reader == common::RdfReader::kAcute;
    if (exact ? stored != c.NValues : stored > c.NValues) __builtin_trap();
  }

  file = fresh();
  const common::RdfResult rows = common::CheckRdfRows(file, scan, options);
  if (!rows.ok() && rows.message.text.empty()) __builtin_trap();
  return 0;
}
