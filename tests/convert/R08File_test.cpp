/*
 * Pins the text that ComposeR08File builds from the converter's data and what WriteR08File leaves
 * on disk and on the screen. Each test first reads a small old file through Converting::Read,
 * which fills `data`; some then change single values to reach states the reader would not produce.
 * The composing tests pass a fixed time, while the writing tests give the same time through the
 * host's script. The reading is asserted, because the later expectations rest on what it left in
 * `data`.
 */
#include "convert/R08File.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/convert/Converting.h"

namespace convert {
namespace {

// Month, day, hour and minute have one digit, so the expected 03-07-2024/08:09:10 shows both the
// padding and the month-first order. The "clock" line of the scripted hosts below names the same
// moment; without that the comparison of NEW.R08 with ComposeR08File would fail on the date line.
const ui::DateTime kNow{2024, 3, 7, 8, 9, 10};

// Lines of the expected files, each ended by CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Slot 9 of the list has type 0 and is left out, so the count falls from 4 to 3. The name is cut
// at ~^~, and double quotes inside a text become single ones, so that they cannot end the quoted
// field. Of three pointer columns two remain: Pear and Plum reach column 2, and only Apple used
// column 3. Pear's food form 42 has no residue but is written, because form 5 beside it has one.
TEST(ComposeR08FileTest, AMonteCarloFile) {
  Converting t;
  const std::string old =
      "Mixed \"name\"~^~annotation\r\n .01 \r\nVIVUMC1, .1 \r\nNOEL,          1  2  3 \r\n01-15-2004/09:30:00\r\n"
      " 4 \r\n 1  1  .01  .1  1 \r\nuniform comment\r\n 3  6 \"Plain.RDF\", 0 \r\n 5 -1  .05  0 \r\n 9  0  0 \r\n"
      "-1  \"file comment\"\r\n 999  3 \r\n"
      // Apple's residue is made negative below: it is written without its
      // food forms, and its pointer in column 3 does not count.
      " 1 \"0\",\"X\", .7  0  0  0  0  5  1  1  1  1 \"n\", \"\"\r\n"
      "     100 \"w\", .5  0  0  0  0  0  0  1  1 \"\"\r\n"
      " 2 \"0\",\"X\", .4  1  .6  3  .4  0  0  1  1  2 \"n\", said \"yes\"\r\n"
      "     5 \"w\", .2  5  1  0  0  0  0  1  1 \"\"\r\n"
      "     42 \"w\", 0  0  0  0  0  0  0  1  1 \"none\"\r\n"
      " 3 \"0\",\"X\", 1.5  0  0  3  1  0  0  1  1  0 \"n\", \"\"\r\n"
      // Last's only food form has no residue: no food-form lines.
      " 557 \"0\",\"X\", .3  0  0  0  0  0  0  1  1  1 \"n\", \"\"\r\n"
      "     300 \"w\", 0  0  0  0  0  0  0  1  1 \"\"\r\n";
  ASSERT_EQ(t.Read(old).status, kConverted);
  // The reader refuses a negative residue in a file; the writer's rule for
  // one is kept all the same.
  t.data.commodities[1].values.residue = -1;
  // Pear's code is stored as "200000002 " with a trailing blank and comes out as "0200000002", ten
  // characters with a zero in front.
  EXPECT_EQ(ComposeR08File(t.data, kNow),
            Lines({"\"Mixed 'name'\"",
                   " .01 ",
                   "VIVUMC3, .1 ",
                   "NOEL,          1  2  3 ",
                   "03-07-2024/08:09:10",
                   " 3 ",
                   " 1  1  .01  .1  1 ",
                   "uniform comment",
                   " 3  6 \"Plain.RDF\", 0 ",
                   " 5 -1  .05  0 ",
                   "-1 \"file comment\"",
                   " 999  2 ",
                   " 1 \"1000000001\",\"1\",-1  0  0  0  0  1  1  0 \"Apple\", \"\"",
                   " 2 \"0200000002\",\"2\", .4  1  .6  3  .4  1  1  2 \"Pear\", \"said 'yes'\"",
                   "     5 \"Raw  \", .2  5  1  0  0  1  1 \"\"",
                   "     42 \"Raw Peel Peeled\", 0  0" + std::string(12, ' ') + "0  0" + std::string(10, ' ') + "0  1  1 \"none\"",
                   " 3 \"3000000003\",\"3\", 1.5  0  0  3  1  1  1  0 \"Plum\", \"\"",
                   " 557 \"5570000000\",\"O\", .3  0  0  0  0  1  1  0 \"Last\", \"\""}));
}

// Slot 2 is the only entry and has type 0, so nothing is left to list: VIVUMC1 becomes VIVU3 and
// the count line goes. The row then carries no pointer pairs, although the marker still says 2.
TEST(ComposeR08FileTest, AListOfEmptySlotsOnlyGivesAFileWithoutAList) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader("VIVUMC1", " 1 \r\n 2  0  0 \r\n", 2) +
                   " 3 \"0\",\"X\", 1.5  0  0  0  0  1  1  0 \"n\", \"\"\r\n")
                .status,
            kConverted);
  EXPECT_EQ(ComposeR08File(t.data, kNow),
            Lines({"\"Testchlor\"", " .01 ", "VIVU3, .1 ", "NOEL,          1  2  3 ", "03-07-2024/08:09:10",
                   " 999  2 ", " 3 \"3000000003\",\"3\", 1.5  1  1  0 \"Plum\", \"\""}));
}

