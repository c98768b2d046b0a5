// The main window's File and Help menus and Clear Form: opening a residue
// or a batch file and what the window shows for each, closing it, the
// batch file editor, and the set-up of a run's distribution files and of a
// batch's entries.
#include <algorithm>

#include "acute/AcuteContext.h"
#include "acute/AcuteFileCommands.h"
#include "acute/AcuteRdfReading.h"
#include "acute/AcuteStartUp.h"
#include "acute/inputs/AcuteSupport.h"
#include "acute/inputs/CumulativeChemicals.h"
#include "acute/frmAcute.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"

namespace acute {
namespace {

// Opens, shows and closes the input behind the main window and keeps its controls in step with
// what is loaded. The flags g_FileOpen, g_BatchRun and g_RunInProgress decide which commands may
// act, and both open commands pass through MayOpen first. The residue tables in the context hold
// one file at a time, so a batch opening reads its entries in turn and copies what a later launch
// needs into batchEntries. Distribution files are left to setuprdfs, which a launch calls to write
// the value file and settle CumulativeRdfs. CloseOpenFile undoes an opening, from the menu or
// after a failed set-up.
constexpr const char* kParagraph = "\r\n\r\n";

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

}  // namespace

// Moves the focus to chkBW so that the box being edited loses it, then lets pending events run, so
// that the box's own check can finish before the caller goes on.
void frmAcute::LeaveEditedBox() {
  FocusIfPossible(chkBW);
  DoEvents();
}

// Refuses without a message during a run. With a file open, the message names the kind asked for
// and the kind now open, the latter taken from g_BatchRun: "Can't open new batch file before you
// close the current residue file."
bool frmAcute::MayOpen(const char* kind) {
  const AcuteRunOptions& o = context_.options;
  if (o.g_RunInProgress != 0) return false;
  if (o.g_FileOpen != 1) return true;
  MsgBox(std::string("Can't open new ") + kind + " file before you close the current " +
             (o.g_BatchRun != 0 ? "batch" : "residue") + " file.",
         ui::vbInformation, "Warning");
  return false;
}

void frmAcute::mnuOpenRes_Click() {
  if (!MayOpen("residue")) return;
  AcuteRunOptions& o = context_.options;
  o.g_StatusWord = 4;
  // Cleared before the opening, because MayOpen, setuprdfs and Launch all read this flag to tell a
  // single residue file from a batch.
  o.g_BatchRun = 0;
  LocateSetupFile(context_);
  lblDefault.SetCaption(context_.setup.g_ResidueFolder);
  int16_t failure = 0;
  OpenAcuteResidueFile(context_, o.g_StatusWord, failure);
  // A failed opening returns before the buttons and boxes below are touched, so they stay as they
  // were for the state without a file.
  if (failure != 0) return;
  // A redo of the CEC step belongs to the last run, not to the file just opened, so it is
  // withdrawn here. LaunchAnalysis shows the button again after a completed single run that saved
  // a CEC file.
  o.g_CecAvailable = 0;
  cmdRepeatCEC.SetVisible(false);
  cmdPrintAnalysis.SetVisible(true);
  cmdPrintResFl.SetVisible(true);
  cmdBatch.SetVisible(false);
  lblStart.SetVisible(false);
  chkSaveRpt.SetVisible(true);
  chkSaveCEC.SetVisible(true);
  fraCEC.SetVisible(true);
  chkCumulative.SetEnabled(false);
  fraResFile.SetCaption("Residue File:");
  const AcuteResidueTables& t = context_.residue.tables;
  // Both counts must be above zero: a distribution list without pointer columns, or columns
  // without a list, leaves the Monte Carlo box and the summary button hidden.
  const bool distributions = t.g_NRdlEntries > 0 && t.g_NPointerColumns > 0;
  chkMonteCarlo.SetVisible(distributions);
  cmdPrintRdfSum.SetVisible(distributions);
  // Makes the next Monte Carlo launch call setuprdfs; left at 1, the launch would go on with the
  // values read for the previous file.
  RdfFilesRead = 0;
  // The handler has to run in either case. When the box is already checked, the assignment below
  // changes nothing, so the handler is called directly.
  if (Checked(chkBW)) chkBW_Click();
  chkBW.SetValue(ui::vbChecked);
}

void frmAcute::mnuOpenBatch_Click() {
  if (!MayOpen("batch")) return;
  AcuteRunOptions& o = context_.options;
  // Set before batchsetup runs and taken back if it reports 1, so that a failed batch does not
  // leave the window in batch mode.
  o.g_BatchRun = 1;
  o.g_StatusWord = 4;
  int16_t bu = 0;
  batchsetup(bu);
  if (bu == 1) {
    ClearFilePanel();
    // With g_FileOpen at 0, MayOpen lets the user try another file straight away.
    o.g_FileOpen = 0;
    o.g_BatchRun = 0;
    return;
  }
  chkSavePlot.SetVisible(true);
  fraResFile.SetCaption("Batch File:");
}

// Reads the batch file, then each entry's residue file through the shared residue tables, keeping
// a copy per entry under its number from 1 up. The window changes to batch mode only after the
// last entry has been read; bu carries the outcome back to the caller.
void frmAcute::batchsetup(int16_t& bu) {
  AcuteBatchList& batch = context_.batch;
  OpenBatchFile(context_, context_.options.g_StatusWord, batch.g_BatchFolder, bu);
  if (bu != 0) {
    cmdBatch.SetVisible(false);
    cmdPrintAnalysis.SetVisible(true);
    return;
  }
  // A batch entry's output names come from the batch file.
  if (Checked(chkSavePlot)) txtPlotfile.SetVisible(false);
  if (Checked(chkDWLOC)) txtDWLOC.SetVisible(false);
  // The loop writes to slot j without a bounds check, so the arrays must be sized for the whole
  // batch first.
  batchEntries.Size(batch.g_BatchCount);
  bool anyDistributionList = false;
  for (int16_t j = 1; j <= batch.g_BatchCount; ++j) {
    // ReadAcuteResidueFile is given no path, so the entry's name goes through g_ResFl. No
    // separator is added between folder and name, so the folder text must bring its own.
    context_.names.g_ResFl = batch.g_BatchFolder + batch.g_BatchResidueFile[static_cast<size_t>(j)];
    ReadAcuteResidueFile(context_, context_.options.g_StatusWord, bu);
    // The first entry that fails ends the whole batch; mnuOpenBatch_Click then clears the panel
    // and both flags.
    if (bu == 1) return;
    const AcuteResidueTables& t = context_.residue.tables;
    // Both endpoints are kept before the test for a distribution list, because Launch checks them
    // for entries without a list too.
    batchEntries.BatchNoel[static_cast<size_t>(j)] = t.g_AcuteNoel;
    batchEntries.BatchARfD[static_cast<size_t>(j)] = t.g_ARfD;
    if (t.g_NRdlEntries == 0) continue;
    CopyEntryTables(j);
    anyDistributionList = true;
  }
  // One entry with a list is enough to offer Monte Carlo. With list counts of 0, 2 and 0 the box
  // appears, and at launch the first and third entries go into the pass file with no list lines.
  chkMonteCarlo.SetVisible(anyDistributionList);
  // These controls describe one residue file: its endpoints, PADs, report names and CEC settings.
  // In a batch the endpoints and names come from the entries, and Launch skips the CEC settings.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &lblTox0, &lblTox1, &lblTox2, &txtMOE, &txtMOE2, &chkPAD, &cmdPAD, &lblUnits, &lblUnits2, &lblStart,
           &lblPlotFile, &txtPlotfile, &lblRptFile, &txtRptFile, &chkSaveRpt, &chkSaveCEC, &chkDWLOC, &fraCEC})
    c->SetVisible(false);
  BatchFileLoaded = 1;
  cmdBatch.SetVisible(true);
  cmdPrintAnalysis.SetVisible(false);
  frmParam.SetCaption("Batch Analysis Parameters");
}

