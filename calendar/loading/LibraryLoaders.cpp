/*
 * Loads a residue or contact function library for one run row, in one of two passes through the
 * same code. The scan pass (mode not 0) checks the records and gathers the sizes the tables need;
 * the fill pass (mode 0) reads the file again and stores types, parameters, cumulative tables and
 * file names. Each entry function gives a Loader the Kind that holds its differences, and Run then
 * finds the file and its kind line, has the layout judged and reads record by record. The scan
 * must come first, because the fill pass refuses what the tables cannot hold. A Stop ends the
 * load.
 */
#include "calendar/loading/LibraryLoaders.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

// Record numbers of a library run 1 to 1000, each used once: a record the
// library manager cannot hold is refused, not drawn from.
constexpr int16_t kMostRecords = common::kLibraryRecords;

// What tells the two loaders apart.
struct Kind {
  // Chooses between the residue and contact tables and sizes throughout the Loader, and turns on
  // the stricter type test for residue records.
  bool residue;
  const char* kindLine;
  const char* word;       // "Residue", "Contact"
  const char* countWord;  // "Nedftest", "Ncdftest"
  const char* fileList;   // "g_NEDFiles", "g_NCDFiles"
  const char* typeOut;    // the types named by the out-of-bounds message
  const char* typeRange;  // the types named by the scan's range message
};

constexpr Kind kResidue{true, common::kResidueSubsetLine, "Residue", "Nedftest", "g_NEDFiles", "(0-16 only).",
                        "between 0 and 15."};
constexpr Kind kContact{false, common::kContactSubsetLine, "Contact", "Ncdftest", "g_NCDFiles", "(0-14 only).",
                        "between 0 and 13."};

std::string N(int64_t v) { return numtext::ShortText(v); }

// A load that stops: its message and status.
struct Stop {
  InputMessage message;
  // End alone gives another value, 1, when the fill pass counts a different number of files from
  // the scan.
  int16_t status = 2;
};

// One Loader serves one load: the reader, the folder and the list of files seen are members that
// Run does not reset. tableOffset and timeFlag have to be set before Run is called.
class Loader {
 public:
  Loader(const Kind& kind, SorvData& data, int16_t row, int16_t mode, int16_t& fileCount, int16_t& highestTable)
      : k_(kind), d_(data), lib_(data.library), row_(row), scan_(mode != 0), fileCount_(fileCount),
        highestTable_(highestTable) {}

  int16_t tableOffset = 0;
  // Set for contact libraries only. TimeKeyword reads it and treats null like any value other than
  // -1.
  int16_t* timeFlag = nullptr;

  std::optional<Stop> Run() {
    Locate();
    if (!files::FileExists(path_)) return Stop{{"Can't find file " + path_, ui::vbOKOnly, "Warning"}, 2};
    (void)in_.Open(path_);
    bool found = false;
    // Records comes back here after an end mark, so a further section under the same kind line is
    // judged and read too. Other lines are passed over.
    while (!in_.AtEnd()) {
      if (strings::UpperCase(in_.ReadLine()) != k_.kindLine) continue;
      found = true;
      if (std::optional<Stop> stop = Judged()) return stop;
      if (std::optional<Stop> stop = Records()) return stop;
    }
    return End(found);
  }

 private:
  // The file to open and the folder for the bare names inside it.
  void Locate() {
    const DimArray<std::string, 1>& names = k_.residue ? d_.scenario.g_RUDResidueLibPath : d_.scenario.g_RUDContactLibPath;
    name_ = names.Contains(row_) ? names(row_) : std::string();
    // A full path brings its own folder, which then also serves the bare file names inside the
    // library.
    if (files::IsFullPath(name_)) {
      path_ = name_;
      folder_ = FolderOfName(name_);
      return;
    }
    const std::vector<std::string>& rows = d_.agm.g_RunRUDNames;
    const std::string treatment = row_ >= 0 && static_cast<size_t>(row_) < rows.size() ? rows[static_cast<size_t>(row_)]
                                                                                       : std::string();
    const std::string folder = FolderOfName(treatment);
    // A bare library name is looked for in the folder of the row's entry in g_RunRUDNames, or in
    // g_AGMFolder when that entry has no folder part. The folder is put straight in front of the
    // name, so it must end in its separator.
    folder_ = folder.empty() ? d_.program.g_AGMFolder : folder;
    path_ = folder_ + name_;
  }

