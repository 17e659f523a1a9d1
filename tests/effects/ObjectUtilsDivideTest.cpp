// Divide: the arrangement pieces of overlapping shapes, and division by the first object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "effects/CDV_VrimObjectUtilsDivideBelow.h"
#include "EffectsTestSupport.h"

namespace object_utils_divide_test {

using namespace effectstest;

namespace {

std::string NameOf(CDV_VrimObject* object)
{
    return object->m_strName.GetBuffer() ? object->m_strName.GetBuffer() : "";
}

CDV_VrimObjectShape* Dressed(CDV_VrimObjectShape* shape, int64_t order, uint32_t fill, const char* name)
{
    shape->m_nOrder = order;
    shape->SetFillColor(Rgb(fill));
    shape->SetName(name);
    return shape;
}

DivideParams Defaults()
{
    DivideParams params;
    InitDivideParams(params);
    params.m_bFirstFlag = 0;  // straight pieces: areas can be measured exactly
    return params;
}

// The total area of the closed subpaths of every leaf under the object.
double LeafArea(CDV_VrimObject* object)
{
    if (object->GetChildCount() == 0)
        return SumOfAreas(object);
    double sum = 0.0;
    for (int64_t i = 0; i < object->GetChildCount(); ++i)
        sum += LeafArea(object->GetChild(i));
    return sum;
}

}  // namespace

TEST(DivideParamsDefaults, ToleranceTwentyAndAllFlagsSet)
{
    DivideParams params;
    params.m_nPrecision = 7;
    params.m_bFirstFlag = params.m_bDeleteSources = params.m_bAddResults = 0;
    InitDivideParams(params);
    EXPECT_EQ(params.m_nPrecision, 20);
    EXPECT_EQ(params.m_bFirstFlag, 1);
    EXPECT_EQ(params.m_bDeleteSources, 1);
    EXPECT_EQ(params.m_bAddResults, 1);
}

TEST(DivideAll, TwoOverlappingSquaresGiveThreePiecesInOneFolder)
{
    CDV_VrimObject* before = NewRect(100, 100, 110, 110);
    CDV_VrimObject* back = Dressed(NewRect(0, 0, 20, 20), 2, 0x0000FF, "Back");
    CDV_VrimObject* front = Dressed(NewRect(10, 10, 30, 30), 3, 0x00FF00, "Front");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({before, back, front}));

    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({back, front}, 0);
    EXPECT_EQ(divide.DivideAll(Defaults()), 1);

    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0), before);
    CDV_VrimObject* folder = root->GetChild(1);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(NameOf(folder), "Divide");
    ASSERT_EQ(folder->GetChildCount(), 3);
    // Back without the overlap, the overlap dressed as the front square, front without it.
    EXPECT_NEAR(SumOfAreas(folder->GetChild(0)), 300.0, 1e-6);
    EXPECT_TRUE(folder->GetChild(0)->m_clrFill == Rgb(0x0000FF));
    EXPECT_NEAR(SumOfAreas(folder->GetChild(1)), 100.0, 1e-6);
    EXPECT_TRUE(folder->GetChild(1)->m_clrFill == Rgb(0x00FF00));
    const CDV_Box2d overlap = PointBox(folder->GetChild(1));
    EXPECT_NEAR(overlap.minX, 10.0, 1e-6);
    EXPECT_NEAR(overlap.maxX, 20.0, 1e-6);
    EXPECT_NEAR(SumOfAreas(folder->GetChild(2)), 300.0, 1e-6);
    EXPECT_TRUE(folder->GetChild(2)->m_clrFill == Rgb(0x00FF00));
}

TEST(DivideAll, ThreeMutuallyOverlappingCirclesGiveSevenPieces)
{
    CDV_VrimObject* a = Dressed(NewCircle(0, 0, 30), 1, 0x0000FF, "A");
    CDV_VrimObject* b = Dressed(NewCircle(30, 0, 30), 2, 0x00FF00, "B");
    CDV_VrimObject* c = Dressed(NewCircle(15, 25, 30), 3, 0xFF0000, "C");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b, c}));

    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({a, b, c}, 0);
    EXPECT_EQ(divide.DivideAll(Defaults()), 2);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->GetChild(0);
    EXPECT_EQ(NameOf(folder), "Divide");
    EXPECT_EQ(folder->GetChildCount(), 7);
    // The pieces tile the union without overlap: about 3 discs minus the covered overlaps, and
    // less than the three discs' sum.
    const double pieces = LeafArea(folder);
    EXPECT_LT(pieces, 3 * M_PI * 900.0);
    EXPECT_GT(pieces, M_PI * 900.0 * 1.5);
}

