/*
 * Builds the in-memory catalogue of commodities and crop groups from the installation's files, and
 * converts their records to and from bytes. LoadCatalogue drives the start-up path: the names file
 * is read as text items, the sort index and commodity list as numbered fixed-length records passed
 * through the Decode functions, and the group memberships are then computed from what was loaded.
 * The steps share one Catalogue, whose tables are indexed by commodity or group number from 1. A
 * content fault becomes a status built by Damaged, and whatever was filled before it stays in the
 * catalogue. The food-form master list goes into the caller's own vector, outside LoadCatalogue.
 * The Compose functions write the text layout that the names-file readers take in.
 */
#include "common/MasterLists.h"

#include <algorithm>
#include <optional>

#include "common/DataSet.h"
#include "platform/files/ItemReader.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace common {

// Every content fault gets the same error kind, so the message text is what tells one from
// another.
files::Status Damaged(const std::string& fileName, const std::string& what) {
  return files::Status::Error(files::ErrorKind::kBadArgument, fileName + ": " + what);
}

namespace {

// One attribute list of the names file: title, count, then (digit, word)
// pairs into entries 0..last.
files::Status ReadAttributeList(files::ItemReader& reader, int last, std::string& title,
                                std::vector<std::string>& words) {
  title = reader.ReadItem();
  const std::optional<int16_t> count = numtext::ToInt16(reader.ReadNumber());
  // A negative last means the file sets the size. With last 9 a count up to 10 passes, one line
  // for each of the digits 0 to 9. The count must pass here before it sizes the table below.
  if (!reader.ok() || !count || *count < 0 || (last >= 0 && *count > last + 1))
    return Damaged(reader.name(), "the count of list \"" + title + "\" is not valid (line " +
                                      std::to_string(reader.LineNumber()) + ")");
  // A list sized by its count gets one entry more than the count, so three words may be numbered
  // 0..2 or 1..3. A count of 0 still leaves one empty entry.
  words.assign(static_cast<size_t>(last >= 0 ? last : *count) + 1, "");
  for (int i = 0; i < *count; ++i) {
    const std::optional<int16_t> digit = numtext::ToInt16(reader.ReadNumber());
    std::string word = reader.ReadItem();
    if (!reader.ok() || !digit || *digit < 0 || static_cast<size_t>(*digit) >= words.size())
      return Damaged(reader.name(), "a digit of list \"" + title + "\" is outside its list (line " +
                                        std::to_string(reader.LineNumber()) + ")");
    // Lines may come in any digit order. A repeated digit keeps its later word, and a digit
    // without a line keeps the empty word from assign.
    words[*digit] = std::move(word);
  }
  return files::Status::Ok();
}

// List 1 always has the ten digits 0..9; lists 2 and 3 run 0..count.
files::Status ReadAttributeLists(files::ItemReader& reader, FoodformAttributeNames& n) {
  if (files::Status s = ReadAttributeList(reader, 9, n.g_FoodformAttrTitle[1], n.g_FoodformAttr1); !s.ok())
    return s;
  if (files::Status s = ReadAttributeList(reader, -1, n.g_FoodformAttrTitle[2], n.g_FoodformAttr2); !s.ok())
    return s;
  return ReadAttributeList(reader, -1, n.g_FoodformAttrTitle[3], n.g_FoodformAttr3);
}

}  // namespace

size_t CommodityRecordLength(int16_t dataSetFlag) { return FactsOf(dataSetFlag).commodityRecordLength; }

// Reading stops after the third list, so a file made by ComposeFoodformAttributeNames, which has
// no crop groups, is enough here.
files::Status ReadFoodformAttributeNames(const std::string& namesFileName, FoodformAttributeNames& names) {
  files::ItemReader reader;
  if (files::Status opened = reader.Open(namesFileName); !opened.ok()) return opened;
  return ReadAttributeLists(reader, names);
}

