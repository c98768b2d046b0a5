// The residue file of one chemical: header lines, for Monte Carlo files the
// residue distribution list, then one line per commodity with a residue and
// the lines of its food forms. This is the stored form of the residue data
// set; the acute, chronic and calendar programs read the same layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MasterLists.h"
#include "common/ResidueVersion.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "dietary/ResidueDataSet.h"
#include "platform/files/FileStatus.h"
#include "platform/files/ItemReader.h"

namespace dietary {

/// A message the reader shows while it reads, in the order it arises.
using ResidueFileNotice = common::ResidueFileNotice;

struct ResidueFileReadOutcome {
  int16_t result = 0;  ///< 0 read, 1 refused
  std::vector<ResidueFileNotice> notices;
  /// A file whose version token is another survey's: the sentence, with a
  /// leading blank, that the caller adds to its invalid-file message.
  std::string otherSurvey;
  /// A refused file's damage, as common::ResidueFileBoundsFault words it
  /// (a bound of the format broken), for the caller's invalid-file message;
  /// else empty.
  std::string fault;
};

/// The calendar date and time of a save.
struct SaveTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

/// Reads the file named by g_ResidueFileName into the data set, which the
/// caller has emptied (InitResidueArrays). The notices (an older CSFII
/// token, a one-day file, an invalid CSFII token, an earlier commodity and
/// food-form set), a refusal message and the closing summary box come back
/// in order for the caller to show; the notice on an earlier set, which asks
/// for a resave, only when the file was read. A two-day installation refuses
/// a file of another survey at its token. Content that does not follow the layout (text where a number is
/// due, a commodity outside 1..N, a slot outside 1..500, a food-form count
/// above the commodity's, a file that ends inside an entry) and a bound of
/// the format broken (common/ResidueFileBounds.h) refuse the file with
/// result 1 and no summary; the caller shows its invalid-file message.
ResidueFileReadOutcome ReadResidueFile(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                                       ResidueDataSet& data);

/// ReadResidueFile on a text already in a reader (tests, fuzzing).
ResidueFileReadOutcome ReadResidueText(const common::SupportFileSettings& support, const common::Catalogue& catalogue,
                                       ResidueDataSet& data, files::ItemReader text);

/// Prepares the data set for writing (slot count, food-form counts, pointer
/// columns, the quote normalisation, and the commodity codes of the
/// catalogue trimmed with a 7-character code given its leading "0"; all kept
/// in memory) and returns the file's text.
std::string ComposeResidueFile(const common::SupportFileSettings& support, common::Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now);

/// ComposeResidueFile written to g_ResidueFileName, replacing the file whole
/// or not at all; once written, g_ResidueFileDate is the date the file
/// holds. The caller sets the captions, shows the confirmation and sets
/// g_FileSaved on success, and reports a failure.
files::Status WriteResidueFile(const common::SupportFileSettings& support, common::Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now);

/// The version token that the writer puts on line 3.
std::string ResidueVersionToken(const common::SupportFileSettings& support, int16_t nRdlEntries);

}  // namespace dietary
