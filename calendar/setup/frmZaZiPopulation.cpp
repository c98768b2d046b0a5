// The settings window's population frame: the reactions that keep the age,
// sex, infant, female-status, race, season and region choices consistent
// and show only the sub-frames that apply.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/frmZaZi.h"
#include "platform/text/NumberText.h"

namespace calendar {

// Binds the population controls to their reactions. The nine age options share AgeOption_Click,
// and each handler keeps its own copy of the option's pointer, so the address still tells which
// one was clicked after the loop has ended.
void frmZaZi::WirePopulation() {
  for (ui::OptionButton* option : {&optInfants, &optChildren1_2, &optChildren3_6, &optchildren7_12, &optTeens,
                                   &optAdults20_49, &optAdults50, &optFemale13_49, &optOther})
    option->Click = [this, option] { AgeOption_Click(*option); };
  optMF.Click = [this] { fraPregnant.SetVisible(false); };
  optMale.Click = [this] { fraPregnant.SetVisible(false); };
  optFemale.Click = [this] { optFemale_Click(); };
  txtOtherYear1.LostFocus = [this] { txtOtherYear1_LostFocus(); };
  // Enter (13) runs the same check as leaving the box, so the infant frame follows the typed age
  // without a change of focus.
  txtOtherYear1.KeyPress = [this](int16_t& KeyAscii) {
    if (KeyAscii == 13) txtOtherYear1_LostFocus();
  };
  // Ticking All spreads to the four race boxes; unticking it leaves them as they stand.
  chkRaceAll.Click = [this] {
    if (chkRaceAll.Value() == ui::vbChecked) {
      for (ui::CheckBox* c : {&chkRaceHisp, &chkRaceWhite, &chkRaceBlack, &chkRaceOther}) c->SetValue(ui::vbChecked);
      RaceBox_Click();
    }
  };
  for (ui::CheckBox* c : {&chkRaceHisp, &chkRaceWhite, &chkRaceBlack, &chkRaceOther})
    c->Click = [this] { RaceBox_Click(); };
  for (ui::CheckBox* c : {&chkSeasonAll, &chkSpring, &chkSummer, &chkFall, &chkWinter})
    c->Click = [this, c] { SeasonBox_Click(*c); };
  chkRegion.SetHandlers([this](ui::CheckBox& box) { box.Click = [this] { chkRegion_Click(); }; });
}

void frmZaZi::OtherTextOnOff() {
  const bool other = optOther.Value();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtOtherYear1, &txtOtherYear2, &lblOtherYearto,
                                                            &lblOtherYear2})
    c->SetVisible(other);
}

// Options are told apart by address. Branches that show or hide the pregnancy frame by sex read
// optFemale, so a sex chosen earlier still counts after the age changes.
void frmZaZi::AgeOption_Click(ui::OptionButton& option) {
  const bool infantAges = &option == &optInfants || &option == &optChildren1_2;
  // This range fixes the sex: Female is selected by code and the sex frame locked. The other age
  // options unlock the frame again, but Female stays selected.
  if (&option == &optFemale13_49) {
    fraInfants.SetVisible(false);
    OtherTextOnOff();
    fraSex.SetEnabled(false);
    optFemale.SetValue(true);
    fraPregnant.SetVisible(true);
    return;
  }
  // The infant frame starts hidden here because the ages are still to be typed;
  // txtOtherYear1_LostFocus shows it when the lower age is 3 or less.
  if (&option == &optOther) {
    fraInfants.SetVisible(false);
    OtherTextOnOff();
    txtOtherYear1.SetEnabled(true);
    txtOtherYear2.SetEnabled(true);
    fraSex.SetEnabled(true);
    fraPregnant.SetVisible(optFemale.Value());
    return;
  }
  fraSex.SetEnabled(true);
  fraInfants.SetVisible(infantAges);
  OtherTextOnOff();
  if (&option == &optTeens || &option == &optAdults20_49) {
    fraPregnant.SetVisible(optFemale.Value());
    return;
  }
  // These choices are cleared as well as hidden, so none stays selected behind the hidden frame.
  if (&option == &optInfants)
    for (ui::OptionButton* o : {&optAllFemales, &optNotPregLac, &optPregnant, &optLactating}) o->SetValue(false);
  fraPregnant.SetVisible(false);
}

void frmZaZi::optFemale_Click() {
  bool women = optTeens.Value() || optAdults20_49.Value() || optFemale13_49.Value();
  // A typed range counts only with both ends at 13 or more and the upper at 49 or less: 13 to 49
  // shows the frame, while 12 to 49 and 20 to 50 hide it.
  if (!women && optOther.Value()) {
    const double low = numtext::LeadingNumber(txtOtherYear1.Text());
    const double high = numtext::LeadingNumber(txtOtherYear2.Text());
    women = low >= 13 && high >= 13 && high <= 49;
  }
  fraPregnant.SetVisible(women);
  if (women) optAllFemales.SetValue(true);
}

void frmZaZi::txtOtherYear1_LostFocus() {
  // Text that does not parse as a number leaves the infant frame as it was; 3 shows it and 4 hides
  // it.
  const std::optional<double> low = numtext::ParseNumber(txtOtherYear1.Text());
  if (low) fraInfants.SetVisible(*low <= 3);
}

// All is derived from the four boxes: ticked when every one is ticked, cleared as soon as one is
// not.
void frmZaZi::RaceBox_Click() {
  const bool all = chkRaceHisp.Value() == ui::vbChecked && chkRaceWhite.Value() == ui::vbChecked &&
                   chkRaceBlack.Value() == ui::vbChecked && chkRaceOther.Value() == ui::vbChecked;
  chkRaceAll.SetValue(all ? ui::vbChecked : ui::vbUnchecked);
}

void frmZaZi::SeasonBox_Click(ui::CheckBox& box) {
  // Only a tick clears the other four. A box being cleared stops here, so a click raised by the
  // clearing below would go no further.
  if (box.Value() != ui::vbChecked) return;
  for (ui::CheckBox* c : {&chkSeasonAll, &chkSpring, &chkSummer, &chkFall, &chkWinter})
    if (c != &box) c->SetValue(ui::vbUnchecked);
}

void frmZaZi::chkRegion_Click() {
  // Box 0 ticks regions 1 to 9; unticking it leaves them alone.
  if (chkRegion(0).Value() != ui::vbChecked) return;
  for (int16_t i = 1; i <= 9; ++i) chkRegion(i).SetValue(ui::vbChecked);
}

}  // namespace calendar
