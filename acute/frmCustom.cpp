/*
 * Lets a person define one custom subpopulation by sex, age, race, season, region and nursing
 * status. Open records the number of the subpopulation, shows the window and has Fill copy the
 * stored choices into the boxes. While the window is open, the click handlers keep the "all" boxes
 * and their members in step. Nothing is stored until cmdComplete_Click, which runs the three
 * Complete methods in turn; each checks its groups and writes them to g_CustomChoice. Only when
 * all three pass is the subpopulation marked as defined and the window unloaded.
 */
#include "acute/frmCustom.h"

#include <vector>

#include "acute/AcuteContext.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace acute {
namespace {

bool Checked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }
int16_t ValueOf(const ui::CheckBox& box) { return Checked(box) ? 1 : 0; }
void Set(ui::CheckBox& box, bool checked) { box.SetValue(checked ? ui::vbChecked : ui::vbUnchecked); }

// A group whose "all" box checks its members, and whose members uncheck it.
void WireAllOf(ui::CheckBox& all, std::vector<ui::CheckBox*> members) {
  // Checking "all" checks the members, but unchecking it leaves them alone. Checking the last
  // member does not check "all"; CompleteGroups makes up for that when it stores the group. The
  // handlers hold references to the boxes, so the boxes must live as long as the handlers, as
  // members of one form do.
  all.Click = [&all, members] {
    if (Checked(all))
      for (ui::CheckBox* m : members) Set(*m, true);
  };
  for (ui::CheckBox* m : members)
    m->Click = [&all, m] {
      if (!Checked(*m)) Set(all, false);
    };
}

void Box(ui::CheckBox& box, const char* caption, int32_t left, int32_t top, int32_t width) {
  ui::Place(box, caption, left, top, width, 255);
  box.SetBackColor(ui::vbWhite);
}

void Group(ui::Frame& frame, const char* caption, int32_t left, int32_t top, int32_t width, int32_t height) {
  ui::Place(frame, caption, left, top, width, height);
  frame.SetBackColor(ui::vbWhite);
}

// The months and years of one age, in a frame of their own.
void AgeUnits(ui::Frame& frame, ui::OptionButton& months, ui::OptionButton& years, int32_t left) {
  // Option buttons in one container exclude each other. A frame for each age lets the low age be
  // in months while the high age is in years.
  frame.SetBorderStyle(0);
  frame.Move(left, 540, 1095, 615);
  ui::Place(months, "months", 0, 60, 1000, 255);
  ui::Place(years, "years", 0, 340, 1000, 255);
}

// The groups of CustomChoice.
constexpr size_t kSeason = 1, kRegion = 2, kRace = 3, kSex = 4, kNursing = 5, kAge = 6;

}  // namespace

