/*
 * Turns the text of a UI script into a list of filled-in ScriptLine values, or into the first
 * error found. ParseScript cuts the text at line breaks, Tokenize splits each line into words and
 * quoted texts, and ParseCommand picks the command by its first word and fills in the ScriptLine
 * through the small parsers for controls, numbers, keys, buttons and clock times. Errors travel as
 * strings in which empty means success. The functions keep no state between calls beyond constant
 * tables. ControlRef::Text and ButtonName go the other way, from parsed values back to script
 * spelling.
 */
#include "platform/ui/UiScript.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace ui {

namespace {

struct Token {
  std::string text;
  // Kept because the text no longer holds its quotes: input "cancel" enters that word, while input
  // cancel dismisses the request.
  bool quoted = false;
};

// Compares byte by byte. The casts to unsigned char are needed because std::tolower is undefined
// for a negative char, which a byte above 127 can be.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

/// Splits a line into tokens: blanks separate, a double-quoted text is one
/// token ("" inside is a quote), "#" outside quotes ends the line.  Sets
/// `error` for an unterminated text.
std::vector<Token> Tokenize(std::string_view line, std::string& error, std::string& source) {
  std::vector<Token> tokens;
  size_t i = 0;
  // Moves only when a token is complete, so trailing blanks and a comment stay out of the source
  // text.
  size_t end = 0;  // end of the last token, for the source text
  while (i < line.size()) {
    char c = line[i];
    // A carriage return counts as a blank, so scripts with CR LF line ends parse like those with
    // LF alone.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') {
      // "#N" right after "select CONTROL" is an item number, not a comment.
      bool selectIndex = i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])) &&
                         ((tokens.size() == 2 && tokens[0].text == "select") ||
                          (tokens.size() == 3 && tokens[0].text == "during" && tokens[1].text == "select"));
      if (!selectIndex) break;
    }
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // A doubled quote adds one quote and reading goes on: "a""b" gives a"b. This has to be
          // tested before a quote is taken as the closing one.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        t.text += line[i++];
      }
      if (!closed) {
        error = "a text in double quotes does not end";
        return {};
      }
      // Stops "abc"def from quietly becoming two tokens. A comment may follow the closing quote
      // directly.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "a blank must follow the text in double quotes";
        return {};
      }
    } else {
      // Taken without a test, because the loop below stops at "#". Without this step "#3" would
      // give an empty token, i would not advance and the outer loop would never end.
      t.text += line[i++];  // the first character, which may be the "#" of "#N"
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        t.text += line[i++];
      }
    }
    end = i;
    tokens.push_back(std::move(t));
  }
  size_t start = line.find_first_not_of(" \t");
  // For a blank or comment-only line, end is still 0 and the source text is empty.
  source = start == std::string_view::npos || end <= start ? std::string() : std::string(line.substr(start, end - start));
  return tokens;
}

bool IsName(std::string_view s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  }
  return true;
}

