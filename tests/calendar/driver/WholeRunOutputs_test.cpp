// Whole runs of the calendar run driver that check the run's further
// outputs: the calibration pass, the data dump, the CEC report and listing,
// the plot file, the maximum file, the CSV summary and risk CSV files.
// The expected figures are worked from the data dump's person-iterations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "tests/calendar/inputs/InputsFixture.h"
#include "tests/calendar/driver/WholeRunFixture.h"

namespace calendar {
namespace {

using testing::After;
using testing::WholeRunTest;

/// A dietary run of 5 iterations with a fixed seed, so that every pass
/// draws the same person-iterations.
AnalysisPass Seeded(AnalysisPass pass, float maxOral, int16_t calibrate) {
  pass.g_Iterations = 5;
  pass.g_Seed = 11;
  pass.SelfCalibrate = calibrate;
  pass.g_MaxExpOral = maxOral;
  return pass;
}

TEST_F(WholeRunTest, ACalibrationPassSetsTheOralScaleFromTheLargestExposureAndRunsAgainOnIt) {
  int16_t status = 0;
  EXPECT_EQ(Run(Seeded(Total(), 10, 0), PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  const std::string byHand = install.folder().Read(kMainReportFileName);
  // The largest user exposures lie between .1 and 1 mg/day: the scale is
  // ten times the next power of ten above, 10.
  const double top = After(byHand, "    0.10  ");  // the user exposure of the 0.1th percentile
  ASSERT_GE(top, 0.1) << byHand;
  ASSERT_LT(top, 1) << byHand;

  // From a scale of 1000000 (bin base 1: every exposure below it in one
  // bin) the calibration comes to 10, and the report is the one made on
  // that scale from the start.
  EXPECT_EQ(Run(Seeded(Total(), 1e6f, 1), PassFileForm::kFull, 0, status), "");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(data.run.g_MaxExpOral, 10);
  EXPECT_EQ(install.folder().Read(kMainReportFileName), byHand);
}

/// The lines of `text` that hold numbers only, as numbers.
std::vector<std::vector<double>> NumberLines(const std::string& text) {
  std::vector<std::vector<double>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream items(line);
    std::vector<double> numbers;
    for (double v = 0; items >> v;) numbers.push_back(v);
    if (items.eof() && !numbers.empty()) rows.push_back(numbers);
  }
  return rows;
}

/// The dietary exposure of each person-iteration of a one-day data dump:
/// a record is a line of seven numbers (the person) and a line of one
/// number (the day's dietary exposure).
std::vector<double> DumpedExposures(const std::string& dump) {
  std::vector<double> values;
  size_t persons = 0;
  for (const std::vector<double>& numbers : NumberLines(dump)) {
    if (numbers.size() == 7) ++persons;
    else if (numbers.size() == 1 && persons == values.size() + 1) values.push_back(numbers[0]);
  }
  EXPECT_EQ(persons, values.size());
  return values;
}

/// The saved-files message of a run with one file to name.
std::string SavedMessage(const std::string& line) {
  return testing::OkBox("Sorvane Analysis Completed", "information", "\n" + line);
}

/// `pass` with a data dump and a CEC analysis of the bound kind and bounds.
AnalysisPass DumpedCEC(AnalysisPass pass, int16_t kind, float low, float high) {
  pass.DataDumpOn = 1;
  pass.DataDumpPath = "Dump.txt";
  pass.CECPass = 1;
  pass.CECFileName = "Cec.txt";
  pass.CECBoundKind = kind;
  pass.CECLow = low;
  pass.CECHigh = high;
  return pass;
}

/// The totals of the CEC listing's records, in the listing's order: the
/// item after PID, household, participant, iteration, sex, age and weight.
std::vector<double> ListedTotals(const std::string& listing) {
  const int records = static_cast<int>(After(listing, "Number of records in this file ="));
  std::vector<double> totals;
  size_t at = listing.find("\r\n", listing.find("(kg)")) + 2;
  for (int k = 0; k < records; ++k, at = listing.find("\r\n", at) + 2) {
    std::istringstream record(listing.substr(at, listing.find("\r\n", at) - at));
    std::string item;
    for (int i = 0; i < 7; ++i) record >> item;
    double total = 0;
    record >> total;
    totals.push_back(total);
  }
  return totals;
}

TEST_F(WholeRunTest, TheCECRecordsAreThePersonIterationsOfTheDataDumpWithinTheExposureBounds) {
  const AnalysisPass pass = DumpedCEC(Seeded(Total(), 10, 0), 1, 0.03f, 0.9f);
  int16_t status = 0;
  const std::string shown = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(shown.find("CEC File saved as " + data.setup.g_WorkingFolder + "Cec.txt"), std::string::npos) << shown;

  const std::vector<double> all = DumpedExposures(install.folder().Read("Dump.txt"));
  ASSERT_EQ(all.size(), 100u);  // 20 persons, 5 iterations each
  std::vector<double> within;
  std::copy_if(all.begin(), all.end(), std::back_inserter(within), [](double v) { return v >= 0.03 && v <= 0.9; });
  ASSERT_GE(within.size(), 2u);
  const double mean = std::accumulate(within.begin(), within.end(), 0.0) / within.size();

  // The main report's per-capita mean is the dump's mean over all 100.
  const std::string report = install.folder().Read(kMainReportFileName);
  EXPECT_NEAR(After(report, "Mean"), std::accumulate(all.begin(), all.end(), 0.0) / 100, 1e-6) << report;

  const std::string cec = install.folder().Read("Cec.txt");
  EXPECT_EQ(cec, install.folder().Read("CECRept.tmp"));
  EXPECT_NEAR(After(cec, "Average exposure within these boundaries (Oral Exposure only):"), mean, 1e-6) << cec;
  EXPECT_NE(cec.find("(100.00)"), std::string::npos) << cec;  // dietary alone

  const std::string listing = install.folder().Read("PIDRec2.tmp");
  // Highest total first.
  const std::vector<double> totals = ListedTotals(listing);
  ASSERT_EQ(totals.size(), within.size());
  EXPECT_NEAR(totals.front(), *std::max_element(within.begin(), within.end()), 1e-6) << listing;
  EXPECT_TRUE(std::is_sorted(totals.rbegin(), totals.rend()));
}

/// The bin of a positive exposure: bin b holds base x 1.01^(b-1) up to
/// below base x 1.01^b; bin 1 every value below base x 1.01, bin 1441
/// every value above the last bin.
int BinOf(double v, double base) {
  return std::clamp(static_cast<int>(std::floor(std::log(v / base) / std::log(1.01))) + 1, 1, 1441);
}

/// The exposure at which `tail` percent of the population lie above, from
/// the logarithmic bins of ratio 1.01 over `base` that the run tallies the
/// users' exposures into (P the population's person-iterations, weight 1
/// each), interpolated within the bin.
double PercentileBound(const std::vector<double>& values, double base, double tail) {
  std::vector<double> counts(1442, 0);
  double users = 0, maximum = 0;
  for (double v : values) {
    if (v == 0) continue;
    ++users;
    maximum = std::max(maximum, v);
    counts[static_cast<size_t>(BinOf(v, base))] += 1;
  }
  const double P = static_cast<double>(values.size());
  auto edge = [&](int b) { return b == 0 ? 0.0 : static_cast<double>(static_cast<float>(std::pow(1.01, b) * base)); };
  int last = 0;
  for (int b = 1; b <= 1441; ++b) {
    if (counts[static_cast<size_t>(b)] != 0) last = b;
  }
  std::vector<double> above(static_cast<size_t>(last) + 1);
  above[0] = users / P * 100;
  for (int b = 1; b <= last; ++b) above[b] = std::max(0.0, above[b - 1] - counts[static_cast<size_t>(b)] / P * 100);
  int i = 0;
  while (static_cast<float>(above[i]) > tail && i < last) ++i;
  if (i == 0) return 0;
  const double f = (above[i - 1] - tail) / (above[i - 1] - above[i]);
  const double high = i == 1440 && edge(1440) > maximum ? maximum : edge(i);
  return edge(i - 1) + (high - edge(i - 1)) * f;
}

TEST_F(WholeRunTest, ACECRunWithPercentileBoundsTakesItsBoundsFromTheFirstPassAndItsRecordsFromTheSecond) {
  const AnalysisPass pass = DumpedCEC(Seeded(Total(), 10, 0), 2, 90, 99.9f);
  int16_t status = 0;
  const std::string shown = Run(pass, PassFileForm::kFull, 0, status, "answer OK\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(shown.find("CEC File saved as "), std::string::npos) << shown;
  // The data dump is written by the first pass only.
  const std::vector<double> all = DumpedExposures(install.folder().Read("Dump.txt"));
  ASSERT_EQ(all.size(), 100u);
  const double low = PercentileBound(all, 10 / 1e6, 10), high = PercentileBound(all, 10 / 1e6, 0.1);
  ASSERT_GT(low, 0);
  const std::string cec = install.folder().Read("CECRept.tmp");
  const std::string label = "Lower and upper exposure boundaries computed as:";
  EXPECT_NEAR(After(cec, label), low, 1.5e-6) << cec;
  EXPECT_NEAR(After(cec, label, 1), high, 1.5e-6) << cec;
  // Every listed record of the second pass lies within the bounds.
  const std::string listing = install.folder().Read("PIDRec2.tmp");
  const std::vector<double> totals = ListedTotals(listing);
  ASSERT_GT(totals.size(), 0u) << listing;
  for (double total : totals) {
    EXPECT_GE(total, low - 1e-6);
    EXPECT_LE(total, high + 1e-6);
  }
}

TEST_F(WholeRunTest, ThePlotFileCountsTheUsersOfEachOralBinWithTheBinsRange) {
  AnalysisPass pass = Seeded(Total(), 10, 0);
  pass.DataDumpOn = 1;
  pass.DataDumpPath = "Dump.txt";
  pass.PlotFileName = "Plot.PLT";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"),
            SavedMessage("Plot File saved as Plot.PLT"));
  EXPECT_EQ(status, 0);
  const std::string plot = install.folder().Read("PlotFile.tmp");
  EXPECT_EQ(install.folder().Read("Plot.PLT"), plot);
  ASSERT_NE(plot.find("SORVANE-VIVU Plot File for WHOLE RUN"), std::string::npos) << plot;

  // The bins of the dumped user exposures on the base 10 / 1000000.
  const double base = 10 / 1e6;
  std::map<int, int> expected;
  int users = 0;
  for (double v : DumpedExposures(install.folder().Read("Dump.txt"))) {
    if (v == 0) continue;
    ++users;
    ++expected[BinOf(v, base)];
  }
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(After(plot, "Total users (times 5 iterations, in 1000s): Unweighted ="), users) << plot;
  EXPECT_EQ(After(plot, "Total individuals (times 5 iterations, in 1000s): Unweighted ="), 100) << plot;

  // The rows of the oral block: lower edge, upper edge, users.
  std::istringstream rows(plot.substr(plot.find("Lower Bin Range", plot.find("B. Bin Totals"))));
  std::string line;
  std::getline(rows, line);
  std::map<int, int> listed;
  while (std::getline(rows, line) && line.find("Exceeds") == std::string::npos) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream items(line);
    double lower = 0, upper = 0;
    int count = 0;
    ASSERT_TRUE(items >> lower >> upper >> count) << line;
    const int b = BinOf(lower * 1.000001, base);
    EXPECT_NEAR(lower, base * std::pow(1.01, b - 1), 1e-7) << line;
    EXPECT_NEAR(upper, base * std::pow(1.01, b), 1e-7) << line;
    listed[b] = count;
  }
  EXPECT_EQ(listed, expected);
}

/// The body weight of each PID of a data dump (its person rows: PID,
/// household, 0, iteration, age, body weight, statistical weight).
std::map<int, double> DumpedBodyWeights(const std::string& dump) {
  std::map<int, double> weights;
  for (const std::vector<double>& numbers : NumberLines(dump)) {
    if (numbers.size() == 7) weights[static_cast<int>(numbers[0])] = numbers[5];
  }
  return weights;
}

TEST_F(WholeRunTest, TheMaximumFileHoldsEachPersonIterationsLargestWindowPerKgAndIsCopiedForTheOutsideTool) {
  // The persons' body weights, from a data dump of the same population.
  AnalysisPass pass = Seeded(Total(), 10, 0);
  pass.g_Iterations = 1;
  pass.DataDumpOn = 1;
  pass.DataDumpPath = "Dump.txt";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status), "");
  const std::map<int, double> bodyWeight = DumpedBodyWeights(install.folder().Read("Dump.txt"));
  ASSERT_EQ(bodyWeight.size(), 20u);

