#include "convert/R98File.h"

#include "common/ResidueFileBounds.h"
#include "convert/R08File.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace convert {
namespace {

const char* const kCrLf = "\r\n";

// Commodities of the older list that the newer one no longer has.
struct DroppedCommodity {
  int index;
  const char* note;
};
const DroppedCommodity kDropped[] = {
    {107, "RAC 9010800 Casaba has no equivalent in VIVU RAC for NHANES, dropped"},
    {192, "RAC 13011420 Dewberry has no equivalent in VIVU RAC for NHANES, dropped"},
    {218, "RAC 03001650 Garlic has no equivalent in VIVU RAC for NHANES, dropped"},
    {252, "RAC 95001920 Jaboticaba has no equivalent in VIVU RAC for NHANES, dropped"},
    {531, "RAC indices 531, 534, and 535 are obsolete water codes."},
    {534, "RAC indices 531, 534, and 535 are obsolete water codes."},
    {535, "RAC indices 531, 534, and 535 are obsolete water codes."},
};

const char* DroppedNote(int c) {
  for (const DroppedCommodity& d : kDropped)
    if (d.index == c) return d.note;
  return nullptr;
}

void Take(ResidueValues& to, const common::FoodformResidueRow& row) {
  to.residue = row.residue;
  to.pointers = row.pointers;
  to.ratios = row.ratios;
  to.adj1 = row.adj1;
  to.adj2 = row.adj2;
  to.comment = row.comment;
}

// Reads the old file's parts in order; any content that does not fit the
// layout or the tables makes ok() false.
class R98Reader {
 public:
  R98Reader(files::ItemReader& in, ConverterData& data, std::vector<std::string>& notes)
      : in_(in), d_(data), notes_(notes) {}

  R98ReadOutcome Read() {
    std::string bounds = common::ResidueFileBoundsFault(in_);
    if (!ReadHeader() || !Usable(std::move(bounds))) return Refused();
    ReadPointerColumns();
    while (ok() && !in_.AtEnd()) ReadCommodity();
    if (!ok()) return Refused();
    return std::move(outcome_);
  }

 private:
  bool ok() const { return ok_ && in_.ok(); }

  R98ReadOutcome Refused() {
    outcome_.status = kNotAnR98File;
    return std::move(outcome_);
  }

  bool ReadHeader() {
    common::ResidueFileHeader& h = d_.header;
    common::ReadResidueFileStart(in_, h);
    // Text after the marker is the editor's own annotation of the name.
    if (const size_t at = h.chemicalName.find("~^~"); at != std::string::npos) h.chemicalName.resize(at);
    common::ResidueVersion version = common::CheckResidueVersion(0, "", h.versionToken, common::VersionReader::kConverter);
    outcome_.notices = std::move(version.notices);
    if (!in_.ok() || version.verdict != common::VersionVerdict::kAccepted) return false;
    h.versionToken = version.token;
    common::ReadResidueFileHeaderRest(in_, h);
    if (h.versionToken == "VIVUMC1") ReadDistributionList();
    return ok();
  }

  void ReadDistributionList() {
    const int16_t count = common::ReadRdlCount(in_);
    if (count < 0 || count > common::kRdlSlots) ok_ = false;
    for (int e = 0; e < count && ok(); ++e) {
      common::RdlEntry entry;
      common::ReadRdlEntrySlot(in_, entry);
      if (entry.slot < 1 || entry.slot > common::kRdlSlots) {
        ok_ = false;
        return;
      }
      common::ReadRdlEntryRest(in_, entry);
      d_.rdl[static_cast<size_t>(entry.slot)] = std::move(entry);
    }
    d_.nRdlEntries = count;
  }

  void ReadPointerColumns() {
    d_.nPointerColumns = common::ReadCommentAndMarker(in_, d_.headerComment);
    if (d_.nPointerColumns < 0 || d_.nPointerColumns > common::kPointerPairs) ok_ = false;
  }

