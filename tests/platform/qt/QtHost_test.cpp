// The Qt host's smoke test: a form with one control of each kind shown
// offscreen, its widgets, the model's changes showing on them, and the
// person's clicks, keys, menus, boxes and close box reaching the model.
#include "platform/qt/QtHost.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/ControlWidgets.h"
#include "platform/qt/GridView.h"
#include "platform/qt/TextFit.h"
#include "platform/ui/Ui.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using qt_test::Click;
using qt_test::Key;
using qt_test::WhenModal;
using ui_test::EventLog;

class frmAsk : public ui::Form {
 public:
  frmAsk(ui::Host& host, EventLog& log) : Form(host, "frmAsk"), log_(log) {
    cmdOK.Click = [this] {
      log_("ask cmdOK Click");
      Hide();
    };
    cmdPrint.Click = [this] {
      log_("ask cmdPrint Click");
      this->host().printer().Print("Residue file listing");
      this->host().printer().EndDoc();
    };
  }
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdPrint{*this, "cmdPrint"};

 protected:
  void Design() override {
    SetCaption("Ask");
    SetBorderStyle(ui::vbFixedDouble);
    cmdOK.SetCaption("OK");
    cmdOK.Move(120, 120, 1215, 375);
    cmdPrint.SetCaption("Print");
    cmdPrint.Move(1440, 120, 1215, 375);
  }
  void Form_Load() override { log_("ask Load"); }

 private:
  EventLog& log_;
};

class frmSmoke : public ui::Form {
 public:
  frmSmoke(ui::Host& host, EventLog& log, frmAsk& ask) : Form(host, "frmSmoke"), log_(log), ask_(ask) {
    lblName.Click = [this] { log_("lblName Click"); };
    txtName.GotFocus = [this] { log_("txtName GotFocus"); };
    txtName.LostFocus = [this] { log_("txtName LostFocus"); };
    txtName.Change = [this] { log_("txtName Change " + txtName.Text()); };
    txtName.KeyPress = [this](int16_t& KeyAscii) {
      if (KeyAscii >= '0' && KeyAscii <= '9') KeyAscii = 0;  // no digits in a name
    };
    cmdGreet.GotFocus = [this] { log_("cmdGreet GotFocus"); };
    cmdGreet.Click = [this] {
      log_("cmdGreet Click");
      if (!greetAsks) return;
      ui::MsgBoxResult answer = MsgBox("Hello " + txtName.Text() + "!\r\nGreet again?",
                                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Greeting");
      log_(answer == ui::vbYes ? "answer Yes" : "answer No");
    };
    cmdOff.Click = [this] { log_("cmdOff Click"); };
    cmdRun.Click = [this] {
      log_("cmdRun Click");
      // A long run that lets the person's Stop through.
      for (int i = 0; i < 1000 && !stopped; ++i) DoEvents();
      log_(stopped ? "run stopped" : "run finished");
    };
    cmdStop.Click = [this] {
      log_("cmdStop Click");
      stopped = true;
    };
    chkLoud.Click = [this] { log_("chkLoud Click " + std::to_string(chkLoud.Value())); };
    optLarge.Click = [this] { log_("optLarge Click"); };
    cboFruit.Click = [this] { log_("cboFruit Click " + cboFruit.Text()); };
    cboFruit.DropDown = [this] {
      log_("cboFruit DropDown");
      if (cboFruit.ListCount() == 2) cboFruit.AddItem("Plum");  // filled as it opens
    };
    lstDays.Click = [this] { log_("lstDays Click " + lstDays.Text()); };
    grdCells.EnterCell = [this] {
      log_("grdCells EnterCell " + std::to_string(grdCells.Row()) + "," + std::to_string(grdCells.Col()));
    };
    grdCells.Click = [this] { log_("grdCells Click"); };
    mnuFile.Click = [this] {
      log_("mnuFile Click");
      mnuExit.SetEnabled(!mnuExit.Enabled());  // a title sets up its items as it opens
    };
    mnuOpen.Click = [this] {
      log_("mnuOpen Click");
      ask_.Show(ui::vbModal);
      log_("after modal");
    };
    mnuExit.Click = [this] { log_("mnuExit Click"); };
  }

  ui::Label lblName{*this, "lblName"};
  ui::TextBox txtName{*this, "txtName"};
  ui::CommandButton cmdGreet{*this, "cmdGreet"};
  ui::CommandButton cmdOff{*this, "cmdOff"};
  ui::CommandButton cmdRun{*this, "cmdRun"};
  ui::CommandButton cmdStop{*this, "cmdStop"};
  ui::CheckBox chkLoud{*this, "chkLoud"};
  ui::Frame fraSize{*this, "fraSize"};
  ui::OptionButton optSmall{fraSize, "optSmall"};
  ui::OptionButton optLarge{fraSize, "optLarge"};
  ui::ComboBox cboFruit{*this, "cboFruit"};
  ui::ListBox lstDays{*this, "lstDays"};
  ui::Line linRule{*this, "linRule"};
  ui::Shape shpBox{*this, "shpBox"};
  ui::FlexGrid grdCells{*this, "grdCells"};
  ui::RichTextBox rtbNotes{*this, "rtbNotes"};
  ui::CommonDialog dlgFile{*this, "dlgFile"};
  ui::ControlArray<ui::Label> lblCell{*this, "lblCell", 2};
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  ui::Menu mnuSep{mnuFile, "mnuSep"};
  ui::Menu mnuExit{mnuFile, "mnuExit"};

  bool greetAsks = false;
  bool cancelClose = false;
  bool stopped = false;

 protected:
  void Design() override {
    SetCaption("Smoke test");
    Move(0, 0, 9000, 7200);
    lblName.SetCaption("&Name:");
    lblName.Move(120, 120, 1095, 255);
    txtName.Move(1320, 90, 2400, 315);
    txtName.SetText("Ann");
    cmdGreet.SetCaption("&Greet");
    cmdGreet.SetDefault(true);
    cmdGreet.Move(3840, 90, 1215, 375);
    cmdOff.SetCaption("Off");
    cmdOff.SetEnabled(false);
    cmdOff.Move(5160, 90, 1215, 375);
    cmdRun.SetCaption("Run");
    cmdRun.Move(6480, 90, 1215, 375);
    cmdStop.SetCaption("Stop");
    cmdStop.Move(7680, 90, 1215, 375);
    chkLoud.SetCaption("Loud");
    chkLoud.Move(120, 600, 1500, 255);
    fraSize.SetCaption("Size");
    fraSize.Move(120, 960, 2400, 1000);
    optSmall.SetCaption("Small");
    optSmall.Move(120, 240, 1000, 255);
    optSmall.SetValue(true);
    optLarge.SetCaption("Large");
    optLarge.Move(120, 600, 1000, 255);
    cboFruit.SetStyle(ui::vbComboDropdownList);
    cboFruit.AddItem("Apple");
    cboFruit.AddItem("Pear");
    cboFruit.Move(2640, 960, 1800, 315);
    lstDays.AddItem("Mon");
    lstDays.AddItem("Tue");
    lstDays.AddItem("Wed");
    lstDays.Move(4560, 960, 1200, 1000);
    linRule.SetX1(120);
    linRule.SetY1(2100);
    linRule.SetX2(5700);
    linRule.SetY2(2100);
    shpBox.Move(6000, 960, 900, 900);
    shpBox.SetShapeKind(3);
    shpBox.SetFillStyle(0);
    shpBox.SetFillColor(ui::vbYellow);
    grdCells.Move(120, 2280, 4800, 2000);
    grdCells.SetRows(30);
    grdCells.SetCols(4);
    grdCells.SetColWidth(0, 600);
    grdCells.SetTextMatrix(0, 1, "Food");
    grdCells.SetTextMatrix(1, 1, "12.5");
    rtbNotes.Move(5040, 2280, 2400, 2000);
    rtbNotes.SetText("line 1\r\nline 2");
    lblCell(0).SetCaption("cell 0");
    lblCell(0).Move(120, 4440, 1000, 255);
    lblCell(1).SetCaption("cell 1");
    lblCell(1).Move(1200, 4440, 1000, 255);
    mnuFile.SetCaption("&File");
    mnuOpen.SetCaption("&Open...");
    mnuSep.SetCaption("-");
    mnuExit.SetCaption("E&xit");
  }
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override {
    log_("QueryUnload " + std::to_string(UnloadMode));
    if (cancelClose) Cancel = 1;
  }

 private:
  EventLog& log_;
  frmAsk& ask_;
};

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    log.Clear();
  }

  template <typename T>
  T* Widget(const char* name) const {
    QWidget* window = host.WindowOf(form);
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }
  QWidget* Client() const { return static_cast<QMainWindow*>(host.WindowOf(form))->centralWidget(); }

  qtui::QtHost host;
  EventLog log;
  frmAsk ask{host, log};
  frmSmoke form{host, log, ask};
};