  // The library judged whole, as every program judges it, before a record
  // is counted or stored.
  std::optional<Stop> Judged() const {
    // in_ is const inside this method, so the check works without moving the reader, and Records
    // starts from the first record.
    const common::LibraryFault fault = common::CheckLibraryRecords(in_, common::kLibraryLayoutSubset);
    if (!fault.found()) return std::nullopt;
    return Stop{{k_.word + std::string(" file ") + name_ + common::LibraryFaultText(fault) + NotLoaded(),
                 ui::vbInformation, FunctionFileTitle()}};
  }

  std::optional<Stop> Records() {
    while (!in_.AtEnd()) {
      std::optional<int16_t> record;
      if (std::optional<Stop> stop = RecordNumber(record)) return stop;
      if (!record) return std::nullopt;  // back to looking for the kind line
      if (std::optional<Stop> stop = Record(*record)) return stop;
    }
    return std::nullopt;
  }

  // The record number; none when a residue library's field is no number.
  std::optional<Stop> RecordNumber(std::optional<int16_t>& record) {
    // There are three results: a Stop, a number in record, or neither, which means the records
    // have ended. The caller must therefore test the Stop first and then whether record was set.
    double number = 0;
    if (k_.residue) {
      // Taken before the item is read, so that a failure names the line where the field was looked
      // for and not one reached later.
      const int line = in_.LineNumber();
      const std::string text = strings::Trim(in_.ReadItem());
      if (!in_.ok()) return ReadFailure();
      const std::optional<double> value = numtext::ParseNumber(text);
      // A field that is no number ends the records where only blank lines
      // follow it; with more after it, the records after it would be lost.
      if (!value) return common::OnlyBlanksRemain(in_) ? std::nullopt : std::optional<Stop>(ReadFailure(line));
      number = numtext::RoundHalfEven(*value);
    } else {
      // A contact library has no such allowance for trailing blanks: an item that is no number
      // stops the load at once.
      number = in_.ReadNumber();
      if (!in_.ok()) return ReadFailure();
      number = numtext::RoundHalfEven(number);
    }
    // The end mark has to be recognised before the tests below, which would otherwise judge it as
    // an index number.
    if (common::IsLibraryEndMark(number, in_)) return std::nullopt;
    // A number beyond 16 bits, such as 40000, cannot be an index. The scan reports it as out of
    // range; the fill pass reports a changed library, since the scan would have refused it.
    const std::optional<int16_t> r = numtext::ToInt16(number);
    if (!r) return scan_ ? RecordRange(numtext::ShortText(number)) : Mismatch(numtext::ShortText(number));
    Raise(k_.residue ? d_.sizes.g_MaxResidueIndex : d_.sizes.g_MaxContactIndex, *r);
    if (scan_ && *r == 0) return RecordZero();
    // The range is tested in the scan only. In the fill pass, Record refuses a number that its
    // type table does not hold.
    if (scan_ && (*r < 1 || *r > kMostRecords)) return RecordRange(N(*r));
    record = *r;
    return std::nullopt;
  }

