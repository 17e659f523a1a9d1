// The image export options window: measure fields in the document's unit, refused values, the
// background choices per format, the live preview and its switch, remembered values, and the
// raster file written when confirmed with a target.
#include <gtest/gtest.h>

#include <QtGui/QValidator>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <filesystem>

#include "foundation/CDV_Platform.h"
#include "ExportWindowsTestSupport.h"
#include "export/CDV_VrimExportImageOptionsDialog.h"
#include "export/CDV_VrimExportImageOptionsDialog4.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace image_export_window_test {

namespace {

using namespace exporttest;

// Opens a modal image options window and checks it from three sides: the text in its fields, the
// settings it holds and the keys it stores. Lengths are kept in inches, multiplied by
// GetUnitFactor for display and divided again when an edit ends. An edit counts once the field
// reports editingFinished, which Type sends and a bare setText does not. The crop and shadow
// groups are read on confirming only while their own switch is on. A preview asked for by its
// button stores the values even if the window is then cancelled.
class ImageExportWindowTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(DeclareExportImageOptions4WindowController()); }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimExportImageOptions4ControllerClass);
    uitest::Flush();
  }

  int64_t Run(CDV_VrimExportImageOptionsDialog4& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal(
        [&] {
          return dialog.DoModal(GetAppInstance(), kVrimExportImageOptions4ControllerClass, nullptr,
                                kVrimExportOptionsDialogId, nullptr);
        },
        action);
  }

  // Types the text into the field and ends the edit.
  static void Type(const char* letters, const char* text)
  {
    QLineEdit* field = Find<QLineEdit>(letters);
    ASSERT_NE(field, nullptr) << letters;
    field->setText(QString::fromUtf8(text));
    // setText does not send editingFinished itself, so the signal is raised by hand; it is what
    // makes the dialog parse, range check and store the text.
    emit field->editingFinished();
  }

  static std::string Text(const char* letters)
  {
    QLineEdit* field = Find<QLineEdit>(letters);
    // A missing field yields a text no field would show, so the comparison fails with a readable
    // message and no null pointer is followed.
    return field != nullptr ? field->text().toStdString() : std::string("(none)");
  }

  FakeHost m_host;
};

CDV_VrimExportImageSettings Settings(int64_t flags)
{
  CDV_VrimExportImageSettings settings;
  settings.m_nOptionFlags = flags;
  settings.m_bFinalDrawing = 1;
  return settings;
}

