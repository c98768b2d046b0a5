// The master list editor's list file: the writer with its checks of the
// whole list, the reader, and the listing on the screen or the printer.
#include <array>

#include "calendar/AGMBounds.h"
#include "calendar/SorvContext.h"
#include "calendar/inputs/InputPaths.h"
#include "calendar/loading/AGMLinks.h"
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
constexpr const char* kCantSave = "Can't save until this is corrected.";
/// The listing, in the program folder.
constexpr const char* kListingFile = "TempAGM.fil";

// The cell that holds what a rule of the list's bounds refused.
int32_t BreachColumn(const AGMBreach& breach) {
  switch (breach.rule) {
    case AGMRule::kLinkPercent:
      return frmAGM::kPercentCol;
    case AGMRule::kPotency:
      return frmAGM::kFirstPotencyCol + breach.route - 1;
    default:
      return frmAGM::kCodeCol;
  }
}

// The numeric value of a text: the number it begins with, 0 when it begins
// with none (a letter code is 0).
double ValueOf(const std::string& text) { return numtext::LeadingNumber(text); }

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
// back; a row without a name is passed over.  Each row is held to the
// list's bounds as it is gathered; false after the message of the first
// rule broken, whose cell is then the current cell.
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
    const std::string code = cell(r, kCodeCol).substr(0, 1);
    grdAGM.SetTextMatrix(r, kCodeCol, code);
    e.linkCode = strings::UpperCase(code);
    // Only the codes that link with a percentage read the percentage cell.
    e.linkPercent = ValueOf(e.linkCode) > 1 ? static_cast<float>(ValueOf(cell(r, kPercentCol))) : 0.0f;
    AGMRoutes routes{};
    for (int k = 1; k <= 3; ++k) {
      e.potency[static_cast<size_t>(k - 1)] = static_cast<float>(ValueOf(cell(r, kFirstPotencyCol + k - 1)));
      routes[static_cast<size_t>(k - 1)] = st_.g_AGMEditorRouteActive(r, k) == 1;
    }
    if (const std::optional<AGMBreach> breach = FindAGMEntryBreach(list.entries, e, routes))
      return refuse(r, BreachColumn(*breach), AGMBreachWords(e, *breach) + " " + kCantSave);
    list.entries.push_back(e);
  }
  grdAGM.SetRedraw(true);
  return true;
}

bool frmAGM::ScanSchedules(const std::string& name, const std::string& failed, AGMLinkFacts& facts) {
  EngineOutcome scan;
  const std::optional<AGMLinkFacts> scanned = ScanAGMLinkFacts(cx_.scanTreatmentFile, cx_, name, scan);
  ShowOutcome(host(), scan);
  if (scanned) {
    facts = *scanned;
    return true;
  }
  ShowListMessage(failed, kTitle);
  return false;
}

// The link of entry i (from 0) to the entry above it: the probabilities of
// treatment, and for codes 1 and 2 the schedules.
bool frmAGM::CheckLink(const AGMFile& list, size_t i) {
  const AGMEntry& above = list.entries[i - 1];
  const AGMEntry& e = list.entries[i];
  AGMLinkFacts kept, own;
  if (!ScanSchedules(above.name, AGMLinkScanFailed(above.name, true, kCantSave), kept)) return false;
  if (!ScanSchedules(e.name, AGMLinkScanFailed(e.name, false, kCantSave), own)) return false;
  const std::optional<std::string> breach = AGMLinkBreach(above, e, i + 1, kept, own, kCantSave);
  if (breach) ShowListMessage(*breach, kTitle);
  return !breach;
}

// Each entry in list order: ".RUD" for a name without a point, the file
// looked for (a missing file is only a warning), every numeric link checked
// against the file above (the bounds left the first entry none).
bool frmAGM::CheckLinks(AGMFile& list) {
  for (size_t i = 0; i < list.entries.size(); ++i) {
    AGMEntry& e = list.entries[i];
    if (!files::HasExtension(e.name)) e.name += ".RUD";
    st_.g_AGMEditorNames[i + 1] = e.name;
    const std::string lookUp = InFolder(AGMFolder(), e.name);
    if (!files::FileExists(lookUp)) ShowListMessage("RUD file " + lookUp + " is not available. ", kTitle);
    if (i == 0 || ValueOf(e.linkCode) <= 0) continue;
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
  if (const std::optional<AGMBreach> breach = FindAGMLetterBreach(list.entries)) {
    ShowListMessage(AGMBreachWords(list.entries[breach->entry], *breach) + " " + kCantSave, kTitle);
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
