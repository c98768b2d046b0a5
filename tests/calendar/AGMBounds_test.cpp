// The master list's bounds as both its readers hold a list to them: the
// master list editor's Save of a list it opened, and the run's loader of
// the list.  Each case breaks one rule of a sound list.
#include "calendar/AGMBounds.h"

#include <gtest/gtest.h>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/shell/frmAGM.h"
#include "tests/calendar/setup/SetUpFixture.h"
#include "tests/calendar/shell/AGMEditorFixture.h"

namespace calendar {
namespace {

const char* const kCantSave = " Can't save until this is corrected.";

/// A list of three entries, the second linked to the first, with `line`
/// (3, 4, 5: entry 1, 2, 3) replaced where given.
std::string ListText(const std::map<int, std::string>& lines) {
  std::map<int, std::string> text = {{1, "\"doc\""},
                                     {2, "START7"},
                                     {3, "\"A.RUD\",\"\",0,1,1,1"},
                                     {4, "\"B.RUD\",\"4\",40,1,1,1"},
                                     {5, "\"C.RUD\",\"\",0,1,1,1"}};
  for (const auto& [line, replaced] : lines) text[line] = replaced;
  std::string out;
  for (const auto& [line, t] : text) out += t + "\r\n";
  return out;
}

struct Case {
  const char* what;
  std::map<int, std::string> lines;
  std::string words;  ///< the rule in the editor's words; "" the list is sound
  int32_t row, col;   ///< the editor's cell of the refusal
  std::string where;  ///< the loader's place of the entry: "file #2, line 4"
};

const Case kCases[] = {
    {"sound", {}, "", 0, 0, ""},
    {"a code beyond 4", {{4, "\"B.RUD\",\"7\",40,1,1,1"}}, "Link Code must be 1,2,3,4 or a single alpha character (A-Z).",
     2, 2, ""},
    {"the first entry linked", {{3, "\"A.RUD\",\"2\",50,1,1,1"}},
     "Link codes 1,2,3, or 4 cannot be used in the first row: there is no RUD file above it to link to.", 1, 2,
     "file #1, line 3"},
    {"the first entry linked by code 1", {{3, "\"A.RUD\",\"1\",0,1,1,1"}},
     "Link codes 1,2,3, or 4 cannot be used in the first row: there is no RUD file above it to link to.", 1, 2,
     "file #1, line 3"},
    {"a link percent of 0", {{4, "\"B.RUD\",\"4\",0,1,1,1"}},
     "Link Percentage for B.RUD (file #2) must be greater than 0 and < = 100.", 2, 3, "file #2, line 4, link percent 0"},
    {"a link percent above 100", {{4, "\"B.RUD\",\"3\",100.5,1,1,1"}},
     "Link Percentage for B.RUD (file #2) must be greater than 0 and < = 100.", 2, 3,
     "file #2, line 4, link percent 100.5"},
    {"a link below a letter", {{3, "\"A.RUD\",\"A\",0,1,1,1"}, {5, "\"C.RUD\",\"A\",0,1,1,1"}},
     "Link codes 2,3, or 4 cannot be used in the row immediately after a mutually exclusive link code.", 2, 2,
     "file #2, line 4"},
    {"a letter used once", {{4, "\"B.RUD\",\"A\",0,1,1,1"}},
     "Problem with Mutually Exclusive Link Code in this AGM file: the link code 'A' is only used once; at least two "
     "RUD files must be linked with the same letter code.",
     0, 0, "file #2, line 4"},
    {"a letter used once below a pair", {{3, "\"A.RUD\",\"C\",0,1,1,1"}, {4, "\"B.RUD\",\"C\",0,1,1,1"},
                                         {5, "\"C.RUD\",\"B\",0,1,1,1"}},
     "Problem with Mutually Exclusive Link Code in this AGM file: the link code 'B' is only used once; at least two "
     "RUD files must be linked with the same letter code.",
     0, 0, "file #3, line 5"},
};

// The editor opens each list as it stands and refuses to save it, with the
// rule's cell current; its own file stays as it was.  A sound list is
// saved.
TEST(AGMBoundsTest, TheEditorRefusesToSaveAListThatBreaksABound) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const bool sound = c.words.empty();
    SorvScript run(OpenList() + "click frmAGM.mnusave\nanswer OK\n");
    const std::string text = ListText(c.lines);
    run.WorkFile("l.AGM", text);
    for (const char* name : {"A.RUD", "B.RUD", "C.RUD"}) run.WorkFile(name);
    const std::string shown = After(run.Play(), "file \"l.AGM\"");
    const frmAGM& w = run.cx->agmForm;
    if (sound) {
      EXPECT_EQ(shown, Box("Sorvane AGM File Editor", "information [OK]", "AGM file saved as " + run.Work() + "l.AGM") +
                           Answer("OK"));
      continue;
    }
    const bool cell = c.row != 0;
    EXPECT_EQ(shown, Box(cell ? "AGM file editor" : kEditorTitle, "information [OK]", c.words + kCantSave) +
                         Answer("OK"));
    if (cell) {
      EXPECT_EQ(w.grdAGM.Row(), c.row);
      EXPECT_EQ(w.grdAGM.Col(), c.col);
    }
    EXPECT_EQ(run.folder().Read("work/l.AGM"), text);
  }
}

