/*
 * Turns a run's trace into a printed report by reading the trace strictly forward and printing as
 * it goes. The opening records fill the person data and overwrite flags and file names in the
 * shared run parameters, and those flags then decide which sections follow. The dietary pass reads
 * each day's item records, prints the foods and sets the water items aside, so that the water
 * section can print later from memory without touching the trace. The residential section reads on
 * from where the dietary pass stopped. A record that breaks the expected layout raises
 * TraceMismatch, which the entry function turns into a message and a nonzero status.
 */
#include "calendar/reports/IndividualReport.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/inputs/InputMessage.h"
#include "calendar/reports/ReportHeader.h"
#include "calendar/reports/ResidentialReport.h"
#include "calendar/reports/TraceInput.h"
#include "calendar/run/TraceRecords.h"
#include "calendar/run/ShowMessage.h"
#include "common/AlignNumberText.h"
#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// Shared by the residue and exposure columns and by the totals, so all of them show seven
// decimals.
constexpr const char* kExposureMask = "####.#######";
constexpr const char* kMatchErrorText =
    "File match error reading individual records. Please report to the supplier of this program, with the run "
    "parameters and the input files of this run.";

/// A drinking-water item as the trace gives it.
struct WaterItem {
  // Held in the order in which FoodItem reads them; the record's last number is read there but not
  // kept.
  int16_t foodform = 0;
  float amount = 0, factor = 0;
  int16_t year = 0;
  float residue = 0, exposure = 0;
};

/// One day record of the dietary part, with its water items.
struct TraceDay {
  // The item count covers foods and water together, so the number of foods is items minus
  // waterItems. The vector holds the water records actually met, while waterItems is the count the
  // trace declares.
  int16_t surveyDay = 0, items = 0, waterItems = 0;
  std::vector<WaterItem> water;
};

/// The trace's opening records.
struct TracePerson {
  // An age below 1 is a count of months, stored as zero or a negative number. For analysis type 9,
  // lastDayWeek is printed as the length in days of the averaging window. The fields from firstDay
  // on are set by ReadIteration, and the three route flags stay 0 unless the run is residential.
  int32_t pid = 0, participant = 0;
  int16_t iteration = 0;
  int16_t age = 0, sex = 0, status = 0, race = 0;
  float bodyWeight = 0, bodyHeight = 0;
  int32_t statWeight = 0;
  int16_t type = 0, firstDayWeek = 0, lastDayWeek = 0, weeks = 0, seed = 0, minApplicatorAge = 0;
  int16_t firstDay = 0, days = 0;
  int16_t includeOral = 0, includeInhalation = 0, includeDermal = 0;
};

/// The words of one day-total block, food or water.
struct TotalWords {
  const char* day;
  const char* dayUnadjusted;
  const char* dayAdjusted;
  const char* period;
  const char* average;
  const char* averageUnadjusted;
  const char* averageAdjusted;
};

// Filled by position, so the texts must stay in the field order of TotalWords. DayTotals and
// PeriodTotals take either this set or the water set, which keeps the arithmetic of the two
// sections the same.
constexpr TotalWords kFoodWords{"Total Dietary Exposure on day",
                                "Total Dietary Exposure (unadjusted for dietary potency) on day",
                                "Total Dietary Exposure (adjusted for dietary potency) on day",
                                "Total Dietary Exposure for",
                                "Average Daily Dietary Exposure over",
                                "Average Daily Dietary Exposure (unadjusted for Dietary Potency) over",
                                "Average Daily Dietary Exposure (adjusted for Dietary Potency) over"};
constexpr TotalWords kWaterWords{"Total Water Exposure on day",
                                 "Total Water Exposure (unadjusted for Dietary Potency) on day",
                                 "Total Water Exposure (adjusted for Dietary Potency) on day",
                                 "Total Water Exposure for",
                                 "Average Daily Water Exposure over",
                                 "Average Daily Water Exposure (unadjusted for dietary potency) over",
                                 "Average Daily Water Exposure (adjusted for dietary potency) over"};

