#include <algorithm>
#include <string>

#include "calendar/loading/TreatmentScenarioFile.h"
#include "calendar/driver/PersonLoop.h"
#include "calendar/driver/RecordFiles.h"
#include "calendar/residential/Sampling.h"
#include "calendar/run/ResidentialDays.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/driver/RunSteps.h"
#include "calendar/run/TraceRecords.h"
#include "common/SurveyIntakeFile.h"
#include "common/SurveyIntakeWalk.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

constexpr int32_t kPopulationCount = 27638;

// ---------------------------------------------------------------- treatments

/// The run checker leaves which run-list row treats which route of which
/// treatment file; without it (a run started from a pass file alone) the
/// rows of one file are taken as the rows that follow each other with link
/// code "1" and the same file.
void DeriveTreatmentFiles(AGMTables& agm) {
  if (agm.g_NAGXFiles > 0 && agm.g_RUDRoutes.Allocated()) return;
  std::vector<std::array<int16_t, 4>> files;
  for (int16_t n = 1; n <= agm.g_NAGMEntries; ++n) {
    const size_t row = static_cast<size_t>(n);
    const bool sameFile = n > 1 && agm.g_AGMLinkCode[row] == "1" && agm.g_RunRUDNames[row] == agm.g_RunRUDNames[row - 1];
    if (!sameFile) files.push_back({});
    const int16_t route = agm.g_RunRUDRoute[row];
    if (route >= 1 && route <= 3) files.back()[static_cast<size_t>(route)] = n;
  }
  agm.g_NAGXFiles = static_cast<int16_t>(files.size());
  agm.g_RUDRoutes.Dim({{0, agm.g_NAGXFiles}, {1, 3}});
  for (size_t t = 0; t < files.size(); ++t) {
    for (int r = 1; r <= 3; ++r) agm.g_RUDRoutes(static_cast<int>(t) + 1, r) = files[t][static_cast<size_t>(r)];
  }
}

int16_t SharingCode(const std::array<std::string, 4>& path, const std::array<bool, 4>& has, int rows) {
  if (rows <= 1) return 0;
  if (rows == 2) {
    std::string paths[2];
    int k = 0;
    for (int r = 1; r <= 3; ++r) {
      if (has[static_cast<size_t>(r)]) paths[k++] = path[static_cast<size_t>(r)];
    }
    return paths[0] == paths[1] ? 1 : 0;
  }
  const std::string &p1 = path[1], &p2 = path[2], &p3 = path[3];
  if (p3 == p1 && p3 == p2) return 1;
  if (p1 != p2) return p3 == p1 ? 3 : (p3 == p2 ? 4 : 0);
  return 2;
}

void SetSharingCodes(RunState& run) {
  const AGMTables& agm = run.data.agm;
  const ScenarioTables& scenario = run.data.scenario;
  EngineState& e = run.Engine();
  const size_t files = static_cast<size_t>(agm.g_NAGXFiles) + 1;
  e.g_ContactLibShare.assign(files, 0);
  e.g_ResidueLibShare.assign(files, 0);
  run.RunFileRowCount.assign(files, 0);
  for (int16_t f = 1; f <= agm.g_NAGXFiles; ++f) {
    std::array<std::string, 4> contact, residue;
    std::array<bool, 4> has{};
    int rows = 0;
    for (int r = 1; r <= 3; ++r) {
      const int16_t n = agm.g_RUDRoutes(f, r);
      if (n == 0) continue;
      ++rows;
      has[static_cast<size_t>(r)] = true;
      if (scenario.g_RUDContactLibPath.Contains(n)) contact[static_cast<size_t>(r)] = strings::UpperCase(scenario.g_RUDContactLibPath(n));
      if (scenario.g_RUDResidueLibPath.Contains(n)) residue[static_cast<size_t>(r)] = strings::UpperCase(scenario.g_RUDResidueLibPath(n));
    }
    run.RunFileRowCount[static_cast<size_t>(f)] = static_cast<int16_t>(rows);
    e.g_ContactLibShare[static_cast<size_t>(f)] = SharingCode(contact, has, rows);
    e.g_ResidueLibShare[static_cast<size_t>(f)] = SharingCode(residue, has, rows);
  }
}

