/*
 * Fetches the distribution behind one constant from the library file and record number that the
 * tables give for it. The Resolver picks the kind of library by extension, finds its heading line,
 * has the records checked as a whole, then walks them until the wanted number turns up. Records
 * have no fixed length, so each unwanted one must be consumed item by item for the next index
 * number to be read correctly. Throughout, an empty optional means success and a message means
 * refusal.
 */
#include "calendar/inputs/ConstantLibrary.h"

#include <optional>
#include <string>

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/InputPaths.h"
#include "common/LibraryCheck.h"
#include "common/LibraryRecordLayout.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kLoading = "Loading Constant Distributions";
const std::string kNotLoaded = "  Constant library was not completely loaded. Can't continue.";

struct LibraryKind {
  const char* text;
  const char* word;
  // Compared with a line that has been trimmed and put in upper case, so this text must be in that
  // form too.
  const char* kindLine;
  int16_t layout;
};

constexpr LibraryKind kKinds[] = {
    {".SRS", "Residue", common::kResidueSubsetLine, common::kLibraryLayoutSubset},
    {".SCN", "Contact", common::kContactSubsetLine, common::kLibraryLayoutSubset},
    {".MRS", "Residue", common::kResidueMasterLine, common::kLibraryLayoutMaster},
    {".MCN", "Contact", common::kContactMasterLine, common::kLibraryLayoutMaster},
};

// The kind is the name's extension, compared without case: the name keeps
// the case it was written in.
const LibraryKind* KindOf(const std::string& file) {
  for (const LibraryKind& kind : kKinds) {
    if (files::HasExtension(file, kind.text)) return &kind;
  }
  return nullptr;
}

// -1 is included because Resolve turns a type 0 into -1 before asking. Types 7 to 11 are refused.
bool Accepted(int16_t type) { return (type >= -1 && type <= 6) || type == 12; }

class Resolver {
 public:
  // An index beyond the reference tables gives an empty file name and record 0 instead of a read
  // past their end; a negative index reads entry 0.
  Resolver(LibraryTables& t, int16_t i) : t_(t), i_(i) {
    const size_t at = static_cast<size_t>(i < 0 ? 0 : i);
    file_ = at < t.g_ConstRefFile.size() ? t.g_ConstRefFile[at] : std::string();
    record_ = at < t.g_ConstRefRecord.size() ? t.g_ConstRefRecord[at] : 0;
  }

  std::optional<InputMessage> Run() {
    if (!files::FileExists(file_)) {
      return InputMessage{"Can't find file " + file_ + "; this is referenced as a constant library source file.",
                          ui::vbOKOnly, "Warning"};
    }
    // Has to be set before any call of Loading, Invalid or ReadFailure, which use kind_->word
    // without a test.
    kind_ = KindOf(file_);
    if (kind_ == nullptr) {
      return InputMessage{"Incorrect file type. This file must be a master or subset contact or residue file.",
                          ui::vbInformation, "Reading File for Individual Constant"};
    }
    (void)in_.Open(file_);
    if (!FindKindLine()) {
      return InputMessage{file_ + " is not a valid " + kind_->word + " Library file.", ui::vbInformation, "Warning"};
    }
    // The whole library is judged, as every program judges it, though one
    // record is wanted: a damaged library gives no constant.
    const common::LibraryFault fault = common::CheckLibraryRecords(in_, kind_->layout);
    if (fault.found()) return Loading(" File " + file_ + common::LibraryFaultText(fault) + kNotLoaded);
    while (!in_.AtEnd()) {
      const int16_t r = in_.ReadInteger();
      if (!in_.ok()) return ReadFailure();
      // Tested ahead of the range checks, so that the end mark isn't reported as a bad index
      // number.
      if (common::IsLibraryEndMark(r, in_)) break;
      if (r == 0) {
        return Loading(" File " + file_ + " is invalid. Index numbers must be between 1 and 1000. " + kNotLoaded);
      }
      if (r < 1 || r > common::kLibraryRecords) {
        return Loading(" File " + file_ + " is invalid. Last valid Function index number was" + numtext::ShortText(r) +
                       kNotLoaded);
      }
      // The rest of the file is not read for the record, but a file that
      // reads no further is no library to take a constant from.
      if (r == record_) {
        // The first record with the wanted number decides; a later one with the same number is not
        // looked at.
        std::optional<InputMessage> refused = Resolve(r);
        // A problem in the record itself is reported first. Only if it resolved does the place
        // where the check stopped count, and by then its values are already in the tables.
        if (!refused && fault.stoppedAt != 0) refused = Invalid(fault.stoppedAt);
        return refused;
      }
      SkipRecord();
    }
    return InputMessage{"While processing the constant library file, record #" + numtext::ShortText(record_) +
                            " in library file " + file_ +
                            " could not be located. Please check this target file and the library file referring to "
                            "this target file and record number and correct this problem.",
                        ui::vbExclamation, "Processing Constant Library File"};
  }

