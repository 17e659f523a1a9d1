#include "document/objects/CDV_VrimObjectsInRect.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "ui/CDV_DrawContext.h"

bool GetObjectsUnionBounds(const std::vector<CDV_VrimObject*>& objects, CDV_Box2d& out)
{
  bool any = false;
  for (CDV_VrimObject* object : objects) {
    if (object == nullptr)
      continue;
    const CDV_Box2d& b = object->GetBounds();
    if (!(b.maxX >= b.minX && b.maxY >= b.minY) || (b.maxX == b.minX && b.maxY == b.minY))
      continue;
    if (!any) {
      out = b;
      any = true;
      continue;
    }
    out.minX = std::min(out.minX, b.minX);
    out.minY = std::min(out.minY, b.minY);
    out.maxX = std::max(out.maxX, b.maxX);
    out.maxY = std::max(out.maxY, b.maxY);
  }
  return any;
}

bool FitBoxToRect(const CDV_Box2d& box, double left, double top, double width, double height, double& scale,
                  double& offsetX, double& offsetY)
{
  if (!(width > 0.0) || !(height > 0.0))
    return false;
  const double bw = std::max(box.maxX - box.minX, 1e-6), bh = std::max(box.maxY - box.minY, 1e-6);
  const double k = std::min(width / bw, height / bh);
  if (!(k > 0.0) || !std::isfinite(k))
    return false;
  scale = k;
  offsetX = left + (width - bw * k) / 2.0 - box.minX * k;
  offsetY = top + (height - bh * k) / 2.0 - box.minY * k;
  return true;
}

void DrawObjectsInRect(const std::vector<CDV_VrimObject*>& objects, CDV_DrawContext* ctx, const DV_RECT& rect)
{
  CDV_Box2d box;
  double k = 1.0, x = 0.0, y = 0.0;
  const double width = static_cast<double>(rect.Width()), height = static_cast<double>(rect.Height());
  if (ctx == nullptr || !GetObjectsUnionBounds(objects, box) ||
      !FitBoxToRect(box, static_cast<double>(rect.left), static_cast<double>(rect.top), width, height, k, x, y))
    return;
  const double saved = ctx->m_fUserFactor;
  ctx->Save();
  ctx->ClipRect(static_cast<double>(rect.left), static_cast<double>(rect.top), width, height);
  ctx->Translate(x, y);
  ctx->Scale(k, k);
  ctx->m_fUserFactor = k;
  ctx->SetLineWidth(1.0 / k);
  for (CDV_VrimObject* object : objects)
    if (object != nullptr)
      object->Draw(ctx, kVrimDrawStroke | kVrimDrawFill | kVrimDrawChildren, nullptr, nullptr);
  ctx->Restore();
  ctx->m_fUserFactor = saved;
}