files::Status ReadCropGroupNames(const SupportFileSettings& support, Catalogue& c) {
  files::ItemReader reader;
  if (files::Status opened = reader.Open(support.g_NamesFileName); !opened.ok()) return opened;
  // The items have no index, so the lists must be read through to bring the reader to the
  // crop-group count.
  if (files::Status s = ReadAttributeLists(reader, c); !s.ok()) return s;

  const std::optional<int16_t> groups = numtext::ToInt16(reader.ReadNumber());
  const int expected = CropGroupCount(support.g_DataSetFlag);
  if (!reader.ok() || !groups || *groups != expected)
    return Damaged(reader.name(), "the number of crop groups must be " + std::to_string(expected) +
                                      " (line " + std::to_string(reader.LineNumber()) + ")");
  c.g_NCropGroups = *groups;
  // The names get one entry more than the in-all flags. Entry G+1 is not filled here and stays
  // empty.
  c.g_CropGroupName.assign(static_cast<size_t>(expected) + 2, "");
  c.g_CropGroupInAll.assign(static_cast<size_t>(expected) + 1, 0);
  for (int i = 1; i <= expected; ++i) {
    // The position in the file decides the group: the third line becomes group 3 whatever number
    // it carries. The read is still needed, or the flag and name would be taken from the wrong
    // items.
    reader.ReadNumber();  // the group number is passed over
    const std::optional<int16_t> inAll = numtext::ToInt16(reader.ReadNumber());
    c.g_CropGroupName[i] = reader.ReadItem();
    c.g_CropGroupInAll[i] = inAll.value_or(0);
    if (!reader.ok() || !inAll)
      return Damaged(reader.name(), "crop group " + std::to_string(i) + " is not valid (line " +
                                        std::to_string(reader.LineNumber()) + ")");
  }
  c.g_CropGroupName[0] = "All crop groups";
  return files::Status::Ok();
}

namespace {

// Offsets of the commodity record's fields after the code: the NHANES code
// field is two bytes wider (10-digit codes) and moves them by two.
struct CommodityFields {
  size_t codeWidth;
  size_t shift;
};
// The offsets used with shift are those of the 8-character code: width 8 gives shift 0, width 10
// gives 2. The subtraction is unsigned, so a width below 8 would wrap to a huge offset.
CommodityFields CommodityFieldsOf(int16_t dataSetFlag) {
  const size_t width = FactsOf(dataSetFlag).codeWidth;
  return {width, width - 8};
}

}  // namespace

// With a 10-character code the crop-group code is read at 12, the factor at 15, the name at 19 and
// the two counts at 58 and 60. The code itself keeps its blanks, unlike the crop-group code and
// name.
CommodityMasterRecord DecodeCommodityRecord(int16_t dataSetFlag, const std::vector<uint8_t>& bytes) {
  const CommodityFields at = CommodityFieldsOf(dataSetFlag);
  const files::RecordView view(bytes);
  CommodityMasterRecord r;
  r.index = view.Integer(0);
  r.code = view.Text(2, at.codeWidth);
  const std::string crop = view.Text(10 + at.shift, 3);
  const size_t first = crop.find_first_not_of(' ');
  // Blanks go from both ends, so " 1 " becomes "1". A field of blanks alone becomes "", which
  // CountCropGroupMembers takes as no group.
  r.cropGroupCode = first == std::string::npos ? "" : crop.substr(first, crop.find_last_not_of(' ') - first + 1);
  r.adj1 = view.Single(13 + at.shift);
  r.name = view.TrimmedText(17 + at.shift, 39);
  r.nFoodforms = view.Integer(56 + at.shift);
  r.firstFoodform = view.Integer(58 + at.shift);
  return r;
}

