/*
 * Drives the conversion from one window: a click picks an old residue file, reloads the reference
 * tables and converts the file with them. Loading the window has to come first, since it reads the
 * support file that names those tables. The chosen path, the tables and the text of a refusal all
 * live in the shared context.
 */
#include "convert/frmConvert.h"

#include "common/MissingFilePrompt.h"
#include "common/ProgramFolder.h"
#include "convert/ConvertContext.h"
#include "convert/R98File.h"
#include "convert/ReferenceTables.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/Placement.h"

namespace convert {

frmConvert::frmConvert(ConvertContext& context) : ui::Form(context.host, "frmConvert"), context_(context) {
  cmdOpenFl.Click = [this] { cmdOpenFl_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
}

void frmConvert::Design() {
  SetCaption("VIVU Residue File Conversion Utility");
  SetWidth(6915);
  SetHeight(3090);
  Label1.SetCaption("Convert *.R98 file to ...");
  Label1.SetAutoSize(true);
  Label1.SetFontName("Arial");
  Label1.SetFontSize(9.75f);
  Label1.SetFontBold(true);
  Label1.Move(240, 120, 2115, 240);
  ui::Place(cmdOpenFl, "Read Old Res File and Convert", 1320, 1080, 1575, 735);
  ui::Place(cmdExit, "Exit", 3360, 2160, 1215, 495);
}

void frmConvert::Form_Load() {
  (void)common::CurrentProgramFolder(host());  // ends the program in a folder it cannot name
  ReadConverterSupportFile(host(), context_);
  const ui::ProgramVersion v = host().Version();
  // Minor and revision are joined without a point, so 1, 2 and 3 show as 1.23.
  const std::string version = std::to_string(v.Major) + "." + std::to_string(v.Minor) + std::to_string(v.Revision);
  SetCaption("VIVU Residue File Conversion Utility  Ver. " + version + "," + context_.support.g_DataBaseVersionId);
  Label1.SetCaption("Convert *.R98 file to *.R08");
}

bool frmConvert::ChooseOldFile() {
  const std::string start = files::CurrentFolder();
  CommonDialog1.SetInitDir(start);
  for (;;) {
    CommonDialog1.SetFilter("Residue files (*.R98)|*.R98;*.r98");
    CommonDialog1.SetFilterIndex(1);
    // A remembered path with another extension is not offered again; a missing R98 name is kept
    // and becomes the dialog's proposal on the next round.
    if (!files::HasExtension(context_.g_LastPath, "R98")) context_.g_LastPath.clear();
    CommonDialog1.SetFileName(context_.g_LastPath);
    CommonDialog1.SetCancelError(true);
    const bool chosen = CommonDialog1.ShowOpen();
    // A file dialog can move the current folder, so it is put back before the cancel test and both
    // outcomes leave it unchanged.
    files::SetCurrentFolder(start);
    if (!chosen) return false;
    context_.g_LastPath = CommonDialog1.FileName();
    if (files::FileExists(context_.g_LastPath)) return true;
    if (MsgBox(common::MissingFilePrompt(context_.g_LastPath), ui::vbOKCancel | ui::vbInformation, "Path Error") == ui::vbCancel) return false;
  }
}

void frmConvert::cmdOpenFl_Click() {
  if (!ChooseOldFile()) return;
  // Reloaded for each file, because this also empties the tables of what an earlier conversion
  // left there.
  ReadCommodityTables(host(), context_);
  if (ConvertR98File(host(), context_) == kNotAnR98File)
    MsgBox("File " + context_.g_LastPath + " is not a valid R98 residue file" +
               (context_.readFault.empty() ? std::string() : ": " + context_.readFault) + ". Try another file name.",
           ui::vbInformation, "Warning");
}

void frmConvert::cmdExit_Click() { End(); }

}  // namespace convert
