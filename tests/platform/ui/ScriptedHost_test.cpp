// The scripted host: the transcript of boxes, dialogs, printing and program
// starts; answers and their mismatches; actions on forms and their
// failures; DoEvents with `during`; the clock; show and showform.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"

namespace {

/// The failure that `body` throws (status and transcript), for tests of the
/// mismatches.
int FailureStatus(const std::function<void()>& body) {
  // Only a ScriptFailure becomes a status; an unrelated exception passes through and fails the
  // test by itself. A body that ends normally gives -1, so a failure that did not happen shows up
  // as a wrong status.
  try {
    body();
  } catch (const ui::ScriptFailure& f) {
    return f.status();
  }
  return -1;
}

TEST(ScriptedHost, BoxesShowTitleIconButtonsTextAndTheAnswer) {
  struct Case {
    int style;
    const char* answer;
    const char* line;
    ui::MsgBoxResult result;
  };
  // The default button stands in brackets: the first one unless a vbDefaultButton flag moves it,
  // so vbYesNoCancel with vbDefaultButton2 gives Yes/[No]/Cancel. The icon is written as a word,
  // or "none" without an icon flag. The lower-case "no" shows that answers match a button without
  // regard to case.
  const Case cases[] = {
      {ui::vbOKOnly, "OK", "box \"T\" none [OK]: P", ui::vbOK},
      {ui::vbOKCancel | ui::vbCritical, "Cancel", "box \"T\" critical [OK]/Cancel: P", ui::vbCancel},
      {ui::vbAbortRetryIgnore | ui::vbExclamation | ui::vbDefaultButton3, "Ignore",
       "box \"T\" exclamation Abort/Retry/[Ignore]: P", ui::vbIgnore},
      {ui::vbYesNoCancel | ui::vbQuestion | ui::vbDefaultButton2, "no", "box \"T\" question Yes/[No]/Cancel: P",
       ui::vbNo},
      {ui::vbYesNo | ui::vbInformation, "Yes", "box \"T\" information [Yes]/No: P", ui::vbYes},
      {ui::vbRetryCancel, "Retry", "box \"T\" none [Retry]/Cancel: P", ui::vbRetry},
  };
  for (const Case& c : cases) {
    ui::ScriptedHost host(std::string("answer ") + c.answer);
    EXPECT_EQ(host.MsgBox("P", c.style, "T"), c.result);
    // The answer is logged by the button's own name and not as the script spelled it, so "no"
    // comes out as "No".
    EXPECT_EQ(host.Transcript(), std::string(c.line) + "\nanswer " + ui::ButtonName(c.result) + "\n");
  }
  ui::ScriptedHost host("answer OK");
  // Both kinds of line break become a backslash and an n, which keeps a box on one transcript
  // line. Quotes are doubled in the title, which is itself quoted, but stay as they are in the
  // text.
  host.MsgBox("Line one\r\nline \"two\"\nthree", ui::vbOKOnly, "Say \"hi\"");
  EXPECT_EQ(host.Transcript(), "box \"Say \"\"hi\"\"\" none [OK]: Line one\\nline \"two\"\\nthree\nanswer OK\n");
}

TEST(ScriptedHost, ABoxTheScriptDoesNotAnswerFails) {
  struct Case {
    const char* script;
    const char* transcript;
  };
  // The second transcript line says where the script stood: at its end, at a line of another kind,
  // or at an answer that names a button the box lacks. An input line does not answer a message
  // box.
  const Case cases[] = {
      {"", "unexpected box \"Quit\" question [Yes]/No: Sure?\n  at the end of the script\n"},
      {"click frmMain.cmdOK",
       "unexpected box \"Quit\" question [Yes]/No: Sure?\n  at script line 1: click frmMain.cmdOK\n"},
      {"answer OK",
       "unexpected box \"Quit\" question [Yes]/No: Sure?\n  answer OK is not a button of this box (script line 1)\n"},
      {"input \"x\"", "unexpected box \"Quit\" question [Yes]/No: Sure?\n  at script line 1: input \"x\"\n"},
  };
  for (const Case& c : cases) {
    ui::ScriptedHost host(c.script);
    EXPECT_EQ(FailureStatus([&] { host.MsgBox("Sure?", ui::vbYesNo | ui::vbQuestion, "Quit"); }),
              ui::kScriptUnexpected)
        << c.script;
    // The transcript can still be read after the throw, because the host writes the explanation
    // into it as part of failing.
    EXPECT_EQ(host.Transcript(), c.transcript) << c.script;
  }
}

TEST(ScriptedHost, TheRunnersScriptEndAlsoEndsTheProgramAtABox) {
  ui::ScriptedHost::Options options;
  // With this option a script that has run out raises ScriptEnded where the default is a
  // ScriptFailure. The box is then logged in its normal form, without "unexpected" and without an
  // answer line.
  options.endOfScriptEndsProgram = true;
  ui::ScriptedHost host("", options);
  EXPECT_THROW(host.MsgBox("Save changes?", ui::vbYesNo, "Exit"), ui::ScriptEnded);
  EXPECT_EQ(host.Transcript(), "box \"Exit\" none [Yes]/No: Save changes?\n");
}

TEST(ScriptedHost, InputBoxes) {
  // Each call takes the next input line. A cancelled box and an empty answer both return "", so
  // only the transcript tells them apart. The position is logged only for the call that gives one.
  ui::ScriptedHost host("input \"c:\\pelq\"\ninput cancel\ninput \"\"");
  EXPECT_EQ(host.InputBox("Where?", "Directory problem", "c:\\pelq"), "c:\\pelq");
  EXPECT_EQ(host.InputBox("Name:", "", "", 100, 200), "");
  EXPECT_EQ(host.InputBox("Name:"), "");
  EXPECT_EQ(host.Transcript(),
            "inputbox \"Directory problem\" default \"c:\\pelq\": Where?\n"
            "input \"c:\\pelq\"\n"
            "inputbox \"\" default \"\" at 100,200: Name:\n"
            "input cancel\n"
            "inputbox \"\" default \"\": Name:\n"
            "input \"\"\n");
}

// A folder or file name typed into an input box is refused as the file
// dialogs refuse it when the program's files could not store it, and the
// box asks again with the answer in it; any other answer keeps its quotes.
TEST(ScriptedHost, AnInputBoxForANameRefusesOneTheFilesCannotStore) {
  // The refused name costs two script lines, the input itself and the OK for the refusal box; the
  // third line answers the box when it opens again. The last line goes to plain InputBox, which
  // accepts the quotes that InputName turned down.
  ui::ScriptedHost host("input \"/lib \"\"new\"\"\"\nanswer OK\ninput \"/lib new\"\ninput \"a \"\"b\"\"\"\n");
  EXPECT_EQ(host.InputName("Path?", "Library Path", "/lib"), "/lib new");
  EXPECT_EQ(host.InputBox("Documentation:"), "a \"b\"");
  EXPECT_EQ(host.Transcript(),
            "inputbox \"Library Path\" default \"/lib\": Path?\n"
            "input \"/lib \"\"new\"\"\"\n"
            "box \"File Name\" exclamation [OK]: The name /lib \"new\" cannot be used: the program's files cannot "
            "store a name that holds a double quote (\") or a character outside the Western European character set.  "
            "Please choose another name.\n"
            "answer OK\n"
            "inputbox \"Library Path\" default \"/lib \"\"new\"\"\": Path?\n"
            "input \"/lib new\"\n"
            "inputbox \"\" default \"\": Documentation:\n"
            "input \"a \"\"b\"\"\"\n");
}

TEST(ScriptedHost, FileAndFolderDialogs) {
  // A name without a root is taken relative to the initial folder and its backslashes are turned,
  // so sub\x.R08 becomes /home/user/res/sub/x.R08. A full name ignores that folder and loses its
  // drive, so c:\data\y.R08 becomes /data/y.R08.
  ui::ScriptedHost host(
      "file \"sub\\x.R08\"\n"
      "file \"c:\\data\\y.R08\"\n"
      "file cancel\n"
      "file \"/reports\"\n");
  ui::FileDialogRequest request;
  request.title = "Open Residue File";
  request.filter = "Residue files (*.R08)|*.R08|All files|*.*";
  // The script has no way here to pick another filter, so the result hands back the index of the
  // request.
  request.filterIndex = 2;
  request.initialFolder = "/home/user/res/";
  request.fileMustExist = true;
  ui::FileDialogResult r = host.ShowOpen(request);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.fileName, "/home/user/res/sub/x.R08");
  EXPECT_EQ(r.fileTitle, "x.R08");
  EXPECT_EQ(r.filterIndex, 2);
  EXPECT_EQ(host.ShowSave(request).fileName, "/data/y.R08");  // a full name, in host form
  EXPECT_TRUE(host.ShowOpen(request).cancelled);
  ui::FileDialogResult folder = host.ChooseFolder({"Select path", "/home"});
  EXPECT_EQ(folder.fileName, "/reports");
  // The transcript keeps the names as the script gave them, while the results hold the host form.
  // The save line also says mustexist because the same request is used for it.
  EXPECT_EQ(host.Transcript(),
            "open \"Open Residue File\" folder \"/home/user/res/\" file \"\" filter "
            "\"Residue files (*.R08)|*.R08|All files|*.*\" index 2 mustexist\n"
            "file \"sub\\x.R08\"\n"
            "save \"Open Residue File\" folder \"/home/user/res/\" file \"\" filter "
            "\"Residue files (*.R08)|*.R08|All files|*.*\" index 2 mustexist\n"
            "file \"c:\\data\\y.R08\"\n"
            "open \"Open Residue File\" folder \"/home/user/res/\" file \"\" filter "
            "\"Residue files (*.R08)|*.R08|All files|*.*\" index 2 mustexist\n"
            "file cancel\n"
            "folder \"Select path\" in \"/home\"\n"
            "file \"/reports\"\n");
}

