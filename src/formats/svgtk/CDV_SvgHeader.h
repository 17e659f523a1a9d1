// The document header: the size, units and viewBox the writer's document start reads. It is
// never written as an element of its own.
#pragma once

#include <cstdint>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

class CDV_SvgHeader : public CDV_SvgObj
{
public:
  // Attribute flags: which size attributes the svg start tag carries.
  enum : int64_t
  {
    kWriteX = 0x01,
    kWriteY = 0x02,
    kWriteWidth = 0x04,    // only when the width is not 0
    kWriteHeight = 0x08,   // only when the height is not 0
    kStoreViewBox = 0x10,  // the written viewBox is stored back into the viewBox fields
  };
  // Units of x, y, width and height.
  enum : int32_t
  {
    kUnitPixels = 0,  // written as integers rounded half up
    kUnitInches = 1,
    kUnitCentimetres = 2,
    kUnitMillimetres = 3,
  };

  // Sets the unit and the size; true.
  bool SetSize(int32_t unit, double width, double height)
  {
    m_nUnit = unit;
    m_dWidth = width;
    m_dHeight = height;
    return true;
  }

  int64_t m_nFlags = 0xFFFF;
  double m_dX = 0;
  double m_dY = 0;
  double m_dWidth = 500;
  double m_dHeight = 500;
  double m_dViewBoxX = 0;
  double m_dViewBoxY = 0;
  double m_dViewBoxWidth = 500;
  double m_dViewBoxHeight = 500;
  // The viewBox written is 0 0 (width x scale) (height x scale).
  double m_dScale = 1.0;
  // Dots per inch, for the producer; not written.
  int64_t m_nResolution = 72;
  int32_t m_nUnit = kUnitPixels;
};

}  // namespace svgtk
