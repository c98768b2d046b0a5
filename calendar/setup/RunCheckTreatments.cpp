// The checker's non-dietary stages: the minimum applicator age, and the
// master list of treatment files expanded into the run list of one row per
// file and route, with the three reads of each file (route probe, sizing
// scan, fill) and the checks of potencies, distribution files, age groups
// and regional usage.
#include <array>

#include "calendar/inputs/AGMFileList.h"
#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/LibraryTables.h"
#include "calendar/inputs/ScenarioTables.h"
#include "calendar/run/ShowMessage.h"
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/FileNameRules.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

/// The run list holds at most this many rows.
constexpr int16_t kMostRunRows = 100;
// Indexed by route number 1 to 3; slot 0 is a filler so that the number can be used directly.
constexpr const char* kRouteNames[4] = {"", "Inhalation", "Dermal", "Oral"};

/// The ages (years, inclusive) of the population groups of a treatment file.
struct GroupAges {
  int16_t low, high;
};
// Indexed by group number. Slots 0 and 1 hold no usable range: TargetPopulation decides group 1 by
// a test of its own and searches this table from 2.
constexpr GroupAges kGroupAges[7] = {{0, 0}, {0, 0}, {1, 3}, {4, 6}, {7, 12}, {13, 17}, {18, 110}};

/// The tables a probe and a scan store per row, dimensioned (cleared) for
/// rows 0..rows.
void DimensionProbeTables(SorvData& d, int16_t rows) {
  DimensionRowTables(d.scenario, rows);
  DimensionLibraryCounts(d.library, rows);
}

// Reads a cell, or gives the zero or empty value when the index lies outside the table. Callers
// can then treat a cell that was never dimensioned like one that holds nothing.
template <typename T, size_t Rank, typename... I>
T ValueAt(const DimArray<T, Rank>& table, I... index) {
  return table.Contains(index...) ? table(index...) : T{};
}

}  // namespace

// Looks at the check box itself because g_NonDietaryYN is not set until Toxicity, which Run calls
// later. When the box is clear, g_MinApplicatorAge is left as it was.
bool RunCheck::ApplicatorAge() {
  if (w_.chkNonDietary.Value() != ui::vbChecked) return true;
  const std::optional<double> age = numtext::ParseNumber(w_.txtApplicatorAge.Text());
  // The range is tested before rounding, so 13.6 and 25.4 are refused although they would round to
  // 14 and 25.
  if (!age || *age < 14 || *age > 25)
    return Refuse("Minimum age of applicator must be entered (14-25)", ui::vbExclamation, "Sorvane run parameters",
                  &w_.txtApplicatorAge);
  // Halves go to the even neighbour: 14.5 becomes 14 and 15.5 becomes 16. The result stays within
  // 14 to 25.
  run_.g_MinApplicatorAge = static_cast<int16_t>(numtext::RoundHalfEven(*age));
  return true;
}

// Each step builds on the tables left by the one before, and the first false ends the chain.
// DetectRoutes changes g_NAGMEntries from a count of files to a count of run rows, so the steps
// after it index by row and cannot be moved ahead of it.
bool RunCheck::TreatmentScenarios() {
  if (run_.g_NonDietaryYN != "Y") {
    // A zero count makes the loops over run rows do nothing in a run without treatments.
    d_.agm.g_NAGMEntries = 0;
    return true;
  }
  return LoadMasterList() && MasterListLinks() && DetectRoutes() && SizeAndFill() && RowDistributionFiles() && [this] {
    std::string common;
    return CommonAgeGroups(common) && TargetPopulation(common);
  }() && RegionalUsage() && [this] {
    KeepRowPopulations();
    return true;
  }();
}

// The run's single-person check reads each run row's population groups
// from the run list.
void RunCheck::KeepRowPopulations() {
  const int16_t rows = d_.agm.g_NAGMEntries;
  DimArray<int16_t, 2>& kept = d_.agm.g_RUDPopulation;
  kept.Dim({{0, rows}, {0, 6}});
  for (int16_t k = 1; k <= rows; ++k)
    for (int16_t g = 1; g <= 6; ++g) kept(k, g) = ValueAt(d_.scenario.g_RUDPopulation, k, g);
}

