/*
 * Lists the foods and food forms that carry at least a set share of one subpopulation's exposure,
 * with totals for their crop groups. Each item is computed and added to its group, listed or not,
 * and then tested against the critical percent. Headings, name lines and page breaks are put off
 * until a listed item needs them, so a group with nothing to list leaves no trace unless its whole
 * share reaches the group limit. Groups that are printed can feed a closing total. Three flags
 * carry this state from item to item, next to the line counter in the report data.
 */
#include "chronic/CriticalReport.h"

#include "chronic/ChronicReport.h"
#include "chronic/ChronicTables.h"
#include "chronic/ReportMasks.h"
#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace chronic {

namespace {

// The values of an item, a crop group's total or the listed total.
struct Values {
  float exposure = 0;
  // Percent of the subpopulation's total exposure. In the running group sum the share, margin and
  // risk stay 0; EndOfGroup derives them from the summed exposure.
  float share = 0;
  float percent = 0;      // of the RfD or PAD
  float percentNoel = 0;
  float margin = 0;
  float risk = 0;
};

// The kind decides the exposure's column and mask, the mask of the listed total's percent, and
// whether a row may show "no exposure" in place of numbers.
enum class RowKind { kFood, kFoodform, kGroupTotal, kListedTotal };

// The total exposure is copied at construction, so the exposure by column must be filled before
// that. It is the divisor of the shares throughout the class.
class CriticalWriter {
 public:
  explicit CriticalWriter(CommodityReport& report)
      : r_(report), out_(report.out), data_(report.data), run_(report.data.run), code_(run_.g_EndpointCode),
        counter_(report.data.report.g_ReportLineCount), linesPerPage_(report.data.setup.g_LinesPerPage),
        total_(report.data.g_ExposureByColumn[static_cast<size_t>(report.c)]) {}

  void Write() {
    r_.Opening("                 Critical Commodity Contribution Analysis for");
    out_.EndLine();
    out_.Text("                 Total Exposure =" + numtext::FormatMask(total_, "##.#######") + " mg/kg bw/day")
        .EndLine();
    // The title and name lines from Opening, the empty line and the total exposure line.
    r_.CountLines(4);
    // Returning here keeps the later code from dividing by a total of 0.
    if (total_ == 0) {
      r_.Line("");
      r_.Line("         No exposure for this subpopulation");
      r_.EndPage();
      return;
    }
    out_.EndLine();
    out_.Text("            Crop groups with total exposure contribution >" +
              NumberText(run_.g_CriticalCropGroupPercent) + "%")
        .EndLine();
    out_.Text("              Foods/Foodforms with exposure contribution >" + NumberText(run_.g_CriticalFoodPercent) +
              "%")
        .EndLine();
    out_.Text(std::string(79, '-')).EndLine();
    r_.CountLines(4);
    Header();
    const CommodityCropGroups& t = data_.cropGroups;
    for (int k = 1; k <= data_.catalogue.g_NCropGroups && static_cast<size_t>(k) < t.g_CropGroupFoods.size(); ++k) {
      if (t.g_CropGroupFoods[static_cast<size_t>(k)][1] != 0) CropGroup(k);
    }
    // The closing lines (total or notice, rule, footnote) start a page of
    // their own, under the column header, when they do not fit.
    if (!r_.Room(2 + r_.FootnoteLines())) {
      r_.EndPage();
      Header();
    }
    // The listed sum is fed by EndOfGroup, so it is complete only after the loop over the groups.
    if (listed_.exposure == 0) {
      r_.Line("No critical crop commodities for this case");
    } else {
      // These three are derived from the summed exposure, while the percents were added up group
      // by group. The margin's division is sound because the exposure is not 0 in this branch.
      listed_.share = listed_.exposure * 100 / total_;
      listed_.margin = run_.g_ChronicNoel / listed_.exposure;
      listed_.risk = listed_.exposure * run_.g_QStar;
      Row(RowKind::kListedTotal, "Total for crop groups listed above:", listed_);
    }
    r_.Line(std::string(79, '-'));
    r_.Footnote();
    r_.EndPage();
  }

 private:
  void Header() { PrintCriticalHeader(out_, data_, code_, data_.report.g_CriticalColumnRule, counter_, r_.p); }

