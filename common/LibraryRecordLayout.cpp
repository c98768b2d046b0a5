#include "common/LibraryRecordLayout.h"

namespace common {

int LibraryParamCount(int16_t type) {
  switch (type) {
    case 0: case 12: return 1;
    case 1: case 2: case 10: case 11: case 15: case 16: return 2;
    case 3: case 4: case 5: case 8: case 9: case 14: return 3;
    default: return 0;
  }
}

bool CumulativeProbabilitiesHold(std::span<const float> probabilities) {
  float previous = 0.0f;
  for (float p : probabilities) {
    // Written so that a NaN fails every test.
    if (!(p >= 0.0f && p <= 1.0f && p >= previous)) return false;
    previous = p;
  }
  return true;
}

}  // namespace common
