// The measure field's units, the colour button's colour and change event, and the preview
// control's fitted picture on its grey ground.
#include <gtest/gtest.h>

#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_VrimControlPreview.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimControlPreview.h"

#include <memory>

namespace picture_controls_test {

namespace {

// Checks three controls directly, without a dialog around them. The measure field is read back as
// text, because a unit switch rewrites the number shown. The colour button is watched through a
// handler bound to its change event. The preview is read pixel by pixel from the picture it keeps,
// first with no view, where the picture has the source's size, then over a 200 x 200 view, where
// it has the view's size.
std::string TextOf(CDV_ControlEditBox& field)
{
  char buffer[64] = {};
  field.GetText(buffer, sizeof buffer);
  return buffer;
}

struct ColorCounter
{
  // The colour is read back from the button, so the test sees what a handler would see at the time
  // of the event.
  void OnChange(CDV_ControlColorButton* button) { last = CDV_Color(button->GetColor()).ToARGB(), ++count; }
  uint32_t last = 0;
  int count = 0;
};

}  // namespace

TEST(MeasureField, UnitSwitchesConvertTheNumberShown)
{
  CDV_ControlEditBoxMeasure field;
  EXPECT_EQ(field.GetUnit(), kDV_MeasureInches);
  field.SetDouble(0, 3, 0.25);
  field.SetUnit(kDV_MeasureMillimetres, true);
  // 0.25 in x 25.4 = 6.35 mm, written with the three decimals given to SetDouble.
  EXPECT_EQ(TextOf(field), "6.350");
  field.SetUnit(kDV_MeasureCentimetres, true);
  EXPECT_EQ(TextOf(field), "0.635");
  // With false only the unit changes: the 0.635 that meant centimetres now counts as inches.
  field.SetUnit(kDV_MeasureInches, false);
  EXPECT_EQ(TextOf(field), "0.635");
  EXPECT_EQ(field.GetUnit(), kDV_MeasureInches);
  // Unknown units are ignored; percent never converts.
  field.SetUnit(4, true);
  EXPECT_EQ(field.GetUnit(), kDV_MeasureInches);
  field.SetUnit(kDV_MeasurePercent, true);
  EXPECT_EQ(TextOf(field), "0.635");
  EXPECT_STREQ(CDV_ControlEditBoxMeasure::UnitName(kDV_MeasureMillimetres), "mm");
  EXPECT_STREQ(CDV_ControlEditBoxMeasure::UnitName(kDV_MeasureCentimetres), "cm");
  EXPECT_STREQ(CDV_ControlEditBoxMeasure::UnitName(kDV_MeasureInches), "in");
  // A field that does not hold a number is left as it is.
  CDV_ControlEditBoxMeasure empty;
  empty.SetText("abc", false);
  empty.SetUnit(kDV_MeasureMillimetres, true);
  EXPECT_EQ(TextOf(empty), "abc");
  // Only the text stays as it was; the unit still switches.
  EXPECT_EQ(empty.GetUnit(), kDV_MeasureMillimetres);
}

TEST(ColorButton, KeepsItsColorAndNotifiesWhenAsked)
{
  CDV_ControlColorButton button;
  ColorCounter counter;
  button.GetChangeEvent().AddHandler(
      TDV_EventHandler<CDV_ControlColorButton*>::Bind(&counter, &ColorCounter::OnChange));
  CDV_Color blue;
  blue.SetFromRgbValue(0xFF0000);
  // Without the second argument the change is silent, which is why the count is still 0 below.
  button.SetColor(blue);
  // The three colour bytes keep their order and gain a full alpha: 0xFF0000 comes back as
  // 0xFFFF0000.
  EXPECT_EQ(CDV_Color(button.GetColor()).ToARGB(), 0xFFFF0000u);
  EXPECT_EQ(counter.count, 0);
  CDV_Color green;
  green.SetFromRgbValue(0x00FF00);
  button.SetColor(green, true);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(counter.last, 0xFF00FF00u);
}

TEST(PreviewControl, WithoutAViewThePictureKeepsItsSize)
{
  CDV_VrimControlPreview preview;
  EXPECT_FALSE(preview.ShowDrawContext(nullptr, 1));
  CDV_DrawContext empty;
  EXPECT_FALSE(preview.ShowDrawContext(&empty, 1));
  // Both refused calls leave the control without a picture.
  EXPECT_EQ(preview.GetPicture(), nullptr);

  CDV_DrawContext source;
  ASSERT_TRUE(source.Create(40, 20, 1));
  source.FillAll(0x0000FFu);
  ASSERT_TRUE(preview.ShowDrawContext(&source, 0));
  ASSERT_NE(preview.GetPicture(), nullptr);
  EXPECT_EQ(preview.GetPicture()->GetWidth(), 40);
  EXPECT_EQ(preview.GetPicture()->GetHeight(), 20);
  // The two refused calls above are not counted.
  EXPECT_EQ(preview.GetShowCount(), 1);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(preview.GetPicture()->GetSurfacePixels(pixels));
  // Row 10, column 20 is the middle of the 40 x 20 picture. A pixel takes four bytes, with blue at
  // 0, green at 1 and red at 2.
  const uint8_t* p = pixels.data + 10 * pixels.stride + 20 * 4;
  EXPECT_EQ(p[2], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[0], 0);
}

// In a 200 x 200 view a wide picture is shrunk to the width and centred; a small one keeps its
// size, centred; the rest shows the grey background with its grid.
TEST(PreviewControl, PicturesAreShrunkNeverEnlarged)
{
  // Declared before the preview, so the view is destroyed after the control that wraps it.
  auto view = std::make_unique<CDVNS_VrimControlPreviewNSView>();
  view->resize(200, 200);
  CDV_VrimControlPreview preview;
  preview.WrapNative(AsNativeView(view.get()));
  ASSERT_NE(preview.GetNativePeer(), nullptr);
  struct Case
  {
    int64_t width, height;
    int64_t left, top, right, bottom;  // where the red lands
  };
  // 400 x 100 is halved to 200 x 50, so its top is (200 - 50) / 2 = 75. 40 x 20 fits and is only
  // centred, at (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90. 100 x 400 becomes 50 x 200, with its
  // left edge at 75.
  const Case cases[] = {{400, 100, 0, 75, 200, 125}, {40, 20, 80, 90, 120, 110}, {100, 400, 75, 0, 125, 200}};
  for (const Case& c : cases)
  {
    CDV_DrawContext source;
    ASSERT_TRUE(source.Create(c.width, c.height, 1));
    source.FillAll(0x0000FFu);
    ASSERT_TRUE(preview.ShowDrawContext(&source, 0));
    CDV_DrawContext* picture = preview.GetPicture();
    ASSERT_EQ(picture->GetWidth(), 200);
    DV_SURFACEPIXELS pixels;
    ASSERT_TRUE(picture->GetSurfacePixels(pixels));
    auto red = [&](int64_t x, int64_t y) {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      return p[2] == 255 && p[1] == 0 && p[0] == 0;
    };
    // Answers 1 for the plain ground, 2 for a grid line and 0 for anything else, judged by the red
    // byte alone.
    auto grey = [&](int64_t x, int64_t y) {
      const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
      return p[2] == 0xEE ? 1 : p[2] == 0xAA ? 2 : 0;
    };
    EXPECT_TRUE(red(c.left, c.top)) << c.width;
    // The right and bottom edges are exclusive, so the last red pixel lies one before them.
    EXPECT_TRUE(red(c.right - 1, c.bottom - 1)) << c.width;
    // Reads the pixel just above the red. For the wide picture that is row 74, column 1, and for
    // the small one row 89, column 81; none is a multiple of 16, so plain ground is expected. The
    // tall picture touches the top edge and has no such row.
    if (c.top > 0)
      EXPECT_EQ(grey(c.left + 1, c.top - 1), c.top - 1 == 16 * ((c.top - 1) / 16) ? 2 : 1) << c.width;
    if (c.left > 0)
      EXPECT_NE(grey(c.left - 1, c.top + 1), 0) << c.width;
  }
  // The grid: every 16th pixel column and row.
  CDV_DrawContext small;
  // Centred, this picture covers pixels 95 to 104 both ways, so the points read below lie on the
  // ground around it.
  ASSERT_TRUE(small.Create(10, 10, 1));
  ASSERT_TRUE(preview.ShowDrawContext(&small, 0));
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(preview.GetPicture()->GetSurfacePixels(pixels));
  EXPECT_EQ(pixels.data[3 * pixels.stride + 16 * 4 + 2], 0xAA);
  EXPECT_EQ(pixels.data[3 * pixels.stride + 17 * 4 + 2], 0xEE);
  // Row 32 is 2 x 16, so the line is hit by its row; column 3 is on no grid line.
  EXPECT_EQ(pixels.data[32 * pixels.stride + 3 * 4 + 2], 0xAA);
}

}  // namespace picture_controls_test
