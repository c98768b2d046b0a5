// How a program runs: in Qt windows until its last form unloads or its End,
// with a handler's failure reported as the exit status; under the scripted
// host when UI_SCRIPT names a script.
#include "platform/qt/QtRunner.h"

#include <cstdlib>
#include <stdexcept>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/QtHost.h"
#include "platform/ui/Ui.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/platform/ui/EventLog.h"

namespace {

using ui_test::EventLog;

enum class Ending { Unload, End, Throw, EndInModal };

/// A modal form whose button ends the program.
class frmModalEnd : public ui::Form {
 public:
  frmModalEnd(ui::Host& host, EventLog& log) : Form(host, "frmModalEnd"), log_(log) {
    cmdQuit.Click = [this] {
      log_("cmdQuit Click");
      End();
    };
  }
  ui::CommandButton cmdQuit{*this, "cmdQuit"};

 protected:
  void Design() override { cmdQuit.Move(120, 120, 1215, 375); }

 private:
  EventLog& log_;
};

class frmEnd : public ui::Form {
 public:
  frmEnd(ui::Host& host, EventLog& log, Ending ending) : Form(host, "frmEnd"), log_(log), modal_(host, log) {
    cmdEnd.Click = [this, ending] {
      log_("cmdEnd Click");
      if (ending == Ending::EndInModal) {
        auto* qt = dynamic_cast<qtui::QtHost*>(&this->host());
        QTimer::singleShot(0, [qt, this] { qt_test::Click(qt->WidgetOf(modal_.cmdQuit)); });
        modal_.Show(ui::vbModal);
      }
      if (ending == Ending::Unload) Unload();
      if (ending == Ending::End) End();
      if (ending == Ending::Throw) throw std::runtime_error("broken");
      log_("after the ending");
    };
  }
  ui::CommandButton cmdEnd{*this, "cmdEnd"};

 protected:
  void Design() override { cmdEnd.Move(120, 120, 1215, 375); }
  void Form_QueryUnload(int16_t&, int16_t) override { log_("QueryUnload"); }
  void Form_Terminate() override { log_("Terminate"); }

 private:
  EventLog& log_;
  frmModalEnd modal_;
};

/// Runs a program of one form whose button the person clicks once the
/// program waits; returns RunProgram's status.
int RunClicked(Ending ending, EventLog& log, bool* onQt = nullptr) {
  static char name[] = "program";
  char* argv[] = {name, nullptr};
  return qtui::RunProgram(1, argv, [&](ui::Host& host) {
    auto* qt = dynamic_cast<qtui::QtHost*>(&host);
    if (onQt) *onQt = qt != nullptr;
    frmEnd form(host, log, ending);
    form.Show();
    if (qt) QTimer::singleShot(0, [qt, &form] { qt_test::Click(qt->WidgetOf(form.cmdEnd)); });
    host.Run();
    log("Run returned");
  });
}

TEST(QtRunner, EachEndingGivesItsStatusAndStopsWhereThePlatformStopped) {
  struct Case {
    Ending ending;
    int status;
    const char* events;
  };
  const Case cases[] = {
      // The last form unloads: the handler finishes, then Terminate.
      {Ending::Unload, 0, "cmdEnd Click, QueryUnload, after the ending, Terminate, Run returned"},
      // End: no rest of the handler, no unload, no Terminate.
      {Ending::End, 0, "cmdEnd Click"},
      // End in a modal form: its Show never returns.
      {Ending::EndInModal, 0, "cmdEnd Click, cmdQuit Click"},
      {Ending::Throw, 1, "cmdEnd Click"},
  };
  for (const Case& c : cases) {
    EventLog log;
    EXPECT_EQ(RunClicked(c.ending, log), c.status) << c.events;
    EXPECT_EQ(log.Text(), c.events);
  }
}

TEST(QtRunner, UnderUiScriptTheScriptedHostRunsTheProgram) {
  QTemporaryDir folder;
  QString script = folder.path() + "/end.uis";
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("click frmEnd.cmdEnd\n");
  file.close();
  ASSERT_EQ(setenv("UI_SCRIPT", script.toLocal8Bit().constData(), 1), 0);
  EventLog log;
  bool onQt = true;
  int status = RunClicked(Ending::End, log, &onQt);
  unsetenv("UI_SCRIPT");
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(onQt);
  EXPECT_EQ(log.Text(), "cmdEnd Click");
}

}  // namespace
