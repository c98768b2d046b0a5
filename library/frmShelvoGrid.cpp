// The library grid (one row per record number, or the empty numbers closed
// up) and the View, Show Units and Help menus.
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace library {
namespace {

// Writes the library into the grid and keeps g_RowOfRecord, the map from record number to grid
// row, in step with it. FillLibraryGrid rebuilds both, either with row equal to record number or
// with the unused numbers left out, and WriteRecordRow fills one row, showing zero parameters as
// blanks. The close-up command switches between the two layouts and then finds the current
// record's row again. The remaining commands show help texts in the report viewer and the notice
// box.
std::string ParamText(float v) { return v == 0 ? "" : numtext::ShortText(v); }

struct RichTextTopic {
  const char* file;
  const char* caption;
  int32_t width;
  int32_t height;
  const char* missing;
  const char* title;
};

// ShowRichTextFile picks an entry by its position, so a new order here changes which text each
// topic number opens.
const RichTextTopic kTopics[] = {
    {"ContUnit.rtf", "Contact Units", 12000, 5000,
     "Can't find file 'ContUnit.rtf' in current directory. This file is needed to display units", "Contact Units"},
    {"ResUnits.rtf", "Residue Units", 10000, 3000,
     "Can't find file 'ResUnits.rtf' in current directory. This file is needed to display units", "Residue Units"},
    {"menuhelp.rtf", "Library Manager Help: Menu Bar", 12000, 9000,
     "Can't find file 'menuhelp.rtf' in current Sorvane directory. ", "Sorvane Help"},
    {"gridhelp.rtf", "Library Manager Help: Library Grid", 12000, 9000,
     "Can't find file 'gridhelp.rtf' in current Sorvane directory. ", "Sorvane Help"},
    {"comdhelp.rtf", "Library Manager Help: Command Buttons", 12000, 9000,
     "Can't find file 'comdhelp.rtf' in current Sorvane directory. ", "Sorvane Help"},
};

}  // namespace

void frmShelvo::WriteRecordRow(int32_t row, int r) {
  const auto& p = lib_.g_LibParam[r];
  const int16_t type = lib_.g_LibType[r];
  grdLib.SetTextMatrix(row, 0, std::to_string(r));
  grdLib.SetTextMatrix(row, 1, lib_.g_LibDesc[r]);
  grdLib.SetTextMatrix(row, 2, std::to_string(type));
  // Column 3 has two meanings: these two types show their file reference there, all others show
  // parameter 1.
  const bool named = type == kTypeFile || type == kTypeIndividualConstant;
  grdLib.SetTextMatrix(row, 3, named ? lib_.g_LibFileRef[r] : numtext::ShortText(p[1]));
  grdLib.SetTextMatrix(row, 4, ParamText(p[2]));
  grdLib.SetTextMatrix(row, 5, ParamText(p[3]));
  grdLib.SetTextMatrix(row, 6, lib_.g_LibGroup[r]);
  grdLib.SetTextMatrix(row, 7, lib_.g_LibSource[r]);
  grdLib.SetTextMatrix(row, 8, "");
}

void frmShelvo::FillLibraryGrid(int16_t compact) {
  if (!lib_.Sized()) SizeRecordTables(lib_);
  const int highest = std::min<int>(lib_.g_HighestRecord, kMaxRecords);
  cx_.standBy.lblStandBy.SetCaption("Please stand by while form is rewritten.");
  if (highest > 100) cx_.standBy.Show(ui::vbModeless);
  DoEvents();
  grdLib.SetVisible(false);
  // Row 0 stands for "no row". Clearing the map first leaves the numbers dropped by the compact
  // layout at 0, which GoToRecord and SelectTargetRow test before they touch the grid.
  std::fill(lib_.g_RowOfRecord.begin(), lib_.g_RowOfRecord.end(), int16_t{0});
  int empties = 0;
  if (compact)
    for (int r = 1; r <= highest; ++r) empties += lib_.InUse(r) ? 0 : 1;
  // One row is the header. With highest 10 and 3 unused numbers below it, the used records take
  // rows 1 to 7, number 11 takes row 8, and kMaxRecords ends on the last row, kMaxRecords - 3.
  grdLib.SetRows(kMaxRecords + 1 - empties);
  int row = 0;
  for (int r = 1; r <= highest; ++r) {
    if (!compact) {
      row = r;
      lib_.g_RowOfRecord[r] = static_cast<int16_t>(r);
      if (lib_.InUse(r)) {
        WriteRecordRow(r, r);
      } else {
        // An unused number keeps its row in this layout, so the cells of a record that stood here
        // before must be blanked.
        grdLib.SetTextMatrix(r, 0, std::to_string(r));
        for (int c = 1; c <= 8; ++c) grdLib.SetTextMatrix(r, c, "");
      }
    } else if (lib_.InUse(r)) {
      ++row;
      WriteRecordRow(row, r);
      lib_.g_RowOfRecord[r] = static_cast<int16_t>(row);
    }
  }
  // Here row is the last one written in either layout, so the free numbers follow on without a
  // gap.
  for (int k = highest + 1; k <= kMaxRecords; ++k) {
    ++row;
    grdLib.SetTextMatrix(row, 0, std::to_string(k));
    lib_.g_RowOfRecord[k] = static_cast<int16_t>(row);
    // A free row may still show the record an earlier layout put there (a
    // record moved, or the compacted rows moving up): it shows none.
    for (int c = 1; c <= 8; ++c)
      if (!grdLib.TextMatrix(row, c).empty()) grdLib.SetTextMatrix(row, c, "");
  }
  grdLib.SetVisible(true);
  cx_.standBy.Hide();
  DoEvents();
}

void frmShelvo::mnuCloseUP_Click() {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("No Library File is currently open.", ui::vbInformation, "Close Up Rows");
    return;
  }
  if (UnsavedRecordStops()) return;
  mnuCloseUP.SetChecked(!mnuCloseUP.Checked());
  // Tints belong to grid rows, not records, so they are taken off while m_CurrentRow still fits
  // the old layout. Afterwards they would sit on other records.
  TintRow(grdLib, m_CurrentRow, 1, 8, m_NormalCellColor);
  for (int r = 1; r <= lib_.g_HighestRecord && r < grdLib.Rows(); ++r) TintRow(grdLib, r, 0, 0, kFixedColor);
  // The marks are gone with the rewrite: the button marks them again.
  if (m_RefsMarked) cmdShowRecursive.SetCaption("&Mark Refs");
  m_RefsMarked = 0;
  m_CloseUpMode = mnuCloseUP.Checked() ? 1 : 0;
  if (m_CloseUpMode) CloseUpRows();
  else FillLibraryGrid(0);
  // The record number outlives the new layout but its row does not, so the row is looked up again
  // in the rebuilt map. The range test guards the table index when no record is current.
  const int current = m_CurrentRecord >= 1 && m_CurrentRecord <= kMaxRecords ? lib_.g_RowOfRecord[m_CurrentRecord] : 0;
  m_CurrentRow = static_cast<int16_t>(current);
  m_HighlightedRow = m_CurrentRow;
  if (current < 1) return;  // no current record, or it has no row now: nothing is tinted
  grdLib.SetTopRow(current > 10 ? current - 9 : 1);
  grdLib.SetRow(current);
  TintRow(grdLib, current, 1, 8, kSelectionColor);
}

void frmShelvo::ShowRichTextFile(int topic) {
  if (Busy()) return;
  const RichTextTopic& t = kTopics[topic];
  // The name has no folder, so the file is looked for in the current directory.
  if (!files::FileExists(t.file)) {
    MsgBox(t.missing, ui::vbExclamation, t.title);
    return;
  }
  common::frmReport2& viewer = cx_.report3;
  viewer.SetWidth(t.width);
  viewer.SetHeight(t.height);
  viewer.SetCaption(t.caption);
  viewer.rtbreport.SetFontName("Times New Roman");
  viewer.ShowFileWithoutWaiting(t.file, this);
}

void frmShelvo::mnuAbout_Click() {
  if (Busy()) return;
  MsgBox(lib_.g_Embedded
             ? "This Shelvo Library Manager, run from the treatment scenario editor, was developed for setting up "
               "contact and residue distributions for use with the treatment scenario (RUD) program."
             : "The Shelvo Library Manager was developed for setting up contact and residue distributions for use "
               "with the treatment scenario (RUD) program.",
         ui::vbInformation, "Notice:");
}

}  // namespace library