  std::optional<Stop> Record(int16_t r) {
    int16_t type = in_.ReadInteger();
    if (!in_.ok()) return ReadFailure();
    // Type 0 is kept as -1 in the tables; Fields turns it back into 0 to look up the parameter
    // count.
    if (type == 0) type = -1;
    DimArray<int16_t, 2>& types = k_.residue ? lib_.g_ResidueDistType : lib_.g_ContactDistType;
    if (!scan_) {
      // The bounds test guards the write below: a record beyond the table is one the scan did not
      // allow for.
      if (!types.Contains(row_, r)) return Mismatch(N(r));
      types(row_, r) = type;
    }
    if (scan_ && (type < -1 || type > 16)) {
      return Stop{{k_.word + std::string(" file ") + name_ + " is invalid. Distribution type for index number" + N(r) +
                       " must be " + k_.typeRange + "  " + k_.word + " library was not completely loaded.",
                   ui::vbInformation, FunctionFileTitle()}};
    }
    // In the scan only residue types 15 and 16 can still be caught here, because the test above
    // has taken everything outside -1 to 16. In the fill pass this is the only type test in this
    // method.
    if ((k_.residue && (type == 15 || type == 16)) || type < -1 || type > 16) {
      return Stop{{"At index" + N(r) + " in " + name_ + " the distribution type is out of bounds " + k_.typeOut,
                   ui::vbOKOnly, "Warning"}};
    }
    // Fields must take exactly the items that belong to the type, because the rest is read by
    // position: description, group code, source code, a line count and that many lines.
    if (std::optional<Stop> stop = Fields(r, type)) return stop;
    const std::string description = in_.ReadItem();
    if (!k_.residue && !scan_) TimeKeyword(r, description);
    in_.ReadItem();  // group code
    in_.ReadItem();  // source code
    const int16_t docLines = in_.ReadInteger();
    // The lines are read only to reach the next record. Testing ok() in the loop keeps a large
    // count in a damaged file from running on after a failed read.
    for (int line = 1; line <= docLines && in_.ok(); ++line) in_.ReadItem();
    if (!in_.ok()) return ReadFailure();
    return std::nullopt;
  }

  std::optional<Stop> Fields(int16_t r, int16_t type) {
    switch (type) {
      case common::kLibraryTypeFile: return DistributionFile(r);
      case common::kLibraryTypeCumulative: return Cumulative(r);
      case common::kLibraryTypeIndividualConstant: return Constant(r);
      default: break;
    }
    const int count = common::LibraryParamCount(type == -1 ? 0 : type);
    if (scan_ && type != -1) Raise(Params(), static_cast<int16_t>(count));
    for (int p = 1; p <= count; ++p) {
      // The scan reads the values too, though it drops them, so that the reader stands at the
      // description afterwards.
      const float value = in_.ReadSingle();
      if (!in_.ok()) return ReadFailure();
      if (!scan_ && !SetParam(r, p, value)) return Mismatch(N(r));
    }
    return std::nullopt;
  }

  std::optional<Stop> DistributionFile(int16_t r) {
    // Names keep the case they are written in and compare without it: one
    // file, however its references spell it, is read once.
    const std::string name = InFolder(folder_, in_.ReadItem());
    if (!in_.ok()) return ReadFailure();
    const auto same = [&name](const std::string& other) { return strings::SameWithoutCase(other, name); };
    if (scan_) {
      // The scan keeps its own list, because the name tables get their size from the count made
      // here. Names a, b, A count as 2 files.
      if (std::find_if(scanned_.begin(), scanned_.end(), same) == scanned_.end()) {
        scanned_.push_back(name);
        ++fileCount_;
      }
      return std::nullopt;
    }
    DimArray<std::string, 2>& names = k_.residue ? lib_.g_EDFNames : lib_.g_CDFNames;
    int16_t position = 0;
    // The fill pass numbers files by first appearance, so a, b, A get positions 1, 2, 1. Parameter
    // 1 of each record then holds the position in place of the name.
    for (int16_t f = 1; f <= fileCount_ && position == 0; ++f) {
      if (names.Contains(row_, f) && same(names(row_, f))) position = f;
    }
    if (position == 0) {
      position = ++fileCount_;
      // The new position is tested before the name is written, so a file the table has no room for
      // stops the load.
      if (!names.Contains(row_, position)) return Mismatch(N(r));
      names(row_, position) = name;
    }
    if (!SetParam(r, 1, position)) return Mismatch(N(r));
    return std::nullopt;
  }