frmCustom::frmCustom(AcuteContext& context) : ui::Form(context.host, "frmCustom"), context_(context) {
  WireAllOf(chkRaceAll, {&chkHispanic, &chkNonHispW, &chkNonHispB, &chkRaceOther});
  WireAllOf(ChkSeasonAll, {&chkSpring, &chkSummer, &chkFall, &chkWinter});
  WireAllOf(chkInfantsAll, {&chkInfantsNonNursing, &chkInfantsNursing});
  chkAgeAll.Click = [this] { chkAgeAll_Click(); };
  chkFemale.Click = [this] { chkFemale_Click(); };
  chkFemaleAll.Click = [this] { chkFemaleAll_Click(); };
  for (ui::CheckBox* box : {&chkNotPregNotNurs, &chkPregnant, &chkNursing})
    box->Click = [this, box] { FemaleStatus_Click(*box); };
  chkRegion.SetHandlers([this](ui::CheckBox& box) {
    box.Click = [this] { chkRegion_Click(); };
    // MouseDown comes before Click and notes which box was pressed: 1 for "All regions", 0 for a
    // single region. chkRegion_Click needs this to know in which direction to carry the change.
    box.MouseDown = [this, &box](int16_t, int16_t, float, float) { RegionAllPressed = box.Index() == 0 ? 1 : 0; };
  });
  for (ui::TextBox* box : {&txtAge1, &txtAge2}) box->Change = [this, box] { txtAge_Change(*box); };
  cmdComplete.Click = [this] { cmdComplete_Click(); };
  cmdCancel.Click = [this] { Unload(); };
  cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void frmCustom::Design() {
  SetWidth(10095);
  SetHeight(7710);
  SetBackColor(ui::vbWhite);
  lblNote.SetCaption(
      "Note: At least one box in each frame must be checked to complete this screen (except for males only, do not "
      "check any box in the Pregnant/Nursing Status frame, and for ages above 3 years you do not need to check Nursing "
      "Status).");
  lblNote.SetWordWrap(true);
  lblNote.Move(120, 120, 9735, 495);
  lblNote.SetBackColor(ui::vbWhite);
  DesignGroups();
  // The frame starts hidden, yet Fill and cmdComplete_Click still use its text box.
  fraPADCustom.SetVisible(false);
  Group(fraPADCustom, "aPAD", 120, 5640, 3015, 735);
  txtPADCustom.Move(120, 300, 1095, 285);
  ui::Place(lblPADUnits, "mg\\kg-bw-day", 1320, 330, 1575, 255);
  ui::Place(lblNHANES, "Note: with NHANES there is no regional or seasonal information.", 120, 6480, 5535, 255);
  lblNHANES.SetVisible(false);
  ui::Place(cmdComplete, "Definition Complete", 5520, 6720, 1815, 495);
  ui::Place(cmdCancel, "Cancel", 7440, 6720, 1215, 495);
  ui::Place(cmdHelp, "Help", 8760, 6720, 1095, 495);
}

void frmCustom::DesignGroups() {
  Group(fraSex, "Sex", 120, 720, 2055, 855);
  Box(chkMale, "Male", 120, 240, 1695);
  Box(chkFemale, "Female", 120, 520, 1695);
  Group(fraFemale, "Pregnant/Nursing Status (Female)", 2280, 720, 2895, 1335);
  Box(chkFemaleAll, "All ", 120, 240, 2655);
  Box(chkNotPregNotNurs, "Not Pregnant/Not Nursing", 120, 520, 2655);
  Box(chkPregnant, "Pregnant", 120, 800, 2655);
  Box(chkNursing, "Nursing", 120, 1080, 2655);
  Group(fraAge, "Age", 120, 2160, 5055, 1455);
  Box(chkAgeAll, "All Ages", 120, 240, 1695);
  ui::Place(lblFrom, "from", 120, 640, 435, 255);
  txtAge1.Move(600, 600, 615, 285);
  AgeUnits(fraAgeUnit1, optMonths1, optYears1, 1320);
  ui::Place(lblOr, "or", 1320, 1180, 255, 255);
  ui::Place(lblTo, "to", 2640, 640, 255, 255);
  txtAge2.Move(3000, 600, 615, 285);
  AgeUnits(fraAgeUnit2, optMonths2, optYears2, 3720);
  Group(fraRace, "Race", 5400, 720, 4455, 1695);
  Box(chkRaceAll, "All Races", 120, 240, 4095);
  Box(chkHispanic, "Hispanic", 120, 520, 4095);
  Box(chkNonHispW, "NonHispanic White", 120, 800, 4095);
  Box(chkNonHispB, "NonHispanic Black", 120, 1080, 4095);
  Box(chkRaceOther, "Other", 120, 1360, 4095);
  Group(fraInfants, "Nursing Status (<=3 years)", 5400, 2520, 4455, 1095);
  Box(chkInfantsAll, "Nursing and Non-Nursing", 120, 240, 4095);
  Box(chkInfantsNonNursing, "Non-Nursing ", 120, 520, 4095);
  Box(chkInfantsNursing, "Nursing", 120, 800, 4095);
  Group(fraSeasons, "Seasons", 120, 3720, 5055, 1695);
  fraSeasons.SetVisible(false);
  Box(ChkSeasonAll, "All Seasons", 120, 240, 4095);
  Box(chkSpring, "Spring", 120, 520, 4095);
  Box(chkSummer, "Summer", 120, 800, 4095);
  Box(chkFall, "Fall", 120, 1080, 4095);
  Box(chkWinter, "Winter", 120, 1360, 4095);
  Group(fraRegions, "Regions", 5400, 3720, 4455, 735);
  fraRegions.SetVisible(false);
  // Only box 0 is laid out here; FillRegions makes and places the four regions under it.
  Box(chkRegion(0), "All regions", 120, 360, 4095);
}

void frmCustom::Form_Load() {
  // With the flag at 1, a change to a region box before any mouse press is handled as one of the
  // "All regions" box.
  RegionAllPressed = 1;
  const bool nhanes = context_.support.g_DataSetFlag != 0;
  // Without the groups a population of the CSFII data, which has seasons
  // and regions, could never be completed.
  fraSeasons.SetVisible(!nhanes);
  fraRegions.SetVisible(!nhanes);
  if (!nhanes) return;
  lblNHANES.SetVisible(true);
  // The hidden groups are still tested by CompleteGroups; that is why Fill and FillRegions check
  // their "all" boxes for this data.
  fraSeasons.SetEnabled(false);
  fraRegions.SetEnabled(false);
}

// The window is shown modeless so that the call returns and the caption and the choices can be set
// after Form_Load. A modal Show would hold Fill back until the window had closed.
void frmCustom::Open(int16_t p, const std::string& name) {
  context_.custom.g_CurrentCustom = p;
  Show(ui::vbModeless);
  SetCaption("Custom Subpopulation: (" + std::to_string(p) + ") " + name);
  Fill(p);
}

void frmCustom::Fill(int16_t p) {
  // The choices and the PAD value are indexed by p itself, while g_CustomDefined uses p - 1.
  const auto& c = context_.custom.g_CustomChoice[static_cast<size_t>(p)];
  const bool nhanes = context_.support.g_DataSetFlag != 0;
  Set(chkMale, c[kSex][0] == 1);
  // There is no slot for "female" as such: slot 0 of this group is male, slots 1 to 4 are the
  // statuses, and any one of those implies female.
  Set(chkFemale, c[kSex][1] == 1 || c[kSex][2] == 1 || c[kSex][3] == 1 || c[kSex][4] == 1);
  ui::CheckBox* const female[] = {&chkFemaleAll, &chkNotPregNotNurs, &chkPregnant, &chkNursing};
  for (size_t v = 1; v <= 4; ++v) Set(*female[v - 1], c[kSex][v] == 1);
  Set(chkAgeAll, c[kAge][0] == 1);
  if (c[kAge][0] != 1) {
    // Slots 1 and 2 hold the low age in months and in years, slots 3 and 4 the high age. A nonzero
    // year slot wins, otherwise the month slot is shown: 0, 6, 0, 0, 5 reads as 6 months to 5
    // years. A bound of 0 years comes back as 0 months, which is the same age.
    const bool lowYears = c[kAge][2] != 0, highYears = c[kAge][4] != 0;
    txtAge1.SetText(std::to_string(lowYears ? c[kAge][2] : c[kAge][1]));
    (lowYears ? optYears1 : optMonths1).SetValue(true);
    txtAge2.SetText(std::to_string(highYears ? c[kAge][4] : c[kAge][3]));
    (highYears ? optYears2 : optMonths2).SetValue(true);
  }
  if (c[kNursing][0] == 1) {
    for (ui::CheckBox* box : {&chkInfantsAll, &chkInfantsNonNursing, &chkInfantsNursing}) Set(*box, true);
  } else {
    Set(chkInfantsAll, false);
  }
  Set(chkInfantsNonNursing, c[kNursing][1] == 1);
  Set(chkInfantsNursing, c[kNursing][2] == 1);
  FillRegions(p);
  Set(ChkSeasonAll, c[kSeason][0] == 1);
  ui::CheckBox* const seasons[] = {&chkSpring, &chkSummer, &chkFall, &chkWinter};
  for (size_t v = 1; v <= 4; ++v) Set(*seasons[v - 1], c[kSeason][v] == 1);
  // The season frame is hidden for this data and the person could not check a box, so the program
  // does it.
  if (nhanes) Set(ChkSeasonAll, true);
  ui::CheckBox* const races[] = {&chkRaceAll, &chkHispanic, &chkNonHispW, &chkNonHispB, &chkRaceOther};
  for (size_t v = 0; v <= 4; ++v) Set(*races[v], c[kRace][v] == 1);
  txtPADCustom.SetText(numtext::ShortText(context_.custom.g_CustomPad[static_cast<size_t>(p)]));
}

void frmCustom::FillRegions(int16_t p) {
  const auto& c = context_.custom.g_CustomChoice[static_cast<size_t>(p)];
  // The frame was laid out for one box. The fourth region has its top at 360 + 280 * 4 = 1480 and
  // is 255 high, so it ends at 1735, inside the new height.
  fraRegions.SetHeight(2000);
  const ui::CheckBox& all = chkRegion(0);
  for (int16_t j = 1; j <= 4; ++j) {
    // A window filled again keeps the region boxes it made.
    if (!chkRegion.Exists(j)) chkRegion.Load(j);
    ui::CheckBox& box = chkRegion(j);
    box.Move(all.Left(), 360 + 280 * j, all.Width(), all.Height());
    box.SetVisible(true);
    box.SetCaption(context_.acuteForm.RegionName[static_cast<size_t>(j)]);
    Set(box, c[kRegion][static_cast<size_t>(j)] == 1);
  }
  // Set after the single regions, so the "all" box does not get overwritten by them.
  Set(chkRegion(0), c[kRegion][0] == 1);
  if (context_.support.g_DataSetFlag != 0) Set(chkRegion(0), true);
}

// ------------------------------------------------------------------ reactions

void frmCustom::chkAgeAll_Click() {
  const bool all = Checked(chkAgeAll);
  // Checking "All Ages" empties and disables both age boxes; unchecking it opens them again.
  for (ui::TextBox* box : {&txtAge1, &txtAge2}) {
    if (all) box->SetText("");
    box->SetEnabled(!all);
  }
  if (all) return;
  // Unchecking resets both units to years, so units have to be set after the "All Ages" box, as
  // Fill does.
  optYears1.SetValue(true);
  optYears2.SetValue(true);
}

// A pregnancy or nursing status without "Female" would be refused by CompleteSex, so unchecking
// "Female" clears the four boxes with it.
void frmCustom::chkFemale_Click() {
  if (Checked(chkFemale)) return;
  for (ui::CheckBox* box : {&chkFemaleAll, &chkNotPregNotNurs, &chkPregnant, &chkNursing}) Set(*box, false);
}

void frmCustom::chkFemaleAll_Click() {
  if (!Checked(chkFemaleAll)) return;
  for (ui::CheckBox* box : {&chkFemale, &chkPregnant, &chkNursing, &chkNotPregNotNurs}) Set(*box, true);
}

// One line covers both directions: checking a status checks "Female", and unchecking a status
// unchecks "All". Checking "Pregnant" thus sets chkFemale to true; unchecking it sets chkFemaleAll
// to false and leaves "Female" as it is.
void frmCustom::FemaleStatus_Click(ui::CheckBox& box) { Set(Checked(box) ? chkFemale : chkFemaleAll, Checked(box)); }

void frmCustom::chkRegion_Click() {
  // The "All regions" box was pressed: checking it checks the four regions, and unchecking it
  // changes none of them.
  if (RegionAllPressed == 1) {
    if (Checked(chkRegion(0)))
      for (int16_t j = 1; j <= 4 && chkRegion.Exists(j); ++j) Set(chkRegion(j), true);
    return;
  }
  // A single region was pressed, so "All regions" is worked out again: with three of four checked
  // it is cleared, with the fourth it is checked.
  bool all = true;
  for (int16_t j = 1; j <= 4; ++j) all = all && chkRegion.Exists(j) && Checked(chkRegion(j));
  // Put back to 1 before box 0 is set. Should that raise another click, it takes the first branch
  // and does not come back here.
  RegionAllPressed = 1;
  Set(chkRegion(0), all);
}

// A text that is not a number empties the whole box. The test for empty text ends the matter
// should the clearing raise Change again.
void frmCustom::txtAge_Change(ui::TextBox& box) {
  if (!numtext::IsNumeric(box.Text()) && !box.Text().empty()) box.SetText("");
}

void frmCustom::cmdHelp_Click() {
  MsgBox("Infants are ages 0 months to 11 months.\r\nSetting high age to 99 years includes survey participants with "
         "ages greater than 99 (one person only in 1989-92 CSFII, 0 persons in 1994-98 CSFII).",
         ui::vbOKOnly, "Help for Demographics");
}

// ------------------------------------------------------------------ Definition Complete

bool frmCustom::Refuse(ui::Control& focus, const std::string& text, bool warning) {
  if (warning) {
    MsgBox(text, ui::vbInformation, "Warning");
  } else {
    MsgBox(text);
  }
  FocusIfPossible(focus);
  // The fixed result lets a check show its message, move the focus and fail in one return
  // statement.
  return false;
}

void frmCustom::cmdComplete_Click() {
  const int16_t p = static_cast<int16_t>(context_.custom.g_CurrentCustom);
  if (p < 1 || p > 6) return;
  // The mark is taken away before the checks, because they overwrite the stored choices as they
  // go. After a refusal the subpopulation counts as undefined until a later click passes
  // everything.
  context_.custom.g_CustomDefined[static_cast<size_t>(p - 1)] = 0;
  if (!CompleteSex(p) || !CompleteAge(p) || !CompleteGroups(p)) return;
  // A value that is zero or negative is stored as 0.
  const double pad = numtext::LeadingNumber(txtPADCustom.Text());
  context_.custom.g_CustomPad[static_cast<size_t>(p)] = pad > 0 ? static_cast<float>(pad) : 0.0f;
  context_.custom.g_CustomDefined[static_cast<size_t>(p - 1)] = 1;
  Unload();
}

bool frmCustom::CompleteSex(int16_t p) {
  auto& sex = context_.custom.g_CustomChoice[static_cast<size_t>(p)][kSex];
  sex[0] = ValueOf(chkMale);
  if (!Checked(chkMale) && !Checked(chkFemale))
    return Refuse(chkMale, "You must designate sex before subpopulation definition is complete.");
  ui::CheckBox* const status[] = {&chkFemaleAll, &chkNotPregNotNurs, &chkPregnant, &chkNursing};
  bool anyStatus = false;
  for (ui::CheckBox* box : status) anyStatus = anyStatus || Checked(*box);
  // Refused before the status slots are written; only the male slot has been stored by then.
  if (!Checked(chkFemale) && anyStatus)
    return Refuse(chkFemale,
                  "You cannot check a pregnant/nursing status category without first checking 'females' in the 'Sex' "
                  "category",
                  false);
  for (size_t v = 1; v <= 4; ++v) sex[v] = ValueOf(*status[v - 1]);
  // The three single statuses together mean the same as "All", so its slot is set even when that
  // box is not checked.
  if (sex[2] == 1 && sex[3] == 1 && sex[4] == 1) sex[1] = 1;
  if (Checked(chkFemale) && sex[1] + sex[2] + sex[3] + sex[4] == 0)
    return Refuse(chkFemaleAll,
                  "Checking female in under category 'Sex' requires that you check at least one box in the "
                  "'Pregnant/Nursing' category.");
  return true;
}

bool frmCustom::CompleteAge(int16_t p) {
  auto& age = context_.custom.g_CustomChoice[static_cast<size_t>(p)][kAge];
  if (Checked(chkAgeAll)) {
    // The four bounds keep their old values; Fill does not read them while slot 0 is 1.
    age[0] = 1;
    return true;
  }
  age[0] = 0;
  if (!numtext::IsNumeric(txtAge1.Text()) || !numtext::IsNumeric(txtAge2.Text()))
    return Refuse(txtAge1, "Both low age and high age must be specified.", false);
  if (!optMonths1.Value() && !optYears1.Value()) return Refuse(optMonths1, "You must choose months or years for low age.");
  if (!optMonths2.Value() && !optYears2.Value())
    return Refuse(optMonths2, "You must choose months or years for high age.");
  const double low = numtext::LeadingNumber(txtAge1.Text()), high = numtext::LeadingNumber(txtAge2.Text());
  const char* const order = "'From age' must be lower than 'to age'. Check months/years options";
  // Months go up to 11 only, so a low age in years with a high age in months is refused whatever
  // the numbers are.
  if (optYears1.Value() && optMonths2.Value()) return Refuse(txtAge1, order);
  // The numbers are compared only when both units agree, and before rounding. Equal ages pass, so
  // 5 to 5 years is a valid range.
  if (optYears1.Value() == optYears2.Value() && high < low) return Refuse(txtAge1, order);
  // Each bound is kept as a whole number in its unit, the other unit 0.
  const auto store = [&](ui::TextBox& box, double value, bool years, size_t months) {
    // Halves go to the even number and the range is tested afterwards: 2.5 years is kept as 2,
    // 11.4 months passes as 11, and 11.5 months becomes 12 and is refused.
    const double whole = numtext::RoundHalfEven(value);
    if (!years && (whole < 0 || whole > 11)) return Refuse(box, "Ages in months must be between 0 and 11.");
    if (years && (whole < 0 || whole > 99)) return Refuse(box, "Ages in years must be between 0 and 99.");
    // The last argument is the slot for months, and years follow it. A high age of 5 years is
    // stored with months = 3: age[4] gets 5 and age[3] gets 0, which clears a month value left
    // from before.
    age[years ? months + 1 : months] = static_cast<int16_t>(whole);
    age[years ? months : months + 1] = 0;
    return true;
  };
  if (!store(txtAge1, low, optYears1.Value(), 1) || !store(txtAge2, high, optYears2.Value(), 3)) return false;
  // From 0 to 99 is the full range and is stored as all ages. A 99 can only be years here, since
  // store has refused it for months. The low age is compared as text, so "0.0" does not count.
  if (strings::Trim(txtAge1.Text()) == "0" && high == 99) age[0] = 1;
  return true;
}

bool frmCustom::CompleteGroups(int16_t p) {
  auto& c = context_.custom.g_CustomChoice[static_cast<size_t>(p)];
  // Each group keeps its boxes; all members checked sets its "all".
  const auto group = [&](size_t g, ui::CheckBox* all, std::vector<ui::CheckBox*> members) {
    // The boxes are stored even when none is checked and the caller then refuses. The result is
    // true if "all" or any member is checked; slot 0 also becomes 1 when every member is checked
    // singly.
    c[g][0] = ValueOf(*all);
    bool every = true, any = Checked(*all);
    for (size_t v = 1; v <= members.size(); ++v) {
      c[g][v] = ValueOf(*members[v - 1]);
      every = every && Checked(*members[v - 1]);
      any = any || Checked(*members[v - 1]);
    }
    if (every) c[g][0] = 1;
    return any;
  };
  if (!group(kSeason, &ChkSeasonAll, {&chkSpring, &chkSummer, &chkFall, &chkWinter}))
    return Refuse(ChkSeasonAll, "You must check at least one season category before completing this form.");
  if (!group(kRace, &chkRaceAll, {&chkHispanic, &chkNonHispW, &chkNonHispB, &chkRaceOther}))
    return Refuse(chkRaceAll, "You must check at least one race category before completing this form.");
  const bool status = group(kNursing, &chkInfantsAll, {&chkInfantsNonNursing, &chkInfantsNursing});
  // The nursing status may be left empty only when the low age is above 3 years. A low age of
  // exactly 3, or one in months, still needs a box.
  const bool olderThanThree = optYears1.Value() && numtext::LeadingNumber(txtAge1.Text()) > 3;
  if (!status && !olderThanThree)
    return Refuse(chkInfantsNonNursing,
                  "You must check at least one 'nursing status' category before completing this form.");
  std::vector<ui::CheckBox*> regions;
  for (int16_t j = 1; j <= 4 && chkRegion.Exists(j); ++j) regions.push_back(&chkRegion(j));
  // The result is not used: the loop below looks only at the single regions, so the "All regions"
  // box alone is not enough to pass.
  group(kRegion, &chkRegion(0), regions);
  bool anyRegion = false;
  for (const ui::CheckBox* box : regions) anyRegion = anyRegion || Checked(*box);
  if (!anyRegion) return Refuse(chkRegion(0), "You must check at least one region before completing this form.");
  return true;
}

}  // namespace acute
