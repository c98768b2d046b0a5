/*
 * Runs the main window of the chronic module, from start-up through opening and closing a residue
 * file to exit. The constructor ties the controls to their handlers, Design places them, and
 * Form_Load reads the installation's files and builds the population boxes from them. Opening a
 * residue file fills the run and residue data in the shared context, copies them to the window and
 * enables the analysis menus; closing it takes the window back to its waiting state. The flag
 * g_ResidueFileOpen in the context lets one file be open at a time.
 */
#include "chronic/frmChronic.h"

#include <vector>

#include "chronic/ChronicContext.h"
#include "chronic/ChronicResidueFile.h"
#include "chronic/ChronicTables.h"
#include "common/MissingFilePrompt.h"
#include "common/ProgramFolder.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Placement.h"

namespace chronic {

namespace {

const char* const kCrLf = "\r\n";
const char* const kHelpTitle = "PELQ-VIVU Chronic Module -- Help";
// Added as the closing paragraph of each help box that has another one after it.
const char* const kMoreHelp = "                        Do you want to see more help messages?";

// Each inner list is one message box and each string in it a paragraph. mnuHelp_Click takes the
// number of boxes from this table, so a box can be added here without changing the code there.
const std::vector<std::vector<const char*>> kHelpBoxes = {
    {"To start, click on 'File', 'Open Residue File' in the top menu bar; then select the residue file type you wish "
     "to use in the chronic analysis. You must close one residue file before you can open another.",
     "The current path to the residue files is retrieved from the PELQ set up file; the path can be changed in the "
     "residue file dialog box.",
     "After the file is open, specify the toxicology endpoint(s) to be used (with value desired), and whether or not "
     "to use the second adjustement factor in the residue file for each food/foodform. ",
     "Click on 'Run Analysis-Chronic Analysis' to compute the chronic analysis for all subpopulations "
     "(subpopulations checked on the right side of the screen only apply to commodity analyses). Then click on "
     "'Show Last Chronic Rpt' to display the report to screen."},
    {"For a Commodity Contribution analysis for specific subpopulations, click on the 'Complete' and/or 'Critical' "
     "task boxes as needed; then select the subpopulations to be included in this analysis. Click on 'Run "
     "Analysis-Commodity Analysis' on the main menu. Then press 'Show Last Commodity Rpt' to view report.",
     "If you click on 'Critical Commodity Contribution Analysis' you must also select the minimum contribution at "
     "the food/foodform and crop group levels to be reported (these text boxes are only visible when the critical "
     "option is acivated).",
     "If you click on 'Save Reports to File' you must specify a filename (w/o extension). The reports generated will "
     "be saved to that file name in the same folder (directory) that the residue file is read from. (Extensions are "
     "automatically assigned: CH1 for residue file listings, CH8 for Chronic Analysis Report; CC8 for Commodity "
     "Contribution Report)"},
    {"Click on the toxicology endpoints to be used in the analysis; designated endpoints must have non-zero values. "
     "You can use both NOEL and RfD or NOEL and PAD, but you cannot use both RfD and PAD in the same analysis. Q* "
     "must always be used alone.",
     "You can always View/Print/Save-to-disk the last Chronic Analysis or Commodity Contribution report generated "
     "(even from a previous session) by clicking on the corresponding button at the bottom of the screen.",
     "The 'Run Comment' box at the bottom left allows you to modify any comment retrieved from the residue file or "
     "add a new comment. This comment is included in all report headers.",
     "Click on 'File-Exit' to terminate this program and return to the main PELQ program."},
};

// The separator goes in only once there is text before it, so the result neither starts nor ends
// with an empty line: "A" and "B" give A, two line ends, B.
std::string Paragraphs(const std::vector<const char*>& paragraphs) {
  std::string text;
  for (const char* paragraph : paragraphs) text += (text.empty() ? "" : std::string(kCrLf) + kCrLf) + paragraph;
  return text;
}

// The prefix ends inside an open bracket, which StartUp closes after the version and database
// texts. For an unknown flag the result is null, and StartUp then leaves the caption that Design
// set.
const char* CaptionPrefix(int16_t dataSetFlag) {
  switch (dataSetFlag) {
    case 0: return "Pelq-VIVU Chronic Analysis for CSFII 1994-96, 1998 (ver. ";
    case 1: return "Pelq-VIVU Chronic Analysis NHANES 1999-2006 1-day analysis (ver. ";
    case 2: return "Pelq-VIVU Chronic Analysis NHANES 2003-2008 2-day analysis (ver. ";
    default: return nullptr;
  }
}

// Each text is a description and its patterns, parted by a bar as the file dialog expects. For an
// unknown flag the result is null, and the dialog's filter is then left as it is.
const char* ResidueFilter(int16_t dataSetFlag) {
  switch (dataSetFlag) {
    case 0: return "Residue files (*.R98)|*.R98;*.r98";
    case 1: return "Residue files (*.R1D)|*.R1D;*.r1d";
    case 2: return "Residue files (*.R08)|*.R08;*.r08";
    default: return nullptr;
  }
}

// The file name the residue frame shows: without its folder (and anything
// up to a colon), and cut to its last 47 characters after "..." when it is
// longer than 50.
std::string DisplayName(const std::string& path) {
  std::string name = files::FilePart(path);
  if (const size_t colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
  // The tail is kept because it holds the extension. A name of 60 characters loses its first 13
  // and comes out at 3 + 47 = 50; one of exactly 50 is shown whole.
  if (name.size() > 50) name = "..." + name.substr(name.size() - 47);
  return name;
}

}  // namespace

// The handlers hold a pointer to this form, so it must stay in place for as long as its controls
// can raise events. Both analysis commands go through checkstart, which gets 1 for the chronic
// analysis and 2 for the commodity analysis.
frmChronic::frmChronic(ChronicContext& context) : ui::Form(context.host, "frmChronic"), context_(context) {
  mnuOpenRes.Click = [this] { mnuOpenRes_Click(); };
  mnuClose.Click = [this] { mnuClose_Click(); };
  mnuExit.Click = [this] { ExitProgram(); };
  mnuStart.Click = [this] { checkstart(1); };
  mnuCommodity.Click = [this] { checkstart(2); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  chkMOE1.Click = [this] { chkMOE1_Click(); };
  chkMOE2.Click = [this] { chkMOE2_Click(); };
  chkMOE3.Click = [this] { chkMOE3_Click(); };
  chkMOE4.Click = [this] { chkMOE4_Click(); };
  chkComplete.Click = [this] { chkComplete_Click(); };
  chkCritical.Click = [this] { chkCritical_Click(); };
  chkSaveRpt.Click = [this] { chkSaveRpt_Click(); };
  txtMOE1.LostFocus = [this] { CheckValueBox(txtMOE1, "Invalid NOEL value."); };
  txtMOE2.LostFocus = [this] { CheckValueBox(txtMOE2, "Invalid RfD value."); };
  txtMOE3.LostFocus = [this] { CheckValueBox(txtMOE3, "Invalid Q* value."); };
  // The value is checked on Enter as well as on leaving the box, because Enter need not move the
  // focus. The report name box below follows the same rule.
  txtMOE1.KeyPress = [this](int16_t& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) CheckValueBox(txtMOE1, "Invalid NOEL value.");
  };
  txtMOE2.KeyPress = [this](int16_t& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) CheckValueBox(txtMOE2, "Invalid RfD value.");
  };
  txtRptFile.LostFocus = [this] { CheckReportName(); };
  txtRptFile.KeyPress = [this](int16_t& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) CheckReportName();
  };
  cmdClear.Click = [this] { cmdClear_Click(); };
  cmdPAD.Click = [this] { cmdPAD_Click(); };
  cmdPrintResFl.Click = [this] { cmdPrintResFl_Click(); };
  cmdPrintChronicAnalysis.Click = [this] { cmdPrintChronicAnalysis_Click(); };
  cmdCommodity.Click = [this] { cmdCommodity_Click(); };
}

