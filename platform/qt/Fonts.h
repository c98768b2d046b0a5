// The fonts the programs name, on this host.
//
// The programs were laid out in "MS Sans Serif", "Arial", "Times New Roman"
// and "Courier New"; where the system lacks them they resolve to the
// metric-compatible Liberation fonts, so texts still fit the widths given in
// twips.
#pragma once

#include <string_view>

#include <QFont>

#include "platform/ui/Printer.h"

namespace qtui {

/// Makes each font name above that the system lacks resolve to its
/// Liberation font ("MS Sans Serif" and "Arial" to "Liberation Sans", "Times
/// New Roman" to "Liberation Serif", "Courier New" and "Courier" to
/// "Liberation Mono").  Needs the QApplication; calling it again does
/// nothing more.
void InstallFontSubstitutes();

/// The font of a form or control: the name, the size in points, bold.
QFont ScreenFont(std::string_view name, float size, bool bold);

/// The printer's font.  A fixed-width name ("Courier New", "Courier") that
/// resolves to no fixed-width font falls back to the system's fixed-width
/// font, so report columns stay aligned.
QFont PrintFont(const ui::PrinterFont& font);

}  // namespace qtui
