// The calendar program on a generated installation, driven by a UI script.
// Treatment files are scanned by a stand-in whose results each test sets
// (the scanner of the program has its own tests).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calendar/SorvContext.h"
#include "calendar/inputs/InputPaths.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/CalendarSupportFiles.h"

namespace calendar {

/// What the stand-in scan of a treatment file gives.
struct ScanFacts {
  std::array<int16_t, 3> routes{};  ///< inhalation, dermal, oral flags
  int16_t handToMouth = 0;
  std::array<float, 10> regionProb{};
  std::vector<int16_t> sa;  ///< applications per year of SA schedules 1..n
  std::vector<int16_t> pa;
  int16_t status = 0;       ///< 1: refused (after the box "Scan refused")
};

/// The stand-in scanner: a file that does not exist fails as the parse
/// does, with its "Can't find file" message and status 1; an existing one
/// gives the facts set for its name (upper case, no folder), else no route
/// at all.  Every call is noted.
struct FakeScans {
  std::map<std::string, ScanFacts> facts;
  struct Call {
    std::string path;
    int16_t row;
    int16_t route;
  };
  std::vector<Call> calls;

  void Set(const std::string& name, const ScanFacts& f) { facts[strings::UpperCase(name)] = f; }

  TreatmentScanner Scanner() {
    return [this](SorvData& data, const std::string& path, int16_t row, int16_t /*mode*/, int16_t route,
                  int16_t& /*version*/, int16_t& status) {
      calls.push_back({path, row, route});
      const std::string resolved = InFolder(data.program.g_AGMFolder, path);
      if (!files::FileExists(resolved)) {
        status = 1;
        return EngineOutcome::Failed("Can't find file " + resolved, ui::vbOKOnly, "Warning");
      }
      const auto it = facts.find(strings::UpperCase(files::FilePart(path)));
      const ScanFacts f = it == facts.end() ? ScanFacts{} : it->second;
      if (f.status != 0) {
        status = f.status;
        return EngineOutcome::Failed("Scan refused", ui::vbOKOnly, "Warning");
      }
      ScenarioTables& t = data.scenario;
      for (int r = 1; r <= 3; ++r) t.g_RouteCompleted(r) = f.routes[static_cast<size_t>(r - 1)];
      if (route == -1) {
        if (f.routes[1] != 0) t.g_RUDHandToMouth(row) = f.handToMouth;
        return EngineOutcome::Done();
      }
      for (int region = 0; region <= 9; ++region) t.g_RUDRegionProb(row, region) = f.regionProb[static_cast<size_t>(region)];
      t.g_NSASchedules(row) = static_cast<int16_t>(f.sa.size());
      t.g_NPASchedules(row) = static_cast<int16_t>(f.pa.size());
      for (size_t k = 0; k < f.sa.size(); ++k) t.g_SAScheduleN(row, static_cast<int>(k + 1)) = f.sa[k];
      for (size_t k = 0; k < f.pa.size(); ++k) t.g_PAScheduleN(row, static_cast<int>(k + 1)) = f.pa[k];
      return EngineOutcome::Done();
    };
  }
};

/// A stand-in program file of the suite in the folder.
inline void WriteProgramFile(const testing_support::TempFolder& folder, const std::string& name) {
  const std::string path = folder.Write(name, "#!/bin/sh\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

struct SorvScript {
  /// Writes the installation, makes it current and, unless `start` is
  /// false, runs the start-up; the script's actions are not taken yet.
  explicit SorvScript(const std::string& script, bool start = true)
      : host(std::make_unique<ui::ScriptedHost>(script)), cx(std::make_unique<SorvContext>(*host)) {
    cx->scanTreatmentFile = scans.Scanner();
    if (start) StartSorv(*cx);
  }

  /// Takes the script's actions; the transcript so far.
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }
  const std::string& Transcript() const { return host->Transcript(); }

  const testing_support::TempFolder& folder() const { return installation.folder(); }
  /// The working folder of the set-up file, with its final "/".
  std::string Work() const { return installation.folder() / installation::kWorkingFolder + "/"; }
  /// A file of the working folder (content beside the point).
  std::string WorkFile(const std::string& name, const std::string& text = "x") const {
    return installation.folder().Write(std::string(installation::kWorkingFolder) + "/" + name, text);
  }

  testing_support::TempInstallation installation;
  FakeScans scans;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<SorvContext> cx;  // declared last: goes first
};

// Transcript lines of the scripted host.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}
inline std::string Answer(const std::string& button) { return "answer " + button + "\n"; }
inline std::string Dialog(const std::string& kind, const std::string& title, const std::string& folder,
                          const std::string& file, const std::string& filter) {
  return kind + " \"" + title + "\" folder \"" + folder + "\" file \"" + file + "\" filter \"" + filter +
         "\" index 1\n";
}
inline std::string File(const std::string& path) { return "file \"" + path + "\"\n"; }

}  // namespace calendar
