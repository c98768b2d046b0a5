/*
 * Keeps a text box's own settings in one Props block, read after EnsureLoaded and written through
 * Assign, while the text and its selection stay with the base class.
 */
#include "platform/ui/TextBox.h"

namespace ui {

int32_t TextBox::MaxLength() const {
  EnsureLoaded();
  return p_.maxLength;
}

// A negative length is stored as 0, which means no limit.
void TextBox::SetMaxLength(int32_t length) { Assign(p_.maxLength, length < 0 ? 0 : length, Property::Locked); }

bool TextBox::MultiLine() const {
  EnsureLoaded();
  return p_.multiLine;
}

void TextBox::SetMultiLine(bool multiLine) { Assign(p_.multiLine, multiLine, Property::Appearance); }

int16_t TextBox::ScrollBars() const {
  EnsureLoaded();
  return p_.scrollBars;
}

void TextBox::SetScrollBars(int16_t bars) { Assign(p_.scrollBars, bars, Property::Appearance); }

int16_t TextBox::Alignment() const {
  EnsureLoaded();
  return p_.alignment;
}

void TextBox::SetAlignment(int16_t alignment) { Assign(p_.alignment, alignment, Property::Appearance); }

void TextBox::ResetProperties() {
  ResetText();
  p_ = Props{};
  common_.width = 1215;
  common_.height = 495;
  common_.foreColor = vbWindowText;
  common_.backColor = vbWindowBackground;
}

void TextBox::CopyProperties(const Control& other) {
  // The cast requires other to be a text box; the common_ values are not copied here.
  const auto& o = static_cast<const TextBox&>(other);
  CopyText(o);
  p_ = o.p_;
}

}  // namespace ui
