/*
 * Works out which records go into a subset library. ChooseSubset first gives level 1 to the
 * records picked by group code or extract mark, then uses RecordReferences to find the records
 * those name, one level per pass. SplitGroupCodes supplies the codes in upper case, which the
 * search needs because the group texts are upper-cased before the comparison.
 */
#include "library/Subset.h"

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace library {

// The pair for no references, 0 and -1, makes the caller's loop from first to last run zero times.
std::pair<int, int> RecordReferences(int16_t type) {
  if (type >= 8 && type <= 11) return {1, 3};
  if (type == 14) return {2, 3};
  if (type == 15 || type == 16) return {1, 2};
  return {0, -1};
}

std::vector<std::string> SplitGroupCodes(const std::string& answer) {
  std::vector<std::string> codes;
  std::string rest = strings::UpperCase(answer);
  for (size_t comma = rest.find(','); comma != std::string::npos; comma = rest.find(',')) {
    codes.push_back(strings::Trim(rest.substr(0, comma)));
    rest = strings::Trim(rest.substr(comma + 1));
  }
  // A trailing comma adds no code, so "a," gives just "A"; an empty answer still gives one empty
  // code, so the list is never empty.
  if (!rest.empty() || codes.empty()) codes.push_back(rest);
  return codes;
}

SubsetChoice ChooseSubset(const LibraryTables& t, int16_t mode, const std::vector<std::string>& codes) {
  const int highest = std::min<int>(t.g_HighestRecord, kMaxRecords);
  SubsetChoice c;
  c.selection.assign(static_cast<size_t>(highest) + 1, 0);
  for (int r = 1; r <= highest; ++r) {
    if ((mode == kByGroupCode || mode == kByBoth) && !t.g_LibGroup[r].empty()) {
      const std::string group = strings::UpperCase(t.g_LibGroup[r]);
      for (const std::string& code : codes)
        if (group.find(code) != std::string::npos) c.selection[r] = 1;
    }
    // A mark stays on a record number when its record is deleted: an
    // empty number is no record of the subset.
    if ((mode == kByExtract || mode == kByBoth) && t.g_LibExtract[r] == 1 && t.InUse(r)) c.selection[r] = 1;
  }
  // Each pass follows only records of its own level and marks what they name one level higher. If
  // record 4 is chosen and names 7, which names 9, the levels become 1, 2 and 3. A record that
  // already has a level keeps it, so records that name each other cannot loop.
  for (int16_t level = 1; level <= 5; ++level) {
    for (int i = 1; i <= highest; ++i) {
      if (c.selection[i] != level || !t.InUse(i)) continue;
      const auto [first, last] = RecordReferences(t.g_LibType[i]);
      for (int k = first; k >= 1 && k <= last; ++k) {
        const float p = t.g_LibParam[i][k];
        // Written as a negation so that a parameter that is not a number is skipped along with
        // zero and negative ones.
        if (!(p > 0)) continue;
        const int named = static_cast<int>(numtext::RoundHalfEven(p));
        if (named > highest || c.selection[named] != 0) continue;
        c.selection[named] = static_cast<int16_t>(level + 1);
        c.added = true;
      }
    }
  }
  for (int r = 1; r <= highest; ++r) c.count += c.selection[r] > 0 ? 1 : 0;
  return c;
}

}  // namespace library
