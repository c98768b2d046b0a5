/*
 * Holds the text form of a master list to exact bytes in both directions, for the START7 layout
 * and the older ones. ComposeAGMFile returns the text itself while ReadAGMFile takes a path, so
 * the reading tests first write their text into a temporary folder. Reading back is not a plain
 * inverse of writing: blank documentation lines are dropped and the rest return in capitals.
 */
#include "calendar/AGMFile.h"

#include <gtest/gtest.h>

#include "tests/calendar/shell/AGMEditorFixture.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

using testing_support::TempFolder;

// The empty second documentation line leaves no line behind, and a fraction is written without its
// leading zero, .5f as ".5".
TEST(AGMFileTest, WritesQuotedDocumentationTheMarkerAndOneLineAnEntry) {
  AGMFile list;
  list.docLines = {"First", "", "Third, with a comma"};
  list.entries = {Entry("LAWN.RUD", "", 0, {1, .5f, 2}), Entry("c:\\work\\PET.RUD", "2", 40, {1, 1, 1.25f})};
  EXPECT_EQ(ComposeAGMFile(list),
            "\"First\"\r\n\"Third, with a comma\"\r\nSTART7\r\n"
            "\"LAWN.RUD\",\"\",0,1,.5,2\r\n\"c:\\work\\PET.RUD\",\"2\",40,1,1,1.25\r\n");
  // An empty list still gets its marker line.
  EXPECT_EQ(ComposeAGMFile(AGMFile{}), "START7\r\n");
}

TEST(AGMFileTest, WhatIsWrittenReadsBackWithTheDocumentationInCapitals) {
  AGMFile list;
  list.docLines = {"Start of the list", "two"};
  list.entries = {Entry("A.RUD", "B", 0, {3, 0, .125f}), Entry("B.RUD", "B", 0, {1, 1, 1})};
  TempFolder folder;
  folder.Write("l.agm", ComposeAGMFile(list));
  AGMFile back;
  ASSERT_TRUE(ReadAGMFile(folder / "l.agm", back));
  // A quoted line that begins with Start is documentation.
  EXPECT_EQ(back.docLines, (std::vector<std::string>{"START OF THE LIST", "TWO"}));
  ASSERT_EQ(back.entries.size(), 2u);
  EXPECT_EQ(back.entries[0].name, "A.RUD");
  EXPECT_EQ(back.entries[0].linkCode, "B");
  // Exact comparison works because 3, 0 and .125 have exact binary forms.
  EXPECT_EQ(back.entries[0].potency, (std::array<float, 3>{3, 0, .125f}));
}

// Each layout an older list may have, as the editor reads it.
TEST(AGMFileTest, OlderLayoutsReadWithOnePotencyAndNoPercentage) {
  // A numeric code 0 reads as no link, and a percentage the layout lacks reads as 0. A layout
  // without a potency gives 1. The marker is matched by its beginning in either case, so "Started"
  // reads as the oldest layout.
  const struct {
    const char* text;
    const char* code;
    float percent;
    float potency;
  } cases[] = {
      {"START67\r\n\"X.RUD\",\"3\",25,2\r\n", "3", 25, 2},
      {"START6\r\n\"X.RUD\",2,.5\r\n", "2", 0, .5f},
      {"START6\r\n\"X.RUD\",0,.5\r\n", "", 0, .5f},
      {"start\r\n\"X.RUD\",\"4\"\r\n", "4", 0, 1},
      {"START\r\n\"X.RUD\",0\r\n", "", 0, 1},
      {"Started\r\n\"X.RUD\",\"A\"\r\n", "A", 0, 1},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    folder.Write("l.agm", c.text);
    AGMFile list;
    ASSERT_TRUE(ReadAGMFile(folder / "l.agm", list)) << c.text;
    ASSERT_EQ(list.entries.size(), 1u) << c.text;
    EXPECT_EQ(list.entries[0].linkCode, c.code) << c.text;
    EXPECT_EQ(list.entries[0].linkPercent, c.percent) << c.text;
    // The one potency of an older layout fills all three places.
    EXPECT_EQ(list.entries[0].potency, (std::array<float, 3>{c.potency, c.potency, c.potency})) << c.text;
  }
}

TEST(AGMFileTest, EmptyNamesArePassedOverAndNamesStandAsWritten) {
  TempFolder folder;
  // Only the empty field is skipped, not its line: the entry starts at "lawn" and takes the six
  // fields from there.
  folder.Write("l.agm", "START7\r\n\"\",\"lawn\",\"\",0,1,1,1\r\n");
  AGMFile list;
  ASSERT_TRUE(ReadAGMFile(folder / "l.agm", list));
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].name, "lawn");
}

TEST(AGMFileTest, AFileThatIsNoMasterListIsRefused) {
  // Despite its name this holds 51 entries, one over the limit of 50.
  std::string fifty;
  for (int i = 0; i < 51; ++i) fifty += "\"F" + std::to_string(i) + ".RUD\",\"\",0,1,1,1\r\n";
  std::string elevenLines;
  for (int i = 0; i < 11; ++i) elevenLines += "\"doc\"\r\n";
  // The first has its marker in quotes, which makes it documentation; the second has letters where
  // the link percentage belongs.
  const char* const refused[] = {
      "\"no marker\"\r\n\"START7\"\r\n",
      "START7\r\n\"X.RUD\",\"\",abc,1,1,1\r\n",
  };
  TempFolder folder;
  for (const std::string& text : {std::string(refused[0]), std::string(refused[1]), "START7\r\n" + fifty,
                                 elevenLines + "START7\r\n"}) {
    folder.Write("l.agm", text);
    AGMFile list;
    EXPECT_FALSE(ReadAGMFile(folder / "l.agm", list)) << text;
    // Even a refused read leaves no more in the list than the limits allow.
    EXPECT_LE(list.entries.size(), 50u);
    EXPECT_LE(list.docLines.size(), 10u);
  }
  AGMFile none;
  EXPECT_FALSE(ReadAGMFile(folder / "none.agm", none));
}

TEST(AGMFileTest, OlderLayoutsAreWrittenForTheListsOlderProgramsMade) {
  AGMFile list;
  list.entries = {Entry("X.RUD", "2", 40, {.5f, 1, 1})};
  // Of the three potencies only the first, .5, is kept.
  EXPECT_EQ(ComposeAGMFile(list, AGMLayout::kStart67), "START67\r\n\"X.RUD\",\"2\",40,.5\r\n");
  // The 40 percent is lost here, and the code stands without quotes.
  EXPECT_EQ(ComposeAGMFile(list, AGMLayout::kStart6), "START6\r\n\"X.RUD\",2,.5\r\n");
  EXPECT_EQ(ComposeAGMFile(list, AGMLayout::kOldest), "START\r\n\"X.RUD\",\"2\"\r\n");
}

}  // namespace
}  // namespace calendar
