// The model's units and encodings in Qt's terms: twips and pixels, the
// programs' single-byte texts, colours, alignments, captions and keys.
//
// Nothing here holds state; every function is a plain conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>
#include <Qt>

#include "platform/ui/Constants.h"
#include "platform/ui/Control.h"

namespace qtui {

/// 15 twips a pixel on the screen, as the programs were laid out.
inline constexpr int kTwipsPerPixel = 15;

/// Twips to pixels, rounded to the nearest pixel (halves away from zero).
int Pixels(int32_t twips);
/// Pixels to twips.
float Twips(int pixels);

/// The client area (in pixels) of a window whose outer size the model gives
/// in twips: the platform's Width and Height include the caption and the
/// borders of the window's BorderStyle (vbBSNone .. 5, the tool windows).
QSize ClientSize(int32_t widthTwips, int32_t heightTwips, int16_t borderStyle);

// ------------------------------------------------------------ texts

/// A text the program holds (Windows-1252 bytes) as Qt's text.
QString FromModel(std::string_view text);
/// Qt's text as the program's bytes; a character that Windows-1252 lacks
/// becomes "?".
std::string ToModel(const QString& text);
/// A multi-line text for an editor: each line break (CR LF, CR or LF) one
/// "\n".
QString ToDisplay(std::string_view text);
/// An editor's text back: each "\n" the platform's CR LF.
std::string FromDisplay(const QString& text);
/// Where a position of the model's text (bytes, a CR LF counting two) falls
/// in its ToDisplay form, and back.
int DisplayPos(std::string_view text, int32_t modelPos);
int32_t ModelPos(std::string_view text, int displayPos);
/// A caption with its access-key marks removed ("&Open" is "Open", "&&" is
/// "&"), for widgets that would show them as they are.
QString WithoutAccessKeys(std::string_view caption);
/// True when every character of the text is one the program's text can
/// hold (Windows-1252); ToModel turns the others into "?".
bool FitsModel(const QString& text);

// ------------------------------------------------------------ colours

/// A colour as the model stores it: 0x00BBGGRR, or a system colour
/// (0x800000nn), taken from `palette` where it has the role and from the
/// platform's own defaults otherwise.
QColor ToQColor(ui::Color color, const QPalette& palette);

// ------------------------------------------------------------ alignment

/// vbLeftJustify, vbRightJustify, vbCenter, for one-line texts (vertically
/// centred) or labels (`top`: from the top, as labels are drawn).
Qt::Alignment TextAlignment(int16_t alignment, bool top = false);
/// A grid cell's flexAlign... value; the general alignment puts numbers on
/// the right and other texts on the left, as the grid did.
Qt::Alignment CellAlignment(int16_t alignment, std::string_view text);

// ------------------------------------------------------------ input

/// vbShiftMask | vbCtrlMask | vbAltMask of Qt's modifiers.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);
/// vbLeftButton, vbRightButton, vbMiddleButton; 0 for other buttons.
int16_t MouseButton(Qt::MouseButton button);
/// A key as the platform reported it: its key code (0 for a key the
/// platform had no code for), the shift state, and the character it types
/// (0 for none; no character while Alt is held, none for Delete).  `text` is
/// what Qt says the key types.
ui::KeyStroke KeyStroke(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace qtui
