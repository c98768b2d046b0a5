// The question the shell's file dialogs ask when the file chosen does not
// exist.
#pragma once

#include <string>

#include "platform/ui/Form.h"

namespace calendar {

/// "Can't find file ..." with OK (back to the dialog) and Cancel, titled
/// `title`; true for OK.
bool AskAgainForMissingFile(ui::Form& form, const std::string& name, const std::string& title);

}  // namespace calendar
