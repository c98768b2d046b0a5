// The UI script: a person's actions and answers for the scripted host, one
// command a line (the format is docs/ui-script.md).
//
//     # comment                      texts in double quotes, "" for a quote
//     click frmMain.cmdOK            actions, taken when the program waits
//     rightpress frmMain.chkA        (rightrelease: the right button held, let go)
//     type frmMain.txtName "abc"     for the person
//     cell frmGrid.grdRes 3 5
//     during click frmProgress.cmdCancel   taken at the next DoEvents
//     answer Yes                     answers, taken by the next modal request
//     input "c:\pelq"   input cancel   file "a.R08"   file cancel
//     show frmMain.lblTotal          output into the transcript
//     clock "2001-02-03 04:05:06"    settings, applied where they stand
//     printer off
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Constants.h"
#include "platform/ui/Control.h"
#include "platform/ui/Host.h"

namespace ui {

enum class ScriptVerb {
  // actions
  Click,
  DblClick,
  RightClick,
  RightPress,    ///< rightpress CTRL: the right button held down
  RightRelease,  ///< rightrelease CTRL
  Type,
  Key,
  Select,
  Cell,        ///< click on a grid cell
  CellDouble,  ///< dblclick GRID ROW COL
  CellRight,   ///< rightclick GRID ROW COL
  CellRightPress,    ///< rightpress GRID ROW COL
  CellRightRelease,  ///< rightrelease GRID ROW COL
  Drag,
  Focus,
  Close,
  Wait,
  // output
  Show,
  ShowForm,
  // answers
  Answer,
  Input,
  InputCancel,
  File,
  FileCancel,
  // settings
  Clock,
  PrinterOn,
  PrinterOff,
};

/// FORM.CONTROL or FORM.CONTROL(INDEX); control empty for a form alone.
struct ControlRef {
  std::string form;
  std::string control;
  int16_t index = -1;

  /// As written in a script.
  std::string Text() const;
};

struct ScriptLine {
  int lineNumber = 0;
  std::string source;  ///< the line as written, without comment and outer blanks
  ScriptVerb verb = ScriptVerb::Wait;
  bool during = false;  ///< "during ACTION": taken at the next DoEvents

  ControlRef target;
  std::string text;          ///< type, select "TEXT", input, file
  int16_t itemIndex = -1;    ///< select #N
  int32_t row = 0, col = 0;  ///< cell, drag start
  int32_t row2 = 0, col2 = 0;
  KeyStroke key;
  std::string keyName;
  MsgBoxResult button = vbOK;
  DateTime clock;

  bool IsAction() const { return verb <= ScriptVerb::Wait; }
  bool IsOutput() const { return verb == ScriptVerb::Show || verb == ScriptVerb::ShowForm; }
  bool IsAnswer() const { return verb >= ScriptVerb::Answer && verb <= ScriptVerb::FileCancel; }
  bool IsSetting() const { return verb >= ScriptVerb::Clock; }
};

/// A parsed script, or the first error ("line N: what is wrong").
struct ParsedScript {
  std::vector<ScriptLine> lines;
  std::string error;

  bool ok() const { return error.empty(); }
};

ParsedScript ParseScript(std::string_view text);

/// The key of a script key name (Enter, Tab, ShiftTab, Escape, Delete,
/// Backspace, Up, Down, Left, Right, Home, End, PageUp, PageDown, F1..F12,
/// names in any letter case) or of a single character.  False for anything
/// else.
bool KeyFromName(std::string_view name, KeyStroke& key);

/// The name of a message box button as scripts write it (OK, Cancel, Yes...).
std::string ButtonName(MsgBoxResult button);

}  // namespace ui
