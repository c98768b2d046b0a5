/*
 * Composes the residue file listing as one text: heading, reference doses, comment, distribution
 * list, then the commodity rows with their food forms. Two facts select the layout, whether there
 * are distribution entries and how many pointer columns the tables have: plain, narrow with a
 * pointer column, or wide with two or more pairs. Headings and values are written by separate
 * methods with their own tab columns, so moving a column means changing both. The food forms of
 * all rows lie in one table, through which WriteRows keeps a running position.
 */
#include "acute/reports/AcuteResidueListing.h"

#include "common/AlignNumberText.h"
#include "common/MasterLists.h"
#include "common/RdlListing.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

constexpr const char* kResidueMask = "###.######";
constexpr const char* kFactorMask = "##.###";
constexpr const char* kPointerMask = "###";

std::string Masked(const char* mask, float v) { return common::AlignedNumber(mask, v); }

// The columns of pointer k and ratio k on a numbers line, by pairs per row.
struct PairColumns {
  // Pairs count from 1, so slot 0 is unused and six slots hold up to five pairs.
  int pointer[6];
  int ratio[6];
};
// Row Pairs() - 2 applies: three pairs take the second row, with pointers at 48, 61 and 74. Each
// ratio starts four columns after its pointer, which leaves room for a three-digit pointer and a
// blank.
const PairColumns kPairColumns[] = {
    {{0, 48, 61, 0, 0, 0}, {0, 52, 65, 0, 0, 0}},
    {{0, 48, 61, 74, 0, 0}, {0, 52, 65, 78, 0, 0}},
    {{0, 48, 59, 70, 81, 0}, {0, 52, 63, 74, 85, 0}},
    {{0, 48, 58, 68, 78, 88}, {0, 52, 62, 72, 82, 92}},
};

struct PairHeading {
  const char* title;
  const char* heading;
  const char* rule;
};
// Indexed like kPairColumns, from two pairs to five. The spacing inside these strings follows the
// columns given there, counted from column 48.
const PairHeading kPairHeadings[] = {
    {"RDL Pointers and Ratios", "P#1 Ratio#1  P#2 Ratio#2", "--- -------  --- -------"},
    {"-------RDL Pointers and Ratios-------", "P#1 Ratio#1  P#2 Ratio#2  P#3 Ratio#3",
     "--- -------  --- -------  --- -------"},
    {"-----------RDL Pointers and Ratios---------", "P#1 Rat #1 P#2 Rat #2 P#3 Rat #3 P#4 Rat #4",
     "--- ------ --- ------ --- ------ --- ------"},
    {"-------------RDL Pointers and Ratios-------------", "P#1 Rat#1 P#2 Rat#2 P#3 Rat#3 P#4 Rat#4 P#5 Rat#5",
     "--- ----- --- ----- --- ----- --- ----- --- -----"},
};

// The values a row prints, commodity or food form alike.
struct RowValues {
  float residue = 0;
  float adj1 = 0;
  float adj2 = 0;
  // Both pointers refer to arrays inside the residue tables; a RowValues owns neither and lives
  // only while its row is printed.
  const PointerArray* pointers = nullptr;
  const RatioArray* ratios = nullptr;
  std::string comment;
};

class Listing {
 public:
  // Comments print only when the setting is exactly "Y".
  explicit Listing(const ResidueListingInputs& in)
      : in_(in), t_(in.residue.tables), comments_(in.g_PrintCommentsYN == "Y") {}

  std::string Compose() {
    WriteHeader();
    WriteReferenceDoses();
    if (const std::string comment = strings::Trim(in_.commentText); !comment.empty())
      out_.TextLines("Comment: " + comment).EndLine();
    out_.Text(std::string(82, '-')).EndLine();
    if (MonteCarlo()) WriteDistributionList();
    WriteFoodHeadings();
    WriteRows();
    return out_.text();
  }

 private:
  // The presence of distribution entries decides, even when the tables have no pointer column.
  bool MonteCarlo() const { return t_.g_NRdlEntries != 0; }
  int Pairs() const { return t_.g_NPointerColumns; }
  bool Wide() const { return MonteCarlo() && Pairs() >= 2; }

