/*
 * Turns the names the programs use into host paths and asks the file system about them. ToHostPath
 * does the purely textual part; FindExisting then looks for the name on disk, first as spelled and
 * then component by component without regard to case. The queries on files and folders go through
 * FindExisting before they call stat, whereas CreateFolders uses exact names only. Text stays
 * single-byte throughout and is converted by SystemName just at the system calls. Relative names
 * depend on the process's current folder, which SetCurrentFolder changes.
 */
#include "platform/files/Paths.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "platform/text/DateText.h"
#include "platform/text/Windows1252.h"

namespace files {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrivePrefix(std::string_view name) {
  return name.size() >= 2 && IsLetter(name[0]) && name[1] == ':';
}

// Folds ASCII letters only, so accented letters that differ in case stay different.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool Stat(const std::string& host, struct stat& st) { return ::stat(SystemName(host).c_str(), &st) == 0; }

bool Exists(const std::string& host) {
  struct stat st{};
  return Stat(host, st);
}

bool IsDirectory(const std::string& host) {
  struct stat st{};
  return Stat(host, st) && S_ISDIR(st.st_mode);
}

// The entry of `folder` whose name equals `component` but for case; the
// first in byte order when several do, so the choice does not depend on the
// order the host lists them in.
std::optional<std::string> MatchInFolder(const std::string& folder,
                                         std::string_view component) {
  // An empty folder stands for the start of a relative path, which is the current folder. A folder
  // that cannot be listed counts as holding no match.
  DIR* dir = ::opendir(folder.empty() ? "." : SystemName(folder).c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> matches;
  while (dirent* entry = ::readdir(dir)) {
    // An entry the programs' text cannot spell is no file of theirs.
    std::optional<std::string> entry_name = ModelName(entry->d_name);
    // The comparison is byte by byte, so the entry must be in the programs' text first; its UTF-8
    // form would differ for any accented letter.
    if (entry_name && SameIgnoringCase(*entry_name, component)) matches.push_back(std::move(*entry_name));
  }
  ::closedir(dir);
  if (matches.empty()) return std::nullopt;
  // Capitals sort before small letters in byte order: of "A.txt" and "a.txt" the first is taken.
  return *std::min_element(matches.begin(), matches.end());
}

std::string Child(const std::string& folder, std::string_view component) {
  // Adding "/" to an empty folder would turn a relative name into one under the root.
  if (folder.empty()) return std::string(component);
  if (folder.back() == '/') return folder + std::string(component);
  return folder + "/" + std::string(component);
}

// The current folder as the file system spells it; "" when the host cannot
// tell it.
std::string SystemCurrentFolder() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only a buffer that is too small is worth another try. The size doubles from 4096, and the
    // last one tried is 2097152 bytes.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

std::string SystemName(std::string_view name) { return cp1252::ToUtf8(name); }

std::optional<std::string> ModelName(std::string_view systemName) { return cp1252::FromUtf8(systemName); }

bool StorableName(std::string_view name) { return name.find('"') == std::string_view::npos; }

std::string UnstorableNameMessage(std::string_view name) {
  return "The name " + std::string(name) +
         " cannot be used: the program's files cannot store a name that holds a double quote (\") or a character "
         "outside the Western European character set.";
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool IsFullPath(std::string_view name) {
  return (!name.empty() && IsSeparator(name[0])) || HasDrivePrefix(name);
}

std::string ToHostPath(std::string_view name) {
  if (HasDrivePrefix(name)) {
    // Only the two characters of the prefix go, so "c:a.txt" becomes "a.txt", a name relative to
    // the current folder.
    name.remove_prefix(2);
    if (name.empty()) return ".";  // "c:" is the current folder of the drive
  }
  std::string out(name);
  std::replace(out.begin(), out.end(), '\\', '/');
  // Looked up after the replacement, so that either separator bounds the last component. Blanks
  // are cut back no further than this point: "a /b  " becomes "a /b", and the blank in the
  // folder's name stays.
  size_t last = out.rfind('/');
  size_t keep = out.size();
  while (keep > (last == std::string::npos ? 0 : last + 1) && out[keep - 1] == ' ') --keep;
  out.resize(keep);
  return out;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  // The conversion runs over the joined text, so the folder's own drive prefix and backslashes go
  // too: "c:\data" with "a.txt" gives "/data/a.txt".
  return ToHostPath(WithFinalSeparator(folder) + std::string(name));
}

std::string ResolveInFolder(std::string_view folder, std::string_view name) {
  // A drive prefix is enough to make the name full, and `folder` is then ignored.
  if (IsFullPath(name)) return ToHostPath(name);
  return JoinPath(folder, name);
}

std::string WithFinalSeparator(std::string_view folder) {
  std::string out(folder);
  // An empty folder is left empty, because a lone "/" would mean the root.
  if (!out.empty() && !IsSeparator(out.back())) out.push_back('/');
  return out;
}

std::string FolderPart(std::string_view name) {
  size_t i = name.find_last_of("/\\");
  if (i == std::string_view::npos) return "";
  return std::string(name.substr(0, i + 1));
}

std::string FilePart(std::string_view name) {
  if (HasDrivePrefix(name)) name.remove_prefix(2);
  size_t i = name.find_last_of("/\\");
  if (i != std::string_view::npos) name.remove_prefix(i + 1);
  return std::string(name);
}

size_t ExtensionPoint(std::string_view name) {
  // FilePart returns a tail of the name, so the difference in length is where the file's own name
  // starts. In "Study 2.1/report" that is 10, and the last point, at 7, belongs to the folder.
  const size_t fileStart = name.size() - FilePart(name).size();
  const size_t point = name.rfind('.');
  return point == std::string_view::npos || point < fileStart ? std::string_view::npos : point;
}

bool HasExtension(std::string_view name) { return ExtensionPoint(name) != std::string_view::npos; }

std::string Extension(std::string_view name) {
  const size_t point = ExtensionPoint(name);
  return point == std::string_view::npos ? std::string() : std::string(name.substr(point + 1));
}

bool HasExtension(std::string_view name, std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  // Extension gives "" both for "a" and for "a.", so the first test is needed to let an empty
  // `extension` match only the name that has a point.
  return HasExtension(name) && SameIgnoringCase(Extension(name), extension);
}

// With no extension the point is npos, and substr then gives the whole name.
std::string WithoutExtension(std::string_view name) { return std::string(name.substr(0, ExtensionPoint(name))); }

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  return WithoutExtension(name) + "." + std::string(extension);
}

std::optional<std::string> FindExisting(std::string_view name) {
  std::string host = ToHostPath(name);
  if (host.empty()) return std::nullopt;
  // A name that exists as spelled is returned without listing a folder.
  if (Exists(host)) return host;
  // Component by component: the exact name where it exists, else the entry
  // of the folder reached so far that matches it but for case.
  std::string found = host[0] == '/' ? "/" : "";
  // With "/data/STUDY/a.txt" and a folder "study" on disk, `found` grows from "/data" to
  // "/data/study" to "/data/study/a.txt". A folder once chosen is kept: if "STUDY" exists too but
  // lacks the file, "study" is not tried.
  size_t at = 0;
  while (at <= host.size()) {
    size_t end = host.find('/', at);
    if (end == std::string::npos) end = host.size();
    std::string_view component(host.data() + at, end - at);
    at = end + 1;
    // Leading, doubled and final separators give empty components, which name nothing.
    if (component.empty()) continue;
    std::string exact = Child(found, component);
    if (Exists(exact)) {
      found = exact;
      continue;
    }
    // These two are not spellings to be matched by case, so when they fail as they stand there is
    // nothing else to try.
    if (component == "." || component == "..") return std::nullopt;
    std::optional<std::string> match = MatchInFolder(found, component);
    if (!match) return std::nullopt;
    found = Child(found, *match);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

std::string ResolveForWrite(std::string_view name) {
  // Reusing the spelling on disk makes a save to "Result.TXT" replace an existing "result.txt"
  // rather than put a second file beside it.
  if (std::optional<std::string> existing = FindExisting(name)) return *existing;
  std::string host = ToHostPath(name);
  size_t slash = host.rfind('/');
  if (slash == std::string::npos) return host;
  // The final "/" is kept so that for "/a.txt" the folder is "/" and not "", which FindExisting
  // refuses.
  std::string folder = host.substr(0, slash + 1);
  std::optional<std::string> found_folder = FindExisting(folder);
  if (!found_folder || !IsDirectory(*found_folder)) return host;
  return Child(*found_folder, std::string_view(host).substr(slash + 1));
}

Status CreateFolders(std::string_view name) {
  const std::string host = ToHostPath(name);
  if (host.empty()) return Status::Error(ErrorKind::kOpenFailed, "cannot create a folder without a name");
  // Folder by folder from the top, each under the name given: on this host
  // "Study" and "study" are two folders, and what is made here must never
  // land in another folder that happens to match but for case.
  std::string made = host[0] == '/' ? "/" : "";
  for (size_t at = 0; at <= host.size();) {
    size_t end = host.find('/', at);
    if (end == std::string::npos) end = host.size();
    const std::string_view component(host.data() + at, end - at);
    at = end + 1;
    if (component.empty()) continue;
    made = Child(made, component);
    // Folders that are already there are passed over. Those made before a later one fails are not
    // removed.
    if (IsDirectory(made)) continue;
    if (Exists(made))
      return Status::Error(ErrorKind::kOpenFailed, "cannot create folder " + host + ": " + made + " is a file");
    // Another process may make the folder between the checks above and this call; EEXIST is
    // accepted if a folder now stands there.
    if (::mkdir(SystemName(made).c_str(), 0777) != 0 && !(errno == EEXIST && IsDirectory(made)))
      return Status::Error(ErrorKind::kOpenFailed, "cannot create folder " + made + ": " + std::strerror(errno));
  }
  return Status::Ok();
}

bool FileExists(std::string_view name) {
  std::optional<std::string> found = FindExisting(name);
  struct stat st{};
  // stat follows links, so a link to a regular file counts as one. The order of the tests keeps
  // *found from being read when it is empty.
  return found && Stat(*found, st) && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view name) {
  std::optional<std::string> found = FindExisting(name);
  return found && IsDirectory(*found);
}

std::optional<uint64_t> FileSize(std::string_view name) {
  std::optional<std::string> found = FindExisting(name);
  struct stat st{};
  if (!found || !Stat(*found, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

bool SameFile(std::string_view a, std::string_view b) {
  std::optional<std::string> x = FindExisting(a), y = FindExisting(b);
  struct stat sx{}, sy{};
  // An inode number is unique only within its device, so both must agree. Two names that do not
  // exist are not the same file.
  return x && y && Stat(*x, sx) && Stat(*y, sy) && sx.st_dev == sy.st_dev && sx.st_ino == sy.st_ino;
}

std::optional<FileTime> FileModifiedTime(std::string_view name) {
  std::optional<std::string> found = FindExisting(name);
  struct stat st{};
  if (!found || !Stat(*found, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  struct tm local{};
  if (::localtime_r(&st.st_mtime, &local) == nullptr) return std::nullopt;
  // struct tm counts years from 1900 and months from 0: February 2001 is held as 101 and 1.
  return FileTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FileGeneralDateTime(std::string_view name) {
  const std::optional<FileTime> t = FileModifiedTime(name);
  if (!t) return "";
  return datetext::GeneralDateTime(t->year, t->month, t->day, t->hour, t->minute, t->second);
}

std::string CurrentFolder() { return ModelName(SystemCurrentFolder()).value_or(""); }

std::string CurrentFolderShown() { return cp1252::FromUtf8Shown(SystemCurrentFolder()); }

Status SetCurrentFolder(std::string_view name) {
  std::optional<std::string> found = FindExisting(name);
  if (!found || !IsDirectory(*found)) {
    return Status::Error(ErrorKind::kNotFound, "no folder " + std::string(name));
  }
  // This applies to the whole process: relative names in later calls start from the new folder.
  if (::chdir(SystemName(*found).c_str()) != 0) {
    return Status::Error(ErrorKind::kOpenFailed, "cannot enter folder " + *found);
  }
  return Status::Ok();
}

}  // namespace files