TEST(DivideAll, DisjointShapesGiveTheirCopiesAndAThirdShapeFarAwayStaysWhole)
{
    CDV_VrimObject* a = Dressed(NewRect(0, 0, 10, 10), 1, 0x0000FF, "A");
    CDV_VrimObject* b = Dressed(NewRect(50, 0, 60, 10), 2, 0x00FF00, "B");
    CDV_VrimObject* c = Dressed(NewRect(200, 0, 210, 10), 3, 0xFF0000, "C");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a, b, c}));

    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({a, b, c}, 0);
    EXPECT_EQ(divide.DivideAll(Defaults()), 2);
    ASSERT_EQ(root->GetChildCount(), 1);
    CDV_VrimObject* folder = root->GetChild(0);
    ASSERT_EQ(folder->GetChildCount(), 3);
    EXPECT_NEAR(LeafArea(folder), 300.0, 1e-6);
    EXPECT_NEAR(PointBox(folder->GetChild(2)).minX, 200.0, 1e-6);
}

TEST(DivideAll, FewerThanTwoLeavesChangeNothing)
{
    CDV_VrimObject* a = NewRect(0, 0, 10, 10);
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({a}));
    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({a}, 0);
    EXPECT_EQ(divide.DivideAll(Defaults()), 0);
    ASSERT_EQ(root->GetChildCount(), 1);
    EXPECT_EQ(root->GetChild(0), a);
}

TEST(DivideByFirst, SquareInFrontSplitsTheCircleIntoNamedPiecesAndGoes)
{
    CDV_VrimObject* circle = Dressed(NewCircle(0, 0, 20), 1, 0x0000FF, "Disc");
    CDV_VrimObject* square = Dressed(NewRect(0, -30, 40, 30), 2, 0x00FF00, "Cutter");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle, square}));

    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({square, circle}, 0);
    EXPECT_EQ(divide.DivideByFirst(Defaults()), 1);

    ASSERT_EQ(root->GetChildCount(), 1);  // the cutter is gone
    CDV_VrimObject* folder = root->GetChild(0);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(NameOf(folder), "Disc");
    ASSERT_EQ(folder->GetChildCount(), 2);
    CDV_VrimObject* outside = folder->GetChild(0);
    CDV_VrimObject* inside = folder->GetChild(1);
    EXPECT_EQ(NameOf(outside), "Disc 1");
    EXPECT_EQ(NameOf(inside), "Disc 2");
    EXPECT_EQ(outside->m_nKind, kVrimKindShape);
    EXPECT_NEAR(PointBox(outside).maxX, 0.0, 1e-6);
    EXPECT_NEAR(PointBox(inside).minX, 0.0, 1e-6);
    EXPECT_NEAR(PointBox(inside).maxX, 20.0, 0.05);
}

TEST(DivideByFirst, NoOverlapChangesNothing)
{
    CDV_VrimObject* circle = Dressed(NewCircle(0, 0, 20), 1, 0x0000FF, "Disc");
    CDV_VrimObject* square = Dressed(NewRect(100, 0, 140, 30), 2, 0x00FF00, "Cutter");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle, square}));
    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({square, circle}, 0);
    EXPECT_EQ(divide.DivideByFirst(Defaults()), 0);
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0), circle);
    EXPECT_EQ(root->GetChild(1), square);
}

TEST(DivideByFirst, WithoutReplaceTheObjectStaysAndTheFolderFollowsIt)
{
    CDV_VrimObject* circle = Dressed(NewCircle(0, 0, 20), 1, 0x0000FF, "Disc");
    CDV_VrimObject* square = Dressed(NewRect(0, -30, 40, 30), 2, 0x00FF00, "Cutter");
    std::unique_ptr<CDV_VrimObjectRoot> root(NewRootWith({circle, square}));
    DivideParams params = Defaults();
    params.m_bAddResults = 0;
    params.m_bDeleteSources = 0;
    CDV_VrimObjectUtilsDivideBelow divide;
    divide.AddInputs({square, circle}, 0);
    EXPECT_EQ(divide.DivideByFirst(params), 1);
    ASSERT_EQ(root->GetChildCount(), 3);
    EXPECT_EQ(root->GetChild(0), circle);
    EXPECT_EQ(NameOf(root->GetChild(1)), "Disc");
    EXPECT_EQ(root->GetChild(2), square);
}

}  // namespace object_utils_divide_test