bool LoadTreatmentRows(RunState& run) {
  SorvData& data = run.data;
  AGMTables& agm = data.agm;
  const int16_t rows = agm.g_NAGMEntries;
  run.RunRoutePresent.fill(0);
  run.ApplicatorPossible = 0;
  if (rows <= 0) return true;
  // The distribution-file counts per row came with the pass file; the
  // check's population, format and hand-to-mouth flags stay in memory.
  DimensionLibraryTables(data.library, data.sizes, rows, true);
  DimensionScenarioTables(data.scenario, data.sizes, rows, false);
  ScenarioTables& scenario = data.scenario;
  for (int16_t row = 1; row <= rows; ++row) {
    scenario.g_RouteCompleted.Dim({{0, 3}});
    int16_t status = 0;
    ShowOutcome(run.host, LoadTreatmentScenarioFile(data, agm.g_RunRUDNames[static_cast<size_t>(row)], row,
                                                    agm.g_RunRUDRoute[static_cast<size_t>(row)], status));
    if (status != 0) {
      run.RunStatus = status;
      return false;
    }
    for (int r = 1; r <= 3; ++r) {
      if (scenario.g_RouteCompleted.Value(r) != 0) run.RunRoutePresent[static_cast<size_t>(r)] = 1;
    }
    // A dermal row with hand-to-mouth values gives part of its exposure to
    // the oral route, so the oral route is present even without an oral row.
    if (agm.g_RunRUDRoute[static_cast<size_t>(row)] == 2 && scenario.g_RunHandToMouth.Value(row) != 0) {
      run.RunRoutePresent[3] = 1;
    }
    if (scenario.g_ProbSA.Value(row) != 0) run.ApplicatorPossible = 1;
  }
  DeriveTreatmentFiles(agm);
  SetSharingCodes(run);
  return true;
}

/// Reads a store of 4-byte singles whole.
bool LoadValueStore(const std::string& name, std::vector<float>& values) {
  values.clear();
  std::string bytes;
  if (!files::ReadWholeFile(name, bytes).ok()) return false;
  values.resize(bytes.size() / 4);
  for (size_t k = 0; k < values.size(); ++k) {
    const files::RecordView view(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()) + 4 * k, 4));
    values[k] = view.Single(0);
  }
  return true;
}

// ---------------------------------------------------------------- progress

bool Cancelled(RunState& run) {
  run.host.DoEvents();
  if (run.data.program.g_CancelRequested == 0) return false;
  run.windows.UnloadProgress();
  run.windows.ShowSettings();
  run.windows.EnableSettings(true);
  run.windows.SetPopSizeEnabled(true);
  run.RunStatus = 1;
  for (files::ByteReader& set : run.intake) set = files::ByteReader();
  return true;
}

std::string ProgressText(const std::string& label, int percent) {
  return label + "\n\rPercent completion:" + numtext::LeadingBlankText(percent);
}

/// The progress step after a household; false when the user cancelled.
bool ProgressStep(RunState& run) {
  if (run.SinglePerson()) return true;
  const int percent = std::min(100, static_cast<int>(numtext::Int(static_cast<double>(run.period.HouseholdsRead) /
                                                                   kPopulationCount * 100)));
  if (run.period.ShownPercent[static_cast<size_t>(percent)] != 0) return true;
  run.period.ShownPercent[static_cast<size_t>(percent)] = 1;
  run.windows.SetProgressText(ProgressText(run.calibrating ? "Calibrating Max Exposure " : run.period.ProgressLabel, percent));
  return !Cancelled(run);
}

// ---------------------------------------------------------------- intake walk

