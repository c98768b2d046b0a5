// The acute pass file "pelqpass.tmp" in the program folder, through which
// the main window hands one analysis (a single residue file, or every entry
// of a batch) to the engine.  The window writes it just before the engine
// starts; the engine reads it back and works only from it, the files it
// names and the few settings that stay in memory.
//
// The file is text, one print statement a line, CR LF line ends.  Numbers
// are written in their short form with a blank in front of a value that is
// not negative and one blank after it; items joined directly follow each
// other, items in zones start at the next 14-column print zone.  The full
// form, line by line:
//   "ACUTE PASS FILE"
//   ConsumptionSlot
//   BatchCount , batch file path        (single run: 0 , residue file path)
//   ResidueFolder
//   g_DivideByBodyWeight ; g_SecondAdjFactor ; g_MonteCarlo ; g_EatingOccasion
//   Iterations , g_Seed                 (Monte Carlo only)
//   g_ARfD ; g_AcuteNoel , g_PadFlag
//   PAD ; PAD ; ...                     (g_PadFlag only: standard populations
//                                        g_PadFirstPopulation..NStd)
//   analysis mode (0)
//   SavePlot / PlotFileName             (the name: SavePlot 1, single run)
//   SaveReport / ReportFileName         (the name: SaveReport 1, single run)
//   the run comment in double quotes, as a whole line
//   one 0/1 per standard population, on one line
//   number of custom populations, then per custom population its name (a
//   whole line), six lines of choices (5, 5, 5, 5, 3 and 5 values) and its
//   PAD
//   single run: g_McListCount, and when it is at least 1 g_HighestRDL and
//     the distribution list, then the CEC block: 0, or
//     1 ; CecMaxPrinted ; CecMinContribution ; CecFileName / CecBasis /
//     CecLowArg , CecHighArg / CecExcel , CecSuppressWarning , g_CumulativeCec
//   batch run, per entry: residue file path / report base name /
//     EntryNumber , g_McListCount [ , g_HighestRDL (Monte Carlo only) ] /
//     RdfTempName and the distribution list (only when the count is not 0)
// A distribution list line is index ; type ; p1 ; p2 ; p3, or for a
// distribution file index ; 6 ; and the nine statistics of the value file.
// The short form (recomputation of the last CEC) is the header line, then
// CecMaxPrinted ; CecMinContribution ; CecFileName / CecBasis /
// CecLowArg , CecHighArg / CecExcel , CecSuppressWarning.
//
// Every text item of the file ends its line, so the reader takes it from
// the column where the writer started it to the end of the line: a comma
// or a blank in a path or a name cannot shift the items after it.  A text
// item that holds a line break cannot be written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "common/EngineOutcome.h"
#include "acute/engine/PopulationMembership.h"
#include "acute/engine/RunDistributionList.h"
#include "platform/files/FileStatus.h"

namespace acute {

using common::EngineOutcome;
using common::kReportProblemSentence;

inline constexpr const char* kPassFileName = "pelqpass.tmp";
inline constexpr const char* kPassFileHeader = "ACUTE PASS FILE";

/// The most custom populations a run carries.
constexpr int kMaxCustomPopulations = 6;
/// The highest index of a residue distribution list.
constexpr int16_t kMaxRdlIndex = 500;

/// One line of a run's residue distribution list: a parametric entry, or
/// the statistics that locate a distribution file's values in the run's
/// value file (type 6).
struct PassRdlLine {
  int16_t index = 0;
  int16_t type = 0;
  std::array<float, 4> g_RdlParam{};  ///< parameters 1..3 (type other than 6)
  int32_t g_RdfNZeros = 0;
  int32_t g_RdfNLods = 0;
  float g_RdfLodValue = 0;
  int32_t g_RdfNValueRecords = 0;
  int32_t g_RdfNResidues = 0;
  int32_t g_RdfCount7 = 0;
  int32_t g_RdfFirstRecord = 0;
  float g_RdfValueA = 0;  ///< the first value written for the entry
  int32_t g_RdfCountB = 0;  ///< its record number: the spot check's record

