/*
 * Loads the survey's support values and the working folders, then checks that the data files they
 * name are present. The check reads the support values and the consumption folder, so both must be
 * filled before it runs. Failures end in two ways: a bad support file or missing intake files set
 * `status` to 1 and leave the next step to the caller, while an unreadable set-up file or missing
 * lookup files end the program through the host. `status` is not set on success, so the caller
 * must initialise it.
 */
#include "matching/GeneratorStartUp.h"

#include <limits>
#include <string>

#include "common/SorvSetupFile.h"
#include "platform/files/Paths.h"

namespace matching {
namespace {

constexpr const char* kGeneratorTitle = "Dietary Matching File Generator";

// An empty title, which a support file message may carry, is replaced by the program title.
void Show(ui::Host& host, const std::string& text, int style, const std::string& title) {
  host.MsgBox(text, style, title.empty() ? kProgramTitle : title);
}

}  // namespace

void ReadGeneratorSupportFile(ui::Host& host, const std::string& path, GeneratorSupport& support, int16_t& status) {
  // The reset keeps values from an earlier read from surviving into this one.
  support = GeneratorSupport();
  const common::SorvSupportRead read = common::ReadSorvSupportFile(path, false, support);
  if (!read.ok()) {
    const common::SorvSupportMessage m = read.Message(path);
    Show(host, m.text, m.style, m.title);
    status = 1;
    return;
  }
  // PIDs are 16-bit numbers from 1: the matching file's day entries are
  // signed 16-bit +PID/-PID, so a larger survey cannot be matched at all.
  if (support.g_LastPIDNHANES < 1) {
    Show(host,
         "In file SorvSupport.txt the value of 'g_LastPIDNHANES&' is not a number of participants from 1 to 32767. "
         "Can't continue.",
         ui::vbInformation, "Sorvane support file error");
    status = 1;
    return;
  }
  if (support.g_LastPIDNHANES > std::numeric_limits<int16_t>::max()) {
    Show(host,
         "In file SorvSupport.txt 'g_LastPIDNHANES&' gives " + std::to_string(support.g_LastPIDNHANES) +
             " participants, but a dietary matching file names each survey day by a participant number of at "
             "most 32767, so this survey cannot be matched. Can't continue.",
         ui::vbInformation, "Sorvane support file error");
    status = 1;
    return;
  }
  // The two range checks above make this narrowing exact; a count such as 40000 has already been
  // turned away and cannot wrap to a negative number.
  support.g_NParticipants = static_cast<int16_t>(support.g_LastPIDNHANES);
  // Sets are numbered from 1, so there is one entry more than there are sets and entry 0 is
  // unused. With five sets, entries 1 to 3 become 1 and entries 4 and 5 stay 0.
  support.g_IntakeSetIndex.assign(static_cast<size_t>(support.g_NSetsIntakeData) + 1, 0);
  for (size_t n = 1; n <= 3; ++n) support.g_IntakeSetIndex[n] = 1;
  support.g_PidIndexFile = support.g_Flx[3];
  support.g_SeqnIndexFile = support.g_Flx[4];
  // The empty first entry makes the three lookup names start at index 1.
  support.g_ReportLookupFiles = {"", "catnamepaNH.txt", support.g_Flx[1], support.g_Flx[2]};
}

void ReadGeneratorSetupFile(ui::Host& host, GeneratorFolders& folders) {
  common::SorvSetupValues setup;
  const files::Status read = common::ReadSorvSetupFile(setup, kGeneratorSetupFile, 2);
  if (read.ok()) {
    // The folders are copied only after a successful read, so a failed one leaves the caller's
    // values as they were.
    folders.g_WorkingFolder = setup.g_WorkingFolder;
    folders.g_ConsumptionFolder = setup.g_ConsumptionFolder;
    return;
  }
  // A file that is there but damaged gets its reason.
  const std::string why = read.kind() == files::ErrorKind::kNotFound ? "" : " (" + read.message() + ")";
  Show(host,
       "Can't read the set-up file setupsorv.txt in the Sorvane folder" + why +
           ". Run Sorvane and complete its set-up form first. Can't continue.",
       ui::vbInformation, kGeneratorTitle);
  host.End();
}

void CheckGeneratorRequiredFiles(ui::Host& host, const MatchData& data, int16_t& status) {
  // Lookup files are checked first because a missing one ends the program, while missing intake
  // files are only reported and passed back through `status`.
  const std::string lookups = common::MissingLookupFiles(data.support);
  if (!lookups.empty()) {
    Show(host,
         "Can't find the following files needed to run Menumatch (they should be in same folder as the Sorvane "
         "program): " + lookups,
         ui::vbInformation, kGeneratorTitle);
    host.End();
  }
  const std::string intakes = common::MissingIntakeFiles(data.support, data.folders.g_ConsumptionFolder);
  if (intakes.empty()) return;
  Show(host,
       std::string("Can't find the following files needed to run analysis:") +
           " (These should be located in the directory designated for the NHANES dietary consumption files in the "
           "setup form.)" + intakes,
       ui::vbInformation, "Sorvane Computational Module");
  status = 1;
}

}  // namespace matching
