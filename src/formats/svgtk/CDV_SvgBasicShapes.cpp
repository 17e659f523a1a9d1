#include "formats/svgtk/internal/CDV_SvgBasicShapes.h"

#include "formats/svgtk/CDV_SvgWriter.h"

namespace svgtk {

namespace {

// <tag name="value" ... with integer values.
void WriteIntegerElement(CDV_SvgWriter* writer, const char* tag,
                         std::initializer_list<std::pair<const char*, int64_t>> attributes)
{
  *writer << '<' << tag;
  for (const auto& attribute : attributes)
    *writer << ' ' << attribute.first << "=\"" << attribute.second << '"';
}

}  // namespace

void CDV_SvgRect::Write(CDV_SvgWriter* writer)
{
  WriteIntegerElement(writer, "rect",
                      {{"x", m_nX}, {"y", m_nY}, {"width", m_nWidth}, {"height", m_nHeight}});
  WriteStyleAttribute(writer);
  *writer << "/>\n";
}

void CDV_SvgCircle::Write(CDV_SvgWriter* writer)
{
  WriteIntegerElement(writer, "circle", {{"cx", m_nCx}, {"cy", m_nCy}, {"r", m_nR}});
  WriteStyleAttribute(writer);
  *writer << "/>\n";
}

void CDV_SvgEllipse::Write(CDV_SvgWriter* writer)
{
  WriteIntegerElement(writer, "ellipse",
                      {{"cx", m_nCx}, {"cy", m_nCy}, {"rx", m_nRx}, {"ry", m_nRy}});
  WriteStyleAttribute(writer);
  *writer << "/>\n";
}

void CDV_SvgLine::Write(CDV_SvgWriter* writer)
{
  WriteIntegerElement(writer, "line",
                      {{"x1", m_nX1}, {"y1", m_nY1}, {"x2", m_nX2}, {"y2", m_nY2}});
  WriteStyleAttribute(writer);
  *writer << "/>\n";
}

void CDV_SvgPolyline::WritePoints(CDV_SvgWriter* writer, const char* tag) const
{
  *writer << '<' << tag << " points=\"";
  for (const CDV_SvgPoint& point : m_Points)
    *writer << point.x << ',' << point.y << ' ';
  *writer << '"';
  WriteStyleAttribute(writer);
  *writer << "/>\n";
}

void CDV_SvgPolyline::Write(CDV_SvgWriter* writer)
{
  WritePoints(writer, "polyline");
}

void CDV_SvgPolygon::Write(CDV_SvgWriter* writer)
{
  WritePoints(writer, "polygon");
}

}  // namespace svgtk
