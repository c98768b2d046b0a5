/*
 * Opens the advanced water window from a dietary analysis and checks which header and value files
 * end up in the run and how many years they cover. Each script starts with kWater, adds the choice
 * of a header file and, unless that header is refused, leaves the window by cmdExit. The residue
 * file has to be written before the script plays, as kWater names it.
 */
#include "calendar/setup/frmAdvWater.h"

#include <gtest/gtest.h>

#include "calendar/inputs/WaterFiles.h"
#include "tests/calendar/inputs/InputsFixture.h"
#include "tests/calendar/setup/SetUpFixture.h"
#include "tools/make-installation/WaterFiles.h"

namespace calendar {
namespace {

const char* const kWater =
    "type frmZaZi.txtAnalysis \"Water\"\nclick frmZaZi.chkDietary\nfile \"chem.R08\"\n"
    "click frmZaZi.chkAdvancedWater\nclick frmZaZi.cmdAdvancedWater\n";

// One food record under the heading is enough for the dietary box to accept chem.R08.
std::string ResidueFile() {
  return testing::ResidueHeader("05-10-aNH2") + " 999  0 \r\n 7 \"0700000000\",\"2\", 1.25  1  1  0 \"Apricot\", \"\"\r\n";
}

TEST(frmAdvWaterTest, TheInstallationsSeriesIsCheckedWithItsYears) {
  // File names typed here are taken from the working folder, so ../ leads to the installation's
  // folder above it.
  SetUpScript run(std::string(kWater) + "file \"../" + installation::kWaterHeaderFile +
                  "\"\nclick frmAdvWater.cmdExit\nclick frmZaZi.cmdCheck\nanswer No\n");
  run.WorkFile("chem.R08", ResidueFile());
  const std::string transcript = run.PlayAll();
  const RunParameters& p = run.cx->run;
  EXPECT_EQ(files::FilePart(p.g_PE1File), installation::kWaterHeaderFile) << transcript;
  EXPECT_EQ(files::FilePart(p.g_PE2File), installation::kWaterValueFile);
  // Both end years count, hence the + 1.
  EXPECT_EQ(p.g_NWaterYears, installation::kWaterLastYear - installation::kWaterFirstYear + 1) << transcript;
  EXPECT_FALSE(run.cx->analysis.advWaterForm.Visible());
  EXPECT_NE(run.ProgramFile("SorvRunP.fil").find("\r\nInclude PRZM-EXAMS water residues: Yes"), std::string::npos);
}

// The header's first line, the series path, holds a comma, blanks and an
// apostrophe in its folder: the years are still read from the next line.
TEST(frmAdvWaterTest, AHeaderUnderAFolderWithACommaIsCheckedWithItsYears) {
  const std::string folder = "Smith, Jones/O'Brien data/";
  SetUpScript run(std::string(kWater) + "file \"" + folder + "Conv2.PE1\"\nclick frmAdvWater.cmdExit\n"
                  "click frmZaZi.cmdCheck\nanswer No\n");
  run.WorkFile("chem.R08", ResidueFile());
  run.WorkFile(folder + "Conv2.PE1", ComposeWaterHeader(run.Work() + folder + "Przm1.CSV", 1961, 1963,
                                                        "02-03-2001/04:05:06", "three years"));
  // Three years of 365 four-byte values, 4380 bytes in all; the test checks only names and years,
  // so zeros will do.
  run.WorkFile(folder + "Conv2.PE2", std::string(4 * 365 * 3, '\0'));
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(run.cx->run.g_PE1File, run.Work() + folder + "Conv2.PE1") << transcript;
  EXPECT_EQ(run.cx->run.g_NWaterYears, 3) << transcript;
}

TEST(frmAdvWaterTest, AHeaderWithoutItsPartnerIsRefused) {
  SetUpScript run(std::string(kWater) + "file \"W.pe1\"\nanswer OK\n");
  run.WorkFile("chem.R08", ResidueFile());
  // No W.PE2 is written. The box spells the partner's extension in capitals although the header
  // was typed as .pe1.
  run.WorkFile("W.pe1");
  const std::string transcript = run.PlayAll();
  EXPECT_TRUE(HasBox(transcript, "PRZM-EXAMS file specification",
                     "Can't use PRZM-EXAMS file " + run.Work() + "W.pe1 because the partner file " + run.Work() +
                         "W.PE2 is not available."))
      << transcript;
  EXPECT_EQ(run.cx->analysis.advWaterForm.chkPEWaterRes.Value(), ui::vbUnchecked);
  EXPECT_EQ(run.cx->run.g_PE1File, "");
}

// OK / Exit with the box unticked removes the series.
TEST(frmAdvWaterTest, OkWithTheBoxUntickedRemovesTheSeries) {
  // Choosing the header leaves chkPEWaterRes ticked, so this one click unticks it, and cmdExit
  // then drops the file from the run and the tick from the main window.
  SetUpScript run(std::string(kWater) + "file \"../" + installation::kWaterHeaderFile +
                  "\"\nclick frmAdvWater.chkPEWaterRes\nclick frmAdvWater.cmdExit\n");
  run.WorkFile("chem.R08", ResidueFile());
  run.PlayAll();
  EXPECT_EQ(run.cx->run.g_PE1File, "");
  EXPECT_EQ(run.cx->analysis.zaziForm.chkAdvancedWater.Value(), ui::vbUnchecked);
}

}  // namespace
}  // namespace calendar
