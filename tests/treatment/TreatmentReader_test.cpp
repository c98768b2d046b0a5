/*
 * Checks the reader of RUD texts: what it accepts, what it stores and the exact message of each
 * refusal. The tests start from the text that the writer composes for the sample model, change
 * single lines of it with Replaced, and read the result into a fresh TreatmentData. The outcome's
 * status and notices, and at times the model, are then compared. Since the writer makes the input,
 * a change in its layout also shows up here, as a line that Replaced cannot find.
 */
#include "treatment/TreatmentReader.h"

#include <gtest/gtest.h>

#include "platform/ui/Constants.h"
#include "tests/treatment/TreatmentFixture.h"
#include "tools/make-installation/TreatmentFiles.h"

namespace treatment {
namespace {

// The sample scenario of the installation, as the writer writes it.
std::string SampleText() {
  // The version and the time stamp are fixed by TreatmentData, so each call gives the same text
  // and the tests can rely on its lines.
  TreatmentData d;
  d.model = installation::SampleTreatment();
  return d.Compose();
}

// The text with the first whole line `from` replaced by `to` (which may
// hold several lines, or none).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  // A CR LF on both sides makes the match a whole line, so "SA" does not match inside "WEEKS.SA".
  // The text gets a CR LF in front as well, so that its first line can match; the copy edited
  // below has the same prefix, which keeps the position valid, and substr(2) takes it off again.
  const std::string whole = "\r\n" + from + "\r\n";
  const size_t at = ("\r\n" + text).find(whole);
  EXPECT_NE(at, std::string::npos) << from;
  // A line that is not found fails the test but hands back the unchanged text, so the caller goes
  // on without a bad position.
  if (at == std::string::npos) return text;
  std::string out = "\r\n" + text;
  // An empty replacement leaves one CR LF of the two, so the line disappears entirely and no blank
  // line stays in its place.
  out.replace(at, whole.size(), to.empty() ? "\r\n" : "\r\n" + to + "\r\n");
  return out.substr(2);
}

TEST(TreatmentReaderTest, TheSampleReadsBackAndWritesTheSameText) {
  const std::string text = SampleText();
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(text);
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  EXPECT_TRUE(o.notices.empty());
  EXPECT_FALSE(o.temporaryLibrariesDue);
  const TreatmentModel& m = *d.model;
  EXPECT_EQ(m.g_TreatmentFileVersion, 9.02f);
  EXPECT_EQ(m.g_TreatmentSavedDateTime, "02-03-2001/04:05:06");
  EXPECT_EQ(m.g_Schedules[kPA].FollowOn[1][3], 150);
  EXPECT_EQ(m.g_Schedules[kSA].SchedName[1], "Monthly");
  // The degradation scenario: two residue values and a parameter.
  EXPECT_EQ(m.g_NumThroughDayRows[kInhalation][2], 2);
  EXPECT_EQ(m.g_ResidueIndex[kInhalation][2][1][1], 4);
  EXPECT_EQ(m.g_ResidueIndex[kInhalation][2][1][2], 1);
  EXPECT_EQ(m.g_DegradParam[kInhalation][2][1], 7.5f);
  // -1 assigns all schedules of the kind instead of naming one.
  EXPECT_EQ(m.g_Assigned[kPA][kInhalation][2][1], -1);
  EXPECT_EQ(m.g_HtMPercent[2], 12.5f);
  EXPECT_EQ(m.g_TreatmentChemical, "Sampleazine");
  // Writing the model again must give the same text, which also covers the written fields not
  // checked one by one above.
  EXPECT_EQ(d.Compose(), text);
}

// Each case spoils one line of a good text, by changing or removing it. The wording of the
// messages differs between keywords ("File T.RUD: code" against "In file T.RUD code") and is
// compared exactly.
TEST(TreatmentReaderTest, EachKeywordIsChecked) {
  const std::string text = SampleText();
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"SA", "S A", "File T.RUD: code SA is missing or out of place."},
      {"PA", "", "In file T.RUD code PA is missing or out of place."},
      {"DAYS", "DAY", "File T.RUD: code DAYS is missing or out of place."},
      {"WEEKS.SA", "WEEKS", "File T.RUD: code WEEKS.SA is missing or out of place."},
      {"WEEKS.PA", "WEEKS.SA", "File T.RUD: code WEEKS.PA is missing or out of place."},
      {"OCCEXPOS", "OCCEXPOS2", "In file T.RUD code OCCEXPOS is missing or out of place."},
      {"ROUTE: Dermal", "RUTE: Dermal", "File T.RUD: ROUTE keyword missing or out of place."},
      {"CONTACT", "CONTACTS", "In file T.RUD the CONTACT array is missing or out of place (version 6.0 and higher)."},
      {" 2  1  2 ", " 3  1  2 ", "In file T.RUD the population code for contact weeks is incorrect."},
      // Scenario 2 numbered as 3.
      {"ASSIGN.2", "ASSIGN.3", "In file T.RUD code ASSIGN.2 is missing or out of place."},
      {" 1  1  2  3 ", " 2  1  2  3 ", "In file T.RUD at ASSIGN.1 the row of residue values is not ititiated properly."},
      {"ORAL", "oral", "In file T.RUD code ORAL is missing or out of place."},
      {" 2  12.5  0 ", " 3  12.5  0 ", "In file T.RUD at ORAL the population code is incorrect."},
  };
  for (const auto& c : cases) {
    TreatmentData d;
    const TreatmentReadOutcome o = d.Read(Replaced(text, c.from, c.to));
    EXPECT_EQ(o.status, 1) << c.from;
    // Exactly one notice: the reader stops at the first error. ASSERT ends the test here if there
    // is none, before notices[0] is used.
    ASSERT_EQ(o.notices.size(), 1u) << c.from;
    EXPECT_EQ(o.notices[0].text, c.message) << c.from;
    EXPECT_EQ(o.notices[0].title, "Warning");
    EXPECT_EQ(o.notices[0].style, ui::vbOKOnly);
  }
}

