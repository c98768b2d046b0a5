// Drinking-water residues of a generated installation: a PRZM-EXAMS daily
// series of three years (with a February 29 record in its leap year) and
// the header and value files it converts to.
#pragma once

#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kWaterSeriesFile = "Przm1.CSV";
inline constexpr const char* kWaterHeaderFile = "Przm1.PE1";
inline constexpr const char* kWaterValueFile = "Przm1.PE2";
inline constexpr int kWaterFirstYear = 2004;
inline constexpr int kWaterLastYear = 2006;

/// The residue of day d (1..365, February 29 not counted) of year y.
float WaterResidue(int year, int day);

void WriteWaterFiles(Output& out);

}  // namespace installation
