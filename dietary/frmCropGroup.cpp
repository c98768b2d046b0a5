/*
 * Runs one window design over two crop-group tables and writes the chosen residues into the shared
 * data set. Form_Load fills the rows from the catalogue, OpenForAdd or OpenForDrop resets them,
 * and OK branches on g_CropGroupAction, which must be set before, to Add or Drop. Both walk the
 * commodities, match the groups from GroupsOf against the rows through Checked, and end in
 * CountIncluded and BackToEditor. Clicking a code label takes a separate path that writes a list
 * file and then passes it to the chosen destination.
 */
#include "dietary/frmCropGroup.h"

#include <algorithm>
#include <string>

#include "dietary/CropGroupRules.h"
#include "dietary/PelqContext.h"
#include "common/ReportCopies.h"
#include "dietary/ReportOutput.h"
#include "dietary/SelectAllOnFocus.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace dietary {
namespace {

const char* const kCropGroupListFile = "cropgrp.tmp";
constexpr ui::Color kLightYellow = ui::RGB(255, 255, 192);

/// The check box caption of a crop-group name: CSFII names carry their
/// number in the first five characters, NHANES names before a ")".
std::string RowCaption(bool nhanes, const std::string& name) {
  // A CSFII name of five characters or fewer gives an empty caption; without the size test substr
  // would throw on a name shorter than that.
  if (!nhanes) return name.size() > 5 ? name.substr(5) : "";
  const std::string trimmed = strings::Trim(name);
  // "12) Berries" has its bracket at 2, so the caption becomes "Berries". Only the first bracket
  // counts; later ones stay in the text.
  const size_t bracket = trimmed.find(')');
  // A name without ")" is shown whole.
  return bracket == std::string::npos ? trimmed : strings::Trim(trimmed.substr(bracket + 1));
}

/// The geometry of one variant: rows per column and the column offsets.
struct Layout {
  // Rows 1 to leftRows stand in the left column and the rest in the right one: 18 and 20 for
  // CSFII, 36 and 36 for NHANES. Design places the footer by the length of the right column, so
  // the left one must not be longer.
  int16_t leftRows;
  int32_t columnWidth;
  int32_t checkWidth;
};
constexpr int32_t kFirstRowTop = 1320;
constexpr int32_t kRowHeight = 240;

Layout LayoutOf(bool nhanes) { return nhanes ? Layout{36, 6400, 4400} : Layout{18, 5820, 3900}; }

}  // namespace

// The control arrays are sized from the parameter and not through Rows(), because they are
// declared before nhanes_ and so are initialised before it holds a value. The handlers keep
// references to the controls, which therefore must not move in memory.
frmCropGroup::frmCropGroup(PelqContext& context, bool nhanes, std::string_view name)
    : ui::Form(context.host, name),
      lblShowFds(*this, "lblShowFds", nhanes ? common::kNhanesCropGroups : common::kCsfiiCropGroups),
      chkCategory(*this, "chkCategory", nhanes ? common::kNhanesCropGroups : common::kCsfiiCropGroups),
      txtdefres(*this, "txtdefres", nhanes ? common::kNhanesCropGroups : common::kCsfiiCropGroups),
      context_(context),
      nhanes_(nhanes) {
  chkCategory.SetHandlers([this](ui::CheckBox& box) { box.Click = [this, &box] { chkCategory_Click(box.Index()); }; });
  txtdefres.SetHandlers([this](ui::TextBox& box) {
    box.KeyPress = [this, &box](int16_t& KeyAscii) { txtdefres_KeyPress(box.Index(), KeyAscii); };
    box.KeyDown = [this, &box](int16_t& KeyCode, int16_t) { txtdefres_KeyDown(box.Index(), KeyCode); };
    box.GotFocus = [this, &box] { txtdefres_GotFocus(box.Index()); };
    box.Change = [this, &box] { txtdefres_Change(box.Index()); };
  });
  lblShowFds.SetHandlers(
      [this](ui::Label& label) { label.Click = [this, &label] { lblShowFds_Click(label.Index()); }; });
  cmdcategoryok.Click = [this] { cmdcategoryok_Click(); };
  cmdcategorycancel.Click = [this] { BackToEditor(); };
}

int16_t frmCropGroup::Rows() const { return nhanes_ ? common::kNhanesCropGroups : common::kCsfiiCropGroups; }

