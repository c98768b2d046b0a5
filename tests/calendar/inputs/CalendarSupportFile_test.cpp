/*
 * Checks how ReadCalendarSupportFile fills data.support from the lines of a support file, and the
 * two ways in which it fails. Most tests take the complete text kSupport, change one line of it
 * with With, and hand the result to Read or ExpectEndsWith. A key that is missing or has an
 * unusable value shows a box and throws ui::ProgramEnded, which ExpectEndsWith checks. Missing
 * intake files only make the call return a failure, which Read turns into 1. A test that expects
 * success must therefore call WriteDataFiles before Read.
 */
#include "calendar/inputs/CalendarSupportFile.h"

#include <gtest/gtest.h>

#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::InputsTest;
using testing::OkBox;

// Every key in mixed case, with comments and blank lines between them.
const std::string kSupport =
    "' Support file of the calendar program\r\n"
    "G_MakeCode$ = 05-10-A   ' the make code\r\n"
    "\r\n"
    "g_NSetsIntakeData = 3\r\n"
    "g_Exp4Fl$(1) = Exp4N1.ran\r\n"
    "  some other text\r\n"
    "g_exp4fl$(2) = Exp4N2.RAN\r\n"
    "G_EXP4FL$(3) = exp4n3.ran\r\n"
    "g_FirstHHIDNHANES& = 21005\r\n"
    "g_LastHHIDNHANES& = 51623\r\n"
    "g_FirstPIDNHANES& = 1\r\n"
    "g_LastPIDNHANES& = 24621\r\n"
    "g_SurveyName$ = Nhanes 2003-2008\r\n"
    "g_HighRACIndex = 600\r\n"
    "g_NRAC = 600\r\n"
    "g_NRACFF = 1200\r\n"
    "g_Flx$(1) = RacMaster.ran\r\n"
    "g_Flx$(2) = FFMaster.ran\r\n"
    "g_Flx$(3) = PidIndex.ran\r\n"
    "g_Flx$(4) = SeqnIndex.ran\r\n"
    "g_WaterFFDirectAll = 1100\r\n"
    "g_WaterFFIndirectAll = 1101\r\n"
    "g_NFFWaterIndirect = 4\r\n"
    "g_WaterFFDirectTap = 1105\r\n"
    "g_WaterFFDirectBottled = 1106\r\n";

struct SupportTest : InputsTest {
  // The four lookup files and the three intake files of kSupport.
  void WriteDataFiles() {
    // The names on disk are in mixed case while the reader stores them in lower case, so a
    // successful read also shows that the files are found whatever their case.
    for (const char* name : {"RacMaster.ran", "FFMaster.ran", "PidIndex.ran", "SeqnIndex.ran"}) folder.Write(name, "");
    for (const char* name : {"consumption/Exp4N1.ran", "consumption/Exp4N2.ran", "consumption/exp4n3.ran"}) {
      folder.Write(name, "");
    }
  }
  // The support file lies in the test folder itself, and the intake files are looked for in the
  // folder given as the third argument, here consumption/ with its closing slash.
  int16_t Read(const std::string& text, const std::string& script = "") {
    folder.Write("SorvSupport.txt", text);
    Host(script);
    return Show(ReadCalendarSupportFile("SorvSupport.txt", data.support, Folder() + "consumption/")) ? 0 : 1;
  }
  // The support file with one line replaced.
  static std::string With(const std::string& from, const std::string& to) {
    std::string text = kSupport;
    // The text in from must occur in kSupport. If it does not, find gives npos and replace throws
    // std::out_of_range, so a mistyped line breaks the test instead of leaving the text unchanged.
    // Only the first occurrence is replaced.
    text.replace(text.find(from), from.size(), to);
    return text;
  }
  void ExpectEndsWith(const std::string& text, const std::string& message, const std::string& title = "Sorvane support file error",
                      const std::string& icon = "information") {
    folder.Write("SorvSupport.txt", text);
    Host("answer OK\n");
    // The box has to be answered before the exception leaves the reader, so the script holds one
    // OK and the transcript is compared after the throw.
    EXPECT_THROW(Show(ReadCalendarSupportFile("SorvSupport.txt", data.support, Folder())), ui::ProgramEnded);
    EXPECT_EQ(Transcript(), OkBox(title, icon, message));
  }
};

