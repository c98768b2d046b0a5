// The header fields of the main window: what their handlers do while the
// user types, and readmain and checkapps, which check them and store them
// into the model.
#include "common/TreatmentBounds.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "treatment/VarnelContext.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

constexpr int16_t kEnter = 13;

// The number a text starts with; 0 when it starts with none.
float NumberValue(const std::string& text) { return static_cast<float>(numtext::LeadingNumber(text)); }

// The whole text, blanks around it allowed, is one number.
bool IsNumber(const std::string& text) { return numtext::IsNumeric(text); }

// Sets the error and never clears it, so a caller starts from 0. The caller must also return after
// it, or the checks that follow would run on refused input.
void Refuse(ui::Form& form, const std::string& message, const std::string& title, int16_t& error) {
  form.MsgBox(message, ui::vbOKOnly, title);
  error = 1;
}

}  // namespace

// Connects the handlers that mark the file changed and keep related boxes in step while the user
// types. Some call FileNamed and so may show its message; those for the treatment type, chemical
// name and comment texts use the silent BoxEdited.
void frmAGXmain::WireFields() {
  chkPop.SetHandlers([this](ui::CheckBox& box) {
    box.Click = [this] {
      if (!FileNamed()) return;
      cx_.state.g_TreatmentSaved = 0;
      cx_.state.g_AdultsIncluded = chkPop(5).Value() == ui::vbChecked ? 1 : 0;
    };
  });
  // A pick from the list changes the text without a Change.
  cmbTreatment.Click = [this] {
    if (FileNamed() && strings::Trim(cmbTreatment.Text()) != cx_.model.g_TreatmentType) BoxEdited();
  };
  cmbTreatment.Change = [this] { BoxEdited(); };
  for (ui::TextBox* box : {&txtChemName, &txtComment}) box->Change = [this] { BoxEdited(); };
  cmbTreatment.DropDown = [this] { cmbTreatment_DropDown(); };
  // Switching hides one group but keeps its numbers. readmain goes by what the boxes hold, not by
  // this option, so a hidden overall percentage still counts until RegionRules empties it.
  optByRegion.Click = [this] {
    fraRegions.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblRegion(0), &txtRegionProb(0), &lblPercentUS})
      c->SetVisible(false);
  };
  optUSOverall.Click = [this] {
    fraRegions.SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblRegion(0), &txtRegionProb(0), &lblPercentUS})
      c->SetVisible(true);
  };
  const struct {
    ui::OptionButton* option;
    int16_t kind;
    bool regular;
  } kModels[] = {{&optSAModel1, kSA, true}, {&optSAModel2, kSA, false}, {&optPAModel1, kPA, true},
                 {&optPAModel2, kPA, false}};
  for (const auto& m : kModels) {
    // m is captured by value because kModels is a local table, gone by the time a click runs the
    // handler.
    m.option->Click = [this, m] {
      if (!FileNamed()) return;
      cx_.state.g_TreatmentSaved = 0;
      // Regular intervals are counted in weeks.
      if (m.regular) cx_.model.g_Schedules[m.kind].AppTimeUnits = 2;
    };
  }
  for (ui::TextBox* box : {&txtChemName, &txtComment, &txtDoc, &txtPrSA, &txtPrPA})
    box->Click = [this] { FileNamed(); };
  for (ui::TextBox* box : {&txtDoc, &txtPrSA, &txtPrPA})
    box->Change = [this] {
      if (FileNamed()) cx_.state.g_TreatmentSaved = 0;
    };
  txtRegionProb.SetHandlers([this](ui::TextBox& box) {
    const int16_t i = box.Index();
    box.Click = [this] { FileNamed(); };
    box.Change = [this] { cx_.state.g_TreatmentSaved = 0; };
    box.LostFocus = [this, i] { RegionRules(i); };
    box.KeyPress = [this, i](int16_t& key) {
      if (key != kEnter) return;
      key = 0;
      RegionRules(i);
      // The focus goes round the nine regions: from 3 to 4, and from 9, where 9 % 9 + 1 is 1, back
      // to the first. The overall box does not pass it on.
      if (i >= 1) txtRegionProb(static_cast<int16_t>(i % 9 + 1)).SetFocus();
    };
  });
  txtPrSA.LostFocus = [this] { PercentageRules(txtPrSA, txtPrPA, true); };
  txtPrPA.LostFocus = [this] { PercentageRules(txtPrPA, txtPrSA, false); };
  txtPrSA.KeyPress = [this](int16_t& key) {
    if (key != kEnter) return;
    key = 0;
    PercentageRules(txtPrSA, txtPrPA, true);
  };
  txtPrPA.KeyPress = [this](int16_t& key) {
    if (key != kEnter) return;
    key = 0;
    PercentageRules(txtPrPA, txtPrSA, false);
  };
}

