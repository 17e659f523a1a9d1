// The text-on-path group.
#include <gtest/gtest.h>

#include <memory>

#include "GroupingTestFakes.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/objects/CDV_VrimObjectTextOnPath.h"
#include "geometry/CDV_Matrix3x3.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace text_on_path_test {

using namespace vrimtest;

namespace {

// A straight open path from (0, 3) to (5, 3), document units.
CDV_VrimObject* Baseline()
{
    // The caller gets a raw pointer and passes it on to AddChild; the tests never delete it
    // themselves.
    CDV_VrimObjectShape* o = new CDV_VrimObjectShape();
    // Factor from inches to document units, so the path is 5 inches long at a height of 3 inches.
    const double k = g_dUnitsPerInch;
    o->GetOwnPathList().MoveTo(0, 0.0, 3.0 * k);
    o->GetOwnPathList().LineTo(5.0 * k, 3.0 * k);
    o->GetOwnPathList().EndSubpath(0);
    return o;
}

// A text-on-path group of the baseline and a path text.
std::unique_ptr<CDV_VrimObjectGroupPath> Pair(const char* chars)
{
    std::unique_ptr<CDV_VrimObjectGroupPath> group(new CDV_VrimObjectGroupPath());
    // The path goes in first and the text second; the tests rely on that order when they use
    // GetChild(0) and GetChild(1).
    group->AddChild(Baseline());
    group->AddChild(MakeText(chars, 2));
    return group;
}

// The current x of an object's first point.
double FirstX(CDV_VrimObject* o)
{
    // Works for an object with at least one point in its own path list. For a text, pass one of
    // its children, as the last test does.
    return o->GetOwnPathList().GetSubpath(0)->m_vecPoints[0]->m_dX;
}

}  // namespace

TEST(TextOnPath, ConstructionAndMembers)
{
    // Declared before the group so that it is destroyed after it: locals go in reverse order, and
    // the group holds texts made by the fakes' helper.
    ScopedTextFakes fakes;
    std::unique_ptr<CDV_VrimObjectGroupPath> group = Pair("ab");
    EXPECT_EQ(group->m_nKind, kVrimKindTextOnPath);
    EXPECT_EQ(group->Rare().m_nKindExtra, 1);
    EXPECT_EQ(group->m_dStartLength, 0.0);
    EXPECT_TRUE(group->IsGroup());
    EXPECT_EQ(CDV_VrimObjectGroupPath::GetTextMember(group.get()), group->GetChild(1));
    EXPECT_EQ(CDV_VrimObjectGroupPath::GetPathMember(group.get()), group->GetChild(0));
    std::unique_ptr<CDV_VrimObject> fresh(group->NewInstance());
    EXPECT_EQ(fresh->m_nKind, kVrimKindTextOnPath);
}

TEST(TextOnPath, AThirdChildBreaksThePair)
{
    ScopedTextFakes fakes;
    std::unique_ptr<CDV_VrimObjectGroupPath> group = Pair("ab");
    // The children are now path, text, path. Both members are still there, yet the lookups give
    // null, since the group counts as a pair with exactly two children.
    group->AddChild(Baseline());
    EXPECT_FALSE(group->RebindText(0.0));
    // A broken pair gives no copy at all, not a partial one, so callers of Clone have to expect
    // null.
    EXPECT_EQ(group->Clone(1, 0xFFFF), nullptr);
    EXPECT_EQ(CDV_VrimObjectGroupPath::GetTextMember(group.get()), nullptr);
    EXPECT_EQ(CDV_VrimObjectGroupPath::GetPathMember(group.get()), nullptr);

    // ApplyMatrix resets the group's matrices without handing them to the children.
    group->m_mtxTransform.Edit()[6] = 10.0;
    double I[9];
    SetIdentityMatrix(I);
    // The matrix passed in is the identity, so a child could only end up with a shift if the
    // group's own 10 were passed down to it.
    group->ApplyMatrix(I, 0);
    EXPECT_TRUE(IsIdentityMatrix(group->GetMatrix()));
    for (CDV_VrimObject* child : group->m_vecChildren)
        EXPECT_TRUE(IsIdentityMatrix(child->GetMatrix()));
}

