// The settings window's analysis type, toxicity, Monte Carlo, report-name
// and CEC controls.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "calendar/setup/frmZaZi.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

/// How a type lays out the period boxes: captions, "" for a hidden box.
struct PeriodLayout {
  // Captions for lblweek1, lblweek2 and lblSlide in turn; each also decides whether the text box
  // beside its label is shown.
  const char* week1;
  const char* week2;
  const char* slide;
};

// Indexed directly by the analysis type, 1 to 10. Row 0 only keeps the index in step, since
// cmbType_Click returns before the lookup when the type is 0.
constexpr PeriodLayout kPeriods[11] = {
    {"", "", ""},
    {"", "", ""},
    {"Day of year:", "", ""},
    {"  First     Day:", "  Last        Day:", ""},
    {"First Week:", "", "Number of combined weeks (1-52)"},
    {"First Week:", "Last Week:", "Number of combined weeks (1-13)"},
    {"First Week:", "Last Week:", "Number of combined weeks (2-13)"},
    {"First Week:", "Last Week:", "Number of combined weeks (1-13)"},
    {"First Week:", "", "Number of combined weeks (1-52)"},
    {"First Week=", "X Days (2-91)=", "N weeks   (2-52) = "},
    {"", "", ""},
};

/// The plot-file captions of a type.
struct PlotCaptions {
  // The first goes on the chkSavePlot check box, the second on the label of its name box.
  const char* check;
  const char* label;
};

// Indexed by analysis type like kPeriods. The CSV rows are 3, 5, 6 and 7, the types
// SavesSummaryFile accepts; the two must change together, because NameBox_LostFocus takes the
// extension from that function and not from these captions.
constexpr PlotCaptions kPlotCaptions[11] = {
    {"", ""},
    {"Save Plot File", "Plot Filename(*.plt):"},
    {"Save Plot File", "Plot Filename(*.plt):"},
    {"Save CSV File", "CVS Filename (*.csv):"},
    {"Save Plot File", "Plot Filename(*.plt):"},
    {"Save CSV File", "CVS Filename(*.csv):"},
    {"Save CSV File:", "CVS Filename(*.csv)"},
    {"Save CSV File:", "CVS Filename(*.csv)"},
    {"Save Plot File:", "Plot Filename(*.plt):"},
    {"Save Plot File", "Plot Filename(*.plt):"},
    {"Save Plot File", "Plot Filename(*.plt):"},
};

// An empty caption hides both the label and its box. The box's text is not touched, so a value
// typed for one type is still there when the box is shown again.
void ShowPeriodBox(ui::Label& label, ui::TextBox& box, const char* caption) {
  const bool shown = caption[0] != '\0';
  label.SetCaption(caption);
  label.SetVisible(shown);
  box.SetVisible(shown);
}

// Besides choosing .CSV over .PLT, this test disables cmdSingleInd and hides the CEC check box in
// cmbType_Click.
bool SavesSummaryFile(int16_t type) { return type == 3 || type == 5 || type == 6 || type == 7; }

/// The name box a box rule completes: its extension, path message and title.
struct NameBoxRule {
  // pathMessage stops at an opening bracket; NameBox_LostFocus appends the working folder and the
  // closing words.
  std::string extension;
  std::string pathMessage;
  std::string title;
};

}  // namespace

void frmZaZi::WireSettings() {
  cmbType.Click = [this] { cmbType_Click(); };
  chkbw.Click = [this] { chkbw_Click(); };
  chkSelfCal.Click = [this] { chkSelfCal_Click(); };
  txtNSIMS.LostFocus = [this] { txtNSIMS_LostFocus(); };
  txtSeed.LostFocus = [this] { txtSeed_LostFocus(); };
  // Enter acts as leaving the box. LostFocus is looked up when the key is pressed, so the name
  // boxes work although their handlers are assigned further down.
  for (ui::TextBox* box : {&txtNSIMS, &txtSeed, &txtSPD, &txtPlotFN, &txtDataDump, &txtMaxFileName}) {
    box->KeyPress = [box](int16_t& KeyAscii) {
      if (KeyAscii == 13 && box->LostFocus) box->LostFocus();
    };
  }
  for (ui::TextBox* box : {&txtSPD, &txtPlotFN, &txtDataDump, &txtMaxFileName})
    box->LostFocus = [this, box] { NameBox_LostFocus(*box); };
  cmbSPD.Click = [this] {
    const bool disk = cmbSPD.Text() == "Disk";
    lblSPD2.SetVisible(disk);
    txtSPD.SetVisible(disk);
    if (disk) txtSPD.SetFocus();
  };
  // Ties a check box to the label and name box it reveals. The stored handler refers to the form's
  // own controls, which outlive this call, and keeps a copy of focus.
  auto nameBox = [](ui::CheckBox& check, ui::Label& label, ui::TextBox& box, bool focus) {
    check.Click = [&check, &label, &box, focus] {
      const bool ticked = check.Value() == ui::vbChecked;
      label.SetVisible(ticked);
      box.SetVisible(ticked);
      if (ticked && focus) box.SetFocus();
    };
  };
  nameBox(chkSavePlot, lblPlotFN, txtPlotFN, true);
  nameBox(chkDataDump, lblDataDump, txtDataDump, true);
  // Ticking the Max File box shows its name box without moving the focus there.
  nameBox(chkMaxFile, lblMaxFileName, txtMaxFileName, false);
  chkCEC.Click = [this] { chkCEC_Click(); };
  cmdCEC.Click = [this] { cmdCEC_Click(); };
}

