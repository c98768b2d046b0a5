// One run of the dietary main program: the module data of its procedures
// and its windows, on the host that shows them.
#pragma once

#include <cstdint>
#include <string>

#include "common/frmReport2.h"
#include "common/frmSPD.h"
#include "common/MasterLists.h"
#include "dietary/ResidueDataSet.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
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

/// State of the start-up, alive for the whole process.
struct StartUpState {
  std::string g_ProgramFolder;
  std::string g_VersionText;
  int16_t g_ChronicAvailable = 0;
  int16_t g_AcuteAvailable = 0;
};

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kPelqVersion{3, 1, 6};

class PelqContext {
 public:
  explicit PelqContext(ui::Host& host);
  PelqContext(const PelqContext&) = delete;
  PelqContext& operator=(const PelqContext&) = delete;

  ui::Host& host;

  // Module data.
  common::SupportFileSettings support;
  common::SetupFileSettings setup;
  common::Catalogue catalogue;
  ResidueDataSet data;
  StartUpState startUp;
  common::ReportOutput report;
  int16_t g_CancelRun = 0;  ///< set by the progress window's Cancel while distribution files load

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

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

/// The whole run of the program on a host: the main window, then the
/// host's event loop.
void RunPelq(ui::Host& host);

}  // namespace dietary
