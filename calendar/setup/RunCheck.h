// One run of the run checker (RunChecker.h), the state its stages share.
// The frame (RunChecker.cpp) runs the stages in order; each stage lives in
// the RunCheck*.cpp file of its subject.  Private to the checker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/AGMFile.h"
#include "calendar/SorvData.h"
#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;
class frmZaZi;

class RunCheck {
 public:
  RunCheck(AnalysisSetUp& setUp, int32_t participantId, int16_t& first, int16_t& last, int16_t& combined,
           int16_t mode, int16_t populationSize);

  /// Runs the stages; the checker's status.
  int16_t Run();

 private:
  // Stages, each true to go on; a refusal has shown its message and set
  // the status.
  bool AnalysisName();
  bool IndividualSeed();
  bool DataDump();
  bool Inputs();
  bool ReportDestination();
  bool Period();
  bool ApplicatorAge();
  bool PlotFiles();
  bool Toxicity();
  bool Population();
  bool PopulationPassFile();
  bool CriticalExposure();
  bool ResidueDistributionFiles();
  bool TreatmentScenarios();
  bool MaxFile();
  bool DistributionSetUp();
  bool FullPassFile();

  // Parts of the stages.
  bool WaterYears();
  bool ResidueAndMatchingFiles();
  bool PeriodOfWeeks(int16_t type);
  bool PeriodOfSeries(int16_t type);
  bool CustomAges(int16_t& low, int16_t& high);
  void AgeGroup(int16_t low, int16_t high);
  bool RouteCombination();
  bool LoadMasterList();
  /// The links of the master list held to their treatment files as the
  /// master list editor holds them before it saves a list.
  bool MasterListLinks();
  std::optional<std::string> MasterListLinkRefusal();
  std::string MasterListPath() const;
  AGMEntry MasterListEntry(int16_t entry) const;
  std::string MasterListPlace(int16_t entry) const;
  int MasterListLine(int16_t entry) const;
  bool DetectRoutes();
  /// The potency factor of entry `entry` of the master list for a route its
  /// treatment file uses, held to the list's bounds (a refusal names the
  /// list, the entry and its line).
  bool ListPotencyFits(int16_t entry, int16_t route);
  bool SizeAndFill();
  bool RowDistributionFiles();
  bool CommonAgeGroups(std::string& common);
  bool TargetPopulation(const std::string& common);
  bool RegionalUsage();
  void KeepRowPopulations();
  bool Scan(const std::string& path, int16_t row, int16_t mode, int16_t route, int16_t& versionFlag);

  /// Shows the message, moves the focus to `focus` (when given), sets the
  /// status and ends the check: always false.
  bool Refuse(const std::string& text, int style, const std::string& title, ui::Control* focus = nullptr,
              int16_t status = 1);
  /// Refuses a typed name the pass file cannot store, with the focus on its
  /// box.
  bool RefuseUnstorable(const std::string& name, ui::Control& box);
  /// The full path of a name typed without a folder: the working folder in
  /// front.
  std::string InWorkingFolder(const std::string& name) const;
  bool ForPopulation() const { return participantId_ == 0; }

  AnalysisSetUp& s_;
  SorvData& d_;
  RunParameters& run_;
  frmZaZi& w_;
  const int32_t participantId_;
  int16_t& first_;
  int16_t& last_;
  int16_t& combined_;
  const int16_t mode_;
  const int16_t populationSize_;
  int16_t status_ = 0;
  int16_t selfCalibration_ = 0;  ///< 1 when "Self-Calibrate Max Exposure" is ticked
  int16_t routeCount_ = 0;       ///< routes in the exposure total
};

}  // namespace calendar
