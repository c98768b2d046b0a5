// The data of one run of the calendar program, apart from its windows: the
// program state, the set-up settings, the run parameters, and the module
// tables of the input readers.  A procedure that only works on data takes
// this (or the one part it needs); the readers that show a message take
// the host beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/inputs/DistributionFiles.h"
#include "calendar/inputs/HeightTables.h"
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

/// Analyst comment lines 1..10 (entry 0 unused).
using AnalystComments = std::array<std::string, 11>;

/// What the analysis settings window and the run checker leave for the
/// readers of a run: the run parameters of one analysis.  Strings start
/// empty and numbers 0; a check overwrites the members of every stage it
/// runs, so after a refused check the members of the stages before the
/// refusal are new and the others keep their earlier values.  Flags copied
/// from check boxes are 0 or 1.
struct RunParameters {
  // Analysis and inputs.
  std::string g_AnalysisName;     ///< exactly as typed; never empty after a full check
  std::string g_DietaryYN;        ///< "Y": the run includes the dietary part
  std::string g_NonDietaryYN;     ///< "Y": the run includes treatment files
  std::string g_ResidueFileLabel; ///< the residue file as typed in the settings window
  std::string g_ResidueFile;      ///< path of the dietary residue file; empty without the dietary part
  std::string g_DMFFile;          ///< the dietary matching file; empty when none is used
  std::string g_AGMFile;          ///< the master list of treatment files

  // Drinking water.
  int16_t g_NWaterYears = 0;      ///< years of the water series in use; 0 none
  std::string g_PE1File;          ///< water header file; empty: no water file
  std::string g_PE2File;          ///< water values file
  int16_t g_PEWaterOption = 0;    ///< carried with the series; only a recalled file sets it
  /// Years of the last drinking-water series that passed its check.
  int16_t g_PEFirstYear = 0;
  int16_t g_PELastYear = 0;

  // Reports and output files.
  std::string g_OutputDevice;     ///< "S" screen, "P" printer, "D" disk file
  std::string g_ReportFile;       ///< full path for "D"
  std::string g_PlotFile;         ///< full path of the plot or CSV summary file; empty: none
  std::string g_PlotFileName;     ///< that name without folder, as the check completed it
  std::string g_CSVFile;          ///< full path of the margin-of-exposure file; empty: none
  int16_t g_DataDumpOn = 0;
  std::string g_DataDumpPath;     ///< full path
  std::string g_DataDumpName;     ///< as entered, trimmed
  int16_t g_MaxFileOn = 0;        ///< types 8 and 9
  std::string g_MaxFilePath;      ///< as entered, without folder
  int16_t g_NCommentLines = 0;    ///< 1..10 after a check
  AnalystComments g_AnalystComments{};

  // Period.
  int16_t g_AnalysisType = 0;     ///< 1..10
  int16_t g_FirstDayWeek = 0;
  int16_t g_LastDayWeek = 0;      ///< last day or week, or X days (type 9)
  int16_t g_WeeksCombined = 0;

  // Toxicity and Monte Carlo.
  std::string g_ToxBasis = "R";   ///< "R" reference dose, "N" NOEL
  float g_RfDOral = 0, g_RfDDermal = 0, g_RfDInhalation = 0;
  float g_NOELOral = 0, g_NOELDermal = 0, g_NOELInhalation = 0;
  int16_t g_UseSecondAdjustment = 0;
  float g_DietaryPotency = 1;
  int16_t g_Iterations = 1;       ///< 1..5000
  int16_t g_Seed = 0;             ///< 0..1000
  int16_t g_RNGOption = 0;        ///< 0 the platform's, 1 MT19937, 2 MT19937 re-seeded per person and iteration
  int16_t g_PerBodyWeight = 0;   ///< 1: exposures per kilogram of body weight
  int16_t g_UseStatWeights = 0;
  float g_MaxExpOral = 0, g_MaxExpDermal = 0, g_MaxExpInhalation = 0;
  int16_t g_IncludeOral = 0, g_IncludeInhalation = 0, g_IncludeDermal = 0;
  int16_t g_MinApplicatorAge = 0; ///< 14..25

  // Population.
  int16_t g_PopulationCode = 0;   ///< age-group code 1..9
  int16_t g_PopAgeLow = 0;        ///< the population's ages in whole years
  int16_t g_PopAgeHigh = 0;
  int16_t g_IncludeMales = 0, g_IncludeFemales = 0;
  int16_t g_FemaleStatus = 0;     ///< 0 none, 1 all, 2 neither pregnant nor lactating, 3 pregnant, 4 lactating
  int16_t g_IncludeNursing = 0, g_IncludeNonNursing = 0;
  std::array<int16_t, 5> g_RaceFlags{};    ///< (0) all, (1) Hispanic .. (4) other
  std::array<int16_t, 5> g_SeasonFlags{};  ///< (0) all year, (1) spring .. (4) winter
  std::vector<int16_t> g_RegionFlags = std::vector<int16_t>(10, 0);  ///< (0) all U.S., (1..9) divisions
  int16_t g_ApplicatorAges = 0;   ///< 1 when the population reaches applicator ages
  /// The names of the population codes 1..9 (the settings window sets them
  /// again when it loads); 1..6 name the population groups in the engine's
  /// messages.
  std::array<std::string, 10> g_AgeGroupText{"", "Infants (<1 yr)", "Children 1-2", "Children 3-5", "Children 6-12",
                                             "Teens 13-19 ", "Adults (20-49)", "Other", "Females (13-49)",
                                             "Adults (50+)"};
  /// The census divisions 1..9 as the check list names them.
  std::array<std::string, 10> g_RegionShortNames{};

  // Critical exposure contributions.
  std::string g_CECFile;          ///< as entered, without folder
  int16_t g_CECBoundKind = 0;     ///< 1 exposure, 2 percentile bounds
  float g_CECPctLow = 0, g_CECPctHigh = 0;
  float g_CECExpLow = 0, g_CECExpHigh = 0;

  // Set by the run driver's reading of the pass file alone.
  std::string g_AGMFileRun;
  int16_t g_DMFDirectWater = 0;
  std::string g_ProgramTitle;
  int16_t g_PEDirectApplied = 0, g_PEIndirectApplied = 0;  ///< 1 (direct: 1 all sources, 2 by source): the series applies
  /// The day or week that identifies the period being computed and reported.
  int16_t g_PeriodStart = 0;
};

/// The report texts of the last run's food forms, kept after the run for
/// the reports written from its files (the individual exposure report):
/// per food form 0..g_NRACFF of a commodity with food-form rows, its
/// commodity's code text and its food-form code ("" and 0 elsewhere).
struct RunFoodformCodes {
  std::vector<std::string> g_RunFFCommodityText;
  std::vector<int16_t> g_RunFFCodes;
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
  RunFoodformCodes foodforms;
};

}  // namespace calendar