// Saves the list now in the residue tables before the next entry's reading replaces it.
// batchEntries must already be sized to include this entry.
void frmAcute::CopyEntryTables(int16_t entry) {
  const AcuteResidueTables& t = context_.residue.tables;
  const AcuteRdlTable& rdl = context_.residue.rdl;
  BatchEntryTables& b = batchEntries;
  const size_t j = static_cast<size_t>(entry);
  b.BatchNRdlEntries[j] = t.g_NRdlEntries;
  b.BatchHighestRdl[j] = t.g_HighestRDL;
  // Copying stops at slot 500; a highest number of 620 copies slots 1 to 500.
  const int16_t highest = std::min<int16_t>(t.g_HighestRDL, 500);
  for (int16_t k = 1; k <= highest; ++k) {
    const size_t e = static_cast<size_t>(k);
    // List numbers may have gaps, and type 0 marks an unused one. If only 1, 2 and 5 are used, 3
    // and 4 are passed over.
    if (e >= rdl.g_RdlType.size() || rdl.g_RdlType[e] == 0) continue;
    const int16_t type = rdl.g_RdlType[e];
    b.BatchRdlType[j][e] = type;
    // A type 6 entry is a distribution file, so just its name is kept; its statistics are not
    // known until setuprdfs has read the file.
    if (type == 6) {
      b.BatchRdfName[j][e] = rdl.g_RdlRdfName[e];
      continue;
    }
    b.BatchRdlParam[j][e][1] = rdl.g_RdlParam[e][1];
    // Type -1 has a single parameter; the other types handled here carry three, in positions 1 to
    // 3.
    if (type == -1) continue;
    b.BatchRdlParam[j][e][2] = rdl.g_RdlParam[e][2];
    b.BatchRdlParam[j][e][3] = rdl.g_RdlParam[e][3];
  }
}

