/*
 * Translates between the model's values and Qt's: lengths, texts, colours, alignments, keys and
 * mouse buttons. Texts pass byte by byte through FromByte and ToByte, so a character that
 * Windows-1252 lacks is written back as "?", and FitsModel is the way to find that out beforehand.
 * DisplayPos and ModelPos count line breaks by the same rule as ToDisplay, for CR LF pairs above
 * all, and must change together with it. A key event enters at KeyStroke, which puts together
 * separately worked out answers for the key code, the shift state and the typed character.
 */
#include "platform/qt/Convert.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/text/Windows1252.h"

namespace qtui {

// Rounds the magnitude and puts the sign back afterwards, because integer division cuts toward
// zero and would round negative lengths differently. 22 twips give (22 + 7) / 15 = 1 pixel, 23
// give 30 / 15 = 2, and -23 give -2.
int Pixels(int32_t twips) {
  int32_t magnitude = twips < 0 ? -twips : twips;
  int32_t pixels = (magnitude + kTwipsPerPixel / 2) / kTwipsPerPixel;
  return static_cast<int>(twips < 0 ? -pixels : pixels);
}

float Twips(int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

// Converts the outer size first and then takes off a border on both sides and, from the height
// only, the caption. A sizable window of 4800 by 3600 twips is 320 by 240 pixels outside and 312
// by 213 inside.
QSize ClientSize(int32_t widthTwips, int32_t heightTwips, int16_t borderStyle) {
  // The platform's window metrics in pixels: a sizable frame is 4 pixels
  // wide, a fixed one 3; the caption is 19 pixels high, a tool window's 16.
  int border = 0;
  int caption = 0;
  switch (borderStyle) {
    case ui::vbBSNone: break;
    case ui::vbSizable: border = 4; caption = 19; break;
    case 4: border = 3; caption = 16; break;  // fixed tool window
    case 5: border = 4; caption = 16; break;  // sizable tool window
    default: border = 3; caption = 19; break; // fixed single, fixed dialog
  }
  int width = Pixels(widthTwips) - 2 * border;
  int height = Pixels(heightTwips) - 2 * border - caption;
  // A window smaller than its own borders would come out at zero or below; the floor of one pixel
  // keeps the size valid for a widget.
  return QSize(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

// ------------------------------------------------------------ texts

namespace {

// Takes an unsigned byte, so callers cast first: a plain char may be signed, and a byte such as
// 0xE9 would otherwise arrive as a negative number.
QChar FromByte(unsigned char b) { return QChar(static_cast<char16_t>(cp1252::ToUnicode(b))); }

// The "?" for an unknown character cannot be told from a real "?" in the result; KeyAscii compares
// with the source character for that reason.
char ToByte(QChar c) { return cp1252::FromUnicode(c.unicode()).value_or('?'); }

}  // namespace

QString FromModel(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) out.append(FromByte(static_cast<unsigned char>(c)));
  return out;
}

std::string ToModel(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) out += ToByte(c);
  return out;
}

// Handles CR itself and lets a lone LF through the ordinary branch, where it is already the "\n"
// wanted. "a", CR, LF, "b" becomes three characters, so positions after a pair shift by one
// against the model's text.
QString ToDisplay(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out.append(QChar('\n'));
      // Skips the LF that belongs to this CR; without it a CR LF would show as two line breaks.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.append(FromByte(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// Qt's text documents may separate blocks and lines with U+2029 and U+2028 instead of "\n", so all
// three count as a break. Each break grows to two bytes, which makes the reserved size a starting
// point and not a bound. A text that held lone CRs or LFs comes back with CR LF.
std::string FromDisplay(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    if (c == QChar('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      out += "\r\n";
    } else {
      out += ToByte(c);
    }
  }
  return out;
}

// Counts the display characters that lie before the model position. In "a", CR, LF, "b" both
// position 2 (between CR and LF) and position 3 (before "b") give 2. A negative position counts as
// 0, and one past the end as the end.
int DisplayPos(std::string_view text, int32_t modelPos) {
  int display = 0;
  size_t end = modelPos < 0 ? 0 : std::min(static_cast<size_t>(modelPos), text.size());
  for (size_t i = 0; i < end; ++i) {
    // The LF of a CR LF pair adds nothing: the pair is one line break.
    if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') continue;
    ++display;
  }
  return display;
}

// Steps over one display character at a time, taking a CR LF pair whole, so the result never falls
// between the two. In "a", CR, LF, "b" display position 2 gives 3. Zero or less gives 0, and a
// position past the end gives the text's length.
int32_t ModelPos(std::string_view text, int displayPos) {
  int display = 0;
  size_t i = 0;
  while (i < text.size() && display < displayPos) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++i;
    ++display;
  }
  return static_cast<int32_t>(i);
}

// Works on the bytes before conversion, which is possible because each character is one byte.
// "Save && E&xit" becomes "Save & Exit"; a single "&" at the very end is dropped.
QString WithoutAccessKeys(std::string_view caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return FromModel(out);
}

// An empty text fits, as all_of holds for an empty range.
bool FitsModel(const QString& text) {
  // A surrogate pair is outside the code page too: each half fails.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return cp1252::FromUnicode(c.unicode()).has_value(); });
}

// ------------------------------------------------------------ colours

namespace {

// One row of the table below. `role` counts only when `fromPalette` is set and `fallback` only
// when it is not. A row's place in the table is the system colour's number, so rows must not be
// reordered or left out.
struct SystemColor {
  bool fromPalette;
  QPalette::ColorRole role;
  QRgb fallback;
};

// The platform's system colours by number: the palette role that means the
// same on this desktop, or the platform's standard colour where Qt has none.
const SystemColor kSystemColors[] = {
    {false, QPalette::NoRole, qRgb(212, 208, 200)},     // 0 scroll bar
    {false, QPalette::NoRole, qRgb(58, 110, 165)},      // 1 desktop
    {false, QPalette::NoRole, qRgb(10, 36, 106)},       // 2 active caption
    {false, QPalette::NoRole, qRgb(128, 128, 128)},     // 3 inactive caption
    {true, QPalette::Window, 0},                        // 4 menu bar
    {true, QPalette::Base, 0},                          // 5 window background
    {true, QPalette::Shadow, 0},                        // 6 window frame
    {true, QPalette::WindowText, 0},                    // 7 menu text
    {true, QPalette::Text, 0},                          // 8 window text
    {false, QPalette::NoRole, qRgb(255, 255, 255)},     // 9 caption text
    {false, QPalette::NoRole, qRgb(212, 208, 200)},     // 10 active border
    {false, QPalette::NoRole, qRgb(212, 208, 200)},     // 11 inactive border
    {true, QPalette::Dark, 0},                          // 12 application workspace
    {true, QPalette::Highlight, 0},                     // 13 highlight
    {true, QPalette::HighlightedText, 0},               // 14 highlight text
    {true, QPalette::Window, 0},                        // 15 button face
    {true, QPalette::Mid, 0},                           // 16 button shadow
    {false, QPalette::NoRole, qRgb(128, 128, 128)},     // 17 grey text
    {true, QPalette::ButtonText, 0},                    // 18 button text
    {false, QPalette::NoRole, qRgb(212, 208, 200)},     // 19 inactive caption text
    {true, QPalette::Light, 0},                         // 20 button highlight
    {true, QPalette::Shadow, 0},                        // 21 3-D dark shadow
    {true, QPalette::Midlight, 0},                      // 22 3-D light
    {true, QPalette::ToolTipText, 0},                   // 23 tool tip text
    {true, QPalette::ToolTipBase, 0},                   // 24 tool tip background
};

}  // namespace

// The top bit marks a system colour, of which only the lowest byte is used as the table index:
// 0x80000005 is row 5, the palette's Base. Otherwise red is the lowest byte, the reverse of Qt's
// own order: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
QColor ToQColor(ui::Color color, const QPalette& palette) {
  if ((color & 0x80000000u) != 0) {
    size_t index = color & 0xFFu;
    // Numbers beyond the table's last row, 24, become black instead of reading past its end.
    if (index >= std::size(kSystemColors)) return QColor(Qt::black);
    const SystemColor& s = kSystemColors[index];
    // Asks for the Active group, so the colour does not depend on whether the window is active at
    // the time.
    return s.fromPalette ? palette.color(QPalette::Active, s.role) : QColor(s.fallback);
  }
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// ------------------------------------------------------------ alignment

Qt::Alignment TextAlignment(int16_t alignment, bool top) {
  Qt::Alignment vertical = top ? Qt::AlignTop : Qt::AlignVCenter;
  switch (alignment) {
    case ui::vbRightJustify: return Qt::AlignRight | vertical;
    case ui::vbCenter: return Qt::AlignHCenter | vertical;
    default: return Qt::AlignLeft | vertical;
  }
}

namespace {

// True when strtod reads the whole text once blanks at both ends are cut: " 12.5 " is a number,
// "12 kg" is not. A text that is empty or all blanks is none.
bool LooksNumeric(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  size_t last = text.find_last_not_of(' ');
  // strtod needs a terminated string, which a string_view does not promise; hence the copy.
  std::string s(text.substr(first, last - first + 1));
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

}  // namespace

Qt::Alignment CellAlignment(int16_t alignment, std::string_view text) {
  switch (alignment) {
    case ui::flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case ui::flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case ui::flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case ui::flexAlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case ui::flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case ui::flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    // Reached by the general alignment and by values without a case of their own: the cell's text
    // decides the side, and the text is centred vertically.
    default: return (LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
}

// ------------------------------------------------------------ input

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
  int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ui::vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= ui::vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= ui::vbAltMask;
  return shift;
}

int16_t MouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return ui::vbLeftButton;
    case Qt::RightButton: return ui::vbRightButton;
    case Qt::MiddleButton: return ui::vbMiddleButton;
    default: return 0;
  }
}

namespace {

// The order of the tests matters. Letters and the main row's digits have the same numbers in Qt as
// on the platform and pass through unchanged. The named keys are settled before the keypad is
// considered, so an arrow or Home gives the same code from either part of the keyboard.
int16_t KeyCode(int key, Qt::KeyboardModifiers modifiers) {
  bool keypad = (modifiers & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return static_cast<int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);  // vbKeyNumpad0..9
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<int16_t>(ui::vbKeyF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return ui::vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::vbKeyReturn;
    case Qt::Key_Shift: return ui::vbKeyShift;
    case Qt::Key_Control: return ui::vbKeyControl;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return ui::vbKeyEscape;
    case Qt::Key_Space: return ui::vbKeySpace;
    case Qt::Key_PageUp: return ui::vbKeyPageUp;
    case Qt::Key_PageDown: return ui::vbKeyPageDown;
    case Qt::Key_End: return ui::vbKeyEnd;
    case Qt::Key_Home: return ui::vbKeyHome;
    case Qt::Key_Left: return ui::vbKeyLeft;
    case Qt::Key_Up: return ui::vbKeyUp;
    case Qt::Key_Right: return ui::vbKeyRight;
    case Qt::Key_Down: return ui::vbKeyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return ui::vbKeyDelete;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
  }
  // Must come before the punctuation step: these are printable characters too, and a keypad "+"
  // would otherwise be reported as the key of the main keyboard that types it.
  if (keypad) {
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  // Punctuation: Qt names the key by the character it types; the platform
  // by the key of a US keyboard that types it.
  if (key > 0x20 && key < 0x7F) return ui::KeyForCharacter(static_cast<unsigned char>(key)).KeyCode;
  return 0;
}

// Special keys are answered from the key and not from `text`, so they do not depend on what Qt
// says they type. Only what is left over is read from `text`.
int16_t KeyAscii(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (modifiers & Qt::AltModifier) return 0;
  if (key == Qt::Key_Delete) return 0;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::vbKeyReturn;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::vbKeyTab;
    case Qt::Key_Backspace: return ui::vbKeyBack;
    case Qt::Key_Escape: return ui::vbKeyEscape;
    default: break;
  }
  if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    return static_cast<int16_t>(key - Qt::Key_A + 1);  // Ctrl+A types 1 .. Ctrl+Z 26
  }
  // Nothing typed, or more than one UTF-16 unit, such as a surrogate pair, gives no character.
  if (text.size() != 1) return 0;
  QChar c = text.at(0);
  if (c.unicode() < 0x20 || c.unicode() == 0x7F) return 0;
  char byte = ToByte(c);
  if (byte == '?' && c != QChar('?')) return 0;  // not a character of the code page
  // Goes through unsigned char so that bytes from 0x80 up stay positive: 0xE9 is reported as 233,
  // not -23.
  return static_cast<int16_t>(static_cast<unsigned char>(byte));
}

}  // namespace

ui::KeyStroke KeyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  ui::KeyStroke k;
  k.KeyCode = KeyCode(qtKey, modifiers);
  k.Shift = ShiftState(modifiers);
  // Qt turns Shift+Tab into a key of its own, while KeyCode reports a plain Tab for it; setting
  // the mask here keeps the two apart even if the modifiers lack Shift.
  if (qtKey == Qt::Key_Backtab) k.Shift |= ui::vbShiftMask;
  k.KeyAscii = KeyAscii(qtKey, modifiers, text);
  return k;
}

}  // namespace qtui
