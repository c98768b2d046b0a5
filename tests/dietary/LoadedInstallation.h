// A generated installation read the way the dietary program reads it at
// start-up, for tests of the modules that work on the catalogue.
#pragma once

#include "common/MasterLists.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "dietary/ResidueDataSet.h"
#include "tests/support/TempFolder.h"

namespace dietary {

/// Reads the installation of the current folder in start-up order.
inline files::Status LoadInstallation(common::SupportFileSettings& support, common::Catalogue& catalogue,
                                      ResidueDataSet& data) {
  files::Status status = common::ReadSupportSettings(common::kSupportFileName, support);
  if (status.ok()) status = common::LoadCatalogue(support, catalogue);
  if (status.ok()) SizeResidueTables(support, catalogue, data);
  return status;
}

struct LoadedInstallation {
  explicit LoadedInstallation(int dataSet = 2)
      : folder(dataSet), status(LoadInstallation(support, catalogue, data)) {}

  testing_support::TempInstallation folder;
  common::SupportFileSettings support;
  common::Catalogue catalogue;
  ResidueDataSet data;
  files::Status status;  // declared last: initialised once the tables exist
};

}  // namespace dietary
