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
  double sdUser = -1, seUser = -1, sdCapita = -1, seCapita = -1;
};

double Deviation(double sumSquares, double sum, double weights) {
  const double q = (sumSquares - sum * sum / weights) / (weights - 1);
  return std::sqrt(q < 0 ? 0 : q);
}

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
    d.sdCapita = Deviation(stats.SumSquares[i], stats.SumExposure[i], all);
    d.seCapita = stats.PopPersonDays[i] > 0 ? d.sdCapita / std::sqrt(stats.PopPersonDays[i]) : 0;
  }
  return d;
}

class ReportWriter {
 public:
  ReportWriter(const AcuteReportSettings& s, const ReportPopulations& populations, int16_t percentileBelow,
               PassStatistics& stats, int16_t& pageNumber, PopulationEstimates& estimates)
      : s_(s), populations_(populations), below_(percentileBelow), stats_(stats), page_(pageNumber),
        estimates_(estimates) {}

  void Population(int p);
  const std::string& text() const { return out_.text(); }

 private:
  bool both() const { return s_.g_ReportUsers != 0 && s_.g_ReportPerCapita != 0; }
  /// A line's per-capita and per-user values at their columns, as the
  /// report specifications choose them.
  void Values(int capitaColumn, int userColumn, const std::string& capita, const std::string& user);
  void Heading(int p, const std::string& name, bool custom);
  void MeanAndDeviations(int p, const Derived& d);
  void Endpoints(int p, const Derived& d);
  void Percentiles(int p);
  std::string EndpointText() const;

  const AcuteReportSettings& s_;
  const ReportPopulations& populations_;
  int16_t below_;
  PassStatistics& stats_;
  int16_t& page_;
  PopulationEstimates& estimates_;
  files::PrintWriter out_;
  int16_t lineCount_ = 0;
};

void ReportWriter::Values(int capitaColumn, int userColumn, const std::string& capita, const std::string& user) {
  if (both()) {
    out_.Tab(capitaColumn).Text(capita).Tab(userColumn).Text(user);
  } else {
    out_.Tab(capitaColumn).Text(s_.g_ReportUsers != 0 ? user : capita);
  }
}

void ReportWriter::Heading(int p, const std::string& name, bool custom) {
  out_.EndLine();
  const std::string markA = p == 1 ? " /a" : "";
  const char* heading = s_.g_TwoDayAverage != 0 ? "2-Day Avg Exposure Analysis " : "Daily Exposure Analysis ";
  const char* units = s_.g_DivideByBodyWeight != 0 ? "(mg/kg body-weight/day) " : "       (mg/day)         ";
  if (!custom) out_.Text(name);
  out_.Tab(36).Text(heading + markA).EndLine();
  if (!custom) out_.Text(std::string(name.size(), '-'));
  out_.Tab(36).Text(units).EndLine();
  if (both()) {
    out_.Tab(36).Text(" per Capita    per User ").EndLine().Tab(36).Text("-----------  -----------").EndLine();
  } else {
    out_.Tab(36).Text(s_.g_ReportUsers != 0 ? "  per User " : " per Capita").EndLine();
    out_.Tab(36).Text("-----------").EndLine();
  }
}

void ReportWriter::MeanAndDeviations(int p, const Derived& d) {
  const float meanUser = stats_.MeanPerUser[static_cast<size_t>(p)];
  out_.Tab(13).Text("Mean");
  Values(36, 49, common::AlignedNumber(kMeanMask, d.meanPerCapita), common::AlignedNumber(kMeanMask, meanUser));
  out_.EndLine();
  lineCount_ += 6;
  auto pair = [this](double capita, double user) {
    if (both()) return common::AlignedNumber(kMeanMask, capita) + " " + common::AlignedNumber(kMeanMask, user);
    return common::AlignedNumber(kMeanMask, s_.g_ReportUsers != 0 ? user : capita);
  };
  const std::string notAvailable = both() ? "          n/a          n/a" : "          n/a";
  if (d.sdUser > 0) {
    out_.Tab(13).Text("Standard Deviation     " + pair(d.sdCapita, d.sdUser)).EndLine();
  } else {
    out_.Tab(13).Text("Standard Deviation" + notAvailable).EndLine();
  }
  ++lineCount_;
  if (s_.g_McListCount != 0) return;
  if (d.sdUser > 0) {
    out_.Tab(13).Text("Standard Error of mean " + pair(d.seCapita, d.seUser)).EndLine();
  } else {
    out_.Text(std::string("            Standard Error of mean") + (both() ? "      n/a          n/a" : "      n/a"))
        .EndLine();
  }
  ++lineCount_;
}

