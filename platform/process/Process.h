// Program files of the suite and their start by name.
//
// The programs look for each other in the program folder by their program
// file names ("KAVRIN31.EXE", "distview3.exe"); on this host the
// executables carry no extension and the file system is case-sensitive, so a
// name matches case-insensitively, with or without ".exe".  Nothing here
// throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace process {

/// Outcome of StartProgram.  On failure `message` says why, naming the
/// program; the caller shows its own message where the program prescribes one.
struct StartResult {
  bool started = false;
  int processId = 0;  ///< the started process, when started
  std::string message;
};

/// Whether `name` is a bare program name: not empty, no "/" or "\", no "..",
/// no NUL character.  Anything else is refused by the functions below.
bool IsBareProgramName(std::string_view name);

/// The program file in `folder` for `name`: a regular, executable file whose
/// name equals `name`, or `name` without a final ".exe", or that with ".exe",
/// compared without regard to case.  An entry with `name`'s exact spelling
/// wins, then the one without extension; nullopt when there is none or the
/// name is not bare.
std::optional<std::filesystem::path> FindProgramFile(const std::filesystem::path& folder,
                                                     std::string_view name);

/// Whether FindProgramFile finds the program.
bool ProgramFileExists(const std::filesystem::path& folder, std::string_view name);

/// Starts the program as a separate process, with `folder` as its current
/// folder, no arguments, the caller's environment and no shell, and returns
/// at once without waiting.  The process is reaped when it ends, so none is
/// left behind as a zombie.  Fails with a message when the name is not bare,
/// no such program file is there, the file is not executable or the start
/// failed.
StartResult StartProgram(const std::filesystem::path& folder, std::string_view name);

}  // namespace process