// Holds references to the run data and the output and a reader built on the caller's open trace,
// so all three must outlive it. An object serves for one report, since Write consumes the trace
// and nothing here rewinds it.
class IndividualReport {
 public:
  IndividualReport(SorvData& data, files::ItemReader& in, files::PrintWriter& out) : data_(data), in_(in), out_(out) {}

  // The whole opening is read before anything is printed, because the person lines already depend
  // on the residential flag, which comes late in it. The dietary section also runs for a
  // water-only run, since water items lie among the day records. It must come before the water
  // section, which prints what it collected, and before the residential section, whose records are
  // read next.
  void Write(const ui::DateTime& now) {
    ReadOpening();
    WriteOpening(now);
    WritePersonLines();
    WriteAnalysisLines();
    WriteInputLines();
    if (run().g_DietaryYN == "Y" || run().g_NWaterYears > 0) WriteDietarySection();
    if (run().g_NWaterYears > 0) WriteWaterSection();
    if (run().g_NonDietaryYN == "Y") WriteResidentialSection(data_, in_, out_, p_.days, p_.bodyWeight);
  }

 private:
  // Gives write access to the caller's parameters: ReadIteration stores the trace's flags here,
  // and they remain changed after the report.
  RunParameters& run() { return data_.run; }
  // The potency factor and the per-kg switch come from the run parameters in memory; this class
  // does not read them from the trace.
  float potency() const { return data_.run.g_DietaryPotency; }
  bool perKg() const { return data_.run.g_PerBodyWeight != 0; }

  // ----------------------------------------------------------- reading
  int16_t Integer() { return in_.Integer(); }
  int32_t Long() { return in_.Long(); }
  float Single() { return in_.Single(); }
  std::string Item() { return in_.Item(); }
  std::string Line() { return in_.Line(); }

  // The calls mirror the record order one for one. A value that is not needed, such as the third
  // long, must still be read, or each later field would take its neighbour's value.
  void ReadOpening() {
    p_.pid = Long();
    p_.participant = Long();
    (void)Long();
    p_.iteration = Integer();
    p_.age = Integer();
    p_.sex = Integer();
    p_.status = Integer();
    p_.race = Integer();
    p_.bodyWeight = Single();
    p_.bodyHeight = Single();
    p_.statWeight = Long();
    p_.type = Integer();
    p_.firstDayWeek = Integer();
    p_.lastDayWeek = Integer();
    p_.weeks = Integer();
    p_.seed = Integer();
    p_.minApplicatorAge = Integer();
    ReadIteration();
  }

  // Each flag decides whether the fields that belong to it are present, so it has to be stored
  // before they are read. A run with diet only, for example, has the residue file line followed
  // directly by the number of days, with no water names, AGM file or route flags between them.
  void ReadIteration() {
    p_.firstDay = Integer();
    run().g_DietaryYN = Item();
    run().g_NWaterYears = Integer();
    run().g_NonDietaryYN = Item();
    // File names are taken as whole lines, whereas the flags and the two water names are taken as
    // single items.
    if (run().g_DietaryYN == "Y") run().g_ResidueFile = Line();
    if (run().g_NWaterYears != 0) {
      pe1_ = Item();
      pe2_ = Item();
    }
    if (run().g_NonDietaryYN == "Y") {
      run().g_AGMFileRun = Line();
      p_.includeOral = Integer();
      p_.includeInhalation = Integer();
      p_.includeDermal = Integer();
    }
    p_.days = Integer();
  }

  // ----------------------------------------------------------- opening
  void Say(std::string_view text) { out_.Text(text).EndLine(); }

  void WriteOpening(const ui::DateTime& now) {
    Say("SORVANE" + data_.support.g_TitleSuffix + " Individual Exposure Report");
    Say(AnalysisDateText(now));
    out_.EndLine();
    Say(data_.support.g_SurveyName);
    out_.Text("Sequential Participant ID (PID):").Number(p_.pid).EndLine();
    out_.Text("Survey Participant Number:").Number(p_.participant).EndLine();
    out_.Text("Target iteration: ").Number(p_.iteration).EndLine();
  }

