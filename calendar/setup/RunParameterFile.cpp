/*
 * Saves the run parameters to a text file of items and recalls such a file into the run and the
 * window. ComposeRunParameterFile and ReadItems hold the same sequence of items, with no names in
 * the file to tell one from another, so a change to one must be made in the other at the same
 * place. A save asks for a name, composes the text and commits it. A recall clears the window,
 * reads into a copy of the run, checks the population, and after that replaces the shared run and
 * calls Refill, which takes its values from there.
 */
#include "calendar/setup/RunParameterFile.h"

#include "calendar/setup/AnalysisSetUp.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kHeader = "SORVANE RUN PARAMETERS";
constexpr const char* kFilter = "Sorvane Run Parameter files (*.RP)|*.RP";

/// A text item: as it stands, or between double quotes when a comma in it
/// would end the item early on reading.
files::PrintWriter& TextItem(files::PrintWriter& out, const std::string& text) {
  return text.find(',') == std::string::npos ? out.Text(text) : out.Quoted(text);
}

// Types 8 and 9 carry one more group in the file. Writer, reader and Refill share this test, so
// they agree on whether the group is there.
bool MaxFileType(int16_t type) { return type == 8 || type == 9; }

/// What a recall reads besides the run parameters, for the refill.
struct Recalled {
  // ReadItems puts the report and plot names here and not in the run, so they reach the window's
  // boxes while the run's own g_ReportFile and g_PlotFileName keep their values.
  std::string reportFile;
  std::string plotFileName;
  std::string dataDumpName;
  std::string cecFile;
  int16_t cec = 0;
  // The zeros from here on also stand for a file that ends before these groups.
  int16_t matchingFile = 0;
  int16_t sharedWater = 0;
  int16_t selfCalibration = 0;
  // Where the population's items stood, for the refusal of a bound.
  int sexLine = 0;  ///< males ; females ; low age ; high age
  int populationLine = 0;
  int femaleStatusLine = 0;
};

// ReadItems makes long runs of reads and asks ok() at a few points, so it counts on an earlier
// failure still showing there.
class Reader {
 public:
  explicit Reader(files::ItemReader& in) : in_(in) {}
  std::string Text() { return in_.ReadItem(); }
  int16_t Int() { return in_.ReadInteger(); }
  float Single() { return in_.ReadSingle(); }
  bool ok() const { return in_.ok(); }
  bool AtEnd() const { return in_.AtEnd(); }
  int Line() const { return in_.LineNumber(); }

 private:
  files::ItemReader& in_;
};

