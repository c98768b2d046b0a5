// One run of the residue file converter: its data (ConverterData) and,
// beside it, its window on the host that shows it.
#pragma once

#include "convert/ConverterData.h"
#include "convert/frmConvert.h"
#include "platform/ui/Host.h"

namespace convert {

/// The program's version (major, minor, revision).
inline constexpr ui::ProgramVersion kConvertVersion{1, 1, 2};

class ConvertContext : public ConverterData {
 public:
  explicit ConvertContext(ui::Host& host);
  ConvertContext(const ConvertContext&) = delete;
  ConvertContext& operator=(const ConvertContext&) = delete;

  ui::Host& host;
  frmConvert convertForm;
};

/// The whole run of the program on a host: the window, then the host's
/// event loop.
void RunConvert(ui::Host& host);

}  // namespace convert