  std::optional<Stop> Cumulative(int16_t r) {
    const float table = in_.ReadSingle();
    const float pairs = in_.ReadSingle();
    if (!in_.ok()) return ReadFailure();
    // Both numbers are read as floating point and rounded to integers, so 3.0 serves as table 3. A
    // value that does not fit 16 bits counts as unreadable.
    const std::optional<int16_t> t = numtext::ToInt16(numtext::RoundHalfEven(table));
    const std::optional<int16_t> n = numtext::ToInt16(numtext::RoundHalfEven(pairs));
    if (!t || !n) return ReadFailure();
    // The run's cumulative tables are dimensioned from these numbers: a
    // table the library manager could not hold is refused, not allocated.
    if (scan_ && (*t < 1 || *t > common::kLibraryCumTables || *n < 0 || *n > common::kLibraryCumPairs)) {
      return Stop{{k_.word + std::string(" file ") + name_ + " is invalid. The cumulative table of index number" +
                       N(r) + " must be numbered 1 to " + N(common::kLibraryCumTables) + " and have at most " +
                       N(common::kLibraryCumPairs) + " pairs." + NotLoaded(),
                   ui::vbInformation, FunctionFileTitle()}};
    }
    // The highest table number is worked out in the scan and in a contact fill. In a residue fill
    // highestTable stays at the 0 that LoadResidueLibrary gave it.
    if ((scan_ || !k_.residue) && table > highestTable_) highestTable_ = *t;
    std::vector<float> probabilities, values;
    // The pairs are read in full before anything is stored, so a read failure leaves the
    // cumulative tables as they were. A count of 0 is accepted and gives a table without points.
    for (int j = 1; j <= *n; ++j) {
      probabilities.push_back(in_.ReadSingle());
      values.push_back(in_.ReadSingle());
    }
    if (!in_.ok()) return ReadFailure();
    if (scan_) {
      Raise(Params(), 2);
      Raise(d_.sizes.g_MaxCumPoints, *n);
      return std::nullopt;
    }
    // Residue and contact libraries store into the same cumulative tables of a row, so residue
    // tables are moved up by tableOffset: with an offset of 3, table 2 is stored as 5. Parameter 1
    // gets the moved number.
    const int32_t number = *t + (k_.residue ? tableOffset : 0);
    if (!lib_.g_CumDistNPoints.Contains(row_, number) || !SetParam(r, 1, static_cast<float>(number))) {
      return Mismatch(N(r));
    }
    lib_.g_CumDistNPoints(row_, number) = *n;
    for (int j = 1; j <= *n; ++j) {
      // Only the probability table is tested, so g_CumDistValue must have the same dimensions.
      if (!lib_.g_CumDistProb.Contains(row_, number, j)) return Mismatch(N(r));
      lib_.g_CumDistProb(row_, number, j) = probabilities[static_cast<size_t>(j - 1)];
      lib_.g_CumDistValue(row_, number, j) = values[static_cast<size_t>(j - 1)];
    }
    return std::nullopt;
  }

