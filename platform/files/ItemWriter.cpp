/*
 * Builds delimited lines in memory and hands them to an AtomicFile in one piece. Each item method
 * turns its value into text and passes it to Item, which places the commas; EndLine starts the
 * next line, and Commit writes all of text_.
 */
#include "platform/files/ItemWriter.h"

#include "platform/text/NumberText.h"

namespace files {

Status ItemWriter::Open(std::string_view name) { return file_.Open(name); }

void ItemWriter::Item(std::string_view item) {
  // The comma goes before an item, so a line's last item has none: 1 and 2 give "1,2".
  if (line_started_) text_.push_back(',');
  text_.append(item);
  line_started_ = true;
}

std::string QuotedItem(std::string_view text) {
  std::string item = "\"";
  for (char c : text) item.push_back(c == '"' ? '\'' : c);
  item.push_back('"');
  return item;
}

ItemWriter& ItemWriter::Text(std::string_view text) {
  Item(QuotedItem(text));
  return *this;
}

ItemWriter& ItemWriter::Number(float v) {
  Item(numtext::ShortText(v));
  return *this;
}

ItemWriter& ItemWriter::Real(float v) {
  Item(numtext::RoundTripText(v));
  return *this;
}

ItemWriter& ItemWriter::Number(double v) {
  Item(numtext::ShortText(v));
  return *this;
}

ItemWriter& ItemWriter::Number(int64_t v) {
  Item(numtext::ShortText(v));
  return *this;
}

ItemWriter& ItemWriter::EndLine() {
  text_.append("\r\n");
  line_started_ = false;
  return *this;
}

Status ItemWriter::Commit() {
  file_.Write(text_);  // a failure is kept and returned by Commit()
  return file_.Commit();
}

}  // namespace files