// The number must use up the whole text: "12x", "+5", an empty text and a value beyond 32 bits all
// give nullopt. A minus sign is accepted, so callers check the range themselves.
std::optional<int32_t> ParseInt(std::string_view s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

/// FORM.CONTROL or FORM.CONTROL(INDEX).
bool ParseControl(const Token& t, ControlRef& ref) {
  if (t.quoted) return false;
  std::string_view s = t.text;
  size_t dot = s.find('.');
  if (dot == std::string_view::npos) return false;
  ref.form = std::string(s.substr(0, dot));
  std::string_view rest = s.substr(dot + 1);
  ref.index = -1;
  size_t paren = rest.find('(');
  if (paren != std::string_view::npos) {
    // rest holds at least the "(" here, so back() is valid. With "opt(3)" the parenthesis is at 3
    // and the size is 6, so 6 - 3 - 2 = 1 character, "3", is parsed. "opt()" leaves an empty
    // number and is refused.
    if (rest.back() != ')') return false;
    std::optional<int32_t> index = ParseInt(rest.substr(paren + 1, rest.size() - paren - 2));
    // The upper limit is the largest value of the int16_t index, so the cast below loses nothing.
    if (!index || *index < 0 || *index > 32767) return false;
    ref.index = static_cast<int16_t>(*index);
    rest = rest.substr(0, paren);
  }
  ref.control = std::string(rest);
  // Checked last, on the name without its index. A second dot stays in the control part and fails
  // here. On failure ref may already be partly written, so callers must not use it.
  return IsName(ref.form) && IsName(ref.control);
}

// Clears the control and sets the index to -1, which marks the target as a form alone;
// ControlRef::Text relies on the empty control.
bool ParseForm(const Token& t, ControlRef& ref) {
  if (t.quoted || !IsName(t.text)) return false;
  ref.form = t.text;
  ref.control.clear();
  ref.index = -1;
  return true;
}

std::optional<MsgBoxResult> ButtonFromName(std::string_view s) {
  static const std::pair<const char*, MsgBoxResult> kButtons[] = {
      {"OK", vbOK},       {"Cancel", vbCancel}, {"Abort", vbAbort}, {"Retry", vbRetry},
      {"Ignore", vbIgnore}, {"Yes", vbYes},     {"No", vbNo}};
  for (const auto& [name, button] : kButtons) {
    if (EqualNoCase(s, name)) return button;
  }
  return std::nullopt;
}

bool ParseClock(std::string_view s, DateTime& clock) {
  // YYYY-MM-DD HH:MM:SS
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
  auto part = [&](size_t at, size_t n) { return ParseInt(s.substr(at, n)); };
  // Each part has a fixed width and must be a number throughout, so "08" gives 8 while a blank in
  // place of a digit fails.
  auto y = part(0, 4), mo = part(5, 2), d = part(8, 2), h = part(11, 2), mi = part(14, 2), se = part(17, 2);
  if (!y || !mo || !d || !h || !mi || !se) return false;
  if (*mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 || *mi > 59 || *se > 59 || *y < 100) return false;
  clock = DateTime{static_cast<int16_t>(*y), static_cast<int16_t>(*mo), static_cast<int16_t>(*d),
                   static_cast<int16_t>(*h), static_cast<int16_t>(*mi), static_cast<int16_t>(*se)};
  return true;
}

/// Parses the tokens of one command into `line`; returns "" or the error.
std::string ParseCommand(const std::vector<Token>& tokens, ScriptLine& line) {
  // Index of the command word: 0, or 1 after "during". The caller must pass at least one token,
  // since tokens[0] is read without a check.
  size_t at = 0;
  if (!tokens[0].quoted && tokens[0].text == "during") {
    line.during = true;
    at = 1;
    if (tokens.size() < 2) return "\"during\" needs an action after it";
  }
  const std::string& verb = tokens[at].text;
  if (tokens[at].quoted) return "a command must start with its name";
  std::vector<Token> args(tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1, tokens.end());
  auto need = [&](size_t n) { return args.size() == n; };
  // Reads arguments from position from onward into the given fields, refusing quoted texts and
  // negative numbers. It does not object to surplus arguments, so callers check the count with
  // need first. Fields before a bad argument are already written, which does no harm because
  // ParseScript drops the line on an error.
  auto numbers = [&](size_t from, std::initializer_list<int32_t*> out) {
    size_t i = from;
    for (int32_t* o : out) {
      if (i >= args.size() || args[i].quoted) return false;
      std::optional<int32_t> v = ParseInt(args[i].text);
      if (!v || *v < 0) return false;
      *o = *v;
      ++i;
    }
    return true;
  };
  const char* controlForm = "FORM.CONTROL or FORM.CONTROL(INDEX)";

  if (verb == "click" || verb == "dblclick" || verb == "rightclick" || verb == "rightpress" ||
      verb == "rightrelease") {
    // With no arguments the target check is skipped, so the writer gets the usage text below
    // instead of a complaint about the target.
    if (!args.empty() && !ParseControl(args[0], line.target)) return std::string("expected ") + controlForm;
    if (need(1)) {
      line.verb = verb == "click"        ? ScriptVerb::Click
                  : verb == "dblclick"   ? ScriptVerb::DblClick
                  : verb == "rightclick" ? ScriptVerb::RightClick
                  : verb == "rightpress" ? ScriptVerb::RightPress
                                         : ScriptVerb::RightRelease;
      return {};
    }
    // Row and column turn the action into its grid cell form. click is left out because clicking a
    // cell has its own command, cell.
    if (need(3) && verb != "click" && numbers(1, {&line.row, &line.col})) {
      line.verb = verb == "dblclick"     ? ScriptVerb::CellDouble
                  : verb == "rightclick" ? ScriptVerb::CellRight
                  : verb == "rightpress" ? ScriptVerb::CellRightPress
                                         : ScriptVerb::CellRightRelease;
      return {};
    }
    return verb == "click" ? "usage: click FORM.CONTROL"
                           : "usage: " + verb + " FORM.CONTROL, or " + verb + " GRID ROW COL";
  }
  if (verb == "type") {
    if (!need(2) || !ParseControl(args[0], line.target) || !args[1].quoted) {
      return "usage: type FORM.CONTROL \"TEXT\"";
    }
    line.verb = ScriptVerb::Type;
    line.text = args[1].text;
    return {};
  }
  if (verb == "key") {
    if (!need(2) || !ParseControl(args[0], line.target)) return "usage: key FORM.CONTROL KEY";
    // Quotes are allowed around a single character only, which makes a blank or "#" possible as a
    // key. "Enter" in quotes is refused as unknown.
    if (!KeyFromName(args[1].text, line.key) || (args[1].quoted && args[1].text.size() != 1)) {
      return "unknown key " + args[1].text;
    }
    line.verb = ScriptVerb::Key;
    line.keyName = args[1].text;
    return {};
  }
  if (verb == "select") {
    if (!need(2) || !ParseControl(args[0], line.target)) return "usage: select FORM.CONTROL \"TEXT\" or #N";
    line.verb = ScriptVerb::Select;
    if (args[1].quoted) {
      line.text = args[1].text;
      return {};
    }
    std::string_view number = args[1].text;
    // An unquoted second argument must be an item number: "#3" drops its first character and gives
    // itemIndex 3. The range check keeps the value within int16_t.
    if (number.empty() || number[0] != '#') return "usage: select FORM.CONTROL \"TEXT\" or #N";
    std::optional<int32_t> n = ParseInt(number.substr(1));
    if (!n || *n < 0 || *n > 32767) return "usage: select FORM.CONTROL \"TEXT\" or #N";
    line.itemIndex = static_cast<int16_t>(*n);
    return {};
  }
  if (verb == "cell") {
    if (!need(3) || !ParseControl(args[0], line.target) || !numbers(1, {&line.row, &line.col})) {
      return "usage: cell GRID ROW COL";
    }
    line.verb = ScriptVerb::Cell;
    return {};
  }
  if (verb == "drag") {
    if (!need(5) || !ParseControl(args[0], line.target) ||
        !numbers(1, {&line.row, &line.col, &line.row2, &line.col2})) {
      return "usage: drag GRID ROW1 COL1 ROW2 COL2";
    }
    line.verb = ScriptVerb::Drag;
    return {};
  }
  if (verb == "focus") {
    if (!need(1) || !ParseControl(args[0], line.target)) return "usage: focus FORM.CONTROL";
    line.verb = ScriptVerb::Focus;
    return {};
  }
  if (verb == "close") {
    if (!need(1) || !ParseForm(args[0], line.target)) return "usage: close FORM";
    line.verb = ScriptVerb::Close;
    return {};
  }
  if (verb == "wait") {
    if (!need(0)) return "usage: wait";
    line.verb = ScriptVerb::Wait;
    return {};
  }
  // The order matters: the actions above have all returned by now, so whatever reaches this point
  // after "during" is refused. A new action belongs above this line, and any other command below
  // it.
  if (line.during) return "\"during\" takes an action (click, type, key, select, cell, drag, focus, close, wait)";

  if (verb == "show") {
    if (!need(1) || !ParseControl(args[0], line.target)) return "usage: show FORM.CONTROL";
    line.verb = ScriptVerb::Show;
    return {};
  }
  if (verb == "showform") {
    if (!need(1) || !ParseForm(args[0], line.target)) return "usage: showform FORM";
    line.verb = ScriptVerb::ShowForm;
    return {};
  }
  if (verb == "answer") {
    // Button names match in any letter case, unlike command words, which must be in lower case.
    std::optional<MsgBoxResult> button = need(1) && !args[0].quoted ? ButtonFromName(args[0].text) : std::nullopt;
    if (!button) return "usage: answer OK|Cancel|Yes|No|Abort|Retry|Ignore";
    line.verb = ScriptVerb::Answer;
    line.button = *button;
    return {};
  }
  if (verb == "input" || verb == "file") {
    bool input = verb == "input";
    if (need(1) && args[0].quoted) {
      line.verb = input ? ScriptVerb::Input : ScriptVerb::File;
      line.text = args[0].text;
      return {};
    }
    // No test for quotes is needed, because a single quoted argument has already returned above.
    if (need(1) && args[0].text == "cancel") {
      line.verb = input ? ScriptVerb::InputCancel : ScriptVerb::FileCancel;
      return {};
    }
    return "usage: " + verb + " \"TEXT\" or " + verb + " cancel";
  }
  if (verb == "clock") {
    if (!need(1) || !args[0].quoted || !ParseClock(args[0].text, line.clock)) {
      return "usage: clock \"YYYY-MM-DD HH:MM:SS\"";
    }
    line.verb = ScriptVerb::Clock;
    return {};
  }
  if (verb == "printer") {
    if (need(1) && args[0].text == "on") {
      line.verb = ScriptVerb::PrinterOn;
      return {};
    }
    if (need(1) && args[0].text == "off") {
      line.verb = ScriptVerb::PrinterOff;
      return {};
    }
    return "usage: printer on|off";
  }
  return "unknown command " + verb;
}

}  // namespace

