// The residue file listing: lines worked out column by column from the
// listing's layout (blanks counted as B(n)).
#include "acute/AcuteFileCommands.h"
#include "acute/reports/AcuteResidueListing.h"

#include <gtest/gtest.h>

#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

std::string B(size_t n) { return std::string(n, ' '); }

// Tables of one file, built row by row.
struct Tables {
  AcuteResidueData data;

  // Sets up empty tables for a file with the given number of distribution entries and of pointer
  // and ratio pairs per row. Rows and food forms are added afterwards with Row and Foodform.
  Tables(int16_t rdlEntries, int16_t pairs) {
    AcuteResidueTables& t = data.tables;
    t.g_ChemicalName = "Chlor";
    t.g_ResidueFileDate = "01-15-2024/09:30:00";
    t.g_NRdlEntries = rdlEntries;
    t.g_NPointerColumns = pairs;
    // Entries are stored under their own index, 0 to 500, so Entry can fill any slot without
    // resizing and leave gaps.
    data.rdl.g_RdlType.assign(501, 0);
    data.rdl.g_RdlParam.assign(501, {0, 0, 0, 0});
    data.rdl.g_RdlRdfName.assign(501, "");
    data.rdl.g_RdlComment.assign(501, "");
    AcuteCommodityTable& r = data.rows;
    // Rows are one-based. Every column gets an element for index 0, because the columns are
    // parallel and one that starts shorter would shift its values to the wrong row.
    r.g_RowCode = r.g_RowCropGroup = r.g_RowName = r.g_RowComment = {""};
    r.g_RowResidue = r.g_RowAdj1 = r.g_RowAdj2 = r.g_RowNFF = {0};
    r.g_RowRdlPointer = {PointerArray{}};
    r.g_RowRdlRatio = {RatioArray{}};
    AcuteFoodformTable& f = data.foodforms;
    f.g_FfCode = {0};
    f.g_FfDescription = f.g_FfComment = {""};
    f.g_FfResidue = f.g_FfAdj1 = f.g_FfAdj2 = {0};
    f.g_FfRdlPointer = {PointerArray{}};
    f.g_FfRdlRatio = {RatioArray{}};
  }

  // Fills one slot. Parameters are one-based too: {0, 0.01f, 0.1f, 0} means parameter 1 is .01 and
  // parameter 2 is .1. The number of entries is not counted here; it comes from the constructor
  // and has to agree with the calls made.
  void Entry(int slot, int16_t type, std::array<float, 4> param, std::string name = "", std::string comment = "") {
    const size_t s = static_cast<size_t>(slot);
    data.rdl.g_RdlType[s] = type;
    data.rdl.g_RdlParam[s] = param;
    data.rdl.g_RdlRdfName[s] = std::move(name);
    data.rdl.g_RdlComment[s] = std::move(comment);
    // The highest slot differs from the number of entries when there are gaps: slots 1, 3, 4 and 5
    // are 4 entries with a highest index of 5.
    if (slot > data.tables.g_HighestRDL) data.tables.g_HighestRDL = static_cast<int16_t>(slot);
  }

  // Appends one commodity to every column and counts it. nff is the number of food forms belonging
  // to the row: with 0 the row prints its own residue and factors, otherwise those numbers appear
  // on the food form lines. Both adjustment factors are 1.
  void Row(std::string code, std::string crop, std::string name, float residue, int nff, std::string comment = "",
           PointerArray pointers = {}, RatioArray ratios = {}) {
    AcuteCommodityTable& r = data.rows;
    r.g_RowCode.push_back(std::move(code));
    r.g_RowCropGroup.push_back(std::move(crop));
    r.g_RowName.push_back(std::move(name));
    r.g_RowComment.push_back(std::move(comment));
    r.g_RowResidue.push_back(residue);
    r.g_RowAdj1.push_back(1);
    r.g_RowAdj2.push_back(1);
    r.g_RowNFF.push_back(static_cast<float>(nff));
    r.g_RowRdlPointer.push_back(pointers);
    r.g_RowRdlRatio.push_back(ratios);
    ++data.tables.g_NCommodityRows;
  }

