/*
 * Turns a master list of treatment files into a printable listing. Items are read in sequence:
 * documentation is copied in upper case until an item beginning with START, and that marker fixes
 * the layout in which the later entries are read. Each entry becomes one numbered line under a
 * fixed column heading, and the entry count closes the text. The text is composed in memory first,
 * and the writing function then puts it into the listing file in one commit.
 */
#include "calendar/setup/AGMListing.h"

#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// The item layouts that can follow an entry's name. The newest holds a code, a percent and three
// potencies, the next a single potency for all routes, the third an integer code and one potency,
// and the oldest an integer code alone.
enum class EntryFormat { kStart7, kStart67, kStart6, kOldest };

EntryFormat FormatOf(const std::string& marker) {
  if (marker == "START7") return EntryFormat::kStart7;
  if (marker == "START67") return EntryFormat::kStart67;
  if (marker == "START6") return EntryFormat::kStart6;
  // A bare START lands here, as does a START word that matches none of the three names above.
  return EntryFormat::kOldest;
}

void Potencies(files::PrintWriter& out, float inhalation, float dermal, float oral) {
  out.Tab(75).Number(inhalation).Tab(84).Number(dermal).Tab(93).Number(oral);
}

// Each case must read exactly the items its layout holds, because the caller takes the next item
// as the following entry's name.
void Entry(files::PrintWriter& out, files::ItemReader& in, EntryFormat format, int number, const std::string& name) {
  out.Tab(1).Number(int64_t{number}).Tab(5).Text(name);
  switch (format) {
    case EntryFormat::kStart7: {
      const std::string code = in.ReadItem();
      const float percent = in.ReadSingle();
      const float inhalation = in.ReadSingle();
      const float dermal = in.ReadSingle();
      const float oral = in.ReadSingle();
      out.Tab(64).Text(code);
      // A zero percent leaves its column blank.
      if (percent != 0) out.Tab(67).Number(percent);
      Potencies(out, inhalation, dermal, oral);
      break;
    }
    case EntryFormat::kStart67: {
      const std::string code = in.ReadItem();
      const float percent = in.ReadSingle();
      const float potency = in.ReadSingle();
      out.Tab(64).Text(code);
      if (percent != 0) out.Tab(67).Number(percent);
      Potencies(out, potency, potency, potency);
      break;
    }
    case EntryFormat::kStart6: {
      const int16_t code = in.ReadInteger();
      const float potency = in.ReadSingle();
      out.Tab(63).Number(code);
      Potencies(out, potency, potency, potency);
      break;
    }
    case EntryFormat::kOldest:
      out.Tab(63).Number(in.ReadInteger());
      // This layout stores no potency, so a factor of 1 is printed for the three routes.
      Potencies(out, 1, 1, 1);
      break;
  }
  out.EndLine();
}

}  // namespace

std::string ComposeAGMListing(const std::string& agmFile, const std::string& fileDate) {
  files::PrintWriter out;
  files::ItemReader in;
  (void)in.Open(agmFile);
  std::string marker;
  while (!in.AtEnd()) {
    const std::string item = in.ReadItem();
    const std::string upper = strings::UpperCase(item);
    // Only the first five letters are compared, so a longer word such as STARTING also ends the
    // documentation; it is printed, and the entries after it are read in the oldest layout.
    if (upper.substr(0, 5) == "START") {
      marker = strings::UpperCase(strings::Trim(item));
      if (marker != "START" && marker != "START6" && marker != "START67" && marker != "START7")
        out.Text(upper).EndLine();
      break;
    }
    out.Text(upper).EndLine();
  }
  out.Text("AGM file = " + agmFile + " last saved " + fileDate).EndLine();
  out.Text("                                                             Link  Link  Potency  Potency  Potency ")
      .EndLine();
  out.Text("RUD RUD file name                                            Code  Perc. Factor   Factor   Factor  ")
      .EndLine();
  out.Text("                                                                         (Inhal.) (Dermal) (Oral)  ")
      .EndLine();
  out.Text(" #  -------------------------------------------------------- ----  ----   -------  -------  -------")
      .EndLine();
  int listed = 0;
  // The marker is still empty when the list ended before one was found; the heading then stands
  // over no entries and the total is 0.
  if (!marker.empty()) {
    const EntryFormat format = FormatOf(marker);
    while (!in.AtEnd()) {
      const std::string name = strings::Trim(in.ReadItem());
      if (!in.ok()) break;
      // Blank names are passed over without using up a number.
      if (name.empty()) continue;
      Entry(out, in, format, ++listed, name);
      // Entry has already ended its line when a failed read is noticed here, so that entry stays
      // in the listing and in the total.
      if (!in.ok()) break;
    }
  }
  out.EndLine();
  out.Text(" Total number of RUD files in this AGM file =").Number(int64_t{listed}).EndLine();
  return out.text();
}

files::Status WriteAGMListing(const std::string& agmFile) {
  files::PrintWriter out;
  files::Status opened = out.Open(kAGMListingFile);
  out.Text(ComposeAGMListing(agmFile, files::FileGeneralDateTime(agmFile)));
  // The composed text already ends its lines; write it as it stands.
  return opened.ok() ? out.Commit() : opened;
}

}  // namespace calendar
