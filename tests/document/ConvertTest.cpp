// Convert to paths.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GroupingTestFakes.h"
#include "document/objects/CDV_VrimConvertToPaths.h"
#include "document/objects/CDV_VrimObjectFolder.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"

namespace convert_test {

using vrimtest::MakeText;
using vrimtest::Rect;
using vrimtest::ScopedTextFakes;

namespace {

// A container that refuses to replace its children.
class RefusingGroup : public CDV_VrimObjectGroup
{
public:
    bool ReplaceChild(CDV_VrimObject*, CDV_VrimObject*) override { return false; }
};

}  // namespace

TEST(Convert, AGroupOfTwoTextsBecomesAGroupOfGlyphGroupsInnerFirst)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    group->SetName("outer");
    CDV_VrimObject* t1 = MakeText("ab");
    CDV_VrimObject* t2 = MakeText("xyz");
    t2->SetName("second");
    group->AddChild(t1);
    group->AddChild(t2);
    layer.AddChild(group);

    CDV_VrimObjectUtilsPath utility;
    EXPECT_EQ(utility.AddInput(group, 0), 1);
    EXPECT_TRUE(utility.Apply(0));
    ASSERT_EQ(utility.m_vecConverted.size(), 3u);
    CDV_VrimObject* outer = utility.m_vecConverted[2];
    ASSERT_EQ(layer.GetChildCount(), 1);
    EXPECT_EQ(layer.GetChild(0), outer);
    EXPECT_EQ(outer->m_nKind, kVrimKindGroup);
    EXPECT_STREQ(outer->m_strName.GetBuffer(), "outer");
    // The inner results come first, in the order of the children.
    EXPECT_EQ(outer->m_vecChildren,
              (std::vector<CDV_VrimObject*>{utility.m_vecConverted[0], utility.m_vecConverted[1]}));
    CDV_VrimObject* inner2 = outer->GetChild(1);
    EXPECT_EQ(inner2->m_nKind, kVrimKindGroup);
    EXPECT_STREQ(inner2->m_strName.GetBuffer(), "second");
    ASSERT_EQ(inner2->GetChildCount(), 3);
    for (CDV_VrimObject* shape : inner2->m_vecChildren) {
        EXPECT_EQ(shape->m_nKind, kVrimKindShape);
        EXPECT_EQ(shape->GetSubpathCount(), 1);
    }
    // Each glyph shape sits where its glyph was.
    EXPECT_DOUBLE_EQ(inner2->GetChild(2)->GetBounds().minX, 2.0 * g_dUnitsPerInch);
}

TEST(Convert, FlagOneMakesFoldersAndImagesStay)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    CDV_VrimObject* image = Rect(0, 0, 1, 1);
    image->m_nKind = kVrimKindImage;
    group->AddChild(image);
    group->AddChild(MakeText("a"));
    layer.AddChild(group);

    CDV_VrimObjectUtilsPath utility;
    utility.AddInputs({group}, 0);
    utility.Apply(1);
    CDV_VrimObject* result = layer.GetChild(0);
    ASSERT_EQ(result->GetChildCount(), 2);
    EXPECT_EQ(result->GetChild(0), image);
    EXPECT_EQ(result->GetChild(1)->m_nKind, kVrimKindFolder);
}

TEST(Convert, ATextOnPathGroupKeepsOnlyTheGlyphs)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObjectGroupPath* tp = new CDV_VrimObjectGroupPath();
    tp->AddChild(Rect(0, 3, 5, 1));
    tp->AddChild(MakeText("hi", 2));
    layer.AddChild(tp);

    CDV_VrimObjectUtilsPath utility;
    EXPECT_TRUE(utility.ConvertObject(tp, 0));
    ASSERT_EQ(layer.GetChildCount(), 1);
    CDV_VrimObject* result = layer.GetChild(0);
    EXPECT_EQ(result->m_nKind, kVrimKindGroup);
    EXPECT_EQ(result->GetChildCount(), 2);
    EXPECT_EQ(utility.m_vecConverted, (std::vector<CDV_VrimObject*>{result}));
}

