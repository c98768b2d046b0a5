// The contact index assignments of the route scenario window: the grid of
// contact periods by population, its two sets (all week or weekdays, and
// weekends), its checks and store, and the headings of the library grids.
#include <algorithm>
#include <vector>

#include "platform/text/NumberText.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "treatment/EntryNumbers.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// Moves the current route's contact schedule between the grid and the model. FillContactSet writes
// set 1 (all week or weekdays) or set 2 (weekends) into the grid and notes in g_WeekendSetOnForm
// which one is shown; readcontactschedule relies on that flag to store the grid back into the same
// set. ContactIndexAt checks an index against the contact library and RefuseContact reports a
// failure. Both sets share one grid, so the shown set has to be stored before the other is filled
// in.
constexpr int32_t kThruRow = 1;
constexpr int32_t kSeparatorRow = 2;
// Row 0 is the heading, and RowOf puts population 1 at row 3, so the applicator row follows
// directly after the last population at kMaxPopulations + 2.
constexpr int32_t kApplicatorRow = kMaxPopulations + 3;
constexpr int32_t kPeriodCols = kMaxContactPeriods;

// Population p's row.
constexpr int32_t RowOf(int p) { return p + 2; }

// The whole number a cell's text starts with, rounded; 0 for none.
double CellNumber(const ui::FlexGrid& grid, int32_t row, int32_t col) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
  return numtext::RoundHalfEven(numtext::LeadingNumber(grid.TextMatrix(row, col)));
}

}  // namespace

void frmContact::WireContactAssignments() {
  contactEntry_.Wire(true, [this](bool shiftTab) { ContactTab(shiftTab); });
  // The separator row never opens the box.
  grdConPtr.Click = [this] {
    if (grdConPtr.Row() != kSeparatorRow) contactEntry_.Click();
  };
  grdConPtr.LeaveCell = [this] { contactEntry_.CommitToCurrent(); };
  txtEdit3.LostFocus = [this] { contactEntry_.CommitToRemembered(); };
  optContactWeek.Click = [this] { optContactWeek_Click(); };
  optContactWeekend.Click = [this] { optContactWeekend_Click(); };
  cmdContactWeekend.Click = [this] { cmdContactWeekend_Click(); };
}

// Builds the layout and headings; the weeks and indices come from FillContactSet. The check boxes
// count from 0 and the populations from 1, hence p - 1. An unchecked population keeps its row
// under a blank heading, so RowOf holds for every p.
void frmContact::AssignContactPtrGrid() {
  ui::FlexGrid& g = grdConPtr;
  g.SetVisible(false);
  g.SetRows(kApplicatorRow + 1);
  g.SetCols(kPeriodCols + 1);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.Move(g.Left(), g.Top(), 5400, 2500);
  g.SetRowHeight(0, 250);
  g.SetColWidth(0, 1000);
  for (int c = 0; c <= kPeriodCols; ++c) {
    if (c > 0) g.SetColWidth(c, 860);
    g.SetColAlignment(c, ui::flexAlignCenterCenter);
    g.SetFixedAlignment(c, ui::flexAlignCenterCenter);
  }
  g.SetTextMatrix(0, 0, "");
  g.SetTextMatrix(kThruRow, 0, "Week# -->");
  g.SetTextMatrix(kSeparatorRow, 0, "--SubPop--");
  for (int c = 1; c <= kPeriodCols; ++c) {
    g.SetTextMatrix(0, c, "Thru week");
    g.SetTextMatrix(kSeparatorRow, c, "--------");
  }
  const EditorState& st = cx_.state;
  for (int p = 1; p <= kMaxPopulations; ++p)
    g.SetTextMatrix(RowOf(p), 0,
                    cx_.main.chkPop(static_cast<int16_t>(p - 1)).Value() == ui::vbChecked ? st.PopulationName(p) : "");
  if (cx_.model.g_ProbSelfApp > 0 && st.g_AdultsIncluded != 0) g.SetTextMatrix(kApplicatorRow, 0, "Applicator");
  g.SetVisible(true);
}

void frmContact::SetContactGrid() { FillContactSet(1); }

void frmContact::SetContactGridWeekend() { FillContactSet(2); }

