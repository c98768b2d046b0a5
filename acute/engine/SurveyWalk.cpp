#include "acute/engine/SurveyWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/text/NumberText.h"

namespace acute {
namespace {

/// A record at a byte position; bytes beyond the end of the file are 0, as
/// a read past the end leaves them.
template <size_t kLength>
struct RecordAt {
  RecordAt(const files::ByteReader& file, int64_t position) { short_ = !file.ReadBytes(position, bytes).ok(); }
  files::RecordView view() const { return files::RecordView(bytes); }
  bool cameUpShort() const { return short_; }

  std::array<uint8_t, kLength> bytes{};
  bool short_ = false;
};

bool WaterRecordMissing(int16_t dataSetFlag, const common::IntakeDayCounts& d) {
  if (dataSetFlag == 0) return d.Day1WaterCode >= 998 || d.Day2WaterCode >= 998;
  if (dataSetFlag == 1) return d.Day1WaterCode < 0;
  return d.Day1WaterCode < 0 || d.Day2WaterCode < 0;
}

EngineOutcome Damaged(const std::string& path, int64_t position, const std::string& what) {
  return EngineOutcome::Failed("The food consumption file " + path + " is damaged: " + what + " at byte " +
                               std::to_string(position) + ". Can't continue.");
}

/// A household whose entries run past the end of the file.
EngineOutcome EndsEarly(const std::string& path, int32_t householdId, int64_t position) {
  return EngineOutcome::Failed("The food consumption file " + path + " ends early or is damaged: the entries of household " +
                               std::to_string(householdId) + " are cut off at byte " + std::to_string(position) +
                               ". Can't continue.");
}

/// Shows the percentage of households read when it reaches a new whole
/// percent.
class Progress {
 public:
  Progress(const SurveyWalkSettings& s, const SurveyWalkHandlers& h) : settings_(s), handlers_(h) {}

  void Household(int32_t householdsRead) {
    if (settings_.HouseholdsTotal <= 0 || !handlers_.showProgress) return;
    const float share = static_cast<float>(static_cast<double>(householdsRead) / settings_.HouseholdsTotal);
    const int percent = static_cast<int>(std::floor(100.0f * share));
    // Files with more households than the survey's total would go past 100.
    if (percent < 0 || percent > 100 || shown_[static_cast<size_t>(percent)]) return;
    shown_[static_cast<size_t>(percent)] = true;
    handlers_.showProgress(ProgressLabel(settings_.ProgressHeadText, settings_.ProgressStepText, percent));
  }

 private:
  const SurveyWalkSettings& settings_;
  const SurveyWalkHandlers& handlers_;
  std::array<bool, 101> shown_{};
};

class FileWalk {
 public:
  FileWalk(const SurveyWalkSettings& s, const SurveyWalkHandlers& h, const files::ByteReader& file,
           SurveyWalkTotals& totals, Progress& progress)
      : settings_(s), handlers_(h), file_(file), totals_(totals), progress_(progress) {}

  EngineOutcome Run() {
    for (;;) {
      const RecordAt<common::kHouseholdHeaderLength> record(file_, position_);
      position_ += static_cast<int64_t>(common::kHouseholdHeaderLength);
      if (record.cameUpShort()) return EngineOutcome::Done();
      const common::IntakeHouseholdHeader header = common::DecodeHouseholdHeader(record.view());
      if (header.HouseholdId == 0) continue;  // a filler
      if (handlers_.cancelRequested && handlers_.cancelRequested()) return EngineOutcome::Cancelled();
      ++totals_.HouseholdsRead;
      SetHouseholdCodes(settings_.g_DataSetFlag, header, codes_);
      progress_.Household(totals_.HouseholdsRead);
      for (int16_t entry = 0; entry < header.PersonCount; ++entry) {
        EngineOutcome outcome = PersonEntry(header);
        if (!outcome.ok()) return outcome;
      }
    }
  }

