/*
 * Plays the person's side of the user interface from parsed script lines. A single cursor, next_,
 * moves forward only: Peek applies settings and returns the line at the cursor, and the code that
 * uses that line steps past it before acting on it. Waits and Play take actions through TakeAction
 * and Perform, which drive forms and controls. Boxes and dialogs describe their request in one
 * line of text and take the reply through TakeAnswer. What happens is written through Note into
 * the transcript, and a mismatch between script and program goes to Fail, which notes the reason
 * and throws.
 */
#include "platform/ui/ScriptedHost.h"

#include <charconv>

#include "platform/files/Paths.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TextBox.h"

namespace ui {

namespace {

/// Line breaks (CR LF, LF or CR) as the two characters \n.
std::string OneLine(std::string_view s) {
  std::string out;
  // The LF after a CR is skipped with it, so a CR LF pair gives one \n, while two lone LFs give
  // two.
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += "\\n";
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (s[i] == '\n') {
      out += "\\n";
    } else {
      out += s[i];
    }
  }
  return out;
}

/// A text in double quotes, quotes doubled, line breaks as \n.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  // Line breaks are folded before quotes are doubled, so the result stays on one transcript line:
  // say "hi" becomes "say ""hi""".
  for (char c : OneLine(s)) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Breaks at the same places as OneLine and keeps empty lines: "a", CR LF, CR LF, "b" gives three
// lines, the middle one empty. An empty text gives one empty line, so the result has at least one
// entry.
std::vector<std::string> SplitLines(std::string_view s) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      lines.push_back(current);
      current.clear();
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      current += s[i];
    }
  }
  lines.push_back(current);
  return lines;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The order matters: AskMessage writes the names in this order and counts the default button by
// it. A value not listed gives a box with OK alone.
std::vector<MsgBoxResult> ButtonsOf(int buttons) {
  switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

std::string IconName(int icon) {
  switch (icon) {
    case vbCritical: return "critical";
    case vbQuestion: return "question";
    case vbExclamation: return "exclamation";
    case vbInformation: return "information";
    default: return "none";
  }
}

std::string FormatSize(float size) {
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale: 8.25 stays 8.25 and 10 has no decimals. It adds no terminating null, so
  // the string is cut at end.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, size);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The casts rely on kind() naming the concrete class. A kind without a case gives an empty text;
// for a list box or a grid, Render supplies the content itself.
std::string ControlText(const Control& c) {
  switch (c.kind()) {
    case ControlKind::Label: return static_cast<const Label&>(c).Caption();
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).Caption();
    case ControlKind::Frame: return static_cast<const Frame&>(c).Caption();
    case ControlKind::Menu: return static_cast<const Menu&>(c).Caption();
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).Text();
    case ControlKind::RichTextBox: return static_cast<const RichTextBox&>(c).Text();
    case ControlKind::ComboBox: return static_cast<const ComboBox&>(c).Text();
    case ControlKind::CommonDialog: return static_cast<const CommonDialog&>(c).FileName();
    case ControlKind::CheckBox: {
      const auto& box = static_cast<const CheckBox&>(c);
      const char* mark = box.Value() == vbChecked ? "[x] " : box.Value() == vbGrayed ? "[-] " : "[ ] ";
      return mark + box.Caption();
    }
    case ControlKind::OptionButton: {
      const auto& option = static_cast<const OptionButton&>(c);
      return (option.Value() ? "(*) " : "( ) ") + option.Caption();
    }
    default: return {};
  }
}