  void WritePersonLines() {
    // An age of -7 prints as 7 months, and 0 prints as 0 months. The applicator line belongs to
    // the branch for ages in years, so it is left out for infants even in a residential run.
    if (p_.age < 1) {
      out_.Text("Age (months):").Number(static_cast<int16_t>(std::abs(p_.age))).EndLine();
    } else {
      out_.Text("Age (years):").Number(p_.age).EndLine();
      if (run().g_NonDietaryYN == "Y") {
        Say(p_.age < p_.minApplicatorAge ? "Potential Home Applicator: No (Under Age)"
                                         : "Potential Home Applicator: Yes");
      }
    }
    Say(p_.sex == 1 ? "Sex: Male" : "Sex: Female");
    Say("Region: N/A");
    WriteStatusLines();
    static constexpr const char* kRaces[] = {"Race: Hispanic", "Race: Non-Hispanic White", "Race: Non-Hispanic Black",
                                             "Race: Other"};
    // A code outside 1 to 4 prints no race line and does not stop the report; the test also keeps
    // the array index in range.
    if (p_.race >= 1 && p_.race <= 4) Say(kRaces[p_.race - 1]);
    out_.Text("Body Weight (kg):").Number(p_.bodyWeight).EndLine();
    out_.Text("Body Height (cm):").Number(p_.bodyHeight).EndLine();
    out_.Text("Statistical Weight in NHANES:").Number(p_.statWeight).EndLine();
  }

  void WriteStatusLines() {
    // Ages in months are zero or negative, so this test takes in infants as well as ages 1 and 2.
    // For them the status must be 5 or 6; another value means the trace is out of step and ends
    // the report.
    if (p_.age <= 2) {
      if (p_.status == 5) Say("Nursing Status: Nursing");
      else if (p_.status == 6) Say("Nursing Status: Non-Nursing");
      else throw TraceMismatch{};
    }
    // Only sex code 2 at ages 12 to 55 gets a pregnancy line. Children up to 2 leave here too, so
    // their nursing codes never reach the switch.
    if (p_.sex != 2 || p_.age <= 11 || p_.age > 55) return;
    switch (p_.status) {
      case 0:
      case 4: Say("Pregnant/Lactating Status: Not Pregnant or Lactating"); break;
      case 1: Say("Pregnant/Lactating Status: Pregnant"); break;
      case 2: Say("Pregnant/Lactating: Lactating"); break;
      case 3: Say("Pregnant/Lactating Status: Pregnant and Lactating"); break;
      default: break;
    }
  }

  void WriteFirstWeekLine() {
    out_.Text("     First Week =").Number(p_.firstDayWeek).Text(", Number of weeks in period =").Number(p_.weeks);
    out_.EndLine();
  }

  void WriteAnalysisLines() {
    out_.EndLine();
    Say("Analysis type:");
    // Only type 9 uses this text: there the field read as the last day or week gives the number of
    // days averaged, so 7 prints "Maximum 7-day exposure".
    const std::string window = numtext::ShortText(p_.lastDayWeek);
    switch (p_.type) {
      case 1:
        out_.Text("  1. Single Day (General)").Text("  Day = ").Number(p_.firstDay).Text("of 365").EndLine();
        break;
      case 2: out_.Text("  2. Single Day (Day Specific)").Text("  Day = ").Number(p_.firstDay).EndLine(); break;
      case 4:
        Say("  4. Multiple Week Period (Week Specific) ");
        WriteFirstWeekLine();
        out_.Text("     Daily Exposure averaged over").Number(p_.weeks).Text("week(s)").EndLine();
        // Turns a week number into the first day of that week: week 1 gives day 1, and week 3
        // gives 7 x 3 - 6 = day 15. The total is 7 days for each week, so 4 weeks make 28.
        out_.Text("     First Day (of 365) =").Number(static_cast<int16_t>(7 * p_.firstDayWeek - 6));
        out_.Text(", Total number of days = ").Number(static_cast<int16_t>(7 * p_.weeks)).EndLine();
        break;
      case 8:
        Say("  8. Maximum 1-day exposure in N Weeks ");
        WriteFirstWeekLine();
        break;
      case 9:
        Say("  9. Maximum " + window + "-day exposure in N Weeks ");
        WriteFirstWeekLine();
        Say("     Exposure averaged over " + window + " days");
        break;
      case 10: Say("  9. Maximum 1-Day Exposure and Average Daily Exposure per Quarter (4 Quarters)"); break;
      // Types other than 1, 2, 4, 8, 9 and 10 have no wording here and are treated as a trace that
      // does not fit.
      default: throw TraceMismatch{};
    }
  }

