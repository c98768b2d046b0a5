/*
 * Makes the program folder current again, or does nothing while its name is empty.
 */
#include "chronic/ChronicData.h"

#include "platform/files/Paths.h"

namespace chronic {

void ChronicData::RestoreProgramFolder() const {
  if (!startUp.g_ProgramFolder.empty()) files::SetCurrentFolder(startUp.g_ProgramFolder);
}

}  // namespace chronic