// Only some keywords are this lenient. The test above has "oral", "CONTACTS" and "OCCEXPOS2"
// refused, and "WEEKS" is too short to pass for "WEEKS.SA".
TEST(TreatmentReaderTest, KeywordsReadAsTheyAreCompared) {
  const std::string text = SampleText();
  TreatmentData d;
  // Keywords compared by their first characters in upper case; the route
  // name after "ROUTE" is not compared.
  std::string loose = Replaced(text, "SA", "sa and more");
  loose = Replaced(loose, "WEEKS.SA", "weeks.sa table");
  loose = Replaced(loose, "ROUTE: Oral", "route 3");
  const TreatmentReadOutcome o = d.Read(loose);
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  // START in lower case ends the documentation; with a blank before it, it
  // is a documentation line.
  TreatmentData lower;
  EXPECT_EQ(lower.Read(Replaced(text, "START", "start")).status, 0);
  TreatmentData blank;
  // The replacement holds two lines because the indented one does not end the documentation; a
  // proper START has to follow it.
  const TreatmentReadOutcome b = blank.Read(Replaced(text, "START", " START\r\nSTART"));
  EXPECT_EQ(b.status, 0) << LastNotice(b);
  EXPECT_EQ(blank.model->g_DocLines[3], " START");
}

TEST(TreatmentReaderTest, OralIsReadInTheDermalBlockOnly) {
  const std::string text = SampleText();
  TreatmentData d;
  // Two lines are taken out, the keyword and one row of numbers, the inner call first. The refusal
  // must still name the missing keyword.
  const TreatmentReadOutcome o = d.Read(Replaced(Replaced(text, "ORAL", ""), " 1  0  3 ", ""));
  EXPECT_EQ(LastNotice(o), "In file T.RUD code ORAL is missing or out of place.");
}

TEST(TreatmentReaderTest, AFileWithoutChemicalAndCommentReads) {
  std::string text = SampleText();
  // Cuts the text at the last place where the chemical's name stands, which removes that line and
  // everything after it.
  text = text.substr(0, text.rfind("Sampleazine"));
  TreatmentData d;
  // A value set beforehand shows that the reader leaves the field alone when its line is absent.
  // Whoever opens a file must therefore empty the model first, or the previous chemical stays.
  d.model->g_TreatmentChemical = "kept?";
  const TreatmentReadOutcome o = d.Read(text);
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  EXPECT_EQ(d.model->g_TreatmentChemical, "kept?");  // open mode starts from an emptied model
  EXPECT_EQ(d.model->g_Comment, "");
}

