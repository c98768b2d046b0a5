#include "tools/make-installation/Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <random>

namespace installation {
namespace {

constexpr int kCommodities = 600;

// Food-form attribute lists of the names file: list 1 has the digits 0..9,
// lists 2 and 3 the digits 0..count.
const std::vector<std::string> kAttr1 = {"Uncooked", "Cooked", "Baked",    "Boiled",  "Fried",
                                         "Canned",   "Frozen", "Smoked",   "Dried",   "Other"};
const std::vector<std::string> kAttr2 = {"Fresh", "Dried", "Juice", "Puree", "Paste", "Oil", "Flour"};
const std::vector<std::string> kAttr3 = {"NFS",      "Peeled",  "Unpeeled", "Concentrate",
                                         "Sweetened", "Salted", "Refined",  "Whole",
                                         "Bran",     "Germ"};

const std::vector<std::string> kFoods = {
    "Apple",   "Apricot", "Avocado", "Banana",  "Barley", "Bean",     "Beet",    "Blueberry",
    "Broccoli", "Cabbage", "Carrot", "Celery",  "Cherry", "Corn",     "Cucumber", "Date",
    "Egg",     "Fig",     "Garlic",  "Grape",   "Kale",   "Leek",     "Lemon",   "Lettuce",
    "Lime",    "Mango",   "Melon",   "Milk",    "Oat",    "Okra",     "Olive",   "Onion",
    "Orange",  "Pea",     "Peach",   "Peanut",  "Pear",   "Pepper",   "Plum",    "Potato",
    "Pumpkin", "Radish",  "Rice",    "Rye",     "Soybean", "Spinach", "Squash",  "Tomato",
    "Turnip",  "Wheat"};
const std::vector<std::string> kParts = {"", ", juice", ", dried", ", peel", ", oil", ", seed", ", leaves"};

// Crop-group codes handed out in turn: codes of single groups, codes that
// name a base group with subgroups, codes that name no group, and blanks.
const std::vector<std::string> kCsfiiCodes = {"O",  "M",   "P",   "F",  "D",   "1",  "1A", "1AB",
                                              "1C", "1D",  "2",   "3",  "4A",  "4B", "5A", "5B",
                                              "6",  "6C",  "8",   "9A", "9B",  "10", "11", "12",
                                              "13B", "14", "15",  "18", "19A", "20", "",   "X"};
const std::vector<std::string> kNhanesCodes = {"O",   "1AB", "1CD", "2",  "3A", "4B", "5A",  "6",
                                               "6AB", "8BC", "9A",  "10", "10C", "11", "12A", "13F",
                                               "14",  "15",  "18",  "19B", "20A", "21", "31",  "38",
                                               "50",  "60",  "70",  "80", "86",  "86B", "",    "1"};

// The standard populations of the support file, in the order of the
// acute program's fixed population table for the data set: each name says
// which person code and value make a member.
const std::vector<std::string> kCsfiiPopulations = {
    "Total U.S. Population",          // everyone
    "Spring season",                  // season 1..4
    "Summer season",
    "Autumn season",
    "Winter season",
    "Northeast region",               // region 1..4
    "North Central region",
    "Southern region",
    "Western region",
    "Hispanic",                       // ethnic group 1..4
    "Non-Hispanic White",
    "Non-Hispanic Black",
    "Non-Hisp/Non-White/Non-Black",
    "All Infants (< 1 year)",         // age and sex class 2
    "Nursing Infants",                // life stage 1, 2
    "Non-nursing Infants",
    "Children 1-6 yrs",               // life stage 5, 6
    "Children 7-12 yrs",
    "Females 13+ (pregnant)",         // life stage 3, 4
    "Females 13+ (nursing)",
    "Females 13-19 (not preg or nursing)",  // life stage 8
    "Females 20+ (not preg or nursing)",    // life stage 10
    "Females 13-50 yrs",              // age and sex class 3
    "Males 13-19 yrs",                // life stage 7
    "Males 20+ yrs",                  // life stage 9
    "Seniors 55+",                    // age and sex class 1
    "Children 1-2 yrs",               // age class 1..6
    "Children 3-5 yrs",
    "Children 6-12 yrs",
    "Youth 13-19 yrs",
    "Adults 20-49 yrs",
    "Adults 50+ yrs",
    "Females 13-49 yrs",              // women of child-bearing age
};
const std::vector<std::string> kNhanesPopulations = {
    "Total U.S. Population",          // everyone
    "Hispanic",                       // ethnic group 1..4
    "Non-Hispanic White",
    "Non-Hispanic Black",
    "Other Race/Multiracial",
    "Nursing Infants",                // life stage 1..3
    "Non-nursing Infants",
    "Females 13+ (pregnant)",
    "Children 1-6 yrs",               // life stage 5..10
    "Children 7-12 yrs",
    "Males 13-19 yrs",
    "Females 13-19 (not preg or nursing)",
    "Males 20+ yrs",
    "Females 20+ (not preg or nursing)",
    "Seniors 55+",                    // age and sex class 1..3
    "All Infants (< 1 year)",
    "Females 13-50 yrs",
    "Children 1-2 yrs",               // age class 1..6
    "Children 3-5 yrs",
    "Children 6-12 yrs",
    "Youth 13-19 yrs",
    "Adults 20-49 yrs",
    "Adults 50+ yrs",
    "Females 13-49 yrs",              // women of child-bearing age
};

struct WaterCommodity {
  int index;
  const char* code;  // 8-digit CSFII form; NHANES appends "00"
  const char* name;
};
const std::vector<WaterCommodity> kWater = {
    {531, "86000000", "WATER, UNSPECIFIED"},
    {532, "86010000", "WATER, DIRECT, ALL SOURCES"},
    {533, "86020000", "WATER, INDIRECT, ALL SOURCES"},
    {534, "86030000", "WATER, RESERVED A"},
    {535, "86040000", "WATER, RESERVED B"},
    {549, "86011000", "WATER, DIRECT, TAP"},
    {550, "86012000", "WATER, DIRECT, BOTTLED"},
    {551, "86013000", "WATER, DIRECT, OTHER"},
    {552, "86014000", "WATER, DIRECT, SOURCE-NS"},
    {553, "86021000", "WATER, INDIRECT, TAP"},
    {554, "86022000", "WATER, INDIRECT, BOTTLED"},
    {555, "86023000", "WATER, INDIRECT, OTHER"},
    {556, "86024000", "WATER, INDIRECT, SOURCE-NS"},
};

const char* VersionId(int dataSet) {
  switch (dataSet) {
    case 0: return "VIVU 1998";
    case 1: return "99-08-a";
    default: return "05-10-a";
  }
}

std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Digits(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

std::string CommodityCode(int dataSet, int index, std::mt19937& random) {
  const long long base = 10000000LL + index * 9000LL + static_cast<long long>(random() % 900);
  if (dataSet != 0) return Digits(base * 100 + random() % 100, 10);
  // Every tenth CSFII code is stored without its leading zero, as older
  // master lists hold some 7-digit codes.
  const std::string code = Digits(base % 10000000LL, 8);
  return index % 10 == 0 ? Pad(code.substr(1), 8) : code;
}

int16_t FoodformCode(std::mt19937& random) {
  const int first = 1 + static_cast<int>(random() % 9);
  const int second = static_cast<int>(random() % kAttr2.size());
  const int third = static_cast<int>(random() % kAttr3.size());
  return static_cast<int16_t>(first * 100 + second * 10 + third);
}

// Bottled water is the one direct-water source that the every-eleventh
// rule leaves without food forms, yet direct water by source runs from tap
// water's first food form to bottled water's.  The sources' food forms lie
// in one run (tap, other, not stated), so they are shared out again in
// commodity order with one for bottled water, given up by the first of
// tap, other and not-stated water that has two or more (by not-stated
// water when each has one).  No food form moves, is added or changes its
// code: every file that names food forms by position reads as before.
void GiveBottledWaterAFoodform(Catalogue& c) {
  constexpr int kSources = 4;
  Commodity* source[kSources];
  for (int i = 0; i < kSources; ++i) source[i] = &c.commodities[static_cast<size_t>(kFirstDirectWaterSource - 1 + i)];
  if (source[1]->nFoodforms > 0) return;
  int16_t count[kSources];
  for (int i = 0; i < kSources; ++i) count[i] = source[i]->nFoodforms;
  const auto giver = std::find_if(std::begin(count), std::end(count), [](int16_t n) { return n >= 2; });
  --(giver != std::end(count) ? *giver : count[kSources - 1]);
  count[1] = 1;
  int16_t next = source[0]->firstFoodform;
  for (int i = 0; i < kSources; ++i) {
    source[i]->nFoodforms = count[i];
    source[i]->firstFoodform = count[i] > 0 ? next : int16_t{0};
    next = static_cast<int16_t>(next + count[i]);
  }
}

}  // namespace

std::string Catalogue::FoodformDescription(int16_t code) const {
  auto word = [](const AttributeList& list, size_t digit) {
    return digit < list.firstDigit || digit >= list.words.size() ? std::string() : list.words[digit];
  };
  const size_t d1 = static_cast<size_t>(code / 100), d2 = static_cast<size_t>(code / 10 % 10),
               d3 = static_cast<size_t>(code % 10);
  return word(attributes[0], d1) + " " + word(attributes[1], d2) + " " + word(attributes[2], d3);
}

Catalogue MakeCatalogue(const Options& options) {
  std::mt19937 random(options.seed);
  Catalogue c;
  c.dataSet = options.dataSet;
  c.versionId = VersionId(options.dataSet);
  c.populations = options.dataSet == 0 ? kCsfiiPopulations : kNhanesPopulations;
  // Lists 2 and 3 hold the digits 0..count, so digit 0 of theirs has no word.
  c.attributes = {AttributeList{"Cooking state", kAttr1, 0}, AttributeList{"Form", kAttr2, 1},
                  AttributeList{"Status", kAttr3, 1}};
  const std::vector<std::string>& cropCodes = options.dataSet == 0 ? kCsfiiCodes : kNhanesCodes;

  for (int index = 1; index <= kCommodities; ++index) {
    Commodity m;
    m.index = static_cast<int16_t>(index);
    m.code = CommodityCode(options.dataSet, index, random);
    m.cropGroup = cropCodes[(index - 1) % cropCodes.size()];
    m.name = kFoods[random() % kFoods.size()] + kParts[random() % kParts.size()] + " " +
             std::to_string(index);
    m.adj1 = index % 7 == 0 ? 0.5f : 1.0f;
    const auto water = std::find_if(kWater.begin(), kWater.end(),
                                    [index](const WaterCommodity& w) { return w.index == index; });
    if (water != kWater.end()) {
      m.code = options.dataSet == 0 ? water->code : std::string(water->code) + "00";
      m.name = water->name;
      m.cropGroup = "";
    }
    // Most commodities have a few consecutive food forms; some have none.
    const int nForms = index % 11 == 0 ? 0 : 1 + static_cast<int>(random() % 5);
    m.nFoodforms = static_cast<int16_t>(nForms);
    m.firstFoodform = static_cast<int16_t>(nForms > 0 ? c.foodforms.size() + 1 : 0);
    for (int f = 0; f < nForms; ++f) {
      const float factors[] = {1.0f, 1.0f, 0.5f, 2.75f, 1.1f};
      c.foodforms.push_back({FoodformCode(random), factors[random() % 5]});
    }
    c.commodities.push_back(m);
  }
  GiveBottledWaterAFoodform(c);

  auto order = [&c](auto less) {
    std::vector<int16_t> positions(c.commodities.size());
    std::iota(positions.begin(), positions.end(), 1);
    std::stable_sort(positions.begin(), positions.end(), less);
    positions.insert(positions.begin(), 0);
    return positions;
  };
  c.codeOrder = order([&c](int16_t a, int16_t b) {
    return c.commodities[a - 1].code < c.commodities[b - 1].code;
  });
  c.alphaOrder = order([&c](int16_t a, int16_t b) {
    return c.commodities[a - 1].name < c.commodities[b - 1].name;
  });
  return c;
}

}  // namespace installation