  // Appends a food form. It carries no reference to its commodity; the order of the calls and the
  // nff of the rows are what tie them together, so food forms must be added in the order of their
  // rows.
  void Foodform(int16_t code, std::string description, float residue, float adj1, std::string comment = "",
                PointerArray pointers = {}, RatioArray ratios = {}) {
    AcuteFoodformTable& f = data.foodforms;
    f.g_FfCode.push_back(code);
    f.g_FfDescription.push_back(std::move(description));
    f.g_FfComment.push_back(std::move(comment));
    f.g_FfResidue.push_back(residue);
    f.g_FfAdj1.push_back(adj1);
    f.g_FfAdj2.push_back(1);
    f.g_FfRdlPointer.push_back(pointers);
    f.g_FfRdlRatio.push_back(ratios);
  }

  // Company, version, file path and analysis date are fixed to match kHeader. The tests vary the
  // comment switch ("Y" or "N"), the body weight option, the two reference doses, passed as text,
  // and the comment of the run.
  std::string Compose(const std::string& comments, int16_t divide, const std::string& aRfD, const std::string& noel,
                      const std::string& comment = "") const {
    return ComposeResidueFileReport(ResidueListingInputs{data, "Acme", comments, "3.15", "05-10-a",
                                                         "c:\\res\\a.R08", divide, aRfD, noel, comment,
                                                         "02-03-2001"});
  }
};

// The version starts at column 60: 4 characters of "Acme" and 55 blanks come before it. The
// chemical is stored as "Chlor" and printed in capitals.
const std::string kHeader =
    "Acme" + B(55) + "Ver. 3.15, 05-10-a\r\n"
    "PELQ-VIVU Acute analysis for CHLOR\r\n"
    "Residue file name: c:\\res\\a.R08\r\n"
    "Analysis Date 02-03-2001             Residue file dated: 01-15-2024/09:30:00\r\n";
// Closes the block of reference dose and comment lines; ReferenceDoseLines cuts the listing at it.
const std::string kRule82 = std::string(82, '-') + "\r\n";
// The width of the food name column in the layouts that print comments.
const std::string kDashes31(31, '-');

// Without distribution entries the listing has neither the index table nor pointer columns.
// Residues start at column 50 on commodity and food form lines alike: 16 + 12 + 21 characters for
// the apple, 18 + 10 + 21 for " 101-Baked".
TEST(AcuteResidueListingTest, APlainFileWithComments) {
  Tables t(0, 1);
  // The seven-digit code is printed with a leading zero, as 01234567. The comment is longer than
  // its six-character column, so it is cut to "Field " and repeated in full on the next line.
  t.Row("1234567", "1", "Apple, fruit", 0.5f, 0, "Field trial 3");
  t.Row("02345678", "4AB", "Bean", 0, 1);
  // Belongs to Bean, whose nff is 1; the bean's own line therefore stops after the name.
  t.Foodform(101, "Baked", 1.25f, 1.5f, "short");
  // The doses and the run's comment are passed with blanks around them, which the expected lines
  // no longer have.
  EXPECT_EQ(t.Compose("Y", 1, " .05", " 5", "  Run one "),
            kHeader +
                "Reference dose: aRfD = .05 mg/kg bw/day  NOEL = 5 mg/kg bw/day\r\n"
                "Comment: Run one\r\n" +
                kRule82 +
                "  ORV   " + B(3) + "Crop" + B(34) + " Def Res  " + B(2) + " Adj.Factors " + B(2) + "Comment\r\n" +
                "  Code  " + B(3) + " Grp" + B(1) + " Food Name                     " + B(2) + "  (ppm)   " + B(2) +
                "  #1    #2   \r\n" +
                "----------" + B(1) + "----" + B(1) + kDashes31 + B(2) + "----------" + B(2) + "------ ------" +
                B(2) + "-------\r\n" +
                "01234567" + B(3) + "1" + B(4) + "Apple, fruit" + B(21) + "  0.500000" + B(2) + " 1.000" + B(1) +
                " 1.000" + "Field \r\n" +
                B(10) + "Full comment: Field trial 3\r\n" +
                "02345678" + B(3) + "4AB" + B(2) + "Bean\r\n" +
                B(18) + " 101-Baked" + B(21) + "  1.250000" + B(2) + " 1.500" + B(1) + " 1.000" + B(2) +
                "short\r\n");
}

