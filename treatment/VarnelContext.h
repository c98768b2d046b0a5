// One run of the treatment scenario editor: the treatment model, the
// editor state and, beside them, the windows on the host that shows them.
// The library manager's context is part of the run: its module data
// (project and program folders, version text, cumulative table count) are
// the editor's own, one set for both.
#pragma once

#include "common/frmCalendar.h"
#include "library/ShelvoContext.h"
#include "platform/ui/Host.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentModel.h"
#include "treatment/VarnelVersion.h"
#include "treatment/frmAGXmain.h"
#include "treatment/frmApps1.h"
#include "treatment/frmApps2.h"
#include "treatment/frmContact.h"
#include "treatment/frmHtM.h"
#include "treatment/frmShowDist.h"

namespace treatment {

class VarnelContext {
 public:
  explicit VarnelContext(ui::Host& host);
  VarnelContext(const VarnelContext&) = delete;
  VarnelContext& operator=(const VarnelContext&) = delete;

  ui::Host& host;
  /// The embedded library manager, its tables and its shared windows (the
  /// stand-by window and the report viewer frmReport3).
  library::ShelvoContext shelvo;
  TreatmentModel model;
  EditorState state;

  frmAGXmain main;
  frmApps1 apps1;
  frmApps2 apps2;
  common::frmCalendar calendar;
  frmContact contact;
  frmHtM htm;
  frmShowDist showDist;
  frmDistType distType;

  /// The library manager's module data, shared with the editor.
  library::LibraryTables& lib() { return shelvo.lib; }
  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const { shelvo.RestoreProgramFolder(); }
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunVarnel(ui::Host& host);

}  // namespace treatment