TEST_F(SupportTest, KeysAreFoundInAnyCaseAndTextValuesComeOutInLowerCase) {
  WriteDataFiles();
  EXPECT_EQ(Read(kSupport), 0);
  EXPECT_EQ(Transcript(), "");
  const SupportSettings& s = data.support;
  // The value ends before the apostrophe: "05-10-A   ' the make code" loses its comment and the
  // blanks, and is then put in lower case.
  EXPECT_EQ(s.g_MakeCode, "05-10-a");
  EXPECT_EQ(s.g_NSetsIntakeData, 3);
  // Element 0 stays empty so that the position in the vector is the number of the intake set. With
  // three sets the vector has four elements, and the first and last set are 1 and 3.
  EXPECT_EQ(s.g_Exp4Fl, (std::vector<std::string>{"", "exp4n1.ran", "exp4n2.ran", "exp4n3.ran"}));
  EXPECT_EQ(s.g_FirstIntakeSet, 1);
  EXPECT_EQ(s.g_LastIntakeSet, 3);
  EXPECT_EQ(s.g_FirstHHIDNHANES, 21005);
  EXPECT_EQ(s.g_LastPIDNHANES, 24621);
  // The survey name is the exception to the lower case: "Nhanes" comes out as "NHANES".
  EXPECT_EQ(s.g_SurveyName, "NHANES 2003-2008");
  EXPECT_EQ(s.g_HighRACIndex, 600);
  EXPECT_EQ(s.g_NRACFF, 1200);
  EXPECT_EQ(s.g_Flx[4], "seqnindex.ran");
  EXPECT_EQ(s.g_WaterFFDirectAll, 1100);
  EXPECT_EQ(s.g_WaterFFIndirectAll, 1101);
  EXPECT_EQ(s.g_NFFWaterIndirect, 4);
  EXPECT_EQ(s.g_WaterFFDirectTap, 1105);
  EXPECT_EQ(s.g_WaterFFDirectBottled, 1106);
  // From here on the values have no line in kSupport. They must be there after a read even though
  // the file says nothing of them.
  EXPECT_EQ(s.g_TitleSuffix, "-VIVU");
  EXPECT_EQ(s.g_WaterFoodCode, "8602000000");
  EXPECT_EQ(s.g_WaterFFCode, 532);
  EXPECT_EQ(s.g_WaterFFRangeLow, 549);
  EXPECT_EQ(s.g_WaterFFRangeHigh, 552);
  EXPECT_EQ(s.g_NRegions, 9);
  EXPECT_EQ(s.g_PopulationCount, 27638);
}

TEST_F(SupportTest, ALineWithoutEqualsGivesItsWholeTrimmedText) {
  WriteDataFiles();
  // Without an equals sign the value is the whole line, "g_NFFWaterIndirect 4", and the 4 at its
  // end is not picked out.
  EXPECT_EQ(Read(With("g_NFFWaterIndirect = 4", "  g_NFFWaterIndirect 4 ")), 0);
  EXPECT_EQ(data.support.g_NFFWaterIndirect, 0);  // the value does not begin with a number
  // The comment is cut off before the whole line is taken, so " ' old" is gone and only the key
  // itself remains, put in capitals like any survey name.
  EXPECT_EQ(Read(With("g_SurveyName$ = Nhanes 2003-2008", " g_SurveyName$ ' old")), 0);
  EXPECT_EQ(data.support.g_SurveyName, "G_SURVEYNAME$");
}

TEST_F(SupportTest, TheIntakeSetCountRoundsHalfToEven) {
  WriteDataFiles();
  folder.Write("consumption/four.ran", "");
  EXPECT_EQ(Read(With("g_NSetsIntakeData = 3", "g_NSetsIntakeData = 2.6")), 0);
  EXPECT_EQ(data.support.g_NSetsIntakeData, 3);
  // 2.5 goes to the even neighbour 2, and a count of 2 is refused. Rounding halves upward would
  // give 3 and let the file pass, so this case tells the two kinds of rounding apart.
  ExpectEndsWith(With("g_NSetsIntakeData = 3", "g_NSetsIntakeData = 2.5"),
                 "Can't read the g_NSetsIntakeData variable in the SorvSupport.txt file.  Can't continue.", "Sorvane",
                 "none");
}

