// The Append menu: other library files and old cumulative distribution
// libraries added above the open library's highest record.
#include "library/LibraryAppend.h"
#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

// A chosen file is checked before it can touch the open library. The menu command branches on the
// file kind, and both branches get a name from one shared dialog loop, read the file once for its
// status and counts, and refuse it if the records or cumulative tables would pass the program's
// limits. Only then is the file loaded, and the library is reported as changed only when that load
// succeeds. The last name picked on each branch is kept in a member, so the next dialog can offer
// it again.
const char* const kMissingPrompt =
    ". Press 'OK' to return to dialog box and make sure that the path name and file name are correctly matched, or "
    "press 'Cancel' to ";

}  // namespace

// Kind 0 stands for a cumulative distribution library; other values go on to AppendLibraryFile,
// which picks the extension from them. The guards run first, so the entry frame is hidden only
// when the command goes ahead.
void frmShelvo::mnuAppend_Click(int16_t fileKind) {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("No Library File is currently open. You can only append to an open file.", ui::vbInformation,
           "Write Subset");
    return;
  }
  if (UnsavedRecordStops()) return;
  fraDataEntry.SetVisible(false);
  if (fileKind == 0) AppendCumDistLibrary();
  else AppendLibraryFile(fileKind);
}

// Loops until an existing file is chosen or the user gives up, and an empty result means giving
// up. The caller's remembered name is updated through previous, and missingEnd finishes the
// sentence that kMissingPrompt leaves open.
std::string frmShelvo::ChooseAppendFile(const std::string& title, const std::string& filter,
                                        const std::string& extension, std::string& previous,
                                        const std::string& missingEnd) {
  while (true) {
    CommonDialog1.SetDialogTitle(title);
    CommonDialog1.SetFilter(filter);
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir(lib_.g_ProgramFolder);
    // A remembered name with another extension would not fit the filter, so it is not proposed.
    CommonDialog1.SetFileName(files::HasExtension(previous, extension) ? previous : "");
    const bool chosen = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!chosen) return "";
    // Stored before the existence test, so a mistyped name is proposed again for correction on the
    // next pass.
    previous = CommonDialog1.FileName();
    if (files::FileExists(previous)) return previous;
    if (MsgBox("Can't find file " + previous + kMissingPrompt + missingEnd, ui::vbOKCancel, "Path Error") != ui::vbOK)
      return "";
  }
}

void frmShelvo::AppendLibraryFile(int16_t fileKind) {
  const bool contact = lib_.g_LibKind == kContact;
  const std::string ext = fileKind == kOldStart ? ".CON" : lib_.ExtensionFor(fileKind);
  const std::string filter = fileKind == kOldStart ? "Contact Library Files (*.CON)|*.CON"
                             : std::string(fileKind == kMaster ? "Master " : "Subset ") + lib_.g_LibKindName +
                                   " Library Files (*" + ext + ")|*" + ext;
  const std::string title = std::string("Append Existing ") + (contact ? "Contact" : "Residue") + " Library File";
  std::string name = ChooseAppendFile(title, filter, ext, m_AppendFile, "start over.");
  if (name.empty()) return;
  files::ItemReader in;
  if (!in.Open(name).ok()) {
    MsgBox("Can't open " + name, ui::vbCritical, "File open error");
    return;
  }
  const AppendCheck check = ReadLibraryForAppend(lib_, in, name);
  if (check.status != 0) {
    MsgBox(check.message, check.style, check.title);
    return;
  }
  const int base = lib_.g_HighestRecord;
  // The test uses the highest record number, not the count of entries, because gaps take up
  // numbers too. With a limit of 1000, a base of 900 and a highest of 150, the sum is 1050 and the
  // file is refused. If it holds just 80 entries, 980 would fit, so the second message suggests
  // closing up the rows.
  if (base + check.highest > kMaxRecords) {
    MsgBox("Sorry. Appending file " + name + " exceeds maximum record capability of this program (" +
           std::to_string(kMaxRecords) + ").");
    if (base + check.entries <= kMaxRecords)
      MsgBox("Note that if you remove the unused rows in " + name +
                 " there will be enough room in this file to fit within the maximum record capability of this "
                 "program. Load file by itself and use 'Close Up Empty Rows' feature.",
             ui::vbInformation, "Append File");
    return;
  }
  // Cumulative tables have a limit of their own, so a file that fits by record number can still be
  // refused here.
  if (lib_.g_NumCumDists + check.cumulative > kMaxCumTables) {
    MsgBox("Sorry. Appending file " + name + " (" + std::to_string(check.cumulative) +
           " additional cumulative distribution records) exceeds maximum record capability of this program (" +
           std::to_string(kMaxCumTables) + ").");
    return;
  }
  int16_t status = 0;
  // Mode 1 appends to the open library, where OpenLibraryFile passes 0 to load a file. A status of
  // 0 means success.
  ReadLibraryFile(cx_, name, 1, status);
  cx_.RestoreProgramFolder();
  if (status == 0) LibraryChanged();
}

