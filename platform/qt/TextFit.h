// Captions that fit their controls.
//
// The programs were laid out for the platform's own font; the substitute
// font is a little wider, so a caption that filled its control there may
// not fit here.  Such a caption is shown in a slightly smaller size of the
// same font rather than clipped.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace qtui {

/// The smallest point size a caption is shrunk to: below it the text would
/// no longer be read comfortably, and it is shown at this size even when it
/// still does not fit.
inline constexpr double kSmallestFittedPointSize = 6.0;

/// Whether `text` drawn in `font` with `flags` (QPainter::drawText flags:
/// Qt::TextWordWrap lets it wrap at blanks, Qt::TextShowMnemonic hides an
/// access-key mark) lies whole inside `room` (pixels).  An empty text fits.
bool TextFits(const QFont& font, const QSize& room, int flags, const QString& text);

/// `font` when the text fits `room` in it; else the same font at the
/// largest size, in quarter points down to kSmallestFittedPointSize, at
/// which it fits (that smallest size when none does).
QFont FittedFont(const QFont& font, const QSize& room, int flags, const QString& text);

/// `text` with its blanks turned into line breaks wherever the next word
/// would carry a line past `width` pixels in `font` (an access-key mark
/// takes no room); a single word wider than `width` stays on its line.
QString WrappedAtBlanks(const QFont& font, int width, const QString& text);

}  // namespace qtui
