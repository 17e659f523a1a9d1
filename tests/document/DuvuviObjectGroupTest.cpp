// Cartridge groups, shapes and letters read from "group_data" elements, their layout, styles,
// shadow sizes and outlines, and their conversion into document objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "document/objects/CDV_DuvuviObjectGroup.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "foundation/CDV_XmlReader.h"
#include "geometry/LivarotPath.h"

namespace duvuvi_object_group_test {

namespace {

struct Xml
{
  CDV_XmlReader reader;
  CDV_XmlNode root;
  explicit Xml(const std::string& text)
  {
    EXPECT_TRUE(reader.OpenMemory(text.data(), text.size()));
    EXPECT_TRUE(reader.GetRootElement(root));
  }
};

// A square outline of 100 x 100 em units.
std::string Square(const char* element, const std::string& attrs = "")
{
  return std::string("<") + element + " " + attrs +
         "><outlines emw=\"100\" emh=\"100\"><path t=\"e\">"
         "<pt x=\"0\" y=\"0\" t=\"l\"/><pt x=\"100\" y=\"0\" t=\"l\"/><pt x=\"100\" y=\"100\" t=\"l\"/>"
         "<pt x=\"0\" y=\"100\" t=\"l\"/><pt x=\"0\" y=\"0\" t=\"l\"/></path></outlines></" +
         element + ">";
}

std::string Letter(double x, const std::string& style = "normal")
{
  return "<glyph id=\"65\" advance_width=\"1024\" x=\"" + std::to_string(x) +
         "\" y=\"0\" w=\"1\" h=\"1\" style=\"" + style +
         "\"><outlines><path><pt x=\"0\" y=\"0\"/><pt x=\"1024\" y=\"0\"/><pt x=\"1024\" y=\"1024\"/>"
         "</path></outlines></glyph>";
}

class DuvuviObjectGroupTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_Saved = GetDuvuviEnvironment();
    GetDuvuviEnvironment().displayFactor = 56.0;
    GetDuvuviEnvironment().defaultHeight = 1.0f;
    GetDuvuviEnvironment().clampToMat = 0;
    InstallDuvuviShadowOutline();
  }
  void TearDown() override
  {
    GetDuvuviEnvironment() = m_Saved;
    SetDuvuviShadowOutlineBuilder(nullptr);
  }

  std::unique_ptr<CDV_DuvuviObjectGroup> Read(const std::string& text, bool expected = true)
  {
    Xml xml(text);
    auto group = std::make_unique<CDV_DuvuviObjectGroup>();
    EXPECT_EQ(group->ReadXml(xml.root), expected);
    return group;
  }

  CDV_DuvuviEnvironment m_Saved;
};

TEST_F(DuvuviObjectGroupTest, GroupsWithoutReadableChildrenFail)
{
  Read("<group_data x=\"1\"/>", false);
  Read("<group_data><other/><shape><outlines emw=\"0\" emh=\"0\"/></shape></group_data>", false);
  auto group = Read("<group_data>" + Square("shape") + "</group_data>");
  EXPECT_EQ(group->GetChildren().size(), 1u);
}

TEST_F(DuvuviObjectGroupTest, ShapeAndShapeSvgReadAlike)
{
  auto a = Read("<group_data>" + Square("shape", "x=\"0.5\" w=\"2\" h=\"2\"") + "</group_data>");
  auto b = Read("<group_data>" + Square("shape_svg", "x=\"0.5\" w=\"2\" h=\"2\"") + "</group_data>");
  ASSERT_EQ(a->GetChildren().size(), 1u);
  ASSERT_EQ(b->GetChildren().size(), 1u);
  const CDV_DuvuviObject* sa = a->GetChildren()[0];
  const CDV_DuvuviObject* sb = b->GetChildren()[0];
  EXPECT_EQ(sa->m_nKind, kDV_DuvuviKindShapeSvg);
  EXPECT_EQ(sb->m_nKind, kDV_DuvuviKindShapeSvg);
  EXPECT_DOUBLE_EQ(sa->GetX(), 0.5);
  EXPECT_DOUBLE_EQ(sa->GetWidth(), 2.0);
  ASSERT_EQ(sa->m_vecContours.size(), 1u);
  ASSERT_EQ(sb->m_vecContours.size(), 1u);
  for (size_t i = 0; i < sa->m_vecContours[0]->points.size(); ++i) {
    EXPECT_FLOAT_EQ(sa->m_vecContours[0]->points[i]->x, sb->m_vecContours[0]->points[i]->x);
    EXPECT_FLOAT_EQ(sa->m_vecContours[0]->points[i]->y, sb->m_vecContours[0]->points[i]->y);
  }
  // 2 inches of 56 units: the far corner lies 112 units from the near one.
  EXPECT_NEAR(sa->m_vecContours[0]->points[2]->x - sa->m_vecContours[0]->points[0]->x, 112.0, 1e-3);
}

