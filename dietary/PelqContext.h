// One run of the dietary main program: its data (PelqData) and, beside it,
// its windows on the host that shows them.
#pragma once

#include <cstdint>
#include <string>

#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "dietary/PelqData.h"
#include "dietary/frmCropGroup.h"
#include "dietary/frmDistHelp.h"
#include "dietary/frmDistType.h"
#include "dietary/frmHeader.h"
#include "dietary/frmPrintOption.h"
#include "dietary/frmProgress.h"
#include "dietary/frmRDL.h"
#include "dietary/frmResGrid.h"
#include "dietary/frmResHelp.h"
#include "dietary/frmResidue.h"
#include "dietary/frmStartUp.h"
#include "platform/ui/Host.h"

namespace dietary {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kPelqVersion{3, 1, 6};

class PelqContext : public PelqData {
 public:
  explicit PelqContext(ui::Host& host);
  PelqContext(const PelqContext&) = delete;
  PelqContext& operator=(const PelqContext&) = delete;

  ui::Host& host;

  // Windows, constructed once; each loads on first use.
  frmStartUp startUpForm;
  common::frmSPD spdForm;
  common::frmReport2 reportForm;
  frmResidue residueORV;
  frmResidue residueNH;
  frmHeader headerForm;
  frmCropGroup cropGroupORV;
  frmCropGroup cropGroupNH;
  frmResGrid gridForm;
  frmResHelp resHelpForm;
  frmRDL rdlForm;
  frmDistHelp distHelpForm;
  frmDistType distTypeForm;
  frmPrintOption printOptionForm;
  frmProgress progressForm;

  /// The editor window and crop-group tool of the installation's data set:
  /// the CSFII variants for data set 0, else the NHANES ones.
  frmResidue& Editor();
  frmCropGroup& CropGroupTool();

};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunPelq(ui::Host& host);

}  // namespace dietary