bool OpenIntakeSets(RunState& run) {
  const SupportSettings& s = run.data.support;
  for (int i = 1; i <= 4; ++i) run.intake[static_cast<size_t>(i)] = files::ByteReader();
  for (int i = 1; i <= std::min<int>(s.g_NSetsIntakeData, 4); ++i) {
    const std::string name = run.data.setup.g_ConsumptionFolder + s.g_Exp4Fl[static_cast<size_t>(i)];
    if (!run.intake[static_cast<size_t>(i)].Open(name).ok()) {
      return run.Fail(common::UnreadableIntakeFile(name), ui::vbOKOnly | ui::vbCritical);
    }
  }
  if (run.settings.DMFInUse != 0 || run.SinglePerson()) {
    if (!run.pidIndex.Open(s.g_Flx[3]).ok()) {
      return run.Fail("Can't read the participant index " + s.g_Flx[3] + ". Can't continue.", ui::vbOKOnly | ui::vbCritical);
    }
  }
  if (run.settings.DMFInUse != 0 &&
      !run.matchFile.Open(run.data.run.g_DMFFile).ok()) {
    return run.Fail("Error reading DMF file " + run.data.run.g_DMFFile);
  }
  return true;
}

void CloseIntakeSets(RunState& run) {
  for (files::ByteReader& set : run.intake) set = files::ByteReader();
  run.matchFile.Close();
}

/// Stops the run with the walk's message.
bool WalkFailed(RunState& run, const common::SurveyIntakeWalk& walk) {
  return run.Fail(walk.failure(), ui::vbOKOnly | ui::vbCritical);
}

/// The person of an entry just read: the set-up, and for a selected person
/// the iterations.
PersonOutcome TakePerson(RunState& run, const common::IntakeParticipant& entry, bool countOnly) {
  run.person.itemsPosition = entry.itemsPosition;
  run.person.dayItems = {0, entry.days.Day1ItemCount, entry.days.Day2ItemCount};
  const PersonOutcome outcome = SetUpPerson(run, entry.person, entry.days);
  if (outcome != PersonOutcome::kSelected || countOnly) return outcome;
  return RunPersonIterations(run) ? outcome : PersonOutcome::kStop;
}

/// One intake set: every household header and then the person entries it
/// announces; in a single-person run the person's household and entry
/// alone.  False when the run stops.
bool WalkSet(RunState& run, common::SurveyIntakeWalk& walk, int16_t setNumber, int64_t householdAt, int64_t personAt,
             bool countOnly) {
  const files::ByteReader& set = run.intake[static_cast<size_t>(setNumber)];
  run.person.intakeSet = setNumber;
  if (!walk.BeginFile(set)) return WalkFailed(run, walk);
  if (run.SinglePerson()) walk.MoveTo(householdAt);
  common::IntakeHouseholdHeader household;
  common::IntakeParticipant entry;
  for (;;) {
    const common::IntakeRead read = walk.NextHousehold(household);
    if (read == common::IntakeRead::kEnd) return true;
    if (read == common::IntakeRead::kFailed) return WalkFailed(run, walk);
    ++run.period.HouseholdsRead;
    if (!ProgressStep(run)) return false;
    // A single-person run takes its person's entry alone.
    const int16_t entries = run.SinglePerson() ? int16_t{1} : household.PersonCount;
    if (run.SinglePerson()) walk.MoveTo(personAt - 2);
    for (int16_t k = 0; k < entries; ++k) {
      if (Cancelled(run)) return false;
      const common::IntakeRead person = walk.NextEntry(entry);
      if (person == common::IntakeRead::kNoIntake) continue;
      if (person == common::IntakeRead::kFailed) return WalkFailed(run, walk);
      run.person.PersonPID = run.SinglePerson() ? run.PersonId : entry.number;
      run.person.HouseholdId = household.HouseholdId;
      if (TakePerson(run, entry, countOnly) == PersonOutcome::kStop) return false;
    }
    if (run.SinglePerson()) return true;
  }
}

/// The survey's size as the support file states it; a single-person run
/// walks one participant and checks none.
common::StatedSurveySize StatedSize(const RunState& run) {
  if (run.SinglePerson()) return {};
  return common::SurveySizeOfSupportFile(run.data.support.g_LastPIDNHANES);
}

/// What a run needs of every participant: food forms of the lookup file,
/// and a body weight to compute per kilogram with.
common::IntakeNeeds RunNeeds(const RunState& run) { return {run.data.support.g_NRACFF, true}; }

}  // namespace

