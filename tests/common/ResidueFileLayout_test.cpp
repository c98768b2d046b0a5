/*
 * Pins the text layout of residue files by writing parts of one with the layout functions, or by
 * giving the text literally, and reading it back item by item. Most reads share one ItemReader
 * across several calls, so a call that takes an item too many or too few shows up as a wrong value
 * in the next one. Call order therefore matters: the start of a header, entry or row is read
 * before its rest, on the same reader. The reader's ok() is checked after the values it gave.
 */
#include "common/ResidueFileLayout.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// A reader that keeps no distribution list passes each entry over by its
// lines: the comment line follows only when the entry's flag is not 0.
TEST(ResidueFileLayoutTest, EntryLinesArePassedOverWithTheirCommentLines) {
  // The first entry carries a comment and so takes two lines, the second takes one. The comma
  // inside the quoted name "a, b.RDF" must not upset the skipping. The empty comment at the end
  // writes nothing but the marker, so the next integers after two skips must be 999 and 2.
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
  // The first skip takes the empty line and stops there. The second takes "1" and then "0" as its
  // comment line, which leaves the reader at the end. Had the empty line counted as flagged, "1"
  // would have gone with it.
  files::ItemReader in = files::ItemReader::FromText("\r\n1\r\n0\r\n");
  SkipRdlEntryLines(in);
  SkipRdlEntryLines(in);  // "1": its flag reads 1, so the next line is its comment
  EXPECT_TRUE(in.AtEnd());
  EXPECT_TRUE(in.ok());
}

TEST(ResidueFileLayoutTest, TheNoelLineReadAlwaysDropsItsFirstItem) {
  // "NOEL-X" is not the name that marks a NOEL line. The default read therefore leaves the NOEL
  // values alone and takes this item as the date, while kAlways drops the item whatever it says
  // and reads 1, 2 and 3 as the chronic, acute and q-star values.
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
  // Entry 7 is of type 6 and has a file name where entry 3 has three numbers. Its flag 1 brings in
  // the comment line, which must be consumed before the second entry can start at 3.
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
  // The numbers are stored from index 1, so .1, .2 and .3 land in param[1] to param[3].
  EXPECT_EQ(second.param[3], 0.3f);
  EXPECT_FALSE(second.hasComment);
}

TEST(ResidueFileLayoutTest, AFoodformRowReadInTwoStepsEqualsOneRead) {
  // After the description come the residue, one pointer and ratio pair, two adjustment factors and
  // the comment. In the first row that is .5, then 3 with .25, then 1 and 2, then "lab".
  const std::string text = "    12 \"Raw Juice\", .5  3  .25  1  2 \"lab\"\r\n    7 \"x\", 0  0  0  1  1 \"\"\r\n";
  files::ItemReader steps = files::ItemReader::FromText(text);
  FoodformResidueRow first;
  ReadFoodformRowStart(steps, first);
  EXPECT_EQ(first.code, 12);
  EXPECT_EQ(first.description, "Raw Juice");
  // The first step stops after the description, so the residue still has its initial 0 although .5
  // is next in the text.
  EXPECT_EQ(first.residue, 0.0f);
  ReadFoodformRowRest(steps, 1, first);
  EXPECT_EQ(first.residue, 0.5f);
  EXPECT_EQ(first.pointers[1], 3);
  EXPECT_EQ(first.ratios[1], 0.25f);
  EXPECT_EQ(first.adj2, 2.0f);
  EXPECT_EQ(first.comment, "lab");
  FoodformResidueRow second;
  ReadFoodformRow(steps, 1, second);
  ASSERT_TRUE(steps.ok());
  EXPECT_EQ(second.code, 7);
  EXPECT_TRUE(steps.AtEnd());
}

