// How a program of the suite runs under a UI script.
//
// A program's main hands its whole run to a runner as one callable: it
// builds the program's state and forms on the host it is given, shows the
// first form and calls host.Run(), which returns when the program ends
// naturally.
//
//     int main() {
//       if (auto script = ui::ScriptFromEnvironment())
//         return ui::RunScripted(*script, RunPelq);
//       return <the Qt host's runner>(RunPelq);
//     }
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Host.h"

namespace ui {

/// The script that the environment variable UI_SCRIPT names; nullopt when
/// the variable is unset or empty.
std::optional<std::string> ScriptFromEnvironment();

/// Runs `program` under the scripted host built from the script file at
/// `path`, writing the transcript to standard output, and returns the exit
/// status (ScriptedHost.h): 0 when the script ends (the program is ended at
/// once, asking nothing) or the program ends with the script; 2 for a script
/// that cannot be read (message on standard error); 3 for a box or dialog
/// the script does not answer; 4 for an unknown form or control or an action
/// on one that is not shown; 5 when the program ends before the script does
/// (the lines left over are printed); 1 when the program throws.
int RunScripted(const std::string& path, const std::function<void(Host&)>& program);

}  // namespace ui