  void WriteHeader() {
    out_.Text(in_.g_CompanyName).Tab(60).Text("Ver. " + in_.g_VersionText + ", " + in_.g_DataBaseVersionId).EndLine();
    out_.Text("PELQ-VIVU Acute analysis for " + strings::UpperCase(t_.g_ChemicalName)).EndLine();
    out_.Text("Residue file name: " + in_.g_ResFl).EndLine();
    out_.Text("Analysis Date " + in_.analysisDate + "             Residue file dated: " + t_.g_ResidueFileDate)
        .EndLine();
  }

  // The boxes count by the number their texts begin with.
  void WriteReferenceDoses() {
    // The number only decides whether a dose is shown; what prints is the text itself. It is
    // trimmed in the body-weight lines and left as it is in the mg/day lines, where its own blanks
    // set the spacing.
    const std::string& a = in_.aRfDText;
    const std::string& n = in_.noelText;
    const double aValue = numtext::LeadingNumber(a);
    const double nValue = numtext::LeadingNumber(n);
    // Two positive doses share one line. Otherwise each dose that is not 0 gets its own line, and
    // with both at 0 nothing is printed.
    const bool both = aValue > 0 && nValue > 0;
    if (in_.g_DivideByBodyWeight != 0) {
      const std::string units = " mg/kg bw/day";
      if (both) {
        out_.Text("Reference dose: aRfD = " + strings::Trim(a) + units + "  NOEL = " + strings::Trim(n) + units)
            .EndLine();
        return;
      }
      if (aValue != 0) out_.Text("Reference dose (aRfD) = " + strings::Trim(a) + units).EndLine();
      if (nValue != 0) out_.Text("Reference dose (NOEL) = " + strings::Trim(n) + units).EndLine();
      return;
    }
    if (both) {
      out_.Text("Reference dose: aRfD = " + a + " mg/day" + "  NOEL =" + n + " mg/day").EndLine();
      return;
    }
    if (aValue != 0) out_.Text("Reference dose (aRfD)" + a + " mg/day").EndLine();
    if (nValue != 0) out_.Text("Reference dose (NOEL)" + n + " mg/day").EndLine();
  }

  void WriteDistributionList() {
    const AcuteRdlTable& rdl = in_.residue.rdl;
    common::WriteRdlListingHeading(out_);
    // Entries count from 1, and the second condition stops the loop at the table's end should
    // g_HighestRDL lie beyond it.
    for (int i = 1; i <= t_.g_HighestRDL && static_cast<size_t>(i) < rdl.g_RdlType.size(); ++i) {
      const size_t slot = static_cast<size_t>(i);
      const int16_t type = rdl.g_RdlType[slot];
      // Unused entries are skipped but the others keep their index, the number that the rows'
      // pointers show, so the list can have gaps.
      if (type == 0) continue;
      const std::array<float, 4>& p = rdl.g_RdlParam[slot];
      // A library index (type 7) prints as its index, code and the
      // library record it names.
      out_.Tab(2).Text(numtext::LeadingBlankText(i));
      // Type -1 is listed as 0. It is not the stored type 0, which never gets this far.
      out_.Tab(8).Text(type == -1 ? "0" : std::to_string(type));
      out_.Tab(12);
      if (type == 6) {
        out_.Text(rdl.g_RdlRdfName[slot]);
      } else {
        out_.Number(p[1]);
      }
      // Type 1 shows two parameters and types 2 to 5 show three. Type -1 shows just the first, and
      // type 6 a file name in its place.
      if (type >= 1 && type <= 5) out_.Tab(35).Number(p[2]);
      if (type >= 2 && type <= 5) out_.Tab(47).Number(p[3]);
      if (comments_ && !rdl.g_RdlComment[slot].empty()) out_.Tab(59).Text(rdl.g_RdlComment[slot]);
      out_.EndLine();
    }
    out_.EndLine();
  }

