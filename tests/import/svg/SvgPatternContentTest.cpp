#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPathList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace svg_pattern_content_test {

namespace {

std::string Name(CDV_VrimObject* o)
{
  return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

}  // namespace

TEST(SvgPatternContent, WithoutPatternFillsEachContentShapeIsOneObjectOverAllTiles)
{
  // No pattern objects here: the tiles over the 100 x 20 rectangle (4 x 2 of them) are the
  // content's shapes, each shape's copies joined into one object that is not cut; the
  // rectangle clips them as the group's last child.
  const std::string text =
      "<svg><defs><pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"30\" "
      "height=\"10\"><rect id=\"cell\" width=\"20\" height=\"10\"/>"
      "<path id=\"dot.P2CC\" d=\"M0 0 L5 5\" stroke=\"#000\"/><path id=\"lone\" d=\"M1 1\"/>"
      "</pattern></defs>"
      "<rect id=\"s\" fill=\"url(#p)\" width=\"100\" height=\"20\"/></svg>";
  CDV_VrimObjectImporterSvg importer;
  std::unique_ptr<CDV_VrimObject> r(
      importer.ImportFromMemory(text.data(), text.size(), kDV_SvgImportKeepPosition | kDV_SvgImportAt96));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetChildCount(), 1);
  CDV_VrimObject* tiles = r->GetChild(0);
  EXPECT_EQ(Name(tiles), "p");
  ASSERT_EQ(tiles->GetChildCount(), 3);
  EXPECT_EQ(Name(tiles->GetChild(2)), "s");
  const char* names[] = {"cell", "dot"};
  for (int k = 0; k < 2; ++k)
  {
    SCOPED_TRACE(k);
    CDV_VrimObject* shape = tiles->GetChild(k);
    EXPECT_EQ(Name(shape), names[k]);
    EXPECT_EQ(shape->GetChildCount(), 0);
    EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 4 * 2);
    int action = -1;
    shape->GetCutDrawType(action);
    EXPECT_EQ(action, 9);
  }
  const CDV_Box2d b = tiles->GetChild(0)->GetBounds();
  EXPECT_NEAR(b.minX, 0.0, 1e-9);
  EXPECT_NEAR(b.maxX, 110.0, 1e-9);
  EXPECT_NEAR(b.maxY, 20.0, 1e-9);
}

}  // namespace svg_pattern_content_test
