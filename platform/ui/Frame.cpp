/*
 * Keeps a frame's caption and border style, calling EnsureLoaded before reads and sending writes
 * through Assign with the kind of change.
 */
#include "platform/ui/Frame.h"

namespace ui {

const std::string& Frame::Caption() const {
  EnsureLoaded();
  return p_.caption;
}

void Frame::SetCaption(std::string_view caption) {
  Assign(p_.caption, std::string(caption), Property::Caption);
}

int16_t Frame::BorderStyle() const {
  EnsureLoaded();
  return p_.borderStyle;
}

void Frame::SetBorderStyle(int16_t style) { Assign(p_.borderStyle, style, Property::Appearance); }

void Frame::ResetProperties() {
  p_ = Props{};
  // Size lives in common_, so resetting Props does not cover it.
  common_.width = 1695;
  common_.height = 1215;
}

void Frame::CopyProperties(const Control& other) { p_ = static_cast<const Frame&>(other).p_; }

}  // namespace ui