void ReportWriter::Endpoints(int p, const Derived& d) {
  const float mu = stats_.MeanPerUser[static_cast<size_t>(p)];
  const float u = d.PercentUsers / 100;
  if (s_.HasMoe()) {
    const float moeUser = std::floor(s_.g_AcuteNoel / mu);
    const float moeCapita = std::floor(s_.g_AcuteNoel / mu / u);
    auto text = [](float moe) {
      return moe >= 1000000 ? std::string(">1,000,000") : common::AlignedNumber("##,###,###", static_cast<double>(moe));
    };
    out_.Text(std::string("            Margin of Exposure ") + (p == 1 ? "2/" : " "));
    Values(37, 50, text(moeCapita), text(moeUser));
    out_.EndLine();
    ++lineCount_;
  }
  if (s_.HasPercent()) {
    out_.Text(std::string("            Percent of ") + s_.DoseName(p));
    const float dose = s_.DoseAt(p);
    if (dose > 0) {
      const float percentUser = 100 * mu / dose;
      const float percentCapita = u * percentUser;
      auto text = [](float percent) {
        return percent >= 10000 ? std::string(">10,000") : common::AlignedNumber("####.##", percent);
      };
      Values(40, 53, text(percentCapita), text(percentUser));
    } else {
      // Neither a PAD for this population nor an aRfD to take the percent of.
      out_.Tab(40).Text(std::string(kNoDoseText) + " (no aPAD for this population and the aRfD is 0)");
    }
    out_.EndLine();
    ++lineCount_;
  }
}

std::string ReportWriter::EndpointText() const {
  const std::string& code = s_.g_EndpointCode;
  if (code == "N") return "Margin of Exposure (MOE)";
  if (code == "R") return "Percent of aRfD";
  if (code == "P") return "Percent of aPAD";
  if (code == "NR") return "Margin of Exposure (MOE) and Percent of aRfD";
  if (code == "NP") return "Margin of Exposure (MOE) and Percent of aPAD";
  return "";
}

void ReportWriter::Percentiles(int p) {
  const size_t i = static_cast<size_t>(p);
  ComputeCumulativeExceedance(stats_, p, estimates_.cumulative[i]);
  const PercentileEndpoint endpoint{s_.g_EndpointCode, s_.g_AcuteNoel, s_.DoseAt(p)};
  PercentileEstimate& e = estimates_.estimates[i];
  EstimatePercentiles(stats_, p, estimates_.cumulative[i], endpoint, e);
  const std::array<float, kPercentileEntries> targets = PercentileTargets();
  const bool bw = s_.g_DivideByBodyWeight != 0;
  const std::string direction = below_ == 1 ? "falling below" : "exceeding";
  out_.EndLine().EndLine();
  if (s_.g_ReportUsers != 0) {
    out_.Text("  Estimated percentile of user-days " + direction + " calculated exposure").EndLine();
    out_.Text(bw ? "    in mg/kg body-wt/day with " + EndpointText() : std::string("                       in mg/day"))
        .EndLine();
    lineCount_ += 4;
    WritePercentileTable(out_, s_, p, e.UserPercentileValue, e.UserMoe, e.UserPercent, targets, kPercentileRows,
                         lineCount_, below_);
  }
  out_.EndLine().EndLine();
  if (s_.g_ReportPerCapita != 0) {
    out_.Text("  Estimated percentile of per-capita days " + direction + " calculated exposure").EndLine();
    out_.Text(bw ? "    in mg/kg body-wt/day with " + EndpointText()
                 : std::string("                            in mg/day"))
        .EndLine();
    lineCount_ += 4;
    WritePercentileTable(out_, s_, p, e.CapitaPercentileValue, e.CapitaMoe, e.CapitaPercent, targets,
                         kPercentileRows, lineCount_, below_);
  }
}

void ReportWriter::Population(int p) {
  const int P = static_cast<int>(stats_.populations);
  const bool pageOfItsOwn = p == 1 || s_.g_HeaderAndPageNumbers == 1;
  if (pageOfItsOwn) WriteReportHeader(out_, s_, p, lineCount_, kAcuteReportKind);
  const std::string& name = s_.NameAt(p);
  const int c = p - populations_.nSelectedStd;
  const bool custom = c >= 1;
  if (custom) WriteCustomPopulationDescription(out_, s_.g_DataSetFlag, name, (*populations_.customs)[c - 1], lineCount_);
  if (stats_.MeanPerUser[static_cast<size_t>(p)] == 0) {
    // Four lines and 23 empty ones, all counted on the page.
    constexpr int kEmptyLines = 23;
    out_.EndLine().Text(name).EndLine().EndLine().Text("No exposure for this subpopulation").EndLine();
    for (int k = 0; k < kEmptyLines; ++k) out_.EndLine();
    lineCount_ += 4 + kEmptyLines;
  } else {
    const Derived d = DerivedValues(stats_, p);
    Heading(p, name, custom);
    MeanAndDeviations(p, d);
    Endpoints(p, d);
    out_.EndLine().Text(s_.g_TwoDayAverage != 0 ? "       Percent of Individuals that are Users (over two days) = "
                                                : "       Percent of Person-Days that are User-Days = ");
    out_.Text(common::AlignedNumber("###.##", d.PercentUsers) + "%").EndLine();
    lineCount_ += 2;
    Percentiles(p);
  }
  if (pageOfItsOwn) WriteReportFootnotes(out_, s_, p == 1, page_, lineCount_, p == P);
}

}  // namespace

std::string WriteAcuteReport(const AcuteReportSettings& s, const ReportPopulations& populations,
                             int16_t percentileBelow, PassStatistics& stats, int16_t& pageNumber,
                             PopulationEstimates& estimates) {
  const size_t P = static_cast<size_t>(stats.populations);
  estimates.cumulative.assign(P + 1, {});
  estimates.estimates.assign(P + 1, {});
  ReportWriter blocks(s, populations, percentileBelow, stats, pageNumber, estimates);
  for (int p = 1; p <= static_cast<int>(P); ++p) blocks.Population(p);

  files::PrintWriter report;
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
