// The main window's three listing commands, its help boxes and About.
#include <memory>

#include "treatment/TreatmentListing.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

// Connects the listing and help menu entries and buttons to their handlers. The help handlers only
// show message boxes, with longer texts put together by Paragraphs. The three listing entries
// share ListingCommand, which reads the window's fields into the model for the time of the listing
// and then puts back both the model and the saved flag. WireListingAndHelp has to run before any
// of these controls is clicked, since it assigns their Click handlers.
const std::string kBlankLine = std::string(kCrLf) + kCrLf;

// Joins the parts with a blank line between them and none at the end: "A", "B" gives A, two line
// breaks, B. The separator goes in front of a part, and only once there is text before it, so the
// first part gets none. A caller that wants a blank line at the end adds kBlankLine itself.
std::string Paragraphs(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : kBlankLine) + part;
  return text;
}

}  // namespace

// Each handler captures this, so it may run only while the window object exists. The three listing
// entries differ only in the destination they pass on.
void frmAGXmain::WireListingAndHelp() {
  mnuScreen.Click = [this] { ListingCommand(kListingScreen); };
  mnuPrinter.Click = [this] { ListingCommand(kListingPrinter); };
  mnuSendToFile.Click = [this] { ListingCommand(kListingFileDestination); };
  mnuHelpMenu.Click = [this] {
    MsgBox(Paragraphs({"File: Use File to start a new RUD file, open an existing file, save a file, close a file, "
                       "print an annotated listing of an RUD file, or exit the RUD editor and return to main "
                       "Sorvane screen. ",
                       "Application Schedules: Brings up a form of application schedules for this chemical for use "
                       "with either self-application or prof-application schedules. The type of form is determined "
                       "by the choice of the application schedule type made for Self-application and "
                       "Prof-application on this screen.",
                       "Exposure Scenarios: Use to access and edit route-specific (inhalation, dermal, and oral) "
                       "data entry forms for contact and residue functions to be used in calculating individual "
                       "exposure amounts."}),
           ui::vbOKOnly, "Help for main menu bar.");
  };
  mnuHelpForms.Click = [this] { mnuHelpForms_Click(); };
  // The version text is read at the click, not when the handler is assigned, so the box shows its
  // value at that moment.
  mnuAbout.Click = [this] {
    MsgBox("RUD File Editor, version " + cx_.lib().g_VersionText +
               ": the editor of the treatment scenario (RUD) files that the calendar program's aggregate and "
               "cumulative exposure analyses read.",
           ui::vbInformation, "About the RUD File Editor");
  };
  cmdHelpPops.Click = [this] {
    MsgBox("Contact schedules for the age groups shown here must be included for each exposure route being modeled "
           "in this RUD file. Thus only select those age groups for which you have age-appropriate contact functions "
           "AND for which you need to perform an exposure analysis. Note that you can perform an analysis for any "
           "age group you define (e.g., 1-6 years) as long as you have contact data for all covered ages in that "
           "group in this RUD file.",
           ui::vbInformation, "Population Help");
  };
  cmdPercentHHHelp.Click = [this] {
    MsgBox(Paragraphs({"If the percent of households using the treatment modeled here is fairly consistent around "
                       "the US, select 'US Overall' and enter that single percentage (e.g., for 10% enter '10') in "
                       "the field provided.",
                       "If the percent of households varies regionally, select 'Region' and enter the percentage for "
                       "each region. "}) +
               kBlankLine,
           ui::vbInformation, "Percent of Households Treated");
  };
}

// Shows the help in two boxes: the first explains the fields, and the second, on the application
// models, follows only when the user answers Yes.
void frmAGXmain::mnuHelpForms_Click() {
  const ui::MsgBoxResult more = MsgBox(
      Paragraphs({"Chemical name: Enter the chemical name for this treatment (for reference only)",
                  "Treatment Type: Select one of these treatment types (for reference only)",
                  "Completed Exposure Routes in this file: These boxes are checked automatically after data for each "
                  "exposure route are entered into this file.",
                  "Percent of Households Treated:  The percentage of households in which this chemical treatment "
                  "will be used during the analysis year. Select (1) U.S. overall or (2) Regions, then enter "
                  "percentages in text boxes provided. Any text box left blank will be treated as 0 percent.",
                  "Populations included in this file: Check the age groups for which you will enter contact-related "
                  "distribution in this file. (You must enter data for each group checked.)",
                  "Probability of Self Application and Professional Application: For sites where this treatment is "
                  "used, estimate the percent for either one; the other is automatically calculated.",
                  std::string(45, ' ') + "(Press 'Yes' for more information)"}),
      ui::vbYesNo, "Help for forms on main RUD screen");
  if (more != ui::vbYes) return;
  MsgBox(Paragraphs({std::string(50, ' ') + "Application Schedule Types:",
                     "Regular Frequency Intervals: Applications are specified as occurring at regular intervals "
                     "(e.g., every 6 weeks) throughout the year, with equal probability in any week.",
                     "Seasonal Applications or Irregular Intervals: Allows the initial treatment to be forced to "
                     "occur at a certain time of the year and the follow-on applications to be made at irregular "
                     "intervals after the initial application.",
                     "Note: These two models are specified independently for Self-application and Prof-application "
                     "schedules. The data entry forms for the two schedule types are somewhat different; which type "
                     "you choose here determines which data entry form will be displayed under 'Application "
                     "Schedules'."}),
         ui::vbOKOnly, "Help (cont): Application models");
}

// Needs an open file. Screen and printer listings go through kListingFile, while a listing to a
// file first asks for a name; cancelling that dialog writes nothing.
void frmAGXmain::ListingCommand(int16_t destination) {
  if (cx_.state.g_TreatmentFileNamed == 0) {
    MsgBox("Can't print RUD documentation until file is opened.", ui::vbCritical, "Warning");
    return;
  }
  // A listing shows the window's fields as they are, but only shows: the
  // model and the file's changed state go back to what they were, so a
  // file opened and listed is not taken as changed.
  const auto before = std::make_unique<TreatmentModel>(cx_.model);
  // The destructor does the putting back, so it happens on each way out: a readmain error, a
  // screen or printer listing, a cancelled dialog or a finished file. The object must be created
  // before readmain runs, because that is when savedWas takes the flag's old value. It refers to
  // the snapshot in before, which is declared earlier and so is destroyed later, still there when
  // the destructor copies from it.
  struct Restore {
    TreatmentModel& model;
    const TreatmentModel& was;
    int16_t& saved;
    int16_t savedWas;
    ~Restore() {
      model = was;
      saved = savedWas;
    }
  } restore{cx_.model, *before, cx_.state.g_TreatmentSaved, cx_.state.g_TreatmentSaved};
  int16_t error = 0;
  // Brings entries not yet saved into the model, so the listing shows them too. An error ends the
  // command before anything is listed.
  readmain(1, error);
  if (error != 0) return;
  if (destination != kListingFileDestination) {
    WriteTreatmentListing(cx_, kListingFile, destination);
    return;
  }
  std::string name;
  int16_t status = 0;
  // Kind 2 asks for a .TXT name, and also asks before an existing file is overwritten. The name
  // starts empty, so the dialog suggests none.
  GetFileName(name, 2, status);
  if (status == 0) WriteTreatmentListing(cx_, name, destination);
}

}  // namespace treatment