// The run's loader refuses the same lists, naming the list, the entry, its
// line and the rule in the editor's words; it takes the sound list and the
// editor's save of it.
TEST(AGMBoundsTest, TheRunsLoaderRefusesTheListsTheEditorWouldNotSave) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SorvScript run("", false);
    run.WorkFile("l.AGM", ListText(c.lines));
    for (const char* name : {"A.RUD", "B.RUD", "C.RUD"}) run.WorkFile(name);
    int16_t status = -1;
    const EngineOutcome read = LoadAGMFileList(run.Work(), "l.AGM", {}, run.cx->agm, status);
    if (c.words.empty()) {
      EXPECT_EQ(status, 0) << read.message.text;
      continue;
    }
    EXPECT_EQ(status, 1);
    const std::string head = "A problem has been encountered reading AGM file " + run.Work() + "l.AGM: ";
    // A link code the loader cannot place keeps the loader's own words.
    const std::string expected =
        c.where.empty() ? head + "the link code for RUD file 'B.RUD' is out of bounds. Must be 2-5 or a single alpha "
                                 "character (e.g., A, B, C) Can't continue"
                        : head + "RUD file '" + (c.where.find("#1") != std::string::npos   ? "A"
                                                 : c.where.find("#2") != std::string::npos ? "B"
                                                                                           : "C") +
                              ".RUD' (" + c.where + "): " + c.words + " Can't continue.";
    EXPECT_EQ(read.message.text, expected);
    EXPECT_EQ(read.message.title, kAGMReadingTitle);
  }
}

// Older layouts hold no link percent, so a run takes their links as it
// reads them; the other rules still hold there (a link in the first row).
TEST(AGMBoundsTest, AnOlderLayoutsLinkWithoutPercentIsTaken) {
  const struct {
    const char* text;
    int16_t status;
  } cases[] = {{"START6\r\n\"A.RUD\",0,1\r\n\"B.RUD\",3,1\r\n", 0},
               {"START\r\n\"A.RUD\",\"\"\r\n\"B.RUD\",\"2\"\r\n", 0},
               {"START6\r\n\"A.RUD\",2,1\r\n\"B.RUD\",0,1\r\n", 1},
               {"START67\r\n\"A.RUD\",\"\",0,1\r\n\"B.RUD\",\"4\",0,1\r\n", 1},
               {"START6\r\n\"A.RUD\",0,1\r\n\"B.RUD\",1,1\r\n", 0},
               {"START67\r\n\"A.RUD\",\"\",0,1\r\n\"B.RUD\",\"4\",40,1\r\n", 0}};
  for (const auto& c : cases) {
    SorvScript run("", false);
    run.WorkFile("l.AGM", c.text);
    for (const char* name : {"A.RUD", "B.RUD"}) run.WorkFile(name);
    int16_t status = -1;
    const EngineOutcome read = LoadAGMFileList(run.Work(), "l.AGM", {}, run.cx->agm, status);
    EXPECT_EQ(status, c.status) << c.text << read.message.text;
  }
}

