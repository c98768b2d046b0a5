#include "common/ProgramFolder.h"

#include "common/SupportFile.h"
#include "platform/files/Paths.h"

namespace common {

void LocateProgramFolder(ui::Form& form, const ProgramFolderQuestion& question) {
  while (!files::FileExists(kSupportFileName)) {
    const std::string answer = form.InputName(question.prompt, "Directory problem", question.defaultAnswer);
    if (answer.empty()) form.End();
    // The drive of a typed folder is the test of a full path on this host.
    if (!files::IsFullPath(answer)) {
      form.MsgBox(question.pathErrorText, question.pathErrorStyle, "Directory path error");
      continue;
    }
    if (!files::SetCurrentFolder(answer).ok()) form.MsgBox("Invalid directory", ui::vbInformation, "Error");
  }
}

}  // namespace common
