#include "export/CDV_VrimObjectExporterPlt.h"

#include <cmath>
#include <vector>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "export/CDV_VrimExportOptions.h"
#include "export/CDV_VrimExportProcessor.h"
#include "foundation/CDV_NumberText.h"
#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"

namespace {

void AppendInt(std::string& text, int64_t value)
{
  text += Int64ToText(value);
}

int64_t Truncate(double value)
{
  return std::isfinite(value) ? static_cast<int64_t>(std::trunc(value)) : 0;
}

}  // namespace

int CDV_VrimObjectExporterPlt::CurveDivisor(int64_t quality)
{
  switch (quality) {
    case 1: return 30;
    case 2: return 10;
    default: return 40;
  }
}

bool CDV_VrimObjectExporterPlt::Export(CDV_VrimDocument* document, CDV_VrimPage* page, const CDV_Path& path,
                                       CDV_VrimExportOptions* options)
{
  if (!BeginExport(document, page, options, true))
    return false;
  m_nExtentX = Truncate(options->m_dPageWidth * double(options->m_nUnitsPerInch));
  m_nExtentY = Truncate(options->m_dPageHeight * double(options->m_nUnitsPerInch));
  m_dScale = double(options->m_nUnitsPerInch) / g_dUnitsPerInch;

  m_text.clear();
  m_text.reserve(64 + m_vOutput.size() * 96);
  m_text += "IN;VS";
  AppendInt(m_text, options->m_nPenSpeed);
  m_text += ",1;PW";
  m_text += DoubleToFixedText(options->m_dPenWidth, 3);
  m_text += ",1;P0;";
  for (CDV_VrimObject* object : m_vOutput)
    WalkExportOutlines(object, *this);
  m_text += "PU0,0;!PG;";

  const bool written = WriteExportFile(path, m_text);
  m_text.clear();
  return written;
}

int64_t CDV_VrimObjectExporterPlt::ToPlotter(double designValue) const
{
  return Truncate(designValue * m_dScale);
}

void CDV_VrimObjectExporterPlt::Command(const char* pen, int64_t x, int64_t y)
{
  m_nCurrentX = x;
  m_nCurrentY = y;
  switch (m_pOptions->m_nOrigin) {
    case 1: x = m_nExtentX - x; break;
    case 2: y = m_nExtentY - y; break;
    case 3:
      x = m_nExtentX - x;
      y = m_nExtentY - y;
      break;
    default: break;
  }
  m_text += pen;
  AppendInt(m_text, x);
  m_text += ',';
  AppendInt(m_text, y);
  m_text += ';';
}

void CDV_VrimObjectExporterPlt::StartSubpath(const CDV_VrimPathPoint& anchor)
{
  Command("PU", ToPlotter(anchor.m_dX), ToPlotter(anchor.m_dY));
}

void CDV_VrimObjectExporterPlt::LineToAnchor(const CDV_VrimPathPoint& anchor)
{
  Command("PD", ToPlotter(anchor.m_dX), ToPlotter(anchor.m_dY));
}

void CDV_VrimObjectExporterPlt::CurveToAnchor(const CDV_VrimPathPoint& control1, const CDV_VrimPathPoint& control2,
                                              const CDV_VrimPathPoint& end)
{
  const int64_t endX = ToPlotter(end.m_dX);
  const int64_t endY = ToPlotter(end.m_dY);
  CDV_VrimBezier curve;
  curve.Set(double(m_nCurrentX), double(m_nCurrentY), control1.m_dX * m_dScale, control1.m_dY * m_dScale,
            control2.m_dX * m_dScale, control2.m_dY * m_dScale, double(endX), double(endY));
  const int64_t pieces = CurvePieceCount(curve.GetLengthApprox() / double(CurveDivisor(m_pOptions->m_nCurveQuality)));
  ForEachCurvePoint(curve, pieces, [this](const CDV_Point& point) { Command("PD", Truncate(point.x), Truncate(point.y)); });
  m_nCurrentX = endX;
  m_nCurrentY = endY;
}

void CDV_VrimObjectExporterPlt::CloseSubpath(const CDV_VrimPathPoint& start)
{
  const int64_t x = ToPlotter(start.m_dX);
  const int64_t y = ToPlotter(start.m_dY);
  if (x != m_nCurrentX || y != m_nCurrentY)
    Command("PD", x, y);
}