// The programs write the names they are given into their files: a name
// those cannot store is refused where it is picked, and the dialog comes
// again until the person picks another or cancels.
TEST(ScriptedHost, ANameTheFilesCannotStoreIsRefusedAndAskedForAgain) {
  // The windows mark a name with a character the programs' text lacks.
  struct MarkingHost : ui::ScriptedHost {
    using ScriptedHost::ScriptedHost;
    ui::FileDialogResult AskFolder(const ui::FolderRequest& request) override {
      ui::FileDialogResult result = ScriptedHost::AskFolder(request);
      // The name /r?s holds no double quote, so this flag alone must cause the refusal. The first
      // name, with its quotes, goes through ShowOpen and needs no help from this override.
      result.unstorable = result.fileName == "/r?s";
      return result;
    }
  };
  // Each refusal uses up an "answer OK" before the dialog comes back for the next file line. The
  // second dialog is cancelled there, which shows that cancelling ends the asking.
  MarkingHost host(
      "file \"Ana \"\"best\"\".R08\"\nanswer OK\nfile \"Ana 'best'.R08\"\n"
      "file \"/r?s\"\nanswer OK\nfile cancel\n");
  ui::FileDialogRequest request;
  request.title = "Open";
  request.initialFolder = "/res";
  EXPECT_EQ(host.ShowOpen(request).fileName, "/res/Ana 'best'.R08");
  EXPECT_TRUE(host.ChooseFolder({"Select path", "/"}).cancelled);
  // Both refusals end in this text; only the name before it differs, and it is the full host name,
  // such as /res/Ana "best".R08, and not what was typed.
  const std::string refusal =
      " cannot be used: the program's files cannot store a name that holds a double quote (\") or a character "
      "outside the Western European character set.  Please choose another name.\n";
  EXPECT_EQ(host.Transcript(),
            "open \"Open\" folder \"/res\" file \"\" filter \"\" index 1\n"
            "file \"Ana \"\"best\"\".R08\"\n"
            "box \"File Name\" exclamation [OK]: The name /res/Ana \"best\".R08" + refusal +
            "answer OK\n"
            "open \"Open\" folder \"/res\" file \"\" filter \"\" index 1\n"
            "file \"Ana 'best'.R08\"\n"
            "folder \"Select path\" in \"/\"\n"
            "file \"/r?s\"\n"
            "box \"File Name\" exclamation [OK]: The name /r?s" + refusal +
            "answer OK\n"
            "folder \"Select path\" in \"/\"\n"
            "file cancel\n");
}

