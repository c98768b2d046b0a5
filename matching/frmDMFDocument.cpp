// The documentation file of the main window: its file dialog, saving,
// reading and clearing, and the File menu that calls them.
#include "matching/DocumentationFile.h"
#include "matching/MatchContext.h"
#include "matching/frmDMF.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/WholeFile.h"
#include "platform/text/Strings.h"

namespace matching {
namespace {

constexpr const char* kOverwriteTitle = "Starting new DMFN file";

const char* DialogTitle(int16_t mode) {
  switch (mode) {
    case 1: return "Start new Dietary Matching Documentation File (*.DMXN)";
    case 2: return "Open existing Dietary Matching Documentation File (*.DMXN)";
    // Mode 3, save as, takes this branch, as would any value other than 1 and 2.
    default: return "Please provide a filename to save the current documentation data (*.DMXN)";
  }
}

bool IsDocumentationName(const std::string& name) { return files::HasExtension(name, "DMXN"); }

// A value a check box takes: unchecked, checked or grayed.
bool IsBoxValue(int16_t v) { return v >= ui::vbUnchecked && v <= ui::vbGrayed; }

}  // namespace

// ------------------------------------------------------------ procedures

void frmDMF::GetDocFileName(int16_t mode, int16_t& result) {
  DocumentationState& doc = context_.doc;
  // Each pass shows the dialog once. A wrong extension, or No to a question, starts another pass;
  // every other outcome returns. Callers set result to 0 beforehand, because a cancelled dialog
  // returns without touching it.
  for (;;) {
    CommonDialog.SetDialogTitle(DialogTitle(mode));
    CommonDialog.SetFilter("Dietary Matching Files (*.DMXN)|*.DMXN");
    CommonDialog.SetFilterIndex(1);
    // A name refused for its extension in the last pass is dropped here, so the dialog does not
    // offer it again. A name refused by answering No has the right extension and is offered again
    // for editing.
    if (!IsDocumentationName(doc.g_DocFileName)) doc.g_DocFileName.clear();
    CommonDialog.SetFileName(doc.g_DocFileName);
    CommonDialog.SetInitDir(context_.folders.g_WorkingFolder);
    CommonDialog.SetCancelError(true);
    const bool chosen = mode == 2 ? CommonDialog.ShowOpen() : CommonDialog.ShowSave();
    // The file dialog can change the current folder, while the help file and others are opened by
    // bare name. This comes before the test for Cancel so that it happens on both paths.
    context_.RestoreProgramFolder();
    if (!chosen) return;
    // The shared name changes as soon as a file is chosen, before the questions below. A Cancel to
    // one of them sets result to 0 but does not bring the former name back.
    doc.g_DocFileName = CommonDialog.FileName();
    const std::string& name = doc.g_DocFileName;
    if (!IsDocumentationName(name)) {
      MsgBox("File name " + name + " is not a valid DMFN documentation file. Valid file must have extension '.DMXN'",
             ui::vbInformation, "Invalid DMXN file");
      continue;
    }
    const bool exists = files::FileExists(name);
    if (mode == 2) {
      if (exists) {
        result = 1;
        return;
      }
      const ui::MsgBoxResult answer =
          MsgBox("There is no existing file named " + name + ". Do you want to start a new file with this name? ",
                 ui::vbYesNoCancel | ui::vbExclamation, "Opening Existing DMXN file");
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbYes) lblCMXFileName.SetCaption(name);
      // Also 0 after Yes: there is no file yet that ReadDocFile could read, so mnuExisting_Click
      // must skip the reading.
      result = 0;
      return;
    }
    if (exists) {
      const ui::MsgBoxResult answer =
          MsgBox("There is already a file named " + name + ". Do you want to write over this file? ",
                 ui::vbYesNoCancel | ui::vbExclamation, kOverwriteTitle);
      if (answer == ui::vbNo) continue;
      if (answer == ui::vbCancel) {
        result = 0;
        return;
      }
    }
    result = 1;
    // In mode 3 the caption waits for SaveDocFile, which sets it once the file is written.
    if (mode == 1) lblCMXFileName.SetCaption(name);
    return;
  }
}

DocumentationContent frmDMF::WindowContent() const {
  const DocumentationState& doc = context_.doc;
  DocumentationContent content;
  content.notes = SplitNoteLines(txtDocNotes.Text());
  const std::array<int16_t, kCriteriaBoxes> values = CriteriaValues();
  // The boxes count from 0 and the document's values from 1: box 0 goes to values[1] and box 41 to
  // values[42].
  for (int k = 1; k <= kCriteriaBoxes; ++k) content.values[static_cast<size_t>(k)] = values[static_cast<size_t>(k - 1)];
  content.flag = doc.g_DocHasMatchFile != 0 ? 1 : 0;
  content.matchFileName = doc.g_MatchFileName;
  content.statWeights = chkUseStatWt.Value();
  return content;
}

