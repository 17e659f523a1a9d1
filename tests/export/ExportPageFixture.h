// A document with one page for the exporter tests: a mat of the given size and orientation
// without a cutter (the cut area is the whole mat), and helpers that put paths on the page.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"
#include "export/CDV_VrimExportOptions.h"
#include "foundation/CDV_Path.h"
#include "support/TestSupport.h"

namespace exporttest {

struct PageFixture
{
  explicit PageFixture(double matWidth = 12.0, double matHeight = 12.0, int orientation = kVrimOrientationHorizontal)
      : m_Document(nullptr)
  {
    m_Document.SetOrientation(orientation, false);
    m_Document.SetMatSize(matWidth, matHeight);
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
  }

  // A shape made of one subpath through the points (design units); closed when asked.
  CDV_VrimObjectShape* AddPolygon(const std::vector<std::pair<double, double>>& points, bool closed)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    for (size_t i = 0; i < points.size(); ++i) {
      if (i == 0)
        list.MoveTo(0, points[i].first, points[i].second);
      else
        list.LineTo(points[i].first, points[i].second);
    }
    list.EndSubpath(closed ? 1 : 0);
    shape->RecomputeBoundsFromPaths();
    m_pPage->GetRoot()->AddChild(shape);
    return shape;
  }

  // The closed 1-inch square from (96, 96) to (192, 192).
  CDV_VrimObjectShape* AddInchSquare()
  {
    return AddPolygon({{96, 96}, {192, 96}, {192, 192}, {96, 192}}, true);
  }

  // An open path of one cubic from (x0, y) to (x1, y) with its control points on the line, or
  // lifted by `bulge` off it (the curve then runs a little longer than the line).
  CDV_VrimObjectShape* AddStraightCurve(double x0, double x1, double y, double bulge = 0.0)
  {
    CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
    CDV_VrimPathList& list = shape->GetOwnPathList();
    list.MoveTo(0, x0, y);
    list.CurveTo(x0 + (x1 - x0) / 3.0, y + bulge, x0 + 2.0 * (x1 - x0) / 3.0, y + bulge, x1, y);
    list.EndSubpath(0);
    shape->RecomputeBoundsFromPaths();
    m_pPage->GetRoot()->AddChild(shape);
    return shape;
  }

  CDV_Path FilePath(const std::string& name) const { return CDV_Path(m_Dir.File(name)); }
  std::string Read(const std::string& name) const { return vrimtest::ReadBytes(m_Dir.File(name)); }

  CDV_VrimDocument m_Document;
  CDV_VrimPage* m_pPage = nullptr;  // owned by the document
  CDV_VrimExportOptions m_Options;
  vrimtest::TempDir m_Dir;
};

// Occurrences of `needle` in `text`.
inline size_t CountOf(const std::string& text, const std::string& needle)
{
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
    ++count;
  return count;
}

}  // namespace exporttest
