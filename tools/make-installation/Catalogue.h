// The synthetic catalogue of a generated installation: the commodities and
// food forms of its master lists, the words of its names file, its
// populations and orders, made from a seed without writing anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/WaterCommodities.h"

namespace installation {

/// What a generated folder is made from.
struct Options {
  std::string folder;  ///< in the programs' text (Windows-1252), as the file layer takes names
  int persons = 40;
  uint32_t seed = 1;
  int dataSet = 2;  ///< 0 CSFII, 1 NHANES 1-day, 2 NHANES 2-day
};

struct Foodform {
  int16_t code = 0;  ///< 100..999, digits within the names file's lists
  float adj1 = 1;
};

struct Commodity {
  int16_t index = 0;
  std::string code;       ///< as stored in the master list (8 or 10 characters)
  std::string cropGroup;  ///< code text, up to 3 characters
  float adj1 = 1;
  std::string name;
  int16_t nFoodforms = 0;
  int16_t firstFoodform = 0;
};

/// One attribute list of the names file: its title and the word of each
/// digit (lists 2 and 3 have no word for digit 0).
struct AttributeList {
  std::string title;
  std::vector<std::string> words;
  size_t firstDigit = 0;
};

/// What a folder holds, for tests that need to know it.
struct Catalogue {
  int dataSet = 2;
  std::string versionId;
  std::vector<Commodity> commodities;  ///< index order, indices 1..N
  std::vector<Foodform> foodforms;     ///< record order 1..K
  std::vector<int16_t> codeOrder;      ///< sort index positions 1..N (entry 0 unused)
  std::vector<int16_t> alphaOrder;
  std::vector<std::string> populations;
  std::array<AttributeList, 3> attributes;
  int nCommodities() const { return static_cast<int>(commodities.size()); }
  int nFoodforms() const { return static_cast<int>(foodforms.size()); }
  /// The words of a food-form code's three digits, joined by single blanks.
  std::string FoodformDescription(int16_t code) const;
};

/// File names written into the support file.
inline constexpr const char* kNamesFile = "Pelqnames.txt";
inline constexpr const char* kCommodityMasterFile = "RacMaster.ran";
inline constexpr const char* kFoodformMasterFile = "FFMaster.ran";
inline constexpr const char* kSortIndexFile = "RacSort.ran";
inline constexpr const char* kCommodityMeanFile = "RacMean.ran";
inline constexpr const char* kFoodformMeanFile = "FFMean.ran";
inline constexpr const char* kPersonNumberFile = "PersNum.ran";

/// Intake files 1 and 2 of the consumption folder, by set.
inline constexpr std::array<const char*, 2> kDailyIntakeFiles = {"Acut1.1", "Acut2.1"};
inline constexpr std::array<const char*, 2> kOccasionIntakeFiles = {"Acuto1.1", "Acuto2.1"};

/// Residue distribution files written into the residue folder.
inline constexpr const char* kPlainDistributionFile = "Plain.RDF";         ///< 25 values
inline constexpr const char* kFrequencyDistributionFile = "Freq.RDF";     ///< 5 pairs, 28 values
inline constexpr const char* kZerosLodDistributionFile = "ZerosLod.RDF";  ///< 20 zeros, 10 at 0.01, 70 values
/// Cumulative files: 2 chemicals each, one shared (in another letter case).
inline constexpr const char* kCumulativeDistributionFile = "Cumul.RDF";    ///< 6 rows
inline constexpr const char* kCumulativeDistributionFile2 = "Cumul2.RDF";  ///< 4 rows

/// Residue files written into the residue folder, with the data set's
/// extension after the point: without and with a distribution list, and
/// with a list of cumulative distribution files only.
inline constexpr const char* kSampleResidueFile = "Sample";
inline constexpr const char* kSampleMonteCarloFile = "SampleMC";
inline constexpr const char* kSampleCumulativeFile = "SampleCum";
/// The batch file of the three (with the data set's batch extension).
inline constexpr const char* kSampleBatchFile = "Sample";

/// Fixed commodity positions of the water check.
using common::kDirectWater;
using common::kFirstDirectWaterSource;
using common::kFirstIndirectWaterSource;
using common::kIndirectWater;

/// The catalogue of a seed and data set.
Catalogue MakeCatalogue(const Options& options);

}  // namespace installation
