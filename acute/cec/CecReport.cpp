/*
 * Turns the captured records of each report population into a summary file and a printed report.
 * BuildCecReport drives the steps: Summarize picks, ranks and tallies the records, a cumulative
 * run then has its foods split by chemical, and ComposeSummaryFile and ReportPrinter write out the
 * same summaries. The split must come before both, because they print the chemical lines it adds.
 * The summaries point at records owned by the caller's sections, which have to live until the
 * report is done. Cancelling is possible between populations and between steps.
 */
#include "acute/cec/CecReport.h"

#include <algorithm>
#include <optional>

#include "acute/cec/CriticalFoodsSummary.h"
#include "acute/cec/CumulativeCec.h"
#include "acute/engine/SortIndexByValue.h"
#include "acute/inputs/TemporaryFile.h"
#include "common/AlignNumberText.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

// The callers wrap their integers as int64_t because a 32-bit or 16-bit argument would convert
// equally well to float and to int64_t, and the call would be ambiguous. The same holds for
// Masked.
std::string Str(float v) { return numtext::LeadingBlankText(v); }
std::string Str(int64_t v) { return numtext::LeadingBlankText(v); }
std::string Masked(const char* mask, float v) { return common::AlignedNumber(mask, v); }
std::string Masked(const char* mask, int64_t v) { return common::AlignedNumber(mask, v); }


// ------------------------------------------------------------- step 3

std::string PairDescription(const CecReportContext& r, int32_t food, int16_t foodform) {
  // A food number outside the name list gives an empty name, so the description then begins with
  // the hyphen.
  const std::string name =
      food >= 0 && static_cast<size_t>(food) < r.commodityNames.size() ? r.commodityNames[static_cast<size_t>(food)] : "";
  const std::string code = std::to_string(foodform);
  return name + "-" + common::DescribeFoodForm(r.names, code);
}

