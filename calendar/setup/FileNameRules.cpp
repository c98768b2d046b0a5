#include "calendar/setup/FileNameRules.h"

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace calendar {

bool HoldsPath(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

char IllegalFileNameCharacter(const std::string& name) {
  const size_t at = name.find_first_of("?*/<>|\"");
  return at == std::string::npos ? '\0' : name[at];
}

std::string IllegalFileNameMessage(const std::string& name) {
  return "Illegal character in filename " + name + "  Do not use the following characters: ?*/<>|\"";
}

std::string CompleteBoxExtension(const std::string& name, const std::string& extension) {
  if (name.size() >= 4 && strings::UpperCase(name.substr(name.size() - 4)) == strings::UpperCase(extension))
    return name;
  if (!name.empty() && name.back() == '.') return name + extension.substr(1);
  return name + extension;
}

std::string ApplyExtension(const std::string& name, const std::string& extension) {
  for (size_t i = name.size(); i-- > 0;) {
    const char c = name[i];
    if (c == '.') {
      if (strings::UpperCase(name.substr(i + 1)) == extension) return name;
      return name.substr(0, i + 1) + extension;
    }
    if (files::IsSeparator(c) || c == ':') break;
  }
  return name + "." + extension;
}

std::string BareFileName(const std::string& name) {
  std::string bare = name;
  const size_t colon = bare.find(':');
  if (colon != std::string::npos) bare.erase(0, colon + 1);
  for (size_t at = bare.find_first_of("\\/"); at != std::string::npos; at = bare.find_first_of("\\/"))
    bare.erase(0, at + 1);
  return bare;
}

std::string ReplaceExtensionFromFirstDot(const std::string& name, const std::string& extension) {
  const size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot) + extension;
}

}  // namespace calendar
