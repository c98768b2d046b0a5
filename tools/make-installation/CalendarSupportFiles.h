// The calendar program's support file "SorvSupport.txt" of a generated
// two-day survey installation, and the commodity master list it names,
// with each commodity at the record of its index (the calendar program
// finds commodities so; the dietary list has empty records between them).
// The food-form master list is the dietary one; the survey intake data
// files and the participant and SEQN indexes are the calendar intake
// family's (CalendarIntakeFiles.h).
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kCalendarCommodityFile = "RacIndexNH.ran";
inline constexpr const char* kParticipantIndexFile = "PidIndex.ran";
inline constexpr const char* kSeqnIndexFile = "SeqnIndex.ran";
/// The intake data files the support file names, in the consumption folder.
inline constexpr const char* kCalendarIntakeFiles[] = {"Exp4N1.ran", "Exp4N2.ran", "Exp4N3.ran"};
inline constexpr const char* kCalendarMakeCode = "05-10-a";
/// SEQN of the survey's first household.
inline constexpr int kFirstSeqn = 21005;

/// Written for the two-day survey only (the calendar program's data set).
void WriteCalendarSupportFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
