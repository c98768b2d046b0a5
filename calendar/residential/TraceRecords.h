// The person trace file's records as the exposure engine writes them: one
// line a record, its items in order.  A whole number (16-bit) and a single
// are written in the print form (a blank before a value that is not
// negative, one after it: " 3 ", "-2 ", " .5 "), a text as it is; kZone
// moves to the next 14-column print zone.  Nothing is written while the
// trace is off.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files/PrintWriter.h"

namespace calendar {

/// The print-zone item of a record.
struct TraceZone {};
inline constexpr TraceZone kZone{};

class TraceRecords {
 public:
  TraceRecords() = default;
  TraceRecords(files::PrintWriter* file, int32_t on) : file_(on != 0 ? file : nullptr) {}

  bool on() const { return file_ != nullptr; }

  /// One record of the items given.
  template <typename... Items>
  void operator()(const Items&... items) {
    if (file_ == nullptr) return;
    (Item(items), ...);
    file_->EndLine();
  }

 private:
  void Item(int16_t v) { file_->Number(static_cast<int64_t>(v)); }
  void Item(int v) { file_->Number(static_cast<int64_t>(v)); }
  void Item(float v) { file_->Number(v); }
  void Item(std::string_view text) { file_->Text(text); }
  void Item(const char* text) { file_->Text(text); }
  void Item(TraceZone) { file_->Zone(); }

  files::PrintWriter* file_ = nullptr;
};

}  // namespace calendar
