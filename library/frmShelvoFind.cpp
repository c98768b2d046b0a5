// The four quick-find boxes: by record number, group code, description and
// documentation text, source code.
#include "library/ShelvoContext.h"
#include "library/frmShelvo.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

// Runs the quick-find frame: FindRecordNumber reads a typed number, FindText scans the records in
// use for a piece of text, and both hand the record to GoToRecord, which selects its grid row and
// loads it. Both stop while the form is busy, and UnsavedRecordStops must let them pass before the
// current record changes.
enum Field { kGroupField, kDocField, kSourceField };

// The search text s must already be upper case, as FindText makes it, because only the record's
// text is converted here.
bool Matches(const LibraryTables& t, int r, int field, const std::string& s) {
  auto has = [&s](const std::string& text) { return strings::UpperCase(text).find(s) != std::string::npos; };
  switch (field) {
    case kGroupField: return has(t.g_LibGroup[r]);
    case kDocField: return has(t.g_LibDesc[r]) || has(t.g_LibRecDoc[r]);
    default: return has(t.g_LibSource[r]);
  }
}

}  // namespace

void frmShelvo::DesignQuickFind() {
  fraQuickFind.SetCaption("Quick Find:");
  fraQuickFind.SetVisible(false);
  fraQuickFind.Move(4440, 8400, 7180, 780);
  const struct {
    ui::Label* label;
    const char* caption;
    ui::TextBox* box;
    int32_t left, labelWidth, boxWidth;
  } boxes[] = {{&lblQFRec, "Record #:", &txtQFRec, 120, 720, 540},
               {&lblQFGroup, "Group:", &txtQFGroup, 1440, 540, 720},
               {&lblQFText, "Desc. && Doc Text:", &txtQFDoc, 2760, 1320, 1200},
               {&lblQFSource, "Source:", &txtQFSource, 5880, 600, 600}};
  for (const auto& b : boxes) {
    b.label->SetCaption(b.caption);
    b.label->Move(b.left, 300, b.labelWidth, 255);
    b.box->Move(b.left + b.labelWidth, 270, b.boxWidth, 285);
  }
}

void frmShelvo::GoToRecord(int16_t r) {
  const int row = lib_.g_RowOfRecord[r];
  if (row < 1 || row >= grdLib.Rows()) return;  // a free number closed up out of the grid: nothing to show
  m_CurrentRecord = r;
  m_CurrentRow = static_cast<int16_t>(row);
  grdLib.SetRow(row);
  grdLib.SetColSel(1);
  // A row past 10 lands tenth from the top: row 25 gives top row 16. Rows 1 to 10 show the grid
  // from its start.
  grdLib.SetTopRow(row > 10 ? row - 9 : 1);
  LoadCurrentRow();
}

void frmShelvo::FindRecordNumber() {
  if (Busy()) return;
  const std::string text = strings::Trim(txtQFRec.Text());
  const std::optional<double> value = numtext::ParseNumber(text);
  if (text.empty() || !value) return;
  if (UnsavedRecordStops()) return;
  // Rounding comes before the range test, so 0.4 becomes 0 and is refused.
  const double n = numtext::RoundHalfEven(*value);
  if (n < 1 || n > kMaxRecords) {
    MsgBox("Quick Find Record # must be > 0 and <= " + std::to_string(kMaxRecords), ui::vbExclamation, "Quick Find");
    return;
  }
  if (lib_.Sized()) GoToRecord(static_cast<int16_t>(n));
}

void frmShelvo::FindText(ui::TextBox& box, int16_t& position, int field, const char* notFound) {
  if (Busy()) return;
  const std::string s = strings::UpperCase(strings::Trim(box.Text()));
  if (s.empty()) return;
  if (UnsavedRecordStops()) return;
  const int highest = lib_.Sized() ? std::min<int>(lib_.g_HighestRecord, kMaxRecords) : 0;
  // The scan starts after the last hit and wraps round, so each number is tried once and the old
  // hit last: with highest 5 and position 3 the order is 4, 5, 1, 2, 3.
  int r = position >= highest ? 0 : position;
  for (int tried = 0; tried < highest; ++tried) {
    r = r >= highest ? 1 : r + 1;
    if (!lib_.InUse(r) || !Matches(lib_, r, field, s)) continue;
    position = static_cast<int16_t>(r);
    GoToRecord(static_cast<int16_t>(r));
    return;
  }
  // With no hit, the next search starts after the current record.
  position = m_CurrentRecord;
  MsgBox(notFound, ui::vbExclamation, "Text Search");
}

}  // namespace library
