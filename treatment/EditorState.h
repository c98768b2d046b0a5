// The treatment editor's state beside its model: the name tables filled at
// start-up, which file is named and whether it is saved, what the schedule
// and scenario windows edit, and the folders the library import remembers.
// The library manager's module data (project and program folders, version
// text, cumulative table count) is the one set of library::LibraryTables
// that the editor shares with its embedded manager.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace treatment {

inline constexpr const char* kCrLf = "\r\n";  ///< g_CrLf

struct EditorState {
  // Name tables.
  int16_t g_NumPopulations = 6;
  /// Element p - 1 names population p.
  std::array<std::string, 6> g_PopulationNames;
  int16_t g_NumTreatmentTypes = 13;
  std::array<std::string, 14> g_TreatmentTypeNames;  ///< 1..13
  std::array<std::string, 4> g_RouteNames;           ///< 1..3; 0 empty

  // Editor state.
  int16_t g_TreatmentFileNamed = 0;
  std::string g_TreatmentFileName;
  int16_t g_TreatmentSaved = 1;
  /// The model's content text (ContentText) when the file was last opened,
  /// started or saved: a model that differs from it holds changes that the
  /// windows stored and the file does not have.
  std::string savedContent;
  int16_t g_NewFileMode = 0;
  int16_t g_EditingSA = 0;
  int16_t g_EditingPA = 0;
  int16_t g_CurrentRoute = 0;  ///< 0 until a route was chosen
  int16_t g_AdultsIncluded = 0;
  int16_t g_ExitingEditor = 0;

  // The route scenario window.
  int16_t g_CurrentScenario = 1;     ///< the residue scenario on screen
  int16_t g_NumScenariosOnForm = 1;  ///< entries of the scenario selector
  int16_t g_WeekendSetOnForm = 0;    ///< 1 while the contact grid shows the weekend set
  int16_t g_DistTypeLegendShown = 0;  ///< 1 while the legend of distribution types is shown

  /// The route library handed to the embedded library manager.
  std::string g_LibraryFileToEdit;
  /// The folder last typed at a library import's path prompt.
  std::string g_LastLibraryPath;

  /// The population name of p (1..6); "" outside.
  const std::string& PopulationName(int p) const;
  /// The route name of r (1..3); "" outside.
  const std::string& RouteName(int r) const;
};

/// Fills the name tables as the editor's start-up does.
void FillNameTables(EditorState& s);

}  // namespace treatment
