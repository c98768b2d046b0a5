/*
 * Makes the sample library files in three steps: a table of records, a conversion of those records
 * into the library's 1-based tables, and the encoding of the tables into a file. The two masters
 * pass through all three, while the older contact layouts, the old cumulative library, the
 * distribution files and the rich-text files are composed directly as text. LibraryWriter runs
 * these jobs in sequence, and each reports its outcome to the shared Output. The functions outside
 * the class can be called alone to make further libraries or distribution files elsewhere.
 */
#include "tools/make-installation/LibraryFiles.h"

#include <vector>

#include "library/LibraryFile.h"
#include "library/LibraryTables.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/PrintWriter.h"

namespace installation {

using library::LibraryTables;

// Records of types 8 to 11 and 14 to 16 name records 1 to 6 of the same
// library.
std::vector<SampleRecord> SampleRecords(int16_t kind) {
  // The kind changes just the file names in types 6 and 13. A type-13 record names the master of
  // the other kind, so the contact and residue masters refer to each other. Operand numbers are
  // record numbers, not types: "5 divided by 6" uses records 5 and 6, which are of types 4 and 5.
  // Inserting a record near the top would therefore shift what the later ones refer to.
  const bool contact = kind == library::kContact;
  return {
      {0, .25f, 0, 0, "", "Deterministic value", "A", "S1", "Measured once\r\nat the test site"},
      {1, 1, 3, 0, "", "Uniform 1 to 3", "A", "S1", ""},
      {2, 1.5f, 2, 0, "", "Pareto", "B", "S2", ""},
      {3, 0, 1, 2.5f, "", "Triangular", "B", "S2", ""},
      {4, 10, 2, 0, "", "Normal, no cap", "C", "S3", ""},
      {5, 5, 1.5f, 20, "", "Lognormal with cap", "C", "S3", "Capped at 20"},
      {6, 0, 0, 0, contact ? kContactDistributionFile : kResidueDistributionFile, "Values from a file", "D", "S4", ""},
      {7, 0, 3, 0, "", "Cumulative table", "D", "S4", ""},
      {8, 1, 2, 0, "", "Product of 1 and 2", "E", "", ""},
      {9, 1, 2, 3, "", "Sum of 1, 2 and 3", "E", "", ""},
      {10, 5, 6, 0, "", "5 divided by 6", "F", "", ""},
      {11, 2, 3, 0, "", "2 to the power 3", "F", "", ""},
      {12, .3f, 0, 0, "", "Binary", "G", "S5", ""},
      {13, 0, 2, 0, contact ? kResidueMasterLibrary : kContactMasterLibrary, "Constant of another library", "G", "",
       ""},
      {14, .4f, 1, 2, "", "Either 1 or 2", "H", "", ""},
      {15, 1, 2, 0, "", "2 minus 1", "H", "", ""},
      {16, 4, 5, 0, "", "Hand-to-mouth balance", "I", "", "Transfer efficiency from 4\r\ncontacts from 5"},
      {7, 0, 2, 0, "", "Second cumulative table", "J", "S6", ""},
      {6, 0, 0, 0, contact ? kMissingContactFile : kMissingResidueFile, "File not shipped", "J", "S6", ""},
  };
}

// Turns the record list into library tables. Kind and state are set and the record tables sized
// before any record is stored. Element i of the list becomes record i + 1, so the order of the
// list fixes the numbers by which records name each other.
LibraryTables SampleLibrary(int16_t kind, int16_t state, const std::vector<SampleRecord>& records,
                            const std::string& doc) {
  LibraryTables t;
  library::InitTables(t, "9.01");
  library::SetLibraryKind(t, kind);
  t.g_LibState = state;
  library::SizeRecordTables(t);
  for (size_t i = 0; i < records.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const SampleRecord& s = records[i];
    t.g_LibType[r] = s.type;
    // Slot 0 is a filler, so that p1, p2 and p3 sit at indexes 1, 2 and 3.
    t.g_LibParam[r] = {0, s.p1, s.p2, s.p3};
    t.g_LibFileRef[r] = s.file;
    t.g_LibDesc[r] = s.desc;
    t.g_LibGroup[r] = s.group;
    t.g_LibSource[r] = s.source;
    t.g_LibRecDoc[r] = s.doc;
    // A cumulative record's p1 is replaced by the number of its table, counted up in record order,
    // while p2 keeps the pair count. In the masters, record 8 gets table 1 with the pairs (0, 1),
    // (50, 2.5) and (100, 4). Record 18 gets table 2 with two pairs, (0, 2) and (100, 5), because
    // amounts are multiplied by the table number.
    if (s.type == library::kTypeCumulative) {
      const int table = ++t.g_NumCumDists;
      t.g_LibParam[r][1] = static_cast<float>(table);
      const float pct[] = {0, 50, 100};
      const float amt[] = {1, 2.5f, 4};
      // Must not exceed 3, the length of pct and amt.
      const int pairs = static_cast<int>(s.p2);
      for (int j = 1; j <= pairs; ++j) {
        // With two pairs the percentages are 0 and 100, so that the table still ends at 100;
        // taking the first two of pct would end it at 50.
        t.g_LibCumPct[table][j] = pairs == 2 ? (j == 1 ? 0.0f : 100.0f) : pct[j - 1];
        t.g_LibCumAmt[table][j] = amt[j - 1] * static_cast<float>(table);
      }
    }
  }
  t.g_HighestRecord = static_cast<int16_t>(records.size());
  t.g_LibFileDoc = doc;
  return t;
}

namespace {

// Holds a reference to the Output, which must outlive it; WriteLibraryFiles uses it as a temporary
// for a single Run.
class LibraryWriter {
 public:
  explicit LibraryWriter(Output& out) : out_(out) {}

