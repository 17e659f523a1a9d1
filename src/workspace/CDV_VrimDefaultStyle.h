// The style that new objects take: a fill and a stroke, each a type (0 none, 1 a colour) and a
// colour. Swap Fill and Stroke with nothing selected exchanges them. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/CDV_Color.h"

class CDV_VrimDefaultStyle
{
public:
  CDV_VrimDefaultStyle();

  // The stroke takes the fill and the fill the stroke: a side that had a type passes its colour
  // on; each new type is 1 when the side it came from had one, else 0.
  void SwapFillAndStroke();

  int32_t m_nFillType = 1;
  CDV_Color m_clrFill;
  int32_t m_nStrokeType = 0;
  CDV_Color m_clrStroke;
};

// The process-wide default style (a grey fill, no stroke, on first use).
CDV_VrimDefaultStyle& DefaultObjectStyle();
