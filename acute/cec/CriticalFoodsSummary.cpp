/*
 * Prints one population's critical-food tables from figures already worked out in its summary;
 * only the commodity totals are added up here. Write goes through the food/food-form pairs once,
 * printing those that reach the minimum and gathering each commodity's count and percent on the
 * way. Control then splits: an ordinary analysis ends with the table by commodity, a cumulative
 * one with the breakdown by chemical. The plain and comma-separated layouts share most statements,
 * because the separator is simply empty in the plain one.
 */
#include "acute/cec/CriticalFoodsSummary.h"

#include <string>

#include "acute/engine/SortIndexByValue.h"
#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

std::string Percent(float v) { return common::AlignedNumber("###.##", v) + "%"; }

/// A percent as Percent writes it.
float AsWritten(float v) { return std::stof(common::AlignedNumber("###.##", v)); }

// Holds references to the output, the report and the population, so all three must outlive it; it
// is used as a temporary for a single Write call.
class SummaryWriter {
 public:
  SummaryWriter(files::PrintWriter& out, const CecReportContext& r, const CecPopulationSummary& p)
      : out_(out), r_(r), p_(p), comma_(r.settings.CecExcel != 0), cumulative_(r.settings.g_CumulativeCec == 1),
        minimum_(r.g_MinPercentContribution * 100) {}

  void Write();

 private:
  // A commodity index outside the residue file's codes gives an empty code, so the line is still
  // written.
  std::string Code(int32_t food) const {
    return food >= 0 && static_cast<size_t>(food) < r_.commodityCodes.size() ? r_.commodityCodes[static_cast<size_t>(food)] : "";
  }
  // The list is indexed by the chemical number itself. Names are cut to 20 characters to fit their
  // column: in the comma layout the separator stands at 47, the name fills 48 to 67 and the next
  // separator follows at 68.
  std::string Chemical(int16_t k) const {
    const std::vector<std::string>& list = r_.chemicals.g_ChemicalList;
    return static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)].substr(0, 20) : "";
  }
  std::string Sep() const { return comma_ ? "," : ""; }
  void Notes(const char* minimumLine);
  void PairLine(const CecPair& pair);
  void PairChemicals(const CecPair& pair);
  void FoodsWithoutFoodforms(const std::vector<int32_t>& N, const std::vector<float>& percent);
  void Disaggregation();

  files::PrintWriter& out_;
  const CecReportContext& r_;
  const CecPopulationSummary& p_;
  bool comma_, cumulative_;
  // The report's fraction turned into a percent, so that it compares directly with the percents of
  // the summary: 0.05 becomes 5.
  float minimum_;
};

// The sentence about the minimum is left out when the fraction is zero, since no threshold is then
// in force.
void SummaryWriter::Notes(const char* minimumLine) {
  if (r_.g_MinPercentContribution != 0) {
    out_.Text(minimumLine + numtext::ShortText(minimum_) + " are reported.").EndLine();
  }
  out_.Text("  N=number of appearances in all records (including duplicates)").EndLine();
  out_.Text("  %=percent of total exposure for all records (including duplicates)").EndLine().EndLine();
}

void SummaryWriter::PairLine(const CecPair& pair) {
  out_.Text(Code(pair.food) + Sep()).Tab(14).Text(common::AlignedNumber("###", int64_t{pair.foodform}) + Sep());
  out_.Tab(21).Text(common::AlignedNumber("#####", int64_t{pair.N}) + Sep()).Tab(29).Text(Percent(pair.percent) + Sep());
  out_.Tab(39).Text(pair.description).EndLine();
}

