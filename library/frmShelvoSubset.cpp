// Write Subset: the choice of records, the confirmation frame, the subset
// file name and its documentation; X On All and X Off All.
#include "library/LibraryFile.h"
#include "library/ShelvoContext.h"
#include "library/Subset.h"
#include "library/frmShelvo.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace library {
namespace {

constexpr ui::Color kAddedColor = ui::RGB(255, 255, 192);

const char* const kGroupCodePrompt =
    "Enter group code(s) of records to be included in subset (case insensitive, use commas to separate codes).\r\n"
    "Example: 'A, C' will include all records with group codes A or C.";

}  // namespace

// The frame is laid out hidden, and WriteSubset shows it only while it waits for an answer. Its
// background is the colour TintGroupCells gives to added records, which is the yellow that
// lblYellowRecords refers to.
void frmShelvo::DesignSubsetFrame() {
  fraSaveSubset.SetCaption("Confirmation:");
  fraSaveSubset.SetBackColor(kAddedColor);
  fraSaveSubset.SetVisible(false);
  fraSaveSubset.Move(120, 9240, 11500, 1140);
  lblNrecords.SetBackColor(kAddedColor);
  lblNrecords.Move(120, 240, 7800, 255);
  lblYellowRecords.SetCaption(
      "Records marked with yellow are referenced by included recursive distributions (types 8, 9, 10, 11) .");
  lblYellowRecords.SetBackColor(kAddedColor);
  lblYellowRecords.Move(120, 520, 7800, 255);
  lblSubset2.SetCaption("Note: Grid can be scrolled but other functions are locked out while this box is displayed. ");
  lblSubset2.SetBackColor(kAddedColor);
  lblSubset2.Move(120, 800, 7800, 255);
  ui::Place(cmdSubsetYes, "&Yes", 8100, 300, 1000, 375);
  ui::Place(cmdSubsetNo, "&No", 9200, 300, 1000, 375);
  ui::Place(cmdSubsetCancel, "&Cancel", 10300, 300, 1000, 375);
}

void frmShelvo::mnuWriteSubset_Click(int16_t mode) {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("No Library File is currently open.", ui::vbInformation, "Write Subset");
    return;
  }
  if (UnsavedRecordStops()) return;
  fraDataEntry.SetVisible(false);
  TintRow(grdLib, m_CurrentRow, 1, 8, m_NormalCellColor);
  int16_t status = 0;
  WriteSubset(mode, status, m_NormalCellColor);
  // WriteSubset can return from many places with its highlights still on, so column 6 is reset
  // here for every row, whichever way it ended. The loop stops at the smaller of the record count
  // and the grid's rows.
  for (int row = 1; row <= lib_.g_HighestRecord && row < grdLib.Rows(); ++row)
    TintRow(grdLib, row, 6, 6, m_NormalCellColor);
}

// `selection` is indexed by record number from 1, and g_RowOfRecord turns the number into a grid
// row. A value of 1 gets the selection colour, any other positive value the added colour, and the
// rest are left untouched. With {0, 1, 0, 2}, record 1 is shown as selected, record 3 as added,
// and record 2 keeps its colour. With chosenColours false, the same two records go back to normal.
void frmShelvo::TintGroupCells(const std::vector<int16_t>& selection, bool chosenColours) {
  grdLib.SetVisible(false);
  for (size_t r = 1; r < selection.size(); ++r) {
    if (selection[r] <= 0) continue;
    const ui::Color colour = !chosenColours ? m_NormalCellColor : selection[r] == 1 ? kSelectionColor : kAddedColor;
    TintRow(grdLib, lib_.g_RowOfRecord[r], 6, 6, colour);
  }
  grdLib.SetVisible(true);
}