// Sets captions, places and the first visibility without using any installation data, so it holds
// only what is the same for all data sets. Positions are in twips, and those of controls within a
// frame count from the frame's corner.
void frmChronic::Design() {
  SetCaption("Pelq-VIVU Chronic Analysis for CSFII 1994-96, 1998");
  SetWidth(14040);
  SetHeight(8310);
  SetStartUpPosition(ui::vbStartUpScreen);

  fraResFile.SetCaption("Residue File:");
  fraResFile.SetVisible(false);
  fraResFile.Move(120, 120, 6735, 1695);
  const struct {
    ui::Label* label;
    const char* caption;
    ui::Label* value;
  } fileRows[] = {{&lblResfl1, "Residue File:", &lblResfl2},
                  {&lblDate1, "Date last saved:", &lblDate2},
                  {&lblChemName, "Chemical Name:", &lblChemName2},
                  {&lblWorkingFile, "Working Folder:", &lblDefault}};
  // The four rows start at 300, 630, 960 and 1290; the last ends at 1545, inside the frame's
  // height of 1695.
  int32_t top = 300;
  for (const auto& row : fileRows) {
    row.label->SetCaption(row.caption);
    row.label->Move(120, top, 1455, 255);
    row.value->Move(1680, top, 4935, 255);
    top += 330;
  }
  // This prompt takes the same area of the window as fraResFile, so the two are shown in turn: the
  // prompt while no residue file is open, the frame while one is.
  lblStart.SetCaption("  Start by opening a residue file.  ");
  lblStart.SetFontSize(12);
  lblStart.SetFontBold(true);
  lblStart.Move(1080, 720, 4575, 375);

  ui::Place(frmParam, "Analysis Parameters:", 120, 1920, 6735, 5055);
  ui::Place(chkSecondAdj, "Use second adjustment factor", 240, 300, 3735, 255);
  ui::Place(lblTox0, "Toxicology endpoints (chronic):", 240, 720, 3000, 255);
  ui::Place(Label1, "Use:", 240, 1020, 495, 255);
  ui::Place(Label2, "Value:", 2160, 1020, 735, 255);
  const struct {
    ui::CheckBox* check;
    ui::Label* label;
    const char* caption;
  } endpointRows[] = {{&chkMOE1, &lblTox1, "NOEL"}, {&chkMOE2, &lblTox2, "RfD"}, {&chkMOE3, &lblTox3, "Q*"},
                      {&chkMOE4, &lblTox4, "PAD"}};
  // Rows start at 1320, 1680, 2040 and 2400. The value boxes are 60 taller than the check boxes
  // and so start 30 higher, at 1290, 1650 and 2010, which puts both on one centre line; a changed
  // row step must be carried over to them and to the PAD button.
  top = 1320;
  for (const auto& row : endpointRows) {
    row.check->Move(360, top, 255, 255);
    row.label->SetCaption(row.caption);
    row.label->Move(720, top, 1215, 255);
    top += 360;
  }
  txtMOE1.Move(2160, 1290, 1335, 315);
  txtMOE2.Move(2160, 1650, 1335, 315);
  txtMOE2.SetText(" ");
  txtMOE3.Move(2160, 2010, 1335, 315);
  ui::Place(lblUnits, "mg/kg bw/day", 3600, 1320, 1335, 255);
  ui::Place(lblUnits2, "mg/kg bw/day", 3600, 1680, 1335, 255);
  cmdPAD.SetCaption("Edit &PADs");
  cmdPAD.SetVisible(false);
  cmdPAD.Move(2160, 2340, 1335, 375);
  ui::Place(chkSaveRpt, "Save Reports to File", 240, 2940, 2535, 255);
  lblRptFile.SetCaption("Report File Name (w/o extension)");
  lblRptFile.SetVisible(false);
  lblRptFile.Move(240, 3300, 2895, 255);
  txtRptFile.SetVisible(false);
  txtRptFile.Move(3240, 3270, 3255, 315);
  ui::Place(lblComment, "Run Comment:", 240, 3720, 1335, 255);
  txtComment.SetMultiLine(true);
  txtComment.SetText(" ");
  txtComment.Move(240, 3960, 6255, 915);

  ui::Place(Frame1, "Commodity Analysis", 7080, 120, 6735, 1935);
  ui::Place(chkComplete, "Complete Commodity Contribution Analysis", 240, 300, 5000, 255);
  ui::Place(chkCritical, "Critical Commodity Contribution Analysis", 240, 600, 5000, 255);
  ui::Place(lblCrit1, "Critical value for Foods/Foodforms", 720, 1020, 3255, 255);
  txtCrit1.Move(4080, 990, 855, 315);
  ui::Place(lblCrit2, "Critical value for Crop Groups", 720, 1440, 3255, 255);
  txtCrit2.Move(4080, 1410, 855, 315);
  lblCrit3.SetCaption("% of total exposure (.1 to 99)");
  lblCrit3.SetWordWrap(true);
  lblCrit3.Move(5280, 1080, 1395, 495);
  // The three lines form a bracket that joins both critical value boxes to their common unit text:
  // two short lines start at the boxes' right edge, 4080 + 855 = 4935, and a vertical one at 5160
  // links them.
  lineCrit1.SetX1(4935);
  lineCrit1.SetY1(1140);
  lineCrit1.SetX2(5160);
  lineCrit1.SetY2(1140);
  lineCrit2.SetX1(4935);
  lineCrit2.SetY1(1560);
  lineCrit2.SetX2(5160);
  lineCrit2.SetY2(1560);
  lineCrit3.SetX1(5160);
  lineCrit3.SetY1(1140);
  lineCrit3.SetX2(5160);
  lineCrit3.SetY2(1560);

  ui::Place(frmSubPop, "Standard Subpopulations for Commodity Analysis", 7080, 2160, 6735, 4815);
  // Only the first box of the array is placed here. CreatePopulationBoxes gives it the name from
  // the support file and lines up the other boxes by its left edge.
  ui::Place(chkStandard(0), " U.S Population", 240, 360, 2955, 255);

  ui::Place(cmdClear, "&Clear Form", 240, 7080, 1815, 375);
  cmdPrintResFl.SetCaption("Show &Res File");
  cmdPrintResFl.SetVisible(false);
  cmdPrintResFl.Move(2400, 7080, 1815, 375);
  ui::Place(cmdPrintChronicAnalysis, "Show Last C&hronic Rpt", 4560, 7080, 2295, 375);
  ui::Place(cmdCommodity, "Show Last Co&mmodity Rpt", 7080, 7080, 2295, 375);
  lblPrinterMsg.SetCaption(
      "  If printer error message is displayed with              'parameter is incorrect' the printer is probably "
      "      off line.    Please correct and try again.              Ignore 'Report sent to printer' message.    "
      "       ");
  lblPrinterMsg.SetWordWrap(true);
  lblPrinterMsg.SetVisible(false);
  // Its four lines beside the button row.
  lblPrinterMsg.Move(9600, 6990, 4215, 810);

  mnuFile.SetCaption("&File");
  mnuOpenRes.SetCaption("&Open Residue File...");
  mnuClose.SetCaption("&Close Residue File");
  mnuExit.SetCaption("E&xit");
  mnuRunAnalysis.SetCaption("Run &Analysis");
  mnuStart.SetCaption("&Chronic Analysis");
  mnuCommodity.SetCaption("Co&mmodity Analysis");
  mnuHelpMenu.SetCaption("&Help");
  mnuHelp.SetCaption("&Chronic Help");
}

