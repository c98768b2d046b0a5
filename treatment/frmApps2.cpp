/*
 * Edits schedules whose applications are spaced individually, together with a cumulative table for
 * the week of the first application. FillFor loads one kind's ApplicationSchedules into the two
 * grids, and schedules_ and weeks_ carry typed text into their cells. Return runs CheckAndStore,
 * which takes the time unit, the day table, the schedule rows and the week table in that order and
 * stops at the first refusal. The checking methods return false after telling the user, and the
 * window closes only when the whole chain returns true. Percentages in the cells are fractions in
 * the model.
 */
#include "treatment/frmApps2.h"

#include <algorithm>

#include "common/frmCalendar.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"
#include "treatment/EntryNumbers.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

constexpr int32_t kFirstRow = 2;  // row of schedule 1 and of week table row 1
constexpr int32_t kLastRow = 21;  // row of schedule 20
// Two heading rows and then 52 entry rows, 2 to 53, enough for one row per week.
constexpr int32_t kLastWeekRow = 53;
constexpr int kColName = 1;
constexpr int kColProb = 2;
constexpr int kColN = 3;
// Column 4 holds the interval before application 2, so application 52 falls in column 54.
constexpr int kLastCol = 54;  // the interval before application 52
constexpr int kColThru = 0;
constexpr int kColCum = 1;

// The column of application k's interval (k = 2..52).
constexpr int ColOfApplication(int k) { return k + 2; }

// Works on the text because a parsed value no longer shows the point: 2.0 has one although its
// value is whole.
bool HasPoint(const std::string& text) { return text.find('.') != std::string::npos; }

// A cell whose text is not a number is emptied; its value is then 0.
double NumberOfCell(ui::FlexGrid& grid, int32_t row, int32_t col) {
  std::string text = grid.TextMatrix(row, col);
  if (!numtext::IsNumeric(text)) {
    // Reading a cell can thus change the grid. Callers that also need the text fetch it after this
    // call, so that they see the emptied cell.
    grid.SetTextMatrix(row, col, "");
    return 0;
  }
  return numtext::LeadingNumber(text);
}

// The whole part of a number as a 16-bit value.
int16_t WholePart(double v) { return Stored16(numtext::Int(v)); }

}  // namespace

