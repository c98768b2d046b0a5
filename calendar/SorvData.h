// The data of one run of the calendar program, apart from its windows: the
// program state, the set-up settings, the run parameters, and the module
// tables of the input readers.  A procedure that only works on data takes
// this (or the one part it needs); the readers that show a message take
// the host beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/inputs/DistributionFiles.h"
#include "calendar/inputs/LibraryTables.h"
#include "calendar/inputs/LookupFiles.h"
#include "calendar/inputs/ScenarioTables.h"
#include "calendar/inputs/TimekeeperFile.h"
#include "common/SorvSetupFile.h"

namespace calendar {

/// Program-wide values of the start-up and the main menu.
struct ProgramState {
  /// The program folder, current at start-up; every procedure that changes
  /// the current folder (a file dialog, a folder test) changes back to it.
  std::string g_StartFolder;
  /// The program's version for captions, the pass file and report headers:
  /// major "." minor revision (9.1.4 is "9.14").
  std::string g_VersionText;
  /// The font reports are printed in.
  std::string g_PrintFontName;
  /// Folder of the master list in use, ending in "\" (or "/"); bare
  /// treatment and library file names are looked for in it.  Empty at
  /// start-up; the dialogs then take the working folder.
  std::string g_AGMFolder;
  /// 1 once the distribution files are set up for the current inputs.
  int16_t g_DistFilesReady = 0;
  /// 1 after a confirmed "Cancel Run"; long reads poll it.
  int16_t g_CancelRequested = 0;
  /// Folder the drinking-water conversion dialogs start in; empty at
  /// start-up.
  std::string g_WaterFolder;
};

/// The set-up file "setupsorv.txt" as the program holds it: its six values
/// (g_WorkingFolder, g_ConsumptionFolder, g_CompanyName, g_PrintSourcesYN
/// "Y": listings print sources, g_PercentileOrder, g_DefaultDMF) and the
/// order flag taken from them.  Folders end with their separator; bare
/// names are appended to them.
struct SetUpSettings : common::SorvSetupValues {
  /// True (-1) exactly when g_PercentileOrder is "A": percentile tables
  /// ascending, else descending.
  int16_t g_PercentilesAscending = 0;
};

/// What the analysis settings window and the run checker leave for the
/// readers of a run.
struct RunParameters {
  std::string g_DietaryYN;        ///< "Y": the run includes the dietary part
  std::string g_NonDietaryYN;     ///< "Y": the run includes treatment files
  std::string g_ResidueFileLabel; ///< the residue file as typed in the settings window
  std::string g_ResidueFile;      ///< path of the dietary residue file
  int16_t g_AnalysisType = 0;     ///< 1..10
  /// The names of the population codes 1..9, as the settings window sets
  /// them; 1..6 name the population groups in the engine's messages.
  std::array<std::string, 10> g_AgeGroupText;
  int16_t g_PopAgeLow = 0;        ///< the population's ages in whole years
  int16_t g_PopAgeHigh = 0;
  /// Years of the last drinking-water series that passed its check.
  int16_t g_PEFirstYear = 0;
  int16_t g_PELastYear = 0;
};

struct SorvData {
  ProgramState program;
  SetUpSettings setup;
  RunParameters run;
  SupportSettings support;
  LookupTables lookup;
  TimekeeperTables timekeeper;
  AGMTables agm;
  ScenarioTableSizes sizes;
  ScenarioTables scenario;
  LibraryTables library;
  DistributionFiles dist;
  DietaryResidueState residue;
};

}  // namespace calendar
