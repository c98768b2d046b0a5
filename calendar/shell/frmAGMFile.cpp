// The master list editor's list file: the writer with its checks of the
// whole list, the reader, and the listing on the screen or the printer.
#include <array>

#include "calendar/SorvContext.h"
#include "calendar/inputs/InputPaths.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/shell/frmAGM.h"
#include "common/ReportCopies.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kTitle = "AGM File Editor";
constexpr const char* kEntryTitle = "AGM file editor";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kCantSave = "Can't save until this is corrected.";
/// The listing, in the program folder.
constexpr const char* kListingFile = "TempAGM.fil";

std::string Number(int n) { return std::to_string(n); }

// The numeric value of a text: the number it begins with, 0 when it begins
// with none (a letter code is 0).
double ValueOf(const std::string& text) { return numtext::LeadingNumber(text); }

// What the schedule scan of one file leaves that the link checks compare.
struct LinkFacts {
  std::array<float, 10> regionProb{};
  std::vector<int16_t> sa;  ///< [1..number of SA scenarios]: applications per year
  std::vector<int16_t> pa;
};

LinkFacts KeepFacts(const ScenarioTables& t) {
  LinkFacts f;
  for (int region = 0; region <= 9; ++region) {
    if (t.g_RUDRegionProb.Contains(1, region)) f.regionProb[region] = t.g_RUDRegionProb(1, region);
  }
  auto schedules = [](const DimArray<int16_t, 1>& count, const DimArray<int16_t, 2>& n) {
    std::vector<int16_t> out(1, 0);
    const int16_t k = count.Contains(1) ? count(1) : 0;
    for (int16_t s = 1; s <= k; ++s) out.push_back(n.Contains(1, s) ? n(1, s) : 0);
    return out;
  };
  f.sa = schedules(t.g_NSASchedules, t.g_SAScheduleN);
  f.pa = schedules(t.g_NPASchedules, t.g_PAScheduleN);
  return f;
}

// Documentation: the box's lines as it shows them (every kind of line break
// ends one, so no quoted item holds a break), the text and each line
// trimmed; ten at most, an empty line keeping its place.
std::vector<std::string> DocumentationLines(const std::string& text) {
  std::vector<std::string> lines = strings::SplitLines(strings::Trim(text));
  if (lines.size() > kMaxAGMDocLines) lines.resize(kMaxAGMDocLines);
  for (std::string& line : lines) line = strings::Trim(line);
  return lines;
}

}  // namespace

void frmAGM::ShowListMessage(const std::string& text, const std::string& title) {
  MsgBox(text, ui::vbInformation, title);
}

// The list's entries 1..n in the editor's names and the program's link and
// potency tables, emptied first.
void frmAGM::StoreEntries(const AGMFile& list) {
  AGMTables& agm = cx_.agm;
  st_.g_AGMEditorNames.assign(kRows + 1, "");
  agm.g_AGMLinkCode.assign(kRows + 1, "");
  agm.g_AGMLinkPercent.assign(kRows + 1, 0.0f);
  agm.g_AGMPotency.Dim({{0, kRows}, {0, 3}});
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const AGMEntry& e = list.entries[i];
    const int n = static_cast<int>(i + 1);
    st_.g_AGMEditorNames[i + 1] = e.name;
    agm.g_AGMLinkCode[i + 1] = e.linkCode;
    agm.g_AGMLinkPercent[i + 1] = e.linkPercent;
    for (int k = 1; k <= 3; ++k) agm.g_AGMPotency(n, k) = e.potency[static_cast<size_t>(k - 1)];
  }
}

// ------------------------------------------------------------ writing

