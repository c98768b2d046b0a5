/*
 * Builds the acute report from the statistics of a pass: one block per population, with the
 * summary sections put in front at the end. The blocks are composed first because they fill the
 * estimates from which the summaries take their percentiles. Within a block, each part is composed
 * in part_, and Place then moves it to out_ and keeps the line count of the page. Statistics, page
 * number and estimates belong to the caller and are changed through references, so they carry
 * results out as well as in.
 */
#include "acute/reports/AcuteReport.h"

#include <cmath>

#include "acute/reports/PopulationDescription.h"
#include "acute/reports/SummaryStatistics.h"
#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

constexpr const char* kMeanMask = "####.######";
constexpr int kPercentileRows = 15;

/// The statistics of one population that the block prints.
struct Derived {
  float PercentUsers = 0;
  float meanPerCapita = 0;
  // -1 stands for "not computed". MeanAndDeviations prints n/a unless sdUser is above 0, so a
  // deviation of exactly 0 shows as n/a too.
  double sdUser = -1, seUser = -1, sdCapita = -1, seCapita = -1;
};

// Weighted standard deviation from running sums, without a second pass over the data. Exposures 1,
// 2 and 3 of weight 1 give squares 14, sum 6 and weights 3: (14 - 36 / 3) / 2 = 1, so the result
// is 1. The weights must exceed 1. Rounding can take the difference slightly below zero, which
// counts as 0 to keep the square root defined.
double Deviation(double sumSquares, double sum, double weights) {
  const double q = (sumSquares - sum * sum / weights) / (weights - 1);
  return std::sqrt(q < 0 ? 0 : q);
}

// Derives the per capita mean from the mean per user and the share of users. With 40 weighted
// user-days out of 200 and a mean of 0.05 per user, PercentUsers is 20 and the per capita mean 20
// * 0.05 / 100 = 0.01. A population without weight gets a share of 0 instead of a division by
// zero.
Derived DerivedValues(const PassStatistics& stats, int p) {
  const size_t i = static_cast<size_t>(p);
  Derived d;
  const double users = stats.WeightedUserDays[i], all = stats.PopWeightTotal[i];
  d.PercentUsers = all == 0 ? 0.0f : static_cast<float>(100 * users / all);
  d.meanPerCapita = d.PercentUsers * stats.MeanPerUser[i] / 100;
  // The variance divides by the sum of weights less one.
  if (users > 1) {
    d.sdUser = Deviation(stats.SumSquares[i], stats.SumExposure[i], users);
    d.seUser = d.sdUser / std::sqrt(stats.UserDayCount[i]);
    // Days without exposure add nothing to the sum or to the sum of squares, so the per capita
    // deviation uses the same sums and differs only in the total weight.
    d.sdCapita = Deviation(stats.SumSquares[i], stats.SumExposure[i], all);
    d.seCapita = stats.PopPersonDays[i] > 0 ? d.sdCapita / std::sqrt(stats.PopPersonDays[i]) : 0;
  }
  return d;
}

/// The population blocks of the report.  With headers and page numbers
/// each population starts a page, and a block is placed part by part: a
/// part that would take the page past its last report line goes to a new
/// page, under the header and the population's name, "(continued)".
class ReportWriter {
 public:
  ReportWriter(const AcuteReportSettings& s, const ReportPopulations& populations, int16_t percentileBelow,
               PassStatistics& stats, int16_t& pageNumber, PopulationEstimates& estimates)
      : s_(s), populations_(populations), below_(percentileBelow), stats_(stats), page_(pageNumber),
        estimates_(estimates),
        // The summary's last page ended with its page break.
        lineCount_(s.g_HeaderAndPageNumbers != 0 ? 1 : 0) {}

  void Population(int p);
  const std::string& text() const { return out_.text(); }

 private:
  bool both() const { return s_.g_ReportUsers != 0 && s_.g_ReportPerCapita != 0; }
  bool paged() const { return s_.g_HeaderAndPageNumbers != 0; }
  /// A line's per-capita and per-user values at their columns, as the
  /// report specifications choose them.
  void Values(int capitaColumn, int userColumn, const std::string& capita, const std::string& user);
  void Heading(int p, const std::string& name, bool custom);
  void MeanAndDeviations(int p, const Derived& d);
  void Endpoints(int p, const Derived& d);
  void Statistics(int p, const std::string& name);
  void PercentilePart(int p, bool users);
  std::string EndpointText() const;
  /// Moves the part composed in part_ onto the page, or onto a new page
  /// when it does not fit where a part stands already.
  void Place(int p);

