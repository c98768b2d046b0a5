/*
 * Turns the stored distribution list into export text and reads such text back into grid rows.
 * Writing goes from the data set through one line per used slot into an atomic file. Reading skips
 * to the START line, then hands each non-blank line to an entry parser that adds a row to the
 * shared RdlImport or ends the loop. Reading leaves the data set as it was: the rows hold grid
 * texts only, and the same import record then yields the message for the user.
 */
#include "dietary/RdlFile.h"

#include "dietary/RdlRows.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemReader.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

constexpr const char* kCrLf = "\r\n";
const char* const kNotCompletely = "  Residue distribution list was not completely loaded.";

// The two ends are tested on their own, so a quote at just one end is removed too. A text that is
// a single quote is empty after the first step, which is why the second step tests for empty
// again.
std::string WithoutOuterQuotes(std::string text) {
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  if (!text.empty() && text.back() == '"') text.pop_back();
  return text;
}

std::string CommentField(const std::string& comment) {
  std::string text = WithoutOuterQuotes(comment);
  // Read back, this gives a comment of three blanks, which CheckRdlRow trims to empty when the row
  // is checked.
  if (text.empty()) return "\"   \"";
  return files::QuotedItem(text);
}

// How many parameters an entry line of the type holds (type 6: its name).
int ParameterCount(int16_t type) {
  switch (type) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 6:
      return 1;
    // Types 2 to 5 arrive here; both callers have limited the type to 0 to 6 before they ask.
    default:
      return 3;
  }
}

std::string EntryLine(const ResidueDataSet& data, size_t i) {
  const int16_t stored = data.g_RdlType[i];
  // In the data set 0 means an empty slot and a constant is -1; in the file a constant is 0, so
  // the two codes must be swapped here.
  const int16_t type = stored == -1 ? int16_t{0} : stored;
  std::string line = std::to_string(i) + "," + std::to_string(type) + ",";
  if (type == 6) {
    line += files::QuotedItem(data.g_RdlFileName[i]) + ",";
  } else {
    // Parameters are stored from index 1; element 0 is not used. Slot 3, uniform from 0.25 to 2,
    // starts its line with 3,1,.25,2, and the comment follows.
    for (int k = 1; k <= ParameterCount(type); ++k)
      line += RdlNumberText(data.g_RdlParam[i][static_cast<size_t>(k)], false) + ",";
  }
  return line + CommentField(data.g_RdlComment[i]);
}

// One entry line after START. False when the line does not read.
bool ReadEntry(const std::string& line, RdlImport& import, bool& ended) {
  files::ItemReader fields = files::ItemReader::FromText(line);
  RdlImportRow row;
  row.index = fields.ReadInteger();
  // A failure here leaves lastIndex at the number of the entry before; past this point it is this
  // line's own number, so a later failure reports the line it occurred on.
  if (!fields.ok()) return false;
  import.lastIndex = row.index;
  if (row.index == -1) {
    ended = true;
    return true;
  }
  if (row.index < -1) return false;
  // Returns true with import.end already set: the caller turns false into kReadFailure, which
  // would hide the more exact reason.
  if (row.index == 0 || row.index > kRdlSlots) {
    import.end = row.index == 0 ? RdlImportEnd::kIndexZero : RdlImportEnd::kIndexTooLarge;
    ended = true;
    return true;
  }
  row.type = fields.ReadInteger();
  if (!fields.ok()) return false;
  if (row.type < 0 || row.type > 6) {
    import.end = RdlImportEnd::kTypeRange;
    ended = true;
    return true;
  }
  for (int k = 0; k < ParameterCount(row.type); ++k) {
    // Tested before each parameter, so a line cut short fails. The row is added only after its
    // last parameter has read, so a failed line leaves no partial row behind.
    if (fields.AtEnd()) return false;
    if (row.type == 6) {
      row.params.push_back(fields.ReadItem());
    } else {
      // The text is meant for a grid cell, hence the form with the leading zero, unlike the file's
      // own form.
      row.params.push_back(RdlNumberText(fields.ReadSingle(), true));
    }
    if (!fields.ok()) return false;
  }
  // The rest of the line is taken as one piece, so commas inside the comment stay part of it. A
  // line that ends after its parameters is accepted with an empty comment.
  row.comment = fields.AtEnd() ? "" : WithoutOuterQuotes(strings::Trim(fields.ReadLine()));
  import.rows.push_back(std::move(row));
  return true;
}

}  // namespace

