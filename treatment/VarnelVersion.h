// The treatment scenario editor's version, which its files and libraries
// carry in their version lines.
#pragma once

#include "platform/ui/Host.h"

namespace treatment {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kVarnelVersion{9, 0, 2};

}  // namespace treatment
