// The library manager started on any host with a master library of the
// installation open, as Open Master leaves it.
#pragma once

#include <string>

#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"

namespace library {

/// Starts the program of `cx` with the master at `path` read and open;
/// the reading's status (0: read).
inline int16_t StartWithMaster(ShelvoContext& cx, std::string path) {
  StartShelvo(cx);
  LibraryTables& t = cx.lib;
  SizeRecordTables(t);
  t.g_LibState = kMaster;
  t.g_LibraryFileName = path;
  int16_t status = 0;
  ReadLibraryFile(cx, t.g_LibraryFileName, 0, status);
  t.g_LibOpen = 1;
  return status;
}

}  // namespace library