 private:
  EngineOutcome PersonEntry(const common::IntakeHouseholdHeader& header) {
    // Every part of an entry the household header announces must be in the
    // file: a file cut short is named, not read as zeros.
    const int64_t flagPosition = position_;
    const RecordAt<common::kPersonFlagLength> flagRecord(file_, position_);
    if (flagRecord.cameUpShort()) return EndsEarly(file_.name(), header.HouseholdId, flagPosition);
    const int16_t flag = flagRecord.view().Integer(0);
    position_ += static_cast<int64_t>(common::kPersonFlagLength);
    if (flag == 0) return EngineOutcome::Done();
    if (flag != 1) return Damaged(file_.name(), flagPosition, "a person entry has the flag " + std::to_string(flag));
    ++totals_.PersonsRead;
    const RecordAt<common::kPersonBlockLength> personRecord(file_, position_);
    if (personRecord.cameUpShort()) return EndsEarly(file_.name(), header.HouseholdId, position_);
    const common::IntakePersonBlock person = common::DecodePersonBlock(personRecord.view());
    position_ += static_cast<int64_t>(common::kPersonBlockLength);
    const int64_t countsPosition = position_;
    const RecordAt<common::kDayCountsLength> countsRecord(file_, position_);
    if (countsRecord.cameUpShort()) return EndsEarly(file_.name(), header.HouseholdId, countsPosition);
    const common::IntakeDayCounts days = common::DecodeDayCounts(countsRecord.view());
    position_ += static_cast<int64_t>(common::kDayCountsLength);
    if (days.Day1ItemCount < 0 || days.Day2ItemCount < 0) {
      return Damaged(file_.name(), countsPosition, "a participant has a negative number of food items");
    }
    const bool occasion = settings_.g_EatingOccasion != 0;
    const int64_t firstItem = position_;
    position_ += (int64_t{days.Day1ItemCount} + days.Day2ItemCount) *
                 static_cast<int64_t>(common::IntakeItemLength(occasion));
    // The byte after the participant's last item may be one past the end.
    if (position_ > file_.Size() + 1) return EndsEarly(file_.name(), header.HouseholdId, file_.Size() + 1);
    if (settings_.g_WaterResidues == 1 && WaterRecordMissing(settings_.g_DataSetFlag, days)) {
      return EngineOutcome::Done();
    }
    SetPersonCodes(settings_.g_DataSetFlag, person, days, codes_);
    const SurveyParticipant participant{totals_.PersonsRead,
                                        header.HouseholdId,
                                        person.PersonNumber,
                                        person.AgeCode,
                                        common::CodeValue(person.SexCode) == 1 ? 'M' : 'F',
                                        person.SampleWeight,
                                        days.BodyWeightKg,
                                        days.Day1ItemCount,
                                        days.Day2ItemCount,
                                        codes_,
                                        IntakeItemReader(file_, firstItem, occasion)};
    return handlers_.participant ? handlers_.participant(participant) : EngineOutcome::Done();
  }

  const SurveyWalkSettings& settings_;
  const SurveyWalkHandlers& handlers_;
  const files::ByteReader& file_;
  SurveyWalkTotals& totals_;
  Progress& progress_;
  int64_t position_ = 1;
  PersonCodes codes_{};
};

}  // namespace

common::IntakeFoodItem IntakeItemReader::Next() {
  std::array<uint8_t, common::kOccasionItemLength> bytes{};
  const size_t length = common::IntakeItemLength(eatingOccasion_);
  (void)file_->ReadBytes(position_, std::span<uint8_t>(bytes.data(), length));
  position_ += static_cast<int64_t>(length);
  return common::DecodeFoodItem(files::RecordView(std::span<const uint8_t>(bytes.data(), length)), eatingOccasion_);
}

std::string ProgressLabel(const std::string& head, const std::string& step, int percent) {
  return head + "\r\n" + step + "\r\n" + "Progress:    " + numtext::LeadingBlankText(percent) + "%";
}

EngineOutcome RunSurveyWalk(const SurveyWalkSettings& settings, const SurveyWalkHandlers& handlers,
                            SurveyWalkTotals& totals) {
  totals = {};
  Progress progress(settings, handlers);
  for (int f = settings.g_ConsumptionFirst; f <= settings.g_ConsumptionLast; ++f) {
    if (f < 1 || f > 4) continue;
    const std::string path = settings.ConsumptionFolder + settings.IntakeFileName[static_cast<size_t>(f)];
    files::ByteReader file;
    if (!file.Open(path).ok()) {
      return EngineOutcome::Failed("Can't read food consumption file " + path + ". Can't continue.");
    }
    if (handlers.beginFile) handlers.beginFile();
    EngineOutcome outcome = FileWalk(settings, handlers, file, totals, progress).Run();
    if (!outcome.ok()) return outcome;
    if (handlers.endFile) handlers.endFile();
  }
  return EngineOutcome::Done();
}

}  // namespace acute
