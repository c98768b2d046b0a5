/*
 * Runs one open dialog for a requested kind of file and offers helpers for dealing with the name
 * that comes back. The caller keeps the previous name between attempts, so a repeated pick can
 * propose it again.
 */
#include "calendar/setup/FilePick.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace calendar {

std::optional<std::string> PickFileOnce(AnalysisSetUp& setUp, ui::CommonDialog& dialog,
                                        const FilePickRequest& request, std::string& previous) {
  dialog.SetDialogTitle(request.title);
  dialog.SetFilter(request.filter);
  dialog.SetFilterIndex(1);
  dialog.SetCancelError(true);
  dialog.SetInitDir(request.folder);
  dialog.SetFileName(files::HasExtension(previous, request.extension) ? previous : std::string());
  const bool chosen = dialog.ShowOpen();
  // Done before the cancel test, so that both outcomes leave the program folder current.
  setUp.RestoreProgramFolder();
  // On a cancel the caller's previous name stays unchanged.
  if (!chosen) return std::nullopt;
  previous = dialog.FileName();
  return previous;
}

void SplitAtLastSeparator(const std::string& name, const std::string& defaultFolder, std::string& folder,
                          std::string& bare) {
  const size_t at = name.find_last_of("\\/");
  if (at == std::string::npos) {
    folder = defaultFolder;
    bare = name;
    return;
  }
  folder = name.substr(0, at + 1);
  bare = name.substr(at + 1);
}

std::string MissingPickedFileMessage(const std::string& name) {
  return "Can't find file " + name +
         ".  The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path "
         "name and file name are correctly matched, or press 'Cancel' to return to main menu.";
}

}  // namespace calendar