  // The writer keeps references, not copies, so the constructor's arguments must outlive it.
  const AcuteReportSettings& s_;
  const ReportPopulations& populations_;
  int16_t below_;
  PassStatistics& stats_;
  int16_t& page_;
  PopulationEstimates& estimates_;
  files::PrintWriter out_;
  files::PrintWriter part_;  ///< the part being composed
  int16_t lineCount_;        ///< lines on the page of out_
  bool partOnPage_ = false;  ///< a part stands below the page's header
};

// With both distributions reported, each value has its own column. With one, it takes the per
// capita column and userColumn has no effect; Heading follows the same choice, so the two must
// agree.
void ReportWriter::Values(int capitaColumn, int userColumn, const std::string& capita, const std::string& user) {
  if (both()) {
    part_.Tab(capitaColumn).Text(capita).Tab(userColumn).Text(user);
  } else {
    part_.Tab(capitaColumn).Text(s_.g_ReportUsers != 0 ? user : capita);
  }
}

// A custom population gets neither name nor underline here, because Population has already put its
// description into part_. The /a mark appears on population 1 only, the block that also receives
// the footnote lines.
void ReportWriter::Heading(int p, const std::string& name, bool custom) {
  part_.EndLine();
  const std::string markA = p == 1 ? " /a" : "";
  const char* heading = s_.g_TwoDayAverage != 0 ? "2-Day Avg Exposure Analysis " : "Daily Exposure Analysis ";
  const char* units = s_.g_DivideByBodyWeight != 0 ? "(mg/kg body-weight/day) " : "       (mg/day)         ";
  if (!custom) part_.Text(name);
  part_.Tab(36).Text(heading + markA).EndLine();
  if (!custom) part_.Text(std::string(name.size(), '-'));
  part_.Tab(36).Text(units).EndLine();
  if (both()) {
    part_.Tab(36).Text(" per Capita    per User ").EndLine().Tab(36).Text("-----------  -----------").EndLine();
  } else {
    part_.Tab(36).Text(s_.g_ReportUsers != 0 ? "  per User " : " per Capita").EndLine();
    part_.Tab(36).Text("-----------").EndLine();
  }
}

void ReportWriter::MeanAndDeviations(int p, const Derived& d) {
  const float meanUser = stats_.MeanPerUser[static_cast<size_t>(p)];
  part_.Tab(13).Text("Mean");
  Values(36, 49, common::AlignedNumber(kMeanMask, d.meanPerCapita), common::AlignedNumber(kMeanMask, meanUser));
  part_.EndLine();
  auto pair = [this](double capita, double user) {
    if (both()) return common::AlignedNumber(kMeanMask, capita) + " " + common::AlignedNumber(kMeanMask, user);
    return common::AlignedNumber(kMeanMask, s_.g_ReportUsers != 0 ? user : capita);
  };
  const std::string notAvailable = both() ? "          n/a          n/a" : "          n/a";
  if (d.sdUser > 0) {
    part_.Tab(13).Text("Standard Deviation     " + pair(d.sdCapita, d.sdUser)).EndLine();
  } else {
    part_.Tab(13).Text("Standard Deviation" + notAvailable).EndLine();
  }
  // With a nonzero g_McListCount the block has no standard error line, and nothing is printed in
  // its place.
  if (s_.g_McListCount != 0) return;
  if (d.sdUser > 0) {
    part_.Tab(13).Text("Standard Error of mean " + pair(d.seCapita, d.seUser)).EndLine();
  } else {
    part_.Text(std::string("            Standard Error of mean") + (both() ? "      n/a          n/a" : "      n/a"))
        .EndLine();
  }
}