// ------------------------------------------------------------ analysis type

void frmZaZi::cmbType_Click() {
  // The optional controls are switched off before the entry is read, so they stay off if it names
  // no known type; the types that need them switch them on again below.
  chkDataDump.SetEnabled(false);
  chkMaxFile.SetValue(ui::vbUnchecked);
  chkMaxFile.SetVisible(false);
  lblMaxFileName.SetVisible(false);
  txtMaxFileName.SetVisible(false);
  txtMaxFileName.SetText("");
  cmdTolbrin.SetEnabled(false);

  const std::string entry = cmbType.Text();
  int16_t type = 0;
  // The type is the number before the first full stop: an entry starting "10." gives 10 and one
  // starting "4." gives 4. Anything else stays 0.
  if (entry.substr(0, 3) == "10.") {
    type = 10;
  } else if (entry.size() >= 2 && entry[1] == '.' && entry[0] >= '1' && entry[0] <= '9') {
    type = static_cast<int16_t>(entry[0] - '0');
  }
  // An unrecognised entry keeps the previous g_AnalysisType, period boxes and plot captions.
  if (type == 0) return;
  s_.data.run.g_AnalysisType = type;

  const PeriodLayout& period = kPeriods[type];
  ShowPeriodBox(lblweek1, txtWeek1, period.week1);
  ShowPeriodBox(lblweek2, txtWeek2, period.week2);
  ShowPeriodBox(lblSlide, txtSlide, period.slide);
  cmdCalendar.SetVisible(type != 1 && type != 10);

  // Types 3, 5, 6, 7 and 10 have no CEC choice. The box is unticked as well as hidden, so no tick
  // remains out of sight.
  const bool series = SavesSummaryFile(type) || type == 10;
  if (series) {
    chkCEC.SetValue(ui::vbUnchecked);
    chkCEC.SetVisible(false);
  } else {
    chkCEC.SetVisible(true);
  }
  cmdSingleInd.SetEnabled(!SavesSummaryFile(type));
  // The data dump is offered for types 1, 2 and 4; for the others its tick is removed too.
  if (type == 1 || type == 2 || type == 4) {
    chkDataDump.SetEnabled(true);
  } else {
    chkDataDump.SetValue(ui::vbUnchecked);
    chkDataDump.SetEnabled(false);
  }
  chkSavePlot.SetCaption(kPlotCaptions[type].check);
  lblPlotFN.SetCaption(kPlotCaptions[type].label);
  // The extension added to this name depends on the type, so a name completed for the previous
  // type is dropped.
  txtPlotFN.SetText("");
  if (type == 8 || type == 9) {
    chkMaxFile.SetVisible(true);
    cmdTolbrin.SetEnabled(true);
  }
  // Has to come after g_AnalysisType is stored, because the choice of frame reads it.
  LayOutSeasonFrames();
}

// Exactly one of the two season frames is visible: fraSeason for type 1 with chkNonDietary ticked,
// fraSeason2 in every other case.
void frmZaZi::LayOutSeasonFrames() {
  const bool seasons = s_.data.run.g_AnalysisType == 1 && chkNonDietary.Value() == ui::vbChecked;
  fraSeason.SetVisible(seasons);
  fraSeason2.SetVisible(!seasons);
}

// ------------------------------------------------------------ toxicity and Monte Carlo

void frmZaZi::chkbw_Click() {
  const char* unit = chkbw.Value() == ui::vbChecked ? "(mg/kg- BodyWt/day)" : "(mg/day)";
  lblMoe2.SetCaption(unit);
  lblMaxexp1.SetCaption(unit);
}

