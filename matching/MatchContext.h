// One run of the matching-file generator: its data (MatchData) and, beside
// it, its windows on the host that shows them.
#pragma once

#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "matching/MatchData.h"
#include "matching/frmCancel.h"
#include "matching/frmDMF.h"
#include "platform/ui/Host.h"

namespace matching {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kGeneratorVersion{2, 0, 4};

class MatchContext : public MatchData {
 public:
  explicit MatchContext(ui::Host& host);
  MatchContext(const MatchContext&) = delete;
  MatchContext& operator=(const MatchContext&) = delete;

  ui::Host& host;

  // Windows, constructed once; each loads on first use.
  frmDMF mainForm;
  frmCancel cancelForm;
  common::frmSPD spdForm;
  common::frmReport2 reportForm;
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunMenumatch(ui::Host& host);

}  // namespace matching