frmApps2::frmApps2(VarnelContext& context) : ui::Form(context.host, "frmApps2"), cx_(context) {
  schedules_.Wire(true, [this](bool shiftTab) { Tab(schedules_, shiftTab); });
  weeks_.Wire(false, [this](bool shiftTab) { Tab(weeks_, shiftTab); });
  // Moving to another cell commits to the cell being left, while loss of focus commits to the cell
  // remembered by the entry object, as the grid's current cell may be a different one by then.
  grdModel2.LeaveCell = [this] { schedules_.CommitToCurrent(); };
  grdWeekProb.LeaveCell = [this] { weeks_.CommitToCurrent(); };
  txtEdit1.LostFocus = [this] { txtEdit1_LostFocus(); };
  txtEdit2.LostFocus = [this] { weeks_.CommitToRemembered(); };
  txtEdit2.GotFocus = [this] {
    // A negative row or column means there is no remembered cell, and nothing is written.
    if (weeks_.editRow >= 0 && weeks_.editCol >= 0) grdWeekProb.SetTextMatrix(weeks_.editRow, weeks_.editCol, txtEdit2.Text());
  };
  optDays.Click = [this] { UnitHeadings(true); };
  optWeeks.Click = [this] { UnitHeadings(false); };
  chkWeekProbSame.Click = [this] { chkWeekProbSame_Click(); };
  cmdCalendar.Click = [this] { cmdCalendar_Click(); };
  cmdReturn.Click = [this] { cmdReturn_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmApps2::Design() {
  SetCaption("Application Scenarios: Seasonal or Irregular Application Intervals ( Model II)");
  SetWidth(13680);
  SetHeight(9600);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  heading.Design();
  Label4.SetCaption("Application Schedules");
  Label4.SetFontBold(true);
  Label4.Move(120, 1020, 2400, 255);
  ui::Place(Label2, "(Follow-on applications are entered in days or weeks from previous application)",
            2640, 1020, 7200, 255);
  grdModel2.SetRows(22);
  grdModel2.SetCols(kLastCol + 1);
  grdModel2.SetFixedRows(2);
  grdModel2.SetFixedCols(1);
  const struct {
    const char* top;
    const char* second;
    int32_t width;
    int16_t alignment;
  } kColumns[] = {{"Schedule", "    #", 800, ui::flexAlignCenterCenter},
                  {"   Name", " (arbitrary)", 1200, ui::flexAlignLeftCenter},
                  {"Probab.", "(0-100)", 800, ui::flexAlignCenterCenter},
                  {"N Apps/yr", "(1-52)", 800, ui::flexAlignCenterCenter}};
  for (int c = 0; c <= kColN; ++c) {
    grdModel2.SetColWidth(c, kColumns[c].width);
    grdModel2.SetColAlignment(c, kColumns[c].alignment);
    grdModel2.SetFixedAlignment(c, kColumns[c].alignment);
    grdModel2.SetTextMatrix(0, c, kColumns[c].top);
    grdModel2.SetTextMatrix(1, c, kColumns[c].second);
  }
  // Only the lower heading is written here. The upper one reads "Days to" or "Weeks to" and is
  // left to UnitHeadings, which rewrites it when the unit changes.
  for (int k = 2; k <= kMaxApplications; ++k) {
    const int c = ColOfApplication(k);
    grdModel2.SetColWidth(c, 800);
    grdModel2.SetColAlignment(c, ui::flexAlignCenterCenter);
    grdModel2.SetFixedAlignment(c, ui::flexAlignCenterCenter);
    grdModel2.SetTextMatrix(1, c, "App # " + std::to_string(k));
  }
  for (int r = 1; r <= kMaxSchedules; ++r) grdModel2.SetTextMatrix(r + 1, 0, std::to_string(r));
  grdModel2.Move(120, 1320, 9600, 5580);
  txtEdit1.SetVisible(false);
  ui::Place(Label6, "Note: Probabilities must add to 100%", 120, 6960, 3000, 255);
  ui::Place(lblProbTotal, "Current Total = ", 3240, 6960, 1320, 255);
  lblProbTotal2.Move(4560, 6960, 1200, 255);
  Label3.SetCaption(
      "To delete a schedule, set N Apps/yr to 0. It will be deleted when you press 'Exit to RUD Menu'.");
  Label3.Move(120, 7260, 7200, 255);
  ui::Place(Frame1, "Time units", 9960, 1320, 1440, 900);
  ui::Place(optDays, "Days", 120, 240, 1200, 255);
  ui::Place(optWeeks, "Weeks", 120, 540, 1200, 255);
  days.Design(120, 7620);
  lblProbInitAp.SetCaption(
      "Probability of Initial Application by Week of year (cumulative probability schedule)");
  lblProbInitAp.SetWordWrap(true);
  lblProbInitAp.Move(11520, 1320, 2040, 855);
  lblProbInitAp2.SetCaption(
      "Note: This initial application schedule is applied to all application schedules displayed on this screen.");
  lblProbInitAp2.SetWordWrap(true);
  lblProbInitAp2.Move(11520, 2220, 2040, 855);
  grdWeekProb.SetRows(kLastWeekRow + 1);
  grdWeekProb.SetCols(2);
  grdWeekProb.SetFixedRows(2);
  grdWeekProb.SetFixedCols(0);
  const struct {
    const char* top;
    const char* second;
    int32_t width;
  } kWeekColumns[] = {{"Thru Week", "(1-52)", 900}, {"Cum Prob", "(0-100)", 800}};
  for (int c = 0; c < 2; ++c) {
    grdWeekProb.SetColWidth(c, kWeekColumns[c].width);
    grdWeekProb.SetColAlignment(c, ui::flexAlignCenterCenter);
    grdWeekProb.SetFixedAlignment(c, ui::flexAlignCenterCenter);
    grdWeekProb.SetTextMatrix(0, c, kWeekColumns[c].top);
    grdWeekProb.SetTextMatrix(1, c, kWeekColumns[c].second);
  }
  grdWeekProb.Move(11520, 3120, 2000, 3780);
  txtEdit2.SetVisible(false);
  ui::Place(chkWeekProbSame, "Equal Probability of Initital Application for all weeks of year", 9960, 7500, 3600, 435);
  lblMoreInfo.SetCaption(
      "If you want to specify the week of intial application within a more specific time period, uncheck this box.");
  lblMoreInfo.SetWordWrap(true);
  lblMoreInfo.SetVisible(false);
  lblMoreInfo.Move(7500, 2800, 3600, 615);
  ui::Place(cmdCalendar, "&Show Calendar", 11520, 6960, 1440, 375);
  ui::Place(cmdReturn, "E&xit to RUD Menu", 9960, 2400, 1440, 495);
  ui::Place(cmdCancel, "&Cancel Changes", 9960, 3000, 1440, 495);
  ui::Place(cmdHelp, "&Help", 9960, 3600, 1440, 495);
}

void frmApps2::Form_Load() {
  calendarShown_ = 0;
  // Weeks is the default, taken only if neither button is set, so a choice already made survives
  // loading.
  if (!optDays.Value() && !optWeeks.Value()) optWeeks.SetValue(true);
  UnitHeadings(optDays.Value());
}

void frmApps2::UnitHeadings(bool daysUnit) {
  // Changing the unit changes headings only; numbers already entered are not converted. A 2 typed
  // as two weeks becomes two days.
  for (int c = ColOfApplication(2); c <= kLastCol; ++c) grdModel2.SetTextMatrix(0, c, daysUnit ? "Days to" : "Weeks to");
  grdModel2.SetRow(0);
  Label2.SetCaption(daysUnit ? "(Follow-on applications are entered in days from previous application)"
                             : "(Follow-on applications are entered in weeks from previous application)");
}

void frmApps2::chkWeekProbSame_Click() {
  const bool same = chkWeekProbSame.Value() == ui::vbChecked;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&lblProbInitAp, &lblProbInitAp2, &grdWeekProb, &cmdCalendar})
    c->SetVisible(!same);
  if (same) {
    // The edit box is a separate control and would stay on screen after its grid is hidden.
    // Unticking does not bring it back by itself.
    txtEdit2.SetVisible(false);
    lblMoreInfo.Move(7500, 2800, lblMoreInfo.Width(), lblMoreInfo.Height());
  }
  lblMoreInfo.SetVisible(same);
}

