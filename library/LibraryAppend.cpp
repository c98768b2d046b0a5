/*
 * Judges text that is to be added to an open library before the tables are touched, and loads the
 * cumulative distribution kind. PreCheck and CumDistCheck each find the opening line, then walk
 * the entries one by one, gathering counts and at most one refusal in an AppendCheck; the first
 * failure stops the walk. LoadCumDistLibrary walks the second format again and is the one that
 * stores, testing only what its indexes need. The check pass therefore has to come before it.
 * Field order and counts here must stay in step with the reader in LibraryFile.cpp.
 */
#include "library/LibraryAppend.h"

#include <optional>
#include <vector>

#include "common/EntryLines.h"
#include "common/LibraryCheck.h"
#include "common/LibraryRecordLayout.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace library {
namespace {

// Parameter numbers of a type in an appended file (types above 14 are
// refused before their parameters are read).
int AppendParamCount(int16_t type) {
  // Types not listed give 0. Params deals with the file, individual constant and cumulative types
  // itself before it asks for a count here.
  switch (type) {
    case 0: case 12: return 1;
    case 1: case 2: case 10: case 11: return 2;
    case 3: case 4: case 5: case 8: case 9: case 14: return 3;
    default: return 0;
  }
}

// Holds references to the tables, the reader and the name, so all three must outlive it. out_
// keeps the counts reached even when an entry is refused.
class PreCheck {
 public:
  PreCheck(const LibraryTables& t, files::ItemReader& in, const std::string& name) : t_(t), in_(in), name_(name) {}

  AppendCheck Run() {
    if (!FindKindLine()) return out_;
    // The loop below reads the same records from in_, so this call has to leave the reader
    // standing at the first record.
    const common::LibraryFault fault = common::CheckLibraryRecords(in_, layout_);
    if (fault.found()) {
      Invalid(common::LibraryFaultText(fault) + " " + name_ + " was not completely loaded.");
      return out_;
    }
    // Stops at the end of the text or at an end mark. When an entry is refused, out_ already
    // carries the message.
    while (!in_.AtEnd() && !ended_)
      if (!EntryItems()) return out_;
    return out_;
  }

 private:
  bool FindKindLine() {
    while (!in_.AtEnd()) {
      // Upper case on both sides makes the match ignore case, while the line must still match as a
      // whole. Lines before it are passed over.
      const std::string line = strings::UpperCase(in_.ReadLine());
      const bool contact = t_.g_LibKind == kContact;
      if (contact && (line == "START" || line == "CONTACTLIB" || line == "CONTACTMASTER" || line == "CONTACTSUBSET")) {
        // Master and subset entries have the same fields, so both are read as kMaster; only the
        // two older layouts need telling apart.
        layout_ = line == "START" ? kOldStart : line == "CONTACTLIB" ? kOldContactLib : kMaster;
        return true;
      }
      if (!contact && (line == "RESIDUEMASTER" || line == "RESIDUESUBSET")) {
        layout_ = kMaster;
        return true;
      }
    }
    Refuse(name_ + " is not a valid " + t_.g_LibKindName + " Library file.", "Warning", ui::vbOKOnly);
    return false;
  }

  // Status 2 is the ordinary refusal. The limit on cumulative tables is the one caller that passes
  // 1.
  void Refuse(std::string message, std::string title, int style, int16_t status = 2) {
    out_.status = status;
    out_.message = std::move(message);
    out_.title = std::move(title);
    out_.style = style;
  }
  void Invalid(const std::string& text) {
    Refuse(t_.g_LibKindName + " file " + name_ + text, "Reading " + t_.g_LibKindName + " File for Append",
           ui::vbInformation);
  }
  void FailedRead() { Invalid(" is invalid at record number " + std::to_string(out_.entries)); }

