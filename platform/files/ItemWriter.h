// Writes delimited items in the platform's write form, the form that the
// item reader (ItemReader.h) reads back field by field: texts in double
// quotes, numbers in their short form without blanks, a comma between the
// items of a line, lines ended by CR LF ("A",.5,-2).
//
// Without Open() the writer collects the text in memory (text()).  With
// Open() the text goes to the named file, which Commit() replaces whole
// (AtomicFile.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileStatus.h"

namespace files {

/// A double quote, the text, a double quote.  A double quote inside the text
/// becomes an apostrophe: the item reader could not tell where the item ends.
std::string QuotedItem(std::string_view text);

class ItemWriter {
 public:
  ItemWriter() = default;

  /// Prepares to replace the named file.  kOpenFailed as AtomicFile::Open;
  /// the writer then still collects text, and Commit() returns the failure.
  Status Open(std::string_view name);

  /// A quoted text item (QuotedItem).
  ItemWriter& Text(std::string_view text);
  ItemWriter& Number(float v);
  /// A single in the form that reads back to exactly the same single
  /// (numtext::RoundTripText).
  ItemWriter& Real(float v);
  ItemWriter& Number(double v);
  ItemWriter& Number(int64_t v);
  ItemWriter& Number(int32_t v) { return Number(static_cast<int64_t>(v)); }
  ItemWriter& Number(int16_t v) { return Number(static_cast<int64_t>(v)); }
  /// Ends the line; with no item on it, an empty line.
  ItemWriter& EndLine();

  /// Everything written so far.
  const std::string& text() const { return text_; }

  /// Writes the text to the file opened and replaces it.  The failure of
  /// Open() or of an earlier Commit() again; kNotOpen without Open() or
  /// after a successful Commit().
  Status Commit();

 private:
  void Item(std::string_view item);

  std::string text_;
  bool line_started_ = false;
  AtomicFile file_;
};

}  // namespace files
