// The distribution file names of a treatment scenario file and of the
// libraries its route blocks reference.
//
// The walk reads every section of the file in its order only to stand
// where the names are: the library references of each route block (from
// version 4) and the type-6 entries of the lists that older files hold
// inline.  Each keyword is checked where it must stand.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "common/LibraryCheck.h"
#include "common/LibraryRecordLayout.h"
#include "distdoc/DistributionFileNames.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace distdoc {
namespace {

constexpr int16_t kRefused = 1;
constexpr int kPopulations = 6;
constexpr const char* kWarning = "Warning";

std::string Head(std::string_view line, size_t n) {
  return strings::UpperCase(line.substr(0, std::min(n, line.size())));
}

/// Of the wanted type (its extension, in any case) and not yet
/// listed (names compare without case): the name goes to the next position
/// as it is written, so that it names the file as the file system has it.
/// False when the list would exceed its room (nothing is added then).
bool CollectName(DocumentSource& source, const std::string& name, const std::string& type) {
  if (!files::HasExtension(name, type)) return true;
  const auto begin = source.g_FileList.begin() + 1;
  const auto end = begin + source.g_FileCount;
  const auto same = [&name](const std::string& listed) { return strings::SameWithoutCase(listed, name); };
  if (std::find_if(begin, end, same) != end) return true;
  if (source.g_FileCount >= kMaxScenarioNames) return false;
  ++source.g_FileCount;
  if (source.g_FileList.size() <= static_cast<size_t>(source.g_FileCount))
    source.g_FileList.resize(static_cast<size_t>(source.g_FileCount) + 1);
  source.g_FileList[static_cast<size_t>(source.g_FileCount)] = name;
  return true;
}

void SayTooManyNames(ui::Host& host, const std::string& file) {
  host.MsgBox("More than 1000 distribution files are named in file " + file +
                  " and its libraries; no more can be documented at once. Can't continue.",
              ui::vbOKOnly, kWarning);
}

// ------------------------------------------------------------ the walk

class RudWalk {
 public:
  RudWalk(ui::Host& host, int16_t sourceKind, DocumentSource& source)
      : host_(host), kind_(sourceKind), source_(source), file_(source.g_SourceFile) {}

  int16_t Run();

 private:
  enum class Entry { kContact, kResidue };

  bool FindVersion();
  bool Header();
  bool Schedules();
  bool Schedule();
  bool Weeks(const char* keyword);
  bool RouteBlock(int route, bool oral);
  bool Library(int16_t libraryKind, const char* type);
  bool EntryList(Entry kind);
  bool EntryItems(Entry kind, int16_t t);
  bool CumDist();
  bool ContactArray(int block, bool applicators);
  bool AssignBlock(int block);
  bool ApExpos();
  bool Oral();

  /// A keyword line: its first n characters, upper-cased, are `keyword`.
  bool Keyword(size_t n, const char* keyword, const std::string& message);
  /// Reads n number items; false when the file fails on the way.
  bool Skip(int64_t n);
  /// True while the file reads; otherwise says so and stops the walk.
  bool Ok();
  bool Fail(const std::string& message);
  std::string Unreadable() const;
  bool Collect(const std::string& name);
  bool Included(int p) const { return population_[static_cast<size_t>(p)] != 0; }
  std::string AtAssign(int block) const { return "In file " + file_ + " at ASSIGN." + std::to_string(block); }

