// Clean shapes traced back into kernel paths.
#include "ShapeTestHelpers.h"

#include "geometry/LivarotPath.h"

#include <gtest/gtest.h>

namespace shape_to_path_test {

using namespace shapetest;

namespace {

std::string Kinds(const LivarotPath& path)
{
    static const char letters[] = "MLCQAZPF";
    std::string out;
    for (int i = 0; i < path.CommandCount(); i++)
        out += letters[path.Command(i).Kind() & 7];
    return out;
}

} // namespace

TEST(ShapeToPath, ASquareBecomesAMoveThreeLinesAndAClose)
{
    Shape square;
    CleanRings(square, {Rect(0, 0, 10, 10)});
    LivarotPath path;
    square.ToPath(&path);
    ASSERT_EQ(Kinds(path), "MLLLZ");
    // The walk starts at point (0, 0) and moves to the end of its first edge, (0,0)->(0,10).
    EXPECT_EQ(path.Command(0).x, 0.0);
    EXPECT_EQ(path.Command(0).y, 10.0);
    EXPECT_EQ(path.Command(3).x, 0.0);
    EXPECT_EQ(path.Command(3).y, 0.0);
    EXPECT_FALSE(square.HasFlags(kHasSweepOutput));
}

TEST(ShapeToPath, SeparateAndTouchingSquares)
{
    struct Case
    {
        Ring second;
        const char* kinds;
        double moveX, moveY; // where the second subpath starts
    } cases[] = {
        // Two separate squares, the upper-left first.
        {Rect(20, 20, 30, 30), "MLLLZMLLLZ", 20, 30},
        // Touching at one corner: the second square goes on from the shared corner after the
        // first one closed, as a subpath of its own that starts there.
        {Rect(10, 10, 20, 20), "MLLLZMLLLLZ", 10, 10},
    };
    for (const Case& c : cases)
    {
        Shape shape;
        CleanRings(shape, {Rect(0, 0, 10, 10), c.second});
        LivarotPath path;
        shape.ToPath(&path);
        ASSERT_EQ(Kinds(path), c.kinds);
        EXPECT_EQ(path.Command(0).x, 0.0);
        EXPECT_EQ(path.Command(0).y, 10.0);
        EXPECT_EQ(path.Command(5).x, c.moveX);
        EXPECT_EQ(path.Command(5).y, c.moveY);
    }
}

TEST(ShapeToPath, UnusableShapesLeaveThePathAlone)
{
    LivarotPath path;
    path.MoveTo(1, 1);
    path.LineTo(2, 2);
    Shape single;
    AddChain(single, {{0, 0}, {1, 0}});
    single.ToPath(&path);
    EXPECT_EQ(Kinds(path), "ML");
    Shape chain;
    AddChain(chain, {{0, 0}, {1, 0}, {1, 1}});
    chain.ToPath(&path);
    chain.ToPathWithOrigins(&path, 0, nullptr);
    EXPECT_EQ(Kinds(path), "ML");
}

TEST(ShapeToPath, OriginsWithoutASourceFallBackToLines)
{
    Shape shape;
    CleanRings(shape, {Rect(0, 0, 10, 10)});
    shape.EnableOrigins(true); // every origin says path -1
    LivarotPath path;
    shape.ToPathWithOrigins(&path, 0, nullptr);
    EXPECT_EQ(Kinds(path), "MLLLLZ");
    EXPECT_EQ(path.Command(0).x, 0.0);
    EXPECT_EQ(path.Command(0).y, 0.0);
}

TEST(ShapeToPath, OriginsRebuildACubic)
{
    // A closed path: a line down, a cubic bulging downwards, a line back up.
    LivarotPath source;
    source.MoveTo(0, 0);
    source.LineTo(0, 100);
    source.CubicTo(100, 100, 150, 150, 150, -150);
    source.Close();
    source.FlattenWithOrigins(0.5);
    Shape raw;
    source.AddToShape(&raw, 0, false, true, false);
    Shape clean;
    ASSERT_EQ(clean.BuildClean(&raw, kFillParity, false), kShapeOk);
    ASSERT_TRUE(clean.HasFlags(kHasOrigins));
    LivarotPath* sources[1] = {&source};
    LivarotPath rebuilt;
    clean.ToPathWithOrigins(&rebuilt, 1, sources);
    std::string kinds = Kinds(rebuilt);
    EXPECT_NE(kinds.find('C'), std::string::npos) << kinds;
    EXPECT_EQ(kinds.front(), 'M');
    EXPECT_EQ(kinds.back(), 'Z');
    // Far fewer commands than the polyline had edges.
    EXPECT_LT(rebuilt.CommandCount(), clean.EdgeCount());
}

}  // namespace shape_to_path_test
