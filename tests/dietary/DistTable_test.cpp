/*
 * Checks the calculation and the report text without playing any script. ParametricTable takes a
 * type and three parameters, fills 101 values for u from 0 to 1 in hundredths, and returns false
 * when a value does not fit a float. The heading functions describe the source of the table, and
 * ComposeDistReport joins heading, table and closing note, adding a warning for very high values.
 * Several figures are compared exactly, so even a change in the order of float operations can fail
 * a test.
 */
#include "dietary/DistTable.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/dietary/RdlWindow.h"

namespace dietary {
namespace {

// Expected figures: tests/dietary/dist_table_reference.py.

TEST(ParametricTableTest, UniformTwoToSixEndsJustBelowSix) {
  DistTable table;
  ASSERT_TRUE(ParametricTable(1, 2, 6, 0, table));
  // Each step adds (6 - 2) / 100 = 0.04, so row 25 holds 3.
  for (int k = 0; k < 100; ++k) EXPECT_FLOAT_EQ(table[static_cast<size_t>(k)], 2 + 0.04f * k) << k;
  EXPECT_EQ(table[100], 5.9999995f);  // 6 - 2^-21: u = 0.9999999 is 1 - 2^-23

  // Equal bounds are valid and give the same value in all rows.
  ASSERT_TRUE(ParametricTable(1, 0, 0, 0, table));
  for (float v : table) EXPECT_EQ(v, 0);
}

TEST(ParametricTableTest, NormalRowsAreFlooredButTheLastRowIsNot) {
  DistTable table;
  ASSERT_TRUE(ParametricTable(4, 1, 5, 0, table));
  // With mean 1 and deviation 5 the value is negative while u is below about 0.42, and such rows
  // are set to 0. Row 43 is the first above it, and row 50 is the mean.
  for (int k = 0; k <= 42; ++k) EXPECT_EQ(table[static_cast<size_t>(k)], 0) << k;
  EXPECT_EQ(table[43], 0.118779f);
  EXPECT_EQ(table[50], 1.0f);
  EXPECT_EQ(table[100], 26.832897f);
}

TEST(ParametricTableTest, ParetoRisesFromItsLocationToItsCap) {
  DistTable table;
  ASSERT_TRUE(ParametricTable(2, 1, 2, 3, table));  // location 1, shape 2, cap 3
  EXPECT_EQ(table[0], 1.0f);
  EXPECT_EQ(table[50], 1.4142135f);
  EXPECT_LT(table[88], 3.0f);
  // The value is 1 / sqrt(1 - u), which reaches 3 where 1 - u = 1/9. Row 88 gives about 2.89, and
  // row 89 would give about 3.02 and is cut to the cap.
  for (int k = 89; k <= 100; ++k) EXPECT_EQ(table[static_cast<size_t>(k)], 3.0f) << k;
}

TEST(ParametricTableTest, ValuesBeyondTheSingleRangeAreRefused) {
  DistTable table;
  EXPECT_FALSE(ParametricTable(2, 1, 0.01f, 0, table));      // (1 - u)^-100
  EXPECT_FALSE(ParametricTable(5, 3e38f, 3e38f, 0, table));  // exp of a huge mean
  EXPECT_TRUE(ParametricTable(2, 1, 0.01f, 1000, table));    // a cap catches it
  // A triangular value lies between its bounds, here 1 and 3, so it cannot leave the range.
  EXPECT_TRUE(ParametricTable(3, 1, 2, 3, table));
}

TEST(DistReportTest, HeadingsOfEachType) {
  EXPECT_EQ(ParametricHeading(1, 7, 2, 6, 0),
            (std::vector<std::string>{"Uniform Distribution computed from parameters in row7 of the RDL",
                                      "Lower bound =2", "Upper bound =6"}));
  // With both bounds 0 one line fewer is written than for 2 and 6.
  EXPECT_EQ(ParametricHeading(1, 7, 0, 0, 0).size(), 2u);
  // A third parameter of 0 means no upper bound, so no line is written for it; the log-normal case
  // below, with 9, gets one.
  EXPECT_EQ(ParametricHeading(2, 1, 1, 0.5f, 0),
            (std::vector<std::string>{"Pareto Distribution computed from parameters in row1 of the RDL", "Location =1",
                                      "Shape =0.5"}));
  EXPECT_EQ(ParametricHeading(3, 2, 1, 2, 3),
            (std::vector<std::string>{"Triangular Distribution computed from parameters in row2 of the RDL",
                                      "Lower bound =1", "Most likely observation =2", "Upper bound =3"}));
  EXPECT_EQ(ParametricHeading(5, 3, 1.5f, 0.25f, 9),
            (std::vector<std::string>{"Log-Normal Distribution computed from parameters in row3 of the RDL",
                                      "Mean =1.5", "Standard Deviation =0.25", "Upper bound =9"}));
  EXPECT_EQ(ParametricHeading(4, 3, 1, 2, 0)[0], "Normal Distribution computed from parameters in row3 of the RDL");

  common::RdfCounts counts;
  counts.NZeros = 20;
  counts.NNonZero = 70;
  counts.NFreqPairs = 3;
  counts.NLOD = 10;
  counts.LODValue = 0.01f;
  EXPECT_EQ(RdfHeading("APPLES.RDF", 4, counts),
            (std::vector<std::string>{"Distribution computed from RDF file APPLES.RDF as designated in row4 of the RDL",
                                      "TOTALZ =20", "TOTALNZ =70", "TOTALFREQ =3", "TOTALLOD =10  LODRES =0.01 ppm"}));
  // With more than one chemical the heading grows to six lines and the notice already starts at
  // index 3, so the positions of the plain heading no longer hold.
  counts.NChemicals = 2;
  const std::vector<std::string> cumulative = RdfHeading("C.RDF", 4, counts);
  ASSERT_EQ(cumulative.size(), 6u);
  EXPECT_EQ(cumulative[3],
            "This RDF file contains cumulative residue data for2 chemicals. Only the cumulative (total)");
  EXPECT_EQ(cumulative[5],
            "   cumulative analysis, the chemical-specific (component) residue amounts will be ignored.)");
}

TEST(DistReportTest, TheTableInItsColumns) {
  DistTable table;
  ParametricTable(1, 2, 6, 0, table);
  const std::vector<std::string> lines = CrLfLines(ComposeDistReport({"Heading"}, table));
  ASSERT_EQ(lines.size(), 1u + 4 + 101 + 2);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Random sampling values (RSV) from 0 to 1.00* and resulting residue values");
  EXPECT_EQ(lines[3], "    RSV,        Residue Val");
  EXPECT_EQ(lines[4], "    ---,        -----------");
  EXPECT_EQ(lines[5], "    0.00,        2 ");
  EXPECT_EQ(lines[6], "    0.01,        2.04 ");
  EXPECT_EQ(lines[104], "    0.99,        5.96 ");
  EXPECT_EQ(lines[105], "    1.00,        6 ");  // 5.9999995 in seven digits
  EXPECT_EQ(lines[106], "");
  EXPECT_EQ(lines[107], "*highest RSV is actually 0.9999999; 1.0 cannot be generated.");

  // Just above the limit of 1000, and in the last row only, so one high value is enough for the
  // warning.
  table[100] = 1000.5f;
  const std::vector<std::string> warned = CrLfLines(ComposeDistReport({}, table));
  ASSERT_EQ(warned.size(), 4u + 101 + 4);
  EXPECT_EQ(warned[104], "    1.00,        1000.5 ");
  EXPECT_EQ(warned[106],
            "WARNING!! The higher residue values derived from this distribution appear to be too high "
            "(>1000 ppm).");
  EXPECT_EQ(warned[107], "");
}

}  // namespace
}  // namespace dietary
