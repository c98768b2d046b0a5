/*
 * Stores the settings of a file dialog and runs the dialog through the host. Show copies the
 * properties into a request, has the host ask for a file to open or save, and writes the answer
 * back into the same properties, where the caller reads it. An accepted file name and filter
 * therefore become the starting point of the next call, unless the program sets them anew.
 */
#include "platform/ui/CommonDialog.h"

#include "platform/ui/Host.h"

namespace ui {

const std::string& CommonDialog::DialogTitle() const {
  EnsureLoaded();
  return p_.title;
}
void CommonDialog::SetDialogTitle(std::string_view title) { EnsureLoaded(); p_.title = std::string(title); }

const std::string& CommonDialog::Filter() const {
  EnsureLoaded();
  return p_.filter;
}
void CommonDialog::SetFilter(std::string_view filter) { EnsureLoaded(); p_.filter = std::string(filter); }

int16_t CommonDialog::FilterIndex() const {
  EnsureLoaded();
  return p_.filterIndex;
}
void CommonDialog::SetFilterIndex(int16_t index) { EnsureLoaded(); p_.filterIndex = index; }

const std::string& CommonDialog::InitDir() const {
  EnsureLoaded();
  return p_.initDir;
}
void CommonDialog::SetInitDir(std::string_view folder) { EnsureLoaded(); p_.initDir = std::string(folder); }

const std::string& CommonDialog::FileName() const {
  EnsureLoaded();
  return p_.fileName;
}
void CommonDialog::SetFileName(std::string_view name) { EnsureLoaded(); p_.fileName = std::string(name); }

const std::string& CommonDialog::FileTitle() const {
  EnsureLoaded();
  return p_.fileTitle;
}

int32_t CommonDialog::Flags() const {
  EnsureLoaded();
  return p_.flags;
}
void CommonDialog::SetFlags(int32_t flags) { EnsureLoaded(); p_.flags = flags; }

bool CommonDialog::CancelError() const {
  EnsureLoaded();
  return p_.cancelError;
}
void CommonDialog::SetCancelError(bool cancelError) { EnsureLoaded(); p_.cancelError = cancelError; }

bool CommonDialog::ShowOpen() { return Show(false); }

bool CommonDialog::ShowSave() { return Show(true); }

bool CommonDialog::Show(bool save) {
  EnsureLoaded();
  FileDialogRequest request;
  request.title = p_.title;
  request.filter = p_.filter;
  // An index of 0 or below goes out as 1; the stored property itself is not corrected here.
  request.filterIndex = p_.filterIndex < 1 ? int16_t{1} : p_.filterIndex;
  request.initialFolder = p_.initDir;
  request.fileName = p_.fileName;
  // The host gets these flags as separate bools; other bits set in Flags stay in the property and
  // are not passed on.
  request.overwritePrompt = (p_.flags & cdlOFNOverwritePrompt) != 0;
  request.fileMustExist = (p_.flags & cdlOFNFileMustExist) != 0;
  request.pathMustExist = (p_.flags & cdlOFNPathMustExist) != 0;
  request.readOnly = (p_.flags & cdlOFNReadOnly) != 0;
  request.hideReadOnly = (p_.flags & cdlOFNHideReadOnly) != 0;
  FileDialogResult result = save ? host().ShowSave(request) : host().ShowOpen(request);
  // Leaving before the write-back keeps the earlier file name and filter, so the caller must go by
  // the false result, not by an empty FileName.
  if (result.cancelled) return false;
  p_.fileName = result.fileName;
  p_.fileTitle = result.fileTitle;
  p_.filterIndex = result.filterIndex;
  // Only the read-only bit follows the person's choice; the inverted mask clears it and keeps the
  // rest.
  p_.flags = result.readOnly ? (p_.flags | cdlOFNReadOnly) : (p_.flags & ~cdlOFNReadOnly);
  return true;
}

void CommonDialog::ResetProperties() {
  p_ = Props{};
  common_.visible = false;  // never shown on the form
  common_.tabStop = false;
}

// `other` must be a CommonDialog, as the cast is unchecked; the last chosen file is copied with
// the settings.
void CommonDialog::CopyProperties(const Control& other) {
  p_ = static_cast<const CommonDialog&>(other).p_;
}

}  // namespace ui