void frmApps2::cmdCalendar_Click() {
  common::ToggleCalendar(cx_.calendar, calendarShown_, 500, 1000);
}

void frmApps2::FillFor(int16_t kind) {
  kind_ = kind;
  // Both grids are emptied first because the loops below write only the rows in use, and cells of
  // the earlier filling would otherwise remain.
  ClearSchedules();
  ClearWeekTable();
  const ApplicationSchedules& s = cx_.model.g_Schedules[kind];
  heading.Fill(cx_.model.g_TreatmentType, cx_.state.g_TreatmentFileName);
  (s.AppTimeUnits == 1 ? optDays : optWeeks).SetValue(true);
  days.Fill(s);
  float total = 0;
  for (int j = 1; j <= kMaxSchedules; ++j) {
    // Here AppsN is the number of applications per year, not the interval in weeks that the
    // regular-interval window keeps in the same field.
    const int16_t n = s.AppsN[j];
    if (n == 0) continue;
    grdModel2.SetTextMatrix(j + 1, kColName, s.SchedName[j]);
    grdModel2.SetTextMatrix(j + 1, kColProb, numtext::ShortText(100.0f * s.SchedProb[j]));
    grdModel2.SetTextMatrix(j + 1, kColN, std::to_string(n));
    // FollowOn is indexed by application number. With n = 3, entries 2 and 3 go to columns 4 and
    // 5; the first application has no interval. The upper bound keeps a larger n within the grid's
    // columns.
    for (int m = 2; m <= std::min<int>(n, kMaxApplications); ++m)
      grdModel2.SetTextMatrix(j + 1, ColOfApplication(m), std::to_string(s.FollowOn[j][m]));
    total += 100.0f * s.SchedProb[j];
  }
  lblProbTotal2.SetCaption(numtext::LeadingBlankText(total));
  // Zero rows stands for equal probability in all weeks, which is how StoreWeekTable records a
  // ticked box.
  if (s.WeekTableRows != 0) {
    chkWeekProbSame.SetValue(ui::vbUnchecked);
    // Shown also when the box was unticked already and the table hidden.
    chkWeekProbSame_Click();
  } else {
    chkWeekProbSame.SetValue(ui::vbChecked);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&lblProbInitAp, &lblProbInitAp2, &grdWeekProb, &txtEdit2, &cmdCalendar})
      c->SetVisible(false);
  }
  if (chkWeekProbSame.Value() != ui::vbChecked) {
    for (int r = 1; r <= kWeeks; ++r) {
      if (s.WeekTableThru[r] == 0) continue;
      grdWeekProb.SetTextMatrix(r + 1, kColThru, std::to_string(s.WeekTableThru[r]));
      grdWeekProb.SetTextMatrix(r + 1, kColCum, numtext::ShortText(100.0f * s.WeekTableCumPct[r]));
      if (kind == kPA && s.WeekTableCumPct[r] == 1.0f) break;
    }
    grdWeekProb.SetRow(kFirstRow);
    grdWeekProb.SetCol(kColThru);
    grdWeekProb.SetTopRow(kFirstRow);
    grdWeekProb.SetLeftCol(kColThru);
  }
  Show();
  heading.lblProforSelf.SetCaption(kind == kSA ? "Self-application schedules" : "Professional-Application Schedules");
}