TEST(ScriptedHost, ThePrinterPrintsIntoTheTranscriptUntilItIsOff) {
  ui::ScriptedHost host("printer on");
  ui::Printer& p = host.printer();
  // Setting a font writes nothing by itself. One font line appears before the next printed text,
  // so the name and size set here share a line.
  p.SetFontName("Courier New");
  p.SetFontSize(8.25f);
  EXPECT_TRUE(p.Print("first"));
  // An empty line still prints and leaves "print: " with its trailing space.
  EXPECT_TRUE(p.Print(""));
  EXPECT_TRUE(p.NewPage());
  // The font has changed since the last text, so a second font line comes before "second".
  p.SetFontBold(true);
  EXPECT_TRUE(p.Print("second"));
  EXPECT_TRUE(p.EndDoc());
  EXPECT_EQ(host.Transcript(),
            "print: font \"Courier New\" 8.25\n"
            "print: first\n"
            "print: \n"
            "print: newpage\n"
            "print: font \"Courier New\" 8.25 bold\n"
            "print: second\n"
            "print: end\n");

  ui::ScriptedHost off("printer off");  // settings at the top apply at once
  // A printer that is off reports failure through the return value and does not throw. Both
  // attempts are still logged, so a test can see what was lost.
  EXPECT_FALSE(off.printer().Print("lost"));
  EXPECT_FALSE(off.printer().EndDoc());
  EXPECT_EQ(off.Transcript(), "print failed: lost\nprint failed: end\n");
}