/// The `show` lines of a control: NAME: VALUE, with the state in brackets,
/// then the rows of a list, a grid or a text of several lines.
std::vector<std::string> Render(const Control& c, const std::string& name) {
  std::string head = name + ":";
  std::string flags;
  if (!c.IsShown()) flags += " (hidden)";
  if (!c.Enabled()) flags += " (disabled)";
  if (c.kind() == ControlKind::Menu && static_cast<const Menu&>(c).Checked()) flags += " (checked)";
  std::vector<std::string> rows;
  std::string value = ControlText(c);
  // A combo box shows its text on the head line and its items below; a list box has only the
  // items, because ControlText returns nothing for it.
  if (c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox) {
    const auto& list = static_cast<const ListControl&>(c);
    for (size_t i = 0; i < list.items().size(); ++i) {
      bool selected = static_cast<int16_t>(i) == list.ListIndex();
      rows.push_back((selected ? "  > " : "  | ") + OneLine(list.items()[i]));
    }
  } else if (c.kind() == ControlKind::FlexGrid) {
    const auto& grid = static_cast<const FlexGrid&>(c);
    value = "current " + std::to_string(grid.Row()) + "," + std::to_string(grid.Col());
    // A range is written only when the selection reaches beyond the current cell: "current 1,2 to
    // 3,4", otherwise just "current 1,2".
    if (grid.RowSel() != grid.Row() || grid.ColSel() != grid.Col()) {
      value += " to " + std::to_string(grid.RowSel()) + "," + std::to_string(grid.ColSel());
    }
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      std::string row = "  | ";
      for (int32_t col = 0; col < grid.Cols(); ++col) {
        if (col > 0) row += '\t';
        row += OneLine(grid.TextMatrix(r, col));
      }
      rows.push_back(row);
    }
  } else if (HasLineBreak(value)) {
    // A text with breaks moves into the rows, and value is cleared so that the head line does not
    // repeat it. "a", CR LF, "b" gives NAME: followed by the rows "  | a" and "  | b".
    for (const std::string& line : SplitLines(value)) rows.push_back("  | " + line);
    value.clear();
  }
  // An empty value leaves out the blank after the colon, so the line has no trailing space.
  std::vector<std::string> out{value.empty() ? head + flags : head + " " + value + flags};
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

}  // namespace

// ------------------------------------------------------------ construction

ScriptedHost::ScriptedHost(std::string_view script) : ScriptedHost(script, Options{}) {}

// A parse error is thrown directly instead of through Fail: no host is left whose transcript could
// be read, so the exception alone carries the message.
ScriptedHost::ScriptedHost(std::string_view script, Options options) : options_(options) {
  ParsedScript parsed = ParseScript(script);
  if (!parsed.ok()) throw ScriptFailure(kScriptMalformed, "UI script " + parsed.error);
  lines_ = std::move(parsed.lines);
  Peek();  // settings at the top apply before the program starts
}

// Takes lines that are already parsed and does not look at script.ok(); checking that is up to the
// caller.
ScriptedHost::ScriptedHost(ParsedScript script, Options options)
    : lines_(std::move(script.lines)), options_(options) {
  Peek();
}

ScriptedHost::~ScriptedHost() = default;

// Settings that Peek has passed are no longer listed. A setting after the last action still counts
// as remaining, here and in ScriptDone, until the next Peek applies it.
std::vector<std::string> ScriptedHost::RemainingLines() const {
  std::vector<std::string> out;
  for (size_t i = next_; i < lines_.size(); ++i) out.push_back(lines_[i].source);
  return out;
}

void ScriptedHost::Note(std::string_view line) {
  transcript_ += line;
  transcript_ += '\n';
  if (options_.echo) {
    *options_.echo << line << '\n';
    // Flushed line by line, so the echo is complete up to the last event even if the program stops
    // abruptly.
    options_.echo->flush();
  }
}

// Output lines are handled here because TakeAction, once it has written them, still demands an
// action: a script that ends with a `show` line would fail there instead of finishing.
void ScriptedHost::Play() {
  while (const ScriptLine* line = Peek()) {
    if (line->IsOutput()) {
      ++next_;
      Output(*line);
    } else {
      TakeAction();
    }
  }
}

// ------------------------------------------------------------ the script

const ScriptLine* ScriptedHost::Peek() {
  // Each setting is applied once, at the moment the cursor passes it, so a `clock` line between
  // two actions affects only what comes after it. lines_ does not change after construction, so
  // the returned pointer stays valid while later lines are taken.
  while (next_ < lines_.size() && lines_[next_].IsSetting()) {
    const ScriptLine& line = lines_[next_++];
    if (line.verb == ScriptVerb::Clock) clock_ = line.clock;
    if (line.verb == ScriptVerb::PrinterOn) printerOn_ = true;
    if (line.verb == ScriptVerb::PrinterOff) printerOn_ = false;
  }
  return next_ < lines_.size() ? &lines_[next_] : nullptr;
}

