/*
 * Takes the main window from start-up to exit and keeps the panel that shows the open file. The
 * constructor only connects handlers; Form_Load then finds the program folder, reads the support
 * file into the shared AcuteContext and fills the window from it, so the population boxes, PAD
 * rows and caption depend on that read. Closing the window, terminating it and the Exit command
 * all end in mnuExit_Click, which does nothing while a launch runs. The panel routines take their
 * texts from a file name or from the context's residue tables.
 */
#include "acute/frmAcute.h"

#include <cstdio>
#include <optional>

#include "acute/AcuteContext.h"
#include "acute/AcuteStartUp.h"
#include "acute/inputs/AcuteSupport.h"
#include "common/DataSet.h"
#include "common/MissingFilePrompt.h"
#include "common/ProgramFolder.h"
#include "common/SupportFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace acute {

// The first cut is after the last slash or backslash; the second removes a drive given without a
// folder, so d:wheat.txt becomes wheat.txt. A name that ends in a separator gives an empty text.
std::string PanelFileName(const std::string& name) {
  std::string bare = name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
  if (const size_t colon = bare.find(':'); colon != std::string::npos) bare.erase(0, colon + 1);
  // A 60-character name becomes three dots and its last 47 characters, 50 in all, so the extension
  // stays in sight.
  if (bare.size() > 50) bare = "..." + bare.substr(bare.size() - 47);
  return bare;
}

std::string PanelFileDate(const std::string& name) {
  const std::optional<files::FileTime> t = files::FileModifiedTime(name);
  if (!t) return "";
  // The usual text takes 19 characters and the end mark; snprintf would cut a longer one rather
  // than write past the array.
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", t->month, t->day, t->year, t->hour, t->minute,
                t->second);
  return text;
}

void FocusIfPossible(ui::Control& control) {
  if (control.CanTakeFocus()) control.SetFocus();
}

// Each assign replaces the earlier contents, so nothing of a former batch stays. A negative count
// is taken as 0, which still leaves entry 0; a count of 3 gives entries 0 to 3.
void BatchEntryTables::Size(int16_t count) {
  const size_t n = static_cast<size_t>(std::max<int16_t>(count, 0)) + 1;
  BatchNoel.assign(n, 0.0f);
  BatchARfD.assign(n, 0.0f);
  BatchNRdlEntries.assign(n, 0);
  BatchHighestRdl.assign(n, 0);
  BatchRdlType.assign(n, std::vector<int16_t>(501, 0));
  BatchRdfName.assign(n, std::vector<std::string>(501));
  BatchRdlParam.assign(n, std::vector<std::array<float, 4>>(501, {0, 0, 0, 0}));
}

frmAcute::frmAcute(AcuteContext& context) : ui::Form(context.host, "frmAcute"), context_(context) {
  WireOptions();
  WireFiles();
  WirePopulations();
  WireReports();
}

void frmAcute::Form_Load() {
  AcuteRunNames& names = context_.names;
  const ui::ProgramVersion v = host().Version();
  // Only major and minor are parted by a point: 3, 1 and 6 give 3.16.
  names.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  // The search is for the folder that holds the support file, so it must be over before
  // ReadAcuteSupportFile runs.
  LocateProgramFolder();
  names.g_ProgramFolder = common::CurrentProgramFolder(host());
  ReadAcuteSupportFile(context_);
  const int16_t flag = context_.support.g_DataSetFlag;
  // FactsOf is asked only for flags 0 to 2; with another flag both extensions stay empty.
  const bool known = flag >= 0 && flag <= 2;
  names.g_ResidueExt = known ? common::FactsOf(flag).residueExtension : "";
  names.g_BatchExt = known ? common::FactsOf(flag).batchExtension : "";
  common::PadTable& pad = context_.pad;
  common::SetPadRows(flag, pad);
  context_.handOff.g_PadFirstPopulation = pad.g_PadFirstPopulation;

  optMS.SetValue(true);
  context_.handOff.optMT = 0;
  optDaily.SetValue(true);
  context_.options.g_CecAvailable = 0;
  CumulativeRdfs = 0;
  cmdRepeatCEC.SetVisible(false);
  SetCaption("PELQ-VIVU Acute Analysis (" + names.g_VersionText + ", " + context_.support.g_DataBaseVersionId +
             ") " + context_.support.g_SurveyLabel);

  context_.custom = CustomPopulationTable{};
  CustomNameAtOpen = {};
  RegionName = {"", "North East", "North Central", "South", "West"};
  cmdPAD.SetVisible(false);
  pad.g_PadValue.assign(41, 0.0f);
  BuildStandardPopulationBoxes();
  BuildCustomPopulationRows();

  // A box that is already checked has its handler run by hand first; the assignment then leaves it
  // checked whatever state it had.
  if (chkBW.Value() == ui::vbChecked) chkBW_Click();
  chkBW.SetValue(ui::vbChecked);

  for (const char* item : {"95%", "96%", "97%", "97.5%", "98%", "99%", "99.5%", "99.9%"}) cmbLowPctl.AddItem(item);
  cmbLowPctl.SetText("99%");
  for (const char* item : {"99.9%", "100%"}) cmbHighPctl.AddItem(item);
  cmbHighPctl.SetText("99.9%");
}

