/*
 * Sizes the per-file count arrays and completes listed file names.
 */
#include "distdoc/DistviewData.h"

#include "platform/files/Paths.h"

namespace distdoc {

void DistributionFileCounts::Reset(int16_t n) {
  // Position 0 is kept as well: n = 3 gives 4 elements, n = 0 or less gives 1.
  const size_t size = n > 0 ? static_cast<size_t>(n) + 1 : 1;
  TotalZ.assign(size, 0);
  TotalNZ.assign(size, 0);
  TotalLOD.assign(size, 0);
  LodRes.assign(size, 0);
  TotalFreq.assign(size, 0);
  NChemicals.assign(size, 0);
}

std::string FullFileName(const std::string& defaultPath, const std::string& name) {
  if (files::IsFullPath(name)) return name;
  return files::WithFinalSeparator(defaultPath) + name;
}

}  // namespace distdoc
