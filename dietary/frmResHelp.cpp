/*
 * Shows the help texts of the residue grid. The texts are lists of paragraphs built at program
 * start; Design lays out one option per topic, and pressing Show joins the chosen list into a
 * message box. The column topic can lead on to a second box about pointers and ratios. When the
 * boxes are closed, control goes back to the grid form reached through the shared context, with
 * its cursor on the first row. That form must therefore have its grid set up before a topic is
 * shown.
 */
#include "dietary/frmResHelp.h"

#include <string>
#include <vector>

#include "dietary/PelqContext.h"
#include "dietary/ResGridLayout.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

// A std::string here, so that it can be joined with + to itself and to literals. It must stay
// above the lists: objects in one source file are initialized in the order of their definitions,
// and kCellEntries uses it while being built.
const std::string kCrLf = "\r\n";

// Joins the paragraphs with a blank line between them and none at the ends: three paragraphs get
// two separators, one gets none, and an empty list gives an empty text.
std::string Paragraphs(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (size_t i = 0; i < paragraphs.size(); ++i) text += (i ? kCrLf + kCrLf : "") + paragraphs[i];
  return text;
}

// In this and the following lists a comma ends a paragraph, while neighbouring literals without a
// comma run together into one. A dropped comma would silently merge two paragraphs.
const std::vector<std::string> kCommandButtons = {
    "Quick Save: Press this button to save the current values in the grid with returning to main menu.",
    "Resort to Alpha Order/Code Order: press this button to toggle between Alphabetic order and Code order listing "
    "of commodities.",
    "Turn Crop Group On/Off: Press this button to toggle between listing of commodities by Crop Group or without "
    "regard to Crop Group.",
    "Show RDL (Residue Distribution List): Press this button to display/edit the Residue Distribution List for use "
    "with this residue file. The list provides the index numbers that are used as pointers in the RDL pointer "
    "columns of the grid.",
    "Close (Exit): Press this button to check and close the residue data entry grid and return control to the "
    "residue file edit screen. The grid can be opened again from the residue file edit screen."};

const std::vector<std::string> kQuickBoxes = {
    "Quick Code Find: Enter an 8-digit ORV Commodity Code, then press <Enter> to find that commidity code in the "
    "current file.",
    " (If only selected commodities are shown in the current display, you cannot find a Commodity Code that is not "
    "displayed.)",
    "Quick commodity name find: Enter any part of a commodity name (case insensitive), then press <Enter> to find "
    "the next row that contains that name part.",
    "Quick RDL pointer find: Enter an RDL pointer used in the RDL pointer columns, then press <Enter> to find the "
    "next instance of that pointer in the current residue file."};

// These instructions describe behaviour coded in the grid form: the right-click in
// IncludeOrRemoveFoodforms, the copy in grdRes_DblClick and the block fill in FillSelectedBlock. A
// change to one of them needs a change here.
const std::vector<std::string> kCellEntries = {
    "Use mouse to select any white cell in the grid, click again to open edit mode, enter new value, then press "
    "<Enter>, double-click, or click on another cell or any command button to close cell.",
    "Adding/removing FOODFORMS: click anywhere on row of commodity with NFF>0 to highlight; then press right mouse "
    "button to add/remove foodforms. NFF and default residue value must both be non-zero.",
    "Copying a data entry from one cell to another (same column only): " + kCrLf +
        "Click on cell with entry to be copied; double click on cell where entry is to be copied.",
    "Changing data entry in multiple contiguous cells in same column:" + kCrLf +
        "Click on top cell with value to be copied to cells below; then drag highlight down to last cell to be "
        "changed, without moving the mouse pointer off the grid, and confirm the change when asked. Commodities "
        "and foodforms cannot be changed in the same block.",
    "You cannot change any information in the gray area of the grid."};