  std::optional<Stop> Constant(int16_t r) {
    const std::string file = InFolder(folder_, in_.ReadItem());
    const float record = in_.ReadSingle();
    if (!in_.ok()) return ReadFailure();
    const std::optional<int16_t> rounded = numtext::ToInt16(numtext::RoundHalfEven(record));
    if (!rounded) return ReadFailure();
    if (scan_) {
      Raise(Params(), 1);
      if (!files::FileExists(file)) {
        return Stop{{"At index" + N(r) + " in " + name_ + " distribution type 13 is used with library file " + file +
                         ", which cannot be located. Can't continue processing RUD files.",
                     ui::vbOKOnly, "Warning"}};
      }
    }
    // The references belong to the shared library tables and are not cleared here, so one entered
    // by an earlier load is found again. File and record must both match: records 4 and 7 of one
    // file are two references.
    int16_t reference = 0;
    for (int16_t i = 1; i <= lib_.g_NConstRefs && reference == 0; ++i) {
      const size_t at = static_cast<size_t>(i);
      if (at < lib_.g_ConstRefFile.size() && strings::SameWithoutCase(lib_.g_ConstRefFile[at], file) &&
          static_cast<float>(lib_.g_ConstRefRecord[at]) == record) {
        reference = i;
      }
    }
    if (reference == 0) {
      // Entry 0 is unused, so the first reference goes to entry 1. The vectors are not grown here
      // and must have their full size beforehand; when they are full, the scan reports the limit
      // and the fill pass a changed library.
      const size_t next = static_cast<size_t>(lib_.g_NConstRefs) + 1;
      if (next >= lib_.g_ConstRefFile.size() || next >= lib_.g_ConstRefRecord.size()) {
        return scan_ ? Stop{{"The libraries of this run name more than" + numtext::LeadingBlankText(kMaxConstRefs) +
                                 " records of other libraries (distribution type 13; at index" + N(r) + " in " +
                                 name_ + "). Can't continue processing RUD files.",
                             ui::vbOKOnly, "Warning"}}
                     : Mismatch(N(r));
      }
      reference = ++lib_.g_NConstRefs;
      lib_.g_ConstRefFile[next] = file;
      lib_.g_ConstRefRecord[next] = *rounded;
    }
    // Both passes enter new references in the list, but only the fill pass stores the reference
    // number as the record's parameter.
    if (!scan_ && !SetParam(r, 1, reference)) return Mismatch(N(r));
    return std::nullopt;
  }

  // Fill mode: the time keywords of a contact record's description.
  void TimeKeyword(int16_t r, const std::string& description) {
    std::string text = strings::Trim(description);
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    text = strings::UpperCase(text);
    // TIME@IN is looked for first, so a description with both keywords gets 1. The text is in
    // capitals by now, so the case used in the library does not matter.
    const int16_t kind = text.find("TIME@IN") != std::string::npos    ? 1
                         : text.find("TIME@OUT") != std::string::npos ? 2
                                                                      : 0;
    if (kind == 0) return;
    // With the caller's flag at -1 the kind is kept for this record and its row is marked.
    // Otherwise the kind is not stored, and only g_ContactTimeMode, a single value for all rows,
    // records that a keyword was met.
    if (timeFlag != nullptr && *timeFlag == -1) {
      if (lib_.g_ContactTimeKind.Contains(row_, r)) lib_.g_ContactTimeKind(row_, r) = kind;
      if (lib_.g_RUDLibFlag.Contains(row_)) lib_.g_RUDLibFlag(row_) = 1;
    } else {
      lib_.g_ContactTimeMode = -1;
    }
  }

  std::optional<Stop> End(bool found) {
    DimArray<int16_t, 1>& counts = k_.residue ? lib_.g_NEDFiles : lib_.g_NCDFiles;
    if (scan_) {
      Raise(k_.residue ? d_.sizes.g_MaxEDFFiles : d_.sizes.g_MaxCDFFiles, fileCount_);
      if (counts.Contains(row_)) counts(row_) = fileCount_;
    } else if (!counts.Contains(row_) || fileCount_ != counts(row_)) {
      // This catches a library that has lost a file since the scan, which no table bound would
      // show: 3 files then and 2 now stops the load with status 1.
      return Stop{{k_.countWord + std::string(" <> ") + k_.fileList + "(t) in " + k_.word + " Function Library file " +
                       name_ + ". Can't continue.",
                   ui::vbOKOnly, "Warning"},
                  1};
    }
    // Run skips through a file that lacks the kind line without stopping, so the refusal has to be
    // made here.
    if (!found) {
      return Stop{{name_ + " is not a valid " + k_.word + " Function Library file.", ui::vbOKOnly, "Warning"}};
    }
    return std::nullopt;
  }

  int16_t& Params() { return k_.residue ? d_.sizes.g_MaxResidueParams : d_.sizes.g_MaxContactParams; }

