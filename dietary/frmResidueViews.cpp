// The editor's commands beside its File commands: the views that open the
// grid, the crop-group chooser, the crop-group actions, the print commands
// with their option frame, and the help text.
#include <algorithm>

#include "dietary/CropGroupRules.h"
#include "dietary/PelqContext.h"
#include "common/ReportCopies.h"
#include "dietary/ResidueListing.h"
#include "dietary/frmResidue.h"

namespace dietary {
namespace {

const char* const kNoFileToStart = "Can't start residue file until file is opened,";

// Each entry is one paragraph of the help message; mnuHelp_Click puts the blank lines between
// them, so the entries carry no line breaks of their own.
const char* const kHelpParagraphs[] = {
    "Use 'File-New' to start a new residue analysis file.",
    "Use 'File-Open to open an existing residue file.",
    "Use 'File-Save' or 'File-Save as' to save an open file.",
    "Use 'File-Close' to close an open residue file. You must close an open file before you can open another "
    "file.",
    "Use 'File-Print File' to view or print the residue file for documentation (report format).",
    "Use 'File-Exit' to return to the main PELQ menu.",
    "Use 'Add/Edit Header' to include the chemical name and toxicology end points in the current residue file.",
    "Use 'Add/Edit Commodities/Foodforms' to specify residue values for specific commodities and foodforms in the "
    "current residue file.",
    "Use 'Crop Group Actions-Add Crop Group' to set the residue value for all commodities in designated crop "
    "groups to a designated value in the current residue file.",
    "Use 'Crop Group Actions-Drop Crop Group' to exclude all commodities in a given crop group from the current "
    "residue file.",
};

}  // namespace

// ------------------------------------------------------------ views

void frmResidue::SetViewFlags(int16_t includedOnly, int16_t alphabetic, int16_t byCropGroup) {
  ResidueDataSet& data = context_.data;
  data.g_ViewIncludedOnly = includedOnly;
  data.g_ViewAlphabetic = alphabetic;
  data.g_ViewByCropGroup = byCropGroup;
}

// Show takes no arguments, so the chosen view reaches the grid only through the flags in the data
// set, and they must be set before it. The file counts as unsaved as soon as the grid is asked
// for, whether or not anything is edited.
void frmResidue::ShowView(int16_t includedOnly, int16_t alphabetic) {
  if (!RequireOpenFile(kNoFileToStart)) return;
  context_.data.g_FileSaved = 0;
  SetViewFlags(includedOnly, alphabetic, 0);
  context_.gridForm.Show();
}

void frmResidue::mnuFoodIncTAS_Click() {
  if (!RequireOpenFile(kNoFileToStart)) return;
  context_.data.g_FileSaved = 0;
  // This is the difference from a plain ShowView(1, 0): with no included commodity the user gets
  // an explanation and the grid is not opened.
  if (context_.data.g_NIncludedCommodities == 0) {
    MsgBox("There are no commodities with residues in the current residue file. You can't use the view "
           "included only mode.",
           ui::vbInformation, "Sorry!");
    return;
  }
  SetViewFlags(1, 0, 0);
  context_.gridForm.Show();
}

// ------------------------------------------------------------ the chooser

int16_t frmResidue::ChooserGroups() const {
  // Takes the smaller of the catalogue's group count and the highest box index, so loops over the
  // groups touch neither a missing box nor a group the catalogue lacks. With boxes up to 38 and 30
  // groups the result is 30.
  return static_cast<int16_t>(std::min<int>(context_.catalogue.g_NCropGroups, chkCG.UBound()));
}

void frmResidue::SetChooserShown(bool shown) {
  for (ui::Control* control : std::initializer_list<ui::Control*>{&frameCGChoice, &cmdDisplay, &cmdCancel,
                                                                  &cmdClearAll, &lblCGCheck})
    control->SetVisible(shown);
}

void frmResidue::SetEditorMenusEnabled(bool enabled) {
  for (ui::Menu* menu : {&mnuFile, &mnuHeader, &mnuHdr, &mnuCropGroupActions, &mnuFood}) menu->SetEnabled(enabled);
  if (enabled) mnuHlp.SetEnabled(true);  // the grid's crop-group button disables it too
}

std::vector<int16_t> frmResidue::GroupsWithResidues() const {
  const common::Catalogue& catalogue = context_.catalogue;
  const ResidueDataSet& data = context_.data;
  // One slot more than there are groups, so a group number is its own index and slot 0 stays free.
  // Value 2 stands for both NHANES data sets here and in the getcg call.
  std::vector<int16_t> marked(static_cast<size_t>(common::CropGroupCount(nhanes_ ? 2 : 0)) + 1, 0);
  common::CropGroupMembership unused;
  // Commodities are numbered from 1, so the count plus one is the exclusive end: 500 commodities
  // give c from 1 to 500. Taking the minimum with both list sizes prevents reading past a shorter
  // list.
  const size_t n = std::min({static_cast<size_t>(context_.support.g_NCommodities) + 1, data.g_CommodityResidue.size(),
                             catalogue.g_CommodityCropGroup.size()});
  for (size_t c = 1; c < n; ++c) {
    if (data.g_CommodityResidue[c] == 0) continue;
    std::string code = catalogue.g_CommodityCropGroup[c];
    // The marks build up in the same vector over all commodities, so a group is marked as soon as
    // one of its commodities has a residue. The membership result is not used.
    common::getcg(nhanes_ ? 2 : 0, code, marked, 0, unused);
  }
  return marked;
}

void frmResidue::OpenChooser(bool includedOnly) {
  if (!RequireOpenFile(kNoFileToStart)) return;
  context_.data.g_FileSaved = 0;
  // The menus stay disabled while the chooser is up; Display and Cancel enable them again, so a
  // new way out of the chooser must do the same.
  SetEditorMenusEnabled(false);
  SetViewFlags(includedOnly ? 1 : 0, 1, 1);
  SetChooserShown(true);
  const std::vector<std::string>& names = context_.catalogue.g_CropGroupName;
  auto caption = [&names](int i) { return static_cast<size_t>(i) < names.size() ? names[i] : std::string(); };
  const std::vector<int16_t> marked = includedOnly ? GroupsWithResidues() : std::vector<int16_t>();
  // Guards the box changes below: without it a Click raised by SetValue would run the chooser's
  // rules halfway through the setup.
  settingBoxes_ = true;
  chkCG(0).SetCaption(caption(0));
  if (!includedOnly) chkCG(0).SetEnabled(true);
  for (int16_t i = 1; i <= ChooserGroups(); ++i) {
    ui::CheckBox& box = chkCG(i);
    const bool selectable = !includedOnly || (static_cast<size_t>(i) < marked.size() && marked[i] != 0);
    // Clears a tick left from an earlier use, since cmdDisplay would still count it on a disabled
    // box. Ticks on selectable groups are kept from one opening to the next.
    if (!selectable) box.SetValue(ui::vbUnchecked);
    box.SetEnabled(selectable);
    box.SetCaption(caption(i));
  }
  settingBoxes_ = false;
}

void frmResidue::ClearCropGroupBoxes() {
  settingBoxes_ = true;
  // Goes through the elements, not ChooserGroups, so box 0 and boxes beyond the catalogue's groups
  // are cleared too.
  for (ui::CheckBox* box : chkCG.elements()) box->SetValue(ui::vbUnchecked);
  settingBoxes_ = false;
}

void frmResidue::chkCG_Click(int16_t Index) {
  // Setting a box in the code below can raise Click again; the flag makes such a nested call
  // return at once, so one user click applies the rules once.
  if (settingBoxes_) return;
  settingBoxes_ = true;
  const std::vector<int16_t>& inAll = context_.catalogue.g_CropGroupInAll;
  auto inAllOf = [&inAll](int i) { return static_cast<size_t>(i) < inAll.size() ? inAll[i] : int16_t{0}; };
  if (chkCG(Index).Value() == ui::vbChecked) {
    if (Index == 0) {
      // Ticking box 0 ticks the groups whose entry is not 0. Unticking it changes no other box.
      for (int16_t i = 1; i <= ChooserGroups(); ++i)
        if (inAllOf(i) != 0) chkCG(i).SetValue(ui::vbChecked);
    } else {
      // Ticking a group unticks the groups that may not be shown with it; unticking a group
      // excludes nothing.
      for (int16_t other : ChooserExclusions(nhanes_, Index))
        if (chkCG.Exists(other)) chkCG(other).SetValue(ui::vbUnchecked);
    }
  }
  // The NHANES chooser's "All crop groups" stands only while every group it
  // stands for is checked.
  if (nhanes_) {
    // Only groups with the entry 1 are required here, while ticking box 0 reaches every nonzero
    // entry. A group with entry 2 could thus be unticked without clearing box 0.
    for (int16_t i = 1; i <= ChooserGroups(); ++i)
      if (inAllOf(i) == 1 && chkCG(i).Value() != ui::vbChecked) {
        chkCG(0).SetValue(ui::vbUnchecked);
        break;
      }
  }
  settingBoxes_ = false;
}

void frmResidue::cmdDisplay_Click() {
  // Box 0 alone is enough; otherwise the loop stops at the first ticked group.
  bool any = chkCG(0).Value() == ui::vbChecked;
  for (int16_t i = 1; i <= ChooserGroups() && !any; ++i) any = chkCG(i).Value() == ui::vbChecked;
  if (!any) {
    MsgBox("No crop groups are checked!", ui::vbInformation, "Warning");
    return;
  }
  SetChooserShown(false);
  SetEditorMenusEnabled(true);
  context_.gridForm.Show();
  // Tested after Show, when the grid has had its chance to report that it has no rows. It is then
  // unloaded, because a grid left loaded would make RefuseWhileGridOpen block the menu commands,
  // and the flag is reset for the next display.
  if (context_.data.g_GridNothingToShow != 0) {
    context_.gridForm.Unload();
    context_.data.g_GridNothingToShow = 0;
  }
}

void frmResidue::cmdCancel_Click() {
  // Drops only the crop-group restriction. The included-only and alphabetic flags set by
  // OpenChooser still apply to the grid shown below.
  context_.data.g_ViewByCropGroup = 0;
  SetEditorMenusEnabled(true);
  SetChooserShown(false);
  context_.gridForm.Show();
}

// ------------------------------------------------------------ crop-group actions

void frmResidue::mnuCGAdd_Click() {
  if (!RequireOpenFile(kNoFileToStart)) return;
  context_.data.g_FileSaved = 0;
  // The action is 0 for adding and 1 for dropping, and it is stored before the tool opens.
  context_.data.g_CropGroupAction = 0;
  context_.CropGroupTool().OpenForAdd();
}

void frmResidue::mnuCGDrop_Click() {
  if (!RequireOpenFile(kNoFileToStart)) return;
  context_.data.g_FileSaved = 0;
  context_.data.g_CropGroupAction = 1;
  // Dropping makes sense only for groups that hold a residue, so the tool is given those marks;
  // adding needs no such list.
  context_.CropGroupTool().OpenForDrop(GroupsWithResidues());
}

// ------------------------------------------------------------ print commands

void frmResidue::StartPrint(int16_t order) {
  if (!RequireOpenFile("Can't print residue file until file is opened,")) return;
  PrintOrder = order;
  fraPrintOptions.SetVisible(true);
  // Each print command starts from the screen choice again, whatever was picked last time. The
  // frame is made visible first, because a hidden button cannot take the focus.
  btnScreen.SetValue(true);
  cmdprint.SetFocus();
}

void frmResidue::cmdprint_Click() {
  fraPrintOptions.SetVisible(false);
  PrintResidueReport();
}

void frmResidue::PrintResidueReport() {
  if (!nhanes_) {
    int16_t Bu = 0;
    CheckWater(Bu);
    if (Bu != 0) return;
  }
  // The listing is written to one fixed file first, and ServeListing then delivers that file. If
  // writing fails nothing is delivered, so a listing from an earlier run is not mistaken for this
  // one.
  const ResidueListingInputs inputs{context_.support, context_.setup, context_.catalogue, context_.data,
                                    context_.startUp.g_VersionText, PrintOrder};
  if (!WriteResidueListing(inputs).ok()) {
    MsgBox(std::string("The residue file report could not be written to ") + kResidueListingFileName +
               " in the program folder. Nothing was printed or saved.",
           ui::vbExclamation, "Residue file report");
    return;
  }
  ServeListing();
}

void frmResidue::ServeListing() {
  if (btnPrinter.Value()) {
    host().printer().SetDocName("Residue file report");
    if (common::PrintReportFile(host().printer(), kResidueListingFileName, 8)) {
      host().printer().Tell("Residue file report sent to printer.", ui::vbInformation, "Progress report:");
    } else {
      host().printer().Tell("Residue file report could not be sent to printer. Please check printer.",
                            ui::vbExclamation, "Printing failed");
    }
  } else if (btnTextFile.Value()) {
    std::string name;
    int16_t Bu = 0;
    // For a report SaveAs only settles the name, so the finished listing is copied to it here. The
    // empty name means the dialog opens without a proposal.
    SaveAs(name, kSaveReportListing, Bu);
    if (Bu != 0) return;
    if (common::CopyReportFile(kResidueListingFileName, name).ok()) {
      MsgBox("Residue file report saved to file " + name, ui::vbInformation, "Residue file report");
    } else {
      MsgBox("Residue file report could not be saved to disk. Possible illegal filename or path.",
             ui::vbInformation, "Saving Residue File Report to Disk");
    }
  } else if (btnScreen.Value()) {
    context_.reportForm.ShowReport("Current Residue File", kResidueListingFileName);
  }
}

// ------------------------------------------------------------ help

void frmResidue::mnuHelp_Click() {
  std::string text;
  // The separator is added only once there is text, so the message does not begin with blank
  // lines.
  for (const char* paragraph : kHelpParagraphs) text += (text.empty() ? "" : "\r\n\r\n") + std::string(paragraph);
  MsgBox(text, ui::vbInformation, "Help for Residue File Editor");
}

}  // namespace dietary
