#include "acute/frmAcute.h"

#include <cstdio>
#include <optional>

#include "acute/AcuteContext.h"
#include "acute/AcuteSupport.h"
#include "common/DataSet.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"

namespace acute {

std::string PanelFileName(const std::string& name) {
  std::string bare = name.substr(name.find_last_of("\\/") == std::string::npos ? 0 : name.find_last_of("\\/") + 1);
  if (const size_t colon = bare.find(':'); colon != std::string::npos) bare.erase(0, colon + 1);
  if (bare.size() > 50) bare = "..." + bare.substr(bare.size() - 47);
  return bare;
}

std::string MissingFilePrompt(const std::string& name, const std::string& returnTo) {
  return "Can't find file " + name +
         ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path name "
         "and file name are correctly matched, or press 'Cancel' to return to " +
         returnTo + ".";
}

std::string PanelFileDate(const std::string& name) {
  const std::optional<files::FileTime> t = files::FileModifiedTime(name);
  if (!t) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", t->month, t->day, t->year, t->hour, t->minute,
                t->second);
  return text;
}

frmAcute::frmAcute(AcuteContext& context) : ui::Form(context.host, "frmAcute"), context_(context) {
  mnuOpenRes.Click = [this] { mnuOpenRes_Click(); };
  mnuOpenBatch.Click = [this] { mnuOpenBatch_Click(); };
  mnuBatchEdit.Click = [this] { mnuBatchEdit_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
}

void frmAcute::Design() {
  SetCaption("PELQ-VIVU Acute Analysis");
  SetWidth(12540);
  SetHeight(9300);
  lblStart.SetCaption("  Start by opening a residue file or a batch file.");
  lblStart.Move(120, 240, 5535, 255);
  fraResFile.SetCaption("Residue File:");
  fraResFile.Move(120, 120, 5655, 1575);
  fraResFile.SetVisible(false);
  lblResfl1.SetCaption("Filename:");
  lblResfl1.Move(120, 240, 1215, 255);
  lblResfl2.Move(1440, 240, 4095, 255);
  lblDate2.Move(1440, 540, 4095, 255);
  lblChemName.SetCaption("Chemical Name:");
  lblChemName.Move(120, 840, 1215, 255);
  lblChemName2.Move(1440, 840, 4095, 255);
  lblDefault.Move(1440, 1140, 4095, 255);
  frmParam.SetCaption("Analysis parameters");
  frmParam.Move(120, 1800, 5655, 5535);
  txtMOE.Move(2400, 1440, 1215, 285);
  txtMOE2.Move(2400, 1800, 1215, 285);
  fraLineItem.SetCaption("Foods/Foodforms");
  fraLineItem.Move(120, 2280, 5415, 1215);
  fraLineItem.SetVisible(false);
  txtComment.SetMultiLine(true);
  txtComment.SetText(" ");
  txtComment.Move(6000, 6240, 6375, 1095);
  cmdBatch.SetCaption("Show &Batch File");
  cmdBatch.Move(6000, 7560, 1815, 495);
  cmdBatch.SetVisible(false);
  mnuFile.SetCaption("&File");
  mnuOpenRes.SetCaption("Open &Residue File...");
  mnuOpenBatch.SetCaption("Open &Batch File...");
  mnuBatchEdit.SetCaption("&Create/Edit Batch Files...");
  mnuExit.SetCaption("E&xit");
}

void frmAcute::Form_Load() {
  AcuteRunNames& names = context_.names;
  const ui::ProgramVersion v = host().Version();
  names.g_VersionText = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  names.g_ProgramFolder = files::CurrentFolder();
  ReadAcuteSupportFile(context_);
  const int16_t flag = context_.support.g_DataSetFlag;
  const bool known = flag >= 0 && flag <= 2;
  names.g_ResidueExt = known ? common::FactsOf(flag).residueExtension : "";
  names.g_BatchExt = known ? common::FactsOf(flag).batchExtension : "";
  SetCaption("PELQ-VIVU Acute Analysis (" + names.g_VersionText + ", " + context_.support.g_DataBaseVersionId +
             ") " + context_.support.g_SurveyLabel);
}

void frmAcute::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) { mnuExit_Click(); }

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

void frmAcute::mnuOpenRes_Click() {
  context_.options.g_StatusWord = 4;
  context_.options.g_BatchRun = 0;
  LocateSetupFile(context_);
  int16_t failure = 0;
  OpenAcuteResidueFile(context_, context_.options.g_StatusWord, failure);
  if (failure == 0) lblStart.SetVisible(false);
}

void frmAcute::batchsetup(int16_t& bu) {
  AcuteBatchList& batch = context_.batch;
  OpenBatchFile(context_, context_.options.g_StatusWord, batch.g_BatchFolder, bu);
  if (bu != 0) return;
  for (int j = 1; j <= batch.g_BatchCount; ++j) {
    context_.names.g_ResFl = batch.g_BatchFolder + batch.g_BatchResidueFile[static_cast<size_t>(j)];
    ReadAcuteResidueFile(context_, context_.options.g_StatusWord, bu);
    if (bu == 1) return;
  }
}

void frmAcute::mnuOpenBatch_Click() {
  context_.options.g_BatchRun = 1;
  context_.options.g_StatusWord = 4;
  int16_t bu = 0;
  batchsetup(bu);
  if (bu == 1) {
    ClearFilePanel();
    context_.options.g_FileOpen = 0;
    context_.options.g_BatchRun = 0;
    return;
  }
  lblStart.SetVisible(false);
}

void frmAcute::mnuBatchEdit_Click() {
  LocateSetupFile(context_);
  frmBatchEdit& editor = context_.batchEditForm;
  editor.lblResFileType.SetCaption(context_.names.g_ResidueExt + " Files");
  editor.Show(ui::vbModeless);
  editor.cmdCancel.SetFocus();
}

void frmAcute::mnuExit_Click() {
  if (exiting_) return;
  exiting_ = true;
  context_.batchEditForm.Unload();
  context_.progressForm.Unload();
  Unload();
  End();
}

}  // namespace acute