// Reads the master list and prepares the tables the route probe needs, which are indexed by file
// at this point.
bool RunCheck::LoadMasterList() {
  std::string bare;
  const std::string& name = run_.g_AGMFile;
  // The cut falls after the last slash or backslash, so the folder keeps its separator:
  // "runs\a.agm" gives "runs\" and "a.agm". A bare name is looked for in the working folder.
  const size_t at = name.find_last_of("\\/");
  if (at == std::string::npos) {
    d_.program.g_AGMFolder = d_.setup.g_WorkingFolder;
    bare = name;
  } else {
    d_.program.g_AGMFolder = name.substr(0, at + 1);
    bare = name.substr(at + 1);
  }
  int16_t status = 0;
  if (!ShowOutcome(s_.host, LoadAGMFileList(d_.program.g_AGMFolder, bare, {}, d_.agm, status))) {
    status_ = 1;
    return false;
  }
  const int16_t entries = d_.agm.g_NAGMEntries;
  DimensionProbeTables(d_, entries);
  d_.agm.g_RunRUDNames.assign(1, std::string());
  // Rows count from 1, hence one slot more than the limit. The number of rows is not known until
  // the files are probed, so the full limit is reserved and DetectRoutes checks it before writing.
  d_.agm.g_RunRUDRoute.assign(kMostRunRows + 1, 0);
  d_.agm.g_RunRUDVersion7.assign(kMostRunRows + 1, 0);
  d_.agm.g_RUDRoutes.Dim({{0, entries}, {1, 3}});
  // Starts at the largest size because the number of references is unknown; SizeAndFill cuts the
  // list to the count found.
  SizeConstRefList(d_.library, kMaxConstRefs);
  // Keeps the number of files, since DetectRoutes later overwrites g_NAGMEntries with the number
  // of rows.
  d_.agm.g_NAGXFiles = entries;
  return true;
}

// Serves all three reads of a file: mode 1 with route -1 probes, mode 1 with a route sizes, and
// mode 0 fills. Success is judged by the reader's status alone, not by what ShowOutcome returns.
bool RunCheck::Scan(const std::string& path, int16_t row, int16_t mode, int16_t route, int16_t& versionFlag) {
  int16_t status = 0;
  ShowOutcome(s_.host, s_.scanTreatmentFile(d_, path, row, mode, route, versionFlag, status));
  if (status == 0) return true;
  // A failed fill passes the reader's own status on. A failed probe or sizing scan always ends as
  // 1, with the extra format message only when the reader gave 1.
  if (mode == 0) {
    status_ = status;
    return false;
  }
  if (status == 1)
    s_.host.MsgBox("RUD file " + path + " does not have a currently valid RUD file format. Can't continue.",
                   ui::vbExclamation, kCheckerTitle);
  status_ = 1;
  return false;
}

// Probes each file and gives every route it uses a run row. If file 1 uses inhalation and oral and
// file 2 dermal, rows 1 to 3 are file 1 route 1, file 1 route 3 and file 2 route 2, and
// g_RUDRoutes(1, 3) is 2.
bool RunCheck::DetectRoutes() {
  AGMTables& agm = d_.agm;
  const int16_t entries = agm.g_NAGMEntries;
  // The new lists are built aside because the loop still reads the link codes and percents by
  // file; writing rows in place would overwrite entries of files not yet reached. Each list starts
  // with a filler so that its index equals the row number.
  std::vector<std::string> names(1);
  std::vector<std::string> codes(1);
  std::vector<float> percents(1, 0);
  std::vector<std::array<float, 4>> potencies(1);
  for (int16_t i = 1; i <= entries; ++i) {
    const std::string path = agm.g_AGMNames[i];
    // Cleared for each file, or the routes of one file would also be counted for the next.
    d_.scenario.g_RouteCompleted.Dim({{0, 3}});
    int16_t version = 0;
    if (!Scan(path, i, 1, -1, version)) return false;
    bool made = false;
    for (int16_t r = 1; r <= 3; ++r) {
      if (d_.scenario.g_RouteCompleted(r) == 0) continue;
      // The size includes the filler, so it is the number of the row about to be added: 1 for the
      // first.
      const int16_t row = static_cast<int16_t>(names.size());
      if (row > kMostRunRows)
        return Refuse("The treatment files of this AGM file use more than " + numtext::ShortText(kMostRunRows) +
                          " exposure routes in all. Can't continue.",
                      ui::vbInformation, "Reading RUD files in the AGM file");
      names.push_back(path);
      agm.g_RunRUDRoute[row] = r;
      agm.g_RunRUDVersion7[row] = version;
      agm.g_RUDRoutes(i, r) = row;
      // Only the first row of a file carries its link code and percent; its further rows get code
      // "1" and 0 percent.
      codes.push_back(made ? std::string("1") : agm.g_AGMLinkCode[i]);
      percents.push_back(made ? 0.0f : agm.g_AGMLinkPercent[i]);
      made = true;
      const float potency = agm.g_AGMPotency(i, r);
      if (potency == 0)
        return Refuse("In RUD file " + path + " the " + kRouteNames[r] +
                          " exposure route is used, but the potency factor for that that route set for this RUD file "
                          "in the current AGM file is zero. Can 't continue until this is corrected in the AGM file.",
                      ui::vbInformation, "Reading RUD files in the AGM file");
      if (!ListPotencyFits(i, r)) return false;
      std::array<float, 4> rowPotency{};
      rowPotency[r] = potency;
      // A dermal row with hand-to-mouth also needs the oral factor, even if the file has no oral
      // route of its own. Dermal 0.5 and oral 2 give the row 0, 0, 0.5, 2. The option is looked up
      // by file number i, as the probe stored it.
      if (r == 2 && potency > 0 && ValueAt(d_.scenario.g_RUDHandToMouth, i) == 1) {
        const float oral = agm.g_AGMPotency(i, 3);
        if (oral == 0)
          return Refuse("In RUD file " + path +
                            " the dermal exposure route with hand-to-mouth option is used, but the potency factor for "
                            "the oral exposure route set for this RUD file in the current AGM file is zero. Can 't "
                            "continue until this is corrected in the AGM file.",
                        ui::vbInformation, "Reading RUD files in the AGM file");
        if (!ListPotencyFits(i, 3)) return false;
        rowPotency[3] = oral;
      }
      potencies.push_back(rowPotency);
    }
    if (!made)
      return Refuse("In RUD file " + path + " no exposure routes were detected. Can't continue.", ui::vbInformation,
                    "Reading RUD files");
  }
  const int16_t rows = static_cast<int16_t>(names.size() - 1);
  agm.g_NAGMEntries = rows;
  agm.g_RunRUDNames = names;
  agm.g_AGMLinkCode = codes;
  agm.g_AGMLinkPercent = percents;
  agm.g_RunRUDPotency.Dim({{0, rows}, {0, 3}});
  for (int16_t k = 1; k <= rows; ++k)
    for (int16_t r = 0; r <= 3; ++r) agm.g_RunRUDPotency(k, r) = potencies[k][r];
  return true;
}