std::string frmDMF::EditedText() const {
  // The notes as typed, lines past the tenth included: those are lost too.
  DocumentationContent content = WindowContent();
  content.notes = {txtDocNotes.Text()};
  // The flag and the name of the matching file are set by the program, not typed, so generating a
  // matching file does not count as an edit. The statistical weights box stays in the text and
  // does count.
  content.flag = 0;
  content.matchFileName.clear();
  return ComposeDocumentationFile(content);
}

bool frmDMF::ReadyToLeave() {
  return ReadyToReplace("Do you want to save the current file before exiting?", "Exit Menumatch");
}

bool frmDMF::ReadyToReplace(const std::string& prompt, const std::string& title) {
  // Whole texts are compared, so a change the user has taken back by hand raises no question.
  if (EditedText() == unchangedText_) return true;
  const ui::MsgBoxResult answer = MsgBox(prompt, ui::vbYesNoCancel | ui::vbQuestion, title);
  if (answer == ui::vbCancel) return false;
  if (answer == ui::vbNo) return true;
  // Saved to the file open, else under a name the user gives; a cancelled
  // or failed save keeps what was typed on the screen.
  if (context_.doc.g_DocFileOpen == 1 && !strings::Trim(context_.doc.g_DocFileName).empty()) {
    int16_t status = 0;
    SaveDocFile(status);
  } else {
    SaveAs();
  }
  // SaveAs returns no result, so success is read from the text: SaveDocFile calls MarkUnchanged
  // only after the file is written. A cancelled dialog or a failed write leaves the texts
  // different and gives false.
  return EditedText() == unchangedText_;
}

void frmDMF::SaveDocFile(int16_t& status) {
  DocumentationState& doc = context_.doc;
  status = 0;
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(doc.g_DocFileName));
  out.Text(ComposeDocumentationFile(WindowContent()));
  if (!out.Commit().ok()) {
    MsgBox("Can't open file " + doc.g_DocFileName, ui::vbOKOnly, kProgramTitle);
    status = 1;
    return;
  }
  // Placed after the test of Commit so that a failed save still counts as unsaved work, and
  // ReadyToLeave asks again.
  MarkUnchanged();
  lblCMXFileName.SetCaption(doc.g_DocFileName);
  if (doc.g_DocHasMatchFile == 1) {
    MsgBox("Dietary Matching File Documentation resaved as " + doc.g_DocFileName +
               " to ensure that demographic selections actually used in generating matching PIDs are saved with the "
               "DMFN",
           ui::vbInformation, "DMXN file resaved");
  } else {
    MsgBox("Dietary Matching File Documentation saved as " + doc.g_DocFileName, ui::vbInformation, "DMXN file saved");
  }
}

void frmDMF::ReadDocFile(int16_t& status) {
  DocumentationState& doc = context_.doc;
  const std::string name = doc.g_DocFileName;
  std::string text;
  // If the file cannot be read at all, the window keeps its contents and only the open mark is
  // taken away.
  if (!files::ReadWholeFile(name, text).ok()) {
    MsgBox("Can't open file " + name, ui::vbOKOnly, kProgramTitle);
    status = 1;
    doc.g_DocFileOpen = 0;
    return;
  }
  DocumentationContent content;
  std::string notes;
  int16_t noteCount = 0;
  const DocumentationRead read = ParseDocumentationFile(text, content, notes, noteCount);
  // What was read before a failure is put into the window all the same.
  bool ok = read == DocumentationRead::kComplete;
  // The comparisons with >= need the values of DocumentationRead to rise in the order in which the
  // parts of the file are read. In an incomplete file without note lines the notes on the screen
  // are kept; a complete one replaces them below, even with nothing.
  if (read >= DocumentationRead::kNotes && noteCount != 0) txtDocNotes.SetText(notes);
  if (read >= DocumentationRead::kValues) {
    doc.g_DocCriteriaValues = content.values;
    doc.g_DocHasMatchFile = content.flag;
  }
  if (read >= DocumentationRead::kWithoutStats) {
    // Only a document that names a matching file gives the two report buttons something to work
    // on.
    const bool named = content.flag != 0;
    if (named) doc.g_MatchFileName = content.matchFileName;
    lblCMFName2.SetCaption(named ? content.matchFileName : "");
    cmdShow365.SetEnabled(named);
    cmdCountRecs.SetEnabled(named);
  }
  if (ok) {
    // Stops at the first value no check box can take. If the fifth value is 3, boxes 0 to 3
    // already hold the new values, box 4 and those after it keep the old ones, and the file is
    // reported as a problem.
    for (int16_t k = 1; ok && k <= kCriteriaBoxes; ++k) {
      const int16_t value = content.values[static_cast<size_t>(k)];
      ok = IsBoxValue(value);
      if (ok) chkGroup(static_cast<int16_t>(k - 1)).SetValue(value);
    }
  }
  if (ok) {
    txtDocNotes.SetText(notes);
    ok = IsBoxValue(content.statWeights);
    if (ok) chkUseStatWt.SetValue(content.statWeights);
  }
  // What the file put into the window is nothing the user typed.
  MarkUnchanged();
  if (!ok) {
    MsgBox("Problem reading " + name, ui::vbOKOnly, kProgramTitle);
    status = 1;
    doc.g_DocFileOpen = 0;
    return;
  }
  doc.g_DocFileOpen = 1;
}

