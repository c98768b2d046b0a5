// Every window of a program as a person sees it, offscreen: each form of
// the host's screen shown in turn, its hidden frames (the panels the
// program shows later) shown too, and what CaptionCheck finds on it.
#pragma once

#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "platform/qt/QtHost.h"
#include "platform/ui/Frame.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestHelpers.h"

namespace qt_test {

/// "FORM: NAME: CAPTION" for each caption cut and "FORM: NAME outside" for
/// each control out of place, of the controls not hidden, on every form of `host`'s screen but those
/// in `skip` (names of forms a test cannot show alone).  Each form is shown
/// without a wait and hidden again; message boxes its loading shows are
/// answered with their default button.  `shot`, when given, is called with
/// each form and its window before it is hidden.
template <typename Shot>
std::vector<std::string> EveryWindowsFaults(qtui::QtHost& host, const std::vector<std::string>& skip, Shot&& shot) {
  EveryBox boxes;
  std::vector<std::string> faults;
  const std::vector<ui::Form*> forms = host.screen().forms();
  for (ui::Form* form : forms) {
    if (std::find(skip.begin(), skip.end(), form->Name()) != skip.end()) continue;
    const bool wasVisible = form->Loaded() && form->Visible();
    form->Show();
    for (ui::Control* c : form->controls()) {
      if (c->kind() == ui::ControlKind::Frame && !c->Visible()) c->SetVisible(true);
    }
    QApplication::processEvents();
    QWidget* window = form->Loaded() ? host.WindowOf(*form) : nullptr;
    if (!window) continue;
    for (const std::string& cut : CutCaptions(*window, true)) faults.push_back(form->Name() + ": " + cut);
    for (const std::string& out : OutOfPlace(*window)) faults.push_back(form->Name() + ": " + out + " outside");
    shot(*form, *window);
    if (!wasVisible && form->Loaded()) form->SetVisible(false);
  }
  return faults;
}

inline std::vector<std::string> EveryWindowsFaults(qtui::QtHost& host, const std::vector<std::string>& skip = {}) {
  return EveryWindowsFaults(host, skip, [](ui::Form&, QWidget&) {});
}

}  // namespace qt_test
