/*
 * Drives one pass over the survey's intake files and hands each kept participant to the caller's
 * handler. RunSurveyWalk opens the files in turn, FileWalk steps through households and their
 * entries, and Progress turns the household count into label updates. A single walk object, one
 * set of totals and one Progress span all files, so participant numbers, counts and percentages
 * run on from file to file. Outcomes that are not ok travel straight up and end the pass.
 */
#include "acute/engine/SurveyWalk.h"

#include <algorithm>
#include <cmath>

#include "common/SupportFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

// The data set flag decides both the marker and the days that matter. With codes 3 and -1 for days
// 1 and 2, flag 1 finds the record present because it looks at day 1 only, while flag 2 finds it
// missing; under flag 0 a code of 998 or more on either day means missing.
bool WaterRecordMissing(int16_t dataSetFlag, const common::IntakeDayCounts& d) {
  if (dataSetFlag == 0) return d.Day1WaterCode >= 998 || d.Day2WaterCode >= 998;
  if (dataSetFlag == 1) return d.Day1WaterCode < 0;
  return d.Day1WaterCode < 0 || d.Day2WaterCode < 0;
}

/// Shows the percentage of households read when it reaches a new whole
/// percent.
class Progress {
 public:
  // Keeps references only, so the settings and handlers must outlive the object.
  Progress(const SurveyWalkSettings& s, const SurveyWalkHandlers& h) : settings_(s), handlers_(h) {}

