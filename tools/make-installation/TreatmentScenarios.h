// Pieces of a treatment scenario as the editor holds it, for the
// installation's treatment files: schedules, assignments, residue
// scenarios and contact sets written into the model's tables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Host.h"
#include "treatment/TreatmentModel.h"

namespace installation {

/// The save stamp of the installation's treatment files: the scripted
/// host's clock.
inline constexpr ui::DateTime kSampleStamp{2001, 2, 3, 4, 5, 6};

/// The file text of the scenario as the editor writes it, saved into
/// `projectFolder` (libraries there are named bare).
std::string ComposeScenarioFile(const treatment::TreatmentModel& m, const std::string& projectFolder);

/// Schedule number d of a kind: N, probability (a fraction) and name.
void SetSchedule(treatment::ApplicationSchedules& s, int d, int16_t n, float prob, const char* name);

/// The schedules of `kind` assigned to scenario s of route r (-1 first:
/// every schedule).
void AssignSchedules(treatment::TreatmentModel& m, int r, int s, int16_t kind, const std::vector<int16_t>& numbers);

/// A residue scenario by through-day rows: (through-day, residue record).
void SetThroughDayScenario(treatment::TreatmentModel& m, int r, int s, int16_t persist, int16_t applicator,
                           const std::vector<std::pair<int16_t, int16_t>>& rows);

/// A residue scenario by a degradation function: the day-0 residue record,
/// the type (1 half-life, 2 straight line) and its days.
void SetDegradationScenario(treatment::TreatmentModel& m, int r, int s, int16_t persist, int16_t applicator,
                            int16_t day0, int16_t type, float days);

/// Contact set c of route r: the periods' thru-weeks, one list of records
/// per population in `populations`, the applicator's records.
void SetContactSet(treatment::TreatmentModel& m, int r, int c, const std::vector<int16_t>& thru,
                   const std::vector<int>& populations, const std::vector<std::vector<int16_t>>& byPopulation,
                   const std::vector<int16_t>& applicator);

}  // namespace installation