  void WriteInputLines() {
    if (run().g_NonDietaryYN == "Y") WriteRouteLines();
    if (run().g_DietaryYN == "Y") {
      out_.Text("Include Dietary Analysis: Yes").Text("  Dietary Residue File: ").Text(run().g_ResidueFile).EndLine();
    } else {
      Say("Include Dietary Analysis: No");
    }
    if (run().g_NWaterYears > 0) {
      out_.Text("Include PRZM-EXAMS Water Analysis: Yes").Text("  PRZM-EXAMS File: ").Text(pe1_).Zone().Text(pe2_);
      out_.EndLine();
    } else {
      Say("Include PRZM-EXAMS Water Analysis: No");
    }
    if (run().g_NonDietaryYN == "Y") {
      out_.Text("Include Residential (non-dietary) Analysis: Yes").Text("  AGM File: ").Text(run().g_AGMFileRun);
      out_.EndLine();
    } else {
      Say("Include Residential (non-dietary) Analysis: No");
    }
    // This heading opens the food listing, which WriteDietarySection continues. A water-only run
    // passes through that section too but gets no food heading.
    if (run().g_DietaryYN == "Y") {
      out_.EndLine();
      Say("Contributions to Dietary Exposure");
    }
  }

  // The three flags only choose the words printed here; they are not handed on to the residential
  // section.
  void WriteRouteLines() {
    if (p_.includeOral == 0 && p_.includeInhalation == 0 && p_.includeDermal == 0) {
      Say("No exposure routes were checked by user for inclusion in total exposure");
      return;
    }
    out_.Text("Routes included in total exposure calculation for this individual: ");
    if (p_.includeOral != 0) out_.Text("Oral ");
    if (p_.includeInhalation != 0) out_.Text("Inhalation ");
    if (p_.includeDermal != 0) out_.Text("Dermal ");
    out_.EndLine();
    Say("  (As specified by user; some routes may not be encountered in RUD files): ");
  }

  // ----------------------------------------------------------- columns
  /// A commodity code text of seven characters gets its eighth, "0".
  static std::string CodeColumn(std::string code) {
    if (code.size() == 7) code += "0";
    return code;
  }
  std::string CommodityText(int16_t f) const {
    const auto& texts = data_.foodforms.g_RunFFCommodityText;
    // An index outside the run's list gives an empty text, and FoodformCode likewise gives 0, so a
    // bad index in the trace still yields a printed line.
    return f >= 0 && static_cast<size_t>(f) < texts.size() ? texts[static_cast<size_t>(f)] : std::string();
  }
  int16_t FoodformCode(int16_t f) const {
    const auto& codes = data_.foodforms.g_RunFFCodes;
    return f >= 0 && static_cast<size_t>(f) < codes.size() ? codes[static_cast<size_t>(f)] : int16_t{0};
  }
  // The columns that food and water lines have in common, ending with the amount at column 22. The
  // caller goes on from there with its own tabs.
  void CodeColumns(const std::string& code, int16_t f, float amount) {
    out_.Tab(6).Text(CodeColumn(code)).Tab(18).Text(common::AlignedNumber("###", static_cast<int64_t>(FoodformCode(f))));
    out_.Tab(22).Text(common::AlignedNumber("####.#####", amount));
  }
  static std::string Mg(double value) { return common::AlignedNumber(kExposureMask, value) + " mg/day"; }
  static std::string Kg(double value) { return common::AlignedNumber(kExposureMask, value) + " mg/kg-BodyWt/day"; }

