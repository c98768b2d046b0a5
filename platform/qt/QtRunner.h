// How a program of the suite starts: under the scripted host when the
// environment variable UI_SCRIPT names a UI script (no windows at all),
// otherwise in Qt windows.
//
//     int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, RunPelq); }
//
// `program` builds the program's state and forms on the host it is given,
// shows the first form and calls host.Run().
#pragma once

#include <functional>

#include "platform/ui/Host.h"

namespace qtui {

/// Runs `program` and returns the process's exit status: the scripted
/// runner's status under UI_SCRIPT (see ui::RunScripted); otherwise 0 when
/// the program ends (its last form unloaded, or its End), 1 when it fails
/// with an exception of its own (the message on standard error).  Uses the
/// QApplication that exists already, or creates one for the run.
int RunProgram(int argc, char** argv, const std::function<void(ui::Host&)>& program);

}  // namespace qtui
