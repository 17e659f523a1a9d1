// A reproducible page for the export benchmarks: N paths from a seed, half of them stars of 3 to
// 12 vertices and half closed loops of 3 to 8 cubic segments, all filled and stroked, one in a
// hundred filled with a two-stop gradient, and a tenth of them put into groups of two. The page
// sits on a mat sized so that every path lies inside the cut area (nothing gets cropped).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "document/CDV_VrimDocument.h"
#include "document/fills/CDV_VrimGradient.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPathList.h"

namespace vrimbench {

struct ExportPageCounts
{
  int64_t m_nStars = 0;
  int64_t m_nLoops = 0;
  int64_t m_nGradients = 0;
  int64_t m_nGrouped = 0;  // paths placed inside a group
};

class ExportPage
{
public:
  // `paths` paths laid out on a square grid of 1-inch cells (96 design units each).
  ExportPage(int64_t paths, uint32_t seed) : m_Document(nullptr)
  {
    const int64_t side = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::sqrt(double(paths)))));
    // The mat grows with the design; its size is capped by the document's limits, so the grid
    // is spaced to the mat instead when the design is larger.
    const double matInches = std::min<double>(1200.0, double(side) + 1.0);
    m_Document.SetOrientation(kVrimOrientationHorizontal, false);
    m_Document.SetMatSize(matInches, matInches);
    m_pPage = new CDV_VrimPage(&m_Document);
    m_Document.AddPage(m_pPage);
    const double cell = 96.0 * std::min(1.0, (matInches - 1.0) / double(side));

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CDV_VrimObjectGroup* openGroup = nullptr;
    for (int64_t i = 0; i < paths; ++i) {
      const double cx = 48.0 + cell * (0.5 + double(i % side));
      const double cy = 48.0 + cell * (0.5 + double(i / side));
      const double radius = cell * (0.25 + 0.2 * unit(random));
      CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
      CDV_VrimPathList& list = shape->GetOwnPathList();
      if (i % 2 == 0) {
        const int points = 3 + static_cast<int>(random() % 10);  // 3 to 12 vertices
        for (int k = 0; k < 2 * points; ++k) {
          const double a = M_PI * double(k) / double(points) + unit(random) * 0.1;
          const double r = (k % 2 == 0) ? radius : radius * 0.45;
          const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
          if (k == 0)
            list.MoveTo(0, x, y);
          else
            list.LineTo(x, y);
        }
        ++m_Counts.m_nStars;
      } else {
        const int segments = 3 + static_cast<int>(random() % 6);  // 3 to 8 cubics
        const double step = 2.0 * M_PI / double(segments);
        auto at = [&](double a, double r, double& x, double& y) {
          x = cx + r * std::cos(a);
          y = cy + r * std::sin(a);
        };
        double x = 0, y = 0;
        at(0.0, radius, x, y);
        list.MoveTo(0, x, y);
        for (int k = 0; k < segments; ++k) {
          const double a0 = step * k, a1 = step * (k + 1);
          const double wobble = radius * (0.8 + 0.4 * unit(random));
          double c1x, c1y, c2x, c2y, ex, ey;
          at(a0 + step / 3.0, wobble, c1x, c1y);
          at(a1 - step / 3.0, wobble, c2x, c2y);
          at(k + 1 == segments ? 0.0 : a1, radius, ex, ey);
          list.CurveTo(c1x, c1y, c2x, c2y, ex, ey);
        }
        ++m_Counts.m_nLoops;
      }
      list.EndSubpath(1);
      shape->RecomputeBoundsFromPaths();
      shape->m_nFillType = 1;
      shape->m_nStrokeType = 1;
      shape->m_clrFill.Edit().SetFromRgbValue(0x3080C0u + static_cast<uint32_t>(i % 7) * 0x101010u);
      shape->m_clrStroke.Edit().SetFromRgbValue(0x202020u);
      shape->m_dStrokeWidth = 1.5;
      if (i % 100 == 99) {
        CDV_VrimGradient gradient;
        const CDV_Box2d& b = shape->GetBounds();
        gradient.FitToRect(b.minX, b.minY, b.maxX, b.maxY);
        shape->SetGradient(&gradient, nullptr);
        shape->m_nFillType = 3;
        ++m_Counts.m_nGradients;
      }
      // Every tenth pair of paths goes into a group of two.
      if (i % 20 == 0) {
        openGroup = new CDV_VrimObjectGroup();
        m_pPage->GetRoot()->AddChild(openGroup);
      }
      if (openGroup != nullptr && (i % 20) < 2) {
        openGroup->AddChild(shape);
        ++m_Counts.m_nGrouped;
        if (i % 20 == 1) {
          openGroup->RecomputeBoundsFromChildren();
          openGroup = nullptr;
        }
      } else {
        m_pPage->GetRoot()->AddChild(shape);
      }
    }
    if (openGroup != nullptr)
      openGroup->RecomputeBoundsFromChildren();
  }

  CDV_VrimDocument* GetDocument() { return &m_Document; }
  CDV_VrimPage* GetPage() { return m_pPage; }
  const ExportPageCounts& GetCounts() const { return m_Counts; }

private:
  CDV_VrimDocument m_Document;
  CDV_VrimPage* m_pPage = nullptr;  // owned by the document
  ExportPageCounts m_Counts;
};

}  // namespace vrimbench
