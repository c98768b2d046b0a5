// The calendar program on a generated installation with the analysis
// settings window open (through the main menu), for the set-up's tests.
// The master list "List.AGM" of the working folder names three treatment
// files whose scans a stand-in gives: Lawn.RUD the dermal route with a
// hand-to-mouth share, PetSpot.RUD dermal, Indoor.RUD inhalation; every
// file treats the population groups `groups` flags (1..6) say.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "platform/files/WholeFile.h"
#include "tests/calendar/shell/SorvScript.h"

namespace calendar {

struct SetUpScript : SorvScript {
  explicit SetUpScript(const std::string& script) : SorvScript("click frmStartUp.mnuCompute\n" + script) {
    AGMFile list;
    list.docLines = {"Test list"};
    for (const char* name : {"Lawn.RUD", "PetSpot.RUD", "Indoor.RUD"}) {
      AGMEntry entry;
      entry.name = name;
      list.entries.push_back(entry);
      WorkFile(name);
    }
    list.entries[1].linkCode = "2";
    list.entries[1].linkPercent = 40;
    WorkFile("List.AGM", ComposeAGMFile(list));
    ScanFacts lawn;
    lawn.routes = {0, 1, 0};
    lawn.handToMouth = 1;
    lawn.regionProb = {50, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    scans.Set("Lawn.RUD", lawn);
    ScanFacts pet = lawn;
    pet.handToMouth = 0;
    scans.Set("PetSpot.RUD", pet);
    ScanFacts indoor = pet;
    indoor.routes = {1, 0, 0};
    scans.Set("Indoor.RUD", indoor);
    TreatmentScanner fake = scans.Scanner();
    cx->scanTreatmentFile = [this, fake](SorvData& data, const std::string& path, int16_t row, int16_t mode,
                                         int16_t route, int16_t& version, int16_t& status) {
      version = 1;
      EngineOutcome outcome = fake(data, path, row, mode, route, version, status);
      if (status != 0 || route <= 0) return outcome;
      const auto own = groupsOf.find(strings::UpperCase(files::FilePart(path)));
      const std::array<int16_t, 6>& flags = own == groupsOf.end() ? groups : own->second;
      for (int g = 1; g <= 6; ++g)
        if (data.scenario.g_RUDPopulation.Contains(row, g)) data.scenario.g_RUDPopulation(row, g) = flags[g - 1];
      return outcome;
    };
  }

  /// Plays the script; on an unexpected turn the transcript so far is
  /// added to the failure.
  std::string PlayAll() {
    try {
      return Play();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "\n" << Transcript();
      return Transcript();
    }
  }

  /// A file of the program folder, "" when it is missing.
  static std::string ProgramFile(const std::string& name) {
    std::string bytes;
    return files::ReadWholeFile(name, bytes).ok() ? bytes : "";
  }

  std::array<int16_t, 6> groups{1, 1, 1, 1, 1, 1};
  /// Files (upper case, no folder) that treat other groups.
  std::map<std::string, std::array<int16_t, 6>> groupsOf;
};

/// True when the transcript shows a box titled `title` with `text`,
/// whatever its icon and buttons.
inline bool HasBox(const std::string& transcript, const std::string& title, const std::string& text) {
  const std::string head = "box \"" + title + "\" ";
  for (size_t at = transcript.find(head); at != std::string::npos; at = transcript.find(head, at + 1)) {
    const size_t end = transcript.find('\n', at);
    const std::string line = transcript.substr(at, end - at);
    const size_t colon = line.find(": ");
    if (colon != std::string::npos && line.substr(colon + 2) == text) return true;
  }
  return false;
}

/// A run parameter file as the table of items lays it out: a non-dietary
/// analysis of type 1 for teens, with `comments` lines, the estimates and
/// the self-calibration flag given; `cut` lines are left off the end;
/// `cecGroup` the lines of the CEC group.
inline std::string HandFile(const std::string& header, const std::string& work, int comments = 1,
                            const std::string& estimates = " 100  100  100 ", int selfCalibration = 1, int cut = 0,
                            const std::string& cecGroup = " 0 ") {
  std::vector<std::string> lines = {header, "Hand", "N", "Y", "", work + "List.AGM", "", "", "", "S", work, " 0 ",
                                    " " + std::to_string(comments) + " "};
  for (int k = 1; k <= comments; ++k) lines.push_back("\"note " + std::to_string(k) + "\"");
  for (const char* line : {"N", " 0             1 ", " 1  0  0  0 ", " 40  12 ", " 1             1 ", " 21 ",
                           " 0  1  0  1  0  1 "})
    lines.push_back(line);
  lines.push_back(estimates);
  for (const char* line : {" 1  1  1 ", " 1  0  13  19 ", " 1  1  0  1 ", " 0  0  0  0 ",
                           " 1  1  1  1  1  1  1  1  1 ", " 0  0 ", " 5 "})
    lines.push_back(line);
  lines.push_back(cecGroup);
  lines.push_back(" 0 ");  // no matching file
  lines.push_back(" 0 ");  // female status
  lines.push_back(" " + std::to_string(selfCalibration) + " ");
  lines.push_back(" 0 ");
  lines.resize(lines.size() - static_cast<size_t>(cut));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace calendar