// Builds one population's summary in three stages: the records within the report's band are ranked
// by exposure, their food lines are parsed and tallied by food and food form, and the tally is
// sorted by its share of the total exposure. The records are not copied, only pointed at.
EngineOutcome Summarize(const CecReportContext& r, const CecPopulationRecords& section, int p,
                        CecPopulationSummary& out) {
  const CecRunSettings& s = r.settings;
  out.title = section.title;
  out.name = r.populationNames[static_cast<size_t>(p)];
  out.band = r.bands[static_cast<size_t>(p)];
  // Slot 0 is a filler in both lists, because the sort and the ranks below count from 1; the
  // number of selected records is therefore the size less one.
  std::vector<const CecRecord*> selected{nullptr};
  std::vector<float> keys{0};
  for (const CecRecord* record : section.records) {
    // The section holds what was captured during the run, while the band is the one asked for in
    // this report, so each record is tested again.
    if (!InCecBand(s, record->exposure, out.band.low, out.band.high)) continue;
    selected.push_back(record);
    keys.push_back(record->exposure);
  }
  const int32_t n = static_cast<int32_t>(selected.size()) - 1;
  std::vector<int32_t> order(selected.size());
  for (int32_t i = 0; i <= n; ++i) order[static_cast<size_t>(i)] = i;
  SortIndexByValue(n, order, keys);
  out.records.assign(static_cast<size_t>(n), {});
  // Position 1 holds the highest exposure: the last of the ascending order.
  std::vector<size_t> position(selected.size());
  // Turns the ascending order round and notes where each record went. Exposures 5, 9 and 7 sort as
  // ordinals 1, 3, 2; ordinal 2 then goes to index 0, ordinal 3 to index 1 and ordinal 1 to index
  // 2.
  for (int32_t rank = 1; rank <= n; ++rank) {
    const size_t ordinal = static_cast<size_t>(order[static_cast<size_t>(rank)]);
    position[ordinal] = static_cast<size_t>(n - rank);
    out.records[position[ordinal]].record = selected[ordinal];
  }

  const bool cumulative = s.g_CumulativeCec == 1;
  std::vector<CecPair> tally;
  // Runs in the order of the section and not by rank, with `position` leading to the ranked place.
  // The order matters for the single-precision sums and for which pair enters the tally first.
  for (int32_t ordinal = 1; ordinal <= n; ++ordinal) {
    const CecRecord& record = *selected[static_cast<size_t>(ordinal)];
    CecSelectedRecord* placed = &out.records[position[static_cast<size_t>(ordinal)]];
    // A record stands for NX equal exposures and is weighted by that everywhere: an exposure of
    // 0.5 with an NX of 3 counts as three records and adds 1.5 to the sum.
    out.RecordsRepresented += record.NX;
    out.SumExposureNx += record.exposure * static_cast<float>(record.NX);
    for (const std::string& text : record.foodLines) {
      CecSelectedFood food;
      if (!ParseCecFoodLine(text, cumulative, food.line)) {
        return EngineOutcome::Failed("The file " + std::string(kCecPopulationFileName) +
                                     " of the last critical exposure contribution analysis holds a broken food line "
                                     "of record" + Str(int64_t{record.number}) + ". Can't continue.");
      }
      placed->foods.push_back(food);
      auto pair = std::find_if(tally.begin(), tally.end(), [&](const CecPair& c) {
        return c.food == food.line.food && c.foodform == food.line.foodform;
      });
      if (pair == tally.end()) {
        // Tested before a new pair is added, so exactly kMaxCecPairs different pairs still pass
        // and only the next one stops the report. Further lines of a known pair are not limited.
        if (tally.size() == static_cast<size_t>(kMaxCecPairs)) {
          return EngineOutcome::Failed("The critical exposure contribution records of population " + out.name +
                                       " hold more than " + std::to_string(kMaxCecPairs) +
                                       " different foods and food forms; the report lists at most " +
                                       std::to_string(kMaxCecPairs) + ". Please choose a narrower band.");
        }
        tally.push_back({food.line.food, food.line.foodform, 0, 0, 0, PairDescription(r, food.line.food, food.line.foodform), {}});
        // Adding to the tally may move its entries, which makes the iterator from the search
        // invalid; it is set again to the new last entry.
        pair = tally.end() - 1;
      }
      // Counted for each food line, so a pair that appears twice in one record adds that record's
      // NX twice.
      pair->N += record.NX;
      pair->sum += food.line.contribution * static_cast<float>(record.NX);
    }
  }
  std::vector<float> percents{0};
  std::vector<int32_t> pairOrder{0};
  for (CecPair& pair : tally) {
    // The share of the population's whole selected exposure: a weighted sum of 0.6 out of 1.5
    // gives 40 percent. Without selected records the tally is empty and the division is not
    // reached.
    pair.percent = 100 * pair.sum / out.SumExposureNx;
    percents.push_back(pair.percent);
    // Pushing the current size numbers the pairs 1, 2, 3 and so on behind the filler, hence the
    // subtraction of 1 when the tally is indexed below.
    pairOrder.push_back(static_cast<int32_t>(pairOrder.size()));
  }
  SortIndexByValue(static_cast<int32_t>(tally.size()), pairOrder, percents);
  // The sort is ascending, so reading it from the end puts the largest share first.
  for (size_t i = tally.size(); i >= 1; --i) {
    CecPair pair = tally[static_cast<size_t>(pairOrder[i]) - 1];
    // Halving every share alike leaves their order as it is, so it can follow the sort.
    if (r.g_TwoDayAverage != 0) pair.percent /= 2;
    out.pairs.push_back(std::move(pair));
  }
  // The records are ranked by now, so the first ones are those that will be printed. The limit has
  // to agree with the one in ReportPrinter::Population, or the stated number of represented
  // records would not fit the printed list.
  for (int32_t k = 0; k < std::min(n, s.CecMaxPrinted); ++k) out.PrintedRepresented += out.records[static_cast<size_t>(k)].record->NX;
  return EngineOutcome::Done();
}

