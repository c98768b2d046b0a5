// The annotated listing of the treatment scenario in memory: the file's
// name and save stamp, the header, routes, documentation, percent of
// households treated, populations and both schedule sections, then a block
// per completed route with its libraries (read again from their files),
// contact assignments, residue scenarios and hand-to-mouth settings.  It
// goes to the printer, the screen or a text file; no program reads it.
#pragma once

#include <cstdint>
#include <string>

namespace treatment {

class VarnelContext;

/// The listing file of the printer and screen destinations, in the
/// program folder.
inline constexpr const char* kListingFile = "templist.fil";

/// Listing destinations.
inline constexpr int16_t kListingPrinter = 1;
inline constexpr int16_t kListingScreen = 2;
inline constexpr int16_t kListingFileDestination = 3;

/// The listing's text, or false when a route's library could not be read
/// (the import has shown its message).  The route blocks load each listed
/// library into the model's library tables.
bool ComposeTreatmentListing(VarnelContext& cx, std::string& text);

/// Writes the listing to `path` (beside it and renamed over it) and
/// delivers it: to the printer (destination 1) or the report viewer
/// (destination 2) from "templist.fil", or as the file itself
/// (destination 3).  Nothing is written or delivered when a library could
/// not be read; a file that cannot be written or a printer that fails gets
/// a message naming it.  The model is left as it was but for the library
/// tables.
void WriteTreatmentListing(VarnelContext& cx, const std::string& path, int16_t destination);

}  // namespace treatment