void ReportWriter::Endpoints(int p, const Derived& d) {
  const float mu = stats_.MeanPerUser[static_cast<size_t>(p)];
  const float u = d.PercentUsers / 100;
  if (s_.HasMoe()) {
    // The mean is not 0 here, since Population calls Statistics only for exposed populations. A
    // NOEL of 10 and a mean of 0.03 give 333 per user; with 20 % users the per capita margin is
    // 1666. It is floored once, after both divisions, as 333 / 0.2 would give 1665.
    const float moeUser = std::floor(s_.g_AcuteNoel / mu);
    const float moeCapita = std::floor(s_.g_AcuteNoel / mu / u);
    auto text = [](float moe) {
      return moe >= 1000000 ? std::string(">1,000,000") : common::AlignedNumber("##,###,###", static_cast<double>(moe));
    };
    part_.Text(std::string("            Margin of Exposure ") + (p == 1 ? "2/" : " "));
    Values(37, 50, text(moeCapita), text(moeUser));
    part_.EndLine();
  }
  if (s_.HasPercent()) {
    part_.Text(std::string("            Percent of ") + s_.DoseName(p));
    const float dose = s_.DoseAt(p);
    if (dose > 0) {
      const float percentUser = 100 * mu / dose;
      // The lower per capita mean reduces the percent, whereas it raises the margin of exposure. A
      // mean of 0.03 against a dose of 0.1 is 30 % per user and, with 20 % users, 6 % per capita.
      const float percentCapita = u * percentUser;
      auto text = [](float percent) {
        return percent >= 10000 ? std::string(">10,000") : common::AlignedNumber("####.##", percent);
      };
      Values(40, 53, text(percentCapita), text(percentUser));
    } else {
      // Neither a PAD for this population nor an aRfD to take the percent of.
      part_.Tab(40).Text(std::string(kNoDoseText) + " (no aPAD for this population and the aRfD is 0)");
    }
    part_.EndLine();
  }
}

// Only the body-weight heading of the percentile table uses this text; the mg/day heading does
// without it. Codes are compared exactly, including case.
std::string ReportWriter::EndpointText() const {
  const std::string& code = s_.g_EndpointCode;
  if (code == "N") return "Margin of Exposure (MOE)";
  if (code == "R") return "Percent of aRfD";
  if (code == "P") return "Percent of aPAD";
  if (code == "NR") return "Margin of Exposure (MOE) and Percent of aRfD";
  if (code == "NP") return "Margin of Exposure (MOE) and Percent of aPAD";
  return "";
}

/// The statistics of the population: heading, means, endpoints and the
/// share of users.
void ReportWriter::Statistics(int p, const std::string& name) {
  const Derived d = DerivedValues(stats_, p);
  Heading(p, name, p - populations_.nSelectedStd >= 1);
  MeanAndDeviations(p, d);
  Endpoints(p, d);
  part_.EndLine().Text(s_.g_TwoDayAverage != 0 ? "       Percent of Individuals that are Users (over two days) = "
                                               : "       Percent of Person-Days that are User-Days = ");
  part_.Text(common::AlignedNumber("###.##", d.PercentUsers) + "%").EndLine();
}

/// The two blank lines and, when the specifications report it, the
/// percentile table per user or per capita.
void ReportWriter::PercentilePart(int p, bool users) {
  const PercentileEstimate& e = estimates_.estimates[static_cast<size_t>(p)];
  part_.EndLine().EndLine();
  if ((users ? s_.g_ReportUsers : s_.g_ReportPerCapita) == 0) return;
  const bool bw = s_.g_DivideByBodyWeight != 0;
  const std::string direction = below_ == 1 ? "falling below" : "exceeding";
  const char* days = users ? "user-days " : "per-capita days ";
  const char* mgPerDay = users ? "                       in mg/day" : "                            in mg/day";
  part_.Text(std::string("  Estimated percentile of ") + days + direction + " calculated exposure").EndLine();
  part_.Text(bw ? "    in mg/kg body-wt/day with " + EndpointText() : std::string(mgPerDay)).EndLine();
  // The table call wants a counter, but its result is not used: Place measures the whole part, and
  // adding this count would count the table's lines twice.
  int16_t counted = 0;
  WritePercentileTable(part_, s_, p, users ? e.UserPercentileValue : e.CapitaPercentileValue,
                       users ? e.UserMoe : e.CapitaMoe, users ? e.UserPercent : e.CapitaPercent, PercentileTargets(),
                       kPercentileRows, counted, below_);
}

// With 45 lines on the page and a last report line of 50, a part of 5 lines stays and one of 6
// moves. The test on partOnPage_ keeps the first part under its header; without it, a part longer
// than a page would leave an empty page behind.
void ReportWriter::Place(int p) {
  const int16_t lines = LinesSince(part_, 0);
  if (paged() && partOnPage_ && lineCount_ + lines > LastReportLine(s_)) {
    // The old page is closed with its footnotes before the header opens the next one.
    WriteReportFootnotes(out_, s_, false, page_, lineCount_, false);
    WriteReportHeader(out_, s_, p, lineCount_, kAcuteReportKind);
    // Marks where the continuation heading begins, so that only its lines are added to lineCount_;
    // the header call has received the counter itself.
    const size_t from = out_.text().size();
    out_.EndLine().Text(s_.NameAt(p) + " (continued)").EndLine();
    lineCount_ = static_cast<int16_t>(lineCount_ + LinesSince(out_, from));
  }
  out_.Text(part_.text());
  lineCount_ = static_cast<int16_t>(lineCount_ + lines);
  // A fresh writer makes the next count from position 0 cover the next part alone.
  part_ = files::PrintWriter();
  partOnPage_ = true;
}