// Takes the result of Peek as it is; null stands for the end of the script.
std::string ScriptedHost::Where(const ScriptLine* line) const {
  if (!line) return "  at the end of the script";
  return "  at script line " + std::to_string(line->lineNumber) + ": " + line->source;
}

// The explanation is noted before the throw, so transcript and echo hold it whoever catches the
// exception. The two parts are separate transcript lines but one message, joined by a line break.
void ScriptedHost::Fail(int status, const std::string& first, const std::string& second) {
  Note(first);
  std::string message = first;
  if (!second.empty()) {
    Note(second);
    message += "\n" + second;
  }
  throw ScriptFailure(status, message);
}

// Performs exactly one action per call, so the wait loops can test their condition again after
// each. Settings and output lines before the action are dealt with on the way.
void ScriptedHost::TakeAction() {
  for (;;) {
    const ScriptLine* line = Peek();
    if (!line) {
      // Both branches throw, so line is not null below.
      if (options_.endOfScriptEndsProgram) throw ScriptEnded{};
      Fail(kScriptUnexpected, "unexpected end of the script: the program waits for an action");
    }
    // Answers are taken by TakeAnswer alone; one found here belongs to a request the program did
    // not make. The cursor stays on it, so RemainingLines still lists it.
    if (line->IsAnswer()) {
      Fail(kScriptUnexpected, "unexpected answer: no box or dialog is open", Where(line));
    }
    // Stepping on must come before Perform: an event handler run by the action can open a box, and
    // its answer is the line after this one. Otherwise TakeAnswer would find the action itself.
    ++next_;
    if (line->IsOutput()) {
      Output(*line);
      continue;
    }
    Perform(*line);
    return;
  }
}

// Fail does not return, so the pointer is dereferenced only when the form was found; FindControl
// works the same way.
Form& ScriptedHost::FindForm(const ScriptLine& line) {
  Form* form = screen().FindForm(line.target.form);
  if (!form) Fail(kScriptUnknownControl, "unknown form " + line.target.form, Where(&line));
  return *form;
}

Control& ScriptedHost::FindControl(const ScriptLine& line, Form& form) {
  Control* c = form.FindControl(line.target.control, line.target.index);
  if (!c) Fail(kScriptUnknownControl, "unknown control " + line.target.Text(), Where(&line));
  return *c;
}

