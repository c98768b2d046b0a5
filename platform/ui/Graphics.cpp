/*
 * Holds the drawing properties of lines and shapes. Getters call EnsureLoaded before reading p_,
 * and setters pass through Assign with the kind of change: Geometry, Colors or Appearance.
 */
#include "platform/ui/Graphics.h"

namespace ui {

int32_t Line::X1() const {
  EnsureLoaded();
  return p_.x1;
}
int32_t Line::Y1() const {
  EnsureLoaded();
  return p_.y1;
}
int32_t Line::X2() const {
  EnsureLoaded();
  return p_.x2;
}
int32_t Line::Y2() const {
  EnsureLoaded();
  return p_.y2;
}
// Each end coordinate is assigned separately, so moving a whole line takes four calls.
void Line::SetX1(int32_t x) { Assign(p_.x1, x, Property::Geometry); }
void Line::SetY1(int32_t y) { Assign(p_.y1, y, Property::Geometry); }
void Line::SetX2(int32_t x) { Assign(p_.x2, x, Property::Geometry); }
void Line::SetY2(int32_t y) { Assign(p_.y2, y, Property::Geometry); }

Color Line::BorderColor() const {
  EnsureLoaded();
  return p_.borderColor;
}
void Line::SetBorderColor(Color color) { Assign(p_.borderColor, color, Property::Colors); }

int16_t Line::BorderWidth() const {
  EnsureLoaded();
  return p_.borderWidth;
}
void Line::SetBorderWidth(int16_t width) { Assign(p_.borderWidth, width, Property::Appearance); }

// Unlike a shape, a line sets no size in common_, because its extent is in its own end points.
void Line::ResetProperties() { p_ = Props{}; }

// The cast is unchecked: other must be a Line.
void Line::CopyProperties(const Control& other) { p_ = static_cast<const Line&>(other).p_; }

int16_t Shape::ShapeKind() const {
  EnsureLoaded();
  return p_.shape;
}
void Shape::SetShapeKind(int16_t shape) { Assign(p_.shape, shape, Property::Appearance); }

Color Shape::BorderColor() const {
  EnsureLoaded();
  return p_.borderColor;
}
void Shape::SetBorderColor(Color color) { Assign(p_.borderColor, color, Property::Colors); }

int16_t Shape::BorderWidth() const {
  EnsureLoaded();
  return p_.borderWidth;
}
void Shape::SetBorderWidth(int16_t width) { Assign(p_.borderWidth, width, Property::Appearance); }

Color Shape::FillColor() const {
  EnsureLoaded();
  return p_.fillColor;
}
void Shape::SetFillColor(Color color) { Assign(p_.fillColor, color, Property::Colors); }

int16_t Shape::FillStyle() const {
  EnsureLoaded();
  return p_.fillStyle;
}
void Shape::SetFillStyle(int16_t style) { Assign(p_.fillStyle, style, Property::Appearance); }

void Shape::ResetProperties() {
  // Restores the shape's own values; the default size, a square of 1215, goes into common_.
  p_ = Props{};
  common_.width = 1215;
  common_.height = 1215;
}

// Copies only p_, so position and size in common_ are left alone. other must be a Shape.
void Shape::CopyProperties(const Control& other) { p_ = static_cast<const Shape&>(other).p_; }

}  // namespace ui
