// The listing "TempAGM.fil" of a master list of treatment files: its
// documentation, its file date and one line per entry with the link code,
// link percent and the potency factor of each route.
#pragma once

#include <string>

#include "platform/files/FileStatus.h"

namespace calendar {

inline constexpr const char* kAGMListingFile = "TempAGM.fil";

/// The listing's text for the master list `agmFile`, whose last change was
/// at `fileDate`.  The list is read item by item (comma- or line-separated);
/// a list that ends before its marker lists its documentation alone.
std::string ComposeAGMListing(const std::string& agmFile, const std::string& fileDate);

/// Writes the listing of `agmFile` to "TempAGM.fil" in the current folder.
files::Status WriteAGMListing(const std::string& agmFile);

}  // namespace calendar
