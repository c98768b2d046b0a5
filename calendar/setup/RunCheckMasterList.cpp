// The checker's hold of the master list to its bounds where the list alone
// cannot tell: the potency factor of a route that an entry's treatment file
// uses, known once the file's routes are probed.  The rest of the bounds
// the master list loader applies as it reads the list.
#include "calendar/AGMBounds.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"

namespace calendar {

bool RunCheck::ListPotencyFits(int16_t entry, int16_t route) {
  const AGMTables& agm = d_.agm;
  const size_t e = static_cast<size_t>(entry);
  if (AGMPotencyFits(agm.g_AGMPotency(entry, route))) return true;
  AGMEntry read;
  read.name = e < agm.g_AGMNames.size() ? agm.g_AGMNames[e] : std::string();
  read.linkCode = e < agm.g_AGMLinkCode.size() ? agm.g_AGMLinkCode[e] : std::string();
  for (int16_t r = 1; r <= 3; ++r) read.potency[static_cast<size_t>(r - 1)] = agm.g_AGMPotency(entry, r);
  const std::string& name = run_.g_AGMFile;
  const std::string list = d_.program.g_AGMFolder + name.substr(name.find_last_of("\\/") + 1);
  const int line = e < agm.g_AGMEntryLine.size() ? agm.g_AGMEntryLine[e] : 0;
  return Refuse(AGMBreachRefusal(list, read, AGMBreach{AGMRule::kPotency, e - 1, route}, line), ui::vbInformation,
                kAGMReadingTitle);
}

}  // namespace calendar
