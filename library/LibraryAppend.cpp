#include "library/LibraryAppend.h"

#include <array>
#include <optional>
#include <span>

#include "common/LibraryRecordLayout.h"
#include "library/EntryLines.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace library {
namespace {

// Parameter numbers of a type in an appended file (types above 14 are
// refused before their parameters are read).
int AppendParamCount(int16_t type) {
  switch (type) {
    case 0: case 12: return 1;
    case 1: case 2: case 10: case 11: return 2;
    case 3: case 4: case 5: case 8: case 9: case 14: return 3;
    default: return 0;
  }
}

class PreCheck {
 public:
  PreCheck(const LibraryTables& t, files::ItemReader& in, const std::string& name) : t_(t), in_(in), name_(name) {}

  AppendCheck Run() {
    if (!FindKindLine()) return out_;
    lines_.emplace(in_);
    while (!in_.AtEnd())
      if (!Entry()) return out_;
    return out_;
  }

 private:
  bool FindKindLine() {
    while (!in_.AtEnd()) {
      const std::string line = strings::UpperCase(in_.ReadLine());
      const bool contact = t_.g_LibKind == kContact;
      if (contact && (line == "START" || line == "CONTACTLIB" || line == "CONTACTMASTER" || line == "CONTACTSUBSET")) {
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
  bool Broken(const LineFault& fault) {
    Invalid(FaultText(fault, record_) + " " + name_ + " was not completely loaded.");
    return false;
  }

  // One entry: true to go on, false refused.
  bool Entry() {
    record_ = 0;
    bool read = false;
    const LineFault fault = lines_->ReadEntry(in_, [this] { return EntryItems(); }, read);
    return fault.found() ? Broken(fault) : read;
  }

  // A record number of -1 is refused like any other outside 1 to 1000:
  // taken for the end of the file, it would drop the records after it
  // without a word.
  bool EntryItems() {
    const std::string number = strings::Trim(in_.ReadItem());
    ++out_.entries;
    if (!in_.ok()) return FailedRead(), false;
    const std::optional<double> value = numtext::ParseNumber(number);
    const double n = value ? numtext::RoundHalfEven(*value) : 0;
    if (!value || n < 1 || n > kMaxRecords) {
      if (n == 0 && (value || !anyNumber_))
        Invalid(" is invalid. First record number must be between 1 and " + std::to_string(kMaxRecords) + ". " + name_ +
                " was not completely loaded.");
      else
        Invalid(" is invalid. Last valid record number was " + std::to_string(out_.highest) + name_ +
                " was not completely loaded.");
      return false;
    }
    anyNumber_ = true;
    record_ = static_cast<int>(n);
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
    int lastItemLine = in_.LineNumber();
    in_.ReadItem();  // description
    if (layout_ >= kOldContactLib) in_.ReadItem();
    if (layout_ >= kMaster) in_.ReadItem();
    int16_t lines = 0;
    if (layout_ >= kOldContactLib) {
      lastItemLine = in_.LineNumber();
      lines = in_.ReadInteger();
    }
    if (in_.ok() && (lines < 0 || !lines_->FirstLineEnded(lastItemLine, in_))) return Broken(lines_->Misfit());
    for (int i = 0; i < lines && in_.ok(); ++i) in_.ReadLine();
    if (!in_.ok()) return FailedRead(), false;
    return true;
  }

  bool Params(int16_t type) {
    if (type == kTypeFile) {
      in_.ReadItem();
    } else if (type == kTypeIndividualConstant) {
      in_.ReadItem();
      in_.ReadSingle();
    } else if (type == kTypeCumulative && layout_ == kOldStart) {
      in_.ReadSingle();
    } else if (type == kTypeCumulative) {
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
      if (!in_.ok() || !PairCountFits(pairs)) return FailedRead(), false;
      std::array<float, kMaxPairs> fractions{};
      for (int j = 1; j <= pairs && in_.ok(); ++j) {
        fractions[j - 1] = in_.ReadSingle();
        in_.ReadSingle();
      }
      if (!in_.ok()) return FailedRead(), false;
      const LineFault fault = lines_->CumulativeFault(std::span(fractions).first(static_cast<size_t>(pairs)));
      if (fault.found()) return Broken(fault);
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
  int record_ = 0;  // the number of the entry being read; 0 before it is read
  std::optional<EntryLines> lines_;
  AppendCheck out_;
};

// ------------------------------------------------------------ .CDL files

bool SkipToStart(files::ItemReader& in) {
  while (!in.AtEnd())
    if (strings::UpperCase(in.ReadLine()) == "START-CDL") return true;
  return false;
}

class CumDistCheck {
 public:
  CumDistCheck(files::ItemReader& in, const std::string& name) : in_(in), name_(name) {}

  AppendCheck Run() {
    if (!SkipToStart(in_)) {
      if (in_.ok()) Refuse(name_ + " is not a valid Cumulative Distribution Library file.", "Warning", ui::vbOKOnly);
      else out_.status = 2;
      return out_;
    }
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
  bool Broken(const LineFault& fault) { return Bad("Cumulative Distribution file " + name_ + FaultText(fault, n_)); }

  bool Entry() {
    n_ = 0;
    bool read = false;
    const LineFault fault = lines_->ReadEntry(in_, [this] { return EntryItems(); }, read);
    return fault.found() ? Broken(fault) : read;
  }

  bool EntryItems() {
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
    float pct = 0, amt = 0;
    std::array<float, kMaxPairs> fractions{};
    int lastItemLine = 0;
    for (int k = 1; k <= pairs; ++k) {
      const float p = in_.ReadSingle();
      lastItemLine = in_.LineNumber();
      const float a = in_.ReadSingle();
      if (!in_.ok()) return FailedRead();
      fractions[k - 1] = p / 100.0f;
      if (k == 1 && p != 0) return Bad(A() + " The first percentile is not 0.");
      if (k > 1 && k == pairs && p != 100) return Bad(A() + " The last percentile is not 100.");
      if (k > 1 && k < pairs && !(p > pct))
        return Bad(A() + " The " + std::to_string(k) + "th percentile is not greater than the previous percentile.");
      if (k > 1 && a < amt)
        return Bad(A() + " The " + std::to_string(k) + "th amount is less than the previous amount.");
      pct = p;
      amt = a;
    }
    // The rules above leave a middle percentile above 100 before a last of
    // 100; a table must never fall.
    if (!common::CumulativeProbabilitiesHold(std::span(fractions).first(static_cast<size_t>(pairs))))
      return Bad(A() + " The percentiles must lie between 0 and 100 and never fall.");
    if (!lines_->FirstLineEnded(lastItemLine, in_)) return Broken(lines_->Misfit());
    return true;
  }

  files::ItemReader& in_;
  const std::string& name_;
  int n_ = 0;
  std::optional<EntryLines> lines_;
  AppendCheck out_;
};

}  // namespace

AppendCheck ReadLibraryForAppend(const LibraryTables& t, files::ItemReader in, const std::string& name) {
  return PreCheck(t, in, name).Run();
}

AppendCheck ReadCumDistLibrary(files::ItemReader in, const std::string& name) { return CumDistCheck(in, name).Run(); }

bool LoadCumDistLibrary(LibraryTables& t, files::ItemReader in) {
  const int base = t.g_HighestRecord;
  int largest = 0;
  if (!SkipToStart(in)) return false;
  while (!in.AtEnd()) {
    const int16_t n = in.ReadInteger();
    const std::string desc = strings::Trim(in.ReadItem());
    const int16_t pairs = in.ReadInteger();
    const int r = base + n;
    if (!in.ok() || n < 1 || r > kMaxRecords || pairs < 1 || pairs > kMaxPairs || t.g_NumCumDists >= kMaxCumTables)
      return false;
    const int table = ++t.g_NumCumDists;
    ClearRecord(t, r);
    t.g_LibType[r] = kTypeCumulative;
    t.g_LibDesc[r] = desc;
    t.g_LibParam[r] = {0, static_cast<float>(table), static_cast<float>(pairs), 0};
    for (int k = 1; k <= pairs; ++k) {
      t.g_LibCumPct[table][k] = in.ReadSingle();
      t.g_LibCumAmt[table][k] = in.ReadSingle();
    }
    if (!in.ok()) return false;
    largest = std::max<int>(largest, n);
  }
  t.g_HighestRecord = static_cast<int16_t>(base + largest);
  return true;
}

}  // namespace library
