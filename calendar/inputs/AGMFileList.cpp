/*
 * Reads a master list in one forward pass, checking each entry as it arrives and filing it in the
 * caller's tables under its number from 1. Rules that need the whole list, and the report of
 * treatment files that don't exist, wait until the last entry is in. ListReader writes straight
 * into the shared AGMTables, so a refused list leaves them partly filled, and the entry count is
 * set only once the bounds checks have passed. LoadAGMFileList turns the resulting message into an
 * outcome and, if asked, puts the listing to the user.
 */
#include "calendar/inputs/AGMFileList.h"

#include <optional>

#include "calendar/AGMBounds.h"
#include "calendar/inputs/InputMessage.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kCrLf = "\r\n";

// Keeps a reference to the caller's tables and one open reader, so an object serves a single call
// of Read.
class ListReader {
 public:
  ListReader(const std::string& folder, const std::string& fileName, AGMTables& agm)
      : folder_(folder), fileName_(fileName), list_(folder + fileName), agm_(agm) {}

  // Reads the list; returns the status, with the message to show in `message`.
  int16_t Read(InputMessage& message) {
    // Done before the file is opened, so the names and codes of an earlier list are gone even when
    // this one can't be read.
    DimensionTables();
    (void)in_.Open(list_);  // an unreadable list reads as an empty one
    std::optional<AGMLayout> layout = FindMarker();
    if (!layout) {
      message = {"Can't find START codeword in file " + fileName_, ui::vbOKOnly, "Warning"};
      return 1;
    }
    int entries = 0;
    while (!in_.AtEnd()) {
      // Taken before the name is read, because the entry's fields may run on over later lines and
      // messages should point to its start.
      const int line = in_.LineNumber();
      const std::string name = strings::Trim(in_.ReadItem());
      if (!in_.ok()) return BadFields(message);
      // Skipped before the count goes up, so an empty name takes no entry number.
      if (name.empty()) continue;
      // Entry 50 is accepted. The 51st is refused before anything is stored, since the tables end
      // at index 50.
      if (++entries > kMaxAGMEntries) {
        message = {"AGM file " + list_ + " holds more than " + std::to_string(kMaxAGMEntries) +
                       " RUD files. Can't use this AGM file.",
                   ui::vbInformation, kAGMReadingTitle};
        return 1;
      }
      const size_t e = static_cast<size_t>(entries);
      ReadFields(*layout, e);
      if (!in_.ok()) return BadFields(message);
      AGMEntry entry = EntryAt(e, name);
      // Tested before the bounds of the code: a code such as "12" is taken as a sign of shifted
      // fields and gets the message about misread fields, not the one about an invalid code.
      if (entry.linkCode.size() > 1) return BadFields(message);
      if (!AGMLinkCodeFits(entry.linkCode)) {
        message = {"A problem has been encountered reading AGM file " + list_ + ": the link code for RUD file '" +
                       name + "' is out of bounds. Must be 2-5 or a single alpha character (e.g., A, B, C) Can't continue",
                   ui::vbInformation, kAGMReadingTitle};
        return 1;
      }
      const bool percentStored = *layout == AGMLayout::kStart7 || *layout == AGMLayout::kStart67;
      // read_ holds only the earlier entries at this point, so the new one is judged against them
      // and added after it passes.
      if (const std::optional<AGMBreach> breach = FindAGMEntryBreach(read_, entry, {}, percentStored))
        return Refuse(*breach, entry, line, message);
      read_.push_back(entry);
      agm_.g_AGMEntryLine[e] = line;
      // A missing file doesn't stop the reading; it is only noted, so that Missing can name all of
      // them in one message.
      found_[e] = Resolve(name, agm_.g_AGMNames[e]);
    }
    // breach->entry counts from 0 as read_ does, while the line table counts from 1, hence the +
    // 1.
    if (const std::optional<AGMBreach> breach = FindAGMLetterBreach(read_))
      return Refuse(*breach, read_[breach->entry], agm_.g_AGMEntryLine[breach->entry + 1], message);
    // Set before the check for missing files, so after status 2 the count already belongs to the
    // new list.
    agm_.g_NAGMEntries = static_cast<int16_t>(entries);
    return Missing(entries, message);
  }

 private:
  void DimensionTables() {
    const size_t n = kMaxAGMEntries + 1;
    agm_.g_AGMNames.assign(n, "");
    agm_.g_AGMLinkCode.assign(n, "");
    agm_.g_AGMLinkPercent.assign(n, 0.0f);
    agm_.g_AGMPotency.Dim({{0, kMaxAGMEntries}, {0, 3}});
    agm_.g_AGMEntryLine.assign(n, 0);
    found_.assign(n, false);
    read_.clear();
  }

