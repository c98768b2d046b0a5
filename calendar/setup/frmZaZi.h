// The analysis settings window: the name and type of one calendar analysis,
// its exposure sources (dietary, drinking water, residential treatments),
// toxicity endpoints, Monte Carlo settings, reports and population, and the
// commands that check, run, count, save, recall and show the last reports.
// The settings live in the controls; the run checker (RunChecker.h) reads
// them from here each time it runs.
//
// Setting a control's value in code runs its click handler as the person's
// change would; loading, Clear Form and the recall of run parameters rely
// on that to lay the window out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace calendar {

class AnalysisSetUp;

/// The ten analysis types as the type list holds them.
extern const char* const kAnalysisTypeEntries[10];
/// The twelve maximum-exposure estimates of the estimate lists, ascending.
extern const char* const kMaxExposureEntries[12];

class frmZaZi : public ui::Form {
 public:
  explicit frmZaZi(AnalysisSetUp& setUp);

  ui::Menu mnuExit{*this, "mnuExit"};

  // General.
  ui::Frame Frame3{*this, "Frame3"};
  ui::Label lblAnalysis{Frame3, "lblAnalysis"};
  ui::TextBox txtAnalysis{Frame3, "txtAnalysis"};
  ui::CommandButton cmdCalendar{Frame3, "cmdCalendar"};
  ui::Label lblType{Frame3, "lblType"};
  ui::ComboBox cmbType{Frame3, "cmbType"};
  ui::Label lblweek1{Frame3, "lblweek1"};
  ui::TextBox txtWeek1{Frame3, "txtWeek1"};
  ui::Label lblweek2{Frame3, "lblweek2"};
  ui::TextBox txtWeek2{Frame3, "txtWeek2"};
  ui::Label lblSlide{Frame3, "lblSlide"};
  ui::TextBox txtSlide{Frame3, "txtSlide"};
  ui::CheckBox chkMaxFile{Frame3, "chkMaxFile"};
  ui::Label lblMaxFileName{Frame3, "lblMaxFileName"};
  ui::TextBox txtMaxFileName{Frame3, "txtMaxFileName"};
  ui::CheckBox chkbw{Frame3, "chkbw"};
  ui::CheckBox chkStatWts{Frame3, "chkStatWts"};

  // Dietary.
  ui::Frame Frame4{*this, "Frame4"};
  ui::CheckBox chkDietary{Frame4, "chkDietary"};
  ui::Label lblResFile{Frame4, "lblResFile"};
  ui::Label lblResFile2{Frame4, "lblResFile2"};
  ui::TextBox txtResFile{Frame4, "txtResFile"};
  ui::CheckBox chkUseSecond{Frame4, "chkUseSecond"};
  ui::Label lblPotency{Frame4, "lblPotency"};
  ui::TextBox txtPotency{Frame4, "txtPotency"};
  ui::CommandButton cmdShowDietaryFile{Frame4, "cmdShowDietaryFile"};
  ui::CheckBox chkAdvancedWater{Frame4, "chkAdvancedWater"};
  ui::CommandButton cmdAdvancedWater{Frame4, "cmdAdvancedWater"};
  ui::CheckBox chkDMF{Frame4, "chkDMF"};
  ui::TextBox txtDMF{Frame4, "txtDMF"};
  ui::Label lblDMFMessage{Frame4, "lblDMFMessage"};
  ui::CheckBox chkDrinkingWaterShared{Frame4, "chkDrinkingWaterShared"};

  // Non-dietary.
  ui::Frame Frame5{*this, "Frame5"};
  ui::CheckBox chkNonDietary{Frame5, "chkNonDietary"};
  ui::Label lblAGM{Frame5, "lblAGM"};
  ui::Label lblAGM2{Frame5, "lblAGM2"};
  ui::TextBox txtAGM{Frame5, "txtAGM"};
  ui::Label lblApplicator{Frame5, "lblApplicator"};
  ui::TextBox txtApplicatorAge{Frame5, "txtApplicatorAge"};
  ui::CommandButton cmdShowAGM{Frame5, "cmdShowAGM"};

