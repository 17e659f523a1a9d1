// The image effects through the workspace: the host's undo step and the shared live-preview
// setting.
#include "WorkspaceEditTestSupport.h"

#include <cstring>

#include "document/objects/CDV_VrimObjectImage.h"
#include "trace/CDV_VrimImageFx.h"
#include "trace/CDV_VrimImageFxDialog.h"
#include "image/CDV_Image.h"
#include "workspace/internal/commands/CDV_VrimWorkspaceImageFxHost.h"

namespace image_fx_command_test {

using namespace wsedit;

namespace {

// Runs image effect dialogs over the workspace's host and checks what they leave in the document.
// A test puts pictures of one grey on the page and selects them, builds a dialog on the host and
// the selection, ends it with OK or Cancel, and then reads the stored picture back along with the
// undo count and the selection.
class ImageFxCommandTest : public WorkspaceEditTest
{
protected:
  void SetUp() override
  {
    m_undo.Install();
    WorkspaceEditTest::SetUp();
  }

  // An 8 x 8 picture of one grey on the page, selected.
  CDV_VrimObjectImage* AddImage(const char* name, uint8_t value)
  {
    CDV_Image picture;
    EXPECT_TRUE(picture.Create(8, 8, 24, nullptr, false));
    // All the bytes get the same value, so every channel is equal and any single byte stands for
    // the whole picture.
    std::memset(picture.m_pPixels, value, picture.m_nByteSize);
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    auto* image = new CDV_VrimObjectImage;
    EXPECT_TRUE(image->SetFromImage(picture, 1 | 8));
    image->SetName(name);
    Page()->AddObject(image, 0, nullptr);
    // Adds to what is already selected, so two calls leave both images selected for one dialog.
    Sel()->AddObject(image, false, false);
    return image;
  }

  // The first byte of the stored picture of the top-level object with that name; -1 when none.
  int FirstByteOf(const char* name)
  {
    for (CDV_VrimObject* object : TopLevel())
      if (Name(object) == name && object->m_nKind == kVrimKindImage)
      {
        CDV_Image picture;
        if (!static_cast<CDV_VrimObjectImage*>(object)->LoadImageFile(picture) || !picture.m_pPixels)
          return -1;
        return picture.m_pPixels[0];
      }
    // -1 lies outside the byte range 0 to 255, so a missing image can't pass for a pixel value.
    return -1;
  }

  ScopedUndoFiles m_undo;
};

TEST_F(ImageFxCommandTest, OkCommitsEveryImageAsOneUndoStep)
{
  AddImage("light", 255);
  AddImage("mid", 100);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  const int64_t before = manager->GetCount();
  CDV_VrimWorkspaceImageFxHost host(m_workspace);
  {
    CDV_VrimImageFxDialog_Brightness dialog(&host, Sel());
    // The undo action is there as soon as the dialog is built, before OK is pressed.
    ASSERT_NE(dialog.GetUndoAction(), nullptr);
    dialog.InitControls();
    auto& settings = static_cast<CDV_VrimImageFxBrightness*>(dialog.GetEffect())->m_Settings;
    settings.SetBrightness(-90);
    settings.SetContrast(-20);
    ASSERT_TRUE(dialog.OnOk());
    dialog.EndWithCode(kDV_EndOK);
  }
  EXPECT_EQ(Sel()->GetCount(), 0);
  EXPECT_EQ(manager->GetCount(), before + 1);
  // Both results fit value * 0.8 - 67: 255 gives 204 - 67 = 137 and 100 gives 80 - 67 = 13.
  EXPECT_EQ(FirstByteOf("light"), 137);
  EXPECT_EQ(FirstByteOf("mid"), 13);
}

TEST_F(ImageFxCommandTest, CancelAddsNoUndoStepAndChangesNoImage)
{
  AddImage("light", 255);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  const int64_t before = manager->GetCount();
  CDV_VrimWorkspaceImageFxHost host(m_workspace);
  {
    CDV_VrimImageFxDialog_Grayscale dialog(&host, Sel());
    dialog.InitControls();
    // The effect is applied once before Cancel, so the checks cover a dialog that was really
    // previewed.
    dialog.ApplyPreview();
    ASSERT_TRUE(dialog.OnCancel());
    dialog.EndWithCode(kDV_EndCancel);
  }
  EXPECT_EQ(manager->GetCount(), before);
  EXPECT_EQ(FirstByteOf("light"), 255);
  EXPECT_EQ(Sel()->GetCount(), 1);
}

TEST_F(ImageFxCommandTest, LivePreviewIsTheSharedSetting)
{
  CDV_VrimWorkspaceImageFxHost host(m_workspace);
  EXPECT_FALSE(host.GetLivePreview());
  host.SetLivePreview(true);
  EXPECT_TRUE(ApplicationSettings().GetBool("fx_auto_update"));
  // A second host sees the value, so it is kept in the application settings and not in the host.
  EXPECT_TRUE(CDV_VrimWorkspaceImageFxHost(m_workspace).GetLivePreview());
  // Switched off again, since the setting is shared and the first check of this test expects it
  // off.
  host.SetLivePreview(false);
  EXPECT_FALSE(ApplicationSettings().GetBool("fx_auto_update"));
}

}  // namespace

}  // namespace image_fx_command_test
