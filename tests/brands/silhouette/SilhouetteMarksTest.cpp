// The Silhouette cutters' printed mark set: its layouts by machine generation, the turned pads of
// a horizontal page, its margins and settings element "regmarks_silhouette", the generation read
// through the print-and-cut marks' hook, and its registration by the brand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MarkSetTestSupport.h"
#include "brands/silhouette/internal/CDV_VrimRegMarksSilhouette.h"
#include "brands/silhouette/CDV_VrimSilhouetteBrand.h"
#include "cutters/CDV_VrimCutter.h"
#include "cutters/regmarks/CDV_VrimRegMarksClasses.h"
#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "support/TestSupport.h"

namespace silhouette_marks_test {

namespace {

using namespace marktest;

TEST_F(MarkSetFixture, SilhouetteLayoutsByGeneration)
{
  AddRect(1, 1, 4, 3);
  int64_t generation = 1;
  GetRegMarksHooks().getCutterGeneration = [&generation](CDV_VrimCutter*) { return generation; };
  CDV_VrimRegMarksSilhouette marks(kSomeCutter);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  ASSERT_NE(marks.m_pMarkTL, nullptr);
  EXPECT_TRUE(marks.m_pMarkTL->GetOwnPathList().GetSubpath(0)->m_bClosed);  // the square
  // 0.25 + 0.7874 inch outside the design.
  ExpectPosition(marks.m_pMarkTL, 1 - 0.25 - 20 / 25.4, 1 - 0.25 - 20 / 25.4);
  generation = 0;
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_FALSE(marks.m_pMarkTL->GetOwnPathList().GetSubpath(0)->m_bClosed);  // an L
  ExpectPosition(marks.m_pMarkTL, 1 - 0.25 - 20 / 25.4, 1 - 0.25 - 20 / 25.4);
  EXPECT_NE(marks.m_pMarkTR, nullptr);
  EXPECT_NE(marks.m_pMarkBL, nullptr);
  generation = 3;
  EXPECT_FALSE(marks.BuildMarks(&m_document, m_pPage));
  EXPECT_EQ(marks.m_pMarkTL, nullptr);
}

TEST_F(MarkSetFixture, SilhouetteHorizontalMarkedAreaTakesTheTurnedPads)
{
  AddRect(1, 1, 4, 3);
  m_document.m_nOrientation = kVrimOrientationHorizontal;
  GetRegMarksHooks().getCutterGeneration = [](CDV_VrimCutter*) -> int64_t { return 1; };
  m_pPage->m_nRegMarkType = 1;
  m_pPage->SetRegMarkRect(0.5, 1.0, 1.5, 2.0);  // left, top, right, bottom
  CDV_VrimRegMarksSilhouette marks(kSomeCutter);
  ASSERT_TRUE(marks.BuildMarks(&m_document, m_pPage));
  // Left edge takes the top pad, top the right pad, right the bottom pad, bottom the left pad.
  ExpectArea(marks, 1 - 1.0, 1 - 1.5, 5 + 2.0, 4 + 0.5);
  ExpectPosition(marks.m_pMarkTL, 0.0, -0.5);
}

TEST(SilhouetteMarks, MarginsAndSettingsElement)
{
  CDV_VrimRegMarksSilhouette marks;
  EXPECT_TRUE(marks.SetMarginLeft(-1));
  EXPECT_TRUE(marks.SetMarginLeft(4));
  EXPECT_FALSE(marks.SetMarginLeft(4.01));
  EXPECT_EQ(marks.GetMarginLeft(), 4.0);

  vrimtest::TempDir dir;
  ASSERT_TRUE(
      vrimtest::WriteBytes(dir.File("s.xml"), "<regmarks_silhouette show=\"true\" margin_l=\"1.5\" thick=\"0.7\" />"));
  CDV_XmlReader reader;
  ASSERT_TRUE(reader.OpenFile(CDV_Path(dir.File("s.xml").c_str())));
  CDV_XmlNode root;
  ASSERT_TRUE(reader.GetRootElement(root));
  marks.SetSize(30.0);
  ASSERT_TRUE(marks.ReadSettingsElement(root));
  EXPECT_TRUE(marks.IsShown());
  EXPECT_EQ(marks.GetMarginLeft(), 1.5);
  EXPECT_EQ(marks.GetThick(), 0.7);
  EXPECT_EQ(marks.GetSize(), 30.0);  // no size attribute: kept
}

// The first machine gets three L-brackets, the CAMEO the square: the generation read through the
// hook the print-and-cut marks install.
TEST(SilhouetteMarks, TheLayoutFollowsTheSubModelThroughTheMarksHook)
{
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  InstallPrintCutRegMarks();
  IndexedCutter cutter;
  cutter.m_nIndex = 0;
  EXPECT_EQ(CDV_VrimRegMarksSilhouette::ChooseLayout(&cutter), 'B');
  cutter.m_nIndex = 1;
  EXPECT_EQ(CDV_VrimRegMarksSilhouette::ChooseLayout(&cutter), 'A');
  cutter.m_nIndex = 3;
  EXPECT_EQ(CDV_VrimRegMarksSilhouette::ChooseLayout(&cutter), 0);
  // The registries as the program's start left them: the brand's parts only.
  ClearRegMarksClasses();
  GetRegMarksHooks() = CDV_VrimRegMarksHooks();
  EXPECT_TRUE(RegisterSilhouetteBrand());
}

// The brand registers the set under the constant the families' records ask for.
TEST(SilhouetteMarks, TheBrandRegistersTheSet)
{
  ClearRegMarksClasses();
  EXPECT_FALSE(HasRegMarksClass(EDV_VrimRegMarksClass::Silhouette));
  ASSERT_TRUE(RegisterSilhouetteBrand());
  std::unique_ptr<CDV_VrimRegMarksBase> marks(CreateRegMarks(EDV_VrimRegMarksClass::Silhouette, nullptr));
  EXPECT_NE(dynamic_cast<CDV_VrimRegMarksSilhouette*>(marks.get()), nullptr);
}

}  // namespace

}  // namespace silhouette_marks_test
