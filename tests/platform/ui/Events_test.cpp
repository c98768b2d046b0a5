// The event rules: changes by the program fire the events of a person's
// change, nested handlers, key events (swallowing, key preview, dialog keys,
// the control that gets KeyPress) and typing.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

class frmEvents : public ui::Form {
 public:
  frmEvents(ui::Host& host, EventLog& log) : Form(host, "frmEvents"), log_(log) {
    chkA.Click = [this] { log_("chkA Click"); };
    optA.Click = [this] { log_("optA Click"); };
    txtA.Change = [this] { log_("txtA Change " + txtA.Text()); };
    cmbA.Click = [this] { log_("cmbA Click"); };
    cmdOK.Click = [this] { log_("cmdOK Click"); };
    cmdCancel.Click = [this] { log_("cmdCancel Click"); };
    cmdOther.Click = [this] { log_("cmdOther Click"); };
    for (ui::Control* c : {static_cast<ui::Control*>(&txtA), static_cast<ui::Control*>(&txtB),
                           static_cast<ui::Control*>(&txtMulti)}) {
      std::string name = c->Name();
      c->KeyDown = [this, name](int16_t& KeyCode, int16_t) { log_(name + " KeyDown " + std::to_string(KeyCode)); };
      c->KeyPress = [this, name](int16_t& KeyAscii) { log_(name + " KeyPress " + std::to_string(KeyAscii)); };
      c->KeyUp = [this, name](int16_t& KeyCode, int16_t) { log_(name + " KeyUp " + std::to_string(KeyCode)); };
    }
  }