  // Monte Carlo Analysis.
  ui::Frame Frame6{*this, "Frame6"};
  ui::Label lblIterations{Frame6, "lblIterations"};
  ui::TextBox txtNSIMS{Frame6, "txtNSIMS"};
  ui::Label lblSeed{Frame6, "lblSeed"};
  ui::TextBox txtSeed{Frame6, "txtSeed"};
  ui::Frame FraRNG{Frame6, "FraRNG"};
  ui::OptionButton optRNGMS{FraRNG, "optRNGMS"};
  ui::OptionButton optRNGMT{FraRNG, "optRNGMT"};
  ui::OptionButton optRNGMT2{FraRNG, "optRNGMT2"};

  // Margin of Exposure Calculations.
  ui::Frame Frame7{*this, "Frame7"};
  ui::Label Label3{Frame7, "Label3"};
  ui::ComboBox cmbMOE{Frame7, "cmbMOE"};
  ui::Label lblMOEAmount{Frame7, "lblMOEAmount"};
  ui::Label lblOral{Frame7, "lblOral"};
  ui::Label lblInhal{Frame7, "lblInhal"};
  ui::Label lblDermal{Frame7, "lblDermal"};
  ui::TextBox txtMOEOral{Frame7, "txtMOEOral"};
  ui::TextBox txtMOEInhal{Frame7, "txtMOEInhal"};
  ui::TextBox txtMOEDerm{Frame7, "txtMOEDerm"};
  ui::Label lblMoe2{Frame7, "lblMoe2"};
  ui::CheckBox chkSelfCal{Frame7, "chkSelfCal"};
  ui::Label lblMaxExp{Frame7, "lblMaxExp"};
  ui::ComboBox cmbMaxExpOral{Frame7, "cmbMaxExpOral"};
  ui::ComboBox cmbMaxExpInhal{Frame7, "cmbMaxExpInhal"};
  ui::ComboBox cmbMaxExpDermal{Frame7, "cmbMaxExpDermal"};
  ui::Label lblMaxexp1{Frame7, "lblMaxexp1"};
  ui::Label lblIncludeTot{Frame7, "lblIncludeTot"};
  ui::CheckBox chkIncludeOral{Frame7, "chkIncludeOral"};
  ui::CheckBox chkIncludeInhal{Frame7, "chkIncludeInhal"};
  ui::CheckBox chkIncludeDermal{Frame7, "chkIncludeDermal"};

  // Reports.
  ui::Frame Frame8{*this, "Frame8"};
  ui::Label lblSPD{Frame8, "lblSPD"};
  ui::ComboBox cmbSPD{Frame8, "cmbSPD"};
  ui::Label lblSPD2{Frame8, "lblSPD2"};
  ui::TextBox txtSPD{Frame8, "txtSPD"};
  ui::CheckBox chkSavePlot{Frame8, "chkSavePlot"};
  ui::Label lblPlotFN{Frame8, "lblPlotFN"};
  ui::TextBox txtPlotFN{Frame8, "txtPlotFN"};
  ui::Label Label1{Frame8, "Label1"};
  ui::TextBox txtComment{Frame8, "txtComment"};
  ui::CheckBox chkCEC{Frame8, "chkCEC"};
  ui::CommandButton cmdCEC{Frame8, "cmdCEC"};
  ui::CheckBox chkDataDump{Frame8, "chkDataDump"};
  ui::Label lblDataDump{Frame8, "lblDataDump"};
  ui::TextBox txtDataDump{Frame8, "txtDataDump"};

