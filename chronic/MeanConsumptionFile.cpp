/*
 * Turns the fixed-length records of the mean-consumption files into MeanConsumptionRecord values
 * and back, and classifies the code text they carry. The layout picked by the data set flag sets
 * the offsets, so a record must be decoded with the flag it was encoded with. MeanConsumptionFile
 * keeps that flag from Open and decodes each record it reads from one reused buffer.
 */
#include "chronic/MeanConsumptionFile.h"

#include "platform/files/RecordView.h"

namespace chronic {

namespace {

constexpr size_t kCodeOffset = 4;

}  // namespace

// The length is 4 bytes before the code, the code, and 4 bytes per column: 4 + 8 + 33 x 4 = 144,
// and 4 + 10 + 24 x 4 = 110.
MeanConsumptionLayout MeanConsumptionLayoutOf(int16_t dataSetFlag) {
  if (dataSetFlag == 0) return {144, 8, 33};
  return {110, 10, 24};
}

MeanConsumptionRecord DecodeMeanConsumptionRecord(int16_t dataSetFlag, const std::vector<uint8_t>& bytes) {
  const MeanConsumptionLayout layout = MeanConsumptionLayoutOf(dataSetFlag);
  const files::RecordView view(bytes);
  MeanConsumptionRecord r;
  r.first = view.Integer(0);
  r.foodformCode = view.Integer(2);
  r.code = view.Text(kCodeOffset, layout.codeWidth);
  r.consumption.resize(static_cast<size_t>(layout.columns));
  for (int k = 0; k < layout.columns; ++k)
    r.consumption[static_cast<size_t>(k)] = view.Single(kCodeOffset + layout.codeWidth + 4 * static_cast<size_t>(k));
  return r;
}

std::vector<uint8_t> EncodeMeanConsumptionRecord(int16_t dataSetFlag, const MeanConsumptionRecord& record) {
  const MeanConsumptionLayout layout = MeanConsumptionLayoutOf(dataSetFlag);
  files::RecordBuilder b(layout.recordLength);
  b.SetInteger(0, record.first).SetInteger(2, record.foodformCode).SetText(kCodeOffset, layout.codeWidth, record.code);
  for (size_t k = 0; k < record.consumption.size() && k < static_cast<size_t>(layout.columns); ++k)
    b.SetSingle(kCodeOffset + layout.codeWidth + 4 * k, record.consumption[k]);
  return b.bytes();
}

MeanCodeKind KindOfMeanCode(const std::string& stored) {
  // The explicit length 2 keeps the zero byte in the set; without it the literal would end at the
  // blank.
  const size_t first = stored.find_first_not_of(std::string_view(" \0", 2));
  if (first == std::string::npos) return MeanCodeKind::kBlank;
  // Only blanks are trimmed at the end: "101   " counts as digits, but a blank inside, as in "10
  // 1", or a zero byte after the digits makes the code damaged.
  const size_t last = stored.find_last_not_of(' ');
  for (size_t i = first; i <= last; ++i)
    if (stored[i] < '0' || stored[i] > '9') return MeanCodeKind::kDamaged;
  return MeanCodeKind::kDigits;
}

files::Status MeanConsumptionFile::Open(const std::string& name, int16_t dataSetFlag) {
  name_ = name;
  dataSetFlag_ = dataSetFlag;
  const size_t length = MeanConsumptionLayoutOf(dataSetFlag).recordLength;
  bytes_.assign(length, 0);
  return file_.Open(name, length, files::RecordMode::kRead);
}

files::Status MeanConsumptionFile::Read(int64_t number, MeanConsumptionRecord& record) {
  if (files::Status read = file_.Read(number, bytes_); !read.ok())
    return files::Status::Error(read.kind(), name_ + " has no record " + std::to_string(number));
  record = DecodeMeanConsumptionRecord(dataSetFlag_, bytes_);
  return files::Status::Ok();
}

}  // namespace chronic
