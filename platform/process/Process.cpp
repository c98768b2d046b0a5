/*
 * Finds a program by bare name in one folder and starts it there without waiting for it to end. A
 * name is checked first, then compared with the folder's entries regardless of ASCII case and of
 * an .exe ending, and the best executable match is taken. After a successful spawn a detached
 * thread waits for the child, so the caller gets only the start's outcome and the process id.
 */
#include "platform/process/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/Paths.h"

extern char** environ;

namespace process {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExe = ".exe";

// Changes ASCII letters only, so the result does not depend on the locale and other bytes must
// match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Lower(x) == Lower(y);
         });
}

std::string_view WithoutExe(std::string_view name) {
  // The name must be longer than the ending, so ".exe" alone stays as it is and the stem of a
  // non-empty name is never empty.
  if (name.size() > kExe.size() && EqualNoCase(name.substr(name.size() - kExe.size()), kExe)) {
    name.remove_suffix(kExe.size());
  }
  return name;
}

// How well a folder entry matches the asked name; lower is better, -1 none.
int MatchRank(const std::string& entry, std::string_view name, std::string_view stem) {
  // For "Plot.EXE" the stem is "Plot": the entry "Plot.EXE" ranks 0, "plot" 1, "plot.exe" 2, and
  // "plot.sh" does not match.
  if (entry == name) return 0;
  if (EqualNoCase(entry, stem)) return 1;
  if (entry.size() == stem.size() + kExe.size() && EqualNoCase(std::string_view(entry).substr(0, stem.size()), stem) &&
      EqualNoCase(std::string_view(entry).substr(stem.size()), kExe)) {
    return 2;
  }
  return -1;
}

// The folder is the programs' text; the file system spells it in its own
// encoding.
fs::path SystemFolder(const fs::path& folder) { return fs::path(files::SystemName(folder.native())); }

struct Lookup {
  std::optional<fs::path> program;
  // May be set along with program, when a better match lacked the permission; look at program
  // first.
  std::optional<fs::path> notExecutable;  // a matching regular file without execute permission
};

// A folder that cannot be read simply yields no candidates, so the caller sees the same empty
// result as for a missing program.
Lookup LookUp(const fs::path& folder, std::string_view name) {
  Lookup result;
  if (!IsBareProgramName(name)) return result;
  const std::string_view stem = WithoutExe(name);
  const fs::path dir = folder.empty() ? fs::path(".") : SystemFolder(folder);

  std::vector<std::pair<int, fs::path>> candidates;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const int rank = MatchRank(entry, name, stem);
    std::error_code typeEc;
    if (rank >= 0 && fs::is_regular_file(it->path(), typeEc)) candidates.emplace_back(rank, it->path());
  }
  // Directory order is arbitrary; sorting by rank and then by path makes the choice repeatable.
  std::sort(candidates.begin(), candidates.end());
  for (const auto& [rank, path] : candidates) {
    // Permission outweighs rank: an executable "plot.exe" is chosen over an exact match that may
    // not be executed. Only the best refused match is kept for the message.
    if (::access(path.c_str(), X_OK) == 0) {
      result.program = path;
      return result;
    }
    if (!result.notExecutable) result.notExecutable = path;
  }
  return result;
}

void ReapWhenDone(pid_t pid) {
  // A thread per started program keeps the reaping local to this module:
  // no SIGCHLD handler to share with the rest of the program, and no
  // dependence on an init process that adopts orphans.
  try {
    // The pid is captured by value because the thread outlives this call.
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread the ended program stays a zombie until we exit;
    // the start itself has succeeded.
  }
}

StartResult Failure(std::string message) {
  StartResult r;
  r.message = std::move(message);
  return r;
}

}  // namespace

bool IsBareProgramName(std::string_view name) {
  if (name.empty() || WithoutExe(name).empty()) return false;
  // The length 3 is needed because the list contains a zero byte, at which a plain literal would
  // end. A zero byte in the name would cut it short in the host calls.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  // Two dots in a row are refused anywhere, so "a..b" fails while "plot.v2" passes.
  return name.find("..") == std::string_view::npos;
}

std::optional<fs::path> FindProgramFile(const fs::path& folder, std::string_view name) {
  return LookUp(folder, name).program;
}

// A match without execute permission counts as absent here; StartProgram() gives it a message of
// its own.
bool ProgramFileExists(const fs::path& folder, std::string_view name) {
  return FindProgramFile(folder, name).has_value();
}

StartResult StartProgram(const fs::path& folder, std::string_view name) {
  const std::string shown(name);
  if (!IsBareProgramName(name)) return Failure("\"" + shown + "\" is not a program name.");
  const Lookup found = LookUp(folder, name);
  if (!found.program) {
    if (found.notExecutable) return Failure(found.notExecutable->string() + " is not executable.");
    return Failure("Program " + shown + " was not found in " + (folder.empty() ? "." : folder.string()) + ".");
  }

  std::error_code ec;
  // The child changes folder before it runs the program, so a relative path would be resolved
  // twice: "bin/plot" would be sought as "bin/bin/plot".
  const fs::path program = fs::absolute(*found.program, ec);
  const fs::path workFolder = fs::absolute(folder.empty() ? fs::path(".") : SystemFolder(folder), ec);
  if (ec) return Failure("Program " + shown + " could not be started: " + ec.message());

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Changes the folder of the child only; this process keeps its own.
  posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
  // The started program gets a clean signal state, whatever this one blocks
  // or ignores.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  // Without these flags the mask and the default set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // Named so that its characters stay alive during the spawn, as argv takes plain pointers. The
  // child gets its file name as the only argument and inherits this environment.
  std::string argument0 = program.filename().string();
  char* argv[] = {argument0.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, not through errno.
  const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    return Failure("Program " + program.string() + " could not be started: " + std::strerror(error) + ".");
  }

  // Reached only with a real child: waitpid() on the initial 0 would wait for any child of the
  // process group.
  ReapWhenDone(pid);
  StartResult r;
  r.started = true;
  r.processId = static_cast<int>(pid);
  return r;
}

}  // namespace process