TEST(TextOnPath, RebindTextBindsAndANegativeOffsetKeepsTheOffset)
{
    ScopedTextFakes fakes;
    std::unique_ptr<CDV_VrimObjectGroupPath> group = Pair("ab");
    FakeText* text = AsText(group->GetChild(1));
    CDV_VrimObject* path = group->GetChild(0);

    EXPECT_TRUE(group->RebindText(12.0));
    // Binding creates the path object on the path member, and the text then points at that same
    // object. The start offset is stored there, not in the group.
    ASSERT_TRUE(path->Rare().m_pPathObject);
    EXPECT_EQ(text->m_pPathObject, path->Rare().m_pPathObject);
    EXPECT_EQ(static_cast<CDV_VrimObjectPath*>(path->Rare().m_pPathObject)->m_dTextOffset, 12.0);
    EXPECT_EQ(text->m_nRebuilds, 1);

    CDV_VrimObject* pathObject = path->Rare().m_pPathObject;
    // A negative value means "leave the offset alone": 12 stays 12 after -5. The text is still
    // rebuilt, taking the count from 1 to 2.
    EXPECT_TRUE(group->RebindText(-5.0));
    EXPECT_EQ(path->Rare().m_pPathObject, pathObject);  // the existing path object is kept
    EXPECT_EQ(static_cast<CDV_VrimObjectPath*>(path->Rare().m_pPathObject)->m_dTextOffset, 12.0);
    EXPECT_EQ(text->m_nRebuilds, 2);

    // Two texts, or a path member that cannot serve as a path, bind nothing.
    std::unique_ptr<CDV_VrimObjectGroupPath> texts(new CDV_VrimObjectGroupPath());
    texts->AddChild(MakeText("a", 2));
    texts->AddChild(MakeText("b", 2));
    EXPECT_FALSE(texts->RebindText(0.0));
    std::unique_ptr<CDV_VrimObjectGroupPath> twoSubpaths(new CDV_VrimObjectGroupPath());
    CDV_VrimObject* rects = new CDV_VrimObjectShape();
    // Each call adds a subpath of its own, so the shape ends up with two, and that is what rules
    // it out as a path.
    rects->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 10, 10});
    rects->GetOwnPathList().AddRectangle(CDV_Box2d{20, 0, 30, 10});
    twoSubpaths->AddChild(rects);
    twoSubpaths->AddChild(MakeText("c", 2));
    EXPECT_FALSE(twoSubpaths->RebindText(0.0));
}

TEST(TextOnPath, CloneKeepsTheStartOffsetOnTheNewPath)
{
    ScopedTextFakes fakes;
    std::unique_ptr<CDV_VrimObjectGroupPath> group = Pair("abc");
    group->SetName("<Text Path>");
    group->SetPermGroup(true);
    ASSERT_TRUE(group->RebindText(30.0));
    // Set to a value the copy must not take over: the clone starts again at 0, while the 30
    // travels with the path object.
    group->m_dStartLength = 99.0;

    std::unique_ptr<CDV_VrimObject> copy(group->Clone(1, 0xFFFF));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_nKind, kVrimKindTextOnPath);
    EXPECT_STREQ(copy->m_strName.GetBuffer(), "<Text Path>");
    EXPECT_EQ(copy->m_bPermGroup, 1);
    EXPECT_EQ(static_cast<CDV_VrimObjectGroupPath*>(copy.get())->m_dStartLength, 0.0);
    ASSERT_EQ(copy->GetChildCount(), 2);
    CDV_VrimObject* pathCopy = copy->GetChild(0);
    FakeText* textCopy = AsText(copy->GetChild(1));
    ASSERT_TRUE(textCopy);
    EXPECT_EQ(TextOf(textCopy), "abc");
    ASSERT_TRUE(pathCopy->Rare().m_pPathObject);
    // The copy needs its own path object. Sharing the original's would tie the copied text to a
    // path in another group.
    EXPECT_NE(pathCopy->Rare().m_pPathObject, group->GetChild(0)->Rare().m_pPathObject);
    EXPECT_EQ(textCopy->m_pPathObject, pathCopy->Rare().m_pPathObject);
    EXPECT_EQ(static_cast<CDV_VrimObjectPath*>(pathCopy->Rare().m_pPathObject)->m_dTextOffset, 30.0);
    // The copied text is laid out once; this counter is separate from the m_nRebuilds that
    // RebindText raises.
    EXPECT_EQ(textCopy->m_nRelayouts, 1);
}

TEST(TextOnPath, MovingWithFlagFourResetsTheTextsMatrix)
{
    ScopedTextFakes fakes;
    std::unique_ptr<CDV_VrimObjectGroupPath> group = Pair("ab");
    double T[9];
    SetIdentityMatrix(T);
    // Element 6 is the x translation, so this matrix moves things 2 inches along x.
    T[6] = 2.0 * g_dUnitsPerInch;
    group->ApplyMatrix(T, 0x4);
    EXPECT_TRUE(IsIdentityMatrix(group->GetMatrix()));
    // With flag 4 the move goes to the path alone and the text's matrix ends as the identity,
    // whereas the flagless call further down moves both members.
    EXPECT_TRUE(IsIdentityMatrix(group->GetChild(1)->GetMatrix()));
    // The path moved.
    EXPECT_DOUBLE_EQ(FirstX(group->GetChild(0)), 2.0 * g_dUnitsPerInch);
    // The baseline starts at x 0, so its first point now equals the shift. The path keeps the move
    // in its matrix as well as in its points.
    EXPECT_DOUBLE_EQ(group->GetChild(0)->GetMatrix()[6], 2.0 * g_dUnitsPerInch);

    // Without flag 4 both members take the matrix.
    std::unique_ptr<CDV_VrimObjectGroupPath> other = Pair("ab");
    other->ApplyMatrix(T, 0);
    // A text's outlines sit in its children, so the check reads the first child of the text.
    EXPECT_DOUBLE_EQ(FirstX(other->GetChild(1)->GetChild(0)), 2.0 * g_dUnitsPerInch);
    EXPECT_DOUBLE_EQ(FirstX(other->GetChild(0)), 2.0 * g_dUnitsPerInch);
}

}  // namespace text_on_path_test