void frmApps2::ClearSchedules() { ClearCells(grdModel2, kFirstRow, kLastRow, kColName, kLastCol); }

void frmApps2::ClearWeekTable() { ClearCells(grdWeekProb, kFirstRow, kLastWeekRow, kColThru, kColCum); }

void frmApps2::txtEdit1_LostFocus() {
  // Committed first so that the new value is part of the sum; edits in other columns leave the
  // total as it is.
  schedules_.CommitToRemembered();
  if (schedules_.editCol != kColProb) return;
  grdModel2.SetVisible(false);
  lblProbTotal2.SetCaption(numtext::ShortText(ColumnSum(grdModel2, kColProb, kFirstRow, kLastRow)));
  grdModel2.SetVisible(true);
  grdModel2.SetFocus();
}

void frmApps2::Tab(GridEntry& entry, bool shiftTab) {
  ui::FlexGrid& grid = entry.grid();
  // Both grids share this method and differ only in their first and last columns, so the grid's
  // address decides which limits apply.
  const bool weekTable = &grid == &grdWeekProb;
  const int lastCol = weekTable ? kColCum : kLastCol;
  const int firstCol = weekTable ? kColThru : kColName;
  const int32_t row = grid.Row();
  const int32_t col = grid.Col();
  if (!shiftTab) {
    if (col < lastCol) {
      grid.SetCol(col + 1);
    } else if (row < grid.Rows() - 1) {
      grid.SetRow(row + 1);
      grid.SetCol(firstCol);
    }
    return;
  }
  // Shift+Tab never reaches the name column of the schedules.
  if (col > (weekTable ? kColThru : kColProb)) {
    // From the probability in row 5, column 2, the next stop backwards is row 4, column 54. In the
    // week table, column 0 leads to column 1 of the row above.
    grid.SetCol(col - 1);
  } else if (row > kFirstRow) {
    grid.SetRow(row - 1);
    grid.SetCol(lastCol);
  }
}