  // Population Specifications.
  ui::Frame Frame1{*this, "Frame1"};
  ui::Frame fraAge{Frame1, "fraAge"};
  ui::OptionButton optInfants{fraAge, "optInfants"};
  ui::OptionButton optChildren1_2{fraAge, "optChildren1_2"};
  ui::OptionButton optChildren3_6{fraAge, "optChildren3_6"};
  ui::OptionButton optchildren7_12{fraAge, "optchildren7_12"};
  ui::OptionButton optTeens{fraAge, "optTeens"};
  ui::OptionButton optAdults20_49{fraAge, "optAdults20_49"};
  ui::OptionButton optAdults50{fraAge, "optAdults50"};
  ui::OptionButton optFemale13_49{fraAge, "optFemale13_49"};
  ui::OptionButton optOther{fraAge, "optOther"};
  ui::TextBox txtOtherYear1{fraAge, "txtOtherYear1"};
  ui::Label lblOtherYearto{fraAge, "lblOtherYearto"};
  ui::TextBox txtOtherYear2{fraAge, "txtOtherYear2"};
  ui::Label lblOtherYear2{fraAge, "lblOtherYear2"};
  ui::Frame fraSex{Frame1, "fraSex"};
  ui::OptionButton optMF{fraSex, "optMF"};
  ui::OptionButton optMale{fraSex, "optMale"};
  ui::OptionButton optFemale{fraSex, "optFemale"};
  ui::Frame fraRace{Frame1, "fraRace"};
  ui::CheckBox chkRaceAll{fraRace, "chkRaceAll"};
  ui::CheckBox chkRaceHisp{fraRace, "chkRaceHisp"};
  ui::CheckBox chkRaceWhite{fraRace, "chkRaceWhite"};
  ui::CheckBox chkRaceBlack{fraRace, "chkRaceBlack"};
  ui::CheckBox chkRaceOther{fraRace, "chkRaceOther"};
  ui::Frame fraPregnant{Frame1, "fraPregnant"};
  ui::OptionButton optAllFemales{fraPregnant, "optAllFemales"};
  ui::OptionButton optPregnant{fraPregnant, "optPregnant"};
  ui::OptionButton optNotPregLac{fraPregnant, "optNotPregLac"};
  ui::OptionButton optLactating{fraPregnant, "optLactating"};
  ui::Frame fraSeason{Frame1, "fraSeason"};
  ui::CheckBox chkSeasonAll{fraSeason, "chkSeasonAll"};
  ui::CheckBox chkSpring{fraSeason, "chkSpring"};
  ui::CheckBox chkSummer{fraSeason, "chkSummer"};
  ui::CheckBox chkFall{fraSeason, "chkFall"};
  ui::CheckBox chkWinter{fraSeason, "chkWinter"};
  ui::Label Label5{fraSeason, "Label5"};
  ui::Frame fraSeason2{Frame1, "fraSeason2"};
  ui::Label lblSeasonNote{fraSeason2, "lblSeasonNote"};
  ui::Frame fraRegion{Frame1, "fraRegion"};
  ui::ControlArray<ui::CheckBox> chkRegion{fraRegion, "chkRegion", 10};
  ui::Frame fraRegion2{Frame1, "fraRegion2"};
  ui::Label lblRegionNote{fraRegion2, "lblRegionNote"};
  ui::Frame fraInfants{Frame1, "fraInfants"};
  ui::OptionButton optAllInfants{fraInfants, "optAllInfants"};
  ui::OptionButton optNursing{fraInfants, "optNursing"};
  ui::OptionButton optNonNursing{fraInfants, "optNonNursing"};

