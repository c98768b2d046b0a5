// Reads the number items of a text file from start to end as ItemReader
// reads them, holding one block of whole lines in memory at a time rather
// than the file: for long files of records that are read once.
//
// A block ends at a line end, so an item never spans two blocks; a quoted
// item that runs across lines is read as if its block ended its text.
// Failures are sticky as in ItemReader; their messages count lines from the
// start of the block read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"
#include "platform/files/ItemReader.h"

namespace files {

class ItemStream {
 public:
  ItemStream() = default;
  ItemStream(const ItemStream&) = delete;
  ItemStream& operator=(const ItemStream&) = delete;
  ~ItemStream();

  /// Opens the named file (path rules of Paths.h) and reads its first
  /// block.  kNotFound, kOpenFailed or kReadFailed as ReadWholeFile; the
  /// stream then holds nothing (AtEnd() is true).
  Status Open(std::string_view name);

  /// As the ItemReader reads of the same names.
  double ReadNumber();
  float ReadSingle();
  int16_t ReadInteger();
  int32_t ReadLong();

  /// True when nothing but the end of the file remains, or after a failure.
  bool AtEnd();

  /// The first failure: of a read, or kReadFailed when a block could not be
  /// read.
  const Status& status() const { return failure_.ok() ? block_.status() : failure_; }
  bool ok() const { return status().ok(); }

 private:
  /// The next block when the one held is read through and more is left.
  void Refill();
  /// Reads more of the file into pending_; false at its end or on failure.
  bool ReadMore();

  std::string name_;
  int fd_ = -1;
  bool fileEnded_ = true;
  std::string pending_;  // read from the file, not yet in a block
  ItemReader block_;
  Status failure_;
};

}  // namespace files