TEST_F(DuvuviObjectGroupTest, WideningThreeLettersWidensEachAndShiftsThem)
{
  auto group = Read("<group_data w=\"3\" h=\"1\">" + Letter(0) + Letter(1) + Letter(2) + "</group_data>");
  const auto& letters = group->GetChildren();
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_DOUBLE_EQ(group->GetWidth(), 3.0);
  double before[3];
  for (int i = 0; i < 3; ++i)
    before[i] = letters[i]->GetX();
  EXPECT_DOUBLE_EQ(before[1], 1.0);
  group->GrowWidth(3.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(letters[i]->GetWidth(), 2.0);
    EXPECT_DOUBLE_EQ(letters[i]->GetX() - before[i], static_cast<double>(i));
  }
  EXPECT_DOUBLE_EQ(group->GetWidth(), 6.0);
  // The frame follows the group's size.
  EXPECT_DOUBLE_EQ(group->m_pSelectionBox->GetWidth(), 6.0);
}

TEST_F(DuvuviObjectGroupTest, MixedStylesAndShadowSizes)
{
  auto group = Read("<group_data>" + Letter(0) + Letter(1, "blackout") + "</group_data>");
  EXPECT_EQ(group->GetStyle(), kDV_DuvuviStyleMixed);
  group->SetStyle(kDV_DuvuviStyleMixed);
  EXPECT_EQ(group->GetChildren()[0]->GetStyle(), kDV_DuvuviStyleNormal);
  EXPECT_EQ(group->GetChildren()[1]->GetStyle(), kDV_DuvuviStyleBlackout);
  group->SetStyle(kDV_DuvuviStyleNormal);
  EXPECT_EQ(group->GetStyle(), kDV_DuvuviStyleNormal);

  const struct
  {
    double given, stored;
  } cases[] = {{15.0, 10.0}, {-1.0, 0.0}, {4.5, 4.5}};
  for (const auto& c : cases) {
    group->SetShadowSize(c.given);
    EXPECT_DOUBLE_EQ(group->GetShadowSize(), c.stored);
    EXPECT_DOUBLE_EQ(group->GetChildren()[1]->GetShadowSize(), c.stored);
  }
}

TEST_F(DuvuviObjectGroupTest, ShadowStyleBuildsAnOffsetOutline)
{
  auto group = Read("<group_data>" + Square("shape", "style=\"shadow\" shadow_size=\"3\"") + "</group_data>");
  const CDV_DuvuviObject* shape = group->GetChildren().at(0);
  ASSERT_NE(shape->m_pShadowOutline, nullptr);
  const CDV_DuvuviObject* outline = shape->m_pShadowOutline;
  EXPECT_EQ(outline->m_nKind, kDV_DuvuviKindLivarot);
  ASSERT_FALSE(outline->m_vecContours.empty());
  // (3 / 100 + 0.001) x 100 em units around the square (the points the outline runs through).
  float xmin = 1e9f, xmax = -1e9f;
  for (const CDV_DuvuviContour* c : outline->m_vecContours)
    for (const CDV_DuvuviPoint* p : c->points)
      if (p->type != kDV_DuvuviPointControl)
        xmin = std::min(xmin, p->ox), xmax = std::max(xmax, p->ox);
  EXPECT_NEAR(xmin, -3.1, 0.3);
  EXPECT_NEAR(xmax, 103.1, 0.3);
}