bool PrepareTreatmentsAndStores(RunState& run) {
  if (!LoadTreatmentRows(run)) return false;
  SorvData& data = run.data;
  if (data.library.g_ContactTimeMode == -1) {
    const TimekeeperRead read =
        ReadTimekeeperFile(AskThrough(run.host), data.run.g_PopAgeLow,
                           data.run.g_PopAgeHigh, data.library.g_ContactTimeMode, data.timekeeper);
    if (!ShowOutcome(run.host, read.outcome)) {
      run.RunStatus = 1;
      return false;
    }
    if (read.notice) ShowMessage(run.host, *read.notice);
  }
  if (run.IsResidential()) {
    // A library record that can draw beyond the single range would carry
    // an infinite or undefined figure into the reports: no pass starts.
    if (!ShowOutcome(run.host, CheckLibraryDraws(data))) {
      run.RunStatus = 1;
      return false;
    }
    // Sized once for the longest period; nothing is allocated per day.
    DimensionResidentialTables(data, run.Engine(), 366, std::max<int16_t>(data.timekeeper.g_TKNSeasons, 1),
                               data.agm.g_NAGXFiles);
    SetSharingCodes(run);
    StartEngineCarryState(data.sizes, run.call);
    if (!LoadValueStores(data.dist, run.Engine().stores)) {
      return run.Fail("Can't read the distribution value files of the treatment libraries. Can't continue.",
                      ui::vbOKOnly | ui::vbCritical);
    }
  }
  if ((run.IsDietary() || run.HasWater()) && !LoadValueStore(data.dist.g_RDFScratchName, run.rdfValues)) {
    run.rdfValues.clear();  // a run whose list has no distribution files writes none
  }
  return true;
}

bool CheckIntakeData(RunState& run) {
  const SupportSettings& s = run.data.support;
  std::vector<std::string> paths;
  for (int i = 1; i <= std::min<int>(s.g_NSetsIntakeData, 4); ++i) {
    paths.push_back(run.data.setup.g_ConsumptionFolder + s.g_Exp4Fl[static_cast<size_t>(i)]);
  }
  const std::string failure =
      common::CheckSurveyIntakeFiles(paths, common::kSorvSupportFileName, false,
                                     common::SurveySizeOfSupportFile(s.g_LastPIDNHANES), RunNeeds(run));
  return failure.empty() || run.Fail(failure, ui::vbOKOnly | ui::vbCritical);
}

bool WalkIntakeData(RunState& run, bool countOnly) {
  run.period.ShownPercent.fill(0);
  if (!OpenIntakeSets(run)) return false;
  int16_t first = run.data.support.g_FirstIntakeSet, last = run.data.support.g_LastIntakeSet;
  int64_t householdAt = 1, personAt = 1;
  if (run.SinglePerson()) {
    const files::Result<files::RecordView> record =
        run.pidIndex.View((static_cast<int64_t>(run.PersonId) - 1) * 18 + 1, common::kPidIndexRecordLength);
    const common::PidIndexRecord index = record.ok() ? common::DecodePidIndexRecord(record.value) : common::PidIndexRecord{};
    if (index.IntakeFileNumber < 1 || index.IntakeFileNumber > 4) {
      CloseIntakeSets(run);
      return run.Fail("Can't locate this individual in the NHANES data base.", ui::vbOKOnly | ui::vbExclamation,
                      "Individual Record Computations");
    }
    first = last = index.IntakeFileNumber;
    householdAt = index.HouseholdPosition;
    personAt = index.PersonPosition;
    // The trace explains the analysis pass alone: a calibration pass before
    // it writes none, so the file holds one complete computation.
    if (!run.calibrating && !run.trace.open) StartTrace(run, index.Seqn);
  }
  common::SurveyIntakeWalk walk(false, StatedSize(run), RunNeeds(run));
  for (int16_t set = first; set <= last; ++set) {
    if (!WalkSet(run, walk, set, householdAt, personAt, countOnly)) {
      CloseIntakeSets(run);
      return false;
    }
  }
  CloseIntakeSets(run);
  if (!walk.Finish()) return WalkFailed(run, walk);
  if (!run.SinglePerson()) {
    run.windows.SetProgressText(ProgressText(run.period.ProgressLabel, 100));
    if (Cancelled(run)) return false;
  }
  return true;
}

}  // namespace calendar
