/*
 * Checks how LoadAGMFileList turns the text of a treatment list into the entry tables of data.agm,
 * a status and message boxes. Each test creates the treatment files with Rud first, because the
 * loader looks for them on disk, and then calls Load, which writes the list and runs the loader on
 * it. The small accessors read the tables, whose entries count from 1, and Transcript gives the
 * boxes that were shown. Status 0 means the list can be used, 1 that it was refused while being
 * read, and 2 that treatment files are missing or the user cancelled. data.agm lives through a
 * whole test, so a second Load meets the results of the first.
 */
#include "calendar/inputs/AGMFileList.h"

#include <gtest/gtest.h>

#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

struct AgmTest : InputsTest {
  // The status starts at -1, which no test expects, so a loader that returns without setting it is
  // noticed. A non-zero show hands the loader a real Ask(), which brings up the listing with its
  // Cancel button; otherwise it gets an empty AskUser. The script must hold an answer for the box
  // a test expects.
  int16_t Load(const std::string& text, int16_t show = 0, const std::string& script = "") {
    folder.Write("list.agm", text);
    int16_t status = -1;
    Host(script);
    Show(LoadAGMFileList(Folder(), "list.agm", show != 0 ? Ask() : AskUser(), data.agm, status));
    return status;
  }
  void Rud(const std::string& name) { folder.Write(name, "START\r\n"); }
  std::string Name(int e) const { return data.agm.g_AGMNames[static_cast<size_t>(e)]; }
  std::string Code(int e) const { return data.agm.g_AGMLinkCode[static_cast<size_t>(e)]; }
  float Potency(int e, int route) const { return data.agm.g_AGMPotency(e, route); }
};

// The layouts differ in how much each entry carries: START7 has name, code, percent and three
// potencies, START67 has one potency, START6 has neither percent nor separate potencies, and a
// plain start line is followed by name and code alone. What a layout lacks must be filled in by
// the loader.
TEST_F(AgmTest, EachLayoutGivesItsLinkPercentAndPotencies) {
  Rud("Lawn.RUD");
  Rud("Pets.RUD");
  EXPECT_EQ(Load("\"Doc line\"\r\nSTART7\r\n\"lawn.rud\",\"\",0,1,2,3\r\n\"Pets\",\"2\",40,.5,.25,1\r\n"), 0);
  EXPECT_EQ(data.agm.g_NAGMEntries, 2);
  // The list says lawn.rud and the disk holds Lawn.RUD. The file must be found whatever the case
  // of its letters, while the stored name keeps the stem as the list spells it.
  EXPECT_EQ(Name(1), Folder() + "lawn.RUD");
  EXPECT_EQ(Name(2), Folder() + "Pets.RUD");
  EXPECT_EQ(Code(2), "2");
  EXPECT_EQ(data.agm.g_AGMLinkPercent[2], 40.0f);
  EXPECT_EQ(Potency(1, 3), 3.0f);
  EXPECT_EQ(Potency(2, 2), 0.25f);

  EXPECT_EQ(Load("START67\r\n\"Lawn\",\"A\",0,2\r\n\"Pets\",\"A\",10,3\r\n"), 0);
  EXPECT_EQ(Code(1), "A");
  EXPECT_EQ(data.agm.g_AGMLinkPercent[2], 10.0f);
  // The single potency 3 of the START67 entry is copied to the routes, so route 1 and route 3 both
  // give 3.
  EXPECT_EQ(Potency(2, 1), 3.0f);
  EXPECT_EQ(Potency(2, 3), 3.0f);

  // An empty link field of START6 reads as 0 and passes.
  EXPECT_EQ(Load("START6\r\n\"Lawn\",,2\r\n\"Pets\",1,1.5\r\n"), 0);
  EXPECT_EQ(Code(1), "0");
  EXPECT_EQ(Code(2), "1");
  // START6 has no percent field, so the percent is 0 and must not keep the 10 that the list before
  // it left in entry 2.
  EXPECT_EQ(data.agm.g_AGMLinkPercent[2], 0.0f);
  EXPECT_EQ(Potency(2, 2), 1.5f);

  // A line that begins with the letters start ends the documentation.
  EXPECT_EQ(Load("  Started in 1998\r\n\"Lawn\",\"\"\r\n,,\"Pets\",\"1\"\r\n"), 0);
  // The two commas ahead of "Pets" make no entry of their own: the count is 2, and "Pets" with its
  // code is entry 2.
  EXPECT_EQ(data.agm.g_NAGMEntries, 2);
  EXPECT_EQ(Code(2), "1");
  // This layout gives no potency, and 1 is stored in its place.
  EXPECT_EQ(Potency(1, 1), 1.0f);
  EXPECT_EQ(Transcript(), "");
}