TEST_F(QtHostTest, EachControlIsItsWidgetNamedAndPlacedAsTheModelSays) {
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Smoke test");
  EXPECT_NE(qobject_cast<QMainWindow*>(window), nullptr);  // it has menus
  // 9000 x 7200 twips less caption and borders (592 x 453), widened to keep
  // 4 pixels clear beside cmdStop, which ends at 593.
  EXPECT_EQ(window->size(), QSize(597, 453));

  auto* label = Widget<QLabel>("lblName");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Name:");
  EXPECT_EQ(label->accessibleName(), "lblName");
  EXPECT_EQ(label->geometry(), QRect(8, 8, 73, 17));
  auto* text = Widget<QLineEdit>("txtName");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Ann");
  auto* greet = Widget<QPushButton>("cmdGreet");
  ASSERT_NE(greet, nullptr);
  EXPECT_EQ(greet->text(), "&Greet");
  EXPECT_TRUE(greet->isDefault());
  EXPECT_FALSE(Widget<QPushButton>("cmdOff")->isEnabled());
  EXPECT_EQ(Widget<QCheckBox>("chkLoud")->checkState(), Qt::Unchecked);
  auto* frame = Widget<QGroupBox>("fraSize");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Size");
  auto* small = Widget<QRadioButton>("optSmall");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->parentWidget(), frame);  // placed in its container
  EXPECT_EQ(small->geometry().topLeft(), QPoint(8, 16));
  EXPECT_TRUE(small->isChecked());
  auto* combo = Widget<QComboBox>("cboFruit");
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentIndex(), -1);
  // Its drop-down list shows the items in the control's own font.
  EXPECT_EQ(combo->view()->font(), combo->font());
  form.cboFruit.SetFontSize(12);
  EXPECT_DOUBLE_EQ(combo->view()->font().pointSizeF(), 12);
  EXPECT_EQ(Widget<QListWidget>("lstDays")->count(), 3);
  ASSERT_NE(Widget<QWidget>("linRule"), nullptr);
  ASSERT_NE(Widget<QWidget>("shpBox"), nullptr);
  auto* grid = Widget<qtui::GridView>("grdCells");
  ASSERT_NE(grid, nullptr);
  // Column 0 is 600 twips, the others and the rows the grid's defaults.
  EXPECT_EQ(grid->CellRect(1, 1), QRect(40, 16, 64, 16));
  EXPECT_EQ(Widget<QPlainTextEdit>("rtbNotes")->toPlainText(), "line 1\nline 2");
  EXPECT_EQ(Widget<QWidget>("dlgFile"), nullptr);  // the dialog control shows nothing
  EXPECT_EQ(Widget<QLabel>("lblCell(1)")->text(), "cell 1");
  QAction* exit = host.ActionOf(form.mnuExit);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "E&xit");
  ASSERT_NE(host.ActionOf(form.mnuSep), nullptr);
  EXPECT_TRUE(host.ActionOf(form.mnuSep)->isSeparator());

  QCoreApplication::processEvents();  // the scroll bars settle as on a screen
  QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromUtf8(TEST_BINARY_DIR "/tests/platform/qt/platform_qt_smoke.png")));
  QImage client = Client()->grab().toImage();
  EXPECT_EQ(client.pixelColor(430, 94), QColor(255, 255, 0));  // the middle of the yellow circle
  EXPECT_EQ(client.pixelColor(200, 140), QColor(Qt::black));  // on the line
}

TEST_F(QtHostTest, ChangesOfTheModelShowOnTheWidgets) {
  form.SetCaption("Renamed");
  form.txtName.SetText("Bea");
  form.lblName.SetCaption("Who:");
  form.cmdGreet.SetEnabled(false);
  form.chkLoud.SetVisible(false);
  form.optLarge.SetValue(true);
  form.cboFruit.SetListIndex(1);
  form.lstDays.AddItem("Thu");
  form.lstDays.SetListIndex(3);
  form.rtbNotes.SetText("one\r\ntwo\r\nthree");
  form.grdCells.SetTopRow(5);
  form.mnuExit.SetChecked(true);
  form.mnuOpen.SetVisible(false);
  form.fraSize.SetCaption("Dimension");

  EXPECT_EQ(host.WindowOf(form)->windowTitle(), "Renamed");
  EXPECT_EQ(Widget<QLineEdit>("txtName")->text(), "Bea");
  EXPECT_EQ(Widget<QLabel>("lblName")->text(), "Who:");
  EXPECT_FALSE(Widget<QPushButton>("cmdGreet")->isEnabled());
  EXPECT_FALSE(Widget<QCheckBox>("chkLoud")->isVisible());
  EXPECT_TRUE(Widget<QRadioButton>("optLarge")->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>("optSmall")->isChecked());  // the model cleared its group
  EXPECT_EQ(Widget<QComboBox>("cboFruit")->currentText(), "Pear");
  EXPECT_EQ(Widget<QListWidget>("lstDays")->count(), 4);
  EXPECT_EQ(Widget<QListWidget>("lstDays")->currentRow(), 3);
  EXPECT_EQ(Widget<QPlainTextEdit>("rtbNotes")->toPlainText(), "one\ntwo\nthree");
  EXPECT_EQ(Widget<qtui::GridView>("grdCells")->verticalScrollBar()->value(), 5);
  EXPECT_TRUE(host.ActionOf(form.mnuExit)->isChecked());
  EXPECT_FALSE(host.ActionOf(form.mnuOpen)->isVisible());
  EXPECT_EQ(Widget<QGroupBox>("fraSize")->title(), "Dimension");

  // A run-time element of a control array gets its widget, hidden as the
  // model loads it, and loses it again.
  form.lblCell.Load(2);
  auto* added = Widget<QLabel>("lblCell(2)");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->text(), "cell 0");
  EXPECT_FALSE(added->isVisible());
  form.lblCell(2).SetVisible(true);
  EXPECT_TRUE(added->isVisible());
  form.lblCell.Unload(2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Widget<QLabel>("lblCell(2)"), nullptr);
}