/// Reads the items after the header; false when the file is not complete
/// up to the CEC group or an item does not read.
bool ReadItems(Reader& r, RunParameters& run, std::string& workingFolder, Recalled& kept) {
  // Items are taken one by one, whatever line they stand on: the writer puts four ages and flags
  // on one line and each name here on its own.
  run.g_AnalysisName = r.Text();
  run.g_DietaryYN = r.Text();
  run.g_NonDietaryYN = r.Text();
  run.g_ResidueFile = r.Text();
  run.g_AGMFile = r.Text();
  kept.reportFile = r.Text();
  kept.plotFileName = r.Text();
  (void)r.Text();
  // The item just dropped answers to the empty line written after the plot file name. Without that
  // read, each later item would land one field too early.
  run.g_OutputDevice = r.Text();
  workingFolder = r.Text();
  run.g_NWaterYears = r.Int();
  // With 0 years the file holds none of these three items, and the next one is already the comment
  // count.
  if (run.g_NWaterYears != 0) {
    run.g_PE1File = r.Text();
    run.g_PE2File = r.Text();
    run.g_PEWaterOption = r.Int();
  }
  // The count is checked before the loop because it indexes g_AnalystComments, whose lines start
  // at slot 1. A count of 3 fills slots 1 to 3; 11 or -1 refuses the file.
  const int16_t comments = r.Int();
  if (!r.ok() || comments < 0 || comments > 10) return false;
  run.g_NCommentLines = comments;
  for (int16_t i = 1; i <= comments; ++i) run.g_AnalystComments[i] = r.Text();
  run.g_ToxBasis = r.Text();
  run.g_UseSecondAdjustment = r.Int();
  run.g_DietaryPotency = r.Single();
  // The type has to be known here, since it decides further down whether the maximum file group is
  // expected.
  run.g_AnalysisType = r.Int();
  if (run.g_AnalysisType < 1 || run.g_AnalysisType > 10) return false;  // no analysis of the window
  run.g_FirstDayWeek = r.Int();
  run.g_LastDayWeek = r.Int();
  run.g_WeeksCombined = r.Int();
  run.g_Iterations = r.Int();
  run.g_Seed = r.Int();
  run.g_PerBodyWeight = r.Int();
  run.g_UseStatWeights = r.Int();
  run.g_MinApplicatorAge = r.Int();
  run.g_RfDOral = r.Single();
  run.g_NOELOral = r.Single();
  run.g_RfDDermal = r.Single();
  run.g_NOELDermal = r.Single();
  run.g_RfDInhalation = r.Single();
  run.g_NOELInhalation = r.Single();
  run.g_MaxExpOral = r.Single();
  run.g_MaxExpDermal = r.Single();
  run.g_MaxExpInhalation = r.Single();
  // The order here is oral, inhalation, dermal, unlike the limits and maximum exposures above,
  // which run oral, dermal, inhalation. The writer has the same switch.
  run.g_IncludeOral = r.Int();
  run.g_IncludeInhalation = r.Int();
  run.g_IncludeDermal = r.Int();
  // The line is noted before the first of the four reads. The writer puts both flags and both ages
  // on one line, so one number serves for all four in a refusal.
  kept.sexLine = r.Line();
  run.g_IncludeMales = r.Int();
  run.g_IncludeFemales = r.Int();
  run.g_PopAgeLow = r.Int();
  run.g_PopAgeHigh = r.Int();
  for (size_t k = 1; k <= 4; ++k) run.g_RaceFlags[k] = r.Int();
  for (size_t k = 1; k <= 4; ++k) run.g_SeasonFlags[k] = r.Int();
  if (MaxFileType(run.g_AnalysisType)) {
    run.g_MaxFileOn = r.Int();
    if (run.g_MaxFileOn != 0) run.g_MaxFilePath = r.Text();
  }
  // Ten slots make the indexes 1 to 9 valid; slot 0 is not filled from the file.
  run.g_RegionFlags.assign(10, 0);
  for (size_t k = 1; k <= 9; ++k) run.g_RegionFlags[k] = r.Int();
  run.g_IncludeNursing = r.Int();
  run.g_IncludeNonNursing = r.Int();
  kept.populationLine = r.Line();
  run.g_PopulationCode = r.Int();
  kept.cec = r.Int();
  if (kept.cec == 1) {
    run.g_CECFile = r.Text();
    run.g_CECBoundKind = r.Int();
    // Both bounds are read before they are stored, because the kind read just above decides which
    // pair they belong to. Kind 2 fills the percentile pair and leaves the exposure pair as it
    // was.
    const float low = r.Single();
    const float high = r.Single();
    if (run.g_CECBoundKind == 2) {
      run.g_CECPctLow = low;
      run.g_CECPctHigh = high;
    } else {
      run.g_CECExpLow = low;
      run.g_CECExpHigh = high;
    }
  }
  // This test comes before AtEnd so that a file cut short in the groups above is refused, and not
  // taken for a complete older file.
  if (!r.ok()) return false;
  // The later groups came with later versions of the file.
  if (r.AtEnd()) return true;
  kept.matchingFile = r.Int();
  if (kept.matchingFile != 0) {
    kept.sharedWater = r.Int();
    run.g_DMFFile = r.Text();
  }
  if (!r.ok()) return false;
  if (r.AtEnd()) return true;
  kept.femaleStatusLine = r.Line();
  run.g_FemaleStatus = r.Int();
  // The file may stop after this item or the next, but the result is still ok(), so a last item
  // that does not read fails the recall.
  if (r.AtEnd()) return r.ok();
  kept.selfCalibration = r.Int();
  if (r.AtEnd()) return r.ok();
  run.g_DataDumpOn = r.Int();
  if (run.g_DataDumpOn != 0) kept.dataDumpName = r.Text();
  // With the flag at 0 the name read is empty, which replaces any name the run held before.
  run.g_DataDumpName = kept.dataDumpName;
  return r.ok();
}

