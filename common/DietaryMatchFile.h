// The dietary matching file (".DMFN"): for every two-day survey participant
// a 365-day calendar of matched survey days.  The matching-file generator
// writes it; the calendar run reads the record of each person it computes.
//
// A random-access file of fixed 780-byte records, record number = PID, no
// header and no padding, little-endian (layout below, byte offsets from 0):
//     0 Long    CohortCode        the seven-digit cohort code as a number
//     4 Integer CohortNumber      1-based position of the code in the list
//     6 Integer CohortCount       number of codes in the cohort list
//     8 Integer StatWeightsUsed   -1 with statistical weights, else 0
//    10 Long    Seqn
//    14 Integer RecordFlag        always 1
//    16 Integer Sex               1 male, 2 female
//    18 Integer Age               whole years, or 0 / minus the months
//    20 Integer BodyWeight        whole kilograms
//    22 Integer Height            centimetres
//    24 Single  Bmi               -1 when not computable
//    28 Integer Region
//    30 Integer Ethnicity         1 Hispanic .. 4 Other
//    32 Long    Income            raw household income code
//    36 Long    StatWeight
//    40 char    PersonCode
//    41 char    BreastFed         "1" = breast-fed
//    42 4 x Integer Reserved      0
//    50 365 x Integer Day         +p: participant p's first survey day,
//                                 -p: its second; 0 never in a written file
// A reader of another record length, or of other offsets, reads nonsense,
// so every program reads and writes the records through this layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/files/FileStatus.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"

namespace common {

constexpr size_t kDietaryMatchRecordLength = 780;
constexpr int kMatchDays = 365;

struct DietaryMatchRecord {
  int32_t CohortCode = 0;
  int16_t CohortNumber = 0;
  int16_t CohortCount = 0;
  int16_t StatWeightsUsed = 0;
  int32_t Seqn = 0;
  int16_t RecordFlag = 0;
  int16_t Sex = 0;
  int16_t Age = 0;
  int16_t BodyWeight = 0;
  int16_t Height = 0;
  float Bmi = 0;
  int16_t Region = 0;
  int16_t Ethnicity = 0;
  int32_t Income = 0;
  int32_t StatWeight = 0;
  char PersonCode = ' ';
  char BreastFed = ' ';
  std::array<int16_t, 4> Reserved{};
  /// Day[d] for calendar day d = 1..365; Day[0] is not stored.
  std::array<int16_t, kMatchDays + 1> Day{};

  bool operator==(const DietaryMatchRecord&) const = default;
};

/// Reads the record from the view's first 780 bytes; a shorter view reads
/// as zeros beyond its end (RecordView's rule).
DietaryMatchRecord DecodeDietaryMatchRecord(const files::RecordView& bytes);
/// The record's 780 bytes.
std::vector<uint8_t> EncodeDietaryMatchRecord(const DietaryMatchRecord& record);

/// A matching file opened for reading, record by record.
class DietaryMatchFileReader {
 public:
  /// Opens the named file (path rules of platform/files); kNotFound when
  /// there is none.  Nothing is ever created.
  files::Status Open(std::string_view name);
  /// The number of whole records, the participants the file holds.
  int64_t RecordCount() const { return file_.RecordCount(); }
  /// Record `pid` into `record`.  kPastEnd when the file has no such
  /// record, kShortRecord when it ends inside it.
  files::Status Read(int64_t pid, DietaryMatchRecord& record);
  void Close() { (void)file_.Close(); }

 private:
  files::RecordFile file_;
};

/// Writes the whole file: records[i] becomes record i + 1.  The file is
/// replaced whole or, on a failure, left as it was.
files::Status WriteDietaryMatchFile(std::string_view name, const std::vector<DietaryMatchRecord>& records);

}  // namespace common
