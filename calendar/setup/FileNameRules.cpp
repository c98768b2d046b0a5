/*
 * Tests and completes typed file names by looking at their text alone, without touching the disk.
 */
#include "calendar/setup/FileNameRules.h"

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace calendar {

bool HoldsPath(const std::string& name) { return name.find_first_of(":\\/") != std::string::npos; }

char IllegalFileNameCharacter(const std::string& name) {
  // The colon and the backslash are absent here because HoldsPath looks for them; the slash is in
  // both sets.
  const size_t at = name.find_first_of("?*/<>|\"");
  return at == std::string::npos ? '\0' : name[at];
}

std::string IllegalFileNameMessage(const std::string& name) {
  return "Illegal character in filename " + name + "  Do not use the following characters: ?*/<>|\"";
}

// With .TXT, a.txt is kept, a. becomes a.TXT and a.doc becomes a.doc.TXT, because a different
// extension is not replaced here as it is in ApplyExtension.
std::string CompleteBoxExtension(const std::string& name, const std::string& extension) {
  if (files::HasExtension(name, extension)) return name;
  // A name that ends in its point takes the extension after it.
  if (files::HasExtension(name, "")) return files::ReplaceExtension(name, extension);
  return name + extension;
}

std::string ApplyExtension(const std::string& name, const std::string& extension) {
  return files::HasExtension(name, extension) ? name : files::ReplaceExtension(name, extension);
}

std::string BareFileName(const std::string& name) {
  std::string bare = name;
  const size_t colon = bare.find(':');
  if (colon != std::string::npos) bare.erase(0, colon + 1);
  // For c:\x\a.txt the colon step leaves \x\a.txt, and the loop then leaves x\a.txt and finally
  // a.txt.
  for (size_t at = bare.find_first_of("\\/"); at != std::string::npos; at = bare.find_first_of("\\/"))
    bare.erase(0, at + 1);
  return bare;
}

}  // namespace calendar
