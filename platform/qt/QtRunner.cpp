#include "platform/qt/QtRunner.h"

#include <exception>
#include <iostream>
#include <memory>

#include <QApplication>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/ProgramRunner.h"

namespace qtui {

int RunProgram(int argc, char** argv, const std::function<void(ui::Host&)>& program) {
  if (std::optional<std::string> script = ui::ScriptFromEnvironment()) return ui::RunScripted(*script, program);
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  // The program ends when its last form unloads, not when its last window
  // closes: a form may unload while another is loaded but hidden.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
  int status = 0;
  {
    QtHost host;
    try {
      program(host);
    } catch (const ui::ProgramEnded&) {
      status = 0;
    } catch (const std::exception& e) {
      std::cerr << "error: the program failed: " << e.what() << std::endl;
      status = 1;
    }
  }
  return status;
}

}  // namespace qtui