// Reads the listed distribution files into a value file and decides whether a cumulative analysis
// is possible. On return bu is 0 when the run may go on; 1 means stopped with the open file
// closed, and a 2 from the reading stops but leaves the file open. Launch treats a nonzero value
// as a stop.
void frmAcute::setuprdfs(int16_t& highestRdl, const std::string& batrdflx, const std::string& resFl, int16_t& bu) {
  AcuteRdfTables& rdf = context_.rdf;
  // These statistics are shared, so in a batch the next entry's call replaces them; EntryList
  // copies its lines out before that happens.
  rdf.Size(highestRdl);
  bu = 0;
  // Entries of a batch need separate value files, or each reading would overwrite the last. A
  // single run uses the fixed name and ignores batrdflx.
  const std::string valueFileName = context_.options.g_BatchRun != 0 ? batrdflx : kRdfTempFileName;
  {
    // A value file left by an earlier reading is replaced; one that cannot
    // be made or written whole stops the reading, so that no stale or short
    // value file is drawn from.
    files::RecordFile values;
    files::Status stored = values.Open(files::ResolveForWrite(valueFileName), 4, files::RecordMode::kCreate);
    if (stored.ok()) {
      int32_t records = 0;
      bu = ReadRdfFiles(context_, context_.residue.rdl, highestRdl, values, records, resFl);
      // The status of closing replaces that of opening, so a write that fails as late as the close
      // is still caught below.
      stored = values.Close();
    }
    // A reading that has already stopped keeps its own code, and no second message is added to it.
    if (!stored.ok() && bu == 0) {
      MsgBox("The distribution value file " + valueFileName + " could not be written (" + stored.message() +
                 "). Can't continue.",
             ui::vbCritical, "PELQ-VIVU Acute Module");
      bu = 1;
    }
  }
  if (bu == 1) {
    CloseOpenFile();
    return;
  }
  if (bu == 2) return;
  CumulativeRdfs = 0;
  if (context_.residue.tables.g_AllRdlsFromRdfs) {
    CumulativeRdfs = 1;
    // Every number from 1 to highestRdl must name at least one chemical. Chemical counts of 2, 0
    // and 1 switch the cumulative analysis off.
    for (int16_t i = 1; i <= highestRdl; ++i)
      if (rdf.g_RdfNChemicals[static_cast<size_t>(i)] == 0) CumulativeRdfs = 0;
  }
  if (CumulativeRdfs == 0) return;
  if (!BuildCumulativeChemicals(rdf, context_.residue.rdl.g_RdlType, highestRdl, context_.chemicals)) {
    // Shown before CloseOpenFile, because in a single run resFl refers to g_ResFl itself, which
    // closing empties.
    MsgBox("The RDF files listed in file " + resFl + " name more than 40 chemicals together; a cumulative "
           "analysis takes at most 40. Can't continue.",
           ui::vbCritical, "RDF file error");
    CloseOpenFile();
    bu = 1;
    return;
  }
  CheckCumulativeRdfRows(context_, context_.residue.rdl, highestRdl, bu);
  if (bu == 1) CloseOpenFile();
}

