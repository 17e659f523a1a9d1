/*
 * Appends moves, lines and cubic curves to an object's own path list, multiplying each coordinate
 * by the caller's scale. A null target is skipped, so drawing callbacks that arrive before any
 * shape exists do nothing.
 */
#include "import/cutfiles/internal/CDV_CutFileDrawing.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"

void CutFileMoveTo(CDV_VrimObject* target, double scale, double x, double y)
{
  if (target)
    target->GetOwnPathList().MoveTo(2, x * scale, y * scale);
}

void CutFileLineTo(CDV_VrimObject* target, double scale, double x, double y)
{
  if (target)
    target->GetOwnPathList().LineTo(x * scale, y * scale);
}

void CutFileCurveTo(CDV_VrimObject* target, double scale, double x1, double y1, double x2, double y2, double x3,
                    double y3)
{
  if (target)
    target->GetOwnPathList().CurveTo(x1 * scale, y1 * scale, x2 * scale, y2 * scale, x3 * scale, y3 * scale);
}