TEST_F(ImageExportWindowTest, BordersShowInTheDocumentUnit)
{
  // Set on the document before the dialog is built, as the factor depends on it: 0.25 in x 25.4
  // shows as 6.350 and the shadow offset of 0.1 in as 2.540.
  m_host.document.m_nMatUnits = kVrimUnitsMillimetres;
  CDV_VrimExportImageSettings settings = Settings(15);
  settings.m_bCropToDesign = 1;
  settings.m_dCropBorderX = 0.25;
  settings.m_dCropBorderY = 0.5;
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, settings, nullptr);
  std::string shownX, shownY, afterTyping, shadowX;
  Run(dialog, [&] {
    shownX = Text("eBrx");
    shownY = Text("eBry");
    shadowX = Text("eShx");
    // The 10 is taken as millimetres and rewritten with three decimals; the setting becomes 10 /
    // 25.4 = 0.3937 in.
    Type("eBrx", "10");
    afterTyping = Text("eBrx");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(dialog.GetUnitFactor(), 25.4);
  EXPECT_EQ(shownX, "6.350");
  EXPECT_EQ(shownY, "12.700");
  EXPECT_EQ(shadowX, "2.540");
  EXPECT_EQ(afterTyping, "10.000");
  EXPECT_NEAR(dialog.GetSettings().m_dCropBorderX, 10 / 25.4, 1e-12);
  EXPECT_NEAR(m_host.app.GetDouble("export_crop_bx"), 0.3937, 1e-4);
}

TEST_F(ImageExportWindowTest, CentimetresAndInchesFactors)
{
  struct Case
  {
    int32_t units;
    double factor;
    const char* shown;
  };
  // The same 0.25 in reads 0.635 in centimetres (x 2.54) and 0.250 in inches (x 1).
  for (const Case& c : {Case{kVrimUnitsCentimetres, 2.54, "0.635"}, Case{kVrimUnitsInches, 1.0, "0.250"}})
  {
    m_host.document.m_nMatUnits = c.units;
    CDV_VrimExportImageSettings settings = Settings(15);
    settings.m_dCropBorderX = 0.25;
    CDV_VrimExportImageOptionsDialog4 dialog(&m_host, settings, nullptr);
    std::string shown;
    // Starts true, so the field must really be found disabled.
    bool enabled = true;
    Run(dialog, [&] {
      shown = Text("eBrx");
      enabled = Find<QWidget>("eBrx")->isEnabled();
      ClickOrFail("not!");
    });
    EXPECT_EQ(dialog.GetUnitFactor(), c.factor);
    EXPECT_EQ(shown, c.shown);
    EXPECT_FALSE(enabled);  // cropping is off
  }
}

// A typed opacity beyond its field's range (0 to 100 %) is refused with that range and the old
// value kept; a minus sign typed into the blur (0 to 100) is kept in the field and refused whole,
// never dropped into a number nobody typed; numbers within the ranges are taken.
TEST_F(ImageExportWindowTest, RefusedValuesKeepTheOldOnes)
{
  CDV_VrimExportImageSettings settings = Settings(15);
  // The shadow group has to be on, or confirming would neither read nor remember its fields.
  settings.m_bDropShadow = 1;
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, settings, nullptr);
  std::string opacityShown, opacityAfter, blurShown, blurAfter, blurMinus;
  CDV_HeadlessDesktopServices alerts;
  CDV_DesktopServices* previous = &GetDesktopServices();
  // Collects the alerts in a local object in place of the desktop's. The previous services go back
  // right after Run, before that object is destroyed, since the global setting would otherwise
  // still refer to it.
  SetDesktopServices(&alerts);
  Run(dialog, [&] {
    opacityShown = Text("eSha");
    Type("eSha", "150");
    opacityAfter = Text("eSha");
    blurShown = Text("eShb");
    QLineEdit* blur = Find<QLineEdit>("eShb");
    // setText would bypass the field's validator; insert is checked by it, so this shows that the
    // minus sign gets through the filter.
    blur->clear();
    blur->insert("-1");  // as typing puts it in (through the field's filter)
    blurMinus = blur->text().toStdString();
    emit blur->editingFinished();
    Type("eShb", "2.5");
    blurAfter = Text("eShb");
    // Offsets may be negative, unlike the blur, so this raises no alert.
    Type("eShx", "-0.1");
    ClickOrFail("ok  ");
  });
  SetDesktopServices(previous);
  EXPECT_EQ(opacityShown, "50.0");
  EXPECT_EQ(opacityAfter, "50.0");
  EXPECT_EQ(dialog.GetSettings().m_dShadowOpacity, 0.5);
  EXPECT_EQ(blurShown, "5.00");
  EXPECT_EQ(blurMinus, "-1");
  // An accepted blur stays as typed, while the value loaded at the start is formatted as 5.00.
  EXPECT_EQ(blurAfter, "2.5");
  EXPECT_EQ(dialog.GetSettings().m_dShadowBlur, 2.5);
  EXPECT_EQ(dialog.GetSettings().m_dShadowOffsetX, -0.1);
  // One alert each for 150 and -1, in typing order; 2.5 and -0.1 add none.
  ASSERT_EQ(alerts.GetAlerts().size(), 2u);
  EXPECT_NE(alerts.GetAlerts()[0].message.find("150 is out of range. Enter a number from 0 to 100%."),
            std::string::npos)
      << alerts.GetAlerts()[0].message;
  EXPECT_NE(alerts.GetAlerts()[1].message.find("-1 is out of range. Enter a number from 0 to 100."), std::string::npos)
      << alerts.GetAlerts()[1].message;
  EXPECT_EQ(m_host.app.GetDouble("export_drop_shadow_blur"), 2.5);
  EXPECT_EQ(m_host.app.GetDouble("export_drop_shadow_opacity"), 0.5);
}

TEST_F(ImageExportWindowTest, OffsetsAndOpacityTakeTheirUnits)
{
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, Settings(15), nullptr);
  // The window is not opened here: the dialog's edit handler is called directly on its fields. It
  // answers 1 when the text is taken and 0 when it is refused.
  dialog.m_editDropShadowX.SetText("-0.3", false);
  EXPECT_EQ(dialog.OnEditEnd(&dialog.m_editDropShadowX), 1);
  EXPECT_EQ(dialog.GetSettings().m_dShadowOffsetX, -0.3);
  dialog.m_editDropShadowAlpha.SetText("25", false);
  dialog.OnEditEnd(&dialog.m_editDropShadowAlpha);
  // The field holds per cent and the setting a fraction: 25 becomes 0.25.
  EXPECT_EQ(dialog.GetSettings().m_dShadowOpacity, 0.25);
  dialog.m_editBorderY.SetText("abc", false);
  EXPECT_EQ(dialog.OnEditEnd(&dialog.m_editBorderY), 0);
  EXPECT_EQ(dialog.GetSettings().m_dCropBorderY, 0.0);
}