  // Rows carry pointer pairs only when the file has a distribution list.
  int PairsPerRow() const { return d_.nRdlEntries == 0 ? 0 : d_.nPointerColumns; }

  // A food-form line whose values are not used is still read item by item,
  // so that a file cut inside it is refused like a file cut anywhere else.
  void PassOverRest(common::FoodformResidueRow& row) { common::ReadFoodformRowRest(in_, PairsPerRow(), row); }

  // A file that breaks a bound of its format is refused, its fault kept for
  // the refusal message.
  bool Usable(std::string fault) {
    if (fault.empty()) return true;
    outcome_.fault = std::move(fault);
    ok_ = false;
    return false;
  }

  void ReadCommodity() {
    common::CommodityResidueRow row;
    const common::CommodityRowRead read = common::ReadCommodityRow(in_, kLastCommodity, PairsPerRow(), row);
    if (read == common::CommodityRowRead::kNoIndex) return;  // an empty line, or an index that names nothing
    if (read == common::CommodityRowRead::kRefused) {
      ok_ = false;
      return;
    }
    const int c = row.index;
    CommodityEntry& entry = d_.commodities[static_cast<size_t>(c)];
    if (const char* note = DroppedNote(c)) {
      notes_.push_back(note);
      for (int line = 0; line < row.nFoodforms && in_.ok(); ++line) {
        common::FoodformResidueRow passed;
        common::ReadFoodformRowStart(in_, passed);
        PassOverRest(passed);
      }
      entry.values = ResidueValues{};
      entry.nLines = 0;
      return;
    }
    if (!entry.inMaster) {
      ok_ = false;
      return;
    }
    entry.values.residue = row.residue;
    entry.values.pointers = row.pointers;
    entry.values.ratios = row.ratios;
    entry.values.adj1 = row.adj1;
    entry.values.adj2 = row.adj2;
    entry.values.comment = row.comment;
    entry.nLines = row.nFoodforms;
    ++d_.nConverted;
    if (entry.nLines > 0) ReadFoodforms(entry);
  }

  void ReadFoodforms(CommodityEntry& entry) {
    const size_t first = static_cast<size_t>(entry.firstFoodform);
    const size_t count = static_cast<size_t>(entry.nFoodforms);
    std::vector<bool> found(count, false);
    size_t templatePosition = 0;
    bool positive = false;
    for (int line = 0; line < entry.nLines && ok(); ++line) {
      common::FoodformResidueRow row;
      common::ReadFoodformRowStart(in_, row);
      size_t i = 0;
      while (i < count && d_.foodforms[first + i].code != row.code) ++i;
      if (i < count) {
        common::ReadFoodformRowRest(in_, PairsPerRow(), row);
            Take(d_.foodforms[first + i].values, row);
        found[i] = true;
        // The first line stands as the template until a line with a
        // residue above 0 takes its place.
        if (row.residue > 0 && !positive) {
          positive = true;
          templatePosition = first + i;
        } else if (line == 0) {
          templatePosition = first + i;
        }
        continue;
      }
      notes_.push_back("RAC " + entry.code + ", Food Form " + numtext::LeadingBlankText(row.code) +
                       " dropped, not used in NHANES 2003-2006");
      if (line == 0) {
        common::ReadFoodformRowRest(in_, PairsPerRow(), row);
            Take(d_.foodforms[0].values, row);
        templatePosition = 0;
      } else {
        PassOverRest(row);
      }
    }
    if (!ok()) return;
    if (entry.values.residue == 0) entry.values.residue = d_.foodforms[templatePosition].values.residue;
    AddMissingFoodforms(entry, found, templatePosition);
  }