 private:
  bool FindKindLine() {
    while (!in_.AtEnd()) {
      if (strings::UpperCase(strings::Trim(in_.ReadLine())) == kind_->kindLine) return true;
    }
    return false;
  }

  // The rest of a record of another number, item by item as the library
  // loaders read it: its items may run over several lines.
  void SkipRecord() {
    // The branches must take exactly the items that each type has. One too many or too few would
    // make the next index number come from the middle of a record.
    const int16_t type = in_.ReadInteger();
    if (type == common::kLibraryTypeFile) {
      in_.ReadItem();
    } else if (type == common::kLibraryTypeIndividualConstant) {
      in_.ReadItem();
      in_.ReadSingle();
    } else if (type == common::kLibraryTypeCumulative) {
      in_.ReadSingle();
      // The number of pairs is stored as a decimal value and rounded, with halves going to the
      // even number: 2.5 gives 2 pairs, so four values are skipped. The loop counts in double, so
      // a huge count can't overflow an integer, and a failed read ends it.
      const double pairs = numtext::RoundHalfEven(in_.ReadSingle());
      for (double j = 1; j <= 2 * pairs && in_.ok(); ++j) in_.ReadSingle();
    } else {
      for (int k = 1; k <= common::LibraryParamCount(type); ++k) in_.ReadSingle();
    }
    for (int text = 0; text < 3; ++text) in_.ReadItem();  // description, group code, source code
    const int16_t lines = in_.ReadInteger();
    // Taken as whole lines, not items, so a comma inside the text doesn't split it.
    for (int line = 1; line <= lines && !in_.AtEnd(); ++line) in_.ReadLine();
  }

  std::optional<InputMessage> Resolve(int16_t r) {
    int16_t type = in_.ReadInteger();
    if (!in_.ok()) return ReadFailure();
    if (type == 0) type = -1;
    if (!Accepted(type)) {
      return Loading(". Distribution type for index number" + numtext::ShortText(r) + " is" + numtext::ShortText(type) +
                     ". It must be between 0 and 6 or 12 if it is to be used in a Constant Library." + kNotLoaded);
    }
    // The record holds a file name in place of parameters. It is taken relative to the library's
    // own folder, and the type is stored only once the name has been read.
    if (type == common::kLibraryTypeFile) {
      const std::string name = InFolder(FolderOfName(file_), in_.ReadItem());
      if (!in_.ok()) return ReadFailure();
      Store(type);
      if (static_cast<size_t>(i_) < t_.g_ConstRefDistFile.size()) t_.g_ConstRefDistFile[static_cast<size_t>(i_)] = name;
      return std::nullopt;
    }
    // Slot 0 is unused, which leaves room for three parameters; an accepted type may not have
    // more.
    float params[4] = {};
    // The parameter count goes by the type as written in the file, so -1 is turned back into 0.
    const int count = common::LibraryParamCount(type == -1 ? 0 : type);
    for (int k = 1; k <= count; ++k) params[k] = in_.ReadSingle();
    // The values are held locally until all of them have been read, so a failed read leaves the
    // tables as they were.
    if (!in_.ok()) return ReadFailure();
    Store(type);
    for (int k = 1; k <= count; ++k) {
      if (t_.g_ConstRefParams.Contains(i_, k)) t_.g_ConstRefParams(i_, k) = params[k];
    }
    return std::nullopt;
  }

  // A negative index becomes a huge unsigned number in the cast, so it fails the size test and
  // nothing is stored.
  void Store(int16_t type) {
    if (static_cast<size_t>(i_) < t_.g_ConstRefType.size()) t_.g_ConstRefType[static_cast<size_t>(i_)] = type;
  }

  // `rest` follows the file name directly and must bring its own leading blank or punctuation.
  InputMessage Loading(const std::string& rest) const {
    return {"Constant Library attempting to load distribution from " + std::string(kind_->word) + " file " + file_ + rest,
            ui::vbInformation, kLoading};
  }

  // Gives the line the reader has reached, which may lie after the faulty item; hence "near line"
  // in the text.
  InputMessage ReadFailure() const { return Invalid(in_.LineNumber()); }

  InputMessage Invalid(int line) const {
    return Loading(" File " + file_ + " is invalid near line" + numtext::LeadingBlankText(line) + "." + kNotLoaded);
  }

  LibraryTables& t_;
  int16_t i_;
  std::string file_;
  int16_t record_ = 0;
  const LibraryKind* kind_ = nullptr;
  files::ItemReader in_;
};

}  // namespace

EngineOutcome LoadConstantLibrary(LibraryTables& tables, int16_t i) { return RefusalOutcome(Resolver(tables, i).Run()); }

}  // namespace calendar
