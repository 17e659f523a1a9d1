// The image-export settings record: its defaults, its guarded setters, its conversion into
// render options and the remembered values it is primed from.
#include <gtest/gtest.h>

#include "settings/CDV_VrimApplicationSettings.h"
#include "export/CDV_VrimExportImageSettings.h"
#include "export/CDV_VrimRenderExportOptions.h"

namespace export_image_settings_test {

TEST(ExportImageSettings, Defaults)
{
  CDV_VrimExportImageSettings s;
  s.m_nResolution = 600;
  s.m_dShadowBlur = 1;
  InitExportImageOptions(&s);
  EXPECT_EQ(s.m_nOptionFlags, 0);
  EXPECT_EQ(s.m_nUnits, 0);
  EXPECT_EQ(s.m_nResolution, 72);
  EXPECT_EQ(s.m_bFinalDrawing, 0);
  EXPECT_EQ(s.m_dCropBorderX, 0.0);
  // ToARGB puts alpha in the top byte, so both default colors are fully opaque: white is FF FF FF
  // FF, black is FF 00 00 00.
  EXPECT_EQ(s.m_BackgroundColor.ToARGB(), 0xFFFFFFFFu);
  EXPECT_EQ(s.m_ShadowColor.ToARGB(), 0xFF000000u);
  EXPECT_EQ(s.m_dShadowOffsetX, 0.1);
  EXPECT_EQ(s.m_dShadowOffsetY, 0.1);
  EXPECT_EQ(s.m_dShadowOpacity, 0.5);
  EXPECT_EQ(s.m_dShadowBlur, 5.0);
}

TEST(ExportImageSettings, SettersStoreOnlyValidValues)
{
  CDV_VrimExportImageSettings s;
  EXPECT_TRUE(s.SetCropBorderX(0.25));
  EXPECT_FALSE(s.SetCropBorderX(-0.01));
  EXPECT_EQ(s.m_dCropBorderX, 0.25);
  // Despite its name this setter fills m_dCropBorderY. Zero is the lowest value it takes.
  EXPECT_TRUE(s.SetCropMarginY(0.0));
  EXPECT_FALSE(s.SetCropMarginY(-1));
  EXPECT_EQ(s.m_dCropBorderY, 0.0);
  // Offsets have no lower limit at zero: a negative one is stored as given.
  EXPECT_TRUE(s.SetShadowOffsetX(-3.5));
  EXPECT_EQ(s.m_dShadowOffsetX, -3.5);
  // Opacity is a fraction from 0 to 1 with the upper end included, so 1.0 is stored while 1.5 and
  // -0.1 are refused.
  EXPECT_TRUE(s.SetShadowOpacity(1.0));
  EXPECT_FALSE(s.SetShadowOpacity(1.5));
  EXPECT_FALSE(s.SetShadowOpacity(-0.1));
  EXPECT_EQ(s.m_dShadowOpacity, 1.0);
  EXPECT_TRUE(s.SetShadowBlur(0.0));
  EXPECT_FALSE(s.SetShadowBlur(-2));
  EXPECT_EQ(s.m_dShadowBlur, 0.0);
}

// Every field is given a value of its own first, so that a field left out of the copy, or copied
// into the wrong place, shows up in the checks.
TEST(ExportImageSettings, ApplyCopiesAllButTheVectorFlags)
{
  CDV_VrimExportImageSettings s;
  s.m_nUnits = 2;
  s.m_nResolution = 300;
  s.m_bRegMarks = 1;
  s.m_bSelectionOnly = 1;
  s.m_bTransparentBackground = 1;
  s.m_bDesignSpaceCompatible = 1;
  s.m_bSpotColor = 1;
  s.m_bFinalDrawing = 1;
  s.m_bCropToDesign = 1;
  s.m_dCropBorderX = 0.5;
  s.m_dCropBorderY = 0.75;
  // The packed form has no alpha: its top byte is 0 here, yet the color comes out opaque, as
  // 0xFF336699.
  s.m_BackgroundColor = ColorFromPacked(0x00336699);
  s.m_ShadowColor = ColorFromPacked(0x00102030);
  s.m_bDropShadow = 1;
  s.m_bShadowPerObject = 1;
  s.m_dShadowOffsetX = -0.2;
  s.m_dShadowOffsetY = 0.3;
  s.m_dShadowOpacity = 0.25;
  s.m_dShadowBlur = 7;
  CDV_VrimRenderExportOptions o;
  ApplyExportImageOptions(s, &o);
  EXPECT_EQ(o.m_nUnits, 2);
  // The record has one whole-number resolution; the render options hold one per axis as a double,
  // and both receive it.
  EXPECT_EQ(o.m_dResolutionX, 300.0);
  EXPECT_EQ(o.m_dResolutionY, 300.0);
  EXPECT_EQ(o.m_bRegMarks, 1);
  EXPECT_EQ(o.m_bSelectionOnly, 1);
  EXPECT_EQ(o.m_bTransparentBackground, 1);
  EXPECT_EQ(o.m_bFinalDrawing, 1);
  // These are the two flags the copy leaves out. Both are 1 in the source, so the 0 is the render
  // options' own value.
  EXPECT_EQ(o.m_bDesignSpaceCompatible, 0);
  EXPECT_EQ(o.m_bSpotColor, 0);
  EXPECT_EQ(o.m_bCropToDesign, 1);
  EXPECT_EQ(o.m_dCropBorderX, 0.5);
  EXPECT_EQ(o.m_dCropBorderY, 0.75);
  EXPECT_EQ(o.m_BackgroundColor.ToARGB(), 0xFF336699u);
  EXPECT_EQ(o.m_ShadowColor.ToARGB(), 0xFF102030u);
  EXPECT_EQ(o.m_bDropShadow, 1);
  EXPECT_EQ(o.m_bShadowPerObject, 1);
  EXPECT_EQ(o.m_dShadowOffsetX, -0.2);
  EXPECT_EQ(o.m_dShadowOffsetY, 0.3);
  EXPECT_EQ(o.m_dShadowOpacity, 0.25);
  EXPECT_EQ(o.m_dShadowBlur, 7.0);
  // Units above 3 leave the render options' own.
  s.m_nUnits = 4;
  CDV_VrimRenderExportOptions keep;
  // A value other than 0 is set beforehand, so a reset to 0 could not pass for an untouched field.
  keep.m_nUnits = 1;
  s.CopyToRenderOptions(&keep);
  EXPECT_EQ(keep.m_nUnits, 1);
}

TEST(ExportImageSettings, PrimedFromTheRememberedValues)
{
  CDV_VrimApplicationSettings app;
  CDV_VrimExportImageSettings s;
  // Nothing has been stored in the application settings yet, so this first load shows what the
  // remembered values start from.
  LoadRememberedExportSettings(app, &s);
  // The stored defaults: 72 dpi, white background, black shadow.
  EXPECT_EQ(s.m_nResolution, 72);
  EXPECT_EQ(s.m_BackgroundColor.ToARGB(), 0xFFFFFFFFu);
  EXPECT_EQ(s.m_ShadowColor.ToARGB(), 0xFF000000u);
  EXPECT_EQ(s.m_dShadowOffsetX, 0.1);
  app.SetInt("export_dpi", 300);
  // The key names differ from the fields they feed: "export_svg_ds" ends up in
  // m_bDesignSpaceCompatible and "export_pdf_vw" in m_bSpotColor.
  app.SetBool("export_svg_ds", true);
  app.SetBool("export_pdf_vw", true);
  app.SetBool("export_crop", true);
  app.SetDouble("export_crop_bx", 0.5);
  app.SetDouble("export_crop_by", -1.0);
  app.SetDouble("export_drop_shadow_opacity", 2.0);
  app.SetInt("export_drop_shadow_color", 0x0000FF);
  LoadRememberedExportSettings(app, &s);
  EXPECT_EQ(s.m_nResolution, 300);
  EXPECT_EQ(s.m_bDesignSpaceCompatible, 1);
  EXPECT_EQ(s.m_bSpotColor, 1);
  EXPECT_EQ(s.m_bCropToDesign, 1);
  EXPECT_EQ(s.m_dCropBorderX, 0.5);
  EXPECT_EQ(s.m_dCropBorderY, 0.0);     // a negative border is not taken
  EXPECT_EQ(s.m_dShadowOpacity, 0.5);   // nor an opacity above 1
  EXPECT_EQ(s.m_ShadowColor.ToARGB(), 0xFF0000FFu);
  // Packing drops the alpha again, so the stored number survives the way into a color and back:
  // 0x0000FF, 0xFF0000FF, 0x0000FF.
  EXPECT_EQ(PackedFromColor(s.m_ShadowColor), 0x0000FF);
}

}  // namespace export_image_settings_test