// Replaces the grid's data cells with the stored set, so entries that readcontactschedule has not
// stored are lost. With a route outside 1 to kRoutes the cells stay blank. The button caption
// names the set it would switch to, not the one shown.
void frmContact::FillContactSet(int16_t set) {
  const TreatmentModel& m = cx_.model;
  const int16_t r = cx_.state.g_CurrentRoute;
  ui::FlexGrid& g = grdConPtr;
  g.SetVisible(false);
  for (int32_t row = kThruRow; row <= kApplicatorRow; ++row) {
    if (row == kSeparatorRow) continue;
    for (int c = 1; c <= kPeriodCols; ++c) g.SetTextMatrix(row, c, "");
  }
  if (r >= 1 && r <= kRoutes) {
    const bool applicator = m.g_ProbSelfApp > 0 && cx_.state.g_AdultsIncluded == 1;
    const int periods = std::clamp<int>(m.g_NumContactPeriods[r][set], 0, kMaxContactPeriods);
    for (int p = 1; p <= periods; ++p) {
      g.SetTextMatrix(kThruRow, p, std::to_string(m.g_ContactThruWeek[r][set][p]));
      for (int k = 1; k <= kMaxPopulations; ++k)
        if (m.g_PopIncluded[k] != 0) g.SetTextMatrix(RowOf(k), p, std::to_string(m.g_ContactIndex[r][set][k][p]));
      if (applicator) g.SetTextMatrix(kApplicatorRow, p, std::to_string(m.g_ApplicatorContactIndex[r][set][p]));
    }
  }
  g.SetVisible(true);
  cmdContactWeekend.SetCaption(set == 1 ? "Show Weekends" : "Show WeekDays");
  cx_.state.g_WeekendSetOnForm = set == 1 ? 0 : 1;
}

// Puts the route back to one set for the whole week: the mode goes to 0 at once and set 1 is shown
// from the model. The stored weekend set is left in place.
void frmContact::optContactWeek_Click() {
  cmdContactWeekend.SetVisible(false);
  lblWeekend.SetCaption("All Days of Week");
  cx_.state.g_WeekendSetOnForm = 0;
  const int16_t r = cx_.state.g_CurrentRoute;
  if (r >= 1 && r <= kRoutes) cx_.model.g_ContactWeekMode[r] = 0;
  SetContactGrid();
}

// The mode becomes weekday/weekend only once a weekend set is stored.
void frmContact::optContactWeekend_Click() {
  cmdContactWeekend.SetCaption("Show Weekends");
  cmdContactWeekend.SetVisible(true);
  lblWeekend.SetCaption("Week Days Only");
}

void frmContact::cmdContactWeekend_Click() {
  int16_t error = 0;
  // readcontactschedule picks its target from g_WeekendSetOnForm, so the store must come before a
  // fill flips that flag. On an error the same set stays on the form.
  StoreRefusedLeavesRoute(cx_.state.g_CurrentRoute, [this](int16_t& e) { readcontactschedule(e); }, error);
  if (error != 0) return;
  if (cx_.state.g_WeekendSetOnForm == 1) {
    lblWeekend.SetCaption("Week Days Only");
    SetContactGrid();
  } else {
    lblWeekend.SetCaption("Weekends Only");
    SetContactGridWeekend();
  }
}

// Common end of a failed check: shows the grid again, which readcontactschedule had hidden, and
// sets error to 1. It returns false so that ContactIndexAt can report and fail in one statement.
bool frmContact::RefuseContact(const std::string& message, const std::string& title, int style, int16_t& error) {
  grdConPtr.SetVisible(true);
  cx_.shelvo.standBy.Hide();
  MsgBox(message, style, title);
  grdConPtr.SetFocus();
  error = 1;
  return false;
}

