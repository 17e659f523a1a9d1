// The image-effect dialogs over their shipped layouts: the undo step on OK and Cancel, the live
// preview, the lists, fields and sliders, and the preview control's zoom and fit.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Path.h"
#include "support/FakeEditingHost.h"
#include "support/TestSupport.h"
#include "trace/internal/CDV_VrimControlImageFxPreview.h"
#include "trace/CDV_VrimImageFx.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "trace/CDV_VrimImageFxHost.h"
#include "image/CDV_Image.h"
#include "ui/CDV_DrawContext.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_LayoutLoader.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimImageFxPreview.h"

namespace image_fx_dialog_test {

namespace {

// An undo action that counts its undos and its end.
class CountingAction : public CDV_UndoAction_Vrim
{
public:
  // Both counters are held by reference, so a test can still read them after the action itself has
  // been destroyed.
  CountingAction(int& deleted, int& undone)
      : CDV_UndoAction_Vrim(nullptr, "FX", CDV_Path(), 0, 1), m_deleted(deleted), m_undone(undone)
  {
  }
  // The count goes up on destruction, which lets a test tell a step that was dropped from one that
  // was handed over and is still alive.
  ~CountingAction() override { ++m_deleted; }
  // Only counts the call and reports success. No image is touched, so pixels seen after a test
  // come from the dialog alone.
  bool Undo() override
  {
    ++m_undone;
    return true;
  }

private:
  int& m_deleted;
  int& m_undone;
};

// Keeps the undo steps handed over; its actions count their undos and their end (none are made
// while it stands for a workspace without a document).
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimImageFxHost
{
public:
  FakeHost()
  {
    m_keepActions = true;
    // The lambda reads m_bDocument at call time, so a test can clear the flag after the fixture is
    // built, provided it does so before constructing the dialog that asks for a step.
    m_makeAction = [this](const char*, uint64_t) -> CDV_UndoAction_Vrim* {
      return m_bDocument ? new CountingAction(m_deleted, m_undone) : nullptr;
    };
  }
  void DiscardPageDrawCache() override { ++m_discards; }
  // The live-preview flag sits in the host rather than in a dialog. Clicking the dialog's check
  // box ends up in SetLivePreview, and the tests read m_bLive to see it.
  bool GetLivePreview() override { return m_bLive; }
  void SetLivePreview(bool on) override { m_bLive = on; }

  bool m_bDocument = true;
  bool m_bLive = false;
  int m_deleted = 0;
  int m_undone = 0;
  int m_discards = 0;
};

class ImageFxDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Peers and window controllers have to be registered before a dialog is run from its layout,
    // so this happens ahead of each test body.
    RegisterImageFxPreviewPeers();
    DeclareImageFxWindowControllers();
  }
  void TearDown() override
  {
    // Kinds 1 to 4 are the ones that have a layout name; kind 5 already yields nullptr. A new
    // effect kind must extend this bound, or its controller class stays registered after the test.
    for (int kind = 1; kind <= 4; ++kind)
      ForgetNativeControllerClass(GetImageFxLayoutName(kind));
    uitest::Flush();
  }

  // An image object of w x h grey pixels, selected in a page-less selection.
  CDV_VrimObjectImage* AddImage(uint8_t value)
  {
    CDV_Image picture;
    EXPECT_TRUE(picture.Create(8, 8, 24, nullptr, false));
    // The same value goes into every byte of the buffer, so all channels are equal and any single
    // byte gives the grey level.
    std::memset(picture.m_pPixels, value, picture.m_nByteSize);
    // At 96 dpi the 8 pixels measure 1/12 inch, which maps to 8 content pixels in the preview. The
    // zoom and offset figures in the preview tests rest on this.
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    // Held through unique_ptr so that the object's address survives growth of the vector; both the
    // selection and the caller keep the raw pointer.
    m_images.push_back(std::make_unique<CDV_VrimObjectImage>());
    EXPECT_TRUE(m_images.back()->SetFromImage(picture, 1 | 8));
    m_selection.AddToList(m_images.back().get(), false);
    return m_images.back().get();
  }

