// Option groups, combo and list boxes, control arrays, menus, the rich-text
// box and the file dialog control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ui/ScriptedHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

// Drives one form through program calls and a person's actions, then compares the result with two
// records: the EventLog, which the form's handlers fill in the order they run, and the host's
// transcript, where refused operations appear as error lines. The constructor wires the handlers
// and Design sets the starting values. The fixture shows the form and clears the log before each
// of its tests, so an expected log holds just what the test itself caused.
class frmControls : public ui::Form {
 public:
  frmControls(ui::Host& host, EventLog& log) : Form(host, "frmControls"), log_(log) {
    for (ui::OptionButton* o : {&optA, &optB, &optC, &optD}) {
      // The pointer is captured by value because the loop variable is gone when the handler runs;
      // the button it points to is a member of the form.
      o->Click = [this, o] { log_(o->Name() + " Click"); };
    }
    cmbType.Click = [this] { log_("cmbType Click " + cmbType.Text()); };
    cmbType.Change = [this] { log_("cmbType Change " + cmbType.Text()); };
    cmbType.DropDown = [this] { cmbType_DropDown(); };
    lstNames.Click = [this] { log_("lstNames Click " + lstNames.Text()); };
    // The wiring function also reaches elements loaded later, so txtDay(5) logs under its own
    // index. Capturing t by reference is sound because it refers to the element, not to a local.
    txtDay.SetHandlers([this](ui::TextBox& t) {
      t.Change = [this, &t] { log_("txtDay(" + std::to_string(t.Index()) + ") Change " + t.Text()); };
    });
    mnuFile.Click = [this] {
      log_("mnuFile Click");
      mnuSave.SetEnabled(fileOpen);
    };
    mnuSave.Click = [this] { log_("mnuSave Click"); };
  }

  // Declaration order matters: mnuFile must precede the menus built on it, and fraRegion the
  // controls that name it as their container.
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuSave{mnuFile, "mnuSave"};
  ui::Menu mnuBar{mnuFile, "mnuBar"};
  ui::OptionButton optA{*this, "optA"};
  ui::OptionButton optB{*this, "optB"};
  ui::Frame fraRegion{*this, "fraRegion"};
  ui::OptionButton optC{fraRegion, "optC"};
  ui::OptionButton optD{fraRegion, "optD"};
  ui::ComboBox cmbType{*this, "cmbType"};
  ui::ListBox lstNames{*this, "lstNames"};
  ui::ControlArray<ui::TextBox> txtDay{fraRegion, "txtDay", 2};
  // One container per element: nullptr puts element 0 on the form itself, and element 1 goes into
  // the frame.
  ui::ControlArray<ui::Label> lblPart{*this, "lblPart", {nullptr, &fraRegion}};
  ui::RichTextBox rtbreport{*this, "rtbreport"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};
  bool fileOpen = false;

 protected:
  void Design() override {
    mnuFile.SetCaption("&File");
    mnuSave.SetCaption("&Save");
    mnuBar.SetCaption("-");
    optA.SetValue(true);
    // Element 0 is the lowest, so this text and width are what a later Load copies into a new
    // element.
    txtDay(0).SetText("Sunday");
    txtDay(0).SetWidth(975);
    lstNames.AddItem("Ann");
    lstNames.AddItem("Bob");
  }

 private:
  // Rebuilds the list on opening, keeping the typed text (a preset list
  // with the typed text first when it is none of them).
  void cmbType_DropDown() {
    log_("cmbType DropDown");
    // The text must be saved before Clear, which empties it too. Clear and the final SetText can
    // therefore each fire a Change.
    std::string text = cmbType.Text();
    cmbType.Clear();
    // Typed "Patio" gives Patio, Lawn, Pet; typed "Pet" gives just Lawn, Pet, so no item appears
    // twice.
    if (!text.empty() && text != "Lawn" && text != "Pet") cmbType.AddItem(text);
    cmbType.AddItem("Lawn");
    cmbType.AddItem("Pet");
    cmbType.SetText(text);
  }