// The menu command is refused during a run, while CloseOpenFile itself is not: setuprdfs calls it
// in the middle of a launch, when g_RunInProgress is already 1.
void frmAcute::mnuClose_Click() {
  if (context_.options.g_RunInProgress != 0) return;
  CloseOpenFile();
}

// Returns the window to its state without a file. Endpoints, populations and CEC settings typed by
// the user are kept; cmdClear_Click is what clears those.
void frmAcute::CloseOpenFile() {
  context_.options.g_FileOpen = 0;
  BatchFileLoaded = 0;
  context_.residue.tables.g_McListCount = 0;
  context_.residue.tables.g_NRdlEntries = 0;
  // A count of zero also empties the loops of Launch that walk the batch entries.
  context_.batch.g_BatchCount = 0;
  CumulativeRdfs = 0;
  RdfFilesRead = 0;
  lblResfl2.SetCaption("");
  lblDate2.SetCaption("");
  lblChemName2.SetCaption("");
  fraResFile.SetVisible(false);
  lblStart.SetVisible(true);
  // Unchecked as well as hidden, here and in the loop below, because Launch reads a box's value
  // without asking whether it is visible.
  chkMonteCarlo.SetValue(ui::vbUnchecked);
  chkMonteCarlo.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtIterations, &txtSeed, &lblIterations, &lblSeed,
                                                            &cmdBatch, &cmdPrintResFl, &cmdPrintRdfSum})
    c->SetVisible(false);
  txtComment.SetText("");
  for (ui::CheckBox* box : {&chkSaveRpt, &chkSavePlot, &chkSaveCEC, &chkDWLOC}) {
    box->SetVisible(false);
    box->SetValue(ui::vbUnchecked);
  }
  fraCEC.SetVisible(false);
  chkCumulative.SetValue(ui::vbUnchecked);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtRptFile, &txtPlotfile, &lblRptFile, &lblPlotFile,
                                                            &fraLineItem})
    c->SetVisible(false);
  fraResFile.SetCaption("");
  context_.names.g_ResFl.clear();
  context_.batch.g_BatchFileName.clear();
}

void frmAcute::mnuBatchEdit_Click() {
  if (context_.options.g_RunInProgress != 0) return;
  FocusIfPossible(chkBW);
  LocateSetupFile(context_);
  frmBatchEdit& editor = context_.batchEditForm;
  editor.lblResFileType.SetCaption(context_.names.g_ResidueExt + " Files");
  // Modeless, so Show returns with the editor still open and the next line can move the focus into
  // it.
  editor.Show(ui::vbModeless);
  FocusIfPossible(editor.cmdCancel);
}

