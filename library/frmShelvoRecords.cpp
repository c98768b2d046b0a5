// Record commands of the entry frame: Delete, Copy, Move and Mark Refs,
// and the file documentation of the View menu.
#include "library/RecordEntry.h"
#include "library/ShelvoContext.h"
#include "library/Subset.h"
#include "library/frmShelvo.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

// Deletes, copies and moves records, marks the records that refer to the current one, and edits
// the file documentation. Records refer to each other by number inside their parameters, so
// deletion is refused while another record names the target, and a move rewrites those numbers.
// Copy and Move both take their destination from FreeTarget, store the record there through
// EnterRecord and select its row with SelectTargetRow. The reference scans stop at
// g_HighestRecord, so it must not fall below the last record in use.
constexpr ui::Color kReferenceColor = ui::RGB(128, 255, 255);

// Whether record `j` names record `r` through one of the parameters that its
// type uses as record numbers (types 8 to 11, 14, 15 and 16).  A record that
// names itself (type 14 has no self-reference test) does not keep itself
// from deletion: nothing would be left pointing at the emptied slot.
bool NamesRecord(const LibraryTables& t, int j, int r) {
  const auto [first, last] = RecordReferences(t.g_LibType[j]);
  // The test on k ends the loop at once when the first index is 0, so such a type names no record.
  for (int k = first; k >= 1 && k <= last; ++k) {
    const float p = t.g_LibParam[j][k];
    // The test for p > 0 matters when r is 0, as it can be with no current record: a parameter
    // left at zero would otherwise match. A fraction such as 7.5 equals no record number.
    if (p > 0 && p == r) return true;
  }
  return false;
}

}  // namespace

// Sets status to 1 only after the record is gone; a bad number, a remaining reference or a
// declined confirmation leaves it 0 and the library unchanged.
void frmShelvo::DeleteRecord(int16_t& r, int16_t& status) {
  status = 0;
  if (r < 1 || r > kMaxRecords || !lib_.Sized()) return;
  // A record named by another would leave that record pointing at an empty slot.
  for (int i = 1; i <= lib_.g_HighestRecord; ++i) {
    if (i != r && NamesRecord(lib_, i, r)) {
      MsgBox("You cannot delete this record because it is referenced recursively by other record(s). See (for "
             "example) record " + std::to_string(i) + ".\r\nUse 'Mark Refs' to see all records that refer to this "
             "record.",
             ui::vbInformation, "Delete Record");
      return;
    }
  }
  if (MsgBox("Are you sure that you want to delete this distribution from the library?", ui::vbYesNo | ui::vbQuestion,
             "Delete Confirmation") != ui::vbYes)
    return;
  fraDataEntry.SetVisible(false);
  auto& p = lib_.g_LibParam[r];
  // A cumulative record keeps its pairs in a separate table: p[1] is the table number and p[2] the
  // number of pairs. Both must be read before ClearRecord, or the pairs could no longer be found.
  if (lib_.g_LibType[r] == kTypeCumulative) {
    grdCumDist.SetVisible(false);
    const int n = static_cast<int>(numtext::RoundHalfEven(p[2]));
    const int t = static_cast<int>(numtext::RoundHalfEven(p[1]));
    for (int j = 1; j <= std::min(n, kMaxPairs); ++j) {
      if (t >= 1 && t <= kMaxCumTables) lib_.g_LibCumPct[t][j] = lib_.g_LibCumAmt[t][j] = 0;
      grdCumDist.SetTextMatrix(j, 1, "");
      grdCumDist.SetTextMatrix(j, 2, "");
    }
  }
  ClearRecord(lib_, r);
  const int row = lib_.g_RowOfRecord[r];
  if (row >= 1 && row < grdLib.Rows())
    for (int c = 1; c <= 8; ++c) grdLib.SetTextMatrix(row, c, "");
  // Only deleting the highest record lowers the mark, down to the next one in use: with records 1,
  // 2 and 5, deleting 5 gives 2, and deleting 2 leaves 5. An emptied library ends at 0.
  if (r == lib_.g_HighestRecord) {
    int highest = r - 1;
    while (highest > 0 && !lib_.InUse(highest)) --highest;
    lib_.g_HighestRecord = static_cast<int16_t>(highest);
  }
  lblHighestRec.SetCaption(std::to_string(lib_.g_HighestRecord));
  LibraryChanged();
  status = 1;
}

