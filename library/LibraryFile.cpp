/*
 * Turns the library tables into the text of a library file and back. Saving builds the whole text
 * in memory, refuses it if a value is not finite or if the shared record check finds fault with
 * it, and only then replaces the file on disk. Reading finds the kind line, has the same check
 * judge the records, and then fills the tables entry by entry, shifting record numbers when it
 * appends. Both directions depend on g_LibKind being set beforehand, since it decides which kind
 * line is written or accepted. WriteRecord and EntryReader must agree on the order of the fields.
 */
#include "library/LibraryFile.h"

#include <cmath>
#include <optional>

#include "common/LibraryCheck.h"
#include "common/LibraryRecordLayout.h"
#include "library/ShelvoContext.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace library {
namespace {

const char* const kCrLf = "\r\n";

// A documentation text cut into the lines its box shows (each line break,
// CR LF or a lone CR or LF, ends one, so no quoted item holds a break), at
// most `limit` lines (`cut` when more follow), then trailing blank lines
// dropped.
std::vector<std::string> DocLines(const std::string& text, size_t limit, bool& cut) {
  std::vector<std::string> lines = strings::SplitLines(text);
  // Judged before blank lines are dropped, so blank lines beyond the limit count as cut too.
  cut = lines.size() > limit;
  if (cut) lines.resize(limit);
  while (!lines.empty() && strings::Trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

// The fraction written for a percent: the single that reads back (times
// 100) to the same percent, so that a library read and written again keeps
// its tables exactly.
float FractionOf(float percent) {
  const float f = percent / 100.0f;
  float up = f, down = f;
  // The first round tries the plain quotient, the next three its neighbours on either side. For 50
  // the quotient 0.5 gives 50 at once. If none fits, the plain quotient is used.
  for (int step = 0; step < 4; ++step) {
    if (up * 100.0f == percent) return up;
    if (down * 100.0f == percent) return down;
    // The 2 and -2 only give the direction of the step to the next single.
    up = std::nextafter(up, 2.0f);
    down = std::nextafter(down, -2.0f);
  }
  return f;
}

// A text as the reader keeps it: blanks trimmed, one double quote off
// each end, and the blanks that stood inside the quotes trimmed too, so
// that a documentation line reads back without its outer blanks.
std::string Unquoted(const std::string& item) {
  std::string s = strings::Trim(item);
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  // Tested for empty again, because a text of one lone quote has just lost its only character.
  if (!s.empty() && s.back() == '"') s.pop_back();
  return strings::Trim(s);
}

// Whether record r holds a value that is not finite: written, it would
// make the file one that its reader refuses.
bool HoldsUnreadableValue(const LibraryTables& t, int r) {
  // The parameters come first so that the conversions to int below work on finite numbers.
  for (float v : t.g_LibParam[r])
    if (!std::isfinite(v)) return true;
  if (t.g_LibType[r] != kTypeCumulative) return false;
  const int table = static_cast<int>(numtext::RoundHalfEven(t.g_LibParam[r][1]));
  const int pairs = std::min(static_cast<int>(numtext::RoundHalfEven(t.g_LibParam[r][2])), kMaxPairs);
  // WriteRecord writes no pairs for a table number outside the tables, so nothing unreadable can
  // come from them.
  if (table < 1 || table >= static_cast<int>(t.g_LibCumPct.size())) return false;
  for (int j = 1; j <= pairs; ++j)
    if (!std::isfinite(t.g_LibCumPct[table][j]) || !std::isfinite(t.g_LibCumAmt[table][j])) return true;
  return false;
}

// Writes number, type, parameters, description, group, source and documentation line count on one
// line, then each documentation line on its own. ReadEntryItems reads them in this order.
void WriteRecord(const LibraryTables& t, int r, files::ItemWriter& out, EncodeNotes* notes) {
  const int16_t type = t.g_LibType[r];
  const auto& p = t.g_LibParam[r];
  // Keeps the first such record only; 0 means none, as record numbers start at 1. The record is
  // still written, and WriteLibraryFile refuses the text afterwards.
  if (notes && notes->unreadableRecord == 0 && HoldsUnreadableValue(t, r)) notes->unreadableRecord = r;
  out.Number(static_cast<int64_t>(r)).Number(static_cast<int64_t>(type));
  if (type == kTypeFile) {
    out.Text(t.g_LibFileRef[r]);
  } else if (type == kTypeIndividualConstant) {
    out.Text(t.g_LibFileRef[r]).Real(p[2]);
  } else if (type == kTypeCumulative) {
    // The table number goes out as it is, but the reader drops it and numbers tables afresh: a
    // subset holding tables 3 and 7 reads back with 1 and 2.
    out.Real(p[1]).Real(p[2]);
    const int table = static_cast<int>(numtext::RoundHalfEven(p[1]));
    const int pairs = static_cast<int>(numtext::RoundHalfEven(p[2]));
    // Only a table that exists: a record whose table number was lost
    // (an old "START" entry) writes no pairs rather than reading off the end.
    if (table >= 1 && table <= kMaxCumTables && table < static_cast<int>(t.g_LibCumPct.size())) {
      // Tables hold percents and the file holds fractions, hence FractionOf. The bound keeps a
      // large pair count from reading past the table's slots.
      for (int j = 1; j <= std::min(pairs, kMaxPairs); ++j)
        out.Real(FractionOf(t.g_LibCumPct[table][j])).Real(t.g_LibCumAmt[table][j]);
    }
  } else {
    // Parameters are counted from 1; slot 0 is not written.
    for (int k = 1; k <= common::LibraryParamCount(type); ++k) out.Real(p[k]);
  }
  out.Text(t.g_LibDesc[r]).Text(t.g_LibGroup[r]).Text(t.g_LibSource[r]);
  if (strings::Trim(t.g_LibRecDoc[r]).empty()) {
    // The count is written even without documentation, because the reader expects a number there
    // before the next record.
    out.Number(int64_t{0}).EndLine();
    return;
  }
  bool cut = false;
  const std::vector<std::string> lines = DocLines(t.g_LibRecDoc[r], kMaxRecordDocLines, cut);
  if (cut && notes) notes->recordDocsCut.push_back(r);
  // The count is taken after cutting and trimming, so it equals the lines that follow. A wrong
  // count would make the reader take documentation for records, or records for documentation.
  out.Number(static_cast<int64_t>(lines.size())).EndLine();
  for (const std::string& line : lines) out.Text(line).EndLine();
}

// The records of a library's text as every reader judges them: a library
// is never written in a form that the programs refuse to read.
common::LibraryFault JudgedAsWritten(const std::string& text, const LibraryTables& t) {
  const std::string kindLine = KindLine(t.g_LibKind, t.g_LibState);
  files::ItemReader in = files::ItemReader::FromText(text);
  // Skips the documentation at the top to reach the kind line, which can be compared exactly since
  // the same KindLine call produced it for the text.
  while (!in.AtEnd())
    if (in.ReadLine() == kindLine) return common::CheckLibraryRecords(in, t.g_LibState);
  return {};
}

bool HasSeparator(const std::string& name) {
  for (char c : name)
    if (files::IsSeparator(c)) return true;
  return false;
}

// ------------------------------------------------------------ reading

class EntryReader {
 public:
  // Keeps references to the tables, reader and name, so they must outlive the reader object.
  // Entries go straight into the tables.
  EntryReader(LibraryTables& t, files::ItemReader& in, const std::string& name, bool append)
      : t_(t), in_(in), name_(name), append_(append) {}

  LibraryReadOutcome Run();

 private:
  bool FindKindLine();
  // Reads one entry; false after setting the outcome's message.
  bool ReadEntry();
  bool ReadEntryItems();
  bool ReadParams(int s, int16_t type);
  void ShiftReferences(int s, int16_t type);
  bool ReadTexts(int s);

  std::string Tail() const { return "   " + t_.g_LibKindName + "  library was not completely loaded."; }
  bool Fail(const std::string& message) {
    out_.status = 1;
    out_.message = message;
    out_.title = "Reading  " + t_.g_LibKindName + " File";
    out_.style = ui::vbInformation;
    return false;
  }
  // entries_ counts entries begun, including the one that failed, so the number shown is the
  // entry's place in the file.
  bool ReadError() {
    return Fail(t_.g_LibKindName + "  file " + name_ + " is invalid at line number " + std::to_string(entries_));
  }
  bool Broken(const common::LibraryFault& fault) {
    return Fail(t_.g_LibKindName + "  file " + name_ + common::LibraryFaultText(fault) + Tail());
  }

  LibraryTables& t_;
  files::ItemReader& in_;
  const std::string& name_;
  bool append_;
  // Added to each record number read; 0 unless the file is appended.
  int offset_ = 0;
  int entries_ = 0;
  bool anyNumeric_ = false;
  bool ended_ = false;  // the end mark was read
  LibraryReadOutcome out_;
};

// Status 0 means all entries were read, 1 that the records were refused, 2 that no kind line was
// found. After a refusal midway, the entries stored before it stay in the tables.
LibraryReadOutcome EntryReader::Run() {
  // Taken before any entry is read, because ReadEntryItems raises g_HighestRecord as it goes.
  offset_ = append_ ? t_.g_HighestRecord : 0;
  // Table numbers go on from those in use. The count stays in the outcome, and ReadLibraryFile
  // copies it to g_NumCumDists only after a successful read.
  out_.tables = append_ ? t_.g_NumCumDists : 0;
  if (!append_) {
    t_.g_HighestRecord = 0;
    t_.g_LibFileDoc.clear();
  }
  // Empties the records above the offset, so that leftovers of an earlier library do not show up
  // in the gaps between the new numbers. On an append the existing records are kept.
  for (int r = offset_ + 1; r <= kMaxRecords; ++r) t_.g_LibType[r] = kEmpty;
  if (!FindKindLine()) return out_;
  t_.g_HighestRecord = static_cast<int16_t>(offset_);
  // Judged as a whole before the first entry is stored, so a fault found here costs no half-read
  // library. The reader must still stand at the first record afterwards.
  const common::LibraryFault fault = common::CheckLibraryRecords(in_, out_.stateFound);
  if (fault.found()) {
    Broken(fault);
    return out_;
  }
  while (!in_.AtEnd() && !ended_) {
    if (!ReadEntryItems()) return out_;
  }
  return out_;
}

bool EntryReader::FindKindLine() {
  struct Keyword {
    int16_t kind;
    const char* text;
    int16_t state;
  };
  // A line counts only when its kind is that of the open library, so a residue file is not
  // accepted as a contact library. The state decides which fields ReadTexts and ReadParams expect.
  static const Keyword kKeywords[] = {{kContact, "START", kOldStart},
                                      {kContact, "CONTACTLIB", kOldContactLib},
                                      {kContact, common::kContactMasterLine, kMaster},
                                      {kContact, common::kContactSubsetLine, kSubset},
                                      {kResidue, common::kResidueMasterLine, kMaster},
                                      {kResidue, common::kResidueSubsetLine, kSubset}};
  while (!in_.AtEnd()) {
    const std::string line = in_.ReadLine();
    const std::string upper = strings::UpperCase(line);
    for (const Keyword& k : kKeywords) {
      if (k.kind == t_.g_LibKind && upper == k.text) {
        out_.stateFound = k.state;
        return true;
      }
    }
    // Every line before the kind line is file documentation. On an append it is added to the
    // documentation already held, because Run clears that only for a fresh read.
    t_.g_LibFileDoc += Unquoted(line) + kCrLf;
  }
  out_.status = 2;
  out_.message = name_ + " is not a valid " + t_.g_LibKindName + " Library file.";
  out_.title = "Warning";
  out_.style = ui::vbOKOnly;
  return false;
}

bool EntryReader::ReadEntryItems() {
  const std::string number = strings::Trim(in_.ReadItem());
  ++entries_;
  if (!in_.ok()) return ReadError();
  const std::string head = t_.g_LibKindName + "  file " + name_ + " is invalid. ";
  const std::optional<double> value = numtext::ParseNumber(number);
  if (!value) {
    if (!anyNumeric_)
      return Fail(t_.g_LibKindName + " file " + name_ + " is invalid. First Record number must be between 1 and " +
                  std::to_string(kMaxRecords) + ". " + Tail());
    return Fail(head + "Last valid line number was " + std::to_string(t_.g_HighestRecord) + Tail());
  }
  anyNumeric_ = true;
  const double n = numtext::RoundHalfEven(*value);
  // Returns true with ended_ set, which lets Run finish as after a good entry. A -1 that is no end
  // mark falls to the next line and is refused.
  if (common::IsLibraryEndMark(n, in_)) return ended_ = true;
  if (n < 0) return ReadError();
  if (n == 0)
    return Fail(t_.g_LibKindName + " file " + name_ + " is invalid. First Record number must be between 1 and " +
                std::to_string(kMaxRecords) + ". " + Tail());
  if (n > kMaxRecords) return Fail(head + "Last valid line number was " + std::to_string(t_.g_HighestRecord) + Tail());
  // With an offset of 40, entry 3 becomes record 43. The sum needs its own test below: 990 and 20
  // are each within 1000, but record 1010 is not.
  const int s = offset_ + static_cast<int>(n);
  if (s > kMaxRecords) return Fail(head + "Last valid line number was " + std::to_string(t_.g_HighestRecord) + Tail());
  // Raised before the rest of the entry is read, so an entry that fails later is already included.
  if (s > t_.g_HighestRecord) t_.g_HighestRecord = static_cast<int16_t>(s);
  t_.g_RowOfRecord[s] = static_cast<int16_t>(s);
  const int16_t type = in_.ReadInteger();
  if (!in_.ok()) return ReadError();
  if (type < 0 || type > t_.MaxDistType())
    return Fail(head + "Distribution type for Record number " + std::to_string(static_cast<int>(n)) +
                " must be between 0 and " + std::to_string(t_.MaxDistType()) + "." + Tail());
  t_.g_LibType[s] = type;
  // The slot may still hold values of an earlier record, and the reads below fill only what the
  // type has.
  t_.g_LibParam[s] = {};
  t_.g_LibFileRef[s].clear();
  if (!ReadParams(s, type)) return false;
  // Needs the parameters just read, and must run once per record, or the references would be
  // shifted twice.
  if (append_) ShiftReferences(s, type);
  return ReadTexts(s);
}

bool EntryReader::ReadParams(int s, int16_t type) {
  auto& p = t_.g_LibParam[s];
  if (type == kTypeFile) {
    t_.g_LibFileRef[s] = in_.ReadItem();
  } else if (type == kTypeIndividualConstant) {
    t_.g_LibFileRef[s] = in_.ReadItem();
    p[2] = in_.ReadSingle();
  } else if (type == kTypeCumulative && out_.stateFound == kOldStart) {
    // p stays all zero, so WriteRecord later sees table number 0 and writes no pairs for the
    // record.
    in_.ReadSingle();  // the old layout's one number has no table behind it
  } else if (type == kTypeCumulative) {
    // Gives the table its number and tests it before it is used as an index. With 3 tables loaded,
    // the first one appended becomes number 4.
    if (++out_.tables > kMaxCumTables) {
      out_.status = 1;
      out_.message = "Sorry. The maximum number of cumulative distributions that can currently be included in a "
                     "Library file is currently set at " + std::to_string(kMaxCumTables) +
                     ". The number of cumulative distribution functions in this file exceeds this limit. This "
                     "file cannot be loaded. Please notify the program's supplier if this is a problem.";
      out_.title = "Reading Existing Library File";
      out_.style = ui::vbCritical;
      return false;
    }
    // The file's own table number is read only to get past it.
    in_.ReadSingle();
    const float n = in_.ReadSingle();
    // Tested before the loop, because the count decides how many slots are written.
    if (!in_.ok() || !common::LibraryPairCountFits(n)) return ReadError();
    for (int j = 1; j <= n; ++j) {
      // The inverse of FractionOf: 0.5 in the file becomes 50 in the table.
      t_.g_LibCumPct[out_.tables][j] = in_.ReadSingle() * 100.0f;
      t_.g_LibCumAmt[out_.tables][j] = in_.ReadSingle();
    }
    if (!in_.ok()) return ReadError();
    p[1] = out_.tables;
    p[2] = n;
  } else {
    for (int k = 1; k <= common::LibraryParamCount(type); ++k) p[k] = in_.ReadSingle();
  }
  return in_.ok() || ReadError();
}

void EntryReader::ShiftReferences(int s, int16_t type) {
  auto& p = t_.g_LibParam[s];
  const float by = static_cast<float>(offset_);
  // Parameters of these types that name other records must move with them, or an appended record
  // would point into the old library. Types under default keep their values.
  switch (type) {
    case 8: case 9:
      p[1] += by;
      p[2] += by;
      // A zero third parameter names no record and must stay zero. With an offset of 40, the
      // values 3, 5, 0 become 43, 45, 0.
      if (p[3] != 0) p[3] += by;
      break;
    case 10: case 11: case 15: case 16:
      p[1] += by;
      p[2] += by;
      break;
    // Here the first parameter is no record number and is left alone.
    case 14:
      p[2] += by;
      p[3] += by;
      break;
    default:
      break;
  }
}

bool EntryReader::ReadTexts(int s) {
  const int16_t state = out_.stateFound;
  t_.g_LibDesc[s] = Unquoted(in_.ReadItem());
  // Cleared first because the older layouts do not fill all of these, and the record's slot may
  // hold earlier texts.
  t_.g_LibGroup[s].clear();
  t_.g_LibSource[s].clear();
  t_.g_LibRecDoc[s].clear();
  if (state >= kOldContactLib) t_.g_LibGroup[s] = in_.ReadItem();
  if (state >= kMaster) t_.g_LibSource[s] = in_.ReadItem();
  int16_t m = 0;
  if (state >= kOldContactLib) m = in_.ReadInteger();
  if (state >= kOldContactLib) {
    std::string doc;
    // Line breaks go between the lines and not after the last, so two lines a and b give a, CR LF,
    // b. DocLines cuts them apart again on saving.
    for (int i = 1; i <= m && in_.ok(); ++i) doc += (i > 1 ? kCrLf : "") + Unquoted(in_.ReadLine());
    t_.g_LibRecDoc[s] = doc;
  }
  return in_.ok() || ReadError();
}

}  // namespace

std::string KindLine(int16_t kind, int16_t state) {
  // The old layouts have no line to be written under. ReadLibraryFile turns them into kMaster, so
  // a library read from one is saved in the current layout.
  if (state != kMaster && state != kSubset) return "";
  if (kind == kContact) return state == kMaster ? common::kContactMasterLine : common::kContactSubsetLine;
  if (kind == kResidue) return state == kMaster ? common::kResidueMasterLine : common::kResidueSubsetLine;
  return "";
}

std::string EncodeLibraryFile(const LibraryTables& t, const std::vector<int16_t>& selection, const std::string& doc,
                              EncodeNotes* notes) {
  files::ItemWriter out;
  if (!strings::Trim(doc).empty()) {
    bool cut = false;
    for (const std::string& line : DocLines(doc, kMaxFileDocLines, cut)) out.Text(line).EndLine();
    if (notes) notes->fileDocCut = cut;
  }
  // The kind line is joined on as plain text rather than as a written item, because readers
  // compare the whole line with it.
  std::string text = out.text() + KindLine(t.g_LibKind, t.g_LibState) + kCrLf;
  // Slot 0 set to 1 chooses all records; otherwise slot r stands for record r. A selection of 0,
  // 0, 1 writes record 2 only, and an empty one writes no records.
  const bool all = !selection.empty() && selection[0] == 1;
  files::ItemWriter records;
  for (int r = 1; r <= t.g_HighestRecord && r <= kMaxRecords; ++r) {
    const bool chosen = all || (r < static_cast<int>(selection.size()) && selection[r] >= 1);
    // Unused numbers are skipped, and the others keep their own number rather than being
    // renumbered, so references between records stay right.
    if (chosen && t.InUse(r)) WriteRecord(t, r, records, notes);
  }
  return text + records.text();
}

LibraryReadOutcome ReadLibraryText(LibraryTables& t, files::ItemReader& in, const std::string& name, bool append) {
  return EntryReader(t, in, name, append).Run();
}

void WriteLibraryFile(ShelvoContext& cx, const std::string& path, const std::vector<int16_t>& selection,
                      const std::string& doc, int16_t& status) {
  LibraryTables& t = cx.lib;
  ui::Host& host = cx.host;
  // Stays 0 on each early return; 1 is set only after the commit has succeeded.
  status = 0;
  EncodeNotes notes;
  const std::string text = EncodeLibraryFile(t, selection, doc, &notes);
  // Comes before the general check so that the message can name the value as the cause.
  if (notes.unreadableRecord != 0) {
    host.MsgBox("The library file " + path + " could not be written: record " +
                    std::to_string(notes.unreadableRecord) +
                    " holds a value too large for the file. The file on disk has not been changed.",
                ui::vbCritical, "Save Library File");
    return;
  }
  if (const common::LibraryFault fault = JudgedAsWritten(text, t); fault.found()) {
    host.MsgBox("The library file " + path + " could not be written: record " + std::to_string(fault.record) + ": " +
                    fault.what + ". No program would read the file. The file on disk has not been changed.",
                ui::vbCritical, "Save Library File");
    return;
  }
  // The notes on dropped lines wait until both refusals are passed, so they appear only for a text
  // that is about to be written.
  if (notes.fileDocCut)
    host.MsgBox("Documentation at top of file cannot exceed" + std::to_string(kMaxFileDocLines) +
                    " lines. Additional lines are dropped.",
                ui::vbInformation, "Saving Library File");
  for (int r : notes.recordDocsCut)
    host.MsgBox("Documentation of record " + std::to_string(r) + " cannot exceed " +
                    std::to_string(kMaxRecordDocLines) + " lines. Additional lines are dropped.",
                ui::vbInformation, "Saving Library File");
  // Written beside the file and renamed over it: a failed write leaves the
  // file on disk as it was.
  files::AtomicFile file;
  files::Status written = file.Open(path);
  // Each step runs only if the one before it succeeded, so Commit is not reached after a failed
  // write.
  if (written.ok()) written = file.Write(text);
  if (written.ok()) written = file.Commit();
  if (!written.ok()) {
    host.MsgBox("The library file " + path + " could not be written. The file on disk has not been changed.",
                ui::vbCritical, "Save Library File");
    return;
  }
  status = 1;
  // An embedded run gets no success message; failures are shown there as well.
  if (!t.g_Embedded)
    host.MsgBox(std::string(t.g_LibState == kSubset ? "Subset " : "Master ") + t.g_LibKindName +
                    " Library file saved as " + path,
                ui::vbInformation, "Save Library File");
}

// Sets status only on failure: 1 when the file cannot be opened or its records are refused, 2 when
// it has no kind line. The caller must put its own success value in beforehand.
void ReadLibraryFile(ShelvoContext& cx, std::string& path, int16_t append, int16_t& status) {
  LibraryTables& t = cx.lib;
  frmShelvo& window = cx.shelvo;
  if (!HasSeparator(path)) {
    t.g_ProjectFolder = files::WithFinalSeparator(t.g_ProjectFolder);
    // path is changed for the caller too: a bare name comes back with the project folder in front.
    path = t.g_ProjectFolder + path;
  }
  // The tables must have their size before the read, which indexes them up to kMaxRecords.
  if (!t.Sized()) SizeRecordTables(t);
  files::ItemReader in;
  if (!in.Open(path).ok()) {
    cx.host.MsgBox("Can't open " + path, ui::vbCritical, "File open error");
    status = 1;
    return;
  }
  // Taken now because the read raises g_HighestRecord; it is needed below to find the first
  // appended row.
  const int offset = append ? t.g_HighestRecord : 0;
  const LibraryReadOutcome outcome = ReadLibraryText(t, in, path, append != 0);
  // Returns before g_LibState and g_NumCumDists are set, so both keep their earlier values.
  if (outcome.status == 1) {
    window.grdLib.SetVisible(true);
    if (!outcome.message.empty()) cx.host.MsgBox(outcome.message, outcome.style, outcome.title);
    status = 1;
    return;
  }
  // An append leaves the open library's state alone. Old layouts become kMaster because KindLine
  // has no line for them.
  if (!append) t.g_LibState = outcome.stateFound == kOldStart || outcome.stateFound == kOldContactLib
                                  ? kMaster
                                  : outcome.stateFound;
  cx.standBy.Hide();
  cx.host.DoEvents();
  if (outcome.status == 2) {
    cx.host.MsgBox(outcome.message, outcome.style, outcome.title);
    status = 2;
    return;
  }
  window.FillLibraryGrid(0);
  if (!append) {
    window.lblCFName.SetCaption(t.g_LibraryFileName);
    window.grdLib.SetRow(1);
  } else {
    // Shows the first appended record: with an offset of 40 that is row 41. The bound keeps it on
    // the last row when nothing was added.
    const int row = std::min(offset + 1, window.grdLib.Rows() - 1);
    window.grdLib.SetRow(row);
    window.grdLib.SetTopRow(row);
  }
  // Stored only now, so after a failed read the table numbers it used are given out again.
  t.g_NumCumDists = outcome.tables;
  window.lblHighestRec.SetCaption(std::to_string(t.g_HighestRecord));
}

}  // namespace library
