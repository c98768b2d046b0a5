// The survey intake data files that the calendar program's support file
// names, with the participant index and the SEQN index that point into
// them: the two-day participants of the installation's survey (the acute
// program's households, in the same order), in three files of daily-total
// food items in the consumption folder.  The calendar run and the
// matching-file generator read them.
#pragma once

#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/Output.h"

namespace installation {

/// Written for the two-day survey only (the calendar program's data set).
void WriteCalendarIntakeFiles(Output& out, const Options& options, const Catalogue& catalogue);

}  // namespace installation
