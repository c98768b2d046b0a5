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

#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "acute/inputs/BatchFile.h"
#include "acute/inputs/CumulativeChemicals.h"
#include "acute/inputs/ReportSpecs.h"
#include "common/ReportOutput.h"
#include "common/frmPAD.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"

namespace acute {

/// The run's flags kept for the whole process.
struct AcuteRunOptions {
  int16_t g_DwlocMode = 0;     ///< 1 for a DWLOC launch (a mode no menu reaches), else 0
  int16_t g_CecAvailable = 0;  ///< 1 once a run has finished; 0 when another file is opened
  int16_t g_CancelRun = 0;     ///< raised by the progress window's Cancel Run
  int16_t g_EatingOccasion = 0;  ///< 1: the eating-occasion basis of the intake files
  int16_t g_StatusWord = 0;    ///< ConsumptionSlot: 4 whenever a residue or batch file is opened
  int16_t g_FileOpen = 0;      ///< 1 while a residue or batch file is open
  int16_t g_BatchRun = 0;      ///< 1 while the open file is a batch file
  int16_t g_Seed = 0;          ///< the generator's seed of a Monte Carlo launch
  int16_t g_RunInProgress = 0; ///< 1 while a launch runs: file commands, reports and a second launch wait
  int16_t g_DivideByBodyWeight = 0;  ///< exposure per kg body weight (the listing's units)
};

/// The run's names kept for the whole process.
struct AcuteRunNames {
  std::string g_VersionText;    ///< "3.15": major, ".", minor and revision
  std::string g_ProgramFolder;  ///< made current again after every file dialog
  std::string g_ResFl;          ///< the residue file's full name; empty when none is open
  std::string g_ResidueExt;     ///< "R98", "R1D" or "R08" by data set
  std::string g_BatchExt;       ///< "B98", "B1D" or "B08" by data set
  std::string g_RunComment1;    ///< the run comment as the launch wrote it
  std::string g_RunComment2;
  std::string g_DwlocReportName;  ///< full name of the DWLOC report to save
};

/// What the main window leaves in memory for the engine besides the pass
/// file.
struct AcuteRunMemoryHandOff {
  int16_t g_TwoDayAverage = 0;  ///< 1 while "Two Day Average" is checked
  int16_t g_HoldResidue = 0;    ///< "Hold daily res amount constant" with Monte Carlo
  int16_t g_Reversal = 0;       ///< "Residue Reversal"
  float g_HalfLifeHours = 0;    ///< above 0, at most 48, with the reversal; kept from the last launch with it
  int16_t g_CumulativeCec = 0;  ///< "Cumulative CEC" at the launch, or the last run's for a redo of its CEC
  /// The first standard population whose PAD the pass file carries (the PAD
  /// form's first row).
  int16_t g_PadFirstPopulation = 6;
  int16_t optMT = 0;            ///< the MT19937 option, which the window never shows
};

/// Up to six custom populations p = 1..6 defined by demography; the name
/// box of population p has index p - 1.
struct CustomPopulationTable {
  /// [p][group 1..6][value 0..4]: season, region, race, sex, nursing
  /// status, age (see frmCustom); flags are 0 or 1, ages whole numbers.
  std::array<std::array<std::array<int16_t, 10>, 7>, 7> g_CustomChoice{};
  std::array<int16_t, 6> g_CustomDefined{};  ///< by name box index: 1 once completed
  std::array<float, 7> g_CustomPad{};        ///< by p: aPAD in mg/kg bw/day, 0 none
  int32_t g_CurrentCustom = 0;               ///< p shown in the definition window
};

struct AcuteRunContext;

struct AcuteData {
  common::SupportFileSettings support;  ///< AcuteSupportSettings
  common::SetupFileSettings setup;      ///< AcuteSetupSettings
  AcuteRunOptions options;
  AcuteRunNames names;
  AcuteRunMemoryHandOff handOff;
  CustomPopulationTable custom;
  /// One PAD per population number (0..40: the standard populations, then
  /// the custom ones after them) and the rows the PAD form shows.
  common::PadTable pad;
  AcuteResidueData residue;
  AcuteBatchList batch;
  AcuteRdfTables rdf;
  AcuteCumulativeChemicals chemicals;
  AcuteReportSpecs reportSpecs;
  common::ReportOutput report;  ///< the output chooser's report kind, answer and file
  /// The state of the last engine call, kept while the program runs.
  std::shared_ptr<AcuteRunContext> lastRun;
  /// The last run whose CEC records, tables and bands the CEC files hold:
  /// a recomputation of the CEC report takes its populations, names,
  /// bands and tables, whatever ran since.
  std::shared_ptr<AcuteRunContext> lastCecRun;

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace acute