std::vector<uint8_t> EncodeCommodityRecord(int16_t dataSetFlag, const CommodityMasterRecord& m) {
  const CommodityFields at = CommodityFieldsOf(dataSetFlag);
  files::RecordBuilder r(CommodityRecordLength(dataSetFlag));
  // These offsets must stay in step with DecodeCommodityRecord. The last field ends at 60 + shift,
  // which is the whole record length for either width.
  r.SetInteger(0, m.index)
      .SetText(2, at.codeWidth, m.code)
      .SetText(10 + at.shift, 3, m.cropGroupCode)
      .SetSingle(13 + at.shift, m.adj1)
      .SetText(17 + at.shift, 39, m.name)
      .SetInteger(56 + at.shift, m.nFoodforms)
      .SetInteger(58 + at.shift, m.firstFoodform);
  return r.bytes();
}

FoodformMasterRecord DecodeFoodformRecord(const std::vector<uint8_t>& bytes) {
  const files::RecordView view(bytes);
  // The values are matched to members by position, so this order must follow the declaration of
  // FoodformMasterRecord.
  return {view.Integer(0), view.Single(2)};
}

std::vector<uint8_t> EncodeFoodformRecord(const FoodformMasterRecord& f) {
  files::RecordBuilder r(kFoodformRecordLength);
  r.SetInteger(0, f.code).SetSingle(2, f.adj1);
  return r.bytes();
}

SortIndexRecord DecodeSortIndexRecord(const std::vector<uint8_t>& bytes) {
  const files::RecordView view(bytes);
  // Both members are 16-bit integers, so swapping them would compile and silently exchange the
  // code order and the alphabetical order.
  return {view.Integer(0), view.Integer(2)};
}

std::vector<uint8_t> EncodeSortIndexRecord(const SortIndexRecord& s) {
  files::RecordBuilder r(kSortIndexRecordLength);
  r.SetInteger(0, s.byCode).SetInteger(2, s.byName);
  return r.bytes();
}

namespace {

void WriteAttributeLists(files::ItemWriter& out, const std::array<NamesFileList, 3>& lists) {
  for (const NamesFileList& list : lists) {
    // The count is the number of words, not the highest digit. For lists 2 and 3, words for digits
    // 0, 1 and 5 give a count of 3, and ReadAttributeList would refuse the 5 because such a list
    // runs 0..3.
    out.Text(list.title).Number(static_cast<int64_t>(list.words.size())).EndLine();
    for (const auto& [digit, word] : list.words) out.Number(digit).Text(word).EndLine();
  }
}

}  // namespace

std::string ComposeFoodformAttributeNames(const std::array<NamesFileList, 3>& lists) {
  files::ItemWriter out;
  WriteAttributeLists(out, lists);
  return out.text();
}

// Groups must be given in group order, since ReadCropGroupNames numbers them by position. It also
// accepts the file only when their count is the one its data set expects.
std::string ComposeNamesFile(const std::array<NamesFileList, 3>& lists,
                             const std::vector<NamesFileCropGroup>& cropGroups) {
  files::ItemWriter out;
  WriteAttributeLists(out, lists);
  out.Number(static_cast<int64_t>(cropGroups.size())).EndLine();
  for (const NamesFileCropGroup& g : cropGroups) out.Number(g.number).Number(g.inAll).Text(g.name).EndLine();
  return out.text();
}

files::Status LoadSortIndex(const SupportFileSettings& support, Catalogue& c) {
  const int n = support.g_NCommodities;
  files::RecordFile file;
  if (files::Status s = file.Open(support.g_SortIndexFileName, kSortIndexRecordLength, files::RecordMode::kRead);
      !s.ok())
    return s;
  c.g_CodeOrder.assign(static_cast<size_t>(n) + 1, 0);
  c.g_AlphaOrder.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<uint8_t> bytes(kSortIndexRecordLength);
  for (int r = 1; r <= n; ++r) {
    if (!file.Read(r, bytes).ok())
      return Damaged(support.g_SortIndexFileName, "the sort index ends before record " + std::to_string(r));
    const SortIndexRecord record = DecodeSortIndexRecord(bytes);
    const int16_t code = record.byCode, alpha = record.byName;
    // Checked before storing, because the entries serve as indices into commodity tables of 0..n.
    // Only the range is tested, not whether a commodity appears twice.
    if (code < 1 || code > n || alpha < 1 || alpha > n)
      return Damaged(support.g_SortIndexFileName,
                     "record " + std::to_string(r) + " names a commodity outside 1.." + std::to_string(n));
    c.g_CodeOrder[r] = code;
    c.g_AlphaOrder[r] = alpha;
  }
  return files::Status::Ok();
}

