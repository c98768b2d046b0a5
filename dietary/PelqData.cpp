/*
 * Returns to the program folder; an empty folder name changes nothing.
 */
#include "dietary/PelqData.h"

#include "platform/files/Paths.h"

namespace dietary {

void PelqData::RestoreProgramFolder() const {
  if (!startUp.g_ProgramFolder.empty()) files::SetCurrentFolder(startUp.g_ProgramFolder);
}

}  // namespace dietary
