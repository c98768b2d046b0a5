/*
 * Loads the settings the acute program depends on and turns each failure into an EngineOutcome
 * that carries the message to show. The two start-up readers test for an absent file before
 * parsing it, so absence and damage get different messages. ReadRunSetupFile shares ReadSetupItems
 * with the start-up path but begins from cleared settings. CheckSupportFiles parses nothing: it
 * lays out a run's file names by slot from support settings that must already be filled.
 */
#include "acute/inputs/AcuteSupport.h"

#include <cctype>
#include <vector>

#include "platform/files/Paths.h"

namespace acute {
namespace {

EngineOutcome FatalError(const std::string& text) { return EngineOutcome::Fatal(text, ui::vbCritical, "Fatal error!"); }

// A file that ends early stops the program as a missing one cannot.
EngineOutcome ReadSetupItems(common::SetupFileSettings& setup) {
  if (files::Status read = common::ReadSetupFile(setup); !read.ok()) {
    return FatalError(std::string("The set-up file ") + kAcuteSetupFileName + " cannot be used: " + read.message() +
                      ".   Can't continue.");
  }
  return EngineOutcome::Done();
}

}  // namespace

EngineOutcome ReadAcuteSupportSettings(common::SupportFileSettings& support) {
  if (!files::FileExists(common::kSupportFileName)) {
    return EngineOutcome::Fatal(std::string("File ") + common::kSupportFileName +
                                    " is not located in the current directory, can't proceed without this file.",
                                ui::vbInformation, "Starting PELQ-VIVU");
  }
  if (files::Status read = common::ReadSupportSettings(common::kSupportFileName, support); !read.ok()) {
    return FatalError(std::string("The support file ") + common::kSupportFileName + " cannot be used: " +
                      read.message() + ".   Can't continue.");
  }
  // The names come from the settings just read, so this check has to follow a successful read.
  const std::vector<std::string> missing = common::MissingDataFiles(support);
  if (missing.empty()) return EngineOutcome::Done();
  std::string list;
  for (const std::string& name : missing) list += " " + name;
  return FatalError("The following support file(s) are missing from the PELQ directory: " + list +
                    ".   Can't continue.");
}

EngineOutcome ReadAcuteSetupSettings(common::SetupFileSettings& setup) {
  if (!common::SetupFileExists()) {
    return EngineOutcome::Fatal(std::string("Can't find file ") + kAcuteSetupFileName +
                                    "in ZEVURUDU folder. Run ZEVURUDU and use File|Setup feature to create this file.",
                                ui::vbInformation, "Missing Set Up File");
  }
  return ReadSetupItems(setup);
}

EngineOutcome ReadRunSetupFile(common::SetupFileSettings& setup) {
  // Starting from defaults keeps a value of an earlier run from surviving in the caller's object.
  setup = common::SetupFileSettings();
  if (EngineOutcome read = ReadSetupItems(setup); !read.ok()) return read;
  // Reduces each answer to one upper-case letter, so "yes" becomes "Y"; an empty item stays empty,
  // having no first character to take. The cast to unsigned char is needed because toupper is
  // undefined for negative char values.
  for (std::string* item : {&setup.g_PageNumbersYN, &setup.g_PrintCommentsYN}) {
    *item = item->empty() ? "" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*item)[0]))));
  }
  return EngineOutcome::Done();
}

EngineOutcome CheckSupportFiles(const common::SupportFileSettings& s, int16_t eatingOccasion, RunDataFiles& run) {
  run = RunDataFiles();
  run.supportList = {"", s.g_CommodityMasterFileName, s.g_FoodformMasterFileName, kAcuteSetupFileName,
                     s.g_NamesFileName, "", s.g_PersonNumberFileName};
  const std::vector<std::string>& basis = eatingOccasion != 0 ? s.g_ConsumptionFilesOccasion : s.g_ConsumptionFilesDaily;
  // The lists hold the files first..last in order; the support file's
  // numbers lie within 1..4.
  for (int i = s.g_ConsumptionFirst; i <= s.g_ConsumptionLast && i >= 1 && i <= 4; ++i) {
    // Turns the slot number into a list position: with first 2 and last 4, slot 2 takes basis[0]
    // and slot 4 takes basis[2]. A list shorter than the range leaves the remaining slots empty.
    const size_t at = static_cast<size_t>(i - s.g_ConsumptionFirst);
    if (at < basis.size()) run.intakeFiles[static_cast<size_t>(i)] = basis[at];
  }
  for (int i = 1; i <= 4; ++i) run.intakeCounts[static_cast<size_t>(i)] = 1;
  std::string missing;
  for (size_t slot = 1; slot <= 6; ++slot) {
    const std::string& name = run.supportList[slot];
    // An empty slot means no file is needed there. Missing names are gathered so that one message
    // lists them together.
    if (!name.empty() && !files::FileExists(name)) missing += name + "; ";
  }
  if (missing.empty()) return EngineOutcome::Done();
  return EngineOutcome::Fatal("The following PELQ-VIVU support files are missing in the PELQ folder: " + missing,
                              ui::vbCritical, "PELQ");
}

}  // namespace acute
