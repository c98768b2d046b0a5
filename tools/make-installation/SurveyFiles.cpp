/*
 * Makes up a random survey and writes it as two intake files, each once with daily totals and once
 * by eating occasion. HouseholdEntries first settles who has intake data, MakeSurvey then fills in
 * the participants and splits the households over the files, and IntakeFileBytes encodes the
 * result. One Random object is handed through all of these steps, so the seed, options and
 * catalogue fix the whole survey. Adding, dropping or reordering a single draw changes what comes
 * after it.
 */
#include "tools/make-installation/SurveyFiles.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "common/DataSet.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RecordFile.h"

namespace installation {
namespace {

// The full-size two-day survey: its participants and the households with a
// respondent but no intake data that fill up its household total.
constexpr int kFullParticipants = 24621;
// This gives 3017 households, used below as a ratio to the participants.
constexpr int kFullEmptyHouseholds = 27638 - kFullParticipants;

constexpr int kMinItemsPerDay = 5;
constexpr int kMaxItemsPerDay = 30;

// The C++ standard fixes the output of mt19937 but not that of its distribution classes, so
// reducing the raw numbers by hand gives the same survey with every standard library. Between
// needs low <= high. Percent(0) is never true and Percent(100) always is.
class Random {
 public:
  // The arithmetic is unsigned and wraps for large seeds; seed 0 starts the engine at 17.
  explicit Random(uint32_t seed) : engine_(seed * 7919u + 17u) {}
  /// low..high, both included.
  int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<uint32_t>(high - low + 1)); }
  /// True with the given percentage.
  bool Percent(int percent) { return Between(0, 99) < percent; }
  char Digit(int low, int high) { return static_cast<char>('0' + Between(low, high)); }

 private:
  std::mt19937 engine_;
};

/// The food forms a day's items are drawn from, and the drinking-water ones
/// that many days include.
struct Foods {
  int nFoodforms = 0;
  std::vector<int16_t> water;
};

// Only the first food form of each water commodity is taken, as a one-based index. A commodity
// without food forms is passed over, so the list can end up empty, which OccasionItems allows for.
Foods FoodsOf(const Catalogue& c) {
  Foods foods;
  foods.nFoodforms = c.nFoodforms();
  // The survey's days drink water of all sources, tap, other and unstated
  // water; bottled water's food form is eaten as any other food form is.
  for (int index : {kDirectWater, kFirstDirectWaterSource, kFirstDirectWaterSource + 2, kFirstDirectWaterSource + 3}) {
    const Commodity& m = c.commodities[static_cast<size_t>(index - 1)];
    if (m.nFoodforms > 0) foods.water.push_back(m.firstFoodform);
  }
  return foods;
}

// Ordinary codes end at 997, so they cannot collide with the special ones, 998 and 999 for data
// set 0 and -1 for the others.
int16_t WaterCode(Random& r, int dataSet) {
  if (r.Percent(3)) return dataSet == 0 ? static_cast<int16_t>(r.Between(998, 999)) : int16_t{-1};
  return static_cast<int16_t>(r.Between(0, 997));
}

/// Clock times hhmm of a day's eating occasions in ascending order; a few
/// are recorded without a usable time.
std::vector<int16_t> EatingTimes(Random& r, size_t count) {
  std::vector<int> minutes(count);
  // Minutes since midnight, from 360 (06:00) to 1410 (23:30).
  for (int& m : minutes) m = r.Between(6 * 60, 23 * 60 + 30);
  std::sort(minutes.begin(), minutes.end());
  std::vector<int16_t> times;
  // Minute 605 becomes 605 / 60 * 100 + 5 = 1005. The value 2500 lies outside the clock and is put
  // in after sorting, so such an item keeps its place in the day instead of moving to the end.
  for (int m : minutes) times.push_back(static_cast<int16_t>(r.Percent(2) ? 2500 : m / 60 * 100 + m % 60));
  return times;
}