files::Status LoadCommodityMasterList(const SupportFileSettings& support, Catalogue& c) {
  const int n = support.g_NCommodities, k = support.g_NFoodforms;
  const size_t size = static_cast<size_t>(n) + 1;
  // The tables are cleared before the file is opened, so even a failed open leaves them at full
  // size, with no commodity marked as present.
  c.g_CommodityCode.assign(size, "");
  c.g_CommodityCropGroup.assign(size, "");
  c.g_CommodityName.assign(size, "");
  c.g_CommodityNFFMaster.assign(size, 0);
  c.g_CommodityFirstFF.assign(size, 0);
  c.g_CommodityAdj1Master.assign(size, 0);
  c.g_CommodityInMaster.assign(size, 0);

  const std::string& name = support.g_CommodityMasterFileName;
  files::RecordFile file;
  const size_t length = CommodityRecordLength(support.g_DataSetFlag);
  if (files::Status s = file.Open(name, length, files::RecordMode::kRead); !s.ok()) return s;
  std::vector<uint8_t> bytes(length);
  int counted = 0;
  // The loop ends on the number of commodities found, not on the record number. With two empty
  // records among the first five, counted is 3 when r moves on to 6. A failed read is what stops a
  // list that holds too few.
  for (int64_t r = 1; counted < support.g_NMasterCommodities; ++r) {
    if (!file.Read(r, bytes).ok())
      return Damaged(name, "the list ends after " + std::to_string(counted) + " of " +
                               std::to_string(support.g_NMasterCommodities) + " commodities");
    const CommodityMasterRecord m = DecodeCommodityRecord(support.g_DataSetFlag, bytes);
    if (m.index == 0) continue;
    if (m.index < 0 || m.index > n)
      return Damaged(name, "record " + std::to_string(r) + " has the index " + std::to_string(m.index) +
                               ", outside 1.." + std::to_string(n));
    // The last form used is first + count - 1: 3 forms from record 5 use 5..7, so k must be at
    // least 7. The sum is made in int and cannot overflow 16 bits. With no food forms the first
    // record is not looked at.
    if (m.nFoodforms < 0 || (m.nFoodforms > 0 && (m.firstFoodform < 1 || m.firstFoodform + m.nFoodforms - 1 > k)))
      return Damaged(name, "record " + std::to_string(r) + " names food forms outside 1.." + std::to_string(k));
    c.g_CommodityCode[m.index] = m.code;
    c.g_CommodityCropGroup[m.index] = m.cropGroupCode;
    c.g_CommodityName[m.index] = m.name;
    c.g_CommodityNFFMaster[m.index] = m.nFoodforms;
    c.g_CommodityFirstFF[m.index] = m.firstFoodform;
    c.g_CommodityAdj1Master[m.index] = m.adj1;
    // Marks the index as supplied by the list; indices without a record keep 0 and blank entries.
    // A second record for the same index overwrites the first and is counted again.
    c.g_CommodityInMaster[m.index] = 1;
    ++counted;
  }
  return files::Status::Ok();
}

