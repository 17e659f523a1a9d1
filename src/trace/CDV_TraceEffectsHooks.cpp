/*
 * Connects the effects code to the in-memory tracer through three installed hooks. An image object
 * is drawn into a picture, the picture is thresholded to black and white bytes, CDV_TraceBitmap4
 * turns those into a shape, and the shape is scaled and moved back to where the object lies.
 * Failures along the way come back as null, and a returned object belongs to the caller.
 */
#include "trace/CDV_TraceEffectsHooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/CDV_VrimObjectUtilsOffset.h"
#include "effects/CDV_VrimObjectUtilsRemoveDoubleLines.h"
#include "foundation/CDV_Path.h"
#include "trace/CDV_TraceBitmap4.h"
#include "trace/internal/CDV_TraceObjectDrawing.h"
#include "image/CDV_Image.h"
#include "image/CDV_TraceOptions.h"
#include "ui/CDV_DrawContext.h"

CDV_VrimObject* TraceBitmapForEffects(const CDV_Image& picture, const CDV_VrimBitmapTraceParams& params)
{
  const int64_t width = picture.GetWidth(), height = picture.GetHeight();
  const int64_t bytesPerPixel = picture.GetBitsPerPixel() / 8;
  if (picture.IsEmpty() || width <= 0 || height <= 0 || bytesPerPixel < 1)
    return nullptr;
  // Thresholded here, so the tracer's own test (below 128 is black) sees 0 or 255.
  std::vector<uint8_t> grey(static_cast<size_t>(width * height));
  for (int64_t y = 0; y < height; ++y)
    for (int64_t x = 0; x < width; ++x)
    {
      const uint8_t* p = picture.GetPixelPtr(x, y);
      const int value = bytesPerPixel >= 3 ? (p[0] + p[1] + p[2]) / 3 : p[0];
      // The mean is rounded down: (200, 100, 80) gives 380 / 3 = 126, black at a threshold of 128.
      // A value equal to the threshold is white.
      grey[static_cast<size_t>(y * width + x)] = value < params.m_nThreshold ? 0 : 255;
    }
  CDV_TraceOptions options;
  options.SetThreshold255(static_cast<uint64_t>(params.m_nThreshold));
  options.SetCornerPercent(static_cast<uint64_t>(params.m_nCornerPercent));
  options.cropLeft = 0;
  options.cropTop = 0;
  options.cropRight = width;
  options.cropBottom = height;
  options.writeFile = false;
  CDV_TraceBitmap4 tracer;
  if (tracer.TraceBuffer(grey.data(), width, height, 8, width, CDV_Path(), options) != 0 || !tracer.m_pResult)
  {
    // A non-zero code can still come with a shape, and the tracer's destructor does not delete it.
    delete tracer.m_pResult;
    return nullptr;
  }
  if (tracer.m_pResult->GetOwnPathList().m_vecSubpaths.empty())
  {
    delete tracer.m_pResult;
    return nullptr;
  }
  tracer.m_pResult->RecomputeBoundsFromPaths();
  return tracer.m_pResult;
}

CDV_VrimObject* TraceImageObjectForOffset(CDV_VrimObject* object, const PathOffsetParams& params)
{
  auto* image = dynamic_cast<CDV_VrimObjectImage*>(object);
  if (!image)
    return nullptr;
  const CDV_Box2d bounds = image->GetBounds();
  const double width = bounds.maxX - bounds.minX;
  // Written as a negated test so that a NaN width is refused too.
  if (!(width >= 1.0))
    return nullptr;
  // Drawn at the picture's own density (at least one pixel a unit), within the pixel budget.
  std::unique_ptr<CDV_Image> picture;
  double scale = 0.0;
  {
    CDV_DrawContext ctx;
    // A 600-pixel image shown 200 units wide asks for 3 pixels a unit. The returned scale is the
    // one to undo later, as it may differ from the request.
    scale = DrawObjectForTrace(*image, std::max(1.0, image->m_dImageWidth / width), kVrimDrawFill | kVrimDrawStroke,
                               true, ctx);
    if (scale <= 0.0)
      return nullptr;
    picture.reset(ctx.CreateImage());
  }
  if (!picture || picture->IsEmpty())
    return nullptr;
  CDV_VrimBitmapTraceParams traceParams;
  traceParams.m_nThreshold = params.m_nTraceThreshold;
  traceParams.m_nCornerPercent = params.m_nTraceCornerValue;
  CDV_VrimObject* traced = TraceBitmapForEffects(*picture, traceParams);
  if (!traced)
    return nullptr;
  // Traced coordinates are in drawn pixels, so a scale of 3 is undone by 1/3. The move follows, so
  // that it is not scaled itself.
  if (scale != 1.0)
    traced->Scale(4, 1.0 / scale, 1.0 / scale);
  traced->Translate(4, bounds.minX / g_dUnitsPerInch, bounds.minY / g_dUnitsPerInch);
  return traced;
}

// Has to run before the first effect or trace that relies on these hooks; until then the tracer
// ignores its double-line tolerance.
void InstallTraceEffectsHooks()
{
  SetOffsetTraceHook(TraceImageObjectForOffset);
  SetBitmapTraceHook(TraceBitmapForEffects);
  SetTraceDoubleLineRemover([](CDV_VrimObjectShape& shape, double tolerance) {
    CDV_VrimObjectUtilsRemoveDoubleLines remover;
    remover.m_dTolerance = tolerance;
    remover.RemoveDoubleLinesOf(&shape);
  });
}