// The grid's rows 1..50 into the list, each cell's trimmed text written
// back; a row without a name is passed over.  False after the message of
// the first cell that is refused, which is then the current cell.
bool frmAGM::GatherEntries(AGMFile& list, int16_t& status) {
  auto cell = [this](int32_t r, int32_t c) {
    const std::string text = strings::Trim(grdAGM.TextMatrix(r, c));
    grdAGM.SetTextMatrix(r, c, text);
    return text;
  };
  auto refuse = [&](int32_t r, int32_t c, const std::string& text) {
    grdAGM.SetRedraw(true);
    grdAGM.SetRow(r);
    grdAGM.SetCol(c);
    ShowListMessage(text, kEntryTitle);
    grdAGM.SetFocus();
    status = 1;
    return false;
  };
  grdAGM.SetRedraw(false);
  for (int32_t r = 1; r <= kRows; ++r) {
    AGMEntry e;
    e.name = cell(r, kNameCol);
    if (e.name.empty()) continue;
    const int n = static_cast<int>(list.entries.size()) + 1;
    const std::string code = cell(r, kCodeCol).substr(0, 1);
    grdAGM.SetTextMatrix(r, kCodeCol, code);
    e.linkCode = strings::UpperCase(code);
    e.linkPercent = 0;
    if (ValueOf(e.linkCode) > 1) {
      const double p = ValueOf(cell(r, kPercentCol));
      if (!(p > 0 && p <= 100))
        return refuse(r, kPercentCol,
                      "Link Percentage for " + e.name + " (file #" + Number(n) +
                          ") must be greater than 0 and < = 100. " + kCantSave);
      const std::string above = list.entries.empty() ? "" : list.entries.back().linkCode;
      if (r > 1 && !above.empty() && std::string_view(kLetters).find(above[0]) != std::string_view::npos)
        return refuse(r, kCodeCol,
                      std::string("Link codes 2,3, or 4 cannot be used in the row immediately after a mutually "
                                  "exclusive link code. ") +
                          kCantSave);
      e.linkPercent = static_cast<float>(p);
    }
    for (int k = 1; k <= 3; ++k) {
      const double v = ValueOf(cell(r, kFirstPotencyCol + k - 1));
      if (st_.g_AGMEditorRouteActive(r, k) == 1 && !(v > 0))
        return refuse(r, kFirstPotencyCol + k - 1,
                      "Potency values for " + e.name + " must be greater than 0. " + kCantSave);
      e.potency[static_cast<size_t>(k - 1)] = static_cast<float>(v);
    }
    list.entries.push_back(e);
  }
  grdAGM.SetRedraw(true);
  return true;
}

bool frmAGM::ScanSchedules(const std::string& name, const std::string& failed) {
  SizeScanTables(cx_.scenario, 1);
  int16_t version = 0;
  int16_t status = 0;
  ShowOutcome(host(), cx_.scanTreatmentFile(cx_, name, 1, kScanMode, kSchedulesOnly, version, status));
  if (status == 0) return true;
  ShowListMessage(failed, kTitle);
  return false;
}

// The link of entry i (from 0) to the entry above it: the probabilities of
// treatment, and for codes 1 and 2 the schedules.
bool frmAGM::CheckLink(const AGMFile& list, size_t i) {
  const AGMEntry& e = list.entries[i];
  const std::string& above = list.entries[i - 1].name;
  const std::string& name = e.name;
  const std::string tail = std::string(". Can't link these two files. ") + kCantSave;
  if (!ScanSchedules(above, "RUD file " + above + " can't be found or has a format problem. " + kCantSave))
    return false;
  const LinkFacts kept = KeepFacts(cx_.scenario);
  if (!ScanSchedules(name, "RUD file " + name + " has a format problem. " + kCantSave)) return false;
  const LinkFacts own = KeepFacts(cx_.scenario);
  for (size_t region = 0; region < 10; ++region) {
    if (e.linkCode == "1") {
      if (own.regionProb[region] != kept.regionProb[region]) {
        ShowListMessage("RUD file " + above + " and RUD file " + name +
                            " have different probabilities of treatment. " + kCantSave,
                        kTitle);
        return false;
      }
      continue;
    }
    const float needed = static_cast<float>(double{e.linkPercent} * kept.regionProb[region] / 100);
    if (needed > own.regionProb[region]) {
      ShowListMessage("Because RUD files " + above + " and " + name +
                          " are linked, the Probability of Treatment for each Region in RUD file " + name +
                          " must be at least as large as the product of (1) the Probability of Treatment for the "
                          "same Region in RUD file " +
                          above + " and (2) the Link Percentage declared in the AGM file for RUD file " + name +
                          "." + kCrLf + "Try reducing the Link Percentage for " + name + "." + kCrLf + kCantSave,
                      kTitle);
      return false;
    }
  }
  if (e.linkCode != "1" && e.linkCode != "2") return true;
  const std::string files = " (file #" + Number(static_cast<int>(i)) + ") does not match number in " + name +
                            " (file #" + Number(static_cast<int>(i) + 1) + ")" + tail;
  // The schedules of one kind: their number, then the applications per
  // year of each, schedule by schedule.
  auto sameSchedules = [&](const std::vector<int16_t>& a, const std::vector<int16_t>& b, const std::string& count,
                           const std::string& kind, const std::string& in) {
    if (a.size() != b.size()) {
      ShowListMessage(count, kTitle);
      return false;
    }
    for (size_t k = 1; k < a.size(); ++k) {
      if (a[k] == b[k]) continue;
      ShowListMessage("Frequency of application in " + kind + " scenario #" + Number(static_cast<int>(k)) + in +
                          above + files,
                      kTitle);
      return false;
    }
    return true;
  };
  return sameSchedules(kept.sa, own.sa,
                       "Number of Self-application scenarios in " + above + " does not match number in " + name + tail,
                       "SA", " in ") &&
         sameSchedules(kept.pa, own.pa, "Number of Prof-application scenarios in " + above + files, "PA", "in ");
}

