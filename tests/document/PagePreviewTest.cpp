// Page previews: the default style, the plain and the card backgrounds, fitting the page's
// objects into the frame, and pages out of range.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectDraw.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimPagePreview.h"
#include "document/CDV_VrimPathList.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"

namespace page_preview_test {

namespace {

// Red, green, blue of a pixel.
std::array<int, 3> Rgb(const CDV_Image& image, int x, int y)
{
  const uint8_t* p = image.GetPixelPtr(x, y);
  return {p[0], p[1], p[2]};
}

std::unique_ptr<CDV_Image> Render(const PagePreviewStyle& style, CDV_VrimDocument* document, int64_t page)
{
  CDV_DrawContext context;
  EXPECT_TRUE(context.Create(92, 100, 1));
  RenderPagePreview(style, document, page, context);
  return std::unique_ptr<CDV_Image>(context.CreateImage());
}

}  // namespace

TEST(PagePreview, DefaultStyle)
{
  PagePreviewStyle style;
  style.m_nMode = 0;
  style.m_nDrawFlags = 0;
  InitPagePreviewStyle(style);
  EXPECT_EQ(style.m_nMode, 1);
  EXPECT_EQ(style.m_nDrawFlags, 7u);
  EXPECT_EQ(style.m_clrBackground.ToARGB(), 0xFFDBF8FFu);
  EXPECT_EQ(style.m_clrOutline.ToARGB(), 0xFF000000u);
  EXPECT_EQ(style.m_clrFill.ToARGB(), 0xFF000000u);
}

TEST(PagePreview, PlainModeFitsTheObjectsIntoTheInsetFrame)
{
  CDV_VrimDocument document(nullptr);
  auto* page = new CDV_VrimPage(&document);
  document.AddPage(page);
  // A filled square two inches wide: it fills the 84-pixel width, centred vertically.
  CDV_VrimObjectShape* square = CDV_VrimObjectShape::Create();
  square->GetOwnPathList().AddRectangle(CDV_Box2d{96, 96, 288, 288});
  square->RecomputeBoundsFromPaths();
  CDV_Color red;
  red.SetFromRgbValue(0x0000FF);
  square->SetFillColor(red);
  page->AddObject(square, 0, nullptr);

  PagePreviewStyle style;
  InitPagePreviewStyle(style);
  style.m_nMode = 0;
  style.m_nDrawFlags = kVrimDrawFill | kVrimDrawChildren;
  style.m_clrBackground.SetFromRgbValue(0x00FF00);
  auto image = Render(style, &document, 0);
  ASSERT_TRUE(image);
  EXPECT_EQ(Rgb(*image, 1, 1), (std::array<int, 3>{0, 255, 0}));     // the background
  EXPECT_EQ(Rgb(*image, 2, 50), (std::array<int, 3>{0, 255, 0}));    // the margin
  EXPECT_EQ(Rgb(*image, 5, 50), (std::array<int, 3>{255, 0, 0}));    // the square
  EXPECT_EQ(Rgb(*image, 86, 50), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(Rgb(*image, 46, 9), (std::array<int, 3>{255, 0, 0}));    // from 50 - 42 = 8
  EXPECT_EQ(Rgb(*image, 46, 6), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(Rgb(*image, 46, 93), (std::array<int, 3>{0, 255, 0}));   // to 50 + 42 = 92

  // A page out of range draws only the background; without a document the answer is false.
  auto empty = Render(style, &document, 3);
  EXPECT_EQ(Rgb(*empty, 46, 50), (std::array<int, 3>{0, 255, 0}));
  CDV_DrawContext context;
  ASSERT_TRUE(context.Create(92, 100, 1));
  EXPECT_FALSE(RenderPagePreview(style, nullptr, 0, context));
  EXPECT_TRUE(RenderPagePreview(style, &document, 0, context));
}

TEST(PagePreview, CardModePaintsTheFrameAndAWhiteInside)
{
  CDV_VrimDocument document(nullptr);
  document.AddPage(new CDV_VrimPage(&document));
  PagePreviewStyle style;
  InitPagePreviewStyle(style);
  auto image = Render(style, &document, 0);
  EXPECT_EQ(Rgb(*image, 5, 50), (std::array<int, 3>{195, 218, 234}));
  EXPECT_EQ(Rgb(*image, 46, 50), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace page_preview_test