// ---------------------------------------------------- the summary file

void WriteBounds(files::PrintWriter& out, const CecRunSettings& s, CecBand band) {
  // An amount basis takes one line with both amounts, a percentile basis two lines, each with a
  // percentile setting and the exposure found for it. A reader has to look at the basis line
  // first.
  if (s.CecBasis == 1) {
    out.Text(Str(s.CecLowAmount) + ", " + Str(s.CecHighAmount)).EndLine();
  } else {
    out.Text(Str(s.CecLowArg) + ", " + Str(band.low)).EndLine();
    out.Text(Str(s.CecHighArg) + ", " + Str(band.high)).EndLine();
  }
}

// The counts of pairs, chemicals and records each stand before the lines they count. All selected
// records are written here, including those beyond the printing limit.
std::string ComposeSummaryFile(const CecReportContext& r, const std::vector<CecPopulationSummary>& populations) {
  const CecRunSettings& s = r.settings;
  files::PrintWriter out;
  out.Number(s.g_CumulativeCec).EndLine();
  for (const CecPopulationSummary& p : populations) {
    out.Text(p.title).EndLine().Number(p.RecordsRepresented).EndLine().Number(s.CecBasis).EndLine();
    WriteBounds(out, s, p.band);
    out.Number(static_cast<int32_t>(p.pairs.size())).EndLine();
    for (const CecPair& pair : p.pairs) {
      out.Text(Masked("###", int64_t{pair.food}) + ",   " + Masked("###", int64_t{pair.foodform}) + ",   " +
               Masked("#####", int64_t{pair.N}) + ",   " + Masked("###.##", pair.percent) + ",   \"" +
               pair.description + "\"")
          .EndLine();
      // In a cumulative run the line with the number of chemicals follows every pair, even when
      // that number is 0.
      if (s.g_CumulativeCec != 1) continue;
      out.Text(Str(static_cast<int64_t>(pair.chemicals.size())) + "  Chemical components").EndLine();
      for (const auto& [k, percent] : pair.chemicals) {
        out.Text(Str(int64_t{k}) + ", " + r.chemicals.g_ChemicalList[static_cast<size_t>(k)] + "," + Str(percent)).EndLine();
      }
    }
    out.Text(Str(static_cast<int64_t>(p.records.size())) + ", " + Str(int64_t{p.PrintedRepresented})).EndLine();
    for (const CecSelectedRecord& record : p.records) {
      out.Text(record.record->demographics + ", " + numtext::ShortText(record.record->exposure) + ",  " +
               Masked("#####", int64_t{record.record->weight}))
          .EndLine();
      for (const CecSelectedFood& food : record.foods) {
        const CecFoodLine& f = food.line;
        std::string line = Str(int64_t{f.food}) + "," + Str(int64_t{f.foodform}) + "," + Str(f.grams) + "," +
                           Str(f.residue) + "," + Str(f.adj1) + "," + Str(f.adj2) + "," + Str(f.contribution) + "," +
                           Str(f.percent);
        if (s.g_CumulativeCec == 1) {
          // For a food that was broken down, the list entry gives way to the negative number of
          // chemical lines that follow, and the row to 0. Three chemicals end the line with -3 and
          // 0; a food that was not broken down keeps its own list entry and row.
          line += "," + Str(int64_t{food.brokenDown ? -static_cast<int64_t>(food.chemicals.size()) : f.list}) + "," +
                  Str(int64_t{food.brokenDown ? 0 : f.row});
        }
        out.Text(line).EndLine();
        for (const CecChemicalLine& c : food.chemicals) {
          out.Text(Str(int64_t{c.k}) + "," + Str(c.component) + "," + Str(c.contribution) + "," + Str(c.percent)).EndLine();
        }
      }
      out.EndLine();
    }
  }
  return out.text();
}

// ------------------------------------------------------------- step 4