// ------------------------------------------------------------ start-up

void frmChronic::Form_Load() {
  ChronicContext& c = context_;
  const ui::ProgramVersion v = host().Version();
  // Minor and revision are joined without a point: 3, 2 and 14 give "3.214".
  c.startUp.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  LocateProgramFolder();
  c.startUp.g_ProgramFolder = common::CurrentProgramFolder(host());
  StartUp();
  (void)ReadChronicSetupFile(c);  // read and checked at start-up
  lblDefault.SetCaption(c.setup.g_ResidueFolder);
  common::SetPadRows(c.support.g_DataSetFlag, c.pad);
  // One entry more than there are populations, which leaves room to number them from 1, as the
  // population names are.
  c.pad.g_PadValue.assign(static_cast<size_t>(c.support.g_NStdPopulations) + 1, 0.0f);
  CreatePopulationBoxes();
  // Both analyses stay disabled until mnuOpenRes_Click has read a residue file without error.
  mnuStart.SetEnabled(false);
  mnuCommodity.SetEnabled(false);
  frmSubPop.SetVisible(false);
  ShowCriticalFields(false);
  c.residue.g_ResidueFileName.clear();
  CheckedStartUpRead(ReadFoodAttributes(c));
}

void frmChronic::LocateProgramFolder() {
  // The qualified name reaches the shared routine; a plain one would call this method again.
  common::LocateProgramFolder(
      *this, {std::string("Can't find file ") + common::kSupportFileName +
                  " in default directory. Enter directory location of ZEVURUDU or press cancel to end.",
              "c:\\PELQ\\", "Please include drive with PELQ directory path (e.g., d:\\PELQ)", ui::vbExclamation});
}

