// Windows as a window manager frames them on a real X server
// (.ci/window-tests starts both and sets SUITE_WINDOW_MANAGER=1; elsewhere
// these tests skip): each window's whole frame, title bar and borders as
// the window manager reports them, inside the screen's available area,
// with a picture of the screen for a person to look at
// ($SUITE_WINDOW_SHOTS/PROGRAM_FORM.png).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/qt/GridView.h"
#include "platform/qt/QtHost.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"
#include "tests/support/TempFolder.h"

namespace qt_test {

inline constexpr const char* kNoWindowManager = "no window manager's screen here: .ci/window-tests runs this test";

/// "X,Y WxH".
inline std::string Describe(const QRect& r) {
  return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

/// What an X11 tool prints (xprop, xdotool); nullopt when it fails or
/// takes longer than 5 seconds.
inline std::optional<std::string> XTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  return process.readAllStandardOutput().toStdString();
}

/// Lets the window manager frame the shown `window` and settle: true once
/// it is on the screen, its title bar and borders are known (`bordered`)
/// and its frame has not moved for 200 ms; false after 5 seconds.
inline bool WaitUntilFramed(QWidget& window, bool bordered) {
  QElapsedTimer clock;
  clock.start();
  QElapsedTimer still;
  still.start();
  QRect last;
  while (clock.elapsed() < 5000) {
    QTest::qWait(10);
    const QRect frame = window.frameGeometry();
    if (frame != last) {
      last = frame;
      still.restart();
      continue;
    }
    const bool framed = !bordered || frame.size() != window.size();
    if (framed && window.windowHandle() && window.windowHandle()->isExposed() && still.elapsed() >= 200) return true;
  }
  return false;
}

/// The numbers an X11 tool prints after `label` ("Width:", "= "), in
/// order; none where the label is missing.
inline std::vector<long> NumbersAfter(const std::string& text, const std::string& label) {
  std::vector<long> numbers;
  size_t at = text.find(label);
  if (at == std::string::npos) return numbers;
  at += label.size();
  const size_t end = text.find('\n', at);
  std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
  for (char& ch : line) {
    if (ch == ',') ch = ' ';
  }
  std::istringstream in(line);
  for (long n = 0; in >> n;) numbers.push_back(n);
  return numbers;
}

/// The window's frame as the X server and the window manager hold it, in
/// the screen's pixels: the client area where the X server has it
/// (xwininfo) grown by the borders the window manager reports
/// (_NET_FRAME_EXTENTS); nullopt when they cannot be read.
inline std::optional<QRect> FrameOnTheServer(QWidget& window) {
  const QString id = QString::number(window.winId());
  const std::string info = XTool("xwininfo", {"-id", id}).value_or(std::string());
  const std::string extents = XTool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).value_or(std::string());
  const std::vector<long> x = NumbersAfter(info, "Absolute upper-left X:");
  const std::vector<long> y = NumbersAfter(info, "Absolute upper-left Y:");
  const std::vector<long> w = NumbersAfter(info, "Width:");
  const std::vector<long> h = NumbersAfter(info, "Height:");
  const std::vector<long> e = NumbersAfter(extents, "= ");  // left, right, top, bottom
  if (x.empty() || y.empty() || w.empty() || h.empty() || e.size() != 4) return std::nullopt;
  return QRect(static_cast<int>(x[0] - e[0]), static_cast<int>(y[0] - e[2]), static_cast<int>(w[0] + e[0] + e[1]),
               static_cast<int>(h[0] + e[2] + e[3]));
}

/// The screen's available area as the window manager gives it
/// (_NET_WORKAREA of the first desktop), in the screen's pixels.
inline std::optional<QRect> WorkArea() {
  const std::vector<long> a =
      NumbersAfter(XTool("xprop", {"-root", "_NET_WORKAREA"}).value_or(std::string()), "= ");
  if (a.size() < 4) return std::nullopt;
  return QRect(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]), static_cast<int>(a[3]));
}

/// The program's shown windows, each checked as the window manager frames
/// it: `faults` gets "FORM: frame X,Y WxH outside X,Y WxH" for a frame not
/// wholly inside the screen's available area (both as the window manager
/// holds them, in the screen's pixels), "FORM: the focused NAME at ..." for
/// a focused control outside the visible part of a window smaller than its
/// form (InSight), "FORM: never framed" for a window the window manager did
/// not frame within 5 seconds (FORM followed by the suffix of its picture).
class FrameCheck {
 public:
  FrameCheck(qtui::QtHost& host, std::string program) : host_(host), program_(std::move(program)) {}

