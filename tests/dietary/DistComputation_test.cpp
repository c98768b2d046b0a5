/*
 * Presses the compute button of the residue list window by script and checks the boxes, the
 * current cell and the report. A run checks the type cell, then the parameters or the distribution
 * file, writes the report file, and then lets the print option window send the report to screen,
 * printer or text file. A refused run must stop before the report is written, which is why many
 * tests check that the file is absent. Each test opens the window, fills the row and then plays
 * the script.
 */
#include "dietary/DistComputation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dietary/DistTable.h"
#include "tests/dietary/RdlWindow.h"

namespace dietary {
namespace {

const std::string kCompute = "click frmRDL.cmdComputeDist\n";
const std::string kTypeTitle = "Compute Distribution for specified function";

TEST(ComputeDistributionTest, TheTypeCellMustNameADistribution) {
  struct Case {
    const char* type;
    const char* icon;
    const char* text;
  };
  // The cell is read as a whole number, so 0.3 loses its fraction and abc counts as 0; both get
  // the message for a constant. Only an empty cell has its own message, and -2 and 7 fall outside
  // 0 to 6.
  const Case cases[] = {
      {"", "exclamation", "There is no distribution type entered in this row."},
      {"0", "information", "Distribution type '0' generates a constant, not a distribution ."},
      {"0.3", "information", "Distribution type '0' generates a constant, not a distribution ."},
      {"abc", "information", "Distribution type '0' generates a constant, not a distribution ."},
      {"-2", "exclamation", "Distribution type is out of bounds (0-6 only)."},
      {"7", "exclamation", "Distribution type is out of bounds (0-6 only)."},
  };
  for (const Case& c : cases) {
    RdlWindow w(kCompute + "answer OK\n");
    w.Open();
    // The parameters are good ones, so the type cell alone can cause the refusal.
    w.Row(1, c.type, "1", "2", "3");
    EXPECT_EQ(w.Play(), RdlBox(kTypeTitle, std::string(c.icon) + " [OK]", c.text) + "answer OK\n") << c.type;
    EXPECT_FALSE(std::filesystem::exists(w.folder.File(kDistReportFileName)));
  }
}

TEST(ComputeDistributionTest, ParameterChecksMakeTheFailingCellCurrent) {
  struct Case {
    std::vector<std::string> row;
    int col;
    const char* title;
    const char* text;
  };
  const char* check = "Distribution Calculation";
  const char* bound = "Uniform Distribution";
  // Column 1 holds the type, and columns 2 to 4 hold the parameters. In the row 3, 5, 4, 6 the
  // middle value 4 lies below the lower value 5, so column 3 is blamed although the upper value 6
  // would fit. In 3, 1, 4, 3 the upper value 3 lies below the middle value 4, so column 4 is.
  const Case cases[] = {
      {{"4", "", "1"}, 2, check, "Mandatory data entry field."},
      {{"4", "1", "abc"}, 3, check, "Non-numeric values not acceptable."},
      {{"5", "1", "-1"}, 3, check, "Negative values not acceptable."},
      {{"2", "1", "2", "x"}, 4, check, "Non-numeric values not acceptable."},
      {{"1", "5", "4"}, 3, bound, "Upper value must be >= lower value. Fix and try again."},
      {{"3", "5", "4", "6"}, 3, bound, "Middle value must be >= lower value. Fix and try again."},
      {{"3", "1", "4", "3"}, 4, bound, "Upper value must be >= middle value. Fix and try again."},
      {{"3", "1", "4", ""}, 4, check, "Mandatory data entry field."},
      {{"2", "1", "0"},
       3,
       check,
       "The shape (Param #2) of a Pareto distribution must be greater than 0. Fix and "
       "try again."},
  };
  for (const Case& c : cases) {
    // Column 5 is made current first; it is none of the expected columns, so the final position
    // can only come from the failed check.
    RdlWindow w("cell frmRDL.grdExposLib 6 5\n" + kCompute + "answer OK\n");
    w.Open();
    std::vector<std::string> cells = c.row;
    // Rows given with fewer entries get empty cells for the rest, which count as parameters left
    // blank.
    cells.resize(4);
    w.Row(6, cells[0], cells[1], cells[2], cells[3]);
    EXPECT_EQ(w.Play(), RdlBox(c.title, "information [OK]", c.text) + "answer OK\n") << c.text;
    EXPECT_EQ(w.grid().Row(), 6);
    EXPECT_EQ(w.grid().Col(), c.col) << c.text;
    EXPECT_TRUE(w.grid().HasFocus());
    EXPECT_FALSE(std::filesystem::exists(w.folder.File(kDistReportFileName)));
  }
}

TEST(ComputeDistributionTest, ParametersBeyondTheSingleRangeAreRefused) {
  RdlWindow w(kCompute + "answer OK\n");
  w.Open();
  // Location 1 and shape 0.01 give 1 / (1 - u)^100. At u = 0.99 that is 1E+200, far beyond a
  // float, and with no cap in the third parameter nothing limits it.
  w.Row(1, "2", "1", "0.01");
  EXPECT_EQ(w.Play(), RdlBox("Distribution Calculation", "information [OK]",
                             "The parameters in row 1 give residue values too large to be computed (beyond "
                             "3.4E+38). No distribution was computed; fix the parameters and try again.") +
                          "answer OK\n");
  EXPECT_FALSE(std::filesystem::exists(w.folder.File(kDistReportFileName)));
}

TEST(ComputeDistributionTest, AUniformTableShownOnTheScreen) {
  RdlWindow w("cell frmRDL.grdExposLib 5 3\n" + kCompute +
              "click frmPrintOption.cmdPrint\n"
              "show frmReport2.rtbreport\nkey frmReport2.rtbreport Escape\n");
  w.Open();
  w.Row(5, "1", "2", "6", "", "blank cap accepted");
  w.Play();
  const std::vector<std::string> lines = CrLfLines(w.folder.Read(kDistReportFileName));
  ASSERT_EQ(lines.size(), 3u + 1 + 3 + 101 + 2);
  EXPECT_EQ(lines[0], "Uniform Distribution computed from parameters in row5 of the RDL");
  EXPECT_EQ(lines[1], "Lower bound =2");
  EXPECT_EQ(lines[2], "Upper bound =6");
  EXPECT_EQ(lines[7], "    0.00,        2 ");
  EXPECT_EQ(lines[106], "    0.99,        5.96 ");
  EXPECT_EQ(lines[107], "    1.00,        6 ");
  EXPECT_EQ(w.context->reportForm.Caption(), "Calculated Residue Distribution");
  EXPECT_NE(w.host->Transcript().find("    0.99,        5.96 "), std::string::npos) << w.host->Transcript();
  EXPECT_TRUE(w.context->printOptionForm.Loaded());  // hidden, keeping its choice
  EXPECT_FALSE(w.context->printOptionForm.Visible());
}

TEST(ComputeDistributionTest, ThePrinterGetsItsFontSizeBack) {
  RdlWindow w(kCompute + "click frmPrintOption.optPrinter\nclick frmPrintOption.cmdPrint\nanswer OK\n");
  w.Open();
  w.Row(1, "4", "1", "5");
  // The report is printed at size 8. The size set here comes back as the whole number 10, not as
  // 10.4.
  w.host->printer().SetFontSize(10.4f);
  const std::string& t = w.Play();
  // A search from the end that may only match at position 0 tests the beginning of the transcript.
  EXPECT_EQ(t.rfind("print: font \"Courier New\" 8\nprint: Normal Distribution computed from parameters in row1 of "
                    "the RDL\nprint: Mean =1\nprint: Standard Deviation =5\nprint: \n",
                    0),
            0u)
      << t;
  EXPECT_NE(t.find("print: end\n" + RdlBox("Progress report:", "information [OK]", "Distribution sent to printer.")),
            std::string::npos);
  EXPECT_EQ(w.host->LastDocName(), "Distribution report");
  EXPECT_EQ(w.host->printer().FontSize(), 10.0f);
}

TEST(ComputeDistributionTest, ATextFileOrNothing) {
  // Three runs in a row: one saved to a text file, one cancelled and one closed by the window's
  // own button. The single OK belongs to the box after saving.
  RdlWindow w(kCompute +
              "click frmPrintOption.optTextFile\nclick frmPrintOption.cmdPrint\nfile \"table.txt\"\n"
              "answer OK\n" +
              kCompute + "click frmPrintOption.cmdCancel\n" + kCompute + "close frmPrintOption\n");
  w.Open();
  w.Row(1, "4", "1", "5");
  const std::string& t = w.Play();
  EXPECT_NE(t.find(RdlBox("Distribution file saved.", "information [OK]",
                          "Distribution report saved to file " + w.folder.File("table.txt"))),
            std::string::npos)
      << t;
  EXPECT_EQ(w.folder.Read("table.txt"), w.folder.Read(kDistReportFileName));
  // Closing the option window unloads it, whereas printing only hides it.
  EXPECT_FALSE(w.context->printOptionForm.Loaded());
  EXPECT_TRUE(w.host->ScriptDone());
}

TEST(ComputeDistributionTest, AMissingFileLeavesTheWindowAsItWas) {
  RdlWindow w(kCompute + "answer OK\n");
  w.Open();
  // The blanks around the name are dropped and the extension is added before the file is looked
  // for.
  w.Row(1, "6", " apples ");
  EXPECT_EQ(w.Play(), RdlBox("RDF file specification error", "information [OK]",
                             "Can't find RDF file " + w.Folder() + "apples.RDF. Please check the path or filename.") +
                          "answer OK\n");
  EXPECT_EQ(w.Cells(1), "6|apples.RDF|||");  // the name as typed, with the extension added
  // The failure must undo the busy state: the window accepts input again and the progress window
  // is gone.
  EXPECT_TRUE(w.form().Enabled());
  EXPECT_FALSE(w.context->progressForm.Loaded());
}

TEST(ComputeDistributionTest, ZerosLodResiduesAndValuesOfADistributionFile) {
  RdlWindow w(kCompute + "click frmPrintOption.cmdCancel\n");
  // 20 zeros, 10 residues at the LOD and 70 values make 100 entries, so each hundredth of u
  // advances by exactly one entry.
  std::string text = "Zeros, LOD residues and values\r\nTOTALZ = 20\r\nTOTALLOD = 10  LODRES = 0.01\r\n\r\n";
  for (int i = 70; i >= 1; --i) text += std::to_string(i) + "\r\n";  // sorted by the computation
  w.folder.Write("mixed.rdf", text);
  w.Slot(3, 1, {0, 1, 2, 0});
  w.Open();
  w.Row(1, "6", "mixed.rdf");
  w.Play();
  const std::vector<std::string> lines = CrLfLines(w.folder.Read(kDistReportFileName));
  ASSERT_EQ(lines.size(), 5u + 1 + 3 + 101 + 2);
  EXPECT_EQ(lines[0], "Distribution computed from RDF file mixed.rdf as designated in row1 of the RDL");
  EXPECT_EQ(lines[1], "TOTALZ =20");
  EXPECT_EQ(lines[2], "TOTALNZ =70");
  EXPECT_EQ(lines[3], "TOTALFREQ =0");
  EXPECT_EQ(lines[4], "TOTALLOD =10  LODRES =0.01 ppm");
  // Position 16 is the last blank before the value, so the comparison leaves out the column of
  // random values.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(lines[9 + static_cast<size_t>(k)].substr(16), " 0 ") << k;
  // The table writes the value without a leading zero, while the heading above shows 0.01.
  for (int k = 20; k < 30; ++k) EXPECT_EQ(lines[9 + static_cast<size_t>(k)].substr(16), " .01 ") << k;
  // Row 30 is the first after the 30 zeros and LOD residues and holds the smallest value, 1. Row
  // 99 reaches the largest, 70, and the last row stays there.
  EXPECT_EQ(lines[39], "    0.30,        1 ");
  EXPECT_EQ(lines[108], "    0.99,        70 ");
  EXPECT_EQ(lines[109], "    1.00,        70 ");
  EXPECT_EQ(w.Cells(1), "6|mixed.rdf|||");  // rewritten only when the extension is added
  EXPECT_EQ(w.context->data.g_NRdlEntries, 1);
  EXPECT_TRUE(w.form().Enabled());
  EXPECT_FALSE(w.context->progressForm.Loaded());
}

TEST(ComputeDistributionTest, ALoaderFailureStopsWithItsMessage) {
  RdlWindow w(kCompute + "answer OK\n");
  w.folder.Write("BAD.RDF", "title\r\n\r\n\r\n\r\n3 0.25\r\n");
  w.Open();
  // The file is found although its name is in capitals, while the message shows the name as typed
  // with the extension added.
  w.Row(1, "6", "bad");
  EXPECT_EQ(w.Play(), RdlBox("RDF file error", "information [OK]",
                             "In RDF file " + w.Folder() +
                                 "bad.RDF there are comments or some other characters "
                                 "which are not set off with a (') or (DOC).") +
                          "answer OK\n");
  EXPECT_TRUE(w.form().Enabled());
  EXPECT_TRUE(w.form().Visible());
  EXPECT_FALSE(w.context->progressForm.Loaded());
  // With no table to report, the choice of an output must not be offered.
  EXPECT_FALSE(w.context->printOptionForm.Loaded());
}

}  // namespace
}  // namespace dietary