  // One entry: true to go on, false refused.  A record number of -1 ends
  // the file only where nothing follows it: records after it are refused
  // like any other number outside 1 to 1000, or they would be dropped
  // without a word.
  bool EntryItems() {
    const std::string number = strings::Trim(in_.ReadItem());
    // Counted before the read is tested, so that FailedRead names the entry in progress. The end
    // mark is no entry and is taken off again below.
    ++out_.entries;
    if (!in_.ok()) return FailedRead(), false;
    const std::optional<double> value = numtext::ParseNumber(number);
    // Text that is no number becomes 0 and shares the range test below; value still tells it from
    // a written 0.
    const double n = value ? numtext::RoundHalfEven(*value) : 0;
    if (value && common::IsLibraryEndMark(n, in_)) {
      --out_.entries;
      return ended_ = true;
    }
    if (!value || n < 1 || n > kMaxRecords) {
      // A written 0, or text before any valid number, gets the "first record" message. Other cases
      // name the highest number so far: after record 5, both "abc" and 1001 are answered with 5.
      if (n == 0 && (value || !anyNumber_))
        Invalid(" is invalid. First record number must be between 1 and " + std::to_string(kMaxRecords) + ". " + name_ +
                " was not completely loaded.");
      else
        Invalid(" is invalid. Last valid record number was " + std::to_string(out_.highest) + name_ +
                " was not completely loaded.");
      return false;
    }
    anyNumber_ = true;
    // Records may come in any order, so this is a maximum and not the last number: 5 followed by 3
    // leaves 5.
    out_.highest = std::max(out_.highest, static_cast<int>(n));
    const int16_t type = in_.ReadInteger();
    if (!in_.ok()) return FailedRead(), false;
    const int16_t maxType = t_.g_Embedded ? 11 : 14;
    if (type < 0 || type > maxType) {
      Invalid(" is invalid. Distribution type for record number " + std::to_string(static_cast<int>(n)) +
              " must be between 0 and " + std::to_string(maxType) + "." + name_ + " was not completely loaded.");
      return false;
    }
    if (!Params(type)) return false;
    in_.ReadItem();  // description
    // These comparisons rely on the layout constants rising with age order: kOldStart,
    // kOldContactLib, kMaster. The oldest layout ends at the description, so its line count stays
    // 0.
    if (layout_ >= kOldContactLib) in_.ReadItem();
    if (layout_ >= kMaster) in_.ReadItem();
    int16_t lines = 0;
    if (layout_ >= kOldContactLib) lines = in_.ReadInteger();
    // Documentation is skipped by whole lines, not items, so a comma inside the text cannot shift
    // the reads of the next entry.
    for (int i = 0; i < lines && in_.ok(); ++i) in_.ReadLine();
    if (!in_.ok()) return FailedRead(), false;
    return true;
  }

  // Must consume the same fields as EntryReader::ReadParams does for each type. One item more or
  // less here and the next record number is read from the wrong place.
  bool Params(int16_t type) {
    if (type == kTypeFile) {
      in_.ReadItem();
    } else if (type == kTypeIndividualConstant) {
      in_.ReadItem();
      in_.ReadSingle();
    } else if (type == kTypeCumulative && layout_ == kOldStart) {
      in_.ReadSingle();
    } else if (type == kTypeCumulative) {
      // Tested before counting, so cumulative stays within kMaxCumTables. It counts the tables of
      // this file alone, not those already loaded.
      if (out_.cumulative + 1 > kMaxCumTables) {
        Refuse("Sorry. The maximum number of cumulative distributions that can currently be included in a Library "
               "file is currently set at " + std::to_string(kMaxCumTables) +
                   ". The number of cumulative distribution functions in this file exceeds this limit. This file "
                   "cannot be loaded. Please contact the program's supplier if this is a problem.",
               "Reading Existing " + t_.g_LibKindName + " File", ui::vbInformation, 1);
        return false;
      }
      ++out_.cumulative;
      in_.ReadSingle();
      const float pairs = in_.ReadSingle();
      // More pairs than a table holds would stop the append read halfway.
      if (!in_.ok() || !common::LibraryPairCountFits(pairs)) return FailedRead(), false;
      for (int j = 1; j <= pairs && in_.ok(); ++j) {
        in_.ReadSingle();
        in_.ReadSingle();
      }
    } else {
      for (int k = 0; k < AppendParamCount(type); ++k) in_.ReadSingle();
    }
    if (!in_.ok()) return FailedRead(), false;
    return true;
  }