// Accepts a cell when the contact library has that record and the file extension suits the
// record's type. The cell is made current first, so a refusal leaves the user on it. index is
// written on success alone; error is local here, so the caller learns of a failure from the return
// value.
bool frmContact::ContactIndexAt(int32_t row, int32_t col, bool applicator, const std::string& name, int16_t& index) {
  grdConPtr.SetRow(row);
  grdConPtr.SetCol(col);
  // Blank and negative entries end as 0, as does 0.4 after rounding, and so get the zero message.
  const double i = std::max(0.0, CellNumber(grdConPtr, row, col));
  const std::string lead = "Under Contact Index Assignments, " +
                           (applicator ? std::string("for applicator contact") : "for population " + name);
  int16_t error = 0;
  if (i == 0)
    return RefuseContact(applicator ? lead + ", you cannot set contact index to 0."
                                    : lead + ", you cannot set contact indices to 0 for declared age groups.",
                         "Warning", ui::vbInformation, error);
  const LibraryTable& t = cx_.model.g_ConLib;
  // An entry beyond the 16-bit range is no record of the library.
  if (i > t.MaxRec || i > kMaxLibRecords || t.RowOfRec[static_cast<int>(i)] == 0)
    return RefuseContact(lead + (applicator ? ", the contact index" : " the contact index") +
                             numtext::LeadingBlankText(i) +
                             " is invalid. There is no corresponding distribution in the Contact Function Library.",
                         "Warning", ui::vbOKOnly, error);
  // RowOfRec gives the record's table position, 0 meaning no record. A position past the end of
  // Type yields -1, which matches neither type test below.
  const int pos = t.RowOfRec[static_cast<int>(i)];
  const int16_t type = pos < static_cast<int>(t.Type.size()) ? t.Type[pos] : -1;
  const std::string file = pos < static_cast<int>(t.FileName.size()) ? t.FileName[pos] : "";
  if (type == 6 && !files::HasExtension(file, "CDF"))
    return RefuseContact(lead + ", the CDF file referenced by index must have the extension 'CDF' in the Residue "
                                "Function Library. ",
                         "Warning", ui::vbInformation, error);
  if (type == 13 && !files::HasExtension(file, "SRS") && !files::HasExtension(file, "SCN"))
    return RefuseContact(lead + ", the CDF file referenced by index must have the extension 'SRS' or 'SCN' in the "
                                "Residue Function Library. ",
                         "Warning", ui::vbInformation, error);
  index = static_cast<int16_t>(i);
  return true;
}

// Stores the grid into the shown set: weeks first, then the check of their order, the indices, and
// the clearing of unused periods. error is written on refusal alone, so the caller passes it in as
// 0. Values enter the model as they are read, so a refusal part way leaves the weeks, the count
// and the earlier indices already replaced.
void frmContact::readcontactschedule(int16_t& error) {
  TreatmentModel& m = cx_.model;
  const EditorState& st = cx_.state;
  const int16_t r = st.g_CurrentRoute;
  if (r < 1 || r > kRoutes) return;
  const int16_t s = st.g_WeekendSetOnForm == 1 ? 2 : 1;
  // The weekend mode is withdrawn until the set has passed its checks; the last line sets it to 1,
  // so a refused weekend set leaves it at 0.
  if (s == 2) m.g_ContactWeekMode[r] = 0;
  ui::FlexGrid& g = grdConPtr;
  g.SetVisible(false);
  std::vector<int> columns;
  for (int c = 1; c <= kPeriodCols; ++c) {
    const std::string text = g.TextMatrix(kThruRow, c);
    if (!numtext::IsNumeric(text) || numtext::LeadingNumber(text) == 0) g.SetTextMatrix(kThruRow, c, "");
    // Gaps are allowed: weeks in grid columns 1 and 3 give columns {1, 3} and n = 2, so period 2
    // is read from column 3 and stands in column 2 after the next fill.
    if (numtext::LeadingNumber(g.TextMatrix(kThruRow, c)) > 0) columns.push_back(c);
  }
  const int n = static_cast<int>(columns.size());
  for (int p = 1; p <= n; ++p) m.g_ContactThruWeek[r][s][p] = Stored16(CellNumber(g, kThruRow, columns[p - 1]));
  m.g_NumContactPeriods[r][s] = static_cast<int16_t>(n);
  if (n == 0) {
    g.SetRow(kThruRow);
    g.SetCol(1);
    RefuseContact(
        "In the 'week #' row under Contact Index Assignments, at least one contact period must be defined. This "
        "requires that the first 'thru week' cell be set to some weekly value (1-52)." +
            std::string(kCrLf) +
            "The contact functions indexed below this weekly value will be applied from the beginning of the year up "
            "to that week, with no contact following unless further periods are defined.",
        "Invalid Contact periods", ui::vbInformation, error);
    return;
  }
  for (int p = 1; p <= n; ++p) {
    const int16_t week = m.g_ContactThruWeek[r][s][p];
    // Weeks 10, 26, 52 pass; 10, 10 is refused at the second entry. The cell to select is
    // columns[p - 1], the grid column, which can differ from p.
    if (week > 52 || (p > 1 && week <= m.g_ContactThruWeek[r][s][p - 1])) {
      g.SetRow(kThruRow);
      g.SetCol(columns[p - 1]);
      RefuseContact(
          "The 'thru week' entries under Contact Index Assignment for this schedule has a problem. Each subsequent "
          "week must have a value greater than the week before. The highest week value cannot exceed 52.",
          "Warning!", ui::vbOKOnly, error);
      return;
    }
  }
  const bool selfApplication = m.g_ProbSelfApp != 0;
  for (int p = 1; p <= n; ++p) {
    const int c = columns[p - 1];
    for (int k = 1; k <= kMaxPopulations; ++k) {
      if (m.g_PopIncluded[k] == 0) continue;
      int16_t index = 0;
      if (!ContactIndexAt(RowOf(k), c, false, st.PopulationName(k), index)) {
        error = 1;
        return;
      }
      m.g_ContactIndex[r][s][k][p] = index;
    }
    // Without adults the applicator index becomes 0. With adults but no self application, the
    // stored value is neither read nor changed.
    if (st.g_AdultsIncluded == 0) {
      m.g_ApplicatorContactIndex[r][s][p] = 0;
    } else if (selfApplication) {
      int16_t index = 0;
      if (!ContactIndexAt(kApplicatorRow, c, true, "", index)) {
        error = 1;
        return;
      }
      m.g_ApplicatorContactIndex[r][s][p] = index;
    }
  }
  // Zeroes what a longer schedule left behind: if four periods shrink to two, those from 3 on are
  // cleared. Populations not included keep their values.
  for (int p = n + 1; p <= kMaxContactPeriods; ++p) {
    for (int k = 1; k <= kMaxPopulations; ++k)
      if (m.g_PopIncluded[k] != 0) m.g_ContactIndex[r][s][k][p] = 0;
    if (selfApplication) m.g_ApplicatorContactIndex[r][s][p] = 0;
  }
  g.SetVisible(true);
  if (s == 2) m.g_ContactWeekMode[r] = 1;
}

