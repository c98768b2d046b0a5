// Whether a run row's treatment reaches the person this person-year, and
// how the call goes on: decided on the first day of the period from the
// row's link code and probabilities, read back on the later days from the
// kind, schedule and scenarios the first day left.
#include "calendar/residential/PersonDayCall.h"
#include "calendar/residential/Sampling.h"

namespace calendar {
namespace {

// Results of the decision.
constexpr int16_t kNoEvent = 0;
constexpr int16_t kContinueSA = 1;
constexpr int16_t kContinuePA = 2;
constexpr int16_t kNewEvent = 3;
constexpr int16_t kNewSA = 4;
constexpr int16_t kNewPA = 5;
constexpr int16_t kIndependentTreatment = 6;
constexpr int16_t kNoScenarioGroup = -1;

// A probability as a single, and its test against the uniform value.
bool Passes(double p, float u) { return static_cast<float>(p) >= u; }

}  // namespace

float PersonDayCall::RegionProb(int16_t row) const { return s_.g_RUDRegionProb.Value(row, a_.PersonRecord[2]); }

int16_t PersonDayCall::DecideApplicationEvent() {
  SameFirstDate = 0;
  const RowLink link = static_cast<size_t>(t_) < st_.links.size() ? st_.links[static_cast<size_t>(t_)] : RowLink();
  const std::vector<std::string>& codes = d_.agm.g_AGMLinkCode;
  const std::vector<float>& percents = d_.agm.g_AGMLinkPercent;
  const float L = static_cast<size_t>(t_) < percents.size() ? percents[static_cast<size_t>(t_)] : 0.0f;
  if (trace_.on()) {
    const std::string code = static_cast<size_t>(t_) < codes.size() ? codes[static_cast<size_t>(t_)] : std::string();
    trace_(code, ",", L, a_.TreatKind);
  }
  readBack_ = link.code == 1 || link.code == 2 || a_.DayIndex > 1;

  if (link.kind == RowLink::kNumber) {
    trace_(1);
  } else if (link.kind == RowLink::kBlank || a_.DayIndex != 1) {
    trace_(19);
  } else {
    return GroupDecision(link);
  }
  if (link.code != 1 && a_.DayIndex <= 1) return FirstDayDecision(link);
  if (a_.TreatKind == 0) {
    trace_(199);
    return kNoEvent;
  }
  trace_(8);
  return CarryOn(false);
}

// A mutually exclusive group on the first day: the first row of the group
// that passes takes the group for the person-iteration; each row is tested
// with its probability over what the rows passed over have left.
int16_t PersonDayCall::GroupDecision(const RowLink& link) {
  trace_(2);
  if (link.letter == 0) ProgramError("Error @ 33");
  for (int16_t i = 1; i <= st_.g_NEOGroups; ++i) {
    if (st_.g_EOGroupCode[static_cast<size_t>(i)] == link.group) {
      a_.TreatKind = 0;
      trace_(99);
      return kNoEvent;
    }
  }
  trace_(3);
  trace_(15);
  float& passedOver = st_.g_EOGroupDraw[static_cast<size_t>(link.letter)];
  u = Draw();
  const double left = 1.0 - passedOver;
  if (left != 0.0 && Passes(RegionProb(t_) / left, u) && st_.g_NEOGroups < 26) {
    ++st_.g_NEOGroups;
    st_.g_EOGroupCode[static_cast<size_t>(st_.g_NEOGroups)] = link.group;
    trace_(u, 16);
    return kNewEvent;
  }
  a_.TreatKind = 0;
  passedOver = static_cast<float>(static_cast<double>(passedOver) + RegionProb(t_));
  trace_(u, 1199);
  return kNoEvent;
}

// The first day of a row linked to the row above (codes 2, 3, 4) or
// independent.  The first row of the list has no row above: it is taken
// as one that is not in use.
int16_t PersonDayCall::FirstDayDecision(const RowLink& link) {
  const bool aboveInUse = t_ > 1 && (a_.TreatKind == 1 || a_.TreatKind == 2);
  const RowLink above =
      t_ > 1 && static_cast<size_t>(t_ - 1) < st_.links.size() ? st_.links[static_cast<size_t>(t_ - 1)] : RowLink();
  const std::vector<float>& percents = d_.agm.g_AGMLinkPercent;
  const double L = static_cast<size_t>(t_) < percents.size() ? percents[static_cast<size_t>(t_)] : 0.0;
  const double R = RegionProb(t_);
  const double Rabove = t_ > 1 ? RegionProb(static_cast<int16_t>(t_ - 1)) : 0.0;
  // The probability of the row when the row above is not in use, so that
  // the row keeps its own overall probability.
  const double conditional = R - L * Rabove / 100.0;
  // The link percent's draw while the row above is in use.
  auto linkTest = [&](int16_t failCode) {
    u = Draw();
    if (Passes(L / 100.0, u)) return true;
    trace_(u, failCode);
    return false;
  };
  auto conditionalTest = [&](int16_t passCode, int16_t failCode) {
    u = Draw();
    const double rest = 1.0 - Rabove;
    if (rest != 0.0 && Passes(conditional / rest, u)) {
      trace_(u, passCode);
      return kNewEvent;
    }
    trace_(u, failCode);
    return kNoEvent;
  };
  switch (link.code) {
    case 2:
      if (aboveInUse) return linkTest(299) ? CarryOn(true) : kNoEvent;
      if (above.kind == RowLink::kGroup) {
        trace_(399);
        return kNoEvent;
      }
      if (above.kind == RowLink::kNumber) trace_(1);
      u = Draw();
      if (Passes(conditional, u)) {
        trace_(u, 4);
        return kNewEvent;
      }
      trace_(u, 499);
      return kNoEvent;
    case 3:
      if (aboveInUse) {
        if (!linkTest(599)) return kNoEvent;
        trace_(u, 5);
        const float probSA = s_.g_ProbSA.Value(t_);
        const int16_t result = a_.TreatKind == 1 ? (probSA != 0.0f ? kNewSA : kNewPA) : (probSA == 1.0f ? kNewSA : kNewPA);
        SameFirstDate = 1;
        trace_(result == kNewSA ? 6 : 7);
        return result;
      }
      if (above.kind == RowLink::kGroup) {
        trace_(699);
        return kNoEvent;
      }
      if (above.kind == RowLink::kNumber) trace_(8);
      return conditionalTest(9, 799);
    case 4:
      if (aboveInUse) {
        if (!linkTest(899)) return kNoEvent;
        trace_(u, 10);
        return kNewEvent;
      }
      if (above.kind != RowLink::kBlank) {
        trace_(11);
        if (above.kind == RowLink::kGroup) {
          trace_(999);
          return kNoEvent;
        }
        trace_(12);
      } else {
        trace_(13);
      }
      return conditionalTest(14, 1099);
    default:
      trace_(17);
      return kIndependentTreatment;
  }
}

// The treatment in force carries on: its schedule, the scenario of the
// route (searched on the first day, kept on the later ones) and the day
// lists set up afresh for its applications.
int16_t PersonDayCall::CarryOn(bool linkDrawRecord) {
  Schedule = a_.ScheduleIndex;
  const size_t route = static_cast<size_t>(a_.Route >= 1 && a_.Route <= 3 ? a_.Route : 0);
  if (a_.DayIndex > 1) {
    ContactScenario = a_.RouteGroup[route];
  } else {
    ContactScenario = FindScenarioGroup(a_.TreatKind, Schedule);
    if (ContactScenario == 0) return kNoScenarioGroup;
    a_.RouteGroup[route] = ContactScenario;
  }
  if (!Version7()) {
    if (a_.DayIndex > 1) {
      ContactSet = a_.KeptGroup;
    } else {
      ContactSet = a_.KeptGroup = ContactScenario;
    }
  }
  if (linkDrawRecord) {
    trace_(u, 1);
  } else {
    trace_(DayOfYear, Schedule, ContactSet, ContactScenario);
  }
  PersistenceDays = s_.g_ActiveExp.Value(t_, Version7() ? ContactScenario : a_.TreatKind);
  if (a_.TreatKind != 1 && a_.TreatKind != 2) {
    trace_(17);
    return kIndependentTreatment;
  }
  const bool sa = a_.TreatKind == 1;
  N = std::min<int16_t>((sa ? s_.g_SAScheduleN : s_.g_PAScheduleN).Value(t_, Schedule), kMaxApplications);
  // A treatment carried on reads its day lists back from the saved ones
  // (readBack_) before it reads them.
  if (!readBack_) {
    ClearThroughN(AppDays);
    ClearThroughN(CarryOverDays);
  }
  IsSAFlow = sa ? 1 : 0;
  IsPAFlow = sa ? 0 : 1;
  return sa ? kContinueSA : kContinuePA;
}

int16_t PersonDayCall::FindScenarioGroup(int16_t kind, int16_t schedule) const {
  const DimArray<int16_t, 2>& counts = kind == 1 ? s_.g_NAssignSA : s_.g_NAssignPA;
  const DimArray<int16_t, 3>& lists = kind == 1 ? s_.g_AssignSAList : s_.g_AssignPAList;
  const int16_t scenarios = s_.g_NResidueScenarios.Value(t_);
  for (int16_t g = 1; g <= scenarios; ++g) {
    if (lists.Value(t_, g, 1) == -1) return g;
    const int16_t count = counts.Value(t_, g);
    for (int16_t j = 1; j <= count; ++j) {
      if (lists.Value(t_, g, j) == schedule) return g;
    }
  }
  return 0;
}

}  // namespace calendar
