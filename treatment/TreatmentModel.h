// The treatment scenario held in memory: the general settings, the self-
// and professional-application schedules with their day-of-week and
// first-week tables, the data of the three exposure routes, and the two
// library tables that hold the contact and residue subset libraries loaded
// last.  Every window of the editor, the file reader and writer and the
// listing work on this one model.
//
// Tables are indexed as the editor's windows count: from 1 (element 0 is
// unused unless a table says otherwise), at their fixed limits.  Where the
// self- and professional-application data are twins they are one table
// indexed by the application kind (kSA, kPA): g_Schedules[kSA].AppsN is the
// self-application N of each schedule, g_NumAssigned[kPA] the count of PA
// schedules assigned to each scenario.  Probabilities are fractions of 1,
// except the percents of households treated and the hand-to-mouth percents.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace treatment {

// Application kinds.
inline constexpr int16_t kSA = 1;
inline constexpr int16_t kPA = 2;
// Exposure routes.
inline constexpr int16_t kInhalation = 1;
inline constexpr int16_t kDermal = 2;
inline constexpr int16_t kOral = 3;
// Post-application modes of a residue scenario.
inline constexpr int16_t kModeThroughDays = 3;
inline constexpr int16_t kModeDegradation = 4;

// Limits.
inline constexpr int kRoutes = 3;
inline constexpr int kDocLines = 10;
inline constexpr int kRegions = 9;
inline constexpr int kMaxPopulations = 6;
inline constexpr int kMaxSchedules = 20;        ///< g_MaxSASchedules, g_MaxPASchedules
inline constexpr int kMaxApplications = 52;     ///< N of a schedule; follow-on slots
inline constexpr int kWeeks = 52;
inline constexpr int kDays = 7;
inline constexpr int kContactSets = 2;
inline constexpr int kMaxContactPeriods = 5;    ///< g_MaxContactPeriods
inline constexpr int kMaxResidueScenarios = 40; ///< g_MaxResidueScenarios
inline constexpr int kMaxDayRows = 101;         ///< g_MaxDayRows, g_MaxResidueRows
inline constexpr int kMaxLibRecords = 1000;     ///< g_MaxContactLibRecords, g_MaxResidueLibRecords
inline constexpr int kMaxParams = 3;            ///< g_MaxParams
inline constexpr int kMaxCumPairs = 20;         ///< g_MaxCumPairs
inline constexpr int kMaxOldCumDists = 100;     ///< g_MaxOldCumDists

/// The schedules of one application kind (g_SAModel ... g_SADayProb for
/// kSA, their PA twins for kPA) and the kind's own columns of the by-kind
/// tables (g_AppTimeUnits, g_SameWeekday, g_WeekTable...).
struct ApplicationSchedules {
  int16_t Model = 0;         ///< 1 regular intervals, 2 seasonal or irregular
  int16_t NumSchedules = 0;  ///< schedules in use
  std::array<int16_t, kMaxSchedules + 1> AppsN{};  ///< by schedule number; 0 = not in use
  std::array<float, kMaxSchedules + 1> SchedProb{};
  std::array<std::string, kMaxSchedules + 1> SchedName;
  /// [d][j]: model 2, the interval before application j (2..N).
  std::array<std::array<int16_t, kMaxApplications + 1>, kMaxSchedules + 1> FollowOn{};
  std::array<float, kDays + 1> DayProb{};  ///< Sunday (1) to Saturday (7)
  int16_t AppTimeUnits = 0;  ///< model-2 interval unit: 1 days, 2 weeks
  int16_t SameWeekday = 0;
  int16_t WeekTableRows = 0;  ///< 0 = every week equally likely
  std::array<int16_t, kWeeks + 1> WeekTableThru{};
  std::array<float, kWeeks + 1> WeekTableCumPct{};
};

/// One library table: the contact (g_ConLib...) or residue (g_ResLib...)
/// subset library loaded last.  Rows run from 1 to Count in file order.
struct LibraryTable {
  int16_t Count = 0;   ///< rows loaded; 0 = no library loaded
  int16_t MaxRec = 0;  ///< highest record number read
  std::vector<int16_t> RecNo;                          ///< by row
  std::array<int16_t, kMaxLibRecords + 1> RowOfRec{};  ///< by record number; 0 = none
  std::vector<int16_t> Type;                           ///< by row
  std::vector<std::array<float, kMaxParams + 1>> Param;  ///< [row][1..3]
  std::vector<std::string> Desc;
  std::vector<std::string> FileName;
  /// [table][pair], tables 1..g_NumCumDists, pairs 1..20.
  std::vector<std::array<float, kMaxCumPairs + 1>> CumPct;
  std::vector<std::array<float, kMaxCumPairs + 1>> CumAmt;

  /// Sizes the row tables for `rows` rows and the cumulative tables for
  /// `cumTables` tables (none when 0), emptied; the row-of-record map is
  /// emptied too.  Count and MaxRec are left as they are.
  void Size(int rows, int cumTables);
  /// No library: no row, and no record number is one of the table's.
  void Forget();
};