bool frmApps2::RefuseAt(int32_t row, int32_t col, const std::string& message, int style, const std::string& title) {
  // StoreSchedules hides the grid during its checks, so it must be shown before it can take the
  // focus. The result is false in every case, which lets a check return this call directly.
  grdModel2.SetVisible(true);
  grdModel2.SetRow(row);
  grdModel2.SetCol(col);
  MsgBox(message, style, title);
  grdModel2.SetFocus();
  return false;
}

bool frmApps2::RefuseWeek(int32_t row, int col, const std::string& message, int style) {
  // A row above the first entry row, such as 0, means that the message concerns the table as a
  // whole, and the current cell is left alone.
  if (row >= kFirstRow) {
    grdWeekProb.SetRow(row);
    grdWeekProb.SetCol(col);
  }
  MsgBox(message, style, "Warning");
  grdWeekProb.SetFocus();
  return false;
}

void frmApps2::cmdReturn_Click() {
  const std::string caption = Caption();
  SetCaption("Stand by while the data are checked.");
  const bool stored = CheckAndStore();
  // The caption is put back before the result is looked at, so neither a refusal nor a hidden
  // window keeps the waiting text.
  SetCaption(caption);
  if (stored) Leave();
}

bool frmApps2::CheckAndStore() {
  ApplicationSchedules& s = cx_.model.g_Schedules[kind_];
  // Must come before the schedules are stored, because StoreFollowOns reads this field to choose
  // between the limits of 365 days and 52 weeks.
  s.AppTimeUnits = optDays.Value() ? 1 : 2;
  if (!days.Store(s, "Sum of probabilities of application by day of week is ")) return false;
  if (!StoreSchedules(s)) return false;
  // The schedules have passed, so their grid is shown again before the week table can raise a
  // message.
  grdModel2.SetVisible(true);
  if (!StoreWeekTable(s)) return false;
  // The grids are emptied only after the last check, so a refusal leaves the user's entries there
  // to be corrected.
  ClearWeekTable();
  grdWeekProb.SetVisible(s.WeekTableRows != 0);
  ClearSchedules();
  grdModel2.SetRow(1);
  grdModel2.SetCol(kColName);
  grdModel2.SetTopRow(kFirstRow);
  grdModel2.SetLeftCol(kColName);
  return true;
}

bool frmApps2::StoreSchedules(ApplicationSchedules& s) {
  grdModel2.SetVisible(false);
  int16_t count = 0;
  float total = 0;
  for (int r = 1; r <= kMaxSchedules; ++r)
    if (!StoreScheduleRow(s, r, count, total)) return false;
  total = CutToThousandths(total);
  s.NumSchedules = count;
  // Unlike the regular-interval window there is no exception for a count of 0: an empty grid
  // totals 0 and is refused.
  if (total != 100.0f) {
    grdModel2.SetVisible(true);
    MsgBox("The total probability of all Application Schedules does not equal 100.", ui::vbOKOnly, "Warning");
    grdModel2.SetRow(kFirstRow);
    return false;
  }
  return true;
}