  // The marker line must not be the last line of the list.
  std::optional<AGMLayout> FindMarker() {
    while (!in_.AtEnd()) {
      const std::string line = strings::UpperCase(strings::Trim(in_.ReadLine()));
      if (in_.AtEnd()) return std::nullopt;
      if (IsAGMMarker(line)) return AGMLayoutOf(line);
    }
    return std::nullopt;
  }

  // Stores the fields exactly as read, without checking them; the caller must test in_.ok() before
  // using the entry. potency[0] goes to route 1, potency[2] to route 3.
  void ReadFields(AGMLayout layout, size_t e) {
    AGMEntry entry;
    ReadAGMEntryItems(in_, layout, entry);
    agm_.g_AGMLinkCode[e] = entry.linkCode;
    agm_.g_AGMLinkPercent[e] = entry.linkPercent;
    for (int route = 1; route <= 3; ++route) agm_.g_AGMPotency(e, route) = entry.potency[route - 1];
  }

  // Entry e as read, its link code trimmed, for the list's bounds.
  AGMEntry EntryAt(size_t e, const std::string& name) const {
    AGMEntry entry;
    entry.name = name;
    entry.linkCode = strings::Trim(agm_.g_AGMLinkCode[e]);
    entry.linkPercent = agm_.g_AGMLinkPercent[e];
    for (int route = 1; route <= 3; ++route) entry.potency[static_cast<size_t>(route - 1)] = agm_.g_AGMPotency(e, route);
    return entry;
  }

  int16_t Refuse(const AGMBreach& breach, const AGMEntry& entry, int line, InputMessage& message) const {
    message = {AGMBreachRefusal(list_, entry, breach, line), ui::vbInformation, kAGMReadingTitle};
    return 1;
  }

  // The treatment file of a name: its extension replaced by ".RUD" (added
  // to a name without one), the list's folder in front of a bare name.
  // True when the file exists.
  bool Resolve(const std::string& name, std::string& stored) const {
    // A name of one character leaves the stored name empty and counts as not found. Otherwise
    // "lawn.txt" becomes "lawn.RUD", with the folder put directly in front, so folder_ must end
    // with its separator.
    if (name.size() < 2) return false;
    stored = files::ReplaceExtension(name, "RUD");
    if (!files::IsFullPath(stored) && !folder_.empty()) stored = folder_ + stored;
    return files::FileExists(stored);
  }

  int16_t BadFields(InputMessage& message) const {
    message = {"A problem has been encountered reading AGM file " + list_ +
                   ":  This can be easily remedied by loading this AGM file into the AGM file editor and resaving "
                   "it with the same file name. (A null space between commas is being misinterpretted.)",
               ui::vbInformation, kAGMReadingTitle};
    return 1;
  }

  int16_t Missing(int entries, InputMessage& message) const {
    std::string names;
    for (int e = 1; e <= entries; ++e) {
      // Each name brings its own line break, so `names` is non-empty as soon as one file is
      // missing, even if the stored name is blank.
      if (!found_[static_cast<size_t>(e)]) names += kCrLf + agm_.g_AGMNames[static_cast<size_t>(e)];
    }
    if (names.empty()) return 0;
    message = {"Can't find the following RUD (individual treatment) files in " + folder_ + ":" + names + kCrLf +
                   "Can't use this AGM file.",
               ui::vbOKOnly, "AGM file: " + list_};
    return 2;
  }

  std::string folder_;
  std::string fileName_;
  std::string list_;
  AGMTables& agm_;
  files::ItemReader in_;
  // Indexed by entry number from 1, like the tables, whereas read_ below counts from 0.
  std::vector<bool> found_;
  std::vector<AGMEntry> read_;  ///< the entries read so far, for the list's bounds
};

}  // namespace

EngineOutcome LoadAGMFileList(const std::string& folder, const std::string& fileName, const AskUser& confirm,
                              AGMTables& agm, int16_t& status) {
  InputMessage message;
  status = ListReader(folder, fileName, agm).Read(message);
  if (status != 0) return RefusalOutcome(message);
  if (!confirm) return EngineOutcome::Done();
  const std::string list = folder + fileName;
  std::string text = "Master file " + list + " created " + files::FileGeneralDateTime(list) + " contains the following RUD files:";
  for (int e = 1; e <= agm.g_NAGMEntries; ++e) text += kCrLf + agm.g_AGMNames[static_cast<size_t>(e)];
  // Any answer but Cancel accepts the list. After Cancel the tables stay filled, and the cancelled
  // outcome tells this status 2 from that of missing files.
  if (confirm({text, ui::vbOKCancel, "AGM file: " + list}) != ui::vbCancel) return EngineOutcome::Done();
  status = 2;
  return EngineOutcome::Cancelled();
}

}  // namespace calendar
