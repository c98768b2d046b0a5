// The time-allocation file "timekeeper.txt" of a generated installation:
// four seasons of three months (winter from December), and for each of
// seven age groups and season two weekday and two weekend schedules of
// hours inside and outside.
#pragma once

#include "tools/make-installation/Output.h"

namespace installation {

/// Age groups of the file: low and high age in whole years.
inline constexpr int kTimekeeperAgeGroups[][2] = {{0, 0}, {1, 2}, {3, 5}, {6, 12}, {13, 19}, {20, 49}, {50, 99}};

void WriteTimekeeperFiles(Output& out);

}  // namespace installation
