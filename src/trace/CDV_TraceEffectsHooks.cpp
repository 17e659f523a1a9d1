#include "trace/CDV_TraceEffectsHooks.h"

#include <vector>

#include "document/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/CDV_VrimBitmapTraceHook.h"
#include "effects/CDV_VrimObjectUtilsRemoveDoubleLines.h"
#include "foundation/CDV_Path.h"
#include "trace/CDV_TraceBitmap4.h"
#include "trace/image/CDV_Image.h"
#include "trace/image/CDV_TraceOptions.h"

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

void InstallTraceEffectsHooks()
{
  SetBitmapTraceHook(TraceBitmapForEffects);
  SetTraceDoubleLineRemover([](CDV_VrimObjectShape& shape, double tolerance) {
    CDV_VrimObjectUtilsRemoveDoubleLines remover;
    remover.m_dTolerance = tolerance;
    remover.RemoveDoubleLinesOf(&shape);
  });
}