TEST_F(QtHostTest, ClicksOnWidgetsRunTheModelsEvents) {
  form.txtName.SetFocus();
  log.Clear();
  Click(Widget<QPushButton>("cmdGreet"));
  EXPECT_EQ(log.Text(), "txtName LostFocus, cmdGreet GotFocus, cmdGreet Click");
  EXPECT_TRUE(form.cmdGreet.HasFocus());
  EXPECT_EQ(host.WindowOf(form)->focusWidget(), Widget<QPushButton>("cmdGreet"));  // Qt's focus follows

  log.Clear();
  Click(Widget<QCheckBox>("chkLoud"));
  Click(Widget<QRadioButton>("optLarge"));
  Click(Widget<QRadioButton>("optLarge"));  // chosen already: no Click
  Click(Widget<QPushButton>("cmdOff"));     // disabled: nothing
  Click(Widget<QLabel>("lblName"));
  EXPECT_EQ(log.Text(), "chkLoud Click 1, optLarge Click, lblName Click");
  EXPECT_EQ(Widget<QCheckBox>("chkLoud")->checkState(), Qt::Checked);
  EXPECT_TRUE(Widget<QRadioButton>("optLarge")->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>("optSmall")->isChecked());

  log.Clear();
  auto* days = Widget<QListWidget>("lstDays");
  Click(days->viewport(), days->visualItemRect(days->item(1)).center());
  EXPECT_EQ(form.lstDays.ListIndex(), 1);
  EXPECT_EQ(days->currentRow(), 1);
  // The person picks from the combo box's open list.
  auto* fruit = Widget<QComboBox>("cboFruit");
  Q_EMIT fruit->activated(1);
  EXPECT_EQ(form.cboFruit.Text(), "Pear");
  EXPECT_EQ(fruit->currentIndex(), 1);
  EXPECT_EQ(log.Text(), "lstDays Click Tue, cboFruit Click Pear");

  // The list opens after the program's DropDown, which may fill it.
  log.Clear();
  fruit->showPopup();
  EXPECT_EQ(fruit->count(), 3);
  EXPECT_TRUE(fruit->view()->isVisible());
  fruit->hidePopup();
  // A caption's access key clicks its button.
  QShortcutEvent accessKey(QKeySequence(QStringLiteral("Alt+G")), 0);
  QApplication::sendEvent(Widget<QPushButton>("cmdGreet"), &accessKey);
  EXPECT_EQ(log.Text(), "cboFruit DropDown, cmdGreet GotFocus, cmdGreet Click");
}

TEST_F(QtHostTest, DoEventsLetsTheNextClickRunWhileAHandlerWorks) {
  QWidget* stop = Widget<QPushButton>("cmdStop");
  QPoint at = stop->rect().center();
  QCoreApplication::postEvent(stop, new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), QPointF(stop->mapToGlobal(at)),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(stop, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), QPointF(stop->mapToGlobal(at)),
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  form.cmdRun.SetFocus();
  log.Clear();
  form.cmdRun.UserClick();
  EXPECT_EQ(log.Text(), "cmdRun Click, cmdStop Click, run stopped");
}

TEST_F(QtHostTest, KeysTypedIntoATextBoxGoThroughTheModel) {
  auto* text = Widget<QLineEdit>("txtName");
  form.txtName.SetFocus();
  form.txtName.SetSelStart(3);
  log.Clear();
  qt_test::Type(text, "b1");  // the KeyPress handler swallows the digit
  EXPECT_EQ(form.txtName.Text(), "Annb");
  EXPECT_EQ(text->text(), "Annb");
  Key(text, Qt::Key_Backspace, "\b");
  EXPECT_EQ(form.txtName.Text(), "Ann");
  EXPECT_EQ(log.Text(), "txtName Change Annb, txtName Change Ann");

  // A selection the person makes on the widget is the model's.
  text->setSelection(0, 2);
  EXPECT_EQ(form.txtName.SelStart(), 0);
  EXPECT_EQ(form.txtName.SelLength(), 2);
  qt_test::Type(text, "J");
  EXPECT_EQ(form.txtName.Text(), "Jn");
  EXPECT_EQ(text->text(), "Jn");
  EXPECT_EQ(text->cursorPosition(), 1);

  // Enter clicks the Default button, with no focus move.
  log.Clear();
  Key(text, Qt::Key_Return, "\r");
  EXPECT_EQ(log.Text(), "cmdGreet Click");
  EXPECT_TRUE(form.txtName.HasFocus());

  // Locked: keys still run their events, the text stays.
  form.txtName.SetLocked(true);
  qt_test::Type(text, "x");
  EXPECT_EQ(form.txtName.Text(), "Jn");
  EXPECT_TRUE(text->isReadOnly());
}

// The program's text is single-byte Western European: a character outside
// it is refused where it comes in, typed, pasted or composed, and the box
// keeps the text it had.
TEST_F(QtHostTest, ACharacterTheProgramsTextLacksIsRefusedWhereItComesIn) {
  auto* text = Widget<QLineEdit>("txtName");
  form.txtName.SetFocus();
  form.txtName.SetSelStart(3);
  int refusals = 0;
  auto expectRefusal = [&] {
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), "Character not available");
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      ++refusals;
      box->button(QMessageBox::Ok)->click();
    });
  };
  expectRefusal();
  Key(text, Qt::Key_unknown, QString::fromUtf8("\u0105"));  // a-ogonek, typed
  expectRefusal();
  QGuiApplication::clipboard()->setText(QString::fromUtf8("Zo\u0107"));
  Key(text, Qt::Key_V, "\x16", Qt::ControlModifier);
  expectRefusal();
  text->insert(QString::fromUtf8("\u0142"));  // as the widget's own menu or an input method inserts
  Q_EMIT text->textEdited(text->text());
  EXPECT_EQ(refusals, 3);
  EXPECT_EQ(form.txtName.Text(), "Ann");
  EXPECT_EQ(text->text(), "Ann");
  // A letter of the code page is typed as any other.
  qt_test::Type(text, QString::fromUtf8("\u00e9"));
  EXPECT_EQ(form.txtName.Text(), "Ann\xe9");
}