  EventLog& log_;
};

struct ControlsTest : ::testing::Test {
  ControlsTest() : host(""), form(host, log) {
    form.Show();
    log.Clear();
  }
  // The host and log come before the form, which keeps references to them: they are built first
  // and destroyed last.
  ui::ScriptedHost host;
  EventLog log;
  frmControls form;
};

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer) {
  EXPECT_TRUE(form.optA.Value());
  form.optC.SetValue(true);  // the frame's group: the form's keeps optA
  EXPECT_TRUE(form.optA.Value());
  form.optB.UserClick();
  EXPECT_FALSE(form.optA.Value());
  EXPECT_TRUE(form.optB.Value());
  form.optD.SetValue(true);
  EXPECT_FALSE(form.optC.Value());
  form.optD.UserClick();  // already chosen: no Click
  // A button that loses its value to another in its group logs no Click, so optA is absent and
  // optC appears once, for being chosen.
  EXPECT_EQ(log.Text(), "optC Click, optB Click, optD Click");
}

TEST_F(ControlsTest, ComboBoxListOperations) {
  ui::ComboBox& c = form.cmbType;
  c.SetSorted(true);
  c.AddItem("pear");
  c.AddItem("Apple");
  c.AddItem("fig");
  // "fig" sorts between the other two, so NewIndex reports its place, 1, and not the end of the
  // list.
  EXPECT_EQ(c.NewIndex(), 1);
  EXPECT_EQ(c.List(0) + "," + c.List(1) + "," + c.List(2), "Apple,fig,pear");
  // The number belongs to the item "pear", not to position 2: it is read back at 3 after the
  // insertion below.
  c.SetItemData(2, 42);
  c.SetListIndex(2);
  EXPECT_EQ(c.Text(), "pear");
  c.AddItem("banana", 0);  // at an index: the selection moves along
  EXPECT_EQ(c.ListIndex(), 3);
  EXPECT_EQ(c.ItemData(3), 42);
  EXPECT_EQ(c.List(9), "");  // outside the list: empty, as the platform gave it
  c.RemoveItem(0);
  EXPECT_EQ(c.ListIndex(), 2);
  c.RemoveItem(2);  // the selected item
  EXPECT_EQ(c.ListIndex(), -1);
  EXPECT_EQ(c.ListCount(), 2);

  c.SetText("typed");  // editable: any text, no item selected
  EXPECT_EQ(c.ListIndex(), -1);
  c.Clear();  // clears the typed text too
  EXPECT_EQ(c.Text(), "");
  // Selecting by index logs Click, while setting or clearing the text logs Change. Moving or
  // removing the selected item logs nothing.
  EXPECT_EQ(log.Text(), "cmbType Click pear, cmbType Change typed, cmbType Change ");

  // The list is empty after Clear, so both calls are out of range; each is refused with an error
  // line.
  c.SetListIndex(5);
  c.RemoveItem(0);
  EXPECT_EQ(host.Transcript(),
            "error: frmControls.cmbType.ListIndex: invalid property value\n"
            "error: frmControls.cmbType.RemoveItem: index outside the list\n");
}

TEST_F(ControlsTest, ADropDownListShowsOnlyItsItems) {
  ui::ScriptedHost host2("");
  EventLog log2;
  frmControls form2(host2, log2);
  form2.cmbType.SetStyle(ui::vbComboDropdownList);
  form2.cmbType.AddItem("Screen");
  form2.cmbType.AddItem("Printer");
  form2.cmbType.SetText("Printer");
  EXPECT_EQ(form2.cmbType.ListIndex(), 1);
  // In this style a text must match an item. "Disk" matches none, so the earlier choice stays.
  form2.cmbType.SetText("Disk");
  EXPECT_EQ(form2.cmbType.Text(), "Printer");
  EXPECT_EQ(host2.Transcript(), "error: frmControls.cmbType.Text: no list item reads \"Disk\"\n");
}