// Here slot 2 holds type 7, so the list and the MC token stay. No row points to it, so the marker
// says 0 and the row goes straight from its residue to its factors.
TEST(ComposeR08FileTest, AMonteCarloFileWithoutPointersInUseHasNoPairs) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader("VIVUMC1", " 1 \r\n 2  7  3  0 \r\n", 1) +
                   " 3 \"0\",\"X\", 1.5  0  0  1  1  0 \"n\", \"\"\r\n")
                .status,
            kConverted);
  EXPECT_EQ(ComposeR08File(t.data, kNow),
            Lines({"\"Testchlor\"", " .01 ", "VIVUMC3, .1 ", "NOEL,          1  2  3 ", "03-07-2024/08:09:10",
                   " 1 ", " 2  7  3  0 ", " 999  0 ", " 3 \"3000000003\",\"3\", 1.5  1  1  0 \"Plum\", \"\""}));
}

// The old file gives code 102 before 100 and lacks 101. The form added for 101 takes .2 and "a"
// from 100, its neighbour in the master list, and the row's line count rises from 2 to 3.
TEST(ComposeR08FileTest, AddedFoodformsAreWrittenInMasterOrder) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader() + Row(1, ".5", 2) + Line(102, ".3", "c") + Line(100, ".2", "a")).status, kConverted);
  const std::string text = ComposeR08File(t.data, kNow);
  EXPECT_NE(text.find(Lines({" 1 \"1000000001\",\"1\", .5  1  1  3 \"Apple\", \"\"",
                             "     100 \"Cooked  \", .2  1  1 \"a\"",
                             "     101 \"Cooked  NFS\", .2  1  1 \"a\"",
                             "     102 \"Cooked  Peeled\", .3  1  1 \"c\""})),
            std::string::npos)
      << text;
}

