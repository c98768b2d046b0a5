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
#include "calendar/run/BodyHeight.h"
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
/// readers, the run driver and the report writers of a run.  Most of it is
/// read back from the pass file at the start of a run; the rest (the
/// generator option, the age-group texts, the include flags of the report
/// writers, the applicator-age flag) stays in memory as the window left it.
struct RunParameters {
  std::string g_AnalysisName;
  std::string g_DietaryYN;        ///< "Y": the run includes the dietary part
  std::string g_NonDietaryYN;     ///< "Y": the run includes treatment files
  std::string g_ResidueFileLabel; ///< the residue file as typed in the settings window
  std::string g_ResidueFile;      ///< path of the dietary residue file
  int16_t g_DMFDirectWater = 0;   ///< 1: the person's own direct water replaces the matched one's
  std::string g_DMFFile;          ///< the dietary matching file; empty: none
  std::string g_AGMFileRun;       ///< the master list of treatment files of the run
  int16_t g_NWaterYears = 0;      ///< years of the drinking-water series; 0: none
  std::string g_PE1File;
  std::string g_PE2File;
  int16_t g_PEWaterOption = 0;
  int16_t g_PEIndirectApplied = 0;  ///< 1: indirect water takes the series
  int16_t g_PEDirectApplied = 0;    ///< 1 direct water of all sources, 2 by source, takes the series
  int16_t g_NCommentLines = 0;
  std::array<std::string, 3> g_AnalystComments;  ///< lines 1 and 2
  std::string g_ProgramTitle;
  std::string g_ToxBasis = "R";   ///< "R" reference doses, "N" NOEL
  int16_t g_UseSecondAdjustment = 0;
  float g_DietaryPotency = 1;
  int16_t g_AnalysisType = 0;     ///< 1..10
  int16_t g_FirstDayWeek = 0;
  int16_t g_LastDayWeek = 0;      ///< type 9: the window length X
  int16_t g_WeeksCombined = 0;
  int16_t g_Iterations = 1;
  int16_t g_Seed = 0;
  int16_t g_PerBodyWeight = 0;
  int16_t g_UseStatWeights = 0;
  int16_t g_MinApplicatorAge = 0;
  float g_RfDOral = 0, g_RfDDermal = 0, g_RfDInhalation = 0;
  float g_NOELOral = 0, g_NOELDermal = 0, g_NOELInhalation = 0;
  /// Estimated maximum daily exposure per route; a calibration pass sets them.
  float g_MaxExpOral = 0, g_MaxExpDermal = 0, g_MaxExpInhalation = 0;
  int16_t g_PopulationCode = 0;   ///< 1..9
  /// 0 the platform generator, 1 MT19937 seeded once, 2 re-seeded per person-iteration.
  int16_t g_RNGOption = 0;
  /// The names of the population codes 1..9, as the settings window sets
  /// them; 1..6 name the population groups in the engine's messages.
  std::array<std::string, 10> g_AgeGroupText{"", "Infants (<1 yr)", "Children 1-2", "Children 3-5", "Children 6-12",
                                             "Teens 13-19 ", "Adults (20-49)", "Other", "Females (13-49)",
                                             "Adults (50+)"};
  /// The include-route flags as the window left them (the report writers read these).
  int16_t g_IncludeOral = 0, g_IncludeInhalation = 0, g_IncludeDermal = 0;
  /// 1 when the analysed population can hold applicators.
  int16_t g_ApplicatorAges = 0;
  /// The day or week that identifies the period being computed and reported.
  int16_t g_PeriodStart = 0;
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
  /// The body-height regression tables, filled once at start-up.
  HeightTables heights;
};

}  // namespace calendar
