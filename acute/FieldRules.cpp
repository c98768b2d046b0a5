/*
 * Judges and completes the text typed for output file names and percentiles; the functions keep no
 * state between calls and can be used in any order.
 */
#include "acute/FieldRules.h"

#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {

std::string BareNameRefusal(const std::string& name, const std::string& kind) {
  // The path characters are tested first, so a name such as "C:\a?b" gets the path message and not
  // the one for illegal characters.
  if (name.find_first_of(":\\") != std::string::npos)
    return "Do not include a path with the " + kind +
           " filename (or do not use the characters \\ or : in the filename).";
  if (name.find_first_of("?*/<>|\"") != std::string::npos)
    return "Illegal character in filename " + name + "  Do not use the following characters: ?*/<>|\"";
  return "";
}

std::string WithExtension(const std::string& name, const std::string& wanted, const std::string& other) {
  if (files::HasExtension(name, wanted)) return name;
  // Only the one given alternative is replaced: with ".CSV" wanted and ".CEC" as the other,
  // "run.CEC" becomes "run.CSV", while "run.old" becomes "run.old.CSV".
  if (!other.empty() && files::HasExtension(name, other)) return files::ReplaceExtension(name, wanted);
  return name + wanted;
}

std::string WithCecExtension(const std::string& name, bool excel) {
  return excel ? WithExtension(name, ".CSV", ".CEC") : WithExtension(name, ".CEC", ".CSV");
}

float PercentileOfText(const std::string& text) {
  std::string number = strings::Trim(text);
  if (const size_t percent = number.find('%'); percent != std::string::npos) number.erase(percent);
  return static_cast<float>(numtext::LeadingNumber(number));
}

std::vector<std::string> HighPercentileEntries(float low) {
  std::vector<std::string> entries;
  const char* const choices[] = {"96%", "97%", "97.5%", "98%", "99%", "99.9%", "100%"};
  // The first choice above the low percentile; single-precision bounds, so
  // that a low "99.9%" leaves only "100%".
  const float above[] = {95, 96, 97, 97.5f, 98, 99, 99.9f};
  // The index stops at the last entry, so "100%" is left for every low value. A low of 98 stops at
  // index 4 and leaves "99%", "99.9%" and "100%", followed by four entries of three blanks.
  size_t first = 0;
  while (first + 1 < std::size(above) && low >= above[first + 1]) ++first;
  for (size_t i = first; i < std::size(choices); ++i) entries.push_back(choices[i]);
  // Lists that lose four or more choices are padded with three blanks, the
  // others with two.
  const std::string blank = first >= 4 ? "   " : "  ";
  while (entries.size() < 7) entries.push_back(blank);
  return entries;
}

std::string FullOutputName(const std::string& name, const std::string& residueFolder) {
  const std::string trimmed = strings::Trim(name);
  return files::IsFullPath(trimmed) ? trimmed : residueFolder + trimmed;
}

}  // namespace acute