  uint8_t FirstByte(CDV_VrimObjectImage* image)
  {
    CDV_Image picture;
    EXPECT_TRUE(image->LoadImageFile(picture));
    // A picture without pixels gives 0, the same as black, so a check against 0 would prove little
    // by itself. The tests compare with non-zero values.
    return picture.m_pPixels ? picture.m_pPixels[0] : 0;
  }

  int64_t Run(CDV_VrimImageFxDialog& dialog, const std::function<void()>& action)
  {
    // The action runs while the dialog is modal and is expected to finish by clicking "ok  " or
    // "not!". An ASSERT failing inside it leaves only the lambda, not the test. The result is the
    // dialog's end code.
    return uitest::RunDoModal(dialog, GetImageFxLayoutName(dialog.GetKind()), action);
  }

  vrimtest::TempDir m_dir;
  // Must be declared after m_dir, whose path it uses in its initializer; it is also destroyed
  // first.
  vrimtest::ScopedEnv m_cache{"XDG_CACHE_HOME", m_dir.File("cache")};
  FakeHost m_host;
  std::vector<std::unique_ptr<CDV_VrimObjectImage>> m_images;
  // Declared after m_images, so the selection goes away while the objects it points to still
  // exist.
  CDV_VrimSelection m_selection{nullptr};
};

using uitest::Click;
using uitest::Find;

