// The image effects of the Effects menu on a picture imported as a user imports it (File >
// Import places it by the group that holds it): the effect's window previews the picture, and
// OK changes the picture where it lies on the mat, never moving it.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>

#include "DesignFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "image/CDV_Image.h"

namespace image_effect_placement_test {

namespace {

class ImageEffectPlacement : public apptest::DesignFixture
{
protected:
  // The picture under the object (the imported group holds it), or null.
  static CDV_VrimObjectImage* PictureIn(CDV_VrimObject* object)
  {
    if (object->m_nKind == kVrimKindImage)
      return static_cast<CDV_VrimObjectImage*>(object);
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
      if (CDV_VrimObjectImage* found = PictureIn(object->GetChild(i)))
        return found;
    return nullptr;
  }
  // The share of the widget's pixels that differ from its top-left corner's (its background).
  static double DrawnShare(QWidget* widget)
  {
    const QImage shot = widget->grab().toImage();
    if (shot.isNull() || shot.width() == 0 || shot.height() == 0)
      return 0.0;
    const QRgb background = shot.pixel(0, 0);
    int64_t drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) != background)
          ++drawn;
    return static_cast<double>(drawn) / (static_cast<double>(shot.width()) * shot.height());
  }
};

}  // namespace

TEST_F(ImageEffectPlacement, EachEffectPreviewsThePictureAndChangesItWhereItLies)
{
  vrimtest::TempDir dir;
  const struct
  {
    const char* code;
    const char* window;
  } cases[] = {
      {"mIbw", "IDD_IMAGE_FX_BLACKWHITE"},
      {"mIbr", "IDD_IMAGE_FX_BRIGHTNESS"},
      {"mIgr", "IDD_IMAGE_FX_GRAYSCALE"},
      {"mIhf", "IDD_IMAGE_FX_HALFTONE"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.code);
    Page()->GetSelection()->DeselectAll();
    while (Page()->GetRoot()->GetChildCount() > 0)
    {
      Select({Page()->GetRoot()->GetChild(0)});
      Workspace()->OnDelete();
    }
    m_panels.answers.push_back(WritePicture(dir, "picture.png", 64));
    Run("mImp");
    ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 1; },
                                 "the imported picture's arrival on the page"));
    CDV_VrimObject* design = Top();
    CDV_VrimObjectImage* picture = PictureIn(design);
    ASSERT_NE(picture, nullptr);
    // The import lays the picture away from the mat's corner, by its group's transform.
    const CDV_Box2d before = Inches(picture);
    ASSERT_GT(before.minX, 0.5);
    ASSERT_GT(before.minY, 0.5);

    Select({design});
    Workspace()->OnSelectionChanged(Selection(), 0);
    double previewed = -1.0;
    WhenShown(c.window, [&] {
      uitest::Click("bUpd");
      if (QWidget* preview = uitest::Find("uPrv"))
        previewed = DrawnShare(preview);
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose(c.code)) << c.code << " is not in the menu or not enabled";
    // The window showed the picture: a good part of its preview is drawn.
    EXPECT_GT(previewed, 0.05);

    picture = PictureIn(Top());
    ASSERT_NE(picture, nullptr);
    const CDV_Box2d after = Inches(picture);
    EXPECT_NEAR(after.minX, before.minX, 1e-6);
    EXPECT_NEAR(after.minY, before.minY, 1e-6);
    EXPECT_NEAR(after.maxX, before.maxX, 1e-6);
    EXPECT_NEAR(after.maxY, before.maxY, 1e-6);
  }
}

}  // namespace image_effect_placement_test