  void WriteFoodHeadings() {
    const std::string rule31(31, '-');
    if (!MonteCarlo()) {
      out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(50).Text(" Def Res  ").Tab(62).Text(" Adj.Factors ");
      if (comments_) out_.Tab(77).Text("Comment");
      out_.EndLine();
      out_.Text("  Code  ").Tab(12).Text(" Grp").Tab(17).Text(" Food Name                     ").Tab(50);
      out_.Text("  (ppm)   ").Tab(62).Text("  #1    #2   ").EndLine();
      out_.Text("----------").Tab(12).Text("----").Tab(17).Text(rule31).Tab(50).Text("----------").Tab(62);
      out_.Text("------ ------");
      if (comments_) out_.Tab(77).Text("-------");
      out_.EndLine();
      return;
    }
    // This heading has the pointer column even when the tables have none; WriteNarrowValues then
    // writes two blanks instead of a pointer.
    if (!Wide()) {
      out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(17).Text("Food Name").Tab(50).Text(" Def Res  ").Tab(62);
      out_.Text(" Adj.Factors ").Tab(76).Text("RDL");
      if (comments_) out_.Tab(81).Text("Comment");
      out_.EndLine();
      out_.Text("  Code  ").Tab(12).Text(" Grp").Tab(50).Text("  (ppm)   ").Tab(62).Text("  #1     #2  ");
      out_.Tab(76).Text("Pntr").EndLine();
      out_.Text("----------").Tab(12).Text("----").Tab(17).Text(rule31).Tab(50).Text("----------").Tab(62);
      out_.Text("------ ------").Tab(76).Text("---");
      if (comments_) out_.Tab(81).Text("-------");
      out_.EndLine();
      return;
    }
    // Beyond five pairs the pairs have no heading.
    const PairHeading h = Pairs() <= 5 ? kPairHeadings[Pairs() - 2] : PairHeading{"", "", ""};
    out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(17).Text("Food").Tab(23).Text(" Def Res  ").Tab(34);
    out_.Text(" Adj.Factors ").Tab(48).Text(h.title).EndLine();
    out_.Text("  Code  ").Tab(12).Text(" Grp").Tab(17).Text("Name").Tab(23).Text("  (ppm)   ").Tab(34);
    out_.Text("  #1     #2  ").Tab(48).Text(h.heading).EndLine();
    out_.Text("----------").Tab(12).Text("----").Tab(17).Text("----").Tab(23).Text("----------").Tab(34);
    out_.Text("------ ------").Tab(48).Text(h.rule).EndLine();
  }

  // A name of 32 characters starting at column 17 ends at column 48, just short of the residue at
  // column 50 in the narrow layouts.
  void WriteFoodLine(size_t j) {
    const AcuteCommodityTable& r = in_.residue.rows;
    out_.Tab(1).Text(common::NormalCommodityCode(r.g_RowCode[j])).Tab(12).Text(r.g_RowCropGroup[j]);
    out_.Tab(17).Text(r.g_RowName[j].substr(0, 32));
  }

  // Residue and factors at 50, 62 and 69, pointer 1 at 76 (two blanks
  // without pointer columns), the short comment at `commentColumn` and the
  // full one on a line of its own when longer than six characters.
  void WriteNarrowValues(const RowValues& v, int commentColumn, bool foodform) {
    out_.Tab(50).Text(Masked(kResidueMask, v.residue)).Tab(62).Text(Masked(kFactorMask, v.adj1));
    out_.Tab(69).Text(Masked(kFactorMask, v.adj2));
    if (MonteCarlo()) {
      // Pointer 1 is read only when there is exactly one pair; this method does not run for two or
      // more.
      if (Pairs() == 1) {
        out_.Tab(76).Text(PointerText(v, 1));
      } else {
        out_.Text("  ");
      }
    }
    if (!comments_) {
      out_.EndLine();
      return;
    }
    out_.Tab(commentColumn).Text(v.comment.substr(0, 6)).EndLine();
    if (v.comment.size() < 7) return;
    if (MonteCarlo() && !foodform) {
      out_.Text("    Full comment: " + v.comment).EndLine();
    } else {
      out_.Tab(11).Text("Full comment: " + v.comment).EndLine();
    }
  }

  // Pointer 0 means no distribution and prints as nothing, not as a zero.
  std::string PointerText(const RowValues& v, int k) const {
    const int16_t pointer = (*v.pointers)[static_cast<size_t>(k)];
    return pointer == 0 ? "" : common::AlignedNumber(kPointerMask, int64_t{pointer});
  }
  // The pointer decides here too, so a ratio stored beside pointer 0 stays hidden.
  std::string RatioText(const RowValues& v, int k) const {
    if ((*v.pointers)[static_cast<size_t>(k)] == 0) return "";
    // With five pairs the next pointer starts six columns after the ratio, so a mask of six would
    // touch it; the shorter one leaves a blank. With four pairs the distance is seven.
    return Masked(Pairs() == 5 ? "#.###" : "#.####", (*v.ratios)[static_cast<size_t>(k)]);
  }

