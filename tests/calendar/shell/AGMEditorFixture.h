// The master list editor on a generated installation: lists and their
// treatment files written into the working folder, opened through the
// editor's File menu.
#pragma once

#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "tests/calendar/shell/SorvScript.h"

namespace calendar {

inline AGMEntry Entry(const std::string& name, const std::string& code = "", float percent = 0,
                      std::array<float, 3> potency = {1, 1, 1}) {
  AGMEntry e;
  e.name = name;
  e.linkCode = code;
  e.linkPercent = percent;
  e.potency = potency;
  return e;
}

/// Writes the list "l.AGM" and a treatment file for each entry into the
/// working folder.
inline void WriteList(const SorvScript& run, const AGMFile& list, const std::string& name = "l.AGM") {
  run.WorkFile(name, ComposeAGMFile(list));
  for (const AGMEntry& e : list.entries) run.WorkFile(e.name);
}

/// The script lines that open the editor and the list "l.AGM".
inline std::string OpenList(const std::string& name = "l.AGM") {
  return "click frmStartUp.mnuAGM\nclick frmAGM.mnuOpen\nfile \"" + name + "\"\n";
}

/// The transcript after the first line that begins with `marker`.
inline std::string After(const std::string& transcript, const std::string& marker) {
  const size_t at = transcript.find(marker);
  if (at == std::string::npos) return "(no " + marker + ") " + transcript;
  const size_t end = transcript.find('\n', at);
  return transcript.substr(end + 1);
}

/// The scan facts of a file with the given route flags.
inline ScanFacts Routes(int16_t inhalation, int16_t dermal, int16_t oral, int16_t handToMouth = 0) {
  ScanFacts f;
  f.routes = {inhalation, dermal, oral};
  f.handToMouth = handToMouth;
  return f;
}

/// The scan facts of a dermal treatment file with the same probability of
/// treatment in every region and the schedules' applications per year.
inline ScanFacts Treatment(float nation, std::vector<int16_t> sa, std::vector<int16_t> pa) {
  ScanFacts f;
  f.routes = {0, 1, 0};
  f.regionProb.fill(nation);
  f.sa = std::move(sa);
  f.pa = std::move(pa);
  return f;
}

inline const char* const kEditorTitle = "AGM File Editor";

}  // namespace calendar