void frmChronic::StopAtStart(const std::string& text, int style, const std::string& title) {
  MsgBox(text, style, title);
  End();
}

// A damaged names file or master list ends the program, naming the file.
void frmChronic::CheckedStartUpRead(const files::Status& status) {
  if (!status.ok())
    StopAtStart("The installation data are damaged: " + status.message() + ".   Can't continue.", ui::vbCritical,
                "Fatal error!");
}

// The support file comes first because it gives the data set flag, which the caption depends on,
// and the database version shown in it. A problem there ends the program with the message that
// came back.
void frmChronic::StartUp() {
  ChronicContext& c = context_;
  if (const std::optional<StartUpMessage> stop = ReadChronicSupportFile(c))
    StopAtStart(stop->text, stop->style, stop->title);
  if (const char* prefix = CaptionPrefix(c.support.g_DataSetFlag))
    SetCaption(prefix + c.startUp.g_VersionText + ", " + c.support.g_DataBaseVersionId + ") ");
  CheckedStartUpRead(ReadCodeTables(c));
  FillPopulationColumns(c);
}

// Names are numbered from 1 and boxes from 0, so box i shows names[i + 1]. Without any populations
// the first box keeps the caption from Design and no others are made.
void frmChronic::CreatePopulationBoxes() {
  const std::vector<std::string>& names = context_.support.g_StdPopulationName;
  const int p = context_.support.g_NStdPopulations;
  if (p >= 1) chkStandard(0).SetCaption(names[1]);
  const int32_t left = chkStandard(0).Left();
  const int16_t tabIndex = chkStandard(0).TabIndex();
  for (int16_t i = 1; i < p; ++i) {
    chkStandard.Load(i);
    ui::CheckBox& box = chkStandard(i);
    box.SetCaption(names[static_cast<size_t>(i) + 1]);
    // Tab numbers run on from the first box, so the Tab key goes through the boxes in population
    // order.
    box.SetTabIndex(static_cast<int16_t>(tabIndex + i));
    // Sixteen boxes a column; the second column stands 3000 twips right.
    if (i <= 15) {
      // Box 15 stands at 360 + 280 x 15 = 4560 and ends at 4815, the full height of the frame, if
      // it is as tall as the first; box 16 therefore starts again at 360 in the second column.
      box.Move(left, 360 + 280 * i, box.Width(), box.Height());
    } else {
      box.Move(left + 3000, 360 + 280 * (i - 16), box.Width(), box.Height());
    }
    // Shown only now that its caption and place are set, so that it does not appear on top of the
    // first box.
    box.SetVisible(true);
  }
}