// A damaged design: a second contour with a coordinate beyond the number range. The shadow is
// grown around the square alone (the kernel's sweep does not end on such a contour).
TEST_F(DuvuviObjectGroupTest, ShadowSkipsAContourWithACoordinateOutOfRange)
{
  auto group = Read(
      "<group_data><shape style=\"shadow\" shadow_size=\"3\"><outlines emw=\"100\" emh=\"100\">"
      "<path t=\"e\"><pt x=\"0\" y=\"0\" t=\"l\"/><pt x=\"100\" y=\"0\" t=\"l\"/>"
      "<pt x=\"100\" y=\"100\" t=\"l\"/><pt x=\"0\" y=\"100\" t=\"l\"/><pt x=\"0\" y=\"0\" t=\"l\"/></path>"
      "<path t=\"e\"><pt x=\"10\" y=\"10\" t=\"l\"/><pt x=\"21e380\" y=\"10\" t=\"l\"/>"
      "<pt x=\"20\" y=\"20\" t=\"l\"/></path></outlines></shape></group_data>");
  const CDV_DuvuviObject* shape = group->GetChildren().at(0);
  ASSERT_EQ(shape->m_vecContours.size(), 2u);
  ASSERT_NE(shape->m_pShadowOutline, nullptr);
  float xmin = 1e9f, xmax = -1e9f;
  for (const CDV_DuvuviContour* c : shape->m_pShadowOutline->m_vecContours)
    for (const CDV_DuvuviPoint* p : c->points)
      if (p->type != kDV_DuvuviPointControl)
        xmin = std::min(xmin, p->ox), xmax = std::max(xmax, p->ox);
  EXPECT_NEAR(xmin, -3.1, 0.3);
  EXPECT_NEAR(xmax, 103.1, 0.3);
}

// A damaged design: an em box of 1e21 units, so that the shadow grows by 3e19 units. Its outline
// keeps to a few thousand points (not one for every unit of its length) and still surrounds the
// square.
TEST_F(DuvuviObjectGroupTest, AShadowGrownFromAHugeEmBoxStaysAFewThousandPoints)
{
  auto group = Read(
      "<group_data><shape style=\"shadow\" shadow_size=\"3\"><outlines emw=\"100\" emh=\"1e21\">"
      "<path t=\"e\"><pt x=\"0\" y=\"0\" t=\"l\"/><pt x=\"100\" y=\"0\" t=\"l\"/>"
      "<pt x=\"100\" y=\"100\" t=\"l\"/><pt x=\"0\" y=\"100\" t=\"l\"/><pt x=\"0\" y=\"0\" t=\"l\"/></path>"
      "</outlines></shape></group_data>");
  const CDV_DuvuviObject* shape = group->GetChildren().at(0);
  ASSERT_NE(shape->m_pShadowOutline, nullptr);
  size_t points = 0;
  float xmin = 1e30f, xmax = -1e30f;
  for (const CDV_DuvuviContour* c : shape->m_pShadowOutline->m_vecContours)
    for (const CDV_DuvuviPoint* p : c->points)
    {
      ++points;
      xmin = std::min(xmin, p->ox), xmax = std::max(xmax, p->ox);
    }
  EXPECT_GT(points, 3u);
  EXPECT_LT(points, 50000u);
  EXPECT_LT(xmin, 0.0f);
  EXPECT_GT(xmax, 100.0f);
}

// A damaged library design whose em box is beyond the number range: its shadow would grow
// without end. The shadow has no outline, and setting the style ends.
TEST_F(DuvuviObjectGroupTest, AShadowOfAnEmBoxBeyondTheNumberRangeHasNoOutline)
{
  Xml xml("<outlines emw=\"12\" emh=\"1e400\"><path t=\"u\"><pt x=\"0\" y=\"0\" t=\"l\"/>"
          "<pt x=\"24\" y=\"0\" t=\"l\"/><pt x=\"24\" y=\"10\" t=\"l\"/><pt x=\"0\" y=\"0\" t=\"l\"/>"
          "</path></outlines>");
  CDV_DuvuviObject shape;
  shape.ReadOutlines(xml.root);
  ASSERT_FALSE(std::isfinite(shape.m_dEmHeight));
  ASSERT_GT(shape.GetPointCount(), 0);
  shape.SetStyle(kDV_DuvuviStyleShadow);
  ASSERT_NE(shape.m_pShadowOutline, nullptr);
  EXPECT_TRUE(shape.m_pShadowOutline->m_vecContours.empty());
}

