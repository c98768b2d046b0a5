/*
 * Measures captions with Qt's font metrics and shrinks the font or breaks the text to suit the
 * room. FittedFont tests its sizes through TextFits, while WrappedAtBlanks measures lines itself
 * and heeds width alone.
 */
#include "platform/qt/TextFit.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

namespace qtui {

bool TextFits(const QFont& font, const QSize& room, int flags, const QString& text) {
  if (text.isEmpty()) return true;
  if (room.width() <= 0 || room.height() <= 0) return false;
  QRect bounds = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
  return bounds.width() <= room.width() && bounds.height() <= room.height();
}

QFont FittedFont(const QFont& font, const QSize& room, int flags, const QString& text) {
  // A font sized in pixels reports a point size of -1, so it comes back unchanged.
  if (font.pointSizeF() <= 0 || TextFits(font, room, flags, text)) return font;
  QFont smaller = font;
  // Quarter points, as the platform's font sizes went (8.25, 7.5...).
  for (double size = font.pointSizeF() - 0.25; size > kSmallestFittedPointSize; size -= 0.25) {
    smaller.setPointSizeF(size);
    if (TextFits(smaller, room, flags, text)) return smaller;
  }
  // The loop stops before the smallest size, so 6.0 is set here untested; a font already that
  // small keeps its own size.
  if (font.pointSizeF() > kSmallestFittedPointSize) smaller.setPointSizeF(kSmallestFittedPointSize);
  return smaller;
}

QString WrappedAtBlanks(const QFont& font, int width, const QString& text) {
  const QFontMetrics metrics(font);
  auto advance = [&metrics](const QString& line) {
    return metrics.boundingRect(QRect(), Qt::TextShowMnemonic, line).width();
  };
  QString wrapped, line;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    // An empty line takes any word, however wide, so no break precedes the first word.
    if (!line.isEmpty() && advance(longer) > width) {
      wrapped += line + QLatin1Char('\n');
      line = word;
    } else {
      line = longer;
    }
  }
  return wrapped + line;
}

}  // namespace qtui
