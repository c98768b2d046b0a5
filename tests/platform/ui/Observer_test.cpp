// What a window backend is told: the form built after its design and
// before its Load event, every visible change, focus, show and hide, and
// run-time array elements; nothing while the design is applied.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

// Compares the order of backend notifications with the program's own events by writing both into
// one EventLog. Recorder turns each callback into a short entry, and frmWatched adds an entry from
// its Load event, so a single string shows which came first. The recorder is set on the screen
// before the form is shown; set later, it would miss FormLoaded.
class Recorder : public ui::Observer {
 public:
  explicit Recorder(EventLog& log) : log_(log) {}
  void FormLoaded(ui::Form& f) override { log_("FormLoaded " + f.Caption()); }
  void FormUnloaded(ui::Form& f) override { log_("FormUnloaded " + f.Name()); }
  void FormShown(ui::Form& f, bool modal) override { log_("FormShown " + f.Name() + (modal ? " modal" : "")); }
  void FormHidden(ui::Form& f) override { log_("FormHidden " + f.Name()); }
  void FormChanged(ui::Form& f, ui::Property) override { log_("FormChanged " + f.Caption()); }
  void ControlAdded(ui::Control& c) override { log_("ControlAdded " + c.FullName()); }
  void ControlChanged(ui::Control& c, ui::Property p, int32_t row, int32_t col) override {
    // The property is written as its number. A cell change adds its position, as in " (2,1)"; a
    // negative row stands for the control as a whole and adds nothing.
    std::string s = "ControlChanged " + c.Name() + " " + std::to_string(static_cast<int>(p));
    if (row >= 0) s += " (" + std::to_string(row) + "," + std::to_string(col) + ")";
    log_(s);
  }
  void FocusChanged(ui::Control* c) override { log_("FocusChanged " + (c ? c->Name() : std::string("none"))); }
  void MousePointerChanged(int16_t p) override { log_("MousePointer " + std::to_string(p)); }

 private:
  EventLog& log_;
};

class frmWatched : public ui::Form {
 public:
  frmWatched(ui::Host& host, EventLog& log) : Form(host, "frmWatched"), log_(log) {}
  ui::Label lblA{*this, "lblA"};
  ui::FlexGrid grdA{*this, "grdA"};
  ui::ControlArray<ui::CheckBox> chkCG{*this, "chkCG"};

 protected:
  void Design() override {
    SetCaption("Watched");
    // The Load entry reads this caption back as "designed", which proves that the design ran
    // first, and the missing ControlChanged entry proves that it ran silently.
    lblA.SetCaption("designed");
    grdA.SetRows(3);
  }
  void Form_Load() override { log_("Load event, lblA " + lblA.Caption()); }

 private:
  EventLog& log_;
};

TEST(Observer, TheBackendSeesTheDesignedFormThenEveryChange) {
  ui::ScriptedHost host("");
  EventLog log;
  Recorder recorder(log);
  host.screen().SetObserver(&recorder);
  frmWatched form(host, log);
  // Showing a form that is not loaded loads it first. Focus then goes to grdA, although lblA is
  // declared before it.
  form.Show();
  form.lblA.SetCaption("changed");
  form.lblA.SetCaption("changed");  // no change, no call
  form.grdA.SetTextMatrix(2, 1, "x");
  form.chkCG.Load(1);
  host.screen().SetMousePointer(ui::vbHourglass);
  // Hiding also takes the focus away, hence "FocusChanged none" before the unload.
  form.Hide();
  form.Unload();
  EXPECT_EQ(log.Text(),
            "FormLoaded Watched, Load event, lblA designed, FormShown frmWatched, FocusChanged grdA, "
            "ControlChanged lblA " + std::to_string(static_cast<int>(ui::Property::Caption)) +
            ", ControlChanged grdA " + std::to_string(static_cast<int>(ui::Property::CellText)) +
            " (2,1), ControlAdded frmWatched.chkCG(1), MousePointer 11, FormHidden frmWatched, "
            "FocusChanged none, FormUnloaded frmWatched");
}

}  // namespace
