// The main window's design: captions, places and the start state of every
// control; the population rows beyond the first are made at load.
#include "acute/frmAcute.h"

#include "acute/AcuteContext.h"
#include "platform/ui/Placement.h"

namespace acute {
// The caption set here is provisional: Form_Load replaces it with one that carries the version,
// database and survey. The right-hand frames end at 6000 + 6375 = 12375, inside the width of
// 12540.
void frmAcute::Design() {
  SetCaption("PELQ-VIVU Acute Analysis");
  SetWidth(12540);
  SetHeight(9900);
  DesignFilePanel();
  DesignParameters();
  DesignCec();
  DesignPopulations();
  DesignButtonsAndMenus();
}

// The numbers given to Place are left, top, width and height, measured from the containing frame
// or window, and the last argument is whether the control starts visible. The start hint and the
// file panel cover the same corner, so only the hint is shown while no file is open.
void frmAcute::DesignFilePanel() {
  ui::Place(lblStart, "  Start by opening a residue file or a batch file.", 240, 240, 5535, 255, true);
  ui::Place(fraResFile, "Residue File:", 120, 120, 5655, 1575, false);
  ui::Place(lblResfl1, "Filename:", 120, 240, 1215, 255, true);
  ui::Place(lblResfl2, "", 1440, 240, 4095, 255, true);
  ui::Place(lblDate1, "Date last saved:", 120, 540, 1215, 255, true);
  ui::Place(lblDate2, "", 1440, 540, 4095, 255, true);
  ui::Place(lblChemName, "Chemical Name:", 120, 840, 1275, 255, true);
  ui::Place(lblChemName2, "", 1440, 840, 4095, 255, true);
  ui::Place(lblDefault1, "Working Folder:", 120, 1140, 1215, 255, true);
  ui::Place(lblDefault, "", 1440, 1140, 4095, 255, true);
}

// The controls stand in the order a run is described: adjustments and foods at the top, Monte
// Carlo below, then the output files, with the CEC frame from DesignCec filling the rest. Many
// start hidden and are placed here only so that showing them later needs no move.
void frmAcute::DesignParameters() {
  ui::Place(frmParam, "Analysis parameters", 120, 1800, 5655, 6470, true);
  ui::Place(chkSecondAdj, "Use second adjustment factor", 120, 240, 2655, 255, true);
  ui::Place(chkBW, "Divide by body weight", 120, 520, 2655, 255, true);
  ui::Place(chkTwoDayAvg, "Two Day Average", 120, 800, 2655, 255, true);
  // The endpoint column stands right of the foods frame, which is as wide
  // as "Residue Reversal" beside "Daily Total " needs.
  ui::Place(lblTox0, "Toxicology endpoints:", 3165, 240, 2430, 255, false);
  ui::Place(lblTox1, "NOEL", 3165, 540, 600, 255, false);
  ui::Place(txtMOE, 3765, 510, 735, 285, false);
  ui::Place(lblUnits, "mg/kg bw-day", 4530, 540, 1080, 255, false);
  ui::Place(lblTox2, "aRfD", 3165, 860, 600, 255, false);
  ui::Place(txtMOE2, 3765, 830, 735, 285, false);
  ui::Place(lblUnits2, "mg/kg bw-day", 4530, 860, 1080, 255, false);
  ui::Place(chkPAD, "Use PAD", 3165, 1200, 1080, 255, true);
  ui::Place(cmdPAD, "Edit PA&Ds", 4260, 1130, 1200, 495, false);
  // The final height is 375, so this has to follow Place, which is given 495.
  cmdPAD.SetHeight(375);

  // The half-life row stands below "Eating Occasion", which reaches past
  // the reversal column.
  ui::Place(fraLineItem, "Foods/Foodforms", 120, 1100, 2985, 1060, false);
  // The daily button ends at 120 + 1185 = 1305, exactly where the reversal box begins; widening it
  // would cover that box.
  ui::Place(optDaily, "Daily Total ", 120, 240, 1185, 255, true);
  ui::Place(optLineItem, "Eating Occasion", 120, 480, 1560, 255, true);
  ui::Place(chkReversal, "Residue Reversal", 1305, 240, 1620, 255, false);
  ui::Place(lblHalfLife, "Half Life (hrs):", 1080, 720, 1080, 255, false);
  // The label ends at 1080 + 1080 = 2160, where this box starts, and the box ends at 690 + 285 =
  // 975, inside the frame's height of 1060.
  ui::Place(txtHalfLife, 2160, 690, 440, 285, false);

  ui::Place(chkMonteCarlo, "Monte Carlo Analysis", 120, 2200, 2655, 255, false);
  // The ranges in this caption and the seed's are wording only; nothing here limits what is typed.
  // A changed limit has to be changed in the caption too.
  ui::Place(lblIterations, "Iterations  (1-5000)", 120, 2500, 1600, 255, false);
  ui::Place(txtIterations, 1800, 2470, 900, 285, false);
  ui::Place(lblSeed, "Seed (0-32000)", 120, 2800, 1600, 255, false);
  ui::Place(txtSeed, 1800, 2770, 900, 285, false);
  ui::Place(chkHoldRes, "Hold daily res amount constant", 2880, 2200, 2655, 255, false);
  ui::Place(fraRNG, "Random Number Generator", 2880, 2480, 2655, 600, false);
  // The two generator buttons have a frame of their own because option buttons exclude each other
  // within one container; in frmParam's other frame they would compete with the foods choice.
  ui::Place(optMS, "Platform", 120, 240, 1100, 255, true);
  ui::Place(optMT, "MT19937", 1300, 240, 1100, 255, true);

  ui::Place(chkSaveRpt, "Save Acute Rpt", 120, 3100, 1500, 255, false);
  ui::Place(lblRptFile, "File Name (*.AC8)", 1700, 3120, 1400, 255, false);
  ui::Place(txtRptFile, 3150, 3090, 2355, 285, false);
  ui::Place(chkSavePlot, "Save Plot File", 120, 3400, 1500, 255, false);
  ui::Place(lblPlotFile, "File Name ", 1700, 3420, 1400, 255, false);
  ui::Place(txtPlotfile, 3150, 3390, 2355, 285, false);
  // This row lies on the acute report row, both at height 3100, so the two sets must not be
  // visible together.
  ui::Place(chkDWLOC, "Save DWLOC Rpt", 120, 3100, 1650, 255, false);
  ui::Place(lblDWLOC, "File Name (*.DWL)", 1800, 3120, 1410, 255, false);
  ui::Place(txtDWLOC, 3225, 3090, 2295, 285, false);
}

// The frame starts at 3720 and is 2670 high, so it ends at 6390, just inside the 6470 of frmParam.
// A further row here would need both frames made higher.
void frmAcute::DesignCec() {
  ui::Place(fraCEC, "CEC File Generator", 120, 3720, 5415, 2670, false);
  ui::Place(chkSaveCEC, "Save CEC File", 120, 240, 1500, 255, false);
  ui::Place(chkExcel, "Excel Format", 1740, 240, 1400, 255, false);
  ui::Place(chkSurpress, "Suppress CEC warning", 3210, 240, 2040, 255, false);
  ui::Place(lblCECFlName, "File Name (*.CEC)", 120, 560, 1600, 255, false);
  ui::Place(txtCECFlName, 1800, 530, 3495, 285, false);
  ui::Place(lblNrecords, "Max number of printed records (1-40000)", 120, 880, 3400, 255, false);
  ui::Place(txtNRecords, 3600, 850, 1000, 285, false);
  ui::Place(lblMinPerc, "Minimum  Individual  Exposure Contribution by Food  (%, 1-50) :", 120, 1150, 3400, 255, false);
  // The caption needs two lines. At 405 high the label ends at 1150 + 405 = 1555, just above the
  // percentile boxes at 1560.
  lblMinPerc.SetHeight(405);
  ui::Place(txtMinPerc, 3600, 1170, 1000, 285, false);
  ui::Place(lblLowPctl, "Low Percentile", 120, 1590, 1150, 255, false);
  // The percentile list and the exposure amount box share one place, here and for the high bound
  // below, since a boundary is given in one form or the other. Show one of a pair only with the
  // other hidden.
  ui::Place(cmbLowPctl, 1300, 1560, 1000, 315, false);
  ui::Place(txtLowExpAmt, 1300, 1560, 1000, 285, false);
  ui::Place(lblHighPctl, "High Percentile", 2500, 1590, 1150, 255, false);
  ui::Place(cmbHighPctl, 3700, 1560, 1000, 315, false);
  ui::Place(txtHighExpAmt, 3700, 1560, 1000, 285, false);
  // The two bases stand one above the other: side by side they and the
  // cumulative row would not fit the frame at the window's font.
  ui::Place(fraCECBase, "CEC Boundary Basis:", 120, 1900, 2000, 690, false);
  // The second button ends at 420 + 225 = 645, within the 690 of its frame.
  ui::Place(optPercentile, "Percentile Amounts", 120, 180, 1740, 225, true);
  ui::Place(optExpAmt, "Exposure Amounts", 120, 420, 1740, 225, true);
  ui::Place(chkCumulative, "Cumulative CEC", 2280, 2020, 1620, 255, false);
  // The box starts both hidden and disabled, so making it visible is not enough to let it be
  // ticked.
  chkCumulative.SetEnabled(false);
  ui::Place(cmdCumCECHelp, "Cumul. CEC Help", 4020, 1960, 1200, 495, false);
  cmdCumCECHelp.SetHeight(450);
}

// Only element 0 of each control array is placed here. Form_Load copies its left edge and size to
// the boxes and rows it adds, so a change to element 0 moves them all.
void frmAcute::DesignPopulations() {
  ui::Place(fraStandard, "Standard Populations ", 6000, 120, 6375, 4900, true);
  // The width of 2955 ends at 3075, which leaves 45 before the second column at 120 + 3000 = 3120.
  ui::Place(chkStandard(0), "U.S. Population", 120, 250, 2955, 255, true);
  ui::Place(fraCustom, "Custom Subpopulations (Enter name, then click on number to open)", 6000, 5100, 6375, 1650,
            true);
  ui::Place(lblCustomIndex(0), "(1)", 120, 620, 375, 255, true);
  // This box ends at 2940, and the second column's index labels begin at 120 + 3100 = 3220; a box
  // wider than 2680 would run under them.
  ui::Place(txtCustomName(0), 540, 600, 2400, 285, true);
  ui::Place(fraComment, "Run Comment", 6000, 6840, 6375, 1160, true);
  txtComment.SetMultiLine(true);
  // The comment starts as a single blank, not as an empty text, so a test for an empty comment has
  // to trim it first.
  txtComment.SetText(" ");
  ui::Place(txtComment, 120, 240, 6135, 795, true);
}

void frmAcute::DesignButtonsAndMenus() {
  // The button row stands below the parameter frame, which ends at 1800 + 6470 = 8270. The buttons
  // are spaced 60 apart: one at 1580 with width 1500 is followed by one at 3140.
  constexpr int32_t kRow = 8430;
  ui::Place(cmdClear, "&Clear Form", 120, kRow, 1400, 495, true);
  ui::Place(cmdPrintAnalysis, "Show Last &Acute Report", 1580, kRow, 1500, 495, true);
  ui::Place(cmdPlotFile, "Show Last Acute &Plot File", 3140, kRow, 1500, 495, true);
  ui::Place(cmdCECReport, "Show Last &CEC Report", 4700, kRow, 1500, 495, true);
  // The residue and batch buttons share one place, as only one kind of file is open at a time;
  // both are hidden at the start.
  ui::Place(cmdPrintResFl, "Show R&esidue File", 6260, kRow, 1500, 495, false);
  ui::Place(cmdBatch, "Show &Batch File", 6260, kRow, 1500, 495, false);
  ui::Place(cmdPrintRdfSum, "Show RDF &Summary", 7820, kRow, 1500, 495, false);
  ui::Place(cmdRepeatCEC, "Red&o Last CEC ", 9380, kRow, 1400, 495, false);
  // The two DWLOC buttons lie exactly on the acute report and plot buttons, which are the visible
  // pair at the start. Whoever shows one pair has to hide the other.
  ui::Place(cmdDWLOC, "Show Last &DWLOC Report", 1580, kRow, 1500, 495, false);
  ui::Place(cmdDWLOCPlot, "Show Last D&WLOC Plot File", 3140, kRow, 1500, 495, false);
  lblPrinterMsg.SetCaption(
      "  If printer error message is displayed with              'parameter is incorrect' the printer is probably  "
      "     off line.    Please correct and try again.              Ignore 'Report sent to printer' message.           ");
  lblPrinterMsg.SetWordWrap(true);
  lblPrinterMsg.SetBorderStyle(1);
  ui::Place(lblPrinterMsg, 3600, 3600, 5000, 1100, false);
  // Lowered by 120 to centre the box beside the buttons: 120 + 255 + 120 = 495.
  ui::Place(chkQA, "QA DWLOC", 10900, kRow + 120, 1200, 255, false);

  mnuFile.SetCaption("&File");
  mnuOpenRes.SetCaption("Open &Residue File...");
  mnuOpenBatch.SetCaption("Open &Batch File...");
  mnuClose.SetCaption("&Close");
  mnuBatchEdit.SetCaption("&Create/Edit Batch Files...");
  mnuExit.SetCaption("E&xit");
  mnuRun.SetCaption("Run Analysis");
  mnuStart.SetCaption("&Acute Analysis");
  mnuDWLOC.SetCaption("&DWLOC Analysis");
  // The DWLOC command is both hidden and disabled, so both have to be switched on before it can be
  // chosen.
  mnuDWLOC.SetVisible(false);
  mnuDWLOC.SetEnabled(false);
  mnuReportSpecs.SetCaption("&Set Report Specs");
  mnuHlp.SetCaption("&Help");
  mnuHelp.SetCaption("&Acute Help");
}

// Connected in the constructor, so the handlers are in place before Form_Load sets the first
// values. They capture this, which is sound as long as the controls are members and go with the
// window.
void frmAcute::WireOptions() {
  chkBW.Click = [this] { chkBW_Click(); };
  chkPAD.Click = [this] { chkPAD_Click(); };
  chkTwoDayAvg.Click = [this] { chkTwoDayAvg_Click(); };
  optDaily.Click = [this] { optDaily_Click(); };
  optLineItem.Click = [this] { optLineItem_Click(); };
  chkReversal.Click = [this] { chkReversal_Click(); };
  chkMonteCarlo.Click = [this] { chkMonteCarlo_Click(); };
  chkSaveRpt.Click = [this] { chkSaveRpt_Click(); };
  chkSavePlot.Click = [this] { chkSavePlot_Click(); };
  chkDWLOC.Click = [this] { chkDWLOC_Click(); };
  chkSaveCEC.Click = [this] { chkSaveCEC_Click(); };
  optPercentile.Click = [this] { optPercentile_Click(); };
  optExpAmt.Click = [this] { optExpAmt_Click(); };
  chkExcel.Click = [this] { chkExcel_Click(); };
  // A box's leaving check also runs when Enter is pressed in it.
  const auto checked = [](ui::TextBox& box, std::function<void()> check) {
    // Both handlers hold their own copy of the check, since this helper ends with WireOptions.
    // Enter followed by leaving the box runs the check twice, so a check must bear being repeated
    // on a text it has already corrected.
    box.LostFocus = check;
    box.KeyPress = [check](int16_t& KeyAscii) {
      if (KeyAscii == ui::vbKeyReturn) check();
    };
  };
  checked(txtIterations, [this] { txtIterations_LostFocus(); });
  checked(txtSeed, [this] { txtSeed_LostFocus(); });
  checked(txtMinPerc, [this] { txtMinPerc_LostFocus(); });
  checked(txtMOE, [this] { txtMOE_LostFocus(); });
  checked(txtMOE2, [this] { txtMOE2_LostFocus(); });
  checked(txtRptFile, [this] { txtRptFile_LostFocus(); });
  checked(txtPlotfile, [this] { txtPlotfile_LostFocus(); });
  checked(txtCECFlName, [this] { txtCECFlName_LostFocus(); });
  checked(txtDWLOC, [this] { txtDWLOC_LostFocus(); });
  // These three have no key handler, so their check runs on leaving alone.
  txtNRecords.LostFocus = [this] { txtNRecords_LostFocus(); };
  cmbLowPctl.LostFocus = [this] { cmbLowPctl_LostFocus(); };
  cmbHighPctl.LostFocus = [this] { cmbHighPctl_LostFocus(); };
}

void frmAcute::WireFiles() {
  // A File command that works on the window first leaves the box being
  // edited, so that the box's leaving check runs before it; Exit closes the
  // window without checking its boxes again.
  const auto leavingTheBox = [this](void (frmAcute::*command)()) {
    // The member pointer is captured by value because the returned handler outlives this call. The
    // leaving check may change the text or state the command then reads, so the order matters.
    return [this, command] {
      LeaveEditedBox();
      (this->*command)();
    };
  };
  mnuOpenRes.Click = leavingTheBox(&frmAcute::mnuOpenRes_Click);
  mnuOpenBatch.Click = leavingTheBox(&frmAcute::mnuOpenBatch_Click);
  mnuClose.Click = leavingTheBox(&frmAcute::mnuClose_Click);
  mnuBatchEdit.Click = leavingTheBox(&frmAcute::mnuBatchEdit_Click);
  mnuExit.Click = [this] { mnuExit_Click(); };
  cmdClear.Click = [this] { cmdClear_Click(); };
  mnuHelp.Click = [this] { mnuHelp_Click(); };
  mnuStart.Click = [this] { mnuStart_Click(); };
  mnuDWLOC.Click = [this] { mnuDWLOC_Click(); };
  cmdRepeatCEC.Click = [this] { cmdRepeatCEC_Click(); };
  // The form is reached through context_ when the click comes, not while the handlers are
  // connected. Being modal, it keeps this window from being used until it is closed.
  mnuReportSpecs.Click = [this] { context_.reportSpecsForm.Show(ui::vbModal); };
  cmdPAD.Click = [this] { context_.padForm.Show(ui::vbModal); };
}

// Only row 0 can be counted on here, as rows 1 to 5 are loaded in Form_Load. The handlers are
// therefore given to the array as functions that take an element, not set on one control.
void frmAcute::WirePopulations() {
  lblCustomIndex.SetHandlers([this](ui::Label& label) {
    // The label is captured by reference, so an element must stay at its address while its handler
    // lives. Its index is read at the click and tells the shared handler which row was meant.
    label.Click = [this, &label] { lblCustomIndex_Click(label.Index()); };
  });
  txtCustomName.SetHandlers([this](ui::TextBox& box) {
    box.LostFocus = [this, &box] { txtCustomName_Check(box.Index()); };
    // Enter runs the same check as leaving. On a defined row with a blank name this asks about
    // deletion at once, while the box still has the focus.
    box.KeyPress = [this, &box](int16_t& KeyAscii) {
      if (KeyAscii == ui::vbKeyReturn) txtCustomName_Check(box.Index());
    };
  });
}

}  // namespace acute
