/*
 * Cuts folder parts off names with their closing separator kept, so that joining is plain
 * concatenation.
 */
#include "calendar/inputs/InputPaths.h"

#include "platform/files/Paths.h"

namespace calendar {

std::string FolderOfName(const std::string& name) {
  const size_t separator = name.find_last_of("\\/");
  if (separator != std::string::npos) return name.substr(0, separator + 1);
  // "C:a.txt" gives "C:", while "a.txt" gives "".
  const size_t colon = name.find(':');
  return colon == std::string::npos ? std::string() : name.substr(0, colon + 1);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return files::IsFullPath(name) ? name : folder + name;
}

}  // namespace calendar