// Resets the settings to their defaults after a confirmation, leaving the open file and its tables
// alone.
void frmAcute::cmdClear_Click() {
  if (context_.options.g_RunInProgress != 0) return;
  if (MsgBox("Are you sure you want to clear this form? Note: Use File/Close to clear residue file name and "
             "information.",
             ui::vbQuestion | ui::vbYesNo, "Confirmation") == ui::vbNo)
    return;
  chkMonteCarlo.SetValue(ui::vbUnchecked);
  txtIterations.SetText("");
  txtSeed.SetText("");
  for (ui::CheckBox* box : chkStandard.elements()) box->SetValue(ui::vbUnchecked);
  for (ui::TextBox* box : txtCustomName.elements()) box->SetText("");
  // Must be cleared together with the names above: Launch counts a custom population only when it
  // has both a name and this flag. The old choices may remain, since they are not used while the
  // flag is 0.
  context_.custom.g_CustomDefined = {};
  CustomNameAtOpen = {};
  // Launch copies these into the PAD table whenever PADs are in use, so a value left here would
  // come back.
  context_.custom.g_CustomPad = {};
  txtMOE.SetText("");
  txtMOE2.SetText("");
  txtComment.SetText("");
  chkPAD.SetValue(ui::vbUnchecked);
  cmdPAD.SetVisible(false);
  for (ui::CheckBox* box : {&chkSavePlot, &chkSaveRpt, &chkSaveCEC, &chkDWLOC}) box->SetValue(ui::vbUnchecked);
  txtPlotfile.SetText("");
  txtRptFile.SetText("");
  if (Checked(chkBW)) chkBW_Click();
  chkBW.SetValue(ui::vbChecked);
  chkSecondAdj.SetValue(ui::vbUnchecked);
  txtMinPerc.SetText("");
  txtCECFlName.SetText("");
  chkExcel.SetValue(ui::vbUnchecked);
  chkCumulative.SetValue(ui::vbUnchecked);
  chkCumulative.SetEnabled(false);
  chkSurpress.SetValue(ui::vbUnchecked);
  cmbLowPctl.SetText("99%");
  // The list is rebuilt to offer only percentiles above the low default of 99%, which keeps the
  // high one greater than the low one, as the launch requires.
  cmbHighPctl.Clear();
  cmbHighPctl.AddItem("99.9%");
  cmbHighPctl.AddItem("100%");
  cmbHighPctl.SetText("100%");
  optDaily.SetValue(true);
  optPercentile.SetValue(true);
  cmbLowPctl.SetVisible(false);
  cmbHighPctl.SetVisible(false);
}

