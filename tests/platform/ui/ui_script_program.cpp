// A small program of two windows that runs under UI_SCRIPT, for the tests
// of the script runner: a message box, an input box, a file dialog, the
// printer, a program start, a long loop with a cancel window, and a closing
// question.
#include <string>

#include "platform/ui/ProgramRunner.h"
#include "platform/ui/Ui.h"

namespace {

// Gives the script runner a program whose actions all leave traces in a transcript. The script
// comes from the environment, RunScripted supplies the host, and RunProgram builds both windows on
// it and runs until the program ends. The handlers of frmMain do the work and report in lblStatus.
// For the long run it shows frmProgress and checks its cancelled flag after each DoEvents, the
// point at which a click on cmdCancel can get in.
class frmProgress : public ui::Form {
 public:
  explicit frmProgress(ui::Host& host) : Form(host, "frmProgress") {
    cmdCancel.Click = [this] {
      if (MsgBox("Are you sure?", ui::vbYesNo | ui::vbQuestion, "Cancel Confirmation") == ui::vbYes) {
        cancelled = true;
      }
    };
  }

  ui::Label lblProgress{*this, "lblProgress"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  bool cancelled = false;

 protected:
  void Design() override {
    SetCaption("Progress");
    // Without a control box the window offers no close command, so stopping goes through cmdCancel
    // and its question.
    SetControlBox(false);
    cmdCancel.SetCaption("Cancel Run");
  }
};

class frmMain : public ui::Form {
 public:
  frmMain(ui::Host& host, frmProgress& progress) : Form(host, "frmMain"), progress_(progress) {
    cmdGreet.Click = [this] { cmdGreet_Click(); };
    cmdAsk.Click = [this] { lblStatus.SetCaption("asked: " + InputBox("Your town?", "Question", "Springfield")); };
    cmdOpen.Click = [this] { cmdOpen_Click(); };
    cmdPrint.Click = [this] { cmdPrint_Click(); };
    cmdStart.Click = [this] { this->host().StartProgram(".", "kavrin31"); };
    cmdRun.Click = [this] { cmdRun_Click(); };
    mnuExit.Click = [this] { End(); };
  }

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};
  ui::Label lblStatus{*this, "lblStatus"};
  ui::TextBox txtName{*this, "txtName"};
  ui::CommandButton cmdGreet{*this, "cmdGreet"};
  ui::CommandButton cmdAsk{*this, "cmdAsk"};
  ui::CommandButton cmdOpen{*this, "cmdOpen"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};
  ui::CommandButton cmdStart{*this, "cmdStart"};
  ui::CommandButton cmdRun{*this, "cmdRun"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Design() override {
    SetCaption("Script Test");
    mnuFile.SetCaption("&File");
    mnuExit.SetCaption("E&xit");
    lblStatus.SetCaption("ready");
    cmdGreet.SetCaption("&Greet");
    cmdAsk.SetCaption("&Ask");
    cmdOpen.SetCaption("&Open...");
    cmdPrint.SetCaption("&Print");
    cmdStart.SetCaption("&Start");
    cmdRun.SetCaption("&Run");
  }

  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
    // Only a close from the window's own menu asks. Answering No sets Cancel, which keeps the
    // window open, and returns before End.
    if (UnloadMode == ui::vbFormControlMenu &&
        MsgBox("Quit the program?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Closing") == ui::vbNo) {
      Cancel = 1;
      return;
    }
    End();
  }

 private:
  void cmdGreet_Click() {
    std::string name = txtName.Text();
    if (MsgBox("Hello " + name + "!\r\nGreet again?", ui::vbYesNo | ui::vbInformation, "Greeting") == ui::vbYes) {
      lblStatus.SetCaption("greeted " + name + " twice");
    } else {
      lblStatus.SetCaption("greeted " + name);
    }
  }

  void cmdOpen_Click() {
    CommonDialog1.SetDialogTitle("Open Residue File");
    CommonDialog1.SetFilter("Residue files (*.R08)|*.R08;*.r08");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetInitDir("/data");
    if (CommonDialog1.ShowOpen()) {
      lblStatus.SetCaption("opened " + CommonDialog1.FileTitle());
    } else {
      lblStatus.SetCaption("open cancelled");
    }
  }

  void cmdPrint_Click() {
    ui::Printer& printer = host().printer();
    printer.SetFontName("Courier New");
    printer.SetFontSize(8);
    // The chain stops at the first call that fails, so a printer that is off leads to one message,
    // not four.
    bool ok = printer.Print("Report line 1") && printer.NewPage() && printer.Print("Report line 2") &&
              printer.EndDoc();
    if (!ok) MsgBox("Report could not be sent to printer.", ui::vbInformation, "Printing");
  }

  void cmdRun_Click() {
    // DoEvents lets clicks in during the loop; with this window disabled, a second run cannot
    // start inside the first.
    SetEnabled(false);
    // The same progress object serves each run, so an earlier cancel must be cleared.
    progress_.cancelled = false;
    progress_.Show(ui::vbModeless, this);
    int steps = 0;
    // A cancel in the first pass still counts that pass, which gives "cancelled after 1".
    for (; steps < 5 && !progress_.cancelled; ++steps) {
      progress_.lblProgress.SetCaption("step " + std::to_string(steps + 1));
      DoEvents();
    }
    progress_.Unload();
    SetEnabled(true);
    // The flag is a plain member of the object and can still be read after the window is unloaded.
    lblStatus.SetCaption(progress_.cancelled ? "cancelled after " + std::to_string(steps) : "run completed");
  }

  frmProgress& progress_;
};

void RunProgram(ui::Host& host) {
  // The progress window is built first because frmMain keeps a reference to it; it is also
  // destroyed last.
  frmProgress progress(host);
  frmMain main(host, progress);
  main.Show();
  host.Run();
}

}  // namespace

int main() {
  std::optional<std::string> script = ui::ScriptFromEnvironment();
  // Without a script there is nothing to run, and the program ends with status 2 before any window
  // is made.
  if (!script) return 2;
  return ui::RunScripted(*script, RunProgram);
}
