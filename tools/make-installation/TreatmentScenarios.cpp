/*
 * Translates plain argument lists into the subscripted tables of a treatment model, and turns a
 * finished model into file text. The setters shift lists that start at 0 to table slots that start
 * at 1, and they check no ranges. They expect an initialized model and leave the totals of
 * schedules and residue scenarios to the caller.
 */
#include "tools/make-installation/TreatmentScenarios.h"

#include "library/LibraryTables.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentFile.h"
#include "treatment/VarnelVersion.h"

namespace installation {

std::string ComposeScenarioFile(const treatment::TreatmentModel& m, const std::string& projectFolder) {
  treatment::EditorState state;
  treatment::FillNameTables(state);
  library::LibraryTables lib;
  const ui::ProgramVersion v = treatment::kVarnelVersion;
  lib.g_VersionText = library::VersionText(v.Major, v.Minor, v.Revision);
  lib.g_ProjectFolder = projectFolder;
  // The fixed stamp keeps the clock out of the text, so repeated runs do not differ by their save
  // time.
  return treatment::ComposeTreatmentFile(m, state, lib, kSampleStamp).text;
}

void SetSchedule(treatment::ApplicationSchedules& s, int d, int16_t n, float prob, const char* name) {
  s.AppsN[d] = n;
  s.SchedProb[d] = prob;
  s.SchedName[d] = name;
}

void AssignSchedules(treatment::TreatmentModel& m, int r, int s, int16_t kind, const std::vector<int16_t>& numbers) {
  // The tables take the kind as first subscript, although the parameters begin with route and
  // scenario. The list {-1} is stored as one entry.
  m.g_NumAssigned[kind][r][s] = static_cast<int16_t>(numbers.size());
  for (size_t k = 0; k < numbers.size(); ++k) m.g_Assigned[kind][r][s][k + 1] = numbers[k];
}

void SetThroughDayScenario(treatment::TreatmentModel& m, int r, int s, int16_t persist, int16_t applicator,
                           const std::vector<std::pair<int16_t, int16_t>>& rows) {
  m.g_PostAppMode[r][s] = treatment::kModeThroughDays;
  m.g_MaxPersistDays[r][s] = persist;
  m.g_ApplicatorResidueIndex[r][s] = applicator;
  m.g_NumThroughDayRows[r][s] = static_cast<int16_t>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    m.g_ThroughDay[r][s][i + 1] = rows[i].first;
    m.g_ResidueIndex[r][s][1][i + 1] = rows[i].second;
  }
}

void SetDegradationScenario(treatment::TreatmentModel& m, int r, int s, int16_t persist, int16_t applicator,
                            int16_t day0, int16_t type, float days) {
  m.g_PostAppMode[r][s] = treatment::kModeDegradation;
  m.g_MaxPersistDays[r][s] = persist;
  m.g_ApplicatorResidueIndex[r][s] = applicator;
  // A degradation scenario reuses the first two residue cells for the day-0 record and the
  // function type, hence the fixed count of 2. The mode set above tells these cells from
  // through-day rows.
  m.g_NumThroughDayRows[r][s] = 2;
  m.g_ResidueIndex[r][s][1][1] = day0;
  m.g_ResidueIndex[r][s][1][2] = type;
  m.g_DegradParam[r][s][1] = days;
}

void SetContactSet(treatment::TreatmentModel& m, int r, int c, const std::vector<int16_t>& thru,
                   const std::vector<int>& populations, const std::vector<std::vector<int16_t>>& byPopulation,
                   const std::vector<int16_t>& applicator) {
  // The applicator list and each population's list need at least as many entries as there are
  // periods.
  m.g_NumContactPeriods[r][c] = static_cast<int16_t>(thru.size());
  for (size_t k = 0; k < thru.size(); ++k) {
    m.g_ContactThruWeek[r][c][k + 1] = thru[k];
    m.g_ApplicatorContactIndex[r][c][k + 1] = applicator[k];
    for (size_t i = 0; i < byPopulation.size(); ++i) {
      // Lists pair with populations by place: with populations {1, 2, 4, 6}, the third list goes
      // to population 4.
      m.g_ContactIndex[r][c][populations[i]][k + 1] = byPopulation[i][k];
    }
  }
}

}  // namespace installation