TEST_F(ImageExportWindowTest, BackgroundChoicesFollowTheFormat)
{
  // JPEG and BMP (flags 7) offer only "Color".
  CDV_VrimExportImageSettings jpeg = Settings(7);
  // Flags 7 lack bit 8, so the preset transparency cannot be kept and confirming clears it.
  jpeg.m_bTransparentBackground = 1;
  CDV_VrimExportImageOptionsDialog4 jpegDialog(&m_host, jpeg, nullptr);
  std::vector<std::string> items;
  bool colorShown = false;
  Run(jpegDialog, [&] {
    QComboBox* combo = Find<QComboBox>("mBgt");
    for (int i = 0; i < combo->count(); ++i)
      items.push_back(combo->itemText(i).toStdString());
    colorShown = IsShown("bBgc");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(items, std::vector<std::string>{"Color"});
  EXPECT_TRUE(colorShown);
  EXPECT_EQ(jpegDialog.GetSettings().m_bTransparentBackground, 0);

  // PNG (flags 15): "Transparent" hides the colour button.
  CDV_VrimExportImageOptionsDialog4 pngDialog(&m_host, Settings(15), nullptr);
  items.clear();
  bool hiddenForTransparent = false;
  Run(pngDialog, [&] {
    QComboBox* combo = Find<QComboBox>("mBgt");
    for (int i = 0; i < combo->count(); ++i)
      items.push_back(combo->itemText(i).toStdString());
    Choose("mBgt", 1);
    hiddenForTransparent = !IsShown("bBgc");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(items, (std::vector<std::string>{"Color", "Transparent"}));
  EXPECT_TRUE(hiddenForTransparent);
  EXPECT_EQ(pngDialog.GetSettings().m_bTransparentBackground, 1);
  // Unlike the SVG/PDF options window, this one remembers the transparent background.
  EXPECT_TRUE(m_host.app.GetBool("export_bg_transparent"));
}

TEST_F(ImageExportWindowTest, WithAutoPreviewOffOnlyThePreviewButtonRenders)
{
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, Settings(15), nullptr);
  int64_t atLoad = -1, afterSwitches = -1, afterButton = -1, afterAutoChange = -1;
  Run(dialog, [&] {
    atLoad = dialog.GetPreviewCount();
    ClickOrFail("cPrv");  // auto preview off
    ClickOrFail("cCrp");
    ClickOrFail("cShd");
    ClickOrFail("cRgm");
    Choose("mBgt", 1);
    Type("eShb", "3");
    // Five changes without a render: three switches, the background and the blur.
    afterSwitches = dialog.GetPreviewCount();
    ClickOrFail("bPrv");
    afterButton = dialog.GetPreviewCount();
    ClickOrFail("cPrv");  // on again
    ClickOrFail("cCrp");
    afterAutoChange = dialog.GetPreviewCount();
    ClickOrFail("not!");
  });
  EXPECT_EQ(atLoad, 1);
  EXPECT_EQ(afterSwitches, 1);
  EXPECT_EQ(afterButton, 2);
  // Switching the preview on again and the crop change after it add one render between them.
  EXPECT_EQ(afterAutoChange, 3);
  EXPECT_EQ(dialog.m_controlPreview.GetShowCount(), 3);
}

TEST_F(ImageExportWindowTest, ThePreviewShowsThePageFittedOnGrey)
{
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, Settings(15), nullptr);
  Run(dialog, [&] { ClickOrFail("not!"); });
  CDV_DrawContext* picture = dialog.m_controlPreview.GetPicture();
  ASSERT_NE(picture, nullptr);
  // The view is 300 x 380; the 12 x 12 inch page fills its width, centred between grey bands.
  EXPECT_EQ(picture->GetWidth(), 300);
  EXPECT_EQ(picture->GetHeight(), 380);
  DV_SURFACEPIXELS pixels;
  ASSERT_TRUE(picture->GetSurfacePixels(pixels));
  auto at = [&](int64_t x, int64_t y) {
    // Pixels are four bytes with blue first, and rows are stride bytes apart. The result has red
    // in the high byte, so the page's red square reads 0xFF0000.
    const uint8_t* p = pixels.data + y * pixels.stride + x * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
  };
  // 300 pixels over 12 inches is 25 per inch, so the page is 300 high and leaves (380 - 300) / 2 =
  // 40 above and below.
  EXPECT_EQ(at(150, 10), 0xEEEEEEu);    // grey above the page (40 pixels)
  EXPECT_EQ(at(150, 16), 0xAAAAAAu);    // and its grid line
  EXPECT_EQ(at(150, 370), 0xEEEEEEu);   // and below it
  EXPECT_EQ(at(150, 190), 0xFFFFFFu);   // the white page
  EXPECT_EQ(at(36, 76), 0xFF0000u);     // the red square at (1..2 in) -> 25..50 + 40
}

TEST_F(ImageExportWindowTest, CancellingAfterAPreviewKeepsThePreviewedValues)
{
  CDV_VrimExportImageSettings settings = Settings(15);
  settings.m_bDropShadow = 1;
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, settings, nullptr);
  const int64_t code = Run(dialog, [&] {
    Type("eShb", "7");
    Choose("mDpi", 5);
    // The preview button stores the values, so they outlive the cancel that follows; position 5 in
    // the list is 300 dpi.
    ClickOrFail("bPrv");
    ClickOrFail("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(m_host.app.GetDouble("export_drop_shadow_blur"), 7.0);
  EXPECT_EQ(m_host.app.GetInt("export_dpi"), 300);
  EXPECT_TRUE(m_host.app.GetBool("export_drop_shadow"));
}

TEST_F(ImageExportWindowTest, SwitchedOffGroupsAreNeitherReadNorRemembered)
{
  m_host.app.SetDouble("export_crop_bx", 0.75);
  m_host.app.SetDouble("export_drop_shadow_x", 0.4);
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, Settings(15), nullptr);
  Run(dialog, [&] {
    // Changed without ending an edit, so confirming is the one chance to read them; with both
    // groups off it must leave settings and keys alone.
    Find<QLineEdit>("eBrx")->setText("3");
    Find<QLineEdit>("eShx")->setText("2");
    ClickOrFail("ok  ");
  });
  EXPECT_EQ(dialog.GetSettings().m_dCropBorderX, 0.0);
  EXPECT_EQ(dialog.GetSettings().m_dShadowOffsetX, 0.1);
  EXPECT_EQ(m_host.app.GetDouble("export_crop_bx"), 0.75);
  EXPECT_EQ(m_host.app.GetDouble("export_drop_shadow_x"), 0.4);
}

TEST_F(ImageExportWindowTest, ConfirmedWithATargetWritesTheFile)
{
  vrimtest::TempDir dir;
  struct Case
  {
    int64_t kind;
    const char* name;
  };
  for (const Case& c : {Case{kVrimExportTargetPng, "a.png"}, Case{kVrimExportTargetBmp, "a.bmp"},
                        Case{kVrimExportTargetJpeg, "a.jpg"}, Case{kVrimExportTargetTiff, "a.tif"},
                        Case{kVrimExportTargetSvg, "a.svg"}})
  {
    CDV_VrimExportTarget target;
    target.m_nKind = c.kind;
    target.m_Path = CDV_Path(dir.File(c.name).c_str());
    CDV_VrimExportImageSettings settings = Settings(15);
    // 72 dpi over the 12 inch page gives the 864 pixels checked in the PNG below.
    settings.m_nResolution = 72;
    CDV_VrimExportImageOptionsDialog4 dialog(&m_host, settings, &target);
    Run(dialog, [&] { ClickOrFail("ok  "); });
    // A target of kind SVG gets no file from this window, and the export result has to say so.
    const bool written = c.kind != kVrimExportTargetSvg;
    EXPECT_EQ(dialog.GetExportResult(), written) << c.name;
    EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), written) << c.name;
  }
  CDV_ImagePng png;
  ASSERT_TRUE(png.LoadFile(CDV_Path(dir.File("a.png").c_str())));
  EXPECT_EQ(png.m_nWidth, 864);
  EXPECT_EQ(png.m_nHeight, 864);

  // EPS goes to its exporter.
  RecordVectorExports recorder;
  CDV_VrimExportTarget eps;
  eps.m_nKind = kVrimExportTargetEps;
  eps.m_Path = CDV_Path(dir.File("a.eps").c_str());
  CDV_VrimExportImageOptionsDialog4 dialog(&m_host, Settings(7), &eps);
  Run(dialog, [&] { ClickOrFail("ok  "); });
  ASSERT_EQ(recorder.handed.kinds.size(), 1u);
  // The recorder just notes the call: EPS leaves through the exporter factory, not through the
  // raster writers.
  EXPECT_EQ(recorder.handed.kinds[0], EDV_VrimVectorExport::Eps);
}

}  // namespace

}  // namespace image_export_window_test