void frmAcute::LocateProgramFolder() {
  common::LocateProgramFolder(*this, {std::string("Can't find file ") + common::kSupportFileName +
                                          " in default directory. Enter directory location of ZEVURUDU or press "
                                          "cancel to end.",
                                      "c:\\PELQ\\", "Please include drive with PELQ directory path (e.g., d:\\PELQ)",
                                      ui::vbExclamation});
}

// Boxes 0 to 15 fill the left column and later ones the right, 280 apart: box 15 stands at 15 *
// 280 + 250 = 4450, and box 16 starts again at 250, 3000 further right. Box 0 comes from the
// design and keeps its caption. With one population or none, no box is added.
void frmAcute::BuildStandardPopulationBoxes() {
  const common::SupportFileSettings& s = context_.support;
  ui::CheckBox& first = chkStandard(0);
  first.SetTop(250);
  for (int16_t i = 1; i < s.g_NStdPopulations; ++i) {
    if (!chkStandard.Exists(i)) chkStandard.Load(i);
    ui::CheckBox& box = chkStandard(i);
    box.SetTabIndex(static_cast<int16_t>(first.TabIndex() + i));
    if (i <= 15) {
      box.Move(first.Left(), i * 280 + 250, first.Width(), first.Height());
    } else {
      box.Move(first.Left() + 3000, (i - 16) * 280 + 250, first.Width(), first.Height());
    }
    box.SetVisible(true);
    // The name table counts from 1, so box 4 takes name 5; a table that is too short leaves the
    // caption blank.
    const size_t name = static_cast<size_t>(i) + 1;
    box.SetCaption(name < s.g_StdPopulationName.size() ? s.g_StdPopulationName[name] : "");
  }
}

// Rows 1 and 2 go below the designed row 0, and rows 3 to 5 form a second column: row 5 stands
// 3100 to the right at (5 - 3) * 320 + 600 = 1240, level with row 2.
void frmAcute::BuildCustomPopulationRows() {
  const ui::Label& label = lblCustomIndex(0);
  const ui::TextBox& name = txtCustomName(0);
  for (int16_t j = 1; j <= 5; ++j) {
    if (!lblCustomIndex.Exists(j)) lblCustomIndex.Load(j);
    if (!txtCustomName.Exists(j)) txtCustomName.Load(j);
    ui::Label& index = lblCustomIndex(j);
    ui::TextBox& box = txtCustomName(j);
    index.SetCaption("(" + std::to_string(j + 1) + ")");
    box.SetTabIndex(static_cast<int16_t>(name.TabIndex() + j));
    const int32_t shift = j <= 2 ? 0 : 3100;
    const int32_t top = (j <= 2 ? j : j - 3) * 320 + 600;
    index.Move(label.Left() + shift, top, label.Width(), label.Height());
    box.Move(name.Left() + shift, top, name.Width(), name.Height());
    index.SetVisible(true);
    box.SetVisible(true);
  }
}

void frmAcute::Form_QueryUnload(int16_t& Cancel, int16_t /*UnloadMode*/) {
  // Closing the window in the middle of a launch would leave the run
  // without its window: the close waits for the run as Exit does.
  if (context_.options.g_RunInProgress == 1) {
    Cancel = 1;
    return;
  }
  mnuExit_Click();
}

void frmAcute::Form_Terminate() { mnuExit_Click(); }

void frmAcute::mnuExit_Click() {
  if (context_.options.g_RunInProgress == 1 || exiting_) return;
  // Set before the first Unload, because unloading this window can lead back here through
  // Form_QueryUnload or Form_Terminate; the second entry then returns at once.
  exiting_ = true;
  context_.batchEditForm.Unload();
  context_.customForm.Unload();
  context_.reportForm.Unload();
  context_.spdForm.Unload();
  context_.progressForm.Unload();
  Unload();
  End();
}

void frmAcute::ShowFileInPanel(const std::string& name) {
  fraResFile.SetVisible(true);
  lblResfl1.SetCaption("Filename:");
  lblResfl2.SetCaption(PanelFileName(name));
  lblDate2.SetCaption(PanelFileDate(name));
}

void frmAcute::ShowResidueFile() {
  const AcuteResidueTables& t = context_.residue.tables;
  ShowFileInPanel(context_.names.g_ResFl);
  lblChemName.SetVisible(true);
  lblChemName2.SetVisible(true);
  lblChemName2.SetCaption(t.g_ChemicalName);
  txtComment.SetText(t.g_ResidueComment);
  frmParam.SetCaption("Acute Analysis Parameters");
  txtMOE.SetText(numtext::LeadingBlankText(t.g_AcuteNoel));
  txtMOE2.SetText(numtext::LeadingBlankText(t.g_ARfD));
}

void frmAcute::ClearFilePanel() {
  fraResFile.SetVisible(false);
  lblResfl1.SetCaption("");
  lblDate2.SetCaption("");
  lblResfl2.SetCaption("");
}

void frmAcute::TakeWorkingFolderOf(const std::string& name) {
  if (const std::string folder = files::FolderPart(name); !folder.empty()) context_.setup.g_ResidueFolder = folder;
  lblDefault.SetCaption(context_.setup.g_ResidueFolder);
}

}  // namespace acute