TEST(Convert, RhinestonePartsBecomeFoldersAndAWhitePartGetsABlackStroke)
{
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObject* object = Rect(0, 0, 2, 2);
    object->SetName("stones");
    CDV_Color red, white, black;
    red.SetStandardColor(kDV_StandardRed);
    white.SetStandardColor(kDV_StandardWhite);
    black.SetStandardColor(kDV_StandardBlack);
    object->SetStrokeColor(red);
    object->SetFillColor(white);
    // The generated object: two parts of two and three stones.
    CDV_VrimObject* rhinestone = new CDV_VrimObjectGroup();
    CDV_VrimObject* part0 = new CDV_VrimObject();
    CDV_VrimObject* part1 = new CDV_VrimObject();
    for (int i = 0; i < 2; ++i)
        part0->GetOwnPathList().AddCircle(CDV_Box2d{i * 10.0, 0.0, i * 10.0 + 5.0, 5.0});
    for (int i = 0; i < 3; ++i)
        part1->GetOwnPathList().AddCircle(CDV_Box2d{i * 10.0, 20.0, i * 10.0 + 5.0, 25.0});
    rhinestone->AddChild(part0);
    rhinestone->AddChild(part1);
    object->SetRare(&CDV_VrimObjectRareFields::m_pRhinestoneObject, rhinestone);
    layer.AddChild(object);

    CDV_VrimObjectUtilsPath utility;
    EXPECT_TRUE(utility.ConvertObject(object, 0));
    ASSERT_EQ(layer.GetChildCount(), 1);
    CDV_VrimObject* folder = layer.GetChild(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "stones");
    ASSERT_EQ(folder->GetChildCount(), 2);
    CDV_VrimObject* strokePart = folder->GetChild(0);
    CDV_VrimObject* fillPart = folder->GetChild(1);
    ASSERT_EQ(strokePart->GetChildCount(), 2);
    ASSERT_EQ(fillPart->GetChildCount(), 3);

    CDV_Color c;
    int type = -1;
    CDV_VrimObject* stone = fillPart->GetChild(2);
    stone->GetFillColor(c);
    EXPECT_EQ(c, white);
    stone->GetStrokeColor(c);
    EXPECT_EQ(c, black);
    stone->GetStrokeType(type);
    EXPECT_NE(type, 0);
    EXPECT_EQ(stone->GetSubpathCount(), 1);

    stone = strokePart->GetChild(0);
    stone->GetFillColor(c);
    EXPECT_EQ(c, red);
    stone->GetStrokeType(type);
    EXPECT_EQ(type, 0);
}

TEST(Convert, AReplacementTheParentRefusesLeavesTheTreeUnchanged)
{
    RefusingGroup parent;
    CDV_VrimObject* shape = Rect(0, 0, 1, 1);
    parent.AddChild(shape);
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    CDV_VrimObject* inner = new CDV_VrimObjectGroupFolder();
    group->AddChild(inner);
    parent.AddChild(group);

    CDV_VrimObjectUtilsPath utility;
    EXPECT_FALSE(utility.ConvertObject(shape, 0));
    EXPECT_FALSE(utility.ConvertObject(group, 0));
    EXPECT_EQ(parent.m_vecChildren, (std::vector<CDV_VrimObject*>{shape, group}));
    // The refused group keeps its child (the folder inside was converted in the group).
    ASSERT_EQ(group->GetChildCount(), 1);
    EXPECT_EQ(group->GetChild(0)->GetParent(), group);

    // A loose object has no parent to take a replacement.
    std::unique_ptr<CDV_VrimObject> loose(Rect(0, 0, 1, 1));
    EXPECT_FALSE(utility.ConvertObject(loose.get(), 0));
}

TEST(Convert, AnInputInsideAnotherConvertedInputIsNotTouchedAgain)
{
    ScopedTextFakes fakes;
    CDV_VrimObjectGroupFolder layer;
    CDV_VrimObjectGroup* group = new CDV_VrimObjectGroup();
    CDV_VrimObject* text = MakeText("ab");
    group->AddChild(text);
    layer.AddChild(group);
    CDV_VrimObjectUtilsPath utility;
    utility.AddInputs({group, text}, 0);
    EXPECT_TRUE(utility.Apply(0));
    EXPECT_EQ(utility.m_vecConverted.size(), 2u);
}

}  // namespace convert_test
