/*
 * Settles the program folder at start: one function ends the program when the current folder's
 * name comes back empty, the other keeps asking until the support file is found in the current
 * folder.
 */
#include "common/ProgramFolder.h"

#include "common/SupportFile.h"
#include "platform/files/Paths.h"

namespace common {

std::string CurrentProgramFolder(ui::Host& host) {
  std::string folder = files::CurrentFolder();
  if (folder.empty()) {
    host.MsgBox("The program cannot run in the folder " + files::CurrentFolderShown() +
                    ": its name holds a character outside the Western European character set, so the program could "
                    "not name its own files there. Copy the program folder to a folder whose name holds none, and "
                    "start the program there.",
                ui::vbCritical, "Program folder");
    host.End();
  }
  return folder;
}

void LocateProgramFolder(ui::Form& form, const ProgramFolderQuestion& question) {
  // The test runs again after each answer, so an existing folder without the support file brings
  // the question back.
  while (!files::FileExists(kSupportFileName)) {
    const std::string answer = form.InputName(question.prompt, "Directory problem", question.defaultAnswer);
    if (answer.empty()) form.End();
    // The drive of a typed folder is the test of a full path on this host.
    if (!files::IsFullPath(answer)) {
      form.MsgBox(question.pathErrorText, question.pathErrorStyle, "Directory path error");
      // Asks again without trying to enter the typed folder.
      continue;
    }
    if (!files::SetCurrentFolder(answer).ok()) form.MsgBox("Invalid directory", ui::vbInformation, "Error");
  }
}

}  // namespace common
