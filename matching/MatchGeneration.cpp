/*
 * Draws a year of survey days for each member of a cohort from the days of the whole cohort.
 * GenerateCohort collects and checks the members, CohortPool lays out their days as signed PIDs,
 * and PoolEntry turns each random number into a position in that pool. The random sequence runs on
 * from member to member and from call to call, so the order in which cohorts are generated affects
 * the records.
 */
#include "matching/MatchGeneration.h"

#include <cmath>
#include <limits>
#include <optional>

#include "common/SurveyIntakeFile.h"
#include "matching/Cohorts.h"
#include "platform/text/NumberText.h"

namespace matching {
namespace {

// The copies of each day a member puts into a weighted pool are a 16-bit
// count.
constexpr int32_t kMostCopies = std::numeric_limits<int16_t>::max();

std::string Who(const PidDemogLine& l) { return "The participant of PID " + std::to_string(l.pid); }

}  // namespace

// Repeating entries is what applies the weight: a member of 3 units fills 6 places, three per day,
// and an even draw hits it three times as often as a member of 1 unit.
std::vector<int16_t> CohortPool(const std::vector<const PidDemogLine*>& members, bool useWeights) {
  size_t size = 0;
  for (const PidDemogLine* m : members) size += 2 * static_cast<size_t>(useWeights ? WeightUnits(m->statWeight) : 1);
  std::vector<int16_t> pool;
  pool.reserve(size);
  for (const PidDemogLine* m : members) {
    const int32_t copies = useWeights ? WeightUnits(m->statWeight) : 1;
    pool.insert(pool.end(), static_cast<size_t>(copies), m->pid);
    pool.insert(pool.end(), static_cast<size_t>(copies), static_cast<int16_t>(-m->pid));
  }
  return pool;
}

// With 4 entries, u = 0 gives 1 and u = 0.5 gives 3. A u of 1 would give 5 and is held at 4, so
// the caller's subscript stays inside the pool.
int32_t PoolEntry(float u, size_t poolSize) {
  // Exact in double: u has 24 bits and the size fewer than 32.
  const double k = std::floor(static_cast<double>(u) * static_cast<double>(poolSize)) + 1;
  return static_cast<int32_t>(k > static_cast<double>(poolSize) ? static_cast<double>(poolSize) : k);
}

MatchGenerator::MatchGenerator(const std::vector<std::string>& list, const std::vector<PidDemogLine>& lines,
                               bool useWeights)
    : list_(list), lines_(lines), useWeights_(useWeights) {
  random_.Next(-1.0f);
  random_.Randomize(1.0);
}

bool MatchGenerator::GenerateCohort(int cohort, std::vector<common::DietaryMatchRecord>& records,
                                    std::string& problem) {
  const std::string& code = list_[static_cast<size_t>(cohort - 1)];
  std::vector<const PidDemogLine*> members;
  for (const PidDemogLine& l : lines_) {
    if (l.code != code) continue;
    // The sign of a pool entry tells the day and PID - 1 is the record's index, so zero and
    // negative PIDs cannot be used.
    if (l.pid < 1) {
      problem = Who(l) + " has no valid PID.";
      return false;
    }
    if (useWeights_ && WeightUnits(l.statWeight) > kMostCopies) {
      problem = Who(l) + " has a statistical weight too large to match by.";
      return false;
    }
    members.push_back(&l);
  }
  // An empty cohort succeeds without a draw, so it does not shift the sequence for later cohorts;
  // PoolEntry also needs at least one entry.
  if (members.empty()) return true;
  const std::vector<int16_t> pool = CohortPool(members, useWeights_);
  for (const PidDemogLine* m : members) {
    common::DietaryMatchRecord r;
    const std::optional<int16_t> weight = numtext::ToInt16(m->weight);
    if (!weight) {
      problem = Who(*m) + " has a body weight that does not fit its matching record.";
      return false;
    }
    r.CohortCode = static_cast<int32_t>(numtext::LeadingNumber(code));
    r.CohortNumber = static_cast<int16_t>(cohort);
    r.CohortCount = static_cast<int16_t>(list_.size());
    r.StatWeightsUsed = useWeights_ ? int16_t{-1} : int16_t{0};
    r.Seqn = m->seqn;
    r.RecordFlag = 1;
    r.Sex = common::CodeValue(m->sex);
    r.Age = m->age;
    r.BodyWeight = *weight;
    r.Height = m->height;
    r.Bmi = m->bmi;
    r.Region = m->region;
    r.Ethnicity = m->ethnicity;
    r.Income = m->income;
    r.StatWeight = m->statWeight;
    r.PersonCode = m->personCode;
    r.BreastFed = m->breastFed;
    for (int d = 1; d <= common::kMatchDays; ++d)
      r.Day[static_cast<size_t>(d)] = pool[static_cast<size_t>(PoolEntry(random_.Next(), pool.size()) - 1)];
    // The draws of days 1 and 2 are made all the same, which keeps the
    // sequence: those days are the member's own.
    r.Day[1] = m->pid;
    r.Day[2] = static_cast<int16_t>(-m->pid);
    const size_t index = static_cast<size_t>(m->pid - 1);
    // The vector only grows, since other cohorts' records share it. PID 7 goes to index 6, and
    // slots skipped on the way hold default records.
    if (records.size() <= index) records.resize(index + 1);
    records[index] = r;
  }
  return true;
}

}  // namespace matching