TEST(ScriptedHost, StartsBeepsAndProgramErrorsAreLogged) {
  ui::ScriptedHost host("");
  // The log names the program but not its folder.
  EXPECT_TRUE(host.StartProgram("/pelq", "kavrin31").started);
  host.Beep();
  host.ProgramError("frmX.cmbA.ListIndex: invalid property value");
  EXPECT_EQ(host.Transcript(), "start kavrin31\nbeep\nerror: frmX.cmbA.ListIndex: invalid property value\n");
}

// ---------------------------------------------------------------- actions

class frmLoop : public ui::Form {
 public:
  // The handlers can be set here because the controls, though declared further down, are built
  // before the constructor body runs. They capture this, so the form has to stay where it is for
  // as long as its controls can fire.
  explicit frmLoop(ui::Host& host) : Form(host, "frmLoop") {
    cmdRun.Click = [this] {
      // The count is a member so that a test can read it after the click. A stop during the first
      // DoEvents still lets the increment run before the condition is checked again, so steps ends
      // at 1.
      for (steps = 0; steps < 5 && !stop; ++steps) {
        DoEvents();
      }
    };
    cmdStop.Click = [this] {
      if (MsgBox("Stop?", ui::vbYesNo) == ui::vbYes) stop = true;
    };
    cmdTime.Click = [this] {
      ui::DateTime t = this->host().Now();
      lblTotal.SetCaption(std::to_string(t.Year) + "-" + std::to_string(t.Month) + "-" + std::to_string(t.Day) +
                          " " + std::to_string(this->host().Timer()));
    };
  }
  ui::Label lblTotal{*this, "lblTotal"};
  ui::TextBox txtDoc{*this, "txtDoc"};
  ui::CheckBox chkA{*this, "chkA"};
  ui::Frame fraOpt{*this, "fraOpt"};
  // The option buttons belong to the frame, which must be declared before them because members are
  // built in the order of declaration.
  ui::OptionButton optA{fraOpt, "optA"};
  ui::OptionButton optB{fraOpt, "optB"};
  ui::ComboBox cmbA{*this, "cmbA"};
  ui::FlexGrid grdA{*this, "grdA"};
  ui::CommandButton cmdRun{*this, "cmdRun"};
  ui::CommandButton cmdStop{*this, "cmdStop"};
  ui::CommandButton cmdTime{*this, "cmdTime"};
  ui::Menu mnuView{*this, "mnuView"};
  // A line has nothing to read, and the expected showform output leaves it out.
  ui::Line Line1{*this, "Line1"};
  int steps = 0;
  bool stop = false;