void ReportWriter::Population(int p) {
  const int P = static_cast<int>(stats_.populations);
  // Without headers and page numbers only population 1 writes a report header and footnotes; the
  // later blocks simply follow on.
  const bool pageOfItsOwn = p == 1 || s_.g_HeaderAndPageNumbers == 1;
  if (pageOfItsOwn) {
    WriteReportHeader(out_, s_, p, lineCount_, kAcuteReportKind);
    partOnPage_ = false;
  }
  const std::string& name = s_.NameAt(p);
  // Custom populations come after the standard ones: with three standard populations, p = 4 is
  // custom population 1 and lies at index 0 of the vector.
  if (const int c = p - populations_.nSelectedStd; c >= 1) {
    int16_t described = 0;  // Place() counts the part's lines
    WriteCustomPopulationDescription(part_, s_.g_DataSetFlag, name, (*populations_.customs)[c - 1], described);
  }
  const size_t i = static_cast<size_t>(p);
  const bool exposed = stats_.MeanPerUser[i] != 0;
  if (exposed) {
    Statistics(p, name);
    Place(p);
    // The order matters: EstimatePercentiles reads the cumulative table filled here, and
    // PercentilePart prints the estimates it produces.
    ComputeCumulativeExceedance(stats_, p, estimates_.cumulative[i]);
    const PercentileEndpoint endpoint{s_.g_EndpointCode, s_.g_AcuteNoel, s_.DoseAt(p)};
    EstimatePercentiles(stats_, p, estimates_.cumulative[i], endpoint, estimates_.estimates[i]);
    PercentilePart(p, true);
    Place(p);
    // This part is not placed yet. It waits in part_ so that the footnote lines of population 1
    // can join it, and the Place call after the branches moves them together.
    PercentilePart(p, false);
  } else {
    // For a standard population the block has 27 lines, four with the name and message and 23
    // blank.
    constexpr int kEmptyLines = 23;
    part_.EndLine().Text(name).EndLine().EndLine().Text("No exposure for this subpopulation").EndLine();
    for (int k = 0; k < kEmptyLines; ++k) part_.EndLine();
  }
  // The footnotes stay on the page of the population's last part.
  if (p == 1) WriteFootnoteLines(part_, s_);
  Place(p);
  if (pageOfItsOwn) WriteReportFootnotes(out_, s_, false, page_, lineCount_, p == P);
}

}  // namespace

std::string WriteAcuteReport(const AcuteReportSettings& s, const ReportPopulations& populations,
                             int16_t percentileBelow, PassStatistics& stats, int16_t& pageNumber,
                             PopulationEstimates& estimates) {
  const size_t P = static_cast<size_t>(stats.populations);
  // One extra element lets populations be indexed from 1. Assigning also clears what an earlier
  // report left, so populations without exposure end up with empty tables.
  estimates.cumulative.assign(P + 1, {});
  estimates.estimates.assign(P + 1, {});
  ReportWriter blocks(s, populations, percentileBelow, stats, pageNumber, estimates);
  for (int p = 1; p <= static_cast<int>(P); ++p) blocks.Population(p);

  files::PrintWriter report;
  // Both summaries share this buffer. The second loop overwrites every slot from 1 to P, so no per
  // capita value remains in the users' summary.
  std::vector<std::array<double, kPercentileEntries>> values(P + 1);
  if (s.g_ReportPerCapita != 0) {
    for (size_t p = 1; p <= P; ++p) values[p] = estimates.estimates[p].CapitaPercentileValue;
    WriteSummaryStatistics(report, s, 0, values, percentileBelow);
  }
  if (s.g_ReportUsers != 0) {
    for (size_t p = 1; p <= P; ++p) values[p] = estimates.estimates[p].UserPercentileValue;
    WriteSummaryStatistics(report, s, 1, values, percentileBelow);
  }
  return report.text() + blocks.text();
}

}  // namespace acute