// Returns a free record number, or 0 when there is nothing to copy or move, the answer is empty or
// invalid, or the target is in use. Callers must stop on 0.
int16_t frmShelvo::FreeTarget(const std::string& title, const std::string& prompt, const std::string& invalid,
                              const std::string& verb) {
  if (!lib_.InUse(m_CurrentRecord)) {
    MsgBox("No record at this location.", ui::vbInformation, title);
    return 0;
  }
  const std::string answer = InputBox(prompt, title, "");
  if (answer.empty()) return 0;
  const std::optional<double> value = numtext::ParseNumber(answer);
  // The range is tested before rounding, so 0.6 is refused although it would round to 1. Whatever
  // passes still lies between 1 and kMaxRecords once rounded.
  if (!value || *value < 1 || *value > kMaxRecords) {
    MsgBox(invalid, ui::vbInformation, title);
    return 0;
  }
  const int16_t target = static_cast<int16_t>(numtext::RoundHalfEven(*value));
  if (lib_.InUse(target)) {
    MsgBox("This record is already active. You can only " + verb + " a record to an inactive record.",
           ui::vbInformation, title);
    return 0;
  }
  return target;
}

void frmShelvo::SelectTargetRow(int16_t r) {
  const int row = lib_.g_RowOfRecord[r];
  if (row < 1 || row >= grdLib.Rows()) return;
  m_CurrentRow = static_cast<int16_t>(row);
  grdLib.SetRow(row);
  grdLib.SetCol(1);
  grdLib.SetTopRow(row > 10 ? row - 9 : 1);
  TintRow(grdLib, row, 1, 8, kSelectionColor);
}

void frmShelvo::cmdCopy_Click() {
  if (Busy() || UnsavedRecordStops()) return;
  int16_t target = FreeTarget("Copy Record", "Copy record from " + std::to_string(m_CurrentRecord) + " to Record ...",
                              "Invalid row Record", "copy");
  if (target == 0) return;
  int16_t status = 0;
  m_Loading = 1;
  EnterRecord(target, status);
  m_Loading = 0;
  if (status != 1) return;
  LibraryChanged();
  // The old row loses its tint first, because SelectTargetRow overwrites m_CurrentRow.
  TintRow(grdLib, m_CurrentRow, 1, 8, m_NormalCellColor);
  SelectTargetRow(target);
  m_HighlightedRow = m_CurrentRow;
  LoadCurrentRow();
}

