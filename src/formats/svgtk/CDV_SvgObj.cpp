#include "formats/svgtk/internal/CDV_SvgObj.h"

#include "formats/svgtk/CDV_SvgGradient.h"
#include "formats/svgtk/CDV_SvgWriter.h"
#include "foundation/CDV_NumberText.h"

namespace svgtk {

namespace {

// "#RRGGBB" of a colour packed as 0x00BBGGRR.
std::string HexColor(uint32_t color)
{
  return FormatCLocale("#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                       static_cast<unsigned>((color >> 8) & 0xFF),
                       static_cast<unsigned>((color >> 16) & 0xFF));
}

}  // namespace

void CDV_SvgObj::Write(CDV_SvgWriter* /*writer*/) {}

void CDV_SvgObj::AddChild(CDV_SvgObj* child)
{
  // An element that holds no children still owns what it is given.
  delete child;
}

void CDV_SvgObj::WriteReference(CDV_SvgWriter* writer, const char* name, const CDV_SvgObj* element,
                                bool spaceAfter)
{
  if (!element)
    return;
  if (!spaceAfter)
    *writer << ' ';
  *writer << name << "=\"url(#";
  writer->WriteEscaped(element->GetId());
  *writer << ")\"";
  if (spaceAfter)
    *writer << ' ';
}

void CDV_SvgStyle::Write(CDV_SvgWriter* writer)
{
  CDV_SvgWriter& w = *writer;
  w << "style=\"fill-rule:evenodd;";
  if (m_nFlags & kClipEvenOdd)
    w << "clip-rule:evenodd;";
  if (m_nFlags & kFillColor)
    w << "fill:" << HexColor(m_nFillColor) << ';';
  else if ((m_nFlags & kGradientFill) && m_pFillGradient)
    w << "fill:url(#grad" << m_pFillGradient->m_nNumber << ");";
  else
    w << "fill:none;";
  if (m_nFlags & kFillOpacity)
    w << "fill-opacity:" << m_dFillOpacity << ';';
  if (m_nFlags & kStrokeColor)
    w << "stroke:" << HexColor(m_nStrokeColor) << ';';
  else
    w << "stroke:none;";
  if (m_nFlags & kStrokeOpacity)
    w << "stroke-opacity:" << m_dStrokeOpacity << ';';
  if (m_nFlags & kStrokeWidth)
    w << "stroke-width:" << m_dStrokeWidth << ';';
  if (m_nFlags & kFontSize)
    w << "font-size:" << m_nFontSize << ';';
  if (m_nFlags & kFontFamily) {
    w << "font-family:";
    w.WriteEscaped(m_FontFamily);
    w << ';';
  }
  if (m_nFlags & kDashArray) {
    w << "stroke-dasharray:";
    for (size_t i = 0; i < m_DashArray.size(); ++i) {
      if (i)
        w << ',';
      w << m_DashArray[i];
    }
    w << ';';
  }
  w << "\" ";
}

void CDV_SvgTransform::SetMatrix(double a, double b, double c, double d, double e, double f)
{
  m_Matrix[0][0] = a;
  m_Matrix[0][1] = b;
  m_Matrix[0][2] = 0;
  m_Matrix[1][0] = c;
  m_Matrix[1][1] = d;
  m_Matrix[1][2] = 0;
  m_Matrix[2][0] = e;
  m_Matrix[2][1] = f;
  m_Matrix[2][2] = 1;
}

void CDV_SvgTransform::Write(CDV_SvgWriter* writer)
{
  *writer << "transform=\"matrix(" << m_Matrix[0][0] << ',' << m_Matrix[0][1] << ','
          << m_Matrix[1][0] << ',' << m_Matrix[1][1] << ',' << m_Matrix[2][0] << ','
          << m_Matrix[2][1] << ")\"";
}

CDV_SvgBasicShape::~CDV_SvgBasicShape()
{
  delete m_pStyle;
}

void CDV_SvgBasicShape::SetStyle(CDV_SvgStyle* style)
{
  if (style == m_pStyle)
    return;
  delete m_pStyle;
  m_pStyle = style;
}

void CDV_SvgBasicShape::WriteStyleAttribute(CDV_SvgWriter* writer) const
{
  if (!m_pStyle)
    return;
  *writer << ' ';
  m_pStyle->Write(writer);
}

}  // namespace svgtk
