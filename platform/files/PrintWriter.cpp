/*
 * Collects print items as text while tracking how many characters the current line holds. Every
 * item goes through Append(), which keeps text_ and line_length_ in step, so zones and tabs can
 * work out their blanks from the length alone. Flush() empties text_ but leaves line_length_, and
 * Commit() hands over what is left before it commits the file.
 */
#include "platform/files/PrintWriter.h"

#include "platform/files/ItemWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace files {

namespace {

constexpr size_t kZoneWidth = 14;

}  // namespace

Status PrintWriter::Open(std::string_view name) { return file_.Open(name); }

void PrintWriter::Append(std::string_view s) {
  text_.append(s);
  // Only what follows the last line feed counts towards the current line: "ab\r\ncd" leaves a
  // length of 2, whatever it was before.
  size_t newline = s.rfind('\n');
  line_length_ = newline == std::string_view::npos ? line_length_ + s.size()
                                                   : s.size() - newline - 1;
}

PrintWriter& PrintWriter::Text(std::string_view text) {
  Append(text);
  return *this;
}

PrintWriter& PrintWriter::TextLines(std::string_view text) {
  const std::vector<std::string> lines = strings::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) EndLine();
    Text(lines[i]);
  }
  return *this;
}

PrintWriter& PrintWriter::Quoted(std::string_view text) {
  Append(QuotedItem(text));
  return *this;
}

PrintWriter& PrintWriter::Number(float v) {
  Append(numtext::LeadingBlankText(v) + " ");
  return *this;
}

PrintWriter& PrintWriter::Number(double v) {
  Append(numtext::LeadingBlankText(v) + " ");
  return *this;
}

PrintWriter& PrintWriter::Number(int64_t v) {
  Append(numtext::LeadingBlankText(v) + " ");
  return *this;
}

PrintWriter& PrintWriter::Zone() {
  // With 5 characters on the line the target is 14, so 9 blanks follow; with exactly 14 it is 28,
  // a whole empty zone.
  size_t target = (line_length_ / kZoneWidth + 1) * kZoneWidth;
  Append(std::string(target - line_length_, ' '));
  return *this;
}

PrintWriter& PrintWriter::Tab(int column) {
  // A column below 1 is taken as 1, which also keeps n - 1 below from wrapping round.
  size_t n = column < 1 ? 1 : static_cast<size_t>(column);
  if (line_length_ >= n) {
    EndLine();
    ++tab_breaks_;
  }
  // EndLine() has set line_length_ to 0 if the line was full, so the subtraction cannot go below
  // zero.
  Append(std::string(n - 1 - line_length_, ' '));
  return *this;
}

PrintWriter& PrintWriter::EndLine() {
  Append("\r\n");
  return *this;
}

void PrintWriter::Flush() {
  if (!file_.is_open()) return;
  file_.Write(text_);  // a failure is kept and returned by Commit()
  text_.clear();
}

Status PrintWriter::Commit() {
  file_.Write(text_);  // a failure is kept and returned by Commit()
  return file_.Commit();
}

}  // namespace files