void frmCropGroup::Design() {
  SetCaption("Available Crop Groups");
  SetControlBox(false);
  SetWidth(nhanes_ ? 13020 : 11880);
  SetHeight(nhanes_ ? 11100 : 8595);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  SetFontBold(true);

  const Layout layout = LayoutOf(nhanes_);
  const int32_t boxLeft = 780 + layout.checkWidth + 60;
  for (int16_t row = 1; row <= Rows(); ++row) {
    const bool left = row <= layout.leftRows;
    const int32_t x = left ? 0 : layout.columnWidth;
    // The right column starts again at the top: CSFII row 19 gives 19 - 1 - 18 = 0, hence 1320,
    // the same height as row 1.
    const int32_t top = kFirstRowTop + kRowHeight * (left ? row - 1 : row - 1 - layout.leftRows);
    ui::Label& code = lblShowFds(row - 1);
    std::string label = common::CropGroupCodeLabel(TableFlag(), row);
    if (nhanes_ && row == 1) label = "'O'";
    // Pads short codes to a width of three: one character gets two spaces, two characters get one.
    // The cap of 2 keeps the unsigned subtraction from wrapping on longer codes, which also get
    // one space.
    if (!nhanes_ && row <= 18) label.insert(0, 3 - std::min<size_t>(label.size(), 2), ' ');
    code.SetCaption(label);
    code.SetForeColor(ui::vbRed);
    code.SetBackColor(ui::vbWhite);
    code.Move(x + 120, top, 600, kRowHeight);
    chkCategory(row - 1).SetBackColor(kLightYellow);
    chkCategory(row - 1).Move(x + 780, top, layout.checkWidth, kRowHeight);
    txtdefres(row - 1).Move(x + boxLeft, top, 900, kRowHeight);
    txtdefres(row - 1).SetBackColor(ui::vbWhite);
  }
  lblheader1.SetFontSize(9.75f);
  lblheader1.Move(120, 60, 8000, 300);
  lblheader3.SetCaption(
      "                     (Click box to activate/deactivate)                                ");
  lblheader3.Move(120, 340, 8000, 255);
  // The hint reaches over the default-residue headings' column: it stands
  // above their line.
  ui::Place(Label1, "Click on alphanumeric code to show foods assigned to crop group.", 120, 600, 5400, 255);
  lblheader2.SetCaption("   Default");
  lblheader4.SetCaption("   Residue");
  lblheader5.SetCaption("   Default");
  lblheader6.SetCaption("   Residue");
  lblheader2.Move(boxLeft - 120, kFirstRowTop - 2 * kRowHeight, 1100, kRowHeight);
  lblheader4.Move(boxLeft - 120, kFirstRowTop - kRowHeight, 1100, kRowHeight);
  lblheader5.Move(layout.columnWidth + boxLeft - 120, kFirstRowTop - 2 * kRowHeight, 1100, kRowHeight);
  lblheader6.Move(layout.columnWidth + boxLeft - 120, kFirstRowTop - kRowHeight, 1100, kRowHeight);
  // The footer stands one row's height below the right column: 1320 + 240 * 20 + 240 = 6360 for
  // CSFII and 10200 for NHANES.
  const int32_t bottom = kFirstRowTop + kRowHeight * (Rows() - layout.leftRows) + 240;
  lblgreynote.SetCaption("   Greyed crop groups are not          included in current residue file.");
  lblgreynote.SetWordWrap(true);
  lblgreynote.Move(120, bottom, 3000, 480);
  ui::Place(cmdcategoryok, "&OK", layout.columnWidth, bottom, 1335, 375);
  ui::Place(cmdcategorycancel, "&Cancel", layout.columnWidth + 1560, bottom, 1335, 375);
}

void frmCropGroup::Form_Load() {
  ResetDefaults();
  const std::vector<std::string>& names = context_.catalogue.g_CropGroupName;
  for (int16_t row = 1; row <= Rows(); ++row) {
    const std::string name = static_cast<size_t>(row) < names.size() ? names[row] : std::string();
    chkCategory(row - 1).SetCaption(RowCaption(nhanes_, name));
    txtdefres(row - 1).SetVisible(true);
  }
  SetColumnHeadersVisible(true);
}