// The layout with several pairs and without comments. Each pair takes 13 columns, and one whose
// pointer is 0 is left blank so that the next keeps its place under its heading.
TEST(AcuteResidueListingTest, AMonteCarloFileOfThreePairsWithoutComments) {
  Tables t(4, 3);
  // Slot 2 stays unused and has no line in the index table. Comments are switched off, so this
  // entry's own comment must not show up.
  t.Entry(1, 1, {0, 0.01f, 0.1f, 0}, "", "its comment");
  // A type of -1 is printed as distribution code 0, which sets it apart from an unused slot.
  t.Entry(3, -1, {0, 0.03f, 0, 0});
  // For this type the file name takes the place of the parameters.
  t.Entry(4, 6, {0, 0, 0, 0}, "Plain.RDF");
  t.Entry(5, 7, {0, 12, 0, 0});
  // Pairs 1 and 3 are used: pointer 1 with ratio 0.6 and pointer 4 with ratio 0.4. Pair 2 shows as
  // 13 blanks between them.
  t.Row("0101", "1", "Apple", 0.5f, 0, "not printed", {0, 1, 0, 4, 0, 0}, {0, 0.6f, 0, 0.4f, 0, 0});
  t.Row("0202", "2", "Pear", 0, 1);
  t.Foodform(101, "Raw", 1.25f, 1, "", {0, 2, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0});
  // With a body weight option of 0 the unit is mg/day, and an empty NOEL leaves the aRfD alone on
  // its line.
  EXPECT_EQ(t.Compose("N", 0, " .05", ""),
            kHeader + "Reference dose (aRfD) .05 mg/day\r\n" + kRule82 +
                "RDL indices and parameters for Monte Carlo Analysis:\r\n"
                "Index" + B(1) + "Dist" + B(1) + "Parameter #1" + B(11) + "Param #2" + B(4) + "Param #3" + B(4) +
                "Comment\r\n"
                "  #  " + B(1) + "Code" + B(1) + "\r\n"
                "-----" + B(1) + "----" + B(1) + "------------" + B(11) + "-----------" + B(1) + "-----------" +
                B(1) + "----------\r\n"
                "  1    1   " + " .01 " + B(18) + " .1 \r\n"
                "  3    0   " + " .03 \r\n"
                "  4    6   Plain.RDF\r\n"
                "  5    7   " + " 12 \r\n"
                "\r\n"
                "  ORV   " + B(3) + "Crop" + B(1) + "Food" + B(2) + " Def Res  " + B(1) + " Adj.Factors " + B(1) +
                "-------RDL Pointers and Ratios-------\r\n"
                "  Code  " + B(3) + " Grp" + B(1) + "Name" + B(2) + "  (ppm)   " + B(1) + "  #1     #2  " + B(1) +
                "P#1 Ratio#1  P#2 Ratio#2  P#3 Ratio#3\r\n"
                "----------" + B(1) + "----" + B(1) + "----" + B(2) + "----------" + B(1) + "------ ------" + B(1) +
                "--- -------  --- -------  --- -------\r\n"
                "0101" + B(7) + "1" + B(4) + "Apple\r\n" +
                B(22) + "  0.500000" + B(1) + " 1.000" + B(1) + " 1.000" + B(1) + "  1" + B(1) + "0.6000" + B(3) +
                B(4) + B(9) + "  4" + B(1) + "0.4000\r\n"
                "0202" + B(7) + "2" + B(4) + "Pear\r\n" +
                // The label reaches column 23: the numbers go to the next line.
                B(18) + " 101-Raw\r\n" +
                B(22) + "  1.250000" + B(1) + " 1.000" + B(1) + " 1.000" + B(1) + "  2" + B(1) + "1.0000" + B(3) +
                B(4) + B(9) + B(4) + "\r\n");
}

