// The calendar program's survey intake data sets of a generated two-day
// survey installation, in the consumption folder: the daily-total intake
// files of the survey as the calendar support file names them (the first
// two sets hold the survey's two files, the third is empty), and where each
// participant's records stand in them, for the participant index.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// Where participant p's records stand: the intake set (1..3) and the byte
/// positions (from 1) of its household header and of its person block.
struct ParticipantPlace {
  int16_t set = 0;
  int32_t householdPosition = 0;
  int32_t personPosition = 0;
};

/// Places of participants 1..N (entry 0 unused), in the order a walk of
/// the sets meets them.
std::vector<ParticipantPlace> CalendarParticipantPlaces(const Options& options, const Catalogue& catalogue);

/// Written for the two-day survey only.
void WriteCalendarIntakeFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