// Only an unload made by the program's own code goes through; a close from any other source is
// cancelled.
void frmCropGroup::Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (UnloadMode != ui::vbFormCode) Cancel = 1;
}

// There is one slot more than there are rows, so a row number indexes the vector directly and slot
// 0 is unused. Code that indexes it, such as OpenForAdd, needs this to have run first.
void frmCropGroup::ResetDefaults() { g_CropGroupDefaultResidue.assign(static_cast<size_t>(Rows()) + 1, 0.0f); }

// Lowers the limit to the last valid index of the shortest of these tables: 500 with a table of
// 301 entries gives 300. The size becomes an int before the subtraction, so an empty table gives
// -1 and loops that start at 1 do nothing.
int frmCropGroup::CommodityBound(int limit) const {
  const common::Catalogue& k = context_.catalogue;
  const ResidueDataSet& d = context_.data;
  for (size_t size : {d.g_CommodityResidue.size(), d.g_CommodityNFF.size(), k.g_CatNo.slots.size(),
                      k.g_CommodityCropGroup.size(), k.g_CommodityCode.size(), k.g_CommodityName.size()})
    limit = std::min(limit, static_cast<int>(size) - 1);
  return limit;
}

// Slot 0 of a commodity's g_CatNo entry is the number of its groups, and slots 1 to 3 hold them. A
// larger count is cut to 3; a count of 0 gives an empty list, so the commodity matches no row.
std::vector<int16_t> frmCropGroup::GroupsOf(int c) const {
  const common::CropGroupMembership& catNo = context_.catalogue.g_CatNo;
  std::vector<int16_t> groups;
  for (int s = 1; s <= std::min<int>(catNo.at(0, c), 3); ++s) groups.push_back(catNo.at(s, c));
  return groups;
}

bool frmCropGroup::AddMode() const { return context_.data.g_CropGroupAction == 0; }

// The range test comes first, so a group number straight from the catalogue can be passed: one
// outside the table counts as unchecked and never indexes the controls.
bool frmCropGroup::Checked(int16_t row) const {
  return row >= 1 && row <= Rows() && chkCategory(row - 1).Value() == ui::vbChecked;
}

void frmCropGroup::SetColumnHeadersVisible(bool visible) {
  for (ui::Label* label : {&lblheader2, &lblheader4, &lblheader5, &lblheader6}) label->SetVisible(visible);
}

void frmCropGroup::SetCaptionFromFile() {
  const ResidueDataSet& data = context_.data;
  SetCaption(std::string(data.g_NewFile == 1 ? "Creating new file: " : "Editing existing file: ") +
             data.g_ResidueFileName);
}

// ------------------------------------------------------------ opening

void frmCropGroup::OpenForAdd() {
  lblheader1.SetCaption("     Add all commodities for selected Crop Groups");
  SetColumnHeadersVisible(true);
  lblgreynote.SetVisible(false);
  for (int16_t row = 1; row <= Rows(); ++row) {
    txtdefres(row - 1).SetVisible(true);
    txtdefres(row - 1).SetText("");
    chkCategory(row - 1).SetEnabled(true);
    chkCategory(row - 1).SetValue(ui::vbUnchecked);
    g_CropGroupDefaultResidue[row] = 0;
  }
  SetCaptionFromFile();
  Show();
}

void frmCropGroup::OpenForDrop(const std::vector<int16_t>& marked) {
  lblheader1.SetCaption("       Drop all commodities for selected Crop Groups");
  SetColumnHeadersVisible(false);
  lblgreynote.SetVisible(true);
  for (int16_t row = 1; row <= Rows(); ++row) {
    txtdefres(row - 1).SetVisible(false);
    chkCategory(row - 1).SetValue(ui::vbUnchecked);
    chkCategory(row - 1).SetEnabled(static_cast<size_t>(row) < marked.size() && marked[row] != 0);
  }
  Show();
}

// ------------------------------------------------------------ rows

