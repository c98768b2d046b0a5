// The master list editor: the window in which a master list of treatment
// files (layout: calendar/AGMFile.h) is built and edited, one treatment
// scenario file (RUD file) a grid row with its link code, link percentage
// and potency factor per exposure route.  Light yellow potency cells mark
// the routes the row's file makes active (learned by a scan of the file);
// those factors must be above 0.  Modeless beside the main menu.
//
// The window's work lies in four files: this window's design, state, help
// and leaving (frmAGM.cpp); the list's reading, writing with its checks and
// listing (frmAGMFile.cpp); the file commands (frmAGMCommands.cpp); the
// grid editing (frmAGMEditing.cpp).
//
// Reading and writing a list fills the program's link-code, link-percentage
// and potency tables (SorvData::agm) with the edited list; the analysis side
// loads its own list into them before it uses them.  The editor keeps its
// names apart and never writes the analysis side's g_AGMNames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "calendar/DimArray.h"
#include "calendar/loading/AGMLinks.h"
#include "platform/ui/Ui.h"

namespace calendar {

class SorvContext;

/// The editor's state; it lives as long as the window is loaded and starts
/// afresh at each load.
struct AGMEditorState {
  int16_t g_AGMEditorOpen = 0;   ///< 1 while a list is open (after New, or an Open that completed)
  int16_t g_AGMEditorSaved = 1;  ///< 1 when the open list has no unsaved change; 1 with no list
  std::string g_AGMEditorFileName;              ///< the list being edited
  std::vector<std::string> g_AGMEditorDocLines; ///< [1..10]
  int16_t g_AGMEditorEntryCount = 0;            ///< entries the last read found
  /// (grid row 0..50, route 1..3): 1 where the row's file makes the route
  /// active (1 inhalation, 2 dermal, 3 oral); the potency cell is yellow.
  DimArray<int16_t, 2> g_AGMEditorRouteActive;
  std::vector<std::string> g_AGMEditorNames;    ///< [1..50]: the RUD names as in the file
  std::string g_AGMEditorRUDFolder;             ///< where the RUD dialogs open; empty: g_AGMFolder
  int16_t g_AGMEditorCol = 0;                   ///< the current cell as last taken by a click or a key
  int16_t g_AGMEditorRow = 0;
  int16_t g_AGMEditorPrevCol = 0;               ///< the cell taken before it
  int16_t g_AGMEditorPrevRow = 0;
  int16_t g_AGMEditorBackTab = 0;               ///< 1 when the last key down in the grid was Shift+Tab
  int16_t g_AGMEditorLastCol = 6;               ///< the grid's last column
};

class frmAGM : public ui::Form {
 public:
  explicit frmAGM(SorvContext& context);

  /// Grid rows of treatment files, and the columns of a row.
  static constexpr int32_t kRows = kMaxAGMEntries;
  static constexpr int32_t kNameCol = 1;
  static constexpr int32_t kCodeCol = 2;
  static constexpr int32_t kPercentCol = 3;
  static constexpr int32_t kFirstPotencyCol = 4;  ///< columns 4, 5, 6: routes 1, 2, 3
  /// The light yellow of the active routes' cells.
  static constexpr ui::Color kRouteColor = 0xC0FFFF;

