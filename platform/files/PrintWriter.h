// Writes text with the platform's print layout, the form in which the
// residue files and every report of the suite were written:
//  - items follow one another with nothing between them;
//  - Zone() moves to the start of the next 14-column print zone (columns 1,
//    15, 29, ...); the zone the print position stands at the start of does
//    not count, so Zone() always moves at least one column ("NOEL," then
//    Zone() continues at column 15, and so does Zone() at the line start);
//  - Tab(n) moves to column n (counted from 1); when the line already holds
//    n or more characters, the line is ended and the next item starts at
//    column n of a new line;
//  - a number item is the value's short form with one blank in front of a
//    value that is not negative and one blank after it (" .5 ", "-2 ", " 3 ");
//  - texts are written as they are; lines end with CR LF.
//
// Without Open() the writer collects the text in memory (text()).  With
// Open() the text goes to the named file, which Commit() replaces whole
// (AtomicFile.h); a writer destroyed without a successful Commit() leaves
// the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileStatus.h"

namespace files {

class PrintWriter {
 public:
  PrintWriter() = default;

  /// Prepares to replace the named file.  kOpenFailed as AtomicFile::Open;
  /// the writer then still collects text, and Commit() returns the failure.
  Status Open(std::string_view name);

  PrintWriter& Text(std::string_view text);
  /// A multi-line box's text as the box shows it: its lines (SplitLines of
  /// Strings.h) with the file's line break between them, none after the last.
  PrintWriter& TextLines(std::string_view text);
  /// A quoted item (QuotedItem of ItemWriter.h): a double quote inside the
  /// text is written as an apostrophe.
  PrintWriter& Quoted(std::string_view text);
  PrintWriter& Number(float v);
  PrintWriter& Number(double v);
  PrintWriter& Number(int64_t v);
  PrintWriter& Number(int32_t v) { return Number(static_cast<int64_t>(v)); }
  PrintWriter& Number(int16_t v) { return Number(static_cast<int64_t>(v)); }
  PrintWriter& Zone();
  PrintWriter& Tab(int column);
  PrintWriter& EndLine();

  /// The 1-based column the next item starts at.
  int Column() const { return static_cast<int>(line_length_) + 1; }
  /// How many lines Tab() has ended so far because the line had reached its
  /// column: a report that counts its lines counts these too.
  int64_t TabBreaks() const { return tab_breaks_; }
  /// Everything written so far (since the last Flush()).
  const std::string& text() const { return text_; }

  /// With a file opened, hands the text collected so far to it and empties
  /// the collection, so that a long file is not held in memory; the print
  /// position on the line is kept.  The target is still replaced only by
  /// Commit().  Without a file nothing happens.
  void Flush();

  /// Writes the text to the file opened and replaces it.  The failure of
  /// Open() or of an earlier Commit() again; kNotOpen without Open() or
  /// after a successful Commit().
  Status Commit();

 private:
  void Append(std::string_view s);

  std::string text_;
  size_t line_length_ = 0;
  int64_t tab_breaks_ = 0;
  AtomicFile file_;
};

}  // namespace files
