// The writer of a pass file: the text file through which a window hands a
// run to its driver.  It writes in the print layout (PrintWriter.h) and
// refuses an item that would break the file's lines: a text item with a
// line break would end its line early and shift every item after it.  The
// first refusal is kept; the file then has no text and is not written.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/FileStatus.h"
#include "platform/files/PrintWriter.h"

namespace common {

class PassFileWriter {
 public:
  PassFileWriter& Number(int16_t v) { out_.Number(v); return *this; }
  PassFileWriter& Number(int32_t v) { out_.Number(v); return *this; }
  PassFileWriter& Number(float v) { out_.Number(v); return *this; }
  PassFileWriter& Number(double v) { out_.Number(v); return *this; }
  PassFileWriter& Zone() { out_.Zone(); return *this; }
  /// A fixed text of the program's own (a header or a marker).
  PassFileWriter& Literal(const char* text) { out_.Text(text); return *this; }
  /// A text item as it stands, that ends its line; `what` names it in the
  /// refusal of a line break.
  PassFileWriter& Text(const std::string& text, const char* what);
  /// A text read as an unquoted item (a flag letter): no comma, double
  /// quote or line break.
  PassFileWriter& Bare(const std::string& text, const char* what);
  /// A name, path or free text in double quotes: no line break.
  PassFileWriter& Quoted(const std::string& text, const char* what);
  PassFileWriter& End() { out_.EndLine(); return *this; }

  /// Refuses the file: "pass file: " and `what` (the first refusal stays).
  void Fail(const std::string& what);

  /// The text, or the first refusal and no text.
  files::Result<std::string> Result() const;

 private:
  files::PrintWriter out_;
  files::Status failure_;
};

/// Writes a composed pass file to `fileName`, whole or not at all; a text
/// that could not be composed is not written and gives its status.
files::Status WritePassFile(const files::Result<std::string>& composed, const std::string& fileName);

}  // namespace common