void frmZaZi::chkSelfCal_Click() {
  // Ticking chkSelfCal hides the maximum-exposure controls. The dermal and inhalation ones need
  // chkNonDietary as well, in any state but unchecked.
  const bool estimates = chkSelfCal.Value() != ui::vbChecked;
  lblMaxExp.SetVisible(estimates);
  cmbMaxExpOral.SetVisible(estimates);
  lblMaxexp1.SetVisible(estimates);
  const bool routes = estimates && chkNonDietary.Value() != ui::vbUnchecked;
  cmbMaxExpDermal.SetVisible(routes);
  cmbMaxExpInhal.SetVisible(routes);
}

void frmZaZi::txtNSIMS_LostFocus() {
  // Text that is not numeric becomes 10, which passes the range test. A number outside the range,
  // such as 0 or 5001, is left in the box, with a message and the focus put back.
  if (!numtext::IsNumeric(txtNSIMS.Text())) txtNSIMS.SetText("10");
  const double value = numtext::LeadingNumber(txtNSIMS.Text());
  if (value < 1 || value > 5000) {
    MsgBox("Number of MCA Iterations must be between 1 and 5000.", ui::vbInformation,
           "Invalid Iterations Specification");
    txtNSIMS.SetFocus();
  }
}

void frmZaZi::txtSeed_LostFocus() {
  // Works like the iteration count, with 1 as the replacement. Both ends of the range are
  // accepted, so 0 and 1000 pass and 1001 does not.
  if (!numtext::IsNumeric(txtSeed.Text())) txtSeed.SetText("1");
  const double value = numtext::LeadingNumber(txtSeed.Text());
  if (value < 0 || value > 1000) {
    MsgBox("Seed value for MCA must be between 0 and 1000.", ui::vbInformation, "Invalid Seed");
    txtSeed.SetFocus();
  }
}

// ------------------------------------------------------------ report names

void frmZaZi::NameBox_LostFocus(ui::TextBox& box) {
  const std::string name = strings::Trim(box.Text());
  // An empty or blank name is accepted without a message or an extension.
  if (name.empty()) return;
  const std::string& folder = s_.data.setup.g_WorkingFolder;
  NameBoxRule rule;
  if (&box == &txtSPD) {
    rule = {".TXT",
            "Do not include a path with the report filename (do not use the characters '\\' or ':' in the "
            "filename). The report will be saved to the default folder (",
            "Sorvane Report File"};
  } else if (&box == &txtPlotFN) {
    // Uses the type stored by cmbType_Click, so the extension follows the current analysis type.
    rule = {SavesSummaryFile(s_.data.run.g_AnalysisType) ? ".CSV" : ".PLT",
            "Do not include a path with the plot file or CSV file filename (do not use the characters '\\' or ':' "
            "in the filename). The plot file will be saved to the default folder (",
            "Sorvane Report File"};
  } else if (&box == &txtDataDump) {
    rule = {".TXT",
            "Do not include a path with the DataDump file filename (do not use the characters '\\' or ':' in the "
            "filename). The DataDump file will be saved to the default folder (",
            "Sorvane DataDump File"};
  } else {
    rule = {".MAX",
            "Do not include a path with the Max File filename (do not use the characters '\\' or ':' in the "
            "filename). The Max File will be saved to the default folder (",
            "Sorvane Max File"};
  }
  // The path test comes before the general character test, so a name holding a path gets the
  // message that tells where the file will go.
  if (HoldsPath(name)) {
    MsgBox(rule.pathMessage + folder + ") established from 'File|Set Up' on the main menu.", ui::vbInformation,
           rule.title);
    box.SetFocus();
    return;
  }
  if (IllegalFileNameCharacter(name) != '\0') {
    MsgBox(IllegalFileNameMessage(name), ui::vbInformation, "Illegal filename");
    box.SetFocus();
    return;
  }
  // Only a name that passed both tests is completed; the trimmed form replaces what was typed.
  box.SetText(CompleteBoxExtension(name, rule.extension));
}

// ------------------------------------------------------------ CEC

void frmZaZi::chkCEC_Click() { cmdCEC.SetVisible(chkCEC.Value() == ui::vbChecked); }

void frmZaZi::cmdCEC_Click() {
  // cecForm is shown modeless, so Show returns at once; disabling this window first keeps its
  // settings from being changed while the other is in use.
  SetEnabled(false);
  s_.cecForm.Show(ui::vbModeless, this);
}

}  // namespace calendar