/// The population's items and the values a save can write there (the
/// population stage of the check stores nothing else): the recall refuses a
/// file that holds another, rather than refill the window with what the
/// file does not say.
struct PopulationBound {
  const char* field;
  // Pointers to members let one loop check fields of the run and find the matching line in
  // Recalled.
  int16_t RunParameters::*value;
  int16_t low, high;
  int Recalled::*line;
};
// The order of the rows is the order of checking, and the first breach found is the one reported.
// Both bounds are allowed values.
constexpr PopulationBound kPopulationBounds[] = {
    {"males flag", &RunParameters::g_IncludeMales, 0, 1, &Recalled::sexLine},
    {"females flag", &RunParameters::g_IncludeFemales, 0, 1, &Recalled::sexLine},
    {"low age", &RunParameters::g_PopAgeLow, 0, 99, &Recalled::sexLine},
    {"high age", &RunParameters::g_PopAgeHigh, 0, 100, &Recalled::sexLine},
    {"population (age group) code", &RunParameters::g_PopulationCode, 1, 9, &Recalled::populationLine},
    {"female status", &RunParameters::g_FemaleStatus, 0, 4, &Recalled::femaleStatusLine},
};

/// What a recalled population breaks, as the words after the file's name;
/// nullopt within its bounds.
std::optional<std::string> PopulationBreach(const RunParameters& run, const Recalled& kept) {
  auto at = [](int line) { return " at line " + std::to_string(line); };
  for (const PopulationBound& b : kPopulationBounds) {
    const int16_t v = run.*b.value;
    if (v >= b.low && v <= b.high) continue;
    return "the " + std::string(b.field) + " " + std::to_string(v) + at(kept.*b.line) + " lies outside " +
           std::to_string(b.low) + " to " + std::to_string(b.high) + ".";
  }
  // Equal ages pass: 20 to 20 is a population of one year of age. Low 50 with high 20 is refused,
  // although each is within its own bounds.
  if (run.g_PopAgeHigh < run.g_PopAgeLow)
    return "the high age " + std::to_string(run.g_PopAgeHigh) + at(kept.sexLine) + " lies below the low age " +
           std::to_string(run.g_PopAgeLow) + ".";
  // The table has already held both flags to 0 or 1, so testing for 0 covers what is left.
  if (run.g_IncludeMales == 0 && run.g_IncludeFemales == 0)
    return "the males and females flags" + at(kept.sexLine) + " are both 0: the population includes neither sex.";
  return std::nullopt;
}

/// The estimate list entry of a stored maximum exposure.
const char* EstimateEntry(float v) {
  // Zero is taken out first; the loop below would otherwise give it the smallest entry.
  if (v == 0) return "100";
  // Each bound lies a tenth above a power of ten, so a stored power of ten finds its own step even
  // if its float is slightly off. 0.001 is not below 1.1e-4 but is below 0.0011, giving entry 4;
  // 0.002 goes on to 0.011 and entry 5.
  const float bounds[11] = {1.1e-7f, 1.1e-6f, 1.1e-5f, 1.1e-4f, 0.0011f, 0.011f, 0.11f, 1.1f, 11.0f, 110.0f, 1100.0f};
  for (int k = 0; k < 11; ++k)
    if (v < bounds[k]) return kMaxExposureEntries[k];
  // Beyond the largest estimate: the largest is the closest the list offers.
  return kMaxExposureEntries[11];
}

std::string Trimmed(const std::string& text) { return strings::Trim(text); }

