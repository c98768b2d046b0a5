/*
 * Computes weighted mean consumption from the generated survey and writes it to one file by
 * commodity and one by food form. Each participant's person codes decide the population columns to
 * which the weight and the food eaten are added, and the two accumulators are filled side by side
 * in a single pass. Means are taken while the records are written, so the whole survey has to be
 * added up first. Record numbers, food-form numbers and columns count from 1.
 */
#include "tools/make-installation/MeanConsumptionFiles.h"

#include "acute/engine/PersonCodes.h"
#include "acute/engine/PopulationCodeTable.h"
#include "chronic/MeanConsumptionFile.h"
#include "platform/files/RecordFile.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {

namespace {

// The columns a participant belongs to: column 1 holds everyone, column k
// the members of standard population k by its person code.
std::vector<int> Columns(int16_t flag, const acute::PersonCodes& codes) {
  std::vector<int> columns{1};
  for (int16_t k = 2; k <= ConsumptionColumns(flag); ++k) {
    // A test with code 0 selects nobody here, so that column stays without members and its means
    // are 0.
    const acute::PopulationCode test = acute::StandardPopulationCode(flag, k);
    if (test.code != 0 && codes[static_cast<size_t>(test.code)] == test.value) columns.push_back(k);
  }
  return columns;
}

// Weighted sums per record and column, then the means.
class WeightedMeans {
 public:
  WeightedMeans(int records, int columns)
      : columns_(columns), sums_(static_cast<size_t>(records + 1) * (columns + 1), 0.0), weights_(columns + 1, 0.0) {}

  void AddWeight(const std::vector<int>& columns, double weight) {
    for (int k : columns) weights_[k] += weight;
  }
  void Add(const std::vector<int>& columns, double weight, int record, double grams) {
    for (int k : columns) sums_[Index(record, k)] += weight * grams;
  }
  /// Columns 1..C of a record; 0 for a column without members.
  std::vector<float> Means(int record) const {
    std::vector<float> means(static_cast<size_t>(columns_));
    for (int k = 1; k <= columns_; ++k)
      means[k - 1] = weights_[k] > 0 ? static_cast<float>(sums_[Index(record, k)] / weights_[k]) : 0.0f;
    return means;
  }

 private:
  // Rows are columns_ + 1 wide because column 0 is unused: with 24 columns, record 2 and column 3
  // land at 2 * 25 + 3 = 53.
  size_t Index(int record, int k) const { return static_cast<size_t>(record) * (columns_ + 1) + k; }
  int columns_;
  std::vector<double> sums_;
  std::vector<double> weights_;
};

}  // namespace

int ConsumptionColumns(int dataSet) { return chronic::MeanConsumptionLayoutOf(static_cast<int16_t>(dataSet)).columns; }

int SurveyDays(int dataSet) { return dataSet == 1 ? 1 : 2; }

void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& c) {
  const int16_t flag = static_cast<int16_t>(options.dataSet);
  const int columns = ConsumptionColumns(options.dataSet);
  // A food form's record carries its commodity's code: the master list
  // gives each commodity a run of consecutive food-form records.
  std::vector<const Commodity*> owner(static_cast<size_t>(c.nFoodforms()) + 1, nullptr);
  // Entries left null belong to food forms that no commodity claims.
  for (const Commodity& m : c.commodities)
    for (int f = m.firstFoodform; f < m.firstFoodform + m.nFoodforms; ++f) owner[static_cast<size_t>(f)] = &m;

  WeightedMeans commodityMeans(c.nCommodities(), columns), foodformMeans(c.nFoodforms(), columns);
  // The loop binds to a data member of the temporary survey, which keeps the temporary alive until
  // the loop ends.
  for (const std::vector<SurveyHousehold>& households : MakeSurvey(options, c).files) {
    for (const SurveyHousehold& household : households) {
      // Starts afresh for each household; the household's codes are set once, and each person's
      // codes then go into the same array.
      acute::PersonCodes codes{};
      acute::SetHouseholdCodes(flag, household.header, codes);
      for (const SurveyPerson& person : household.persons) {
        // Skipped before any weight is added, so these people count in neither the sums nor the
        // divisor. The test also keeps a zero body weight out of the division below.
        if (!person.hasIntake || person.days.BodyWeightKg <= 0) continue;
        acute::SetPersonCodes(flag, person.person, person.days, codes);
        const std::vector<int> member = Columns(flag, codes);
        const double weight = person.person.SampleWeight;
        commodityMeans.AddWeight(member, weight);
        foodformMeans.AddWeight(member, weight);
        // Turns grams over the survey into grams per kilogram and day: at 50 kg and two days the
        // factor is 0.01, so 300 g count as 3.
        const double perGram = 1.0 / person.days.BodyWeightKg / SurveyDays(options.dataSet);
        for (const std::vector<common::IntakeFoodItem>& day : person.dailyItems) {
          for (const common::IntakeFoodItem& item : day) {
            const int f = item.FoodformIndex;
            // The range test comes first because f indexes owner. An item without a commodity is
            // left out of both sums, which keeps the two files consistent.
            if (f < 1 || f > c.nFoodforms() || owner[static_cast<size_t>(f)] == nullptr) continue;
            foodformMeans.Add(member, weight, f, item.AmountGrams * perGram);
            commodityMeans.Add(member, weight, owner[static_cast<size_t>(f)]->index, item.AmountGrams * perGram);
          }
        }
      }
    }
  }

  // recordOf receives the 1-based record number and returns the record to encode. Each write is
  // checked, and a failure does not end the loop.
  auto write = [&](const char* name, int count, auto recordOf) {
    files::RecordFile file;
    out.Check(file.Open(out.Path(name), chronic::MeanConsumptionLayoutOf(flag).recordLength,
                        files::RecordMode::kCreate),
              name);
    for (int r = 1; r <= count; ++r) out.Check(file.Write(r, chronic::EncodeMeanConsumptionRecord(flag, recordOf(r))), name);
    out.Check(file.Close(), name);
  };
  // The sums were filed under the commodity's index, so index r has to stand at position r - 1 of
  // the catalogue.
  write(kCommodityMeanFile, c.nCommodities(), [&](int r) {
    const Commodity& m = c.commodities[static_cast<size_t>(r - 1)];
    return chronic::MeanConsumptionRecord{static_cast<int16_t>(r), 0, m.code, commodityMeans.Means(r)};
  });
  // A food form without a commodity still gets a record, with an empty code and zero means, so
  // that record number and food-form number stay equal.
  write(kFoodformMeanFile, c.nFoodforms(), [&](int r) {
    const Commodity* m = owner[static_cast<size_t>(r)];
    return chronic::MeanConsumptionRecord{static_cast<int16_t>(r), c.foodforms[static_cast<size_t>(r - 1)].code,
                                          m ? m->code : "", foodformMeans.Means(r)};
  });
}

}  // namespace installation
