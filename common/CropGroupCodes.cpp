#include "common/CropGroupCodes.h"

#include <algorithm>
#include <string_view>

#include "common/DataSet.h"
#include "platform/text/Strings.h"

namespace common {
namespace {

struct SingleCode {
  std::string_view code;
  int16_t group;
};

// A rule names a base group and the subgroups of its capital letters. Its
// test is either "contains" (the text occurs anywhere in the code) or
// "equals one of" a list of codes.
struct Rule {
  bool contains;
  std::vector<std::string_view> texts;
  int16_t base;  // 0: the code names no group
  std::vector<std::pair<char, int16_t>> letters;
};

struct CodeTable {
  std::vector<SingleCode> singles;
  std::vector<Rule> rules;
  std::vector<std::string_view> labels;  // code label of group k at k - 1
};

const CodeTable& CsfiiTable() {
  static const CodeTable table{
      {{"O", 1}, {"M", 2}, {"P", 3}, {"F", 4}, {"D", 5}, {"2", 11}, {"3", 12},
       {"8", 23}, {"10", 27}, {"11", 28}, {"12", 29}, {"14", 33}, {"15", 34}, {"20", 38}},
      {
          // "18" names no group and must never be read as group 1.
          {true, {"18"}, 0, {}},
          {true, {"13"}, 30, {{'A', 31}, {'B', 32}}},
          {true, {"19"}, 35, {{'A', 36}, {'B', 37}}},
          {true, {"1"}, 6, {{'A', 7}, {'B', 8}, {'C', 9}, {'D', 10}}},
          {true, {"4"}, 13, {{'A', 14}, {'B', 15}}},
          {true, {"5"}, 16, {{'A', 17}, {'B', 18}}},
          {true, {"6"}, 19, {{'A', 20}, {'B', 21}, {'C', 22}}},
          {true, {"9"}, 24, {{'A', 25}, {'B', 26}}},
      },
      {"O",  "M",  "P",  "F",  "D",  "1",   "1A",  "1B", "1C", "1D", "2",   "3",   "4",
       "4A", "4B", "5",  "5A", "5B", "6",   "6A",  "6B", "6C", "8",  "9",   "9A",  "9B",
       "10", "11", "12", "13", "13A", "13B", "14", "15", "19", "19A", "19B", "20"}};
  return table;
}

const CodeTable& NhanesTable() {
  static const CodeTable table{
      {{"O", 1},   {"2", 7},   {"11", 32}, {"14", 46}, {"15", 47}, {"18", 48}, {"21", 56},
       {"31", 57}, {"32", 58}, {"33", 59}, {"34", 60}, {"35", 61}, {"36", 62}, {"38", 63},
       {"39", 64}, {"40", 65}, {"50", 66}, {"60", 67}, {"70", 68}, {"80", 69}},
      {
          {false, {"1A", "1B", "1C", "1D", "1AB", "1CD"}, 2, {{'A', 3}, {'B', 4}, {'C', 5}, {'D', 6}}},
          {false, {"3A", "3B"}, 8, {{'A', 9}, {'B', 10}}},
          {false, {"4A", "4B"}, 11, {{'A', 12}, {'B', 13}}},
          {false, {"5A", "5B"}, 14, {{'A', 15}, {'B', 16}}},
          {false, {"6", "6A", "6B", "6C", "6AB"}, 17, {{'A', 18}, {'B', 19}, {'C', 20}}},
          {false, {"8A", "8B", "8C", "8BC"}, 21, {{'A', 22}, {'B', 23}, {'C', 24}}},
          {false, {"9A", "9B"}, 25, {{'A', 26}, {'B', 27}}},
          {true, {"10"}, 28, {{'A', 29}, {'B', 30}, {'C', 31}}},
          {true, {"12"}, 33, {{'A', 34}, {'B', 35}, {'C', 36}}},
          {true,
           {"13"},
           37,
           {{'A', 38}, {'B', 39}, {'C', 40}, {'D', 41}, {'E', 42}, {'F', 43}, {'G', 44}, {'H', 45}}},
          {true, {"19"}, 49, {{'A', 50}, {'B', 51}}},
          {true, {"20"}, 52, {{'A', 53}, {'B', 54}, {'C', 55}}},
          {true, {"86"}, 70, {{'A', 71}, {'B', 72}}},
      },
      {"O",   "1",   "1A",  "1B",  "1C",  "1D",  "2",   "3",   "3A",  "3B",  "4",   "4A",
       "4B",  "5",   "5A",  "5B",  "6",   "6A",  "6B",  "6C",  "8",   "8A",  "8B",  "8C",
       "9",   "9A",  "9B",  "10",  "10A", "10B", "10C", "11",  "12",  "12A", "12B", "12C",
       "13",  "13A", "13B", "13C", "13D", "13E", "13F", "13G", "13H", "14",  "15",  "18",
       "19",  "19A", "19B", "20",  "20A", "20B", "20C", "21",  "31",  "32",  "33",  "34",
       "35",  "36",  "38",  "39",  "40",  "50",  "60",  "70",  "80",  "86",  "86A", "86B"}};
  return table;
}

// The commodity contribution analysis reads CSFII codes as the editor
// does, but without the rule that keeps "18" out of group 1.
const CodeTable& CsfiiContributionTable() {
  static const CodeTable table = [] {
    CodeTable t = CsfiiTable();
    std::erase_if(t.rules, [](const Rule& rule) { return rule.base == 0; });
    return t;
  }();
  return table;
}

// Its NHANES rules name a group for fewer codes of the families 1, 6 and 8.
const CodeTable& NhanesContributionTable() {
  static const CodeTable table = [] {
    CodeTable t = NhanesTable();
    for (Rule& rule : t.rules) {
      if (rule.base == 2) rule.texts = {"1A", "1AB", "1C", "1CD"};
      if (rule.base == 17) rule.texts = {"6A", "6B", "6C"};
      if (rule.base == 21) rule.texts = {"8A", "8B", "8C"};
    }
    return t;
  }();
  return table;
}

const CodeTable& TableFor(int16_t dataSetFlag, CropGroupCodeRules rules = CropGroupCodeRules::kEditor) {
  const bool nhanes = FactsOf(dataSetFlag).nhanesCropGroups;
  if (rules == CropGroupCodeRules::kCommodityContribution)
    return nhanes ? NhanesContributionTable() : CsfiiContributionTable();
  return nhanes ? NhanesTable() : CsfiiTable();
}

bool RuleHolds(const Rule& rule, std::string_view code) {
  for (std::string_view text : rule.texts) {
    if (rule.contains ? code.find(text) != std::string_view::npos : code == text) return true;
  }
  return false;
}

void Mark(std::vector<int16_t>& FlagCG, int16_t group) {
  if (group >= 0 && static_cast<size_t>(group) < FlagCG.size()) FlagCG[group] = 1;
}

// Every group the code names: a code equal to a single code names that
// group alone; otherwise the first rule that holds gives its base group and
// the subgroup of each of its letters in the code, in alphabetical order,
// whatever their order in the code.
std::vector<int16_t> GroupsOf(const CodeTable& table, std::string_view code) {
  for (const SingleCode& single : table.singles)
    if (code == single.code) return {single.group};
  for (const Rule& rule : table.rules) {
    if (!RuleHolds(rule, code)) continue;
    if (rule.base == 0) return {};
    std::vector<int16_t> groups{rule.base};
    for (const auto& [letter, subgroup] : rule.letters)
      if (code.find(letter) != std::string_view::npos) groups.push_back(subgroup);
    return groups;
  }
  return {};
}

}  // namespace

int CropGroupCount(int16_t dataSetFlag) {
  return FactsOf(dataSetFlag).cropGroups;
}

std::string CropGroupCodeLabel(int16_t dataSetFlag, int k) {
  const auto& labels = TableFor(dataSetFlag).labels;
  if (k < 1 || static_cast<size_t>(k) > labels.size()) return "";
  return std::string(labels[k - 1]);
}

std::vector<int16_t> CropGroupsOfCode(int16_t dataSetFlag, std::string_view code, CropGroupCodeRules rules) {
  std::vector<int16_t> groups = GroupsOf(TableFor(dataSetFlag, rules), code);
  if (groups.size() > 3) groups.resize(3);
  return groups;
}

void getcg(int16_t dataSetFlag, std::string& catx, std::vector<int16_t>& FlagCG, int16_t i,
           CropGroupMembership& g_CatNo) {
  catx = strings::Trim(catx);
  const std::vector<int16_t> groups = GroupsOf(TableFor(dataSetFlag), catx);
  for (int16_t group : groups) Mark(FlagCG, group);
  if (groups.empty() || i <= 0 || static_cast<size_t>(i) >= g_CatNo.slots.size()) return;
  // At most three groups fit a commodity's slots.
  const size_t recorded = std::min<size_t>(groups.size(), 3);
  g_CatNo.at(0, i) = static_cast<int16_t>(recorded);
  for (size_t n = 0; n < recorded; ++n) g_CatNo.at(static_cast<int>(n) + 1, i) = groups[n];
}

}  // namespace common
