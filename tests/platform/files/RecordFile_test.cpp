/*
 * Checks fixed-length binary records at three levels: fields laid out in a byte vector by
 * RecordBuilder and read by RecordView, whole records numbered from 1 in a RecordFile, and single
 * values at byte positions counted from 1 in a ByteReader. Builder and view are first held against
 * bytes worked out by hand, so later tests can use one to check the other. Bad input has to show
 * up as a false ok() or as a Status kind, with zeroed or empty output beside it. Tests that touch
 * the disk each work in their own TempFolder.
 */
#include "platform/files/RecordFile.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "platform/files/ByteReader.h"
#include "platform/files/RecordView.h"

namespace files {
namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(RecordViewTest, LittleEndianFields) {
  // Worked by hand: Integer 258 = 0x0102, Long -2 = 0xFFFFFFFE,
  // Single 1.0 = 0x3F800000, Single -0.5 = 0xBF000000.
  const std::vector<uint8_t> bytes = {0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                      0x80, 0x3F, 0x00, 0x00, 0x00, 0xBF, 'A',  'B',
                                      ' ',  ' ',  0x80, 0x7F};
  // Fields need no alignment: Integer(17) takes the last space, 0x20, as its low byte and 0x80 as
  // its high byte, giving 0x8020, which is negative as an int16_t.
  RecordView v(bytes);
  EXPECT_EQ(v.Integer(0), 258);
  EXPECT_EQ(v.Long(2), -2);
  EXPECT_EQ(v.Single(6), 1.0f);
  EXPECT_EQ(v.Single(10), -0.5f);
  EXPECT_EQ(v.Text(14, 4), "AB  ");
  EXPECT_EQ(v.TrimmedText(14, 4), "AB");
  EXPECT_EQ(v.Integer(18), 0x7F80);
  EXPECT_EQ(v.Integer(17), static_cast<int16_t>(0x8020));
  EXPECT_TRUE(v.ok());

  RecordBuilder b(20);
  b.SetInteger(0, 258).SetLong(2, -2).SetSingle(6, 1.0f).SetSingle(10, -0.5f);
  // Two characters go into a field of four, so the builder must fill the rest with spaces to match
  // the bytes above.
  b.SetText(14, 4, "AB").SetInteger(18, 0x7F80);
  EXPECT_EQ(b.bytes(), bytes);
  EXPECT_TRUE(b.ok());
  // Text longer than its field is cut at the field's end.
  EXPECT_EQ(RecordBuilder(3).SetText(0, 3, "ABCDEF").bytes(), Bytes("ABC"));
}

TEST(RecordViewTest, FieldsOutsideTheRecord) {
  // Five bytes make the edges easy to count: an Integer at 4 needs bytes 4 and 5, and a Long at 2
  // needs bytes 2 to 5, each one byte too many. With SIZE_MAX, offset plus length wraps round to
  // 1, so a bounds check on the plain sum would let it through.
  const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
  struct Case {
    const char* what;
    bool (*read)(const RecordView&);
  };
  const Case cases[] = {
      {"Integer on the last byte", [](const RecordView& v) { return v.Integer(4) == 0; }},
      {"Long across the end", [](const RecordView& v) { return v.Long(2) == 0; }},
      {"Single past the end", [](const RecordView& v) { return v.Single(9) == 0; }},
      {"Byte past the end", [](const RecordView& v) { return v.Byte(5) == 0; }},
      {"Text across the end", [](const RecordView& v) { return v.Text(3, 3).empty(); }},
      {"huge offset", [](const RecordView& v) { return v.Text(SIZE_MAX, 2).empty(); }},
  };
  for (const Case& c : cases) {
    // A new view for each case, so a false ok() can only come from that case's own read.
    RecordView v(bytes);
    EXPECT_TRUE(c.read(v)) << c.what;
    EXPECT_FALSE(v.ok()) << c.what;
  }
  RecordBuilder b(4);
  // A Long at offset 1 would end one byte beyond the record. Nothing of it may be stored, not even
  // the three bytes that would fit.
  b.SetLong(1, 7);
  EXPECT_FALSE(b.ok());
  EXPECT_EQ(b.bytes(), std::vector<uint8_t>(4, 0));
}

TEST(RecordFileTest, RoundTrip) {
  testing_support::TempFolder dir;
  {
    RecordFile f;
    ASSERT_TRUE(f.Open(dir / "master.dat", 10, RecordMode::kCreate).ok());
    for (int16_t r = 1; r <= 3; ++r) {
      RecordBuilder b(10);
      b.SetInteger(0, r).SetSingle(2, r * 0.5f).SetText(6, 4, std::string(static_cast<size_t>(r), 'x'));
      ASSERT_TRUE(f.Write(r, b.bytes()).ok());
    }
    ASSERT_TRUE(f.Close().ok());
  }
  EXPECT_EQ(dir.Read("master.dat").size(), 30u);
  // Record 3 starts at byte (3 - 1) * 10 = 20. Its Single is 1.5 = 0x3FC00000, stored low byte
  // first. The explicit length of 10 is needed because the literal contains zero bytes.
  EXPECT_EQ(dir.Read("master.dat").substr(20, 10), std::string("\x03\x00\x00\x00\xC0\x3Fxxx ", 10));

  RecordFile f;
  // A backslash and capitals must still find master.dat, whatever the platform's own path rules
  // are.
  ASSERT_TRUE(f.Open(dir.path() + "\\MASTER.DAT", 10, RecordMode::kRead).ok());
  EXPECT_EQ(f.RecordCount(), 3);
  // Reads run from last to first, so each record has to be located by its number and not by where
  // the previous read stopped.
  for (int16_t r = 3; r >= 1; --r) {
    Result<std::vector<uint8_t>> rec = f.Read(r);
    ASSERT_TRUE(rec.ok()) << rec.status.message();
    RecordView v(rec.value);
    EXPECT_EQ(v.Integer(0), r);
    EXPECT_EQ(v.Single(2), r * 0.5f);
    EXPECT_EQ(v.TrimmedText(6, 4), std::string(static_cast<size_t>(r), 'x'));
  }
  // A file opened with kRead refuses writes.
  EXPECT_EQ(f.Write(1, std::vector<uint8_t>(10, 0)).kind(), ErrorKind::kWriteFailed);
}

TEST(RecordFileTest, BadRecordsGiveStatus) {
  testing_support::TempFolder dir;
  dir.Write("cut.dat", "AAAABBBBCC");  // two records of 4 and half of a third
  RecordFile f;
  ASSERT_TRUE(f.Open(dir / "cut.dat", 4, RecordMode::kRead).ok());
  // Only whole records count: 10 bytes / 4 = 2, although the half record can still be partly read
  // as number 3.
  EXPECT_EQ(f.RecordCount(), 2);
  // The 0xEE filling shows that a failed read overwrites the whole buffer: the bytes that exist
  // come first and zeros follow.
  std::vector<uint8_t> out(4, 0xEE);
  EXPECT_EQ(f.Read(3, out).kind(), ErrorKind::kShortRecord);
  EXPECT_EQ(out, (std::vector<uint8_t>{'C', 'C', 0, 0}));
  EXPECT_EQ(f.Read(4, out).kind(), ErrorKind::kPastEnd);
  EXPECT_EQ(out, std::vector<uint8_t>(4, 0));
  EXPECT_EQ(f.Read(0, out).kind(), ErrorKind::kBadArgument);
  // A byte offset computed from this record number would overflow int64_t, so it is refused as an
  // argument and not reported as past the end.
  EXPECT_EQ(f.Read(INT64_MAX, out).kind(), ErrorKind::kBadArgument);
  // The buffer must be exactly one record long.
  std::vector<uint8_t> wrong(3);
  EXPECT_EQ(f.Read(1, wrong).kind(), ErrorKind::kBadArgument);
  EXPECT_EQ(f.Read(2).value, Bytes("BBBB"));
  EXPECT_TRUE(f.Read(9).value.empty());

  RecordFile missing;
  EXPECT_EQ(missing.Open(dir / "none.dat", 4, RecordMode::kRead).kind(), ErrorKind::kNotFound);
  // A failed Open leaves the object closed.
  EXPECT_EQ(missing.Read(1, out).kind(), ErrorKind::kNotOpen);
  EXPECT_EQ(missing.Open(dir / "x.dat", 0, RecordMode::kCreate).kind(), ErrorKind::kBadArgument);
  EXPECT_EQ(missing.Open(dir.path(), 4, RecordMode::kReadWrite).kind(), ErrorKind::kOpenFailed);
}

// A record written past the end extends the file with zero records; a
// written record can be read back before the file is closed.
TEST(RecordFileTest, WritesInPlace) {
  testing_support::TempFolder dir;
  dir.Write("store.tmp", "11112222");
  RecordFile f;
  ASSERT_TRUE(f.Open(dir / "store.tmp", 4, RecordMode::kReadWrite).ok());
  // Record 5 starts at byte 16 while the file ends at 8, so bytes 8 to 15, records 3 and 4, are
  // the gap that becomes zeros.
  ASSERT_TRUE(f.Write(5, Bytes("5555")).ok());
  ASSERT_TRUE(f.Write(1, Bytes("aaaa")).ok());
  EXPECT_EQ(f.RecordCount(), 5);
  EXPECT_EQ(f.Read(1).value, Bytes("aaaa"));
  EXPECT_EQ(f.Read(3).value, std::vector<uint8_t>(4, 0));
  EXPECT_EQ(f.Read(5).value, Bytes("5555"));
  ASSERT_TRUE(f.Close().ok());
  // The literal is split before 5555 because a digit straight after \0 would be read as part of
  // the octal escape.
  EXPECT_EQ(dir.Read("store.tmp"), std::string("aaaa2222\0\0\0\0\0\0\0\0" "5555", 20));

  // The same object can be opened again after Close, and kCreate empties a file that already
  // exists.
  ASSERT_TRUE(f.Open(dir / "store.tmp", 4, RecordMode::kCreate).ok());
  EXPECT_EQ(f.RecordCount(), 0);
}

// Many records whose boundaries do not line up with the reader's internal
// blocks: every one must come back as written, in any order.
TEST(RecordFileTest, ManyRecordsAcrossBlocks) {
  testing_support::TempFolder dir;
  const int n = 30000;  // 6-byte records: 180000 bytes
  RecordFile f;
  ASSERT_TRUE(f.Open(dir / "items.dat", 6, RecordMode::kCreate).ok());
  for (int r = 1; r <= n; ++r) {
    // The largest r, 30000, still fits an int16_t, so the cast loses nothing.
    ASSERT_TRUE(f.Write(r, RecordBuilder(6).SetLong(0, r * 7).SetInteger(4, static_cast<int16_t>(r)).bytes()).ok());
  }
  ASSERT_TRUE(f.Close().ok());
  ASSERT_TRUE(f.Open(dir / "items.dat", 6, RecordMode::kReadWrite).ok());
  ASSERT_EQ(f.RecordCount(), n);
  std::vector<uint8_t> out(6);
  for (int r = n; r >= 1; r -= 7) {
    ASSERT_TRUE(f.Read(r, out).ok());
    ASSERT_EQ(RecordView(out).Long(0), r * 7) << r;
    ASSERT_EQ(RecordView(out).Integer(4), static_cast<int16_t>(r)) << r;
  }
  // Record 10923 starts at 10922 * 6 = 65532 and ends at 65537. It is read back without closing,
  // so data held from the earlier reads must not hide the write, and its neighbour 10924 must keep
  // its old value.
  ASSERT_TRUE(f.Write(10923, RecordBuilder(6).SetLong(0, -1).bytes()).ok());  // across 65536
  ASSERT_TRUE(f.Read(10923, out).ok());
  EXPECT_EQ(RecordView(out).Long(0), -1);
  ASSERT_TRUE(f.Read(10924, out).ok());
  EXPECT_EQ(RecordView(out).Long(0), 10924 * 7);
}

TEST(ByteReaderTest, ReadsAtOneBasedPositions) {
  // A household header of the survey files: "H", the household id (Long)
  // at offset 1, the person count (Integer) at offset 29; then a person flag.
  RecordBuilder header(33);
  header.SetText(0, 1, "H").SetLong(1, 21005).SetInteger(29, 2);
  std::vector<uint8_t> bytes = header.bytes();
  bytes.push_back(0x01);
  bytes.push_back(0x00);
  RecordBuilder tail(4);
  tail.SetSingle(0, 62.5f);
  bytes.insert(bytes.end(), tail.bytes().begin(), tail.bytes().end());
  // The header fills positions 1 to 33, the flag 34 and 35, and the Single 36 to 39. A reader
  // position is the record offset plus 1, so the Long at offset 1 is read at position 2.
  ByteReader r = ByteReader::FromBytes(bytes, "intake.1");

  EXPECT_EQ(r.Size(), 39);
  EXPECT_EQ(r.ReadByte(1).value, 'H');
  EXPECT_EQ(r.ReadLong(2).value, 21005);
  EXPECT_EQ(r.ReadInteger(30).value, 2);
  EXPECT_EQ(r.ReadInteger(34).value, 1);
  EXPECT_EQ(r.ReadSingle(36).value, 62.5f);
  // Inside the view, offsets count from 0 again, as in any RecordView.
  Result<RecordView> view = r.View(1, 33);
  ASSERT_TRUE(view.ok());
  EXPECT_EQ(view.value.Long(1), 21005);
  EXPECT_EQ(view.value.Integer(29), 2);
}

TEST(ByteReaderTest, PositionsPastTheEndGiveStatus) {
  ByteReader r = ByteReader::FromBytes({1, 2, 3, 4, 5}, "short.1");
  // Position 2 is the last at which a Long still fits in five bytes; position 3 would need a
  // sixth.
  EXPECT_EQ(r.ReadLong(2).value, 0x05040302);
  struct Case {
    const char* what;
    Status status;
    ErrorKind kind;
  };
  const Case cases[] = {
      {"Long across the end", r.ReadLong(3).status, ErrorKind::kPastEnd},
      {"Integer on the last byte", r.ReadInteger(5).status, ErrorKind::kPastEnd},
      {"byte after the last", r.ReadByte(6).status, ErrorKind::kPastEnd},
      {"far past the end", r.ReadSingle(INT64_MAX).status, ErrorKind::kPastEnd},
      {"position 0", r.ReadByte(0).status, ErrorKind::kBadArgument},
      {"negative position", r.ReadLong(-4).status, ErrorKind::kBadArgument},
      {"view across the end", r.View(1, 33).status, ErrorKind::kPastEnd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.status.kind(), c.kind) << c.what;
    // The name given to FromBytes must appear in each message, so that a failure can be traced to
    // its file.
    EXPECT_NE(c.status.message().find("short.1"), std::string::npos) << c.what;
  }
  EXPECT_EQ(r.View(4, 5).value.size(), 0u);

  std::vector<uint8_t> out(4, 0xEE);
  EXPECT_EQ(r.ReadBytes(4, out).kind(), ErrorKind::kPastEnd);
  EXPECT_EQ(out, (std::vector<uint8_t>{4, 5, 0, 0}));
  // Asking for no bytes at a valid position is a success.
  EXPECT_EQ(r.ReadBytes(1, std::span<uint8_t>(out).first(0)).kind(), ErrorKind::kNone);
}

TEST(ByteReaderTest, OpensFiles) {
  testing_support::TempFolder dir;
  dir.Write("Acut1.1", "H\x01\x02");
  ByteReader r;
  ASSERT_TRUE(r.Open(dir / "ACUT1.1").ok());
  EXPECT_EQ(r.Size(), 3);
  EXPECT_EQ(r.ReadInteger(2).value, 0x0201);
  EXPECT_EQ(r.Open(dir / "Acut2.1").kind(), ErrorKind::kNotFound);
  // A failed Open drops the bytes of the file read before, so old contents cannot be taken for the
  // new file's.
  EXPECT_EQ(r.Size(), 0);
}

}  // namespace
}  // namespace files