  pass.DataDumpOn = 0;
  pass.g_AnalysisType = 9;  // the largest 3-day average within week 1
  pass.g_FirstDayWeek = 1;
  pass.g_LastDayWeek = 3;
  pass.g_WeeksCombined = 1;
  pass.MaxFileOn = 1;
  pass.MaxFilePath = install.folder() / "Max.max";
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"),
            SavedMessage("Max File saved as " + pass.MaxFilePath));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(install.folder().Read("TranMax.tmp"), pass.MaxFilePath + "\r\n");
  const std::string file = install.folder().Read("XDayMax.tmp");
  EXPECT_EQ(install.folder().Read("Max.max"), file);
  ASSERT_NE(file.find("SORVANE-VIVU Tolbrin 3-Day Report File for WHOLE RUN"), std::string::npos) << file;
  // the header names the period's first week, known before the period starts
  EXPECT_NE(file.find("\r\nMaximum 3-Day Exposure over 1 combined weeks, starting week 1 (of 52)\r\n"),
            std::string::npos)
      << file;

  std::istringstream lines(file.substr(file.find("\r\n", file.find("_____")) + 2));
  std::string line;
  std::getline(lines, line);  // the window length
  int records = 0, users = 0;
  while (std::getline(lines, line) && line.find(',') != std::string::npos) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream items(line);
    std::vector<double> v(1);
    for (double x = 0; items >> x;) v.push_back(x);  // v[1..25]
    ASSERT_EQ(v.size(), 26u) << line;
    ++records;
    if (v[4] == 0) {  // not a user: nothing but PID, iteration and age
      EXPECT_EQ(std::count(v.begin() + 4, v.end(), 0.0), 22) << line;
      continue;
    }
    ++users;
    // Dietary alone: the totals are the dietary value; the maximum per kg
    // is that value over the body weight; its day ends a 3-day window
    // within days 1 to 7.
    EXPECT_EQ(v[7], v[11]) << line;
    EXPECT_EQ(v[18], v[11]) << line;
    EXPECT_NEAR(v[5], v[7] / bodyWeight.at(static_cast<int>(v[1])), 1e-6 * v[5]) << line;
    EXPECT_GE(v[6], 3) << line;
    EXPECT_LE(v[6], 7) << line;
  }
  EXPECT_EQ(records, 20);
  EXPECT_GT(users, 0);
}

