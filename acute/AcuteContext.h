// One run of the acute program: its data (AcuteData) and, beside it, its
// windows on the host that shows them.
#pragma once

#include "acute/AcuteData.h"
#include "acute/frmAcute.h"
#include "acute/frmBatchEdit.h"
#include "acute/frmCustom.h"
#include "acute/frmReportSpecs.h"
#include "common/frmPAD.h"
#include "common/frmProgress.h"
#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "platform/ui/Host.h"

namespace acute {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kAcuteVersion{3, 1, 5};

class AcuteContext : public AcuteData {
 public:
  explicit AcuteContext(ui::Host& host);
  AcuteContext(const AcuteContext&) = delete;
  AcuteContext& operator=(const AcuteContext&) = delete;

  ui::Host& host;

  // Windows, constructed once; each loads on first use.
  frmAcute acuteForm;
  frmBatchEdit batchEditForm;
  common::frmProgress progressForm;
  frmReportSpecs reportSpecsForm;
  frmCustom customForm;
  common::frmPAD padForm;
  common::frmSPD spdForm;
  common::frmReport2 reportForm;
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunAcute(ui::Host& host);

}  // namespace acute