// Reads every row twice: a scan that finds the sizes, then, once the tables are dimensioned from
// them, a fill. A file with two routes is read once per route in each pass.
bool RunCheck::SizeAndFill() {
  const int16_t rows = d_.agm.g_NAGMEntries;
  const std::vector<std::string>& names = d_.agm.g_RunRUDNames;
  // Replaces the probe's tables, which were indexed by file, with ones indexed by run row.
  DimensionProbeTables(d_, rows);
  d_.sizes.ResetToStartValues();
  for (int16_t k = 1; k <= rows; ++k) {
    d_.scenario.g_RouteCompleted.Dim({{0, 3}});
    int16_t version = 0;
    if (!Scan(names[k], k, 1, d_.agm.g_RunRUDRoute[k], version)) return false;
  }
  DimensionScenarioTables(d_.scenario, d_.sizes, rows, true);
  DimensionLibraryTables(d_.library, d_.sizes, rows, false);
  const int16_t references = d_.library.g_NConstRefs;
  SizeConstRefList(d_.library, references);
  for (int16_t k = 1; k <= rows; ++k) {
    int16_t version = 0;
    if (!Scan(names[k], k, 0, d_.agm.g_RunRUDRoute[k], version)) return false;
  }
  // The list was cut to the count of the sizing pass, so a fill that ends with another count does
  // not match the tables and the run is refused.
  if (d_.library.g_NConstRefs != references) return Refuse("Error @ 5", ui::vbOKOnly, kProgramTitle);
  return true;
}

bool RunCheck::RowDistributionFiles() {
  const LibraryTables& library = d_.library;
  for (int16_t k = 1; k <= d_.agm.g_NAGMEntries; ++k) {
    const std::string& row = d_.agm.g_RunRUDNames[k];
    std::string missing;
    const int16_t files = ValueAt(library.g_NEDFiles, k);
    for (int16_t j = 1; j <= files; ++j) {
      const std::string name = ValueAt(library.g_EDFNames, k, j);
      // A name holding a colon, slash or backslash is taken as a path of its own; others are
      // looked for in the working folder.
      const std::string path = name.find_first_of(":\\/") != std::string::npos ? name : InWorkingFolder(name);
      // The extension is looked for in the file's own name: a folder with a
      // "." in its name does not make a valid file's extension wrong.
      if (!files::HasExtension(path))
        return Refuse("In RUD file " + row + " distribution file " + path +
                          " must have extension EDF, RDF, or CDF. Can't continue.",
                      ui::vbInformation, kCheckerTitle);
      const std::string extension = strings::UpperCase(files::Extension(path));
      if (extension != "EDF" && extension != "RDF" && extension != "CDF")
        return Refuse("In RUD file " + row + " distribution file " + path +
                          " has improper extension. Must be EDF, RDF, or CDF. Can't continue.",
                      ui::vbInformation, kCheckerTitle);
      // Missing files are gathered so that one message names all those of a row, whereas a bad
      // extension refuses at once.
      if (!files::FileExists(path)) missing += path + "  ";
    }
    if (!missing.empty())
      return Refuse("The following CDF, RDF, or EDF files named in file " + row + " cannot be found:\r\n" + missing,
                    ui::vbOKOnly, "Can't continue");
  }
  return true;
}

