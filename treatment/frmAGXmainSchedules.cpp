// The Application Schedules menu of the main window: the header checked,
// then the schedule window of the kind's model filled from the model and
// shown beside the main window.
#include "treatment/VarnelContext.h"
#include "treatment/frmAGXmain.h"

namespace treatment {

void frmAGXmain::WireSchedules() {
  mnuAppScenSA.Click = [this] { ScheduleMenu(kSA); };
  mnuAppScenPA.Click = [this] { ScheduleMenu(kPA); };
}

void frmAGXmain::ScheduleMenu(int16_t kind) {
  if (!FileNamed()) return;
  int16_t error = 0;
  readmain(0, error);
  if (error != 0) return;
  const float selfShare = cx_.model.g_ProbSelfApp;
  if (kind == kSA && selfShare == 0) {
    MsgBox("Can't set up Self-Application Schedules while probability of self-application is set to 0.", ui::vbOKOnly,
           "Warning!");
    txtPrSA.SetFocus();
    return;
  }
  if (kind == kPA && 1.0f - selfShare == 0) {
    MsgBox("Can't set up Prof-Application treatment Schedules while probability of prof-application is set to 0.",
           ui::vbOKOnly, "Warning!");
    txtPrPA.SetFocus();
    return;
  }
  EditorState& st = cx_.state;
  st.g_EditingSA = kind == kSA ? 1 : 0;
  st.g_EditingPA = kind == kPA ? 1 : 0;
  st.g_TreatmentSaved = 0;
  const bool regular = (kind == kSA ? optSAModel1 : optPAModel1).Value();
  // The window is emptied before it is filled, also when it was open for
  // the other kind; an open window of the other model keeps its own kind.
  if (regular) cx_.apps1.FillFor(kind);
  else cx_.apps2.FillFor(kind);
}

}  // namespace treatment
