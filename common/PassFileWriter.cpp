/*
 * Checks text items before they go to the print writer, then puts the finished text on disk in one
 * commit. A refused item is still added to the text; what holds the file back is failure_, which
 * Result turns into an empty text and WritePassFile into an early return.
 */
#include "common/PassFileWriter.h"

#include "platform/files/AtomicFile.h"

namespace common {
namespace {

bool HoldsLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

PassFileWriter& PassFileWriter::Text(const std::string& text, const char* what) {
  if (HoldsLineBreak(text)) Fail(std::string("the ") + what + " holds a line break");
  out_.Text(text);
  return *this;
}

PassFileWriter& PassFileWriter::Bare(const std::string& text, const char* what) {
  if (text.find_first_of(",\"\r\n") != std::string::npos) Fail(std::string("the ") + what + " cannot be written");
  out_.Text(text);
  return *this;
}

PassFileWriter& PassFileWriter::Quoted(const std::string& text, const char* what) {
  if (HoldsLineBreak(text)) Fail(std::string("the ") + what + " holds a line break");
  out_.Quoted(text);
  return *this;
}

void PassFileWriter::Fail(const std::string& what) {
  if (failure_.ok()) failure_ = files::Status::Error(files::ErrorKind::kBadArgument, "pass file: " + what);
}

files::Result<std::string> PassFileWriter::Result() const {
  if (!failure_.ok()) return {{}, failure_};
  return {out_.text(), {}};
}

files::Status WritePassFile(const files::Result<std::string>& composed, const std::string& fileName) {
  // Returns before Open, so a refused text does not touch the target.
  if (!composed.ok()) return composed.status;
  files::AtomicFile file;
  files::Status status = file.Open(fileName);
  // Write runs only after a good Open and Commit only after a good Write; the first failing status
  // is the one returned.
  if (status.ok()) status = file.Write(composed.value);
  if (status.ok()) status = file.Commit();
  return status;
}

}  // namespace common
