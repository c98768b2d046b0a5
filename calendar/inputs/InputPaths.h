// How the calendar program's readers put a folder in front of the names a
// file gives: a name that is a full path (files::IsFullPath) stands as it
// is; any other name gets the folder in front, with no separator added
// (the folders end with theirs).
#pragma once

#include <string>

namespace calendar {

/// The folder part of a name: up to and including its last "\" or "/", or,
/// without one, up to and including its first ":"; "" for a bare name.
std::string FolderOfName(const std::string& name);

/// `name` when it is a full path, else `folder` followed by `name`.
std::string InFolder(const std::string& folder, const std::string& name);

}  // namespace calendar
