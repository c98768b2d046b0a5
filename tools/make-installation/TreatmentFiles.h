// The sample installation's treatment scenario: one current-version
// treatment file with all three routes, both application kinds, a regular
// and a seasonal schedule set, a first-week table, a route with weekday and
// weekend contact sets, through-day and degradation scenarios and
// hand-to-mouth settings, written by the editor's own writer into the
// working folder beside the subset libraries its routes name.
#pragma once

#include <memory>

#include "platform/ui/Host.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/Output.h"
#include "tools/make-installation/TreatmentScenarios.h"
#include "treatment/TreatmentModel.h"

namespace installation {

inline constexpr const char* kSampleTreatmentFile = "Sample.RUD";
/// The subset libraries of the sample's routes: routes 1 and 3 share the
/// contact library, every route the residue library.
inline constexpr const char* kSampleContactLibrary = "Sample.SCN";
inline constexpr const char* kDermalContactLibrary = "Dermal.SCN";
inline constexpr const char* kSampleResidueLibrary = "Sample.SRS";


/// The sample scenario as the editor holds it (library names bare).
std::unique_ptr<treatment::TreatmentModel> SampleTreatment();

/// Writes the treatment file and its libraries into the working folder.
void WriteTreatmentFiles(Output& out);

}  // namespace installation