void frmShelvo::AppendCumDistLibrary() {
  ui::Screen& screen = host().screen();
  const int16_t pointer = screen.MousePointer();
  const std::string name = ChooseAppendFile(
      "Append Cumulative Distribution Library File", "Cumulative Distribution Library Files (*.CDL)|*.CDL", ".CDL",
      m_CumDistFile, "return to cumulative distribution library grid.");
  if (name.empty()) {
    screen.SetMousePointer(pointer);
    return;
  }
  files::ItemReader in;
  if (!in.Open(name).ok()) {
    MsgBox("Can't open " + name, ui::vbCritical, "File open error");
    return;
  }
  const AppendCheck check = ReadCumDistLibrary(in, name);
  if (check.status != 0) {
    // A failed check may carry no message, and the command then ends quietly.
    if (!check.message.empty()) MsgBox(check.message, check.style, check.title);
    return;
  }
  const std::string title = "Appending Cumulative Distribution File";
  // The highest number in the file is held against the table limit here and against the record
  // limit below, so gaps in its numbering count towards both.
  if (lib_.g_NumCumDists + check.highest > kMaxCumTables) {
    MsgBox("You will not be able to append this cumulative distribution file because it will exceed the number of "
           "cumulative distribution records that can be included in a single Library File (" +
               std::to_string(kMaxCumTables) + "). ",
           ui::vbInformation, title);
    if (check.highest > check.entries)
      MsgBox("Note that the highest record value in the appended file (" + std::to_string(check.highest) +
                 ") is higher than the number of distributions in the appended file. Try adjusting the indices in the "
                 "appended file so that they are consecutively numbered.",
             ui::vbInformation, title);
    return;
  }
  if (lib_.g_HighestRecord + check.highest > kMaxRecords) {
    MsgBox("You will not be able to append this cumulative distribution file because it will exceed the total number "
           "of records that can be included in a single Library File (" +
               std::to_string(kMaxRecords) + "). ",
           ui::vbInformation, title);
    return;
  }
  screen.SetMousePointer(ui::vbHourglass);
  // Taken before the load, which can raise g_HighestRecord; the first appended record is looked
  // for just above this value.
  const int base = lib_.g_HighestRecord;
  grdLib.SetVisible(false);
  const bool loaded = LoadCumDistLibrary(lib_, in);
  // The new records are shown in the one-row-per-number layout, where rows
  // follow record numbers.
  FillLibraryGrid(0);
  if (loaded) {
    LibraryChanged();
    // Row and record number agree in this layout, so a base of 40 selects row 41. The minimum
    // keeps the row inside the grid.
    const int row = std::min(base + 1, grdLib.Rows() - 1);
    grdLib.SetRow(row);
    grdLib.SetTopRow(row);
  } else {
    MsgBox("Problem reading cumulative distribution file.  Could not load file.", ui::vbInformation,
           "Error reading Cumulative Distribution File");
  }
  // The label and the pointer are brought up to date after a failed load as well.
  lblHighestRec.SetCaption(std::to_string(lib_.g_HighestRecord));
  screen.SetMousePointer(pointer);
}

}  // namespace library
