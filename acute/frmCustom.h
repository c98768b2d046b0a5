// The definition window of a custom subpopulation: sex and female status,
// age range, race, season, region and the nursing status of young children,
// with an aPAD when PADs are in use.  "Definition Complete" checks the
// choices and keeps them in the program's custom population table; the
// launch writes each defined population into the pass file.
#pragma once

#include <cstdint>

#include "platform/ui/Ui.h"

namespace acute {

class AcuteContext;

class frmCustom : public ui::Form {
 public:
  explicit frmCustom(AcuteContext& context);

  /// Shows the definition of population p (1..6) named `name`, filled
  /// from the table; a window already open is filled again for p.
  void Open(int16_t p, const std::string& name);

  ui::Label lblNote{*this, "lblNote"};
  ui::Frame fraSex{*this, "fraSex"};
  ui::CheckBox chkMale{fraSex, "chkMale"};
  ui::CheckBox chkFemale{fraSex, "chkFemale"};
  ui::Frame fraFemale{*this, "fraFemale"};
  ui::CheckBox chkFemaleAll{fraFemale, "chkFemaleAll"};
  ui::CheckBox chkNotPregNotNurs{fraFemale, "chkNotPregNotNurs"};
  ui::CheckBox chkPregnant{fraFemale, "chkPregnant"};
  ui::CheckBox chkNursing{fraFemale, "chkNursing"};
  ui::Frame fraAge{*this, "fraAge"};
  ui::CheckBox chkAgeAll{fraAge, "chkAgeAll"};
  ui::Label lblFrom{fraAge, "lblFrom"};
  ui::TextBox txtAge1{fraAge, "txtAge1"};
  // Each age's two units form an option group of their own.
  ui::Frame fraAgeUnit1{fraAge, "fraAgeUnit1"};
  ui::OptionButton optMonths1{fraAgeUnit1, "optMonths1"};
  ui::OptionButton optYears1{fraAgeUnit1, "optYears1"};
  ui::Label lblOr{fraAge, "lblOr"};
  ui::Label lblTo{fraAge, "lblTo"};
  ui::TextBox txtAge2{fraAge, "txtAge2"};
  ui::Frame fraAgeUnit2{fraAge, "fraAgeUnit2"};
  ui::OptionButton optMonths2{fraAgeUnit2, "optMonths2"};
  ui::OptionButton optYears2{fraAgeUnit2, "optYears2"};
  ui::Frame fraRace{*this, "fraRace"};
  ui::CheckBox chkRaceAll{fraRace, "chkRaceAll"};
  ui::CheckBox chkHispanic{fraRace, "chkHispanic"};
  ui::CheckBox chkNonHispW{fraRace, "chkNonHispW"};
  ui::CheckBox chkNonHispB{fraRace, "chkNonHispB"};
  ui::CheckBox chkRaceOther{fraRace, "chkRaceOther"};
  ui::Frame fraInfants{*this, "fraInfants"};
  ui::CheckBox chkInfantsAll{fraInfants, "chkInfantsAll"};
  ui::CheckBox chkInfantsNonNursing{fraInfants, "chkInfantsNonNursing"};
  ui::CheckBox chkInfantsNursing{fraInfants, "chkInfantsNursing"};
  ui::Frame fraSeasons{*this, "fraSeasons"};
  ui::CheckBox ChkSeasonAll{fraSeasons, "ChkSeasonAll"};
  ui::CheckBox chkSpring{fraSeasons, "chkSpring"};
  ui::CheckBox chkSummer{fraSeasons, "chkSummer"};
  ui::CheckBox chkFall{fraSeasons, "chkFall"};
  ui::CheckBox chkWinter{fraSeasons, "chkWinter"};
  ui::Frame fraRegions{*this, "fraRegions"};
  /// Box 0 "All regions"; boxes 1..4 the regions, made when the window opens.
  ui::ControlArray<ui::CheckBox> chkRegion{fraRegions, "chkRegion"};
  ui::Frame fraPADCustom{*this, "fraPADCustom"};
  ui::TextBox txtPADCustom{fraPADCustom, "txtPADCustom"};
  ui::Label lblPADUnits{fraPADCustom, "lblPADUnits"};
  ui::Label lblNHANES{*this, "lblNHANES"};
  ui::CommandButton cmdComplete{*this, "cmdComplete"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};

  int16_t RegionAllPressed = 1;  ///< 0 after a press on one of the four region boxes

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void DesignGroups();
  void Fill(int16_t p);
  void FillRegions(int16_t p);
  void cmdComplete_Click();
  bool CompleteSex(int16_t p);
  bool CompleteAge(int16_t p);
  bool CompleteGroups(int16_t p);
  void cmdHelp_Click();
  void chkAgeAll_Click();
  void chkFemale_Click();
  void chkFemaleAll_Click();
  void FemaleStatus_Click(ui::CheckBox& box);
  void chkRegion_Click();
  void txtAge_Change(ui::TextBox& box);
  /// A failed step of Definition Complete: the focus, then the message.
  bool Refuse(ui::Control& focus, const std::string& text, bool warning = true);

  AcuteContext& context_;
};

}  // namespace acute