// A click on what takes no focus (the window's background, a frame, a
// label, a line) leaves it where it was: the next keys reach the same box,
// and a click into the box again keeps it there.
TEST_F(QtHostTest, AClickOnTheBackgroundOrAControlWithoutFocusLeavesTheFocusInTheBox) {
  auto* text = Widget<QLineEdit>("txtName");
  QWidget* window = host.WindowOf(form);
  auto* scroll = qobject_cast<QScrollArea*>(Client());
  ASSERT_NE(scroll, nullptr);
  QWidget* background = scroll->widget();
  form.txtName.SetFocus();
  form.txtName.SetSelStart(3);
  const std::vector<std::pair<const char*, std::function<void()>>> clicks = {
      {"the background", [&] { Click(background, QPoint(background->width() - 5, background->height() - 5)); }},
      {"a frame", [&] { Click(Widget<QGroupBox>("fraSize"), QPoint(60, 55)); }},
      {"a label", [&] { Click(Widget<QLabel>("lblCell(0)")); }},
      {"a line", [&] { Click(background, Widget<QWidget>("linRule")->geometry().center()); }},
      {"the box again", [&] { Click(text, QPoint(text->width() - 3, text->height() / 2)); }},
  };
  QString typed = "Ann";
  for (const auto& [what, click] : clicks) {
    SCOPED_TRACE(what);
    click();
    EXPECT_TRUE(form.txtName.HasFocus());
    ASSERT_EQ(window->focusWidget(), text);
    qt_test::Type(window->focusWidget(), "x");
    typed += "x";
    EXPECT_EQ(form.txtName.Text(), typed.toStdString());
    EXPECT_EQ(text->text(), typed);
  }
  // Tab still moves it on.
  Key(window->focusWidget(), Qt::Key_Tab, "\t");
  EXPECT_TRUE(form.cmdGreet.HasFocus());
  EXPECT_EQ(window->focusWidget(), Widget<QPushButton>("cmdGreet"));
}

TEST_F(QtHostTest, EditKeysAndLineMovesWorkAsInThePlatformsTextBoxes) {
  auto* text = Widget<QLineEdit>("txtName");
  form.txtName.SetMaxLength(6);
  form.txtName.SetFocus();
  Key(text, Qt::Key_A, "\x01", Qt::ControlModifier);
  EXPECT_EQ(form.txtName.SelLength(), 3);
  Key(text, Qt::Key_C, "\x03", Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ann");
  form.txtName.SetSelStart(1);
  log.Clear();
  Key(text, Qt::Key_V, "\x16", Qt::ControlModifier);  // room for three of the six characters
  EXPECT_EQ(form.txtName.Text(), "AAnnnn");
  EXPECT_EQ(form.txtName.SelStart(), 4);
  EXPECT_EQ(text->cursorPosition(), 4);
  EXPECT_EQ(log.Text(), "txtName Change AAnnnn");

  // Up and down are the editor's own; the model's caret follows.
  auto* notes = Widget<QPlainTextEdit>("rtbNotes");
  form.rtbNotes.SetFocus();
  form.rtbNotes.SetSelStart(2);
  Key(notes, Qt::Key_Down);
  EXPECT_EQ(form.rtbNotes.SelStart(), 10);  // "line 1" CR LF "li": a CR LF is two characters of the text
  Key(notes, Qt::Key_End);
  EXPECT_EQ(form.rtbNotes.SelStart(), 14);
}

// The Qt messages printed while a test runs, for the checks that none warns.
std::vector<std::string>* g_qtMessages = nullptr;

void KeepQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (g_qtMessages) g_qtMessages->push_back(message.toStdString());
}

// Home and End of a multi-line box keep to the caret's line (Ctrl: the
// ends of the box) in the model and in the widget alike, and every caret the
// widget is handed lies inside its text.
TEST_F(QtHostTest, HomeAndEndOfAMultiLineBoxKeepToTheCaretsLine) {
  std::vector<std::string> messages;
  g_qtMessages = &messages;
  const QtMessageHandler previous = qInstallMessageHandler(KeepQtMessage);
  auto* notes = Widget<QPlainTextEdit>("rtbNotes");
  form.rtbNotes.SetText("");
  form.rtbNotes.SetFocus();
  qt_test::Type(notes, "line one");
  Key(notes, Qt::Key_Return, "\r");
  qt_test::Type(notes, "line two");
  form.rtbNotes.SetSelStart(4);  // in the middle of "line one"
  Key(notes, Qt::Key_End);
  EXPECT_EQ(notes->textCursor().position(), 8);
  qt_test::Type(notes, "Z");
  form.rtbNotes.SetSelStart(16);  // in "line two"
  Key(notes, Qt::Key_Home);
  EXPECT_EQ(notes->textCursor().position(), 10);
  qt_test::Type(notes, "H");
  Key(notes, Qt::Key_End, {}, Qt::ControlModifier);
  EXPECT_EQ(form.rtbNotes.SelStart(), 20);
  qt_test::Type(notes, "E");
  Key(notes, Qt::Key_Home, {}, Qt::ControlModifier);
  EXPECT_EQ(form.rtbNotes.SelStart(), 0);
  EXPECT_EQ(notes->textCursor().position(), 0);
  qInstallMessageHandler(previous);
  g_qtMessages = nullptr;
  EXPECT_EQ(form.rtbNotes.Text(), "line oneZ\r\nHline twoE");
  EXPECT_EQ(notes->toPlainText(), "line oneZ\nHline twoE");
  std::string printed;
  for (const std::string& m : messages) printed += m + "\n";
  EXPECT_EQ(printed.find("out of range"), std::string::npos) << printed;
}

// A line break is one step for the keys pressed in the widget too: the box
// shows what the model holds after each.
TEST_F(QtHostTest, ALineBreakIsOneStepForTheKeysPressedInTheWidget) {
  auto* notes = Widget<QPlainTextEdit>("rtbNotes");
  form.rtbNotes.SetText("");
  form.rtbNotes.SetFocus();
  qt_test::Type(notes, "ab");
  Key(notes, Qt::Key_Return, "\r");
  qt_test::Type(notes, "cd");
  Key(notes, Qt::Key_Home);
  Key(notes, Qt::Key_Left);
  EXPECT_EQ(form.rtbNotes.SelStart(), 2);
  EXPECT_EQ(notes->textCursor().position(), 2);
  qt_test::Type(notes, "Z");
  EXPECT_EQ(form.rtbNotes.Text(), "abZ\r\ncd");
  Key(notes, Qt::Key_Right);
  EXPECT_EQ(form.rtbNotes.SelStart(), 5);
  EXPECT_EQ(notes->textCursor().position(), 4);
  Key(notes, Qt::Key_Backspace, "\b");
  qt_test::Type(notes, "X");
  EXPECT_EQ(form.rtbNotes.Text(), "abZXcd");
  EXPECT_EQ(notes->toPlainText(), "abZXcd");
  form.rtbNotes.SetText("ab\r\ncd");
  Key(notes, Qt::Key_End);
  Key(notes, Qt::Key_Delete);
  EXPECT_EQ(form.rtbNotes.Text(), "abcd");
  EXPECT_EQ(notes->toPlainText(), "abcd");
}