void frmCropGroup::chkCategory_Click(int16_t Index) {
  const int16_t row = static_cast<int16_t>(Index + 1);
  if (Checked(row)) {
    // Checking a group clears the groups that the rule names for it, check box and residue alike.
    // The rule runs only for a checked row, so a click event raised by this unchecking cannot
    // start it again.
    for (int16_t other : ToolSubgroupRule(nhanes_, row)) {
      if (other < 1 || other > Rows()) continue;
      chkCategory(other - 1).SetValue(ui::vbUnchecked);
      txtdefres(other - 1).SetText("");
    }
  }
  if (!AddMode()) return;
  if (Checked(row)) {
    // The text goes in before the focus, because txtdefres_GotFocus takes the box's content as the
    // value to fall back on. The stored residue is 0 after opening; after an OK that was cancelled
    // at the replace question, checking the row again brings back its entry, such as 0.5.
    txtdefres(Index).SetText(numtext::FormatMask(g_CropGroupDefaultResidue[row], "###.#####0"));
    txtdefres(Index).SetFocus();
  } else {
    txtdefres(Index).SetText("");
  }
}

void frmCropGroup::txtdefres_KeyPress(int16_t /*Index*/, int16_t& KeyAscii) {
  if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == ui::vbKeyBack) return;
  KeyAscii = 0;
  host().Beep();
}

// The arrows follow the index and not the screen, so Down in the last box of the left column goes
// to the first box of the right one. At both ends the focus stays.
void frmCropGroup::txtdefres_KeyDown(int16_t Index, int16_t KeyCode) {
  if (KeyCode == ui::vbKeyDown && Index + 1 < Rows()) txtdefres(static_cast<int16_t>(Index + 1)).SetFocus();
  if (KeyCode == ui::vbKeyUp && Index > 0) txtdefres(static_cast<int16_t>(Index - 1)).SetFocus();
}

void frmCropGroup::txtdefres_GotFocus(int16_t Index) {
  // The boxes share lastAccepted_, so it is reloaded from the one that gains the focus; otherwise
  // a rejected entry could be replaced by another box's text.
  lastAccepted_ = numtext::ShortText(static_cast<float>(numtext::LenientNumber(txtdefres(Index).Text())));
  SelectAllOnFocus(txtdefres(Index));
}

void frmCropGroup::txtdefres_Change(int16_t Index) {
  ui::TextBox& box = txtdefres(Index);
  const double v = numtext::LenientNumber(box.Text());
  // A value of 0 passes, since "0.00" is a step on the way to "0.005"; TakeDefaultResidues rejects
  // a final 0. Typing a further 0 after "100" makes 1000, which falls back to "100".
  if (v > 0 && !(v >= 0.000001 && v < 1000)) {
    MsgBox("Residue value must be greater than or equal to .000001 and less than 1000.", ui::vbInformation,
           "Warning");
    box.SetText(lastAccepted_);
  }
  // The text is read again because the check above may have replaced it. In "0.1234567" the point
  // is at 1 and seven digits follow, so the first 1 + 7 = 8 characters stay: "0.123456".
  const std::string text = strings::Trim(box.Text());
  if (const size_t dot = text.find('.'); dot != std::string::npos && text.size() - dot - 1 > 6) {
    MsgBox("Residue value cannot have more than six digits to the right of the decimal point.", ui::vbInformation,
           "Warning");
    box.SetText(text.substr(0, dot + 7));
  }
  lastAccepted_ = box.Text();
}

// ------------------------------------------------------------ OK and Cancel

void frmCropGroup::cmdcategoryok_Click() {
  // Clears the residues of an earlier OK, so that rows unchecked since then hold 0. With nothing
  // checked, TakeDefaultResidues succeeds and the notice below appears.
  ResetDefaults();
  if (AddMode() && !TakeDefaultResidues()) return;
  bool any = false;
  for (int16_t row = 1; row <= Rows() && !any; ++row) any = Checked(row);
  if (!any) {
    MsgBox("No crop groups were selected.", ui::vbInformation, "Notice!");
    cmdcategorycancel.SetFocus();
    return;
  }
  if (AddMode()) {
    Add();
  } else {
    Drop();
  }
}

bool frmCropGroup::TakeDefaultResidues() {
  for (int16_t row = 1; row <= Rows(); ++row) {
    if (!Checked(row)) continue;
    const double v = numtext::LenientNumber(txtdefres(row - 1).Text());
    // Stops at the first checked row without a positive value. Rows above it are already stored,
    // which changes no commodity, and the next OK resets them.
    if (!(v > 0)) {
      MsgBox("Default residue value must be > 0.", ui::vbInformation, "Warning!");
      txtdefres(row - 1).SetFocus();
      return false;
    }
    g_CropGroupDefaultResidue[row] = static_cast<float>(v);
  }
  return true;
}