  ui::Host& host_;
  const int16_t kind_;
  DocumentSource& source_;
  const std::string& file_;
  files::ItemReader in_;
  float version_ = 0;
  float selfShare_ = 0;
  std::array<int16_t, 4> routes_{};  ///< version 7 on: the three route flags
  int16_t routeCode_ = 0;            ///< before version 7: the file's one route
  std::array<int16_t, kPopulations + 1> population_{};
  int16_t status_ = 0;
};

int16_t RudWalk::Run() {
  if (!in_.Open(file_).ok()) {
    Fail(Unreadable());
    return status_;
  }
  if (!FindVersion() || !Header()) return status_;
  source_.g_FileList.assign(kMaxScenarioNames + 1, "");
  source_.g_FileCount = 0;
  if (version_ >= 7) {
    for (int r = 1; r <= 3; ++r) {
      if (routes_[static_cast<size_t>(r)] == 0) continue;
      const std::string item = in_.ReadItem();
      if (!Ok()) return status_;
      if (Head(item, 5) != "ROUTE") {
        Fail("File " + file_ + ": ROUTE keyword missing or out of place.");
        return status_;
      }
      if (!RouteBlock(r, r == 2)) return status_;
    }
  } else {
    // Code 4 is the dermal route with a hand-to-mouth section.
    const bool oral = routeCode_ == 4;
    if (!RouteBlock(oral ? 2 : routeCode_, oral)) return status_;
  }
  if (version_ >= 5) {
    if (!in_.AtEnd()) in_.ReadLine();  // the chemical name
    if (!in_.AtEnd()) in_.ReadLine();  // the comment
  }
  source_.g_FileList.resize(static_cast<size_t>(source_.g_FileCount) + 1);
  return 0;
}

bool RudWalk::FindVersion() {
  for (;;) {
    if (in_.AtEnd()) {
      return Fail("Reached end of file without encountering START in " + file_ + ". Can't continue.");
    }
    if (strings::UpperCase(in_.ReadLine()) == "START") break;
  }
  const std::string line = in_.ReadLine();
  if (!Ok()) return false;
  version_ = static_cast<float>(numtext::LeadingNumber(line.size() > 8 ? std::string_view(line).substr(8) : ""));
  if (version_ == 6.01f) {
    host_.MsgBox("Sorry, this program no longer supports RUD version 6.01.  Can't continue.", ui::vbInformation,
                 "Reading RUD file");
    status_ = kRefused;
    return false;
  }
  // 6.04 was written in the current layout.
  if (version_ == 6.04f) version_ = 7;
  return true;
}

bool RudWalk::Header() {
  in_.ReadLine();  // date and time
  in_.ReadLine();  // treatment type
  if (!Skip(10)) return false;  // probabilities: the nation, then nine regions
  if (version_ >= 7) {
    for (int r = 1; r <= 3; ++r) routes_[static_cast<size_t>(r)] = in_.ReadInteger();
  } else {
    routeCode_ = in_.ReadInteger();
  }
  if (!Skip(version_ >= 7 ? 3 : 1)) return false;  // contact normalisation
  for (int p = 1; p <= kPopulations; ++p) population_[static_cast<size_t>(p)] = in_.ReadInteger();
  return Ok() && Schedules() && Weeks("WEEKS.SA") && Weeks("WEEKS.PA") &&
         Keyword(8, "OCCEXPOS", "In file " + file_ + " code OCCEXPOS is missing or out of place.");
}

bool RudWalk::Schedules() {
  if (!Keyword(2, "SA", "File " + file_ + ": code SA is missing or out of place.")) return false;
  selfShare_ = in_.ReadSingle();
  if (!Ok() || (selfShare_ != 0 && !Schedule())) return false;
  if (!Keyword(2, "PA", "In file " + file_ + " code PA is missing or out of place.")) return false;
  in_.ReadSingle();
  if (!Ok() || (selfShare_ < 1 && !Schedule())) return false;
  if (!Keyword(4, "DAYS", "File " + file_ + ": code DAYS is missing or out of place.")) return false;
  return Skip((selfShare_ != 0 ? 7 : 0) + (selfShare_ < 1 ? 7 : 0));
}

// An application schedule: its kind and settings, then each application
// with its optional comment line and, for seasonal schedules, the
// intervals between its applications.
bool RudWalk::Schedule() {
  const int16_t kind = in_.ReadInteger();
  if (!Skip(version_ < 7 ? 3 : 2)) return false;
  const int16_t applications = in_.ReadInteger();
  for (int a = 0; a < applications && Ok(); ++a) {
    in_.ReadInteger();
    const int16_t count = in_.ReadInteger();
    in_.ReadSingle();
    if (in_.ReadInteger() != 0) in_.ReadLine();
    if (kind == 2 && count > 1 && !Skip(count - 1)) return false;
  }
  return Ok();
}

bool RudWalk::Weeks(const char* keyword) {
  if (!Keyword(8, keyword, "File " + file_ + ": code " + keyword + " is missing or out of place.")) return false;
  const int16_t rows = in_.ReadInteger();
  return Ok() && Skip(2 * static_cast<int64_t>(std::max<int16_t>(rows, 0)));
}

bool RudWalk::RouteBlock(int route, bool oral) {
  const bool lists = version_ >= 0.21f && version_ < 4;
  if (version_ >= 4 && !Library(kCDFinRUD, "CDF")) return false;
  if (lists && !EntryList(Entry::kContact)) return false;
  if (version_ >= 4 && !Library(kRDFinRUD, "RDF")) return false;
  if (lists && !EntryList(Entry::kResidue)) return false;
  if (version_ < 4 && !CumDist()) return false;
  if (version_ >= 7) {
    const std::string item = in_.ReadItem();
    if (!Ok()) return false;
    if (strings::UpperCase(item) != "CONTACT") {
      return Fail("In file " + file_ + " the CONTACT array is missing or out of place (version 6.0 and higher).");
    }
    const int16_t weekMode = in_.ReadInteger();
    // The array stands before the route's assignments: no block number
    // belongs to it, so a wrong code there names block 0.
    if (!ContactArray(0, true) || (weekMode != 0 && !ContactArray(0, true))) return false;
  }
  const int16_t blocks = in_.ReadInteger();
  if (!Ok()) return false;
  for (int b = 1; b <= blocks; ++b) {
    if (!AssignBlock(b)) return false;
  }
  if (version_ < 7 && !ApExpos()) return false;
  if ((route == 2 && version_ >= 7) || oral) return Oral();
  return true;
}

// A library reference; its names are wanted when the person documents the
// library's kind of distribution files.
bool RudWalk::Library(int16_t libraryKind, const char* type) {
  std::string library = in_.ReadItem();
  if (!Ok()) return false;
  if (kind_ != libraryKind) return true;
  status_ = ReadLibraryFileNames(host_, kind_, file_, library, type, source_);
  return status_ == 0;
}

// The inline list of a file before version 4: a count, then each entry's
// number and type, the items of its type, and its comment.
bool RudWalk::EntryList(Entry kind) {
  const int16_t entries = in_.ReadInteger();
  for (int e = 0; e < entries && Ok(); ++e) {
    in_.ReadInteger();  // the entry number
    if (!EntryItems(kind, in_.ReadInteger())) return false;
  }
  return Ok();
}

// The items after an entry's type code t, then its comment flag and line.
// Residue entries (also those of APEXPOS and ORAL) carry no items for the
// contact-only types.
bool RudWalk::EntryItems(Entry kind, int16_t t) {
  const bool contact = kind == Entry::kContact;
  int numbers = 0;
  switch (t) {
    case -1:
    case 7:
      numbers = 1;
      break;
    case 0:
    case 12:
      numbers = contact ? 1 : 0;
      break;
    case 1:
    case 2:
      numbers = 2;
      break;
    case 3:
      numbers = 3;
      break;
    case 4:
    case 5:
      numbers = version_ > 2.1f ? 3 : 2;
      break;
    case 6:
      if (!Collect(in_.ReadItem())) return false;
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      numbers = contact ? 3 : 0;
      break;
    case 13:
      if (contact) {
        in_.ReadItem();
        numbers = 1;
      }
      break;
    default:
      break;
  }
  if (!Skip(numbers)) return false;
  if (in_.ReadInteger() != 0) in_.ReadLine();
  return Ok();
}

bool RudWalk::CumDist() {
  if (!Keyword(7, "CUMDIST", "In file " + file_ + " code CUMDIST is missing or out of place.")) return false;
  const int16_t entries = in_.ReadInteger();
  for (int e = 0; e < entries && Ok(); ++e) {
    in_.ReadInteger();
    const int16_t pairs = in_.ReadInteger();
    if (in_.ReadInteger() != 0) in_.ReadLine();
    if (!Skip(2 * static_cast<int64_t>(std::max<int16_t>(pairs, 0)))) return false;
  }
  return Ok();
}

// The weeks of the contact periods, each included population's code and
// contact records, and (in a CONTACT block) the applicator's records.
bool RudWalk::ContactArray(int block, bool applicators) {
  const int16_t periods = std::max<int16_t>(in_.ReadInteger(), 0);
  if (!Skip(periods)) return false;
  for (int p = 1; p <= kPopulations; ++p) {
    if (!Included(p)) continue;
    const int16_t code = in_.ReadInteger();
    if (!Ok()) return false;
    if (code != p) return Fail(AtAssign(block) + " the population code for contact weeks is incorrect.");
    if (!Skip(periods)) return false;
  }
  return !applicators || Skip(periods);
}

bool RudWalk::AssignBlock(int block) {
  const std::string line = in_.ReadLine();
  if (!Ok()) return false;
  if (Head(line, 7) != "ASSIGN." ||
      numtext::LeadingNumber(line.size() > 7 ? std::string_view(line).substr(7, 2) : "") != block) {
    return Fail("In file " + file_ + " code ASSIGN." + std::to_string(block) + " is missing or out of place.");
  }
  const int16_t kind = in_.ReadInteger();
  if (!Skip(std::max<int16_t>(in_.ReadInteger(), 0))) return false;  // SA schedules
  if (!Skip(std::max<int16_t>(in_.ReadInteger(), 0))) return false;  // PA schedules
  if (version_ >= 7 && !Skip(2)) return false;  // persistence, applicator record
  int16_t row = 0;
  if (kind == 3) row = std::max<int16_t>(in_.ReadInteger(), 0);
  if (kind == 4) row = 2;
  if (kind == 3 && !Skip(row)) return false;  // the through-days
  if (version_ >= 7) {
    const int16_t marker = in_.ReadInteger();
    if (!Ok()) return false;
    if (marker != 1) return Fail(AtAssign(block) + " the row of residue values is not ititiated properly.");
    return Skip(row + (kind == 4 ? 1 : 0));
  }
  for (int p = 1; p <= kPopulations; ++p) {
    if (!Included(p)) continue;
    const int16_t code = in_.ReadInteger();
    if (!Ok()) return false;
    if (code != p) return Fail(AtAssign(block) + " the population code is incorrect.");
    if (!Skip((version_ <= 2.1f ? 1 : 0) + row + (kind == 4 ? 1 : 0))) return false;
  }
  // Files from 2.1 to before 7 keep a block's contact periods with it,
  // without the applicator's records.
  return !(version_ > 2.1f) || ContactArray(block, false);
}

bool RudWalk::ApExpos() {
  if (!Keyword(7, "APEXPOS", "In file " + file_ + " code APEXPOS is missing or out of place.")) return false;
  if (version_ >= 4) return Skip(4);  // contact amount and index, residue amount and index
  const int16_t entries = in_.ReadInteger();
  for (int e = 0; e < entries && Ok(); ++e) {
    in_.ReadInteger();  // route code
    in_.ReadInteger();  // kind
    if (!EntryItems(Entry::kResidue, in_.ReadInteger())) return false;
  }
  return Ok();
}

bool RudWalk::Oral() {
  const std::string line = in_.ReadLine();
  if (!Ok()) return false;
  if (line != "ORAL") return Fail("In file " + file_ + " code ORAL is missing or out of place.");
  for (int p = 1; p <= kPopulations; ++p) {
    if (!Included(p)) continue;
    const int16_t code = in_.ReadInteger();
    if (!Ok()) return false;
    if (code != p) return Fail("In file " + file_ + " at ORAL the population code is incorrect.");
    if (version_ >= 4 ? !Skip(2) : !EntryItems(Entry::kResidue, in_.ReadInteger())) return false;
  }
  return true;
}

bool RudWalk::Keyword(size_t n, const char* keyword, const std::string& message) {
  const std::string line = in_.ReadLine();
  if (!Ok()) return false;
  return Head(line, n) == keyword || Fail(message);
}

bool RudWalk::Skip(int64_t n) {
  for (int64_t i = 0; i < n && in_.ok(); ++i) in_.ReadNumber();
  return Ok();
}

bool RudWalk::Ok() { return in_.ok() || Fail(Unreadable()); }

std::string RudWalk::Unreadable() const {
  return "In file " + file_ + " the data end too early or hold text where a number is expected. Can't continue.";
}

bool RudWalk::Fail(const std::string& message) {
  host_.MsgBox(message, ui::vbOKOnly, kWarning);
  status_ = kRefused;
  return false;
}

// A name of type 6 in the file's own lists: listed as written; the
// documentation puts the default folder in front of it.
bool RudWalk::Collect(const std::string& name) {
  if (!Ok()) return false;
  if (CollectName(source_, name, source_.g_FileType)) return true;
  SayTooManyNames(host_, file_);
  status_ = kRefused;
  return false;
}

// ------------------------------------------------------------ libraries

struct KindLine {
  const char* line;
  int state;  ///< 1 the oldest contact files, 2 old contact libraries, 3 masters, 4 subsets
};
constexpr KindLine kContactKindLines[] = {
    {"START", 1}, {"CONTACTLIB", 2}, {common::kContactMasterLine, 3}, {common::kContactSubsetLine, 4}};
constexpr KindLine kResidueKindLines[] = {{common::kResidueMasterLine, 3}, {common::kResidueSubsetLine, 4}};

class LibraryNames {
 public:
  LibraryNames(ui::Host& host, int16_t kind, const std::string& library, const std::string& fileType,
               DocumentSource& source)
      : host_(host), contact_(kind == kCDFinRUD), library_(library), fileType_(fileType), source_(source) {}

