// The acute program's start-up and its search for the set-up file: the
// support and set-up files read into the context, their failures shown
// and the program ended.
#pragma once

namespace acute {

class AcuteContext;

/// At start-up, with the program folder current: reads the support file
/// into context.support and checks that the data files it names are
/// present, then reads the set-up file into context.setup.  Ends the
/// program after its message when either file cannot be used or a data
/// file is missing.
void ReadAcuteSupportFile(AcuteContext& context);

/// Before a residue file, a batch file or a report is opened or saved: asks
/// for the program folder until the set-up file is in the current folder (a
/// blank answer ends the program), makes it g_ProgramFolder and re-reads the
/// set-up file but for its lines per page and percentile order, which keep
/// their start-up values; shows the residue folder in the main window.
void LocateSetupFile(AcuteContext& context);

}  // namespace acute
