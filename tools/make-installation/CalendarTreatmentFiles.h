// The treatment scenario files that the installation's master lists name
// (TreatmentListFiles.h), in the program folder beside the lists and the
// calendar subset libraries their routes use (SubsetLibraryFiles.h),
// written by the editor's own writer:
//   Lawn.RUD     inhalation and dermal; self application on regular
//                schedules, professional application seasonal with a
//                first-week table; weekday and weekend contact sets;
//                through-day and half-life scenarios; hand-to-mouth
//   PetSpot.RUD  dermal, as many schedules of each kind as the lawn file
//                (the lists link it to the row above); regional
//                probabilities only; hand-to-mouth from a distribution file
//   Indoor.RUD   inhalation (breathing-rate contacts) and oral;
//                professional application only; a straight-line scenario
#pragma once

#include <memory>

#include "tools/make-installation/Output.h"
#include "treatment/TreatmentModel.h"

namespace installation {

/// The scenario of the listed treatment file `index` (0..2) as the editor
/// holds it.
std::unique_ptr<treatment::TreatmentModel> ListedTreatment(int index);

void WriteCalendarTreatmentFiles(Output& out);

}  // namespace installation
