// The listing of the open residue file with the endpoints chosen in the
// main window, the temporary report "tempres.fil".
#pragma once

#include <string>

#include "chronic/ChronicData.h"
#include "platform/ui/Host.h"

namespace chronic {

inline constexpr const char* kResidueListingFile = "tempres.fil";

/// The endpoint boxes of the main window as typed.
struct EndpointTexts {
  std::string noel;
  std::string rfd;
  std::string qStar;
};

/// The listing's text: the header (company, version, chemical, file,
/// second factor, dates, the endpoint line by g_EndpointCode, the run
/// comment) and one block per commodity row in file order; the comment
/// columns only when the set-up file asks for comments.
std::string ComposeResidueListing(const ChronicData& data, const EndpointTexts& boxes, const ui::DateTime& now);

}  // namespace chronic
