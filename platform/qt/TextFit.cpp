#include "platform/qt/TextFit.h"

#include <QFontMetrics>
#include <QRect>

namespace qtui {

bool TextFits(const QFont& font, const QSize& room, int flags, const QString& text) {
  if (text.isEmpty()) return true;
  if (room.width() <= 0 || room.height() <= 0) return false;
  QRect bounds = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), flags, text);
  return bounds.width() <= room.width() && bounds.height() <= room.height();
}

QFont FittedFont(const QFont& font, const QSize& room, int flags, const QString& text) {
  if (font.pointSizeF() <= 0 || TextFits(font, room, flags, text)) return font;
  QFont smaller = font;
  // Quarter points, as the platform's font sizes went (8.25, 7.5...).
  for (double size = font.pointSizeF() - 0.25; size > kSmallestFittedPointSize; size -= 0.25) {
    smaller.setPointSizeF(size);
    if (TextFits(smaller, room, flags, text)) return smaller;
  }
  if (font.pointSizeF() > kSmallestFittedPointSize) smaller.setPointSizeF(kSmallestFittedPointSize);
  return smaller;
}

}  // namespace qtui