  // Residue and factors at 23, 34 and 41, then the pairs; the comment on a
  // line of its own at `commentColumn`.
  void WriteWideValues(const RowValues& v, int commentColumn) {
    out_.Tab(23).Text(Masked(kResidueMask, v.residue)).Tab(34).Text(Masked(kFactorMask, v.adj1));
    out_.Tab(41).Text(Masked(kFactorMask, v.adj2));
    // Valid for two to five pairs only. Wide() ensures the lower limit, and WriteRows passes over
    // tables with more than five before any values are written.
    const PairColumns& columns = kPairColumns[Pairs() - 2];
    for (int k = 1; k <= Pairs(); ++k) {
      out_.Tab(columns.pointer[k]).Text(PointerText(v, k));
      out_.Tab(columns.ratio[k]).Text(RatioText(v, k));
    }
    out_.EndLine();
    if (comments_ && !strings::Trim(v.comment).empty())
      out_.Tab(commentColumn).Text("Comment: " + v.comment).EndLine();
  }

  void WriteRows() {
    const AcuteCommodityTable& r = in_.residue.rows;
    const AcuteFoodformTable& f = in_.residue.foodforms;
    // Position of the current row's first food form, from 1. Rows with 2, 0 and 3 food forms take
    // entries 1 to 2, none, and 3 to 5, so every path through the loop must advance it by nff.
    size_t foodform = 1;
    for (int row = 1; row <= t_.g_NCommodityRows && static_cast<size_t>(row) < r.g_RowCode.size(); ++row) {
      const size_t j = static_cast<size_t>(row);
      const size_t nff = static_cast<size_t>(r.g_RowNFF[j]);
      // Beyond five pairs there is no column layout: rows with food forms print their food line
      // alone, and rows without any print nothing.
      if (MonteCarlo() && Pairs() > 5) {
        if (nff != 0) {
          WriteFoodLine(j);
          out_.EndLine();
        }
        foodform += nff;
        continue;
      }
      // A row without food forms carries the residue and factors itself; otherwise they come from
      // its food forms and the row is just their heading.
      if (nff == 0) {
        WriteCommodityValues(j);
        continue;
      }
      WriteFoodLine(j);
      out_.EndLine();
      for (size_t i = foodform; i < foodform + nff && i < f.g_FfCode.size(); ++i) WriteFoodform(i);
      foodform += nff;
    }
  }

  void WriteCommodityValues(size_t j) {
    const AcuteCommodityTable& r = in_.residue.rows;
    const RowValues v{r.g_RowResidue[j], r.g_RowAdj1[j], r.g_RowAdj2[j], &r.g_RowRdlPointer[j],
                      &r.g_RowRdlRatio[j], r.g_RowComment[j]};
    WriteFoodLine(j);
    if (!MonteCarlo()) {
      WriteNarrowValues(v, 75, false);
    } else if (!Wide()) {
      WriteNarrowValues(v, 81, false);
    } else {
      // The wide values start at column 23, inside the food name, so they go on a line of their
      // own.
      out_.EndLine();
      WriteWideValues(v, 11);
    }
  }

  // Food forms follow the same choice of layout as commodity rows, but in the wide one no line end
  // is written between label and values. With four or five pairs the label starts two columns
  // further left.
  void WriteFoodform(size_t i) {
    const AcuteFoodformTable& f = in_.residue.foodforms;
    const RowValues v{f.g_FfResidue[i], f.g_FfAdj1[i], f.g_FfAdj2[i], &f.g_FfRdlPointer[i], &f.g_FfRdlRatio[i],
                      f.g_FfComment[i]};
    const std::string label = numtext::LeadingBlankText(f.g_FfCode[i]) + "-" + f.g_FfDescription[i];
    if (!Wide()) {
      out_.Tab(19).Text(label);
      WriteNarrowValues(v, MonteCarlo() ? 81 : 77, true);
      return;
    }
    out_.Tab(Pairs() <= 3 ? 19 : 17).Text(label);
    WriteWideValues(v, 13);
  }

  const ResidueListingInputs& in_;
  const AcuteResidueTables& t_;
  const bool comments_;
  files::PrintWriter out_;
};

}  // namespace

// Compose appends to the listing's writer and never clears it, so each report gets a new Listing.
// It keeps a reference to the inputs, which outlive it here.
std::string ComposeResidueFileReport(const ResidueListingInputs& in) { return Listing(in).Compose(); }

}  // namespace acute