struct TreatmentModel {
  // General settings.
  std::array<std::string, kDocLines + 1> g_DocLines;
  std::string g_TreatmentType;
  std::array<float, kRegions + 1> g_TreatProb{};  ///< 0 United States, 1..9 the regions
  std::array<int16_t, kMaxPopulations + 1> g_PopIncluded{};
  float g_ProbSelfApp = 0;
  std::string g_TreatmentChemical;
  std::string g_Comment;
  std::string g_TreatmentSavedDateTime;
  float g_TreatmentFileVersion = 0;
  std::array<int16_t, kRoutes + 1> g_RouteDone{};
  std::array<int16_t, kRoutes + 1> g_ContactNormalized{};

  // Application schedules, by kind.
  std::array<ApplicationSchedules, 3> g_Schedules;

  // Per route.
  std::array<std::string, kRoutes + 1> g_ContactLibFile;
  std::array<std::string, kRoutes + 1> g_ResidueLibFile;
  std::array<int16_t, kRoutes + 1> g_ContactWeekMode{};
  /// [r][set]
  std::array<std::array<int16_t, kContactSets + 1>, kRoutes + 1> g_NumContactPeriods{};
  /// [r][set][period]
  std::array<std::array<std::array<int16_t, kMaxContactPeriods + 1>, kContactSets + 1>, kRoutes + 1>
      g_ContactThruWeek{};
  /// [r][set][p][period]
  std::array<std::array<std::array<std::array<int16_t, kMaxContactPeriods + 1>, kMaxPopulations + 1>,
                        kContactSets + 1>,
             kRoutes + 1>
      g_ContactIndex{};
  /// [r][set][period]
  std::array<std::array<std::array<int16_t, kMaxContactPeriods + 1>, kContactSets + 1>, kRoutes + 1>
      g_ApplicatorContactIndex{};
  std::array<int16_t, kRoutes + 1> g_NumResidueScenarios{};

  // Per route and scenario: [r][s].
  template <typename T>
  using ByScenario = std::array<std::array<T, kMaxResidueScenarios + 1>, kRoutes + 1>;
  ByScenario<int16_t> g_PostAppMode{};
  /// [kind][r][s]: g_NumSAAssigned, g_NumPAAssigned.
  std::array<ByScenario<int16_t>, 3> g_NumAssigned{};
  /// [kind][r][s][k]: g_SAAssigned, g_PAAssigned; -1 in entry 1 = all.
  std::array<ByScenario<std::array<int16_t, kMaxSchedules + 1>>, 3> g_Assigned{};
  ByScenario<int16_t> g_MaxPersistDays{};
  ByScenario<int16_t> g_ApplicatorResidueIndex{};
  ByScenario<int16_t> g_NumThroughDayRows{};
  ByScenario<std::array<int16_t, kMaxDayRows + 1>> g_ThroughDay{};
  /// [r][s][p][row]
  ByScenario<std::array<std::array<int16_t, kMaxDayRows + 1>, kMaxPopulations + 1>> g_ResidueIndex{};
  /// [r][s][p]
  ByScenario<std::array<float, kMaxPopulations + 1>> g_DegradParam{};
  std::array<int16_t, kMaxResidueScenarios + 1> g_ScenarioModeOnForm{};

  // Hand-to-mouth of the dermal route, by population.
  std::array<float, kMaxPopulations + 1> g_HtMPercent{};
  std::array<int16_t, kMaxPopulations + 1> g_HtMIndex{};

  // Library tables.
  LibraryTable g_ConLib;
  LibraryTable g_ResLib;
  int16_t g_LastLibRecordRead = 0;

  // Cumulative distributions of files older than version 7, by number n.
  int16_t g_OldCumDistCount = 0;
  std::array<int16_t, kMaxOldCumDists + 1> g_OldCumDistPairs{};
  std::array<std::array<float, kMaxCumPairs + 1>, kMaxOldCumDists + 1> g_OldCumDistPct{};
  std::array<std::array<float, kMaxCumPairs + 1>, kMaxOldCumDists + 1> g_OldCumDistAmt{};
  std::array<std::string, kMaxOldCumDists + 1> g_OldCumDistDesc;

  // Values of files older than version 7.
  int16_t g_OldFileRoute = 0;
  int16_t g_OldConLibCount = 0;
  int16_t g_OldResLibCount = 0;

  int16_t g_NumPopulationsDim = 0;

  /// The contact (library::kContact) or residue table.
  LibraryTable& Library(int16_t kind) { return kind == 2 ? g_ResLib : g_ConLib; }
  const LibraryTable& Library(int16_t kind) const { return kind == 2 ? g_ResLib : g_ConLib; }
};

/// Empties the whole model and sizes its tables for `numPopulations`
/// populations (kept in g_NumPopulationsDim).  Kept: the library tables'
/// cumulative pairs, the highest and last record numbers read, and the
/// open file's date-and-time line and version.  The editor state
/// (including g_LibraryFileToEdit, which the editor empties itself) is not
/// the model's.
void InitTreatmentModel(TreatmentModel& m, int16_t numPopulations);

/// Copies route r's data from one model to another: its done flag, library
/// names, contact sets and residue scenarios with their schedule lists, and
/// for the dermal route the hand-to-mouth values.  Nothing for r outside
/// 1..3.
void CopyRoute(const TreatmentModel& from, TreatmentModel& to, int16_t r);

/// The number of schedule numbers 1..20 of the kind whose N is not 0.
int16_t SchedulesInUse(const ApplicationSchedules& s);

}  // namespace treatment