// Expects the recalled run to be in s.data.run already and the window to be cleared: several
// branches tick a box without an else, and so leave the cleared state when the item is off.
void Refill(AnalysisSetUp& s, const Recalled& kept) {
  frmZaZi& w = s.zaziForm;
  const RunParameters& run = s.data.run;
  auto check = [](ui::CheckBox& box, bool on) { box.SetValue(on ? ui::vbChecked : ui::vbUnchecked); };
  w.txtAnalysis.SetText(run.g_AnalysisName);
  w.ShowDefaultFolder();
  for (ui::TextBox* t : {&w.txtWeek1, &w.txtWeek2, &w.txtSlide}) t->SetVisible(false);
  const int16_t type = run.g_AnalysisType;
  if (type >= 1 && type <= 10) {
    w.cmbType.SetText(kAnalysisTypeEntries[type - 1]);
    // Which period boxes apply follows from the type. Type 2 shows the first alone, type 3 first
    // and last, types 4 and 8 first and combined, types 5 to 7 and 9 all three, and types 1 and 10
    // none.
    const bool first = type >= 2 && type <= 9;
    const bool last = type == 3 || (type >= 5 && type <= 7) || type == 9;
    const bool combined = type >= 4 && type <= 9;
    if (first) w.txtWeek1.SetText(std::to_string(run.g_FirstDayWeek));
    if (last) w.txtWeek2.SetText(std::to_string(run.g_LastDayWeek));
    if (combined) w.txtSlide.SetText(std::to_string(run.g_WeeksCombined));
    w.txtWeek1.SetVisible(first);
    w.txtWeek2.SetVisible(last);
    w.txtSlide.SetVisible(combined);
  }
  if (MaxFileType(type)) {
    check(w.chkMaxFile, run.g_MaxFileOn != 0);
    if (run.g_MaxFileOn != 0) w.txtMaxFileName.SetText(run.g_MaxFilePath);
  }
  if (run.g_NonDietaryYN == "Y") {
    check(w.chkNonDietary, true);
    w.txtAGM.SetText(run.g_AGMFile);
    w.txtApplicatorAge.SetText(std::to_string(run.g_MinApplicatorAge));
  } else {
    check(w.chkNonDietary, false);
  }
  // There is no else here: with 0 years the water boxes stay as the clearing left them.
  if (run.g_NWaterYears != 0) {
    check(w.chkAdvancedWater, true);
    check(s.advWaterForm.chkPEWaterRes, true);
    const std::string& pe1 = run.g_PE1File;
    // The box takes the first file's name without its extension; the second name is not shown
    // here.
    s.advWaterForm.txtPRZMFileName.SetText(files::WithoutExtension(pe1));
  }
  if (run.g_DietaryYN == "Y") {
    check(w.chkDietary, true);
    w.txtResFile.SetText(run.g_ResidueFile);
    check(w.chkUseSecond, run.g_UseSecondAdjustment != 0);
    if (kept.matchingFile != 0) {
      check(w.chkDMF, true);
      w.txtDMF.SetText(run.g_DMFFile);
      check(w.chkDrinkingWaterShared, kept.sharedWater != 0);
    }
  } else {
    check(w.chkDietary, false);
    w.txtResFile.SetText("");
    w.txtPotency.SetText("");
    check(w.chkUseSecond, false);
    check(w.chkDrinkingWaterShared, false);
  }
  w.txtNSIMS.SetText(std::to_string(run.g_Iterations));
  w.txtSeed.SetText(std::to_string(run.g_Seed));
  check(w.chkbw, run.g_PerBodyWeight != 0);
  check(w.chkStatWts, run.g_UseStatWeights != 0);
  w.txtPotency.SetText(numtext::ShortText(run.g_DietaryPotency));
  // With self-calibration on, the three estimate lists are left alone and the stored maximum
  // exposures are not shown.
  if (kept.selfCalibration != 0) {
    check(w.chkSelfCal, true);
  } else {
    check(w.chkSelfCal, false);
    w.cmbMaxExpDermal.SetText(EstimateEntry(run.g_MaxExpDermal));
    w.cmbMaxExpOral.SetText(EstimateEntry(run.g_MaxExpOral));
    w.cmbMaxExpInhal.SetText(EstimateEntry(run.g_MaxExpInhalation));
  }
  // The basis picks one of two stored sets for the same three boxes: "R" shows the RfD values, "N"
  // the NOEL values. Another letter leaves the list and the boxes unchanged.
  const bool rfd = run.g_ToxBasis == "R";
  if (rfd || run.g_ToxBasis == "N") {
    w.cmbMOE.SetText(rfd ? "RfD" : "NOEL");
    w.txtMOEOral.SetText(numtext::ShortText(rfd ? run.g_RfDOral : run.g_NOELOral));
    w.txtMOEDerm.SetText(numtext::ShortText(rfd ? run.g_RfDDermal : run.g_NOELDermal));
    w.txtMOEInhal.SetText(numtext::ShortText(rfd ? run.g_RfDInhalation : run.g_NOELInhalation));
  }
  check(w.chkIncludeOral, run.g_IncludeOral != 0);
  check(w.chkIncludeDermal, run.g_IncludeDermal != 0);
  check(w.chkIncludeInhal, run.g_IncludeInhalation != 0);
  if (run.g_OutputDevice == "S" || run.g_OutputDevice == "P") {
    w.cmbSPD.SetText(run.g_OutputDevice == "S" ? "Screen" : "Printer");
    w.txtSPD.SetVisible(false);
  } else if (run.g_OutputDevice == "D") {
    w.cmbSPD.SetText("Disk");
    w.txtSPD.SetVisible(true);
    // The check stored the name with its folder; the box holds the bare
    // name it was given (its own rule refuses a path).
    w.txtSPD.SetText(files::FilePart(kept.reportFile));
  }
  // A name of blanks counts as no plot file.
  if (!Trimmed(kept.plotFileName).empty()) {
    check(w.chkSavePlot, true);
    w.txtPlotFN.SetText(kept.plotFileName);
  } else {
    check(w.chkSavePlot, false);
  }
  // Line breaks only between the lines: the check counts a line after the
  // last break, so a break after the last line would add an empty one.
  std::string comment;
  for (int16_t i = 1; i <= run.g_NCommentLines; ++i) {
    if (i > 1) comment += "\r\n";
    comment += run.g_AnalystComments[i];
  }
  w.txtComment.SetText(comment);
  // The index is the population code, so the order must follow the codes. Slot 0 is null because
  // codes start at 1.
  ui::OptionButton* const ages[10] = {nullptr,           &w.optInfants,     &w.optChildren1_2, &w.optChildren3_6,
                                      &w.optchildren7_12, &w.optTeens,       &w.optAdults20_49, &w.optOther,
                                      &w.optFemale13_49,  &w.optAdults50};
  const int16_t code = run.g_PopulationCode;
  if (code >= 1 && code <= 9) {
    // Code 7 is the choice with free ages, so the stored ages go back into its two boxes. For the
    // other codes the ages are not shown.
    if (code == 7) {
      w.txtOtherYear1.SetText(std::to_string(run.g_PopAgeLow));
      w.txtOtherYear2.SetText(std::to_string(run.g_PopAgeHigh));
    }
    ages[code]->SetValue(true);
  }
  // Both flags at 0 cannot reach this point in a recall, since PopulationBreach refuses it.
  if (run.g_IncludeMales == 1 && run.g_IncludeFemales == 1) {
    w.optMF.SetValue(true);
  } else if (run.g_IncludeMales == 1) {
    w.optMale.SetValue(true);
  } else if (run.g_IncludeFemales == 1) {
    w.optFemale.SetValue(true);
    // The status matters for a population of females alone. 1 to 4 map to slots 0 to 3, so 3 picks
    // optPregnant; 0 leaves the frame and its options untouched.
    if (run.g_FemaleStatus >= 1 && run.g_FemaleStatus <= 4) {
      w.fraPregnant.SetVisible(true);
      ui::OptionButton* const statuses[4] = {&w.optAllFemales, &w.optNotPregLac, &w.optPregnant, &w.optLactating};
      statuses[run.g_FemaleStatus - 1]->SetValue(true);
    }
  }
  // The boxes count from 0 and the stored flags from 1, hence k + 1 here and for the seasons.
  ui::CheckBox* const races[4] = {&w.chkRaceHisp, &w.chkRaceWhite, &w.chkRaceBlack, &w.chkRaceOther};
  bool allRaces = true;
  for (size_t k = 0; k < 4; ++k) {
    check(*races[k], run.g_RaceFlags[k + 1] != 0);
    allRaces = allRaces && run.g_RaceFlags[k + 1] == 1;
  }
  check(w.chkRaceAll, allRaces);
  ui::CheckBox* const seasons[4] = {&w.chkSpring, &w.chkSummer, &w.chkFall, &w.chkWinter};
  for (size_t k = 0; k < 4; ++k) check(*seasons[k], run.g_SeasonFlags[k + 1] != 0);
  // Box 0 stands for all regions. All ten are cleared first, and then the stored ones are ticked.
  for (int16_t k = 0; k <= 9; ++k) check(w.chkRegion(k), false);
  bool allRegions = true;
  for (int16_t k = 1; k <= 9; ++k) {
    // The size test keeps a shorter region list from being read past its end; a missing region
    // counts as off.
    const bool on = static_cast<size_t>(k) < run.g_RegionFlags.size() && run.g_RegionFlags[k] != 0;
    if (on) check(w.chkRegion(k), true);
    allRegions = allRegions && on;
  }
  // Ticked after the nine, and just when each of them is on: one region at 0 leaves it clear.
  if (allRegions) check(w.chkRegion(0), true);
  if (run.g_IncludeNursing == 1 && run.g_IncludeNonNursing == 1) {
    w.optAllInfants.SetValue(true);
  } else if (run.g_IncludeNursing == 1) {
    w.optNursing.SetValue(true);
  } else if (run.g_IncludeNonNursing == 1) {
    w.optNonNursing.SetValue(true);
  }
  if (kept.cec != 0) {
    check(w.chkCEC, true);
    frmCEC& cec = s.cecForm;
    cec.txtCECFlName.SetText(run.g_CECFile);
    // The bound kind picks the option button and, with it, which stored pair fills the two boxes
    // that both kinds share.
    const bool exposure = run.g_CECBoundKind == 1;
    (exposure ? cec.optExpBounds : cec.optPctlBounds).SetValue(true);
    cec.txtLowPctl.SetText(numtext::ShortText(exposure ? run.g_CECExpLow : run.g_CECPctLow));
    cec.txtHighPctl.SetText(numtext::ShortText(exposure ? run.g_CECExpHigh : run.g_CECPctHigh));
  }
  if (run.g_DataDumpOn != 0) {
    check(w.chkDataDump, true);
    w.txtDataDump.SetText(kept.dataDumpName);
  } else {
    check(w.chkDataDump, false);
    w.txtDataDump.SetText("");
  }
}

