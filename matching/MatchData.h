// The data of one run of the matching-file generator, apart from its
// windows: the support and set-up values, the documentation state, the
// engine's flags and where reports go.  Every value lives as long as the
// program; the windows (MatchContext.h) stand beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ReportOutput.h"
#include "common/SorvSupportFile.h"
#include "matching/Cohorts.h"

namespace matching {

/// The title of a message box that names none of its own.
inline constexpr const char* kProgramTitle = "Menumatch";

/// The survey's SEQN range, which the SEQN entry is checked against.
inline constexpr int32_t kFirstSeqn = 21005;
inline constexpr int32_t kLastSeqn = 51623;

/// The support file's values and what the start-up derives from them.
struct GeneratorSupport : common::SorvSupportValues {
  std::vector<int16_t> g_IntakeSetIndex;  ///< [1..g_NSetsIntakeData]; 1..3 set to 1
  std::string g_PidIndexFile;             ///< g_Flx 3
  std::string g_SeqnIndexFile;            ///< g_Flx 4
  /// [1..3]: the category file, the commodity list, the food-form list.
  std::array<std::string, 4> g_ReportLookupFiles;
  /// The two-day participants of the survey, PIDs 1..g_NParticipants: the
  /// support file's last PID (24621 in the full survey).
  int16_t g_NParticipants = 0;
};

/// Folders and version of the start-up.
struct GeneratorFolders {
  std::string g_VersionText;        ///< major "." minor revision: 2, 0, 4 give 2.04
  std::string g_ProgramFolder;      ///< the current folder at start
  std::string g_WorkingFolder;      ///< set-up item 1: where the documentation dialog starts
  std::string g_ConsumptionFolder;  ///< set-up item 2: intake file names are appended to it
};

/// The documentation file and the matching file it names.
struct DocumentationState {
  std::string g_DocFileName;    ///< empty when there is none
  std::string g_MatchFileName;  ///< the ".DMFN" of the documentation
  int16_t g_DocFileOpen = 0;
  int16_t g_MatchFileGenerated = 0;
  int16_t g_DocHasMatchFile = 0;
  std::array<int16_t, kCriteriaBoxes + 1> g_DocCriteriaValues{};  ///< [1..42] as read
};

/// The cohort engine's state between its runs.
struct EngineState {
  int16_t g_CancelRequested = 0;
  std::vector<int16_t> g_CohortSizes;  ///< members of each code, by the last size calculation
  /// The criteria of the last completed size calculation, whose codes
  /// "piddemog.tmp" holds; a generation needs the same.
  CriteriaTable g_SizeCriteria;
};

struct MatchData {
  GeneratorSupport support;
  GeneratorFolders folders;
  DocumentationState doc;
  EngineState engine;
  /// g_ReportKind, g_ReportDestination and g_ReportFileName (the name the
  /// Disk File button chose last: g_ReportSaveName).
  common::ReportOutput output;

  /// Makes the program folder the current folder again, as every file
  /// dialog must when it closes.
  void RestoreProgramFolder() const;
};

}  // namespace matching
