// Lines and shapes drawn on a form: they only show or hide, and take no
// events.
#pragma once

#include <cstdint>

#include "platform/ui/Control.h"

namespace ui {

// Two controls whose own look sits in a private Props struct, with every default written as a
// member initializer. A fresh Props{} is therefore the full default state, and assigning one Props
// to another carries all of these fields at once. A Line is held as two end points, a Shape as a
// kind number with border and fill.
class Line : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Line; }

  int32_t X1() const;
  int32_t Y1() const;
  int32_t X2() const;
  int32_t Y2() const;
  void SetX1(int32_t x);
  void SetY1(int32_t y);
  void SetX2(int32_t x);
  void SetY2(int32_t y);
  Color BorderColor() const;
  void SetBorderColor(Color color);
  int16_t BorderWidth() const;  ///< pixels
  void SetBorderWidth(int16_t width);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  // A new property belongs in here with its default, so that whole-struct assignment includes it.
  struct Props {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    Color borderColor = vbWindowText;
    int16_t borderWidth = 1;
  };
  Props p_;
};

class Shape : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::Shape; }

  /// 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int16_t ShapeKind() const;
  void SetShapeKind(int16_t shape);
  Color BorderColor() const;
  void SetBorderColor(Color color);
  int16_t BorderWidth() const;
  void SetBorderWidth(int16_t width);
  Color FillColor() const;
  void SetFillColor(Color color);
  /// 0 solid, 1 transparent (the default).
  int16_t FillStyle() const;
  void SetFillStyle(int16_t style);

 protected:
  void ResetProperties() override;
  void CopyProperties(const Control& other) override;

 private:
  struct Props {
    int16_t shape = 0;
    Color borderColor = vbWindowText;
    int16_t borderWidth = 1;
    Color fillColor = vbBlack;
    // At 1 the fill is transparent, so the black fillColor matters only once the style is 0.
    int16_t fillStyle = 1;
  };
  Props p_;
};

}  // namespace ui
