#include "formats/svgtk/CDV_SvgGradient.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

void CDV_SvgGradient::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  const char* tag = m_nKind == kRadial ? "radialGradient" : "linearGradient";
  w << '<' << tag << " id=\"grad" << m_nNumber << "\" gradientUnits=\"userSpaceOnUse";
  if (m_nKind == kRadial)
    w << "\" cx=\"" << m_dCx << "\" cy=\"" << m_dCy << "\" r=\"" << m_dR;
  else
    w << "\" x1=\"" << m_dX1 << "\" y1=\"" << m_dY1 << "\" x2=\"" << m_dX2 << "\" y2=\"" << m_dY2;
  w << "\">";
  for (const Stop& stop : m_Stops) {
    w << "<stop offset=\"" << stop.offset << "\" style=\"stop-color:rgb("
      << static_cast<int32_t>(stop.color & 0xFF) << ','
      << static_cast<int32_t>((stop.color >> 8) & 0xFF) << ','
      << static_cast<int32_t>((stop.color >> 16) & 0xFF) << ");stop-opacity:" << stop.opacity
      << "\" />";
  }
  w << "</" << tag << '>';
}

}  // namespace svgtk