// Expects a line the caller has already stepped past. An action that cannot apply to its target
// ends the run through Fail; one that the form or control refuses is only noted, and the script
// goes on.
void ScriptedHost::Perform(const ScriptLine& line) {
  if (line.verb == ScriptVerb::Wait) return;  // nothing is pending between the program's calls
  Form& form = FindForm(line);
  UserResult result = UserResult::Done;
  if (line.verb == ScriptVerb::Close) {
    // A form that is loaded but hidden cannot be closed by the person either.
    if (!form.Loaded() || !form.Visible()) Fail(kScriptUnknownControl, form.Name() + " is not shown", Where(&line));
    if (!form.ControlBox()) Fail(kScriptUnknownControl, form.Name() + " has no close box", Where(&line));
    result = form.UserClose();
    if (result == UserResult::Refused) Note("disabled: " + line.source);
    return;
  }
  Control& c = FindControl(line, form);
  // Tested before the verb, so it holds for all control actions. A disabled control is not stopped
  // here; its User call answers Refused, which is noted at the end.
  if (!c.IsShown()) Fail(kScriptUnknownControl, line.target.Text() + " is not shown", Where(&line));
  // Ends in Fail and so never returns: the list cast and the grid pointer below rely on the checks
  // that call it.
  auto cannot = [&](const std::string& what) {
    Fail(kScriptUnknownControl, line.target.Text() + " " + what, Where(&line));
  };
  auto* grid = c.kind() == ControlKind::FlexGrid ? static_cast<FlexGrid*>(&c) : nullptr;
  switch (line.verb) {
    case ScriptVerb::Click: result = c.UserClick(); break;
    case ScriptVerb::DblClick: result = c.UserDblClick(); break;
    case ScriptVerb::RightClick: result = c.UserRightClick(); break;
    case ScriptVerb::RightPress:
    case ScriptVerb::RightRelease: {
      // The press and the release land in the middle of the control: a width of 1215 gives x =
      // 607.5.
      const float x = static_cast<float>(c.Width()) / 2;
      const float y = static_cast<float>(c.Height()) / 2;
      result = line.verb == ScriptVerb::RightPress ? c.UserMouseDown(vbRightButton, 0, x, y)
                                                   : c.UserMouseUp(vbRightButton, 0, x, y);
      break;
    }
    case ScriptVerb::Type:
      if (!c.TakesFocus()) cannot("cannot be typed into");
      result = c.UserType(line.text);
      break;
    case ScriptVerb::Key:
      if (!c.TakesFocus()) cannot("takes no keys");
      // Keys go to the control with the focus, so the focus is moved first. Handlers run by that
      // move may send it elsewhere; then the key is dropped, and a note is written only if the
      // focus was refused.
      if (!c.HasFocus()) {
        result = c.UserFocus();
        if (result != UserResult::Done || !c.HasFocus()) break;
      }
      result = c.UserKey(line.key.KeyCode, line.key.Shift, line.key.KeyAscii);
      break;
    case ScriptVerb::Select: {
      if (c.kind() != ControlKind::ComboBox && c.kind() != ControlKind::ListBox) cannot("is not a list");
      auto& list = static_cast<ListControl&>(c);
      // An item index of 0 or more selects by position; a negative one means the line names the
      // item by its text.
      result = line.itemIndex >= 0 ? list.UserSelect(line.itemIndex) : list.UserSelect(std::string_view(line.text));
      if (result == UserResult::NotFound) cannot("has no such item");
      break;
    }
    case ScriptVerb::Cell:
    case ScriptVerb::CellDouble:
    case ScriptVerb::CellRight:
    case ScriptVerb::CellRightPress:
    case ScriptVerb::CellRightRelease:
    case ScriptVerb::Drag:
      if (!grid) cannot("is not a grid");
      // The last branch is Drag, the one verb that also uses row2 and col2. One NotFound test then
      // serves all the cell verbs.
      result = line.verb == ScriptVerb::Cell               ? grid->UserCellClick(line.row, line.col)
               : line.verb == ScriptVerb::CellDouble       ? grid->UserCellDblClick(line.row, line.col)
               : line.verb == ScriptVerb::CellRight        ? grid->UserCellRightClick(line.row, line.col)
               : line.verb == ScriptVerb::CellRightPress   ? grid->UserCellMouseDown(line.row, line.col, vbRightButton, 0)
               : line.verb == ScriptVerb::CellRightRelease ? grid->UserCellMouseUp(line.row, line.col, vbRightButton, 0)
                                                           : grid->UserCellDrag(line.row, line.col, line.row2, line.col2);
      if (result == UserResult::NotFound) cannot("has no such cell");
      break;
    case ScriptVerb::Focus:
      if (!c.TakesFocus()) cannot("takes no focus");
      result = c.UserFocus();
      break;
    default: break;
  }
  if (result == UserResult::Refused) Note("disabled: " + line.source);
}

// Needs a loaded form, though not a visible one. A `show` line writes one control even when it is
// hidden, marked as such; any other output line writes the whole form.
void ScriptedHost::Output(const ScriptLine& line) {
  Form& form = FindForm(line);
  if (!form.Loaded()) Fail(kScriptUnknownControl, form.Name() + " is not loaded", Where(&line));
  if (line.verb == ScriptVerb::Show) {
    Control& c = FindControl(line, form);
    for (const std::string& s : Render(c, line.target.Text())) Note(s);
    return;
  }
  Note("form " + form.Name() + " " + Quoted(form.Caption()) + (form.Visible() ? "" : " (hidden)"));
  for (Control* c : form.controls()) {
    ControlKind k = c->kind();
    // The listing of a whole form leaves out what the person cannot see on it, as well as lines,
    // shapes and common dialogs.
    if (!c->IsShown() || k == ControlKind::Line || k == ControlKind::Shape || k == ControlKind::CommonDialog) continue;
    std::string name = c->Name();
    // An index below 0 means the control has none; otherwise it follows the name, as in NAME(2).
    if (c->Index() >= 0) name += "(" + std::to_string(c->Index()) + ")";
    for (const std::string& s : Render(*c, name)) Note("  " + s);
  }
}

// ------------------------------------------------------------ requests

