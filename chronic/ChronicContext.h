// One run of the chronic program: its data (ChronicData) and, beside it,
// its windows on the host that shows them.
#pragma once

#include "chronic/ChronicData.h"
#include "chronic/frmChronic.h"
#include "common/frmPAD.h"
#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "platform/ui/Host.h"

namespace chronic {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kChronicVersion{3, 1, 6};

class ChronicContext : public ChronicData {
 public:
  explicit ChronicContext(ui::Host& host);
  ChronicContext(const ChronicContext&) = delete;
  ChronicContext& operator=(const ChronicContext&) = delete;

  ui::Host& host;

  // Windows, constructed once; each loads on first use.
  frmChronic mainForm;
  common::frmSPD spdForm;
  common::frmReport2 reportForm;
  common::frmPAD padForm;
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunTarro(ui::Host& host);

}  // namespace chronic