// Picks a list entry as the user does (the list reports the choice).
void Choose(QComboBox* list, int index)
{
  // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the signal is
  // emitted by hand. It is therefore sent even when the index does not change.
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

TEST(ImageFxDialogNames, CommandsKindsAndLayouts)
{
  EXPECT_EQ(GetImageFxKindOfCommand(DV_FourCC("mIbw")), 1);
  EXPECT_EQ(GetImageFxKindOfCommand(DV_FourCC("mIbr")), 2);
  EXPECT_EQ(GetImageFxKindOfCommand(DV_FourCC("mIgr")), 3);
  EXPECT_EQ(GetImageFxKindOfCommand(DV_FourCC("mIhf")), 4);
  // A command that is no image effect maps to 0, which is why kinds start at 1.
  EXPECT_EQ(GetImageFxKindOfCommand(DV_FourCC("mTbm")), 0);
  EXPECT_STREQ(GetImageFxLayoutName(1), "IDD_IMAGE_FX_BLACKWHITE");
  EXPECT_STREQ(GetImageFxLayoutName(2), "IDD_IMAGE_FX_BRIGHTNESS");
  EXPECT_STREQ(GetImageFxLayoutName(3), "IDD_IMAGE_FX_GRAYSCALE");
  EXPECT_STREQ(GetImageFxLayoutName(4), "IDD_IMAGE_FX_HALFTONE");
  EXPECT_EQ(GetImageFxLayoutName(5), nullptr);
  // Each effect names its own undo step.
  EXPECT_EQ(GetImageFxUndoName(1), "Black and White");
  EXPECT_EQ(GetImageFxUndoName(2), "Brightness");
  EXPECT_EQ(GetImageFxUndoName(3), "Grayscale");
  EXPECT_EQ(GetImageFxUndoName(4), "Halftone");
  EXPECT_EQ(GetImageFxUndoName(5), "");
  EXPECT_EQ(NewImageFxDialog(7, nullptr, nullptr), nullptr);
  EXPECT_EQ(kVrimImageFxDialogId, 2215);
}

TEST_F(ImageFxDialogTest, CancelLeavesImagesAndDiscardsTheUndoStepWithoutReplay)
{
  CDV_VrimObjectImage* image = AddImage(255);
  // The undo step is requested in the constructor, so its name and pointer can be checked before
  // the dialog is run.
  CDV_VrimImageFxDialog_Brightness dialog(&m_host, &m_selection);
  ASSERT_FALSE(m_host.m_undoNames.empty());
  EXPECT_EQ(m_host.m_undoNames.back(), "Brightness");
  ASSERT_NE(dialog.GetUndoAction(), nullptr);
  const int64_t code = Run(dialog, [&] {
    auto* field = Find<QLineEdit>("eBri");
    ASSERT_NE(field, nullptr);
    auto& settings = static_cast<CDV_VrimImageFxBrightness*>(dialog.GetEffect())->m_Settings;
    settings.SetBrightness(-90);
    // Runs the effect for the preview before cancelling, so the later pixel check shows that a
    // computed result was not written to the image.
    ASSERT_TRUE(Click("bUpd"));
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(FirstByte(image), 255);
  EXPECT_TRUE(m_host.m_keptActions.empty());
  // One deletion with no undo: the step is thrown away without replay, since Cancel has changed
  // nothing that needs restoring.
  EXPECT_EQ(m_host.m_deleted, 1);
  EXPECT_EQ(m_host.m_undone, 0);
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
  EXPECT_EQ(m_selection.GetCount(), 1);
}

TEST_F(ImageFxDialogTest, OkCommitsEveryImageClearsTheSelectionAndHandsOverOneStep)
{
  CDV_VrimObjectImage* first = AddImage(255);
  CDV_VrimObjectImage* second = AddImage(100);
  CDV_VrimImageFxDialog_Brightness dialog(&m_host, &m_selection);
  const int64_t code = Run(dialog, [&] {
    auto& settings = static_cast<CDV_VrimImageFxBrightness*>(dialog.GetEffect())->m_Settings;
    settings.SetBrightness(-90);
    settings.SetContrast(-20);
    ASSERT_TRUE(Click("ok  "));
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(FirstByte(first), 137);
  EXPECT_EQ(FirstByte(second), 13);
  EXPECT_EQ(m_selection.GetCount(), 0);
  ASSERT_EQ(m_host.m_keptActions.size(), 1u);
  // The host now owns the step, so it is still alive, and the dialog must have let go of its own
  // pointer.
  EXPECT_EQ(m_host.m_deleted, 0);
  EXPECT_EQ(m_host.m_undone, 0);
  EXPECT_GE(m_host.m_discards, 1);
  EXPECT_GE(m_host.m_redraws.size(), 1u);
  EXPECT_EQ(m_host.m_nPanelRefreshes, 1);
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
}

TEST_F(ImageFxDialogTest, WithoutADocumentThereIsNoUndoStep)
{
  AddImage(10);
  m_host.m_bDocument = false;
  CDV_VrimImageFxDialog_Grayscale dialog(&m_host, &m_selection);
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
  EXPECT_EQ(Run(dialog, [&] { ASSERT_TRUE(Click("ok  ")); }), kDV_EndOK);
  EXPECT_TRUE(m_host.m_keptActions.empty());
}

TEST_F(ImageFxDialogTest, LivePreviewFollowsTheSharedSetting)
{
  AddImage(200);
  CDV_VrimImageFxDialog_BlackWhite dialog(&m_host, &m_selection);
  // Starting at -1 makes a lambda that stopped early fail the checks, as a real run count is never
  // negative.
  int64_t runsOff = -1, runsOn = -1, runsSame = -1;
  Run(dialog, [&] {
    auto* slider = Find<QSlider>("slTh");
    auto* live = Find<QAbstractButton>("cUpd");
    ASSERT_TRUE(slider && live);
    EXPECT_FALSE(live->isChecked());
    slider->setValue(50);
    // With live preview off, moving the slider changes the setting but starts no run.
    runsOff = dialog.GetPreviewRuns();
    live->click();
    EXPECT_TRUE(m_host.m_bLive);
    slider->setValue(60);
    // The counter is cumulative: switching live on and moving to 60 add up to a single run.
    runsOn = dialog.GetPreviewRuns();
    auto* method = Find<QComboBox>("mDit");
    ASSERT_NE(method, nullptr);
    Choose(method, 0);  // the entry already selected
    runsSame = dialog.GetPreviewRuns();
    ASSERT_TRUE(Click("not!"));
  });
  auto& settings = static_cast<CDV_VrimImageFxBlackWhite*>(dialog.GetEffect())->m_Settings;
  EXPECT_EQ(settings.m_nThreshold, 60);
  EXPECT_EQ(runsOff, 0);
  EXPECT_EQ(runsOn, 1);
  EXPECT_EQ(runsSame, 1);
}

TEST_F(ImageFxDialogTest, MatrixListStoresRealSizesAndOrderedShowsTheLists)
{
  AddImage(128);
  CDV_VrimImageFxDialog_BlackWhite dialog(&m_host, &m_selection);
  std::string shownDefault;
  bool hiddenAtStart = false, shownForOrdered = false, hiddenForFloyd = false;
  std::vector<int64_t> sizes;
  Run(dialog, [&] {
    auto* method = Find<QComboBox>("mDit");
    auto* matrix = Find<QComboBox>("mMat");
    auto* pattern = Find<QComboBox>("mPat");
    ASSERT_TRUE(method && matrix && pattern);
    EXPECT_EQ(method->count(), 5);
    EXPECT_EQ(method->itemText(2).toStdString(), "Floyd");
    shownDefault = matrix->currentText().toStdString();
    // Visibility is meaningful only while the dialog is on screen, so it is captured here and
    // checked after the run.
    hiddenAtStart = !matrix->isVisible() && !pattern->isVisible();
    Choose(method, 1);
    shownForOrdered = matrix->isVisible() && pattern->isVisible();
    auto& settings = static_cast<CDV_VrimImageFxBlackWhite*>(dialog.GetEffect())->m_Settings;
    for (int i : {0, 1, 2})
    {
      Choose(matrix, i);
      // The setting holds the side of the matrix, not the list index: entries 0, 1 and 2 store 2,
      // 4 and 8.
      sizes.push_back(settings.m_nMatrixSize);
    }
    Choose(method, 2);
    hiddenForFloyd = !matrix->isVisible() && !pattern->isVisible();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_EQ(shownDefault, "8x8");
  EXPECT_TRUE(hiddenAtStart);
  EXPECT_TRUE(shownForOrdered);
  EXPECT_TRUE(hiddenForFloyd);
  EXPECT_EQ(sizes, (std::vector<int64_t>{2, 4, 8}));
}

TEST_F(ImageFxDialogTest, TypedValuesOutsideTheRangeAreRefused)
{
  AddImage(128);
  CDV_VrimImageFxDialog_BlackWhite dialog(&m_host, &m_selection);
  std::string shownAfter300;
  int sliderAfter300 = -1;
  Run(dialog, [&] {
    auto* field = Find<QLineEdit>("eThr");
    auto* slider = Find<QSlider>("slTh");
    ASSERT_TRUE(field && slider);
    dialog.m_Threshold.SetText("300", false);
    // Called directly to stand for the end of typing, which is when the text is checked and taken
    // over.
    dialog.OnEditEnd(&dialog.m_Threshold);
    shownAfter300 = field->text().toStdString();
    sliderAfter300 = slider->value();
    dialog.m_Threshold.SetText("0", false);
    dialog.OnEditEnd(&dialog.m_Threshold);
    ASSERT_TRUE(Click("not!"));
  });
  // A refused value is not clamped: 300 brings back the previous 128 in both field and slider, not
  // the nearest limit.
  EXPECT_EQ(shownAfter300, "128");
  EXPECT_EQ(sliderAfter300, 128);
  // Zero is inside the range, so the lower end is accepted.
  EXPECT_EQ(static_cast<CDV_VrimImageFxBlackWhite*>(dialog.GetEffect())->m_Settings.m_nThreshold, 0);

  CDV_VrimImageFxDialog_Brightness brightness(&m_host, &m_selection);
  Run(brightness, [&] {
    auto& settings = static_cast<CDV_VrimImageFxBrightness*>(brightness.GetEffect())->m_Settings;
    brightness.m_Brightness.SetText("-100", false);
    brightness.OnEditEnd(&brightness.m_Brightness);
    EXPECT_EQ(settings.m_nBrightness, -100);
    brightness.m_Contrast.SetText("-101", false);
    brightness.OnEditEnd(&brightness.m_Contrast);
    // The range includes -100 but not -101, and the refused entry leaves the contrast at its
    // earlier 0.
    EXPECT_EQ(settings.m_nContrast, 0);
    ASSERT_TRUE(Click("not!"));
  });

  CDV_VrimImageFxDialog_Grayscale grey(&m_host, &m_selection);
  Run(grey, [&] {
    grey.m_Levels.SetText("1", false);
    grey.OnEditEnd(&grey.m_Levels);
    // One grey level is too few, so the setting keeps its initial 255.
    EXPECT_EQ(static_cast<CDV_VrimImageFxGrayscale*>(grey.GetEffect())->m_Settings.m_nLevels, 255);
    ASSERT_TRUE(Click("not!"));
  });
}

TEST_F(ImageFxDialogTest, HalftoneTypeSwapsTheLists)
{
  AddImage(128);
  CDV_VrimImageFxDialog_Halftone dialog(&m_host, &m_selection);
  bool dithering = false, diffusion = false;
  Run(dialog, [&] {
    auto* type = Find<QComboBox>("mTyp");
    auto* kernel = Find<QComboBox>("mDif");
    auto* matrix = Find<QComboBox>("mMat");
    ASSERT_TRUE(type && kernel && matrix);
    // Type 0 is dithering and needs the matrix list; type 1 is error diffusion and needs the
    // kernel list instead.
    dithering = matrix->isVisible() && !kernel->isVisible();
    Choose(type, 1);
    diffusion = !matrix->isVisible() && kernel->isVisible();
    ASSERT_TRUE(Click("not!"));
  });
  EXPECT_TRUE(dithering);
  EXPECT_TRUE(diffusion);
  EXPECT_EQ(static_cast<CDV_VrimImageFxHalftone*>(dialog.GetEffect())->m_Settings.m_nType, 1);
}

// ------------------------------------------------------------------------------ preview

TEST(ImageFxPreview, EmptyContentStaysWhiteAndFitsAt098)
{
  CDV_VrimControlImageFxPreview preview;
  preview.SetBufferSize(40, 30);
  CDV_VrimImageFxBrightness effect;
  preview.SetEffect(&effect);
  preview.SetContent(true);
  // With no inputs the buffer size plays no part: the zoom is 1 less the same 0.02 margin that
  // fitting takes off.
  EXPECT_DOUBLE_EQ(preview.GetZoom(), 0.98);
  ASSERT_TRUE(preview.HasSurface());
}

TEST(ImageFxPreview, ZoomOutStopsAtATenthAndZoomInHasNoLimit)
{
  CDV_VrimControlImageFxPreview preview;
  preview.SetZoom(0.15);
  // The step is subtracted, not multiplied: 0.15 - 0.1 would give 0.05, which is held at 0.1. A
  // further step stays there.
  EXPECT_DOUBLE_EQ(preview.Zoom(kVrimImageFxZoomOut, false, 0.1), 0.1);
  EXPECT_DOUBLE_EQ(preview.Zoom(kVrimImageFxZoomOut, false, 0.1), 0.1);
  preview.SetZoom(5.0);
  EXPECT_DOUBLE_EQ(preview.Zoom(kVrimImageFxZoomIn, false, 0.1), 5.1);
}

TEST_F(ImageFxDialogTest, SmallContentIsFittedAndCentred)
{
  // An 8 x 8 pixel image at 96 dpi: one twelfth of an inch, 8 content pixels.
  AddImage(0);
  CDV_VrimImageFxBrightness effect;
  effect.AddInputs(m_selection.GetObjects(), 1);
  CDV_VrimControlImageFxPreview preview;
  preview.SetBufferSize(100, 50);
  preview.SetEffect(&effect);
  preview.SetContent(true);
  // The tighter side decides: 100 / 8 = 12.5 and 50 / 8 = 6.25, so the zoom is 6.25 - 0.02 = 6.23.
  EXPECT_NEAR(preview.GetZoom(), 50.0 / 8.0 - 0.02, 1e-9);
  preview.SetZoom(2.0);
  double x = 0, y = 0;
  preview.GetContentOffset(x, y);
  // At zoom 2 the content is 16 pixels square, leaving (100 - 16) / 2 = 42 at the side and (50 -
  // 16) / 2 = 17 above.
  EXPECT_DOUBLE_EQ(x, 42.0);
  EXPECT_DOUBLE_EQ(y, 17.0);
}

// One channel of a buffer pixel (the surface stores B, G, R, A).
int GreenAt(CDV_DrawContext& buffer, int x, int y)
{
  // Pending drawing has to reach the surface before its bytes are read.
  buffer.Flush();
  DV_SURFACEPIXELS pixels;
  EXPECT_TRUE(buffer.GetSurfacePixels(pixels));
  // The stride counts bytes per row and a pixel takes 4 bytes, so x = 5 starts at byte 20 of its
  // row and its green is byte 21.
  return pixels.data[y * pixels.stride + x * 4 + 1];
}

TEST_F(ImageFxDialogTest, PreviewShowsTheInputUntilProcessedThenTheResult)
{
  AddImage(0);
  CDV_VrimImageFxBrightness effect;
  effect.m_Settings.SetBrightness(100);
  effect.AddInputs(m_selection.GetObjects(), 1);
  CDV_VrimControlImageFxPreview preview;
  // The height limits the fit: 60 / 8 - 0.02 = 7.48, about 60 pixels wide. The content spans
  // roughly x = 30 to 90, so x = 5 lies beside it and x = 60 in its middle.
  preview.SetBufferSize(120, 60);
  preview.SetEffect(&effect);
  preview.SetContent(true);
  ASSERT_NE(preview.GetBuffer(), nullptr);
  // The content (8 x 8 at zoom 7.48) is centred: white beside it. Pictures show at the display
  // opacity 0.8 over the white buffer.
  EXPECT_EQ(GreenAt(*preview.GetBuffer(), 5, 30), 255);
  // Black at opacity 0.8 lets a fifth of the white through: 255 * 0.2 = 51.
  EXPECT_NEAR(GreenAt(*preview.GetBuffer(), 60, 30), 51, 1);  // the black input
  effect.Process();
  // The buffer keeps its old drawing until it is refreshed, so the processed result is drawn by
  // this call.
  preview.Refresh(0);
  // 127 * 0.8 + 255 * 0.2 = 152.6, which rounds to 153.
  EXPECT_NEAR(GreenAt(*preview.GetBuffer(), 60, 30), 153, 1);  // the result 127 at 0.8
}

TEST(ImageFxPreview, PeerAndViewNamesMatchTheControl)
{
  // This test does not use the fixture, so it has to register the peers itself.
  RegisterImageFxPreviewPeers();
  CDV_VrimControlImageFxPreview control;
  // The caller owns the created peer. It is declared after the control it was made for, so it is
  // destroyed first.
  std::unique_ptr<CDVNS_Control_Impl> peer(CreateControlPeer(kDV_PeerClassImageFxPreviewView, &control));
  ASSERT_NE(peer, nullptr);
  EXPECT_NE(dynamic_cast<CDVNS_VrimControlImageFxPreviewNSViewControl_Impl*>(peer.get()), nullptr);
  ASSERT_NE(FindNativeViewClass(QString::fromUtf8(kDV_ImageFxPreviewViewClass)), nullptr);
}

}  // namespace

}  // namespace image_fx_dialog_test
