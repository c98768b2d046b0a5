// The bounds of a master list of treatment files (calendar/AGMFile.h): the
// rules its entries keep, one table that the master list editor asks before
// it saves a list and that a run asks of every list it reads, so that a run
// never takes a list the editor would not save.
//
// The rules, in the order the editor meets them row by row:
//   link code      none, or one character of "01234" or "A" to "Z"
//   first link     the first entry carries no link code 1 to 4: there is
//                  no entry above it to link to
//   link percent   above 0 and at most 100 for the codes 2, 3 and 4; from 0
//                  to 100 for the others, which do not use it
//   after a group  no code 2, 3 or 4 right below an entry with a letter
//   potency        above 0 on every route the entry's treatment file uses
// and over the whole list:
//   letter once    every letter used by two entries at least (the first
//                  letter from A to Z that only one entry uses is named)
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"

namespace calendar {

enum class AGMRule { kLinkCode, kFirstLink, kLinkPercent, kAfterGroup, kPotency, kLetterOnce };

/// A rule an entry breaks.
struct AGMBreach {
  AGMRule rule;
  size_t entry = 0;  ///< the entry's position in the list, from 0
  int route = 0;     ///< kPotency: 1 inhalation, 2 dermal, 3 oral
};

/// The routes an entry's treatment file uses (inhalation, dermal, oral);
/// all false where they are not known, which leaves the potencies unjudged.
using AGMRoutes = std::array<bool, 3>;

/// The first rule that `entry`, standing below the entries `above`, breaks
/// among the rules of one entry, in the order of the table. `percentStored`
/// is false for the older layouts, which hold no link percent: there the
/// percent rule is not judged, since the file cannot break it.
std::optional<AGMBreach> FindAGMEntryBreach(const std::vector<AGMEntry>& above, const AGMEntry& entry,
                                            const AGMRoutes& routes = {}, bool percentStored = true);
/// The letter used by one entry only, as a breach of that entry.
std::optional<AGMBreach> FindAGMLetterBreach(const std::vector<AGMEntry>& entries);
/// True for a link code the list may hold (trimmed text).
bool AGMLinkCodeFits(const std::string& code);
/// True for a code that links an entry to the entry above it: 1 to 4.
bool AGMLinksAbove(const std::string& code);
/// True for the potency factor of a route the entry's file uses.
bool AGMPotencyFits(float potency);

/// The rule that `entry` breaks, in the editor's words (a sentence ending
/// in "."), naming the entry where the rule does.
std::string AGMBreachWords(const AGMEntry& entry, const AGMBreach& breach);

/// The start of a run's refusal of entry number `n` (from 1) of the list
/// `list`, up to the rule: the list, the entry's treatment file `name`, its
/// number and `line`, and `detail` (", link percent 0") where given.
std::string AGMEntryRefusalStart(const std::string& list, const std::string& name, size_t n, int line,
                                 const std::string& detail = "");
/// A run's refusal of the list `list`: the list, the entry (its number,
/// treatment file name and `line` in the list; the route's potency factor
/// for kPotency) and the rule in the editor's words.
std::string AGMBreachRefusal(const std::string& list, const AGMEntry& entry, const AGMBreach& breach, int line);
inline constexpr const char* kAGMReadingTitle = "Reading AGM file";

}  // namespace calendar
