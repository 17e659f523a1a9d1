// The window layer's view of drawing contexts: QImages over the same pixels and drawing into
// painters.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

#include "foundation/CDV_String.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_FontInfo.h"
#include "ui/CDV_Icon.h"
#include "ui/native/CDVNS_DrawContextQt.h"
#include "ui/native/CDVNS_Native.h"

namespace draw_context_qt_test {

TEST(DrawContextQt, SurfaceImagesShareThePixels)
{
  struct Case
  {
    uint32_t kind;
    QImage::Format format;
  };
  for (const Case& c : {Case{1, QImage::Format_ARGB32_Premultiplied},
                        Case{2, QImage::Format_RGB32}, Case{5, QImage::Format_Alpha8},
                        Case{7, QImage::Format_RGB32}})
  {
    CDV_DrawContext dc;
    ASSERT_TRUE(dc.Create(7, 3, c.kind));
    dc.PaintColor(0x0000FFu, 1.0);
    const QImage image = CDVNS_SurfaceImage(dc);
    ASSERT_FALSE(image.isNull()) << c.kind;
    EXPECT_EQ(image.format(), c.format) << c.kind;
    EXPECT_EQ(image.width(), 7);
    EXPECT_EQ(image.height(), 3);
    DV_SURFACEPIXELS px;
    ASSERT_TRUE(dc.GetSurfacePixels(px));
    EXPECT_EQ(image.constBits(), px.data) << c.kind;  // no copy
    if (c.kind != 5)
    {
      EXPECT_EQ(image.pixel(3, 1), qRgb(255, 0, 0)) << c.kind;
    }
  }
  CDV_DrawContext none;
  EXPECT_TRUE(CDVNS_SurfaceImage(none).isNull());
}

TEST(DrawContextQt, QtPaintingOnTheSurfaceReachesCairo)
{
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(10, 10, 1));
  {
    QImage image = CDVNS_SurfaceImage(dc);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 5, 10), QColor(0, 0, 255));
  }
  dc.MarkDirty();
  std::unique_ptr<CDV_Image> copy(dc.CreateImage());
  EXPECT_EQ(copy->GetPixelPtr(2, 2)[2], 255);  // blue
  EXPECT_EQ(copy->GetPixelPtr(7, 2)[3], 0);
}

TEST(DrawContextQt, OnDrawPaintsThroughTheNativeContext)
{
  CDVNS_InstallDrawContextBridge();
  CDV_DrawContext dc;
  ASSERT_TRUE(dc.Create(20, 10, 2));
  dc.FillAll(0x0000FF);
  QImage target(40, 30, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  {
    QPainter painter(&target);
    dc.DrawToCGContext(AsGraphicsContext(&painter), 40, 30);
    std::unique_ptr<CDV_Icon> icon(CDV_Icon::CreateColorSwatchIcon(0x00FF00, 16));
    icon->DrawToCGContext(AsGraphicsContext(&painter), 22, 12);
  }
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));   // the top row at the top
  EXPECT_EQ(target.pixel(19, 9), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(19, 10), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(25, 15), qRgb(0, 255, 0));
  EXPECT_EQ(target.pixel(37, 27), qRgb(0, 255, 0));  // 16 x 16 from (22, 12)
  EXPECT_EQ(target.pixel(38, 28), qRgb(255, 255, 255));
  EXPECT_EQ(target.pixel(21, 11), qRgb(255, 255, 255));
  // A null native context draws nothing.
  dc.DrawToCGContext(static_cast<CDV_NativeGraphicsContext>(nullptr), 40, 30);
}

TEST(DrawContextQt, PainterContextDrawsTextLines)
{
  QImage target(120, 40, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::white);
  {
    QPainter painter(&target);
    CDVNS_PainterCGContext context(&painter);
    context.DrawTextLine(CDV_TextFont("", 20), "HHH", 5, 30);
  }
  int bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      if (qRed(target.pixel(x, y)) < 128)
        bottom = std::max(bottom, y);
  EXPECT_EQ(bottom, 29);  // sits on the baseline y = 30
}

}  // namespace draw_context_qt_test