// Each pass of the loop makes a choice of records, shows it and waits for the answer; Yes goes on
// to the file name, the documentation and the write. `status` stays 0 on every early return and
// takes the writer's result only at the end.
void frmShelvo::WriteSubset(int16_t mode, int16_t& status, ui::Color /*normalColor*/) {
  status = 0;
  std::string answer;  // the previous answer of this command, offered again
  while (true) {
    std::vector<std::string> codes;
    // Only the two modes that use group codes ask for them, and an empty answer ends the command.
    if (mode == kByGroupCode || mode == kByBoth) {
      answer = host().InputBox(kGroupCodePrompt, "Group Codes", answer, 3000, 5000);
      if (answer.empty()) return;
      codes = SplitGroupCodes(answer);
    }
    const SubsetChoice choice = ChooseSubset(lib_, mode, codes);
    if (choice.count == 0) {
      MsgBox("No records have been designated for moving into subset file", ui::vbInformation, "Writing Subset");
      return;
    }
    TintGroupCells(choice.selection, true);
    // The wait below ends as soon as one of these flags is nonzero, so all three must be cleared
    // before the frame appears; one left over from an earlier run would answer at once.
    lib_.g_SubsetYes = lib_.g_SubsetNo = lib_.g_SubsetCancel = 0;
    lib_.g_SubsetConfirmPending = 1;
    fraSaveSubset.SetVisible(true);
    lblYellowRecords.SetVisible(choice.added);
    lblNrecords.SetCaption("Records to be written (" + std::to_string(choice.count) +
                           ") are highlighted in the group code column. Do you want to write this set?");
    while (!lib_.g_SubsetYes && !lib_.g_SubsetNo && !lib_.g_SubsetCancel) host().WaitForEvent();
    lib_.g_SubsetConfirmPending = 0;
    fraSaveSubset.SetVisible(false);
    if (lib_.g_SubsetCancel) return;
    if (lib_.g_SubsetNo) {
      // In this mode the loop has no prompt through which the user could change the choice, so No
      // ends the command instead of starting another pass.
      if (mode == kByExtract) return;
      // The old highlights are removed before the codes are asked for again, because the next
      // choice may leave out some of these records and would not recolour them.
      TintGroupCells(choice.selection, false);
      continue;
    }
    // The name is a member, so the last one used can be offered again next time. It comes back
    // empty when the user cancels.
    GetSubsetFileName(m_SubsetFile);
    if (strings::Trim(m_SubsetFile).empty()) return;
    const ui::MsgBoxResult withDoc = MsgBox("Do you want to include documentation at top of new file? ",
                                            ui::vbYesNoCancel | ui::vbQuestion, "Saving Subset");
    if (withDoc == ui::vbCancel) return;
    std::string doc;
    if (withDoc == ui::vbYes) {
      frmDoc& form = cx_.docForm;
      form.lblCurrentFile.SetCaption(m_SubsetFile);
      form.rtbMainDoc.SetText(lib_.g_LibFileDoc);
      form.Show(ui::vbModal, this);
      // The text is taken only if the form is still loaded after the modal show; otherwise `doc`
      // stays empty and the subset is still written.
      if (form.Loaded()) {
        doc = form.rtbMainDoc.Text();
        form.Unload();
      }
    }
    // The subset is written as a subset of the library's kind; the open
    // library keeps its own state.  Its saved flag stays as it was: the
    // open library itself was not saved.
    const int16_t state = lib_.g_LibState;
    lib_.g_LibState = kSubset;
    int16_t written = 0;
    WriteLibraryFile(cx_, m_SubsetFile, choice.selection, doc, written);
    lib_.g_LibState = state;
    status = written;
    return;
  }
}

// `name` goes in as the suggestion and comes out as the chosen path, or empty if the user cancels
// either the dialog or the overwrite question.
void frmShelvo::GetSubsetFileName(std::string& name) {
  if (lib_.g_LibraryFolder.empty()) lib_.g_LibraryFolder = lib_.g_ProgramFolder;
  // An empty folder has just been set to the program folder, so it leads to the advice as well.
  if (strings::UpperCase(lib_.g_LibraryFolder) == strings::UpperCase(lib_.g_ProgramFolder)) ShowSubsetFolderAdvice();
  const bool contact = lib_.g_LibKind == kContact;
  const std::string ext = lib_.ExtensionFor(kSubset);
  while (true) {
    CommonDialog1.SetDialogTitle("Specify Subset File Name to be Saved");
    CommonDialog1.SetFilter(contact ? "Contact Library Files (*.SCN)|*.SCN" : "Residue Library Files (*.SRS)|*.SRS");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir(lib_.g_LibraryFolder);
    // The old name is suggested only if it has the subset extension of the open library's kind, so
    // a contact subset name is not offered for a residue library.
    CommonDialog1.SetFileName(files::HasExtension(name, ext) ? name : "");
    const bool chosen = CommonDialog1.ShowSave();
    cx_.RestoreProgramFolder();
    if (!chosen) {
      name.clear();
      return;
    }
    name = strings::Trim(CommonDialog1.FileName());
    // The folder is remembered without its last character as soon as a file is picked, even if the
    // overwrite is then declined, so the next dialog opens there.
    if (const std::string folder = files::FolderPart(name); !folder.empty())
      lib_.g_LibraryFolder = folder.substr(0, folder.size() - 1);
    if (!files::FileExists(name)) return;
    const ui::MsgBoxResult answer =
        MsgBox(name + " already exists. Are you sure that you want to write over this file?",
               ui::vbYesNoCancel | ui::vbQuestion, "Confirmation");
    // Yes keeps the name and Cancel clears it. No does neither, so the dialog opens again with
    // this name as the suggestion.
    if (answer == ui::vbYes) return;
    if (answer == ui::vbCancel) {
      name.clear();
      return;
    }
  }
}

void frmShelvo::SetAllExtractMarks(bool on) {
  if (Busy()) return;
  grdLib.SetVisible(false);
  for (int row = 1; row <= lib_.g_HighestRecord && row < grdLib.Rows(); ++row) {
    // Rows need not be in record order, so the record number is read from column 0: a row showing
    // 12 there changes g_LibExtract[12]. The grid mark is set in any case, the array only for a
    // number within 1..kMaxRecords and once the library is sized.
    const int r = static_cast<int>(numtext::LeadingNumber(grdLib.TextMatrix(row, 0)));
    grdLib.SetTextMatrix(row, 8, on ? "X" : "");
    if (r >= 1 && r <= kMaxRecords && lib_.Sized()) lib_.g_LibExtract[r] = on ? 1 : 0;
  }
  grdLib.SetVisible(true);
}

}  // namespace library