// No data files are written in this test. The box still names the key, so the keys are checked
// before the reader looks for the intake files.
TEST_F(SupportTest, AMissingKeyEndsTheProgramNamingIt) {
  // Four intake sets but three lines: the fourth entry is missing.
  ExpectEndsWith(With("g_NSetsIntakeData = 3", "g_NSetsIntakeData = 4"),
                 "In file SorvSupport.txt can't find the keyword 'g_Exp4Fl$(4) = '. Please check spelling. Can't "
                 "continue.");
  // g_NRACFF before g_NRAC is taken as g_NRAC; g_NRACFF is then missing.
  ExpectEndsWith(With("g_NRAC = 600\r\ng_NRACFF = 1200", "g_NRACFF = 1200\r\ng_NRAC = 600"),
                 "In file SorvSupport.txt can't find the keyword 'g_NRACFF = '. Please check spelling. Can't "
                 "continue.");
  // Enough for the matching-file generator, not for the calendar program.
  ExpectEndsWith(kSupport.substr(0, kSupport.find("g_WaterFFDirectAll")),
                 "In file SorvSupport.txt can't find the keyword 'g_WaterFFDirectAll = '. Please check spelling. "
                 "Can't continue.");
  // The replaced line holds only a comment, so the key is really gone, while the number of lines
  // stays the same.
  ExpectEndsWith(With("g_FirstHHIDNHANES& = 21005", "' no first household"),
                 "In file SorvSupport.txt can't find the keyword 'g_FirstHHIDNHANES& = '. Please check spelling. "
                 "Can't continue.");
}

TEST_F(SupportTest, QuotesAroundTheMakeCodeAndNumbersTooLargeEndTheProgram) {
  ExpectEndsWith(With("G_MakeCode$ = 05-10-A", "g_MakeCode$ = \"05-10-a\""),
                 "Quotes not allowed around the g_MakeCode code in SorvSupport.txt. Can't continue.",
                 "Problem reading SorvSupport.txt");
  // 40000 is too large for this key, although kSupport gives 51623 for g_LastHHIDNHANES& without
  // complaint: the limit depends on the key. A signed 16-bit number ends at 32767.
  ExpectEndsWith(With("g_HighRACIndex = 600", "g_HighRACIndex = 40000"),
                 "In file SorvSupport.txt the value of 'g_HighRACIndex' is too large. Please check it. Can't "
                 "continue.");
  Host("answer OK\n");
  // ExpectEndsWith writes the support file first, so the case of a file that is not there calls
  // the reader directly.
  EXPECT_THROW(Show(ReadCalendarSupportFile("none.txt", data.support, "")), ui::ProgramEnded);
  EXPECT_EQ(Transcript(), OkBox("Sorvane support file error", "information",
                                "Can't open file none.txt. Can't continue."));
}

TEST_F(SupportTest, ASecondReadLeavesOnlyItsOwnValues) {
  WriteDataFiles();
  EXPECT_EQ(Read(kSupport), 0);
  folder.Write("consumption/Exp4N4.ran", "");
  EXPECT_EQ(Read(With("g_NSetsIntakeData = 3\r\n", "g_NSetsIntakeData = 4\r\ng_Exp4Fl$(0) = Exp4N4.ran\r\n")), 0);
  // The lines are taken in the order they stand in the file, not by the number in the brackets:
  // the line with (0) comes first and gives set 1, and the line with (1) gives set 2. The five
  // elements also show that the second read replaced the first list instead of adding to it.
  EXPECT_EQ(data.support.g_Exp4Fl, (std::vector<std::string>{"", "exp4n4.ran", "exp4n1.ran", "exp4n2.ran",
                                                              "exp4n3.ran"}));
  EXPECT_EQ(data.support.g_LastIntakeSet, 4);
}

TEST_F(SupportTest, MissingIntakeFilesGiveStatusOneAfterTheReadersCheck) {
  WriteDataFiles();
  // Only the file of set 2 is taken away, and the box must list that one alone, with the
  // lower-case name from data.support.
  std::filesystem::remove(folder / "consumption/Exp4N2.ran");
  const std::string script = "answer OK\n";
  EXPECT_EQ(Read(kSupport, script), 1);
  EXPECT_EQ(Transcript(), OkBox("Sorvane Computational Module", "information",
                                "Can't find the following files needed to run analysis: (These should be located in "
                                "the directory designated for the NHANES dietary consumption files in the setup "
                                "form.)  " + Folder() + "consumption/exp4n2.ran"));
  // The files are checked after the keys were read, so the settings are filled in even though the
  // call fails.
  EXPECT_EQ(data.support.g_MakeCode, "05-10-a");
}

}  // namespace
}  // namespace calendar
