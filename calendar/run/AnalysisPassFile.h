// The analysis pass file "zazi2.tmp" in the program folder, through which
// the run checker of the analysis settings window hands one calendar run
// to the run driver: it is written just before the driver starts, read back
// at the start of the run, and then closed.
//
// Two forms.  The full form carries the whole run; the short form, written
// for a count of the selected population, is the header line followed by
// the population block and nothing else.
//
// The file is text in the platform's print layout (CR LF line ends): a
// number has one blank in front of a value that is not negative and one
// blank after it, singles have at most 7 significant digits, items of a
// line follow each other directly, and three pairs stand in print zones
// (the adjustment flag and the potency, the per-kg and weights flags, the
// two CEC bounds).  The reader takes items in sequence, splitting at
// commas and line ends, a number also at a blank; so the order, the types
// and the conditions under which items are present are what binds:
//   "SORVANE PASS"
//   "analysis name" / dietary Y/N / non-dietary Y/N / "residue file" /
//   direct-water flag / "matching file" / "AGM file" / "report copy" /
//   "plot file" / "CSV file" / device S, P or D / "working folder" /
//   water years [ / "PE1", "PE2" / water option ]          (years not 0)
//   data dump flag [ / "data dump path" ]                  (flag not 0)
//   comment count [ / "comment" per line ] / "program title" /
//   basis R or N / second-adjustment flag, potency (zoned) / version text /
//   type, first, last, weeks / iterations, seed / run-list rows /
//   per-kg, weights (zoned) / minimum applicator age /
//   RfD and NOEL oral, dermal, inhalation / maximum exposure oral, dermal,
//   inhalation, self-calibration / include oral, inhalation, dermal /
//   [ maximum file flag [ / "maximum file" ] ]             (types 8 and 9)
//   population block: males, females, low age, high age / female subgroup /
//     races 1..4 / seasons 1..4 / divisions 1..9 / nursing, non-nursing /
//     population code
//   [ the 20 table maxima on seven lines ]                 (non-dietary Y)
//   "TEST" / residue distribution files n / n statistics rows /
//   [ most EDF files / per run-list row: count, its rows /
//     most CDF files / per row: count, its rows ]          (non-dietary Y)
//   "TEST2" / CEC flag [ / "CEC file" / bound kind / low, high (zoned) ]
//   [ "MODIFIED AGM" / one run-list row per row ]          (rows not 0)
// A statistics row is the eight items of DistributionFileStats in order; a
// run-list row is n ,"treatment file", route , version-7 flag , three
// potencies ,link code, link percent.
//
// Every name and path is written in double quotes, so that a comma or a
// blank in it cannot shift the items after it; a double quote cannot stand
// in such a text and is written as an apostrophe (the reader takes both an
// unquoted and a quoted text).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/inputs/DistributionFiles.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/ScenarioTables.h"
#include "platform/files/FileStatus.h"