// Shift with the caret keys selects, in the model and on the widget alike;
// a selection the widget makes (Shift+Up) reaches the model with its
// anchor; typing replaces the selection.
TEST_F(QtHostTest, ShiftWithTheCaretKeysSelectsAndTypingReplacesTheSelection) {
  auto* text = Widget<QLineEdit>("txtName");
  form.txtName.SetText("1");
  form.txtName.SetFocus();
  Key(text, Qt::Key_End);
  Key(text, Qt::Key_Home, {}, Qt::ShiftModifier);
  EXPECT_EQ(text->selectedText(), "1");
  EXPECT_EQ(text->cursorPosition(), 0);
  qt_test::Type(text, "B");
  EXPECT_EQ(form.txtName.Text(), "B");

  auto* notes = Widget<QPlainTextEdit>("rtbNotes");
  form.rtbNotes.SetText("ab\r\ncd");
  form.rtbNotes.SetFocus();
  Key(notes, Qt::Key_End, {}, Qt::ControlModifier);
  Key(notes, Qt::Key_Home, {}, Qt::ShiftModifier);
  EXPECT_EQ(notes->textCursor().selectedText(), "cd");
  EXPECT_EQ(notes->textCursor().position(), 3);
  Key(notes, Qt::Key_Up, {}, Qt::ShiftModifier);  // the editor's own line move
  EXPECT_EQ(form.rtbNotes.SelStart(), 0);
  EXPECT_EQ(form.rtbNotes.SelLength(), 6);
  EXPECT_EQ(form.rtbNotes.Caret(), 0);
  Key(notes, Qt::Key_Right, {}, Qt::ShiftModifier);
  EXPECT_EQ(form.rtbNotes.SelText(), "b\r\ncd");
  EXPECT_EQ(notes->textCursor().anchor(), 5);
  EXPECT_EQ(notes->textCursor().position(), 1);
  qt_test::Type(notes, "Q");
  EXPECT_EQ(form.rtbNotes.Text(), "aQ");
  EXPECT_EQ(notes->toPlainText(), "aQ");
}

// Ctrl with Left and Right moves by words in the widget as in the model,
// and with Shift selects the words that typing then replaces.
TEST_F(QtHostTest, CtrlWithLeftAndRightMovesAndSelectsByWords) {
  auto* text = Widget<QLineEdit>("txtName");
  form.txtName.SetText("Sample.R08, SampleRpt");
  form.txtName.SetFocus();
  Key(text, Qt::Key_End);
  Key(text, Qt::Key_Left, {}, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text->selectedText(), "SampleRpt");
  qt_test::Type(text, "Report");
  EXPECT_EQ(form.txtName.Text(), "Sample.R08, Report");

  auto* notes = Widget<QPlainTextEdit>("rtbNotes");
  form.rtbNotes.SetText("ab cd\r\nef");
  form.rtbNotes.SetFocus();
  Key(notes, Qt::Key_Right, {}, Qt::ControlModifier);
  Key(notes, Qt::Key_Right, {}, Qt::ControlModifier);
  EXPECT_EQ(form.rtbNotes.Caret(), 5);  // the line's end
  Key(notes, Qt::Key_Right, {}, Qt::ControlModifier);
  EXPECT_EQ(form.rtbNotes.Caret(), 7);
  EXPECT_EQ(notes->textCursor().position(), 6);  // the next line's start
}

TEST_F(QtHostTest, AMessageBoxShowsTheStyleAndReturnsTheButtonPressed) {
  form.greetAsks = true;
  bool checked = false;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Greeting");
    EXPECT_EQ(box->text(), "Hello Ann!\nGreet again?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    Key(box, Qt::Key_Escape, "\x1b");  // a Yes/No box has no Cancel: Escape answers nothing
    EXPECT_TRUE(box->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);  // not the hourglass over a box
    checked = true;
    box->button(QMessageBox::Yes)->click();
  });
  log.Clear();
  host.screen().SetMousePointer(ui::vbHourglass);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Click(Widget<QPushButton>("cmdGreet"));
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  host.screen().SetMousePointer(ui::vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(checked);
  EXPECT_EQ(log.Text(), "txtName LostFocus, cmdGreet GotFocus, cmdGreet Click, answer Yes");
}

TEST_F(QtHostTest, MenusRunTitleAndItemClicksAndAModalFormRunsUntilHidden) {
  auto* fileMenu = host.ActionOf(form.mnuFile)->menu();
  ASSERT_NE(fileMenu, nullptr);
  fileMenu->popup(QPoint(0, 0));  // the person opens the menu: the title's Click
  EXPECT_FALSE(host.ActionOf(form.mnuExit)->isEnabled());
  fileMenu->hide();

  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, host.WindowOf(ask));
    EXPECT_EQ(modal->windowModality(), Qt::ApplicationModal);
    Click(modal->findChild<QPushButton*>("cmdOK"));
  });
  host.ActionOf(form.mnuOpen)->trigger();
  // The modal form takes the focus and gives it back when it hides.
  EXPECT_EQ(log.Text(),
            "mnuFile Click, mnuOpen Click, ask Load, txtName LostFocus, ask cmdOK Click, txtName GotFocus, "
            "after modal");
  EXPECT_FALSE(host.WindowOf(ask)->isVisible());
}

TEST_F(QtHostTest, TheGridTakesClicksDragsKeysAndScrolling) {
  auto* grid = Widget<qtui::GridView>("grdCells");
  log.Clear();
  Click(grid->viewport(), grid->CellRect(3, 2).center());
  EXPECT_EQ(log.Text(), "txtName LostFocus, grdCells EnterCell 3,2, grdCells Click");
  EXPECT_TRUE(form.grdCells.HasFocus());
  Key(grid, Qt::Key_Down);
  EXPECT_EQ(form.grdCells.Row(), 4);
  Click(grid->viewport(), grid->CellRect(0, 1).center());  // a heading: the current cell stays
  EXPECT_EQ(form.grdCells.Row(), 4);

  qt_test::Mouse(grid->viewport(), QEvent::MouseButtonPress, grid->CellRect(2, 1).center(), Qt::LeftButton);
  qt_test::Mouse(grid->viewport(), QEvent::MouseButtonRelease, grid->CellRect(5, 3).center(), Qt::LeftButton);
  EXPECT_EQ(form.grdCells.Row(), 2);
  EXPECT_EQ(form.grdCells.RowSel(), 5);
  EXPECT_EQ(form.grdCells.ColSel(), 3);

  grid->verticalScrollBar()->setValue(10);  // the person drags the scroll bar
  EXPECT_EQ(form.grdCells.TopRow(), 10);
  EXPECT_EQ(grid->CellRect(10, 1).top(), 16);  // right under the heading row
}

