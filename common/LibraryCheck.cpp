#include "common/LibraryCheck.h"

#include <array>
#include <optional>
#include <vector>

#include "common/EntryLines.h"
#include "common/LibraryRecordLayout.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace common {
namespace {

// One entry's items as the file gives them.
struct Entry {
  int record = 0;
  bool endMark = false;
  int16_t type = 0;
  std::array<float, 4> p{};
  std::string file;
  std::vector<float> probabilities, amounts;
  int lastItemLine = 0;  // the line the entry's last item starts on
  int16_t docLines = 0;
};

class Judge {
 public:
  Judge(const files::ItemReader& in, int16_t layout) : in_(in), layout_(layout), lines_(in) {}

  LibraryFault Run() {
    while (!OnlyBlanksRemain(in_)) {
      const int first = in_.LineNumber();
      Entry e;
      const bool read = ReadItems(e);
      // A broken line among those read explains whatever the item reads
      // made of it, a read that stopped included.
      const LineFault broken = lines_.ItemLinesFault(first, read ? e.lastItemLine : in_.LineNumber());
      if (broken.found()) return {broken.line, e.record, broken.what};
      if (e.endMark) return {};
      if (!read) {
        if (std::optional<LibraryFault> fault = DocumentationPastCount(first)) return *fault;
        return {0, e.record, "", first};
      }
      if (std::optional<LibraryFault> fault = Judged(e, first)) return *fault;
      lastRecord_ = e.record;
      for (int i = 0; i < e.docLines; ++i) {
        if (in_.AtEnd()) return {0, e.record, "", first};  // the file ends inside an entry
        const int line = in_.LineNumber();
        in_.ReadLine();
        const LineFault doc = lines_.DocumentationFault(line);
        if (doc.found()) return {doc.line, e.record, doc.what};
      }
    }
    return {};
  }

 private:
  // False at what the readers refuse in their own words.
  bool ReadItems(Entry& e) {
    e.lastItemLine = in_.LineNumber();
    const std::string number = strings::Trim(in_.ReadItem());
    const std::optional<double> value = numtext::ParseNumber(number);
    if (!in_.ok() || !value) return false;
    const double n = numtext::RoundHalfEven(*value);
    if (IsLibraryEndMark(n, in_)) return e.endMark = true;
    if (n < 1 || n > kLibraryRecords) return false;
    e.record = static_cast<int>(n);
    e.type = in_.ReadInteger();
    if (!in_.ok() || e.type < 0 || e.type > 16) return false;
    if (!ReadParams(e)) return false;
    e.lastItemLine = in_.LineNumber();
    in_.ReadItem();  // description
    if (layout_ >= kLibraryLayoutContactLib) in_.ReadItem();  // group code
    if (layout_ > kLibraryLayoutContactLib) in_.ReadItem();   // source code
    if (layout_ >= kLibraryLayoutContactLib) {
      e.lastItemLine = in_.LineNumber();
      e.docLines = in_.ReadInteger();
    }
    return in_.ok();
  }

  bool ReadParams(Entry& e) {
    if (e.type == kLibraryTypeFile) {
      e.file = in_.ReadItem();
    } else if (e.type == kLibraryTypeIndividualConstant) {
      e.file = in_.ReadItem();
      e.p[2] = in_.ReadSingle();
    } else if (e.type == kLibraryTypeCumulative && layout_ == kLibraryLayoutStart) {
      in_.ReadSingle();  // the old layout's one number has no table behind it
    } else if (e.type == kLibraryTypeCumulative) {
      e.p[1] = in_.ReadSingle();
      e.p[2] = in_.ReadSingle();
      if (!in_.ok() || !LibraryPairCountFits(e.p[2])) return false;
      for (int j = 0; j < static_cast<int>(e.p[2]); ++j) {
        e.probabilities.push_back(in_.ReadSingle());
        e.amounts.push_back(in_.ReadSingle());
      }
    } else {
      for (int k = 1; k <= LibraryParamCount(e.type); ++k) e.p[static_cast<size_t>(k)] = in_.ReadSingle();
    }
    return in_.ok();
  }

  // A line that is one text, no number, where a record should begin, with
  // more after it: the documentation of the record before runs past its
  // count.  Text at the very end is left to the readers, as other damage
  // where the record number should stand.
  std::optional<LibraryFault> DocumentationPastCount(int line) const {
    if (lastRecord_ == 0 || layout_ < kLibraryLayoutContactLib || OnlyBlanksRemain(in_)) return std::nullopt;
    const std::string text = strings::Trim(lines_.Line(line));
    if (text.empty() || numtext::ParseNumber(text) || !DocumentationLineFault(text).empty()) return std::nullopt;
    return LibraryFault{line, lastRecord_,
                        "a line of text stands where the next record should begin (is the record's count of "
                        "documentation lines below its lines?)"};
  }

  std::optional<LibraryFault> Judged(const Entry& e, int first) {
    int& usedAt = usedAt_[static_cast<size_t>(e.record)];
    if (usedAt != 0)
      return LibraryFault{first, e.record,
                          "record " + std::to_string(e.record) + " is used already at line " + std::to_string(usedAt)};
    usedAt = first;
    const bool table = e.type == kLibraryTypeCumulative && layout_ != kLibraryLayoutStart;
    std::string what = table ? CumulativeTableFault(e.probabilities, e.amounts)
                             : RecordBoundsFault(e.type, e.p, e.record, e.file);
    if (what.empty() && e.docLines < 0) what = "its count of documentation lines is below 0";
    if (what.empty()) return std::nullopt;
    return LibraryFault{first, e.record, what};
  }

  files::ItemReader in_;
  const int16_t layout_;
  const EntryLines lines_;
  int lastRecord_ = 0;  // the record of the entry judged last
  std::array<int, kLibraryRecords + 1> usedAt_{};  // the line each record number was first used on
};

}  // namespace

LibraryFault CheckLibraryRecords(const files::ItemReader& in, int16_t layout) { return Judge(in, layout).Run(); }

std::string LibraryFaultText(const LibraryFault& fault) {
  return " is invalid at line " + std::to_string(fault.line) +
         (fault.record != 0 ? ", record " + std::to_string(fault.record) : std::string()) + ": " + fault.what + ".";
}

bool IsLibraryEndMark(double number, const files::ItemReader& in) { return number == -1 && OnlyBlanksRemain(in); }

bool OnlyBlanksRemain(const files::ItemReader& in) {
  files::ItemReader rest = in;
  while (!rest.AtEnd())
    if (!strings::Trim(rest.ReadLine()).empty()) return false;
  return true;
}

}  // namespace common
