// Every window of a program as a person sees it, offscreen: each form of
// the host's screen shown in turn, its hidden frames (the panels the
// program shows later) shown too, and what CaptionCheck finds on it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/Frame.h"
#include "tests/platform/qt/CaptionCheck.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/support/TempFolder.h"

namespace qt_test {

/// "NAME: CAPTION" for each control of `form` not hidden on its window
/// `window` whose caption is drawn smaller than the control's own font;
/// with `fittingOnly`, only those whose caption would be drawn whole in
/// that font.
inline std::vector<std::string> ShrunkCaptions(qtui::QtHost& host, ui::Form& form, QWidget& window,
                                               bool fittingOnly = false) {
  std::vector<std::string> shrunk;
  for (ui::Control* c : form.controls()) {
    QWidget* w = host.WidgetOf(*c);
    if (!w || !w->isVisibleTo(&window) || CaptionText(*w).trimmed().isEmpty()) continue;
    const QFont own = qtui::ScreenFont(c->FontName(), c->FontSize(), c->FontBold());
    if (w->font().pointSizeF() >= own.pointSizeF() || (fittingOnly && !CaptionWhole(*w, own))) continue;
    shrunk.push_back((w->objectName() + ": " + CaptionText(*w)).toStdString());
  }
  return shrunk;
}

/// "FORM: NAME: CAPTION" for each caption cut, "FORM: NAME over NAME" for
/// each two captions drawn over one another (before the hidden frames are
/// shown), "FORM: NAME outside" for each control out of place and "FORM:
/// off the screen" for a window not wholly inside the screen's available
/// area, of the controls not hidden, on every form of
/// `host`'s screen.  `skip` names what a person never sees: a form
/// ("FORM") or a frame the program never shows ("FORM.FRAME").  Each form is shown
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
    // Captions over one another as the program shows them: the frames it
    // shows in turn in one place are never shown together.
    QApplication::processEvents();
    if (QWidget* shown = form->Loaded() ? host.WindowOf(*form) : nullptr) {
      for (const std::string& over : OverlappingCaptions(*shown)) faults.push_back(form->Name() + ": " + over);
    }
    for (ui::Control* c : form->controls()) {
      const bool neverShown = std::find(skip.begin(), skip.end(), form->Name() + "." + c->Name()) != skip.end();
      if (c->kind() == ui::ControlKind::Frame && !c->Visible() && !neverShown) c->SetVisible(true);
    }
    QApplication::processEvents();
    QWidget* window = form->Loaded() ? host.WindowOf(*form) : nullptr;
    if (!window) continue;
    for (const std::string& cut : CutCaptions(*window, true)) faults.push_back(form->Name() + ": " + cut);
    for (const std::string& small : ShrunkCaptions(host, *form, *window, true)) {
      faults.push_back(form->Name() + ": " + small + " smaller though it fits");
    }
    for (const std::string& out : OutOfPlace(*window)) faults.push_back(form->Name() + ": " + out + " outside");
    // Its title bar and borders too: a window larger than the screen is
    // made to fit it.
    const QRect area = window->screen()->availableGeometry();
    if (const QRect frame = window->frameGeometry(); !area.contains(frame)) {
      faults.push_back(form->Name() + ": off the screen at " + std::to_string(frame.left()) + "," +
                       std::to_string(frame.top()) + " " + std::to_string(frame.width()) + "x" +
                       std::to_string(frame.height()));
    }
    shot(*form, *window);
    if (!wasVisible && form->Loaded()) form->SetVisible(false);
  }
  return faults;
}

inline std::vector<std::string> EveryWindowsFaults(qtui::QtHost& host, const std::vector<std::string>& skip = {}) {
  return EveryWindowsFaults(host, skip, [](ui::Form&, QWidget&) {});
}

/// The every-window check of one program (its context `Context` on a Qt
/// host) on generated installations of data sets 1 and 2, where windows
/// differ; `prepare` readies each installation before the program starts.
/// Screenshots go to `shots` + "_setN_FORM.png".  `skip` as for
/// EveryWindowsFaults; `sets`: the data sets the program runs on.
template <typename Context, typename Prepare>
void ExpectEveryWindowWhole(const std::string& shots, Prepare&& prepare, const std::vector<std::string>& skip = {},
                            const std::vector<int>& sets = {1, 2}) {
  for (int set : sets) {
    SCOPED_TRACE("data set " + std::to_string(set));
    testing_support::TempInstallation folder(set);
    prepare(folder);
    qtui::QtHost host;
    auto context = std::make_unique<Context>(host);
    // A run on a small screen (a screen so named) keeps its own pictures.
    const std::string screen = QGuiApplication::primaryScreen()->name().startsWith("small") ? "_small_screen" : "";
    auto shot = [&](ui::Form& form, QWidget& window) {
      window.grab().save(
          QString::fromStdString(shots + screen + "_set" + std::to_string(set) + "_" + form.Name() + ".png"));
    };
    EXPECT_EQ(EveryWindowsFaults(host, skip, shot), std::vector<std::string>());
    for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
    context.reset();  // the windows go before the host
  }
}

inline void NothingToPrepare(const testing_support::TempInstallation&) {}

template <typename Context>
void ExpectEveryWindowWhole(const std::string& shots, const std::vector<std::string>& skip = {},
                            const std::vector<int>& sets = {1, 2}) {
  ExpectEveryWindowWhole<Context>(shots, NothingToPrepare, skip, sets);
}

}  // namespace qt_test
