/*
 * Runs a program against a scripted host and turns the way it ends into an exit status. Script
 * text, read from a file or passed in, is parsed first, and a malformed script stops the run
 * before the program starts. RunParsedScript then builds the host and hands it to RunOnHost, which
 * tells the endings thrown as exceptions apart.
 */
#include "platform/ui/ProgramRunner.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/ui/ScriptedHost.h"

namespace ui {

std::optional<std::string> ScriptFromEnvironment() {
  const char* path = std::getenv("UI_SCRIPT");
  if (!path || !*path) return std::nullopt;
  return std::string(path);
}

int RunScripted(const std::string& path, const std::function<void(Host&)>& program) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "UI script " << path << " cannot be read\n";
    return kScriptMalformed;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ParsedScript parsed = ParseScript(text);
  if (!parsed.ok()) {
    std::cerr << "UI script " << path << ", " << parsed.error << "\n";
    return kScriptMalformed;
  }
  return RunParsedScript(std::move(parsed), program, &std::cout).status;
}

ScriptedRun RunScriptText(std::string_view script, const std::function<void(Host&)>& program) {
  ParsedScript parsed = ParseScript(script);
  if (!parsed.ok()) return {kScriptMalformed, "malformed script: " + parsed.error + "\n"};
  return RunParsedScript(std::move(parsed), program, nullptr);
}

ScriptedRun RunParsedScript(ParsedScript parsed, const std::function<void(Host&)>& program, std::ostream* echo) {
  ScriptedHost::Options options;
  options.endOfScriptEndsProgram = true;
  options.echo = echo;
  ScriptedHost host(std::move(parsed), options);
  // The run must finish before the transcript is read, as RunOnHost adds its closing notes to it.
  const int status = RunOnHost(host, program);
  return {status, host.Transcript()};
}

int RunOnHost(ScriptedHost& host, const std::function<void(Host&)>& program) {
  try {
    // A plain return and ProgramEnded both go on to the leftover check below; the other handlers
    // return their status at once. Two lines still unread there give two notes and
    // kScriptLeftover.
    program(host);
    host.Note("end");
  } catch (const ProgramEnded&) {
    host.Note("end");
  } catch (const ScriptEnded&) {
    host.Note("end of script");
    return kScriptOk;
  } catch (const ScriptFailure& failure) {
    return failure.status();
  } catch (const std::exception& e) {
    host.Note(std::string("error: the program failed: ") + e.what());
    return kScriptProgramFailed;
  }
  std::vector<std::string> left = host.RemainingLines();
  for (const std::string& line : left) host.Note("leftover: " + line);
  return left.empty() ? kScriptOk : kScriptLeftover;
}

}  // namespace ui