  // Computes without adding to any sum; callers pass the result to Add. An exposure of 0.0002 in a
  // total of 0.004 has a share of 5 percent.
  Values Item(float consumption, float residue, float adj1, float adj2) const {
    Values v;
    v.exposure = ItemExposure(consumption, residue, adj1, adj2, run_.g_UseSecondAdjustment);
    v.share = v.exposure * 100 / total_;
    // Only the endpoint's own values: the others may have no divisor.
    if (WithReferenceDose(code_)) v.percent = v.exposure * 100 / r_.Divisor();
    if (WithNoel(code_)) {
      v.percentNoel = v.exposure * 100 / run_.g_ChronicNoel;
      v.margin = v.exposure != 0 ? run_.g_ChronicNoel / v.exposure : 0;
    }
    // Computed for every code, but Written prints it just in the layout that remains after the
    // reference-dose and NOEL codes.
    v.risk = v.exposure * run_.g_QStar;
    return v;
  }

  // Must be called before the selection test, so that a group's total also covers the items too
  // small to be listed.
  void Add(const Values& v) {
    group_.exposure += v.exposure;
    if (WithReferenceDose(code_)) group_.percent += v.percent;
    if (WithNoel(code_)) group_.percentNoel += v.percentNoel;
  }

  // A share equal to the critical percent is listed.
  bool Selected(const Values& v) const { return v.share >= run_.g_CriticalFoodPercent; }

  void GroupHeading(int k, const char* suffix) {
    r_.Line("Crop Group = " + data_.catalogue.g_CropGroupName[static_cast<size_t>(k)] + suffix);
  }

  std::string NameLine(int i) const {
    return "   " + data_.rows.g_RowName[static_cast<size_t>(i)] + " (" + data_.rows.g_RowCode[static_cast<size_t>(i)] +
           "):";
  }

  // What comes before a listed item's row of `lines` lines: the page
  // break, the group's heading, the name line of a food form's commodity.
  // A row that would not fit with what comes before it starts a page.
  void BeforeListed(int k, int i, bool foodform, int lines) {
    // Counts the lines still owed before the row. For the first listed form of a group's first
    // listed food that is heading plus name line, so a row of two lines needs room for four.
    const int before = (heading_ ? 0 : 1) + (foodform && !foodLine_ ? 1 : 0);
    if (!r_.Room(before + lines)) pageBreak_ = true;
    if (pageBreak_) {
      r_.EndPage();
      Header();
      // A heading already printed is repeated as continued on the new page; one not yet printed
      // follows below without the suffix.
      if (heading_) GroupHeading(k, " (cont.)");
      pageBreak_ = false;
    }
    if (!heading_) {
      GroupHeading(k, "");
      heading_ = true;
    }
    // The name line is written once per commodity, before its first listed form. A page break
    // between two forms repeats the group's heading but not this line.
    if (foodform && !foodLine_) {
      r_.Line(NameLine(i));
      foodLine_ = true;
    }
  }

  void CropGroup(int k) {
    const std::array<int16_t, 3>& group = data_.cropGroups.g_CropGroupFoods[static_cast<size_t>(k)];
    pageBreak_ = counter_ > linesPerPage_ - 11;
    group_ = Values{};
    heading_ = false;
    int i = group[2];
    for (int visited = 0; visited < group[1]; ++visited, ++i) {
      i = r_.NextRowOfGroup(k, i);
      if (i == 0) break;
      Commodity(k, i);
      // Assigned anew after each row, so a break asked for by a food that listed nothing is
      // dropped unless the page really is nearly full.
      pageBreak_ = counter_ > linesPerPage_ - 6;
    }
    EndOfGroup(k);
  }

