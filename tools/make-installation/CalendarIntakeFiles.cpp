#include "tools/make-installation/CalendarIntakeFiles.h"

#include "common/SurveyIntakeFile.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {

std::vector<ParticipantPlace> CalendarParticipantPlaces(const Options& options, const Catalogue& catalogue) {
  const Survey survey = MakeSurvey(options, catalogue);
  std::vector<ParticipantPlace> places(1);
  for (size_t f = 0; f < survey.files.size(); ++f) {
    int64_t position = 1;
    for (const SurveyHousehold& h : survey.files[f]) {
      const int64_t household = position;
      position += static_cast<int64_t>(common::kHouseholdHeaderLength);
      for (const SurveyPerson& person : h.persons) {
        position += static_cast<int64_t>(common::kPersonFlagLength);
        if (!person.hasIntake) continue;
        places.push_back({static_cast<int16_t>(f + 1), static_cast<int32_t>(household), static_cast<int32_t>(position)});
        position += static_cast<int64_t>(common::kPersonBlockLength + common::kDayCountsLength +
                                         common::kDailyItemLength * (person.dailyItems[0].size() + person.dailyItems[1].size()));
      }
    }
  }
  return places;
}

void WriteCalendarIntakeFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  if (options.dataSet != 2) return;
  const Survey survey = MakeSurvey(options, catalogue);
  for (size_t f = 0; f < std::size(kCalendarIntakeFiles); ++f) {
    const std::string bytes = f < survey.files.size() ? IntakeFileBytes(survey.files[f], false) : std::string();
    out.WriteText(std::string("consumption/") + kCalendarIntakeFiles[f], bytes);
  }
}

}  // namespace installation
