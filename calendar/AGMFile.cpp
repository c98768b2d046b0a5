/*
 * Reads and writes the text of a master list in its four layouts. ReadAGMFile collects
 * documentation lines until an unquoted marker turns up, whose text picks the layout; from there
 * ReadEntries takes names one by one and hands the items behind each name to ReadAGMEntryItems.
 * ComposeAGMFile goes the other way, so a change to a layout's items must be made in both
 * switches.
 */
#include "calendar/AGMFile.h"

#include <optional>

#include "platform/files/ItemWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// The older layouts give the link as a number: its decimal text, 0 being
// no link.  A letter that such a list holds stays a letter.
std::string NumericLink(const std::string& link) {
  const std::optional<double> value = numtext::ParseNumber(link);
  if (!value) return link;
  // A fraction goes to the nearest whole number, a half to the even one, so "2.5" becomes "2" and
  // "0.4" becomes no link. A value beyond 16 bits keeps its text, as a text that is no number
  // does.
  const std::optional<int16_t> whole = numtext::ToInt16(numtext::RoundHalfEven(*value));
  if (!whole) return link;
  if (*whole == 0) return "";
  return numtext::ShortText(*whole);
}

bool ReadEntries(files::ItemReader& in, AGMLayout layout, AGMFile& list) {
  while (!in.AtEnd()) {
    AGMEntry entry;
    entry.name = strings::Trim(in.ReadItem());
    if (!in.ok()) return false;
    // Only this one item is passed over: the next item is again read as a name. Since the test
    // stands before the limit, blank items behind the fiftieth entry are accepted, while a
    // fifty-first name fails.
    if (entry.name.empty()) continue;
    if (list.entries.size() == kMaxAGMEntries) return false;
    ReadAGMEntryItems(in, layout, entry);
    if (!in.ok()) return false;
    entry.linkCode = strings::Trim(entry.linkCode);
    if (layout == AGMLayout::kStart6 || layout == AGMLayout::kOldest) entry.linkCode = NumericLink(entry.linkCode);
    list.entries.push_back(entry);
  }
  return true;
}

}  // namespace

bool IsAGMMarker(std::string_view text) { return strings::UpperCase(text.substr(0, 5)) == "START"; }

AGMLayout AGMLayoutOf(std::string_view marker) {
  if (marker == "START7") return AGMLayout::kStart7;
  if (marker == "START67") return AGMLayout::kStart67;
  if (marker == "START6") return AGMLayout::kStart6;
  return AGMLayout::kOldest;
}

void ReadAGMEntryItems(files::ItemReader& in, AGMLayout layout, AGMEntry& entry) {
  switch (layout) {
    case AGMLayout::kStart7:
      entry.linkCode = in.ReadItem();
      entry.linkPercent = in.ReadSingle();
      for (float& p : entry.potency) p = in.ReadSingle();
      return;
    case AGMLayout::kStart67:
      entry.linkCode = in.ReadItem();
      entry.linkPercent = in.ReadSingle();
      // One item is read and copied to the three routes; a loop of reads, as in START7, would take
      // the next entry's name for a potency.
      entry.potency.fill(in.ReadSingle());
      return;
    case AGMLayout::kStart6:
      entry.linkCode = numtext::ShortText(in.ReadInteger());
      entry.linkPercent = 0;
      entry.potency.fill(in.ReadSingle());
      return;
    case AGMLayout::kOldest:
      entry.linkCode = in.ReadItem();
      entry.linkPercent = 0;
      entry.potency.fill(1.0f);
      return;
  }
}

std::string ComposeAGMFile(const AGMFile& list, AGMLayout layout) {
  files::ItemWriter out;
  for (const std::string& line : list.docLines) {
    if (!line.empty()) out.Text(line).EndLine();
  }
  static const char* const kMarkers[] = {"START7", "START67", "START6", "START"};
  // The markers stand in the order of AGMLayout, whose value is the index here.
  std::string text = out.text() + kMarkers[static_cast<int>(layout)] + "\r\n";
  files::ItemWriter entries;
  for (const AGMEntry& e : list.entries) {
    entries.Text(e.name);
    switch (layout) {
      case AGMLayout::kStart7:
        entries.Text(e.linkCode).Number(e.linkPercent);
        for (float p : e.potency) entries.Number(p);
        break;
      case AGMLayout::kStart67:
        entries.Text(e.linkCode).Number(e.linkPercent).Number(e.potency[0]);
        break;
      case AGMLayout::kStart6:
        entries.Number(static_cast<int16_t>(numtext::LeadingNumber(e.linkCode))).Number(e.potency[0]);
        break;
      case AGMLayout::kOldest:
        entries.Text(e.linkCode);
        break;
    }
    entries.EndLine();
  }
  return text + entries.text();
}

bool ReadAGMFile(const std::string& path, AGMFile& list) {
  list = AGMFile{};
  files::ItemReader in;
  if (!in.Open(path).ok()) return false;
  while (!in.AtEnd()) {
    // Asked before ReadItem moves past the item, since the quotes decide whether a text such as
    // "Start of season" is documentation or the marker.
    const bool quoted = in.NextItemQuoted();
    const std::string item = strings::UpperCase(strings::Trim(in.ReadItem()));
    if (!in.ok()) return false;
    if (!quoted && IsAGMMarker(item)) return ReadEntries(in, AGMLayoutOf(item), list);
    if (item.empty()) continue;
    if (list.docLines.size() == kMaxAGMDocLines) return false;
    list.docLines.push_back(item);
  }
  return false;
}

}  // namespace calendar
