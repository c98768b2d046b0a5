// The residue distribution list window: the list of up to 500 numbered
// distributions of the open residue file, which the distribution pointers
// of its commodities and food forms refer to. It opens beside the residue
// assignment grid (owned by it) and edits a grid copy of the stored list;
// the stored list changes only when ReadRDL checks and stores the grid.
//
// The window's code lives in three files by subject: layout, load, the
// check and store, printing and closing (frmRDL.cpp); cell editing and the
// distribution-file picker (RdlEditing.cpp); export and import, pointer
// renumbering and the close-up (RdlCommands.cpp). The distribution
// computation is DistComputation.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;
struct RdlCloseUp;

class frmRDL : public ui::Form {
 public:
  explicit frmRDL(PelqContext& context);

  /// Checks every grid row and, only when all 500 pass, stores the grid
  /// into the residue data set. Status 0 stored; 2 a value missing or
  /// invalid; 1 values out of order or a bad upper bound. A failure shows
  /// its message, stores nothing and leaves the failing cell current.
  void ReadRDL(int16_t& Status);
  /// Asks for a documentation line and writes the stored list to `name`.
  /// Status 0 written, 1 the file could not be written.
  void writeRDLfile(const std::string& name, int16_t& Status);
  /// Reads an export file into the grid (the stored list is not changed)
  /// and reports how it went. Status 0 loaded, 2 not (or only in part).
  void readRDLfile(const std::string& name, int16_t& Status);
  /// Shows the residue grid (when it is open) and this window in front
  /// again, this window owned by the grid, as after each of its dialogs.
  void BringForward();

  // ---------------------------------------------------------- controls
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdShowDisttypes{*this, "cmdShowDisttypes"};
  ui::CommandButton cmdComputeDist{*this, "cmdComputeDist"};
  ui::CommandButton cmdSaveLib{*this, "cmdSaveLib"};
  ui::CommandButton cmdLoadLib{*this, "cmdLoadLib"};
  ui::CommandButton cmdRenumber{*this, "cmdRenumber"};
  ui::CommandButton cmdCloseUp{*this, "cmdCloseUp"};
  ui::Label lblFrom{*this, "lblFrom"};
  ui::TextBox txtFrom{*this, "txtFrom"};
  ui::Label lblTo{*this, "lblTo"};
  ui::TextBox txtTo{*this, "txtTo"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::FlexGrid grdExposLib{*this, "grdExposLib"};
  ui::TextBox txtEdit1{*this, "txtEdit1"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  // frmRDL.cpp
  void FillGridFromList();
  void ShowRenumberBoxes(bool shown);
  void cmdHelp_Click();
  void cmdShowDisttypes_Click();
  void cmdPrint_Click();
  void cmdExit_Click();
  void cmdCancel_Click();
  void ShowResidueGrid();

  // RdlEditing.cpp
  void grdExposLib_Click();
  void grdExposLib_KeyDown(int16_t& KeyCode, int16_t Shift);
  void grdExposLib_KeyPress(int16_t& KeyAscii);
  void OpenEditor(int16_t KeyAscii);
  void MoveByTab(bool backwards);
  void Remember();
  void txtEdit1_Change();
  void txtEdit1_LostFocus();
  void CheckTypeText(const std::string& text);
  void PickRdfFile();

  // RdlCommands.cpp
  void cmdSaveLib_Click();
  void cmdLoadLib_Click();
  void cmdRenumber_Click();
  void cmdCloseUp_Click();
  void RemapResidueGridPointers(const RdlCloseUp& plan);

  PelqContext& context_;
  // The cell last made current by a click or a key.
  int32_t rememberedRow_ = 0;
  int32_t rememberedCol_ = 0;
  // The cell being edited and its text when editing began.
  int32_t editRow_ = 0;
  int32_t editCol_ = 0;
  std::string editStartText_;
  bool editing_ = false;     // the edit box is open on editRow_, editCol_
  bool shiftTab_ = false;    // the last key down in the grid was Shift+Tab
  bool seeding_ = false;     // the edit box is being given its first text
  bool reverting_ = false;   // the edit text is being set back or cut
  std::string rdlFileName_;  // the last export file, offered again
};

}  // namespace dietary
