#include "matching/DocumentationFile.h"

#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"

namespace matching {
namespace {

constexpr size_t kMostNoteLines = 10;

}  // namespace

std::vector<std::string> SplitNoteLines(const std::string& notes) {
  std::vector<std::string> lines = strings::SplitLines(notes);
  if (lines.size() > kMostNoteLines) lines.resize(kMostNoteLines);
  return lines;
}

std::string ComposeDocumentationFile(const DocumentationContent& c) {
  files::PrintWriter out;
  out.Number(static_cast<int64_t>(c.notes.size())).EndLine();
  for (const std::string& line : c.notes) out.Text(line).EndLine();
  for (int k = 1; k <= kCriteriaBoxes; ++k) out.Number(c.values[static_cast<size_t>(k)]).EndLine();
  if (c.flag != 0) {
    out.Number(int16_t{1}).EndLine().Text(c.matchFileName).EndLine();
  } else {
    out.Number(int16_t{0}).EndLine();
  }
  out.Number(c.statWeights).EndLine();
  return out.text();
}

DocumentationRead ParseDocumentationFile(const std::string& text, DocumentationContent& c, std::string& notesText,
                                         int16_t& noteCount) {
  files::ItemReader in = files::ItemReader::FromText(text);
  noteCount = in.ReadInteger();
  if (!in.ok()) return DocumentationRead::kNothing;
  notesText.clear();
  c.notes.clear();
  for (int16_t i = 0; i < noteCount; ++i) {
    std::string line = in.ReadLine();
    if (!in.ok()) return DocumentationRead::kNothing;
    // Line breaks go between the lines, as the notes box holds them: a
    // break after the last would be saved as one more, empty, line.
    if (i > 0) notesText += "\r\n";
    notesText += line;
    c.notes.push_back(std::move(line));
  }
  for (int k = 1; k <= kCriteriaBoxes; ++k) c.values[static_cast<size_t>(k)] = in.ReadInteger();
  c.flag = in.ReadInteger();
  if (!in.ok()) return DocumentationRead::kNotes;
  if (c.flag != 0) {
    // The path is written bare, so it is read as its whole line: as a
    // delimited item it would end at a comma in a folder's name.
    c.matchFileName = strings::Trim(in.ReadLine());
    if (!in.ok()) return DocumentationRead::kValues;
  }
  c.statWeights = in.AtEnd() ? int16_t{0} : in.ReadInteger();
  return in.ok() ? DocumentationRead::kComplete : DocumentationRead::kWithoutStats;
}

}  // namespace matching