// Appends the text of each group present in all rows. If row 1 has groups 2 and 3 and row 2 has 3
// and 4, only group 3 is listed. TargetPopulation quotes the list in its message.
bool RunCheck::CommonAgeGroups(std::string& common) {
  const auto& population = d_.scenario.g_RUDPopulation;
  for (int16_t group = 1; group <= 6; ++group) {
    bool everyRow = true;
    for (int16_t k = 1; k <= d_.agm.g_NAGMEntries; ++k) everyRow = everyRow && ValueAt(population, k, group) != 0;
    if (everyRow) common += "  " + run_.g_AgeGroupText[group];
  }
  if (!common.empty()) return true;
  return Refuse("There are no age groups common to all the RUD files in the current AGM file. You cannot use this "
                "collection of RUD files in a Sorvane analysis.",
                ui::vbOKOnly, kProgramTitle);
}

// Turns the chosen population into the groups it touches, then requires every run row to cover
// each of them.
bool RunCheck::TargetPopulation(const std::string& common) {
  std::vector<std::pair<int16_t, std::string>> groups;
  const int16_t code = run_.g_PopulationCode;
  if (code >= 1 && code <= 6) {
    groups.emplace_back(code, run_.g_AgeGroupText[code]);
  } else if (code == 9) {
    // The ages from 50 up lie inside group 6 (18 to 110), so that group is tested under its own
    // wording.
    groups.emplace_back(6, "Adults (50+)");
  } else {
    if (run_.g_PopAgeLow == 0) groups.emplace_back(1, run_.g_AgeGroupText[1]);
    // Two ranges overlap when each starts no later than the other ends. Ages 5 to 14 take in
    // groups 3 (4-6), 4 (7-12) and 5 (13-17), but not 6, which starts at 18.
    for (int16_t g = 2; g <= 6; ++g)
      if (kGroupAges[g].low <= run_.g_PopAgeHigh && kGroupAges[g].high >= run_.g_PopAgeLow)
        groups.emplace_back(g, run_.g_AgeGroupText[g]);
  }
  for (const auto& [group, text] : groups) {
    std::string list;
    for (int16_t k = 1; k <= d_.agm.g_NAGMEntries; ++k)
      if (ValueAt(d_.scenario.g_RUDPopulation, k, group) == 0) list += "  " + d_.agm.g_RunRUDNames[k];
    if (!list.empty())
      return Refuse("The target population (" + text + ") needed for the designated age group is not included in "
                        "RUD file(s) " + list +
                        ".   Can't continue until you change ages for analysis. Note: the only age group(s) for which "
                        "contact and residue data are present in all the RUD files in this AGM file are " + common,
                    ui::vbExclamation, "Sorvane Run Parameters");
  }
  return true;
}

// Column 0 holds the overall probability. When it is nonzero in every row, no region is looked at;
// otherwise each requested region with a zero in some row is put to the user.
bool RunCheck::RegionalUsage() {
  const auto& prob = d_.scenario.g_RUDRegionProb;
  const int16_t rows = d_.agm.g_NAGMEntries;
  bool everyOverall = true;
  for (int16_t k = 1; k <= rows; ++k) everyOverall = everyOverall && ValueAt(prob, k, 0) != 0;
  if (everyOverall) return true;
  for (int16_t k = 1; k <= rows; ++k) {
    for (int16_t j = 1; j <= 9; ++j) {
      if (j >= static_cast<int16_t>(run_.g_RegionFlags.size()) || run_.g_RegionFlags[j] != 1) continue;
      if (ValueAt(prob, k, j) != 0) continue;
      const std::string region = numtext::ShortText(j);
      const ui::MsgBoxResult answer = s_.host.MsgBox(
          "You have requested analysis for region " + region + " but in RUD file " + d_.agm.g_RunRUDNames[k] +
              " for region " + region +
              " the usage probability is set to 0. Do you want to continue? Press 'Cancel' if you do not want to "
              "check regions further.",
          ui::vbYesNoCancel, kCheckerTitle);
      // No ends the check with status 1 and no further message, Yes goes on to the next zero, and
      // Cancel accepts the run without asking about the rest.
      if (answer == ui::vbNo) {
        status_ = 1;
        return false;
      }
      if (answer == ui::vbCancel) return true;
    }
  }
  return true;
}

}  // namespace calendar