  void AddMissingFoodforms(const CommodityEntry& entry, const std::vector<bool>& found, size_t templatePosition) {
    const size_t first = static_cast<size_t>(entry.firstFoodform);
    for (size_t i = 0; i < found.size(); ++i) {
      if (found[i]) continue;
      const ResidueValues& from = d_.foodforms[i == 0 ? templatePosition : first + i - 1].values;
      ResidueValues& to = d_.foodforms[first + i].values;
      to.residue = from.residue;
      to.adj1 = from.adj1;
      to.adj2 = from.adj2;
      to.comment = from.comment;
      for (int k = 1; k <= PairsPerRow(); ++k) {
        to.pointers[static_cast<size_t>(k)] = from.pointers[static_cast<size_t>(k)];
        to.ratios[static_cast<size_t>(k)] = from.ratios[static_cast<size_t>(k)];
      }
      notes_.push_back("RAC " + entry.code + ", Food Form " +
                       numtext::LeadingBlankText(d_.foodforms[first + i].code) + " added");
    }
  }

  files::ItemReader& in_;
  ConverterData& d_;
  std::vector<std::string>& notes_;
  R98ReadOutcome outcome_;
  bool ok_ = true;
};

// The notes' lines, each ended by CR LF, in a writer that replaces the
// notes file only when it is committed; false when the file cannot be made
// there.
bool OpenNotes(files::PrintWriter& out, const std::string& path, const std::vector<std::string>& lines) {
  if (!out.Open(path).ok()) return false;
  for (const std::string& line : lines) out.Text(line).EndLine();
  return true;
}

void NotesNotWritten(ui::Host& host, const std::string& path) {
  host.MsgBox("The conversion notes file " + path +
                  " could not be written. Nothing was converted: check that the folder exists and that files may "
                  "be written there, then try again.",
              ui::vbExclamation, "File not saved");
}

std::string Summary(const ConverterData& d) {
  return "File name: " + d.oldPath + kCrLf + "Chemical: " + d.header.chemicalName + kCrLf +
         "Date: " + d.header.date + kCrLf + "Total number of commodities =" + numtext::LeadingBlankText(d.nConverted);
}

}  // namespace

R98ReadOutcome ReadR98(files::ItemReader& in, ConverterData& data, std::vector<std::string>& notes) {
  return R98Reader(in, data, notes).Read();
}

int16_t ConvertR98File(ui::Host& host, ConverterData& d) {
  // The path keeps the case it was chosen in, so that the new files are
  // made beside the old one under names that show where they came from.
  d.oldPath = d.g_LastPath;
  d.readFault.clear();
  // The new files take the old one's place with their own extensions; a
  // path that does not end in the extension names no place for them.
  if (!files::HasExtension(d.oldPath, "R98")) return kNotAnR98File;
  files::ItemReader in;
  if (!in.Open(d.oldPath).ok()) return kNotAnR98File;
  const std::string base = files::WithoutExtension(d.oldPath);
  d.newPath = base + ".R08";
  d.notesPath = base + ".txt";

  std::vector<std::string> notes{"Notes on conversion of residue file " + d.oldPath + " to " + d.newPath};
  const R98ReadOutcome outcome = ReadR98(in, d, notes);
  d.readFault = outcome.fault;
  for (const common::ResidueFileNotice& notice : outcome.notices)
    host.MsgBox(notice.text, notice.exclamation ? ui::vbExclamation : ui::vbInformation, notice.title);
  if (outcome.status != kConverted) notes.resize(1);
  files::PrintWriter notesFile;
  if (!OpenNotes(notesFile, d.notesPath, notes) || (outcome.status != kConverted && !notesFile.Commit().ok())) {
    NotesNotWritten(host, d.notesPath);
    return kNotWritten;
  }
  if (outcome.status != kConverted) return outcome.status;
  host.MsgBox(Summary(d), ui::vbInformation, "Current Residue file:");
  // The notes are kept only beside the converted file they describe.
  return WriteR08File(host, d, notesFile) ? kConverted : kNotWritten;
}

}  // namespace convert
