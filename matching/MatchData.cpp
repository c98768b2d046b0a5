/*
 * Sets the current folder back to the program folder; a failure is ignored.
 */
#include "matching/MatchData.h"

#include "platform/files/Paths.h"

namespace matching {

void MatchData::RestoreProgramFolder() const { (void)files::SetCurrentFolder(folders.g_ProgramFolder); }

}  // namespace matching