TEST(WriteR08FileTest, TheClosingBoxOrAFailureThatSaysSo) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader() + Row(3, ".5", 0)).status, kConverted);
  // WriteR08File to the two names, the notes opened on theirs; what the
  // host showed.
  auto write = [&t](const std::string& residue, const std::string& notes, bool expected) {
    t.data.newPath = t.folder.Path(residue);
    t.data.notesPath = t.folder.Path(notes);
    files::PrintWriter out;
    // The result of opening is not looked at here. For a name in a folder that does not exist, the
    // failure has to come out of WriteR08File.
    out.Open(t.data.notesPath);
    out.Text("the notes\r\n");
    ui::ScriptedHost host("clock \"2024-03-07 08:09:10\"\nanswer OK\n");
    EXPECT_EQ(WriteR08File(host, t.data, out), expected) << residue << " " << notes;
    return host.Transcript();
  };
  const std::string saved = write("NEW.R08", "NEW.txt", true);
  EXPECT_EQ(saved, "box \"File saved\" information [OK]: Residue file saved as " + t.data.newPath +
                       "; Conversion notes saved as " + t.data.notesPath + "\nanswer OK\n");
  // Comparing whole files also shows that nothing stands before or after the composed text.
  EXPECT_EQ(t.folder.folder.Read("NEW.R08"), ComposeR08File(t.data, kNow));
  EXPECT_EQ(t.folder.folder.Read("NEW.txt"), "the notes\r\n");

  // Without its residue file the notes are not kept.
  const std::string unsaved = write("no such folder/NEW.R08", "OTHER.txt", false);
  EXPECT_EQ(unsaved,
            "box \"File not saved\" exclamation [OK]: Residue file " + t.data.newPath +
                " could not be written. Nothing was saved: check that the folder exists and that the file may be "
                "written, then convert again.\nanswer OK\n");
  // These notes have a name of their own: NEW.txt still exists from the first call and would make
  // this check fail.
  EXPECT_FALSE(std::filesystem::exists(t.data.notesPath));

  // Notes that cannot be written beside a written residue file are said so.
  const std::string lost = write("NEW.R08", "no such folder/NEW.txt", false);
  // Only the beginning of the box is compared, since the text after the opening bracket is not
  // fixed here. The call returns false although the residue file was written, so false does not by
  // itself mean that nothing was saved.
  EXPECT_EQ(lost.rfind("box \"Notes not saved\" exclamation [OK]: Residue file saved as " + t.data.newPath +
                           "; the conversion notes could not be written to " + t.data.notesPath + " (",
                       0),
            0u)
      << lost;
}

// The written file is held to the bounds as every reader holds it: a
// converted value that breaks one (here a pointer to an empty slot, which
// the reading refuses in an old file) is not written.
TEST(WriteR08FileTest, AConvertedFileThatBreaksABoundIsNotWritten) {
  Converting t;
  ASSERT_EQ(t.Read(OldHeader("VIVUMC1", " 1 \r\n 1 -1  .5  0 \r\n", 1) +
                   " 1 \"0\",\"X\", 0  0  0  1  1  1 \"n\", \"\"\r\n     100 \"w\", .5  1  1  1  1 \"\"\r\n")
                .status,
            kConverted);
  t.data.commodities[1].values.pointers[1] = 9;
  t.data.commodities[1].values.ratios[1] = 1;
  t.data.newPath = t.folder.Path("NEW.R08");
  t.data.notesPath = t.folder.Path("NEW.txt");
  files::PrintWriter notes;
  notes.Open(t.data.notesPath);
  ui::ScriptedHost host("clock \"2024-03-07 08:09:10\"\nanswer OK\n");
  EXPECT_FALSE(WriteR08File(host, t.data, notes));
  EXPECT_EQ(host.Transcript(),
            "box \"File not saved\" exclamation [OK]: Residue file " + t.data.newPath +
                " was not written: the converted file would break a bound of the residue file format (line 9, "
                "commodity 1: RDL pointer #1 is 9; a non-zero RDL pointer must name an entry of the residue "
                "distribution list that holds a distribution). Nothing was saved.\nanswer OK\n");
  // The notes had been opened before the bound was checked, so refusing the file must also do away
  // with them.
  EXPECT_FALSE(std::filesystem::exists(t.data.newPath));
  EXPECT_FALSE(std::filesystem::exists(t.data.notesPath));
}

}  // namespace
}  // namespace convert