  void Commodity(int k, int i) {
    const ChronicCommodityTable& t = data_.rows;
    const int nff = t.g_RowNFF[i];
    if (nff == 0) {
      const Values v = Item(r_.Consumption(1, t.g_RowCommodity[i]), t.g_RowResidue[i], t.g_RowAdj1[i], t.g_RowAdj2[i]);
      Add(v);
      if (!Selected(v)) return;
      const WrittenRow row = Written(RowKind::kFood, "        FoodForm N/S", v);
      // The name line is part of the height passed here and is printed just below, hence the false
      // for the food form argument.
      BeforeListed(k, i, false, 1 + row.lines);
      r_.Line(NameLine(i));
      Place(row);
      return;
    }
    // The page test counts the lines the food-form rows take, a row whose
    // description reaches the number columns taking two.
    struct Foodform {
      // Values and text are kept together because the height of the whole food must be known
      // before its first row is placed.
      Values values;
      WrittenRow row;
    };
    std::vector<Foodform> foodforms;
    int lines = 0;
    const ChronicFoodformTable& f = data_.foodforms;
    for (int j = t.g_RowFirstFf[i]; j < t.g_RowFirstFf[i] + nff; ++j) {
      const std::string code = numtext::ShortText(f.g_FfCode[j]);
      const std::string description = DescribeChronicFoodForm(data_.catalogue, code);
      const Values v = Item(r_.Consumption(2, f.g_FfMasterRecord[j]), f.g_FfResidue[j], f.g_FfAdj1[j], f.g_FfAdj2[j]);
      foodforms.push_back({v, Written(RowKind::kFoodform, "      " + description, v)});
      lines += foodforms.back().row.lines;
    }
    // The extra line is the name line, and the height covers all forms of the food, listed or not.
    // At 60 lines per page, a count of 48 and six one-line forms give 55, which is above 54 and
    // asks for a break.
    if (counter_ + lines + 1 > linesPerPage_ - 6) pageBreak_ = true;
    foodLine_ = false;
    for (const Foodform& form : foodforms) {
      Add(form.values);
      if (!Selected(form.values)) continue;
      BeforeListed(k, i, true, form.row.lines);
      Place(form.row);
    }
  }

  // A group with a listed item gets its total in every case. A group without one gets heading and
  // total when its share reaches the group limit, equality included; otherwise it returns early
  // and adds nothing to the listed total.
  void EndOfGroup(int k) {
    // The group's closing lines (rule or heading, total, empty line) stay
    // within the page.
    if (heading_) {
      if (!r_.Room(3)) {
        r_.EndPage();
        Header();
        GroupHeading(k, " (cont.)");
      }
      r_.Line(data_.report.g_CriticalColumnRule);
    } else {
      const float share = group_.exposure * 100 / total_;
      if (share < run_.g_CriticalCropGroupPercent) return;
      // A break still pending from the last row is carried out here, since no listed item did so.
      if (pageBreak_ || !r_.Room(3)) {
        r_.EndPage();
        Header();
        pageBreak_ = false;
      }
      GroupHeading(k, "");
    }
    // A group whose flag is 0 still prints its own total below but stays out of the closing total.
    if (data_.catalogue.g_CropGroupInAll[static_cast<size_t>(k)] != 0) {
      listed_.exposure += group_.exposure;
      if (WithReferenceDose(code_)) listed_.percent += group_.percent;
      if (WithNoel(code_)) listed_.percentNoel += group_.percentNoel;
    }
    // Works on a copy, so the derived values do not enter the running sum. A group exposure of
    // 0.002 in a total of 0.01 gives a share of 20 percent.
    Values v = group_;
    v.share = group_.exposure * 100 / total_;
    v.margin = group_.exposure != 0 ? run_.g_ChronicNoel / group_.exposure : 0;
    v.risk = group_.exposure * run_.g_QStar;
    Row(RowKind::kGroupTotal, "  Total for crop group", v);
    r_.Line("");
  }

  // A total row whose deciding value is 0 shows "no exposure" instead of
  // its numbers.
  bool NothingToShow(RowKind kind, const Values& v) const {
    // Item rows show their numbers even when these are 0, which happens when the critical food
    // percent is 0 and an item without exposure is selected.
    if (kind != RowKind::kGroupTotal && kind != RowKind::kListedTotal) return false;
    // Under these codes a group is judged by its summed percent, the closing total by its
    // exposure.
    if (ReferenceDoseOnly(code_)) return (kind == RowKind::kGroupTotal ? v.percent : v.exposure) == 0;
    if (WithNoel(code_)) return v.margin == 0;
    return v.exposure == 0;
  }

  // The cap text stands one column left of the number, so both end alike.
  static void Margin(files::PrintWriter& to, float margin, int column) {
    WriteMargin(to, margin, kMarginMask, column, ">1,000,000", column - 1);
  }

  void Row(RowKind kind, const std::string& label, const Values& v) { Place(Written(kind, label, v)); }

  void Place(const WrittenRow& row) {
    out_.Text(row.text);
    r_.CountLines(row.lines);
  }

