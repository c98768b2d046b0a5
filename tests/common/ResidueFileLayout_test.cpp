#include "common/ResidueFileLayout.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// A reader that keeps no distribution list passes each entry over by its
// lines: the comment line follows only when the entry's flag is not 0.
TEST(ResidueFileLayoutTest, EntryLinesArePassedOverWithTheirCommentLines) {
  files::PrintWriter out;
  RdlEntry uniform;
  uniform.slot = 1;
  uniform.type = 1;
  uniform.param = {0, 0.01f, 0.1f, 0};
  uniform.hasComment = true;
  uniform.comment = "Uniform, between 0 and 1";
  RdlEntry file;
  file.slot = 2;
  file.type = 6;
  file.fileName = "a, b.RDF";
  WriteRdlEntry(out, uniform);
  WriteRdlEntry(out, file);
  WriteCommentAndMarker(out, "", 2);

  files::ItemReader in = files::ItemReader::FromText(out.text());
  SkipRdlEntryLines(in);
  SkipRdlEntryLines(in);
  EXPECT_EQ(in.ReadInteger(), 999);
  EXPECT_EQ(in.ReadInteger(), 2);
  EXPECT_TRUE(in.ok());
}

TEST(ResidueFileLayoutTest, AShortOrEmptyEntryLineHasNoCommentLine) {
  files::ItemReader in = files::ItemReader::FromText("\r\n1\r\n0\r\n");
  SkipRdlEntryLines(in);
  SkipRdlEntryLines(in);  // "1": its flag reads 1, so the next line is its comment
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(in.ok());
}

TEST(ResidueFileLayoutTest, TheNoelLineReadAlwaysDropsItsFirstItem) {
  const std::string header = " 2.5 \r\nNOEL-X,  1 2 3\r\n\"01-15-2024/09:30:00\"\r\n";
  files::ItemReader named = files::ItemReader::FromText(header);
  ResidueFileHeader h;
  ReadResidueFileHeaderRest(named, h);
  EXPECT_FALSE(h.hasNoel);
  EXPECT_EQ(h.date, "NOEL-X");

  files::ItemReader always = files::ItemReader::FromText(header);
  ResidueFileHeader a;
  ReadResidueFileHeaderRest(always, a, NoelLine::kAlways);
  ASSERT_TRUE(always.ok());
  EXPECT_EQ(a.rfdAcute, 2.5f);
  EXPECT_EQ(a.noelChronic, 1.0f);
  EXPECT_EQ(a.noelAcute, 2.0f);
  EXPECT_EQ(a.qStar, 3.0f);
  EXPECT_EQ(a.date, "01-15-2024/09:30:00");
}

TEST(ResidueFileLayoutTest, AnEntryReadInTwoStepsEqualsOneRead) {
  const std::string text = " 7  6 \"a.rdf\", 1 \r\nits comment\r\n 3  3  .1  .2  .3  0 \r\n";
  files::ItemReader steps = files::ItemReader::FromText(text);
  RdlEntry first;
  ReadRdlEntrySlot(steps, first);
  EXPECT_EQ(first.slot, 7);
  EXPECT_EQ(first.type, 6);
  EXPECT_TRUE(first.fileName.empty());
  ReadRdlEntryRest(steps, first);
  EXPECT_EQ(first.fileName, "a.rdf");
  EXPECT_EQ(first.comment, "its comment");
  RdlEntry second;
  ReadRdlEntry(steps, second);
  ASSERT_TRUE(steps.ok());
  EXPECT_EQ(second.slot, 3);
  EXPECT_EQ(second.param[3], 0.3f);
  EXPECT_FALSE(second.hasComment);
}

}  // namespace
}  // namespace common
