#include "platform/ui/Printer.h"

#include "platform/ui/Host.h"

namespace ui {

bool Printer::Print(std::string_view line) { return host_.PrintLine(font_, line); }

bool Printer::NewPage() { return host_.PrintNewPage(); }

bool Printer::EndDoc() {
  const bool ended = host_.PrintEndDoc();
  docName_.clear();
  return ended;
}

}  // namespace ui
