/*
 * Moves the regular-interval schedules of one application kind between the model and a grid.
 * FillFor empties the grid and copies the kind's ApplicationSchedules into it, edits reach the
 * cells through entry_ and txtEdit, and Return reads the cells back row by row into the same
 * record. It leaves once the probabilities add to 100 or no schedule is left. Cells hold
 * percentages where the model holds fractions, and schedule r sits in grid row r + 1. Return hides
 * the grid while it works, so each way out after that must show it again.
 */
#include "treatment/frmApps1.h"

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

constexpr int32_t kFirstRow = 2;   // row of schedule 1
constexpr int32_t kLastRow = 21;   // row of schedule 20
// Column 0 carries the fixed schedule numbers written by Design, so filling, clearing and tabbing
// start at column 1.
constexpr int kColName = 1;
constexpr int kColInterval = 2;
constexpr int kColProb = 3;
constexpr size_t kMaxEntry = 40;  // characters of the edit box

}  // namespace

// The handlers capture this, so the form must stay at its address for as long as its controls can
// raise events.
frmApps1::frmApps1(VarnelContext& context) : ui::Form(context.host, "frmApps1"), cx_(context) {
  entry_.Wire(true, [this](bool shiftTab) { Tab(shiftTab); });
  txtEdit.Change = [this] { txtEdit_Change(); };
  txtEdit.LostFocus = [this] { txtEdit_LostFocus(); };
  cmdReturn.Click = [this] { cmdReturn_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmApps1::Design() {
  SetCaption("Application Scenarios: Regular Application Intervals ( Model I)");
  SetWidth(11640);
  SetHeight(8760);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  heading.Design();
  Label4.SetCaption("Application Intervals (weeks between applications)");
  Label4.SetFontBold(true);
  Label4.Move(120, 1020, 4440, 255);
  Label5.SetCaption(
      "Regular application intervals are entered in weeks. For example, if an application is made twice a year, "
      "then enter 26 (weeks) as the application interval. Up to 20 different application schedules can be entered, "
      "each with its own probability (% of 100).");
  Label5.SetWordWrap(true);
  Label5.Move(120, 1320, 4440, 1095);
  // Two heading rows plus 20 schedules, so the last row index is 21, which is kLastRow. A larger
  // kMaxSchedules needs more rows here and a new kLastRow, because the loops address row r + 1.
  grdModel1.SetRows(22);
  grdModel1.SetCols(4);
  grdModel1.SetFixedRows(2);
  grdModel1.SetFixedCols(1);
  const struct {
    const char* top;
    const char* second;
    int32_t width;
    int16_t alignment;
  } kColumns[] = {{"Schedule", "#", 800, ui::flexAlignCenterCenter},
                  {"   Name", "(arbitrary)", 1200, ui::flexAlignLeftTop},
                  {"Appl.Interval", "(in weeks)", 1000, ui::flexAlignCenterCenter},
                  {"Probability", "(0-100)", 1000, ui::flexAlignCenterCenter}};
  // The grid is made as wide as its columns plus 150: 800 + 1200 + 1000 + 1000 + 150 = 4150.
  int32_t width = 150;
  for (int c = 0; c < 4; ++c) {
    grdModel1.SetColWidth(c, kColumns[c].width);
    grdModel1.SetColAlignment(c, kColumns[c].alignment);
    grdModel1.SetFixedAlignment(c, kColumns[c].alignment);
    grdModel1.SetTextMatrix(0, c, kColumns[c].top);
    grdModel1.SetTextMatrix(1, c, kColumns[c].second);
    width += kColumns[c].width;
  }
  for (int r = 1; r <= kMaxSchedules; ++r) grdModel1.SetTextMatrix(r + 1, 0, std::to_string(r));
  grdModel1.Move(4800, 1020, width, 5580);
  txtEdit.SetVisible(false);
  ui::Place(Label6, "Application Interval Probabilities must add to 100%", 4800, 6660, 4200, 255);
  ui::Place(lblProbTotal, "Current Total = ", 4800, 6960, 1320, 255);
  lblProbTotal2.Move(6120, 6960, 1200, 255);
  Label3.SetCaption(
      "To delete a schedule, set its Application Inverval  to 0. It will be deleted when you press 'Exit to RUD "
      "Menu'.");
  Label3.SetWordWrap(true);
  Label3.Move(120, 2520, 4440, 615);
  Label1.SetCaption(
      "With 'regular application intervals' the week of the first application of the year is selected at random "
      "within the stated interval when running a Sorvane analysis. For example, if there are 13 weeks between "
      "applications, then the first application is selected at random during the first 13 weeks of the year and "
      "each follow-on application occurs 13 weeks later through the end of the year.");
  Label1.SetWordWrap(true);
  Label1.Move(120, 3240, 4440, 1695);
  Label2.SetCaption(
      "If you want more control over the first week of application, use Model II, Seasonal or Irregular Application "
      "Intervals");
  Label2.SetWordWrap(true);
  Label2.Move(120, 5040, 4440, 615);
  days.Design(120, 7260);
  ui::Place(cmdReturn, "E&xit to RUD Menu", 9960, 1020, 1440, 495);
  ui::Place(cmdCancel, "&Cancel Changes", 9960, 1620, 1440, 495);
  ui::Place(cmdHelp, "&Help", 9960, 2220, 1440, 495);
}

void frmApps1::FillFor(int16_t kind) {
  // Remembered because Return stores into the record of this kind, whatever menu choice came
  // before.
  kind_ = kind;
  ClearSchedules();
  const ApplicationSchedules& s = cx_.model.g_Schedules[kind];
  heading.Fill(cx_.model.g_TreatmentType, cx_.state.g_TreatmentFileName);
  days.Fill(s);
  float total = 0;
  for (int j = 1; j <= kMaxSchedules; ++j) {
    // In this window AppsN holds the weeks between applications, and 0 marks an unused schedule.
    // Rows are not closed up: with schedule 2 unused, schedule 3 still appears in row 4 under its
    // own number.
    if (s.AppsN[j] == 0) continue;
    grdModel1.SetTextMatrix(j + 1, kColName, s.SchedName[j]);
    grdModel1.SetTextMatrix(j + 1, kColInterval, std::to_string(s.AppsN[j]));
    // The model keeps a fraction and the cell shows a percentage, so 0.25 appears as 25.
    grdModel1.SetTextMatrix(j + 1, kColProb, numtext::ShortText(100.0f * s.SchedProb[j]));
    total += 100.0f * s.SchedProb[j];
  }
  lblProbTotal2.SetCaption(numtext::LeadingBlankText(total));
  if (kind == kPA) {
    grdModel1.SetRow(kFirstRow);
    grdModel1.SetCol(kColName);
  }
  Show();
  heading.lblProforSelf.SetCaption(kind == kSA ? "Self-application Schedules" : "Professional-Application Schedules");
}

void frmApps1::ClearSchedules() { ClearCells(grdModel1, kFirstRow, kLastRow, kColName, kColProb); }

void frmApps1::txtEdit_Change() {
  if (txtEdit.Text().size() <= kMaxEntry) return;
  host().Beep();
  // The text is cut back to its first 40 characters. Should setting it raise Change again, the
  // length test above ends the second call at once.
  txtEdit.SetText(txtEdit.Text().substr(0, kMaxEntry));
}

void frmApps1::txtEdit_LostFocus() {
  // The commit comes first so that the sum below already includes the value just typed. Only an
  // edit in the probability column can change that sum.
  entry_.CommitToRemembered();
  if (entry_.editCol != kColProb) return;
  grdModel1.SetVisible(false);
  lblProbTotal2.SetCaption(numtext::ShortText(ColumnSum(grdModel1, kColProb, kFirstRow, kLastRow)));
  grdModel1.SetVisible(true);
  grdModel1.SetFocus();
}

// Tab runs along a row and on to the next; it does not wrap from the last
// column of the last two rows.
void frmApps1::Tab(bool shiftTab) {
  const int32_t row = grdModel1.Row();
  const int32_t col = grdModel1.Col();
  if (!shiftTab) {
    if (col < kColProb) {
      grdModel1.SetCol(col + 1);
    } else if (row < grdModel1.Rows() - 2) {
      grdModel1.SetRow(row + 1);
      grdModel1.SetCol(kColName);
    }
    return;
  }
  if (col > kColName) {
    grdModel1.SetCol(col - 1);
  } else if (row > kFirstRow) {
    grdModel1.SetRow(row - 1);
    grdModel1.SetCol(kColInterval);
  }
}

void frmApps1::RefuseAt(int32_t row, int32_t col, const std::string& message) {
  // Return has hidden the grid by now, and a hidden control cannot take the focus.
  grdModel1.SetVisible(true);
  grdModel1.SetRow(row);
  grdModel1.SetCol(col);
  MsgBox(message, ui::vbOKOnly, "Warning");
  grdModel1.SetFocus();
}

void frmApps1::cmdReturn_Click() {
  ApplicationSchedules& s = cx_.model.g_Schedules[kind_];
  if (!days.Store(s, "Sum of probabilities of application by DAY OF WEEK is ")) return;
  // Hidden while the loop rewrites cells. The day table is checked before this, so its refusal
  // needs no step to show the grid again.
  grdModel1.SetVisible(false);
  int16_t count = 0;
  float total = 0;
  for (int r = 1; r <= kMaxSchedules; ++r) {
    const int32_t row = r + 1;
    const std::string interval = grdModel1.TextMatrix(row, kColInterval);
    const double weeks = numtext::LeadingNumber(interval);
    const std::string number = "For scenario #" + std::to_string(r);
    // A blank, zero or non-numeric interval deletes the schedule: its cells are emptied and AppsN
    // becomes 0, the mark FillFor skips. Its probability is dropped too and does not count towards
    // the total.
    if (weeks == 0 || interval.empty() || !numtext::IsNumeric(interval)) {
      for (int c = kColName; c <= kColProb; ++c) grdModel1.SetTextMatrix(row, c, "");
      s.AppsN[r] = 0;
      s.SchedProb[r] = 0;
      continue;
    }
    if (weeks > 52 || weeks < 0)
      return RefuseAt(row, kColInterval, number + " the application frequency (in weeks) must be between 1 and 52.");
    // The test looks at the text, not the value, so 13.0 is refused as well as 13.5.
    if (interval.find('.') != std::string::npos)
      return RefuseAt(row, kColInterval,
                      number + " the application frequency (in weeks) must be an integer (no decimal point allowed).");
    ++count;
    s.AppsN[r] = static_cast<int16_t>(numtext::Int(weeks));
    s.SchedName[r] = strings::Trim(grdModel1.TextMatrix(row, kColName));
    std::string p = grdModel1.TextMatrix(row, kColProb);
    if (!numtext::IsNumeric(p)) {
      p.clear();
      grdModel1.SetTextMatrix(row, kColProb, "");
    }
    const double percent = numtext::LeadingNumber(p);
    // A blank or non-numeric probability is refused, but an entered 0 is accepted and the schedule
    // still counts.
    if (p.empty() || percent < 0 || percent > 100)
      return RefuseAt(row, kColProb, number + " there is no valid probability value.");
    const float prob = CutToThousandths(static_cast<float>(percent));
    total += prob;
    // The total is kept in percent and the model gets the fraction, so 25 adds 25 to the total and
    // is stored as 0.25.
    s.SchedProb[r] = prob / 100.0f;
  }
  s.NumSchedules = count;
  // The sum is cut like its parts before the exact comparison. Three schedules of 33.333 give no
  // more than 99.999 and are refused. With no schedules the test is skipped, so a user may delete
  // them all and leave.
  if (count > 0 && CutToThousandths(total) != 100.0f) {
    grdModel1.SetVisible(true);
    MsgBox("Total probability of valid application schedules must add to 100.00", ui::vbOKOnly, "Warning");
    grdModel1.SetRow(kFirstRow);
    grdModel1.SetCol(kColProb);
    grdModel1.SetFocus();
    return;
  }
  ClearSchedules();
  // Row 1 is the second heading row, so no schedule cell stays current in the emptied grid.
  grdModel1.SetRow(1);
  grdModel1.SetCol(kColName);
  grdModel1.SetTopRow(kFirstRow);
  grdModel1.SetLeftCol(kColName);
  Leave();
}

void frmApps1::Leave() {
  // Undoes the hiding done by Return, since the same grid is used at the next filling.
  grdModel1.SetVisible(true);
  Hide();
  cx_.main.Show();
}

void frmApps1::cmdCancel_Click() {
  if (!ConfirmScheduleCancel(*this)) return;
  ClearSchedules();
  Leave();
}

void frmApps1::cmdHelp_Click() {
  const std::string breaks = std::string(kCrLf) + kCrLf;
  MsgBox("Probability of application by day of week: Example: If applications are only made on weekends, and the "
         "probability of application is the same on Saturday and Sunday, then enter 50 for Sunday and 50 for "
         "Saturday, leaving the other days of the week at 0. (Total must equal 100%)" +
             breaks +
             "Reapplication always on same day of week: If this is checked, all applications will occur on the same "
             "day of the week as the first application of the year. If this is not checked, the day of week for "
             "apps occurring 2 or more weeks after first application will be selected anew using the same prob "
             "schedule." +
             breaks +
             "Application schedules: For each schedule (up to 20) enter frequency of application (weeks between "
             "applications, NOT number of applications per year) and probability of each scenario occurring (must "
             "add to 100%). Enter a short name for each scenario, as this will be useful later to identify this "
             "scenario.",
         ui::vbOKOnly, "Help for Regular Application Intervals data entry screen ");
}

}  // namespace treatment
