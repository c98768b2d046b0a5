/*
 * Plays one script through the analysis settings window up to the check-list button and compares
 * the list file it leaves, whole, with the text expected. The files are written while the test
 * runs, so the mask turns their save times into a fixed letter before the comparison. The answer
 * No to the printer question sends the list to the report window, which is checked last.
 */
#include "calendar/setup/RunParameterCheckList.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// The text with what follows each "last saved " (or "last saved: ") up to
// the end of its line read as D: the files' dates are those of just now.
std::string MaskSavedDates(const std::string& text) {
  const std::string mark = "last saved";
  std::string out;
  std::size_t from = 0;
  // `from` marks the first character not yet copied; each round copies from there through the mark
  // and moves it on, so the search does not meet the same mark twice.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, from)) {
    std::size_t end = at + mark.size();
    if (end < text.size() && text[end] == ':') ++end;
    // A mark without a blank after it has no date to hide: it is copied as it stands and the
    // search goes on behind it.
    if (end >= text.size() || text[end] != ' ') {
      out.append(text, from, end - from);
      from = end;
      continue;
    }
    ++end;
    out.append(text, from, end - from);
    out += 'D';
    from = text.find('\r', end);
    // A date on a last line without a line end runs to the end of the text; `from` must then be
    // the size, since append throws for a start beyond it.
    if (from == std::string::npos) from = text.size();
  }
  out.append(text, from);
  return out;
}

// A non-dietary analysis of one day for adults 50 and over of every race
// named one by one, shown on the screen.
TEST(RunParameterCheckListTest, TheListInWords) {
  // The click on chkIncludeInhal takes inhalation out of the total, which is why the pathways line
  // below names Oral and Dermal only.
  SetUpScript run("type frmZaZi.txtAnalysis \"Day list\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\n"
                  "select frmZaZi.cmbType #1\ntype frmZaZi.txtWeek1 \"120\"\nclick frmZaZi.optAdults50\n"
                  "click frmZaZi.chkRaceAll\n"
                  "click frmZaZi.chkIncludeInhal\n"
                  "type frmZaZi.txtComment \"line one\"\nclick frmZaZi.cmdCheck\nanswer No\n");
  const std::string transcript = run.PlayAll();
  const std::string w = run.Work();
  // Lawn.RUD shows an Oral factor beside the Dermal one since its scan has a hand-to-mouth share;
  // PetSpot.RUD, the same scan with that share 0, shows Dermal alone.
  const std::string expected =
      "Parameters specified for current Sorvane analysis:\r\n"
      "Analysis name: Day list\r\n"
      "Exposure analysis for specific contact day  120 (of 365)\r\n"
      "NHANES 2003-2008 (SYNTHETIC)\r\n"
      "Include dietary analysis: No\r\n"
      "Include PRZM-EXAMS water residues: No\r\n"
      "Include non-dietary analysis: Yes\r\n"
      "AGM file: " + w + "List.AGM last saved D\r\n"
      "RUD files in AGM file (expanded list, by route): \r\n"
      " 1   " + w + "Lawn.RUD  Route = Dermal      Potency Factor (Dermal) = 1   (Oral) = 1 \r\n"
      "     Date last saved: D\r\n"
      " 2   " + w + "PetSpot.RUD  Route = Dermal      Potency Factor (Dermal) = 1 \r\n"
      "     Date last saved: D\r\n"
      " 3   " + w + "Indoor.RUD  Route = Inhalation  Potency Factor (Inhalation) = 1 \r\n"
      "     Date last saved: D\r\n"
      "\r\n"
      "No plot file or CSV file to be saved\r\n"
      "Oral NOEL = 1  Inhalation NOEL = 1  Dermal NOEL = 1 mg/kg-BodyWt/day\r\n"
      "Maximum daily exposure amounts:\r\n"
      "  Oral =  100  Inhalation = 100  Dermal = 100 mg/kg-BodyWt/day\r\n"
      "Exposure Pathways included in total exposure calcs: Oral Dermal\r\n"
      "Minimum Applicator Age 18 \r\n"
      "Divide by body weight: Yes\r\n"
      "NHANES Statistical Weights Used\r\n"
      "Number of Monte Carlo Iterations: 1\r\n"
      "Monte Carlo Seed number: 1\r\n"
      "Random Number Generator: Platform generator\r\n"
      "Custom Age group: 50 to 99\r\n"
      "Include males: Yes  females: Yes\r\n"
      "All seasons\r\n"
      "Races: Hispanic  Non-Hisp White  Non-Hisp Black  Other  \r\n"
      "All regions\r\n"
      "Analyst Comments:\r\n"
      "  line one\r\n";
  // ProgramFile gives an empty text for a missing file, so a list that was not written fails here
  // too.
  EXPECT_EQ(MaskSavedDates(run.ProgramFile(kCheckListFile)), expected);
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Analysis check list");
  EXPECT_NE(transcript.find(Box("Generate Check List", "question Yes/[No]",
                                "Send this check list to printer? If no, it will be displayed to the screen.")),
            std::string::npos);
}

}  // namespace
}  // namespace calendar
