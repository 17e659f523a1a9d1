// A linear or radial gradient, written as a gradient element in user space. Gradients are
// registered with the writer, which numbers them ("grad1", "grad2", ...) and writes them after
// the svg start tag; a style refers to one by that number.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/svgtk/internal/CDV_SvgObj.h"

namespace svgtk {

class CDV_SvgGradient : public CDV_SvgObj
{
public:
  enum : int64_t
  {
    kLinear = 0,
    kRadial = 1,
  };

  struct Stop
  {
    double offset;
    uint32_t color;  // 0x00BBGGRR
    double opacity;
  };

  explicit CDV_SvgGradient(int64_t kind = kLinear) : m_nKind(kind) {}
  // Written without any line break, so what follows stands on the same line.
  void Write(CDV_SvgWriter* writer) override;
  void AddStop(uint32_t color, double offset, double opacity)
  {
    m_Stops.push_back({offset, color, opacity});
  }

  int64_t m_nKind;
  // Given by the writer when the gradient is registered.
  int64_t m_nNumber = 0;
  double m_dX1 = 0, m_dY1 = 0, m_dX2 = 0, m_dY2 = 0;
  std::vector<Stop> m_Stops;
  double m_dCx = 0, m_dCy = 0, m_dR = 0;
};

}  // namespace svgtk