  // Commands.
  ui::CommandButton cmdRun{*this, "cmdRun"};
  ui::CommandButton cmdreport{*this, "cmdreport"};
  ui::CommandButton cmdRDFsum{*this, "cmdRDFsum"};
  ui::CommandButton cmdCheck{*this, "cmdCheck"};
  ui::CommandButton cmdClearForm{*this, "cmdClearForm"};
  ui::CommandButton cmdLastPlot{*this, "cmdLastPlot"};
  ui::CommandButton cmdShowCEC{*this, "cmdShowCEC"};
  ui::CommandButton cmdSaveRun{*this, "cmdSaveRun"};
  ui::CommandButton cmdRecallRun{*this, "cmdRecallRun"};
  ui::CommandButton cmdShowCECRecs{*this, "cmdShowCECRecs"};
  ui::CommandButton cmdSingleInd{*this, "cmdSingleInd"};
  ui::CommandButton cmdTolbrin{*this, "cmdTolbrin"};
  ui::CommandButton cmdLastMax{*this, "cmdLastMax"};
  ui::CommandButton cmdPopSize{*this, "cmdPopSize"};
  ui::Label Label4{*this, "Label4"};
  ui::Label lbldefaultdir{*this, "lbldefaultdir"};
  ui::Label lblprintermsg{*this, "lblprintermsg"};
  ui::CommonDialog CommonDialog2{*this, "CommonDialog2"};

  /// Resets the settings to their cleared values (Recall Run Parameters
  /// calls it before it fills the window).
  void cmdClearForm_Click();
  /// Shows the report viewer modeless with the text file loaded; the
  /// caller sets the viewer's caption.
  void screendisplay(const std::string& fileName);
  /// Shows the custom age boxes exactly while "Other" is chosen.
  void OtherTextOnOff();
  /// The default-folder label for the working folder.
  void ShowDefaultFolder();
  /// "Start &Analysis", "Compute Current Pop Size", "Print   &Check List"
  /// and "Save Run Parameters" (frmZaZiCommands.cpp).
  void cmdRun_Click();
  void cmdPopSize_Click();
  void cmdCheck_Click();
  void cmdSaveRun_Click();
  void cmdRecallRun_Click();

  /// Unloads the progress window, then enables and shows this window.
  void RestoreAfterRun();

  /// 1 while the calendar was last shown by "&Show Calendar".
  int16_t calendarShown() const { return calendarShown_; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  void DesignGeneral();
  void DesignDietary();
  void DesignModel();
  void DesignReports();
  void DesignPopulation();
  void DesignCommands();
  void WireInputs();
  void WireSettings();
  void WirePopulation();
  void WireCommands();

  void mnuExit_Click();
  void cmdCalendar_Click();

  // Analysis types (frmZaZiSettings.cpp).
  void cmbType_Click();
  void LayOutSeasonFrames();

  // Dietary and drinking water (frmZaZiInputs.cpp).
  void chkDietary_Click();
  void PickResidueFile();
  bool ResidueVersionAccepted(const std::string& name);
  void chkAdvancedWater_Click();
  void cmdAdvancedWater_Click();
  void chkDMF_Click();
  void txtDMF_LostFocus();
  void cmdShowDietaryFile_Click();
  void UpdateCECAvailability();

  // Non-dietary (frmZaZiInputs.cpp).
  void chkNonDietary_Click();
  void PickMasterList();
  void SplitMasterListName(const std::string& name, std::string& bare);
  void LoadMasterList(const std::string& bare);
  void txtAGM_LostFocus();
  void cmdShowAGM_Click();

  // Population (frmZaZiPopulation.cpp).
  void AgeOption_Click(ui::OptionButton& option);
  void optFemale_Click();
  void txtOtherYear1_LostFocus();
  void RaceBox_Click();
  void SeasonBox_Click(ui::CheckBox& box);
  void chkRegion_Click();

  // Toxicity and Monte Carlo (frmZaZiSettings.cpp).
  void chkbw_Click();
  void chkSelfCal_Click();
  void txtNSIMS_LostFocus();
  void txtSeed_LostFocus();

  // Report outputs (frmZaZiSettings.cpp).
  void NameBox_LostFocus(ui::TextBox& box);
  void chkCEC_Click();
  void cmdCEC_Click();

  // Commands (frmZaZiCommands.cpp).
  void cmdTolbrin_Click();
  void cmdSingleInd_Click();
  void ShowLast(int which);

  AnalysisSetUp& s_;
  int16_t calendarShown_ = 0;
  bool agmChanged_ = false;
};

}  // namespace calendar