 protected:
  // The values are chosen so that the tests can see each kind of state: a checked box, a chosen
  // option, a selected item, a checked menu and a hidden button. Several tests compare them
  // literally, so a change here changes expected transcripts.
  void Design() override {
    SetCaption("Loop");
    lblTotal.SetCaption("Total: 3");
    txtDoc.SetMultiLine(true);
    txtDoc.SetText("a\r\nb");
    chkA.SetCaption("Check");
    chkA.SetValue(ui::vbChecked);
    optA.SetCaption("One");
    optB.SetCaption("Two");
    optB.SetValue(true);
    cmbA.AddItem("x");
    cmbA.AddItem("y");
    // List indexes start at 0, so this selects "y".
    cmbA.SetListIndex(1);
    // The grid is written one row a line with tabs between cells, so row 0 comes out as an empty
    // cell, a tab and "Head".
    grdA.SetTextMatrix(0, 1, "Head");
    grdA.SetTextMatrix(1, 0, "1");
    grdA.SetTextMatrix(1, 1, "v");
    cmdRun.SetCaption("&Run");
    cmdStop.SetCaption("&Stop");
    cmdTime.SetCaption("&Time");
    // Tests that click this button must first make it visible, since a click on a hidden control
    // fails the script.
    cmdTime.SetVisible(false);
    mnuView.SetCaption("&View");
    mnuView.SetChecked(true);
  }
};

TEST(ScriptedHost, DuringActionsRunAtTheNextDoEvents) {
  // The click on cmdRun enters its loop, and the first DoEvents there takes the during line. That
  // click opens the box, which takes "answer Yes" and sets stop, so the loop ends after one pass
  // of a possible five.
  ui::ScriptedHost host(
      "click frmLoop.cmdRun\n"
      "during click frmLoop.cmdStop\n"
      "answer Yes\n");
  frmLoop form(host);
  form.Show();
  host.Play();
  EXPECT_TRUE(form.stop);
  EXPECT_EQ(form.steps, 1);
  EXPECT_EQ(host.Transcript(), "box \"\" none [Yes]/No: Stop?\nanswer Yes\n");
}

// A handler that waits for its answer button takes one script line a pass,
// `during` or plain, and fails at the end of the script instead of waiting
// for ever.
TEST(ScriptedHost, AWaitForAnEventTakesTheNextLine) {
  ui::ScriptedHost host(
      "click frmLoop.cmdTime\n"
      "click frmLoop.cmdRun\n"
      "during click frmLoop.cmdStop\n"
      "answer Yes\n");
  frmLoop form(host);
  form.Show();
  form.cmdTime.SetVisible(true);
  // This replaces the handler from the constructor. Each WaitForEvent runs the next script line,
  // here the click on cmdRun, from within the click on cmdTime.
  form.cmdTime.Click = [&] {
    while (!form.stop) host.WaitForEvent();
  };
  host.Play();
  EXPECT_TRUE(form.stop);
  EXPECT_EQ(form.steps, 1);  // the plain click ran inside the wait; its own DoEvents took the during line
  EXPECT_EQ(host.Transcript(), "box \"\" none [Yes]/No: Stop?\nanswer Yes\n");

  // Nothing is left after the click, so the wait inside the handler throws, and the failure comes
  // out through Play.
  ui::ScriptedHost ending("click frmLoop.cmdTime\n");
  frmLoop waiting(ending);
  waiting.Show();
  waiting.cmdTime.SetVisible(true);
  waiting.cmdTime.Click = [&] {
    while (!waiting.stop) ending.WaitForEvent();
  };
  EXPECT_THROW(ending.Play(), ui::ScriptFailure);
}

