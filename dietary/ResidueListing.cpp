#include "dietary/ResidueListing.h"

#include <array>
#include <string_view>

#include "common/AlignNumberText.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

// Masks of the commodity table: every value of a column gets the same width
// and number of decimals once aligned to the mask's point.
constexpr std::string_view kResidueMask = "###.######";
constexpr std::string_view kFactorMask = "##.###";
constexpr std::string_view kPointerMask = "###";
constexpr std::string_view kRatioMask = "#.####";
constexpr std::string_view kRatioMaskFivePairs = "#.###";  // five pairs leave no room for 4 decimals

// The header line of file and chemical holds both only when they leave the
// chemical name room to end at column 79.
constexpr size_t kOneLineNameLength = 60;
constexpr int kChemicalEndColumn = 70;  // "Chemical: " is 10 wide, so the name ends at 79

constexpr std::string_view kNhanesNameMarker = "~^~";

// What sets the two listings apart besides the version id and the chemical
// name: the code column is 2 wider in NHANES (10-digit codes), which moves
// every later column of the commodity table.
struct ListingVariant {
  int columnShift;
  std::array<const char*, 3> codeHeading;
};
constexpr ListingVariant kCsfiiVariant{0, {"  ORV   ", "  Code  ", "--------"}};
constexpr ListingVariant kNhanesVariant{2, {"   ORV    ", "   Code   ", "----------"}};

// A field of the commodity table header, at its CSFII column; some stand
// only when comments are listed.
struct HeadingField {
  int column;
  const char* text;
  bool commentsOnly = false;
};
constexpr const char* kNameRule = "-------------------------------";

enum class Layout {
  kA,  // no pointer columns
  kB,  // pointer 1 alone
  kC,  // two to five pointer/ratio pairs on a second line
};

// Headings and columns of the pointer/ratio pairs of layout C, by pair
// count (CSFII columns).
struct PairLayout {
  const char* title;
  const char* names;
  const char* rule;
  std::array<std::array<int, 2>, kPointerPairs> columns;  // pointer, ratio of pairs 1..k
};
constexpr std::array<PairLayout, 4> kPairLayouts = {{
    {"RDL Pointers and Ratios", "P#1 Ratio#1  P#2 Ratio#2", "--- -------  --- -------",
     {{{46, 50}, {59, 63}}}},
    {"-------RDL Pointers and Ratios-------", "P#1 Ratio#1  P#2 Ratio#2  P#3 Ratio#3",
     "--- -------  --- -------  --- -------", {{{46, 50}, {59, 63}, {72, 76}}}},
    {"-----------RDL Pointers and Ratios---------", "P#1 Rat #1 P#2 Rat #2 P#3 Rat #3 P#4 Rat #4",
     "--- ------ --- ------ --- ------ --- ------", {{{46, 50}, {57, 61}, {68, 72}, {79, 83}}}},
    {"-------------RDL Pointers and Ratios-------------",
     "P#1 Rat#1 P#2 Rat#2 P#3 Rat#3 P#4 Rat#4 P#5 Rat#5",
     "--- ----- --- ----- --- ----- --- ----- --- -----",
     {{{46, 50}, {56, 60}, {66, 70}, {76, 80}, {86, 90}}}},
}};

/// True when index i lies inside every one of the tables.
template <typename... Tables>
bool InTables(int i, const Tables&... tables) {
  return i >= 1 && ((static_cast<size_t>(i) < tables.size()) && ...);
}

bool HasCommodity(const ResidueListingInputs& in, int c) {
  const common::Catalogue& k = in.catalogue;
  const ResidueDataSet& d = in.data;
  return InTables(c, k.g_CommodityCode, k.g_CommodityCropGroup, k.g_CommodityName, k.g_CommodityFirstFF,
                  d.g_CommodityResidue, d.g_CommodityAdj1, d.g_CommodityAdj2, d.g_CommodityNFF,
                  d.g_CommodityComment, d.g_CommodityRdlPointer, d.g_CommodityRdlRatio);
}

bool HasFoodform(const ResidueDataSet& d, int f) {
  return InTables(f, d.g_FoodformCode, d.g_FoodformResidue, d.g_FoodformAdj1, d.g_FoodformAdj2,
                  d.g_FoodformComment, d.g_FoodformRdlPointer, d.g_FoodformRdlRatio);
}

