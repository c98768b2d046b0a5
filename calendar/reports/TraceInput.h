// The reading of the individual trace by the individual report: values
// taken in order from the item stream, each read checked.  A read that
// fails, or a record that does not fit where it stands, throws
// TraceMismatch, which the report's entry turns into its file-match
// message; it never leaves the report.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/ItemReader.h"

namespace calendar {

/// The trace does not fit the report's reading.
struct TraceMismatch {};

class TraceInput {
 public:
  explicit TraceInput(files::ItemReader& in) : in_(in) {}

  int16_t Integer() { return Checked(in_.ReadInteger()); }
  int32_t Long() { return Checked(in_.ReadLong()); }
  float Single() { return Checked(in_.ReadSingle()); }
  std::string Item() { return Checked(in_.ReadItem()); }
  std::string Line() { return Checked(in_.ReadLine()); }
  /// Reads a whole number that must be `expected`.
  void Expect(int16_t expected) {
    if (Integer() != expected) throw TraceMismatch{};
  }
  /// Reads a text item that must be `keyword`.
  void ExpectItem(const char* keyword) {
    if (Item() != keyword) throw TraceMismatch{};
  }

 private:
  template <typename T>
  T Checked(T value) {
    if (!in_.ok()) throw TraceMismatch{};
    return value;
  }

  files::ItemReader& in_;
};

}  // namespace calendar