  void Run() {
    Master(library::kContact, kContactMasterLibrary);
    Master(library::kResidue, kResidueMasterLibrary);
    OldContactFiles();
    CumDistLibrary();
    Distribution(kContactDistributionFile, "Sample contact distribution (cm2/hr)");
    Distribution(kResidueDistributionFile, "Sample residue distribution (ug/cm2)");
    Distribution(kExposureDistributionFile, "Sample exposure distribution (hr/day)");
    RichTextFiles();
  }

 private:
  // Each step runs only if the one before it succeeded, so Check receives the status of the first
  // step that failed.
  void WriteText(const std::string& name, const std::string& text) {
    files::AtomicFile file;
    files::Status status = file.Open(out_.Path(name));
    if (status.ok()) status = file.Write(text);
    if (status.ok()) status = file.Commit();
    out_.Check(status, name);
  }

  void Master(int16_t kind, const char* name) { WriteMasterLibrary(out_, kind, name); }

  // The older contact layouts, which the manager reads and never writes:
  // a documentation line, the bare keyword, then the entries.
  void OldContactFiles() {
    files::ItemWriter start;
    // An entry holds record number, type, parameters and description. Number 3 is left out, so
    // numbers in this file are not positions.
    start.Number(int64_t{1}).Number(int64_t{0}).Real(2.5f).Text("Old deterministic").EndLine();
    start.Number(int64_t{2}).Number(int64_t{7}).Real(3).Text("Old cumulative, no table").EndLine();
    start.Number(int64_t{4}).Number(int64_t{3}).Real(1).Real(2).Real(3).Text("Old triangular").EndLine();
    WriteText(kOldStartContactFile, "\"Old contact file, first layout\"\r\nSTART\r\n" + start.text());
    files::ItemWriter lib;
    // This layout adds a group and a count of documentation lines after the description. The first
    // entry declares 1 and is followed by one such line, the second declares 0 and ends there.
    lib.Number(int64_t{1}).Number(int64_t{1}).Real(1).Real(2).Text("Old uniform").Text("OG").Number(int64_t{1});
    lib.EndLine().Text("One line of documentation").EndLine();
    lib.Number(int64_t{2}).Number(int64_t{7}).Real(9).Real(2).Real(0).Real(1).Real(1).Real(5).Text("Old table");
    lib.Text("OG").Number(int64_t{0}).EndLine();
    WriteText(kOldLibContactFile, "\"Old contact file, second layout\"\r\nCONTACTLIB\r\n" + lib.text());
  }

  // Notes, the section line, then record number, description, pair count
  // and the pairs in percent.
  void CumDistLibrary() {
    files::ItemWriter entries;
    const float amounts[] = {0.5f, 1.25f, 2};
    // Amounts grow with the entry number, so the entries can be told apart: entry 2 holds (0, 1),
    // (50, 2.5) and (100, 4). The count 3 written ahead of the pairs must match the number of
    // pairs.
    for (int n = 1; n <= kSampleCumDistEntries; ++n) {
      entries.Number(int64_t{n}).Text("Old cumulative distribution " + std::to_string(n)).Number(int64_t{3});
      entries.Real(0).Real(amounts[0] * static_cast<float>(n)).Real(50).Real(amounts[1] * static_cast<float>(n));
      entries.Real(100).Real(amounts[2] * static_cast<float>(n)).EndLine();
    }
    WriteText(kCumDistLibraryFile, "Old cumulative distribution library\r\nhours per day\r\nSTART-CDL\r\n" +
                                       entries.text());
  }

  void Distribution(const char* name, const char* title) { WriteSampleDistributionFile(out_, name, title); }

  void RichTextFiles() {
    const struct {
      const char* name;
      const char* text;
    } kFiles[] = {
        {"ContUnit.rtf", "Contact units: contact rates in cm2/hr, durations in hr/day."},
        {"ResUnits.rtf", "Residue units: surface residues in ug/cm2, air residues in mg/m3."},
        {"menuhelp.rtf", "The menu bar: File, View, Show Units and Help."},
        {"gridhelp.rtf", "The library grid shows one record a row; click a row to edit it."},
        {"comdhelp.rtf", "The command buttons: Enter stores a record, Cancel drops the edits."},
    };
    // The text goes into the RTF body unescaped, so it must hold no backslash or brace.
    for (const auto& f : kFiles)
      WriteText(f.name, std::string("{\\rtf1\\ansi{\\fonttbl\\f0\\froman Times New Roman;}\\f0\\fs20 ") + f.text +
                            "\\par}\r\n");
  }

  Output& out_;
};

}  // namespace

void WriteLibraryFiles(Output& out) { LibraryWriter(out).Run(); }

void WriteMasterLibrary(Output& out, int16_t kind, const std::string& name) {
  // Any kind other than kContact is titled as a residue library.
  const std::string doc = std::string(kind == library::kContact ? "Sample contact master library"
                                                                : "Sample residue master library") +
                          "\r\nsynthetic installation\r\n";
  const LibraryTables t = SampleLibrary(kind, library::kMaster, SampleRecords(kind), doc);
  out.WriteText(name, library::EncodeLibraryFile(t, {1}, t.g_LibFileDoc));
}

void WriteSampleDistributionFile(Output& out, const std::string& name, const std::string& title) {
  files::PrintWriter file;
  file.Open(out.Path(name));
  file.Text(title).EndLine().Text("' one value a line").EndLine().Text("").EndLine().Text("").EndLine();
  // Digits are joined as integers, which avoids float formatting: i = 10 gives "50.0" and i = 12
  // gives "60.2".
  for (int i = 1; i <= 12; ++i) file.Text(std::to_string(i * 5) + "." + std::to_string(i % 10)).EndLine();
  out.Check(file.Commit(), name);
}

}  // namespace installation
