// Library tables for tests: sized, every record slot empty.
#pragma once

#include "library/LibraryTables.h"

namespace library {

inline LibraryTables EmptyTables(int16_t kind = kContact, bool embedded = false) {
  LibraryTables t;
  t.g_Embedded = embedded;
  InitTables(t, "9.01");
  SetLibraryKind(t, kind);
  SizeRecordTables(t);
  for (int r = 1; r <= kMaxRecords; ++r) t.g_LibType[r] = kEmpty;
  t.g_LibState = kMaster;
  return t;
}

}  // namespace library
