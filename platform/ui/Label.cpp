/*
 * Keeps a label's own properties in p_: getters call EnsureLoaded before they read, and setters
 * pass the field, the new value and the property to report to Assign.
 */
#include "platform/ui/Label.h"

namespace ui {

const std::string& Label::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void Label::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

int16_t Label::Alignment() const {
  EnsureLoaded();
  return p_.alignment;
}

void Label::SetAlignment(int16_t alignment) { Assign(p_.alignment, alignment, Property::Appearance); }

bool Label::AutoSize() const {
  EnsureLoaded();
  return p_.autoSize;
}

void Label::SetAutoSize(bool autoSize) { Assign(p_.autoSize, autoSize, Property::Appearance); }

bool Label::WordWrap() const {
  EnsureLoaded();
  return p_.wordWrap;
}

void Label::SetWordWrap(bool wordWrap) { Assign(p_.wordWrap, wordWrap, Property::Appearance); }

int16_t Label::BorderStyle() const {
  EnsureLoaded();
  return p_.borderStyle;
}

void Label::SetBorderStyle(int16_t style) { Assign(p_.borderStyle, style, Property::Appearance); }

// Width and height live in common_, which assigning Props{} does not reach, so they are set
// separately.
void Label::ResetProperties() {
  p_ = Props{};
  common_.width = 1215;
  common_.height = 255;
}

// The cast is unchecked, so other must be a Label.
void Label::CopyProperties(const Control& other) { p_ = static_cast<const Label&>(other).p_; }

}  // namespace ui