TEST_F(DuvuviObjectGroupTest, ReadingPathsIntoContoursMarksSegmentStarts)
{
  LivarotPath path;
  path.MoveTo(0, 0);
  path.LineTo(10, 0);
  path.CurveTo(10, 10, 0, 30, -30, 0);
  path.CloseSubpath();
  CDV_DuvuviObjectLivarot reader;
  reader.ReadPathIntoContours(path);
  ASSERT_EQ(reader.m_vecContours.size(), 1u);
  const auto& pts = reader.m_vecContours[0]->points;
  ASSERT_EQ(pts.size(), 6u);
  const int64_t types[] = {kDV_DuvuviPointLine, kDV_DuvuviPointCurve, kDV_DuvuviPointControl,
                           kDV_DuvuviPointControl, kDV_DuvuviPointLine, kDV_DuvuviPointLine};
  for (size_t i = 0; i < pts.size(); ++i)
    EXPECT_EQ(pts[i]->type, types[i]) << i;
  EXPECT_FLOAT_EQ(pts[2]->x, 10.0f);
  EXPECT_FLOAT_EQ(pts[2]->y, 10.0f);
  EXPECT_FLOAT_EQ(pts[3]->x, 20.0f);
  EXPECT_FLOAT_EQ(pts[3]->y, 10.0f);
  EXPECT_FLOAT_EQ(pts[5]->x, 0.0f);
  EXPECT_FLOAT_EQ(pts[5]->y, 0.0f);
}

TEST_F(DuvuviObjectGroupTest, GroupsBecomeDocumentGroups)
{
  auto group = Read("<group_data>" + Letter(0) + Square("shape") + "</group_data>");
  CDV_VrimObjectGroup container;
  ASSERT_TRUE(group->ExportToDocument(&container, 7));
  ASSERT_EQ(container.GetChildCount(), 1);
  CDV_VrimObject* made = container.GetChild(0);
  EXPECT_EQ(made->m_nKind, kVrimKindGroup);
  ASSERT_EQ(made->GetChildCount(), 2);
  EXPECT_EQ(made->GetChild(1)->m_nKind, kVrimKindShape);
  EXPECT_FALSE(group->ExportToDocument(nullptr, 0));
}

TEST_F(DuvuviObjectGroupTest, ClonesAndHitTests)
{
  auto group = Read("<group_data x=\"1\" y=\"1\">" + Letter(0) + Letter(1) + "</group_data>");
  std::unique_ptr<CDV_DuvuviObject> copy(group->Clone());
  auto* cloned = dynamic_cast<CDV_DuvuviObjectGroup*>(copy.get());
  ASSERT_NE(cloned, nullptr);
  ASSERT_EQ(cloned->GetChildren().size(), 2u);
  EXPECT_DOUBLE_EQ(cloned->GetChildren()[1]->GetX(), group->GetChildren()[1]->GetX());
  EXPECT_EQ(dynamic_cast<CDV_DuvuviObjectGlyph*>(cloned->GetChildren()[0])->m_nCode, 65u);
  // The second letter's frame (x 1 to 2 inches in the group at 1 inch): 2.5 inches = 140 units.
  EXPECT_EQ(group->HitTest(140.0, 84.0), group->GetChildren()[1]);
  EXPECT_EQ(group->HitTest(1000.0, 1000.0), nullptr);
}

TEST_F(DuvuviObjectGroupTest, ChildCountIsCapped)
{
  std::string text = "<group_data>";
  for (int i = 0; i < kDV_DuvuviMaxChildren + 5; ++i)
    text += "<glyph advance_width=\"1024\"/>";
  text += "</group_data>";
  auto group = Read(text);
  EXPECT_EQ(static_cast<int64_t>(group->GetChildren().size()), kDV_DuvuviMaxChildren);
}

}  // namespace

}  // namespace duvuvi_object_group_test
