/*
 * Prints one participant's two survey days from the installation's files. ShowVIVUIntakeRecord
 * loads the lookup tables, reads the record, then composes and writes the text; the first step
 * that fails stops the chain and leaves its message in the shared problem string, which the
 * message box shows. The tables are joined by number: an item's food-form record number leads to
 * its commodity and its food-form code, the commodity gives the printed name, and the digits of
 * the code give the category words.
 */
#include "matching/IntakeRecordReport.h"

#include "common/AlignNumberText.h"
#include "common/SurveyIntakeWalk.h"
#include "matching/Cohorts.h"
#include "matching/ParticipantTexts.h"
#include "matching/SurveyWalk.h"
#include "platform/files/ByteReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"

namespace matching {
namespace {

constexpr int kCategoryColumns[] = {75, 90, 104};
constexpr const char* kAmountMask = "###.#######";

// The tables are indexed directly by 1-based record number, so a highest number of 5 needs 6
// entries. Slot 0 stands for "none" and exists even when the highest number is zero or negative.
size_t Entries(int16_t highest) { return static_cast<size_t>(highest > 0 ? highest : 0) + 1; }

// Besides the names, this builds the reverse lookup from food form to commodity. A commodity whose
// first food form is 10 and which has 3 of them becomes the owner of records 10, 11 and 12.
bool LoadCommodities(const GeneratorSupport& support, FoodformTables& t) {
  t.commodityCode.assign(Entries(support.g_NRAC), "");
  t.commodityName.assign(Entries(support.g_NRAC), "");
  t.owner.assign(Entries(support.g_NRACFF), 0);
  files::RecordFile file;
  if (!file.Open(support.g_Flx[1], common::kNhanesCommodityRecordLength, files::RecordMode::kRead).ok()) return false;
  std::vector<uint8_t> bytes(common::kNhanesCommodityRecordLength);
  // A failed read counts as the end of the list, not as an error; commodities not reached keep
  // empty names.
  for (int64_t r = 1; file.Read(r, bytes).ok(); ++r) {
    const common::CommodityMasterRecord m = common::DecodeCommodityRecord(2, bytes);
    // The number indexes the tables below, so one outside 1..g_NRAC must not get past this line.
    if (m.index <= 0 || m.index > support.g_NRAC) continue;
    t.commodityCode[static_cast<size_t>(m.index)] = m.code;
    t.commodityName[static_cast<size_t>(m.index)] = m.name;
    for (int k = 0; k < m.nFoodforms; ++k) {
      const int record = m.firstFoodform + k;
      if (record >= 1 && record <= support.g_NRACFF) t.owner[static_cast<size_t>(record)] = m.index;
    }
    if (m.index == support.g_NRAC) break;
  }
  return true;
}

bool LoadFoodformCodes(const GeneratorSupport& support, FoodformTables& t) {
  t.foodformCode.assign(Entries(support.g_NRACFF), 0);
  files::RecordFile file;
  if (!file.Open(support.g_Flx[2], common::kFoodformRecordLength, files::RecordMode::kRead).ok()) return false;
  std::vector<uint8_t> bytes(common::kFoodformRecordLength);
  // The record's position is its number, so no index is stored in it. Records that cannot be read
  // keep code 0, for which CategoryName gives no words.
  for (int r = 1; r <= support.g_NRACFF && file.Read(r, bytes).ok(); ++r)
    t.foodformCode[static_cast<size_t>(r)] = common::DecodeFoodformRecord(bytes).code;
  return true;
}

// The category names of a food-form code's first, second and third digit;
// a code of fewer digits, or a digit its section does not name, has none.
std::string CategoryName(const common::FoodformAttributeNames& names, int16_t code, size_t place) {
  // With code 203, place 0 picks word 2 of the first section and place 2 picks word 3 of the
  // third. Code 45 has no place 2 and gives "".
  const std::string digits = code > 0 ? std::to_string(code) : "";
  if (place >= digits.size()) return "";
  const std::vector<std::string>& words =
      place == 0 ? names.g_FoodformAttr1 : place == 1 ? names.g_FoodformAttr2 : names.g_FoodformAttr3;
  const size_t digit = static_cast<size_t>(digits[place] - '0');
  return digit < words.size() ? words[digit] : "";
}

// A lookup outside the table gives an empty value, which lets WriteDay chain lookups without
// checks: an unknown food form has owner 0, and commodity 0 has an empty name. The fallback is
// static because a reference to it is returned.
template <typename T>
const T& Entry(const std::vector<T>& table, int index) {
  static const T kNone{};
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : kNone;
}

void WriteDay(files::PrintWriter& out, const IntakeRecord& r, const FoodformTables& t, int day) {
  const std::vector<common::IntakeFoodItem>& items = r.items[static_cast<size_t>(day - 1)];
  if (items.empty()) {
    out.Text("No reported dietary intake on day " + std::to_string(day)).EndLine();
    return;
  }
  out.Text("Intake on Day " + std::to_string(day) + ":").EndLine().Text("----------------").EndLine();
  out.Text("Item").Tab(6).Text("VIVU Code").Tab(25).Text("Amount").Tab(35).Text("Food name");
  // The titles are numbered from 1, the columns from 0.
  for (size_t s = 0; s < 3; ++s) out.Tab(kCategoryColumns[s]).Text(t.categories.g_FoodformAttrTitle[s + 1]);
  out.EndLine().Text(" #").Tab(22).Text("(g/kg-bw/d)").EndLine();
  const float weight = r.days.BodyWeightKg;
  for (size_t i = 0; i < items.size(); ++i) {
    const int16_t record = items[i].FoodformIndex;
    const int16_t owner = Entry(t.owner, record);
    const int16_t code = Entry(t.foodformCode, record);
    out.Number(static_cast<int64_t>(i + 1)).Tab(6).Text(Entry(t.commodityCode, owner) + "-" + std::to_string(code));
    // The stored amount is in grams for the whole person: 150 g at 60 kg prints as 2.5. Without a
    // body weight the column stays blank, which avoids a division by zero.
    out.Tab(21).Text(weight != 0 ? common::AlignedNumber(kAmountMask, items[i].AmountGrams / weight) : "");
    out.Tab(35).Text(Entry(t.commodityName, owner));
    for (size_t s = 0; s < 3; ++s) out.Tab(kCategoryColumns[s]).Text(CategoryName(t.categories, code, s));
    out.EndLine();
  }
}

void WriteDayTotal(files::PrintWriter& out, const IntakeRecord& r, int day) {
  out.Text("Total intake on day " + std::to_string(day) + " =");
  if (r.days.BodyWeightKg == 0) {
    out.Text(" not calculable (body weight not reported)").EndLine();
    return;
  }
  // The grams are added first and divided once: 100 g and 50 g at 60 kg give 2.5. A day without
  // items gives 0.
  float grams = 0;
  for (const common::IntakeFoodItem& item : r.items[static_cast<size_t>(day - 1)]) grams += item.AmountGrams;
  out.Number(grams / r.days.BodyWeightKg).Text(" g/kg-bw/day").EndLine();
}

}  // namespace

bool LoadFoodformTables(const GeneratorSupport& support, FoodformTables& tables, std::string& problem) {
  const std::string& categories = support.g_ReportLookupFiles[1];
  if (!common::ReadFoodformAttributeNames(categories, tables.categories).ok()) {
    problem = "Error reading file " + categories;
    return false;
  }
  if (!LoadCommodities(support, tables)) {
    problem = "Error reading file " + support.g_Flx[1];
    return false;
  }
  if (!LoadFoodformCodes(support, tables)) {
    problem = "Error reading file " + support.g_Flx[2];
    return false;
  }
  return true;
}

bool ReadIntakeRecord(const MatchData& data, int16_t pid, IntakeRecord& r, std::string& problem) {
  const GeneratorSupport& s = data.support;
  // The index is blamed in advance, so a bare "return false" below names it. Paths where the
  // intake file is at fault overwrite the text, and success clears it.
  problem = "Error reading file " + s.g_PidIndexFile;
  files::RecordFile index;
  std::vector<uint8_t> bytes(common::kPidIndexRecordLength);
  const bool indexed = index.Open(s.g_PidIndexFile, common::kPidIndexRecordLength, files::RecordMode::kRead).ok() &&
                       index.Read(pid, bytes).ok();
  (void)index.Close();
  if (!indexed) return false;
  const common::PidIndexRecord entry = common::DecodePidIndexRecord(files::RecordView(bytes));
  // The file number selects an entry of g_Exp4Fl, so it is checked before it is used as a
  // subscript.
  if (entry.IntakeFileNumber < 1 || entry.IntakeFileNumber > s.g_NSetsIntakeData) return false;
  // A read that fails from here on is the intake file's fault: it is short or damaged.
  const std::string path = data.folders.g_ConsumptionFolder + s.g_Exp4Fl[static_cast<size_t>(entry.IntakeFileNumber)];
  files::ByteReader in;
  if (!in.Open(path).ok()) {
    problem = common::UnreadableIntakeFile(path);
    return false;
  }
  common::SurveyIntakeWalk walk(false, {}, {s.g_NRACFF, false});
  common::IntakeHouseholdHeader household;
  common::IntakeParticipant participant;
  if (!walk.BeginFile(in)) {
    problem = walk.failure();
    return false;
  }
  walk.MoveTo(entry.HouseholdPosition);
  // The household header is read first because its id must be compared with the index entry; only
  // then does the walk jump to the person.
  common::IntakeRead read = walk.NextHousehold(household);
  if (read == common::IntakeRead::kHousehold) {
    // The walk reads an entry beginning with its flag, so it is placed one flag length before the
    // person position of the index. The arithmetic is signed 64-bit, so a small position cannot
    // wrap around.
    walk.MoveTo(int64_t{entry.PersonPosition} - static_cast<int64_t>(common::kPersonFlagLength));
    read = walk.NextEntry(participant);
  }
  if (read == common::IntakeRead::kFailed) {
    problem = walk.failure();
    return false;
  }
  // A household or person other than the index says is the index's fault.
  if (read != common::IntakeRead::kParticipant || household.HouseholdId != entry.Seqn) return false;
  r.pid = pid;
  r.seqn = entry.Seqn;
  r.person = participant.person;
  r.days = participant.days;
  // The walk found every item inside the file.
  int64_t at = participant.itemsPosition;
  // The items of day 2 follow those of day 1 directly, so the position runs on between the days
  // and is not reset. With 3 and 2 items, day 2 starts three item lengths after itemsPosition.
  for (size_t day = 0; day < 2; ++day) {
    const int16_t count = day == 0 ? r.days.Day1ItemCount : r.days.Day2ItemCount;
    // A record that is used again must not keep the items of the participant before.
    r.items[day].clear();
    for (int16_t k = 0; k < count; ++k, at += static_cast<int64_t>(common::kDailyItemLength)) {
      r.items[day].push_back(common::DecodeFoodItem(in.View(at, common::kDailyItemLength).value, false));
    }
  }
  problem.clear();
  return true;
}

std::string ComposeIntakeRecordReport(const IntakeRecord& r, const FoodformTables& t) {
  files::PrintWriter out;
  const common::IntakePersonBlock& p = r.person;
  out.Text("VIVU record for PID #" + std::to_string(r.pid) + " (selected demographics and 2-day dietary intake)")
      .EndLine();
  out.Text("from NHANES SEQN =").Number(r.seqn).EndLine();
  out.Text("Individual demographics:").EndLine();
  WriteAgeLine(out, p.AgeCode, p.BreastFedCode);
  // Any code other than 1 prints as Female.
  out.Text(common::CodeValue(p.SexCode) == 1 ? "Sex = Male" : "Sex = Female").EndLine();
  WriteWeightAndHeight(out, r.days.BodyWeightKg, r.days.HeightCm);
  // The index that matching used for the participant.
  const float bmi = BodyMassIndexOf(r.days);
  if (bmi > 0) {
    out.Text("Body mass index =").Number(bmi).Text("  Body Mass Tercile = ");
    out.Text(TercileText(GetBodyMassTercile(bmi, p.AgeCode))).EndLine();
  } else {
    out.Text("Body mass index not calculable; middle tercile assumed in matching").EndLine();
  }
  out.Text(EthnicityText(EthnicityClass(p.RaceCode))).EndLine();
  // An income code of 0 counts as not given, and the second code takes its place.
  out.Text("Household Income =").Text(IncomeText(p.IncomeCode != 0 ? p.IncomeCode : p.SecondIncomeCode)).EndLine();
  out.Text("NHANES Statistical Weight =").Number(p.SampleWeight).EndLine();
  WriteDayTotal(out, r, 1);
  WriteDayTotal(out, r, 2);
  out.EndLine();
  WriteDay(out, r, t, 1);
  out.EndLine();
  WriteDay(out, r, t, 2);
  return out.text();
}

void ShowVIVUIntakeRecord(ui::Host& host, const MatchData& data, int16_t pid, int16_t& status) {
  FoodformTables tables;
  IntakeRecord record;
  std::string problem;
  // The order matters: the text is composed only after both loads succeed, so a failed load leaves
  // the report file untouched.
  if (LoadFoodformTables(data.support, tables, problem) && ReadIntakeRecord(data, pid, record, problem) &&
      WriteParticipantReport(kIntakeRecordReportFile, ComposeIntakeRecordReport(record, tables), problem))
    return;
  host.MsgBox(problem, ui::vbOKOnly, kProgramTitle);
  status = 1;
}

}  // namespace matching
