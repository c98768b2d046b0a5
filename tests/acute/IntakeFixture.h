// The small intake files of the acute engine's tests (tests/support).
#pragma once

#include "tests/support/IntakeFixture.h"

namespace acute {

using testing_support::FixturePerson;
using testing_support::IntakeFileBuilder;
using testing_support::Person;

}  // namespace acute