// Stores the current record at the target, clears the source, then redirects the references. The
// source is cleared only after EnterRecord reports success, so a refused entry loses nothing.
void frmShelvo::cmdMove_Click() {
  if (Busy() || UnsavedRecordStops()) return;
  const int16_t source = m_CurrentRecord;
  int16_t target = FreeTarget("Move Record", "Move this record from " + std::to_string(source) + " to Record ...",
                              "Invalid record number.", "move");
  if (target == 0) return;
  // Taken before EnterRecord, so that the later test compares the target with the highest record
  // as it was before the move.
  const int16_t highest = lib_.g_HighestRecord;
  int16_t status = 0;
  EnterRecord(target, status);
  if (status != 1) return;
  LibraryChanged();
  ClearRecord(lib_, source);
  bool renumbered = false;
  for (int j = 1; j <= lib_.g_HighestRecord; ++j) {
    if (!lib_.InUse(j)) continue;
    // Types 14, 15 and 16 follow too, and a type 13 that names a record of
    // this same library: kept, they would name the emptied slot.
    auto [first, last] = RecordReferences(lib_.g_LibType[j]);
    // For this type the record number is in parameter 2, and it counts only when the file
    // reference is this library; a number meant for another file must stay as it is.
    if (lib_.g_LibType[j] == kTypeIndividualConstant && NamesThisFile(lib_, lib_.g_LibFileRef[j])) first = last = 2;
    for (int k = first; k <= last && k >= 1; ++k) {
      // When record 7 moves to 12, each reference parameter holding 7 becomes 12 and other values
      // stay.
      if (lib_.g_LibParam[j][k] != source) continue;
      lib_.g_LibParam[j][k] = target;
      renumbered = true;
    }
  }
  if (renumbered) FillLibraryGrid(m_CloseUpMode);
  // Looked up after the possible refill, which can shift rows; in the compact layout the emptied
  // source then has row 0 and is skipped.
  const int sourceRow = lib_.g_RowOfRecord[source];
  if (sourceRow >= 1 && sourceRow < grdLib.Rows()) {
    TintRow(grdLib, sourceRow, 1, 8, m_NormalCellColor);
    // A refill has already blanked the source row; without one it is done here.
    if (!renumbered)
      for (int c = 1; c <= 8; ++c) grdLib.SetTextMatrix(sourceRow, c, "");
  }
  SelectTargetRow(target);
  m_HighlightedRow = static_cast<int16_t>(sourceRow);
  // The source may have been the highest record: with 1, 4 and 9 in use, moving 9 to 5 brings the
  // mark down to 5.
  if (target < highest) {
    int h = kMaxRecords;
    while (h > 0 && !lib_.InUse(h)) --h;
    lib_.g_HighestRecord = static_cast<int16_t>(h);
  }
  lblHighestRec.SetCaption(std::to_string(lib_.g_HighestRecord));
  LoadCurrentRow();
}

// Works as a switch: m_RefsMarked tells whether a click marks or unmarks, and the button caption
// has to change along with it.
void frmShelvo::cmdShowRecursive_Click() {
  if (Busy() || UnsavedRecordStops()) return;
  if (m_RefsMarked) {
    grdLib.SetVisible(false);
    for (int r = 1; r <= lib_.g_HighestRecord && r < grdLib.Rows(); ++r) TintRow(grdLib, r, 0, 0, kFixedColor);
    grdLib.SetVisible(true);
    cmdShowRecursive.SetCaption("&Mark Refs");
    m_RefsMarked = 0;
    return;
  }
  grdLib.SetVisible(false);
  int marks = 0;
  for (int j = 1; j <= lib_.g_HighestRecord; ++j) {
    // The current record is not left out here as it is in DeleteRecord, so one that names itself
    // is marked too.
    if (!NamesRecord(lib_, j, m_CurrentRecord)) continue;
    TintRow(grdLib, lib_.g_RowOfRecord[j], 0, 0, kReferenceColor);
    ++marks;
  }
  const int row = m_CurrentRecord >= 1 && m_CurrentRecord <= kMaxRecords ? lib_.g_RowOfRecord[m_CurrentRecord] : 0;
  if (row >= 1 && row < grdLib.Rows()) grdLib.SetRow(row);
  grdLib.SetVisible(true);
  if (marks > 0) {
    cmdShowRecursive.SetCaption("&Unmark Refs");
    m_RefsMarked = 1;
    return;
  }
  MsgBox("No other records reference the current function (" + std::to_string(m_CurrentRecord) +
             ") in the current Library.",
         ui::vbInformation, "Mark References");
}

void frmShelvo::mnuFileDoc_Click() {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("No Library File is currently open.", ui::vbInformation, "File Documentation");
    return;
  }
  if (UnsavedRecordStops()) return;
  frmDoc& doc = cx_.docForm;
  doc.lblCurrentFile.SetCaption(lib_.g_LibraryFileName);
  doc.rtbMainDoc.SetText(lib_.g_LibFileDoc);
  doc.Show(ui::vbModal, this);
  if (!doc.Loaded()) return;  // Cancel, or closed from its frame
  // Comparing the texts keeps a dialog closed without edits from marking the library as changed.
  if (doc.rtbMainDoc.Text() != lib_.g_LibFileDoc) {
    lib_.g_LibFileDoc = doc.rtbMainDoc.Text();
    LibraryChanged();
  }
  // The form is still loaded at this point, and its text must be read before it is unloaded.
  doc.Unload();
}

}  // namespace library