  int16_t Run();

 private:
  int State();
  bool Record(int state);
  bool Name(const std::string& name);
  int16_t Invalid();

  ui::Host& host_;
  const bool contact_;
  const std::string& library_;
  const std::string& fileType_;
  DocumentSource& source_;
  files::ItemReader in_;
  bool full_ = false;
  bool ended_ = false;  // the end mark was read
};

int16_t LibraryNames::Run() {
  if (!files::FileExists(library_)) {
    host_.MsgBox("Can't find " + std::string(contact_ ? "Contact Library" : "Residue Library") + " file = " + library_ +
                     " in this RUD file.  ",
                 ui::vbOKOnly, kProgramTitle);
    return kRefused;
  }
  if (!in_.Open(library_).ok()) return Invalid();
  const int state = State();
  // A library of another kind names nothing of this one.
  if (state == 0) return 0;
  const common::LibraryFault fault = common::CheckLibraryRecords(in_, static_cast<int16_t>(state));
  if (fault.found()) {
    host_.MsgBox(std::string(contact_ ? "Contact" : "Residue") + "  file " + library_ +
                     common::LibraryFaultText(fault) +
                     "  Open this file in the Library Manager to further diagnose this problem.",
                 ui::vbInformation, "Reading Library File");
    return kRefused;
  }
  while (!in_.AtEnd() && !ended_) {
    if (!Record(state)) {
      if (!full_) return Invalid();
      SayTooManyNames(host_, source_.g_SourceFile);
      return kRefused;
    }
  }
  // Records the reading took that the other programs refuse (a negative
  // record number before others): the file is refused here too.
  if (fault.stoppedAt != 0) return Invalid();
  return 0;
}

// The kind line after the library's documentation; 0 when the file ends
// first.
int LibraryNames::State() {
  while (!in_.AtEnd()) {
    const std::string line = strings::UpperCase(in_.ReadLine());
    for (const KindLine& k : contact_ ? std::span<const KindLine>(kContactKindLines)
                                      : std::span<const KindLine>(kResidueKindLines)) {
      if (line == k.line) return k.state;
    }
  }
  return 0;
}

bool LibraryNames::Record(int state) {
  const std::string number = in_.ReadItem();
  const std::optional<double> value = numtext::ParseNumber(number);
  if (!in_.ok() || !value) return false;
  const double whole = numtext::RoundHalfEven(*value);
  if (common::IsLibraryEndMark(whole, in_)) return ended_ = true;
  if (whole == 0 || whole > 1000) return false;
  const int16_t type = in_.ReadInteger();
  if (!in_.ok() || type < 0 || type > 16) return false;
  for (int k = 0; k < common::LibraryParamCount(type); ++k) in_.ReadNumber();
  if (type == common::kLibraryTypeFile && !Name(in_.ReadItem())) return false;
  if (type == common::kLibraryTypeCumulative) {
    in_.ReadNumber();  // the table's number, or the oldest files' only number
    if (state > 1) {
      const double pairs = numtext::RoundHalfEven(in_.ReadNumber());
      for (double p = 0; p < pairs && in_.ok(); ++p) {
        in_.ReadNumber();
        in_.ReadNumber();
      }
    }
  }
  if (type == common::kLibraryTypeIndividualConstant) {
    in_.ReadItem();
    in_.ReadNumber();
  }
  in_.ReadItem();                  // description
  if (state >= 2) in_.ReadItem();  // group code
  if (state >= 3) in_.ReadItem();  // source code
  if (state >= 2) {
    const int16_t lines = in_.ReadInteger();
    for (int l = 0; l < lines && in_.ok(); ++l) in_.ReadLine();
  }
  return in_.ok();
}

// A referenced file of the wanted type, beside the library unless its
// name says where it is.
bool LibraryNames::Name(const std::string& name) {
  if (!in_.ok()) return false;
  if (!files::HasExtension(name, fileType_)) return true;
  const std::string full = files::IsFullPath(name) ? name : files::FolderPart(library_) + name;
  if (CollectName(source_, full, fileType_)) return true;
  full_ = true;
  return false;
}

int16_t LibraryNames::Invalid() {
  host_.MsgBox(std::string(contact_ ? "Contact" : "Residue") + "  file " + library_ +
                   " has invalid records.  Open this file in the Library Manager to further diagnose this problem.",
               ui::vbInformation, "Reading Library File");
  return kRefused;
}

}  // namespace

int16_t ReadRUDFileNames(ui::Host& host, const DistviewSettings& settings, std::string_view designated,
                         DocumentSource& source) {
  if (designated.empty()) {
    host.MsgBox("No RUD file has been designated.", ui::vbCritical, kProgramTitle);
    return 0;
  }
  source.g_SourceFile = FullFileName(settings.g_DefaultPath, std::string(designated));
  if (!files::FileExists(source.g_SourceFile)) {
    host.MsgBox("Can't find file " + source.g_SourceFile, ui::vbOKOnly, kWarning);
    return kRefused;
  }
  return RudWalk(host, settings.g_SourceKind, source).Run();
}

int16_t ReadLibraryFileNames(ui::Host& host, int16_t sourceKind, const std::string& scenarioFile,
                             std::string& library, const std::string& fileType, DocumentSource& source) {
  if (!files::IsFullPath(library)) library = files::FolderPart(scenarioFile) + library;
  return LibraryNames(host, sourceKind, library, fileType, source).Run();
}

}  // namespace distdoc