  /// Tab(50) the amount, and Tab(70) the amount per kg when the run is per
  /// kg; `alwaysTab` keeps the Tab(70) of an empty second column.
  void TotalColumns(double total, bool alwaysTab = false) {
    // The total comes in as mg/day and is divided by the body weight only for the second column. A
    // total of 0.14 mg/day at 70 kg shows 0.002 mg/kg.
    out_.Tab(50).Text(Mg(total));
    if (perKg()) out_.Tab(70).Text(Kg(total / p_.bodyWeight));
    else if (alwaysTab) out_.Tab(70);
    out_.EndLine();
  }

  // ----------------------------------------------------------- totals
  void DayTotals(const TotalWords& w, int16_t d, double total) {
    // With a factor of exactly 1 the adjusted figure would equal the unadjusted one, so a single
    // line is enough. In a period of several days the daily lines stay unadjusted as well, and the
    // factor is applied to the average in PeriodTotals. Only a one-day run with another factor
    // prints both: a total of 0.02 with factor 0.5 gives 0.02 and then 0.01.
    if (potency() == 1.0f || p_.days > 1) {
      out_.Text(w.day).Number(d).Text("=");
      TotalColumns(total);
    } else {
      out_.Text(w.dayUnadjusted).Number(d).Text("=");
      TotalColumns(total, true);
      out_.Text(w.dayAdjusted).Number(d).Text("  =");
      TotalColumns(total * potency());
    }
    out_.EndLine();
  }

  void PeriodTotals(const TotalWords& w, double sum) {
    // A single day has its totals, adjusted ones included, from DayTotals already. Leaving here
    // also keeps zero days out of the division below.
    if (p_.days < 2) return;
    // The sum is unadjusted, and potency is applied to the average alone. Over 3 days with a sum
    // of 0.06 and factor 0.5, the period line shows 0.06, the average 0.02 and the adjusted
    // average 0.01.
    const double average = sum / p_.days;
    out_.Text(w.period).Number(p_.days).Text(" days =");
    TotalColumns(sum);
    if (potency() == 1.0f) {
      out_.Text(w.average).Number(p_.days).Text("days =");
      TotalColumns(average);
    } else {
      out_.Text(w.averageUnadjusted).Number(p_.days).Text("days =");
      TotalColumns(average, true);
      out_.Text(w.averageAdjusted).Number(p_.days).Text("days   =");
      TotalColumns(average * potency());
    }
  }

  // ----------------------------------------------------------- dietary
  void WriteDietarySection() {
    // The marker word proves that the opening was read to its exact end; anything else means the
    // fields and the flags disagree.
    if (Item() != "FOODS") throw TraceMismatch{};
    if (potency() != 0) out_.Text("Dietary Potency Factor = ").Number(potency()).EndLine();
    // Sized one larger than the period so that day d sits at index d and entry 0 stays unused. The
    // lower limit of 0 keeps a negative day count from turning into a huge size.
    days_.assign(static_cast<size_t>(std::max<int16_t>(p_.days, 0)) + 1, TraceDay{});
    double period = 0;
    // Runs for a water-only run too, where it prints no day lines but still moves the trace along
    // and collects the water items.
    for (int16_t d = 1; d <= p_.days; ++d) period += DietaryDay(d);
    if (run().g_DietaryYN == "Y") PeriodTotals(kFoodWords, period);
  }

