// The four Help buttons of the route scenario window.
#include "treatment/VarnelContext.h"
#include "treatment/frmContact.h"

namespace treatment {
namespace {

// Wires the four Help buttons to message texts; the handlers change no form or model data.
// Paragraphs joins text blocks with kBreak, LibraryCommands builds the part shared by the two
// library buttons, and TwoBoxes shows a first box with Yes and No and a second one after Yes. The
// contact library button also reads the window's caption to choose its second text, while the
// residue library button gets by with a single box.
const std::string kBreak = std::string(kCrLf) + kCrLf;
// Goes last in a first text, since it tells the user what Yes and No do in TwoBoxes; a text shown
// in a box with just an OK button has to do without it.
const char* const kMore = "      Press 'Yes' for more info, 'No' to exit help";

// The paragraphs joined by empty lines.
std::string Paragraphs(std::initializer_list<std::string> parts) {
  std::string text;
  // The break goes in front of a part once text holds something, so the result has none at either
  // end: parts A, B, C give A, break, B, break, C.
  for (const std::string& p : parts) text += (text.empty() ? "" : kBreak) + p;
  return text;
}

// A first box with Yes and No, and on Yes the second box.
void TwoBoxes(ui::Form& form, const std::string& title, const std::string& first, const std::string& second) {
  // No, like any answer other than vbYes, ends the help here. The style combines the button set
  // and the icon by bitwise or, and the same title heads both boxes.
  if (form.MsgBox(first, ui::vbYesNo | ui::vbInformation, title) != ui::vbYes) return;
  form.MsgBox(second, ui::vbOKOnly | ui::vbInformation, title);
}

// Takes the library kind in lower case, as it lands in the middle of sentences: "contact" gives
// "with a blank contact library file". Both library buttons call this, so a change of wording here
// shows up in both helps.
std::string LibraryCommands(const char* kind) {
  // The std::string copy lets + join the kind to the literals; adding a const char* to a literal
  // would not compile.
  const std::string k = kind;
  return Paragraphs({"Create New Library: opens the Sorvane Library editor with a blank " + k +
                         " library file, allowing you to create a new library. This file will be imported into this "
                         "grid when the Library Editor is closed.",
                     "Edit Current Library: opens the Sorvane Library editor with the current " + k +
                         " library file displayed for editing. This file will be imported into this grid when the "
                         "Library Editor is closed.",
                     "Load Existing Library: allows you to import a previously created and saved " + k +
                         " library into this file. This will replace the existing library, if any."});
}

}  // namespace

// The texts are built when a button is pressed, not when it is wired, so a window caption set
// after this call still counts.
void frmContact::WireHelp() {
  cmdHelpContactIndex.Click = [this] {
    // kMore is passed as the last paragraph, so the Yes/No question closes the first box. The
    // right-click described in the second text is handled by the MouseDown handler that
    // WireDisplay sets on grdConPtr.
    TwoBoxes(*this, "Contact Index Assignments",
             Paragraphs({"Contact Indices, which refer to the indexed contact distributions in the contact library "
                         "shown on the left side of the screen, are entered here for labeled age groups (those "
                         "checked on the main RUD file screen). ",
                         "If the 'All Week' radio button is selected, then the contact distributions assigned are "
                         "appropriate for all days of the week.",
                         "If the 'By Weekday/weekend' radio button is selected, then one set of contact distributions "
                         "is assigned to weekdays and another set assigned to weekends. You can toggle between the "
                         "two inputs grids.",
                         "If the contact function assignments are appropriate for the entire year, then enter '52' in "
                         "the first cell under the first column labeled 'thru week'; if different contact functions "
                         "are appropriate at different times of the year, then enter the last week for each period "
                         "at the top of successive columns (in accending order to 52) and enter the corresponding "
                         "contact indices below for each labeled age group.",
                         kMore}),
             "Note: For QA purposes you can display the parameters of any contact distribution selected by "
             "right-clicking on the cell in which the contact index is designated (cell must be highlighted, but not "
             "opened).");
  };
  cmdHelpContactLib.Click = [this] {
    // The caption decides which route's note is shown. The search is case-sensitive and tries
    // "Inhal" before "Dermal", so rewording the window caption can change the help; a caption with
    // neither word leaves second empty.
    const std::string& caption = Caption();
    std::string second;
    if (caption.find("Inhal") != std::string::npos)
      second =
          "Check 'Contact Amount based on ratio of average breathing rate to resting breathing rate' if the contact "
          "function library used here generates contact distributions for periods of activity during contact which "
          "are normalized to an individual's resting breathing rate. Do not check if this library generates actual "
          "breathing rates during this period. When normalized breathing rates are used, each individuals resting "
          "rate is calculated based on age and body weight; then the actual breathing rate for that individual is "
          "computed as the product of the resting rate and this ratio.";
    else if (caption.find("Dermal") != std::string::npos)
      second =
          "Check 'Contact normalized to percent of body surface area' if the contact function library used here "
          "generates contact distributions in terms of percent of body surface area contacting the treated area. In "
          "this case, Sorvane will calculate the body surface area of each individual based on sex, height and "
          "weight, then multiply the bsa by the percent of bsa to generate an estimate of the cm2 of body surface "
          "area affected. Do not check this box if the contact library generates the actual body surface area "
          "affected (cm2).";
    // LibraryCommands has already joined its own paragraphs, so the break before kMore is added by
    // hand here.
    TwoBoxes(*this, "Contact Library Help", LibraryCommands("contact") + kBreak + kMore, second);
  };
  cmdHelpResidueIndex.Click = [this] {
    // A single line break, unlike kBreak, keeps the lines under "For each Scenario:" together as
    // one paragraph, while Paragraphs puts empty lines between its parts.
    const std::string line = kCrLf;
    TwoBoxes(*this, "Residue Index Assignments - Scenarios",
             Paragraphs({"One or more Residue Index Assignment Scenarios can be created here, with each scenario "
                         "assigned to one or more applications schedules in this RUD file. Use the Self-App and "
                         "Prof-App checkboxes to g_Assign the current scenario to the appropriate application "
                         "schedule(s). ",
                         "Creating different Scenarios allows for assigning different levels of residues and their "
                         "persistence to different application scedules. For example, if only 1 application is made "
                         "per year the application rate might be higher than if 4 applications are made per year. Or "
                         "two application schedules might be the same, but they might have different residue "
                         "distributions assigned to them. ",
                         "For each Scenario:" + line +
                             "Max period of residue persistance (up to 365 days). Note that no exposure will be "
                             "calculated for the corresponding application after this period." +
                             line +
                             "Applicator exposure (only if adults are included): Index pointing to corresponding "
                             "distribution in the residue library at left.",
                         kMore}),
             Paragraphs({"Post-application residue assignments: Choose between use of mathematical degradation "
                         "functions or residue distribution indices for specific user-defined days after "
                         "application. For both degradation models, enter the residue index from residue library for "
                         "the day of application. Enter the code for the degradation model and corresponding "
                         "parameter (see codes below data grid on screen), or additional residue indices for specific "
                         "sets of days after application (you specify the last day for use of each distribution (in "
                         "first row) and the index of the corresponding distribution from the residue library.)",
                         "Note: For QA purposes you can display the parameters of the residue distribution selected "
                         "for the day of application (or post-application day) by right-clicking on the cell in "
                         "which the residue index is designated (cell must be highlighted, but not opened)."}));
  };
  cmdHelpResidueLib.Click = [this] {
    // LibraryCommands is the whole text here, without kMore, because this box has just an OK
    // button and no second box follows it.
    MsgBox(LibraryCommands("residue"), ui::vbOKOnly | ui::vbInformation, "Residue Library Help");
  };
}

}  // namespace treatment
