// Forms: load on first use, design applied at each load, modal and modeless
// show, hide, unload with QueryUnload, Terminate and End.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

// A dialog logs its lifecycle events, and tests load, show, hide and unload it from code, by a
// scripted click or by its close box. The log text fixes which events run and in what order, while
// Loaded and Visible tell the state left behind. The test sets the two cancel fields beforehand,
// and the form's handlers copy them into Cancel to refuse an unload.
class frmDialog : public ui::Form {
 public:
  frmDialog(ui::Host& host, EventLog& log) : Form(host, "frmDialog"), log_(log) {
    cmdOK.Click = [this] {
      log_("cmdOK_Click");
      Hide();
    };
    // Unlike cmdOK, which leaves the form loaded, this drops it, so QueryUnload and Unload run
    // inside the click.
    cmdClose.Click = [this] {
      log_("cmdClose_Click");
      Unload();
    };
  }

  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdClose{*this, "cmdClose"};
  ui::Label lblNote{*this, "lblNote"};
  // Nonzero stops the unload at the first question, before Form_Unload is asked.
  int16_t cancelQueryUnload = 0;
  int16_t cancelUnload = 0;

 protected:
  void Design() override {
    SetCaption("Dialog");
    cmdOK.SetCaption("OK");
    lblNote.SetCaption("designed");
  }
  void Form_Load() override { log_("Load"); }
  void Form_Activate() override { log_("Activate"); }
  // UnloadMode is 0 when the person uses the close box and 1 when code calls Unload.
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
    log_("QueryUnload " + std::to_string(UnloadMode));
    Cancel = cancelQueryUnload;
  }
  void Form_Unload(int16_t& Cancel) override {
    log_("Unload");
    Cancel = cancelUnload;
  }
  void Form_Terminate() override { log_("Terminate"); }

 private:
  EventLog& log_;
};

TEST(FormLifecycle, AnyAccessLoadsTheFormOnceWithItsDesign) {
  ui::ScriptedHost host("");
  EventLog log;
  frmDialog dlg(host, log);
  // Has to come before the other reads: Loaded itself doesn't load the form, but the Caption read
  // below does.
  EXPECT_FALSE(dlg.Loaded());
  EXPECT_EQ(dlg.lblNote.Caption(), "designed");  // reading a control's property loads
  EXPECT_EQ(dlg.Caption(), "Dialog");
  EXPECT_TRUE(dlg.Loaded());
  EXPECT_FALSE(dlg.Visible());  // loaded, not shown
  EXPECT_EQ(log.Text(), "Load");

  dlg.Show();
  EXPECT_TRUE(dlg.Visible());
  EXPECT_EQ(log.Text(), "Load, Activate");
}

TEST(FormLifecycle, AReloadedFormStartsAsDesigned) {
  ui::ScriptedHost host("");
  EventLog log;
  frmDialog dlg(host, log);
  dlg.Show();
  dlg.lblNote.SetCaption("changed at run time");
  dlg.SetCaption("Other");
  dlg.Hide();
  EXPECT_EQ(dlg.lblNote.Caption(), "changed at run time");  // hiding keeps the state
  dlg.Unload();
  EXPECT_FALSE(dlg.Loaded());
  // Loads without showing, so the log ends in Load with no second Activate.
  dlg.Load();
  EXPECT_EQ(dlg.lblNote.Caption(), "designed");
  EXPECT_EQ(dlg.Caption(), "Dialog");
  EXPECT_EQ(log.Text(), "Load, Activate, QueryUnload 1, Unload, Load");
}

// The empty log also shows that Unload doesn't first load the form, as touching a control would.
TEST(FormLifecycle, UnloadOfAFormThatIsNotLoadedDoesNothing) {
  ui::ScriptedHost host("");
  EventLog log;
  frmDialog dlg(host, log);
  dlg.Unload();
  EXPECT_FALSE(dlg.Loaded());
  EXPECT_EQ(log.Text(), "");
}

