/*
 * Builds the analysis settings window in stages: construction attaches the click handlers, Design
 * positions the controls, and Form_Load fills the lists and sets the starting choices. The order
 * matters, because values set during loading finish the layout through handlers that must already
 * be attached, and a list must be filled before an entry is chosen in it. Loading also writes some
 * defaults straight into the run and distribution data reached through s_, while clearing the form
 * works through the controls alone. Leaving by the menu hides the window, and RestoreAfterRun
 * brings it back into use after a run.
 */
#include "calendar/setup/frmZaZi.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "platform/ui/Placement.h"

namespace calendar {

// The list position is zero-based and the number in the text is one-based, so "8. Maximum 1-Day
// Exposure in N Weeks" is list index 7. Form_Load adds the entries in array order, so moving one
// changes the index that stands for it.
const char* const kAnalysisTypeEntries[10] = {
    "1. Single Day Exposure (Random Days)",        "2. Single Day Exposure (Day Specific)",
    "3. Single Day Exposure (Sequential Series)",  "4. N-Week Avg Exposure (Week Specific)",
    "5. N-Week Avg Exposure (Sequential Series)",  "6. N-Week Avg Exposure (Sliding by week)",
    "7. N-Week Avg Exposure (Sliding by day)",     "8. Maximum 1-Day Exposure in N Weeks",
    "9. Maximum X-Day Exposure in N Weeks",        "10. Max Day and Avg Daily Expos by Quarter"};

// Each entry is ten times the one before, from 0.0000001 to 10000. Loading and clearing pick the
// default by the text "100", not by position, so that spelling must stay in the table.
const char* const kMaxExposureEntries[12] = {"0.0000001", "0.000001", "0.00001", "0.0001", "0.001", "0.01",
                                             "0.1",       "1.0",      "10",      "100",    "1000",  "10000"};

namespace {

constexpr ui::Color kWindowGrey = ui::RGB(0xE0, 0xE0, 0xE0);
constexpr const char* kBodyWeightUnit = "(mg/kg- BodyWt/day)";

// Left and top are measured inside the control's container. A frame placed within another moves
// with it: fraAge at 120, 240 inside Frame1 at 7320, 2280 stands at 7440, 2520 in the window.
void FrameAt(ui::Frame& f, const char* caption, int32_t left, int32_t top, int32_t width, int32_t height,
             ui::Color color) {
  ui::Place(f, caption, left, top, width, height);
  f.SetBackColor(color);
  f.SetFontName("MS Sans Serif");
  f.SetFontSize(8.25f);
  f.SetFontBold(true);
}

}  // namespace

// The handlers capture this and s_ is a reference, so the form must stay at one address and setUp
// must outlive it. Attaching the handlers here puts them in place before loading assigns any
// values.
frmZaZi::frmZaZi(AnalysisSetUp& setUp) : ui::Form(setUp.host, "frmZaZi"), s_(setUp) {
  mnuExit.Click = [this] { mnuExit_Click(); };
  cmdCalendar.Click = [this] { cmdCalendar_Click(); };
  cmdClearForm.Click = [this] { cmdClearForm_Click(); };
  WireInputs();
  WireSettings();
  WirePopulation();
  WireCommands();
}

void frmZaZi::Design() {
  SetWidth(12345 + 120);
  SetHeight(10275 + 690);
  SetBackColor(kWindowGrey);
  SetStartUpPosition(ui::vbStartUpOwner);
  mnuExit.SetCaption("Exit to Main Menu");
  DesignGeneral();
  DesignDietary();
  DesignModel();
  DesignReports();
  DesignPopulation();
  DesignCommands();
}

// The frames of the left column overlap by 15 units so that their borders meet: this one ends at
// 120 + 1935 = 2055 and the next starts at 2040. Changing one frame's height means moving the tops
// of those below it, which are set in the next three methods.
void frmZaZi::DesignGeneral() {
  FrameAt(Frame3, "General", 120, 120, 7095, 1935, ui::RGB(0xFF, 0xE0, 0xC0));
  ui::Place(lblAnalysis, "Analysis name:", 120, 300, 1215, 255);
  ui::Place(txtAnalysis, 1335, 270, 4095, 285, true);
  ui::Place(cmdCalendar, "&Show Calendar", 5580, 240, 1335, 375);
  cmdCalendar.SetVisible(false);
  ui::Place(lblType, "Analysis Type:", 120, 700, 1215, 255);
  cmbType.SetStyle(ui::vbComboDropdownList);
  cmbType.Move(1335, 660, 4095, 315);
  for (ui::Label* l : {&lblweek1, &lblweek2, &lblSlide}) l->SetVisible(false);
  // The week and slide labels get a position but no caption, because their wording depends on the
  // analysis type. Code that shows them must also set their text.
  ui::Place(lblweek1, "", 120, 1080, 1215, 255);
  ui::Place(txtWeek1, 1335, 1050, 615, 285, false);
  ui::Place(lblweek2, "", 2040, 1080, 1215, 255);
  ui::Place(txtWeek2, 3255, 1050, 615, 285, false);
  ui::Place(lblSlide, "", 3960, 1080, 2415, 255);
  ui::Place(txtSlide, 6420, 1050, 495, 285, false);
  ui::Place(chkMaxFile, "Save Max File?", 120, 1440, 1455, 255);
  chkMaxFile.SetVisible(false);
  ui::Place(lblMaxFileName, "Filename (*.max):", 1620, 1470, 1335, 255);
  lblMaxFileName.SetVisible(false);
  ui::Place(txtMaxFileName, 2955, 1440, 1815, 285, false);
  ui::Place(chkbw, "Divide exposure  by body weight?", 120, 1680, 2895, 255);
  chkbw.SetValue(ui::vbChecked);
  ui::Place(chkStatWts, "Use CSFII Stat Wghts?", 4800, 1680, 2175, 255);
  chkStatWts.SetValue(ui::vbChecked);
}

// Lays out two frames, the dietary one and the non-dietary one below it. Container coordinates
// start again at the second FrameAt, so equal tops in the two halves do not collide.
void frmZaZi::DesignDietary() {
  FrameAt(Frame4, "Dietary", 120, 2040, 7095, 2175, ui::RGB(0xC0, 0xFF, 0xFF));
  ui::Place(chkDietary, "Include Dietary analysis?", 120, 240, 2535, 255);
  ui::Place(lblResFile, "Dietary File:", 120, 600, 975, 255);
  ui::Place(lblResFile2, "(d:\\path\\*.R2D)", 120, 840, 1215, 255);
  ui::Place(txtResFile, 1335, 570, 4215, 285, false);
  for (ui::Label* l : {&lblResFile, &lblResFile2}) l->SetVisible(false);
  ui::Place(chkUseSecond, "Use 2nd Dietary Adj Factor?", 2760, 240, 2535, 255);
  chkUseSecond.SetVisible(false);
  ui::Place(lblPotency, "Dietary Residue Potency Factor:", 1335, 960, 2415, 255);
  lblPotency.SetVisible(false);
  ui::Place(txtPotency, 3795, 930, 735, 285, false);
  ui::Place(cmdShowDietaryFile, "Show Dietary File", 5640, 570, 1335, 315);
  cmdShowDietaryFile.SetVisible(false);
  ui::Place(chkAdvancedWater, "PRZM-EXAMS Water Res?", 120, 1320, 2535, 255);
  chkAdvancedWater.SetEnabled(false);
  ui::Place(cmdAdvancedWater, "Set Up Water Analysis", 2760, 1290, 1935, 315);
  cmdAdvancedWater.SetVisible(false);
  ui::Place(chkDMF, "Use Dietary Matching File (DMF) for dietary intake?", 120, 1680, 4215, 255);
  chkDMF.SetEnabled(false);
  ui::Place(txtDMF, 4440, 1650, 2535, 285, false);
  // This line ends at 1920 + 255 = 2175, exactly the height of the dietary frame, so another row
  // needs a taller frame and a shift of the frames below.
  ui::Place(lblDMFMessage, "Use of DMF requires substantially more analysis time.", 120, 1920, 4815, 255);
  lblDMFMessage.SetVisible(false);
  ui::Place(chkDrinkingWaterShared, "Drinking water from DMF?", 4800, 1320, 2175, 255);
  chkDrinkingWaterShared.SetVisible(false);
  chkDrinkingWaterShared.SetEnabled(false);

  FrameAt(Frame5, "Non-dietary", 120, 4200, 7095, 1095, ui::RGB(0xC0, 0xC0, 0xFF));
  ui::Place(chkNonDietary, "Include Non-Dietary Analysis?", 120, 240, 2775, 255);
  ui::Place(lblAGM, "AGM file name:", 120, 600, 1215, 255);
  ui::Place(lblAGM2, "(d:\\path\\*.AGM)", 120, 840, 1215, 255);
  for (ui::Label* l : {&lblAGM, &lblAGM2}) l->SetVisible(false);
  ui::Place(txtAGM, 1335, 570, 4215, 285, false);
  ui::Place(lblApplicator, "Minimum applicator age (14-25 years)", 3000, 270, 2895, 255);
  lblApplicator.SetVisible(false);
  ui::Place(txtApplicatorAge, 6000, 240, 495, 285, false);
  ui::Place(cmdShowAGM, "Show AGM file", 5640, 570, 1335, 315);
  cmdShowAGM.SetVisible(false);
}

// Lays out the Monte Carlo frame and the margin of exposure frame. Both text boxes of the first
// start at 1, which lies within the ranges their captions state.
void frmZaZi::DesignModel() {
  FrameAt(Frame6, "Monte Carlo Analysis", 120, 5280, 7095, 855, ui::RGB(0xFF, 0xC0, 0xC0));
  ui::Place(lblIterations, "Iterations: (1-5000)", 120, 360, 1575, 255);
  ui::Place(txtNSIMS, 1695, 330, 855, 285, true);
  txtNSIMS.SetText("1");
  ui::Place(lblSeed, "Seed: (0-1000)", 2760, 360, 1215, 255);
  ui::Place(txtSeed, 3975, 330, 855, 285, true);
  txtSeed.SetText("1");
  FrameAt(FraRNG, "Random Number Generator", 4920, 120, 2055, 675, ui::RGB(0xFF, 0xC0, 0xC0));
  // The generator choice starts out of sight. Form_Load selects the platform generator, so one
  // option is in force even when the person never sees the frame.
  FraRNG.SetVisible(false);
  ui::Place(optRNGMS, "Platform generator", 60, 180, 1935, 255);
  ui::Place(optRNGMT, "Mersenne Twister w/o reinitialization", 60, 360, 1935, 255);
  ui::Place(optRNGMT2, "Mers. Twister with reinitial", 60, 540, 1935, 255);

  // Five rows: the heads, the amounts, self-calibration, the estimates and
  // the include boxes, so that no row's caption stands on another's.  The
  // unit labels wrap to two lines where all three columns show.
  FrameAt(Frame7, "Margin of Exposure Calculations:", 120, 6120, 7095, 1815, ui::RGB(0xFF, 0xFF, 0xC0));
  ui::Place(Label3, "Basis:", 120, 300, 495, 255);
  cmbMOE.SetStyle(ui::vbComboDropdownList);
  cmbMOE.Move(615, 270, 855, 315);
  ui::Place(lblMOEAmount, "Amount:", 1560, 560, 615, 255);
  ui::Place(lblOral, "Oral:", 2280, 240, 1095, 255);
  ui::Place(lblInhal, "Inhalation:", 3420, 240, 1095, 255);
  ui::Place(lblDermal, "Dermal:", 4560, 240, 1095, 255);
  // The three routes stand in columns 1140 apart and 1095 wide, which leaves a gap of 45. The
  // estimate lists and the include boxes further down use the same left edges, so a column has to
  // be moved in all its rows together.
  ui::Place(txtMOEOral, 2280, 530, 1095, 285, true);
  ui::Place(txtMOEInhal, 3420, 530, 1095, 285, false);
  ui::Place(txtMOEDerm, 4560, 530, 1095, 285, false);
  for (ui::Label* l : {&lblInhal, &lblDermal}) l->SetVisible(false);
  // At 3700 the unit label lies across the inhalation and dermal columns, which is possible only
  // while those are hidden. When they show, it has to move right of 4560 + 1095 = 5655; its width
  // of 1230 then still fits inside the frame's 7095. The same holds for lblMaxexp1 below.
  ui::Place(lblMoe2, kBodyWeightUnit, 3700, 480, 1230, 390);
  ui::Place(chkSelfCal, "Self-Calibrate Max Exposure", 120, 870, 2655, 255);
  ui::Place(lblMaxExp, "Estimate of    Max Exposure:", 120, 1180, 2175, 255);
  for (ui::ComboBox* c : {&cmbMaxExpOral, &cmbMaxExpInhal, &cmbMaxExpDermal}) c->SetStyle(ui::vbComboDropdownList);
  cmbMaxExpOral.Move(2280, 1140, 1095, 315);
  cmbMaxExpInhal.Move(3420, 1140, 1095, 315);
  cmbMaxExpDermal.Move(4560, 1140, 1095, 315);
  for (ui::ComboBox* c : {&cmbMaxExpInhal, &cmbMaxExpDermal}) c->SetVisible(false);
  ui::Place(lblMaxexp1, kBodyWeightUnit, 3900, 1110, 1035, 390);
  ui::Place(lblIncludeTot, "Include in total exposure calc:", 120, 1500, 2175, 255);
  lblIncludeTot.SetVisible(false);
  ui::Place(chkIncludeOral, "", 2280, 1480, 255, 255);
  ui::Place(chkIncludeInhal, "", 3420, 1480, 255, 255);
  ui::Place(chkIncludeDermal, "", 4560, 1480, 255, 255);
  // The boxes are ticked while hidden, so code that reads them finds every route included before
  // the person has been offered the choice.
  for (ui::CheckBox* c : {&chkIncludeOral, &chkIncludeInhal, &chkIncludeDermal}) {
    c->SetValue(ui::vbChecked);
    c->SetVisible(false);
  }
}

// The top rows are tightly packed: the plot name's box ends at 3495 + 2295 = 5790, and the data
// dump tick runs from 5880 to 7020 in a frame 7095 wide. Widening either one or lengthening the
// tick's caption needs the others checked.
void frmZaZi::DesignReports() {
  FrameAt(Frame8, "Reports", 120, 7920, 7095, 2055, ui::RGB(0xFF, 0xFF, 0x80));
  ui::Place(lblSPD, "Write Report to:", 120, 300, 1215, 255);
  cmbSPD.SetStyle(ui::vbComboDropdownList);
  cmbSPD.Move(1335, 270, 1095, 315);
  ui::Place(lblSPD2, "Report File- name (*.txt):", 2520, 300, 1935, 255);
  lblSPD2.SetVisible(false);
  ui::Place(txtSPD, 4455, 270, 2535, 285, false);
  ui::Place(chkSavePlot, "Save Plot File", 120, 660, 1575, 255);
  ui::Place(lblPlotFN, "Plot Filename(*.plt):", 1800, 690, 1695, 255);
  lblPlotFN.SetVisible(false);
  ui::Place(txtPlotFN, 3495, 660, 2295, 285, false);
  ui::Place(Label1, "Comment:", 120, 1040, 855, 255);
  txtComment.SetMultiLine(true);
  txtComment.Move(975, 1010, 2895, 915);
  // Right of the comment: the CEC tick and its button on one row, the data
  // dump's name below with its label above it.
  ui::Place(chkCEC, "CEC Analysis", 3960, 1040, 1335, 255);
  ui::Place(cmdCEC, "Set UP CEC", 5400, 1010, 1095, 315);
  cmdCEC.SetVisible(false);
  // Clear of the plot name's box and inside the frame's border, with the
  // room for its caption.
  ui::Place(chkDataDump, "Data Dump", 5880, 660, 1140, 255);
  ui::Place(lblDataDump, "DataDump Filename (*.txt):", 3960, 1400, 1935, 255);
  lblDataDump.SetVisible(false);
  ui::Place(txtDataDump, 3960, 1680, 2055, 285, false);
}

void frmZaZi::DesignPopulation() {
  const ui::Color orange = ui::RGB(0xFF, 0xC0, 0x80);
  FrameAt(Frame1, "Population Specifications", 7320, 2280, 4455, 6495, orange);
  FrameAt(fraAge, "Age Group:", 120, 240, 2055, 2895, orange);
  // Table order is the order on screen. Go by the captions for the ages, not by the control names:
  // optChildren3_6 stands for 3-5 years and optchildren7_12 for 6-12, as in the group texts set by
  // Form_Load.
  const struct {
    ui::OptionButton* option;
    const char* caption;
  } ages[] = {{&optInfants, "Infants <1yr"},        {&optChildren1_2, "Children 1-2 yrs"},
              {&optChildren3_6, "Children 3-5 yrs"}, {&optchildren7_12, "Children 6-12 yrs"},
              {&optTeens, "Teens 13-19 yrs"},        {&optAdults20_49, "Adults 20-49"},
              {&optAdults50, "Adults 50+"},          {&optFemale13_49, "Female 13-49"},
              {&optOther, "Other (0-100)"}};
  // Nine rows of 255 start at 240, so the last begins at 2280 and ends at 2535, just above the
  // custom year boxes at 2580. A tenth row would run into them.
  int32_t top = 240;
  for (const auto& a : ages) {
    ui::Place(*a.option, a.caption, 120, top, 1815, 255);
    top += 255;
  }
  ui::Place(txtOtherYear1, 120, 2580, 495, 285, false);
  ui::Place(lblOtherYearto, "to", 660, 2610, 255, 255);
  ui::Place(txtOtherYear2, 960, 2580, 495, 285, false);
  ui::Place(lblOtherYear2, "years", 1500, 2610, 495, 255);
  for (ui::Label* l : {&lblOtherYearto, &lblOtherYear2}) l->SetVisible(false);
  // These boxes are disabled as well as out of view, so choosing "Other" has to enable them in
  // addition to showing them.
  for (ui::TextBox* t : {&txtOtherYear1, &txtOtherYear2}) t->SetEnabled(false);

  FrameAt(fraSex, "Sex:", 120, 3180, 2055, 975, orange);
  ui::Place(optMF, "Both Sexes", 120, 240, 1815, 255);
  ui::Place(optMale, "Male only", 120, 480, 1815, 255);
  ui::Place(optFemale, "Female only", 120, 720, 1815, 255);
  FrameAt(fraRace, "Race:", 120, 4200, 2055, 1455, orange);
  top = 240;
  // The deduced pair type holds the caption as a const char pointer whatever its length, which
  // lets captions of different lengths share one list. The fifth row ends at 240 + 4 * 240 + 255 =
  // 1455, the full height of the frame.
  for (auto [box, caption] : {std::pair{&chkRaceAll, "All"}, std::pair{&chkRaceHisp, "Hispanic"},
                              std::pair{&chkRaceWhite, "Non-Hisp White"}, std::pair{&chkRaceBlack, "Non-Hisp Black"},
                              std::pair{&chkRaceOther, "Other"}}) {
    ui::Place(*box, caption, 120, top, 1815, 255);
    top += 240;
  }
  FrameAt(fraPregnant, "Preg\\Lactating (females 13-49 only) ", 120, 5700, 4215, 735, orange);
  fraPregnant.SetVisible(false);
  ui::Place(optAllFemales, "All ", 120, 240, 855, 255);
  ui::Place(optPregnant, "Pregnant", 1080, 240, 1095, 255);
  ui::Place(optNotPregLac, "Not Preg/Lac", 120, 480, 1455, 255);
  ui::Place(optLactating, "Lactating", 2280, 240, 1095, 255);

  // fraSeason and fraSeason2 occupy the same rectangle, one holding the choices and the other a
  // note on when they apply. Code that shows one must hide the other, or they cover each other.
  // The region frames below are paired in the same way, and both pairs start with the note
  // showing.
  FrameAt(fraSeason, "Season:", 2280, 240, 2055, 1695, orange);
  fraSeason.SetVisible(false);
  top = 240;
  for (auto [box, caption] : {std::pair{&chkSeasonAll, "All Year"}, std::pair{&chkSpring, "Spring"},
                              std::pair{&chkSummer, "Summer"}, std::pair{&chkFall, "Fall"},
                              std::pair{&chkWinter, "Winter"}}) {
    ui::Place(*box, caption, 120, top, 1335, 255);
    top += 240;
  }
  ui::Place(Label5, "Select only one", 120, 1440, 1335, 255);
  FrameAt(fraSeason2, "Season", 2280, 240, 2055, 1695, orange);
  ui::Place(lblSeasonNote,
            "Season parameters are only used with non- dietary analysis (single-day exposure, random day)", 120, 240,
            1815, 1335);
  lblSeasonNote.SetWordWrap(true);

  const char* const regions[10] = {"All U.S.",           "New England",        "Middle Atlantic",
                                   "East North Central", "West North Central", "South Atlantic",
                                   "East South Central", "West South Central", "Mountain",
                                   "Pacific"};
  FrameAt(fraRegion, "Region:", 2280, 1980, 2055, 2655, orange);
  fraRegion.SetVisible(false);
  // Index 0 is the whole country and 1 to 9 are the regions, in the same order as
  // g_RegionShortNames, so a box's index also finds its short name. Reordering one list means
  // reordering the other.
  for (int16_t i = 0; i < 10; ++i) ui::Place(chkRegion(i), regions[i], 120, 240 + 240 * i, 1815, 255);
  FrameAt(fraRegion2, "Region", 2280, 1980, 2055, 2655, orange);
  ui::Place(lblRegionNote, "Region parameters are only used with non- dietary analysis ", 120, 240, 1815, 1335);
  lblRegionNote.SetWordWrap(true);
  FrameAt(fraInfants, "Infant Status:", 2280, 4680, 2055, 975, orange);
  ui::Place(optAllInfants, "Nursing + NonN", 120, 240, 1815, 255);
  ui::Place(optNursing, "Nursing only", 120, 480, 1815, 255);
  ui::Place(optNonNursing, "Non-nursing only", 120, 720, 1815, 255);
}

// Arranges the buttons on a grid of four rows and four columns of unequal width. A table entry
// gives the row, the first column and the number of columns covered, and the pixel-free arithmetic
// below turns these into a position.
void frmZaZi::DesignCommands() {
  const int32_t left[4] = {7200, 8280, 9360, 10800};
  const int32_t width = 1035;
  const int32_t height = 435;
  const struct {
    ui::CommandButton* button;
    const char* caption;
    int row;
    int column;
    int span;
  } buttons[] = {
      {&cmdRun, "Start &Analysis", 0, 0, 2},
      {&cmdreport, "Show &Last Analysis ", 0, 2, 1},
      {&cmdRDFsum, "Show Last &RDF Sum.", 0, 3, 1},
      {&cmdCheck, "Print   &Check List", 1, 0, 1},
      {&cmdClearForm, "Clear &Form", 1, 1, 1},
      {&cmdLastPlot, "Show Last &Plot File", 1, 2, 1},
      {&cmdShowCEC, "Show Last CEC Report", 1, 3, 1},
      {&cmdSaveRun, "Save Run Parameters", 2, 0, 1},
      {&cmdRecallRun, "Recall Run Parameters", 2, 1, 1},
      {&cmdShowCECRecs, "Show Last CEC Group Exposures ", 2, 2, 1},
      {&cmdSingleInd, "Individual Exposure Calcs", 2, 3, 1},
      {&cmdTolbrin, "Run Tolbrin", 3, 0, 1},
      {&cmdLastMax, "Show Last Tolbrin ", 3, 1, 1},
      {&cmdPopSize, "Compute Current Pop Size", 3, 2, 2},
  };
  for (const auto& b : buttons) {
    b.button->SetCaption(b.caption);
    // A button ends 45 short of the column after its span, or at 12345 - 120 = 12225 when it
    // reaches the last column; the test also keeps the index inside left. "Start &Analysis" covers
    // columns 0 and 1, so it ends at 9360 - 45 = 9315 and is 2115 wide.
    const int32_t right = b.column + b.span < 4 ? left[b.column + b.span] - 45 : 12345 - 120;
    b.button->Move(left[b.column], 120 + 480 * b.row, right - left[b.column], height);
  }
  (void)width;
  // Both buttons start disabled. For Tolbrin this agrees with the type chosen on loading, the
  // first, since the label below limits it to types 8 and 9.
  cmdSingleInd.SetEnabled(false);
  cmdTolbrin.SetEnabled(false);
  ui::Place(Label4, "'Run Tolbrin' works with Analysis Types 8 and 9 only.", 7320, 8820 - 6840, 4455, 255);
  Label4.SetBackColor(ui::vbWhite);
  Label4.SetTop(1980);
  ui::Place(lbldefaultdir, "", 7320, 8880, 4455, 735);
  lbldefaultdir.SetBorderStyle(1);
  lbldefaultdir.SetBackColor(ui::vbWhite);
  lbldefaultdir.SetWordWrap(true);
  ui::Place(lblprintermsg,
            "If printer error message is displayed with 'parameter is incorrect' the printer is probably off line. "
            "Please correct and try again.  Ignore 'Report sent to printer' message.           ",
            7320, 9660, 4455, 600);
  lblprintermsg.SetWordWrap(true);
  lblprintermsg.SetVisible(false);
}

// Sets defaults from general to specific, then shows the window. Assignments to controls can run
// handlers that change other controls, so moving a line may change the final layout even when the
// lines look independent.
void frmZaZi::Form_Load() {
  RunParameters& run = s_.data.run;
  calendarShown_ = 0;
  optRNGMS.SetValue(true);
  for (ui::CheckBox* c : {&chkAdvancedWater, &chkDMF, &chkDrinkingWaterShared}) {
    c->SetValue(ui::vbUnchecked);
    c->SetEnabled(false);
  }
  // The suffix is read from the support data at this moment, so that data must be filled before
  // the window loads for the title to carry it.
  SetCaption("Run Parameters for Sorvane" + s_.data.support.g_TitleSuffix +
             " Cumulative and Aggregate Exposure Analysis");
  DistributionFiles& dist = s_.data.dist;
  dist.g_EDFScratchName = "tempedf.ran";
  dist.g_CDFScratchName = "tempcdf.ran";
  dist.g_RDFScratchName = "temprdf.ran";
  dist.g_CLScratchName = "tempcl.ran";
  cmdCalendar.SetVisible(false);
  ShowDefaultFolder();
  chkDietary.SetValue(ui::vbUnchecked);
  // Clearing first keeps a second load from doubling the entries. Index 0 is chosen once the list
  // is full, which also runs the type's handler for "1. Single Day Exposure (Random Days)".
  cmbType.Clear();
  for (const char* entry : kAnalysisTypeEntries) cmbType.AddItem(entry);
  cmbType.SetListIndex(0);
  cmbMOE.Clear();
  cmbMOE.AddItem("NOEL");
  cmbMOE.AddItem("RfD");
  cmbMOE.SetText("NOEL");
  for (ui::TextBox* t : {&txtMOEOral, &txtMOEDerm, &txtMOEInhal}) t->SetText("1");
  // The run fields for body weight and statistical weights are set beside their boxes, so field
  // and box agree even if setting a box to the value it already has does not run its handler.
  run.g_PerBodyWeight = 1;
  chkbw.SetValue(ui::vbChecked);
  run.g_UseStatWeights = 1;
  chkStatWts.SetValue(ui::vbChecked);
  txtApplicatorAge.SetText("18");
  lblMoe2.SetCaption(kBodyWeightUnit);
  lblMaxexp1.SetCaption(kBodyWeightUnit);
  for (ui::ComboBox* c : {&cmbMaxExpDermal, &cmbMaxExpOral, &cmbMaxExpInhal}) {
    c->Clear();
    for (const char* entry : kMaxExposureEntries) c->AddItem(entry);
  }
  // Index 0 is empty, so group codes start at 1. The order is not that of the option buttons: the
  // seventh button is "Adults 50+", but index 7 is "Other" and index 9 is "Adults (50+)". A
  // button's position must not be used as the code.
  run.g_AgeGroupText = {"",       "Infants (<1 yr)", "Children 1-2",    "Children 3-5", "Children 6-12",
                        "Teens 13-19 ", "Adults (20-49)", "Other", "Females (13-49)", "Adults (50+)"};
  run.g_RegionShortNames = {"",         "New Eng", "Mid Atl", "EN Cent",  "WN Cent",
                            "South Atl", "ES Cent", "WS Cent", "Mountain", "Pacific"};
  for (ui::ComboBox* c : {&cmbMaxExpOral, &cmbMaxExpInhal, &cmbMaxExpDermal}) c->SetText("100");
  chkSelfCal.SetValue(ui::vbChecked);
  cmbSPD.Clear();
  for (const char* entry : {"Screen", "Printer", "Disk"}) cmbSPD.AddItem(entry);
  cmbSPD.SetText("Screen");
  // The unit labels go back to their single-column places after the assignments above, whose
  // handlers can affect the layout.
  lblMoe2.SetLeft(3700);
  lblMaxexp1.SetLeft(3900);
  optInfants.SetValue(true);
  optMF.SetValue(true);
  optAllInfants.SetValue(true);
  chkRegion(0).SetValue(ui::vbChecked);
  chkSeasonAll.SetValue(ui::vbChecked);
  chkRaceAll.SetValue(ui::vbChecked);
  txtPotency.SetText("1");
  // The window has to be visible before a control in it can take the focus, so Show comes before
  // SetFocus.
  Show();
  chkCEC.SetEnabled(false);
  txtAnalysis.SetFocus();
  // None of the four options is left chosen, unlike the other groups, which each start with a
  // default. Code that reads this group must allow for no selection.
  for (ui::OptionButton* o : {&optAllFemales, &optNotPregLac, &optPregnant, &optLactating}) o->SetValue(false);
  fraPregnant.SetVisible(false);
}

// Resets the controls and leaves the run data alone; any change there comes through the handlers.
// Form_Load is not repeated, so the lists keep their entries and must have been filled already.
void frmZaZi::cmdClearForm_Click() {
  txtAnalysis.SetText("");
  cmbType.SetListIndex(0);
  chkDietary.SetValue(ui::vbUnchecked);
  chkNonDietary.SetValue(ui::vbUnchecked);
  chkbw.SetValue(ui::vbChecked);
  chkStatWts.SetValue(ui::vbChecked);
  chkUseSecond.SetValue(ui::vbUnchecked);
  for (ui::TextBox* t : {&txtPotency, &txtSeed, &txtNSIMS}) t->SetText("1");
  cmbMOE.SetText("NOEL");
  // The endpoint amounts become blank here, whereas loading puts 1 in them. Code that reads them
  // after a clear has to cope with empty text.
  for (ui::TextBox* t : {&txtMOEOral, &txtMOEDerm, &txtMOEInhal}) t->SetText("");
  cmbSPD.SetText("Screen");
  txtSPD.SetText("");
  chkSavePlot.SetValue(ui::vbUnchecked);
  txtPlotFN.SetText("");
  txtComment.SetText("");
  for (ui::ComboBox* c : {&cmbMaxExpOral, &cmbMaxExpInhal, &cmbMaxExpDermal}) c->SetText("100");
  optInfants.SetValue(true);
  optMF.SetValue(true);
  // Only the "All" box is ticked for race, and likewise for season and region below. The
  // individual boxes are not reset here, so clearing them rests with the click handlers.
  chkRaceAll.SetValue(ui::vbChecked);
  optAllInfants.SetValue(true);
  chkSeasonAll.SetValue(ui::vbChecked);
  chkRegion(0).SetValue(ui::vbChecked);
  chkCEC.SetValue(ui::vbUnchecked);
  // These two settings belong to the CEC window but are part of the same analysis, so clearing
  // reaches across to them.
  s_.cecForm.txtCECFlName.SetText("");
  s_.cecForm.optPctlBounds.SetValue(true);
  chkAdvancedWater.SetValue(ui::vbUnchecked);
  cmdAdvancedWater.SetVisible(false);
  chkDMF.SetValue(ui::vbUnchecked);
  chkDrinkingWaterShared.SetValue(ui::vbUnchecked);
  // The box is unticked before it is disabled, so it cannot stay ticked where the person is unable
  // to change it.
  chkDMF.SetEnabled(false);
  chkDataDump.SetValue(ui::vbUnchecked);
  chkMaxFile.SetValue(ui::vbUnchecked);
  txtMaxFileName.SetText("");
}

// Hiding keeps the form and its control values, so the settings are still there when the window is
// shown again.
void frmZaZi::mnuExit_Click() { Hide(); }

// Cancel is left as it came, so this handler hides the window but does not itself stop the unload.
void frmZaZi::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) { mnuExit_Click(); }

// Form_Load sets the flag to 0, so the first click after loading starts from the state in which
// the calendar is not shown.
void frmZaZi::cmdCalendar_Click() {
  common::ToggleCalendar(s_.calendarForm, calendarShown_, 500, 7000);
}

// The folder is copied into the caption when this runs. A later change of the working folder does
// not appear until it is called again.
void frmZaZi::ShowDefaultFolder() {
  lbldefaultdir.SetCaption("Default folder (directory) to read Sorvane files and write reports: " +
                           s_.data.setup.g_WorkingFolder + "\r\n" +
                           "Use 'File | Set Up' from main menu to change default folder.");
}

// The call returns while the viewer is still open, which lets the caller set the viewer's caption
// straight away.
void frmZaZi::screendisplay(const std::string& fileName) { s_.report3.ShowFileWithoutWaiting(fileName, this); }

// The window is enabled before it is shown, because a disabled window cannot take input or become
// active. Code that disables it for a run must come through here on failure as well as success, or
// the person is left with a window that does not respond.
void frmZaZi::RestoreAfterRun() {
  s_.progressForm.Unload();
  SetEnabled(true);
  Show();
}

}  // namespace calendar