// With a single pair the ratio is not printed, just the pointer, which leaves room for the long
// food name and the comment.
TEST(AcuteResidueListingTest, AMonteCarloFileOfOnePairWithComments) {
  Tables t(1, 1);
  t.Entry(2, 5, {0, 0.02f, 0.01f, 0.5f}, "", "lognormal");
  // Six characters fill the comment column exactly, so no line with the full comment follows.
  t.Row("0303", "3", "Corn", 0.5f, 0, "abcdef", {0, 2, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0});
  t.Row("0404", "4", "Rice", 0, 1);
  t.Foodform(201, "Cooked", 0.1f, 1, "milled twice", {0, 2, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0});
  // One character more than fits: "sevenc" stands in the column and the whole comment below. The
  // row has no pointer, and its column stays blank so that the comment keeps its position.
  t.Row("0505", "5", "Oat", 2, 0, "sevench");
  EXPECT_EQ(t.Compose("Y", 0, "", " 5"),
            kHeader + "Reference dose (NOEL) 5 mg/day\r\n" + kRule82 +
                "RDL indices and parameters for Monte Carlo Analysis:\r\n"
                "Index" + B(1) + "Dist" + B(1) + "Parameter #1" + B(11) + "Param #2" + B(4) + "Param #3" + B(4) +
                "Comment\r\n"
                "  #  " + B(1) + "Code" + B(1) + "\r\n"
                "-----" + B(1) + "----" + B(1) + "------------" + B(11) + "-----------" + B(1) + "-----------" +
                B(1) + "----------\r\n"
                "  2    5   " + " .02 " + B(18) + " .01 " + B(7) + " .5 " + B(8) + "lognormal\r\n"
                "\r\n"
                "  ORV   " + B(3) + "Crop" + B(1) + "Food Name" + B(24) + " Def Res  " + B(2) + " Adj.Factors " +
                B(1) + "RDL" + B(2) + "Comment\r\n"
                "  Code  " + B(3) + " Grp" + B(34) + "  (ppm)   " + B(2) + "  #1     #2  " + B(1) + "Pntr\r\n"
                "----------" + B(1) + "----" + B(1) + kDashes31 + B(2) + "----------" + B(2) + "------ ------" +
                B(1) + "---" + B(2) + "-------\r\n"
                "0303" + B(7) + "3" + B(4) + "Corn" + B(29) + "  0.500000" + B(2) + " 1.000" + B(1) + " 1.000" +
                B(1) + "  2" + B(2) + "abcdef\r\n"
                "0404" + B(7) + "4" + B(4) + "Rice\r\n" +
                B(18) + " 201-Cooked" + B(20) + "  0.100000" + B(2) + " 1.000" + B(1) + " 1.000" + B(1) + "  2" +
                B(2) + "milled\r\n" +
                B(10) + "Full comment: milled twice\r\n"
                "0505" + B(7) + "5" + B(4) + "Oat" + B(30) + "  2.000000" + B(2) + " 1.000" + B(1) + " 1.000" +
                B(1) + B(5) + "sevenc\r\n"
                "    Full comment: sevench\r\n");
}

