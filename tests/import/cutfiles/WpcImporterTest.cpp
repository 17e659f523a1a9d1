/*
 * Runs the WPC importer on whole files and checks the object tree it builds. WpcBytes assembles
 * the bytes, the fixture writes them to a temporary file and imports it, and the tests look at the
 * kinds, children, points and bounds of the returned group. Files give lengths in inches while
 * objects hold document units, so expected values are multiplied by R(). The design is also
 * mirrored vertically during import, which is why many checks compare x or sizes and not y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "WpcTestFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/cutfiles/CDV_CutFileImporters.h"
#include "import/cutfiles/CDV_VrimObjectImporterWpc.h"
#include "support/TestSupport.h"

namespace wpc_importer_test {

namespace {

using wpctest::WpcBytes;

class WpcImporterTest : public ::testing::Test
{
protected:
    // Returns null when the import is refused; the caller owns the result, which outlives the
    // importer. The error is copied out here because the importer ends with this function. Each
    // call overwrites the same file, so a test can import several designs in turn.
    std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes, int64_t* error = nullptr)
    {
        const std::string file = m_dir.File("design.wpc");
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        CDV_VrimObjectImporterWpc importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file), 0));
        if (error)
            *error = importer.GetError();
        return result;
    }
    // A file of one path (move to `start`, then an arc) in inches.
    std::string ArcFile(double sx, double sy, double cx, double cy, double direction, double ex, double ey)
    {
        // Element 0 is the move and takes the first pair; element 3 is the arc and takes the other
        // six numbers: centre, direction, a zero and the end point.
        WpcBytes b;
        b.Headers(1).NewClass("EPath").Path({0, 3}, 4, {sx, sy, cx, cy, direction, 0, ex, ey}).Trailer();
        return b.bytes;
    }
    double R() const { return g_dUnitsPerInch; }

    vrimtest::TempDir m_dir;
};

TEST_F(WpcImporterTest, WideCircleFrameDrawsACircleOfHalfTheWidth)
{
    WpcBytes b;
    b.Headers(1).NewClass("ECircle").Round(0, 0, 2, 1).Trailer();
    std::unique_ptr<CDV_VrimObject> group = Import(b.bytes);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    EXPECT_EQ(group->m_pathSource->GetPathString(), m_dir.File("design.wpc"));
    ASSERT_EQ(group->GetChildCount(), 1);
    // The frame is 2 wide and 1 high, but both sides of the bounds must be 2 inches: the radius is
    // 2 / 2 = 1 and the frame's height has no influence.
    const CDV_Box2d box = group->GetChild(0)->GetBounds();
    EXPECT_NEAR(box.maxX - box.minX, 2 * R(), 1e-6);
    EXPECT_NEAR(box.maxY - box.minY, 2 * R(), 1e-6);
}

TEST_F(WpcImporterTest, ArcsAreCubicsOfAtMostAQuarterTurn)
{
    struct Case
    {
        double ex, ey, direction;
        int points;
    };
    // From (1, 0) about (0, 0): a quarter turn either way is one cubic, a half turn two.
    for (const Case& c : {Case{0, 1, 0, 4}, Case{0, -1, 1, 4}, Case{-1, 0, 0, 7}})
    {
        std::unique_ptr<CDV_VrimObject> group = Import(ArcFile(1, 0, 0, 0, c.direction, c.ex, c.ey));
        ASSERT_NE(group, nullptr);
        const CDV_VrimPathList& paths = group->GetChild(0)->GetOwnPathList();
        ASSERT_EQ(paths.GetSubpathCount(), 1);
        const CDV_VrimSubpath* subpath = paths.GetSubpath(0);
        ASSERT_EQ(subpath->GetPointCount(), c.points) << c.ex << " " << c.ey;
        // x is kept by the final mirror; the controls of a quarter circle lie 0.5523 r out.
        EXPECT_NEAR(subpath->GetPoint(c.points - 1)->m_dX - subpath->GetPoint(0)->m_dX, (c.ex - 1) * R(), 1e-6);
        // The circle's tangent at (1, 0) is vertical, so the first control point must share the
        // start point's x.
        if (c.points == 4)
            EXPECT_NEAR(subpath->GetPoint(1)->m_dX, subpath->GetPoint(0)->m_dX, 1e-6);
    }
}

TEST_F(WpcImporterTest, ArcWithoutRadiusOrChordAddsNothing)
{
    // No radius; no chord; a chord so short against the radius that the centre overflows.
    for (const std::string& bytes :
         {ArcFile(1, 1, 1, 1, 0, 2, 2), ArcFile(1, 0, 0, 0, 0, 1, 0), ArcFile(0, 0, 1, 0, 0, 1e-160, 0)})
    {
        std::unique_ptr<CDV_VrimObject> group = Import(bytes);
        ASSERT_NE(group, nullptr);
        const CDV_VrimPathList& paths = group->GetChild(0)->GetOwnPathList();
        // The arc is dropped but the file is not refused: the path stays, with its starting point
        // alone.
        ASSERT_EQ(paths.GetSubpathCount(), 1);
        EXPECT_EQ(paths.GetSubpath(0)->GetPointCount(), 1);
        const CDV_Box2d box = group->GetBounds();
        // A single NaN or infinite point would spread into the bounds, so finite bounds show that
        // nothing of the arc got through.
        EXPECT_TRUE(std::isfinite(box.minX) && std::isfinite(box.maxY));
    }
}

TEST_F(WpcImporterTest, FillModesSetColourAndType)
{
    WpcBytes b;
    // Ref(1) reuses the EPath class, so the second path is written without a new class name.
    // Colours keep red in the low byte: 0x0000FF gives fRed 1.0. Mode 0 becomes fill type 1, and
    // mode 5 without an image becomes type 0.
    b.Headers(2).NewClass("EPath").Path({0, 1}, 2, {0, 0, 1, 1}, 0, 0x0000FF).Ref(1).Path({0, 1}, 2, {0, 0, 1, 1}, 5, 0x00FF00).Trailer();
    std::unique_ptr<CDV_VrimObject> group = Import(b.bytes);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildCount(), 2);
    CDV_Color color;
    group->GetChild(0)->GetFillColor(color);
    EXPECT_EQ(color.fRed, 1.0);
    EXPECT_EQ(group->GetChild(0)->m_nFillType, 1);
    EXPECT_EQ(group->GetChild(1)->m_nFillType, 0);
}

TEST_F(WpcImporterTest, PictureInPictureIsGroupInGroupInFileOrder)
{
    WpcBytes b;
    b.Headers(1).NewClass("EPicture").PictureHead(2);
    b.NewClass("CPointDrille").Frame(0, 0, 1, 1).Ints(5);
    // Ref(1) points back to EPicture, the first class in the file, and opens the inner picture as
    // the second of the outer one's two children. Each PictureHead needs its own PictureTail,
    // inner first.
    b.Ref(1).PictureHead(1).NewClass("ECircle").Round(0, 0, 1, 1).PictureTail();
    b.PictureTail().Trailer();
    std::unique_ptr<CDV_VrimObject> top = Import(b.bytes);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetChildCount(), 1);
    CDV_VrimObject* outer = top->GetChild(0);
    EXPECT_EQ(outer->m_nKind, kVrimKindGroup);
    ASSERT_EQ(outer->GetChildCount(), 2);
    // The drill point: its rectangle and both diagonals.
    EXPECT_EQ(outer->GetChild(0)->GetOwnPathList().GetSubpathCount(), 3);
    EXPECT_EQ(outer->GetChild(1)->m_nKind, kVrimKindGroup);
    EXPECT_EQ(outer->GetChild(1)->GetChildCount(), 1);
}

TEST_F(WpcImporterTest, DesignIsMirroredVerticallyInPlace)
{
    WpcBytes b;
    b.Headers(1).NewClass("EPath").Path({0, 1, 1}, 3, {0, 0, 1, 0, 1, 2}).Trailer();
    std::unique_ptr<CDV_VrimObject> group = Import(b.bytes);
    ASSERT_NE(group, nullptr);
    const CDV_VrimSubpath* subpath = group->GetChild(0)->GetOwnPathList().GetSubpath(0);
    ASSERT_EQ(subpath->GetPointCount(), 3);
    // The design spans y from 0 to 2, and each y becomes 2 - y: the start goes from 0 to 2 and the
    // end from 2 to 0. The occupied range stays the same and x is untouched.
    EXPECT_NEAR(subpath->GetPoint(0)->m_dY, 2 * R(), 1e-6);
    EXPECT_NEAR(subpath->GetPoint(2)->m_dY, 0.0, 1e-6);
    EXPECT_NEAR(subpath->GetPoint(2)->m_dX, 1 * R(), 1e-6);
}

TEST_F(WpcImporterTest, ReaderFailureGivesNullAndTheKindIsRegistered)
{
    WpcBytes b;
    b.Headers(1).NewClass("EPath").Path({0, 9}, 4, {0, 0}).Trailer();
    int64_t error = 0;
    EXPECT_EQ(Import(b.bytes, &error), nullptr);
    EXPECT_EQ(error, kDV_WpcErrorElementType);
    ASSERT_TRUE(InstallCutFileImporters());
    std::unique_ptr<CDV_VrimObjectImporter> importer = CreateObjectImporter("wpc");
    // dynamic_cast of a null pointer gives null, so this catches both an unregistered kind and an
    // importer of another class.
    EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterWpc*>(importer.get()), nullptr);
}

TEST_F(WpcImporterTest, ArcWithANumberThatIsNotFiniteRefusesTheFile)
{
    // 1e300 is finite but is refused with the same error as NaN and infinity, since the check is
    // also one of range.
    for (double bad : {std::nan(""), HUGE_VAL, 1e300})
    {
        int64_t error = 0;
        EXPECT_EQ(Import(ArcFile(1, 0, 0, 0, 0, bad, 1), &error), nullptr) << bad;
        EXPECT_EQ(error, kDV_WpcErrorBadNumber) << bad;
    }
}

TEST_F(WpcImporterTest, BitmapTakesItsFrameInInches)
{
    WpcBytes b;
    b.Headers(1).NewClass("EBitmap");
    // An unpacked 24-bit picture, 2 pixels wide and 1 high, so 2 * 3 = 6 pixel bytes follow.
    b.U8(0).Ints(2).StrU8("").U8(0).Ints(23).I32(24).I32(2).I32(1).Ints(7).I32(0).Ints(2);
    b.U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).Ints(2).Frame(0.5, 1, 2.5, 2).Trailer();
    std::unique_ptr<CDV_VrimObject> group = Import(b.bytes);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildCount(), 1);
    CDV_VrimObject* image = group->GetChild(0);
    EXPECT_EQ(image->m_nKind, kVrimKindImage);
    // The size comes from the frame: 2.5 - 0.5 = 2 inches wide and 2 - 1 = 1 inch high, whatever
    // the pixel count.
    const CDV_Box2d box = image->GetBounds();
    EXPECT_NEAR(box.maxX - box.minX, 2 * R(), 1e-6);
    EXPECT_NEAR(box.maxY - box.minY, 1 * R(), 1e-6);
    EXPECT_NEAR(box.minX, 0.5 * R(), 1e-6);
}

}  // namespace

}  // namespace wpc_importer_test
