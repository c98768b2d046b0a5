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

}  // namespace
}  // namespace common
