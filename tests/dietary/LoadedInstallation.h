// A generated installation read the way the dietary program reads it at
// start-up, for tests of the modules that work on the catalogue.
#pragma once

#include "dietary/Catalogue.h"
#include "dietary/ResidueDataSet.h"
#include "dietary/SupportFile.h"
#include "tests/support/TempFolder.h"

namespace dietary {

/// Reads the installation of the current folder in start-up order.
inline files::Status LoadInstallation(SupportFileSettings& support, Catalogue& catalogue,
                                      ResidueDataSet& data) {
  files::Status status = ReadSupportSettings(kSupportFileName, support);
  if (status.ok()) status = ReadCropGroupNames(support, catalogue);
  if (status.ok()) status = LoadSortIndex(support, catalogue);
  if (status.ok()) status = LoadCommodityMasterList(support, catalogue, data);
  if (status.ok()) CountCropGroupMembers(support, catalogue);
  return status;
}

struct LoadedInstallation {
  explicit LoadedInstallation(int dataSet = 2)
      : folder(dataSet), status(LoadInstallation(support, catalogue, data)) {}

  testing_support::TempInstallation folder;
  SupportFileSettings support;
  Catalogue catalogue;
  ResidueDataSet data;
  files::Status status;  // declared last: initialised once the tables exist
};

}  // namespace dietary