TEST(ScriptedHost, TheClockStandsStillUntilTheScriptSetsIt) {
  // The show line comes first on purpose: settings at the top of a script apply as soon as the
  // host is made, and the clock would then already be changed before the first checks.
  ui::ScriptedHost host(
      "show frmLoop.lblTotal\n"
      "clock \"2010-06-07 08:09:10\"\n"
      "wait\n");
  frmLoop form(host);
  form.Show();
  EXPECT_EQ(host.Now(), (ui::DateTime{2001, 2, 3, 4, 5, 6}));
  // Timer counts the seconds since midnight, here 14400 + 300 + 6 = 14706.
  EXPECT_EQ(host.Timer(), 4 * 3600 + 5 * 60 + 6);
  host.Play();
  EXPECT_EQ(host.Now(), (ui::DateTime{2010, 6, 7, 8, 9, 10}));
}

TEST(ScriptedHost, ShowAndShowFormWriteWhatThePersonSees) {
  ui::ScriptedHost host(
      "show frmLoop.txtDoc\n"
      "show frmLoop.cmdTime\n"
      "showform frmLoop\n");
  frmLoop form(host);
  form.Show();
  form.cmdStop.SetEnabled(false);
  host.Play();
  // A direct show writes the hidden cmdTime and marks it, while showform leaves it out. In lists
  // the selected item has ">" in place of "|", and the chosen option has (*). The options are
  // indented like their frame, not below it.
  EXPECT_EQ(host.Transcript(),
            "frmLoop.txtDoc:\n"
            "  | a\n"
            "  | b\n"
            "frmLoop.cmdTime: &Time (hidden)\n"
            "form frmLoop \"Loop\"\n"
            "  lblTotal: Total: 3\n"
            "  txtDoc:\n"
            "    | a\n"
            "    | b\n"
            "  chkA: [x] Check\n"
            "  fraOpt:\n"
            "  optA: ( ) One\n"
            "  optB: (*) Two\n"
            "  cmbA: y\n"
            "    | x\n"
            "    > y\n"
            "  grdA: current 1,1\n"
            "    | \tHead\n"
            "    | 1\tv\n"
            "  cmdRun: &Run\n"
            "  cmdStop: &Stop (disabled)\n"
            "  mnuView: &View (checked)\n");
}

TEST(ScriptedHost, TheRightButtonHeldDownAndLetGo) {
  // The label is shown between press and release to prove that they are separate steps: "held 2"
  // must be visible before "let go 2" replaces it. The cell line makes 1,1 the current cell, so
  // that the later press on 0,1 could be seen to move it.
  ui::ScriptedHost host(
      "rightpress frmLoop.chkA\n"
      "show frmLoop.lblTotal\n"
      "rightrelease frmLoop.chkA\n"
      "show frmLoop.lblTotal\n"
      "cell frmLoop.grdA 1 1\n"
      "rightpress frmLoop.grdA 0 1\n"
      "show frmLoop.lblTotal\n"
      "rightrelease frmLoop.grdA 0 1\n");
  frmLoop form(host);
  form.Show();
  std::string events;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&form.chkA, &form.grdA}) {
    c->MouseDown = [&form, &events](int16_t Button, int16_t, float, float) {
      form.lblTotal.SetCaption("held " + std::to_string(Button));
      events += "down ";
    };
    c->MouseUp = [&form, &events](int16_t Button, int16_t, float, float) {
      form.lblTotal.SetCaption("let go " + std::to_string(Button));
      events += "up ";
    };
  }
  // These two handlers catch a right button that wrongly counts as a click.
  form.grdA.Click = [&events] { events += "click "; };
  form.chkA.Click = [&events] { events += "check "; };
  host.Play();
  EXPECT_EQ(host.Transcript(),
            "frmLoop.lblTotal: held 2\nfrmLoop.lblTotal: let go 2\nfrmLoop.lblTotal: held 2\n");
  // The check box keeps its value; the grid's current cell stays.
  EXPECT_EQ(form.chkA.Value(), ui::vbChecked);
  // The first pair comes from the check box, "down up click" from the cell line, which is a left
  // click, and the last pair from the right button on the grid. "check" does not appear.
  EXPECT_EQ(events, "down up down up click down up ");
  EXPECT_EQ(form.grdA.Row(), 1);
  EXPECT_EQ(form.grdA.Col(), 1);
  EXPECT_EQ(form.lblTotal.Caption(), "let go 2");
}