// The script plays inside the modal Show, so "returned" comes last in each log. Only the hidden
// form is still loaded afterwards; the other two rows differ in UnloadMode, 1 from the button's
// code and 0 from the close box.
TEST(FormLifecycle, ModalShowReturnsWhenTheFormIsHiddenOrUnloaded) {
  struct Case {
    const char* script;
    const char* log;
    bool loadedAfter;
  };
  const Case cases[] = {
      {"click frmDialog.cmdOK", "Load, Activate, cmdOK_Click, returned", true},
      {"click frmDialog.cmdClose", "Load, Activate, cmdClose_Click, QueryUnload 1, Unload, returned", false},
      {"close frmDialog", "Load, Activate, QueryUnload 0, Unload, returned", false},
  };
  for (const Case& c : cases) {
    ui::ScriptedHost host(c.script);
    EventLog log;
    frmDialog dlg(host, log);
    dlg.Show(ui::vbModal);
    log("returned");
    EXPECT_EQ(log.Text(), c.log) << c.script;
    EXPECT_EQ(dlg.Loaded(), c.loadedAfter) << c.script;
    EXPECT_TRUE(host.ScriptDone());
  }
}

TEST(FormLifecycle, QueryUnloadAndUnloadCanCancelAndTellWhoAsked) {
  struct Case {
    bool closeBox;
    int16_t cancelQuery;
    int16_t cancelUnload;
    const char* log;
    bool loadedAfter;
  };
  // In the third row QueryUnload lets the close through and Unload then refuses it, so both are
  // logged and the form stays loaded and visible. The last row cancels nothing and the form goes.
  const Case cases[] = {
      {true, 1, 0, "QueryUnload 0", true},
      {false, 1, 0, "QueryUnload 1", true},
      {true, 0, 1, "QueryUnload 0, Unload", true},
      {false, 0, 0, "QueryUnload 1, Unload", false},
  };
  for (const Case& c : cases) {
    ui::ScriptedHost host("");
    EventLog log;
    frmDialog dlg(host, log);
    dlg.Show();
    log.Clear();
    dlg.cancelQueryUnload = c.cancelQuery;
    dlg.cancelUnload = c.cancelUnload;
    if (c.closeBox) {
      // Done means that the person could use the close box, not that the form closed: the rows
      // that cancel get it too.
      EXPECT_EQ(dlg.UserClose(), ui::UserResult::Done);
    } else {
      dlg.Unload();
    }
    EXPECT_EQ(log.Text(), c.log);
    EXPECT_EQ(dlg.Loaded(), c.loadedAfter);
    EXPECT_EQ(dlg.Visible(), c.loadedAfter);
  }
}

TEST(FormLifecycle, AWindowWithoutCloseBoxCannotBeClosedByThePerson) {
  ui::ScriptedHost host("close frmDialog");
  EventLog log;
  frmDialog dlg(host, log);
  dlg.Show();
  dlg.SetControlBox(false);
  // A direct call just returns Refused and leaves no line in the transcript, whereas the same step
  // from the script throws ScriptFailure.
  EXPECT_EQ(dlg.UserClose(), ui::UserResult::Refused);
  EXPECT_TRUE(dlg.Loaded());
  try {
    host.Play();
    FAIL() << "the script closed a window without close box";
  } catch (const ui::ScriptFailure& f) {
    EXPECT_EQ(f.status(), ui::kScriptUnknownControl);
  }
  EXPECT_EQ(host.Transcript(), "frmDialog has no close box\n  at script line 1: close frmDialog\n");
}

TEST(FormLifecycle, RunEndsWhenNoFormIsLoadedThenFormsTerminate) {
  ui::ScriptedHost host("click frmDialog.cmdClose");
  EventLog log;
  frmDialog dlg(host, log);
  // Never touched, so it never loads; the log's single Terminate belongs to dlg.
  frmDialog neverLoaded(host, log);
  dlg.Show();
  host.Run();
  EXPECT_EQ(log.Text(), "Load, Activate, cmdClose_Click, QueryUnload 1, Unload, Terminate");
}

TEST(FormLifecycle, EndStopsTheProgramWithoutUnloadEvents) {
  ui::ScriptedHost host("");
  EventLog log;
  frmDialog dlg(host, log);
  // Replaces the handler that hides the form. End leaves by throwing ProgramEnded, which passes
  // out of the handler and through UserClick to the test.
  dlg.cmdOK.Click = [&] {
    log("before End");
    dlg.End();
  };
  dlg.Show();
  EXPECT_THROW(dlg.cmdOK.UserClick(), ui::ProgramEnded);
  EXPECT_EQ(log.Text(), "Load, Activate, before End");
  // Still loaded, since End skips the unload steps altogether.
  EXPECT_TRUE(dlg.Loaded());
}

}  // namespace
