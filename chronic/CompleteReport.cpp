/*
 * Lays out one subpopulation's full contribution table as fixed-column text. CompleteWriter goes
 * through the crop groups that have rows, works out each line's exposure and endpoint values,
 * prints them and adds them to the group's running subtotal. The page position is the line counter
 * in the report data, so lines written must be counted before the next page test reads it.
 * Food-form rows are composed apart first, because the page tests need their height.
 * PrintCompleteHeader also stores the column rule that subtotals print, so a group's heading has
 * to come before its subtotal.
 */
#include "chronic/CompleteReport.h"

#include "chronic/ChronicReport.h"
#include "chronic/ChronicTables.h"
#include "chronic/ReportMasks.h"
#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace chronic {

namespace {

// Columns of the number items by endpoint.
struct Columns {
  int residue, factor1, factor2, exposure;
};
// The codes that reach the last line print two values after the exposure instead of one, so their
// columns start further left: the residue stands at 26, against 31 for the reference-dose codes
// and 29 for "Q".
Columns ColumnsOf(const std::string& code) {
  if (ReferenceDoseOnly(code)) return {31, 43, 50, 57};
  if (code == "Q") return {29, 41, 48, 55};
  return {26, 38, 45, 52};
}

// The exposure of a line and what the endpoint makes of it.
struct LineValues {
  float exposure = 0;
  float percent = 0;       // of the RfD or PAD
  float percentNoel = 0;
  float margin = 0;        // 0 without exposure
  float risk = 0;
};

// The sums of a crop group: the percents are the sums of the lines'.
struct Subtotal {
  // No margin is kept because margins do not add up. With a NOEL of 10, two lines of exposure 0.1
  // have margins of 100 each, but the group's margin is 10 / 0.2 = 50; SubtotalLines derives it
  // from the summed exposure.
  float exposure = 0;
  float percent = 0;
  float percentNoel = 0;
};

// Works for a single report and holds references into the report and its data, which must outlive
// it. The line counter is one of these references, so a change made through the report data shows
// here at once.
class CompleteWriter {
 public:
  explicit CompleteWriter(CommodityReport& report)
      : r_(report), out_(report.out), data_(report.data), run_(report.data.run), code_(run_.g_EndpointCode),
        counter_(report.data.report.g_ReportLineCount), linesPerPage_(report.data.setup.g_LinesPerPage) {}

  void Write() {
    counter_ = 0;
    r_.Opening("                 Complete commodity contribution analysis for ");
    out_.Text(std::string(79, '-')).EndLine();
    // The title and name lines, which Opening leaves to its caller, and the rule of dashes.
    r_.CountLines(3);
    const CommodityCropGroups& t = data_.cropGroups;
    // Group numbers start at 1. The size test keeps k inside the table when the catalogue names
    // more groups than the table holds; a group without rows gets neither heading nor subtotal.
    for (int k = 1; k <= data_.catalogue.g_NCropGroups && static_cast<size_t>(k) < t.g_CropGroupFoods.size(); ++k) {
      if (t.g_CropGroupFoods[static_cast<size_t>(k)][1] != 0) CropGroup(k);
    }
    Total();
  }

 private:
  // Element 1 of the group is its row count and element 2 its lowest row. With count 2 and rows 4
  // and 9, the walk starts at 4, prints it, steps to 5 so that the inclusive search cannot find 4
  // again, finds 9 and stops as the ordinal reaches 2.
  void CropGroup(int k) {
    const std::array<int16_t, 3>& group = data_.cropGroups.g_CropGroupFoods[static_cast<size_t>(k)];
    // On a page of 60 lines a group is not begun once the count has reached 43.
    if (counter_ >= linesPerPage_ - 17) r_.EndPage();
    subtotal_ = Subtotal{};
    // The heading is held back until Commodity knows how many lines the first commodity takes.
    heading_ = true;
    int i = group[2];
    for (int ordinal = 1;; ++ordinal, ++i) {
      i = r_.NextRowOfGroup(k, i);
      if (i == 0) break;  // the tables say there is one more; nothing is left to list
      Commodity(k, i);
      // Leaving before the page test keeps the last row from forcing a new page; the subtotal has
      // its own, smaller test below.
      if (ordinal == group[1]) break;
      if (counter_ >= linesPerPage_ - 6) {
        r_.EndPage();
        Heading(k, " (continued)");
      }
    }
    // The subtotal's rule and line stay on the page they belong to.
    if (!r_.Room(2)) {
      r_.EndPage();
      Heading(k, " (continued)");
    }
    SubtotalLines();
  }

