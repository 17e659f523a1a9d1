/*
 * Copies a drawing context's cairo surface into an image and draws it unscaled at the origin of a
 * native context, returning quietly when a step yields nothing.
 */
#include "ui/CDV_SurfacePainting.h"

#include <cairo.h>

#include <memory>

#include "ui/CDV_CGContext.h"
#include "ui/CDV_DrawContext.h"

void DV_PaintSurface(CDV_DrawContext& surface, CDV_NativeGraphicsContext context)
{
  if (context == nullptr || !surface.IsValid() || surface.GetSurface() == nullptr)
    return;
  std::unique_ptr<CDV_CGContext> target = CDV_CGContext::FromNative(context);
  if (!target)
    return;
  // Cairo may hold drawing back, so pending work must reach the surface before its pixels are
  // copied.
  cairo_surface_flush(surface.GetSurface());
  const std::shared_ptr<CDV_CGImage> image = CDV_CGImage::CopyFromSurface(surface.GetSurface());
  if (image)
    target->DrawImage(*image, 0.0, 0.0, static_cast<double>(image->GetWidth()), static_cast<double>(image->GetHeight()));
}