bool IsIncluded(const ResidueDataSet& d, int c) {
  return d.g_CommodityNFF[c] >= 1 || d.g_CommodityResidue[c] > 0;
}

bool IsCropGroupOrder(int16_t order) { return order == 5 || order == 6; }
bool IsIncludedOnlyOrder(int16_t order) { return order == 3 || order == 4 || order == 6; }

// Display positions 1..N of the code order (orders 1 and 3) or of the
// alphabetical order (all others).
std::vector<int16_t> DisplayOrder(const ResidueListingInputs& in) {
  const int16_t order = in.PrintOrder;
  const bool byCode = order == 1 || order == 3 || order < 1 || order > 6;
  const std::vector<int16_t>& positions = byCode ? in.catalogue.g_CodeOrder : in.catalogue.g_AlphaOrder;
  std::vector<int16_t> commodities;
  for (int p = 1; p <= in.support.g_NCommodities && static_cast<size_t>(p) < positions.size(); ++p) {
    if (HasCommodity(in, positions[p])) commodities.push_back(positions[p]);
  }
  return commodities;
}

bool InCropGroup(const common::CropGroupMembership& g_CatNo, int c, int g) {
  if (static_cast<size_t>(c) >= g_CatNo.slots.size()) return false;
  const int count = g_CatNo.at(0, c);
  for (int slot = 1; slot <= count && slot <= 3; ++slot) {
    if (g_CatNo.at(slot, c) == g) return true;
  }
  return false;
}

std::vector<int16_t> ByCropGroup(const common::Catalogue& k, const std::vector<int16_t>& alphabetical) {
  std::vector<int16_t> commodities;
  for (int g = 1; g <= k.g_NCropGroups && static_cast<size_t>(g) < k.g_CropGroupInAll.size(); ++g) {
    if (k.g_CropGroupInAll[g] == 0) continue;
    for (int16_t c : alphabetical) {
      if (InCropGroup(k.g_CatNo, c, g)) commodities.push_back(c);
    }
  }
  return commodities;
}

std::string ChemicalNameToPrint(const ResidueListingInputs& in) {
  const std::string& name = in.data.g_ChemicalName;
  if (in.support.g_DataSetFlag == 0) return name;
  return name.substr(0, name.find(kNhanesNameMarker));
}

const std::string& VersionId(const ResidueListingInputs& in) {
  return in.support.g_DataSetFlag == 0 ? in.support.g_DataBaseVersionId : in.data.g_FileVersionBase;
}

std::string GeneralText(float v) { return numtext::LeadingBlankText(v); }
std::string FieldText(float v) { return GeneralText(v) + " "; }

std::string Masked(std::string_view mask, float v) { return common::AlignedNumber(mask, v); }
std::string MaskedPointer(int16_t v) {
  return common::AlignNumberText(kPointerMask, numtext::FormatMask(v, kPointerMask));
}

// The residue distribution list: heading, one line per defined slot in
// fixed columns, an empty line.
void WriteRdlListing(files::PrintWriter& out, const ResidueDataSet& d, bool comments) {
  if (d.g_NRdlEntries == 0) return;
  out.Text("RDL indices and parameters for Monte Carlo Analysis:").EndLine();
  out.Text("Index").Tab(7).Text("Dist").Tab(12).Text("Parameter #1").Tab(32).Text("Param #2");
  out.Tab(42).Text("Param #3");
  if (comments) out.Tab(52).Text("Comment");
  out.EndLine();
  out.Text("  #  ").Tab(7).Text("Code").EndLine();
  out.Text("-----").Tab(7).Text("----").Tab(12).Text("------------").Tab(32).Text("--------");
  out.Tab(42).Text("--------");
  if (comments) out.Tab(52).Text("-------");
  out.EndLine();
  for (int slot = 1; slot <= kRdlSlots; ++slot) {
    if (!InTables(slot, d.g_RdlType, d.g_RdlParam, d.g_RdlFileName, d.g_RdlComment)) break;
    if (d.g_RdlType[slot] == 0) continue;
    const int16_t type = d.g_RdlType[slot];
    const std::array<float, 4>& p = d.g_RdlParam[slot];
    // The single value is type 0 to the user (the list window shows it so);
    // -1 only marks it in the stored file.
    const int nParams = type == -1 ? 1 : type == 1 ? 2 : (type >= 2 && type <= 5) ? 3 : 0;
    if (nParams > 0) {
      out.Tab(2).Text(numtext::LeadingBlankText(slot));
      out.Tab(8).Text(type == -1 ? "0" : numtext::ShortText(type));
      out.Tab(12).Text(FieldText(p[1]));
      if (nParams >= 2) out.Tab(32).Text(FieldText(p[2]));
      if (nParams >= 3) out.Tab(42).Text(FieldText(p[3]));
    } else if (type == 6) {
      out.Tab(2).Text(numtext::LeadingBlankText(slot)).Tab(8).Text("6").Tab(12).Text(d.g_RdlFileName[slot]);
    }
    // Library-index slots (type 7) have no field layout: only their comment.
    if (comments && !d.g_RdlComment[slot].empty()) out.Tab(52).Text(d.g_RdlComment[slot]);
    out.EndLine();
  }
  out.EndLine();
}