/// The run parameter file's name from the dialog; nullopt when cancelled
/// or empty.
std::optional<std::string> AskFileName(AnalysisSetUp& s, const char* title, bool save) {
  ui::CommonDialog& dialog = s.zaziForm.CommonDialog2;
  // This is a reference to the shared state, so a chosen name is remembered and offered by the
  // next save or recall.
  std::string& name = s.state.g_RunParameterFile;
  // A remembered name of another file type is dropped, and the dialog then opens with an empty
  // name.
  if (!files::HasExtension(name, "RP")) name.clear();
  dialog.SetDialogTitle(title);
  dialog.SetInitDir(s.data.setup.g_WorkingFolder);
  dialog.SetFilter(kFilter);
  dialog.SetFilterIndex(1);
  dialog.SetCancelError(true);
  dialog.SetFileName(name);
  const bool chosen = save ? dialog.ShowSave() : dialog.ShowOpen();
  // This stands before the test for a cancel, so that both ways out restore the folder the dialog
  // may have changed.
  s.RestoreProgramFolder();
  if (!chosen) return std::nullopt;
  name = dialog.FileName();
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

// Builds the text without touching a file or the window. The box values come in through `boxes`,
// because they are not taken from the run.
std::string ComposeRunParameterFile(const RunParameters& run, const std::string& workingFolder,
                                    const RunParameterBoxes& boxes) {
  files::PrintWriter out;
  out.Text(kHeader).EndLine();
  for (const std::string* text : {&run.g_AnalysisName, &run.g_DietaryYN, &run.g_NonDietaryYN, &run.g_ResidueFile,
                                  &run.g_AGMFile, &run.g_ReportFile, &run.g_PlotFileName})
    TextItem(out, *text).EndLine();
  // Holds the place of the item that ReadItems reads and drops.
  out.EndLine();
  TextItem(out, run.g_OutputDevice).EndLine();
  TextItem(out, workingFolder).EndLine();
  out.Number(run.g_NWaterYears).EndLine();
  if (run.g_NWaterYears != 0) {
    // The comma ends the first name, so both can share a line; TextItem quotes a name that has a
    // comma of its own.
    TextItem(out, run.g_PE1File).Text(", ");
    TextItem(out, run.g_PE2File).EndLine();
    out.Number(run.g_PEWaterOption).EndLine();
  }
  out.Number(run.g_NCommentLines).EndLine();
  // Comments are quoted whether or not they hold a comma. The reader takes as many items as the
  // count above says, so that count has to match the lines written here.
  for (int16_t i = 1; i <= run.g_NCommentLines && i < static_cast<int16_t>(run.g_AnalystComments.size()); ++i)
    out.Quoted(run.g_AnalystComments[i]).EndLine();
  TextItem(out, run.g_ToxBasis).EndLine();
  out.Number(run.g_UseSecondAdjustment).Zone().Number(run.g_DietaryPotency).EndLine();
  out.Number(run.g_AnalysisType).Number(run.g_FirstDayWeek).Number(run.g_LastDayWeek).Number(run.g_WeeksCombined)
      .EndLine();
  out.Number(run.g_Iterations).Number(run.g_Seed).EndLine();
  out.Number(run.g_PerBodyWeight).Zone().Number(run.g_UseStatWeights).EndLine();
  out.Number(run.g_MinApplicatorAge).EndLine();
  out.Number(run.g_RfDOral).Number(run.g_NOELOral).Number(run.g_RfDDermal).Number(run.g_NOELDermal)
      .Number(run.g_RfDInhalation).Number(run.g_NOELInhalation).EndLine();
  out.Number(run.g_MaxExpOral).Number(run.g_MaxExpDermal).Number(run.g_MaxExpInhalation).EndLine();
  out.Number(run.g_IncludeOral).Number(run.g_IncludeInhalation).Number(run.g_IncludeDermal).EndLine();
  out.Number(run.g_IncludeMales).Number(run.g_IncludeFemales).Number(run.g_PopAgeLow).Number(run.g_PopAgeHigh)
      .EndLine();
  for (size_t k = 1; k <= 4; ++k) out.Number(run.g_RaceFlags[k]);
  out.EndLine();
  for (size_t k = 1; k <= 4; ++k) out.Number(run.g_SeasonFlags[k]);
  out.EndLine();
  if (MaxFileType(run.g_AnalysisType)) {
    out.Number(run.g_MaxFileOn).EndLine();
    if (run.g_MaxFileOn != 0) TextItem(out, run.g_MaxFilePath).EndLine();
  }
  // Nine flags are written whatever the length of the list, 0 standing in for a missing one,
  // because the reader takes exactly nine.
  for (size_t k = 1; k <= 9; ++k) out.Number(k < run.g_RegionFlags.size() ? run.g_RegionFlags[k] : int16_t{0});
  out.EndLine();
  out.Number(run.g_IncludeNursing).Number(run.g_IncludeNonNursing).EndLine();
  out.Number(run.g_PopulationCode).EndLine();
  out.Number(boxes.cec).EndLine();
  if (boxes.cec == 1) {
    TextItem(out, run.g_CECFile).EndLine();
    // A kind other than 2 is written as 1 with the exposure bounds, so the file holds 1 or 2 and
    // the pair that goes with it.
    const bool percentiles = run.g_CECBoundKind == 2;
    out.Number(int16_t{percentiles ? int16_t{2} : int16_t{1}}).EndLine();
    out.Number(percentiles ? run.g_CECPctLow : run.g_CECExpLow).Zone()
        .Number(percentiles ? run.g_CECPctHigh : run.g_CECExpHigh).EndLine();
  }
  // A value other than 0 is written as 1, followed by the shared water flag and the file name. A 0
  // stands alone, and the reader skips the other two items on it.
  if (boxes.matchingFile != 0) {
    out.Number(int16_t{1}).Zone().Number(boxes.sharedWater).Zone();
    TextItem(out, run.g_DMFFile).EndLine();
  } else {
    out.Number(int16_t{0}).EndLine();
  }
  // The later groups are written even when they are off, so a file saved here runs through to the
  // data dump flag.
  out.Number(run.g_FemaleStatus).EndLine();
  out.Number(boxes.selfCalibration).EndLine();
  out.Number(run.g_DataDumpOn).EndLine();
  if (run.g_DataDumpOn != 0) TextItem(out, run.g_DataDumpName).EndLine();
  return out.text();
}

// `status` is 1 when the user cancels or the file cannot be written, and 0 once it is saved.
void SaveRunParameterFile(AnalysisSetUp& s, int16_t& status) {
  status = 0;
  std::optional<std::string> name;
  // Repeats until the name is new or the user agrees to replace the file. "No" goes back to the
  // dialog; "Cancel" in either place gives up the save.
  for (;;) {
    name = AskFileName(s, "Enter Sorvane Run Parameter Filename (Save)", true);
    if (!name) {
      status = 1;
      return;
    }
    if (!files::FileExists(*name)) break;
    // The second button, "No", is the default, so pressing Enter does not overwrite the file.
    const ui::MsgBoxResult answer = s.host.MsgBox("File " + *name + " already exists. Write over?",
                                                  ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "Warning!");
    if (answer == ui::vbCancel) {
      status = 1;
      return;
    }
    if (answer == ui::vbYes) break;
  }
  const frmZaZi& w = s.zaziForm;
  auto value = [](const ui::CheckBox& box) { return static_cast<int16_t>(box.Value() == ui::vbChecked ? 1 : 0); };
  // The four values go in by position, so their order must match the fields of RunParameterBoxes.
  const RunParameterBoxes boxes{value(w.chkCEC), value(w.chkDMF), value(w.chkDrinkingWaterShared),
                                value(w.chkSelfCal)};
  files::PrintWriter out;
  // Opening and committing share one status. Commit is skipped after a failed open, and either
  // failure ends in the same message.
  files::Status written = out.Open(*name);
  out.Text(ComposeRunParameterFile(s.data.run, s.data.setup.g_WorkingFolder, boxes));
  if (written.ok()) written = out.Commit();
  if (!written.ok()) {
    s.host.MsgBox("Error saving Sorvane Run Parameter File " + *name + ". Can't write this file.", ui::vbInformation,
                  "Run Parameter File Save");
    status = 1;
    return;
  }
  s.host.MsgBox("Sorvane Run Parameters saved as file " + *name, ui::vbInformation, "Run Parameter File Save");
}

void LoadRunParameterFile(AnalysisSetUp& s, int16_t& status) {
  status = 0;
  const std::optional<std::string> name = AskFileName(s, "Enter Existing Sorvane Run Parameter Filename", false);
  if (!name) {
    status = 1;
    return;
  }
  RunParameters& run = s.data.run;
  // ReadItems fills just the comment slots the file has, so without this reset a file with 2
  // comments would leave older lines in slots 3 and up.
  run.g_AnalystComments = {};
  run.g_RaceFlags = {};
  run.g_SeasonFlags = {};
  run.g_RegionFlags.assign(10, 0);
  files::ItemReader in;
  if (!in.Open(*name).ok()) {
    s.host.MsgBox("Can't open Run Parameter File " + *name, ui::vbExclamation, "Read Existing Run Parameter file");
    status = 1;
    return;
  }
  // Cleared after the file has opened, so a file that cannot be opened leaves the window's boxes
  // as they were, and before Refill, which builds on the cleared state.
  s.zaziForm.cmdClearForm_Click();
  // Trimmed and upper-cased, so the header matches in any mix of case. Two headers are accepted; a
  // save writes the first.
  const std::string header = strings::UpperCase(strings::Trim(in.ReadItem()));
  if (header != kHeader && header != "SORVANE-VIVU RUN PARAMETERS") {
    s.host.MsgBox("File " + *name + " is not a valid run parameter file. Can't load parameters from this file into form",
                  ui::vbInformation, "Load Run Parameters");
    return;
  }
  // Read aside and taken whole: a file that fails part-way leaves the run
  // as the cleared window shows it, not half of the file's.
  Reader reader(in);
  Recalled kept;
  // Starting from the current run lets fields the file does not carry, such as those of a later
  // group, keep their values.
  RunParameters read = run;
  std::string workingFolder = s.data.setup.g_WorkingFolder;
  if (!ReadItems(reader, read, workingFolder, kept)) {
    s.host.MsgBox("Indeterminate error reading the existing Run Parameter File " + *name, ui::vbExclamation,
                  "Reading Existing Run Parameter file");
    status = 1;
    return;
  }
  // Checked on the copy, before the run is replaced, so a refused population changes neither the
  // run nor the working folder.
  if (const std::optional<std::string> breach = PopulationBreach(read, kept)) {
    s.host.MsgBox("In Run Parameter File " + *name + " " + *breach + " Can't load parameters from this file into form",
                  ui::vbExclamation, "Reading Existing Run Parameter file");
    status = 1;
    return;
  }
  // Has to come before Refill, which reads the run from s.data and not from the copy.
  run = std::move(read);
  s.data.setup.g_WorkingFolder = workingFolder;
  // The flag is up just while Refill sets the boxes, so that code reading it can tell a recall
  // from the user's own entries. An early way out added between these lines would have to lower it
  // too.
  s.state.g_RecallingRunParameters = 1;
  Refill(s, kept);
  s.state.g_RecallingRunParameters = 0;
}

}  // namespace calendar
