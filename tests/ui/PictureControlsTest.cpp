// The measure field's units, the colour button's colour and change event, and the preview
// control's fitted picture on its grey ground.
#include <gtest/gtest.h>

#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_ControlEditBoxMeasure.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_VrimControlPreview.h"

namespace picture_controls_test {

namespace {

std::string TextOf(CDV_ControlEditBox& field)
{
  char buffer[64] = {};
  field.GetText(buffer, sizeof buffer);
  return buffer;
}

struct ColorCounter
{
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
  EXPECT_EQ(TextOf(field), "6.350");
  field.SetUnit(kDV_MeasureCentimetres, true);
  EXPECT_EQ(TextOf(field), "0.635");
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
  button.SetColor(blue);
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
  EXPECT_EQ(preview.GetPicture(), nullptr);

  CDV_DrawContext source;
  ASSERT_TRUE(source.Create(40, 20, 1));
  source.FillAll(0x0000FFu);
  ASSERT_TRUE(preview.ShowDrawContext(&source, 0));
  ASSERT_NE(preview.GetPicture(), nullptr);
  EXPECT_EQ(preview.GetPicture()->GetWidth(), 40);
  EXPECT_EQ(preview.GetPicture()->GetHeight(), 20);
  EXPECT_EQ(preview.GetShowCount(), 1);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(preview.GetPicture()->GetSurfacePixels(pixels));
  const uint8_t* p = pixels.data + 10 * pixels.stride + 20 * 4;
  EXPECT_EQ(p[2], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[0], 0);
}

}  // namespace picture_controls_test
