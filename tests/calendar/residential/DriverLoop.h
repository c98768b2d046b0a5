// The run driver's side of the person-day calls, for the engine's tests:
// the arguments of one call, and one person's walk over the run entries,
// their days and their routes.
#pragma once

#include <array>
#include <vector>

#include "calendar/residential/Appexpos.h"
#include "calendar/residential/ResidentialState.h"
#include "calendar/run/ShowMessage.h"

namespace calendar::testing {

/// What the driver holds for the person.
struct PersonDays {
  int16_t isApplicator = 0;
  std::array<int16_t, 8> person{0, 0, 1, 0, 35, 1, 0, 0};  ///< region 1, 35 years, male
  int16_t periodDays = 365;
  int16_t firstDay = 1;
  int16_t timePass = 0;
  files::PrintWriter* trace = nullptr;
};

/// One call for row t of run entry `entry`: the driver's arguments, the
/// saved day lists made anew on the first call of a row whose link code is
/// no number; a failed call's message is shown as the driver shows it.
inline void CallAppexpos(ui::Host& host, const SorvData& data, ResidentialState& state, AppexposArgs& args,
                         const PersonDays& p, int16_t entry, int16_t t, int16_t dayIndex, int16_t firstRouteCall) {
  args.RunEntry = entry;
  args.FirstRouteCall = firstRouteCall;
  args.t = t;
  args.Route = data.agm.g_RunRUDRoute[static_cast<size_t>(t)];
  args.TraceFile = p.trace;
  args.TraceOn = p.trace != nullptr ? 1 : 0;
  args.PopGroup = 1;
  args.IsApplicator = p.isApplicator;
  args.PeriodDays = p.periodDays;
  args.DayIndex = dayIndex;
  args.FirstDay = p.firstDay;
  args.PersonRecord = p.person;
  args.TimePass = p.timePass;
  const RowLink link = static_cast<size_t>(t) < state.links.size() ? state.links[static_cast<size_t>(t)] : RowLink();
  if (dayIndex == 1 && firstRouteCall == 1 && link.kind != RowLink::kNumber) {
    args.SavedAppDays.assign(53, 0);
    args.SavedAppDays2.assign(53, 0);
  }
  if (const common::EngineOutcome& called = Appexpos(data, state, args); !called.ok()) ShowOutcome(host, called);
}

/// One person-iteration over the entries (each a list of rows in route
/// order): `each(t, day)` after every call.  Groups are emptied first; an
/// entry not used in the year is left after its first call; an abort ends
/// the walk.
template <typename Each>
void WalkPerson(ui::Host& host, const SorvData& data, ResidentialState& state, AppexposArgs& args,
                const std::vector<std::vector<int16_t>>& entries, const PersonDays& p, Each each) {
  state.g_NEOGroups = 0;
  state.g_EOGroupDraw = {};
  for (size_t e = 0; e < entries.size(); ++e) {
    args.RouteGroup = {};
    args.EndedApplications = {};
    args.QuietUntil = {};
    args.AppResidueCache = {};
    args.AppResidueDrawn = {};
    args.AppResidueRecord = {};
    for (int16_t day = 1; day <= p.periodDays; ++day) {
      state.g_ContactSample.Clear();
      state.g_ResidueSample.Clear();
      int16_t first = 1;
      for (int16_t t : entries[e]) {
        CallAppexpos(host, data, state, args, p, static_cast<int16_t>(e + 1), t, day, first);
        each(t, day);
        if (args.Abort != 0) return;
        if (first == 1 && args.TreatKind == 0) break;
        first = 0;
      }
      if (first == 1) break;
    }
  }
}

}  // namespace calendar::testing
