#include "acute/inputs/AcuteSupport.h"

#include <cctype>
#include <vector>

#include "acute/AcuteContext.h"
#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "platform/files/Paths.h"

namespace acute {
namespace {

[[noreturn]] void FatalError(AcuteContext& context, const std::string& text) {
  context.host.MsgBox(text, ui::vbCritical, "Fatal error!");
  context.host.End();
}

[[noreturn]] void MissingSetupFile(AcuteContext& context) {
  context.host.MsgBox(std::string("Can't find file ") + kAcuteSetupFileName +
                          "in ZEVURUDU folder. Run ZEVURUDU and use File|Setup feature to create this file.",
                      ui::vbInformation, "Missing Set Up File");
  context.host.End();
}

// Reads the set-up file into `setup`; a file that ends early stops the
// program as a missing one cannot.
void ReadSetupOrEnd(AcuteContext& context, common::SetupFileSettings& setup) {
  if (files::Status read = common::ReadSetupFile(setup); !read.ok())
    FatalError(context, std::string("The set-up file ") + kAcuteSetupFileName + " cannot be used: " +
                            read.message() + ".   Can't continue.");
}

}  // namespace

void ReadAcuteSupportFile(AcuteContext& context) {
  if (!files::FileExists(common::kSupportFileName)) {
    context.host.MsgBox(std::string("File ") + common::kSupportFileName +
                            " is not located in the current directory, can't proceed without this file.",
                        ui::vbInformation, "Starting PELQ-VIVU");
    context.host.End();
  }
  common::SupportFileSettings& support = context.support;
  if (files::Status read = common::ReadSupportSettings(common::kSupportFileName, support); !read.ok())
    FatalError(context, std::string("The support file ") + common::kSupportFileName + " cannot be used: " +
                            read.message() + ".   Can't continue.");
  const std::vector<std::string> missing = common::MissingDataFiles(support);
  if (!missing.empty()) {
    std::string list;
    for (const std::string& name : missing) list += " " + name;
    FatalError(context, "The following support file(s) are missing from the PELQ directory: " + list +
                            ".   Can't continue.");
  }
  ReadAcuteSetupFile(context);
}

void ReadAcuteSetupFile(AcuteContext& context) {
  if (!common::SetupFileExists()) MissingSetupFile(context);
  ReadSetupOrEnd(context, context.setup);
}

void LocateSetupFile(AcuteContext& context) {
  while (!common::SetupFileExists()) {
    const std::string answer = context.host.InputBox(
        std::string("Can't find ") + kAcuteSetupFileName +
            " file in current directory. Enter directory location of \\PELQ or press cancel to end.",
        "Directory problem", "\\PELQ");
    if (answer.empty()) context.host.End();
    context.names.g_ProgramFolder = answer;
    if (!files::SetCurrentFolder(answer).ok()) context.host.MsgBox("Invalid directory", ui::vbOKOnly, "Error");
  }
  context.names.g_ProgramFolder = files::CurrentFolder();
  // Lines per page and the percentile order keep the values read at
  // start-up.
  common::SetupFileSettings setup = context.setup;
  ReadSetupOrEnd(context, setup);
  setup.g_LinesPerPage = context.setup.g_LinesPerPage;
  setup.g_PercentileOrder = context.setup.g_PercentileOrder;
  context.setup = setup;
  context.acuteForm.lblDefault.SetCaption(context.setup.g_ResidueFolder);
}

common::SetupFileSettings ReadRunSetupFile(AcuteContext& context) {
  common::SetupFileSettings setup;
  ReadSetupOrEnd(context, setup);
  for (std::string* item : {&setup.g_PageNumbersYN, &setup.g_PrintCommentsYN}) {
    *item = item->empty() ? "" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*item)[0]))));
  }
  return setup;
}

RunDataFiles CheckSupportFiles(AcuteContext& context) {
  const common::SupportFileSettings& s = context.support;
  RunDataFiles run;
  run.supportList = {"", s.g_CommodityMasterFileName, s.g_FoodformMasterFileName, kAcuteSetupFileName,
                     s.g_NamesFileName, "", s.g_PersonNumberFileName};
  const std::vector<std::string>& basis =
      context.options.g_EatingOccasion != 0 ? s.g_ConsumptionFilesOccasion : s.g_ConsumptionFilesDaily;
  // The lists hold the files first..last in order; the support file's
  // numbers lie within 1..4.
  for (int i = s.g_ConsumptionFirst; i <= s.g_ConsumptionLast && i >= 1 && i <= 4; ++i) {
    const size_t at = static_cast<size_t>(i - s.g_ConsumptionFirst);
    if (at < basis.size()) run.intakeFiles[static_cast<size_t>(i)] = basis[at];
  }
  for (int i = 1; i <= 4; ++i) run.intakeCounts[static_cast<size_t>(i)] = 1;
  std::string missing;
  for (size_t slot = 1; slot <= 6; ++slot) {
    const std::string& name = run.supportList[slot];
    if (!name.empty() && !files::FileExists(name)) missing += name + "; ";
  }
  if (!missing.empty()) {
    context.host.MsgBox("The following PELQ-VIVU support files are missing in the PELQ folder: " + missing,
                        ui::vbCritical, "PELQ");
    context.host.End();
  }
  return run;
}

}  // namespace acute
