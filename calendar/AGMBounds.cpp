/*
 * Checks the entries of an AGM list against the rules for link codes, link percentages and potency
 * factors, and words the refusals. FindAGMEntryBreach tests one entry against those above it, so
 * it can be used while a list is still being read; FindAGMLetterBreach needs the finished list,
 * because a letter's partner may come later. Both return the first breach they meet, with the
 * entry counted from 0, or nothing. The wording functions turn a breach into text, where entries
 * count from 1. No state is kept between calls.
 */
#include "calendar/AGMBounds.h"

#include <string_view>

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// Capitals only, so a lower-case link code is refused.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLinkCodes = "01234ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Indexed by the route number of a breach, 1 to 3; slot 0 stands for no route.
constexpr const char* kRouteNames[4] = {"", "Inhalation", "Dermal", "Oral"};

bool IsLetter(const std::string& code) { return code.size() == 1 && kLetters.find(code[0]) != std::string_view::npos; }
// Codes 2, 3 and 4 tie the entry to the entry above with a link percentage.
bool UsesPercent(const std::string& code) { return code == "2" || code == "3" || code == "4"; }

// Codes 2 to 4 need a percentage above 0, the others also accept 0, and 100 is the top for all. So
// 0 fails with code 2 but passes with code A. A NaN fails every comparison and is refused.
bool PercentFits(const AGMEntry& e) {
  const float p = e.linkPercent;
  return (UsesPercent(e.linkCode) ? p > 0 : p >= 0) && p <= 100;
}

std::string Position(size_t entry) { return std::to_string(entry + 1); }

}  // namespace

// An empty code is accepted and means no link. The length test keeps out codes such as "12", whose
// characters are each valid alone.
bool AGMLinkCodeFits(const std::string& code) {
  return code.empty() || (code.size() == 1 && kLinkCodes.find(code[0]) != std::string_view::npos);
}

// Code 1 links to the entry above without a percentage, so it counts here but not in UsesPercent.
bool AGMLinksAbove(const std::string& code) { return code == "1" || UsesPercent(code); }

bool AGMPotencyFits(float potency) { return potency > 0; }

// The entry must not yet be in the list above, since the size of that list serves as its position.
// The link code is checked first because the later rules read their meaning from it. With
// percentStored false the percentage is not looked at.
std::optional<AGMBreach> FindAGMEntryBreach(const std::vector<AGMEntry>& above, const AGMEntry& entry,
                                            const AGMRoutes& routes, bool percentStored) {
  const size_t at = above.size();
  const std::string& code = entry.linkCode;
  if (!AGMLinkCodeFits(code)) return AGMBreach{AGMRule::kLinkCode, at};
  if (above.empty() && AGMLinksAbove(code)) return AGMBreach{AGMRule::kFirstLink, at};
  if (percentStored && !PercentFits(entry)) return AGMBreach{AGMRule::kLinkPercent, at};
  // Looks at the nearest entry above and no further: code 2 right after code A is refused, code 1
  // there is not. The empty test protects back().
  if (UsesPercent(code) && !above.empty() && IsLetter(above.back().linkCode))
    return AGMBreach{AGMRule::kAfterGroup, at};
  // Routes count from 1 and the arrays from 0, so route 2 reads potency[1]. A route that is
  // switched off may hold any potency.
  for (int route = 1; route <= 3; ++route) {
    const size_t k = static_cast<size_t>(route - 1);
    if (routes[k] && !AGMPotencyFits(entry.potency[k])) return AGMBreach{AGMRule::kPotency, at, route};
  }
  return std::nullopt;
}

// Goes letter by letter, so the breach reported is the lowest letter used once, not the first such
// entry: for the codes B, A, C, C it is A, at index 1. The entries of a group need not be
// neighbours.
std::optional<AGMBreach> FindAGMLetterBreach(const std::vector<AGMEntry>& entries) {
  for (char letter : kLetters) {
    size_t uses = 0;
    size_t user = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].linkCode.size() != 1 || entries[i].linkCode[0] != letter) continue;
      ++uses;
      user = i;
    }
    if (uses == 1) return AGMBreach{AGMRule::kLetterOnce, user};
  }
  return std::nullopt;
}

// The entry passed must be the one the breach refers to, because its name and link code go into
// the text while the number comes from the breach.
std::string AGMBreachWords(const AGMEntry& entry, const AGMBreach& breach) {
  const std::string file = entry.name + " (file #" + Position(breach.entry) + ")";
  switch (breach.rule) {
    case AGMRule::kLinkCode:
      return "Link Code must be 1,2,3,4 or a single alpha character (A-Z).";
    case AGMRule::kFirstLink:
      return "Link codes 1,2,3, or 4 cannot be used in the first row: there is no RUD file above it to link to.";
    case AGMRule::kLinkPercent:
      if (UsesPercent(entry.linkCode)) return "Link Percentage for " + file + " must be greater than 0 and < = 100.";
      return "Link Percentage for " + file + " must be from 0 to 100.";
    case AGMRule::kAfterGroup:
      return "Link codes 2,3, or 4 cannot be used in the row immediately after a mutually exclusive link code.";
    case AGMRule::kPotency:
      return "Potency values for " + entry.name + " must be greater than 0.";
    case AGMRule::kLetterOnce:
      return "Problem with Mutually Exclusive Link Code in this AGM file: the link code '" + entry.linkCode +
             "' is only used once; at least two RUD files must be linked with the same letter code.";
  }
  return "";
}

// Here n already counts from 1, unlike the entry of a breach. The detail lands inside the
// parentheses right after the line number, so it has to bring its own leading comma or be empty.
std::string AGMEntryRefusalStart(const std::string& list, const std::string& name, size_t n, int line,
                                 const std::string& detail) {
  return "A problem has been encountered reading AGM file " + list + ": RUD file '" + name + "' (file #" +
         std::to_string(n) + ", line " + std::to_string(line) + detail + "): ";
}

std::string AGMBreachRefusal(const std::string& list, const AGMEntry& entry, const AGMBreach& breach, int line) {
  std::string detail;
  // The range test guards both lookups, as a breach of another rule need not carry a route. Route
  // 2 gives the Dermal name and potency[1].
  if (breach.rule == AGMRule::kPotency && breach.route >= 1 && breach.route <= 3)
    detail = ", " + std::string(kRouteNames[breach.route]) + " potency factor " +
             numtext::ShortText(entry.potency[static_cast<size_t>(breach.route - 1)]);
  if (breach.rule == AGMRule::kLinkPercent) detail = ", link percent " + numtext::ShortText(entry.linkPercent);
  return AGMEntryRefusalStart(list, entry.name, breach.entry + 1, line, detail) + AGMBreachWords(entry, breach) +
         " Can't continue.";
}

}  // namespace calendar