// ------------------------------------------------------------ exit

void frmChronic::ExitProgram() {
  // Unloading this form can raise Form_QueryUnload, which calls this method again. The flag is set
  // before anything is unloaded, so such a nested call returns at once and the shutdown runs only
  // once.
  if (exiting_) return;
  exiting_ = true;
  context_.reportForm.Unload();
  context_.spdForm.Unload();
  Unload();
  End();
}

// Closing the window takes the same way out as the Exit command, so the other forms are unloaded
// too. Cancel is left as it came, and the close is not refused here.
void frmChronic::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) { ExitProgram(); }

void frmChronic::Form_Terminate() { ExitProgram(); }

// ------------------------------------------------------------ help

void frmChronic::mnuHelp_Click() {
  for (size_t box = 0; box < kHelpBoxes.size(); ++box) {
    const bool last = box + 1 == kHelpBoxes.size();
    // A copy, because the question is added to it and the table itself is constant.
    std::vector<const char*> paragraphs = kHelpBoxes[box];
    if (!last) paragraphs.push_back(kMoreHelp);
    const ui::MsgBoxResult answer =
        MsgBox(Paragraphs(paragraphs), ui::vbInformation | (last ? ui::vbOKOnly : ui::vbYesNo), kHelpTitle);
    if (answer == ui::vbNo) return;
  }
}

// ------------------------------------------------------------ residue file

void frmChronic::mnuOpenRes_Click() {
  if (context_.residue.g_ResidueFileOpen == 1) {
    MsgBox("Can't open new residue file before you close the current residue file.", ui::vbInformation, "Warning");
    return;
  }
  int16_t status = 0;
  OpenChronicResidueFile(status);
  if (status != 0) return;
  cmdPrintChronicAnalysis.SetVisible(true);
  cmdPrintResFl.SetVisible(true);
  mnuStart.SetEnabled(true);
  // The commodity analysis also needs a task, so it is enabled only if the complete or the
  // critical analysis is already ticked.
  mnuCommodity.SetEnabled(chkComplete.Value() == ui::vbChecked || chkCritical.Value() == ui::vbChecked);
  lblStart.SetVisible(false);
  chkSaveRpt.SetVisible(true);
  // Saving is switched off and the report name cleared for each file opened, so a name entered for
  // the previous residue file is not carried over to this one.
  chkSaveRpt.SetValue(ui::vbUnchecked);
  txtRptFile.SetText("");
}