void frmCropGroup::Drop() {
  if (MsgBox("Are you sure you want to set the residue values to 0 for commodities in these crop groups?",
             ui::vbQuestion | ui::vbOKCancel, "Last Chance!") == ui::vbCancel) {
    // The first check box may be greyed out; the focus goes to the first
    // one that can take it.
    for (ui::CheckBox* box : chkCategory.elements())
      if (box->CanTakeFocus()) {
        box->SetFocus();
        break;
      }
    return;
  }
  ResidueDataSet& data = context_.data;
  common::Catalogue& catalogue = context_.catalogue;
  std::vector<int16_t> scratch(static_cast<size_t>(common::CropGroupCount(TableFlag())) + 1, 0);
  for (int16_t c = 1; c <= CommodityBound(context_.support.g_LastCommodityIndex); ++c) {
    std::string code = catalogue.g_CommodityCropGroup[c];
    if (code.empty()) continue;
    // getcg is handed g_CatNo, which GroupsOf reads next for the same commodity, so this call has
    // to stay ahead of it. It gets a copy of the code string, not the catalogue's own.
    common::getcg(TableFlag(), code, scratch, c, catalogue.g_CatNo);
    const std::vector<int16_t> groups = GroupsOf(c);
    // One checked group is enough: a commodity in groups 6 and 13 is zeroed when only 13 is
    // checked.
    if (std::none_of(groups.begin(), groups.end(), [this](int16_t g) { return Checked(g); })) continue;
    data.g_CommodityResidue[c] = 0;
    // Foodform residues are not touched here; while this count is 0, Add passes over them.
    data.g_CommodityNFF[c] = 0;
  }
  CountIncluded();
  MsgBox("Residue values set to 0 for commodities in selected crop groups.", ui::vbInformation,
         "For your information");
  if (data.g_NIncludedCommodities == 0)
    MsgBox("There are no commodities or foodforms with non-zero residues in the current residue file.",
           ui::vbInformation, "For your information");
  BackToEditor();
}

void frmCropGroup::Add() {
  ResidueDataSet& data = context_.data;
  const common::Catalogue& catalogue = context_.catalogue;
  const int n = CommodityBound(context_.support.g_NCommodities);
  // The first checked group of a commodity, in its g_CatNo order; 0: none.
  auto firstChecked = [this](int c) -> int16_t {
    for (int16_t group : GroupsOf(c))
      if (Checked(group)) return group;
    return 0;
  };
  bool existing = false;
  // The question below is asked only if a commodity in a checked group already has a residue above
  // 0. Otherwise replace stays false and only zeros are filled.
  for (int c = 1; c <= n && !existing; ++c) existing = data.g_CommodityResidue[c] > 0 && firstChecked(c) != 0;
  bool replace = false;
  if (existing) {
    const ui::MsgBoxResult answer = MsgBox(
        "Do you want to replace existing (non-zero) residue values for commodities/foodforms with default value? "
        "If you answer 'No' then only commodities/foodforms with no residue values will be changed.",
        ui::vbQuestion | ui::vbYesNoCancel, "Your choice!");
    if (answer == ui::vbCancel) return;
    replace = answer == ui::vbYes;
  }
  for (int c = 1; c <= CommodityBound(context_.support.g_LastCommodityIndex); ++c) {
    const int16_t group = firstChecked(c);
    if (group == 0) continue;
    // With groups 6 and 13 both checked, at 0.5 and 2, a commodity that lists 6 before 13 gets
    // 0.5.
    const float d = g_CropGroupDefaultResidue[group];
    if (replace || data.g_CommodityResidue[c] == 0) data.g_CommodityResidue[c] = d;
    if (data.g_CommodityNFF[c] == 0) continue;
    const int first = catalogue.g_CommodityFirstFF[c];
    // A commodity's foodforms are one run in the residue table, cut at the table's end: a first
    // index of 120 with 4 foodforms covers 120 to 123, but in a table of 122 entries only 120 and
    // 121.
    const int end = std::min<int>(first + catalogue.g_CommodityNFFMaster[c],
                                  static_cast<int>(data.g_FoodformResidue.size()));
    for (int f = std::max(first, 1); f < end; ++f)
      if (replace || data.g_FoodformResidue[f] == 0) data.g_FoodformResidue[f] = d;
  }
  CountIncluded();
  MsgBox("Residue values set to default values for selected crop groups.", ui::vbInformation,
         "For your information");
  BackToEditor();
}