  /// Day d: its record, its food lines and its total; returns the total.
  double DietaryDay(int16_t d) {
    TraceDay& day = days_[static_cast<size_t>(d)];
    // The day number stored in the trace must match the loop, which catches a missing or surplus
    // item record at the next day boundary.
    if (Integer() != d) throw TraceMismatch{};
    day.surveyDay = Integer();
    (void)Integer();
    day.items = Integer();
    day.waterItems = Integer();
    const bool dietary = run().g_DietaryYN == "Y";
    if (dietary) DayHeading(d, day);
    double total = 0;
    // The count includes water items, and every record is read whether or not foods are printed.
    // Water and unknown kinds add 0, so the total is food exposure only.
    for (int16_t k = 1; k <= day.items; ++k) total += FoodItem(day);
    if (dietary) DayTotals(kFoodWords, d, total);
    return total;
  }

  void DayHeading(int16_t d, const TraceDay& day) {
    out_.EndLine();
    out_.Text("Day of analysis:").Number(d).Text("of").Number(p_.days).Text("(Day of year:");
    // Day 1 of the analysis is the first day itself: with a first day of 15, analysis day 3 is day
    // 17 of the year.
    out_.Number(static_cast<int16_t>(p_.firstDay + d - 1)).Text("of 365)  ").EndLine();
    out_.Text("Food Consumption from Survey day").Number(day.surveyDay).Text(" of 2").EndLine();
    const int16_t foods = static_cast<int16_t>(day.items - day.waterItems);
    out_.Text("Number of target foods consumed on this day = ").Number(foods).EndLine();
    // A day with water only needs no column titles, as no food line will follow.
    if (foods == 0) return;
    Say("        Food   FF   Amount(g)  RD      Residue    Adj     Exposure ");
    Say("        Code  Code  Consumed  Index     (ppm)    Factor  (mg / Day)");
  }

  /// One item record; a water item is kept for the water section.  Returns
  /// the food exposure it adds to the day.
  double FoodItem(TraceDay& day) {
    // The kind decides the layout of the rest of the record: 1 is water, while 2 and 3 are foods
    // with the same fields but a different meaning for the third number.
    const int16_t kind = Integer();
    if (kind == 1) {
      WaterItem w;
      w.foodform = Integer();
      w.amount = Single();
      w.factor = Single();
      w.year = Integer();
      w.residue = Single();
      w.exposure = Single();
      (void)Single();
      day.water.push_back(w);
      // Returns 0 because water exposure is summed separately in WaterDay; adding it here would
      // count it among the foods.
      return 0;
    }
    if (kind != 2 && kind != 3) {
      // a record of no known kind is passed over whole
      (void)Line();
      return 0;
    }
    const int16_t f = Integer();
    const float amount = Single();
    const float third = Single();
    const float residue = Single();
    const int16_t rdl = Integer();
    const float exposure = Single();
    (void)Single();
    // a point residue's record holds the residue times the factors
    const float adjustment = kind == 2 ? third : (residue != 0 ? third / residue : 0.0f);
    // The adjustment printed is the third number itself for kind 2. For kind 3 it is recovered by
    // division: a stored product of 0.25 with a residue of 0.5 gives 0.5, and a residue of 0 gives
    // 0 instead of dividing by zero.
    if (run().g_DietaryYN == "Y") FoodLine(f, amount, rdl, residue, adjustment, exposure);
    return exposure;
  }

  void FoodLine(int16_t f, float amount, int16_t rdl, float residue, float adjustment, float exposure) {
    CodeColumns(CommodityText(f), f, amount);
    // An index of 0 is shown as three blanks, the width of the mask, not as a zero.
    out_.Tab(34).Text(rdl == 0 ? std::string("   ") : common::AlignedNumber("###", static_cast<int64_t>(rdl)));
    out_.Tab(39).Text(common::AlignedNumber(kExposureMask, residue));
    out_.Tab(52).Text(common::AlignedNumber("##.###", adjustment));
    out_.Tab(59).Text(common::AlignedNumber(kExposureMask, exposure)).EndLine();
  }

