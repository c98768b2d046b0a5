// The calendar program's use of the output chooser: the file for a disk
// copy is typed into the chooser itself, completed with ".TXT" and the
// working folder, and written over only after a question.
#pragma once

#include <string>

namespace calendar {

class AnalysisSetUp;

/// Shows the chooser modally with `caption`, the prompt `prompt` and the
/// proposed name in its file box; the answer is in setUp.output
/// (g_ReportDestination 0..3, for 3 the full path in g_ReportFileName).
void ShowCalendarChooser(AnalysisSetUp& setUp, const std::string& caption, const std::string& prompt,
                         const std::string& proposal);

}  // namespace calendar