// Recounts from the commodity residues instead of adjusting the old count, so it has to be called
// after they change and before g_NIncludedCommodities is read.
void frmCropGroup::CountIncluded() {
  ResidueDataSet& data = context_.data;
  int16_t count = 0;
  for (int c = 1; c <= CommodityBound(context_.support.g_LastCommodityIndex); ++c)
    if (data.g_CommodityResidue[c] != 0) ++count;
  data.g_NIncludedCommodities = count;
  context_.Editor().mnuFoodViewInc.SetEnabled(count != 0);
}

void frmCropGroup::BackToEditor() {
  Hide();
  context_.Editor().Show();
}

// ------------------------------------------------------------ crop-group list

void frmCropGroup::lblShowFds_Click(int16_t Index) {
  const int16_t group = static_cast<int16_t>(Index + 1);
  int count = 0;
  if (WriteCropGroupList(group, count)) ServeCropGroupList(group, count);
}

bool frmCropGroup::WriteCropGroupList(int16_t group, int& count) {
  const common::Catalogue& catalogue = context_.catalogue;
  const std::vector<std::string>& names = catalogue.g_CropGroupName;
  files::PrintWriter out;
  out.Open(kCropGroupListFile);
  out.Text("Commodities in Crop Group " + (static_cast<size_t>(group) < names.size() ? names[group] : "")).EndLine();
  out.EndLine();
  count = 0;
  for (int c = 1; c <= CommodityBound(context_.support.g_LastCommodityIndex); ++c) {
    const std::vector<int16_t> groups = GroupsOf(c);
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) continue;
    std::string code = catalogue.g_CommodityCode[c];
    // Short codes are padded to 12 characters so that the names line up; a longer code is kept
    // whole and shifts its name.
    if (code.size() < 12) code.resize(12, ' ');
    out.Text(code + catalogue.g_CommodityName[c]).EndLine();
    ++count;
  }
  // The lines above are written without checks of their own; success is judged here alone, and the
  // list is served only after it.
  if (out.Commit().ok()) return true;
  MsgBox(std::string("The crop group list could not be written to ") + kCropGroupListFile +
             " in the program folder.",
         ui::vbInformation, "Show Crop Group List");
  return false;
}

void frmCropGroup::ServeCropGroupList(int16_t group, int count) {
  common::ReportOutput& report = context_.report;
  // Set before the modal dialog, so that one closed without a choice falls to the default branch
  // and nothing is sent. Dialog and report state are shared through the context, so caption and
  // kind are set again on each call.
  report.g_ReportDestination = common::kDestinationCancelled;
  context_.spdForm.SetCaption("Send Crop Group List to:");
  report.g_ReportKind = kReportCropGroupList;
  context_.spdForm.Show(ui::vbModal);
  const std::vector<std::string>& names = context_.catalogue.g_CropGroupName;
  const std::string name = static_cast<size_t>(group) < names.size() ? names[group] : "";
  switch (report.g_ReportDestination) {
    case common::kDestinationScreen:
      context_.reportForm.ShowReport(name + " (" + std::to_string(count) + " commodities)", kCropGroupListFile);
      break;
    case common::kDestinationPrinter:
      host().printer().SetDocName("Crop Group List: " + name);
      if (common::PrintReportFile(host().printer(), kCropGroupListFile, 10)) {
        host().printer().Tell("Crop Group List sent to printer", ui::vbInformation, "Show Crop Group List");
      } else {
        host().printer().Tell("Crop Group List could not be sent to printer. Please check printer.",
                              ui::vbExclamation, "Printing failed");
      }
      break;
    case common::kDestinationDiskFile:
      if (common::CopyReportFile(kCropGroupListFile, report.g_ReportFileName).ok()) {
        MsgBox("Crop Group List saved to file " + report.g_ReportFileName, ui::vbInformation, "Show Crop Group List");
      } else {
        MsgBox("Crop Group List could not be saved to disk. Possible illegal filename or path.", ui::vbInformation,
               "Saving Crop Group List to Disk");
      }
      break;
    default:
      break;
  }
}

}  // namespace dietary
