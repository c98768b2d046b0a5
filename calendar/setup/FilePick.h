// One attempt of the set-up's file picks: an open dialog with its title,
// filter and start folder, proposing the previous attempt's name when it
// has the pick's extension, and the program folder made current again
// afterwards, whatever the outcome.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;

struct FilePickRequest {
  std::string title;
  std::string filter;
  std::string extension;  ///< ".R08": the previous name is proposed when it ends so in any case
  std::string folder;     ///< start folder
};

/// The chosen name, or nullopt when the person cancelled.  `previous` is
/// the name of the last attempt, updated to this one's.
std::optional<std::string> PickFileOnce(AnalysisSetUp& setUp, ui::CommonDialog& dialog,
                                        const FilePickRequest& request, std::string& previous);

/// The name split at its last folder separator: the folder with that
/// separator, and the rest.  A name without one gives `defaultFolder` and
/// the whole name.
void SplitAtLastSeparator(const std::string& name, const std::string& defaultFolder, std::string& folder,
                          std::string& bare);

/// The "Path error" question after a pick that names no file.
std::string MissingPickedFileMessage(const std::string& name);

}  // namespace calendar