TEST(ResidueFileLayoutTest, ACommodityRowFromItsIndex) {
  const std::string rest = " \"10\",\"O\", .5  1  1  2 \"n\", \"c\"\r\n";
  struct Case {
    std::string text;
    CommodityRowRead read;
  };
  // An empty line, 0 or a negative index means that no row follows, which is a different answer
  // from a refused row. Refused are an index that is not whole (2.5), not a number (x) or too high
  // (9 where 8 is passed), a foodform count of -1, and a row that breaks off after its residue.
  for (const Case& c : {Case{" 7" + rest, CommodityRowRead::kRow}, Case{"\r\n", CommodityRowRead::kNoIndex},
                        Case{" 0" + rest, CommodityRowRead::kNoIndex}, Case{"-3" + rest, CommodityRowRead::kNoIndex},
                        Case{" 2.5" + rest, CommodityRowRead::kRefused}, Case{" 9" + rest, CommodityRowRead::kRefused},
                        Case{" x" + rest, CommodityRowRead::kRefused},
                        Case{" 7 \"10\",\"O\", .5  1  1 -1 \"n\", \"c\"\r\n", CommodityRowRead::kRefused},
                        Case{" 7 \"10\",\"O\", .5\r\n", CommodityRowRead::kRefused}}) {
    files::ItemReader in = files::ItemReader::FromText(c.text);
    CommodityResidueRow row;
    EXPECT_EQ(ReadCommodityRow(in, 8, 0, row), c.read) << c.text;
    // The row's fields are checked just for the accepted case; the other results promise nothing
    // about them.
    if (c.read != CommodityRowRead::kRow) continue;
    EXPECT_EQ(row.index, 7);
    EXPECT_EQ(row.nFoodforms, 2);
    EXPECT_EQ(row.comment, "c");
  }
}

TEST(ResidueFileLayoutTest, TheCommentLineTakesItsLead) {
  // Without a lead argument the comment line starts with "-1" and two blanks, with "-1 " it has
  // one. Double quotes inside the comment become single ones, since they would end the quoted item
  // early.
  files::PrintWriter editors, converter, none;
  WriteCommentAndMarker(editors, "Field \"trials\"", 2);
  WriteCommentAndMarker(converter, "Field trials", 0, "-1 ");
  WriteCommentAndMarker(none, "", 1, "-1 ");
  EXPECT_EQ(editors.text(), "-1  \"Field 'trials'\"\r\n 999  2 \r\n");
  EXPECT_EQ(converter.text(), "-1 \"Field trials\"\r\n 999  0 \r\n");
  EXPECT_EQ(none.text(), " 999  1 \r\n");
}

TEST(ResidueFileLayoutTest, AHeaderWithoutItsNoelLineReadsBackSo) {
  ResidueFileHeader h;
  h.chemicalName = "Old";
  h.versionToken = "VIVU";
  h.date = "01-15-1999/09:30:00";
  files::PrintWriter older, always;
  // hasNoel is still false, so kWhenNamed leaves the line out, while the default writes it
  // regardless.
  WriteResidueFileHeader(older, h, NoelLine::kWhenNamed);
  WriteResidueFileHeader(always, h);
  EXPECT_EQ(older.text(), "\"Old\"\r\n 0 \r\nVIVU, 0 \r\n01-15-1999/09:30:00\r\n");
  EXPECT_NE(always.text().find("NOEL"), std::string::npos);
  files::ItemReader in = files::ItemReader::FromText(older.text());
  ResidueFileHeader back;
  ReadResidueFileStart(in, back);
  // The rest begins in the middle of a line: the start ends with the token VIVU, and the 0 after
  // its comma is the first item read here.
  ReadResidueFileHeaderRest(in, back);
  ASSERT_TRUE(in.ok());
  EXPECT_FALSE(back.hasNoel);
  EXPECT_EQ(back.date, h.date);
}

TEST(ResidueFileLayoutTest, TheDateLineHasTwoDigitFieldsAndAFourDigitYear) {
  EXPECT_EQ(ResidueFileDate(2024, 1, 5, 9, 3, 0), "01-05-2024/09:03:00");
  EXPECT_EQ(ResidueFileDate(1999, 12, 31, 23, 59, 59), "12-31-1999/23:59:59");
}

}  // namespace
}  // namespace common