  bool operator==(const PassRdlLine&) const = default;
};

/// A run's (or a batch entry's) distribution list as the pass file holds it.
struct PassDistributionList {
  int16_t g_McListCount = 0;  ///< lines of the list; 0 without Monte Carlo
  int16_t g_HighestRDL = 0;   ///< written when the count is not 0 (batch: with Monte Carlo)
  std::string RdfTempName;    ///< batch entries with a list: "rdfl" + entry + ".TMP"
  std::vector<PassRdlLine> lines;  ///< ascending index, the last at g_HighestRDL

  bool operator==(const PassDistributionList&) const = default;
};

/// A custom population: its name as typed, its choices and its PAD.
struct PassCustomPopulation {
  std::string CustomName;
  CustomPopulation choices;  ///< CustomChoice only; the derived flags are the reader's
  float pad = 0;

  bool operator==(const PassCustomPopulation& o) const {
    return CustomName == o.CustomName && choices.CustomChoice == o.choices.CustomChoice && pad == o.pad;
  }
};

/// A batch entry, with its names as written (the batch file's folder in
/// front).
struct PassBatchEntry {
  std::string residueFile;
  std::string reportBaseName;  ///< the reports' names without extension
  int16_t EntryNumber = 0;
  PassDistributionList list;

  bool operator==(const PassBatchEntry&) const = default;
};

/// The CEC block (single runs), and the whole of the short form.
struct PassCecSettings {
  int16_t CecRequested = 0;
  int32_t CecMaxPrinted = 0;       ///< 1..40000
  double CecMinContribution = 0;   ///< percent; the engine keeps it as a single
  std::string CecFileName;         ///< full path
  int16_t CecBasis = 0;            ///< 0 percentiles, 1 exposure amounts
  float CecLowArg = 0;             ///< as written: a percentile or an amount
  float CecHighArg = 0;
  int16_t CecExcel = 0;
  int16_t CecSuppressWarning = 0;
  int16_t g_CumulativeCec = 0;     ///< written; the engine takes it from memory

  bool operator==(const PassCecSettings&) const = default;
};

/// The run parameters of one pass file.
struct AcutePassFile {
  int16_t ConsumptionSlot = 4;
  int16_t BatchCount = 0;      ///< 0: a single run
  std::string BatchFileName;   ///< batch run: the batch file's path (kept for the record)
  std::string g_ResFl;         ///< single run: the residue file's path
  std::string ResidueFolder;   ///< bare report names of batch entries are taken in it
  int16_t g_DivideByBodyWeight = 0;
  int16_t g_SecondAdjFactor = 0;
  int16_t g_MonteCarlo = 0;
  int16_t g_EatingOccasion = 0;
  int16_t Iterations = 1;      ///< Monte Carlo only
  int16_t g_Seed = 0;          ///< Monte Carlo only; 0 seeds from the clock
  float g_ARfD = 0;
  float g_AcuteNoel = 0;
  int16_t g_PadFlag = 0;
  /// The PADs of standard populations g_PadFirstPopulation..NStd, by
  /// population number (g_PadFlag only; other entries are not written).
  std::vector<float> g_PadValue;
  int16_t AnalysisMode = 0;
  int16_t SavePlot = 0;
  std::string PlotFileName;    ///< SavePlot 1 in a single run
  int16_t SaveReport = 0;
  std::string ReportFileName;  ///< SaveReport 1 in a single run
  /// The run comment line as written, double quotes included
  /// (PassFileCommentLine makes it from the comment as typed).
  std::string RunCommentLine = "\"\"";
  /// The check-box values of standard populations 1..NStd (entry 0 unused).
  std::vector<int16_t> StdPopulationSelected;
  std::vector<PassCustomPopulation> customs;  ///< custom population c at c - 1
  PassDistributionList list;                  ///< single run
  std::vector<PassBatchEntry> entries;        ///< batch run: entry i at i - 1
  PassCecSettings cec;                        ///< single run

