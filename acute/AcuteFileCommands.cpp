/*
 * Opens residue and batch files for the main window and writes the residue listing. Each open
 * command repeats its file dialog until an existing file is named or the person gives up, then
 * hands the name to a reader that fills the context's shared tables. g_FileOpen goes down at the
 * start and comes up again after a successful read. Failure travels through a reference that the
 * readers raise but do not clear, so the caller has to set it to 0 first.
 */
#include "acute/AcuteFileCommands.h"

#include <cstdio>

#include "acute/AcuteContext.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "acute/inputs/BatchFile.h"
#include "acute/reports/AcuteResidueListing.h"
#include "common/MissingFilePrompt.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

using common::ResidueFileNotice;

// Indexed by g_DataSetFlag, 0 to 2, so the order must follow the data sets. Each pattern lists the
// extension in both cases.
const char* const kResidueFilters[] = {"Residue files (*.R98)|*.R98;*.r98", "Residue files (*.R1D)|*.R1D;*.r1d",
                                       "Residue files (*.R08)|*.R08;*.r08"};

std::string DateText(const ui::DateTime& now) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.Month, now.Day, now.Year);
  return text;
}

}  // namespace

void ReadAcuteResidueFile(AcuteContext& context, int16_t /*ConsumptionSlot*/, int16_t& failure) {
  const AcuteResidueReadOutcome outcome = ReadAcuteResidue(context.support, context.names.g_ResFl, context.residue);
  // Notices are shown before the outcome is tested, so they also appear when the file is refused.
  for (const ResidueFileNotice& notice : outcome.notices)
    context.host.MsgBox(notice.text, notice.exclamation ? ui::vbExclamation : ui::vbInformation, notice.title);
  if (outcome.failure != 0) failure = 1;
}

void OpenAcuteResidueFile(AcuteContext& context, int16_t ConsumptionSlot, int16_t& failure) {
  AcuteRunNames& names = context.names;
  frmAcute& form = context.acuteForm;
  ui::CommonDialog& dialog = form.CommonDialog1;
  // Lowered before the dialog, so a cancel or a refused read leaves it at 0.
  context.options.g_FileOpen = 0;
  // With a flag outside 0..2 the table is not indexed and the dialog keeps the filter it already
  // had.
  const int16_t flag = context.support.g_DataSetFlag;
  if (flag >= 0 && flag <= 2) dialog.SetFilter(kResidueFilters[flag]);
  // The last name is proposed only while its extension fits the current data set; otherwise the
  // name box starts empty.
  dialog.SetFileName(files::HasExtension(names.g_ResFl, names.g_ResidueExt) ? names.g_ResFl : "");
  for (;;) {
    dialog.SetDialogTitle("Open Residue File");
    dialog.SetInitDir(context.setup.g_ResidueFolder);
    dialog.SetFilterIndex(1);
    dialog.SetCancelError(true);
    const bool chosen = dialog.ShowOpen();
    // Comes before the test of the answer, so the folder is restored after a cancel as well.
    context.RestoreProgramFolder();
    if (!chosen) {
      failure = 1;
      return;
    }
    names.g_ResFl = dialog.FileName();
    if (files::FileExists(names.g_ResFl)) break;
    // OK goes round the loop and shows the dialog again; Cancel gives up with failure 1.
    if (form.MsgBox(common::MissingFilePrompt(names.g_ResFl, "main menu"), ui::vbOKCancel | ui::vbInformation,
                    "Path Error") == ui::vbCancel) {
      failure = 1;
      return;
    }
  }
  ReadAcuteResidueFile(context, ConsumptionSlot, failure);
  // The reader leaves failure alone on success, so this test relies on the caller having passed in
  // 0.
  if (failure == 1) return;
  form.ShowResidueFile();
  context.options.g_FileOpen = 1;
  form.TakeWorkingFolderOf(names.g_ResFl);
  form.fraLineItem.SetVisible(true);
}

void ReadBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFileName,
                   std::string& batchFolder, int16_t& failure) {
  files::ItemReader text;
  BatchReadOutcome outcome;
  if (text.Open(batchFileName).ok()) {
    outcome = ReadBatchText(std::move(text), batchFileName, context.names.g_ResidueExt, ConsumptionSlot,
                            context.batch);
  } else {
    outcome.failure = 1;
    outcome.message = {"Warning", "Can't read batch file " + batchFileName + ". Can't continue."};
  }
  // Copied on success and refusal alike. When the file could not be opened, this is the folder
  // context.batch already held.
  batchFolder = context.batch.g_BatchFolder;
  if (outcome.failure != 0) {
    context.host.MsgBox(outcome.message.text, ui::vbOKOnly, outcome.message.title);
    // OpenBatchFile passes context.batch.g_BatchFileName itself here, so clearing it also empties
    // the shared name, and the next open dialog proposes none.
    batchFileName.clear();
    failure = 1;
    return;
  }
  context.acuteForm.txtComment.SetText(outcome.documentation);
  context.acuteForm.fraLineItem.SetVisible(true);
}

void OpenBatchFile(AcuteContext& context, int16_t ConsumptionSlot, std::string& batchFolder, int16_t& failure) {
  frmAcute& form = context.acuteForm;
  ui::CommonDialog& dialog = form.CommonDialog1;
  AcuteBatchList& batch = context.batch;
  // With g_BatchExt "B98" the pattern is "*.B98" and the filter below becomes "Batch files
  // (*.B98)|*.B98".
  const std::string pattern = "*." + context.names.g_BatchExt;
  // Starts at 1 so that the early returns in the loop report a cancel without setting it.
  failure = 1;
  for (;;) {
    context.options.g_FileOpen = 0;
    form.cmdBatch.SetVisible(false);
    dialog.SetDialogTitle("Open New Batch File");
    dialog.SetFilter("Batch files (" + pattern + ")|" + pattern);
    dialog.SetFileName(files::HasExtension(batch.g_BatchFileName, context.names.g_BatchExt) ? batch.g_BatchFileName
                                                                                              : "");
    dialog.SetInitDir(context.setup.g_ResidueFolder);
    dialog.SetFilterIndex(1);
    dialog.SetCancelError(true);
    const bool chosen = dialog.ShowOpen();
    context.RestoreProgramFolder();
    if (!chosen) return;
    batch.g_BatchFileName = dialog.FileName();
    if (files::FileExists(batch.g_BatchFileName)) break;
    if (form.MsgBox(common::MissingFilePrompt(batch.g_BatchFileName, "main menu"), ui::vbOKCancel, "Path Error") ==
        ui::vbCancel)
      return;
  }
  // Done before the read, so the working folder follows the chosen file even if its contents are
  // then refused; the residue command does this only after a good read.
  form.TakeWorkingFolderOf(batch.g_BatchFileName);
  // Back to 0 because ReadBatchFile only ever raises it; without this a valid file would count as
  // refused.
  failure = 0;
  ReadBatchFile(context, ConsumptionSlot, batch.g_BatchFileName, batchFolder, failure);
  if (failure != 0) return;
  form.ShowFileInPanel(batch.g_BatchFileName);
  form.lblChemName.SetVisible(false);
  form.lblChemName2.SetVisible(false);
  context.options.g_FileOpen = 1;
}

files::Status WriteResidueFileReport(AcuteContext& context, const std::string& outputFileName) {
  int16_t failure = 0;
  ReadAcuteResidueFile(context, context.options.g_StatusWord, failure);
  const frmAcute& form = context.acuteForm;
  // The members are filled by position, and several neighbours are texts, so a swapped pair would
  // still compile. Note that txtMOE2 goes before txtMOE.
  const ResidueListingInputs in{context.residue,
                                context.setup.g_CompanyName,
                                context.setup.g_PrintCommentsYN,
                                context.names.g_VersionText,
                                context.support.g_DataBaseVersionId,
                                context.names.g_ResFl,
                                context.options.g_DivideByBodyWeight,
                                form.txtMOE2.Text(),
                                form.txtMOE.Text(),
                                form.txtComment.Text(),
                                DateText(context.host.Now())};
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(outputFileName));
  out.Text(ComposeResidueFileReport(in));
  return out.Commit();
}

}  // namespace acute