TEST_F(ControlsTest, SelectingAComboItemOpensTheListFirst) {
  form.cmbType.UserType("Patio");
  log.Clear();
  EXPECT_EQ(form.cmbType.UserSelect(std::string_view("Pet")), ui::UserResult::Done);
  EXPECT_EQ(form.cmbType.Text(), "Pet");
  EXPECT_EQ(form.cmbType.List(0), "Patio");  // the drop-down kept the typed text first
  // The two Changes come from the drop-down handler's Clear and SetText; the Click follows once
  // "Pet" is picked from the rebuilt list.
  EXPECT_EQ(log.Text(), "cmbType DropDown, cmbType Change , cmbType Change Patio, cmbType Click Pet");
  EXPECT_EQ(form.cmbType.UserSelect(std::string_view("Tree")), ui::UserResult::NotFound);
  EXPECT_EQ(form.lstNames.UserSelect(1), ui::UserResult::Done);
  EXPECT_EQ(form.lstNames.UserSelect(2), ui::UserResult::NotFound);
  EXPECT_EQ(form.lstNames.Text(), "Bob");
}

TEST_F(ControlsTest, ControlArrayElementsLoadedAtRunTimeGoWithTheForm) {
  ui::ControlArray<ui::TextBox>& days = form.txtDay;
  EXPECT_EQ(days.Count(), 2);
  // Indexes may leave gaps: only 0, 1 and 5 exist now, so UBound is 5 although there are three
  // elements.
  days.Load(5);
  EXPECT_EQ(days.UBound(), 5);
  ui::TextBox& added = days(5);
  EXPECT_EQ(added.Text(), "Sunday");  // a copy of the lowest element
  EXPECT_EQ(added.Width(), 975);
  EXPECT_FALSE(added.Visible());
  EXPECT_EQ(added.Container(), &form.fraRegion);
  EXPECT_EQ(form.FindControl("txtDay", 5), &added);
  added.SetText("Friday");  // handlers wired with their own index
  days(0).SetText("Monday");
  EXPECT_EQ(log.Text(), "txtDay(5) Change Friday, txtDay(0) Change Monday");

  days.Unload(0);  // placed at design time
  days(3).SetText("x");  // no such element: refused, nothing crashes
  EXPECT_EQ(host.Transcript(),
            "error: frmControls.txtDay(0): cannot unload a control placed at design time\n"
            "error: frmControls.txtDay(3): control array element does not exist\n");

  // Unloading removes element 5, so the reference added must not be used from here on. The next
  // Show brings back the design values: "Sunday" replaces "Monday".
  form.Unload();
  EXPECT_FALSE(days.Exists(5));
  EXPECT_EQ(form.FindControl("txtDay", 5), nullptr);
  form.Show();
  EXPECT_EQ(days.Count(), 2);
  EXPECT_EQ(days(0).Text(), "Sunday");
  days.Load(2);
  days.Unload(2);
  EXPECT_FALSE(days.Exists(2));
}

TEST_F(ControlsTest, ControlArrayElementsMayStandInDifferentContainers) {
  EXPECT_EQ(form.lblPart(0).Container(), nullptr);
  EXPECT_EQ(form.lblPart(1).Container(), &form.fraRegion);
  EXPECT_EQ(form.FindControl("lblPart", 1), &form.lblPart(1));
  // Hiding the frame also hides what stands in it, so element 1 is no longer shown while element 0
  // on the form is.
  form.fraRegion.SetVisible(false);
  EXPECT_TRUE(form.lblPart(0).IsShown());
  EXPECT_FALSE(form.lblPart(1).IsShown());
}