TEST_F(QtHostTest, TheRightButtonReachesCheckBoxesAndGridsHeldAndLetGo) {
  std::string events;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&form.chkLoud, &form.grdCells}) {
    c->MouseDown = [&events, c](int16_t Button, int16_t, float, float) {
      events += c->Name() + " down " + std::to_string(Button) + ", ";
    };
    c->MouseUp = [&events, c](int16_t Button, int16_t, float, float) {
      events += c->Name() + " up " + std::to_string(Button) + ", ";
    };
  }
  auto* box = Widget<QCheckBox>("chkLoud");
  qt_test::Mouse(box, QEvent::MouseButtonPress, box->rect().center(), Qt::RightButton);
  EXPECT_EQ(events, "chkLoud down 2, ");  // held: the release has not come
  qt_test::Mouse(box, QEvent::MouseButtonRelease, box->rect().center(), Qt::RightButton);
  EXPECT_EQ(form.chkLoud.Value(), ui::vbUnchecked);  // a right click ticks nothing
  form.grdCells.SetRow(1);
  form.grdCells.SetCol(1);
  auto* grid = Widget<qtui::GridView>("grdCells");
  Click(grid->viewport(), grid->CellRect(3, 2).center(), Qt::RightButton);
  EXPECT_EQ(events, "chkLoud down 2, chkLoud up 2, grdCells down 2, grdCells up 2, ");
  EXPECT_EQ(form.grdCells.Row(), 1);  // the current cell stays
  EXPECT_EQ(form.grdCells.Col(), 1);
}

TEST_F(QtHostTest, TheCloseBoxAsksTheModel) {
  form.cancelClose = true;
  QCloseEvent refused;
  QApplication::sendEvent(host.WindowOf(form), &refused);
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(host.WindowOf(form)->isVisible());
  form.cancelClose = false;
  QCloseEvent accepted;
  QApplication::sendEvent(host.WindowOf(form), &accepted);
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(host.WindowOf(form), nullptr);
  EXPECT_EQ(log.events.front(), "QueryUnload " + std::to_string(ui::vbFormControlMenu));
  EXPECT_EQ(log.events.back(), "QueryUnload " + std::to_string(ui::vbFormControlMenu));

  form.Show();  // loads again, as designed
  form.SetControlBox(false);
  EXPECT_FALSE(host.WindowOf(form)->windowFlags() & Qt::WindowCloseButtonHint);
  QCloseEvent noBox;
  QApplication::sendEvent(host.WindowOf(form), &noBox);
  EXPECT_TRUE(form.Loaded());
}

/// The focus moves Qt reports to the widgets it watches.
class FocusReasons : public QObject {
 public:
  std::vector<Qt::FocusReason> reasons;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) reasons.push_back(static_cast<QFocusEvent*>(event)->reason());
    return false;
  }
};

/// What the style draws a button's focus from.
QStyle::State ButtonState(QWidget* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  return option.state;
}

TEST_F(QtHostTest, ATabToACommandButtonShowsItsFocusFrameAClickDoesNot) {
  auto* run = Widget<QPushButton>("cmdRun");
  auto* stop = Widget<QPushButton>("cmdStop");
  FocusReasons focus;
  run->installEventFilter(&focus);
  stop->installEventFilter(&focus);
  Click(Widget<QPushButton>("cmdGreet"));
  QCoreApplication::processEvents();
  const QImage unfocused = run->grab().toImage();

  Key(Widget<QPushButton>("cmdGreet"), Qt::Key_Tab, "\t");  // past the disabled cmdOff
  ASSERT_TRUE(form.cmdRun.HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), run);
  EXPECT_TRUE(ButtonState(run) & QStyle::State_HasFocus);
  EXPECT_TRUE(ButtonState(run) & QStyle::State_KeyboardFocusChange);
  EXPECT_NE(run->grab().toImage(), unfocused);  // the frame is drawn

  Click(stop);
  ASSERT_TRUE(form.cmdStop.HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), stop);
  EXPECT_FALSE(ButtonState(stop) & QStyle::State_KeyboardFocusChange);

  Key(stop, Qt::Key_Backtab, "\t", Qt::ShiftModifier);
  ASSERT_TRUE(form.cmdRun.HasFocus());
  EXPECT_TRUE(ButtonState(run) & QStyle::State_KeyboardFocusChange);
  EXPECT_EQ(focus.reasons, std::vector<Qt::FocusReason>({Qt::TabFocusReason, Qt::MouseFocusReason,
                                                         Qt::BacktabFocusReason}));
}

TEST_F(QtHostTest, APdfPrintedFromAModalFormIsToldWhileTheFormStaysOpen) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  std::vector<std::string> told;
  WhenModal([&](QWidget* modal) {
    qt_test::EveryBox boxes;
    Click(modal->findChild<QPushButton*>("cmdPrint"));
    told = boxes.told;
    EXPECT_TRUE(modal->isVisible());
    Click(modal->findChild<QPushButton*>("cmdOK"));
  });
  host.ActionOf(form.mnuOpen)->trigger();
  QDir::setCurrent(previous);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(host.LastPdfFile()), std::string::npos);
}

class frmCaptions : public ui::Form {
 public:
  explicit frmCaptions(ui::Host& host) : Form(host, "frmCaptions") {}
  ui::CommandButton cmdFits{*this, "cmdFits"};
  ui::CommandButton cmdCloseUp{*this, "cmdCloseUp"};
  ui::CommandButton cmdTall{*this, "cmdTall"};
  ui::Label lblFind{*this, "lblFind"};
  ui::Label lblTotal{*this, "lblTotal"};
  ui::CheckBox chkAll{*this, "chkAll"};
  ui::Frame fraSetUp{*this, "fraSetUp"};
  ui::Label lblHint{fraSetUp, "lblHint"};
  ui::Frame fraLong{*this, "fraLong"};
  ui::FlexGrid grdRes{*this, "grdRes"};

 protected:
  void Design() override {
    Move(0, 0, 9000, 6000);
    cmdFits.SetCaption("&Help");
    cmdFits.Move(120, 120, 1110, 375);
    cmdCloseUp.SetCaption("Del &Unused Rows");
    cmdCloseUp.Move(1290, 120, 1110, 375);
    cmdTall.SetCaption("Read Old Res File and Convert");
    cmdTall.Move(6240, 120, 1575, 735);
    lblFind.SetCaption("Quick commodity name find");
    lblFind.SetFontBold(true);
    lblFind.Move(120, 600, 2175, 255);
    lblTotal.SetCaption("Total commod- ities included");
    lblTotal.SetWordWrap(true);
    lblTotal.Move(2400, 600, 1215, 435);
    chkAll.SetCaption("All crop groups included");
    chkAll.Move(120, 1080, 1800, 255);
    fraSetUp.SetCaption("Setup variables:");
    fraSetUp.Move(120, 1440, 4000, 1000);
    lblHint.SetCaption("(Use full path name)");
    lblHint.Move(240, 240, 3000, 255);
    fraLong.SetCaption("Select print option and press 'Print'");
    fraLong.Move(4320, 1440, 2400, 1000);
    grdRes.Move(120, 2640, 6000, 2000);
    grdRes.SetCols(4);
    grdRes.SetRows(5);
    grdRes.SetRowHeight(0, 650);
    grdRes.SetFontBold(true);
    const char* headings[] = {"", "Default Residue (ppm)", "RDL Pntr #1", "NFF"};
    const int32_t widths[] = {300, 850, 500, 450};
    for (int col = 0; col < 4; ++col) {
      grdRes.SetTextMatrix(0, col, headings[col]);
      grdRes.SetColWidth(col, widths[col]);
      grdRes.SetFixedAlignment(col, ui::flexAlignCenterBottom);
    }
    grdRes.SetTextMatrix(1, 1, "a text much wider than its cell");
    // Figures aligned each their own way share their row's baseline.
    grdRes.SetColAlignment(2, ui::flexAlignRightBottom);
    grdRes.SetColAlignment(3, ui::flexAlignCenterTop);
    for (int col = 1; col < 4; ++col) grdRes.SetTextMatrix(2, col, "12");
  }
};

