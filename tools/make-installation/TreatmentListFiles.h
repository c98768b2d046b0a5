// Master lists of treatment files (".AGM") of a generated installation: a
// list in the current layout ("START7") and one in each older layout the
// calendar program reads ("START67", "START6", "START").  They name the
// treatment scenario files below, which the treatment family of the
// installation provides.
#pragma once

#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kTreatmentList = "Sample.AGM";
inline constexpr const char* kTreatmentList67 = "Sample67.AGM";
inline constexpr const char* kTreatmentList6 = "Sample6.AGM";
inline constexpr const char* kTreatmentListOldest = "SampleOld.AGM";
/// The treatment files the lists name, in list order.
inline constexpr const char* kListedTreatmentFiles[] = {"Lawn.RUD", "PetSpot.RUD", "Indoor.RUD"};

void WriteTreatmentListFiles(Output& out);

}  // namespace installation