  void Household(int32_t householdsRead) {
    if (settings_.HouseholdsTotal <= 0 || !handlers_.showProgress) return;
    const float share = static_cast<float>(static_cast<double>(householdsRead) / settings_.HouseholdsTotal);
    // Rounds down: 1 household of 8 is 12.5 and shows as 12. The next shows 25, so percentages in
    // between are simply skipped in small surveys.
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

/// The households and participants of one intake file.
class FileWalk {
 public:
  FileWalk(const SurveyWalkSettings& s, const SurveyWalkHandlers& h, const files::ByteReader& file,
           common::SurveyIntakeWalk& walk, SurveyWalkTotals& totals, Progress& progress)
      : settings_(s), handlers_(h), file_(file), walk_(walk), totals_(totals), progress_(progress) {}

  EngineOutcome Run() {
    common::IntakeHouseholdHeader header;
    for (;;) {
      const common::IntakeRead read = walk_.NextHousehold(header);
      if (read == common::IntakeRead::kEnd) return EngineOutcome::Done();
      if (read == common::IntakeRead::kFailed) return EngineOutcome::Failed(walk_.failure());
      // Asked after the header is read but before it is counted, so the household at which the
      // user cancels is not in HouseholdsRead.
      if (handlers_.cancelRequested && handlers_.cancelRequested()) return EngineOutcome::Cancelled();
      ++totals_.HouseholdsRead;
      // Set once per household; codes_ is a member so that these codes are still there when
      // PersonEntry adds each person's own.
      SetHouseholdCodes(settings_.g_DataSetFlag, header, codes_);
      progress_.Household(totals_.HouseholdsRead);
      // Entries without intake also count towards PersonCount, so each one takes a NextEntry call
      // even if nobody is handed on.
      for (int16_t entry = 0; entry < header.PersonCount; ++entry) {
        EngineOutcome outcome = PersonEntry(header);
        if (!outcome.ok()) return outcome;
      }
    }
  }

 private:
  EngineOutcome PersonEntry(const common::IntakeHouseholdHeader& header) {
    common::IntakeParticipant entry;
    const common::IntakeRead read = walk_.NextEntry(entry);
    if (read == common::IntakeRead::kNoIntake) return EngineOutcome::Done();
    if (read != common::IntakeRead::kParticipant) return EngineOutcome::Failed(walk_.failure());
    // Taken over before the water test, so a participant passed over there still uses up a number.
    totals_.PersonsRead = entry.number;
    const common::IntakeDayCounts& days = entry.days;
    if (settings_.g_WaterResidues == 1 && WaterRecordMissing(settings_.g_DataSetFlag, days)) {
      return EngineOutcome::Done();
    }
    const common::IntakePersonBlock& person = entry.person;
    SetPersonCodes(settings_.g_DataSetFlag, person, days, codes_);
    // The codes are copied in, but the object lives only for the handler call. Since it is const
    // and Next() is not, a handler reads items through its own copy of the reader, which starts at
    // the first item.
    const SurveyParticipant participant{entry.number,
                                        header.HouseholdId,
                                        person.PersonNumber,
                                        person.AgeCode,
                                        common::CodeValue(person.SexCode) == 1 ? 'M' : 'F',
                                        person.SampleWeight,
                                        days.BodyWeightKg,
                                        days.Day1ItemCount,
                                        days.Day2ItemCount,
                                        codes_,
                                        IntakeItemReader(file_, entry.itemsPosition, settings_.g_EatingOccasion != 0)};
    return handlers_.participant ? handlers_.participant(participant) : EngineOutcome::Done();
  }

  const SurveyWalkSettings& settings_;
  const SurveyWalkHandlers& handlers_;
  const files::ByteReader& file_;
  common::SurveyIntakeWalk& walk_;
  SurveyWalkTotals& totals_;
  Progress& progress_;
  PersonCodes codes_{};
};

}  // namespace

common::IntakeFoodItem IntakeItemReader::Next() {
  std::array<uint8_t, common::kOccasionItemLength> bytes{};
  const size_t length = common::IntakeItemLength(eatingOccasion_);
  (void)file_->ReadBytes(position_, std::span<uint8_t>(bytes.data(), length));
  // Advances by the full item length whether or not the read succeeded; with 8-byte items,
  // position 101 becomes 109.
  position_ += static_cast<int64_t>(length);
  return common::DecodeFoodItem(files::RecordView(std::span<const uint8_t>(bytes.data(), length)), eatingOccasion_);
}

std::string ProgressLabel(const std::string& head, const std::string& step, int percent) {
  return head + "\r\n" + step + "\r\n" + "Progress:    " + numtext::LeadingBlankText(percent) + "%";
}

EngineOutcome CheckRunIntakeFiles(const SurveyWalkSettings& settings) {
  std::vector<std::string> paths;
  // Clamps the range to the four file names, so 0 to 9 checks files 1 to 4, the same ones that
  // RunSurveyWalk visits.
  for (int f = std::max<int>(settings.g_ConsumptionFirst, 1); f <= std::min<int>(settings.g_ConsumptionLast, 4); ++f) {
    paths.push_back(settings.ConsumptionFolder + settings.IntakeFileName[static_cast<size_t>(f)]);
  }
  const std::string failure = common::CheckSurveyIntakeFiles(paths, common::kSupportFileName,
                                                             settings.g_EatingOccasion != 0, settings.SurveySize,
                                                             settings.Needs);
  return failure.empty() ? EngineOutcome::Done() : EngineOutcome::Failed(failure);
}

EngineOutcome RunSurveyWalk(const SurveyWalkSettings& settings, const SurveyWalkHandlers& handlers,
                            SurveyWalkTotals& totals) {
  totals = {};
  Progress progress(settings, handlers);
  common::SurveyIntakeWalk walk(settings.g_EatingOccasion != 0, settings.SurveySize, settings.Needs);
  for (int f = settings.g_ConsumptionFirst; f <= settings.g_ConsumptionLast; ++f) {
    if (f < 1 || f > 4) continue;
    const std::string path = settings.ConsumptionFolder + settings.IntakeFileName[static_cast<size_t>(f)];
    // Lives for one turn of the loop, so an item reader kept from this file must not be used once
    // the walk moves on.
    files::ByteReader file;
    if (!file.Open(path).ok()) return EngineOutcome::Failed(common::UnreadableIntakeFile(path));
    if (!walk.BeginFile(file)) return EngineOutcome::Failed(walk.failure());
    // Called only after the walk has accepted the file. A stop inside the file returns before
    // endFile, so a handler can't rely on the two being paired.
    if (handlers.beginFile) handlers.beginFile();
    EngineOutcome outcome = FileWalk(settings, handlers, file, walk, totals, progress).Run();
    if (!outcome.ok()) return outcome;
    if (handlers.endFile) handlers.endFile();
  }
  // The survey's size is checked before the pass's sums are used.
  return walk.Finish() ? EngineOutcome::Done() : EngineOutcome::Failed(walk.failure());
}

}  // namespace acute