TEST(ScriptedHost, ActionsOnUnknownOrUnseenControlsFail) {
  struct Case {
    const char* script;
    const char* transcript;
  };
  // One status covers more than unknown names: a hidden control, a control of the wrong kind, a
  // missing item and a cell outside the grid give it too. Only the transcript tells these cases
  // apart.
  const Case cases[] = {
      {"click frmNone.cmdRun", "unknown form frmNone\n  at script line 1: click frmNone.cmdRun\n"},
      {"click frmLoop.cmdNone", "unknown control frmLoop.cmdNone\n  at script line 1: click frmLoop.cmdNone\n"},
      {"click frmLoop.cmdTime", "frmLoop.cmdTime is not shown\n  at script line 1: click frmLoop.cmdTime\n"},
      {"type frmLoop.lblTotal \"x\"",
       "frmLoop.lblTotal cannot be typed into\n  at script line 1: type frmLoop.lblTotal \"x\"\n"},
      {"select frmLoop.cmbA \"z\"", "frmLoop.cmbA has no such item\n  at script line 1: select frmLoop.cmbA \"z\"\n"},
      {"cell frmLoop.grdA 5 0", "frmLoop.grdA has no such cell\n  at script line 1: cell frmLoop.grdA 5 0\n"},
      {"cell frmLoop.cmbA 1 1", "frmLoop.cmbA is not a grid\n  at script line 1: cell frmLoop.cmbA 1 1\n"},
  };
  for (const Case& c : cases) {
    ui::ScriptedHost host(c.script);
    frmLoop form(host);
    form.Show();
    EXPECT_EQ(FailureStatus([&] { host.Play(); }), ui::kScriptUnknownControl) << c.script;
    EXPECT_EQ(host.Transcript(), c.transcript) << c.script;
  }
  ui::ScriptedHost host("show frmLoop.lblTotal");
  // The form is built but not shown, so the host knows its name and yet refuses the action,
  // because the form has not been loaded.
  frmLoop unloaded(host);
  EXPECT_EQ(FailureStatus([&] { host.Play(); }), ui::kScriptUnknownControl);
  EXPECT_EQ(host.Transcript(), "frmLoop is not loaded\n  at script line 1: show frmLoop.lblTotal\n");
}

TEST(ScriptedHost, ActionsOnDisabledControlsAreNotedAndTheScriptGoesOn) {
  ui::ScriptedHost host(
      "click frmLoop.cmdStop\n"
      "select frmLoop.cmbA #0\n"
      "key frmLoop.txtDoc x\n");
  frmLoop form(host);
  form.Show();
  form.cmdStop.SetEnabled(false);
  host.Play();
  // Only the refused click leaves a line; the select and the key work and write nothing, so their
  // effect is checked on the controls. A disabled control does not stop the script.
  EXPECT_EQ(host.Transcript(), "disabled: click frmLoop.cmdStop\n");
  EXPECT_EQ(form.cmbA.Text(), "x");
  EXPECT_EQ(form.txtDoc.Text(), "xa\r\nb");  // text set by the program left the caret at the start
}

TEST(ScriptedHost, AnAnswerWhereTheProgramWaitsForAnActionFails) {
  ui::ScriptedHost host("answer Yes");
  frmLoop form(host);
  form.Show();
  // The failure comes from Play itself, since no handler is running, and its status is that of an
  // unexpected box, not of an unknown control.
  EXPECT_EQ(FailureStatus([&] { host.Play(); }), ui::kScriptUnexpected);
  EXPECT_EQ(host.Transcript(), "unexpected answer: no box or dialog is open\n  at script line 1: answer Yes\n");
}

}  // namespace