// Three results for the same text under different versions: 6.01 is refused with status 1, 6.04 is
// read and stored as version 7, and 6.04 in append mode is refused with status 3.
TEST(TreatmentReaderTest, VersionRules) {
  const std::string text = SampleText();
  TreatmentData old601;
  const TreatmentReadOutcome refused = old601.Read(Replaced(text, "Version 9.02", "Version 6.01"));
  ASSERT_EQ(refused.notices.size(), 1u);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.notices[0].text, "Sorry, this program no longer supports RUD version 6.01.  Can't continue.");
  EXPECT_EQ(refused.notices[0].title, "Reading RUD file");
  EXPECT_EQ(refused.notices[0].style, ui::vbInformation);
  TreatmentData v604;
  const TreatmentReadOutcome current = v604.Read(Replaced(text, "Version 9.02", "Version 6.04"));
  EXPECT_EQ(current.status, 0);
  EXPECT_TRUE(current.notices.empty());
  EXPECT_EQ(v604.model->g_TreatmentFileVersion, 7);
  // Appending takes older files only; 6.04 counts as version 7.
  TreatmentData append;
  // The last argument, 1, selects append mode. The stored version 7 is no longer below 7, so the
  // file is turned away although its text says 6.04.
  const TreatmentReadOutcome a = append.Read(Replaced(text, "Version 9.02", "Version 6.04"), 1);
  EXPECT_EQ(a.status, 3);
  ASSERT_EQ(a.notices.size(), 1u);
  EXPECT_EQ(a.notices[0].text,
            "RUD file T.RUD is not a pre-version 7 file that could only contain a single exposure route. This file "
            "cannot be appended to the current RUD file.");
  EXPECT_EQ(a.notices[0].title, "Appending RUD File");
}

TEST(TreatmentReaderTest, ContentOutsideTheLayoutOrTheBoundsIsRefused) {
  const std::string text = SampleText();
  std::string elevenDocs;
  // Eleven lines exceed the limit of ten by themselves, whatever documentation the sample already
  // has.
  for (int i = 1; i <= 11; ++i) elevenDocs += "doc " + std::to_string(i) + "\r\n";
  const std::string bounds = " lies outside the bounds that this program can hold.";
  // The line numbers in the messages count the lines of the RUD text. Those cases swap one line
  // for one line, so the numbering of the sample holds. The cut after "ASSIGN.2" keeps 12
  // characters: the 8 of the keyword, its CR LF and 2 of the next row, so the text ends in the
  // middle of the data. Schedule number 21 is the first one above the range of 1 to 20.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {Replaced(text, "START", "BEGIN"), "In file T.RUD code START is missing or out of place."},
      {elevenDocs + text, "In file T.RUD more than 10 documentation lines stand before START."},
      {text.substr(0, text.find("ASSIGN.2") + 12), "File T.RUD ends before all of its data have been read."},
      {Replaced(text, " .75 ", " abc "), "In file T.RUD a number is expected at line 13."},
      {Replaced(text, " 3  13  .5  0 ", " 21  13  .5  0 "), "In file T.RUD a schedule number at line 18 lies outside 1 to 20."},
      {Replaced(text, " 2  1  3 ", " 2  1  21 "), "In file T.RUD an assigned schedule at line 58 is neither -1 (all "
                                                   "schedules) nor a schedule number 1 to 20."},
      {Replaced(text, " 1  1  0  1  0  1 ", " 1  1  0  1  0  99999 "), "In file T.RUD a count or code at line 11" + bounds},
  };
  for (const auto& c : cases) {
    TreatmentData d;
    const TreatmentReadOutcome o = d.Read(c.text);
    EXPECT_EQ(o.status, 1) << c.message;
    EXPECT_EQ(LastNotice(o), c.message);
  }
}

TEST(TreatmentReaderTest, SelfApplicationOfOneHasNoProfessionalData) {
  TreatmentData written;
  written.model = installation::SampleTreatment();
  written.model->g_ProbSelfApp = 1;
  const std::string text = written.Compose();
  // With a self-application share of 1 the writer gives PA a count of 0 and DAYS a single row, the
  // self-application one. WEEKS.SA must follow at once; the reader has to know not to expect a
  // second row.
  EXPECT_NE(text.find("PA\r\n 0 \r\nDAYS\r\n .1  .1  .1  .2  .2  .2  .1 \r\nWEEKS.SA"), std::string::npos);
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(text);
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  EXPECT_EQ(d.model->g_Schedules[kPA].NumSchedules, 0);
  // No value in the written DAYS row is 0, so a 0 here shows that the row was not taken for the
  // professional kind.
  EXPECT_EQ(d.model->g_Schedules[kPA].DayProb[3], 0);
}

}  // namespace
}  // namespace treatment