  /// Checks the shown form's window and saves the screen as
  /// PROGRAM_FORM`suffix`.png in $SUITE_WINDOW_SHOTS when it is set.
  void Check(ui::Form& form, const std::string& suffix = {}) {
    QWidget* window = form.Loaded() ? host_.WindowOf(form) : nullptr;
    if (!window || !window->isVisible()) return;
    const std::string name = form.Name() + suffix;
    if (!WaitUntilFramed(*window, form.BorderStyle() != ui::vbBSNone)) {
      faults.push_back(name + ": never framed");
      return;
    }
    const std::optional<QRect> area = WorkArea();
    const std::optional<QRect> frame = FrameOnTheServer(*window);
    if (!area || !frame) {
      faults.push_back(name + ": the X server does not tell its frame or the available area");
    } else if (!area->contains(*frame)) {
      faults.push_back(name + ": frame " + Describe(*frame) + " outside " + Describe(*area));
    }
    // The keys go where the person sees them: the focused control lies in
    // the visible part of a window smaller than its form.
    if (ui::Control* focused = form.ActiveControl()) InSight(*focused, name + ": the focused ");
    if (const char* shots = std::getenv("SUITE_WINDOW_SHOTS")) {
      window->screen()->grabWindow(0).save(QString::fromStdString(std::string(shots) + "/" + program_ + "_" + name + ".png"));
    }
  }

  /// Each form of the screen shown in turn, without a wait, checked and
  /// hidden again, but those named in `skip`; message boxes its loading
  /// shows are answered with their default button.
  void EveryForm(const std::vector<std::string>& skip = {}) {
    EveryBox boxes;
    const std::vector<ui::Form*> forms = host_.screen().forms();
    for (ui::Form* form : forms) {
      if (std::find(skip.begin(), skip.end(), form->Name()) != skip.end()) continue;
      const bool wasVisible = form->Loaded() && form->Visible();
      form->Show();
      Check(*form);
      if (!wasVisible && form->Loaded()) form->SetVisible(false);
    }
  }

  /// A fault "WHAT`control`'s NAME at X,Y WxH outside X,Y WxH" when the
  /// shown control (a grid: its current cell) does not lie in the visible
  /// part of its window.
  void InSight(ui::Control& control, const std::string& what) {
    QWidget* widget = host_.WidgetOf(control);
    if (!widget || !widget->isVisible()) return;
    // A grid takes the keys at its current cell.
    QRect part;
    auto* view = dynamic_cast<qtui::GridView*>(widget);
    if (view && control.kind() == ui::ControlKind::FlexGrid) {
      const auto& grid = static_cast<const ui::FlexGrid&>(control);
      const QRect cell = view->CellRect(grid.Row(), grid.Col());
      if (!cell.isEmpty()) part = QRect(view->viewport()->mapTo(view, cell.topLeft()), cell.size());
    }
    const std::string out = OutOfSight(*widget, part);
    if (!out.empty()) faults.push_back(what + control.Name() + " at " + out);
  }

  qtui::QtHost& host() const { return host_; }

  std::vector<std::string> faults;

 private:
  qtui::QtHost& host_;
  std::string program_;
};

/// Every window of one program (its context `Context` on a Qt host, over a
/// generated installation of data set `set` that `prepare` readies) inside
/// the screen as the window manager frames it; `more` opens further
/// windows as the program opens them and checks them with the FrameCheck.
template <typename Context, typename Prepare, typename More>
void ExpectEveryFrameInsideTheScreen(const std::string& program, int set, Prepare&& prepare, More&& more,
                                     const std::vector<std::string>& skip = {}) {
  testing_support::TempInstallation folder(set);
  prepare(folder);
  qtui::QtHost host;
  auto context = std::make_unique<Context>(host);
  FrameCheck check(host, program + "_set" + std::to_string(set));
  check.EveryForm(skip);
  more(*context, check);
  EXPECT_EQ(check.faults, std::vector<std::string>());
  for (ui::Form* form : host.screen().forms()) form->SetVisible(false);
  context.reset();  // the windows go before the host
}

template <typename Context>
void ExpectEveryFrameInsideTheScreen(const std::string& program, int set = 2) {
  ExpectEveryFrameInsideTheScreen<Context>(
      program, set, [](const testing_support::TempInstallation&) {}, [](Context&, FrameCheck&) {});
}

// ------------------------------------------------------------ the X server's own account

/// The window the X server holds `window` transient for (WM_TRANSIENT_FOR);
/// 0 for none.
inline unsigned long TransientFor(QWidget& window) {
  const std::string out =
      XTool("xprop", {"-id", QString::number(window.winId()), "WM_TRANSIENT_FOR"}).value_or(std::string());
  const size_t at = out.find("# 0x");
  return at == std::string::npos ? 0 : std::stoul(out.substr(at + 2), nullptr, 16);
}

/// The window manager's windows from the bottom of the stack to the top
/// (_NET_CLIENT_LIST_STACKING).
inline std::vector<unsigned long> StackingOrder() {
  const std::string out = XTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).value_or(std::string());
  std::vector<unsigned long> ids;
  for (size_t at = out.find("0x"); at != std::string::npos; at = out.find("0x", at + 2)) {
    ids.push_back(std::stoul(out.substr(at), nullptr, 16));
  }
  return ids;
}

/// A left click of the X server's own pointer at the middle of `widget`,
/// as a person's: the window manager sees it first.
inline bool PersonsClick(QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  const QPoint at = widget.mapToGlobal(widget.rect().center());
  const QString x = QString::number(qRound(at.x() * ratio));
  const QString y = QString::number(qRound(at.y() * ratio));
  const bool clicked = XTool("xdotool", {"mousemove", x, y, "sleep", "0.1", "click", "1"}).has_value();
  QTest::qWait(300);  // the window manager's raise, then the program's own answer to the click
  return clicked;
}

}  // namespace qt_test