  ui::TextBox txtA{*this, "txtA"};
  ui::TextBox txtB{*this, "txtB"};
  ui::TextBox txtMulti{*this, "txtMulti"};
  ui::CheckBox chkA{*this, "chkA"};
  ui::OptionButton optA{*this, "optA"};
  ui::OptionButton optB{*this, "optB"};
  ui::ComboBox cmbA{*this, "cmbA"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdOther{*this, "cmdOther"};
  bool preview = false;

 protected:
  void Design() override {
    txtMulti.SetMultiLine(true);
    cmbA.AddItem("one");
    cmbA.AddItem("two");
    chkA.SetValue(ui::vbChecked);  // design values fire nothing
  }
  void Form_Load() override { log_("Load"); }
  void Form_KeyDown(int16_t& KeyCode, int16_t) override { log_("form KeyDown " + std::to_string(KeyCode)); }
  void Form_KeyPress(int16_t& KeyAscii) override {
    log_("form KeyPress " + std::to_string(KeyAscii));
    if (KeyAscii == '!') KeyAscii = 0;
  }
  void Form_KeyUp(int16_t& KeyCode, int16_t) override { log_("form KeyUp " + std::to_string(KeyCode)); }

 private:
  EventLog& log_;
};

struct EventsTest : ::testing::Test {
  EventsTest() : host(""), form(host, log) {
    form.Show();
    log.Clear();
  }
  ui::ScriptedHost host;
  EventLog log;
  frmEvents form;
};

TEST_F(EventsTest, ProgramChangesFireClickOrChangeOnlyWhenTheValueChanges) {
  EXPECT_EQ(form.chkA.Value(), ui::vbChecked);  // set by the design, silently
  form.chkA.SetValue(ui::vbChecked);
  form.chkA.SetValue(ui::vbUnchecked);
  form.optA.SetValue(true);
  form.optA.SetValue(true);
  form.txtA.SetText("a");
  form.txtA.SetText("a");
  form.cmbA.SetListIndex(1);
  form.cmbA.SetListIndex(1);
  form.cmbA.SetListIndex(-1);
  EXPECT_EQ(log.Text(), "chkA Click, optA Click, txtA Change a, cmbA Click, cmbA Click");
}

TEST_F(EventsTest, NestedHandlersFinishBeforeTheOuterOneGoesOn) {
  form.chkA.Click = [&] {
    log("chkA Click begins");
    form.txtA.SetText("set by chkA");
    log("chkA Click ends");
  };
  form.chkA.UserClick();
  EXPECT_EQ(log.Text(), "chkA Click begins, txtA Change set by chkA, chkA Click ends");
}

TEST_F(EventsTest, KeyPressCanSwallowOrChangeTheCharacter) {
  form.txtA.KeyPress = [&](int16_t& KeyAscii) {
    if (KeyAscii == 'x') KeyAscii = 0;
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = static_cast<int16_t>(KeyAscii - 'a' + 'A');
  };
  form.txtA.UserType("axb");
  EXPECT_EQ(form.txtA.Text(), "AB");
}

TEST_F(EventsTest, KeyPreviewLetsTheFormSeeEveryKeyFirst) {
  form.SetKeyPreview(true);
  form.txtA.UserKey('A', ui::vbShiftMask, 'A');
  EXPECT_EQ(log.Text(),
            "form KeyDown 65, txtA KeyDown 65, form KeyPress 65, txtA KeyPress 65, txtA Change A, form KeyUp 65, "
            "txtA KeyUp 65");
  log.Clear();
  form.txtA.UserKey('1', ui::vbShiftMask, '!');  // the form swallows "!"
  EXPECT_EQ(log.Text(), "form KeyDown 49, txtA KeyDown 49, form KeyPress 33, form KeyUp 49, txtA KeyUp 49");
  EXPECT_EQ(form.txtA.Text(), "A");
}

TEST_F(EventsTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  form.cmdOK.SetDefault(true);
  form.cmdCancel.SetCancel(true);
  struct Case {
    ui::Control* focus;
    int16_t key;
    const char* log;
  };
  const Case cases[] = {
      {&form.txtA, ui::vbKeyReturn, "cmdOK Click"},
      {&form.txtA, ui::vbKeyEscape, "cmdCancel Click"},
      {&form.txtMulti, ui::vbKeyReturn, "txtMulti KeyDown 13, txtMulti KeyPress 13, txtMulti KeyUp 13"},
      {&form.txtMulti, ui::vbKeyEscape, "cmdCancel Click"},
      {&form.cmdOther, ui::vbKeyReturn, "cmdOther Click"},
  };
  for (const Case& c : cases) {
    c.focus->SetFocus();
    log.Clear();
    c.focus->UserKey(c.key, 0, c.key);
    EXPECT_EQ(log.Text(), c.log) << c.focus->Name() << " " << c.key;
  }
  EXPECT_EQ(form.txtMulti.Text(), "\r\n");
  form.cmdOther.SetDefault(true);  // one Default button per form
  EXPECT_FALSE(form.cmdOK.Default());
}

TEST_F(EventsTest, KeyPressGoesToTheControlThatGotTheKeyDown) {
  form.txtA.KeyDown = [&](int16_t& KeyCode, int16_t) {
    log("txtA KeyDown " + std::to_string(KeyCode));
    if (KeyCode == ui::vbKeyReturn) form.txtB.SetFocus();
  };
  form.txtA.UserKey(ui::vbKeyReturn, 0, 13);
  EXPECT_EQ(log.Text(), "txtA KeyDown 13, txtA KeyPress 13, txtB KeyUp 13");
}

TEST_F(EventsTest, TypingReplacesTheTextCharacterByCharacter) {
  form.txtA.SetText("old");
  log.Clear();
  form.txtA.UserType("ab");
  EXPECT_EQ(log.Text(),
            "txtA KeyDown 65, txtA KeyPress 97, txtA Change a, txtA KeyUp 65, "
            "txtA KeyDown 66, txtA KeyPress 98, txtA Change ab, txtA KeyUp 66");

  form.txtA.SetMaxLength(3);
  form.txtA.UserType("abcd");
  EXPECT_EQ(form.txtA.Text(), "abc");

  form.txtA.SetLocked(true);
  log.Clear();
  form.txtA.UserType("z");
  EXPECT_EQ(form.txtA.Text(), "abc");
  EXPECT_EQ(log.Text(), "txtA KeyDown 90, txtA KeyPress 122, txtA KeyUp 90");

  form.txtA.SetLocked(false);
  form.txtA.UserType("");
  EXPECT_EQ(form.txtA.Text(), "");
}

TEST_F(EventsTest, TheCaretAndSelectionFollowThePlatformsRules) {
  form.txtA.SetText("hello");
  EXPECT_EQ(form.txtA.SelStart(), 0);  // text set by the program: caret at the start
  form.txtA.SetSelStart(9);
  EXPECT_EQ(form.txtA.SelStart(), 5);
  form.txtA.SetSelStart(1);
  form.txtA.SetSelLength(10);
  EXPECT_EQ(form.txtA.SelLength(), 4);
  EXPECT_EQ(form.txtA.SelText(), "ello");
  form.txtA.SetSelText("i");
  EXPECT_EQ(form.txtA.Text(), "hi");
  form.txtA.UserKey(ui::vbKeyHome, 0, 0);
  form.txtA.UserKey(ui::vbKeyDelete, 0, 0);
  form.txtA.UserKey(ui::vbKeyEnd, 0, 0);
  form.txtA.UserKey('!', ui::vbShiftMask, '!');
  form.txtA.UserKey(ui::vbKeyBack, 0, 8);
  form.txtA.UserKey('?', ui::vbShiftMask, '?');
  EXPECT_EQ(form.txtA.Text(), "i?");
}

// In a multi-line box Home and End keep to the caret's line and Ctrl+Home
// and Ctrl+End go to the ends of the box; typing lands where they left it.
TEST_F(EventsTest, HomeAndEndOfAMultiLineBoxKeepToTheCaretsLine) {
  // Keys one by one: typing a whole text would first select the box's text.
  const auto keys = [this](std::string_view text) {
    for (char c : text) {
      const ui::KeyStroke k = ui::KeyForCharacter(static_cast<unsigned char>(c));
      form.txtMulti.UserKey(k.KeyCode, k.Shift, k.KeyAscii);
    }
  };
  form.txtMulti.SetFocus();
  keys("line one\rline two");
  form.txtMulti.SetSelStart(4);  // in the middle of "line one"
  form.txtMulti.UserKey(ui::vbKeyEnd, 0, 0);
  keys("Z");
  form.txtMulti.SetSelStart(15);  // in "line two"
  form.txtMulti.UserKey(ui::vbKeyHome, 0, 0);
  keys("H");
  EXPECT_EQ(form.txtMulti.Text(), "line oneZ\r\nHline two");

  struct Case {
    int32_t from;
    int16_t key;
    int16_t shift;
    int32_t to;
  };
  form.txtMulti.SetText("ab\r\ncd\r\n\r\nef");
  const Case cases[] = {
      {0, ui::vbKeyEnd, 0, 2},                 // the first line's end, before its CR LF
      {2, ui::vbKeyEnd, 0, 2},                 // already there
      {4, ui::vbKeyHome, 0, 4},                // the start of the second line stays
      {5, ui::vbKeyHome, 0, 4},
      {5, ui::vbKeyEnd, 0, 6},
      {8, ui::vbKeyEnd, 0, 8},                 // an empty line
      {8, ui::vbKeyHome, 0, 8},
      {11, ui::vbKeyHome, 0, 10},              // the last line
      {10, ui::vbKeyEnd, 0, 12},
      {5, ui::vbKeyHome, ui::vbCtrlMask, 0},   // Ctrl: the ends of the box
      {5, ui::vbKeyEnd, ui::vbCtrlMask, 12},
  };
  for (const Case& c : cases) {
    form.txtMulti.SetSelStart(c.from);
    form.txtMulti.UserKey(c.key, c.shift, 0);
    EXPECT_EQ(form.txtMulti.SelStart(), c.to) << c.from << " key " << c.key << " shift " << c.shift;
  }
  // A single-line box's Home and End go to its ends whatever the text.
  form.txtA.SetText("ab\r\ncd");
  form.txtA.SetSelStart(5);
  form.txtA.UserKey(ui::vbKeyHome, 0, 0);
  EXPECT_EQ(form.txtA.SelStart(), 0);
  form.txtA.UserKey(ui::vbKeyEnd, 0, 0);
  EXPECT_EQ(form.txtA.SelStart(), 6);
}

// What each key does to the text, the caret and the selection: a line
// break is one step for every key that crosses or deletes it, Shift with a
// caret key extends the selection from its anchor, and typing, BackSpace
// and Delete act on the selection.
TEST_F(EventsTest, KeysStepOverALineBreakWholeAndShiftExtendsTheSelection) {
  enum Key : int16_t { Left, Right, Home, End, Back, Del, Typed };
  constexpr int16_t S = ui::vbShiftMask;
  constexpr int16_t C = ui::vbCtrlMask;
  constexpr int16_t CS = ui::vbShiftMask | ui::vbCtrlMask;
  struct Case {
    bool multi;
    std::string text;
    int32_t anchor, caret;  // before the key
    Key key;
    int16_t shift;
    std::string after;
    int32_t anchorAfter, caretAfter;
  };
  const std::string ab = "ab\r\ncd";
  const Case cases[] = {
      // A CR LF pair is one step.
      {true, ab, 4, 4, Left, 0, ab, 2, 2},
      {true, ab, 2, 2, Right, 0, ab, 4, 4},
      {true, ab, 4, 4, Back, 0, "abcd", 2, 2},
      {true, ab, 2, 2, Del, 0, "abcd", 2, 2},
      {true, ab, 3, 3, Left, 0, ab, 2, 2},   // a caret put inside the pair rests behind it
      {true, ab, 2, 2, Typed, 0, "abZ\r\ncd", 3, 3},
      {true, "ab\ncd", 3, 3, Back, 0, "abcd", 2, 2},  // a lone LF is one character
      {true, "ab\rcd", 2, 2, Del, 0, "abcd", 2, 2},
      // Shift extends from the anchor, either way, across a line break whole.
      {true, ab, 4, 4, Left, S, ab, 4, 2},
      {true, ab, 5, 2, Right, S, ab, 5, 4},
      {true, ab, 2, 4, Left, S, ab, 2, 2},  // back to the anchor: nothing selected
      {false, "abcd", 3, 3, Left, S, "abcd", 3, 2},
      {false, "abcd", 3, 2, Right, S, "abcd", 3, 3},
      {false, "1", 1, 1, Home, S, "1", 1, 0},
      {false, "abcd", 1, 1, End, S, "abcd", 1, 4},
      {true, ab, 0, 0, End, S, ab, 0, 2},
      {true, ab, 6, 6, Home, S, ab, 6, 4},
      {true, ab, 5, 1, End, S, ab, 5, 2},  // the caret's line, not the anchor's
      {true, ab, 1, 1, End, CS, ab, 1, 6},
      {true, ab, 1, 6, Home, CS, ab, 1, 0},
      // Ctrl with Left and Right moves by words; a line break is a word of
      // its own, and Shift selects word by word.
      {false, "ab  cd", 6, 6, Left, C, "ab  cd", 4, 4},
      {false, "ab  cd", 4, 4, Left, C, "ab  cd", 0, 0},
      {false, "ab  cd", 1, 1, Right, C, "ab  cd", 4, 4},
      {false, "ab  cd", 4, 4, Right, C, "ab  cd", 6, 6},
      {true, "ab cd\r\nef", 4, 4, Right, C, "ab cd\r\nef", 5, 5},
      {true, "ab cd\r\nef", 5, 5, Right, C, "ab cd\r\nef", 7, 7},
      {true, "ab cd\r\nef", 7, 7, Left, C, "ab cd\r\nef", 5, 5},
      {true, "ab cd\r\nef", 5, 5, Left, C, "ab cd\r\nef", 3, 3},
      {false, "ab cd", 5, 5, Left, CS, "ab cd", 5, 3},
      {false, "ab cd", 5, 3, Left, CS, "ab cd", 5, 0},
      // Without Shift the selection goes: Left and Right to its ends, Home
      // and End from the caret's line.
      {true, ab, 5, 1, Right, 0, ab, 5, 5},
      {true, ab, 1, 5, Left, 0, ab, 1, 1},
      {true, ab, 1, 5, Home, 0, ab, 4, 4},
      // Typing, BackSpace and Delete replace or remove the selection.
      {false, "1", 1, 0, Typed, 0, "Z", 1, 1},
      {true, ab, 1, 4, Back, 0, "acd", 1, 1},
      {true, ab, 5, 1, Del, 0, "ad", 1, 1},
      {true, ab, 0, 6, Typed, 0, "Z", 1, 1},
  };
  const auto press = [](ui::TextBox& box, Key key, int16_t shift) {
    switch (key) {
      case Left: box.UserKey(ui::vbKeyLeft, shift, 0); break;
      case Right: box.UserKey(ui::vbKeyRight, shift, 0); break;
      case Home: box.UserKey(ui::vbKeyHome, shift, 0); break;
      case End: box.UserKey(ui::vbKeyEnd, shift, 0); break;
      case Back: box.UserKey(ui::vbKeyBack, shift, ui::vbKeyBack); break;
      case Del: box.UserKey(ui::vbKeyDelete, shift, 0); break;
      case Typed: box.UserKey('Z', ui::vbShiftMask, 'Z'); break;
    }
  };
  for (const Case& c : cases) {
    ui::TextBox& box = c.multi ? form.txtMulti : form.txtA;
    box.SetFocus();
    box.SetText(c.text);
    box.UserSelectText(c.anchor, c.caret);
    press(box, c.key, c.shift);
    const int32_t anchor = box.Caret() == box.SelStart() ? box.SelStart() + box.SelLength() : box.SelStart();
    EXPECT_EQ(box.Text(), c.after) << c.text << " " << c.anchor << "-" << c.caret << " key " << c.key;
    EXPECT_EQ(anchor, c.anchorAfter) << c.text << " " << c.anchor << "-" << c.caret << " key " << c.key;
    EXPECT_EQ(box.Caret(), c.caretAfter) << c.text << " " << c.anchor << "-" << c.caret << " key " << c.key;
  }
}

}  // namespace
