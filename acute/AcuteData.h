// The data of one run of the acute program apart from its windows: the
// installation's support and set-up settings, the run's flags and names,
// the residue file last read, the open batch file and the distribution
// tables of a run.  A procedure that only works on data takes this (or the
// part it needs).
#pragma once

#include <cstdint>
#include <string>

#include "acute/AcuteRdfFiles.h"
#include "acute/AcuteResidueFile.h"
#include "acute/BatchFile.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"

namespace acute {

/// The run's flags kept for the whole process.
struct AcuteRunOptions {
  int16_t g_CecAvailable = 0;  ///< 1 once a run has finished; 0 when another file is opened
  int16_t g_CancelRun = 0;     ///< raised by the progress window's Cancel Run
  int16_t g_EatingOccasion = 0;  ///< 1: the eating-occasion basis of the intake files
  int16_t g_StatusWord = 0;    ///< ConsumptionSlot: 4 whenever a residue or batch file is opened
  int16_t g_FileOpen = 0;      ///< 1 while a residue or batch file is open
  int16_t g_BatchRun = 0;      ///< 1 while the open file is a batch file
  int16_t g_DivideByBodyWeight = 0;  ///< exposure per kg body weight (the listing's units)
};

/// The run's names kept for the whole process.
struct AcuteRunNames {
  std::string g_VersionText;    ///< "3.15": major, ".", minor and revision
  std::string g_ProgramFolder;  ///< made current again after every file dialog
  std::string g_ResFl;          ///< the residue file's full name
  std::string g_ResidueExt;     ///< "R98", "R1D" or "R08" by data set
  std::string g_BatchExt;       ///< "B98", "B1D" or "B08" by data set
};

struct AcuteData {
  common::SupportFileSettings support;  ///< AcuteSupportSettings
  common::SetupFileSettings setup;      ///< AcuteSetupSettings
  AcuteRunOptions options;
  AcuteRunNames names;
  AcuteResidueData residue;
  AcuteBatchList batch;
  AcuteRdfTables rdf;

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace acute