class ReportPrinter {
 public:
  // The printer keeps references to the context and its settings, so both have to outlive it. The
  // participant file is opened only for data set 0, the one case in which HouseholdText reads it;
  // its records are 6 bytes long.
  ReportPrinter(const CecReportContext& r, bool perKg)
      : r_(r), s_(r.settings), comma_(r.settings.CecExcel != 0), perKg_(perKg) {
    if (r.g_DataSetFlag == 0) participants_.Open(r.participantFile, 6, files::RecordMode::kRead);
  }

  void Population(const CecPopulationSummary& p);
  // Public because BuildCecReport puts the header lines into the same text before the first
  // population is printed.
  files::PrintWriter out;

 private:
  void Bounds(const CecPopulationSummary& p);
  void Headings();
  void Record(const CecSelectedRecord& record);
  void Food(const CecSelectedFood& food, bool first);
  std::string HouseholdText(const CecRecord& record);
  std::string Code(int32_t food) const {
    return food >= 0 && static_cast<size_t>(food) < r_.commodityCodes.size() ? r_.commodityCodes[static_cast<size_t>(food)] : "";
  }
  /// A field at its column; in the comma layout a "," at the column before.
  void Field(int column, const std::string& text) {
    // The comma takes the column before the field, so the text starts at the same column in both
    // layouts: a field at column 9 has its comma at column 8.
    if (comma_) {
      out.Tab(column - 1).Text("," + text);
    } else {
      out.Tab(column).Text(text);
    }
  }

  const CecReportContext& r_;
  const CecRunSettings& s_;
  bool comma_;
  bool perKg_;  ///< exposures are per kg body weight
  files::RecordFile participants_;
};

// The unit follows the records' own header line, handed in as `perKg`, and not a current setting.
void ReportPrinter::Bounds(const CecPopulationSummary& p) {
  const std::string unit = perKg_ ? "(mg/kg-BodyWt/day)" : "(mg/day)";
  if (s_.CecBasis == 1) {
    out.Text("Low exposure amount for CEC records " + unit + " = " + Masked("####.######", s_.CecLowAmount)).EndLine();
    // A high amount of 0 means that no upper limit was given.
    if (s_.CecHighAmount != 0) {
      out.Text("High exposure amount for CEC records " + unit + " = " + Masked("####.######", s_.CecHighAmount)).EndLine();
    } else {
      out.Text("No high exposure amount for CEC records specified.").EndLine();
    }
    return;
  }
  // The settings count percentiles from the top, the report from the bottom: a stored 5 is printed
  // as 95. The summary file keeps the stored value.
  out.Text("Low percentile for CEC records:" + Str(100 - s_.CecLowArg)).Tab(40);
  out.Text("Exposure " + unit + " = " + Masked("####.######", p.band.low)).EndLine();
  out.Text("High percentile for CEC records:" + Str(100 - s_.CecHighArg)).Tab(40);
  out.Text("Exposure " + unit + " = " + Masked("####.######", p.band.high)).EndLine();
}

// The columns of these lines match the tab positions in Record and Food and have to be changed
// together with them. The two layouts differ because the comma layout puts a record and its first
// food on one line.
void ReportPrinter::Headings() {
  const bool csfii = r_.g_DataSetFlag == 0;
  if (comma_) {
    out.Text("Demographic data for each record:                                   Exposure contribution data by "
             "food/ff consumed (NF lines):")
        .EndLine();
    out.Text(std::string(csfii ? "  PID,  HH-SPNUM, Day," : "  PID,  SEQN,     Day,") +
             "Sex,  Age,   BW-kg,  Nf,  Nx,   Tot Expos,  Samplwt,  Food,   FF, Amt(g),   Residue , Adj#1, Adj#2,  "
             "Contributn, Percnt")
        .EndLine();
    out.Text(" -----, --------, ---,---,  ---,  ------,  --, ----, -----------, -------,--------, --, ------, "
             "----------, -----, -----,  ----------, ------")
        .EndLine();
    return;
  }
  out.Text("Demographic data for each record:").EndLine();
  out.Text(std::string(csfii ? "  PID   HH-SPNUM" : "  PID   SEQN    ") +
           "  Day Sex   Age    BW-kg   NF   NX    Tot Expos   Samplwt")
      .EndLine();
  out.Text(" -----  --------  --- ---   ---   ------   --  ----  -----------  -------").EndLine();
  out.EndLine().EndLine();
  out.Text("      Exposure contribution data by food/ff consumed (NF lines):").EndLine();
  out.Text("    Food      FF  Amt(g)    Residue   Adj#1  Adj#2   Contributn  Percnt").EndLine();
  out.Text("  ----------  --- ------  ----------  -----  -----   ----------  ------").EndLine();
}