// The values printed on a commodity or food-form row.
struct RowValues {
  float residue;
  float adj1;
  float adj2;
  const PointerArray& pointers;
  const RatioArray& ratios;
  const std::string& comment;
};

class ListingComposer {
 public:
  explicit ListingComposer(const ResidueListingInputs& in)
      : in_(in),
        d_(in.data),
        variant_(in.support.g_DataSetFlag == 0 ? kCsfiiVariant : kNhanesVariant),
        comments_(in.setup.g_PrintCommentsYN == "Y") {
    const int pairs = d_.g_NPointerColumns > kPointerPairs ? kPointerPairs : d_.g_NPointerColumns;
    if (d_.g_NRdlEntries < 1 || pairs < 1) {
      layout_ = Layout::kA;
    } else if (pairs == 1) {
      layout_ = Layout::kB;
    } else {
      layout_ = Layout::kC;
      pairs_ = &kPairLayouts[pairs - 2];
      nPairs_ = pairs;
      ratioMask_ = pairs == kPointerPairs ? kRatioMaskFivePairs : kRatioMask;
    }
  }

  std::string Compose() {
    const std::vector<int16_t> commodities = ListedCommodities(in_);
    WriteHeaderBlock(ChemicalNameToPrint(in_));
    WriteRdlSection();
    WriteUnassignedNote();
    WriteTableHeader();
    for (int16_t c : commodities) WriteCommodityBlock(c);
    return out_.text();
  }

 private:
  // ---- header block

  void WriteHeaderBlock(const std::string& chemical) {
    const std::string& file = d_.g_ResidueFileName;
    out_.Text("Filename: ").Text(file);
    if (file.size() + chemical.size() < kOneLineNameLength) {
      out_.Tab(kChemicalEndColumn - static_cast<int>(chemical.size()));
    } else {
      out_.EndLine();
    }
    out_.Text("Chemical: ").Text(chemical).EndLine();
    out_.Text("RfD(Chronic):").Text(GeneralText(d_.g_RfDChronic));
    out_.Text(" mg/kg bw/day  NOEL(Chronic):").Text(GeneralText(d_.g_NOELChronic)).Text(" mg/kg bw/day");
    out_.EndLine();
    out_.Text("RfD(Acute):").Text(GeneralText(d_.g_RfDAcute));
    out_.Text(" mg/kg bw/day  NOEL(Acute): ").Text(GeneralText(d_.g_NOELAcute)).Text(" mg/kg bw/day");
    if (d_.g_QStar != 0) out_.Text(" Q*=").Text(GeneralText(d_.g_QStar));
    out_.EndLine();
    out_.Text("Date created/last modified: ").Text(d_.g_ResidueFileDate);
    out_.Tab(55).Text("Program ver. ").Text(in_.g_VersionText).Text(", ").Text(VersionId(in_)).EndLine();
    // The file's own comment is documentation of the file, listed whatever
    // the comment setting says.
    if (!d_.g_ResidueComment.empty()) out_.Text("Comment: ").Text(d_.g_ResidueComment).EndLine();
    out_.Text(std::string(83, '-')).EndLine();
  }

  void WriteRdlSection() { WriteRdlListing(out_, d_, comments_); }