// Stays silent without a named file, unlike FileNamed, so text that arrives before then neither
// brings up a message nor counts as a change.
void frmAGXmain::BoxEdited() {
  if (cx_.state.g_TreatmentFileNamed != 0) cx_.state.g_TreatmentSaved = 0;
}

bool frmAGXmain::FileNamed() {
  if (cx_.state.g_TreatmentFileNamed != 0) return true;
  MsgBox("Can't create/edit RUD file until file name is specified. Use menu 'File/New' or 'File/Open' to name file.",
         ui::vbCritical, "Warning");
  return false;
}

// The preset treatment types, with a typed text that is none of them
// first.
void frmAGXmain::cmbTreatment_DropDown() {
  // The text is kept in a copy because the list is cleared and rebuilt; it is put back at the end
  // exactly as it was. Presets are compared without regard to case, so one typed in small letters
  // is not listed a second time.
  const std::string text = cmbTreatment.Text();
  const EditorState& st = cx_.state;
  bool preset = false;
  for (int i = 1; i <= st.g_NumTreatmentTypes; ++i)
    if (strings::UpperCase(text) == strings::UpperCase(st.g_TreatmentTypeNames[i])) preset = true;
  cmbTreatment.Clear();
  if (!text.empty() && !preset) cmbTreatment.AddItem(text);
  for (int i = 1; i <= st.g_NumTreatmentTypes; ++i) cmbTreatment.AddItem(st.g_TreatmentTypeNames[i]);
  cmbTreatment.SetText(text);
}

// A share out of 0..100 is clamped; the other share is what remains, and a
// share of 0 disables its kind's schedule type.
void frmAGXmain::PercentageRules(ui::TextBox& own, ui::TextBox& other, bool selfBox) {
  float v = NumberValue(own.Text());
  if (v < 0) own.SetText("0");
  if (v > 100) own.SetText("100");
  // Read again after the clamp: 130 has become 100, so the other share is 0 and not -30. An empty
  // box reads as 0 and gives the other box 100.
  v = NumberValue(own.Text());
  other.SetText(numtext::PlainText(100.0f - v));
  // The shares add up to 100, so the value of one box decides both: 100 in the professional box
  // means a self share of 0, which disables the self-application group.
  const bool selfZero = selfBox ? v == 0 : v == 100;
  const bool profZero = selfBox ? v == 100 : v == 0;
  EnableScheduleGroups(!selfZero, !profZero);
}

// Keeps a percentage within 0 to 100 and the overall and regional figures from being used
// together. An unusable entry is emptied, not clamped as a share is. A region above 0 clears the
// overall box, and an overall value other than 0 clears the nine regions.
void frmAGXmain::RegionRules(int16_t i) {
  ui::TextBox& box = txtRegionProb(i);
  // Needed before the range tests, which read just the leading number: 12abc would pass them as
  // 12.
  if (!IsNumber(box.Text())) box.SetText("");
  if (NumberValue(box.Text()) < 0) box.SetText("");
  if (NumberValue(box.Text()) > 100) box.SetText("");
  if (i >= 1) {
    for (int16_t k = 1; k <= 9; ++k)
      if (NumberValue(txtRegionProb(k).Text()) > 0) {
        txtRegionProb(0).SetText("");
        break;
      }
  } else if (NumberValue(box.Text()) != 0) {
    for (int16_t k = 1; k <= 9; ++k) txtRegionProb(k).SetText("");
  }
}

// The range rules of the boxes, applied before their values are stored:
// a value the box would have refused when left is not saved as typed.
void frmAGXmain::ApplyRangeRules() {
  // Does not weigh the boxes against each other as RegionRules and PercentageRules do: readmain
  // itself settles the overall figure against the regions and stores the self share alone. An
  // empty box reads as 0 and passes.
  for (int16_t i = 0; i <= 9; ++i) {
    ui::TextBox& box = txtRegionProb(i);
    const float v = NumberValue(box.Text());
    if (v < 0 || v > 100) box.SetText("");
  }
  for (ui::TextBox* box : {&txtPrSA, &txtPrPA}) {
    const float v = NumberValue(box->Text());
    if (v < 0) box->SetText("0");
    if (v > 100) box->SetText("100");
  }
}

// Has to run before readmain reads the boxes: with 40 just typed over 25 in the self box, the
// professional box still shows 75 until this makes it 60. With the focus on another control,
// nothing happens.
void frmAGXmain::ApplyFocusedBoxRules() {
  const ui::Control* focused = ActiveControl();
  if (focused == &txtPrSA) PercentageRules(txtPrSA, txtPrPA, true);
  if (focused == &txtPrPA) PercentageRules(txtPrPA, txtPrSA, false);
  for (int16_t i = 0; i <= 9; ++i)
    if (focused == &txtRegionProb(i)) RegionRules(i);
}