TEST(QtHostCaptions, ACaptionTooWideForItsControlIsShownSmallerNeverCut) {
  qtui::QtHost host;
  frmCaptions form(host);
  form.Show();
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/platform/qt/platform_qt_captions.png")));
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>());
  auto size = [&](const ui::Control& c) { return host.WidgetOf(c)->font().pointSizeF(); };
  EXPECT_DOUBLE_EQ(size(form.cmdFits), 8.25);  // fits: the design's size
  EXPECT_LT(size(form.cmdCloseUp), 8.25);
  EXPECT_GE(size(form.cmdCloseUp), qtui::kSmallestFittedPointSize);
  EXPECT_LT(size(form.lblFind), 8.25);
  EXPECT_TRUE(host.WidgetOf(form.lblFind)->font().bold());
  EXPECT_DOUBLE_EQ(size(form.lblTotal), 8.25);  // wraps at its blank
  EXPECT_LT(size(form.fraLong), 8.25);
  // A button tall enough for two lines wraps at a blank in the design's size.
  EXPECT_DOUBLE_EQ(size(form.cmdTall), 8.25);
  EXPECT_TRUE(static_cast<QPushButton*>(host.WidgetOf(form.cmdTall))->text().contains(QLatin1Char('\n')));
  form.cmdTall.SetCaption("Read");
  EXPECT_EQ(static_cast<QPushButton*>(host.WidgetOf(form.cmdTall))->text().toStdString(), "Read");
  // A new caption that fits gets the design's size back.
  form.cmdCloseUp.SetCaption("Del");
  EXPECT_DOUBLE_EQ(size(form.cmdCloseUp), 8.25);

  // The frame's border runs through the middle of its title, and a control
  // placed below the title keeps clear of both.
  auto* frame = dynamic_cast<qtui::FrameWidget*>(host.WidgetOf(form.fraSetUp));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->TitleRect().top(), 0);
  EXPECT_GT(host.WidgetOf(form.lblHint)->geometry().top(), frame->TitleRect().bottom());

  // Headings wrap at blanks within the row; the cells below stay on one
  // line.
  auto* grid = dynamic_cast<qtui::GridView*>(host.WidgetOf(form.grdRes));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(qt_test::CutHeadings(*grid, 1, 4), std::vector<std::string>());
  for (int col = 2; col < 4; ++col) {
    auto drawnAt = [&](int c) {
      const qtui::GridView::CellText cell = grid->TextOf(2, c);
      return QFontMetrics(cell.font)
          .boundingRect(qtui::GridView::TextRect(grid->CellRect(2, c)), cell.flags, cell.text)
          .top();
    };
    EXPECT_EQ(drawnAt(col), drawnAt(1)) << col;
  }
  QFontMetrics metrics(grid->TextOf(0, 2).font);
  EXPECT_GE(metrics.boundingRect(grid->CellRect(0, 2), grid->TextOf(0, 2).flags, "RDL Pntr #1").height(),
            2 * metrics.height());
  EXPECT_TRUE(grid->TextOf(1, 1).flags & Qt::TextSingleLine);
}

/// A progress window as the programs lay it out: its height counts the
/// caption and borders, and its button ends inside that height but below
/// the client area those leave.  Set `past` to place a button past the
/// window's bottom edge altogether.
class frmPlaced : public ui::Form {
 public:
  explicit frmPlaced(ui::Host& host, bool past = false) : Form(host, "frmPlaced"), past_(past) {}
  ui::Label lblProgress{*this, "lblProgress"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CheckBox chkMinPerc{*this, "chkMinPerc"};
  ui::Frame fraUnit{*this, "fraUnit"};
  ui::Label lblUnit{fraUnit, "lblUnit"};
  ui::CommandButton cmdPast{*this, "cmdPast"};

 protected:
  void Design() override {
    SetCaption("Analysis Progress Report");
    SetBorderStyle(ui::vbFixedSingle);
    SetControlBox(false);
    Move(0, 0, 7500, 1665);
    lblProgress.SetBorderStyle(1);
    lblProgress.Move(120, 120, 2000, 855);
    cmdCancel.SetCaption("Cancel Run");
    cmdCancel.Move(2280, 1080, 1215, 495);
    // Two lines' height: the caption wraps at a blank.
    chkMinPerc.SetCaption("Specify Minimum Percent Contribution in CEC Report (0-50%)");
    chkMinPerc.Move(3600, 120, 3375, 435);
    // The frame ends before its label does: the caption fits the frame.
    fraUnit.Move(3600, 600, 1500, 400);
    lblUnit.SetCaption("(mg/kg- BodyWt/day)");
    lblUnit.Move(120, 120, 1800, 255);
    cmdPast.SetCaption("Past");
    cmdPast.Move(120, past_ ? 1500 : 1080, 1000, 495);
    cmdPast.SetVisible(past_);
  }

 private:
  bool past_;
};

TEST(QtHostPlacement, ControlsPlacedInsideTheFormLieInsideItsWindowAndCaptionsFitWhatClipsThem) {
  qtui::QtHost host;
  frmPlaced form(host);
  form.Show();
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QString::fromUtf8(TEST_BINARY_DIR "/tests/platform/qt/platform_qt_placed.png")));
  // 1665 twips are 111 pixels, 25 of them caption and borders: the client
  // area would end at 86, inside the button (72 to 105); it grows to keep
  // the button whole, up to the form's own height.
  EXPECT_EQ(window->height(), 109);
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>());
  EXPECT_EQ(qt_test::CutCaptions(*window), std::vector<std::string>());
  auto* box = qobject_cast<QCheckBox*>(host.WidgetOf(form.chkMinPerc));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QLatin1Char('\n')));
  EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
  EXPECT_LT(host.WidgetOf(form.lblUnit)->font().pointSizeF(), 8.25);  // smaller, to fit the frame
  // A control shown later grows the window too.
  form.cmdCancel.SetTop(1140);
  EXPECT_EQ(window->height(), 111);
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>());
  form.SetVisible(false);
}

TEST(QtHostPlacement, TheCheckFindsAControlPlacedPastTheWindowsBottomEdge) {
  qtui::QtHost host;
  frmPlaced form(host, true);
  form.Show();
  QWidget* window = host.WindowOf(form);
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(qt_test::OutOfPlace(*window), std::vector<std::string>({"cmdPast"}));
  form.SetVisible(false);
}

