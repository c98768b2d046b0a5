// The residue distribution file names of a residue file, and the splitting
// of a chosen file's name.
#include <string>

#include "common/ResidueFileBounds.h"
#include "common/ResidueFileLayout.h"
#include "distdoc/DistributionFileNames.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace distdoc {
namespace {

// A status of 0 does not prove that a list was read: Run also returns it for a blank name and for
// a file without a Monte Carlo token, and then g_FileList and g_FileCount keep their former
// contents.
constexpr int16_t kRefused = 1;
constexpr int16_t kTooMany = 2;

// A residue file converted from an older one and not yet saved by the
// editor keeps this token until it is.
constexpr const char* kUnreviewedToken = "VIVUMC";

bool IsOlderResidueToken(const std::string& token) { return token == "NEWMCN" || token == "NEWMC96"; }

// The methods share the position of in_, so a list method must start exactly where the header
// reading stopped. The host and the source are held by reference and must outlive the reader.
class ResidueListReader {
 public:
  ResidueListReader(ui::Host& host, DocumentSource& source) : host_(host), source_(source) {}

  int16_t Run(std::string_view designated);

 private:
  int16_t OlderList();
  int16_t DistributionList();
  bool ReadEntry(FileList& list);
  int16_t Unreadable();

  ui::Host& host_;
  DocumentSource& source_;
  files::ItemReader in_;
};

int16_t ResidueListReader::Run(std::string_view designated) {
  source_.g_SourceFile = strings::Trim(designated);
  const std::string& file = source_.g_SourceFile;
  if (file.empty()) {
    host_.MsgBox("No R08, RS7, or R98 file has been specified for documentation.", ui::vbCritical, kProgramTitle);
    return 0;
  }
  if (!files::FileExists(file)) {
    host_.MsgBox("Can't find file " + file + ". Try another filename.", ui::vbCritical, kProgramTitle);
    return kRefused;
  }
  if (!in_.Open(file).ok()) return Unreadable();
  // Copied before the header reading moves in_ on, so that the bounds check has the file from its
  // start while in_ stays at the list.
  const files::ItemReader whole = in_;
  common::ResidueFileHeader header;
  common::ReadResidueFileStart(in_, header);
  // The NOEL line is read when the file has one: files made before it
  // follow their acute dose with the date.
  common::ReadResidueFileHeaderRest(in_, header, common::NoelLine::kWhenNamed);
  if (!in_.ok()) return Unreadable();
  if (IsOlderResidueToken(header.versionToken)) return OlderList();
  if (const std::string fault = common::ResidueFileBoundsFault(whole); !fault.empty()) {
    host_.MsgBox("Error reading residue file " + file + ": " + fault + ". Can't continue.", ui::vbCritical,
                 kProgramTitle);
    return kRefused;
  }
  if (!common::IsMonteCarloToken(header.versionToken)) return 0;
  const int16_t status = DistributionList();
  // The notice follows only a list that was read in full, and it leaves the status at 0.
  if (status == 0 && header.versionToken == kUnreviewedToken) {
    host_.MsgBox(
        "This residue file has not yet been reviewed and saved using the PELQ-VIVU residue file editor. While the "
        "RDF files in this R98 file will be documented here, you still will need to open, review, and resave this "
        "R98 file in the PELQ-VIVU file editor as some commodities and foodforms may not have been converted "
        "properly from its source RS7 file.",
        ui::vbInformation, "Reading R98 file");
  }
  return status;
}

int16_t ResidueListReader::OlderList() {
  const int16_t n = in_.ReadInteger();
  if (!in_.ok() || n < 0) return Unreadable();
  if (n > kMaxOlderListNames) {
    host_.MsgBox("Can't have more than 300 RDF files in a r08 file.", ui::vbOKOnly, "Warning");
    return kTooMany;
  }
  // Names stand from position 1, so n = 3 needs four elements and position 0 stays empty.
  FileList list(static_cast<size_t>(n) + 1);
  for (int16_t p = 1; p <= n && in_.ok(); ++p) list[static_cast<size_t>(p)] = in_.ReadItem();
  // The loop also ends on a failed read; this test keeps a partial list out of source_.
  if (!in_.ok()) return Unreadable();
  source_.g_FileList = std::move(list);
  source_.g_FileCount = n;
  return 0;
}

// Here n counts entries, not positions: an entry names its own slot, and the list may grow past n.
// With two type 6 entries in slots 1 and 5 it grows from 3 elements to 6, g_FileCount becomes 5,
// and positions 2 to 4 stay empty.
int16_t ResidueListReader::DistributionList() {
  const int16_t n = common::ReadRdlCount(in_);
  if (!in_.ok() || n < 0) return Unreadable();
  if (n > kMaxListSlots) {
    host_.MsgBox("Can't have more than 500 RDF files in a residue distribution file.", ui::vbOKOnly, "Warning");
    return kTooMany;
  }
  FileList list(static_cast<size_t>(n) + 1);
  for (int16_t e = 1; e <= n; ++e) {
    if (!ReadEntry(list)) return kRefused;
  }
  // Taken before the move, after which the size of list can no longer be relied on.
  source_.g_FileCount = static_cast<int16_t>(list.size() - 1);
  source_.g_FileList = std::move(list);
  return 0;
}

// One entry: its slot and type, for type 6 the file name, then the rest of
// its line, whose last character is the comment flag.
bool ResidueListReader::ReadEntry(FileList& list) {
  common::RdlEntry entry;
  common::ReadRdlEntrySlot(in_, entry);
  if (!in_.ok()) {
    Unreadable();
    return false;
  }
  // Checked before the slot serves as an index, where a negative number would turn into a huge
  // size_t.
  if (entry.slot < 1 || entry.slot > kMaxListSlots) {
    host_.MsgBox("In residue file " + source_.g_SourceFile + " a distribution list entry has the slot number " +
                     std::to_string(entry.slot) + "; slots run from 1 to 500. Can't continue.",
                 ui::vbCritical, kProgramTitle);
    return false;
  }
  if (entry.type == 6) {
    const std::string name = in_.ReadItem();
    // Growing keeps the names already placed; a slot that occurs twice ends with the later name.
    if (static_cast<size_t>(entry.slot) >= list.size()) list.resize(static_cast<size_t>(entry.slot) + 1);
    list[static_cast<size_t>(entry.slot)] = name;
  }
  std::string rest = in_.ReadLine();
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  // A flag of 1 means that a comment line follows. It must be consumed here, or the next entry
  // would look for its slot number in it.
  if (!rest.empty() && rest.back() == '1') in_.ReadLine();
  if (!in_.ok()) {
    Unreadable();
    return false;
  }
  return true;
}

// The file ends early or holds text where a number must stand.
int16_t ResidueListReader::Unreadable() {
  host_.MsgBox("Error reading residue file " + source_.g_SourceFile +
                   ": the file ends early or holds text where a number is expected. Can't continue.",
               ui::vbCritical, kProgramTitle);
  return kRefused;
}

}  // namespace

int16_t ReadResidueFileRDFList(ui::Host& host, std::string_view designated, DocumentSource& source) {
  return ResidueListReader(host, source).Run(designated);
}

// The folder runs through the last separator and keeps it. Without a separator the first colon
// splits instead: "C:a.rdf" gives the folder "C:" and leaves "a.rdf" for base and extension. With
// neither, folder is empty. The name must not view the string passed as folder, which is cleared
// before name is read for the last time.
void SplitPathName(std::string_view name, std::string& folder, std::string& base, std::string& extension) {
  size_t split = std::string_view::npos;
  for (size_t i = 0; i < name.size(); ++i) {
    if (files::IsSeparator(name[i])) split = i;
  }
  if (split == std::string_view::npos) split = name.find(':');
  std::string_view rest = name;
  folder.clear();
  if (split != std::string_view::npos) {
    folder = std::string(name.substr(0, split + 1));
    rest = name.substr(split + 1);
  }
  base = files::WithoutExtension(rest);
  extension = files::Extension(rest);
}

}  // namespace distdoc
