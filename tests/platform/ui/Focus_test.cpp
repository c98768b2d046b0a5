// The focus rules: LostFocus then GotFocus, synchronously; a LostFocus
// handler sending the focus elsewhere; only visible, enabled controls take
// it; menus take none; Tab order; a click lost to a box; modal forms.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

// Forms that write their focus and click handlers' calls to a shared EventLog, and tests that
// compare the log's joined text with the exact order expected. Tests drive controls from code with
// SetFocus or as the person with UserClick and UserKey, while the ScriptedHost supplies scripted
// clicks and box answers and keeps a transcript of errors and boxes. Tests clear the log after
// Show, so the events of showing a form don't count. Some tests put their own handler in place of
// a watched one, and that handler then has to do its own logging.
class frmFocus : public ui::Form {
 public:
  frmFocus(ui::Host& host, EventLog& log) : Form(host, "frmFocus"), log_(log) {
    Watch(txtA, "txtA");
    Watch(txtB, "txtB");
    Watch(cmdGo, "cmdGo");
    Watch(chkC, "chkC");
    cmdGo.Click = [this] { log_("cmdGo Click"); };
    mnuFile.Click = [this] { log_("mnuFile Click"); };
    mnuItem.Click = [this] { log_("mnuItem Click"); };
  }

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuItem{mnuFile, "mnuItem"};
  ui::TextBox txtA{*this, "txtA"};
  ui::TextBox txtB{*this, "txtB"};
  ui::Label lblInfo{*this, "lblInfo"};
  ui::CommandButton cmdGo{*this, "cmdGo"};
  ui::Frame fraBox{*this, "fraBox"};
  // Sits inside fraBox, not directly on the form, so hiding or disabling the frame can be tested
  // through it. fraBox has to be declared first because members are built in declaration order.
  ui::CheckBox chkC{fraBox, "chkC"};

 private:
  // The closures copy the name: the string made from the caller's literal is gone once Watch
  // returns, but the handlers run much later.
  void Watch(ui::Control& c, const std::string& name) {
    c.GotFocus = [this, name] { log_(name + " GotFocus"); };
    c.LostFocus = [this, name] { log_(name + " LostFocus"); };
  }
  EventLog& log_;
};

class frmDlg : public ui::Form {
 public:
  frmDlg(ui::Host& host, EventLog& log) : Form(host, "frmDlg"), log_(log) {
    cmdOK.GotFocus = [this] { log_("dlg.cmdOK GotFocus"); };
    // Hiding is what ends a modal Show, so the scripted click on this button lets the waiting
    // caller go on.
    cmdOK.Click = [this] {
      log_("dlg.cmdOK Click");
      Hide();
    };
  }
  ui::CommandButton cmdOK{*this, "cmdOK"};

 protected:
  void Form_Activate() override { log_("dlg Activate"); }

 private:
  EventLog& log_;
};

// Each test starts with the form shown, txtA holding the focus and the log empty. host and log are
// declared before form because form keeps a reference to the log and is built on the host.
struct FocusTest : ::testing::Test {
  explicit FocusTest(const char* script = "") : host(script), form(host, log) {
    form.Show();
    log.Clear();
  }
  ui::ScriptedHost host;
  EventLog log;
  frmFocus form;
};

// The two menus are declared before txtA and still don't count as the first control.
TEST_F(FocusTest, ShowGivesTheFirstControlInTabOrderTheFocus) {
  EXPECT_EQ(host.screen().ActiveControl(), &form.txtA);
  EXPECT_EQ(host.screen().ActiveForm(), &form);
}

TEST_F(FocusTest, SetFocusRunsLostFocusThenGotFocusBeforeItReturns) {
  form.txtB.SetFocus();
  log("returned");
  EXPECT_EQ(log.Text(), "txtA LostFocus, txtB GotFocus, returned");
  form.txtB.SetFocus();  // already there: nothing
  EXPECT_EQ(log.Text(), "txtA LostFocus, txtB GotFocus, returned");
}

TEST_F(FocusTest, ALostFocusHandlerMaySendTheFocusBackOrElsewhere) {
  form.txtA.LostFocus = [&] {
    log("txtA LostFocus");
    form.txtA.SetFocus();
  };
  form.txtB.SetFocus();
  EXPECT_EQ(log.Text(), "txtA LostFocus, txtA GotFocus");
  EXPECT_TRUE(form.txtA.HasFocus());

  log.Clear();
  // txtA has the focus again here. The log shows one LostFocus for it although two moves are under
  // way, and the outer move to txtB is dropped without a GotFocus.
  form.txtA.LostFocus = [&] {
    log("txtA LostFocus");
    form.cmdGo.SetFocus();
  };
  form.txtB.SetFocus();
  EXPECT_EQ(log.Text(), "txtA LostFocus, cmdGo GotFocus");
  EXPECT_TRUE(form.cmdGo.HasFocus());
}

