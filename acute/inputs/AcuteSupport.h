// The acute program's support file "PelqSupport.txt" (data set, data-base
// version, the installation's data files and counts, the standard
// populations) and set-up file "setupPELQNH.txt" (working folders, report
// settings), read at start-up and again before files are opened and at
// every run; and the presence checks of the data files a run opens.
//
// Every failure here ends the program after its message: without these
// files the program has nothing to work on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/SetupFile.h"

namespace acute {

class AcuteContext;
struct AcuteData;

/// The set-up file's name as the acute program's messages spell it.
inline constexpr const char* kAcuteSetupFileName = "setupPELQNH.txt";

/// At start-up, with the program folder current: reads the support file
/// into context.support, checks that the data files it names are present,
/// then ReadAcuteSetupFile.  Ends the program when the support file is
/// absent or damaged (a message naming it) or a data file is missing.
void ReadAcuteSupportFile(AcuteContext& context);

/// Ends the program when the set-up file is absent or ends before its
/// ninth item; otherwise reads it into context.setup.
void ReadAcuteSetupFile(AcuteContext& context);

/// Before a residue file, a batch file or a report is opened or saved: asks
/// for the program folder until the set-up file is in the current folder (a
/// blank answer ends the program), makes it g_ProgramFolder and re-reads the
/// set-up file but for its lines per page and percentile order, which keep
/// their start-up values; shows the residue folder in the main window.
void LocateSetupFile(AcuteContext& context);

/// The engine's own copy of the set-up file, read at every run: items 7
/// and 10 keep only their first character, in upper case.  Ends the program
/// as at start-up when the file cannot be used.
common::SetupFileSettings ReadRunSetupFile(AcuteContext& context);

/// The files a run opens, by slot from 1 (slot 0 unused).
struct RunDataFiles {
  /// 1 commodity master list, 2 food-form master list, 3 the set-up file,
  /// 4 names file, 5 empty, 6 the participant file (data set 0, else empty).
  std::array<std::string, 7> supportList;
  /// Slots g_ConsumptionFirst..g_ConsumptionLast: the intake files of the
  /// run's basis (eating occasions when g_EatingOccasion is not 0).
  std::array<std::string, 5> intakeFiles;
  std::array<int16_t, 5> intakeCounts{};
};

/// At the start of every run: the run's data files and intake files; ends
/// the program when a data file or the set-up file is missing.
RunDataFiles CheckSupportFiles(AcuteContext& context);

}  // namespace acute
