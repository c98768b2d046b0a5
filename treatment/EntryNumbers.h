// Numbers typed into the editor's windows as the model holds them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace treatment {

/// A whole number held in the model's 16-bit range: an entry beyond it
/// stays beyond every limit the windows check (52 weeks, 365 days, 1000
/// records).
inline int16_t Stored16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }

}  // namespace treatment