TEST_F(FocusTest, OnlyShownEnabledControlsTakeTheFocusOrTheMouse) {
  struct Case {
    const char* name;
    std::function<void(frmFocus&)> prepare;
  };
  // Each case blocks chkC another way: by its own state, its frame's or its form's.
  const Case cases[] = {
      {"hidden", [](frmFocus& f) { f.chkC.SetVisible(false); }},
      {"disabled", [](frmFocus& f) { f.chkC.SetEnabled(false); }},
      {"in a hidden frame", [](frmFocus& f) { f.fraBox.SetVisible(false); }},
      {"in a disabled frame", [](frmFocus& f) { f.fraBox.SetEnabled(false); }},
      {"on a disabled form", [](frmFocus& f) { f.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    // These hide the fixture's members of the same names. Each case needs a fresh form, since the
    // earlier one stays hidden or disabled.
    ui::ScriptedHost host("");
    EventLog log;
    frmFocus form(host, log);
    form.Show();
    c.prepare(form);
    log.Clear();
    form.chkC.SetFocus();
    EXPECT_EQ(log.Text(), "") << c.name;
    EXPECT_TRUE(form.txtA.HasFocus()) << c.name;
    // A refused SetFocus from code is reported in the transcript and execution goes on; the
    // person's actions below report it through their result instead.
    EXPECT_EQ(host.Transcript(),
              "error: frmFocus.chkC.SetFocus: the control cannot take the focus (hidden, disabled or blocked)\n")
        << c.name;
    EXPECT_EQ(form.chkC.UserClick(), ui::UserResult::Refused) << c.name;
    EXPECT_EQ(form.chkC.UserKey(ui::vbKeySpace, 0, ' '), ui::UserResult::Refused) << c.name;
    EXPECT_EQ(form.chkC.Value(), ui::vbUnchecked) << c.name;
    EXPECT_EQ(log.Text(), "") << c.name;
  }
}

// The hidden box keeps the focus until something else takes it, and its LostFocus comes only with
// that later move.
TEST_F(FocusTest, HidingTheFocusedControlLeavesTheFocusWithoutEvents) {
  form.txtA.SetVisible(false);
  EXPECT_TRUE(form.txtA.HasFocus());
  form.txtB.SetFocus();
  EXPECT_EQ(log.Text(), "txtA LostFocus, txtB GotFocus");
}

// The parent menu's Click runs first, as the item is reached by opening mnuFile.
TEST_F(FocusTest, ChoosingAMenuItemMovesNoFocus) {
  EXPECT_EQ(form.mnuItem.UserClick(), ui::UserResult::Done);
  EXPECT_EQ(log.Text(), "mnuFile Click, mnuItem Click");
  EXPECT_TRUE(form.txtA.HasFocus());
}

TEST_F(FocusTest, TabFollowsTabIndexAmongControlsThatCanTakeTheFocus) {
  // Tab order as designed: txtA, txtB, lblInfo, cmdGo, fraBox, chkC.
  form.cmdGo.SetTabIndex(0);  // now cmdGo, txtA, txtB, ...
  EXPECT_EQ(form.cmdGo.TabIndex(), 0);
  EXPECT_EQ(form.txtA.TabIndex(), 1);
  form.txtB.SetEnabled(false);
  form.txtA.UserKey(ui::vbKeyTab, 0, 9);  // txtB disabled, label and frame take none
  EXPECT_TRUE(form.chkC.HasFocus());
  form.chkC.UserKey(ui::vbKeyTab, 0, 9);  // wraps round
  EXPECT_TRUE(form.cmdGo.HasFocus());
  form.cmdGo.UserKey(ui::vbKeyTab, ui::vbShiftMask, 9);
  EXPECT_TRUE(form.chkC.HasFocus());
  // Leaves the Tab order without being disabled. From chkC, Tab wraps to cmdGo; the next one skips
  // txtA, txtB, the label and the frame and lands on chkC.
  form.txtA.SetTabStop(false);
  form.chkC.UserKey(ui::vbKeyTab, 0, 9);
  form.cmdGo.UserKey(ui::vbKeyTab, 0, 9);
  EXPECT_TRUE(form.chkC.HasFocus());  // txtA keeps out of the round
  EXPECT_EQ(log.Text(),
            "txtA LostFocus, chkC GotFocus, chkC LostFocus, cmdGo GotFocus, cmdGo LostFocus, chkC GotFocus, "
            "chkC LostFocus, cmdGo GotFocus, cmdGo LostFocus, chkC GotFocus");
}

// Both passes make the same click, with and without a box in txtA's LostFocus. The box doesn't
// stop the focus move, so cmdGo gets GotFocus either way; only its Click is missing.
TEST(Focus, AClickWhoseFocusMoveBroughtUpABoxIsLost) {
  for (bool box : {false, true}) {
    ui::ScriptedHost host(box ? "answer OK" : "");
    EventLog log;
    frmFocus form(host, log);
    form.Show();
    form.txtA.LostFocus = [&] {
      log("txtA LostFocus");
      if (box) form.MsgBox("Check the entry");
    };
    log.Clear();
    form.cmdGo.UserClick();
    EXPECT_EQ(log.Text(), box ? "txtA LostFocus, cmdGo GotFocus" : "txtA LostFocus, cmdGo GotFocus, cmdGo Click");
    EXPECT_TRUE(form.cmdGo.HasFocus());
  }
}

TEST(Focus, AModalFormBlocksTheOthersAndGivesTheFocusBackToItsOwner) {
  // Both lines play while the modal Show is waiting. The first aims at the blocked owner, is noted
  // as disabled and doesn't stop the script; the second hides the dialog.
  ui::ScriptedHost host(
      "click frmFocus.cmdGo\n"
      "click frmDlg.cmdOK\n");
  EventLog log;
  frmFocus form(host, log);
  frmDlg dlg(host, log);
  form.Show();
  log.Clear();
  dlg.Show(ui::vbModal);
  // Marks the point of return: txtA has its GotFocus back before the caller's next statement runs.
  log("Show returned");
  EXPECT_EQ(dlg.Owner(), &form);
  EXPECT_EQ(log.Text(),
            "txtA LostFocus, dlg Activate, dlg.cmdOK GotFocus, dlg.cmdOK Click, txtA GotFocus, Show returned");
  EXPECT_EQ(host.Transcript(), "disabled: click frmFocus.cmdGo\n");
  EXPECT_EQ(host.screen().ActiveForm(), &form);
}

}  // namespace