const ScriptLine& ScriptedHost::TakeAnswer(const std::string& request, std::initializer_list<ScriptVerb> kinds) {
  const ScriptLine* line = Peek();
  // Here the request is noted without "unexpected", since running out of lines is a normal end
  // under this option. Without the option, fits stays false and the request fails below.
  if (!line && options_.endOfScriptEndsProgram) {
    Note(request);
    throw ScriptEnded{};
  }
  bool fits = false;
  if (line) {
    for (ScriptVerb k : kinds) fits = fits || line->verb == k;
  }
  // On a mismatch the cursor does not move. A request that fits is not noted here: the caller does
  // so once it has accepted the answer, so a failed request appears once, as unexpected.
  if (!fits) Fail(kScriptUnexpected, "unexpected " + request, Where(line));
  ++next_;
  return *line;
}

MsgBoxResult ScriptedHost::AskMessage(const MessageRequest& request) {
  std::vector<MsgBoxResult> buttons = ButtonsOf(request.buttons());
  // Default buttons count from 1. A number outside the box falls back to the first button: 3 in a
  // Yes/No box gives index 2, which is not below 2, so 0. A 0 wraps to a huge size_t and ends the
  // same way.
  size_t defaultIndex = static_cast<size_t>(request.defaultButton() - 1);
  if (defaultIndex >= buttons.size()) defaultIndex = 0;
  std::string names;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (i > 0) names += "/";
    names += i == defaultIndex ? "[" + ButtonName(buttons[i]) + "]" : ButtonName(buttons[i]);
  }
  std::string box = "box " + Quoted(request.title) + " " + IconName(request.icon()) + " " + names + ": " +
                    OneLine(request.prompt);
  const ScriptLine& answer = TakeAnswer(box, {ScriptVerb::Answer});
  bool known = false;
  // TakeAnswer checks only that the line is a box answer; whether this box has that button is
  // checked here. The line is already taken by then, so the message names it by its own number.
  for (MsgBoxResult b : buttons) known = known || b == answer.button;
  if (!known) {
    Fail(kScriptUnexpected, "unexpected " + box,
         "  answer " + ButtonName(answer.button) + " is not a button of this box (script line " +
             std::to_string(answer.lineNumber) + ")");
  }
  Note(box);
  Note("answer " + ButtonName(answer.button));
  return answer.button;
}

std::string ScriptedHost::AskInput(const InputRequest& request) {
  std::string box = "inputbox " + Quoted(request.title) + " default " + Quoted(request.defaultText);
  // The position is written when either half is given, with -1 for the missing one: x = 100 alone
  // gives "at 100,-1".
  if (request.xPos || request.yPos) {
    box += " at " + std::to_string(request.xPos.value_or(-1)) + "," + std::to_string(request.yPos.value_or(-1));
  }
  box += ": " + OneLine(request.prompt);
  const ScriptLine& answer = TakeAnswer(box, {ScriptVerb::Input, ScriptVerb::InputCancel});
  Note(box);
  // The program gets an empty text both for a cancel and for an empty input; only the transcript
  // tells them apart.
  if (answer.verb == ScriptVerb::InputCancel) {
    Note("input cancel");
    return {};
  }
  Note("input " + Quoted(answer.text));
  return answer.text;
}

// Shared by file and folder dialogs. A cancel returns the result untouched, so a new
// FileDialogResult must start out as cancelled.
FileDialogResult ScriptedHost::Chosen(const ScriptLine& answer, const std::string& folder) {
  FileDialogResult result;
  if (answer.verb == ScriptVerb::FileCancel) {
    Note("file cancel");
    return result;
  }
  Note("file " + Quoted(answer.text));
  // A bare name is chosen in the folder the dialog shows, as in the dialog.
  result.cancelled = false;
  result.fileName = files::ResolveInFolder(folder.empty() ? files::CurrentFolder() : folder, answer.text);
  result.fileTitle = files::FilePart(result.fileName);
  return result;
}

