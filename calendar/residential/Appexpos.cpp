// The person-day call: its opening, the dispatch on the event decision,
// the normal end and the error block.
#include "calendar/residential/Appexpos.h"

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/TimekeeperFile.h"
#include "calendar/residential/PersonDayCall.h"
#include "calendar/residential/Sampling.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

constexpr const char* kProblemTitle = "Sorvane computational module problem";

const char* ErrorText(int16_t code) {
  switch (code) {
    case 1: return "Error with SA in Sub Appexpos: ContactScenario = 0";
    case 2: return "Error with time units in Sub Appexpos: g_tu(t, 1) = 1";
    case 3: return "w52a = 0 in Sub Appexpos. ";
    case 4: return "X = -1 in Sub Appexpos. ";
    case 5: return "Error with PA in Sub Appexpos: ContactScenario = 0";
    default: return "Illegal assigntype in Sub Appexpos. ";
  }
}

}  // namespace

PersonDayCall::PersonDayCall(const SorvData& data, ResidentialState& state, AppexposArgs& args)
    : d_(data), s_(data.scenario), lib_(data.library), st_(state), a_(args),
      trace_(args.TraceFile, args.TraceOn), t_(args.t) {}

void PersonDayCall::Run() {
  st_.contactRefUniform.Clear();
  st_.residueRefUniform.Clear();
  a_.ResExposure = {};
  a_.ApplicatorExposure = {};
  a_.ExposedToday = 0;
  DayOfYear = static_cast<int16_t>(a_.FirstDay + a_.DayIndex - 1);
  trace_(DayOfYear);
  DayValue = 0;
  Schedule = 0;
  RouteOption = s_.g_RUDRouteOption.Value(t_);
  try {
    Dispatch(DecideApplicationEvent());
  } catch (const CallEnded&) {
    return;
  }
  ForecastQuietDays();
}

// On the later days of a treatment carried on, the kind, schedule, scenarios
// and saved days stay as the first day left them, and an application of
// the year before that covers no day covers no later one either.  So when
// the call reached no one and the saved days were walked, nothing reaches
// the route before the next application's day, and until then a call only
// ends as a call that reaches no one does.
void PersonDayCall::ForecastQuietDays() {
  const size_t route = static_cast<size_t>(a_.Route >= 1 && a_.Route <= 3 ? a_.Route : 0);
  a_.QuietUntil[route] = a_.ExposedToday == 0 ? nextActiveDay_ : int16_t{0};
}

namespace {

// A call on a day before QuietUntil of its route, with no trace: its
// results cleared and its normal end (a row linked by date or by use keeps
// no finished mark), as the whole call would leave them.
bool PassedQuietly(ResidentialState& state, AppexposArgs& args) {
  const size_t route = static_cast<size_t>(args.Route >= 1 && args.Route <= 3 ? args.Route : 0);
  const int32_t day = args.FirstDay + args.DayIndex - 1;
  if (args.DayIndex <= 1 || (args.TraceOn != 0 && args.TraceFile != nullptr) || day >= args.QuietUntil[route]) {
    return false;
  }
  state.contactRefUniform.Clear();
  state.residueRefUniform.Clear();
  args.ResExposure = {};
  args.ApplicatorExposure = {};
  args.ExposedToday = 0;
  const size_t t = static_cast<size_t>(args.t);
  const RowLink link = t < state.links.size() ? state.links[t] : RowLink();
  if (link.code == 3 || link.code == 4) {
    if (args.SavedAppDays.empty()) args.SavedAppDays.resize(kMaxApplications + 1, 0);
    args.SavedAppDays[0] = 0;
  }
  return true;
}

}  // namespace

void PersonDayCall::Dispatch(int16_t eventResult) {
  switch (eventResult) {
    case 0:
      a_.TreatKind = 0;
      X = -1;
      return;
    case 6:
      a_.ScheduleIndex = 0;
      a_.KeptGroup = 0;
      u = Draw();
      if (u > RegionProb(t_)) {
        trace_(u, 1299);
        a_.TreatKind = 0;
        X = -1;
        return;
      }
      trace_(u, 18);
      [[fallthrough]];
    case 3:
      u = Draw();
      if (u < s_.g_ProbSA.Value(t_)) {
        trace_(u, "SA");
        StartSchedule(1);
      } else {
        StartSchedule(2);
      }
      break;
    case 4: StartSchedule(1); break;
    case 5: StartSchedule(2); break;
    case 1: EvaluateApplicationDays(1); break;
    case 2: EvaluateApplicationDays(2); break;
    case -1: Error(1);
    default: ProgramError("Error @ 28");
  }
  // Normal end: rows linked by date or by use keep no finished mark.
  const RowLink link = static_cast<size_t>(t_) < st_.links.size() ? st_.links[static_cast<size_t>(t_)] : RowLink();
  if (link.code == 3 || link.code == 4) Saved(0) = 0;
}

void PersonDayCall::Error(int16_t code) {
  const std::string& name = RowName();
  std::string text;
  if (code <= 6) {
    text = std::string(ErrorText(code)) + " This problem indicates a problem in " + name +
           " that should have been automatically checked when this file was set up. Is if possible that you edited "
           "this file outside of the RUD file editor? If not, this file should be given to Wexmoor Software for "
           "diagnosis.";
  } else if (code == 8) {
    text = "You are using a cumulative distribution function for oral exposure (as a percent of dermal/oral "
           "exposure) that has a value greater than 100%. This is not allowed. Can't continue. Check RUD file " +
           name;
  } else if (code == 9) {
    const size_t group = static_cast<size_t>(a_.PopGroup);
    const std::string& age = group < d_.run.g_AgeGroupText.size() ? d_.run.g_AgeGroupText[group] : std::string();
    text = "In RUD file " + name +
           ", dermal with hand-to-mouth, the ratio of oral to dermal is greater than 1.0. Check your data input "
           "for population " + age;
  } else {
    text = "Recursive distributions not allowed with Hand-to-mouth percent. This is used in RUD file " + name;
  }
  ErrorBlock(text);
}

void PersonDayCall::ErrorBlock(const std::string& text) {
  Stop(common::EngineOutcome::Failed(text, ui::vbInformation, kProblemTitle));
}

void PersonDayCall::ProgramError(const char* text) { Stop(common::EngineOutcome::Fatal(text, ui::vbOKOnly, kProgramTitle)); }

void PersonDayCall::Stop(common::EngineOutcome outcome) {
  a_.Failure = std::move(outcome);
  a_.Abort = 1;
  throw CallEnded{};
}

float PersonDayCall::Draw() { return DrawUniform(st_.random); }

int16_t PersonDayCall::Weekday(int16_t dayOfYear) const {
  const std::vector<int16_t>& table = d_.timekeeper.g_IsWeekday;
  if (dayOfYear >= 0 && static_cast<size_t>(dayOfYear) < table.size()) return table[static_cast<size_t>(dayOfYear)];
  return DayTypeOfYear(dayOfYear);
}

const std::string& PersonDayCall::RowName() const {
  static const std::string none;
  const std::vector<std::string>& names = d_.agm.g_RunRUDNames;
  return static_cast<size_t>(t_) < names.size() ? names[static_cast<size_t>(t_)] : none;
}

const common::EngineOutcome& Appexpos(const SorvData& data, ResidentialState& state, AppexposArgs& args) {
  if (!args.Failure.ok()) args.Failure = common::EngineOutcome::Done();  // a call after a failed one starts clean
  if (!PassedQuietly(state, args)) PersonDayCall(data, state, args).Run();
  return args.Failure;
}

}  // namespace calendar