// Shows the pages one after another until the user answers No or the last page is reached.
void frmAcute::mnuHelp_Click() {
  LeaveEditedBox();
  const std::string& r = context_.names.g_ResidueExt;
  const std::string& b = context_.names.g_BatchExt;
  // The paragraphs are strings rather than literals because the second page builds in the current
  // file extensions.
  struct Page {
    const char* title;
    std::vector<std::string> paragraphs;
  };
  const char* const kAcuteHelp = "Acute Help";
  const char* const kCecHelp = "Help: Critical Exposure Contribution (CEC) Analysis";
  const Page pages[] = {
      {kAcuteHelp,
       {"This is the PELQ-VIVU Acute Analysis module.",
        "To start, click on 'File' in the top menu bar; then select a residue file or batch file; a list of available "
        "residue or batch files will be displayed in a standard dialog box.",
        "After the file is selected, more analysis parameters will be displayed for selection.",
        "Select the desired parameters and subpopulations to be included in the analysis. Custom subpopulations are "
        "enabled by entering a subpopulation name in the first available field, then clicking on the index number "
        "(e.g., (1)) to display a new form with demographic variables for that subpop.",
        "Click on 'Run Analysis' to start the Acute analysis. When analysis is completed, click on 'Last Acute Report' "
        "to view or print report.",
        "Click on 'File/Edit Batch File' to bring up the batch file editor.", "Do you want to see more help messages?"}},
      {kAcuteHelp,
       {"Click on 'Exit' to exit this program.", "You must close one file before you can load another. ",
        "Residue File extensions: " + r + ".", "Batch File extensions: " + b + ".",
        "Report File extensions: AC1 = residue file report; AC2 = Batch file report; AC3 = RDF summary report; AC8 = "
        "Acute analysis report.",
        "Plot file extension: PLT = acute plot file.",
        "Food/foodforms: 'daily total' uses the one residue value for each food/foodform consumed on the same day; "
        "'Eating occasion' applies a different residue value each time a food/foodform is consumed.",
        "Do you want to see more help messages?"}},
      {kAcuteHelp,
       {"'Use second adjustment factor' If this is checked, the second adjustment factor in the residue file will be "
        "used in computing exposure amounts; otherwise it will be ignored.",
        "'Divide by body weight' If this is checked, the exposure amounts are reported in mg/kg of body weight per "
        "day; otherwise, exposure is reported in mg/day. Toxicology endpoints can only be used if body weight is "
        "checked.",
        "'Monte Carlo Analysis' This option only appears if there is a residue distribution list in the residue "
        "file. If you check this option, then you must enter the number of MC iterations per individual and a seed "
        "number (0 to 32000). 0 produces a new set of random numbers for an analysis; any other seed number produces "
        "a reproducible set of random numbers unique to that seed.",
        "'Last Acute Rpt', 'Last Acute Plot File' and 'Last CEC report', all display the associated report generated "
        "the during the last Acute analysis.",
        "Do you want to see CEC messages?"}},
      {kCecHelp,
       {"Use 'Save CEC File' to look at highest individual exposure records, including individual demographics, for "
        "selected populations.",
        "'Min(imum) Exposure Contribution by Food' is the percent of any individual's total exposure at or above "
        "which the contributing food/foodform and residue amounts will be saved to the CEC file.",
        "'Max(imum) number of printed records' is the number of the highest individual exposure records that will be "
        "included in the CEC file.",
        "'Low Percentile' and 'High Percentile' determine the percentile range for which CEC records are reported "
        "and summarized (95% to 100% range only).",
        "'Excel format' forces CEC report to wider, comma delimited format for easy Excel import as CSV file.",
        "Do you want to see more help messages related to CEC report generation?"}},
      {kCecHelp,
       {"'Surpress Warning:' For large numbers of MC iterations with large populations (e.g., U.S. Pop) a warning is "
        "posted after the CEC calibration if too many CEC records will be generated. If this message is surpressed, "
        "the analysis will automatically continue with no CEC records generated for the higher iterations.",
        "'Redo last CEC' allows you to change Low and High Percentiles, Max number of records, and CEC file name used "
        "in generating the last CEC file and regenerate the CEC file without rerunning the acute exposure analysis.",
        "Press 'Last CEC Rpt' to view the last CEC file generated during the acute analysis or after CEC file "
        "regeneration.",
        "You cannot generate a CEC analysis during a batch run."}},
  };
  // Each page but the last must end with a question, since it gets Yes and No buttons. A page
  // added at the end needs a question put on the one before it.
  for (size_t page = 0; page < std::size(pages); ++page) {
    std::string text;
    // The separator goes in front of every paragraph except the first, so the text neither starts
    // nor ends with a blank line.
    for (const std::string& paragraph : pages[page].paragraphs) text += (text.empty() ? "" : kParagraph) + paragraph;
    const bool last = page + 1 == std::size(pages);
    if (MsgBox(text, ui::vbInformation | (last ? ui::vbOKOnly : ui::vbYesNo), pages[page].title) == ui::vbNo) return;
  }
}

}  // namespace acute
