#include "tools/make-installation/MeanConsumptionFiles.h"

#include <map>
#include <random>

#include "chronic/MeanConsumptionFile.h"
#include "platform/files/RecordFile.h"

namespace installation {

namespace {

constexpr int kSurveyDays = 2;

// One survey day: 5 to 30 items, each a commodity eaten as one of its food
// forms (or as itself when it has none), 0.01 to 5 g/kg bw.
void AddDay(std::mt19937& random, const Catalogue& c, std::map<int, double>& commodities,
            std::map<int, double>& foodforms) {
  const int items = 5 + static_cast<int>(random() % 26);
  for (int item = 0; item < items; ++item) {
    const Commodity& m = c.commodities[random() % c.commodities.size()];
    const double grams = (1 + random() % 500) / 100.0;
    commodities[m.index] += grams / kSurveyDays;
    if (m.nFoodforms > 0) foodforms[m.firstFoodform + static_cast<int>(random() % m.nFoodforms)] += grams / kSurveyDays;
  }
}

// Weighted sums per record and column, then the means.
class WeightedMeans {
 public:
  WeightedMeans(int records, int columns)
      : columns_(columns), sums_(static_cast<size_t>(records + 1) * (columns + 1), 0.0), weights_(columns + 1, 0.0) {}

  void AddWeight(const PanelParticipant& p) {
    for (int k : p.columns) weights_[k] += p.weight;
  }
  void Add(const PanelParticipant& p, const std::vector<std::pair<int, double>>& intake) {
    for (const auto& [record, grams] : intake)
      for (int k : p.columns) sums_[Index(record, k)] += p.weight * grams;
  }
  /// Columns 1..C of a record; 0 for a column without members.
  std::vector<float> Means(int record) const {
    std::vector<float> means(static_cast<size_t>(columns_));
    for (int k = 1; k <= columns_; ++k)
      means[k - 1] = weights_[k] > 0 ? static_cast<float>(sums_[Index(record, k)] / weights_[k]) : 0.0f;
    return means;
  }

 private:
  size_t Index(int record, int k) const { return static_cast<size_t>(record) * (columns_ + 1) + k; }
  int columns_;
  std::vector<double> sums_;
  std::vector<double> weights_;
};

}  // namespace

int ConsumptionColumns(int dataSet) { return chronic::MeanConsumptionLayoutOf(static_cast<int16_t>(dataSet)).columns; }

std::vector<PanelParticipant> MakeConsumptionPanel(const Options& options, const Catalogue& c) {
  std::mt19937 random(options.seed * 7919u + 17u);
  const int columns = ConsumptionColumns(options.dataSet);
  std::vector<PanelParticipant> panel(static_cast<size_t>(options.persons < 0 ? 0 : options.persons));
  for (PanelParticipant& p : panel) {
    p.weight = 500 + random() % 20000;
    p.columns.push_back(1);
    for (int k = 2; k <= columns; ++k)
      if (random() % 3 == 0) p.columns.push_back(k);
    std::map<int, double> commodities, foodforms;
    for (int day = 0; day < kSurveyDays; ++day) AddDay(random, c, commodities, foodforms);
    p.commodityIntake.assign(commodities.begin(), commodities.end());
    p.foodformIntake.assign(foodforms.begin(), foodforms.end());
  }
  return panel;
}

void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& c) {
  const int16_t flag = static_cast<int16_t>(options.dataSet);
  const int columns = ConsumptionColumns(options.dataSet);
  WeightedMeans commodityMeans(c.nCommodities(), columns), foodformMeans(c.nFoodforms(), columns);
  for (const PanelParticipant& p : MakeConsumptionPanel(options, c)) {
    commodityMeans.AddWeight(p);
    foodformMeans.AddWeight(p);
    commodityMeans.Add(p, p.commodityIntake);
    foodformMeans.Add(p, p.foodformIntake);
  }
  auto write = [&](const char* name, int count, auto recordOf) {
    files::RecordFile file;
    out.Check(file.Open(out.Path(name), chronic::MeanConsumptionLayoutOf(flag).recordLength,
                        files::RecordMode::kCreate),
              name);
    for (int r = 1; r <= count; ++r) out.Check(file.Write(r, chronic::EncodeMeanConsumptionRecord(flag, recordOf(r))), name);
    out.Check(file.Close(), name);
  };
  write(kCommodityMeanFile, c.nCommodities(), [&](int r) {
    const Commodity& m = c.commodities[static_cast<size_t>(r - 1)];
    return chronic::MeanConsumptionRecord{static_cast<int16_t>(r), 0, m.code, commodityMeans.Means(r)};
  });
  // A food form's record carries its commodity's code: the master list
  // gives each commodity a run of consecutive food-form records.
  std::vector<const Commodity*> owner(static_cast<size_t>(c.nFoodforms()) + 1, nullptr);
  for (const Commodity& m : c.commodities)
    for (int f = m.firstFoodform; f < m.firstFoodform + m.nFoodforms; ++f) owner[static_cast<size_t>(f)] = &m;
  write(kFoodformMeanFile, c.nFoodforms(), [&](int r) {
    const Commodity* m = owner[static_cast<size_t>(r)];
    return chronic::MeanConsumptionRecord{static_cast<int16_t>(r), c.foodforms[static_cast<size_t>(r - 1)].code,
                                          m ? m->code : "", foodformMeans.Means(r)};
  });
}

}  // namespace installation
