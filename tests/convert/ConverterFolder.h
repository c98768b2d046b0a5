// A small program folder of the converter written by hand, current while
// the object lives: a support file, a names file and newer master lists
// small enough to work every figure out by hand.
//
// Commodity master list, in record order (index 0 records are empty):
//   0 | 1 "1000000001" Apple, food forms 1..3 | 2 "200000002" Pear (a
//   9-digit code), food forms 4..5 | 0 | 3 "3000000003" Plum, none |
//   557 "5570000000" Last, food form 6 | 600, which lies past the last
//   index and would be refused if it were read
// Food-form master list: 1..6 = codes 100, 101, 102, 5, 42, 300 with
// default factors #1 1, 2, 1.5, 1, 1, 1.
// Names file: list 1 "Raw" .. "Other" for 0..9; list 2 1 "Juice",
// 2 "Dried", 3 "Puree", 4 "Peel"; list 3 1 "NFS", 2 "Peeled".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "platform/files/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace convert {

inline std::vector<common::CommodityMasterRecord> FixtureCommodities() {
  return {{},
          {1, "1000000001", "1", 0.5f, "Apple", 3, 1},
          {2, "200000002", " 2", 1.0f, "Pear", 2, 4},
          {},
          {3, "3000000003", "3", 1.0f, "Plum", 0, 0},
          {557, "5570000000", "O", 1.0f, "Last", 1, 6},
          {600, "6000000000", "X", 1.0f, "Beyond", 1, 7}};
}

inline std::vector<common::FoodformMasterRecord> FixtureFoodforms() {
  return {{100, 1.0f}, {101, 2.0f}, {102, 1.5f}, {5, 1.0f}, {42, 1.0f}, {300, 1.0f}};
}

class ConverterFolder {
 public:
  ConverterFolder() {
    folder.Write("PelqSupport.txt",
                 "Converter support file\r\nDataSet=2\r\n05-10-a\r\nNHANES 2003-2006\r\n"
                 "names.txt, rac.ran, ff.ran\r\nsort.ran, cm.ran, fm.ran\r\n");
    std::array<common::NamesFileList, 3> lists;
    lists[0].title = "Cooking";
    const char* words[] = {"Raw", "Cooked", "Baked", "Boiled", "Fried", "Canned", "Frozen", "Smoked", "Dried", "Other"};
    for (int16_t d = 0; d < 10; ++d) lists[0].words.emplace_back(d, words[d]);
    lists[1] = {"Form", {{1, "Juice"}, {2, "Dried"}, {3, "Puree"}, {4, "Peel"}}};
    lists[2] = {"Status", {{1, "NFS"}, {2, "Peeled"}}};
    folder.Write("names.txt", common::ComposeNamesFile(lists, {}));
    WriteCommodities(FixtureCommodities());
    WriteFoodforms(FixtureFoodforms());
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
  }
  ~ConverterFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  ConverterFolder(const ConverterFolder&) = delete;
  ConverterFolder& operator=(const ConverterFolder&) = delete;

  void WriteCommodities(const std::vector<common::CommodityMasterRecord>& records) const {
    std::vector<std::vector<uint8_t>> bytes;
    for (const common::CommodityMasterRecord& r : records) bytes.push_back(common::EncodeCommodityRecord(2, r));
    WriteRecords("rac.ran", common::kNhanesCommodityRecordLength, bytes);
  }
  void WriteFoodforms(const std::vector<common::FoodformMasterRecord>& records) const {
    std::vector<std::vector<uint8_t>> bytes;
    for (const common::FoodformMasterRecord& r : records) bytes.push_back(common::EncodeFoodformRecord(r));
    WriteRecords("ff.ran", common::kFoodformRecordLength, bytes);
  }
  /// The folder's full name of a file.
  std::string Path(const std::string& name) const { return folder.File(name); }

  testing_support::TempFolder folder;

 private:
  void WriteRecords(const std::string& name, size_t length, const std::vector<std::vector<uint8_t>>& records) const {
    files::RecordFile file;
    file.Open(folder.File(name), length, files::RecordMode::kCreate);
    int64_t number = 1;
    for (const std::vector<uint8_t>& record : records) file.Write(number++, record);
    file.Close();
  }

  std::string previous_;
};

}  // namespace convert