std::string ReportPrinter::HouseholdText(const CecRecord& record) {
  // Other data sets have no separate person number to show, so the stored number is printed alone.
  if (r_.g_DataSetFlag != 0) return Masked("#####", int64_t{record.household});
  // The participant file gives the household and the person of the
  // participant numbered PID.
  int32_t household = record.household;
  int16_t person = 0;
  const files::Result<std::vector<uint8_t>> bytes = participants_.Read(record.pid);
  // If the participant's record cannot be read, the household of the captured record is shown with
  // person 00.
  if (bytes.ok()) {
    const files::RecordView view(bytes.value);
    // The 6 bytes are a 4-byte household number followed by a 2-byte person number.
    household = view.Long(0);
    person = view.Integer(4);
  }
  // The person is padded to two digits, so household 12345 with person 3 prints as "12345-03".
  return Masked("#####", int64_t{household}) + "-" + (person < 10 ? "0" : "") + std::to_string(person);
}

void ReportPrinter::Food(const CecSelectedFood& food, bool first) {
  const CecFoodLine& f = food.line;
  // A record line has nine commas before its first food. Later foods start with the same nine, so
  // that their values fall into the same spreadsheet columns.
  if (comma_ && !first) out.Text(",,,,,,,,,");
  if (comma_) {
    out.Tab(74).Text("," + Code(f.food)).Tab(86).Text("," + Masked("###", int64_t{f.foodform}));
    out.Tab(90).Text("," + Masked("####.#", f.grams)).Tab(98).Text("," + Masked("###.######", f.residue));
    out.Tab(110).Text("," + Masked("##.##", f.adj1)).Tab(117).Text("," + Masked("##.##", f.adj2));
    out.Tab(124).Text("," + Masked("###.#######", f.contribution)).Tab(137).Text("," + Masked("###.##", f.percent));
  } else {
    out.Tab(3).Text(Code(f.food)).Tab(15).Text(Masked("###", int64_t{f.foodform})).Tab(19).Text(Masked("####.#", f.grams));
    out.Tab(27).Text(Masked("###.######", f.residue)).Tab(39).Text(Masked("##.##", f.adj1));
    out.Tab(46).Text(Masked("##.##", f.adj2)).Tab(53).Text(Masked("###.#######", f.contribution));
    out.Tab(66).Text(Masked("###.##", f.percent));
  }
  out.EndLine();
  for (const CecChemicalLine& c : food.chemicals) {
    if (comma_) {
      // The commas are counted to place the chemical's values under those of its food: the number
      // falls in the food form column, the component in the residue column, and the contribution
      // and percentage in their own. The amount and both adjustment factors stay empty.
      out.Text(",,,,,,,,,,").Tab(82).Text(",  Chem #" + Masked("##", int64_t{c.k}));
      out.Tab(95).Text(",," + Masked("###.######", c.component)).Tab(120).Text(",,," + Masked("###.#######", c.contribution));
      out.Tab(135).Text("," + Masked("###.##", c.percent));
    } else {
      out.Tab(11).Text("    Chem #").Tab(21).Text(Masked("##", int64_t{c.k})).Tab(25).Text(Masked("###.######", c.component));
      out.Tab(51).Text(Masked("###.#######", c.contribution)).Tab(64).Text(Masked("###.##", c.percent));
    }
    out.EndLine();
  }
}

