#include "cutjob/build/CDV_VrimCutArea.h"

#include <algorithm>
#include <vector>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimObject.h"
#include "document/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPage.h"

namespace {

constexpr double kInsideTolerance = 0.001;  // inches

double Beyond(double distance)
{
  return distance > kInsideTolerance ? distance : 0.0;
}

}  // namespace

bool FindCutAreaOverhang(CDV_VrimDocument* document, CDV_VrimPage* page, bool selectionOnly,
                         CDV_VrimCutAreaOverhang& out)
{
  out = CDV_VrimCutAreaOverhang();
  if (document == nullptr || page == nullptr)
    return false;
  document->GetOrientedCutArea(out.m_dArea);
  std::vector<CDV_VrimObject*> objects;
  page->CollectCuttable(objects);
  bool any = false;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  for (CDV_VrimObject* object : objects)
  {
    if (object == nullptr || (selectionOnly && !object->IsSelected()))
      continue;
    const CDV_Box2d& box = object->GetBounds();
    if (box.maxX < box.minX || box.maxY < box.minY)
      continue;
    if (!any)
    {
      left = box.minX, top = box.minY, right = box.maxX, bottom = box.maxY;
      any = true;
    }
    left = std::min(left, box.minX), top = std::min(top, box.minY);
    right = std::max(right, box.maxX), bottom = std::max(bottom, box.maxY);
  }
  if (!any)
    return false;
  const double unit = GetUnitsPerInch();
  out.m_dLeft = Beyond(out.m_dArea[0] - left / unit);
  out.m_dTop = Beyond(out.m_dArea[1] - top / unit);
  out.m_dRight = Beyond(right / unit - out.m_dArea[2]);
  out.m_dBottom = Beyond(bottom / unit - out.m_dArea[3]);
  return true;
}
