/*
 * Builds a made-up food catalogue from a seed and writes it out as a folder of support, set-up,
 * names, master, index, mean, residue and distribution files. MakeCatalogue fills the commodities,
 * their food forms and two sort orders in memory; Writer then only reads that catalogue, so codes,
 * counts and positions agree from one file to the next. The data set number chooses code width,
 * record length and file extensions. Run fixes the order of the steps and returns the first
 * failure, or an empty string when there was none.
 */
#include "tools/Installation.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>

#include "platform/files/ItemWriter.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"

namespace installation {
namespace {

// Has to stay at 556 or more, the highest index in kWater, or the last water entries never enter
// the catalogue. Indices and food-form positions are stored as int16_t; 600 commodities with at
// most five forms stay below 3000.
constexpr int kCommodities = 600;

// Food-form attribute lists of the names file: list 1 has the digits 0..9,
// lists 2 and 3 the digits 0..count.
const std::vector<std::string> kAttr1 = {"Uncooked", "Cooked", "Baked",    "Boiled",  "Fried",
                                         "Canned",   "Frozen", "Smoked",   "Dried",   "Other"};
// Entry 0 here and in kAttr3 only holds the place that keeps the other words at their digit:
// NamesFile and FoodformDescription both pass over digit 0.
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
// No code may be longer than three characters, the width of the crop-group field in the commodity
// master list.
const std::vector<std::string> kNhanesCodes = {"O",   "1AB", "1CD", "2",  "3A", "4B", "5A",  "6",
                                               "6AB", "8BC", "9A",  "10", "10C", "11", "12A", "13F",
                                               "14",  "15",  "18",  "19B", "20A", "21", "31",  "38",
                                               "50",  "60",  "70",  "80", "86",  "86B", "",    "1"};

const std::vector<std::string> kPopulations = {
    "U.S. Population",         "All Infants (< 1 yr)",       "Children 1-2 yrs",
    "Children 3-5 yrs",        "Children 6-12 yrs",          "Youth 13-19 yrs",
    "Adults 20-49 yrs",        "Adults 50-99 yrs",           "Females 13-49 yrs",
    "Males 13-19 yrs",         "Females 13-19 yrs (np/nn)",  "Males 20+ yrs",
    "Females 20+ yrs (np/nn)", "Seniors 55+ yrs",            "Nursing Infants"};

// An entry replaces the generated code, name and crop group at its index; adj1 and the food forms
// of that index stay as generated.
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

// Cuts as well as fills: a text longer than width loses its end.
std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Width is a minimum, filled with zeros on the left: 9123 at width 8 gives "00009123", while a
// longer number keeps all its digits.
std::string Digits(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

// Neighbouring indices lie 9000 apart and the random part stays below 900, so no two generated
// codes of a data set are built on the same base. Index 1 with a random part of 123 has base
// 10009123: CSFII drops the leading 1 and gets "00009123", the other sets append two random digits
// to make ten.
std::string CommodityCode(int dataSet, int index, std::mt19937& random) {
  const long long base = 10000000LL + index * 9000LL + static_cast<long long>(random() % 900);
  if (dataSet != 0) return Digits(base * 100 + random() % 100, 10);
  // Every tenth CSFII code is stored without its leading zero, as older
  // master lists hold some 7-digit codes.
  const std::string code = Digits(base % 10000000LL, 8);
  // Index 10 with a random part of 123 turns "00090123" into "0090123" and a trailing blank. The
  // shift also moves such codes in the text sort, so code order is not index order for CSFII.
  return index % 10 == 0 ? Pad(code.substr(1), 8) : code;
}

// The first digit is drawn from 1 to 9, so a code always has three digits. The other two are list
// positions, which gives codes from 100 to 969.
int16_t FoodformCode(std::mt19937& random) {
  const int first = 1 + static_cast<int>(random() % 9);
  const int second = static_cast<int>(random() % kAttr2.size());
  const int third = static_cast<int>(random() % kAttr3.size());
  return static_cast<int16_t>(first * 100 + second * 10 + third);
}

}  // namespace

// All random values come from one generator in sequence, so an added, removed or moved draw
// changes everything generated after it, even with the same seed.
Catalogue MakeCatalogue(const Options& options) {
  std::mt19937 random(options.seed);
  Catalogue c;
  c.dataSet = options.dataSet;
  c.versionId = VersionId(options.dataSet);
  c.populations = kPopulations;
  const std::vector<std::string>& cropCodes = options.dataSet == 0 ? kCsfiiCodes : kNhanesCodes;

  for (int index = 1; index <= kCommodities; ++index) {
    Commodity m;
    m.index = static_cast<int16_t>(index);
    m.code = CommodityCode(options.dataSet, index, random);
    // The codes repeat after the end of the list: with 32 entries, index 33 gets the first code
    // again.
    m.cropGroup = cropCodes[(index - 1) % cropCodes.size()];
    m.name = kFoods[random() % kFoods.size()] + kParts[random() % kParts.size()] + " " +
             std::to_string(index);
    m.adj1 = index % 7 == 0 ? 0.5f : 1.0f;
    const auto water = std::find_if(kWater.begin(), kWater.end(),
                                    [index](const WaterCommodity& w) { return w.index == index; });
    // The replacement comes after the code and name were drawn, so changing kWater does not shift
    // the random values of other commodities.
    if (water != kWater.end()) {
      m.code = options.dataSet == 0 ? water->code : std::string(water->code) + "00";
      m.name = water->name;
      m.cropGroup = "";
    }
    // Most commodities have a few consecutive food forms; some have none.
    const int nForms = index % 11 == 0 ? 0 : 1 + static_cast<int>(random() % 5);
    m.nFoodforms = static_cast<int16_t>(nForms);
    // Positions in the food-form list count from 1, and 0 stands for no food forms. If commodity 1
    // has three forms, it starts at 1 and commodity 2 at 4. This has to be set before the forms
    // below are appended, since it is taken from the current list size.
    m.firstFoodform = static_cast<int16_t>(nForms > 0 ? c.foodforms.size() + 1 : 0);
    for (int f = 0; f < nForms; ++f) {
      const float factors[] = {1.0f, 1.0f, 0.5f, 2.75f, 1.1f};
      c.foodforms.push_back({FoodformCode(random), factors[random() % 5]});
    }
    c.commodities.push_back(m);
  }

  // Sorts the 1-based commodity positions rather than the commodities, then puts a 0 in front so
  // that entry p of the result is the p-th in order. The comparisons run before that 0 is
  // inserted, so their a - 1 never falls below zero.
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

namespace {

// Holds references to the options and the catalogue, so both have to outlive it. Every step
// reports through Check into failure_.
class Writer {
 public:
  // The folder is made absolute because SetupFile writes it into the set-up file, where a relative
  // path would depend on the working directory of whoever reads it.
  Writer(const Options& options, const Catalogue& catalogue)
      : folder_(std::filesystem::absolute(options.folder).lexically_normal().string()), options_(options), c_(catalogue) {}

  // Only a failure to create the main folder ends the run early; after any other failure the
  // remaining steps still run. SetupFile has to come before ResidueFile and DistributionFiles
  // because it creates the residues folder they write into.
  std::string Run() {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return "cannot create " + folder_ + ": " + error.message();
    SupportFile();
    SetupFile();
    NamesFile();
    CommodityMasterList();
    FoodformMasterList();
    SortIndex();
    MeanFiles();
    if (options_.dataSet == 0) PersonNumberFile();
    ResidueFile(false);
    ResidueFile(true);
    DistributionFiles();
    return failure_;
  }

 private:
  std::string Path(const char* name) const { return folder_ + "/" + name; }

  // Keeps the first failure only, so that an error in opening a file is not replaced by those that
  // follow from it.
  void Check(const files::Status& status, const char* what) {
    if (!status.ok() && failure_.empty()) failure_ = std::string(what) + ": " + status.message();
  }

  // Data set 0 has one line more, the person number file, so every line after it stands one lower
  // than in the other sets.
  void SupportFile() {
    files::PrintWriter out;
    out.Open(Path("PelqSupport.txt"));
    out.Text("PELQ-VIVU support file (synthetic installation)").EndLine();
    out.Text("DataSet=" + std::to_string(options_.dataSet)).EndLine();
    out.Text(c_.versionId).EndLine();
    out.Text(options_.dataSet == 0 ? "CSFII 1994-96, 1998" : "National Health and Nutrition Examination Survey (NHANES) 2003-2008").EndLine();
    out.Text(std::string(kNamesFile) + ", " + kCommodityMasterFile + ", " + kFoodformMasterFile).EndLine();
    out.Text(std::string(kSortIndexFile) + ", " + kCommodityMeanFile + ", " + kFoodformMeanFile).EndLine();
    if (options_.dataSet == 0) out.Text(kPersonNumberFile).EndLine();
    out.Text("First=1").EndLine();
    out.Text("Last=2").EndLine();
    out.Text("Consumption files, daily totals:").EndLine();
    out.Text("Acut1.1, Acut2.1").EndLine();
    out.Text("Consumption files, eating occasions:").EndLine();
    out.Text("Acuto1.1, Acuto2.1").EndLine();
    out.Text("NCommodities=" + std::to_string(c_.nCommodities())).EndLine();
    out.Text("NMasterCommodities=" + std::to_string(c_.nCommodities())).EndLine();
    out.Text("NFoodforms=" + std::to_string(c_.nFoodforms())).EndLine();
    out.Text("NPopulations=" + std::to_string(c_.populations.size())).EndLine();
    for (const std::string& population : c_.populations) out.Quoted(population).EndLine();
    Check(out.Commit(), "PelqSupport.txt");
  }

  // The lines carry no labels, so a value is known only by its place and the blank lines have to
  // stay. Both folder paths end in a slash.
  void SetupFile() {
    std::error_code error;
    std::filesystem::create_directories(folder_ + "/residues", error);
    std::filesystem::create_directories(folder_ + "/consumption", error);
    files::PrintWriter out;
    out.Open(Path("SetupPELQNH.txt"));
    out.Text(folder_ + "/residues/").EndLine();
    out.Number(int16_t{60}).EndLine();
    out.Text("D").EndLine();
    out.Text("Synthetic Installation Inc.").EndLine();
    out.Text(folder_ + "/consumption/").EndLine();
    out.Text("").EndLine();
    out.Text("Y").EndLine();
    out.Text("").EndLine();
    out.Text("").EndLine();
    out.Text("Y").EndLine();
    Check(out.Commit(), "SetupPELQNH.txt");
  }

  void NamesFile() {
    files::ItemWriter out;
    out.Open(Path(kNamesFile));
    // Each list gives its words from `first` on; readers place a word by its
    // digit, so the pairs are written in reverse order. Lists 2 and 3 hold
    // the digits 0..count, so digit 0 of theirs has no word here.
    auto list = [&out](const char* title, const std::vector<std::string>& words, size_t first) {
      out.Text(title).Number(static_cast<int64_t>(words.size() - first)).EndLine();
      // The test compares d before lowering it, so the unsigned counter ends cleanly even when
      // first is 0. For kAttr2 with first = 1 the count is 6 and the digits run from 6 down to 1.
      for (size_t d = words.size(); d-- > first;) out.Number(static_cast<int64_t>(d)).Text(words[d]).EndLine();
    };
    list("Cooking state", kAttr1, 0);
    list("Form", kAttr2, 1);
    list("Status", kAttr3, 1);
    // The number of groups depends on the data set, and each group whose number is a multiple of 9
    // gets flag 0 instead of 1.
    const int groups = options_.dataSet == 0 ? 38 : 72;
    out.Number(int64_t{groups}).EndLine();
    for (int g = 1; g <= groups; ++g)
      out.Number(int64_t{g}).Number(int64_t{g % 9 == 0 ? 0 : 1}).Text("Crop Group " + std::to_string(g)).EndLine();
    Check(out.Commit(), kNamesFile);
  }

  void CommodityMasterList() {
    // Codes of the other data sets are two characters longer, so every field after the code moves
    // by shift: the last integer starts at 58 and ends the record at 60, or starts at 60 and ends
    // it at 62.
    const size_t length = options_.dataSet == 0 ? 60 : 62;
    const size_t shift = options_.dataSet == 0 ? 0 : 2;
    files::RecordFile file;
    Check(file.Open(Path(kCommodityMasterFile), length, files::RecordMode::kCreate), kCommodityMasterFile);
    // Runs apart from the commodity index because of the empty records. Commodities 1 and 2 are
    // records 1 and 2, commodity 3 is record 4, commodity 299 is record 300, record 301 is empty
    // and commodity 300 is record 302. The list ends at record 602.
    int64_t record = 1;
    for (const Commodity& m : c_.commodities) {
      // A record that holds no commodity (index 0) stands third and in the
      // middle, as real master lists have gaps.
      if (record == 3 || m.index == 300) Check(file.Write(record++, files::RecordBuilder(length).bytes()), kCommodityMasterFile);
      files::RecordBuilder r(length);
      r.SetInteger(0, m.index)
          .SetText(2, 8 + shift, m.code)
          .SetText(10 + shift, 3, m.cropGroup)
          .SetSingle(13 + shift, m.adj1)
          .SetText(17 + shift, 39, m.name)
          .SetInteger(56 + shift, m.nFoodforms)
          .SetInteger(58 + shift, m.firstFoodform);
      Check(file.Write(record++, r.bytes()), kCommodityMasterFile);
    }
    Check(file.Close(), kCommodityMasterFile);
  }

  // Written without gaps, so the record number is the position that firstFoodform counts in: first
  // form 4 with three forms means records 4, 5 and 6.
  void FoodformMasterList() {
    files::RecordFile file;
    Check(file.Open(Path(kFoodformMasterFile), 6, files::RecordMode::kCreate), kFoodformMasterFile);
    int64_t record = 1;
    for (const Foodform& f : c_.foodforms) {
      files::RecordBuilder r(6);
      r.SetInteger(0, f.code).SetSingle(2, f.adj1);
      Check(file.Write(record++, r.bytes()), kFoodformMasterFile);
    }
    Check(file.Close(), kFoodformMasterFile);
  }

  // Record p holds the p-th commodity by code and the p-th by name. Both are catalogue positions,
  // equal to the commodity index, and not record numbers of the master list. The loop starts at 1
  // to pass over the 0 in front of each order.
  void SortIndex() {
    files::RecordFile file;
    Check(file.Open(Path(kSortIndexFile), 4, files::RecordMode::kCreate), kSortIndexFile);
    for (int p = 1; p <= c_.nCommodities(); ++p) {
      files::RecordBuilder r(4);
      r.SetInteger(0, c_.codeOrder[p]).SetInteger(2, c_.alphaOrder[p]);
      Check(file.Write(p, r.bytes()), kSortIndexFile);
    }
    Check(file.Close(), kSortIndexFile);
  }

  // Mean daily consumption per commodity and per food form, for the chronic
  // analysis: two integers, the food code and one single per consumption
  // column.
  void MeanFiles() {
    const bool csfii = options_.dataSet == 0;
    // Four bytes for the two integers, the code, then four bytes a column: 4 + 8 + 33 * 4 = 144
    // and 4 + 10 + 24 * 4 = 110. Length, code width and column count have to change together.
    const size_t length = csfii ? 144 : 110;
    const size_t codeWidth = csfii ? 8 : 10;
    const int columns = csfii ? 33 : 24;
    auto write = [&](const char* name, int count, auto fill) {
      files::RecordFile file;
      Check(file.Open(Path(name), length, files::RecordMode::kCreate), name);
      for (int r = 1; r <= count; ++r) {
        files::RecordBuilder b(length);
        fill(r, b);
        // Values follow from record and column alone, without a random draw, and lie between 0.0
        // and 4.9. Record 1 starts with 0.7 and then 1.0.
        for (int k = 0; k < columns; ++k)
          b.SetSingle(4 + codeWidth + 4 * k, static_cast<float>((r * 7 + k * 3) % 50) / 10.0f);
        Check(file.Write(r, b.bytes()), name);
      }
      Check(file.Close(), name);
    };
    write(kCommodityMeanFile, c_.nCommodities(), [&](int r, files::RecordBuilder& b) {
      b.SetInteger(0, static_cast<int16_t>(r)).SetInteger(2, 0).SetText(4, codeWidth, c_.commodities[r - 1].code);
    });
    // Here the second integer holds the food-form code, where the commodity file has 0, and the
    // code text field is not filled.
    write(kFoodformMeanFile, c_.nFoodforms(), [&](int r, files::RecordBuilder& b) {
      b.SetInteger(0, static_cast<int16_t>(r)).SetInteger(2, c_.foodforms[r - 1].code);
    });
  }

  void PersonNumberFile() {
    files::RecordFile file;
    Check(file.Open(Path(kPersonNumberFile), 6, files::RecordMode::kCreate), kPersonNumberFile);
    for (int p = 1; p <= options_.persons; ++p) {
      files::RecordBuilder r(6);
      // Persons go in pairs that share the first number: persons 1 and 2 give 1001 with 1 and 2,
      // persons 3 and 4 give 1002 with 1 and 2. With an odd count the last pair has one member.
      r.SetLong(0, 1000 + (p + 1) / 2).SetInteger(4, static_cast<int16_t>(1 + (p + 1) % 2));
      Check(file.Write(p, r.bytes()), kPersonNumberFile);
    }
    Check(file.Close(), kPersonNumberFile);
  }

  // A residue file to start from, in the residue folder of the set-up file:
  // a few commodities with and without their food forms; the Monte Carlo
  // file adds a distribution list and two pointer pairs per row. Written
  // here with the print layout alone, so that the sample does not depend on
  // the program that reads it.
  void ResidueFile(bool monteCarlo) {
    static const char* const extensions[] = {".R98", ".R1D", ".R08"};
    const std::string name =
        std::string(monteCarlo ? "SampleMC" : "Sample") + extensions[std::clamp(options_.dataSet, 0, 2)];
    const std::string mc = monteCarlo ? "MC" : "";
    // Data set 0 gives "VIVU1" or "VIVUMC1"; data set 1 gives "99-08-aNH1" or "99-08-aMCNH1".
    const std::string token = options_.dataSet == 0 ? "VIVU" + mc + "1"
                              : c_.versionId + mc + (options_.dataSet == 1 ? "NH1" : "NH2");
    files::PrintWriter out;
    out.Open(folder_ + "/residues/" + name);
    out.Quoted(monteCarlo ? "Samplechlor (Monte Carlo)" : "Samplechlor").EndLine();
    out.Number(0.005f).EndLine();
    out.Text(token).Text(",").Number(0.05f).EndLine();
    out.Text("NOEL").Text(",").Zone().Number(0.5f).Number(5.0f).Number(0.0f).EndLine();
    out.Text("01-15-2024/09:30:00").EndLine();
    const int16_t pairs = monteCarlo ? 2 : 1;
    if (monteCarlo) {
      // This count has to match the entries below. An entry is known by its first number, not its
      // place, so number 4 is the third entry. Its last number is 1 when a line of text follows,
      // as after the first entry, and 0 otherwise.
      out.Number(int16_t{3}).EndLine();
      out.Number(int16_t{1}).Number(int16_t{1}).Number(0.01f).Number(0.1f).Number(int16_t{1}).EndLine();
      out.Text("Uniform between the detection limit and the tolerance").EndLine();
      out.Number(int16_t{2}).Number(int16_t{5}).Number(0.02f).Number(0.01f).Number(0.5f).Number(int16_t{0}).EndLine();
      out.Number(int16_t{4}).Number(int16_t{-1}).Number(0.03f).Number(int16_t{0}).EndLine();
    }
    out.Text("-1  ").Quoted("Sample residue file of the synthetic installation").EndLine();
    out.Number(int16_t{999}).Number(pairs).EndLine();
    // Indices: with all food forms, without food forms (11 has none in the
    // master list), one whose 7-character code is written with its "0".
    const struct { int index; float residue; bool foodforms; } rows[] = {
        {1, 0.25f, true}, {2, 1.5f, false}, {11, 0.01f, false}, {12, 0.3f, true}, {40, 2.0f, false}};
    for (const auto& row : rows) {
      const Commodity& m = c_.commodities[row.index - 1];
      // Takes off the padding blanks that short CSFII codes carry, since the test for seven
      // characters would otherwise see eight. Index 40 is such a code: "0360123" is written as
      // "00360123".
      std::string code = m.code.substr(0, m.code.find_last_not_of(' ') + 1);
      if (code.size() == 7) code = "0" + code;
      // The number of food-form lines that follow this row. It is 0 for rows written without
      // forms, even where the master list has some.
      const int16_t nff = row.foodforms ? m.nFoodforms : int16_t{0};
      out.Number(m.index).Quoted(code).Text(",").Quoted(m.cropGroup).Text(",").Number(row.residue);
      // The pairs point to distributions 1 and 2 of the list above, with shares of 0.6 and 0.4
      // that add up to 1.
      if (monteCarlo) out.Number(int16_t{1}).Number(0.6f).Number(int16_t{2}).Number(0.4f);
      const char* comment = row.index == 2 ? "Field trials" : "";
      out.Number(m.adj1).Number(1.0f).Number(nff).Quoted(m.name).Text(", ").Quoted(comment).EndLine();
      for (int16_t f = 0; f < nff; ++f) {
        // Reached only when nff is above 0, so firstFoodform is at least 1 here and the position
        // is valid.
        const Foodform& form = c_.foodforms[m.firstFoodform - 1 + f];
        // Every other food form keeps residue 0; its pairs are then zeros.
        const float residue = f % 2 == 0 ? row.residue / 2 : 0.0f;
        out.Tab(5).Number(form.code).Quoted(FoodformDescription(form.code)).Text(",").Number(residue);
        for (int k = 0; monteCarlo && k < pairs; ++k) {
          if (residue == 0) {
            out.Number(int16_t{0}).Zone().Number(int16_t{0});
          } else {
            // The first pair gives distribution 4 the whole share of 1, and the second is empty
            // but still written, so that each line has the same number of pairs.
            out.Number(static_cast<int16_t>(k == 0 ? 4 : 0)).Number(k == 0 ? 1.0f : 0.0f);
          }
        }
        out.Number(form.adj1).Number(1.0f).Quoted("").EndLine();
      }
    }
    Check(out.Commit(), "residue file");
  }

  // Residue distribution files to start from, in the residue folder: plain
  // values, values with frequencies, and zeros and LOD residues declared by
  // counts beside listed values. Lines 1 to 4 are the header.
  void DistributionFiles() {
    auto write = [this](const char* name, const std::vector<std::string>& lines) {
      files::PrintWriter out;
      out.Open(folder_ + "/residues/" + name);
      for (const std::string& line : lines) out.Text(line).EndLine();
      Check(out.Commit(), name);
    };
    std::vector<std::string> plain = {"Sample residue distribution: plain values (ppm)",
                                      "' one residue value a line", "", ""};
    // The values grow with the square of i, from 0.004 up to 2.5.
    for (int i = 1; i <= 25; ++i) plain.push_back(numtext::ShortText(0.004f * static_cast<float>(i * i)));
    write(kPlainDistributionFile, plain);
    // TOTALFREQ gives the number of frequency lines, here 5, and not the sum of the frequencies,
    // which is 28.
    write(kFrequencyDistributionFile, {"Sample residue distribution: frequency, residue (ppm)", "TOTALFREQ = 5", "",
                                       "", "12, 0.01", "8, 0.05 ' field trial 2", "5, 0.2", "2, 0.6", "1, 1.2"});
    std::vector<std::string> counted = {"Sample residue distribution: zeros and residues at the LOD",
                                        "TOTALZ = 20", "TOTALLOD = 10  LODRES = 0.01", "TOTALNZ = 70"};
    // The number of values has to equal TOTALNZ in the header. They run from 0.015 to 0.36, so
    // each lies above the LODRES of 0.01.
    for (int i = 1; i <= 70; ++i) counted.push_back(numtext::ShortText(0.01f + 0.005f * static_cast<float>(i)));
    write(kZerosLodDistributionFile, counted);
  }

  // The words of a food-form code's three digits, as the names file gives
  // them (lists 2 and 3 have no word for digit 0).
  static std::string FoodformDescription(int16_t code) {
    // Code 321 splits into 3, 2 and 1 and gives "Boiled Juice Peeled". A digit 0 leaves its word
    // out but keeps the blank beside it. The middle digit may not exceed 6, the last position in
    // kAttr2, which FoodformCode ensures.
    const int d1 = code / 100, d2 = code / 10 % 10, d3 = code % 10;
    return kAttr1[d1] + " " + (d2 == 0 ? "" : kAttr2[d2]) + " " + (d3 == 0 ? "" : kAttr3[d3]);
  }

  std::string folder_;
  const Options& options_;
  const Catalogue& c_;
  std::string failure_;
};

}  // namespace

// Returns an empty string on success, otherwise the first failure. The catalogue is a local here
// so that it outlives the Writer that refers to it.
std::string WriteInstallation(const Options& options) {
  const Catalogue catalogue = MakeCatalogue(options);
  return Writer(options, catalogue).Run();
}

}  // namespace installation
