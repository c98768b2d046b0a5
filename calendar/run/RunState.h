// The work values of one calendar run (one call of RunExposureAnalysis),
// shared by the steps of the run driver: the run's settings and tables, the
// period being computed, the person in hand and the current person-iteration,
// and the files the run holds open.  Every table of a person-iteration is
// sized once per period and cleared in place, so the loops over persons,
// iterations and days allocate nothing after the first person.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/run/EngineState.h"
#include "calendar/run/ExposureTallies.h"
#include "calendar/run/PopulationSelection.h"
#include "calendar/run/ReportColumns.h"
#include "calendar/residential/Appexpos.h"
#include "calendar/run/RunResidueTables.h"
#include "calendar/run/RunSettings.h"
#include "calendar/run/RunWindows.h"
#include "calendar/run/ShowMessage.h"
#include "common/DietaryMatchFile.h"
#include "platform/files/ByteReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/Host.h"

namespace calendar {

/// The kept food items of the survey days of the person in hand, days 1..2.
struct SurveyDayItems {
  std::array<std::vector<int16_t>, 3> FoodForm;
  std::array<std::vector<float>, 3> Amount;
  std::array<int16_t, 3> Count{};
  std::array<int16_t, 3> PEWaterCount{};
  /// The person's own direct water per own survey day: (d, 1) all sources
  /// or tap, (d, 2) bottled.
  std::array<std::array<float, 3>, 3> OwnDirectWater{};
  /// Room for `items` kept items on day d (grown, never shrunk).
  void Reserve(int d, size_t items) {
    if (FoodForm[d].size() < items) {
      FoodForm[d].resize(items);
      Amount[d].resize(items);
    }
  }
};

/// The person in hand.
struct PersonState {
  int32_t PersonPID = 0;
  int32_t HouseholdId = 0;
  int16_t PersonAge = 0;
  std::array<int16_t, 8> PersonKeys{};  ///< 1..7
  int16_t RudAgeGroup = 0;
  int16_t ApplicatorAgeReached = 0;
  int32_t PersonWeight = 1;
  int16_t TKAgeGroup = 0;
  int16_t Iteration = 0;
  int16_t WaterYearIndex = 0;
  int16_t ContactTimeSecondPass = 0;
  /// Where the person's own food items start, in which intake set, and the
  /// item counts of the two survey days.
  int16_t intakeSet = 0;
  int64_t itemsPosition = 0;
  std::array<int16_t, 3> dayItems{};
  /// The person's matching-file day entries, days 1..365.
  common::DietaryMatchRecord match;
};

/// The tables of one person-iteration.
struct PersonIteration {
  int16_t DietaryUser = 0;
  int16_t ResidentialEvent = 0;
  int16_t PersonIsApplicator = 0;
  int16_t SurveyDayUsed = 0;
  float PeriodDietarySum = 0;
  float PeriodWaterSum = 0;
  /// Day values 1..N before potency (entry 0 unused).
  std::vector<float> DailyDietary;
  std::vector<float> DailyWater;
  /// (group 0..1, route 0..3, day 0..N), day fastest.
  std::vector<float> DailyResidential;
  /// (row 0..g_NAGMEntries, column 0..6) and (row, column, day 0..N).
  std::vector<float> AgmSourceExposure;
  std::vector<float> DailySourceExposure;
  /// (0, g) drawn flag and (1, g) residue of water group g.
  std::vector<float> WaterGroupDrawn;
  std::vector<float> WaterGroupResidue;
  SeriesTable<float> PersonPeriodExposure{};
  std::array<int16_t, 5> QuarterDietaryFlag{};
  std::array<int16_t, 5> QuarterResidentialFlag{};
  /// Types 8 and 9: the day totals, the window sums and the maximum.
  std::vector<float> DailyTotal;
  std::vector<float> WindowSum;
  int16_t MaxDayIndex = 1;
  int16_t MaxWindowEnd = 0;
  /// Types 8 and 9: dietary and water values of the maximum before the
  /// division by body weight.
  float MaxDietary = 0;
  float MaxWater = 0;
  std::array<float, 3> AggregateRiskIndex{};
  bool riskIndexFormed = false;

  int16_t days = 0;
  int16_t rows = 0;
  float& Residential(int g, int k, int d) { return DailyResidential[(static_cast<size_t>(g) * 4 + k) * (days + 1u) + d]; }
  float Residential(int g, int k, int d) const {
    return DailyResidential[(static_cast<size_t>(g) * 4 + k) * (days + 1u) + d];
  }
  float& Source(int n, int c) { return AgmSourceExposure[static_cast<size_t>(n) * kColumns + c]; }
  float Source(int n, int c) const { return AgmSourceExposure[static_cast<size_t>(n) * kColumns + c]; }
  float& DailySource(int n, int c, int d) {
    return DailySourceExposure[(static_cast<size_t>(n) * kColumns + c) * (days + 1u) + d];
  }
};

/// The period being computed.
struct PeriodState {
  int16_t PeriodDays = 1;
  int16_t PeriodFirstDay = 0;
  int16_t SeriesIndex = 0;
  std::string ProgressLabel;
  double UserWeightSum = 0;
  double UserCount = 0;
  int32_t HouseholdsRead = 0;
  std::array<int16_t, 101> ShownPercent{};
  std::array<int16_t, 366> QuarterOfDay{};
  std::array<int16_t, 5> QuarterDays{};
  CalibrationMaxima CalibrationDailyMax{};
};

/// A text file of the run, written in pieces and replacing its target when
/// it is closed.
struct RunTextFile {
  files::PrintWriter out;
  bool open = false;
  std::string name;  ///< as created
  FailedOutput whenFailed = FailedOutput::kRemoved;  ///< a user's file is kept
  files::Status Create(const std::string& fileName, FailedOutput old = FailedOutput::kRemoved) {
    out = files::PrintWriter();
    open = true;
    name = fileName;
    whenFailed = old;
    return out.Open(fileName);
  }
  files::Status Close() {
    if (!open) return {};
    open = false;
    return out.Commit();
  }
};


struct RunState {
  RunState(ui::Host& h, SorvData& d) : host(h), data(d) {}