  ui::Label lblInstructions{*this, "lblInstructions"};
  ui::Label lblFileName{*this, "lblFileName"};
  ui::Label lblFileName2{*this, "lblFileName2"};
  ui::Label lblFileDate{*this, "lblFileDate"};
  ui::Label lblFileDate2{*this, "lblFileDate2"};
  ui::Label lblYellowCells{*this, "lblYellowCells"};
  ui::FlexGrid grdAGM{*this, "grdAGM"};
  ui::TextBox txtEdit{*this, "txtEdit"};
  ui::Label lblNotes{*this, "lblNotes"};
  ui::CommandButton cmdShowLinkCodes{*this, "cmdShowLinkCodes"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::Label lblNotes2{*this, "lblNotes2"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtDoc{*this, "txtDoc"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuNew{mnuFile, "mnuNew"};
  ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  ui::Menu mnusave{mnuFile, "mnusave"};
  ui::Menu mnuSaveAs{mnuFile, "mnuSaveAs"};
  ui::Menu mnuPrint{mnuFile, "mnuPrint"};
  ui::Menu mnuScreen{mnuPrint, "mnuScreen"};
  ui::Menu mnuPrinter{mnuPrint, "mnuPrinter"};
  ui::Menu mnuDiskFile{mnuPrint, "mnuDiskFile"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  ui::Menu mnuHelpAGM{mnuHelp, "mnuHelpAGM"};

  const AGMEditorState& state() const { return st_; }
  /// True while a list with unsaved changes is open.
  bool HasUnsavedList() const { return st_.g_AGMEditorOpen == 1 && st_.g_AGMEditorSaved == 0; }

  // ---- the list file (status: set to 1 after the message; callers pass 0)

  /// Builds the list from the grid and the documentation box, holds it to
  /// the list's bounds (calendar/AGMBounds.h: the message names the rule,
  /// whose cell becomes current) and checks it against the linked
  /// treatment files, then writes it to `path`; nothing is written when a
  /// check fails.
  void WriteAGMfl(const std::string& path, int16_t& status);
  /// Reads the list `path` into the tables, the names and the
  /// documentation lines; 1 for an empty path (after its message) or a
  /// file that is no master list (no message: the caller gives it).
  void readagmfl(const std::string& path, int16_t& status);
  /// The listing "TempAGM.fil" (the file Save would write) on the printer
  /// (destination 1) or the report viewer (any other); 1 when the writer
  /// refused the list.
  void PrintAGMfile(int16_t destination, int16_t& status);

  // ---- window methods the file commands use

  /// Empties the documentation box and rows 1..50, columns 1..6, with the
  /// default colour in columns 4..6; the route flags stay.
  void ClearAGM();
  /// Cell activation after a click, Enter on a selection or a refused
  /// entry: a first click selects, a second click on the same cell edits.
  void BeginGridCellEdit(int16_t& col, int16_t& row, int16_t& prevCol, int16_t& prevRow);
  /// The new-list name dialog: `BU` 0 with the chosen name in `Flxx`, 1
  /// when cancelled.
  void getfilename(std::string& Flxx, int16_t& BU);
  /// The Save As dialog and the write: `BU` 0 when the list was written
  /// under the chosen name, 1 when cancelled or refused.
  void SaveAs(const std::string& Flxx, int16_t FileType, int16_t& BU);

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  // Window (frmAGM.cpp).
  void DesignGrid();
  void SetNotes();
  void grdAGM_Click();
  void txtDoc_Change();
  void RefuseWithoutList();
  void cmdShowLinkCodes_Click();
  void Command1_Click();
  void mnuHelpAGM_Click();
  void mnuFile_Click();
  void mnuScreen_Click();
  void mnuDiskFile_Click();
  void mnuExit_Click();
  /// Sets the documentation box without it counting as the user's change.
  void SetDocText(const std::string& text);
  void SetPotencyColor(int32_t row, int32_t col, bool active);
  void ShowFileLabels(bool shown);
  /// The folder of the list in use, the working folder while it is empty.
  const std::string& AGMFolder();

  // File commands (frmAGMCommands.cpp).
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnusave_Click();
  void mnuSaveAs_Click();
  void mnuPrint_Click();
  void mnuPrinter_Click();
  void mnuClose_Click();
  bool RefuseWithoutOpenList();
  void SaySaved();
  /// The name dialog of New and Save As: 0 with a name confirmed.
  int16_t AskListName(const std::string& title, int style, std::string& name);
  /// Open's probe of every listed file; false when one was refused.
  bool ProbeListedFiles();
  void FillGrid();

  // The list file (frmAGMFile.cpp).
  void StoreEntries(const AGMFile& list);
  bool GatherEntries(AGMFile& list, int16_t& status);
  bool CheckLinks(AGMFile& list);
  bool CheckLink(const AGMFile& list, size_t i);
  /// Scans `name` into row 1 for its schedules into `facts`; false after
  /// the scan's message and `failed`.
  bool ScanSchedules(const std::string& name, const std::string& failed, AGMLinkFacts& facts);
  void ShowListMessage(const std::string& text, const std::string& title);

  // Grid editing (frmAGMEditing.cpp).
  void grdAGM_KeyDown(int16_t& KeyCode, int16_t Shift);
  void grdAGM_KeyPress(int16_t& KeyAscii);
  void grdAGM_MouseDown(int16_t Button);
  void CommitEdit();
  void txtEdit_KeyPress(int16_t& KeyAscii);
  void txtEdit_LostFocus();
  void ValidateLinkCode();
  void ValidateLinkPercent();
  void ValidatePotency();
  /// Sets the grid's current cell and the previous cell to the edited
  /// cell, with the box hidden so the move commits nothing.
  void BackToEditedCell();
  void PickRudFile(int32_t row);
  /// The RUD file dialog until an existing ".RUD" file is chosen; "" when
  /// the pick ends.
  std::string AskRudFile(const std::string& title, const std::string& proposed, bool folderFirst);
  /// The cell text of a picked file: its name when it lies in the list's
  /// folder, else the whole path.
  std::string CellNameOf(const std::string& path);
  /// Scans the picked file and marks the row's routes; false when the scan
  /// refused it (the name cell is emptied).
  bool ScanAndMarkRow(int32_t row, const std::string& path);
  void DeleteRow();
  void InsertRow();
  void MoveRow(int32_t from, int32_t to);
  void EmptyRow(int32_t row);

  SorvContext& cx_;
  AGMEditorState st_;
  bool fillingDoc_ = false;
};

}  // namespace calendar