  void WriteUnassignedNote() {
    if (d_.g_NRdlEntries < 1 || d_.g_NPointerColumns != 0) return;
    out_.EndLine();
    out_.Text("Note: No residue distributions have been assigned to Commodities/FoodForms below").EndLine();
    out_.EndLine();
  }

  // ---- commodity table

  /// Moves to a column of the commodity table, given in CSFII numbering.
  files::PrintWriter& At(int column) { return out_.Tab(column == 1 ? 1 : column + variant_.columnShift); }

  void WriteTableHeader() {
    for (const std::vector<HeadingField>& line : TableHeading()) {
      for (const HeadingField& field : line) {
        if (!field.commentsOnly || comments_) At(field.column).Text(field.text);
      }
      out_.EndLine();
    }
  }

  /// The three header lines of the layout, field by field.
  std::array<std::vector<HeadingField>, 3> TableHeading() const {
    const std::array<const char*, 3>& code = variant_.codeHeading;
    switch (layout_) {
      case Layout::kA:
        return {{{{1, code[0]}, {10, "Crop"}, {48, " Def Res  "}, {60, " Adj.Factors "}, {75, "Comment", true}},
                 {{1, code[1]}, {10, " Grp"}, {15, " Commodity Name                "}, {48, "  (ppm)   "},
                  {60, "  #1    #2   "}},
                 {{1, code[2]}, {10, "----"}, {15, kNameRule}, {48, "----------"}, {60, "------ ------"},
                  {75, "-------", true}}}};
      case Layout::kB:
        return {{{{1, code[0]}, {10, "Crop"}, {15, "Commodity Name"}, {48, " Def Res  "}, {60, " Adj.Factors "},
                  {74, "RDL"}, {79, "Comment", true}},
                 {{1, code[1]}, {10, " Grp"}, {48, "  (ppm)   "}, {60, "  #1     #2  "}, {74, "Pntr"}},
                 {{1, code[2]}, {10, "----"}, {15, kNameRule}, {48, "----------"}, {60, "------ ------"},
                  {74, "---"}, {79, "-------", true}}}};
      case Layout::kC:
        break;
    }
    return {{{{1, code[0]}, {10, "Crop"}, {15, "Comm"}, {21, " Def Res  "}, {32, " Adj.Factors "},
              {46, pairs_->title}},
             {{1, code[1]}, {10, " Grp"}, {15, "Name"}, {21, "  (ppm)   "}, {32, "  #1     #2  "},
              {46, pairs_->names}},
             {{1, code[2]}, {10, "----"}, {15, "----"}, {21, "----------"}, {32, "------ ------"},
              {46, pairs_->rule}}}};
  }

  void WriteCommodityBlock(int c) {
    if (d_.g_CommodityNFF[c] != 0) {
      WriteCommodityTitle(c);
      out_.EndLine();
      const int first = in_.catalogue.g_CommodityFirstFF[c];
      for (int f = first; f < first + d_.g_CommodityNFF[c]; ++f) {
        if (HasFoodform(d_, f)) WriteFoodformBlock(f);
      }
      return;
    }
    const RowValues values{d_.g_CommodityResidue[c],   d_.g_CommodityAdj1[c],      d_.g_CommodityAdj2[c],
                           d_.g_CommodityRdlPointer[c], d_.g_CommodityRdlRatio[c], d_.g_CommodityComment[c]};
    WriteCommodityTitle(c);
    switch (layout_) {
      case Layout::kA:
        WriteWideRowValues(values);
        WriteFullComment(values.comment, "Full comment: ", 11);
        break;
      case Layout::kB:
        WriteWideRowValues(values);
        // Column 1 in both variants: the prefix's own blanks indent it.
        WriteFullComment(values.comment, "    Full comment: ", 1);
        break;
      case Layout::kC:
        out_.EndLine();
        WritePairRowValues(values);
        WriteCommentLine(values.comment, 11);
        break;
    }
  }

  /// Code, crop-group code and name (first 32 characters) of a commodity.
  void WriteCommodityTitle(int c) {
    const common::Catalogue& k = in_.catalogue;
    At(1).Text(k.g_CommodityCode[c]);
    At(10).Text(k.g_CommodityCropGroup[c]);
    At(15).Text(std::string_view(k.g_CommodityName[c]).substr(0, 32));
  }

