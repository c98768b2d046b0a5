#include "acute/AcuteData.h"

#include "platform/files/Paths.h"

namespace acute {

// Makes the program folder current; an empty name changes nothing.
void AcuteData::RestoreProgramFolder() const {
  if (!names.g_ProgramFolder.empty()) files::SetCurrentFolder(names.g_ProgramFolder);
}

}  // namespace acute