// The Tab and Shift+Tab moves named here are made by grdRes_KeyPress, which also wraps from the
// end of one row to the next.
const std::vector<std::string> kNavigation = {
    "Use the mouse to point and click on any cell in the white area of the grid to highlight that cell.",
    "When cell is not opened for input, use the up and down arrows, <Tab>, <Shift><Tab>, <PgUp> and <PgDn> keys to "
    "move throughout visible area of the grid.",
    "Click on the elevator bar at right of grid to move to different areas of grid when grid is larger than "
    "displayed area. Then click on any cell to highlight that cell.",
    "When the comment cell is opened, the grid automatically shifts leftward to expose the entire cell. To shift "
    "the grid back, close the cell first, then use the horizontal scroll bar at the bottom of the grid."};

// The last paragraph tells the user what OK and Cancel do, so it depends on the buttons
// cmdShow_Click gives this box. The 50 characters for a comment match kCommentLength in the
// editing code.
const std::vector<std::string> kColumnHeadings = {
    "Commodity Code: the 8-digit number assigned to this commodity by ORV.",
    "Crop Group: The Crop Group alphanumeric code for this commodity.",
    "Commodity Name: The name of the commodity to which a residue value is applied.",
    "NFF: Number of foodforms for this commodity; if NFF = 0 this commodity was not consumed in the NHANES survey.",
    "Default Residue (ppm): The residue amount (ppm) to be applied to this commodity/foodform in a PELQ Chronic "
    "analysis or in a PELQ Acute analysis if Monte Carlo simulation is not used.",
    "Adjust Factors #1/#2: These adjustment factors are used to adjust residue values to reflect concentration or "
    "reduction or other factors (1 = 100%)",
    "Comment: Information for use in documenting the source of the data for a given commodity or its foodform. (Not "
    "used in the analysis, 50 characters max.)",
    "For information on the RDL Pointer and Ratio, press OK, otherwise press Cancel."};

// Has no option of its own; it is reached by pressing OK on the column headings.
const std::vector<std::string> kPointersAndRatios = {
    "One to five Residue Distribution List (RDL) pointers and corresponding ratios can be used to determine the "
    "residue amount for a commodity, or a commodity and foodform, eaten by one individual in a PELQ Acute analysis "
    "with Monte Carlo simulation.",
    "The RDL pointer (#1, #2, etc.) references a specific residue distribution function (or RDF file) by its index "
    "number in the Residue Distribution List. During the acute analysis a random number draws a residue value from "
    "that distribution.",
    "The current Residue Distribution List can be displayed by pressing 'Show RDL.'",
    "The RDL ratio specifies the probability that the corresponding residue distribution function will be the "
    "source of the residue value for the commodity or foodform. The ratios of one commodity or foodform must sum to "
    "exactly 1.00.",
    "Note that separate random numbers are used to determine the distribution function to be used and to draw the "
    "residue value from that distribution."};

// The range of 1 to 5 and the lower limit set by the file are enforced in cmbNIndices_Click, so
// text and check must agree.
const std::vector<std::string> kMiscInfo = {
    "Max RDL Pointers: Click on the number of RDL pointers that you want displayed as columns on the grid (1-5). "
    "Value can't be less than the maximum number of pointers in the current residue file.",
    "If you only display one RDL column, the RDL ratio is assumed to be 1.0 and is not shown.",
    "If you display 4 or more sets of RDL columns, the right-most field(s) will disappear off the edge of the "
    "screen. To see them, move right with the right arrow key while no cell is open, or use the scroll bar at the "
    "bottom of the grid.",
    "Note: Closing this data-entry form by clicking x in upper right corner will cancel grid changes since the last "
    "screen update (be careful)."};

// The first count is the sum of the other two: when a block fill adds or removes a commodity,
// FillBlock moves the total and one of the two groups by the same step.
const std::vector<std::string> kFoodCounts = {
    "Note: the commodity counts are only valid after the grid has been redrawn (e.g., after changing from alphabetic "
    "sort to commodity code sort):",
    "Total Commodities: Total number of commodities with non-zero residues in the current residue file.",
    "Total w/o ff: Total number of commodities with non-zero residues that ARE NOT used with their foodforms in the "
    "current residue file.",
    "Total w/ff: Total number of commodities with non-zero residues that ARE used with their foodforms in the "
    "current residue file."};

}  // namespace