TEST_F(QtHostTest, AProgressWindowOpensOverItsOwnerAndAModelessWindowBesideIt) {
  QWidget* owner = host.WindowOf(form);
  owner->move(200, 100);
  // The run disables its window and shows its progress without a wait.
  frmPlaced progress(host);
  form.SetEnabled(false);
  progress.Show(ui::vbModeless, &form);
  QWidget* shown = host.WindowOf(progress);
  QCoreApplication::processEvents();
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QString::fromUtf8(TEST_BINARY_DIR "/tests/platform/qt/platform_qt_progress_over_owner.png"));
  QPoint off = shown->frameGeometry().center() - owner->frameGeometry().center();
  EXPECT_LE(std::abs(off.x()), 2);
  EXPECT_LE(std::abs(off.y()), 2);
  // A box of the run, no form of the program active, opens over it.
  WhenModal([&](QWidget* box) {
    QPoint boxOff = box->frameGeometry().center() - shown->frameGeometry().center();
    EXPECT_LE(std::abs(boxOff.x()), 2);
    EXPECT_LE(std::abs(boxOff.y()), 2);
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  shown->activateWindow();
  QApplication::setActiveWindow(shown);
  progress.MsgBox("Timekeeper.txt successfully read");
  progress.Unload();
  form.SetEnabled(true);

  // A window the person works beside: to the right of its owner, clear of
  // its title bar and buttons.
  frmPlaced grid(host);
  grid.Show();
  grid.SetWidth(4500);  // room beside it on the test's screen
  QWidget* gridWindow = host.WindowOf(grid);
  gridWindow->move(0, 0);
  frmAsk list(host, log);
  list.Show(ui::vbModeless, &grid);
  QWidget* beside = host.WindowOf(list);
  EXPECT_FALSE(beside->frameGeometry().intersects(gridWindow->frameGeometry()));
  EXPECT_EQ(beside->frameGeometry().left(), gridWindow->frameGeometry().right() + 1);
  EXPECT_EQ(beside->frameGeometry().top(), 0);
  list.Unload();
  grid.Unload();
}

// The window system keeps a window shown with an owner above that owner
// while it is open, modeless or not; shown again without one, it stands
// on its own.
TEST_F(QtHostTest, AWindowShownWithAnOwnerStaysAboveItsOwner) {
  frmPlaced grid(host);
  grid.Show();
  frmAsk list(host, log);
  list.Show(ui::vbModeless, &grid);
  ASSERT_NE(host.WindowOf(list)->windowHandle(), nullptr);
  // The window system passes the owner on for a dialog only (a window of
  // the X11 window system is transient for it only then).
  EXPECT_EQ(host.WindowOf(list)->windowHandle()->transientParent(), host.WindowOf(grid)->windowHandle());
  EXPECT_EQ(host.WindowOf(list)->windowType(), Qt::Dialog);
  EXPECT_TRUE(host.WindowOf(list)->windowFlags() & Qt::WindowCloseButtonHint);
  list.Hide();
  list.Show();
  EXPECT_EQ(host.WindowOf(list)->windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(host.WindowOf(list)->windowType(), Qt::Window);
  list.Unload();
  grid.Unload();
}

TEST_F(QtHostTest, AModalFormOpensOverItsOwnerAFormPlacedNowhereWhereTheWindowSystemPutsIt) {
  QWidget* owner = host.WindowOf(form);
  owner->move(200, 100);
  WhenModal([&](QWidget* modal) {
    EXPECT_EQ(modal, host.WindowOf(ask));
    QPoint off = modal->frameGeometry().center() - owner->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
    ASSERT_NE(modal->windowHandle(), nullptr);
    EXPECT_EQ(modal->windowHandle()->transientParent(), owner->windowHandle());
    Click(modal->findChild<QPushButton*>("cmdOK"));
  });
  host.ActionOf(form.mnuOpen)->trigger();
  // A box opens over the window it comes from too.
  WhenModal([&](QWidget* box) {
    QPoint off = box->frameGeometry().center() - owner->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  form.MsgBox("Saved.");

  // Shown without a modal wait, the same form is placed by nobody.
  frmAsk other(host, log);
  other.Show();
  EXPECT_FALSE(host.WindowOf(other)->testAttribute(Qt::WA_Moved));
  other.Unload();
}

/// A form larger than the test's screen (800x600 offscreen): a box at its
/// top left, one at its bottom right and a panel the program shows later
/// at its right.
class frmWide : public ui::Form {
 public:
  explicit frmWide(ui::Host& host) : Form(host, "frmWide") {}
  ui::TextBox txtNear{*this, "txtNear"};
  ui::TextBox txtFar{*this, "txtFar"};
  ui::Frame fraPanel{*this, "fraPanel"};
  ui::TextBox txtInPanel{fraPanel, "txtInPanel"};

 protected:
  void Design() override {
    SetCaption("Wide");
    Move(0, 0, 18000, 13500);
    txtNear.Move(120, 120, 1500, 315);
    txtFar.Move(16000, 12600, 1500, 315);
    fraPanel.SetCaption("Record #6");
    fraPanel.Move(13500, 600, 4300, 6000);
    fraPanel.SetVisible(false);
    txtInPanel.Move(120, 5400, 3000, 315);
  }
};

// The window fits the screen and scrolls the rest of its form: the box that
// takes the focus comes into sight, also when the window is made smaller
// after; a panel the program shows is in sight; and a window opened again
// starts at its top left, wherever the person left it scrolled.
TEST(QtHostScrolling, TheFocusAndAPanelShownComeIntoSightAndAWindowOpenedAgainStartsAtItsTopLeft) {
  qtui::QtHost host;
  frmWide form(host);
  form.Show();
  QCoreApplication::processEvents();
  QWidget* far = host.WidgetOf(form.txtFar);
  ASSERT_NE(qt_test::OutOfSight(*far), "") << "the window holds the whole form: nothing to scroll";
  form.txtFar.SetFocus();
  EXPECT_EQ(qt_test::OutOfSight(*far), "");
  host.WindowOf(form)->resize(400, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(qt_test::OutOfSight(*far), "") << "after the window was made smaller";

  form.txtNear.SetFocus();
  form.fraPanel.SetVisible(true);
  EXPECT_EQ(qt_test::OutOfSight(*host.WidgetOf(form.fraPanel)), "");
  form.txtInPanel.SetFocus();
  EXPECT_EQ(qt_test::OutOfSight(*host.WidgetOf(form.txtInPanel)), "");

  form.txtNear.SetFocus();
  auto* scroll = host.WindowOf(form)->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());  // the person scrolls down
  scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
  form.Hide();
  form.Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
  form.Unload();
}

// A dialog's border (the platform's fixed dialog) makes a fixed-size window
// without minimise or maximise buttons, whatever the form's buttons say;
// a fixed single border keeps the buttons the form asks for.
TEST_F(QtHostTest, AFixedDialogBorderHasNoMinimiseOrMaximiseButtonAndAFixedSize) {
  const struct {
    int16_t border;
    bool buttons;
  } kCases[] = {{ui::vbFixedDouble, false}, {ui::vbFixedSingle, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("border style " + std::to_string(c.border));
    frmAsk dialog(host, log);
    dialog.Load();
    dialog.SetBorderStyle(c.border);
    dialog.Show();
    QWidget* window = host.WindowOf(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(bool(window->windowFlags() & Qt::WindowMinimizeButtonHint), c.buttons);
    EXPECT_EQ(bool(window->windowFlags() & Qt::WindowMaximizeButtonHint), c.buttons);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    dialog.Unload();
  }
}

}  // namespace