// Blanks both grids and leaves the model alone. The contact loops start at row 0 and column 0, so
// the headings go too and AssignContactPtrGrid has to run again to bring them back. In the residue
// grid, column 0 is cleared just when optFunction is chosen.
void frmContact::clearpointerschedules() {
  grdConPtr.SetVisible(false);
  for (int32_t row = 0; row < grdConPtr.Rows(); ++row) {
    if (row == kSeparatorRow) continue;
    for (int c = 0; c < std::min<int32_t>(grdConPtr.Cols(), kPeriodCols + 1); ++c) grdConPtr.SetTextMatrix(row, c, "");
  }
  grdConPtr.SetVisible(true);
  grdResPtr.SetVisible(false);
  if (optFunction.Value()) {
    for (int c = 0; c <= 2 && c < grdResPtr.Cols(); ++c)
      if (grdResPtr.Rows() > 2) grdResPtr.SetTextMatrix(2, c, "");
  } else {
    for (int32_t row = 1; row <= 2 && row < grdResPtr.Rows(); ++row)
      for (int c = 1; c < grdResPtr.Cols(); ++c) grdResPtr.SetTextMatrix(row, c, "");
  }
  grdResPtr.SetVisible(true);
}

void frmContact::AssignGridLibrary() {
  const char* const kHeadings[] = {"Index", "Description", "Dist.Type", "Param #1", "Param #2", "Param #3"};
  const int32_t kWidths[] = {600, 4000, 800, 1200, 900, 900};
  for (ui::FlexGrid* g : {&grdContactLib, &grdExposLib}) {
    if (g->Cols() < 6) g->SetCols(6);
    for (int c = 0; c < 6; ++c) {
      g->SetTextMatrix(0, c, kHeadings[c]);
      g->SetColWidth(c, kWidths[c]);
      const int16_t alignment = c == 1 ? ui::flexAlignLeftCenter : ui::flexAlignCenterCenter;
      g->SetColAlignment(c, alignment);
      g->SetFixedAlignment(c, alignment);
    }
    g->SetRow(0);
    g->SetCol(0);
  }
}

// Shift+Tab climbs to column 1 of the row above, down to the first row of
// the kind's populations; Tab runs on to column 0 of the next row.
void frmContact::ContactTab(bool shiftTab) {
  ui::FlexGrid& g = grdConPtr;
  const int32_t row = g.Row();
  const int32_t col = g.Col();
  if (shiftTab) {
    const int32_t floor = cx_.state.g_EditingSA != 0 ? 2 : 3;
    if (col > 1) {
      g.SetCol(col - 1);
    } else if (row > floor) {
      g.SetRow(row - 1);
      g.SetCol(1);
    }
    return;
  }
  // At the last column of the last row neither branch applies and the cell stays where it is.
  if (col < g.Cols() - 1) {
    g.SetCol(col + 1);
  } else if (row < g.Rows() - 1) {
    g.SetRow(row + 1);
    g.SetCol(0);
  }
}

}  // namespace treatment