/// One survey day: 5 to 30 distinct food forms, some of them eaten on two
/// occasions, in the order of the occasions.
std::vector<common::IntakeFoodItem> OccasionItems(Random& r, const Foods& foods) {
  const int distinct = r.Between(kMinItemsPerDay, kMaxItemsPerDay);
  std::vector<int16_t> forms;
  if (!foods.water.empty() && r.Percent(60)) forms.push_back(foods.water[static_cast<size_t>(r.Between(0, static_cast<int>(foods.water.size()) - 1))]);
  // Duplicates are drawn again, so this loop ends only if the catalogue has at least as many food
  // forms as are wanted, which can be 30.
  while (static_cast<int>(forms.size()) < distinct) {
    const int16_t f = static_cast<int16_t>(r.Between(1, foods.nFoodforms));
    if (std::find(forms.begin(), forms.end(), f) == forms.end()) forms.push_back(f);
  }
  std::vector<int16_t> eaten;
  for (size_t i = 0; i < forms.size(); ++i) {
    eaten.push_back(forms[i]);
    // Places still owed to the forms not yet added. A repeat is allowed only if it leaves room for
    // them: with 30 distinct forms the first test is 1 + 29 < 30, so there are no repeats, while
    // 29 forms leave room for one.
    const size_t still = forms.size() - i - 1;
    if (eaten.size() + still < static_cast<size_t>(kMaxItemsPerDay) && r.Percent(15)) eaten.push_back(forms[i]);
  }
  // Repeats were added right behind their first serving; this shuffle spreads them over the day.
  // It is written out because the draws std::shuffle makes may differ between libraries.
  for (size_t i = eaten.size(); i > 1; --i) std::swap(eaten[i - 1], eaten[static_cast<size_t>(r.Between(0, static_cast<int>(i) - 1))]);
  const std::vector<int16_t> times = EatingTimes(r, eaten.size());
  std::vector<common::IntakeFoodItem> items;
  for (size_t k = 0; k < eaten.size(); ++k) {
    const bool water = std::find(foods.water.begin(), foods.water.end(), eaten[k]) != foods.water.end();
    // Water amounts run from 100.0 to 2000.0 grams, other foods from 0.5 to 500.0, drawn anew for
    // each occasion.
    const float grams = water ? static_cast<float>(r.Between(1000, 20000)) / 10.0f : static_cast<float>(r.Between(5, 5000)) / 10.0f;
    items.push_back({eaten[k], grams, times[k]});
  }
  return items;
}

/// The day's totals by food form, in the order each form was first eaten.
std::vector<common::IntakeFoodItem> DailyTotals(const std::vector<common::IntakeFoodItem>& occasions) {
  // Servings of 20 g of form 7, 5 g of form 3 and 10 g of form 7 give two totals, 30 g of form 7
  // and then 5 g of form 3. Totals have no eating time, so it is set to 0.
  std::vector<common::IntakeFoodItem> totals;
  for (const common::IntakeFoodItem& item : occasions) {
    auto same = std::find_if(totals.begin(), totals.end(),
                             [&](const common::IntakeFoodItem& t) { return t.FoodformIndex == item.FoodformIndex; });
    if (same == totals.end()) {
      totals.push_back({item.FoodformIndex, item.AmountGrams, 0});
    } else {
      same->AmountGrams += item.AmountGrams;
    }
  }
  return totals;
}

/// Age code: whole years from 1 to 85; infants 0 or minus their months.
int16_t AgeCode(Random& r) {
  // One draw splits the ages into 4% infants, 20% from 1 to 12, 12% from 13 to 19 and 64% adults
  // from 20.
  const int band = r.Between(0, 99);
  if (band < 4) return static_cast<int16_t>(-r.Between(0, 11));
  if (band < 24) return static_cast<int16_t>(r.Between(1, 12));
  if (band < 36) return static_cast<int16_t>(r.Between(13, 19));
  return static_cast<int16_t>(r.Between(20, 85));
}