// The potencies need the routes the treatment files use, which the run
// check learns when it probes them: a negative factor of a used route is
// refused there, naming the list, the entry and its line; one of a route
// the file does not use stays unjudged, as in the editor.
TEST(AGMBoundsTest, TheRunCheckRefusesANegativePotencyOfAUsedRoute) {
  const struct {
    const char* what;
    std::array<float, 3> pet;   ///< PetSpot.RUD: dermal
    std::array<float, 3> lawn;  ///< Lawn.RUD: dermal with hand-to-mouth, so oral too
    std::string refusal;        ///< "" accepted
  } cases[] = {
      {"dermal", {1, -1, 1}, {1, 1, 1}, "PetSpot.RUD' (file #2, line 4, Dermal potency factor -1): Potency values for "},
      {"hand-to-mouth oral", {1, 1, 1}, {1, 1, -2}, "Lawn.RUD' (file #1, line 3, Oral potency factor -2): Potency values for "},
      {"a route not used", {-1, 1, -1}, {-3, 1, 1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool refused = !c.refusal.empty();
    SetUpScript run("type frmZaZi.txtAnalysis \"Lists\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                    "click frmZaZi.cmdCheck\n" +
                    std::string(refused ? "answer OK\n" : "answer No\n"));
    AGMFile list;
    list.docLines = {"Test list"};
    list.entries = {Entry("Lawn.RUD", "", 0, c.lawn), Entry("PetSpot.RUD", "", 0, c.pet)};
    run.WorkFile("List.AGM", ComposeAGMFile(list));
    const std::string transcript = run.PlayAll();
    if (!refused) {
      EXPECT_EQ(run.cx->agm.g_NAGMEntries, 2) << transcript;
      continue;
    }
    const std::string file = c.refusal.substr(0, c.refusal.find('\''));
    EXPECT_TRUE(HasBox(transcript, kAGMReadingTitle,
                       "A problem has been encountered reading AGM file " + run.Work() + "List.AGM: RUD file '" +
                           run.Work() + c.refusal + run.Work() + file + " must be greater than 0. Can't continue."))
        << transcript;
  }
}

/// `text` with {A} and {B} the names of the files above and below, {T} the
/// reader's ending.
std::string Filled(std::string text, const std::string& a, const std::string& b, const std::string& tail) {
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{A}", a}, {"{B}", b}, {"{T}", tail}}) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
      text.replace(at, key.size(), value);
  }
  return text;
}

// The links to the treatment file above, which a scan of both files shows:
// the editor refuses to save a link that does not hold, and the run check
// refuses to run it, naming the list, the entry and its line.
TEST(AGMBoundsTest, BothReadersHoldALinkToTheFileAbove) {
  const struct {
    const char* code;
    ScanFacts above;
    ScanFacts own;
    std::string message;  // "" the link holds
  } cases[] = {
      // Code 3 compares the probabilities alone.  (The stand-in scans give a
      // run no schedules: the held links have none.)
      {"3", Treatment(10, {}, {}), Treatment(5, {}, {}), ""},
      {"4", Treatment(10, {}, {}), Treatment(4.99f, {}, {}),
       "Because RUD files {A} and {B} are linked, the Probability of Treatment for each Region in RUD file {B} must be "
       "at least as large as the product of (1) the Probability of Treatment for the same Region in RUD file {A} and "
       "(2) the Link Percentage declared in the AGM file for RUD file {B}.\\nTry reducing the Link Percentage for "
       "{B}.\\n{T}"},
      {"1", Treatment(10, {}, {}), Treatment(20, {}, {}),
       "RUD file {A} and RUD file {B} have different probabilities of treatment. {T}"},
      {"2", Treatment(10, {4, 2}, {}), Treatment(10, {4}, {1, 1}),
       "Number of Self-application scenarios in {A} does not match number in {B}. Can't link these two files. {T}"},
      {"2", Treatment(10, {4, 2}, {}), Treatment(10, {4, 3}, {}),
       "Frequency of application in SA scenario #2 in {A} (file #1) does not match number in {B} (file #2). Can't "
       "link these two files. {T}"},
      {"1", Treatment(10, {4}, {1}), Treatment(10, {4}, {}),
       "Number of Prof-application scenarios in {A} (file #1) does not match number in {B} (file #2). Can't link "
       "these two files. {T}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.message);
    const bool holds = c.message.empty();
    AGMFile list;
    list.docLines = {"Test list"};
    list.entries = {Entry("A.RUD"), Entry("B.RUD", c.code, 50)};
    {
      SorvScript editor(OpenList() + "click frmAGM.mnusave\nanswer OK\n");
      WriteList(editor, list);
      editor.scans.Set("A.RUD", c.above);
      editor.scans.Set("B.RUD", c.own);
      const std::string shown = After(editor.Play(), "file \"l.AGM\"");
      EXPECT_EQ(shown, holds ? Box("Sorvane AGM File Editor", "information [OK]", "AGM file saved as " + editor.Work() + "l.AGM") +
                                   Answer("OK")
                             : Box(kEditorTitle, "information [OK]",
                                   Filled(c.message, "A.RUD", "B.RUD", "Can't save until this is corrected.")) +
                                   Answer("OK"));
    }
    SetUpScript check("type frmZaZi.txtAnalysis \"Lists\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                      "click frmZaZi.cmdCheck\n" +
                      std::string(holds ? "answer No\n" : "answer OK\n"));
    WriteList(check, list, "List.AGM");
    check.scans.Set("A.RUD", c.above);
    check.scans.Set("B.RUD", c.own);
    const std::string transcript = check.PlayAll();
    const std::string a = check.Work() + "A.RUD", b = check.Work() + "B.RUD";
    if (holds) {
      EXPECT_EQ(check.cx->agm.g_NAGMEntries, 2) << transcript;
      continue;
    }
    EXPECT_NE(transcript.find(Box(kAGMReadingTitle, "information [OK]",
                                  "A problem has been encountered reading AGM file " + check.Work() +
                                      "List.AGM: RUD file '" + b + "' (file #2, line 4): " +
                                      Filled(c.message, a, b, "Can't continue."))),
              std::string::npos)
        << transcript;
  }
}

}  // namespace
}  // namespace calendar