/// The pair's chemicals, largest first, under their heading.
void SummaryWriter::PairChemicals(const CecPair& pair) {
  if (pair.chemicals.empty()) return;
  // Slot 0 of both vectors is a filler because the sort works on positions 1 to n. It rearranges
  // only the order, ascending by key, so the list is read from the end. Percents 20, 70 and 10
  // give the order 3, 1, 2; read backwards, that prints 70, 20, 10, with 1 subtracted to reach the
  // pair's own zero-based list.
  std::vector<float> keys{0};
  std::vector<int32_t> order{0};
  for (const auto& [k, percent] : pair.chemicals) {
    keys.push_back(percent);
    order.push_back(static_cast<int32_t>(order.size()));
  }
  SortIndexByValue(static_cast<int32_t>(pair.chemicals.size()), order, keys);
  if (comma_) {
    // The four leading commas stand for the separators of the pair line above, and the fifth opens
    // the sixth field, so chemicals fall under the Chemical Contributors heading when the file is
    // read as columns.
    out_.Text(",,,,").Tab(47).Text(",Chemical            ,  Perc.").EndLine();
    out_.Text(",,,,").Tab(47).Text(",--------------------, -------").EndLine();
  } else {
    out_.Tab(47).Text("Chemical               Perc.").EndLine();
    out_.Tab(47).Text("--------------------  -------").EndLine();
  }
  for (size_t i = pair.chemicals.size(); i >= 1; --i) {
    const auto& [k, percent] = pair.chemicals[static_cast<size_t>(order[i]) - 1];
    if (comma_) {
      out_.Text(",,,,").Tab(47).Text("," + Chemical(k)).Tab(68).Text("," + Percent(percent)).EndLine();
    } else {
      out_.Tab(47).Text(Chemical(k)).Tab(69).Text(Percent(percent)).EndLine();
    }
  }
}

void SummaryWriter::FoodsWithoutFoodforms(const std::vector<int32_t>& N, const std::vector<float>& percent) {
  out_.EndLine().Text("Critical foods (without foodforms) for this population (as derived from these records):").EndLine();
  Notes("Only foods with percent contribution >=");
  if (comma_) {
    out_.Text("Food      ,     N ,  Percent,   Food Name    ").EndLine();
    out_.Text("----------,  -----,  -------,  -------------").EndLine();
  } else {
    out_.Text("Food           N     Percent   Food Name    ").EndLine();
    out_.Text("----------   -----   -------   -------------").EndLine();
  }
  std::vector<int32_t> order{0};
  for (size_t c = 0; c < percent.size(); ++c) {
    // The vectors cover every commodity of the residue file, so without a minimum the test is
    // "above zero"; otherwise commodities that no pair names would be listed too.
    const bool listed = r_.g_MinPercentContribution != 0 ? percent[c] >= minimum_ : percent[c] > 0;
    if (listed) order.push_back(static_cast<int32_t>(c));
  }
  // Here the order holds commodity indexes directly and percent is its key table, so no 1 is
  // subtracted later. With nothing listed the count is 0 and the loop below does not run.
  SortIndexByValue(static_cast<int32_t>(order.size()) - 1, order, percent);
  for (size_t i = order.size() - 1; i >= 1; --i) {
    const size_t c = static_cast<size_t>(order[i]);
    const std::string name = c < r_.commodityNames.size() ? r_.commodityNames[c] : "";
    out_.Text(Code(static_cast<int32_t>(c)) + Sep()).Tab(14).Text(common::AlignedNumber("#####", int64_t{N[c]}) + Sep());
    out_.Tab(22).Text(Percent(percent[c]) + Sep()).Tab(33).Text(name).EndLine();
  }
}

