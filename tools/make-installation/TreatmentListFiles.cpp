#include "tools/make-installation/TreatmentListFiles.h"

#include <string>

#include "calendar/AGMFile.h"

namespace installation {
namespace {

// The second file is linked to the first (code 4: used with 40 percent of
// the households that treat their lawns, on its own schedule), so its
// probability of treatment in every region is at least 40 percent of the
// lawn's, as the list editor checks; the third stands alone, with half the
// dermal potency.
calendar::AGMFile SampleList() {
  calendar::AGMFile list;
  list.docLines = {"Sample master list of treatment files", "synthetic installation"};
  int position = 0;
  for (const char* file : kListedTreatmentFiles) {
    ++position;
    calendar::AGMEntry entry;
    entry.name = file;
    entry.linkCode = position == 2 ? "4" : "";
    entry.linkPercent = position == 2 ? 40.0f : 0.0f;
    entry.potency = {1.0f, position == 3 ? 0.5f : 1.0f, 1.0f};
    list.entries.push_back(entry);
  }
  return list;
}

// The layouts without a link percent cannot hold a link that needs one:
// their entries stand alone.
calendar::AGMFile Unlinked(calendar::AGMFile list) {
  for (calendar::AGMEntry& entry : list.entries) {
    entry.linkCode.clear();
    entry.linkPercent = 0;
  }
  return list;
}

}  // namespace

void WriteTreatmentListFiles(Output& out) {
  const calendar::AGMFile list = SampleList();
  out.WriteText(kTreatmentList, calendar::ComposeAGMFile(list));
  out.WriteText(kTreatmentList67, calendar::ComposeAGMFile(list, calendar::AGMLayout::kStart67));
  out.WriteText(kTreatmentList6, calendar::ComposeAGMFile(Unlinked(list), calendar::AGMLayout::kStart6));
  out.WriteText(kTreatmentListOldest, calendar::ComposeAGMFile(Unlinked(list), calendar::AGMLayout::kOldest));
}

}  // namespace installation