  const LibraryTables& t_;
  files::ItemReader& in_;
  const std::string& name_;
  int16_t layout_ = kMaster;
  bool anyNumber_ = false;
  bool ended_ = false;  // the end mark was read
  AppendCheck out_;
};

// ------------------------------------------------------------ .CDL files

bool SkipToStart(files::ItemReader& in) {
  // Leaves the reader just after the marker, where the first entry begins. The check and load
  // passes share it so that both start at the same place.
  while (!in.AtEnd())
    if (strings::UpperCase(in.ReadLine()) == "START-CDL") return true;
  return false;
}

// Checks each entry twice over: item by item for the format's rules, and line by line through
// EntryLines for broken lines.
class CumDistCheck {
 public:
  CumDistCheck(files::ItemReader& in, const std::string& name) : in_(in), name_(name) {}

  AppendCheck Run() {
    if (!SkipToStart(in_)) {
      // If the reader itself failed, the status is 2 with an empty message; the text is given only
      // when the marker is really absent.
      if (in_.ok()) Refuse(name_ + " is not a valid Cumulative Distribution Library file.", "Warning", ui::vbOKOnly);
      else out_.status = 2;
      return out_;
    }
    // Entry dereferences lines_, so it must be filled before the loop starts.
    lines_.emplace(in_);
    while (!in_.AtEnd())
      if (!Entry()) return out_;
    return out_;
  }

 private:
  void Refuse(std::string message, std::string title, int style) {
    out_.status = 2;
    out_.message = std::move(message);
    out_.title = std::move(title);
    out_.style = style;
  }
  std::string P() const { return "Cumulative Distribution file " + name_ + " is invalid"; }
  std::string A() const { return P() + " at record number " + std::to_string(n_) + "."; }
  static constexpr const char* kTail = "  Cumulative distribution library was not completely loaded.";
  bool Bad(const std::string& text) {
    Refuse(text + kTail, "Reading Cumulative Distribution File", ui::vbInformation);
    return false;
  }
  bool FailedRead() {
    Refuse(A() + kTail, "Cumulative Distribution File", ui::vbInformation);
    return false;
  }
  bool Broken(int line, const std::string& what) {
    return Bad("Cumulative Distribution file " + name_ + common::LibraryFaultText({line, n_, what}));
  }

  // One entry; a broken line among those it read is what the message
  // names, whatever the item reads made of it.  An entry's items may run
  // over several lines.
  bool Entry() {
    // Cleared so that a fault met before the number is read is not blamed on the previous entry.
    n_ = 0;
    const int first = in_.LineNumber();
    int lastItemLine = first;
    const bool read = EntryItems(lastItemLine);
    // After a good read the lines are judged up to the last pair's; after a failed one, up to
    // where the reader stopped.
    const common::LineFault fault = lines_->ItemLinesFault(first, read ? lastItemLine : in_.LineNumber());
    if (fault.found()) return Broken(fault.line, fault.what);
    return read;
  }