  // False means that the parameter lies outside the table's dimensions. Callers turn it into
  // Mismatch, so nothing is written out of bounds.
  bool SetParam(int16_t r, int p, float value) {
    DimArray<float, 3>& params = k_.residue ? lib_.g_ResidueParams : lib_.g_ContactParams;
    if (!params.Contains(row_, r, p)) return false;
    params(row_, r, p) = value;
    return true;
  }

  std::string FunctionFileTitle() const { return k_.word + std::string(" Function File"); }
  std::string NotLoaded() const { return std::string("  ") + k_.word + " library was not completely loaded."; }

  Stop RecordZero() const {
    const std::string text = k_.residue
                                 ? "Residue file " + name_ + " is has a problem. All index numbers must be between 1 "
                                   "and 1000. It is possible that you have extra spaces at end of file that are being "
                                   "interpretted as 0."
                                 : "Contact file " + name_ + " is invalid. Index number must be between 1 and 1000. ";
    return Stop{{text + NotLoaded(), ui::vbInformation, FunctionFileTitle()}};
  }

  Stop RecordRange(const std::string& number) const {
    return Stop{{k_.word + std::string(" file ") + name_ + " is invalid. Last valid Function index number was" + number +
                     NotLoaded(),
                 ui::vbInformation, FunctionFileTitle()}};
  }

  // An item that does not read as the layout says.
  Stop ReadFailure() const { return ReadFailure(in_.LineNumber()); }
  Stop ReadFailure(int line) const {
    return Stop{{k_.word + std::string(" file ") + name_ + " is invalid near line" + numtext::LeadingBlankText(line) +
                     "." + NotLoaded(),
                 ui::vbInformation, FunctionFileTitle()}};
  }

  // Fill mode: a record that the tables of the scan pass do not hold (the
  // library changed after the run check).
  Stop Mismatch(const std::string& number) const {
    return Stop{{k_.word + std::string(" file ") + name_ + " has changed since it was checked (at index number" +
                     number + "). Check the analysis again." + NotLoaded(),
                 ui::vbInformation, FunctionFileTitle()}};
  }

  // Held by reference, so the Kind must outlive the Loader; the two constants above do.
  const Kind& k_;
  SorvData& d_;
  LibraryTables& lib_;
  int16_t row_;
  bool scan_;
  // This and highestTable_ refer to the caller's variables, which therefore show how far a load
  // got even when it stops early.
  int16_t& fileCount_;
  int16_t& highestTable_;
  std::string name_;
  std::string path_;
  std::string folder_;
  files::ItemReader in_;
  // The distinct file names met in a scan; the fill pass searches the name tables instead.
  std::vector<std::string> scanned_;
};

// The outcome of a load: done, or its stop's message with the stop's
// status.
EngineOutcome Finish(const std::optional<Stop>& stop, int16_t& status) {
  // status is left untouched on success, so a caller that reads it must have set it beforehand.
  if (!stop) return EngineOutcome::Done();
  status = stop->status;
  return EngineOutcome::Failed(stop->message);
}

}  // namespace

EngineOutcome LoadResidueLibrary(SorvData& data, int16_t row, int16_t mode, int16_t& fileCount, int16_t& highestTable,
                                 int16_t tableOffset, int16_t& status) {
  // highestTable starts afresh for each residue library, while fileCount goes on from the value
  // the caller passes in.
  highestTable = 0;
  Loader loader(kResidue, data, row, mode, fileCount, highestTable);
  loader.tableOffset = tableOffset;
  return Finish(loader.Run(), status);
}

EngineOutcome LoadContactLibrary(SorvData& data, int16_t row, int16_t mode, int16_t& fileCount, int16_t& highestTable,
                                 int16_t& status, int16_t& timeFlag) {
  // The other way round from the residue loader: fileCount starts at 0 and highestTable goes on
  // from the caller's value.
  fileCount = 0;
  Loader loader(kContact, data, row, mode, fileCount, highestTable);
  loader.timeFlag = &timeFlag;
  return Finish(loader.Run(), status);
}

}  // namespace calendar
