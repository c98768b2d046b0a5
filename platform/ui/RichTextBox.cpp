/*
 * Loads files into the text box, reducing rich text to plain text on the way. LoadFile finds the
 * path, reads the whole file and converts it if it opens with the rich-text signature; SetText
 * comes last, so a failed load changes nothing. The converter is a single pass over the bytes that
 * keeps one hidden flag for each open group.
 */
#include "platform/ui/RichTextBox.h"

#include <cctype>
#include <optional>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"

namespace ui {

files::Status RichTextBox::LoadFile(std::string_view path) {
  EnsureLoaded();
  std::optional<std::string> found = files::FindExisting(path);
  if (!found || !files::FileExists(*found)) {
    return files::Status::Error(files::ErrorKind::kNotFound,
                                "no file " + std::string(path) + " to load into " + FullName());
  }
  std::string content;
  if (files::Status read = files::ReadWholeFile(*found, content); !read.ok()) {
    return files::Status::Error(files::ErrorKind::kReadFailed, "could not read " + *found);
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (content.rfind("{\\rtf", 0) == 0) content = RtfToPlainText(content);
  SetText(content);
  return files::Status::Ok();
}

void RichTextBox::ResetProperties() {
  ResetText();
  common_.width = 2415;
  common_.height = 1695;
  common_.foreColor = vbWindowText;
  common_.backColor = vbWindowBackground;
}

void RichTextBox::CopyProperties(const Control& other) { CopyText(static_cast<const RichTextBox&>(other)); }

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Groups whose text is not part of the document.
bool IsHiddenDestination(std::string_view word) {
  static const char* const kHidden[] = {"fonttbl", "colortbl", "stylesheet", "info",
                                        "pict",    "header",   "footer",     "listtable",
                                        "listoverridetable", "generator", "xmlnstbl"};
  for (const char* h : kHidden) {
    if (word == h) return true;
  }
  return false;
}

}  // namespace

std::string RtfToPlainText(std::string_view rtf) {
  std::string out;
  // For each open group: whether its text is hidden.
  std::vector<bool> hidden{false};
  size_t i = 0;
  auto skipping = [&] { return hidden.back(); };
  while (i < rtf.size()) {
    char c = rtf[i];
    if (c == '{') {
      // A nested group starts with its parent's flag, so everything inside a hidden group stays
      // hidden.
      hidden.push_back(hidden.back());
      ++i;
    } else if (c == '}') {
      if (hidden.size() > 1) hidden.pop_back();
      ++i;
    } else if (c == '\\') {
      ++i;
      if (i >= rtf.size()) break;
      char n = rtf[i];
      if (n == '\\' || n == '{' || n == '}') {
        if (!skipping()) out += n;
        ++i;
      } else if (n == '\'') {
        // For \'41 the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A. A missing or invalid
        // digit gives -1; then only the quote is skipped and what follows is read as text.
        int hi = i + 1 < rtf.size() ? HexValue(rtf[i + 1]) : -1;
        int lo = i + 2 < rtf.size() ? HexValue(rtf[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
          if (!skipping()) out += static_cast<char>(hi * 16 + lo);
          i += 3;
        } else {
          ++i;
        }
      } else if (n == '*') {
        hidden.back() = true;  // an optional destination the reader does not know
        ++i;
      } else if (std::isalpha(static_cast<unsigned char>(n))) {
        size_t start = i;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
        // The whole run of letters is taken, so \pard is not mistaken for \par.
        std::string_view word = rtf.substr(start, i - start);
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
          // Steps over the minus or first digit of a parameter, whose value is not used.
          ++i;
          while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
        }
        if (i < rtf.size() && rtf[i] == ' ') ++i;  // the delimiter belongs to the word
        if (IsHiddenDestination(word)) {
          hidden.back() = true;
        } else if (!skipping()) {
          if (word == "par" || word == "line") out += "\r\n";
          else if (word == "tab") out += '\t';
        }
      } else {
        ++i;  // other control symbols (\~, \-, \_) carry no text here
      }
    } else if (c == '\r' || c == '\n') {
      ++i;  // line ends in the source are not text
    } else {
      if (!skipping()) out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace ui
