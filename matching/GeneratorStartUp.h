// The generator's start-up reads: the support file "SorvSupport.txt" (its
// keys up to the fourth lookup file; format: common/SorvSupportFile.h), the
// first items of the calendar program's set-up file "setupsorv.txt", and
// the check that the files they name exist.  Each shows its own message;
// the ones that leave the generator nothing to work with end the program
// (host.End()).
#pragma once

#include <cstdint>
#include <string>

#include "matching/MatchData.h"
#include "platform/ui/Host.h"

namespace matching {

inline constexpr const char* kGeneratorSetupFile = "setupsorv.txt";

/// Reads the support file `path` into `support` (replaced whole) and sets
/// what follows from it: g_IntakeSetIndex, the index and report lookup
/// files and g_NParticipants.  A missing key, a quoted make code, fewer
/// than three data sets, a number that does not fit or a last PID outside
/// 1..32767 gives its message and status 1.
void ReadGeneratorSupportFile(ui::Host& host, const std::string& path, GeneratorSupport& support, int16_t& status);

/// Reads items 1 (working folder) and 2 (consumption folder) of the set-up
/// file in the current folder; item 3, the company name, is not used.  A
/// set-up file that is missing, cannot be read or is damaged in those lines
/// (common/SorvSetupFile.h) ends the program after its message.
void ReadGeneratorSetupFile(ui::Host& host, GeneratorFolders& folders);

/// Lookup files 1 to 4 must be in the current folder, else the program
/// ends after its message; intake files 1 to g_NSetsIntakeData must exist
/// as the consumption folder followed by their names, else one message
/// names them all and `status` becomes 1.
void CheckGeneratorRequiredFiles(ui::Host& host, const MatchData& data, int16_t& status);

}  // namespace matching
