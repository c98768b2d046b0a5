// A generated installation with its support file and catalogue read the way
// the programs read them at start-up, for tests of what works on them.
#pragma once

#include "common/MasterLists.h"
#include "common/SupportFile.h"
#include "tests/support/TempFolder.h"

namespace common {

struct LoadedCatalogue {
  explicit LoadedCatalogue(int dataSet = 2) : folder(dataSet), status(Load()) {}

  testing_support::TempInstallation folder;
  SupportFileSettings support;
  Catalogue catalogue;
  files::Status status;  // declared last: initialised once the tables exist

 private:
  files::Status Load() {
    files::Status read = ReadSupportSettings(kSupportFileName, support);
    return read.ok() ? LoadCatalogue(support, catalogue) : read;
  }
};

}  // namespace common