bool frmApps2::StoreScheduleRow(ApplicationSchedules& s, int r, int16_t& count, float& total) {
  const int32_t row = r + 1;
  const std::string number = "For Application Schedule #" + std::to_string(r);
  // Counts non-zero intervals before applications 2 to 4. They serve as a sign that a row without
  // a number of applications may have been left so by mistake.
  int early = 0;
  for (int k = 2; k <= 4; ++k)
    if (NumberOfCell(grdModel2, row, ColOfApplication(k)) != 0) ++early;
  const double percent = NumberOfCell(grdModel2, row, kColProb);
  // Catches a probability whose schedule has no usable number of applications before the row can
  // be taken for an unused one.
  if (percent > 0) {
    const double n = NumberOfCell(grdModel2, row, kColN);
    if (n <= 0 || n > 52)
      return RefuseAt(row, kColN, "Schedule #" + std::to_string(r) + " has a probability assigned but no applications.",
                      ui::vbExclamation, "Invalid application schedule");
  }
  const double n = NumberOfCell(grdModel2, row, kColN);
  const std::string nText = grdModel2.TextMatrix(row, kColN);
  // A row with a number of applications but no probability is still stored and counted, with
  // probability 0.
  if (n != 0 && !nText.empty()) {
    if (HasPoint(nText))
      return RefuseAt(row, kColN,
                      number + " the number of applications per year must be an integer (no decimal point allowed).");
    ++count;
    const float prob = CutToThousandths(static_cast<float>(percent));
    if (prob < 0 || prob > 100) return RefuseAt(row, kColProb, number + " there is no valid probability value.");
    total += prob;
    s.SchedProb[r] = prob / 100.0f;
    s.SchedName[r] = strings::Trim(grdModel2.TextMatrix(row, kColName));
    // The check at the top covers only rows with a positive probability; this one catches, for
    // example, 60 applications with probability 0.
    if (n < 1 || n > 52)
      return RefuseAt(row, kColN,
                      "For index " + std::to_string(r) + " the number of applications per year must be between 1 and 52.");
    const int16_t apps = WholePart(n);
    s.AppsN[r] = apps;
    return StoreFollowOns(s, r, apps);
  }
  // Such a row has no positive probability, or it would have been refused above. Intervals among
  // the first three ask for a confirmation; without them the schedule is dropped silently.
  // Answering No stops Return with the grid shown.
  if (early > 0) {
    grdModel2.SetVisible(true);
    grdModel2.SetFocus();
    if (MsgBox("Do you want to delete Application Schedule #" + std::to_string(r) +
                   "? If not, click 'No' and then enter a valid number of applications per year (1-52).",
               ui::vbYesNo, "Deleting application schedule") != ui::vbYes)
      return false;
    // Hidden again because the remaining rows are still to be checked.
    grdModel2.SetVisible(false);
  }
  // AppsN of 0 alone marks the schedule as unused for FillFor, so its name and intervals may stay
  // in the model.
  s.AppsN[r] = 0;
  s.SchedProb[r] = 0;
  if (early > 0)
    for (int c = kColName; c <= kLastCol; ++c) grdModel2.SetTextMatrix(row, c, "");
  return true;
}

// The positive cells of a row, whatever lies empty between them, are the
// intervals before applications 2, 3, ... in turn.
bool frmApps2::StoreFollowOns(ApplicationSchedules& s, int r, int16_t n) {
  const int32_t row = r + 1;
  const bool daysUnit = s.AppTimeUnits == 1;
  const int limit = daysUnit ? 365 : 52;
  const std::string number = "For Application Schedule #" + std::to_string(r);
  // Starts at 1 for the initial application, which has no cell. With 13 under application 2,
  // nothing under 3 and 26 under 4, the values go to FollowOn entries 2 and 3, and the counter
  // ends at 3.
  int counter = 1;
  int sum = 0;
  for (int k = 2; k <= kMaxApplications; ++k) {
    const int col = ColOfApplication(k);
    const double value = NumberOfCell(grdModel2, row, col);
    if (HasPoint(grdModel2.TextMatrix(row, col)))
      return RefuseAt(row, col,
                      number + (daysUnit ? " the 'Days to application #" : " the 'Weeks to application #") +
                          std::to_string(k) + "' must be an integer (no decimal point allowed).");
    const int16_t v = WholePart(value);
    // Blank, zero and negative cells are passed over and do not advance the counter.
    if (v <= 0) continue;
    ++counter;
    sum += v;
    // Exactly the limit is allowed: in weeks, 26 + 26 = 52 passes and 26 + 27 = 53 is refused. The
    // test precedes the store, so an interval that breaks the limit is not written.
    if (sum > limit)
      return RefuseAt(row, col,
                      "For Application Schedule # " + std::to_string(r) + " at app # " + std::to_string(k) +
                          " the sum of the application intervals exceeds " + std::to_string(limit) +
                          (daysUnit ? " days." : " weeks."));
    s.FollowOn[r][counter] = v;
  }
  // FillFor uses the declared number to decide how many intervals to read back, so it must match
  // what was stored. One application a year requires a row without positive intervals.
  if (counter != n)
    return RefuseAt(row, kColN,
                    number + " the number of declared applications (" + std::to_string(n) +
                        ") does not equal the initial application plus the number of valid entries in this row (" +
                        std::to_string(counter) + ").");
  return true;
}

