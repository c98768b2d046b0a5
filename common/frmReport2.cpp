/*
 * Loads a text report into a rich-text box and shows it either modally or without waiting. Both
 * ways load the file first, so a failed load returns false before the window is shown.
 */
#include "common/frmReport2.h"

namespace common {

frmReport2::frmReport2(ui::Host& host, bool escapeHides, std::string_view name)
    : ui::Form(host, name), escapeHides_(escapeHides) {
  rtbreport.KeyPress = [this](int16_t& KeyAscii) { rtbreport_KeyPress(KeyAscii); };
}

void frmReport2::Design() {
  SetMinButton(false);
  SetMaxButton(false);
  SetWidth(12570);
  SetHeight(8595);
  SetStartUpPosition(ui::vbStartUpScreen);
  SetBackColor(ui::vbWhite);
  SetFontName("Courier New");
  SetFontSize(8.25f);
  rtbreport.Move(0, 0, 12450, 8175);
  rtbreport.SetFontName("Courier New");
  rtbreport.SetFontSize(8.25f);
}

bool frmReport2::ShowReport(const std::string& caption, const std::string& fileName) {
  // Set before the load, because the message for an unreadable file takes its title from
  // Caption().
  SetCaption(caption);
  if (!LoadReport(fileName)) return false;
  Show(ui::vbModal);
  return true;
}

bool frmReport2::ShowFileWithoutWaiting(const std::string& fileName, ui::Form* owner) {
  if (!LoadReport(fileName)) return false;
  Show(ui::vbModeless, owner);
  return true;
}

bool frmReport2::LoadReport(const std::string& fileName) {
  if (files::Status loaded = rtbreport.LoadFile(fileName); !loaded.ok()) {
    MsgBox("The report file " + fileName + " cannot be read.", ui::vbInformation, Caption());
    return false;
  }
  return true;
}

void frmReport2::rtbreport_KeyPress(int16_t& KeyAscii) {
  // Character 27 is Escape. The window is hidden rather than unloaded.
  if (escapeHides_ && KeyAscii == 27) Hide();
}

}  // namespace common
