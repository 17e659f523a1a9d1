/*
 * Draws one object into a fresh drawing context for tracing, with the corner of its bounds at
 * pixel 0,0. Returns the scale really used, which callers need to map pixels back to the object;
 * 0.0 means there is no drawing.
 */
#include "trace/internal/CDV_TraceObjectDrawing.h"

#include <algorithm>
#include <cmath>

#include "document/objects/CDV_VrimObject.h"
#include "ui/CDV_DrawContext.h"

double DrawObjectForTrace(CDV_VrimObject& object, double scale, uint32_t flags, bool whiteGround,
                          CDV_DrawContext& ctx)
{
  const CDV_Box2d bounds = object.GetBounds();
  const double width = bounds.maxX - bounds.minX, height = bounds.maxY - bounds.minY;
  if (!(width >= 1.0 && height >= 1.0) || !(scale > 0.0))
    return 0.0;
  // The area grows with the square of the scale, hence the root: under a cap of 100 pixels, a 20
  // by 20 object gets 0.5.
  if (width * height * scale * scale > kDV_TraceDrawingMaxPixels)
    scale = std::sqrt(kDV_TraceDrawingMaxPixels / (width * height));
  // Whole pixels; a size that is whole up to rounding noise stays as it is.
  const int64_t w = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(width * scale - 1e-6)));
  const int64_t h = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(height * scale - 1e-6)));
  if (!ctx.Create(w, h, 1))
    return 0.0;
  ctx.Save();
  if (whiteGround)
    ctx.PaintColor(0x00FFFFFF, 1.0);
  ctx.Scale(scale, scale);
  ctx.Translate(-bounds.minX, -bounds.minY);
  object.Draw(&ctx, flags, nullptr, nullptr);
  ctx.Restore();
  return scale;
}