// The extension is the file's own: a dot of a folder (the list editor
// stores a file of another folder by its full path) or of the stem is none.
TEST_F(AgmTest, NamesGetTheirExtensionReplacedAndTheFolderWhenBare) {
  Rud("xy.RUD");
  Rud("xy.two.RUD");
  Rud("Study 2.1/lawn.RUD");
  Rud("Study 2.1/y.RUD");
  // bare has no extension, and its one dot stands in the folder name. Cutting at the last dot of
  // the whole path would turn "Study 2.1/y" into "Study 2.RUD" instead of "Study 2.1/y.RUD".
  const std::string lawn = folder.File("Study 2.1/lawn.RUD"), bare = folder.File("Study 2.1/y");
  EXPECT_EQ(Load("START7\r\n\"xy.two.rud\",\"\",0,1,1,1\r\n\"" + lawn + "\",\"\",0,2,.5,1\r\n\"" + bare +
                 "\",\"\",0,1,1,1\r\n"),
            0);
  EXPECT_EQ(Name(1), Folder() + "xy.two.RUD");
  EXPECT_EQ(Name(2), lawn);
  EXPECT_EQ(Name(3), folder.File("Study 2.1/y.RUD"));
  // With an empty folder a bare name stays bare and is looked for here.
  folder.Write("list.agm", "START7\r\n\"xy\",\"\",0,1,1,1\r\n");
  // Load passes Folder() every time, so the loader is called directly here. With the empty folder
  // both list.agm and xy.RUD are relative to the working directory.
  int16_t status = -1;
  EXPECT_TRUE(LoadAGMFileList("", "list.agm", {}, data.agm, status).ok());
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Name(1), "xy.RUD");
}

TEST_F(AgmTest, MissingTreatmentFilesAreListedInOneMessage) {
  Rud("Lawn.RUD");
  EXPECT_EQ(Load("START7\r\n\"Lawn\",\"\",0,1,1,1\r\n\"Gone\",\"\",0,1,1,1\r\n\"q\",\"\",0,1,1,1\r\n", 0, "answer OK\n"),
            2);
  // The count takes in the missing file and the entry whose name came out blank. The blank one is
  // not named in the message, which lists Gone.RUD alone.
  EXPECT_EQ(data.agm.g_NAGMEntries, 3);
  EXPECT_EQ(Name(3), "");  // a name of one character
  EXPECT_EQ(Transcript(), Box("AGM file: " + Folder() + "list.agm", "none", "[OK]",
                              "Can't find the following RUD (individual treatment) files in " + Folder() + ":\r\n" +
                                  Folder() + "Gone.RUD\r\n\r\nCan't use this AGM file."));
}

// The list holds names in the programs' single-byte text ("\xe9"); the
// file system spells them in UTF-8 ("\xc3\xa9").
TEST_F(AgmTest, ATreatmentFileWithAnAccentIsFound) {
  // The list entry also ends in .agm, so this name needs three things at once: a new extension, a
  // match that ignores case, and a change of encoding for the lookup. The stored name stays in the
  // single-byte text.
  Rud("Caf\xc3\xa9.RUD");
  EXPECT_EQ(Load("START7\r\n\"caf\xe9.agm\",\"\",0,1,2,3\r\n"), 0);
  EXPECT_EQ(Name(1), Folder() + "caf\xe9.RUD");
  EXPECT_EQ(Transcript(), "");
}

TEST_F(AgmTest, TheListingAsksForConfirmationAndCancelGivesStatusTwo) {
  Rud("Lawn.RUD");
  const std::string list = "START7\r\n\"Lawn\",\"\",0,1,1,1\r\n";
  EXPECT_EQ(Load(list, 1, "answer Cancel\n"), 2);
  // Cancel comes after the entries were stored, so the count is already 1 although the status says
  // the list is not to be used.
  EXPECT_EQ(data.agm.g_NAGMEntries, 1);
  const std::string transcript = Transcript();
  // The box is compared in two pieces, because the text between "created " and " contains" is left
  // open. Calling rfind with position 0 and expecting 0 tests that the transcript begins with the
  // first piece.
  EXPECT_EQ(transcript.rfind("box \"AGM file: " + Folder() + "list.agm\" none [OK]/Cancel: Master file " + Folder() +
                                 "list.agm created ",
                             0),
            0u)
      << transcript;
  // The doubled backslash is meant: the transcript writes a line break inside a message as a
  // backslash and an n, while a real line break ends the box line.
  EXPECT_NE(transcript.find(" contains the following RUD files:\\n" + Folder() + "Lawn.RUD\nanswer Cancel\n"),
            std::string::npos)
      << transcript;
  EXPECT_EQ(Load(list, 1, "answer OK\n"), 0);
}