  bool batchRun() const { return BatchCount != 0; }
  /// NStd, the number of standard populations the file lists.
  int16_t standardPopulations() const {
    return static_cast<int16_t>(StdPopulationSelected.empty() ? 0 : StdPopulationSelected.size() - 1);
  }
  bool operator==(const AcutePassFile&) const = default;
};

/// The comment line of the pass file for a comment as typed: in double
/// quotes, the lines the box shows joined by "; " (each line break, CR LF
/// or a lone CR or LF, one "; ") and each double quote inside written as
/// "'".
std::string PassFileCommentLine(const std::string& typed);

/// The text of the full form.  `padFirstPopulation` is the first standard
/// population whose PAD is written (g_PadFlag only).  A text item holding
/// a line break, or a list whose count does not match its lines, gives a
/// status that names it and no text.
files::Result<std::string> ComposeAcutePassFile(const AcutePassFile& pass, int16_t padFirstPopulation);
/// Writes the full form to `fileName`, whole or not at all.
files::Status WriteAcutePassFile(const AcutePassFile& pass, int16_t padFirstPopulation,
                                 const std::string& fileName = kPassFileName);

/// The text of the short form, and its writer.
files::Result<std::string> ComposeShortPassFile(const PassCecSettings& cec);
files::Status WriteShortPassFile(const PassCecSettings& cec, const std::string& fileName = kPassFileName);

/// What the run driver's first look at the pass file learns: lines 1 to 3.
struct PassFileHead {
  int16_t ConsumptionSlot = 0;
  int16_t BatchCount = 0;
};

/// The driver's first check: the header line, then ConsumptionSlot and
/// BatchCount.  A wrong header ends the program with "Invalid pass file
/// generated by ACUTE. Can't continue." and the request to report it.
EngineOutcome ReadPassFileHead(const std::string& fileName, PassFileHead& head);
/// The header check alone, as every reading of the file makes it; with
/// `firstCheck` false a mismatch ends the program with the title "Fatal
/// error" and "Invalid pass file generated by ACUTE".
EngineOutcome CheckPassFileHeader(const std::string& text, bool firstCheck);

/// ReadAcutePassFile: reads the full form (`entryToRun` 0 for a single
/// run, else the batch entry to run: entries 1..entryToRun are read and
/// the file is not read further).  `nStdPopulations` and
/// `padFirstPopulation` say how many standard-population values and PADs
/// the file holds.  A wrong header ends the program ("Fatal error"); a
/// batch entry's list that does not end at its g_HighestRDL, and items
/// missing or not numbers, a count or an index outside its table, stop
/// with a message naming the file (status 1).
EngineOutcome ReadAcutePassFile(const std::string& fileName, int16_t entryToRun, int16_t nStdPopulations,
                                int16_t padFirstPopulation, AcutePassFile& pass);
/// The same on the file's text; `fileName` names it in messages.
EngineOutcome ReadAcutePassText(const std::string& text, const std::string& fileName, int16_t entryToRun,
                                int16_t nStdPopulations, int16_t padFirstPopulation, AcutePassFile& pass);

/// Reads the short form into `cec` (CecRequested 1); failures as above.
EngineOutcome ReadShortPassFile(const std::string& fileName, PassCecSettings& cec);
EngineOutcome ReadShortPassText(const std::string& text, const std::string& fileName, PassCecSettings& cec);

/// The distribution list lines a run's pass file carries for a residue
/// file's list: every slot 1..highestRdl whose type is not 0, a
/// distribution file's slot with the statistics its reading left in `rdf`
/// (sized 0..highestRdl).
PassDistributionList PassListOf(const AcuteRdlTable& rdl, const AcuteRdfTables& rdf, int16_t highestRdl);

/// Puts the statistics that the reading of distribution file `entry` left in
/// `rdf` into `line`; the caller makes sure `rdf` holds the entry.
void CopyRdfStatistics(const AcuteRdfTables& rdf, size_t entry, PassRdlLine& line);

// What the reader derives for the run from the items read.

/// The toxicity endpoint of the reports: "" unless exposure is divided by
/// body weight; else "N", "NR", "NP", "R" or "P" by the acute NOEL, the
/// aRfD and the PAD flag ("" for any other combination).
std::string DeriveEndpointCode(int16_t divideByBodyWeight, float acuteNoel, float aRfD, int16_t padFlag);

/// The run comment's report lines 1..3 (entry 0 unused): the first keeps
/// characters 1..65 of the line, the second the rest up to character 79
/// of it, the third what remains.
std::array<std::string, 4> SplitRunComment(const std::string& commentLine);

/// A custom population's name in the population list: "Custom
/// demographics", c with its leading blank, ": " and the name.
std::string CustomPopulationReportName(int c, const std::string& name);

}  // namespace acute