bool frmApps2::StoreWeekTable(ApplicationSchedules& s) {
  if (chkWeekProbSame.Value() == ui::vbChecked) {
    // The row count alone records the choice; the entries of an earlier table are not cleared and
    // FillFor does not read them when it is 0.
    s.WeekTableRows = 0;
    return true;
  }
  int16_t count = 0;
  for (int32_t row = kFirstRow; row <= kLastWeekRow; ++row) {
    const double thru = NumberOfCell(grdWeekProb, row, kColThru);
    // Rows without a positive week are skipped, and count numbers the used ones, so the stored
    // table has no gaps.
    if (thru <= 0) continue;
    ++count;
    const double week = numtext::RoundHalfEven(thru);
    s.WeekTableThru[count] = Stored16(week);
    // Compares the number before its conversion to 16 bits, so an entry too large for that type is
    // still caught.
    if (week > 52)
      return RefuseWeek(row, kColThru,
                        "In the cumulative probability schedule for week of initial application, the week numbers "
                        "cannot exceed 52.",
                        ui::vbOKOnly);
    // A repeated week is refused as well as a smaller one.
    if (count > 1 && s.WeekTableThru[count - 1] >= s.WeekTableThru[count])
      return RefuseWeek(row, kColThru,
                        "In the column headed 'Thru week' each successive week listed must be larger than the one "
                        "above, not to exceed 52. Once the cumulative probability = 100%, you do not need to continue "
                        "adding weeks up to 52.",
                        ui::vbInformation);
    // Fractions of a percent are dropped: 80.7 becomes 80, and 99.9 becomes 99, which cannot serve
    // as the final 100.
    const double percent = numtext::Int(numtext::LeadingNumber(grdWeekProb.TextMatrix(row, kColCum)));
    // A first row below 0 would pass the order check of the rows after it.
    if (percent < 0)
      return RefuseWeek(row, kColCum,
                        "In the cumulative probability schedule for week of initial application, the cumulative "
                        "probability in row " +
                            std::to_string(row - 1) + " cannot be less than 0.",
                        ui::vbInformation);
    s.WeekTableCumPct[count] = static_cast<float>(percent / 100.0);
    s.WeekTableRows = count;
    // 100 / 100.0 is exactly 1, so the equality test is reliable. With the rows 13, 0 then 17, 80
    // then 21, 100 the loop ends at the third, having stored 0, 0.8 and 1; rows below it are not
    // read.
    if (s.WeekTableCumPct[count] == 1.0f) break;
  }
  // Equal neighbours are allowed and give the weeks between them no probability. Together with the
  // next check this also rules out values above 100: after 120, a final 100 would be a decrease,
  // and without one the table does not end at 100.
  for (int j = 2; j <= count; ++j)
    if (s.WeekTableCumPct[j] < s.WeekTableCumPct[j - 1])
      return RefuseWeek(j + 1, kColCum,
                        "In the cumulative probability schedule for week of initial application, each success "
                        "probability must be >= the one above, up to 100%. Once the cumulative probability = 100%, "
                        "you do not need to continue adding weeks up to 52.",
                        ui::vbInformation);
  // Also refuses a table with no used rows. Row 0 is passed because no single cell is at fault.
  if (count == 0 || s.WeekTableCumPct[count] != 1.0f)
    return RefuseWeek(0, kColCum,
                      "In the cumulative probability schedule for week of initial application, the last cumulative "
                      "probability must be 100%.",
                      ui::vbOKOnly);
  // One row reaching 100% at week 52 says the same as equal probability for the whole year, so it
  // is stored in that form, and the next FillFor ticks the box.
  if (count == 1 && s.WeekTableThru[1] == 52) s.WeekTableRows = 0;
  return true;
}