  ui::Host& host;
  SorvData& data;
  RunWindows windows;

  // ---- arguments
  int32_t PersonId = 0;
  int16_t TargetIteration = 0;
  int16_t RunMode = 0;
  int16_t RunStatus = 0;

  // ---- run start
  RunSettings settings;
  PopulationTables population;
  SeriesColumns columns;
  SummaryLevels SummaryLevelIndex{};
  std::array<float, 17> PercentLevels{};
  RunResidueTables residues;
  ExposureTallies tallies;

  // ---- run control
  int16_t CECRecordsOpen = 0;
  int16_t CSVSummaryState = 0;
  std::array<int16_t, 2> g_PeriodFlags{};
  /// Routes 1..3 that some run row exposes: its own route, and the oral
  /// route for a dermal row with hand-to-mouth values.  They decide the
  /// route rows of the data dump and the route sections of the quarterly
  /// report.
  std::array<int16_t, 4> RunRoutePresent{};
  int16_t ApplicatorPossible = 0;
  std::vector<int16_t> RunFileRowCount;
  /// The engine's state and the arguments of its person-day calls, whose
  /// kept members carry from call to call.
  EngineState engine;
  AppexposArgs call;
  int16_t SavedIterations = 0;
  int16_t SavedCECPass = 0;
  bool calibrating = false;
  /// The copies to the user's files that the run end made (the first pass
  /// of a percentile-bounded CEC run makes them for the second).
  struct DeliveredFiles {
    bool report = false;
    bool plot = false;
    bool maximum = false;
  } delivered;
  int16_t ReportLineCount = 0;

  // ---- period, person, person-iteration
  PeriodState period;
  PersonState person;
  PersonIteration it;
  SurveyDayItems items;
  SeriesTable<float> SeriesMeans{};
  SeriesTable<std::string> SeriesLabels;

  // ---- inputs held in memory for the loops
  std::array<files::ByteReader, 5> intake;  ///< intake data sets 1..4
  files::ByteReader pidIndex;               ///< lookup file 3
  common::DietaryMatchFileReader matchFile;  ///< the dietary matching file
  std::vector<float> waterValues;           ///< the daily series, record r at r - 1
  std::vector<float> rdfValues;             ///< "temprdf.ran", record r at r - 1

  // ---- files written
  RunTextFile report;    ///< "sorvrept.tmp"
  RunTextFile perPerson; ///< the maximum file, the data dump or the quarterly maxima
  RunTextFile cec;       ///< "SorvCEC.tmp"
  RunTextFile csvSummary;
  RunTextFile csvRisk;
  RunTextFile trace;     ///< "PidTemp.txt"
  int32_t traceParticipant = 0;  ///< the survey participant number of its header

  EngineState& Engine() { return engine; }
  bool IsDietary() const { return data.run.g_DietaryYN == "Y"; }
  bool IsResidential() const { return data.run.g_NonDietaryYN == "Y"; }
  bool HasWater() const { return data.run.g_NWaterYears > 0; }
  bool SinglePerson() const { return PersonId != 0; }
  int16_t Type() const { return data.run.g_AnalysisType; }
  /// Whether the person-iteration keeps its values day by day: the types
  /// that look at single days (8, 9, 10) and a run with a data dump.
  bool KeepsDays() const { return Type() >= 8 || settings.DataDumpOn != 0; }

  /// Closes the file.  A write that failed stops the run: the message names
  /// the file (OutputWritten), RunStatus becomes 1 and false is returned.
  bool CloseOutput(RunTextFile& file) {
    if (!file.open) return true;
    if (OutputWritten(host, file.name, file.Close(), file.whenFailed)) return true;
    RunStatus = 1;
    return false;
  }
  /// The same for a file written whole.
  bool Written(const std::string& name, const files::Status& written) {
    if (OutputWritten(host, name, written)) return true;
    RunStatus = 1;
    return false;
  }

  /// Shows an internal check's text alone with an OK button and marks the
  /// run as failed.  Returns false, for `return Fail(...)`.
  bool Fail(const std::string& text, int style = 0, const std::string& title = "") {
    host.MsgBox(text, style, title);
    RunStatus = 1;
    return false;
  }
};

}  // namespace calendar