  // Touches no report state, so a row can be composed to learn its height and then be dropped if
  // it is not selected.
  WrittenRow Written(RowKind kind, const std::string& label, const Values& v) const {
    files::PrintWriter to;
    to.Text(label);
    const bool rfd = ReferenceDoseOnly(code_);
    if (NothingToShow(kind, v)) {
      if (rfd) {
        to.Tab(41).Text("  no exposure");
      } else {
        to.Tab(45).Text("no exposure");
      }
      to.EndLine();
      return WrittenRow::Of(to);
    }
    const bool wide = rfd || code_ == "Q";
    // The "wide" codes have one value after the share and start at column 41, the others have two
    // and start at 36. Food forms stand one column further right with their own mask: 37 under
    // "N", where its totals and unspecified foods stand at 36.
    const int exposureColumn = (wide ? 41 : 36) + (kind == RowKind::kFoodform ? 1 : 0);
    to.Tab(exposureColumn)
        .Text(common::AlignedNumber(kind == RowKind::kFoodform ? kExposureMask : kRowExposureMask, v.exposure));
    const std::string share = common::AlignedNumber(kShareMask, v.share) + "%";
    if (rfd) {
      to.Tab(57).Text(share);
      const char* mask = kind == RowKind::kListedTotal ? kCriticalPercentMask : kRfdPercentMask;
      to.Tab(66).Text(common::AlignedNumber(mask, v.percent) + "%");
    } else if (code_ == "N") {
      to.Tab(51).Text(share);
      to.Tab(60).Text(common::AlignedNumber(kCriticalPercentMask, v.percentNoel) + "%");
      Margin(to, v.margin, 70);
    } else if ((code_ == "NR" || code_ == "NP")) {
      to.Tab(50).Text(share);
      Margin(to, v.margin, 60);
      to.Tab(70).Text(common::AlignedNumber(kCriticalPercentMask, v.percent) + "%");
    } else {
      to.Tab(56).Text(share);
      to.Tab(69).Text(common::AlignedScientific(kRiskMask, v.risk));
    }
    to.EndLine();
    return WrittenRow::Of(to);
  }

  CommodityReport& r_;
  files::PrintWriter& out_;
  ChronicData& data_;
  const ChronicRunOptions& run_;
  const std::string& code_;
  int16_t& counter_;
  int linesPerPage_;
  float total_;
  Values group_;
  // Runs over the whole report, unlike the group sum, which CropGroup resets.
  Values listed_;
  bool pageBreak_ = false;
  // True once the current group's heading has been printed, the opposite sense of the flag of the
  // same name in CompleteWriter.
  bool heading_ = false;
  bool foodLine_ = false;
};

}  // namespace

void WriteCriticalReport(CommodityReport& report) { CriticalWriter(report).Write(); }

// Besides printing, this stores the column rule that EndOfGroup later sets above a group's total,
// so it must run before the first group.
void PrintCriticalHeader(files::PrintWriter& out, const ChronicData& data, const std::string& code, std::string& rule,
                         int16_t& counter, int p) {
  const bool pad = PadOf(data, code, p) > 0;
  std::vector<std::string> lines;
  if (ReferenceDoseOnly(code)) {
    lines = {"Crop group                               ----------Exposure Analysis--------",
             "   Food                                     mg/kg     % of Total   Percent ",
             pad ? "      Foodform                           body wt/day   Exposure    of PAD  "
                 : "      Foodform                           body wt/day   Exposure    of RfD  "};
    rule = "--------------------------------------   -----------  ----------  ----------";
  } else if (code == "N") {
    lines = {"Crop group                          ------------ Exposure Analysis -----------",
             "   Food                                mg/kg   |% of Total| Percent | Margin  ",
             "      Foodform                      body wt/day| Exposure | of NOEL |of Exposr"};
    rule = "----------------------------------  -----------|----------|-------- |---------";
  } else if ((code == "NR" || code == "NP")) {
    lines = {"Crop group                          ------------ Exposure Analysis -----------",
             "   Food                                mg/kg   |% of Total|Margin of| Percent ",
             pad ? "      Foodform                      body wt/day| Exposure |Exposure |  of PAD "
                 : "      Foodform                      body wt/day| Exposure |Exposure |  of RfD "};
    rule = "----------------------------------  -----------|----------|---------|---------";
  } else {
    lines = {"Crop group                               -----------Exposure analysis----------",
             "   Food                                     mg/kg   | % of Total| Lifetime Risk",
             "      Foodform                           body wt/day|  Exposure |(Q*=" + NumberText(data.run.g_QStar) + ")"};
    rule = "--------------------------------------   -----------|-----------|--------------";
  }
  out.EndLine();
  for (const std::string& line : lines) out.Text(line).EndLine();
  out.Text(rule).EndLine();
  out.EndLine();
  // One empty line, three heading lines in each branch, the rule and another empty line.
  counter = static_cast<int16_t>(counter + 6);
}

}  // namespace chronic
