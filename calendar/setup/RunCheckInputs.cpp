// The checker's dietary and drinking-water stages: what the analysis
// includes, the residue, matching, water and master-list files, the
// dietary potency, and the residue distribution files of the residue file.
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/inputs/InputPaths.h"
#include "calendar/inputs/WaterFiles.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr int kStyle = ui::vbExclamation;

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

/// The name without its folder: after its last separator, else after its
/// first ":", else the whole name.
std::string NameWithoutFolder(const std::string& name) {
  // The folder text keeps its trailing separator, so cutting off as many characters as it has
  // leaves the bare name; with no folder nothing is cut.
  const std::string folder = FolderOfName(name);
  return name.substr(folder.size());
}

}  // namespace

// Stops at the first stage that refuses; parameters set before that point keep their new values.
// WaterYears runs first because the test for an empty analysis below reads the year count it sets.
bool RunCheck::Inputs() {
  if (!WaterYears()) return false;
  if (Ticked(w_.chkDietary)) {
    // The label keeps the name as typed. g_ResidueFile takes it only in ResidueAndMatchingFiles,
    // once the file has been found.
    run_.g_ResidueFileLabel = w_.txtResFile.Text();
    if (run_.g_ResidueFileLabel.empty())
      return Refuse("You must name provide the name of the dietary residue file (*.R96).", kStyle, kCheckerTitle,
                    &w_.txtResFile);
    if (!ResidueAndMatchingFiles()) return false;
  } else {
    // Water counts by its years, not by its check box: a ticked box with no PE1 file leaves
    // g_NWaterYears at 0 and does not make an analysis on its own.
    if (!Ticked(w_.chkNonDietary) && run_.g_NWaterYears == 0)
      return Refuse("At a minimum you must include Dietary, Advanced Water, or Non-dietary analysis.", kStyle,
                    "Insufficient information to procede");
    // With no dietary part, a residue file name from an earlier check must not stay in the run
    // parameters.
    run_.g_ResidueFile.clear();
  }
  // The potency is tested whether or not the dietary box is ticked, and as a double, before it is
  // narrowed for storage. The box is named in the refusal only while it is visible.
  const double potency = numtext::LeadingNumber(w_.txtPotency.Text());
  if (potency <= 0)
    return Refuse("Dietary residue potency value must be greater than 0.", kStyle, kCheckerTitle,
                  w_.txtPotency.Visible() ? &w_.txtPotency : nullptr);
  run_.g_DietaryPotency = static_cast<float>(potency);
  run_.g_AGMFile = w_.txtAGM.Text();
  // An empty name passes the existence test, since a run may have no master list; a name that is
  // given must belong to an existing file.
  if (!files::StorableName(run_.g_AGMFile)) return RefuseUnstorable(run_.g_AGMFile, w_.txtAGM);
  if (!run_.g_AGMFile.empty() && !files::FileExists(run_.g_AGMFile))
    return Refuse("Can't find " + run_.g_AGMFile + " in designated directory.", kStyle, "Can't continue.");
  return true;
}

// The pass file carries these names in quotes, which have no escape for a
// double quote.
bool RunCheck::RefuseUnstorable(const std::string& name, ui::Control& box) {
  return Refuse(files::UnstorableNameMessage(name), kStyle, kCheckerTitle, &box);
}

bool RunCheck::WaterYears() {
  // Zeroed first, so that each early return and the refusal below leave the run without water
  // years.
  run_.g_NWaterYears = 0;
  if (!Ticked(w_.chkAdvancedWater) || run_.g_PE1File.empty()) return true;
  // The result of Open is dropped; the ok() test after the header read decides whether the file is
  // usable.
  files::ItemReader in;
  (void)in.Open(run_.g_PE1File);
  const WaterHeaderStart start = ReadWaterHeaderStart(in);
  const int16_t firstYear = start.firstYear;
  const int16_t lastYear = start.lastYear;
  // Equal years pass, as a file may cover a single year.
  if (!in.ok() || lastYear < firstYear)
    return Refuse("The PRZM-EXAMS water file " + run_.g_PE1File + " cannot be read. Can't continue.", kStyle,
                  kCheckerTitle);
  run_.g_PEFirstYear = firstYear;
  run_.g_PELastYear = lastYear;
  // Both end years count: 1961 to 1990 gives 1990 - 1961 + 1 = 30.
  run_.g_NWaterYears = static_cast<int16_t>(lastYear - firstYear + 1);
  return true;
}