// Ratios have four decimals with 2 pairs and three with 5, where more pairs share the line.
TEST(AcuteResidueListingTest, RatioMasksByPairsAndCodesOfOtherLengths) {
  for (const auto& [pairs, ratio] : {std::pair<int16_t, const char*>{2, "1.0000"}, {5, "1.000"}}) {
    Tables t(1, pairs);
    t.Entry(1, -1, {0, 1, 0, 0});
    // A ten-character code is printed whole and followed by one blank instead of three, so the
    // crop group still starts at column 12.
    t.Row("1234567890", "1", "Long code", 1, 0, "", {0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1});
    const std::string listing = t.Compose("N", 1, "", "");
    EXPECT_NE(listing.find("1234567890" + B(1) + "1" + B(4) + "Long code\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find(B(1) + "  1" + B(1) + ratio), std::string::npos) << pairs;
  }
}

// Which of the two doses are printed, on how many lines and in which unit, depending on their text
// and the body weight option.
TEST(AcuteResidueListingTest, ReferenceDoseLines) {
  struct Case {
    int16_t divide;
    const char* aRfD;
    const char* noel;
    std::string lines;
  };
  // Two positive doses share one line. An aRfD of -1 puts each dose on a line of its own, and an
  // aRfD of 0 or a NOEL that is not a number gives no line at all. Without division by body weight
  // the shared line keeps the leading blank of " .05", hence the two blanks after the equals sign.
  const Case cases[] = {
      {1, " .05", " 5", "Reference dose: aRfD = .05 mg/kg bw/day  NOEL = 5 mg/kg bw/day\r\n"},
      {1, " .05", "", "Reference dose (aRfD) = .05 mg/kg bw/day\r\n"},
      {1, "-1", " 5", "Reference dose (aRfD) = -1 mg/kg bw/day\r\nReference dose (NOEL) = 5 mg/kg bw/day\r\n"},
      {0, " .05", " 5", "Reference dose: aRfD =  .05 mg/day  NOEL = 5 mg/day\r\n"},
      {0, " 0", "abc", ""},
  };
  for (const Case& c : cases) {
    Tables t(0, 1);
    const std::string listing = t.Compose("N", c.divide, c.aRfD, c.noel);
    // Compares exactly what lies between the fixed header and the rule, so an unexpected extra
    // line fails as well.
    EXPECT_EQ(listing.substr(kHeader.size(), listing.find(kRule82) - kHeader.size()), c.lines) << c.aRfD;
  }
}

// No residue file is opened first, just its name is set. The tables can thus come from nowhere but
// the call, which has to read the file before composing the listing.
TEST(WriteResidueFileReportTest, RereadsTheOpenFileAndWritesTheListing) {
  AcuteProgram p("");
  AcuteContext& c = *p.context;
  c.names.g_ResFl = p.Residues() + "Sample.R08";
  // This box supplies the aRfD and txtMOE the NOEL, as the dose line checked below shows.
  c.acuteForm.txtMOE2.SetText(" .05");
  c.acuteForm.txtMOE.SetText(" 5");
  c.options.g_DivideByBodyWeight = 1;
  ASSERT_TRUE(WriteResidueFileReport(c, kResidueListingFileName).ok());
  const std::string listing = p.installation.folder().Read(kResidueListingFileName);
  // The company name has 27 characters, and 27 + 32 = 59 puts the version at column 60, as in
  // kHeader.
  EXPECT_EQ(listing.substr(0, listing.find("\r\n")), "Synthetic Installation Inc." + B(32) + "Ver. 3.15, 05-10-a");
  EXPECT_NE(listing.find("Residue file name: " + p.Residues() + "Sample.R08\r\nAnalysis Date 02-03-2001 "),
            std::string::npos);
  EXPECT_NE(listing.find("Reference dose: aRfD = .05 mg/kg bw/day  NOEL = 5 mg/kg bw/day\r\n"), std::string::npos);
  // The rows read from the file remain in the context after the listing is written.
  EXPECT_EQ(c.residue.tables.g_NCommodityRows, 5);
}

}  // namespace
}  // namespace acute
