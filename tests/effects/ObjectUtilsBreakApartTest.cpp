#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EffectsTestSupport.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "effects/CDV_VrimObjectRhinestone.h"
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

namespace {

// A text on a path: a text (kind 8) in on-path mode whose glyphs are given, grouped with its path.
class TextOnPathScope
{
public:
    TextOnPathScope() : m_saved(GetObjectHooks())
    {
        GetObjectHooks().getTextMode = [](const CDV_VrimObject* text) { return text->m_strName.GetBuffer() &&
            std::string(text->m_strName.GetBuffer()) == "Words" ? 2 : 0; };
    }
    ~TextOnPathScope() { GetObjectHooks() = m_saved; }
    static CDV_VrimObject* NewPair()
    {
        auto* text = new CDV_VrimObjectGroup();
        text->m_nKind = kVrimKindText;
        text->SetName("Words");
        text->AddChild(NewRect(0, 0, 10, 10));       // a glyph of one outline
        text->AddChild(NewSquareWithHole());         // a glyph of two
        auto* pair = new CDV_VrimObjectGroup();
        pair->SetName("Pair");
        pair->AddChild(text);
        CDV_VrimObjectShape* path = NewRect(0, 200, 300, 300);
        path->GetOwnPathList().AddRectangle(CDV_Box2d{400, 200, 500, 300});
        path->RecomputeBoundsFromPaths();
        path->SetName("Guide");
        pair->AddChild(path);
        return pair;
    }

private:
    CDV_VrimObjectHooks m_saved;
};

}  // namespace

TEST(ObjectUtilsBreakApart, ATextOnAPathBreaksIntoItsTextAndItsPath)
{
    TextOnPathScope scope;
    CDV_VrimObject* pair = TextOnPathScope::NewPair();
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({pair}));
    ASSERT_TRUE(pair->GetTextOnPathPair(nullptr, nullptr));
    CDV_VrimObjectUtilsBreakApart utility;
    utility.AddInput(pair, 0);
    EXPECT_TRUE(utility.BreakApart(1));
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->m_vecChildren[0];
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(Name(folder), "Pair");
    ASSERT_EQ(folder->GetChildCount(), 2);
    CDV_VrimObject* text = folder->m_vecChildren[0];
    CDV_VrimObject* path = folder->m_vecChildren[1];
    EXPECT_EQ(Name(text), "Words <break>");
    ASSERT_EQ(text->GetChildCount(), 2);
    EXPECT_EQ(Name(text->m_vecChildren[0]), "Words (1)");
    EXPECT_EQ(Name(text->m_vecChildren[1]), "Words <break>");
    EXPECT_EQ(text->m_vecChildren[1]->GetChildCount(), 2);
    EXPECT_EQ(Name(path), "Guide <break>");
    ASSERT_EQ(path->GetChildCount(), 2);
    EXPECT_EQ(Name(path->m_vecChildren[1]), "Guide (2)");
}

TEST(ObjectUtilsBreakApart, DetachedATextOnAPathKeepsOnlyTheGlyphPieces)
{
    TextOnPathScope scope;
    CDV_VrimObject* pair = TextOnPathScope::NewPair();
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({pair}));
    CDV_VrimObjectUtilsBreakApart utility;
    utility.AddInput(pair, 0);
    std::unique_ptr<CDV_VrimObject> folder(utility.BreakApartToFolder(0));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(Name(folder.get()), "Pair");
    // One piece of the first glyph, two of the second; none of the path.
    ASSERT_EQ(folder->GetChildCount(), 3);
    EXPECT_EQ(Name(folder->m_vecChildren[1]), "Tile (1)");
    EXPECT_EQ(Name(folder->m_vecChildren[2]), "Tile (2)");
    EXPECT_EQ(root->GetChildCount(), 0);
}

TEST(ObjectUtilsBreakApart, ARhinestoneLayoutBreaksIntoSingleStones)
{
    const CDV_VrimObjectHooks savedHooks = GetObjectHooks();
    const CDV_VrimSelectionServices savedServices = GetSelectionServices();
    InstallRhinestoneSettingsHooks();
    InstallRhinestoneObjectHooks();
    for (uint8_t flags : {uint8_t(1), uint8_t(4)}) {
        SCOPED_TRACE(flags);
        CDV_VrimObjectShape* shape = NewRect(0, 0, 100, 100);
        shape->SetName("Heart");
        std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({shape}));
        CDV_VrimRhinestoneSettings settings;
        ASSERT_TRUE(shape->SetRhinestoneFill(&settings, true));
        auto* stones = dynamic_cast<CDV_VrimObjectRhinestone*>(shape->Rare().m_pRhinestoneObject);
        ASSERT_NE(stones, nullptr);
        ASSERT_EQ(stones->GetOutlineStoneCount(), 20);
        const CDV_VrimStoneBox first = stones->OutlineStones()[0];
        CDV_VrimObjectUtilsBreakApart utility;
        utility.AddInput(shape, 0);
        EXPECT_TRUE(utility.BreakApart(flags));
        ASSERT_EQ(root->GetChildCount(), 1);
        CDV_VrimObject* folder = root->m_vecChildren[0];
        EXPECT_EQ(Name(folder), "Heart <break>");
        ASSERT_EQ(folder->GetChildCount(), 1);   // outline stones only
        CDV_VrimObject* container = folder->m_vecChildren[0];
        EXPECT_EQ(container->m_nKind, flags & 4 ? kVrimKindGroup : kVrimKindFolder);
        ASSERT_EQ(container->GetChildCount(), 20);
        auto* single = dynamic_cast<CDV_VrimObjectRhinestone*>(container->m_vecChildren[0]);
        ASSERT_NE(single, nullptr);
        EXPECT_TRUE(single->IsSingleStone());
        ASSERT_EQ(single->GetStoneCount(), 1);
        const CDV_Point a = StoneCentre(single->OutlineStones()[0]);
        const CDV_Point b = StoneCentre(first);
        EXPECT_NEAR(a.x, b.x, 1e-9);
        EXPECT_NEAR(a.y, b.y, 1e-9);
    }
    GetObjectHooks() = savedHooks;
    GetSelectionServices() = savedServices;
}

}  // namespace object_utils_break_apart_test
