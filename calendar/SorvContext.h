// One run of the calendar program: its data (SorvData) and, beside it, its
// windows on the host that shows them.
#pragma once

#include <vector>

#include "calendar/SorvData.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/loading/TreatmentScan.h"
#include "calendar/shell/frmAGM.h"
#include "calendar/shell/frmSetUp.h"
#include "calendar/shell/frmStartUp.h"
#include "calendar/shell/frmTier5Water.h"
#include "common/ReportOutput.h"
#include "common/frmProgress.h"
#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kSorvVersion{9, 1, 4};

class SorvContext : public SorvData {
 public:
  explicit SorvContext(ui::Host& host);
  SorvContext(const SorvContext&) = delete;
  SorvContext& operator=(const SorvContext&) = delete;

  ui::Host& host;
  common::ReportOutput report;
  /// The parse the master list editor scans treatment files with.
  TreatmentScanner scanTreatmentFile;

  // Windows, constructed once; each loads on first use.
  frmStartUp startUpForm;
  frmSetUp setUpForm;
  frmAGM agmForm;
  frmTier5Water tier5WaterForm;
  common::frmReport2 report3;
  common::frmSPD spdForm;
  common::frmProgress progressForm;
  /// The analysis settings window with its companion windows.
  AnalysisSetUp analysis;

  /// Makes the program folder the current folder again, as every file
  /// dialog and folder test must when it is done.
  void RestoreProgramFolder() const;
  /// The windows the program's exit unloads, in its order; the main menu
  /// is the last.
  std::vector<ui::Form*> ExitOrder();
};

/// The program's start-up (Main) without the event loop: for tests that
/// drive the windows.  Ends the program (ui::ProgramEnded) where the
/// start-up does.
void StartSorv(SorvContext& context);

/// The whole run of the program on a host: the start-up, then the host's
/// event loop.
void RunSorv(ui::Host& host);

}  // namespace calendar
