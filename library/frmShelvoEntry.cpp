// The record entry frame of the library manager: the row click that loads
// a record, the type set-up of the parameter fields, change tracking, the
// unsaved-record guard, Enter, Cancel, Delete, the extract mark and the
// distribution file picker.
#include "library/RecordEntry.h"
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace library {
namespace {

// The parameter captions of a type; nullptr after "N/A" marks a parameter
// the type does not use.
struct TypeLayout {
  // Entry 0 is a filler, so index k belongs to parameter k here and in the arrays that
  // cmbDistType_Click walks through.
  const char* label[4];
  bool used[4];
};

// Gives the captions and the parameters in use for a type number. An unknown number gets plain
// numbered captions with the three fields enabled, so nothing the user typed is blanked.
TypeLayout LayoutOf(int16_t type) {
  switch (type) {
    case 0: return {{"", "#1.     Value:", "#2.    (N/A)", "#3.    (N/A)"}, {false, true, false, false}};
    case 1: return {{"", "#1.  Low Value:", "#2.  High Value:", "#3.  (N/A)"}, {false, true, true, false}};
    case 2: return {{"", "#1.    Location:", "#2.    Shape:", "#3.    (N/A)"}, {false, true, true, false}};
    case 3: return {{"", "#1.   Low Value:", "#2.   Most Likely:", "#3.   High Value:"}, {false, true, true, true}};
    case 4: case 5:
      return {{"", "#1.  Mean*:", "#2.  Standard Deviation*:", "#3.  Max Value:"}, {false, true, true, true}};
    case 6: return {{"", "#1.  File name:", "#2.    (N/A)", "#3.    (N/A)"}, {false, true, false, false}};
    case 7: return {{"", "#1.   Record:", "#2.   N Pairs:", "#3.   (N/A)"}, {false, true, true, false}};
    case 8: return {{"", "#1.          Record", "#2.      x  Record", "#3.      x  Record"}, {false, true, true, true}};
    case 9: return {{"", "#1.          Record", "#2.      +  Record", "#3.      +  Record"}, {false, true, true, true}};
    case 10:
      return {{"", "#1.          Record", "#2.       / Record", "#3.         (N/A)"}, {false, true, true, false}};
    case 11:
      return {{"", "#1.          Record", "#2.       ^ Record", "#3.         (N/A)"}, {false, true, true, false}};
    case 12: return {{"", "#1. Prob. of 1 (0<x<1):", "#2.    (N/A)", "#3.    (N/A)"}, {false, true, false, false}};
    case 13: return {{"", "#1.  File name*:", "#2.  Record #:", "#3.    (N/A)"}, {false, true, true, false}};
    case 14:
      return {{"", "#1. Prob of 1st Index (0<x<1)", "#2.    1st Index", "#3.    2nd Index"}, {false, true, true, true}};
    case 15:
      return {{"", "#1. Subtract record", "#2.   from record", "#3.         (N/A)"}, {false, true, true, false}};
    case 16:
      return {{"", "#1. TE Record                               Transfer Eff",
               "#2. DC Record                               N Daily Contacts", "#3.         (N/A)"},
              {false, true, true, false}};
    default: return {{"", "#1.", "#2.", "#3."}, {false, true, true, true}};
  }
}

// Blank cells become empty text; other text is returned as it stands, with its outer spaces.
std::string CellOrEmpty(const std::string& text) { return strings::Trim(text).empty() ? "" : text; }

}  // namespace

// Sets positions, captions and the starting visibility once. What depends on the record type is
// switched later by cmbDistType_Click.
void frmShelvo::DesignEntryFrame() {
  fraDataEntry.SetVisible(false);
  fraDataEntry.Move(12060, 780, 4300, 8400);
  cmbDistType.SetStyle(ui::vbComboDropdownList);
  cmbDistType.Move(120, 240, 3960, 315);
  ui::Label* labels[] = {&lblParam1, &lblParam2, &lblParam3};
  ui::TextBox* boxes[] = {&txtParam1, &txtParam2, &txtParam3};
  // The rows are 360 apart, so the labels stand at 660, 1020 and 1380 and the boxes 30 higher. The
  // Optional label at 1380 therefore lines up with the third parameter.
  for (int k = 0; k < 3; ++k) {
    labels[k]->Move(120, 660 + 360 * k, 1780, 255);
    boxes[k]->Move(1920, 630 + 360 * k, 1000, 285);
  }
  lblOptional.SetCaption("(Optional)");
  lblOptional.SetVisible(false);
  lblOptional.Move(3000, 1380, 1000, 255);
  lblArithmeticMsg.SetCaption("* Use arithmetic mean and standard deviation");
  lblArithmeticMsg.SetVisible(false);
  // This message and the file message below share the same place. They do not collide because one
  // belongs to types 4 and 5 and the other to type 13.
  lblArithmeticMsg.Move(120, 1710, 3960, 255);
  lblIndConstMsg.SetCaption("* Must be valid \"*.SCN\", \"*.MCN\", \"*.SRS\" or \"*.MRS\" file.");
  lblIndConstMsg.SetVisible(false);
  // As wide as the frame lets it: its caption is the longest of the column.
  lblIndConstMsg.Move(90, 1710, 4185, 255);
  cmdShowRDF.SetCaption("Show Available CDFs");
  cmdShowRDF.SetEnabled(false);
  cmdShowRDF.Move(120, 2010, 3960, 315);
  lblCumDist.SetCaption("Cumulative Distribution (2-20 pairs)");
  lblCumDist.SetVisible(false);
  lblCumDist.Move(120, 2400, 3960, 255);
  grdCumDist.Move(120, 2640, 3200, 2400);
  txtEditCum.SetVisible(false);
  ui::Place(lblDocSF, "Description: ", 120, 5160, 3960, 255);
  txtDocSF.Move(120, 5400, 3960, 285);
  ui::Place(lblDocLF, "Documentation:", 120, 5760, 3960, 255);
  rtbDocLF.Move(120, 6000, 3960, 900);
  ui::Place(lblGroupCode, "Group Code:", 120, 7020, 960, 255);
  txtGroupCode.Move(1080, 6990, 780, 285);
  ui::Place(lblSourceCode, "Source Code:", 1980, 7020, 1080, 255);
  txtSourceCode.Move(3060, 6990, 1020, 285);
  // Two rows of three buttons: a width of 1220 at steps of 1320 leaves a gap of 100 between
  // neighbours.
  const struct {
    ui::CommandButton* button;
    const char* caption;
    int32_t left, top;
  } buttons[] = {{&cmdEnter, "&Enter", 120, 7440},       {&cmdCancel, "C&ancel", 1440, 7440},
                 {&cmdDelete, "&Delete", 2760, 7440},    {&cmdCopy, "Cop&y to...", 120, 7860},
                 {&cmdMove, "&Move to...", 1440, 7860},  {&cmdShowRecursive, "Mark &Refs", 2760, 7860}};
  for (const auto& b : buttons) {
    b.button->SetCaption(b.caption);
    b.button->Move(b.left, b.top, 1220, 315);
  }
}

// The items in the type box must begin with their type number, since the type is read from that
// text and not from the list index.
int16_t frmShelvo::TypeInBox() const {
  return static_cast<int16_t>(numtext::LeadingNumber(cmbDistType.Text()));
}

// Marks both the record and the file as changed. Inside the editor, text that LoadCurrentRow puts
// into the fields is not counted as an edit.
void frmShelvo::MarkChanged() {
  if (lib_.g_Embedded && m_Loading) return;
  m_RecordChanged = 1;
  lib_.g_LibFileSaved = 0;
}

void frmShelvo::txtDocSF_Change() {
  MarkChanged();
  const std::string text = txtDocSF.Text();
  // Longer text is cut after the message: 53 characters keep their first 50.
  if (text.size() <= 50 || Busy()) return;
  MsgBox("Description cannot exceed 50 characters.", ui::vbInformation, "Description Error");
  txtDocSF.SetText(text.substr(0, 50));
}

// ------------------------------------------------------------ loading

void frmShelvo::RemoveReferenceMarks() {
  grdLib.SetVisible(false);
  // Only column 0 is tinted back, so the colours of the data columns, including the selected row,
  // are not disturbed.
  for (int r = 1; r <= lib_.g_HighestRecord && r < grdLib.Rows(); ++r) TintRow(grdLib, r, 0, 0, kFixedColor);
  grdLib.SetVisible(true);
  cmdShowRecursive.SetCaption("Mark Refs");
  m_RefsMarked = 0;
}

void frmShelvo::grdLib_Click() { LoadCurrentRow(); }

// Moves the selected grid row into the entry frame. It also runs after a library is opened, so
// that the frame matches the grid from the start.
void frmShelvo::LoadCurrentRow() {
  if (Busy()) return;
  if (!lib_.g_LibOpen) {
    MsgBox("You must open a library file before clicking in the library grid.", ui::vbInformation);
    return;
  }
  // The guard comes before m_CurrentRow and m_CurrentRecord change, because unsaved edits still
  // belong to the record they name.
  if (UnsavedRecordStops()) return;
  if (m_RefsMarked) RemoveReferenceMarks();
  m_Loading = 1;
  txtEditCum.SetVisible(false);
  grdLib.SetVisible(false);
  m_CurrentRow = static_cast<int16_t>(grdLib.Row());
  // The old highlight is removed before the new row is coloured, which also works when the same
  // row is clicked again.
  if (m_HighlightedRow > 0) TintRow(grdLib, m_HighlightedRow, 1, 8, m_NormalCellColor);
  m_HighlightedRow = m_CurrentRow;
  const int row = m_CurrentRow;
  // The record number comes from column 0, as row and record numbers can differ when empty rows
  // are closed up.
  m_CurrentRecord = static_cast<int16_t>(numtext::LeadingNumber(grdLib.TextMatrix(row, 0)));
  fraDataEntry.SetCaption("Record #" + std::to_string(m_CurrentRecord));
  if (row != 0) {
    fraDataEntry.SetVisible(true);
    TintRow(grdLib, row, 1, 8, kSelectionColor);
    const std::string typeCell = strings::Trim(grdLib.TextMatrix(row, 2));
    // A blank type cell gives -1, which the next line turns into list item 0. List positions match
    // type numbers, so a cell with 7 selects item 7, and a number past the end of the list also
    // falls back to 0.
    const double code = typeCell.empty() ? -1 : numtext::LeadingNumber(typeCell);
    const int16_t index = code > -1 && code < cmbDistType.ListCount() ? static_cast<int16_t>(code) : 0;
    // The type is set before the values, because cmbDistType_Click empties the boxes a type does
    // not use and could wipe text filled in earlier.
    cmbDistType.SetListIndex(index);
    txtParam1.SetText(CellOrEmpty(grdLib.TextMatrix(row, 3)));
    txtParam2.SetText(CellOrEmpty(grdLib.TextMatrix(row, 4)));
    txtParam3.SetText(CellOrEmpty(grdLib.TextMatrix(row, 5)));
    txtDocSF.SetText(CellOrEmpty(grdLib.TextMatrix(row, 1)));
    txtGroupCode.SetText(CellOrEmpty(grdLib.TextMatrix(row, 6)));
    txtSourceCode.SetText(CellOrEmpty(grdLib.TextMatrix(row, 7)));
    // Row 0 and cells without a usable number must not index the documentation table.
    const bool record = lib_.Sized() && m_CurrentRecord >= 1 && m_CurrentRecord <= kMaxRecords;
    rtbDocLF.SetText(record ? lib_.g_LibRecDoc[m_CurrentRecord] : "");
  } else {
    fraDataEntry.SetVisible(false);
  }
  grdLib.SetVisible(true);
  // InUse is tested first, so g_LibType is read only for a record that is in use.
  if (row != 0 && lib_.InUse(m_CurrentRecord) && lib_.g_LibType[m_CurrentRecord] == kTypeCumulative) {
    FillPairGrid(m_CurrentRecord);
    grdCumDist.SetRow(1);
    grdCumDist.SetCol(2);
    grdCumDist.SetFocus();
  }
  // Reset after the fields are filled, since filling them can call MarkChanged.
  m_RecordChanged = 0;
  m_Loading = 0;
  if (fraDataEntry.Visible()) txtDocSF.SetFocus();
}

void frmShelvo::FillPairGrid(int r) {
  grdCumDist.SetVisible(false);
  // For a cumulative record, parameter 1 holds the table number and parameter 2 the number of
  // pairs; both are stored as floating-point values and rounded for use as indexes.
  const int n = static_cast<int>(numtext::RoundHalfEven(lib_.g_LibParam[r][2]));
  const int t = static_cast<int>(numtext::RoundHalfEven(lib_.g_LibParam[r][1]));
  // With table 3 and 5 pairs, rows 1 to 5 are filled and the rest are blanked. A table number out
  // of range blanks them all instead of reading outside the arrays.
  const bool table = t >= 1 && t <= kMaxCumTables;
  for (int j = 1; j <= kMaxPairs; ++j) {
    const bool pair = table && j <= n;
    grdCumDist.SetTextMatrix(j, 1, pair ? numtext::ShortText(lib_.g_LibCumPct[t][j]) : "");
    grdCumDist.SetTextMatrix(j, 2, pair ? numtext::ShortText(lib_.g_LibCumAmt[t][j]) : "");
  }
  // The first percentage is shown as 0 whatever the table holds.
  grdCumDist.SetTextMatrix(1, 1, "0");
  grdCumDist.SetVisible(true);
}

void frmShelvo::ClearPairValues() {
  for (int j = 1; j <= kMaxPairs; ++j) {
    grdCumDist.SetTextMatrix(j, 1, "");
    grdCumDist.SetTextMatrix(j, 2, "");
  }
}

// ------------------------------------------------------------ type set-up

void frmShelvo::cmbDistType_Click() {
  // The leading nullptr lets k run from 1 to 3 like the parameter numbers.
  ui::Label* labels[] = {nullptr, &lblParam1, &lblParam2, &lblParam3};
  ui::TextBox* boxes[] = {nullptr, &txtParam1, &txtParam2, &txtParam3};
  // Everything is put back to the common state first, because the previous type may have disabled,
  // moved or widened the fields.
  for (int k = 1; k <= 3; ++k) {
    labels[k]->SetEnabled(true);
    boxes[k]->SetEnabled(true);
  }
  lblParam1.SetVisible(true);
  txtParam1.SetVisible(true);
  lblCumDist.SetVisible(false);
  grdCumDist.SetVisible(false);
  cmdShowRDF.SetEnabled(false);
  lblOptional.SetVisible(false);
  lblArithmeticMsg.SetVisible(false);
  lblIndConstMsg.SetVisible(false);
  txtParam1.SetLeft(1920);
  txtParam2.SetLeft(1920);
  txtParam1.SetWidth(1000);
  // Taken from the grid again, so that the check for a stored cumulative record below looks at the
  // selected row.
  m_CurrentRow = static_cast<int16_t>(grdLib.Row());
  m_CurrentRecord = static_cast<int16_t>(numtext::LeadingNumber(grdLib.TextMatrix(m_CurrentRow, 0)));

  const int16_t type = TypeInBox();
  const TypeLayout layout = LayoutOf(type);
  for (int k = 1; k <= 3; ++k) {
    labels[k]->SetCaption(layout.label[k]);
    if (layout.used[k]) continue;
    labels[k]->SetEnabled(false);
    boxes[k]->SetEnabled(false);
    // Emptied as well as disabled, so that EnterRecord does not pick up a value left over from
    // another type.
    boxes[k]->SetText("");
  }
  switch (type) {
    case 4: case 5:
      txtParam2.SetLeft(2500);
      lblOptional.SetVisible(true);
      lblArithmeticMsg.SetVisible(true);
      break;
    case 6:
      txtParam1.SetWidth(2300);
      cmdShowRDF.SetEnabled(true);
      break;
    case 8: case 9:
      lblOptional.SetVisible(true);
      break;
    case 12:
      txtParam1.SetLeft(2100);
      break;
    case 13:
      txtParam1.SetWidth(2300);
      lblIndConstMsg.SetVisible(true);
      break;
    case 14:
      txtParam1.SetLeft(2700);
      break;
    default:
      break;
  }
  if (type != kTypeCumulative) {
    txtParam1.SetFocus();
    return;
  }
  lblCumDist.SetVisible(true);
  grdCumDist.SetVisible(true);
  // The table number and pair count are shown but cannot be typed; the pairs are entered in the
  // grid.
  for (int k = 1; k <= 2; ++k) {
    labels[k]->SetEnabled(false);
    boxes[k]->SetEnabled(false);
  }
  const int r = m_CurrentRecord;
  // A record already stored as cumulative shows its own figures again, while one changing to this
  // type starts with empty fields and pairs.
  if (lib_.InUse(r) && lib_.g_LibType[r] == kTypeCumulative) {
    txtParam1.SetText(numtext::ShortText(lib_.g_LibParam[r][1]));
    txtParam2.SetText(numtext::ShortText(lib_.g_LibParam[r][2]));
  } else {
    for (int k = 1; k <= 3; ++k) boxes[k]->SetText("");
    ClearPairValues();
  }
  if (strings::Trim(grdCumDist.TextMatrix(1, 1)).empty()) grdCumDist.SetTextMatrix(1, 1, "0");
  // The first percentage is already there, so entry starts at the first amount in column 2.
  grdCumDist.SetRow(1);
  grdCumDist.SetCol(2);
  grdCumDist.SetFocus();
}

void frmShelvo::cmbDistType_LostFocus() {
  const int r = m_CurrentRecord;
  const int16_t stored = lib_.InUse(r) ? lib_.g_LibType[r] : kEmpty;
  // A record not in use counts as kEmpty, so giving it a type is an edit, while leaving the box on
  // the stored type is not.
  if (TypeInBox() != stored) MarkChanged();
}

// ------------------------------------------------------------ buttons

void frmShelvo::EnterRecord(int16_t& r, int16_t& status) {
  // Stays 0 on each early return. Callers clear m_RecordChanged only on 1, so a refused record
  // still counts as unsaved.
  status = 0;
  if (r < 1 || r > kMaxRecords || !lib_.Sized()) return;
  RecordEntry e;
  e.typeText = cmbDistType.Text();
  e.param = {"", txtParam1.Text(), txtParam2.Text(), txtParam3.Text()};
  e.desc = txtDocSF.Text();
  e.group = txtGroupCode.Text();
  e.source = txtSourceCode.Text();
  e.doc = rtbDocLF.Text();
  const bool cumulative = TypeOfText(e.typeText) == kTypeCumulative;
  if (cumulative) grdCumDist.SetVisible(false);
  // Pairs are collected for the other types too, with an empty filler at index 0 so that columns 1
  // and 2 keep their grid numbers.
  for (int j = 1; j <= kMaxPairs; ++j) e.pairs[j] = {"", grdCumDist.TextMatrix(j, 1), grdCumDist.TextMatrix(j, 2)};
  if (cumulative) grdCumDist.SetVisible(true);
  CheckedRecord c;
  // Nothing has been stored yet at this point. A refusal leaves the library and the grid as they
  // were and puts the focus on the field at fault.
  if (const std::optional<EntryRefusal> refusal = CheckRecord(lib_, r, e, c)) {
    MsgBox(refusal->message, refusal->style, refusal->title);
    switch (refusal->field) {
      case EntryField::Description: txtDocSF.SetFocus(); break;
      case EntryField::Param1: txtParam1.SetFocus(); break;
      case EntryField::Param2: txtParam2.SetFocus(); break;
      case EntryField::Param3: txtParam3.SetFocus(); break;
      case EntryField::PairCell:
        // A row below 1 means that the refusal concerns no particular pair, so the focus is not
        // moved.
        if (refusal->row >= 1) {
          grdCumDist.SetRow(refusal->row);
          grdCumDist.SetCol(refusal->col);
          grdCumDist.SetFocus();
        }
        break;
    }
    return;
  }
  // Must precede the grid update, which shows the table number from the stored parameters and not
  // from the text box.
  StoreRecord(lib_, r, e, c);
  const int row = lib_.g_RowOfRecord[r];
  if (row >= 1 && row < grdLib.Rows()) {
    const auto& p = lib_.g_LibParam[r];
    // Two characters are enough for the type number, and LoadCurrentRow reads it back from this
    // cell.
    grdLib.SetTextMatrix(row, 2, e.typeText.substr(0, 2));
    if (c.type == kTypeCumulative) {
      grdLib.SetTextMatrix(row, 3, numtext::ShortText(p[1]));
      grdLib.SetTextMatrix(row, 4, std::to_string(c.pairs));
    } else if (c.type == kTypeFile) {
      grdLib.SetTextMatrix(row, 3, e.param[1]);
    } else {
      grdLib.SetTextMatrix(row, 3, e.param[1]);
      grdLib.SetTextMatrix(row, 4, e.param[2]);
      // An optional third value that is not above 0 is shown as blank. For the individual constant
      // type column 5 is not written at all.
      if (c.type != kTypeIndividualConstant) grdLib.SetTextMatrix(row, 5, c.p[3] > 0 ? e.param[3] : "");
    }
    grdLib.SetTextMatrix(row, 1, e.desc);
    grdLib.SetTextMatrix(row, 6, e.group);
    grdLib.SetTextMatrix(row, 7, e.source);
  } else {
    // A record number without a row of its own in the closed-up layout:
    // the layout is written again so that the record gets one.
    FillLibraryGrid(m_CloseUpMode);
  }
  // Outside the editor, the captions then show the pair count and table number just stored.
  if (c.type == kTypeCumulative && !lib_.g_Embedded) {
    lblParam2.SetCaption("N Pairs = " + std::to_string(c.pairs));
    lblParam1.SetCaption("Record = " + numtext::ShortText(lib_.g_LibParam[r][1]));
  }
  // The record is already stored; a missing file is only reported and does not undo the entry.
  if (const std::string warning = MissingFileWarning(lib_, e, c.type); !warning.empty())
    MsgBox(warning, ui::vbInformation, "Entering Record");
  lblHighestRec.SetCaption(std::to_string(lib_.g_HighestRecord));
  status = 1;
}

void frmShelvo::cmdEnter_Click() {
  if (Busy()) return;
  int16_t status = 0;
  EnterRecord(m_CurrentRecord, status);
  if (status == 1) m_RecordChanged = 0;
}

// Clears the entry frame without changing the stored record or the text of its grid row, so
// clicking the row again brings the old values back.
void frmShelvo::cmdCancel_Click() {
  if (Busy()) return;
  if (TypeInBox() == kTypeCumulative) ClearPairValues();
  cmbDistType.SetListIndex(0);
  for (ui::TextBox* box : {&txtParam1, &txtParam2, &txtParam3, &txtDocSF}) box->SetText("");
  rtbDocLF.SetText("");
  fraDataEntry.SetVisible(false);
  TintRow(grdLib, grdLib.Row(), 1, 8, m_NormalCellColor);
  // Comes last, because emptying the fields can mark the record as changed.
  m_RecordChanged = 0;
}

void frmShelvo::cmdDelete_Click() {
  if (Busy()) return;
  int16_t status = 0;
  DeleteRecord(m_CurrentRecord, status);
  if (status == 1) m_RecordChanged = 0;
}

void frmShelvo::grdLib_DblClick() {
  // Only column 8, the extract mark, reacts to a double click.
  if (Busy() || !lib_.g_LibOpen || grdLib.Col() != 8) return;
  const int row = grdLib.Row();
  const int r = static_cast<int>(numtext::LeadingNumber(grdLib.TextMatrix(row, 0)));
  if (r < 1 || r > kMaxRecords) return;
  const bool marked = strings::Trim(grdLib.TextMatrix(row, 8)) == "X";
  // The cell and g_LibExtract are switched together, so the X on screen and the flag for the
  // record stay in step.
  grdLib.SetTextMatrix(row, 8, marked ? "" : "X");
  lib_.g_LibExtract[r] = marked ? 0 : 1;
}

void frmShelvo::PickDistributionFile() {
  if (Busy()) return;
  const bool contact = lib_.g_LibKind == kContact;
  const std::string ending = contact ? ".CDF" : ".RDF";
  while (true) {
    std::string proposal = txtParam1.Text();
    if (!files::HasExtension(proposal, ending)) proposal.clear();
    CommonDialog1.SetDialogTitle(contact ? "Available CDF files" : "Available RDF files");
    CommonDialog1.SetFilter(contact ? "Available CDF Files (*.CDF)|*.CDF" : "Available RDF Files (*.RDF)|*.RDF");
    CommonDialog1.SetFilterIndex(1);
    // The starting folder is the one last used for a distribution file, then the library folder,
    // then the project folder; the first that is not empty wins, except that the last is taken as
    // it is.
    const std::string& first = !lib_.g_LastDistFileFolder.empty() ? lib_.g_LastDistFileFolder
                               : !lib_.g_LibraryFolder.empty()    ? lib_.g_LibraryFolder
                                                                  : lib_.g_ProjectFolder;
    CommonDialog1.SetInitDir(first);
    CommonDialog1.SetFileName(proposal);
    CommonDialog1.SetFlags(ui::cdlOFNReadOnly);
    const bool chosen = CommonDialog1.ShowOpen();
    cx_.RestoreProgramFolder();
    if (!chosen) return;
    const std::string name = strings::Trim(CommonDialog1.FileName());
    const std::string folder = files::FolderPart(name);
    if (folder.size() > 1) lib_.g_LastDistFileFolder = folder.substr(0, folder.size() - 1);
    if (files::FileExists(name)) {
      // The home folder depends on whether a master or a subset is open. The separator is added
      // because FolderPart returns one, while g_LibraryFolder may be stored without it.
      const std::string base =
          files::WithFinalSeparator(lib_.g_LibState == kMaster ? lib_.g_ProjectFolder : lib_.g_LibraryFolder);
      // A file in the library's own folder is kept by its bare name, so the
      // library can move with its files.
      const bool inBase = strings::UpperCase(files::ToHostPath(folder)) == strings::UpperCase(files::ToHostPath(base));
      // A file from elsewhere keeps its full path, since its bare name would be looked for in the
      // library's folder.
      txtParam1.SetText(inBase ? files::FilePart(name) : name);
      return;
    }
    // OK shows the dialog again with the text still in the first parameter box; that box changes
    // only when an existing file is chosen.
    if (MsgBox("Can't find file " + name +
                   ". Press 'OK' to return to dialog box and make sure that the path name and file name are correctly "
                   "matched, or press 'Cancel' to return to record.",
               ui::vbOKCancel, "Path Error") != ui::vbOK)
      return;
  }
}

}  // namespace library