// Age and sex are set first because the later codes depend on them. Codes that do not apply to a
// person keep the default of the block.
void SetDemographics(Random& r, int dataSet, common::IntakePersonBlock& p) {
  p.AgeCode = AgeCode(r);
  const int age = p.AgeCode;
  p.SexCode = r.Digit(1, 2);
  if (dataSet == 0) {
    // The second draw is made only if the first fails, so code 2 gets 60% of the remaining 25%,
    // which is 15% of all, and codes 3 to 5 share 10%.
    p.RaceCode = r.Percent(75) ? '1' : r.Percent(60) ? '2' : r.Digit(3, 5);
    p.HispanicCode = r.Percent(11) ? r.Digit(1, 4) : '5';
  } else {
    const int band = r.Between(0, 99);
    // The limits are cumulative: 25%, 40%, 25% and 10%.
    p.RaceCode = band < 25 ? '1' : band < 65 ? '2' : band < 90 ? '3' : '4';
  }
  if (p.SexCode == '2' && age >= 13 && age <= 49) {
    const int band = r.Between(0, 99);
    p.PregnancyCode = band < 6 ? '1' : band < 8 ? '2' : band < 9 ? '3' : ' ';
  }
  if (age <= 0) p.BreastFedCode = r.Percent(40) ? '1' : '2';
  if (age >= 1 && age <= 3) p.BreastFedCode = r.Percent(8) ? '1' : '2';
  p.SampleWeight = r.Between(1000, 60000);
  p.IncomeCode = static_cast<int16_t>(r.Percent(5) ? 0 : r.Between(1, 13));
  // The second income code is filled only in place of a missing first one.
  if (p.IncomeCode == 0) p.SecondIncomeCode = static_cast<int16_t>(r.Between(1, 13));
}

/// Body measures by age and sex: kilograms and centimetres to one decimal
/// and whole centimetres.
void SetBodyMeasures(Random& r, const common::IntakePersonBlock& p, common::IntakeDayCounts& d) {
  // Age and sex must already be set. For infants the code is minus the months, so -6 gives about
  // 7.1 kg and 62 cm; a child of 5 gives about 24 kg and 105 cm, before the random spread.
  const int age = p.AgeCode;
  const bool female = p.SexCode == '2';
  float kg = 0;
  int cm = 0;
  if (age <= 0) {
    kg = 3.5f + 0.6f * static_cast<float>(-age) + static_cast<float>(r.Between(-5, 5)) / 10.0f;
    cm = 50 + 2 * -age + r.Between(-3, 3);
  } else if (age <= 12) {
    kg = 9.0f + 3.0f * static_cast<float>(age) + static_cast<float>(r.Between(-20, 30)) / 10.0f;
    cm = 75 + 6 * age + r.Between(-5, 5);
  } else {
    kg = static_cast<float>(female ? r.Between(450, 950) : r.Between(550, 1150)) / 10.0f;
    cm = female ? r.Between(150, 180) : r.Between(160, 195);
  }
  d.BodyWeightKg = std::round(kg * 10.0f) / 10.0f;
  // A height of 0 stands for a missing measurement, and the body mass index is then 0 instead of a
  // division by zero. Otherwise it comes from the stored, rounded values: 70.0 kg and 175 cm give
  // about 22.9.
  d.HeightCm = static_cast<int16_t>(r.Percent(3) ? 0 : cm);
  const float m = static_cast<float>(d.HeightCm) / 100.0f;
  d.BodyMassIndex = d.HeightCm > 0 ? d.BodyWeightKg / (m * m) : 0.0f;
}

SurveyPerson MakeParticipant(Random& r, int dataSet, const Foods& foods, int16_t personNumber, int32_t pid) {
  SurveyPerson s;
  s.hasIntake = true;
  s.person.PersonNumber = personNumber;
  s.person.Pid = pid;
  SetDemographics(r, dataSet, s.person);
  SetBodyMeasures(r, s.person, s.days);
  s.days.SurveyMonth = static_cast<int16_t>(r.Between(1, 12));
  // Stopping at 28 keeps the date valid in every month.
  s.days.SurveyDayOfMonth = static_cast<int16_t>(r.Between(1, 28));
  s.days.Day1WaterCode = WaterCode(r, dataSet);
  s.days.Day2WaterCode = WaterCode(r, dataSet);
  for (size_t day = 0; day < 2; ++day) {
    // The one-day NHANES set has no second day.
    if (day == 1 && dataSet == 1) continue;
    s.occasionItems[day] = OccasionItems(r, foods);
    // Totals are derived from the occasions, not drawn separately, so both kinds of intake file
    // describe the same day.
    s.dailyItems[day] = DailyTotals(s.occasionItems[day]);
  }
  return s;
}

