/*
 * Puts the question through the caller's form and turns OK into true and any other answer into
 * false.
 */
#include "calendar/shell/MissingFile.h"
#include "common/MissingFilePrompt.h"

namespace calendar {

bool AskAgainForMissingFile(ui::Form& form, const std::string& name, const std::string& title) {
  return form.MsgBox(common::MissingFilePrompt(name), ui::vbOKCancel | ui::vbInformation, title) == ui::vbOK;
}

}  // namespace calendar
