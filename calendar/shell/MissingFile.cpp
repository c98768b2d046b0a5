#include "calendar/shell/MissingFile.h"

namespace calendar {

bool AskAgainForMissingFile(ui::Form& form, const std::string& name, const std::string& title) {
  return form.MsgBox("Can't find file " + name +
                         ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure "
                         "that the path name and file name are correctly matched, or press 'Cancel' to return to "
                         "main menu.",
                     ui::vbOKCancel | ui::vbInformation, title) == ui::vbOK;
}

}  // namespace calendar
