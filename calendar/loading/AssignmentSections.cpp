// The end of a route block: the residue scenarios ("ASSIGN." records) and,
// in the dermal block, the hand-to-mouth settings ("ORAL").
#include <vector>

#include "calendar/loading/TreatmentParse.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {

void TreatmentParse::Assignments(int16_t route) {
  const bool analysed = Analysed(route);
  const int16_t n = Bounded(Bound::kScenarioCount);
  if (analysed && n > kMaxRouteScenarios) OutOfBounds(itemLine_);
  if (scan()) Raise(z_.g_MaxResidueScenarios, n);
  if (!checker_ && analysed) At(s_.g_NResidueScenarios, t_) = n;
  for (int16_t k = 1; k <= n; ++k) Assignment(k, analysed);
}

// One assignment record.  The check keeps the analysed route's values in
// its fill pass; the run driver's load keeps them always and builds the
// scenario's day table.
void TreatmentParse::Assignment(int16_t k, bool analysed) {
  const bool keep = analysed && fill();
  const std::string record = Line();
  if (checker_ && (strings::UpperCase(record.substr(0, 7)) != "ASSIGN." ||
                   numtext::LeadingNumber(record.size() > 7 ? record.substr(7, 2) : std::string()) != k)) {
    Fail("In file " + path_ + " code ASSIGN." + numtext::ShortText(k) + " is missing or out of place.", ui::vbOKOnly,
         "Warning");
  }
  const int16_t mode = Bounded(Bound::kPostAppMode);
  if (keep) At(s_.g_ScenarioPostAppMode, t_, k) = mode;
  for (int16_t kind : {int16_t{1}, int16_t{2}}) {
    DimArray<int16_t, 3>& list = kind == 1 ? s_.g_AssignSAList : s_.g_AssignPAList;
    const int16_t count = Bounded(Bound::kAssignedCount);
    if (keep) At(kind == 1 ? s_.g_NAssignSA : s_.g_NAssignPA, t_, k) = count;
    if (scan() && !keep) Raise(kind == 1 ? z_.g_MaxSAAssign : z_.g_MaxPAAssign, count);
    for (int16_t i = 1; i <= count; ++i) {
      const int16_t schedule = Bounded(Bound::kAssignedSchedule);
      if (keep) At(list, t_, k, i) = schedule;
    }
  }
  const int16_t persistence = Bounded(Bound::kPersistence);
  const int16_t applicator = Int();
  if (keep) {
    At(s_.g_ActiveExp, t_, k) = persistence;
    if (checker_) Raise(z_.g_MaxActivePeriod, persistence);
    At(s_.g_ScenarioApplicatorIndex, t_, k) = applicator;
    residueNamed_.push_back({applicator, itemLine_});
  }

  int16_t n = 2;
  std::vector<int16_t> throughDays(1, 0);
  if (mode == 3) {
    n = Bounded(Bound::kThroughDayRows);
    bounds_.Start(Bound::kThroughDay);
    for (int16_t i = 1; i <= n; ++i) throughDays.push_back(Bounded(Bound::kThroughDay));
  }
  if (keep && checker_) {
    if (static_cast<size_t>(k) < s_.g_RowWork.size()) s_.g_RowWork[static_cast<size_t>(k)] = n;
    for (int16_t i = 1; i <= n && mode == 3; ++i) At(s_.g_ThroughDayWork, k, i) = throughDays[static_cast<size_t>(i)];
  }
  if (keep && !checker_) DayTable(k, mode == 3 ? n : 0, throughDays);

  if (Int() != 1) {
    Fail("In " + std::string(checker_ ? "RUD file " : "file ") + path_ + " at ASSIGN." + numtext::ShortText(k) +
             " the row of residue values is not initiated properly." + (checker_ ? " Can't continue." : ""),
         ui::vbInformation, "Reading RUD file");
  }
  for (int16_t row = 1; row <= n; ++row) {
    // Under degradation the second row is the kind of decline, no record.
    const int16_t residue = mode == 4 && row == 2 ? Bounded(Bound::kDegradationType) : Int();
    if (keep) At(s_.g_ResidueIndexRows, t_, k, int16_t{1}, row) = residue;
    if (keep && (mode == 3 || row == 1)) residueNamed_.push_back({residue, itemLine_});
  }
  if (mode == 4) {
    if (checker_ && analysed) z_.g_ResidueRowsFound = 1;
    const float days = BoundedSingle(Bound::kDegradationDays);
    if (keep) At(s_.g_DegradationParam, t_, k, int16_t{1}) = days;
  }
}

// The residue row in force on each post-application day: through-day row
// i covers the days up to and including its through-day; days after the
// last row have none.  The degradation mode draws its day-0 residue once.
void TreatmentParse::DayTable(int16_t k, int16_t n, const std::vector<int16_t>& throughDays) {
  if (s_.g_ScenarioPostAppMode(t_, k) == 4) {
    StoreIfHeld(s_.g_ResidueDegradation, int16_t{1}, t_, k, int16_t{0});
    return;
  }
  if (n == 0) return;
  int16_t row = 1;
  for (int16_t day = 0; day < s_.g_ActiveExp(t_, k); ++day) {
    if (day > throughDays[static_cast<size_t>(row)]) ++row;
    if (row > n) return;
    At(s_.g_ResidueDegradation, t_, k, day) = row;
  }
}

void TreatmentParse::OralSection() {
  const std::string keyword = Line();
  if (checker_ && keyword != "ORAL") {
    Fail("In file " + path_ + " code ORAL is missing or out of place.", ui::vbOKOnly, "Warning");
  }
  const bool analysed = Analysed(2);
  for (int16_t group = 1; group <= kPopulationGroups; ++group) {
    if (!IncludedGroup(group)) continue;
    if (Int() != group) {
      if (checker_) Fail("In file " + path_ + " at ORAL the population code is incorrect.", ui::vbOKOnly, "Warning");
      Fail("Population type mismatch in " + path_ + ". Can't continue.", ui::vbCritical,
           "Sorvane computational module");
    }
    const float percent = BoundedSingle(Bound::kHandToMouthPercent);
    const int16_t index = Int();
    if (analysed && fill()) contactNamed_.push_back({index, itemLine_});
    if (checker_) {
      if (probe() && (percent > 0.0f || index > 0)) {
        At(s_.g_RUDHandToMouth, t_) = 1;
        throw ProbeDone{};
      }
      z_.g_MaxOralRows = 3;
      continue;
    }
    if (!analysed) continue;
    if (percent > 0.0f || index > 0) At(s_.g_RunHandToMouth, t_) = 1;
    // A contact record named for the group comes before its percent.
    if (index != 0) {
      At(s_.g_OralPopIndex, t_, group) = d_.library.g_ContactDistType.Value(t_, index);
      for (int16_t j = 1; j <= 3; ++j) {
        StoreIfHeld(s_.g_OralValues, d_.library.g_ContactParams.Value(t_, index, j), t_, group, j);
      }
    } else if (percent != 0.0f) {
      At(s_.g_OralPopIndex, t_, group) = -1;
      At(s_.g_OralValues, t_, group, int16_t{1}) = percent;
    }
  }
}

}  // namespace calendar