std::string ComposeRdlFile(const std::string& documentation, const ResidueDataSet& data) {
  std::string doc = strings::Trim(documentation);
  // A documentation line reading START would be taken for the marker on import, and the real START
  // line would then fail as an entry.
  if (strings::UpperCase(doc) == "START") doc.clear();
  std::string text = doc + kCrLf + "START" + kCrLf;
  for (size_t i = 1; i <= static_cast<size_t>(kRdlSlots); ++i) {
    const int16_t type = data.g_RdlType[i];
    // Only the types the list offers can be read back; a slot of the
    // cumulative-library type never passes the list's check.
    if (type == -1 || (type >= 1 && type <= 6)) text += EntryLine(data, i) + kCrLf;
  }
  return text + "-1" + kCrLf;
}

// Each step runs only if the one before succeeded, so a failed write never reaches Commit, and the
// first failing status is returned.
files::Status WriteRdlFile(const std::string& path, const std::string& documentation, const ResidueDataSet& data) {
  files::AtomicFile file;
  files::Status status = file.Open(path);
  if (status.ok()) status = file.Write(ComposeRdlFile(documentation, data));
  if (status.ok()) status = file.Commit();
  return status;
}

RdlImport ReadRdlFile(const std::string& path) {
  RdlImport import;
  files::ItemReader file;
  if (!file.Open(path).ok()) {
    import.end = RdlImportEnd::kNotOpened;
    return import;
  }
  for (;;) {
    if (file.AtEnd()) {
      import.end = RdlImportEnd::kNoStart;
      return import;
    }
    // Everything up to the marker, the documentation line included, is passed over unread.
    if (strings::UpperCase(file.ReadLine()) == "START") break;
  }
  bool ended = false;
  // Running out of lines without a -1 leaves import.end at its default, kLoaded, so the closing
  // line is optional. After a -1 the rest of the file is ignored.
  while (!ended && !file.AtEnd()) {
    const std::string line = file.ReadLine();
    if (strings::Trim(line).empty()) continue;
    if (!ReadEntry(line, import, ended)) {
      import.end = RdlImportEnd::kReadFailure;
      return import;
    }
  }
  return import;
}

RdlImportMessage ImportMessage(const RdlImport& import, const std::string& name) {
  const std::string file = "Residue distribution list file " + name;
  const std::string k = std::to_string(import.lastIndex);
  switch (import.end) {
    case RdlImportEnd::kLoaded:
      return {"Residue Distribution File", file + " has been loaded into the current residue distribution list grid."};
    case RdlImportEnd::kNotOpened:
      return {};
    case RdlImportEnd::kNoStart:
      return {"Warning", name + " is not a valid residue distribution list file."};
    case RdlImportEnd::kIndexZero:
      return {"Residue distribution list error",
              file + " is invalid. First Function index number must be between 1 and 500. " + kNotCompletely};
    case RdlImportEnd::kIndexTooLarge:
      return {"Residue distribution list error",
              file + " is invalid. Last valid Function index number was" + k + kNotCompletely};
    case RdlImportEnd::kTypeRange:
      return {"Residue distribution list error", file + " is invalid. Distribution type for index number" + k +
                                                     " must be between 0 and 6." + kNotCompletely};
    case RdlImportEnd::kReadFailure:
      return {"Residue Distribution List Error", file + " is invalid at index number" + k + kNotCompletely};
  }
  // Reached only for a value outside the enumeration, as every enumerator returns above.
  return {};
}

}  // namespace dietary
