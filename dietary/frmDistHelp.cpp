/*
 * Shows one of four help topics in message boxes and then closes itself. The option buttons hold
 * the choice, cmdShow_Click tests them in turn, and Paragraphs joins the texts of the chosen topic
 * into one message. The form unloads at the end of that click, whatever was chosen or answered.
 */
#include "dietary/frmDistHelp.h"

#include "platform/ui/Placement.h"

#include <initializer_list>
#include <string>


namespace dietary {
namespace {

// The texts of one box, each separated from the next by an empty line.
std::string Paragraphs(std::initializer_list<const char*> texts) {
  // The separator is added only once box holds text, so "A" and "B" give "A\r\n\r\nB" with no
  // empty lines at either end. The conversion to std::string is needed because two C string
  // pointers cannot be added. An empty first text would leave the next one without a separator.
  std::string box;
  for (const char* text : texts) box += (box.empty() ? "" : "\r\n\r\n") + std::string(text);
  return box;
}

}  // namespace

frmDistHelp::frmDistHelp(ui::Host& host) : ui::Form(host, "frmDistHelp") {
  cmdShow.Click = [this] { cmdShow_Click(); };
}

void frmDistHelp::Design() {
  SetCaption("Residue distribution help");
  SetMinButton(false);
  SetMaxButton(false);
  SetBorderStyle(ui::vbFixedSingle);
  SetStartUpPosition(ui::vbStartUpOwner);
  SetWidth(4335);
  SetHeight(2985);
  // The four options have Frame1 as their parent and stand 360 apart. The last one ends at 1380 +
  // 285 = 1665, so a fifth would need a frame taller than 1815.
  ui::Place(Frame1, "Select Help topic, then press 'Show'", 120, 120, 3975, 1815);
  ui::Place(optGeneral, "&General Information", 240, 300, 3500, 285);
  ui::Place(optButtons, "&Command Buttons", 240, 660, 3500, 285);
  ui::Place(optHeadings, "Column &Headings", 240, 1020, 3500, 285);
  ui::Place(optNavigation, "Grid &Navigation", 240, 1380, 3500, 285);
  cmdShow.SetCaption("&Show");
  cmdShow.SetDefault(true);
  cmdShow.Move(1500, 2040, 1215, 375);
}

void frmDistHelp::cmdShow_Click() {
  // Hiding comes first, so the topic window is gone while the messages are read. The form itself
  // has to live on until Unload at the end, because the option buttons are still read below.
  Hide();
  if (optGeneral.Value()) {
    // Commas separate the paragraphs, while adjacent literals without a comma are joined by the
    // compiler. A dropped comma therefore merges two paragraphs without an error, and a literal
    // that continues on the next line needs its own space at the end.
    MsgBox(Paragraphs({
               "The Residue Distribution List is used to provide a list of indexed residue distribution functions "
               "specific to commodities or commodity\\foodform combinations in the residue file. Up to 500 "
               "distribution functions can be included in the list.",
               "Distribution functions can be entered into the list in a number of different formats. Click on the "
               "button labeled 'Code Defs' to see a list of acceptable distribution formats and related parameters.",
               "Any residue distribution function in the RDL can be assigned to one (or more) commodity/foodform "
               "combinations in the current residue file by entering its index number (as a pointer) into one of "
               "the five RDL pointer columns in the same row as the commodity/foodform in the residue file.",
           }),
           ui::vbInformation, "General Information for Residue Distribution List");
  } else if (optButtons.Value()) {
    // The last paragraph is the question that the Yes and No buttons answer, so it has to stay
    // last. Only Yes leads to the second box; any other answer goes straight to Unload.
    const ui::MsgBoxResult more = MsgBox(
        Paragraphs({
            "Code Defs: Defines the 7 residue distributions codes (0-6) allowed in the RDL and the 1-3 parameters "
            "associated with these codes.",
            "Compute Dist(ributions): Computes the residue value from the (currently highlighted) residue "
            "distribution function for random sampling numbers from 0 to 1 in steps of .01 and displays, saves, or "
            "displays this report.",
            "Import RDL: Reads a previously saved RDL text file (*.RDL Ascii text) from disk, replacing the current "
            "RDL with data from the imported file.",
            "Save RDL: Saves to disk the current RDL as a text file with user-specified name (*.RDL Ascii text). "
            "This file can then be imported into another residue file using the 'Import RDL' button. No change to "
            "current list.",
            "Renum(ber) pointers: Allows you to change any given pointer in the current residue file to a new "
            "pointer. (Does not change anything in the RDL file itself.) Fill in 'To' and 'From' fields displayed "
            "on first click. Click button a second time to activate changes.",
            "Do you want to see more help messages?",
        }),
        ui::vbYesNo | ui::vbQuestion, "Command Button Help Messages");
    if (more == ui::vbYes)
      MsgBox(Paragraphs({
                 "Del(ete) unused rows: Compacts the RDL by removing unused rows, updating pointers used in the "
                 "current residue file at the same time.",
                 "Print RDL: Sends the current RDL to default printer. This provides a convenient check list when "
                 "entering pointers in the residue file.",
                 "Cancel/Close: Closes RDL without checking integrity or saving changes.",
                 "Close RDL: Closes this RDL, checks integrity of each row used, and saves to temporary memory (but "
                 "not to disk until the residue file is saved).",
             }),
             ui::vbInformation, "Command Button Help Messages (continued)");
  } else if (optHeadings.Value()) {
    // The codes 0-6 named here match the rows that frmDistType leaves visible, and the limit of
    // 500 also stands in the general topic. These are plain texts, so a change to either number
    // has to be carried into each of them by hand.
    MsgBox(Paragraphs({
               "Index: Preassigned indices for rows 1-500.",
               "Distribution Type: Distribution type code (0-6) as shown in list of distribution types (press "
               "button labeled 'Code Defs').",
               "Parameters #1, #2, #3: parameters which are used to specify the distribution, as specified in the "
               "list of distribution types. (Note: Parameters are usually real numbers (e.g., 123.4567) except for "
               "distribution code 6, in which case Parameter #1 is an RDF file name and the other parameters are "
               "not used.)",
               "Comment (Documentation): Optional field for documentation of individual distributions.",
           }),
           ui::vbInformation, "Column Heading Help Messages");
  } else if (optNavigation.Value()) {
    MsgBox(Paragraphs({
               "Use the mouse to point and click on any cell in the white area of the grid to highlight that cell.",
               "While any cell is highlighted, Use <Enter>, <Shift><Enter>, and up and down arrows to move "
               "throughout visible area of the grid. You can also use the tab and <Shift><Tab> key to move forward "
               "and backward through the grid.",
               "While any cell is highlighted, you can open that cell for data input by clicking once on that cell, "
               "pressing the space bar, or pressing an alphanumeric character key (which deletes the current entry "
               "and starts a new entry). When data entry in the cell is complete, double click on that cell to "
               "close it, or press the <Enter> key.",
               "You cannot use the tab or right and left arrow keys to move from cell to cell while a cell is open.",
               "You cannot change the index numbers in the left-most (grey) column.",
           }),
           ui::vbInformation, "Navigation through grid");
  }
  // Reached from each branch, and also when no option is set, in which case the click closes the
  // window without a message. Reading another topic means opening the window again.
  Unload();
}

}  // namespace dietary
