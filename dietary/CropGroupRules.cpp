/*
 * Looks up which crop groups must be unchecked when one is checked. The chooser's tables already
 * hold box numbers, so a match is returned as it stands; the tool's tables hold codes, which are
 * translated into the survey's group numbers. Both lookups search from the checked side and stop
 * at the first match, so an exclusion works in both directions only where each side has its own
 * rule.
 */
#include "dietary/CropGroupRules.h"

#include <sstream>
#include <string>
#include <string_view>

#include "common/CropGroupCodes.h"

namespace dietary {
namespace {

// One rule can serve several boxes: {14, 15} with {13} means that checking 14 or 15 unchecks 13,
// while 14 and 15 leave each other alone.
struct BoxRule {
  std::vector<int16_t> checked;
  std::vector<int16_t> unchecked;
};

const std::vector<BoxRule> kCsfiiChooser = {
    {{6}, {7, 8, 9, 10}},  {{7}, {6, 8}},       {{8}, {6, 7}},   {{9}, {6, 10}},   {{10}, {6, 9}},
    {{13}, {14, 15}},      {{14, 15}, {13}},    {{16}, {17, 18}}, {{17, 18}, {16}}, {{19}, {20, 21, 22}},
    {{20}, {19, 21}},      {{21}, {19, 20}},    {{22}, {19}},    {{24}, {25, 26}}, {{25, 26}, {24}},
    {{30}, {31, 32}},      {{31, 32, 33, 34}, {30}}, {{35}, {36, 37}}, {{36, 37}, {35}},
};

const std::vector<BoxRule> kNhanesChooser = {
    {{2}, {3, 4, 5, 6}},       {{3}, {2, 4}},         {{4}, {2, 3}},         {{5}, {2, 6}},
    {{6}, {2, 5}},             {{8}, {9, 10}},        {{9, 10}, {8}},        {{11}, {12, 13}},
    {{12, 13}, {11}},          {{14}, {15, 16}},      {{15, 16}, {14}},      {{17}, {18, 19, 20}},
    {{18}, {17, 19}},          {{19}, {17, 18}},      {{21}, {22, 23, 24}},  {{22}, {21}},
    {{23}, {21, 24}},          {{24}, {21, 23}},      {{25}, {26, 27}},      {{26, 27}, {25}},
    {{28}, {29, 30, 31}},      {{29, 30, 31}, {28}},  {{33}, {34, 35, 36}},  {{34, 35, 36}, {33}},
    {{37}, {38, 39, 40, 41, 42, 43, 44, 45}},         {{38, 39, 40}, {37}},  {{41}, {37, 42, 43}},
    {{42}, {37, 41, 43}},      {{43}, {37, 41, 42}},  {{44}, {37, 45}},      {{45}, {37, 44}},
    {{49}, {50, 51}},          {{50, 51}, {49}},      {{52}, {53, 54, 55}},  {{53, 54, 55}, {52}},
    {{70}, {71, 72}},          {{71, 72}, {70}},
};

// The tool's rules by crop-group code: each checked code, then the codes of
// the rows it unchecks.
struct CodeRule {
  std::string_view checked;
  // Codes separated by blanks, which is how GroupsOfCodes splits them.
  std::string_view unchecked;
};

const std::vector<CodeRule> kCommonToolRules = {
    {"1", "1A 1B 1C 1D"}, {"1A", "1 1B"}, {"1B", "1 1A"}, {"1C", "1 1D"}, {"1D", "1 1C"},
    {"4", "4A 4B"},       {"4A", "4"},    {"4B", "4"},    {"5", "5A 5B"}, {"5A", "5"},
    {"5B", "5"},          {"9", "9A 9B"}, {"9A", "9"},    {"9B", "9"},    {"19", "19A 19B"},
    {"19A", "19"},        {"19B", "19"},  {"6", "6A 6B 6C"}, {"6A", "6 6B"}, {"6B", "6 6A"},
    {"6C", "6"},
};

// Code 13 stands in each survey's own table instead of the common one because its rule differs:
// two codes here, eight in the NHANES table.
const std::vector<CodeRule> kCsfiiToolRules = {{"13", "13A 13B"}, {"13A", "13"}, {"13B", "13"}};

const std::vector<CodeRule> kNhanesToolRules = {
    {"3", "3A 3B"},     {"3A", "3"},          {"3B", "3"},          {"86", "86A 86B"},
    {"86A", "86"},      {"86B", "86"},        {"8", "8A 8B 8C"},    {"8A", "8"},
    {"8B", "8 8C"},     {"8C", "8 8B"},       {"10", "10A 10B 10C"}, {"10A", "10"},
    {"10B", "10"},      {"10C", "10"},        {"20", "20A 20B 20C"}, {"20A", "20"},
    {"20B", "20"},      {"20C", "20"},        {"12", "12A 12B 12C"}, {"12A", "12"},
    {"12B", "12"},      {"12C", "12"},        {"13", "13A 13B 13C 13D 13E 13F 13G 13H"},
    {"13A", "13"},      {"13B", "13 13C 13D 13E 13F"}, {"13C", "13 13B"},
    {"13D", "13 13B 13E 13F"}, {"13E", "13 13B 13D 13F"}, {"13F", "13 13B 13C 13D"},
    {"13G", "13 13H"},  {"13H", "13 13G"},
};

int16_t TableFlag(bool nhanes) { return nhanes ? 2 : 0; }

// Groups are numbered from 1, which leaves 0 free to mean that the survey has no group with this
// code.
int16_t GroupOfCode(bool nhanes, std::string_view code) {
  const int16_t flag = TableFlag(nhanes);
  for (int k = 1; k <= common::CropGroupCount(flag); ++k)
    if (common::CropGroupCodeLabel(flag, k) == code) return static_cast<int16_t>(k);
  return 0;
}

// Keeps the order of the codes and leaves out those the survey lacks, so the result can be shorter
// than the rule.
std::vector<int16_t> GroupsOfCodes(bool nhanes, std::string_view codes) {
  std::vector<int16_t> groups;
  std::istringstream words{std::string(codes)};
  for (std::string code; words >> code;)
    if (const int16_t group = GroupOfCode(nhanes, code); group != 0) groups.push_back(group);
  return groups;
}

}  // namespace

// The result refers into the tables or to the static empty list, so it stays valid after the call.
const std::vector<int16_t>& ChooserExclusions(bool nhanes, int box) {
  static const std::vector<int16_t> kNone;
  for (const BoxRule& rule : nhanes ? kNhanesChooser : kCsfiiChooser)
    for (int16_t checked : rule.checked)
      if (checked == box) return rule.unchecked;
  return kNone;
}

// Goes from group number to code, to rule, and back to numbers: the group coded 6A finds "6 6B"
// and yields the numbers of those two groups. No code stands in both lists searched, so their
// order does not affect the result.
std::vector<int16_t> ToolSubgroupRule(bool nhanes, int group) {
  const std::string code = common::CropGroupCodeLabel(TableFlag(nhanes), group);
  for (const auto* rules : {&kCommonToolRules, nhanes ? &kNhanesToolRules : &kCsfiiToolRules})
    for (const CodeRule& rule : *rules)
      if (rule.checked == code) return GroupsOfCodes(nhanes, rule.unchecked);
  return {};
}

}  // namespace dietary