// Expects a label that is not empty, which Inputs has tested.
bool RunCheck::ResidueAndMatchingFiles() {
  const std::string& name = run_.g_ResidueFileLabel;
  // A name without an extension skips this test and is looked up as typed. The comparison is made
  // in upper case, so "r08" is accepted too.
  if (files::HasExtension(name)) {
    const std::string extension = strings::UpperCase(files::Extension(name));
    if (extension != "R08")
      return Refuse("Residue file has invalid extension (" + extension + "). Must be *.R08.", kStyle, kCheckerTitle,
                    &w_.txtResFile);
  }
  if (!files::StorableName(name)) return RefuseUnstorable(name, w_.txtResFile);
  if (!files::FileExists(name))
    return Refuse("Can't find residue file " + name + ". Please respecify or check this file.\r\n" +
                      "Note: You can respecify this file by clicking the dietary analysis check box off and then on "
                      "again.",
                  kStyle, kCheckerTitle, &w_.txtResFile);
  run_.g_ResidueFile = name;
  if (Ticked(w_.chkDMF)) {
    run_.g_DMFFile = strings::Trim(w_.txtDMF.Text());
    if (!files::StorableName(run_.g_DMFFile)) return RefuseUnstorable(run_.g_DMFFile, w_.txtDMF);
    // A ticked matching box needs a name: an empty one is refused like a file that is not there.
    if (run_.g_DMFFile.empty() || !files::FileExists(run_.g_DMFFile))
      return Refuse("Can't find Dietary Matching File" + run_.g_DMFFile + ". Please respecify or check this file.",
                    kStyle, kCheckerTitle, &w_.txtDMF);
  } else {
    run_.g_DMFFile.clear();
  }
  run_.g_DMFDirectWater = 0;
  return true;
}

// Reads the list of distribution files from g_ResidueFile, so it must come after Inputs has set
// that name. Files found beside the residue file have their stored names rewritten to that place.
bool RunCheck::ResidueDistributionFiles() {
  if (run_.g_DietaryYN != "Y") return true;
  DietaryResidueState& residue = d_.residue;
  // One more than the index count, because slots are numbered from 1. Assigning also wipes the
  // names and types of a residue file read before.
  residue.g_RDLFileNames.assign(kRdlIndexes + 1, std::string());
  residue.g_RDLDistType.assign(kRdlIndexes + 1, 0);
  // ShowOutcome shows the reader's own message, so the stage only sets the status and does not
  // call Refuse for a second one.
  if (!ShowOutcome(s_.host, ReadDietaryResidueFileRdlList(run_.g_ResidueFile, residue))) {
    status_ = 1;
    return false;
  }
  std::string folder = FolderOfName(run_.g_ResidueFile);
  // A residue file named without a folder has its distribution files looked for in the working
  // folder.
  if (folder.empty()) folder = d_.setup.g_WorkingFolder;
  std::string missing;
  bool anyMissing = false;
  // The second bound keeps the slot inside the arrays sized above, whatever count the residue file
  // gives.
  for (int16_t slot = 1; slot <= residue.g_MaxRDL && slot <= kRdlIndexes; ++slot) {
    std::string& file = residue.g_RDLFileNames[slot];
    // An unused slot is not a missing file. It still adds blanks to the text, which is why
    // anyMissing, and not an empty text, decides the result.
    if (file.empty()) {
      missing += "  ";
      continue;
    }
    // The name as listed is tried first, then the same file name in the residue file's folder.
    // With C:\RUN\A.R08 listing D:\OLD\X.RDF, the second try is C:\RUN\X.RDF. The reference
    // changes the table itself, so the new path is what remains there and what the refusal shows.
    if (!files::FileExists(file)) file = folder + NameWithoutFolder(file);
    if (files::FileExists(file)) continue;
    anyMissing = true;
    missing += file + "  ";
  }
  if (!anyMissing) return true;
  return Refuse("Can't find the following RDF file(s) required by dietary residue file (" + run_.g_ResidueFile +
                    "):\r\n" + missing,
                kStyle, "Can't continue!");
}

}  // namespace calendar