files::Status ReadFoodformMasterList(const SupportFileSettings& support, std::vector<FoodformMasterRecord>& records) {
  const std::string& name = support.g_FoodformMasterFileName;
  // A negative count is taken as 0, which leaves just the empty entry 0, so the loop below reads
  // nothing.
  records.assign(static_cast<size_t>(std::max<int16_t>(support.g_NFoodforms, 0)) + 1, {});
  files::RecordFile file;
  if (files::Status s = file.Open(name, kFoodformRecordLength, files::RecordMode::kRead); !s.ok()) return s;
  std::vector<uint8_t> bytes(kFoodformRecordLength);
  for (size_t f = 1; f < records.size(); ++f) {
    if (!file.Read(static_cast<int64_t>(f), bytes).ok())
      return Damaged(name, "the list ends before record " + std::to_string(f));
    records[f] = DecodeFoodformRecord(bytes);
  }
  return files::Status::Ok();
}

// Needs g_NCropGroups from the names file and the crop-group codes from the commodity list, so it
// must run after both have loaded.
void CountCropGroupMembers(const SupportFileSettings& support, Catalogue& c) {
  const int n = support.g_NCommodities;
  c.g_CatNo.slots.assign(static_cast<size_t>(n) + 1, {0, 0, 0, 0});
  c.g_CropGroupSize.assign(static_cast<size_t>(c.g_NCropGroups) + 1, 0);
  std::vector<int16_t> scratch(static_cast<size_t>(c.g_NCropGroups) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    // A commodity without a code keeps the four zeros set above, so its slot count of 0 adds
    // nothing to the sizes.
    if (c.g_CommodityCropGroup[i].empty()) continue;
    getcg(support.g_DataSetFlag, c.g_CommodityCropGroup[i], scratch, static_cast<int16_t>(i), c.g_CatNo);
  }
  for (int i = 1; i <= n; ++i) {
    // Slot 0 holds how many of the following slots are in use. A commodity with 2 there and groups
    // 3 and 7 in slots 1 and 2 adds one to the size of each of those groups.
    for (int slot = 1; slot <= c.g_CatNo.at(0, i); ++slot) {
      const int16_t group = c.g_CatNo.at(slot, i);
      // The test keeps the index inside g_CropGroupSize; a group number outside 1..G is not
      // counted.
      if (group > 0 && group <= c.g_NCropGroups) ++c.g_CropGroupSize[group];
    }
  }
}

files::Status LoadCatalogue(const SupportFileSettings& support, Catalogue& catalogue) {
  files::Status status = ReadCropGroupNames(support, catalogue);
  if (status.ok()) status = LoadSortIndex(support, catalogue);
  if (status.ok()) status = LoadCommodityMasterList(support, catalogue);
  if (status.ok()) CountCropGroupMembers(support, catalogue);
  return status;
}

std::string NormalCommodityCode(std::string_view code) {
  std::string trimmed = strings::Trim(code);
  // The length is tested after trimming, so " 1234567 " becomes "01234567". Codes of other lengths
  // get no zero.
  return trimmed.size() == 7 ? "0" + trimmed : trimmed;
}

std::string PaddedFoodformCode(std::string_view code) {
  const double value = numtext::LeadingNumber(code);
  if (value < 10) return "00" + std::string(code);
  // 42 is not below 10 but is below 100, so it gets one zero and becomes "042".
  if (value < 100) return "0" + std::string(code);
  return std::string(code);
}

std::string DescribeFoodForm(const FoodformAttributeNames& c, std::string_view digits) {
  const std::string code = PaddedFoodformCode(digits);
  // Looks up one digit: "42" is padded to "042" and takes entry 0 of list 1, entry 4 of list 2 and
  // entry 2 of list 3. Both bounds are needed, as a character that is no digit can give a negative
  // number or one past the list.
  auto word = [&code](const std::vector<std::string>& words, size_t position) -> std::string {
    if (position >= code.size()) return "";
    const int digit = code[position] - '0';
    if (digit < 0 || static_cast<size_t>(digit) >= words.size()) return "";
    return words[digit];
  };
  // The two blanks are written even when words are empty, so a code with no known word gives two
  // blanks, not an empty text.
  return word(c.g_FoodformAttr1, 0) + " " + word(c.g_FoodformAttr2, 1) + " " +
         word(c.g_FoodformAttr3, 2);
}

}  // namespace common