TEST_F(ControlsTest, MenuTitlesRunTheirClickBeforeTheItem) {
  EXPECT_EQ(form.mnuSave.UserClick(), ui::UserResult::Refused);  // the title disabled it
  form.fileOpen = true;
  EXPECT_EQ(form.mnuSave.UserClick(), ui::UserResult::Done);
  EXPECT_EQ(form.mnuBar.UserClick(), ui::UserResult::Refused);  // a separator
  form.mnuFile.SetVisible(false);
  EXPECT_EQ(form.mnuSave.UserClick(), ui::UserResult::Refused);
  // The title's Click runs even when the item is then refused, as for mnuSave at first and for the
  // separator. With the title hidden, not even that runs, so the fourth click leaves no entry.
  EXPECT_EQ(log.Text(), "mnuFile Click, mnuFile Click, mnuSave Click, mnuFile Click");
}

TEST_F(ControlsTest, RichTextBoxLoadsAFileAsPlainText) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "ui-rtb-test";
  std::filesystem::create_directories(dir);
  // Binary mode keeps the CR LF pairs as written, and the temporary stream closes at the end of
  // the statement, so the file is complete before it is loaded.
  std::ofstream(dir / "Report.txt", std::ios::binary) << "line 1\r\nline \xE9\r\n";
  std::ofstream(dir / "help.rtf", std::ios::binary)
      << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Caf\\'e9 \\b bold\\b0\\par next \\{x\\}}";

  EXPECT_TRUE(form.rtbreport.LoadFile((dir / "report.TXT").string()).ok());  // case-insensitive
  EXPECT_EQ(form.rtbreport.Text(), "line 1\r\nline \xE9\r\n");
  EXPECT_TRUE(form.rtbreport.LoadFile((dir / "help.rtf").string()).ok());
  // The font table and formatting words leave no text; \'e9 becomes the byte E9, \par a CR LF, and
  // \{ a plain brace.
  EXPECT_EQ(form.rtbreport.Text(), "Caf\xE9 bold\r\nnext {x}");
  // A failed load reports its kind and leaves the box's previous text in place.
  files::Status missing = form.rtbreport.LoadFile((dir / "none.txt").string());
  EXPECT_EQ(missing.kind(), files::ErrorKind::kNotFound);
  EXPECT_EQ(form.rtbreport.Text(), "Caf\xE9 bold\r\nnext {x}");
  std::filesystem::remove_all(dir);
}

TEST(CommonDialogControl, KeepsItsPropertiesAndReportsCancel) {
  // The script holds one answer for each ShowSave below, used in order: a file name, then a
  // cancel.
  ui::ScriptedHost host(
      "file \"a.TXT\"\n"
      "file cancel\n");
  EventLog log;
  frmControls form(host, log);
  ui::CommonDialog& d = form.CommonDialog1;
  d.SetDialogTitle("Save listing");
  d.SetFilter("Report files (*.TXT)|*.TXT");
  d.SetInitDir("/work/reports/");
  d.SetFlags(ui::cdlOFNOverwritePrompt);
  ASSERT_TRUE(d.ShowSave());
  EXPECT_EQ(d.FileName(), "/work/reports/a.TXT");  // a bare name is in the dialog's folder
  EXPECT_EQ(d.FileTitle(), "a.TXT");
  // Cancelling returns false and keeps the earlier FileName, which the second dialog was also
  // offered, as the transcript shows.
  EXPECT_FALSE(d.ShowSave());  // the title stays set: the dialog shows it again
  EXPECT_EQ(d.FileName(), "/work/reports/a.TXT");
  EXPECT_EQ(host.Transcript(),
            "save \"Save listing\" folder \"/work/reports/\" file \"\" filter \"Report files (*.TXT)|*.TXT\" "
            "index 1 overwriteprompt\n"
            "file \"a.TXT\"\n"
            "save \"Save listing\" folder \"/work/reports/\" file \"/work/reports/a.TXT\" filter "
            "\"Report files (*.TXT)|*.TXT\" index 1 overwriteprompt\n"
            "file cancel\n");
}

}  // namespace