/// Whether each person entry of each household has intake data.  NHANES:
/// one respondent a household, some without intake data; CSFII: several
/// participants a household, now and then a member without.
std::vector<std::vector<bool>> HouseholdEntries(Random& r, const Options& options) {
  const int participants = options.persons;
  const int total = common::FactsOf(static_cast<int16_t>(options.dataSet)).householdsTotal;
  std::vector<std::vector<bool>> households;
  if (options.dataSet != 0 && participants <= total) {
    // Scales the full survey's share of empty households to the participants asked for, rounded to
    // the nearest: 1000 participants give 123. The next line caps it so that all households
    // together stay within the data set's total.
    const long long wanted = (static_cast<long long>(participants) * kFullEmptyHouseholds + kFullParticipants / 2) / kFullParticipants;
    const int empty = static_cast<int>(std::min<long long>(wanted, total - participants));
    std::vector<bool> respondents(static_cast<size_t>(participants), true);
    respondents.insert(respondents.end(), static_cast<size_t>(empty), false);
    // Mixes the empty households among the others. Elements of vector<bool> are proxies and not
    // bool references, so the exchange goes through a plain bool.
    for (size_t i = respondents.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(r.Between(0, static_cast<int>(i) - 1));
      const bool swap = respondents[i - 1];
      respondents[i - 1] = respondents[j];
      respondents[j] = swap;
    }
    for (bool has : respondents) households.push_back({has});
    return households;
  }
  // Data set 0 gets about 2.4 participants a household, so 100 participants make 42 households.
  // The other sets come here only with more participants than households, and then use the full
  // total. At least one participant is needed, as std::clamp requires an upper bound not below 1.
  const int count = std::clamp(options.dataSet == 0 ? (participants * 10 + 12) / 24 : total, 1, std::min(total, participants));
  households.assign(static_cast<size_t>(count), std::vector<bool>{true});
  // Every household starts with one participant and the rest are dealt out at random, so none is
  // empty and the sum is exactly the number asked for.
  for (int extra = count; extra < participants; ++extra) households[static_cast<size_t>(r.Between(0, count - 1))].push_back(true);
  if (options.dataSet == 0) {
    for (std::vector<bool>& h : households) {
      // The upper limit is the size itself, so the member without intake data can also come last.
      if (r.Percent(7)) h.insert(h.begin() + r.Between(0, static_cast<int>(h.size())), false);
    }
  }
  return households;
}

// A header with household number 0 and no persons; walks over persons pass it by.
SurveyHousehold Filler() {
  SurveyHousehold filler;
  filler.header.HouseholdId = 0;
  return filler;
}

void Append(std::string& bytes, const std::vector<uint8_t>& record) { bytes.append(record.begin(), record.end()); }

void WriteBytes(Output& out, const std::string& name, const std::string& bytes) {
  files::AtomicFile file;
  out.Check(file.Open(out.Path(name)), name);
  out.Check(file.Write(bytes), name);
  out.Check(file.Commit(), name);
}

/// Participant number (the order of the survey walk) to household and
/// person number.
void WriteParticipantFile(Output& out, const Survey& survey) {
  // This walk meets the participants in the order in which MakeSurvey numbered them, so record n
  // belongs to the participant whose Pid is n. Persons without intake data use up no record.
  files::RecordFile file;
  out.Check(file.Open(out.Path(kPersonNumberFile), common::kPidPersonRecordLength, files::RecordMode::kCreate),
            kPersonNumberFile);
  int64_t number = 0;
  for (const auto& households : survey.files) {
    for (const SurveyHousehold& h : households) {
      for (const SurveyPerson& s : h.persons) {
        if (!s.hasIntake) continue;
        out.Check(file.Write(++number, common::EncodePidPersonRecord({h.header.HouseholdId, s.person.PersonNumber})),
                  kPersonNumberFile);
      }
    }
  }
  out.Check(file.Close(), kPersonNumberFile);
}

}  // namespace

