/*
 * Sends a finished report file to the printer or to another file, in each case after reading it
 * whole into memory. Both print overloads differ just in the font and form-feed choice they hand
 * to one shared loop, which stops at the first line the printer refuses. The copy goes through an
 * atomic file whose commit gives the result.
 */
#include "common/ReportCopies.h"

#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/WholeFile.h"

namespace common {

namespace {

constexpr char kFormFeed = '\f';

bool PrintLine(ui::Printer& printer, std::string_view line, FormFeedLines formFeeds) {
  if (line.empty() || line.front() != kFormFeed || formFeeds == FormFeedLines::kPrinted)
    return printer.Print(line);
  // A skipped line counts as success, so the loop goes on to the next one.
  return formFeeds == FormFeedLines::kSkipped || printer.NewPage();
}

// Every line of the file after `emptyLinesFirst` empty ones; the document
// is ended whatever happens, so that the next report starts afresh.
bool PrintLines(ui::Printer& printer, const std::string& fileName, const ui::PrinterFont& font, int emptyLinesFirst,
                FormFeedLines formFeeds) {
  std::string text;
  if (!files::ReadWholeFile(fileName, text).ok()) {
    printer.SetDocName({});  // no document began: its name goes with it
    return false;
  }
  printer.SetFontName(font.name);
  printer.SetFontSize(font.size);
  printer.SetFontBold(font.bold);
  for (int i = 0; i < emptyLinesFirst; ++i) {
    if (!printer.Print()) {
      printer.EndDoc();
      return false;
    }
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // The text "a\nb" gives two lines and "a\n" just one: a final line feed starts no extra line.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!PrintLine(printer, line, formFeeds)) {
      printer.EndDoc();
      return false;
    }
  }
  // A printer that fails only on ending the document still makes the result false.
  return printer.EndDoc();
}

}  // namespace

bool PrintReportFile(ui::Printer& printer, const std::string& fileName, float fontSize, FormFeedLines formFeeds) {
  // Passing the printer's own bold setting back in leaves the weight unchanged.
  return PrintLines(printer, fileName, ui::PrinterFont{"Courier New", fontSize, printer.FontBold()}, 0, formFeeds);
}

bool PrintReportFile(ui::Printer& printer, const std::string& fileName, const ui::PrinterFont& font,
                     int emptyLinesFirst) {
  return PrintLines(printer, fileName, font, emptyLinesFirst, FormFeedLines::kPrinted);
}

files::Status CopyReportFile(const std::string& fileName, const std::string& target) {
  std::string text;
  // The source is read before the target is opened, so an unreadable source never touches the
  // target.
  if (files::Status read = files::ReadWholeFile(fileName, text); !read.ok()) return read;
  files::AtomicFile out;
  if (files::Status opened = out.Open(target); !opened.ok()) return opened;
  out.Write(text);
  return out.Commit();
}

}  // namespace common
