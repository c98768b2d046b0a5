// The data of one run of the dietary main program: the installation's
// settings and catalogue, the residue data set, the start-up state, where
// reports go and the cancel flag.  It holds no window, so a procedure that
// only works on data takes this (or the one part it needs).
#pragma once

#include <cstdint>
#include <string>

#include "common/MasterLists.h"
#include "common/ReportOutput.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "dietary/ResidueDataSet.h"

namespace dietary {

/// State of the start-up, alive for the whole process.
struct StartUpState {
  std::string g_ProgramFolder;
  std::string g_VersionText;
  int16_t g_ChronicAvailable = 0;
  int16_t g_AcuteAvailable = 0;
};

struct PelqData {
  common::SupportFileSettings support;
  common::SetupFileSettings setup;
  common::Catalogue catalogue;
  ResidueDataSet data;
  StartUpState startUp;
  common::ReportOutput report;
  int16_t g_CancelRun = 0;  ///< set by the progress window's Cancel while distribution files load

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace dietary