std::string ControlRef::Text() const {
  // An empty control means the reference names a form alone.
  if (control.empty()) return form;
  std::string s = form + "." + control;
  // Index 0 is a real array index and is written out; only a negative one, the default, is left
  // off.
  if (index >= 0) s += "(" + std::to_string(index) + ")";
  return s;
}

// Tries the readings in a fixed order: a single character, then the held-key prefixes, then the
// named keys, then the function keys. A lone "F" is therefore the letter, not the start of a
// function key.
bool KeyFromName(std::string_view name, KeyStroke& key) {
  struct Named {
    const char* name;
    KeyStroke key;
  };
  // Each entry holds the key code, the shift mask and the character code, such as 13 for Enter.
  // Keys that type no character have 0 as the last.
  static const Named kNamed[] = {
      {"Enter", {vbKeyReturn, 0, 13}},    {"Tab", {vbKeyTab, 0, 9}},
      {"ShiftTab", {vbKeyTab, vbShiftMask, 9}}, {"Escape", {vbKeyEscape, 0, 27}},
      {"Delete", {vbKeyDelete, 0, 0}},    {"Backspace", {vbKeyBack, 0, 8}},
      {"Up", {vbKeyUp, 0, 0}},            {"Down", {vbKeyDown, 0, 0}},
      {"Left", {vbKeyLeft, 0, 0}},        {"Right", {vbKeyRight, 0, 0}},
      {"Home", {vbKeyHome, 0, 0}},        {"End", {vbKeyEnd, 0, 0}},
      {"PageUp", {vbKeyPageUp, 0, 0}},    {"PageDown", {vbKeyPageDown, 0, 0}},
  };
  if (name.size() == 1) {
    key = KeyForCharacter(static_cast<unsigned char>(name[0]));
    return true;
  }
  // "Shift+" and "Ctrl+" before a named key hold those keys down with it.
  int16_t held = 0;
  // Repeats until a pass removes nothing, so the prefixes work in either order: "Ctrl+Shift+End"
  // loses "Ctrl+" in the first pass and "Shift+" in the second, leaving "End" with both masks
  // held.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, mask] : {std::pair{std::string_view("Shift+"), vbShiftMask},
                                       std::pair{std::string_view("Ctrl+"), vbCtrlMask}}) {
      if (name.size() > prefix.size() && EqualNoCase(name.substr(0, prefix.size()), prefix)) {
        name.remove_prefix(prefix.size());
        held = static_cast<int16_t>(held | mask);
        more = true;
      }
    }
  }
  for (const Named& n : kNamed) {
    if (EqualNoCase(name, n.name)) {
      key = n.key;
      // Adds to the mask of the entry instead of replacing it, so "Ctrl+ShiftTab" keeps its Shift.
      key.Shift = static_cast<int16_t>(key.Shift | held);
      return true;
    }
  }
  // Held keys combine only with the names in the table; "Shift+a" and "Shift+F1" are refused.
  if (held != 0) return false;
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
    std::optional<int32_t> n = ParseInt(name.substr(1));
    if (n && *n >= 1 && *n <= 12) {
      // The function key codes follow one another, so F12 is vbKeyF1 + 11.
      key = KeyStroke{static_cast<int16_t>(vbKeyF1 + *n - 1), 0, 0};
      return true;
    }
  }
  return false;
}

