// The fixed regression tables that estimate the body height of a survey
// participant whose record reports none (calendar/run/BodyHeight.h fills
// and reads them); the program's data holds one set.
#pragma once

#include <array>

namespace calendar {

/// The regression tables, (level 0 aged one year or more, 1 infants) by sex
/// 1..2 and race group 1..4; index 0 of sex and race unused.
struct HeightTables {
  using Table = std::array<std::array<std::array<float, 5>, 3>, 2>;
  Table g_HeightCoef1{};
  Table g_HeightCoef2{};
  Table g_HeightCoef3{};
  std::array<std::array<float, 5>, 3> g_HeightCoef4{};
};

}  // namespace calendar