  bool EntryItems(int& lastItemLine) {
    const int16_t n = in_.ReadInteger();
    if (!in_.ok()) return FailedRead();
    if (n == 0) return Bad(P() + ". First record number must be between 1 and " + std::to_string(kMaxCumTables) + ". ");
    if (n < 1 || n > kMaxCumTables)
      return Bad(P() + ". Last valid function record number was " + std::to_string(out_.highest) + ".");
    n_ = n;
    ++out_.entries;
    out_.highest = std::max<int>(out_.highest, n);
    in_.ReadItem();
    const int16_t pairs = in_.ReadInteger();
    if (!in_.ok()) return FailedRead();
    if (pairs < 1 || pairs > kMaxPairs)
      return Bad(A() + " Number of observations in each cumulative distribution must be between 1 and " +
                 std::to_string(kMaxPairs) + ".");
    // lastItemLine still holds the line on which the entry began, because the loop has not moved
    // it yet. A table fault is reported there.
    const int first = lastItemLine;
    float pct = 0, amt = 0;
    std::vector<float> fractions, amounts;
    for (int k = 1; k <= pairs; ++k) {
      const float p = in_.ReadSingle();
      // Noted between the two reads of a pair, so whatever the reader moves past while reading the
      // last amount is not counted in.
      lastItemLine = in_.LineNumber();
      const float a = in_.ReadSingle();
      if (!in_.ok()) return FailedRead();
      // The file gives percents, but the table check at the end works on fractions: 50 is passed
      // as 0.5.
      fractions.push_back(p / 100.0f);
      amounts.push_back(a);
      if (k == 1 && p != 0) return Bad(A() + " The first percentile is not 0.");
      if (k > 1 && k == pairs && p != 100) return Bad(A() + " The last percentile is not 100.");
      // Middle percentiles must rise strictly, while amounts may repeat. Percentiles 0, 50, 50,
      // 100 fail at the third pair; 0, 50, 100 with amounts 1, 1, 4 pass.
      if (k > 1 && k < pairs && !(p > pct))
        return Bad(A() + " The " + std::to_string(k) + "th percentile is not greater than the previous percentile.");
      if (k > 1 && a < amt)
        return Bad(A() + " The " + std::to_string(k) + "th amount is less than the previous amount.");
      pct = p;
      amt = a;
    }
    // The distribution becomes a library record, held to the library's
    // rules for a table: the rules above leave a middle percentile above
    // 100, a single pair, two last pairs at 100 and negative amounts.
    const std::string what = common::CumulativeTableFault(fractions, amounts);
    return what.empty() || Broken(first, what);
  }

  files::ItemReader& in_;
  const std::string& name_;
  int n_ = 0;
  std::optional<common::EntryLines> lines_;
  AppendCheck out_;
};

}  // namespace

AppendCheck ReadLibraryForAppend(const LibraryTables& t, files::ItemReader in, const std::string& name) {
  return PreCheck(t, in, name).Run();
}

AppendCheck ReadCumDistLibrary(files::ItemReader in, const std::string& name) { return CumDistCheck(in, name).Run(); }

bool LoadCumDistLibrary(LibraryTables& t, files::ItemReader in) {
  // Fixed for the whole load, because g_HighestRecord is raised only at the end. With 40 records
  // present, entry 3 becomes record 43.
  const int base = t.g_HighestRecord;
  int largest = 0;
  if (!SkipToStart(in)) return false;
  while (!in.AtEnd()) {
    const int16_t n = in.ReadInteger();
    const std::string desc = strings::Trim(in.ReadItem());
    const int16_t pairs = in.ReadInteger();
    const int r = base + n;
    // All limits are tested before anything of this entry is stored, since r, the new table number
    // and the pair count are used as indexes below. The order of percentiles and amounts is not
    // tested here.
    if (!in.ok() || n < 1 || r > kMaxRecords || pairs < 1 || pairs > kMaxPairs || t.g_NumCumDists >= kMaxCumTables)
      return false;
    const int table = ++t.g_NumCumDists;
    ClearRecord(t, r);
    t.g_LibType[r] = kTypeCumulative;
    t.g_LibDesc[r] = desc;
    // Slot 1 holds the table number and slot 2 the pair count; slot 0 is unused. Tables are
    // numbered from 1.
    t.g_LibParam[r] = {0, static_cast<float>(table), static_cast<float>(pairs), 0};
    for (int k = 1; k <= pairs; ++k) {
      // Percents are stored as they stand. A library file holds fractions instead, which its
      // reader multiplies by 100.
      t.g_LibCumPct[table][k] = in.ReadSingle();
      t.g_LibCumAmt[table][k] = in.ReadSingle();
    }
    if (!in.ok()) return false;
    largest = std::max<int>(largest, n);
  }
  // Raised by the largest entry number, not the number of entries. A file without entries leaves
  // it unchanged.
  t.g_HighestRecord = static_cast<int16_t>(base + largest);
  return true;
}

}  // namespace library
