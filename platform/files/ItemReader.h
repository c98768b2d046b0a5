// Reads a text file item by item and line by line, the way every text file
// of the suite is read.
//
// Items are delimited as the platform's field reader delimited them:
//  - blanks and tabs before an item are skipped;
//  - an item that begins with a double quote is the text up to the next
//    double quote (across line ends); the rest of its line up to the next
//    comma or line end is passed over;
//  - any other text item runs to the next comma or line end, trailing
//    blanks and tabs removed;
//  - a number item ends at the next blank, tab, comma or line end; the
//    blanks after it and then one comma or line end are consumed, so
//    " 1.5  2  0 " holds three numbers and a line read after a number at a
//    line end gives the next line;
//  - the comma or line end after an item is consumed with it.
// Line ends are CR LF, LF or a lone CR.  Text is single-byte: bytes are
// returned as they are, without any conversion.
//
// Failures are sticky: the first failed read sets status(), every later
// read returns the empty value (0, "") without moving, and AtEnd() is then
// true so that read loops end.  ClearStatus() resumes after the failed item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"

namespace files {

class ItemReader {
 public:
  /// A reader that holds no text (AtEnd() is true).
  ItemReader() = default;

  /// Reads the named file (path rules of Paths.h) whole into the reader.
  /// kNotFound when it does not exist, kOpenFailed or kReadFailed when it
  /// cannot be read; the reader then holds no text.
  Status Open(std::string_view name);

  /// A reader over the given text; `name` is used in messages only.
  static ItemReader FromText(std::string text, std::string name = "text");

  /// The next text item.  "" and kPastEnd when nothing is left to read;
  /// kUnterminatedQuote when a quoted item has no closing quote.
  std::string ReadItem();
  /// True when the next item begins with a double quote (after its
  /// blanks): a quoted text, which a keyword is never written as.  Reads
  /// nothing.
  bool NextItemQuoted() const;
  /// The line of the first quoted item read so far whose closing quote was
  /// followed, before the next comma or line end, by more than blanks (a
  /// double quote inside a quoted text); 0 when there was none.
  int QuotedItemOverrunLine() const { return quotedOverrunLine_; }

  /// The next number item as a double.  An empty item (an empty line, two
  /// commas) is 0.  kNotANumber (and 0) when the item spells no number;
  /// kPastEnd (and 0) when nothing is left.  A quoted item is read as a
  /// quoted text and converted.
  double ReadNumber();
  /// The next number item as a single, rounded once from its text.
  /// kOutOfRange (and 0) beyond the single's range.
  float ReadSingle();
  /// The next number item rounded half to even to a 16-bit or 32-bit
  /// integer; kOutOfRange (and 0) when it does not fit.
  int16_t ReadInteger();
  int32_t ReadLong();

  /// The rest of the current line, without its line end, and moves to the
  /// next line.  "" and kPastEnd when nothing is left.
  std::string ReadLine();

  /// A count line: a whole line whose value is the text after its first
  /// "=", read as the platform's leading number (a line without "=" is read
  /// whole; text that is not a number counts 0).  0 and kPastEnd when
  /// nothing is left.
  double ReadCountLine();

  /// True when nothing but the end of the text remains, or after a failure.
  bool AtEnd() const { return !status_.ok() || pos_ >= text_.size(); }

  /// The 1-based number of the line the next read starts on.
  int LineNumber() const { return line_; }

  const std::string& name() const { return name_; }
  const Status& status() const { return status_; }
  bool ok() const { return status_.ok(); }
  /// Forgets a failure; reading goes on after the item that failed.
  void ClearStatus() { status_ = Status(); }

 private:
  bool IsLineEnd(size_t at) const;
  bool BeginRead();
  void SkipBlanks();
  void ConsumeLineEnd();
  void MoveTo(size_t to);
  void ConsumeItemEnd();
  std::string ReadQuoted();
  std::string_view ReadNumberText();
  struct NumberItem {
    std::string_view text;  // empty for an empty item, whose value is 0
    double value = 0;
    int line = 0;           // where the item stood, for messages
    bool plain = false;     // a sign, digits and a point only
  };
  std::optional<NumberItem> NextNumber();
  template <typename Int>
  Int ReadWhole(std::optional<Int> (*convert)(double), const char* type);
  void Fail(ErrorKind kind, std::string_view what, int line);

  std::string name_;
  std::string text_;
  size_t pos_ = 0;
  int line_ = 1;
  std::string quoted_;  // the last quoted number item
  int quotedOverrunLine_ = 0;
  Status status_;
};

}  // namespace files
