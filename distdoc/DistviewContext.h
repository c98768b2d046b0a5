// One run of the documentation tool: its data (DistviewData) and, beside
// it, its main window and its report viewer on the host that shows them.
#pragma once

#include "common/frmReport2.h"
#include "distdoc/DistviewData.h"
#include "distdoc/frmDistview.h"
#include "platform/ui/Host.h"

namespace distdoc {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kDistviewVersion{3, 0, 0};

class DistviewContext : public DistviewData {
 public:
  explicit DistviewContext(ui::Host& host);
  DistviewContext(const DistviewContext&) = delete;
  DistviewContext& operator=(const DistviewContext&) = delete;

  ui::Host& host;
  frmDistview main;
  /// The viewer of screen reports; Escape does not hide it.
  common::frmReport2 report;
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunDistview(ui::Host& host);

}  // namespace distdoc
