/*
 * Builds the question as one string, with the file name and the return place put in as given,
 * unchecked and unquoted.
 */
#include "common/MissingFilePrompt.h"

namespace common {

std::string MissingFilePrompt(const std::string& name, const std::string& returnTo) {
  return "Can't find file " + name +
         ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path name "
         "and file name are correctly matched, or press 'Cancel' to return to " +
         returnTo + ".";
}

}  // namespace common