TEST_F(AgmTest, RefusedListsKeepTheEntryCountOfTheListBefore) {
  Rud("Lawn.RUD");
  // This good list sets the count to 2, the value that must survive every refusal in the loop
  // below. It is an ASSERT because the loop proves nothing without that start.
  ASSERT_EQ(Load("START7\r\n\"Lawn\",\"\",0,1,1,1\r\n\"Lawn\",\"\",0,1,1,1\r\n"), 0);
  const std::string bad = "A problem has been encountered reading AGM file " + Folder() + "list.agm";
  struct Case {
    std::string text;
    std::string title;
    std::string message;
  };
  const Case cases[] = {
      {"\"doc\"\r\nno marker\r\n", "Warning", "Can't find START codeword in file list.agm"},
      {"\"doc\"\r\nSTART7", "Warning", "Can't find START codeword in file list.agm"},
      {"START7\r\n\"Lawn\",\"5\",0,1,1,1\r\n", "Reading AGM file",
       bad + ": the link code for RUD file 'Lawn' is out of bounds. Must be 2-5 or a single alpha character (e.g., A, B, "
             "C) Can't continue"},
      {"START7\r\n\"Lawn\",\"b\",0,1,1,1\r\n", "Reading AGM file",
       bad + ": the link code for RUD file 'Lawn' is out of bounds. Must be 2-5 or a single alpha character (e.g., A, B, "
             "C) Can't continue"},
      {"START7\r\n\"Lawn\",\"AB\",0,1,1,1\r\n", "Reading AGM file",
       bad + ":  This can be easily remedied by loading this AGM file into the AGM file editor and resaving it with "
             "the same file name. (A null space between commas is being misinterpretted.)"},
      {"START7\r\n\"Lawn\",\"\",zero,1,1,1\r\n", "Reading AGM file",
       bad + ":  This can be easily remedied by loading this AGM file into the AGM file editor and resaving it with "
             "the same file name. (A null space between commas is being misinterpretted.)"},
      // Link percents outside what the master list editor writes.
      {"\"doc\"\r\nSTART7\r\n\"Lawn\",\"\",0,1,1,1\r\n\r\n\"Lawn\",\"2\",2000000000,1,1,1\r\n", "Reading AGM file",
       bad + ": RUD file 'Lawn' (file #2, line 5, link percent 2E+09): Link Percentage for Lawn (file #2) must be "
             "greater than 0 and < = 100. Can't continue."},
      {"START67\r\n\"Lawn\",\"A\",-5,1\r\n", "Reading AGM file",
       bad + ": RUD file 'Lawn' (file #1, line 2, link percent -5): Link Percentage for Lawn (file #1) must be from 0 "
             "to 100. Can't continue."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.text, 0, "answer OK\n"), 1) << c.text;
    // The two cases without a marker come in a box titled Warning without an icon, the others in
    // one with the information icon, so the icon is chosen from the title.
    EXPECT_EQ(Transcript(), Box(c.title, c.title == "Warning" ? "none" : "information", "[OK]", c.message));
    EXPECT_EQ(data.agm.g_NAGMEntries, 2);
  }
}

// The bounds the master list editor writes pass: above 0 to 100 for the
// codes 2 to 4, 0 to 100 for the others (a first entry that an earlier
// editor saved without its code keeps its percent).
TEST_F(AgmTest, LinkPercentsWithinTheEditorsBoundsPass) {
  // The six entries sit on the bounds: 100 passes without a code and with code 2, .001 is just
  // above the excluded 0 for code 4, and 0 itself passes for A and 1.
  Rud("Lawn.RUD");
  EXPECT_EQ(Load("START7\r\n\"Lawn\",\"\",100,1,1,1\r\n\"Lawn\",\"2\",100,1,1,1\r\n"
                 "\"Lawn\",\"4\",.001,1,1,1\r\n\"Lawn\",\"A\",0,1,1,1\r\n\"Lawn\",\"1\",0,1,1,1\r\n"
                 "\"Lawn\",\"A\",0,1,1,1\r\n"),
            0);
  EXPECT_EQ(data.agm.g_NAGMEntries, 6);
  EXPECT_EQ(data.agm.g_AGMLinkPercent[3], .001f);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(AgmTest, MoreThanFiftyEntriesAreRefused) {
  Rud("Lawn.RUD");
  std::string text = "START7\r\n";
  // The 51st entry is the first beyond the limit. Naming the same file each time is fine, since
  // repeated names are accepted, so the number of entries is the one cause of the refusal.
  for (int e = 1; e <= 51; ++e) text += "\"Lawn\",\"\",0,1,1,1\r\n";
  EXPECT_EQ(Load(text, 0, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), OkBox("Reading AGM file", "information",
                                "AGM file " + Folder() + "list.agm holds more than 50 RUD files. Can't use this AGM file."));
}

}  // namespace
}  // namespace calendar