  // Takes seven lines in all: the two counted here and the five that PrintCompleteHeader adds to
  // the counter itself. Counting those five here as well would end pages too early.
  void Heading(int k, const char* suffix) {
    out_.EndLine();
    out_.Text("Crop Group = " + data_.catalogue.g_CropGroupName[static_cast<size_t>(k)] + suffix).EndLine();
    r_.CountLines(2);
    PrintCompleteHeader(out_, data_, code_, data_.report.g_CompleteColumnRule, counter_, r_.p);
  }

  std::string NameLine(int i) const {
    return data_.rows.g_RowName[static_cast<size_t>(i)] + " (" + data_.rows.g_RowCode[static_cast<size_t>(i)] + "):";
  }

  void Commodity(int k, int i) {
    const ChronicCommodityTable& t = data_.rows;
    const int nff = t.g_RowNFF[i];
    if (nff == 0) {
      // This branch needs no page test, since CropGroup's tests leave room for it. At 60 lines a
      // first row starts at 42 or less and ends at 51 with its heading; a later one starts at 53
      // or less and ends at 55, within the limit of 56.
      if (heading_) {
        Heading(k, "");
        heading_ = false;
      }
      const LineValues v = Values(r_.Consumption(1, t.g_RowCommodity[i]), t.g_RowResidue[i], t.g_RowAdj1[i],
                                  t.g_RowAdj2[i]);
      out_.Text(NameLine(i)).EndLine();
      out_.Text("   FoodForm N/S");
      Numbers(out_, v, t.g_RowResidue[i], t.g_RowAdj1[i], t.g_RowAdj2[i], false);
      r_.CountLines(2);
      return;
    }
    // The page tests count the lines the food-form rows take, a row whose
    // description reaches the number columns taking two.
    const std::vector<WrittenRow> rows = FoodformRows(i);
    int lines = 0;
    for (const WrittenRow& row : rows) lines += row.lines;
    if (heading_ && counter_ + lines + 1 < linesPerPage_ - 6) {
      Heading(k, "");
      heading_ = false;
    }
    // The flag is still set here when the test above found too little room, so the group opens on
    // a new page together with its first commodity.
    if (heading_) {
      r_.EndPage();
      Heading(k, " (continued)");
      heading_ = false;
    } else if (counter_ + lines >= linesPerPage_ - 6) {
      r_.EndPage();
      Heading(k, " (continued)");
    }
    out_.Text(NameLine(i)).EndLine();
    r_.CountLines(1);
    for (const WrittenRow& row : rows) {
      // Only a commodity longer than a page goes on over the next.
      if (!r_.Room(row.lines)) {
        r_.EndPage();
        Heading(k, " (continued)");
      }
      // The text already carries its line end from Numbers; an EndLine here would add an empty
      // line that nothing counts.
      out_.Text(row.text);
      r_.CountLines(row.lines);
    }
  }

  // The food-form rows of row i, each written whole, its values added to
  // the subtotal.
  std::vector<WrittenRow> FoodformRows(int i) {
    const ChronicCommodityTable& t = data_.rows;
    const ChronicFoodformTable& f = data_.foodforms;
    std::vector<WrittenRow> rows;
    // With first food form 12 and a count of 3 this reads entries 12, 13 and 14.
    for (int j = t.g_RowFirstFf[i]; j < t.g_RowFirstFf[i] + t.g_RowNFF[i]; ++j) {
      const std::string code = numtext::ShortText(f.g_FfCode[j]);
      const std::string description = DescribeChronicFoodForm(data_.catalogue, code);
      const LineValues v = Values(r_.Consumption(2, f.g_FfMasterRecord[j]), f.g_FfResidue[j], f.g_FfAdj1[j],
                                  f.g_FfAdj2[j]);
      files::PrintWriter row;
      row.Text("   " + description);
      Numbers(row, v, f.g_FfResidue[j], f.g_FfAdj1[j], f.g_FfAdj2[j], true);
      // The Tab breaks happened in this private writer and not in the report's, so the height
      // stored with the row is what the page count relies on.
      rows.push_back(WrittenRow::Of(row));
    }
    return rows;
  }

  // Besides computing, this adds the line to the subtotal, so it must run once for each printed
  // line. For an exposure of 0.002, a divisor of 0.01 gives 20 percent, and a NOEL of 5 gives 0.04
  // percent of the NOEL and a margin of 2500.
  LineValues Values(float consumption, float residue, float adj1, float adj2) {
    LineValues v;
    v.exposure = ItemExposure(consumption, residue, adj1, adj2, run_.g_UseSecondAdjustment);
    subtotal_.exposure += v.exposure;
    if (WithReferenceDose(code_)) {
      v.percent = v.exposure * 100 / r_.Divisor();
      subtotal_.percent += v.percent;
    }
    if (WithNoel(code_)) {
      v.percentNoel = v.exposure * 100 / run_.g_ChronicNoel;
      subtotal_.percentNoel += v.percentNoel;
      // A margin of 0 stands for "no exposure" and is what Numbers tests; the condition also
      // avoids a division by zero.
      v.margin = v.exposure != 0 ? run_.g_ChronicNoel / v.exposure : 0;
    }
    if (code_ == "Q" && v.exposure != 0) v.risk = v.exposure * run_.g_QStar;
    return v;
  }