// Asks until an existing file is chosen or the user gives up, then reads it. Giving up in the
// dialog or at the missing-file message sets status to 1; otherwise status is what the read
// reports. The open flag is cleared first and set again only in ShowOpenResidueFile, so a failed
// read leaves no file marked as open.
void frmChronic::OpenChronicResidueFile(int16_t& status) {
  ChronicContext& c = context_;
  c.residue.g_ResidueFileOpen = 0;
  for (;;) {
    if (const char* filter = ResidueFilter(c.support.g_DataSetFlag)) CommonDialog1.SetFilter(filter);
    // The last name is offered again, so after a missing file the user can correct it without
    // typing it anew.
    CommonDialog1.SetFileName(c.residue.g_ResidueFileName);
    CommonDialog1.SetInitDir(c.setup.g_ResidueFolder);
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    // The file dialog can change the current folder, so it is put back before the choice is looked
    // at, on a cancel as well.
    c.RestoreProgramFolder();
    if (!chosen) {
      status = 1;
      return;
    }
    c.residue.g_ResidueFileName = CommonDialog1.FileName();
    if (files::FileExists(c.residue.g_ResidueFileName)) break;
    const ui::MsgBoxResult answer =
        MsgBox(common::MissingFilePrompt(c.residue.g_ResidueFileName), ui::vbOKCancel | ui::vbInformation, "Path Error");
    if (answer == ui::vbCancel) {
      status = 1;
      return;
    }
  }
  const ChronicResidueReadOutcome outcome = ReadChronicResidueFile(c);
  // Notices are shown before the status is tested, because a read that failed can have some as
  // well as one that succeeded.
  for (const ChronicNotice& notice : outcome.notices) MsgBox(notice.text, notice.style, notice.title);
  status = outcome.status;
  if (status != 0) return;
  ShowOpenResidueFile();
}

// Relies on a finished read: the name, chemical, comment and endpoint values must already be in
// the context. Their text boxes are overwritten, so entries left from an earlier file are lost.
void frmChronic::ShowOpenResidueFile() {
  ChronicContext& c = context_;
  fraResFile.SetVisible(true);
  lblResfl1.SetVisible(true);
  lblResfl1.SetCaption("Residue file:");
  lblDate1.SetVisible(true);
  lblChemName.SetVisible(true);
  lblResfl2.SetCaption(DisplayName(c.residue.g_ResidueFileName));
  lblDate2.SetCaption(files::FileGeneralDateTime(c.residue.g_ResidueFileName));
  lblChemName2.SetCaption(c.residue.g_ChemicalName);
  txtComment.SetText(c.run.g_RunComment);
  frmParam.SetCaption("Chronic Analysis Parameters");
  txtMOE1.SetText(numtext::PlainText(c.run.g_ChronicNoel));
  txtMOE2.SetText(numtext::PlainText(c.run.g_ChronicRfD));
  txtMOE3.SetText(numtext::PlainText(c.run.g_QStar));
  c.residue.g_ResidueFileOpen = 1;
  const std::string folder = files::FolderPart(c.residue.g_ResidueFileName);
  // The next open dialog then starts in this file's folder. A name without a folder part keeps the
  // folder used so far.
  if (!folder.empty()) c.setup.g_ResidueFolder = folder;
  lblDefault.SetCaption(c.setup.g_ResidueFolder);
}

// Clears the file's name and its texts and disables both analyses. The residue folder is kept, so
// the next dialog starts there; the endpoint boxes keep their values until ShowOpenResidueFile
// overwrites them. The buttons for the last reports are not hidden, since those reports can be
// viewed without an open file.
void frmChronic::mnuClose_Click() {
  ChronicContext& c = context_;
  fraResFile.SetVisible(false);
  c.residue.g_ResidueFileOpen = 0;
  // Without this the next open dialog would offer the closed file's name.
  c.residue.g_ResidueFileName.clear();
  lblResfl2.SetCaption("");
  lblDate2.SetCaption("");
  lblChemName2.SetCaption("");
  lblStart.SetVisible(true);
  cmdPrintResFl.SetVisible(false);
  txtComment.SetText("");
  chkSaveRpt.SetVisible(false);
  txtRptFile.SetVisible(false);
  lblRptFile.SetVisible(false);
  mnuStart.SetEnabled(false);
  mnuCommodity.SetEnabled(false);
}

}  // namespace chronic
