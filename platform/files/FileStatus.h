// The result of a file operation: done, or what went wrong and where.
//
// The readers and writers of this folder never throw.  A failed operation
// returns a Status that is not ok(); its message names the file (and the
// line, for text readers) for a developer or a log.  The calling procedure
// shows whatever message its own rules give the user.
#pragma once

#include <string>
#include <utility>

namespace files {

enum class ErrorKind {
  kNone,
  kNotFound,           ///< no file or folder of that name, also case-insensitively
  kOpenFailed,         ///< the file exists but could not be opened or created
  kReadFailed,         ///< the operating system refused a read
  kWriteFailed,        ///< the operating system refused a write, rename or flush
  kPastEnd,            ///< a read at or beyond the end of the data
  kShortRecord,        ///< a record or field that the data holds only in part
  kNotANumber,         ///< a number was due and the item spells none
  kOutOfRange,         ///< a number too large for the type it is read into
  kUnterminatedQuote,  ///< a quoted item without its closing quote
  kBadArgument,        ///< a record number below 1, a field outside its record
  kNotOpen,            ///< an operation on an object that holds no open file
};

class Status {
 public:
  /// Done.
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(ErrorKind kind, std::string message) {
    return Status(kind, std::move(message));
  }

  bool ok() const { return kind_ == ErrorKind::kNone; }
  ErrorKind kind() const { return kind_; }
  /// Empty when ok().
  const std::string& message() const { return message_; }

 private:
  Status(ErrorKind kind, std::string message)
      : kind_(kind), message_(std::move(message)) {}

  ErrorKind kind_ = ErrorKind::kNone;
  std::string message_;
};

/// A value together with the status of the operation that produced it.
/// When the status is not ok the value is the type's empty value (0, "").
template <typename T>
struct Result {
  T value{};
  Status status;

  bool ok() const { return status.ok(); }
};

}  // namespace files
