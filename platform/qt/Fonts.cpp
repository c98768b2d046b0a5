/*
 * Turns the model's font names into Qt fonts for screen and printer. The substitution table is
 * application-wide in Qt, so fonts built here pick it up by name alone, and printing builds on the
 * screen font.
 */
#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/qt/Convert.h"

namespace qtui {

namespace {

struct Substitute {
  const char* name;
  const char* liberation;
};

constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},   {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// The match is exact and case-sensitive: "courier new" counts as proportional.
bool IsFixedWidthName(std::string_view name) {
  return name == "Courier New" || name == "Courier" || name == "Lucida Console";
}

}  // namespace

void InstallFontSubstitutes() {
  for (const Substitute& s : kSubstitutes) {
    QString name = QString::fromLatin1(s.name);
    if (QFontDatabase::hasFamily(name)) continue;
    if (QFont::substitutes(name).contains(QString::fromLatin1(s.liberation))) continue;
    QFont::insertSubstitution(name, QString::fromLatin1(s.liberation));
  }
}

QFont ScreenFont(std::string_view name, float size, bool bold) {
  QFont font(FromModel(name));
  font.setPointSizeF(size > 0 ? static_cast<double>(size) : 8.25);
  font.setBold(bold);
  if (IsFixedWidthName(name)) font.setStyleHint(QFont::TypeWriter);
  return font;
}

QFont PrintFont(const ui::PrinterFont& printerFont) {
  QFont font = ScreenFont(printerFont.name, printerFont.size, printerFont.bold);
  // QFontInfo describes the font Qt actually matched, whereas QFont holds only what was requested.
  if (IsFixedWidthName(printerFont.name) && !QFontInfo(font).fixedPitch()) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Taken from the font, not the request, so a size of 0 prints at 8.25 points here too.
    fixed.setPointSizeF(font.pointSizeF());
    fixed.setBold(printerFont.bold);
    return fixed;
  }
  return font;
}

}  // namespace qtui
