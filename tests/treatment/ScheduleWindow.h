// A schedule window of the treatment editor on the sample installation,
// filled by the menu's procedure for a kind; rows and day boxes are typed
// in as cell texts.
#pragma once

#include <string>
#include <vector>

#include "tests/treatment/VarnelScript.h"

namespace treatment {

template <typename Window>
struct ScheduleWindow : VarnelScript {
  ScheduleWindow(const std::string& script, Window& (*of)(VarnelContext&), int16_t kind = kSA)
      : VarnelScript(script), kind(kind), window(of(*cx)) {
    state().g_TreatmentFileName = Work() + "LAWN.RUD";
    InitTreatmentModel(model(), 6);
    window.FillFor(kind);
  }
  /// The seven day percents, Sunday to Saturday.
  void Days(const std::vector<std::string>& percents) {
    for (int16_t i = 0; i < 7; ++i) window.days.txtAppday(i).SetText(percents[i]);
  }
  ApplicationSchedules& schedules() { return model().g_Schedules[kind]; }
  /// Return; the transcript from this call on.
  std::string Return() {
    const size_t from = host->Transcript().size();
    window.cmdReturn.UserClick();
    return host->Transcript().substr(from);
  }

  int16_t kind;
  Window& window;
};

inline const std::vector<std::string> kEvenDays = {"50", "0", "0", "0", "0", "0", "50"};

inline std::string Warning(const std::string& text) { return Box("Warning", "none [OK]", text) + "answer OK\n"; }

}  // namespace treatment
