// The data of one run of the acute program apart from its windows: the
// installation's support and set-up settings, the run's flags and names,
// the residue file last read, the open batch file and the distribution
// tables of a run.  A procedure that only works on data takes this (or the
// part it needs).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

/// What the main window's launch leaves in memory for the engine besides
/// the pass file.
struct AcuteRunMemoryHandOff {
  int16_t g_TwoDayAverage = 0;  ///< "Two Day Average"
  int16_t g_HoldResidue = 0;    ///< "Hold daily res amount constant" with Monte Carlo
  int16_t g_Reversal = 0;       ///< "Residue Reversal"
  float g_HalfLifeHours = 0;    ///< above 0, at most 48, with the reversal
  int16_t g_CumulativeCec = 0;  ///< "Cumulative CEC" when a CEC file is requested
  /// The first standard population of the PAD window: 14 for CSFII, else 6.
  int16_t g_PadFirstPopulation = 6;
  int16_t optMT = 0;            ///< the MT19937 option, which the window never shows
};

/// The report specifications ("AcutSpec.txt").
struct AcuteReportSpecs {
  int16_t g_ReportUsers = 1;
  int16_t g_ReportPerCapita = 1;
  int16_t g_HeaderAndPageNumbers = 0;
  /// Indices into the percentiles 90, 95, 97.5, 99, 99.5, 99.75, 99.9.
  int16_t g_SummaryPctl1 = 0;
  int16_t g_SummaryPctl2 = 1;
  int16_t g_SummaryPctl3 = 3;
  float g_MinPercentContribution = 0;  ///< a fraction: 0.05 is 5 %
};

/// The chemicals of a cumulative analysis, when every distribution file of
/// the residue file declares its chemicals.
struct AcuteCumulativeChemicals {
  int16_t g_NChemicals = 0;                  ///< at most 40
  std::vector<std::string> g_ChemicalList;   ///< [1..g_NChemicals]
  /// g_ChemicalColumn[l][k]: the column of chemical k among the components
  /// of list entry l's file, 0 when absent.
  std::vector<std::array<int16_t, 41>> g_ChemicalColumn;
};

struct AcuteRunContext;

/// What the engine keeps from its last run for a recomputation of the CEC
/// report.
struct AcuteCecMemory {
  std::vector<float> g_CecCaptureLow;   ///< [1..P]: the band each population captured
  std::vector<float> g_CecCaptureHigh;
};

struct AcuteData {
  common::SupportFileSettings support;  ///< AcuteSupportSettings
  common::SetupFileSettings setup;      ///< AcuteSetupSettings
  AcuteRunOptions options;
  AcuteRunNames names;
  AcuteResidueData residue;
  AcuteBatchList batch;
  AcuteRdfTables rdf;
  AcuteRunMemoryHandOff handOff;
  AcuteReportSpecs reportSpecs;
  AcuteCumulativeChemicals chemicals;
  AcuteCecMemory cecMemory;
  /// The state of the last engine call, kept while the program runs: a
  /// recomputation of the CEC report takes its populations, names and
  /// tables.
  std::shared_ptr<AcuteRunContext> lastRun;

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace acute
