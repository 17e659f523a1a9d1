/*
 * Connects the toolkit's own drawing types to Qt: painters are wrapped as drawing contexts, and
 * pixel buffers are passed between the two sides as QImages. Nothing here is used by the common
 * classes until CDVNS_InstallDrawContextBridge has registered the painter adapter and the icon
 * holder factory. Images cross in three ways that differ in lifetime: borrowed for a single draw,
 * shared with a reference that keeps the pixels alive, or copied.
 */
#include "ui/native/CDVNS_DrawContextQt.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <cmath>

#include "ui/CDV_DrawContext.h"
#include "ui/CDV_IconImageHolder.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_NativeViews.h"

namespace {

// RGB24 is read as Qt's RGB32, which takes four bytes per pixel and ignores the top one. An
// unknown format gives Format_Invalid, which CDVNS_SurfaceImage turns into a null image.
QImage::Format FormatOf(int32_t format)
{
  switch (format)
  {
    case kDV_PixelsARGB32:
      return QImage::Format_ARGB32_Premultiplied;
    case kDV_PixelsRGB24:
      return QImage::Format_RGB32;
    case kDV_PixelsA8:
      return QImage::Format_Alpha8;
    default:
      return QImage::Format_Invalid;
  }
}

// Qt calls this when the last QImage sharing the buffer goes; deleting the reference lets go of
// the pixels.
void ReleaseImageRef(void* info)
{
  delete static_cast<CDV_CGImageRef*>(info);
}

// A QImage over an image copy that does not keep it alive (for immediate drawing).
QImage BorrowImage(const CDV_CGImage& image)
{
  if (!image.GetData())
    return QImage();
  return QImage(image.GetData(), static_cast<int>(image.GetWidth()),
                static_cast<int>(image.GetHeight()), static_cast<qsizetype>(image.GetStride()),
                image.HasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QFont FontOf(const CDV_TextFont& textFont)
{
  // An empty face name falls back to "Sans".
  QFont font(textFont.GetFaceName().empty() ? QStringLiteral("Sans")
                                            : QString::fromStdString(textFont.GetFaceName()));
  const double size = textFont.GetSize();
  // The size is in pixels and is kept from 1 to 10000, because Qt accepts only sizes above 0: 12.6
  // becomes 13, and 0.4 or a NaN becomes 1.
  font.setPixelSize(size >= 1.0 ? static_cast<int>(std::lround(std::min(size, 10000.0))) : 1);
  return font;
}

std::unique_ptr<CDV_CGContext> PainterAdapter(CDV_NativeGraphicsContext context)
{
  QPainter* painter = AsPainter(context);
  if (!painter)
    return nullptr;
  return std::make_unique<CDVNS_PainterCGContext>(painter);
}

// An image copy of a QImage (converted to premultiplied ARGB32 or RGB32 first).
CDV_CGImageRef CopyOfImage(const QImage* image)
{
  if (!image || image->isNull())
    return nullptr;
  const bool alpha = image->hasAlphaChannel();
  // Held in a local so that the converted bytes stay alive while CreateFromPixels reads them.
  const QImage pixels =
      image->convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return CDV_CGImage::CreateFromPixels(pixels.constBits(), pixels.width(), pixels.height(),
                                       pixels.bytesPerLine(), alpha);
}

// The icons' image holder over the window layer's named-image object.
class NativeIconHolder : public CDV_IconImageHolder
{
public:
  // Both images are dropped first, so after a failed load the holder does not go on returning
  // those of the earlier name.
  bool Load(const char* name) override
  {
    m_image.reset();
    m_bitmap.reset();
    if (!m_icon.Load(name))
      return false;
    m_image = CopyOfImage(m_icon.GetImage());
    return m_image != nullptr;
  }
  CDV_CGImageRef GetImage() const override { return m_image; }
  CDV_CGImageRef CreateCGImage() override
  {
    // Made on the first request and kept until the next Load; a failed copy stays null and is
    // tried again on the next call.
    if (!m_bitmap)
      m_bitmap = CopyOfImage(m_icon.CreateCGImage());
    return m_bitmap;
  }

private:
  CDVNS_Icon m_icon;
  CDV_CGImageRef m_image;
  CDV_CGImageRef m_bitmap;
};

std::unique_ptr<CDV_IconImageHolder> NewNativeIconHolder()
{
  return std::make_unique<NativeIconHolder>();
}

}  // namespace

// Wraps the surface's pixels without copying, so the result must not outlive them. Null when the
// context has no pixels to give.
QImage CDVNS_SurfaceImage(CDV_DrawContext& context)
{
  DV_SURFACEPIXELS pixels;
  if (!context.GetSurfacePixels(pixels))
    return QImage();
  const QImage::Format format = FormatOf(pixels.format);
  if (format == QImage::Format_Invalid)
    return QImage();
  return QImage(pixels.data, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                static_cast<qsizetype>(pixels.stride), format);
}

QImage CDVNS_ImageOf(const CDV_CGImageRef& image)
{
  if (!image || !image->GetData())
    return QImage();
  // A reference on the heap goes with the QImage, so the pixels outlast the caller's own
  // reference.
  auto* keep = new CDV_CGImageRef(image);
  return QImage(image->GetData(), static_cast<int>(image->GetWidth()),
                static_cast<int>(image->GetHeight()), static_cast<qsizetype>(image->GetStride()),
                image->HasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32,
                ReleaseImageRef, keep);
}

void CDVNS_DrawSurface(CDV_DrawContext& context, QPainter& painter, int x, int y)
{
  const QImage image = CDVNS_SurfaceImage(context);
  if (!image.isNull())
    painter.drawImage(QPoint(x, y), image);
}

// The painter is not owned and has to outlive this object.
CDVNS_PainterCGContext::CDVNS_PainterCGContext(QPainter* painter) : m_pPainter(painter) {}

void CDVNS_PainterCGContext::SaveGState()
{
  m_pPainter->save();
}

void CDVNS_PainterCGContext::RestoreGState()
{
  m_pPainter->restore();
}

void CDVNS_PainterCGContext::TranslateCTM(double dx, double dy)
{
  m_pPainter->translate(dx, dy);
}

// Later steps act inside earlier ones: after a translation by (10, 20) and a scale of 2, the point
// (5, 5) lands at (20, 30).
void CDVNS_PainterCGContext::ScaleCTM(double sx, double sy)
{
  m_pPainter->scale(sx, sy);
}

// Stretches the image to fill the rectangle. An empty or negative size draws nothing.
void CDVNS_PainterCGContext::DrawImage(const CDV_CGImage& image, double x, double y,
                                       double width, double height)
{
  const QImage borrowed = BorrowImage(image);
  if (borrowed.isNull() || width <= 0 || height <= 0)
    return;
  m_pPainter->drawImage(QRectF(x, y, width, height), borrowed);
}

// y is the baseline of the text, not its top. Saving and restoring keeps the font and pen from
// leaking into later drawing.
void CDVNS_PainterCGContext::DrawTextLine(const CDV_TextFont& font, const char* utf8, double x,
                                          double y)
{
  m_pPainter->save();
  m_pPainter->setFont(FontOf(font));
  m_pPainter->setPen(Qt::black);
  m_pPainter->drawText(QPointF(x, y), QString::fromUtf8(utf8 ? utf8 : ""));
  m_pPainter->restore();
}

void CDVNS_PainterCGContext::DrawTextFrame(const CDV_TextFont& font, const char* utf8,
                                           double left, double top, double right, double bottom,
                                           int alignment)
{
  if (right <= left || bottom <= top)
    return;
  // A value other than right or centre aligns to the left.
  const Qt::Alignment horizontal = alignment == kDV_TextAlignRight    ? Qt::AlignRight
                                   : alignment == kDV_TextAlignCentre ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
  const QRectF rect(left, top, right - left, bottom - top);
  m_pPainter->save();
  // Narrows the clip already set instead of replacing it; wrapped lines that run past the bottom
  // are cut off.
  m_pPainter->setClipRect(rect, Qt::IntersectClip);
  m_pPainter->setFont(FontOf(font));
  m_pPainter->setPen(Qt::black);
  m_pPainter->drawText(rect, static_cast<int>(horizontal | Qt::AlignTop) | Qt::TextWordWrap,
                       QString::fromUtf8(utf8 ? utf8 : ""));
  m_pPainter->restore();
}

void CDVNS_InstallDrawContextBridge()
{
  CDV_CGContext::SetNativeAdapter(PainterAdapter);
  CDV_IconImageHolder::SetFactory(NewNativeIconHolder);
}
