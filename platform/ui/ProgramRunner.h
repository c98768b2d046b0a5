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
#include <ostream>
#include <string>
#include <string_view>

#include "platform/ui/Host.h"
#include "platform/ui/UiScript.h"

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

/// The exit status of a scripted run and its whole transcript.
struct ScriptedRun {
  int status = 0;
  std::string transcript;
};

/// RunScripted on script text, keeping the transcript (for tests).
ScriptedRun RunScriptText(std::string_view script, const std::function<void(Host&)>& program);

/// RunScripted on a parsed script; each transcript line also goes to `echo`
/// when it is not null.
ScriptedRun RunParsedScript(ParsedScript parsed, const std::function<void(Host&)>& program, std::ostream* echo);

class ScriptedHost;
/// Runs `program` on `host` with the runner's endings; returns the status.
int RunOnHost(ScriptedHost& host, const std::function<void(Host&)>& program);

}  // namespace ui
