// Colours on the mat in the running program: fills show in their own colour at Document > Fill
// 100 and the Fill slider changes them on the screen at once; an imported picture shows through
// its cut outline; the fill swatch of an unfilled shape fills it with the chosen colour.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <cstdlib>
#include <string>

#include "DesignFixture.h"
#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Document.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace mat_colours_test {

namespace {

class MatColours : public apptest::DesignFixture
{
protected:
  void SetUp() override
  {
    DesignFixture::SetUp();
    ApplicationSettings().SetBool("show_grid", false);
  }
  // The colour the mat shows at a point of the design (inches), as 0xRRGGBB.
  uint32_t Shown(double x, double y)
  {
    uitest::Flush();
    const QImage image = MatView()->grab().toImage();
    const QPoint at = At(x, y) * image.devicePixelRatio();
    return image.pixel(at) & 0xFFFFFFu;
  }
  void Deselect()
  {
    Selection()->DeselectAll();
    Workspace()->OnSelectionChanged(Selection(), 0);
    uitest::Flush();
  }
  static int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
};

// A square in the fill of new objects and a #d00000 one over the mat: at Fill 100 each shows its
// own colour; the slider at 50 shows each half over the mat beside it, at once; back at 100, the
// colours again.
TEST_F(MatColours, FillsShowInTheirColourAndTheFillSliderChangesThemAtOnce)
{
  ASSERT_EQ(ApplicationSettings().GetInt("workspace_alpha_fill"), 100);
  CDV_VrimObject* plain = DrawShape(kDV_ToolShapeRect, 1, 1, 2, 2);
  CDV_VrimObject* red = DrawShape(kDV_ToolShapeRect, 3, 1, 4, 2);
  Select({red});
  Workspace()->OnSelectionChanged(Selection(), 0);
  ASSERT_TRUE(PickSwatchColour("bFco", 0x0000D0));
  CDV_Color fill;
  plain->GetFillColor(fill);
  const uint32_t packed = fill.ToARGB();  // 0xBBGGRR
  const uint32_t own = ((packed & 0xFF) << 16) | (packed & 0xFF00) | ((packed >> 16) & 0xFF);
  Deselect();
  EXPECT_EQ(Shown(1.5, 1.5), own);
  EXPECT_EQ(Shown(3.5, 1.5), 0xD00000u);

  auto* slider = qobject_cast<QSlider*>(SectionControl(Workspace()->GetProperties()->GetDocumentSection(), "slWa"));
  ASSERT_NE(slider, nullptr);
  slider->setValue(50);
  uitest::Flush();
  EXPECT_EQ(ApplicationSettings().GetInt("workspace_alpha_fill"), 50);
  const uint32_t mat = Shown(2.5, 1.5);
  const uint32_t half[2] = {Shown(1.5, 1.5), Shown(3.5, 1.5)};
  const uint32_t colours[2] = {own, 0xD00000u};
  for (int i = 0; i < 2; ++i)
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(Channel(half[i], shift), (Channel(colours[i], shift) + Channel(mat, shift)) / 2.0, 2.0)
          << i << " channel " << shift;
  slider->setValue(100);
  uitest::Flush();
  EXPECT_EQ(Shown(1.5, 1.5), own);
  EXPECT_EQ(Shown(3.5, 1.5), 0xD00000u);
}

// File > Import of a picture: the picture and its cut outline, grouped. Inside the outline the
// mat shows the picture as it shows without the outline.
TEST_F(MatColours, AnImportedPictureShowsThroughItsCutOutline)
{
  vrimtest::TempDir dir;
  m_panels.answers.push_back(WritePicture(dir, "quarters.png", 96));
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 1; }));
  CDV_VrimObject* group = Top();
  ASSERT_EQ(group->GetChildCount(), 2);
  CDV_VrimObject* outline = group->GetChild(1);
  ASSERT_STREQ(outline->m_strName.GetBuffer(), "Cut");
  Deselect();
  const CDV_Box2d box = group->GetBounds();
  // The middle of the top-left quarter, inches.
  const double x = (box.minX * 3 + box.maxX) / 4 / 96.0, y = (box.minY * 3 + box.maxY) / 4 / 96.0;
  const uint32_t withOutline = Shown(x, y);
  outline->SetVisible(false);
  Workspace()->RedrawMat(0);
  EXPECT_EQ(withOutline, Shown(x, y));
}

// Fill set to None in the appearance section; the swatch's colour window then fills the shape
// with the chosen colour, as one undo step.
TEST_F(MatColours, TheFillSwatchOfAnUnfilledShapeFillsItWithTheChosenColour)
{
  CDV_VrimObject* shape = DrawShape(kDV_ToolShapeRect, 1, 1, 2, 2);
  Select({shape});
  Workspace()->OnSelectionChanged(Selection(), 0);
  auto* kind = qobject_cast<QComboBox*>(SectionControl(Workspace()->GetProperties()->GetAppearanceSection(), "mFil"));
  ASSERT_NE(kind, nullptr);
  kind->setCurrentIndex(0);
  emit kind->activated(0);
  uitest::Flush();
  ASSERT_EQ(shape->m_nFillType, 0);
  ASSERT_TRUE(PickSwatchColour("bFco", 0x0000D0));
  EXPECT_EQ(shape->m_nFillType, 1);
  Deselect();
  EXPECT_EQ(Shown(1.5, 1.5), 0xD00000u);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(shape->m_nFillType, 0);
}

}  // namespace

}  // namespace mat_colours_test