  // The margin at its column, or the cap text at its own.
  void Margin(files::PrintWriter& to, float margin, int column, int capColumn) {
    WriteMargin(to, margin, kCompleteMarginMask, column, ">1000000", capColumn);
  }

  // Completes a line whose label is already in the writer and ends it on both ways out, so callers
  // must not end it again.
  void Numbers(files::PrintWriter& to, const LineValues& v, float residue, float adj1, float adj2, bool foodform) {
    const Columns at = ColumnsOf(code_);
    to.Tab(at.residue).Text(common::AlignedNumber(kResidueMask, residue));
    to.Tab(at.factor1).Text(common::AlignedNumber(kFactorMask, adj1));
    to.Tab(at.factor2).Text(common::AlignedNumber(kFactorMask, adj2));
    const bool noelCodes = WithNoel(code_);
    if ((noelCodes && v.margin == 0) || (!noelCodes && v.exposure == 0)) {
      const bool survey = foodform && (code_ == "NR" || code_ == "NP");
      to.Tab(at.exposure).Text(survey ? "  no exposure using survey" : "  no exposure").EndLine();
      return;
    }
    to.Tab(at.exposure).Text(common::AlignedNumber(kExposureMask, v.exposure));
    if (ReferenceDoseOnly(code_)) {
      to.Tab(70).Text(common::AlignedNumber(kPercentMask, v.percent) + "%");
    } else if (code_ == "N") {
      to.Tab(64).Text(common::AlignedNumber(kCompleteNoelPercentMask, v.percentNoel) + "%");
      Margin(to, v.margin, 73, 72);
    } else if (noelCodes) {
      // "N" has been dealt with above. Here the margin comes before the percent, and the percent
      // is of the RfD or PAD although it uses the mask of the NOEL percents.
      Margin(to, v.margin, 65, 64);
      to.Tab(73).Text(common::AlignedNumber(kCompleteNoelPercentMask, v.percent) + "%");
    } else {
      to.Tab(70).Text(common::AlignedScientific(kRiskMask, v.risk));
    }
    to.EndLine();
  }

  void SubtotalLines() {
    out_.Text(data_.report.g_CompleteColumnRule).EndLine();
    r_.CountLines(1);
    const float e = subtotal_.exposure;
    const float margin = e != 0 ? run_.g_ChronicNoel / e : 0;
    out_.Text("       Crop group subtotal");
    if (ReferenceDoseOnly(code_)) {
      // Without exposure the reference-dose codes leave just the label on the line; the other
      // codes print a "no exposure" text.
      if (e != 0) {
        out_.Tab(57).Text(common::AlignedNumber(kExposureMask, e));
        out_.Tab(70).Text(common::AlignedNumber(kPercentMask, subtotal_.percent) + "%");
      }
    } else if (code_ == "N") {
      if (margin != 0) {
        out_.Tab(52).Text(common::AlignedNumber(kExposureMask, e));
        out_.Tab(64).Text(common::AlignedNumber(kCompleteNoelPercentMask, subtotal_.percentNoel) + "%");
        Margin(out_, margin, 73, 72);
      }
    } else if ((code_ == "NR" || code_ == "NP")) {
      if (margin == 0) {
        out_.Tab(52).Text("  no exposure");
      } else {
        out_.Tab(52).Text(common::AlignedNumber(kExposureMask, e));
        Margin(out_, margin, 65, 64);
        out_.Tab(73).Text(common::AlignedNumber(kCompleteNoelPercentMask, subtotal_.percent) + "%");
      }
    } else if (e == 0) {
      out_.Tab(55).Text(" no exposure");
    } else {
      out_.Tab(55).Text(common::AlignedNumber(kExposureMask, e));
      // Risk is exposure times a constant, so the product with the summed exposure stands for the
      // sum of the lines' risks and needs no field in Subtotal.
      out_.Tab(70).Text(common::AlignedScientific(kRiskMask, e * run_.g_QStar));
    }
    out_.EndLine();
    r_.CountLines(1);
  }

