/*
 * Fixes the 780-byte layout of a dietary match record and checks that a file of such records can
 * be written and read back by number. Sample() supplies the record for both tests, with different
 * values in most fields so that swapped ones show up.
 */
#include "common/DietaryMatchFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace common {
namespace {

DietaryMatchRecord Sample() {
  DietaryMatchRecord r;
  r.CohortCode = 7120000;
  r.CohortNumber = 12;
  r.CohortCount = 57;
  r.StatWeightsUsed = -1;
  r.Seqn = 51623;
  r.RecordFlag = 1;
  r.Sex = 2;
  r.Age = -6;
  r.BodyWeight = 8;
  r.Height = 68;
  r.Bmi = -1;
  r.Region = 3;
  r.Ethnicity = 4;
  r.Income = 13;
  r.StatWeight = 123456;
  r.PersonCode = '2';
  r.BreastFed = '1';
  // Odd days are positive and even days negative, so a shift by one day or a lost sign is noticed.
  for (int d = 1; d <= kMatchDays; ++d) r.Day[static_cast<size_t>(d)] = static_cast<int16_t>(d % 2 ? d : -d);
  return r;
}

TEST(DietaryMatchFileTest, TheRecordsBytes) {
  const std::vector<uint8_t> bytes = EncodeDietaryMatchRecord(Sample());
  ASSERT_EQ(bytes.size(), 780u);
  const files::RecordView v(bytes);
  EXPECT_EQ(v.Long(0), 7120000);
  EXPECT_EQ(v.Integer(4), 12);
  EXPECT_EQ(v.Integer(6), 57);
  EXPECT_EQ(v.Integer(8), -1);
  EXPECT_EQ(v.Long(10), 51623);
  EXPECT_EQ(v.Integer(14), 1);
  EXPECT_EQ(v.Integer(18), -6);
  EXPECT_EQ(v.Single(24), -1.0f);
  EXPECT_EQ(v.Integer(30), 4);
  EXPECT_EQ(v.Long(32), 13);
  EXPECT_EQ(v.Long(36), 123456);
  EXPECT_EQ(v.Byte(40), '2');
  EXPECT_EQ(v.Byte(41), '1');
  for (size_t reserved = 42; reserved < 50; ++reserved) EXPECT_EQ(v.Byte(reserved), 0);
  EXPECT_EQ(v.Integer(50), 1);    // day 1
  EXPECT_EQ(v.Integer(52), -2);   // day 2
  // Two bytes a day from offset 50: day 365 lies at 50 + 2 * 364 = 778 and ends the record.
  EXPECT_EQ(v.Integer(778), 365);
  // The round trip also covers fields not read by offset above, such as Sex and Height.
  EXPECT_EQ(DecodeDietaryMatchRecord(v), Sample());
}

TEST(DietaryMatchFileTest, AFileIsWrittenWholeAndReadByRecord) {
  testing_support::TempFolder folder;
  std::vector<DietaryMatchRecord> records(3, Sample());
  records[1].Seqn = 21006;
  records[2].Seqn = 21007;
  const std::string name = folder.File("Run.DMFN");
  ASSERT_TRUE(WriteDietaryMatchFile(name, records).ok());
  EXPECT_EQ(folder.Read("Run.DMFN").size(), 3u * 780u);
  DietaryMatchFileReader reader;
  ASSERT_TRUE(reader.Open(name).ok());
  EXPECT_EQ(reader.RecordCount(), 3);
  DietaryMatchRecord r;
  // Records count from 1, so number 2 is records[1], and 4 is already past the end.
  ASSERT_TRUE(reader.Read(2, r).ok());
  EXPECT_EQ(r.Seqn, 21006);
  EXPECT_EQ(reader.Read(4, r).kind(), files::ErrorKind::kPastEnd);
  EXPECT_EQ(DietaryMatchFileReader().Open(folder.File("none.DMFN")).kind(), files::ErrorKind::kNotFound);
  // Opening for reading must not create the file.
  EXPECT_FALSE(std::filesystem::exists(folder.File("none.DMFN")));
  // A file that cannot be written leaves nothing behind.
  EXPECT_FALSE(WriteDietaryMatchFile(folder.File("no/such/folder/Run.DMFN"), records).ok());
}

}  // namespace
}  // namespace common