void ReportPrinter::Record(const CecSelectedRecord& selected) {
  const CecRecord& r = *selected.record;
  out.Tab(2).Text(Masked("#####", int64_t{r.pid}));
  Field(9, HouseholdText(r));
  Field(19, Str(int64_t{r.day}));
  Field(24, r.sex);
  Field(29, r.age);
  Field(35, Masked("###.##", r.bodyWeight));
  Field(43, Masked("##", int64_t{r.NF}));
  Field(48, Masked("####", int64_t{r.NX}));
  Field(54, Masked("###.#######", r.exposure));
  Field(67, Masked("######", int64_t{r.weight}));
  // In the comma layout the first food line continues the record line.
  if (!comma_ || selected.foods.empty()) out.EndLine();
  if (!comma_) out.EndLine();
  for (size_t k = 0; k < selected.foods.size(); ++k) Food(selected.foods[k], k == 0);
  out.EndLine();
}

// Prints one population's block. It relies on the summary being complete, with records and pairs
// already in printing order, and changes nothing in it.
void ReportPrinter::Population(const CecPopulationSummary& p) {
  out.Text(std::string(80, '=')).EndLine().Text(p.name).EndLine();
  // Also true for a summary that was left at its defaults because the population has no section.
  if (p.RecordsRepresented == 0) {
    out.Text("No CEC records for this population").EndLine().EndLine();
  } else {
    Bounds(p);
    out.Text("Number of actual records in this interval:" + Str(int64_t{p.RecordsRepresented})).EndLine().EndLine();
    WriteCriticalFoodsSummary(out, r_, p);
    out.EndLine();
    // The limit applies to records and not to what they represent, so one printed record with an
    // NX of 10 counts once here and ten times in the line after.
    const int32_t printed = std::min(static_cast<int32_t>(p.records.size()), s_.CecMaxPrinted);
    out.Text("Number of printed records =").Number(printed).EndLine();
    out.Text("Number of records represented =").Number(p.PrintedRepresented).EndLine();
    out.Text(r_.g_TwoDayAverage != 0
                 ? " (nf = number of foods/ff reported for this 2-day avg exposure amount (exceeding minimum contribution)"
                 : " (nf = number of foods/ff reported for this daily exposure amount (exceeding minimum contribution)")
        .EndLine();
    out.Text(" (nx = number of times this exposure amount was computed for the same person on the same day.)").EndLine();
    out.EndLine();
    Headings();
    out.EndLine();
    for (int32_t k = 0; k < printed; ++k) Record(p.records[static_cast<size_t>(k)]);
  }
  out.EndLine().EndLine();
}

}  // namespace

// Compares the band asked for with the range that was captured. With a captured range of 2 to 8, a
// band of 9 to 12 finds nothing, a band of 1 to 5 may lack records, and a band of 3 to 7 gives no
// warning.
std::optional<EngineMessage> CecBandWarning(const std::string& name, CecBand band, float captureLow, float captureHigh) {
  const std::string start =
      "The CEC percentile boundaries that you entered here do not map well onto the preliminary estimate of low and "
      "high exposure amounts corresponding to these percentiles made in the first pass for population " +
      name;
  const std::string advice =
      " In this case, it is advisable to rerun your initial analysis with a wider spread between low and high "
      "percentiles, then use the 'Redo Last CEC' button with your initial values to generate the CEC report for this "
      "interval.";
  const EngineMessage none{start + ". Thus no exposure records falling within your boundaries were available to "
                                   "generate a CEC report." + advice,
                           ui::vbExclamation, "CEC analysis for " + name};
  // This test has to come first, because a band wholly outside the range would also meet the next
  // one and get the milder message. A band that only touches a limit counts as overlapping.
  if (band.high < captureLow || band.low > captureHigh) return none;
  if (band.low < captureLow || band.high > captureHigh) {
    return EngineMessage{start + ". Thus some exposure records falling within your boundaries may not be used in "
                                 "generating the CEC report." + advice,
                         ui::vbExclamation, "CEC analysis for " + name};
  }
  return std::nullopt;
}