  // ----------------------------------------------------------- water
  void WriteWaterSection() {
    out_.EndLine();
    out_.EndLine();
    Say("Contributions to PRZM-EXAMS Water Exposure");
    if (potency() != 0) out_.Text("Dietary Potency Factor (used for water) = ").Number(potency()).EndLine();
    double period = 0;
    // Works entirely from the days filled by WriteDietarySection; nothing is read from the trace
    // here, so the reader stays at the start of whatever follows the day records.
    for (int16_t d = 1; d <= p_.days; ++d) period += WaterDay(d);
    PeriodTotals(kWaterWords, period);
  }

  double WaterDay(int16_t d) {
    const TraceDay& day = days_[static_cast<size_t>(d)];
    using numtext::LeadingBlankText;
    Say("Day of analysis:" + LeadingBlankText(d) + " of" + LeadingBlankText(p_.days) + " (Day of year:" +
        LeadingBlankText(p_.firstDay + d - 1) + " of 365)   ");
    out_.Text("Water Consumption from Survey day").Number(day.surveyDay).Text(" of 2").EndLine();
    out_.Text("Number of target water types consumed on this day =").Number(day.waterItems).EndLine();
    if (day.waterItems != 0) {
      Say("        Food     FF   Amount(g)  PE      Residue    Exposure ");
      Say("        Code    Code  Consumed  YEAR      (ppm)    (mg / Day)");
    }
    double total = 0;
    // The lines and the total come from the stored records, in trace order, while the count
    // printed above is the one the trace declared.
    for (const WaterItem& w : day.water) {
      WaterLine(w);
      total += w.exposure;
    }
    DayTotals(kWaterWords, d, total);
    return total;
  }

  void WaterLine(const WaterItem& w) {
    std::string code = CommodityText(w.foodform);
    // A code text that does not begin with a nonzero number is replaced by the general water food
    // code, so the line still shows a usable code.
    if (numtext::LeadingNumber(code) == 0) code = data_.support.g_WaterFoodCode;
    CodeColumns(code, w.foodform, w.amount);
    out_.Tab(33).Text(common::AlignedNumber("####", static_cast<int64_t>(w.year)));
    out_.Tab(39).Text(common::AlignedNumber(kExposureMask, w.residue));
    out_.Tab(52).Text(common::AlignedNumber(kExposureMask, w.exposure)).EndLine();
  }

  SorvData& data_;
  // Wraps the caller's reader; its position is the only record of how far the trace has been
  // consumed, and the residential section receives this same object.
  TraceInput in_;
  files::PrintWriter& out_;
  TracePerson p_;
  std::string pe1_, pe2_;
  // Filled by the dietary section, read by the water section, and indexed from 1.
  std::vector<TraceDay> days_;
};

}  // namespace

// The trace is opened before the report file, so an unreadable trace returns without opening a
// report. Status is only ever set to 1 here, never cleared, which is why it must be 0 on entry.
void WriteIndividualRecordReport(ui::Host& host, SorvData& data, int16_t& status) {
  files::ItemReader in;
  if (!in.Open(kTraceFileName).ok()) {
    host.MsgBox(std::string("Can't read the individual trace file ") + kTraceFileName + ".",
                ui::vbOKOnly | ui::vbCritical);
    status = 1;
    return;
  }
  files::PrintWriter out;
  (void)out.Open(kIndividualReportFileName);
  IndividualReport report(data, in, out);
  // On a mismatch the lines written so far are still committed, so the user can see where the
  // report stopped. Status becomes 1 in that case even when the commit succeeds.
  try {
    report.Write(host.Now());
  } catch (const TraceMismatch&) {
    (void)OutputWritten(host, kIndividualReportFileName, out.Commit());
    host.MsgBox(kMatchErrorText, ui::vbOKOnly | ui::vbCritical, "Individual records");
    status = 1;
    return;
  }
  out.EndLine();
  if (!OutputWritten(host, kIndividualReportFileName, out.Commit())) status = 1;
}

}  // namespace calendar