// Checks and stores field by field, so a refusal leaves the fields before it already in the model:
// without a chemical name, a new treatment type is stored all the same. The boxes change too,
// since trimmed and corrected text is written back to them.
void frmAGXmain::readmain(int16_t saveFlag, int16_t& errorFlag) {
  errorFlag = 0;
  ApplyFocusedBoxRules();
  TreatmentModel& m = cx_.model;
  const std::string type = strings::Trim(cmbTreatment.Text());
  cmbTreatment.SetText(type);
  if (type.empty()) {
    Refuse(*this, "Can't proceed without treatment name.", "Warning!", errorFlag);
    cmbTreatment.SetFocus();
    return;
  }
  m.g_TreatmentType = type;
  txtChemName.SetText(strings::Trim(txtChemName.Text()));
  if (txtChemName.Text().empty()) {
    Refuse(*this, "Can't proceed without chemical name.", "Warning!", errorFlag);
    txtChemName.SetFocus();
    return;
  }
  m.g_TreatmentChemical = txtChemName.Text();
  txtComment.SetText(strings::Trim(txtComment.Text()));
  m.g_Comment = txtComment.Text();
  for (int16_t i = 0; i <= 9; ++i) {
    ui::TextBox& box = txtRegionProb(i);
    box.SetText(strings::Trim(box.Text()));
    if (!IsNumber(box.Text())) box.SetText("");
  }
  for (ui::TextBox* box : {&txtPrSA, &txtPrPA}) {
    box->SetText(strings::Trim(box->Text()));
    if (!IsNumber(box->Text())) box->SetText("");
  }
  ApplyRangeRules();
  const float us = NumberValue(txtRegionProb(0).Text());
  bool anyRegion = us != 0;
  m.g_TreatProb[0] = us;
  for (int16_t i = 1; i <= 9; ++i) {
    // The overall percentage wins when both sides are filled: 50 overall and 20 in region 3 are
    // stored as 50 and 0. These values stay percentages, unlike the self share, which becomes a
    // fraction.
    m.g_TreatProb[i] = us == 0 ? NumberValue(txtRegionProb(i).Text()) : 0;
    if (m.g_TreatProb[i] != 0) anyRegion = true;
  }
  if (!anyRegion) {
    Refuse(*this, "Can't proceed without setting at least one regional usage to a probability greater than 0.",
           "Warning!", errorFlag);
    return;
  }
  bool anyPopulation = false;
  for (int16_t j = 0; j < kMaxPopulations; ++j) {
    // Boxes count from 0 and the model from 1, so the adults box, j = 5, goes to g_PopIncluded[6].
    m.g_PopIncluded[j + 1] = chkPop(j).Value();
    if (chkPop(j).Value() != ui::vbUnchecked) anyPopulation = true;
  }
  if (!anyPopulation) {
    Refuse(*this, "Can't proceed without choosing at least one population type (age group).", "Warning!",
           errorFlag);
    chkPop(0).SetFocus();
    return;
  }
  if (NumberValue(txtPrSA.Text()) == 0 && NumberValue(txtPrPA.Text()) == 0) {
    Refuse(*this,
           "You must specify self- and professional-application probabilities before setting up contact/exposure "
           "schedules. Use 'Edit Application Schedules' menu item to display this data form.",
           "Warning", errorFlag);
    txtPrSA.SetFocus();
    return;
  }
  // The self share alone is stored, as a fraction: 25 becomes 0.25, and checkapps takes the
  // professional share as the remaining 0.75.
  m.g_ProbSelfApp = NumberValue(txtPrSA.Text()) / 100.0f;
  const struct {
    int16_t kind;
    ui::OptionButton* regular;
  } kKinds[] = {{kSA, &optSAModel1}, {kPA, &optPAModel1}};
  for (const auto& k : kKinds) {
    m.g_Schedules[k.kind].Model = k.regular->Value() ? 1 : 2;
    // Set here too, because the regular option is preselected and its Click need not have run.
    if (k.regular->Value()) m.g_Schedules[k.kind].AppTimeUnits = 2;
  }
  StoreDocumentation();
  // Comes last because it reads the model and not the boxes; with saveFlag 0, schedules without a
  // scenario are let through.
  if (saveFlag != 0 && !SchedulesHaveScenarios()) errorFlag = 1;
}

// Up to ten lines of the documentation box as it shows them; a final line
// break gives one more, empty line.
void frmAGXmain::StoreDocumentation() {
  TreatmentModel& m = cx_.model;
  // Cleared first, so that a shorter text leaves no old lines behind it.
  m.g_DocLines.fill("");
  const std::vector<std::string> lines = strings::SplitLines(txtDoc.Text());
  for (int k = 1; k <= kDocLines && k <= static_cast<int>(lines.size()); ++k) m.g_DocLines[k] = lines[k - 1];
}