void SummaryWriter::Disaggregation() {
  if (!p_.disaggregated) {
    out_.Text("Chemical Disaggregation: No exposure.").EndLine().EndLine();
    return;
  }
  out_.Text("Chemical Disaggregation: Percent of total exposure in this interval by chemical: ").EndLine().EndLine();
  // There can be exposure and still no shares when the chemical list is empty; the column headings
  // are then omitted.
  if (p_.shares.empty()) return;
  const std::string sep = Sep();
  out_.Text(sep + "Chemical").Tab(27).Text(sep + "Percent").Tab(40).Text(sep + "  Food Contributors").EndLine();
  out_.Text(sep + "------------------------").Tab(27).Text(sep + "--------").Tab(40).Text(sep + "----------------------").EndLine();
  for (const CecChemicalShare& share : p_.shares) {
    // Number and name have no separator between them, so they form one field and the percent stays
    // in the third, as in the heading.
    out_.Text(sep + common::AlignedNumber("##", int64_t{share.k})).Tab(5).Text(Chemical(share.k));
    out_.Tab(27).Text(sep + Percent(share.percent)).EndLine();
    // A chemical with no exposure in the band still gets its own line, with no contributors below
    // it.
    if (share.foods.empty()) continue;
    std::vector<float> keys{0};
    std::vector<int32_t> order{0};
    for (const CecChemicalShare::Food& f : share.foods) {
      keys.push_back(f.percent);
      order.push_back(static_cast<int32_t>(order.size()));
    }
    SortIndexByValue(static_cast<int32_t>(share.foods.size()), order, keys);
    if (comma_) {
      out_.Text(",,").Tab(40).Text(",  RAC,      FF,   Perc.").EndLine();
      out_.Text(",,").Tab(40).Text(",----------, ---,  -------").EndLine();
    } else {
      out_.Tab(40).Text("  RAC       FF    Perc.").EndLine();
      out_.Tab(40).Text("----------  ---   -------").EndLine();
    }
    for (size_t i = share.foods.size(); i >= 1; --i) {
      const CecChemicalShare::Food& f = share.foods[static_cast<size_t>(order[i]) - 1];
      // The minimum applies here to the food's part of this chemical's exposure, not of the
      // population's total. A chemical's own line is written whatever its share.
      if (f.percent < minimum_) continue;
      const std::string ff = common::AlignedNumber("###", int64_t{f.foodform});
      if (comma_) {
        out_.Text(",,").Tab(40).Text("," + Code(f.food) + ", " + ff + ",  " + Percent(f.percent)).EndLine();
      } else {
        out_.Tab(40).Text(Code(f.food)).Tab(52).Text(ff).Tab(57).Text(Percent(f.percent)).EndLine();
      }
    }
  }
}

void SummaryWriter::Write() {
  out_.EndLine().Text("Critical foods with foodforms for this population (as derived from these records):").EndLine();
  Notes("Only foods/foodforms with percent contribution >=");
  if (comma_) {
    out_.Text(cumulative_ ? "Food,        FF,      N  ,  Percent,  Food Name    ,Chemical Contributors"
                          : "Food,        FF,      N  ,  Percent,  Food Name    ")
        .EndLine();
    out_.Text(cumulative_ ? "----------,  ---,    -----,  -------,  -------------,-----------------------------"
                          : "----------,  ---,    -----,  -------,  -------------")
        .EndLine();
  } else {
    out_.Text(cumulative_ ? "Food         FF       N     Percent   Food Name     Chemical Contributors"
                          : "Food         FF       N     Percent   Food Name    ")
        .EndLine();
    out_.Text(cumulative_ ? "----------   ---    -----   -------   ------------- -----------------------------"
                          : "----------   ---    -----   -------   -------------")
        .EndLine();
  }
  std::vector<int32_t> N(r_.commodityCodes.size(), 0);
  std::vector<float> percent(r_.commodityCodes.size(), 0.0f);
  for (const CecPair& pair : p_.pairs) {
    // This guard keeps a food outside the code list from writing beyond the vectors; its pair line
    // can still be printed, with an empty code. As an example of the totals, pairs of 1.234 and
    // 2.344 percent count as 1.23 and 2.34 and give 3.57, not 3.578.
    if (pair.food >= 0 && static_cast<size_t>(pair.food) < N.size()) {
      N[static_cast<size_t>(pair.food)] += pair.N;
      // The commodity's total adds its pairs' percents as their lines write
      // them, so that the table adds up on the page.
      percent[static_cast<size_t>(pair.food)] += AsWritten(pair.percent);
    }
    // This test must follow the totals, so that pairs too small for a line still count for their
    // commodity. With a minimum of 5, pairs of 3 and 4 percent are not printed, yet their food
    // appears with 7 in the table without food forms. The negated form also drops a percent that
    // is not a number.
    if (!(pair.percent >= minimum_)) continue;
    PairLine(pair);
    if (cumulative_) PairChemicals(pair);
  }
  out_.EndLine();
  if (!cumulative_) {
    FoodsWithoutFoodforms(N, percent);
    return;
  }
  Disaggregation();
  out_.EndLine();
}

}  // namespace

void WriteCriticalFoodsSummary(files::PrintWriter& out, const CecReportContext& report, const CecPopulationSummary& p) {
  SummaryWriter(out, report, p).Write();
}

}  // namespace acute