void frmApps2::Leave() {
  // Restores the grid for the next filling, whichever step last hid it.
  grdModel2.SetVisible(true);
  Hide();
  cx_.main.Show();
}

void frmApps2::cmdCancel_Click() {
  if (!ConfirmScheduleCancel(*this)) return;
  ClearSchedules();
  ClearWeekTable();
  // Visibility is only reset here; FillFor decides it anew from the stored row count.
  grdWeekProb.SetVisible(true);
  Leave();
}

void frmApps2::cmdHelp_Click() {
  const std::string breaks = std::string(kCrLf) + kCrLf;
  const std::string more = "Click on 'Yes' for more help, 'No' to exit help";
  // Help comes in up to three boxes, and each further one opens only on Yes. The example in the
  // second is worked out in the third, 80 / 4 = 20% for each of weeks 14 to 17, so the two texts
  // must be changed together.
  if (MsgBox("Probability of application by day of week: Example: If applications are only made on weekends, and "
             "the probability of application is the same on Saturday and Sunday, then enter 50 for Sunday and 50 for "
             "Saturday, leaving the other days of the week at 0. (Total must equal 100%)" +
                 breaks +
                 "Time units: Choose whether you will use days or weeks when entering time intervals between "
                 "applications." +
                 breaks +
                 "Application schedules: For each schedule (up to 20) enter probability of each schedule occurring "
                 "(must add to 100), number of applications per year including initial application), and the "
                 "elapsed time from the previous application (in days or weeks) for all follow-on applications "
                 "throughout the next 12 months." +
                 breaks + more,
             ui::vbYesNo, "Help for Seasonal or Irregular Application Interval data entry screen ") != ui::vbYes)
    return;
  if (MsgBox("Equal prob of initial application for all weeks of year: Use this if you do not want to set up a "
             "probability schedule for the week of initial application (applies to all scenarios on this form). If "
             "this is not checked, a form used to set up a schedule of cumulative probabilities for the initial week "
             "of application will be displayed." +
                 breaks +
                 "This allows you to set up a CUMULATIVE probability table from which the week of first application "
                 "will be derived." +
                 breaks +
                 "Example: The initial app will not be made in the first 13 weeks, but 80% prob that first app will "
                 "be in weeks 14-17 and 20% prob that first app will be in weeks 18-21. (Thus 0% prob that first app "
                 "will be made later in the year.)" +
                 kCrLf +
                 "Enter '13, 0' in first row (i.e., through week 13 there is a 0% cum prob); enter '17, 80' in row 2 "
                 "(i.e., through week 17 there is a 80% cum prob); and '21, 100' in row 3." +
                 breaks + more,
             ui::vbYesNo, "Help for Model II data entry screen (continued)") != ui::vbYes)
    return;
  MsgBox("This will force an equal prob of 20% (80/4) for weeks 14, 15, 16 and 17 and an equal prob of 5% (20/4) "
         "weeks 18, 19, 20 and 21." +
             breaks + "Note that last row used must always have cumulative probability of 100." + breaks +
             "Note that if first application occurs late in year, follow-on apps (if any) may be forced into next "
             "year. This will result in those follow-on applications appearing earlier in the current year during "
             "the analysis, since the prior year is assumed to have the same application schedule as the current "
             "year.",
         ui::vbOKOnly, "Help (continued)");
}

}  // namespace treatment