// Every schedule with a share must be served by a residue scenario of each
// completed route.
bool frmAGXmain::SchedulesHaveScenarios() {
  const TreatmentModel& m = cx_.model;
  for (int r = 1; r <= kRoutes; ++r) {
    if (m.g_RouteDone[r] == 0) continue;
    std::array<std::string, 3> lists;
    for (int16_t kind : {kSA, kPA}) {
      // Collects the schedules of one kind that the route's scenarios serve. An assignment of -1
      // covers every schedule, and other numbers outside 1 to kMaxSchedules are passed over so
      // that they cannot index beyond the array.
      std::array<bool, kMaxSchedules + 1> used{};
      for (int s = 1; s <= m.g_NumResidueScenarios[r]; ++s)
        for (int k = 1; k <= m.g_NumAssigned[kind][r][s]; ++k) {
          const int16_t d = m.g_Assigned[kind][r][s][k];
          if (d == -1) used.fill(true);
          else if (d >= 1 && d <= kMaxSchedules) used[d] = true;
        }
      // With shares on schedules 1 and 3 and just 1 assigned, the list becomes " 3"; a schedule
      // with a share of 0 needs no scenario.
      for (int d = 1; d <= kMaxSchedules; ++d)
        if (m.g_Schedules[kind].SchedProb[d] > 0 && !used[d]) lists[kind] += " " + std::to_string(d);
    }
    const std::string& route = cx_.state.RouteName(r);
    std::string text;
    if (!lists[kSA].empty())
      text = "With route " + route +
             " the following Self-Application Schedules do not have assigned Residue Assignment Scenarios: " +
             lists[kSA];
    if (!lists[kPA].empty())
      text += std::string(kCrLf) + "With route " + route +
              " the following Professional Application Schedules do not have assigned Residue Assignment "
              "Scenarios: " +
              lists[kPA];
    if (text.empty()) continue;
    const std::string breaks = std::string(kCrLf) + kCrLf;
    MsgBox(text + breaks +
               "Use the 'Application Schedules' menu item above to view assigned Self-Application and "
               "Professional-Application schedules." +
               breaks +
               "Use the 'Exposure Scenarios' menu item to g_Assign the residue scenarios to the appropriate "
               "application schedules." +
               breaks + "Can't save until all application schedules have assigned residue scenarios.",
           ui::vbExclamation, "Warning");
    return false;
  }
  return true;
}

// Works on the model, so readmain must have stored the current boxes first. The first failure ends
// the checks, and its message is the one shown.
void frmAGXmain::checkapps(int16_t& errorFlag) {
  errorFlag = 0;
  const TreatmentModel& m = cx_.model;
  const float p = m.g_ProbSelfApp;
  const struct {
    int16_t kind;
    bool applies;
    const char* noSchedule;
    const char* days;
  } kKinds[] = {{kSA, p > 0,
                 "Since Probability of Self-Application is > 0, you must complete at least one Self-Application "
                 "Schedule before saving this file.",
                 "Application day of week probabilities for Self-Application do not add to 100%"},
                {kPA, 1.0f - p > 0,
                 "Since Probability of Prof-Application is > 0, you must complete at least one Prof-Application "
                 "Schedule before saving this file.",
                 "Application day of week probabilities for Prof-Application do not add to 100%"}};
  for (const auto& k : kKinds) {
    if (!k.applies) continue;
    const ApplicationSchedules& s = m.g_Schedules[k.kind];
    if (s.NumSchedules == 0) return Refuse(*this, k.noSchedule, "Warning", errorFlag);
    float sum = 0;
    for (int day = 1; day <= kDays; ++day) sum += s.DayProb[day];
    // DayProb holds fractions that add up to 1; the margin absorbs float rounding, while 0.33 on
    // three days, 0.99 in sum, is refused.
    if (sum < 0.9999f || sum > 1.0001f) return Refuse(*this, k.days, "Warning", errorFlag);
  }
  // An older file's conversion can leave a scenario without its persistence
  // (0 days): a file saved so would not open again.
  for (int r = 1; r <= kRoutes; ++r) {
    // Routes not marked as completed are left out, so an unfinished one does not hold up the save
    // here.
    if (m.g_RouteDone[r] == 0) continue;
    for (int s = 1; s <= m.g_NumResidueScenarios[r]; ++s) {
      if (common::TreatmentValueFits(common::TreatmentField::kPersistence, m.g_MaxPersistDays[r][s])) continue;
      return Refuse(*this,
                    "The maximum period of residue persistence of Scenario #" + std::to_string(s) + " of the " +
                        cx_.state.RouteName(r) + " exposure route must be between 1 and 365 days. Enter it under "
                        "'Exposure Scenarios' before saving this file.",
                    "Warning", errorFlag);
    }
  }
}

}  // namespace treatment