// Each entry in list order: ".RUD" for a name without a point, the file
// looked for (a missing file is only a warning), the first entry's numeric
// link dropped, every other numeric link checked against the file above.
bool frmAGM::CheckLinks(AGMFile& list) {
  for (size_t i = 0; i < list.entries.size(); ++i) {
    AGMEntry& e = list.entries[i];
    if (!files::HasExtension(e.name)) e.name += ".RUD";
    st_.g_AGMEditorNames[i + 1] = e.name;
    const std::string lookUp = InFolder(AGMFolder(), e.name);
    if (!files::FileExists(lookUp)) ShowListMessage("RUD file " + lookUp + " is not available. ", kTitle);
    if (ValueOf(e.linkCode) <= 0) continue;
    if (i == 0) {
      e.linkCode.clear();
      cx_.agm.g_AGMLinkCode[1].clear();
      continue;
    }
    if (!CheckLink(list, i)) return false;
  }
  return true;
}

void frmAGM::WriteAGMfl(const std::string& path, int16_t& status) {
  AGMFile list;
  const std::vector<std::string> doc = DocumentationLines(txtDoc.Text());
  st_.g_AGMEditorDocLines.assign(kMaxAGMDocLines + 1, "");
  for (size_t i = 0; i < doc.size(); ++i) st_.g_AGMEditorDocLines[i + 1] = doc[i];
  list.docLines = doc;
  const bool gathered = GatherEntries(list, status);
  StoreEntries(list);
  if (!gathered) return;
  std::array<int, 26> letters{};
  for (const AGMEntry& e : list.entries) {
    const size_t at = e.linkCode.empty() ? std::string::npos : std::string_view(kLetters).find(e.linkCode[0]);
    if (at != std::string::npos) ++letters[at];
  }
  for (size_t l = 0; l < letters.size(); ++l) {
    if (letters[l] != 1) continue;
    ShowListMessage(std::string("Problem with Mutually Exclusive Link Code in this AGM file: the link code '") +
                        kLetters[l] +
                        "' is only used once; at least two RUD files must be linked with the same letter code. " +
                        kCantSave,
                    kTitle);
    status = 1;
    return;
  }
  if (!CheckLinks(list)) {
    status = 1;
    return;
  }
  files::AtomicFile file;
  files::Status written = file.Open(files::ResolveForWrite(path));
  if (written.ok()) written = file.Write(ComposeAGMFile(list));
  if (written.ok()) written = file.Commit();
  if (!written.ok()) {
    MsgBox("Error while saving AGM file " + path + ". Can't save.", ui::vbInformation, "File save problem");
    status = 1;
    return;
  }
  if (path != kListingFile) lblFileDate2.SetCaption(files::FileGeneralDateTime(path));
}

// ------------------------------------------------------------ reading

void frmAGM::readagmfl(const std::string& path, int16_t& status) {
  if (path.empty()) {
    MsgBox("Can't find file " + path, ui::vbInformation, kTitle);
    status = 1;
    return;
  }
  AGMFile list;
  const bool read = ReadAGMFile(path, list);
  st_.g_AGMEditorDocLines.assign(kMaxAGMDocLines + 1, "");
  for (size_t i = 0; i < list.docLines.size(); ++i) st_.g_AGMEditorDocLines[i + 1] = list.docLines[i];
  StoreEntries(list);
  st_.g_AGMEditorEntryCount = static_cast<int16_t>(list.entries.size());
  if (!read) status = 1;
}

// ------------------------------------------------------------ listing

void frmAGM::PrintAGMfile(int16_t destination, int16_t& status) {
  const std::string own = st_.g_AGMEditorFileName;
  WriteAGMfl(kListingFile, status);
  st_.g_AGMEditorFileName = own;
  if (status != 0) return;
  ui::Printer& printer = host().printer();
  printer.SetFontName(cx_.program.g_PrintFontName);
  printer.SetFontSize(8);
  const std::string title = "Contents of AGM file: " + own;
  if (destination == 1) {
    printer.SetDocName(title);
    const bool printed = printer.Print(title) && printer.Print() && common::PrintReportFile(printer, kListingFile, 8);
    if (!printed) {
      printer.EndDoc();
      printer.Tell("The AGM file listing could not be printed: the printer failed.", ui::vbExclamation, "Printer");
      return;
    }
    printer.Tell("File listing sent to printer", ui::vbInformation, kTitle);
    return;
  }
  cx_.report3.SetCaption(title);
  cx_.report3.ShowFileWithoutWaiting(kListingFile, this);
}

}  // namespace calendar
