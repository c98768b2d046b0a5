/*
 * Forwards printing to the host; the font and document name stay here between calls, and EndDoc
 * clears the name even when the host reports failure.
 */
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

void Printer::Tell(std::string_view prompt, int style, std::string_view title) {
  host_.ShowPrintNotice(MessageRequest{std::string(prompt), style, std::string(title)});
}

}  // namespace ui
