// The state of one engine call (a run, every entry of a batch, or a CEC
// recomputation): what the driver takes from the pass file, the support
// and set-up files and the master lists, the analysis it fills, and what
// the reports read.  It lives for one call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "acute/cec/CecReport.h"
#include "acute/engine/AcutePassFile.h"
#include "acute/inputs/AcuteSupport.h"
#include "acute/reports/AcuteReport.h"
#include "acute/engine/AnalysisPasses.h"
#include "acute/engine/CecCapture.h"
#include "acute/engine/RunResidueTables.h"
#include "common/SetupFile.h"
#include "common/SurveyIntakeWalk.h"

namespace acute {

/// The band each report population captured its CEC records in.
struct AcuteCecMemory {
  std::vector<float> g_CecCaptureLow;   ///< [1..P]
  std::vector<float> g_CecCaptureHigh;
};

struct AcuteRunContext {
  int32_t HouseholdsTotal = 0;  ///< the divisor of the progress percentage
  common::StatedSurveySize SurveySize;  ///< the survey's participants, where stated
  int16_t CurrentEntry = 0;     ///< the batch entry being run; 0 for a single run
  std::string ProgressHeadText;
  int16_t PercentileBelow = 1;  ///< 0 when the set-up's percentile order is "D"
  RunDataFiles files;           ///< SupportFileList and IntakeFileName
  common::SetupFileSettings setup;  ///< the engine's own copy of the set-up file
  MasterListTables master;      ///< loaded once per call

  // Per run or batch entry, from the pass file.
  AcutePassFile pass;
  std::string g_ResFl;          ///< the residue file of the run or entry
  std::string g_EndpointCode;   ///< "N", "NR", "NP", "R", "P" or ""
  std::array<std::string, 4> g_RunComment;  ///< [1..3]
  /// Population names by population number, custom population c at
  /// NStd + c; and the PADs by the same numbers.
  std::vector<std::string> g_StdPopulationName;
  std::vector<float> g_PadValue;
  std::string RdfTempName;      ///< the run's distribution value file
  std::string ReportCopyName;   ///< where "acute.tmp" is copied; empty: nowhere
  std::string PlotCopyName;     ///< where "plot.tmp" is copied; empty: nowhere
  AcuteAnalysis analysis;
  std::vector<float> RdlMean;   ///< [0..g_HighestRDL]

  AcuteReportSettings report;     ///< what the reports show of the run
  PopulationEstimates estimates;  ///< the report's, for the plot file and the CEC report
  CecRunSettings cec;             ///< a single run's CEC request (CecRequested 0: none)
  std::unique_ptr<CecCapture> capture;  ///< the main pass's capture
  AcuteCecMemory cecMemory;             ///< the capture's bands
  /// The header of "cec1.tmp" as this run wrote it: a recomputation takes
  /// the file only while it still holds this run's records.
  std::vector<std::string> CecHeader;
  /// The chemicals and distribution files of a cumulative CEC run.
  AcuteCumulativeChemicals cecChemicals;
  std::vector<CecChemicalFile> cecChemicalFiles;
  /// "cec2.tmp" and "expos.tmp" hold this run's records and tables.
  bool CecDataKept = false;
  /// The fingerprints of "cec2.tmp" and "expos.tmp" as this run wrote them:
  /// a recomputation takes each file only while it holds the same.
  size_t CecPopulationFingerprint = 0;
  size_t ExposureFingerprint = 0;

  /// Pages of the report being written; each report, a batch entry's too,
  /// is saved on its own and numbers its pages from 1.
  int16_t ReportPageNumber = 0;
  bool reportCopied = false;  ///< the last copy of "acute.tmp" was made
  bool plotCopied = false;
  /// Why the CEC report steps after the acute report did not make the CEC
  /// file; empty when they did or none was asked for.
  std::string CecFailure;
  /// The copies of reports that failed, for the completion message.
  std::vector<std::string> copyFailures;
  std::string CompletionMessage;
};

}  // namespace acute