// Section p - 1 belongs to population p of the context's names, so both have to be in the same
// order. Every failure or cancellation returns at once; until the last steps no new report file
// has been written.
EngineOutcome BuildCecReport(const CecReportContext& r, const std::vector<CecPopulationRecords>& sections,
                             const std::vector<std::string>& header, const PassProgress& progress) {
  // The report of an earlier run is not left to be shown for one that
  // cannot be made.
  files::RemoveFileIfPresent(kCecReportFileName);
  ShowProgress(progress, "Generating CEC report: Step 3 of 4, Sorting records");
  // The names have an unused entry 0. An empty list would give -1, which the next line raises to 0
  // before it becomes a size.
  const int P = static_cast<int>(r.populationNames.size()) - 1;
  std::vector<CecPopulationSummary> populations(static_cast<size_t>(std::max(P, 0)));
  for (int p = 1; p <= P; ++p) {
    if (CancelRequested(progress)) return EngineOutcome::Cancelled();
    ShowProgress(progress, "Generating CEC report: Step 3 of 4, Population #" + Str(int64_t{p}) + "  Sorting...");
    // Populations beyond the last section keep an empty summary and are printed as having no
    // records.
    if (static_cast<size_t>(p) > sections.size()) break;
    EngineOutcome summarized = Summarize(r, sections[static_cast<size_t>(p) - 1], p, populations[static_cast<size_t>(p) - 1]);
    if (!summarized.ok()) return summarized;
  }
  // Adds the chemical parts to the pairs and foods in place, which is why it runs after all
  // populations are summarized and before anything is written.
  if (r.settings.g_CumulativeCec == 1) {
    if (CancelRequested(progress)) return EngineOutcome::Cancelled();
    ShowProgress(progress, "Completing CEC report: step 3b of 4");
    EngineOutcome split = DisaggregateCumulativeCec(r, populations, progress);
    if (!split.ok()) return split;
  }
  // Written before the printing starts, so a run cancelled during step 4 leaves a new summary file
  // but no report.
  if (EngineOutcome written = WriteTemporaryFile(kCecSummaryFileName, ComposeSummaryFile(r, populations)); !written.ok()) {
    return written;
  }

  if (CancelRequested(progress)) return EngineOutcome::Cancelled();
  ShowProgress(progress, "Completing CEC report: step 4 of 4");
  // The records' header tells whether the exposures it captured were
  // divided by body weight, for a run and for a recomputation alike.
  const bool perKg = std::find(header.begin(), header.end(), kCecPerKgLine) != header.end();
  ReportPrinter printer(r, perKg);
  if (r.settings.CecExcel != 0) printer.out.Tab(144).Text("xxx").EndLine();
  for (const std::string& line : header) printer.out.Text(line).EndLine();
  printer.out.EndLine();
  for (int p = 1; p <= static_cast<int>(populations.size()); ++p) {
    if (CancelRequested(progress)) return EngineOutcome::Cancelled();
    ShowProgress(progress, "Completing CEC report: step 4 of 4; population #" + Str(int64_t{p}) + "  Sorting...");
    printer.Population(populations[static_cast<size_t>(p) - 1]);
  }
  // The whole report is gathered in memory and written in one go, so cancelling while it is
  // printed leaves no half-finished file.
  if (EngineOutcome written = WriteTemporaryFile(kCecReportFileName, printer.out.text()); !written.ok()) return written;
  // The user's file is a copy of the finished report. If it cannot be saved, the run fails, but
  // the report under kCecReportFileName remains.
  if (!files::CopyWholeFile(kCecReportFileName, r.settings.CecFileName).ok()) {
    return EngineOutcome::Failed("The CEC report could not be saved as file " + r.settings.CecFileName + ".");
  }
  return EngineOutcome::Done();
}

}  // namespace acute
