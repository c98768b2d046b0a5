/*
 * Generates an installation in a fresh temporary folder and keeps that folder the process's
 * current one until destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdexcept>

namespace testing_support {

TempInstallation::TempInstallation(int dataSet, int persons, uint32_t seed) {
  installation::Options options;
  options.folder = folder_.path();
  options.dataSet = dataSet;
  options.persons = persons;
  options.seed = seed;
  const std::string failure = installation::WriteInstallation(options);
  if (!failure.empty()) throw std::runtime_error(failure);
  catalogue_ = installation::MakeCatalogue(options);
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_.path());
}

TempInstallation::~TempInstallation() {
  // With an error code, a failed change back does not throw from the destructor; folder_ is
  // deleted only after this body.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace testing_support
