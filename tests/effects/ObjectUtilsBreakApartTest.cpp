#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EffectsTestSupport.h"
#include "effects/CDV_VrimObjectUtilsBreakApart.h"

namespace object_utils_break_apart_test {

using namespace effectstest;

namespace {

CDV_VrimObjectShape* NewSquareWithHole()
{
    CDV_VrimObjectShape* shape = NewRect(0, 0, 100, 100);
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{25, 25, 75, 75});
    shape->RecomputeBoundsFromPaths();
    shape->SetName("Tile");
    return shape;
}

std::string Name(CDV_VrimObject* object) { return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : ""; }

}  // namespace

TEST(ObjectUtilsBreakApart, AShapeWithAHoleBreaksIntoANamedFolder)
{
    CDV_VrimObject* single = NewRect(200, 0, 300, 100);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({NewSquareWithHole(), single}));
    CDV_VrimObjectUtilsBreakApart utility;
    utility.AddInputs(root->m_vecChildren, 0);
    EXPECT_TRUE(utility.BreakApart(1));
    ASSERT_EQ(root->GetChildCount(), 2);
    CDV_VrimObject* folder = root->m_vecChildren[0];
    EXPECT_EQ(Name(folder), "Tile <break>");
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(Name(folder->m_vecChildren[0]), "Tile (1)");
    EXPECT_EQ(Name(folder->m_vecChildren[1]), "Tile (2)");
    EXPECT_EQ(folder->m_vecChildren[1]->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(root->m_vecChildren[1], single);   // one subpath: left unchanged
}

TEST(ObjectUtilsBreakApart, DetachedFormFlattensAndDeletesTheInput)
{
    CDV_VrimObjectUtilsBreakApart none;
    EXPECT_EQ(none.BreakApartToFolder(0), nullptr);

    CDV_VrimObjectUtilsBreakApart utility;
    CDV_VrimObject* shape = NewSquareWithHole();
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({shape}));
    utility.AddInput(shape, 0);
    std::unique_ptr<CDV_VrimObject> folder(utility.BreakApartToFolder(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetParent(), nullptr);
    EXPECT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(Name(folder.get()), "Tile");
    EXPECT_EQ(root->GetChildCount(), 0);
}

}  // namespace object_utils_break_apart_test
