/*
 * Converts dietary match records to and from their fixed byte layout, and reads or writes files of
 * them. The reader fetches one record by number and decodes it, while the writer encodes the whole
 * list in memory before it opens the output. Decoder and encoder repeat the same offsets, so a
 * change to one must be made in the other.
 */
#include "common/DietaryMatchFile.h"

#include <string>

#include "platform/files/AtomicFile.h"

namespace common {
namespace {

// Four two-byte integers from 42 end at 50, where the days begin.
constexpr size_t kReservedOffset = 42;
constexpr size_t kDayOffset = 50;

}  // namespace

DietaryMatchRecord DecodeDietaryMatchRecord(const files::RecordView& v) {
  DietaryMatchRecord r;
  r.CohortCode = v.Long(0);
  r.CohortNumber = v.Integer(4);
  r.CohortCount = v.Integer(6);
  r.StatWeightsUsed = v.Integer(8);
  r.Seqn = v.Long(10);
  r.RecordFlag = v.Integer(14);
  r.Sex = v.Integer(16);
  r.Age = v.Integer(18);
  r.BodyWeight = v.Integer(20);
  r.Height = v.Integer(22);
  r.Bmi = v.Single(24);
  r.Region = v.Integer(28);
  r.Ethnicity = v.Integer(30);
  r.Income = v.Long(32);
  r.StatWeight = v.Long(36);
  r.PersonCode = static_cast<char>(v.Byte(40));
  r.BreastFed = static_cast<char>(v.Byte(41));
  for (size_t i = 0; i < r.Reserved.size(); ++i) r.Reserved[i] = v.Integer(kReservedOffset + 2 * i);
  // Day 1 is at 50 and day 365 at 50 + 2 * 364 = 778, the last two bytes of the 780.
  for (int d = 1; d <= kMatchDays; ++d) r.Day[static_cast<size_t>(d)] = v.Integer(kDayOffset + 2 * (d - 1));
  return r;
}

std::vector<uint8_t> EncodeDietaryMatchRecord(const DietaryMatchRecord& r) {
  files::RecordBuilder b(kDietaryMatchRecordLength);
  b.SetLong(0, r.CohortCode)
      .SetInteger(4, r.CohortNumber)
      .SetInteger(6, r.CohortCount)
      .SetInteger(8, r.StatWeightsUsed)
      .SetLong(10, r.Seqn)
      .SetInteger(14, r.RecordFlag)
      .SetInteger(16, r.Sex)
      .SetInteger(18, r.Age)
      .SetInteger(20, r.BodyWeight)
      .SetInteger(22, r.Height)
      .SetSingle(24, r.Bmi)
      .SetInteger(28, r.Region)
      .SetInteger(30, r.Ethnicity)
      .SetLong(32, r.Income)
      .SetLong(36, r.StatWeight)
      .SetByte(40, static_cast<uint8_t>(r.PersonCode))
      .SetByte(41, static_cast<uint8_t>(r.BreastFed));
  for (size_t i = 0; i < r.Reserved.size(); ++i) b.SetInteger(kReservedOffset + 2 * i, r.Reserved[i]);
  // Day[0] is left out, so a record with a value there won't compare equal after a round trip.
  for (int d = 1; d <= kMatchDays; ++d) b.SetInteger(kDayOffset + 2 * (d - 1), r.Day[static_cast<size_t>(d)]);
  return b.bytes();
}

files::Status DietaryMatchFileReader::Open(std::string_view name) {
  return file_.Open(name, kDietaryMatchRecordLength, files::RecordMode::kRead);
}

files::Status DietaryMatchFileReader::Read(int64_t pid, DietaryMatchRecord& record) {
  std::vector<uint8_t> bytes(kDietaryMatchRecordLength);
  files::Status read = file_.Read(pid, bytes);
  // Decoded only after a successful read, so on a failure the caller's record keeps its former
  // contents.
  if (read.ok()) record = DecodeDietaryMatchRecord(files::RecordView(bytes));
  return read;
}

files::Status WriteDietaryMatchFile(std::string_view name, const std::vector<DietaryMatchRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * kDietaryMatchRecordLength);
  for (const DietaryMatchRecord& r : records) {
    const std::vector<uint8_t> encoded = EncodeDietaryMatchRecord(r);
    bytes.append(encoded.begin(), encoded.end());
  }
  // Nothing takes the place of the named file until Commit, so an early return on a failed open or
  // write leaves the old one standing.
  files::AtomicFile file;
  if (files::Status opened = file.Open(name); !opened.ok()) return opened;
  if (files::Status written = file.Write(bytes); !written.ok()) return written;
  return file.Commit();
}

}  // namespace common
