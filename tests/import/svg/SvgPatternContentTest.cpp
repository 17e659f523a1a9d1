#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/objects/CDV_VrimObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace svg_pattern_content_test {

namespace {

std::string Name(CDV_VrimObject* o)
{
    return o->m_strName.GetBuffer() ? o->m_strName.GetBuffer() : "";
}

}   // namespace

TEST(SvgPatternContent, EveryShapeOfAPatternSitsInAGroupOfItsOwn)
{
    const std::string text = "<svg><defs><pattern id=\"p\"><rect id=\"cell\" width=\"30\" height=\"10\"/>"
                             "<path id=\"dot.P2CC\" d=\"M0 0 L5 5\"/><path id=\"lone\" d=\"M1 1\"/></pattern></defs>"
                             "<rect id=\"s\" fill=\"url(#p)\" width=\"100\" height=\"20\"/></svg>";
    CDV_VrimObjectImporterSvg importer;
    std::unique_ptr<CDV_VrimObject> r(
        importer.ImportFromMemory(text.data(), text.size(), kDV_SvgImportKeepPosition | kDV_SvgImportAt96));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetChildCount(), 1);
    CDV_VrimObject* tiles = r->GetChild(0);
    ASSERT_EQ(tiles->GetChildCount(), 21);
    // The filled shape itself comes from the main walk: no group around it.
    EXPECT_EQ(tiles->GetChild(20)->m_nKind, 2);
    EXPECT_EQ(Name(tiles->GetChild(20)), "s");
    for (int i = 0; i < 20; ++i)
    {
        SCOPED_TRACE(i);
        CDV_VrimObject* tile = tiles->GetChild(i);
        EXPECT_EQ(Name(tile), "p");
        // The pattern's content group, then a group for each shape; the move-only path made an
        // empty group, which went with its shape.
        ASSERT_EQ(tile->GetChildCount(), 1);
        CDV_VrimObject* content = tile->GetChild(0);
        ASSERT_EQ(content->GetChildCount(), 2);
        const char* names[] = {"cell", "dot"};
        for (int k = 0; k < 2; ++k)
        {
            CDV_VrimObject* wrapper = content->GetChild(k);
            EXPECT_EQ(wrapper->m_nKind, 1);
            EXPECT_EQ(Name(wrapper), std::string(names[k]) + (k == 1 ? ".P2CC" : ""));
            ASSERT_EQ(wrapper->GetChildCount(), 1);
            EXPECT_EQ(wrapper->GetChild(0)->m_nKind, 2);
            EXPECT_EQ(Name(wrapper->GetChild(0)), names[k]);
        }
        const CDV_Box2d b = tile->GetBounds();
        EXPECT_NEAR(b.maxX - b.minX, 30.0, 1e-9);
        EXPECT_NEAR(b.maxY - b.minY, 10.0, 1e-9);
    }
}

}  // namespace svg_pattern_content_test