std::string ButtonName(MsgBoxResult button) {
  switch (button) {
    case vbOK: return "OK";
    case vbCancel: return "Cancel";
    case vbAbort: return "Abort";
    case vbRetry: return "Retry";
    case vbIgnore: return "Ignore";
    case vbYes: return "Yes";
    case vbNo: return "No";
  }
  // Reached only by a value that is none of the buttons above.
  return "?";
}

// All or nothing: the first bad line empties the list and ends the parse, so a caller never gets
// half a script.
ParsedScript ParseScript(std::string_view text) {
  ParsedScript parsed;
  int number = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Without a further line break the position moves past the end, which stops the loop after the
    // last line. For "a\nb" it goes 0, 2, 4 with a size of 3.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before blank and comment lines are skipped, so the number matches the line in the
    // script as written.
    ++number;
    ScriptLine line;
    line.lineNumber = number;
    std::string error;
    std::vector<Token> tokens = Tokenize(raw, error, line.source);
    // ParseCommand reads the first token unchecked, so lines without tokens must leave here. An
    // error also comes with no tokens, hence the test of error first.
    if (error.empty() && tokens.empty()) continue;
    if (error.empty()) error = ParseCommand(tokens, line);
    if (!error.empty()) {
      parsed.lines.clear();
      parsed.error = "line " + std::to_string(number) + ": " + error;
      return parsed;
    }
    parsed.lines.push_back(std::move(line));
  }
  return parsed;
}

}  // namespace ui