/// The data rows of a CSV file: the key and the cells, per line that
/// follows the dash line.
std::vector<std::vector<std::string>> CSVRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text.substr(text.find("\r\n", text.find("-----,")) + 2));
  std::string line;
  while (std::getline(lines, line) && line.find(',') != std::string::npos) {
    line.erase(line.find_last_not_of("\r,") + 1);  // the line's last comma and its end
    std::vector<std::string> cells;
    std::istringstream items(line);
    for (std::string cell; std::getline(items, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

TEST_F(WholeRunTest, TheCSVFilesHoldARowPerDayOfTheSeriesWithItsReportsPercentilesAndTheirPercentOfRfD) {
  AnalysisPass pass = Seeded(Total(), 10, 0);
  pass.g_AnalysisType = 3;  // days 1 to 3, one period each
  pass.g_FirstDayWeek = 1;
  pass.g_LastDayWeek = 3;
  pass.PlotFileName = "Sum.csv";
  pass.CSVFileName = "Risk.csv";
  int16_t status = 0;
  EXPECT_EQ(Run(pass, PassFileForm::kFull, 0, status, "answer OK\n"),
            SavedMessage("CSV Summary File saved as Sum.csv"));
  EXPECT_EQ(status, 0);
  const std::string summary = install.folder().Read("Sum.csv"), risk = install.folder().Read("Risk.csv");
  ASSERT_NE(summary.find("SORVANE-VIVU CSV Summary for WHOLE RUN"), std::string::npos) << summary;
  ASSERT_NE(risk.find("SORVANE-VIVU MOE Report File for WHOLE RUN"), std::string::npos) << risk;
  const auto exposures = CSVRows(summary), risks = CSVRows(risk);
  ASSERT_EQ(exposures.size(), 3u) << summary;
  ASSERT_EQ(risks.size(), 3u) << risk;

  // Each period of the main report ends with its summary line: the mean,
  // then the 95th, 99th and 99.9th percentiles with their % of RfD.
  const std::string report = install.folder().Read(kMainReportFileName);
  size_t at = 0;
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    at = report.find("Dietary Exposure\r\n   ", report.find("Summary calculations", at));
    ASSERT_NE(at, std::string::npos) << report;
    std::istringstream line(report.substr(at + 18));
    double mean = 0, meanRisk = 0, p95 = 0, r95 = 0, p99 = 0, r99 = 0, p999 = 0, r999 = 0;
    line >> mean >> meanRisk >> p95 >> r95 >> p99 >> r99 >> p999 >> r999;
    const std::vector<std::string>& e = exposures[static_cast<size_t>(day - 1)];
    const std::vector<std::string>& r = risks[static_cast<size_t>(day - 1)];
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(std::stoi(e[0]), day);
    EXPECT_EQ(std::stoi(r[0]), day);
    // the cells of the 95th, 99th and 99.9th percentiles
    EXPECT_DOUBLE_EQ(std::stod(e[6]), p95);
    EXPECT_DOUBLE_EQ(std::stod(e[8]), p99);
    EXPECT_DOUBLE_EQ(std::stod(e[10]), p999);
    // % of RfD: exposure x 100 / .01
    for (size_t j = 1; j <= 10; ++j) {
      if (std::stod(e[j]) > 0.001) {
        EXPECT_NEAR(std::stod(r[j]), std::stod(e[j]) * 1e4, 1) << j;
      }
    }
    ++at;
  }
}

}  // namespace
}  // namespace calendar
