// The distribution list window on its own: a fresh program context on a
// scripted host, a temporary folder that is both the program folder (the
// current folder, where "RDL.tmp" and "dist.tmp" go) and the residue
// folder, and the window shown with the stored list the test set up.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dietary/PelqContext.h"
#include "dietary/RdlRows.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace dietary {

/// Makes a folder current while it lives.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() { std::filesystem::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

struct RdlWindow {
  /// The host takes `script` as the person's actions (not taken yet).
  explicit RdlWindow(const std::string& script) : current(folder.path()) {
    host = std::make_unique<ui::ScriptedHost>(script);
    context = std::make_unique<PelqContext>(*host);
    context->startUp.g_ProgramFolder = folder.path();
    context->data.g_ResidueFileFolder = Folder();
    context->setup.g_ResidueFolder = Folder();
  }

  /// The folder with its final "/".
  std::string Folder() const { return folder.path() + "/"; }

  /// A stored slot.
  void Slot(int i, int16_t type, std::array<float, 4> param, std::string comment = "", std::string file = "") {
    ResidueDataSet& d = context->data;
    d.g_RdlType[static_cast<size_t>(i)] = type;
    d.g_RdlParam[static_cast<size_t>(i)] = param;
    d.g_RdlComment[static_cast<size_t>(i)] = std::move(comment);
    d.g_RdlFileName[static_cast<size_t>(i)] = std::move(file);
    ++d.g_NRdlEntries;
  }

  /// Shows the window as the residue grid does.
  void Open() {
    context->data.g_RdlFormOpen = 1;
    context->rdlForm.Show();
  }
  frmRDL& form() { return context->rdlForm; }
  ui::FlexGrid& grid() { return context->rdlForm.grdExposLib; }

  /// Grid cells of a row, columns 1 to 5.
  void Row(int row, const std::string& type, const std::string& p1 = "", const std::string& p2 = "",
           const std::string& p3 = "", const std::string& comment = "") {
    const std::string cells[] = {type, p1, p2, p3, comment};
    for (int col = 1; col <= 5; ++col) grid().SetTextMatrix(row, col, cells[col - 1]);
  }
  /// Columns 1 to 5 of a row joined by "|".
  std::string Cells(int row) {
    std::string text;
    for (int col = 1; col <= 5; ++col) text += (col > 1 ? "|" : "") + grid().TextMatrix(row, col);
    return text;
  }

  /// Takes the script's actions; the transcript so far.
  const std::string& Play() {
    host->Play();
    return host->Transcript();
  }

  testing_support::TempFolder folder;
  CurrentFolder current;
  std::unique_ptr<ui::ScriptedHost> host;
  std::unique_ptr<PelqContext> context;  // declared last: goes first
};

/// The lines of a text whose lines end in CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start));  // an unended last line
  return lines;
}

/// A message box line of the transcript.
inline std::string RdlBox(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}

}  // namespace dietary
