// The acute program's support file "PelqSupport.txt" (data set, data-base
// version, the installation's data files and counts, the standard
// populations) and set-up file "setupPELQNH.txt" (working folders, report
// settings), read at start-up and again before files are opened and at
// every run; and the presence checks of the data files a run opens.
//
// Every failure here is one after which the program ends: without these
// files the program has nothing to work on.  The readers return it with
// its message; the start-up (acute/AcuteStartUp.h) and the run driver show
// it and end.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/EngineOutcome.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"

namespace acute {

using common::EngineOutcome;

/// The set-up file's name as the acute program's messages spell it.
inline constexpr const char* kAcuteSetupFileName = "setupPELQNH.txt";

/// Reads the support file of the current folder into `support` and checks
/// that the data files it names are present.  Fails, ending the program,
/// when the file is absent or damaged (a message naming it) or a data file
/// is missing.
[[nodiscard]] EngineOutcome ReadAcuteSupportSettings(common::SupportFileSettings& support);

/// Reads the set-up file of the current folder into `setup`.  Fails,
/// ending the program, when the file is absent or ends before its ninth
/// item.
[[nodiscard]] EngineOutcome ReadAcuteSetupSettings(common::SetupFileSettings& setup);

/// The engine's own copy of the set-up file, read at every run: items 7
/// and 10 keep only their first character, in upper case.  Fails as at
/// start-up when the file cannot be used.
[[nodiscard]] EngineOutcome ReadRunSetupFile(common::SetupFileSettings& setup);

/// The files a run opens, by slot from 1 (slot 0 unused).
struct RunDataFiles {
  /// 1 commodity master list, 2 food-form master list, 3 the set-up file,
  /// 4 names file, 5 empty, 6 the participant file (data set 0, else empty).
  std::array<std::string, 7> supportList;
  /// Slots g_ConsumptionFirst..g_ConsumptionLast: the intake files of the
  /// run's basis (eating occasions when `eatingOccasion` is not 0).
  std::array<std::string, 5> intakeFiles;
  std::array<int16_t, 5> intakeCounts{};
};

/// At the start of every run: the run's data files and intake files of
/// `support` into `run`.  Fails, ending the program, when a data file or
/// the set-up file is missing.
[[nodiscard]] EngineOutcome CheckSupportFiles(const common::SupportFileSettings& support, int16_t eatingOccasion,
                                              RunDataFiles& run);

}  // namespace acute
