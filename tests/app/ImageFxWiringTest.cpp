// The image-effect command with the real start-up wiring: the workspace opens the brightness
// window, OK commits every selected image as one undo step, and one undo gives every image its
// old picture back.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QSlider>

#include <cstring>
#include <string>

#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDataList.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "image/CDV_Image.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceUI.h"

namespace image_fx_wiring_test {

namespace {

// Drives the image-effect command through a workspace built in the test, with no main window.
// Setup gives the workspace one document with one page; images are then added to that page and
// selected, since the command works on the selection. Results are read back by image name from the
// page's top level, so the checks hold no object pointers across commit, undo and redo.
class ImageFxWiring : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pDocument = new CDV_VrimDocument(m_workspace.GetDataList());
    m_pDocument->AddPage(new CDV_VrimPage(m_pDocument));
    m_workspace.GetDataList()->AddDocument(m_pDocument, 0);
  }

  CDV_VrimPage* Page() { return m_workspace.GetCurrentPage(); }

  // A failed ASSERT here leaves only this helper, not the calling test.
  void AddImage(const char* name, uint8_t value)
  {
    CDV_Image picture;
    ASSERT_TRUE(picture.Create(8, 8, 24, nullptr, false));
    // Each byte gets the same value, so one byte is enough to stand for the whole picture later.
    std::memset(picture.m_pPixels, value, picture.m_nByteSize);
    picture.m_nResolutionX = picture.m_nResolutionY = 96;
    auto* image = new CDV_VrimObjectImage;
    ASSERT_TRUE(image->SetFromImage(picture, 1 | 8));
    image->SetName(name);
    Page()->AddObject(image, 0, nullptr);
    Page()->GetSelection()->AddObject(image, false, false);
  }

  // The first byte of the picture of the top-level image with that name; -1 when none.
  int FirstByteOf(const char* name)
  {
    CDV_VrimObject* root = Page()->GetRoot();
    for (int64_t i = 0; i < root->GetChildCount(); ++i)
    {
      auto* image = dynamic_cast<CDV_VrimObjectImage*>(root->GetChild(i));
      // The buffer is tested first because building a std::string from null is undefined.
      if (!image || !image->m_strName.GetBuffer() || std::string(image->m_strName.GetBuffer()) != name)
        continue;
      CDV_Image picture;
      if (!image->LoadImageFile(picture) || !picture.m_pPixels)
        return -1;
      return picture.m_pPixels[0];
    }
    // Outside the byte range 0 to 255, so a missing image can't pass for a black one.
    return -1;
  }

  CDV_VrimWorkspaceUI m_workspace;
  CDV_VrimDocument* m_pDocument = nullptr;
};

using uitest::Find;

TEST_F(ImageFxWiring, BrightnessCommandCommitsOneStepThatUndoRestores)
{
  AddImage("light", 255);
  AddImage("mid", 100);
  CDV_UndoManager* manager = m_workspace.GetUndoManager();
  ASSERT_NE(manager, nullptr);
  // Taken after both images are added, so the difference counts only what the command records.
  const int64_t before = manager->GetCount();
  bool found = false;
  uitest::RunModal(
      [&] {
        m_workspace.OnCommand(DV_FourCC("mIbr"));
        return int64_t(0);
      },
      [&] {
        auto* brightness = Find<QSlider>("slBr");
        auto* contrast = Find<QSlider>("slCn");
        auto* ok = Find<QAbstractButton>("ok  ");
        found = brightness && contrast && ok && Find("uPrv");
        // The window is closed even when a control is missing, so the modal run can end and the
        // ASSERT on found reports the failure.
        if (!found)
        {
          if (auto* cancel = Find<QAbstractButton>("not!"))
            cancel->click();
          return;
        }
        brightness->setValue(-90);
        contrast->setValue(-20);
        ok->click();
      });
  ASSERT_TRUE(found);
  EXPECT_EQ(Page()->GetSelection()->GetCount(), 0);
  EXPECT_EQ(manager->GetCount(), before + 1);
  // The starting gap of 155 (255 - 100) shrinks to 124 (137 - 13), a factor of 0.8, and neither
  // result reaches 0 or 255, where clamping could hide an error.
  EXPECT_EQ(FirstByteOf("light"), 137);
  EXPECT_EQ(FirstByteOf("mid"), 13);
  // One call has to restore both images, which ties in with the single step counted above.
  m_workspace.OnUndo();
  EXPECT_EQ(FirstByteOf("light"), 255);
  EXPECT_EQ(FirstByteOf("mid"), 100);
  m_workspace.OnRedo();
  EXPECT_EQ(FirstByteOf("light"), 137);
  EXPECT_EQ(FirstByteOf("mid"), 13);
}

}  // namespace

}  // namespace image_fx_wiring_test
