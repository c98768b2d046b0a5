/*
 * Writes the names file, the commodity and food-form master lists and the sort index from one
 * catalogue. The last three are files of fixed-length records: each writer encodes its records
 * into a list and passes that to the Output with the record length. They refer to each other by
 * number, a commodity record by its first food form's place in the food-form list, so the order of
 * the catalogue has to be kept.
 */
#include "tools/make-installation/MasterLists.h"

#include <vector>

#include "common/DataSet.h"
#include "common/MasterLists.h"
#include "platform/files/PrintWriter.h"

namespace installation {
namespace {

void WriteNamesFile(Output& out, const Options& options, const Catalogue& c) {
  const std::array<common::NamesFileList, 3> lists = AttributeNameLists(c);
  std::vector<common::NamesFileCropGroup> groups;
  const int count = common::FactsOf(static_cast<int16_t>(options.dataSet)).cropGroups;
  // Group numbers divisible by 9 get 0 in the second field and the others 1, so both values occur
  // once there are nine groups.
  for (int g = 1; g <= count; ++g)
    groups.push_back({static_cast<int16_t>(g), static_cast<int16_t>(g % 9 == 0 ? 0 : 1),
                      "Crop Group " + std::to_string(g)});
  files::PrintWriter file;
  file.Open(out.Path(kNamesFile));
  file.Text(common::ComposeNamesFile(lists, groups));
  out.Check(file.Commit(), kNamesFile);
}

void WriteCommodityMasterList(Output& out, const Options& options, const Catalogue& c) {
  const int16_t flag = static_cast<int16_t>(options.dataSet);
  const size_t length = common::CommodityRecordLength(flag);
  std::vector<std::vector<uint8_t>> records;
  for (const Commodity& m : c.commodities) {
    // A record that holds no commodity (index 0, all bytes 0) stands third
    // and in the middle, as real master lists have gaps.
    if (records.size() == 2 || m.index == 300) records.emplace_back(length, 0);
    // The blank records push later commodities down: the third commodity is written as record 4. A
    // commodity is thus identified by the index stored in its record, not by its place in the
    // file.
    records.push_back(common::EncodeCommodityRecord(
        flag, {m.index, m.code, m.cropGroup, m.adj1, m.name, m.nFoodforms, m.firstFoodform}));
  }
  out.WriteRecords(kCommodityMasterFile, length, records);
}

void WriteFoodformMasterList(Output& out, const Catalogue& c) {
  std::vector<std::vector<uint8_t>> records;
  // No blanks here: firstFoodform counts positions in this list from 1, so an extra record would
  // shift the food forms of the commodities after it.
  for (const Foodform& f : c.foodforms) records.push_back(common::EncodeFoodformRecord({f.code, f.adj1}));
  out.WriteRecords(kFoodformMasterFile, common::kFoodformRecordLength, records);
}

void WriteSortIndex(Output& out, const Catalogue& c) {
  std::vector<std::vector<uint8_t>> records;
  // Both orders are read from element 1; record p pairs the p-th entry by code with the p-th by
  // name.
  for (int p = 1; p <= c.nCommodities(); ++p)
    records.push_back(common::EncodeSortIndexRecord({c.codeOrder[p], c.alphaOrder[p]}));
  out.WriteRecords(kSortIndexFile, common::kSortIndexRecordLength, records);
}

}  // namespace

// Position in the word list is the digit. With four words and firstDigit 1 the pairs come out as
// digits 3, 2, 1, and words before firstDigit are skipped. The loop tests before it decrements, so
// it also ends correctly at firstDigit 0 and yields nothing when no word is left.
std::array<common::NamesFileList, 3> AttributeNameLists(const Catalogue& c) {
  std::array<common::NamesFileList, 3> lists;
  for (size_t l = 0; l < 3; ++l) {
    const AttributeList& attributes = c.attributes[l];
    lists[l].title = attributes.title;
    // Readers place a word by its digit, so the pairs are written in
    // reverse order.
    for (size_t d = attributes.words.size(); d-- > attributes.firstDigit;)
      lists[l].words.emplace_back(static_cast<int16_t>(d), attributes.words[d]);
  }
  return lists;
}

void WriteMasterLists(Output& out, const Options& options, const Catalogue& catalogue) {
  WriteNamesFile(out, options, catalogue);
  WriteCommodityMasterList(out, options, catalogue);
  WriteFoodformMasterList(out, catalogue);
  WriteSortIndex(out, catalogue);
}

}  // namespace installation
