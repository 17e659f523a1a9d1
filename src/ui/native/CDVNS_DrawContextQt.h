// The window layer's side of the drawing context: drawing-context pixels and image copies as
// QImages over the same memory, and a graphics context that draws into a QPainter (what a paint
// event hands to a control's OnDraw).
//
// Surface pixels map one to one: ARGB32 is QImage::Format_ARGB32_Premultiplied, RGB24 is
// QImage::Format_RGB32 and A8 is QImage::Format_Alpha8.
#pragma once

#include <QtGui/QImage>

#include <memory>

#include "ui/CDV_CGContext.h"

class QPainter;
class CDV_DrawContext;

// A QImage over the drawing context's surface, without a copy (pending cairo drawing is flushed
// first); a null QImage without a surface. Painting on it with Qt must be followed by the
// context's MarkDirty. The QImage is valid until the surface is replaced or released.
QImage CDVNS_SurfaceImage(CDV_DrawContext& context);

// A QImage sharing an image copy's pixels; it keeps the copy alive. Null for a null image.
QImage CDVNS_ImageOf(const CDV_CGImageRef& image);

// Draws the whole surface of any kind, unscaled, with its top-left corner at (x, y).
void CDVNS_DrawSurface(CDV_DrawContext& context, QPainter& painter, int x, int y);

// A graphics context over a painter (not owned; it must outlive the context).
class CDVNS_PainterCGContext : public CDV_CGContext
{
public:
  explicit CDVNS_PainterCGContext(QPainter* painter);

  void SaveGState() override;
  void RestoreGState() override;
  void TranslateCTM(double dx, double dy) override;
  void ScaleCTM(double sx, double sy) override;
  void DrawImage(const CDV_CGImage& image, double x, double y, double width,
                 double height) override;
  void DrawTextLine(const CDV_TextFont& font, const char* utf8, double x, double y) override;
  void DrawTextFrame(const CDV_TextFont& font, const char* utf8, double left, double top,
                     double right, double bottom, int alignment) override;

private:
  QPainter* m_pPainter;
};

// Lets plain code draw into the painters that paint events hand out as native graphics
// contexts, and gives icons the window layer's named images (`CDVNS_Icon`). Called once at
// start-up by the window layer.
void CDVNS_InstallDrawContextBridge();