  // The subpopulation's total counts every row once, also rows in no crop
  // group: it is the summation's, not the sum of the subtotals.
  void Total() {
    // The total block (empty line, total, rule, footnote) never runs past
    // the page's end: when it does not fit it starts a page of its own.
    if (!r_.Room(3 + r_.FootnoteLines())) r_.EndPage();
    out_.EndLine();
    r_.CountLines(1);
    // The index is the consumption column, not the population number.
    const float total = data_.g_ExposureByColumn[static_cast<size_t>(r_.c)];
    const float margin = total != 0 ? run_.g_ChronicNoel / total : 0;
    out_.Text("     Population subgroup total");
    if (ReferenceDoseOnly(code_)) {
      if (total != 0) {
        out_.Tab(57).Text(common::AlignedNumber(kExposureMask, total));
        out_.Tab(70).Text(common::AlignedNumber(kPercentMask, total * 100 / r_.Divisor()) + "%");
      }
    } else if (margin == 0 && code_ != "Q") {
      out_.Tab(52).Text("  no exposure");
    } else if (code_ == "N") {
      out_.Tab(52).Text(common::AlignedNumber(kExposureMask, total));
      out_.Tab(64).Text(common::AlignedNumber(kCompleteNoelPercentMask, total * 100 / run_.g_ChronicNoel) + "%");
      Margin(out_, margin, 73, 72);
    } else if ((code_ == "NR" || code_ == "NP")) {
      out_.Tab(52).Text(common::AlignedNumber(kExposureMask, total));
      // The cap text stands one column right of where the other lines put it.
      Margin(out_, margin, 65, 65);
      out_.Tab(73).Text(common::AlignedNumber(kCompleteNoelPercentMask, total * 100 / r_.Divisor()) + "%");
    } else if (total == 0) {
      out_.Tab(55).Text("  no exposure");
    } else {
      out_.Tab(55).Text(common::AlignedNumber(kExposureMask, total));
      out_.Tab(70).Text(common::AlignedScientific(kRiskMask, total * run_.g_QStar));
    }
    out_.EndLine();
    r_.CountLines(1);
    out_.Text(std::string(79, '-')).EndLine();
    r_.CountLines(1);
    r_.Footnote();
    r_.EndPage();
  }

  CommodityReport& r_;
  files::PrintWriter& out_;
  ChronicData& data_;
  const ChronicRunOptions& run_;
  const std::string& code_;
  int16_t& counter_;
  int linesPerPage_;
  Subtotal subtotal_;
  // True while the current group's heading is still to be printed.
  bool heading_ = false;
};

}  // namespace

void WriteCompleteReport(CommodityReport& report) { CompleteWriter(report).Write(); }

// The dashes of the last heading line mark the columns that Numbers tabs to, so the two must
// change together. For the reference-dose codes 28+2+10+2+13+1 = 56 characters come before the
// exposure dashes, which begin at column 57, the exposure's Tab. The PAD test picks the column
// title to match the divisor the percents use.
void PrintCompleteHeader(files::PrintWriter& out, const ChronicData& data, const std::string& code, std::string& rule,
                         int16_t& counter, int p) {
  const bool pad = PadOf(data, code, p) > 0;
  std::vector<std::string> lines;
  if (ReferenceDoseOnly(code)) {
    lines = {"                                                          Exposure Analysis    ",
             "                                                        -----------------------",
             "                                Residue     Adjustment     mg/kg     Percent of",
             pad ? "       Food Name                 (ppm)       Factors    body wt/day     PAD    "
                 : "       Food Name                 (ppm)       Factors    body wt/day     RfD    ",
             "----------------------------  ----------  ------------- -----------  ----------"};
    rule = "                                                        -----------  ----------";
  } else if (code == "N") {
    lines = {"                                                         Exposure Analysis",
             "                                                   ----------------------------",
             "                           residue   Adjustment       mg/kg   |Percent| Margin ",
             "       Food name            (ppm)     Factors      body wt/day|of NOEL|of Expsr",
             "------------------------- ---------- ------------- -----------|-------|--------"};
    rule = "                                                   ----------- ------- --------";
  } else if ((code == "NR" || code == "NP")) {
    lines = {"                                                         Exposure Analysis",
             "                                                   ----------------------------",
             "                            Residue    Adjustment      mg/kg  |Margin of| Perc.",
             pad ? "       Food name             (ppm)      Factors    body wt/day|Exposure |of PAD"
                 : "       Food name             (ppm)      Factors    body wt/day|Exposure |of RfD",
             "------------------------- ---------- ------------- -----------|---------|------"};
    rule = "                                                   ----------- -------- -------";
  } else {
    lines = {"                                                          Exposure analysis",
             "                                                      -------------------------",
             "                               Residue   Adjustment      mg/kg    Lifetime risk",
             "       Food name                (ppm)      Factors    body wt/day (Q*=" + NumberText(data.run.g_QStar) + ")",
             "---------------------------- ---------- ------------- ----------- -------------"};
    rule = "                                                      ----------- -------------";
  }
  for (const std::string& line : lines) out.Text(line).EndLine();
  // Each branch above supplies exactly five lines; a branch with another number would put the page
  // tests out of step.
  counter = static_cast<int16_t>(counter + 5);
}

}  // namespace chronic