FileDialogResult ScriptedHost::AskFile(FileDialogKind kind, const FileDialogRequest& request) {
  // The parts come in a fixed order and the flags below are added only when set, so equal requests
  // give equal transcript lines.
  std::string box = (kind == FileDialogKind::Open ? "open " : "save ") + Quoted(request.title) + " folder " +
                    Quoted(request.initialFolder) + " file " + Quoted(request.fileName) + " filter " +
                    Quoted(request.filter) + " index " + std::to_string(request.filterIndex);
  if (request.overwritePrompt) box += " overwriteprompt";
  if (request.fileMustExist) box += " mustexist";
  if (request.readOnly) box += " readonly";
  const ScriptLine& answer = TakeAnswer(box, {ScriptVerb::File, ScriptVerb::FileCancel});
  Note(box);
  FileDialogResult result = Chosen(answer, request.initialFolder);
  // A script line names only a file, so the filter and the read-only mark return as the program
  // set them. After a cancel they keep their defaults.
  if (!result.cancelled) {
    result.filterIndex = request.filterIndex;
    result.readOnly = request.readOnly;
  }
  return result;
}

// Answered by the same `file` lines as a file dialog; the chosen folder comes back in fileName.
FileDialogResult ScriptedHost::AskFolder(const FolderRequest& request) {
  std::string box = "folder " + Quoted(request.title) + " in " + Quoted(request.initialFolder);
  const ScriptLine& answer = TakeAnswer(box, {ScriptVerb::File, ScriptVerb::FileCancel});
  Note(box);
  return Chosen(answer, request.initialFolder);
}

// The condition is tested after each action, because the handlers it runs may hide or unload the
// form. If the script ends first, TakeAction throws, so the loop cannot hang.
void ScriptedHost::WaitWhileShown(Form& form) {
  while (form.Loaded() && form.Visible()) TakeAction();
}

// Visibility does not count here: a form that is loaded but hidden keeps the wait going.
void ScriptedHost::WaitUntilNoForm() {
  while (screen().AnyFormLoaded()) TakeAction();
}

// Takes at most one action, and only one marked `during`. Any other line stays for the next wait,
// so a program calling this in a loop does not use up later actions. Settings at the cursor are
// applied in any case.
void ScriptedHost::DoEvents() {
  const ScriptLine* line = Peek();
  if (!line || !line->during) return;
  ++next_;
  Perform(*line);
}

// Returns only after an action has been performed, whereas DoEvents may return without one.
void ScriptedHost::WaitForEvent() {
  const ScriptLine* line = Peek();
  if (line && line->during) {
    ++next_;
    Perform(*line);
    return;
  }
  TakeAction();
}

// ------------------------------------------------------------ the rest

void ScriptedHost::Beep() { Note("beep"); }

// Seconds since midnight: 04:05:06 gives 4 * 3600 + 5 * 60 + 6 = 14706. The value changes only
// when Peek passes a `clock` line, however long the program runs.
float ScriptedHost::Timer() {
  return static_cast<float>(clock_.Hour * 3600 + clock_.Minute * 60 + clock_.Second);
}

// Reports success, so the program carries on as after a real start. The folder stays out of the
// transcript.
process::StartResult ScriptedHost::StartProgram(const std::string& /*folder*/, const std::string& name) {
  Note("start " + name);
  process::StartResult result;
  result.started = true;
  return result;
}

void ScriptedHost::ProgramError(std::string_view what) { Note("error: " + std::string(what)); }

bool ScriptedHost::PrintLine(const PrinterFont& font, std::string_view line) {
  // A failed line leaves the remembered font alone, so the first line printed after `printer on`
  // still announces a font that changed meanwhile.
  if (!printerOn_) {
    Note("print failed: " + std::string(line));
    return false;
  }
  // The font gets a line of its own before the first printed line and whenever name, size or bold
  // differs from the last one printed.
  if (!fontShown_ || font.name != printedFont_.name || font.size != printedFont_.size ||
      font.bold != printedFont_.bold) {
    Note("print: font " + Quoted(font.name) + " " + FormatSize(font.size) + (font.bold ? " bold" : ""));
    printedFont_ = font;
    fontShown_ = true;
  }
  Note("print: " + std::string(line));
  return true;
}

// The remembered font survives a new page, and the end of a document too, so neither causes the
// font line to be repeated.
bool ScriptedHost::PrintNewPage() {
  Note(printerOn_ ? "print: newpage" : "print failed: newpage");
  return printerOn_;
}

bool ScriptedHost::PrintEndDoc() {
  // Kept even when the printer is off and the document fails.
  lastDocName_ = printer().DocName();
  Note(printerOn_ ? "print: end" : "print failed: end");
  return printerOn_;
}

}  // namespace ui