// A household is its header followed by its persons. Each person starts with a flag, and one
// without intake data has nothing more; otherwise the person block, the day counts, the items of
// day 1 and those of day 2 follow. `positions` may be null.
std::string IntakeFileBytes(const std::vector<SurveyHousehold>& households, bool eatingOccasion,
                            std::vector<ParticipantPosition>* positions) {
  std::string bytes;
  for (const SurveyHousehold& h : households) {
    // Positions are byte numbers from 1, taken before the part they point to is appended: here the
    // household header, further down the person block just after its flag.
    const auto household = static_cast<int64_t>(bytes.size()) + 1;
    Append(bytes, common::EncodeHouseholdHeader(h.header));
    for (const SurveyPerson& s : h.persons) {
      Append(bytes, common::EncodePersonFlag(s.hasIntake ? 1 : 0));
      if (!s.hasIntake) continue;
      if (positions != nullptr)
        positions->push_back({h.header.HouseholdId, s.person.Pid, household, static_cast<int64_t>(bytes.size()) + 1});
      const auto& items = eatingOccasion ? s.occasionItems : s.dailyItems;
      // A copy is needed because the item counts depend on the file written: a form eaten twice is
      // two occasion items but one daily total.
      common::IntakeDayCounts days = s.days;
      days.Day1ItemCount = static_cast<int16_t>(items[0].size());
      days.Day2ItemCount = static_cast<int16_t>(items[1].size());
      Append(bytes, common::EncodePersonBlock(s.person));
      Append(bytes, common::EncodeDayCounts(days));
      for (const auto& day : items) {
        for (const common::IntakeFoodItem& item : day) Append(bytes, common::EncodeFoodItem(item, eatingOccasion));
      }
    }
  }
  return bytes;
}

Survey MakeSurvey(const Options& options, const Catalogue& catalogue) {
  Random r(options.seed);
  const Foods foods = FoodsOf(catalogue);
  // Drawn for all households before any person is made up.
  const std::vector<std::vector<bool>> entries = HouseholdEntries(r, options);
  const int32_t firstId = options.dataSet == 0 ? 10001 : 21005;
  std::vector<SurveyHousehold> households;
  int32_t pid = 0;
  for (const std::vector<bool>& members : entries) {
    SurveyHousehold h;
    h.header.HouseholdId = firstId + static_cast<int32_t>(households.size());
    h.header.RegionCode = r.Digit(1, 4);
    h.header.PersonCount = static_cast<int16_t>(members.size());
    for (bool has : members) {
      // Person numbers count every member, Pids only those with intake data: a first household
      // with, without and with data has persons 1, 2 and 3 and Pids 1 and 2.
      const int16_t number = static_cast<int16_t>(h.persons.size() + 1);
      if (has) {
        h.persons.push_back(MakeParticipant(r, options.dataSet, foods, number, ++pid));
      } else {
        SurveyPerson none;
        none.person.PersonNumber = number;
        h.persons.push_back(none);
      }
    }
    households.push_back(std::move(h));
  }
  // The first half of the households in file 1 with a filler header at its
  // end, the rest in file 2 with a filler header among them.
  Survey survey;
  // With an odd number the first file gets one more: five households split into 3 and 2.
  const auto half = households.begin() + static_cast<std::ptrdiff_t>((households.size() + 1) / 2);
  survey.files[0].assign(households.begin(), half);
  survey.files[0].push_back(Filler());
  survey.files[1].assign(half, households.end());
  // Two households put the filler between them; a single one, or none, puts it at the front.
  survey.files[1].insert(survey.files[1].begin() + static_cast<std::ptrdiff_t>(survey.files[1].size() / 2), Filler());
  return survey;
}

// Returns the highest household number that has a participant, skipping households without one, or
// 0 if there is none.
int32_t LastParticipantSeqn(const Survey& survey) {
  int32_t last = 0;
  for (const std::vector<SurveyHousehold>& file : survey.files) {
    for (const SurveyHousehold& h : file) {
      const bool participant = std::any_of(h.persons.begin(), h.persons.end(), [](const SurveyPerson& p) { return p.hasIntake; });
      if (participant) last = std::max(last, h.header.HouseholdId);
    }
  }
  return last;
}

// Both forms are encoded from one survey, so they agree on households, persons and amounts. The
// folder "consumption" comes from WriteSupportFiles.
void WriteSurveyFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  const Survey survey = MakeSurvey(options, catalogue);
  for (size_t f = 0; f < survey.files.size(); ++f) {
    WriteBytes(out, std::string("consumption/") + kDailyIntakeFiles[f], IntakeFileBytes(survey.files[f], false));
    WriteBytes(out, std::string("consumption/") + kOccasionIntakeFiles[f], IntakeFileBytes(survey.files[f], true));
  }
  if (options.dataSet == 0) WriteParticipantFile(out, survey);
}

}  // namespace installation
