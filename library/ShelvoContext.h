// One run of the library manager: its module data and its windows, on the
// host that shows them.  The stand-alone manager builds one in RunShelvo;
// the treatment editor builds one with the embedded revision and its hooks.
#pragma once

#include <functional>
#include <string>

#include "common/frmReport2.h"
#include "library/LibraryTables.h"
#include "library/frmDoc.h"
#include "library/frmShelvo.h"
#include "library/frmStandBy.h"
#include "platform/ui/Host.h"

namespace library {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kShelvoVersion{9, 0, 1};

/// What the treatment editor supplies to the embedded manager; the manager
/// never includes the editor's code.
struct EditorHooks {
  /// A Save As wrote the library under this name: it becomes the current
  /// route's library of the kind.
  std::function<void(const std::string& name)> SavedAs;
  /// The manager's Exit after its save question: the editor imports the
  /// saved library again or restores the route's previous name, sets its
  /// exiting flag while the manager window unloads, and shows its scenario
  /// window again.  The hook unloads the manager window itself (through
  /// UnloadManager) between those steps.
  std::function<void()> ReturnToEditor;
  /// The editor's exiting flag: while it is set, closing the manager window
  /// asks nothing and lets it go.
  std::function<bool()> ExitingEditor;
};

class ShelvoContext {
 public:
  /// `embedded`: the treatment editor's revision (types 0 to 14, its texts
  /// and its Exit through `hooks`).
  explicit ShelvoContext(ui::Host& host, bool embedded = false, EditorHooks hooks = {});
  ShelvoContext(const ShelvoContext&) = delete;
  ShelvoContext& operator=(const ShelvoContext&) = delete;

  ui::Host& host;
  LibraryTables lib;
  EditorHooks editor;

  frmShelvo shelvo;
  frmDoc docForm;
  frmStandBy standBy;
  common::frmReport2 report3;

  bool Embedded() const { return lib.g_Embedded; }
  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
  /// Unloads the documentation, stand-by, viewer and manager windows.
  void UnloadManager();
};

/// The stand-alone start (Main): the tables, the window, the project
/// folder, then the host's event loop.
void RunShelvo(ui::Host& host);

/// Main without the event loop: for tests that drive the window.
void StartShelvo(ShelvoContext& cx);

}  // namespace library
