// Print Report: the annotated library report to the screen, the printer or
// a file.
#include "library/LibraryReport.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

// The path is relative, so it lands in whatever folder is current when a command runs. The three
// report commands share this one name, and each run replaces the report the last one left.
const char* const kReportFile = "temprept.tmp";

// Writes `bytes` beside `name` and renames it over the file.
files::Status ReplaceFile(const std::string& name, const std::string& bytes) {
  // Each step runs only if the one before it succeeded, so Commit is not reached after a failed or
  // partial write, and the status returned is that of the first step that failed.
  files::AtomicFile file;
  files::Status status = file.Open(name);
  if (status.ok()) status = file.Write(bytes);
  if (status.ok()) status = file.Commit();
  return status;
}

}  // namespace

// `status` is 0 until the file has been replaced and 1 after that. A failure is reported to the
// user here, so callers test for 1 and return without a message of their own.
void frmShelvo::WriteLibraryReport(const std::string& fileName, int16_t& status) {
  status = 0;
  const std::string text = LibraryReportText(lib_, host().Now(), LastModified(lib_.g_LibraryFileName));
  if (!ReplaceFile(fileName, text).ok()) {
    MsgBox("The report file " + fileName + " could not be written.", ui::vbExclamation, "Print Report");
    return;
  }
  status = 1;
}

// The tests run from the quietest to the most intrusive: a busy form refuses without a word, a
// missing library gets a message, and only then is an unsaved record looked at. UnsavedRecordStops
// returns true when the command must not go on, hence the negation.
bool frmShelvo::ReportAllowed() {
  if (Busy()) return false;
  if (!lib_.g_LibOpen) {
    MsgBox("There is no open file to report.", ui::vbInformation, "Print Report");
    return false;
  }
  return !UnsavedRecordStops();
}

void frmShelvo::mnuReporttoScreen_Click() {
  if (!ReportAllowed()) return;
  int16_t status = 0;
  WriteLibraryReport(kReportFile, status);
  if (status != 1) return;
  common::frmReport2& viewer = cx_.report3;
  viewer.SetWidth(12000);
  viewer.SetHeight(9000);
  viewer.SetCaption("Library file listing");
  viewer.rtbreport.SetFontName("Courier New");
  viewer.ShowFileWithoutWaiting(kReportFile, nullptr);
}

void frmShelvo::mnuReporttoPrinter_Click() {
  if (!ReportAllowed()) return;
  int16_t status = 0;
  WriteLibraryReport(kReportFile, status);
  if (status != 1) return;
  ui::Printer& printer = host().printer();
  printer.SetFontName("Courier New");
  printer.SetFontSize(8);
  printer.SetDocName("Library file listing");
  files::ItemReader in;
  // `printed` carries the outcome of opening the file and of each line sent, so the loop ends at
  // the first line the printer refuses.
  bool printed = in.Open(kReportFile).ok();
  while (printed && !in.AtEnd()) printed = printer.Print(in.ReadLine());
  // EndDoc stands on the left of && so that it runs even when a line has failed; the other way
  // round, short-circuiting would skip it and leave the document open.
  printed = printer.EndDoc() && printed;
  if (!printed) {
    printer.Tell("The library report could not be printed: the printer did not take it.", ui::vbExclamation,
                 "Print Report");
    return;
  }
  printer.Tell("Annotated Library file sent to printer.", ui::vbInformation, "Print Report");
}

void frmShelvo::mnuReporttoFile_Click() {
  if (!ReportAllowed()) return;
  std::string initial = lib_.g_ProgramFolder;
  // A master library starts the dialog in the program folder, any other state in the library
  // folder. If that folder is empty or equals the program folder, ignoring case, the shared
  // g_LibraryFolder is set and the advice is shown first.
  if (lib_.g_LibState != kMaster) {
    if (lib_.g_LibraryFolder.empty() ||
        strings::UpperCase(lib_.g_LibraryFolder) == strings::UpperCase(lib_.g_ProgramFolder)) {
      lib_.g_LibraryFolder = lib_.g_ProgramFolder;
      ShowSubsetFolderAdvice();
    }
    initial = lib_.g_LibraryFolder;
  }
  CommonDialog1.SetFileName("");
  CommonDialog1.SetDialogTitle("Save As");
  CommonDialog1.SetFilter("Annotated Library File Report (*.TXT)|*.TXT");
  CommonDialog1.SetFilterIndex(1);
  CommonDialog1.SetInitDir(initial);
  const bool chosen = CommonDialog1.ShowSave();
  // This comes before the test of `chosen`, so a cancelled dialog passes through it too, and
  // before the relative report file is written and read.
  cx_.RestoreProgramFolder();
  if (!chosen) return;
  const std::string name = CommonDialog1.FileName();
  if (files::FileExists(name) &&
      MsgBox("File " + name + " already exists. Do you want to write over this file?", ui::vbYesNo | ui::vbQuestion,
             "Writing file report") != ui::vbYes)
    return;
  int16_t status = 0;
  WriteLibraryReport(kReportFile, status);
  if (status != 1) return;
  std::string bytes;
  // If the report cannot be read back, || skips ReplaceFile and the chosen file is left alone.
  if (!files::ReadWholeFile(kReportFile, bytes).ok() || !ReplaceFile(name, bytes).ok()) {
    MsgBox("The report could not be copied to " + name + ". That file has not been changed.", ui::vbExclamation,
           "Print Report");
    return;
  }
  MsgBox("Annotated Library file saved as " + name);
}

}  // namespace library