void frmDMF::ClearMainForm() {
  DocumentationState& doc = context_.doc;
  lblCMXFileName.SetCaption("");
  cmdClear_Click();
  lblCMFName2.SetCaption("");
  txtDocNotes.SetText("");
  doc.g_DocFileName.clear();
  doc.g_MatchFileName.clear();
  doc.g_MatchFileGenerated = 0;
  doc.g_DocFileOpen = 0;
  doc.g_DocHasMatchFile = 0;
  // Must come last, since it records the emptied notes and cleared boxes as the new starting
  // point.
  MarkUnchanged();
}

// ------------------------------------------------------------ the File menu

bool frmDMF::RefusedWhileOpen() {
  if (context_.doc.g_DocFileOpen != 1) return false;
  MsgBox("You cannot open a new file until the current file is closed.", ui::vbInformation, "Start new DMFN File");
  return true;
}

void frmDMF::mnuNew_Click() {
  if (RefusedWhileOpen()) return;
  // Notes and criteria already typed are kept and become the content of the new document, so no
  // question about losing them is needed. No file is written until the user saves.
  int16_t result = 0;
  GetDocFileName(1, result);
  if (result != 1) return;
  context_.doc.g_DocFileOpen = 1;
  lblCMXFileName.SetCaption(context_.doc.g_DocFileName);
}

void frmDMF::mnuExisting_Click() {
  if (RefusedWhileOpen()) return;
  // The file read replaces notes and criteria typed with no file open.
  if (!ReadyToReplace("Do you want to save the current file before opening another one?", "Open Existing")) return;
  int16_t result = 0;
  GetDocFileName(2, result);
  if (result == 1) {
    int16_t status = 0;
    ReadDocFile(status);
    // After a failed read the file name caption is left as it was.
    if (status != 0) return;
  }
  lblCMXFileName.SetCaption(context_.doc.g_DocFileName);
}

void frmDMF::SaveAs() {
  int16_t result = 0;
  GetDocFileName(3, result);
  // Still 0 after a cancelled dialog or a Cancel to the overwrite question, and then nothing is
  // written.
  if (result != 1) return;
  int16_t status = 0;
  SaveDocFile(status);
}

void frmDMF::mnuSave_Click() {
  const std::string& name = context_.doc.g_DocFileName;
  if (strings::Trim(name).empty()) {
    SaveAs();
    return;
  }
  int16_t status = 0;
  // A name chosen with Start New may have no file behind it yet, so there is nothing to ask about
  // overwriting.
  if (!files::FileExists(name)) {
    SaveDocFile(status);
    return;
  }
  const ui::MsgBoxResult answer = MsgBox("Are you sure you want to write over the existing DMXN file?",
                                         ui::vbYesNoCancel | ui::vbQuestion, "Save DMXN data");
  if (answer == ui::vbYes) SaveDocFile(status);
  // No means that the document should go under another name; Cancel matches neither test and
  // leaves all as it was.
  if (answer == ui::vbNo) SaveAs();
}

void frmDMF::mnuSaveAs_Click() { SaveAs(); }

void frmDMF::mnuClose_Click() {
  if (context_.doc.g_MatchFileGenerated == 0) {
    const ui::MsgBoxResult answer =
        MsgBox("Do you want to save the current DMFN documentation file before closing the current file?",
               ui::vbYesNoCancel, "Close");
    if (answer == ui::vbCancel) return;
    if (answer == ui::vbYes) SaveAs();
  }
  ClearMainForm();
  // ClearMainForm does not touch the buttons. Without a document Generate has no name for its
  // output, and the reports have no matching file to read.
  cmdGenerate.SetEnabled(false);
  cmdShow365.SetEnabled(false);
  cmdCountRecs.SetEnabled(false);
  lblCMFName2.SetCaption("");
}

}  // namespace matching