namespace calendar {

inline constexpr const char* kAnalysisPassFileName = "zazi2.tmp";
inline constexpr const char* kAnalysisPassHeader = "SORVANE PASS";

/// The most run-list rows, analyst comment lines and residue distribution
/// files a pass file carries.
inline constexpr int16_t kMostRunListRows = 100;
inline constexpr int16_t kMostCommentLines = 10;
inline constexpr int16_t kMostPassRdfFiles = 500;

/// The full form, or the short form of a population count.
enum class PassFileForm { kFull, kShort };

/// The population block (items 35 to 41).  Flags are 0 or 1; arrays are
/// indexed from 1 (entry 0 unused).
struct PassPopulation {
  std::array<int16_t, 3> SelectSex{};       ///< (1) males, (2) females included
  int16_t SelectAgeLow = 0;                 ///< years; both 0: infants
  int16_t SelectAgeHigh = 0;
  int16_t SelectFemaleStatus = 0;           ///< 0..4
  std::array<int16_t, 5> SelectRace{};      ///< 1 Hispanic .. 4 other
  std::array<int16_t, 5> SelectSeason{};    ///< 1 spring .. 4 winter; all 0: all year
  std::array<int16_t, 10> SelectDivision{}; ///< census divisions 1..9
  std::array<int16_t, 3> SelectNursing{};   ///< (1) nursing, (2) non-nursing infants
  int16_t g_PopulationCode = 0;             ///< 1..9
  bool operator==(const PassPopulation&) const = default;
};

/// One run-list row (item 59): a treatment file and one of its routes.
struct PassRunListRow {
  std::string g_RunRUDNames;
  int16_t g_RunRUDRoute = 0;     ///< 1 inhalation, 2 dermal, 3 oral
  int16_t g_RunRUDVersion7 = 0;
  std::array<float, 4> g_RunRUDPotency{};  ///< routes 1..3
  std::string g_AGMLinkCode;
  float g_AGMLinkPercent = 0;
  bool operator==(const PassRunListRow&) const = default;
};

/// Every item of the full form, named as the driver keeps it.  Items that
/// the file holds only under a condition keep their values here whatever
/// the condition; the writer writes them when the condition holds, and the
/// reader leaves them as they were when it does not.
struct AnalysisPass {
  std::string g_AnalysisName;
  std::string g_DietaryYN = "N";
  std::string g_NonDietaryYN = "N";
  std::string g_ResidueFile;
  int16_t g_DMFDirectWater = 0;
  std::string g_DMFFile;
  std::string g_AGMFileRun;
  std::string ReportFileName;
  std::string PlotFileName;
  std::string CSVFileName;
  std::string OutputDevice = "S";
  std::string g_WorkingFolder;
  int16_t g_NWaterYears = 0;
  std::string g_PE1File;
  std::string g_PE2File;
  int16_t g_PEWaterOption = 0;
  int16_t DataDumpOn = 0;
  std::string DataDumpPath;
  int16_t g_NCommentLines = 0;
  std::vector<std::string> comments;  ///< lines 1..g_NCommentLines at 0..
  std::string g_ProgramTitle;
  std::string g_ToxBasis = "R";
  int16_t g_UseSecondAdjustment = 0;
  float g_DietaryPotency = 1;
  std::string g_VersionText;
  int16_t g_AnalysisType = 1;
  int16_t g_FirstDayWeek = 1;
  int16_t g_LastDayWeek = 1;
  int16_t g_WeeksCombined = 1;
  int16_t g_Iterations = 1;
  int16_t g_Seed = 0;
  int16_t g_NAGMEntries = 0;
  int16_t g_PerBodyWeight = 0;
  int16_t g_UseStatWeights = 0;
  int16_t g_MinApplicatorAge = 0;
  float g_RfDOral = 0, g_NOELOral = 0, g_RfDDermal = 0, g_NOELDermal = 0, g_RfDInhalation = 0, g_NOELInhalation = 0;
  float g_MaxExpOral = 0, g_MaxExpDermal = 0, g_MaxExpInhalation = 0;
  int16_t SelfCalibrate = 0;
  int16_t IncludeOral = 0, IncludeInhalation = 0, IncludeDermal = 0;
  int16_t MaxFileOn = 0;     ///< types 8 and 9
  std::string MaxFilePath;
  PassPopulation population;
  /// Items 42 to 48 and the most EDF and CDF files (items 52, 54); the
  /// checker's own week-row maximum is not carried.
  ScenarioTableSizes sizes;
  int16_t g_NRDLs = 0;
  std::vector<DistributionFileStats> rdf;        ///< files 1..g_NRDLs at 0..
  /// Per run-list row 1..g_NAGMEntries (at 0..): its EDF and CDF rows.
  std::vector<std::vector<DistributionFileStats>> edf;
  std::vector<std::vector<DistributionFileStats>> cdf;
  int16_t CECPass = 0;       ///< 0 or 1 as written
  std::string CECFileName;
  int16_t CECBoundKind = 0;
  float CECLow = 0;          ///< kind 1: exposure bounds; kind 2: percentiles, as entered
  float CECHigh = 0;
  std::vector<PassRunListRow> rows;  ///< rows 1..g_NAGMEntries at 0..
  bool operator==(const AnalysisPass&) const = default;
};

/// The text of the form.  A text that would break the layout (a line break
/// in any text; a comment count, a row count or a table count that does
/// not match its lines; a count beyond its table) gives a status that names
/// it and no text.
files::Result<std::string> ComposeAnalysisPassFile(const AnalysisPass& pass, PassFileForm form);
/// Writes the form to `fileName`, whole or not at all.
files::Status WriteAnalysisPassFile(const AnalysisPass& pass, PassFileForm form,
                                    const std::string& fileName = kAnalysisPassFileName);

/// What a read found wrong: empty text when the read succeeded.  The
/// message is the one the driver shows before it ends the run.
struct PassFileFailure {
  InputMessage message;
  bool failed() const { return !message.text.empty(); }
};

/// Reads the form from `text` into `pass`.  `titleSuffix` is the support
/// file's title suffix ("-VIVU") of the messages.  Items read before a
/// failure stay in `pass`.  Fails, with the message the run shows, on a
/// wrong header (also for a file that ends early, holds an item that is no
/// number where a number stands, or a count beyond its table), a wrong
/// "TEST" or "TEST2" marker, a bound kind other than 1 or 2 ("Error @ 11"),
/// or a wrong "MODIFIED AGM" marker.
PassFileFailure ReadAnalysisPassText(const std::string& text, PassFileForm form, const std::string& titleSuffix,
                                     AnalysisPass& pass);
/// The same on the named file; a file that cannot be read fails as a wrong
/// header does.
PassFileFailure ReadAnalysisPassFile(const std::string& fileName, PassFileForm form, const std::string& titleSuffix,
                                     AnalysisPass& pass);

}  // namespace calendar
