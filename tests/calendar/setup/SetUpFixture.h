// The calendar program on a generated installation with the analysis
// settings window open (through the main menu), for the set-up's tests.
// The master list "List.AGM" of the working folder names three treatment
// files whose scans a stand-in gives: Lawn.RUD the dermal route with a
// hand-to-mouth share, PetSpot.RUD dermal, Indoor.RUD inhalation; every
// file treats the population groups `groups` flags (1..6) say.
#pragma once

#include <array>
#include <string>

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
    cx->scanTreatmentFile = [this, fake](ui::Host& host, SorvData& data, const std::string& path, int16_t row,
                                         int16_t mode, int16_t route, int16_t& version, int16_t& status) {
      version = 1;
      fake(host, data, path, row, mode, route, version, status);
      if (status != 0 || route <= 0) return;
      for (int g = 1; g <= 6; ++g)
        if (data.scenario.g_RUDPopulation.Contains(row, g)) data.scenario.g_RUDPopulation(row, g) = groups[g - 1];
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
};

}  // namespace calendar