frmResHelp::frmResHelp(PelqContext& context) : ui::Form(context.host, "frmResHelp"), context_(context) {
  // The handler captures this form by address, so the form must stay where it was built. The
  // button is a member and does not outlive it.
  cmdShow.Click = [this] { cmdShow_Click(); };
}

void frmResHelp::Design() {
  SetCaption("Residue Data Entry Help");
  Move(0, 0, 4680, 4200);
  SetBorderStyle(ui::vbFixedDouble);
  SetStartUpPosition(ui::vbStartUpOwner);
  ui::Place(Frame1, "Select help topic, then press 'Show'", 240, 120, 4095, 2895);
  // The order of this table is the order on screen, from top to bottom. The ampersand marks the
  // access key; the letters C, Q, E, N, H, F and M differ from one another and from the S of Show,
  // so a new caption needs a free letter.
  const std::pair<ui::OptionButton*, const char*> options[] = {
      {&btnCommand, "&Command buttons"},       {&btnData, "'&Quick' Input boxes"}, {&btnCell, "Cell &Entries"},
      {&btnNav, "&Navigating through grid"}, {&btnCol, "Column &headings"},     {&btnCount, "&Food counts"},
      {&btnMisc, "&Misc. Info"}};
  // The seven options start at 360 and step by 360, so the last starts at 2520 and ends at 2835,
  // just inside the frame height of 2895. An eighth would end at 3195, so the frame, the button
  // and the window would have to grow.
  int32_t top = 360;
  for (const auto& [option, caption] : options) {
    option->SetCaption(caption);
    option->Move(240, top, 3615, 315);
    top += 360;
  }
  ui::Place(cmdShow, "&Show", 1680, 3240, 1215, 495);
}

void frmResHelp::cmdShow_Click() {
  // The window is hidden before the message box opens, so the text appears without the topic list
  // in front of it.
  Hide();
  const std::string title = "Residue Assignment Grid: ";
  // The options share one frame and exclude one another, so at most one branch applies. With none
  // chosen no box appears, but the grid's cursor is still reset below.
  if (btnCommand.Value()) {
    MsgBox(Paragraphs(kCommandButtons), ui::vbInformation, title + "Command buttons:");
  } else if (btnData.Value()) {
    MsgBox(Paragraphs(kQuickBoxes), ui::vbInformation, title + "'Quick' Input boxes");
  } else if (btnCell.Value()) {
    MsgBox(Paragraphs(kCellEntries), ui::vbInformation, title + "Data entry in cells");
  } else if (btnNav.Value()) {
    MsgBox(Paragraphs(kNavigation), ui::vbInformation, title + "Navigation through grid");
  } else if (btnCol.Value()) {
    // This box alone offers a choice: OK goes on to the pointers and ratios, Cancel ends the help
    // here.
    if (MsgBox(Paragraphs(kColumnHeadings), ui::vbOKCancel | ui::vbInformation, title + "Column Headings") ==
        ui::vbOK) {
      MsgBox(Paragraphs(kPointersAndRatios), ui::vbInformation, title + "RDL Pointers and Ratios");
    }
  } else if (btnCount.Value()) {
    MsgBox(Paragraphs(kFoodCounts), ui::vbInformation, title + "Commodity Counts");
  } else if (btnMisc.Value()) {
    MsgBox(Paragraphs(kMiscInfo), ui::vbInformation, title + "Misc. Info:");
  }
  // Reached after every topic, including a cancelled one. The cursor does not return to the cell
  // it was on before: it goes to the NFF column of row 1.
  ui::FlexGrid& grid = context_.gridForm.grdRes;
  grid.SetRow(1);
  grid.SetCol(kNffColumn);
  // Reduces a selected block to the single cell, so a range highlighted before the help was opened
  // is not left selected for a later fill.
  CollapseSelection(grid);
  // The focus is moved only if the grid can take it, the same guard as in FocusGrid.
  if (grid.CanTakeFocus()) grid.SetFocus();
}

}  // namespace dietary
