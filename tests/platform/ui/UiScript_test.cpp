// The UI script parser: each command's form, comments and quoting, keys,
// and the errors for malformed lines.
#include <gtest/gtest.h>

#include "platform/ui/UiScript.h"

namespace {

// Feeds script text to ParseScript and compares the fields of the resulting lines, or the error,
// with what is expected. Most of the checks go through ParseOne, which parses a script of one line
// and reports a parse error together with its text. After a failure it returns an empty
// ScriptLine, so the caller's checks go on without reading past an empty list.
ui::ScriptLine ParseOne(const std::string& text) {
  ui::ParsedScript parsed = ui::ParseScript(text);
  EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
  EXPECT_EQ(parsed.lines.size(), 1u) << text;
  return parsed.lines.empty() ? ui::ScriptLine{} : parsed.lines[0];
}

TEST(UiScript, CommandsAndTheirArguments) {
  // The source keeps neither the indentation nor the comment; it is the text that failure messages
  // quote.
  ui::ScriptLine l = ParseOne("  click frmMain.cmdOK   # the OK button");
  EXPECT_EQ(l.verb, ui::ScriptVerb::Click);
  EXPECT_EQ(l.target.Text(), "frmMain.cmdOK");
  EXPECT_EQ(l.source, "click frmMain.cmdOK");

  // Inside quotes a doubled quote stands for one, and # is plain text. The number in brackets goes
  // into the target's index.
  l = ParseOne("type frmMain.txtDay(3) \"say \"\"hi\"\" # not a comment\"");
  EXPECT_EQ(l.verb, ui::ScriptVerb::Type);
  EXPECT_EQ(l.target.index, 3);
  EXPECT_EQ(l.text, "say \"hi\" # not a comment");

  // The same word gives two verbs: with a row and a column it acts on a cell, without them on the
  // whole control.
  l = ParseOne("dblclick frmGrid.grdRes 3 5");
  EXPECT_EQ(l.verb, ui::ScriptVerb::CellDouble);
  EXPECT_EQ(l.row, 3);
  EXPECT_EQ(l.col, 5);
  EXPECT_EQ(ParseOne("dblclick frmMain.lstA").verb, ui::ScriptVerb::DblClick);
  EXPECT_EQ(ParseOne("rightclick frmGrid.grdRes 0 0").verb, ui::ScriptVerb::CellRight);
  EXPECT_EQ(ParseOne("rightpress frmMain.chkA(3)").verb, ui::ScriptVerb::RightPress);
  EXPECT_EQ(ParseOne("rightrelease frmMain.chkA").verb, ui::ScriptVerb::RightRelease);
  EXPECT_EQ(ParseOne("rightpress frmGrid.grdRes 2 1").verb, ui::ScriptVerb::CellRightPress);
  EXPECT_EQ(ParseOne("rightrelease frmGrid.grdRes 2 1").verb, ui::ScriptVerb::CellRightRelease);

  l = ParseOne("drag frmGrid.grdRes 1 5 7 5");
  EXPECT_EQ(l.verb, ui::ScriptVerb::Drag);
  EXPECT_EQ(l.row2, 7);

  // A # directly before a number is an item index, counted from 0, so #2 is not taken for a
  // comment. The next case has -1 as its index, which marks a selection by text.
  l = ParseOne("select frmMain.cmbType #2 # the third item");
  EXPECT_EQ(l.verb, ui::ScriptVerb::Select);
  EXPECT_EQ(l.itemIndex, 2);
  l = ParseOne("select frmMain.cmbType \"Lawn\"");
  EXPECT_EQ(l.itemIndex, -1);
  EXPECT_EQ(l.text, "Lawn");

  l = ParseOne("during click frmProgress.cmdCancel");
  EXPECT_TRUE(l.during);
  EXPECT_TRUE(l.IsAction());

  l = ParseOne("answer yes");
  EXPECT_EQ(l.verb, ui::ScriptVerb::Answer);
  EXPECT_EQ(l.button, ui::vbYes);
  EXPECT_EQ(ParseOne("input cancel").verb, ui::ScriptVerb::InputCancel);
  EXPECT_EQ(ParseOne("file \"c:\\pelq\\a.R08\"").text, "c:\\pelq\\a.R08");
  EXPECT_EQ(ParseOne("close frmMain").target.Text(), "frmMain");
  EXPECT_EQ(ParseOne("showform frmMain").verb, ui::ScriptVerb::ShowForm);

  l = ParseOne("clock \"2024-12-31 23:59:58\"");
  EXPECT_TRUE(l.IsSetting());
  EXPECT_EQ(l.clock, (ui::DateTime{2024, 12, 31, 23, 59, 58}));
  EXPECT_EQ(ParseOne("printer off").verb, ui::ScriptVerb::PrinterOff);
}

TEST(UiScript, Keys) {
  struct Case {
    const char* line;
    int16_t code, shift, ascii;
  };
  // KeyCode names the key and KeyAscii the character, which is 0 for keys that type none. So a and
  // A share the code 'A' and differ in Shift, and # is the 3 key with Shift. Space and # need
  // quotes, since # would otherwise start a comment.
  const Case cases[] = {
      {"key f.t Enter", ui::vbKeyReturn, 0, 13},       {"key f.t ShiftTab", ui::vbKeyTab, ui::vbShiftMask, 9},
      {"key f.t escape", ui::vbKeyEscape, 0, 27},      {"key f.t Delete", ui::vbKeyDelete, 0, 0},
      {"key f.t Backspace", ui::vbKeyBack, 0, 8},      {"key f.t PageDown", ui::vbKeyPageDown, 0, 0},
      {"key f.t F12", ui::vbKeyF12, 0, 0},             {"key f.t a", 'A', 0, 'a'},
      {"key f.t A", 'A', ui::vbShiftMask, 'A'},        {"key f.t 7", '7', 0, '7'},
      {"key f.t \" \"", ui::vbKeySpace, 0, ' '},       {"key f.t \"#\"", '3', ui::vbShiftMask, '#'},
      {"key f.t .", 190, 0, '.'},
  };
  for (const Case& c : cases) {
    ui::ScriptLine l = ParseOne(c.line);
    EXPECT_EQ(l.key.KeyCode, c.code) << c.line;
    EXPECT_EQ(l.key.Shift, c.shift) << c.line;
    EXPECT_EQ(l.key.KeyAscii, c.ascii) << c.line;
  }
}

TEST(UiScript, MalformedLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"click frmMain", "line 1: expected FORM.CONTROL or FORM.CONTROL(INDEX)"},
      {"\n\nfly frmMain.x", "line 3: unknown command fly"},
      {"type frmMain.txtA abc", "line 1: usage: type FORM.CONTROL \"TEXT\""},
      {"type frmMain.txtA \"abc", "line 1: a text in double quotes does not end"},
      {"key frmMain.txtA Shift", "line 1: unknown key Shift"},
      {"cell frmGrid.grdRes 1", "line 1: usage: cell GRID ROW COL"},
      {"click frmGrid.grdRes 1 2", "line 1: usage: click FORM.CONTROL"},
      {"answer Maybe", "line 1: usage: answer OK|Cancel|Yes|No|Abort|Retry|Ignore"},
      {"during answer Yes", "line 1: \"during\" takes an action (click, type, key, select, cell, drag, focus, close, wait)"},
      {"clock \"2024-13-01 00:00:00\"", "line 1: usage: clock \"YYYY-MM-DD HH:MM:SS\""},
      {"select frmMain.cmbA 2", "line 1: usage: select FORM.CONTROL \"TEXT\" or #N"},
      {"click frmMain.cmd(x)", "line 1: expected FORM.CONTROL or FORM.CONTROL(INDEX)"},
  };
  for (const Case& c : cases) {
    ui::ParsedScript parsed = ui::ParseScript(c.script);
    EXPECT_EQ(parsed.error, c.error) << c.script;
    // An error yields no lines at all, so a script that is partly wrong cannot run up to its bad
    // line.
    EXPECT_TRUE(parsed.lines.empty());
  }
}

TEST(UiScript, BlankLinesAndCommentsAreSkippedAndLinesKeepTheirNumbers) {
  // CRLF and plain LF endings are mixed. Five lines give two entries, numbered 3 and 5.
  ui::ParsedScript parsed = ui::ParseScript("# start\r\n\r\nclick f.a\r\n   # indented comment\nwait");
  ASSERT_TRUE(parsed.ok());
  ASSERT_EQ(parsed.lines.size(), 2u);
  EXPECT_EQ(parsed.lines[0].lineNumber, 3);
  EXPECT_EQ(parsed.lines[1].lineNumber, 5);
}

}  // namespace