  void WriteFoodformBlock(int f) {
    const RowValues values{d_.g_FoodformResidue[f],   d_.g_FoodformAdj1[f],      d_.g_FoodformAdj2[f],
                           d_.g_FoodformRdlPointer[f], d_.g_FoodformRdlRatio[f], d_.g_FoodformComment[f]};
    const std::string code = numtext::LeadingBlankText(d_.g_FoodformCode[f]);
    if (layout_ == Layout::kC) {
      At(17).Text(code);
      WritePairRowValues(values);
      WriteCommentLine(values.comment, 13);
      return;
    }
    const std::string digits = numtext::ShortText(d_.g_FoodformCode[f]);
    At(17).Text(code).Text("-").Text(common::DescribeFoodForm(in_.catalogue, digits));
    WriteWideRowValues(values);
    WriteFullComment(values.comment, "Full comment: ", 11);
  }

  /// Residue and factors of layouts A and B, pointer 1 in layout B, the
  /// comment's first 6 characters; ends the line.
  void WriteWideRowValues(const RowValues& v) {
    At(48).Text(Masked(kResidueMask, v.residue));
    At(60).Text(Masked(kFactorMask, v.adj1));
    At(67).Text(Masked(kFactorMask, v.adj2));
    if (layout_ == Layout::kB) At(74).Text(PointerText(v, 1));
    if (comments_) At(layout_ == Layout::kB ? 79 : 75).Text(std::string_view(v.comment).substr(0, 6));
    out_.EndLine();
  }

  /// The comment line that follows a row whose comment did not fit its 6
  /// characters.
  void WriteFullComment(const std::string& comment, std::string_view prefix, int column) {
    if (!comments_ || comment.size() < 7) return;
    At(column).Text(prefix).Text(comment).EndLine();
  }

  /// Line 2 of a commodity, or the food-form line, of layout C; ends the line.
  void WritePairRowValues(const RowValues& v) {
    At(21).Text(Masked(kResidueMask, v.residue));
    At(32).Text(Masked(kFactorMask, v.adj1));
    At(39).Text(Masked(kFactorMask, v.adj2));
    for (int i = 1; i <= nPairs_; ++i) {
      const bool used = v.pointers[i] != 0;
      At(pairs_->columns[i - 1][0]).Text(PointerText(v, i));
      At(pairs_->columns[i - 1][1]).Text(used ? Masked(ratioMask_, v.ratios[i]) : "");
    }
    out_.EndLine();
  }

  static std::string PointerText(const RowValues& v, int i) {
    return v.pointers[i] != 0 ? MaskedPointer(v.pointers[i]) : "";
  }

  /// The comment of layout C on a line of its own, when it holds more than
  /// blanks.
  void WriteCommentLine(const std::string& comment, int column) {
    if (!comments_ || strings::Trim(comment).empty()) return;
    At(column).Text("Comment: ").Text(comment).EndLine();
  }

  const ResidueListingInputs& in_;
  const ResidueDataSet& d_;
  const ListingVariant& variant_;
  const bool comments_;
  Layout layout_ = Layout::kA;
  const PairLayout* pairs_ = nullptr;
  int nPairs_ = 0;
  std::string_view ratioMask_ = kRatioMask;
  files::PrintWriter out_;
};

}  // namespace

std::vector<int16_t> ListedCommodities(const ResidueListingInputs& in) {
  std::vector<int16_t> commodities = DisplayOrder(in);
  if (IsCropGroupOrder(in.PrintOrder)) commodities = ByCropGroup(in.catalogue, commodities);
  if (!IsIncludedOnlyOrder(in.PrintOrder)) return commodities;
  std::vector<int16_t> included;
  for (int16_t c : commodities) {
    if (IsIncluded(in.data, c)) included.push_back(c);
  }
  return included;
}

std::string ComposeResidueListing(const ResidueListingInputs& in) { return ListingComposer(in).Compose(); }

files::Status WriteResidueListing(const ResidueListingInputs& in) {
  const std::string text = ComposeResidueListing(in);
  files::AtomicFile file;
  files::Status status = file.Open(kResidueListingFileName);
  if (!status.ok()) return status;
  file.Write(text);  // a failure is kept and returned by Commit()
  return file.Commit();
}

std::string ComposeRdlListing(const ResidueDataSet& data) {
  files::PrintWriter out;
  WriteRdlListing(out, data, true);
  return out.text();
}

}  // namespace dietary
