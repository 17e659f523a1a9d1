/*
 * Runs the GSD importer end to end: a test builds a file's bytes in memory, the fixture writes
 * them to a temporary directory and imports them, and the test checks the document objects that
 * come back. Sizes in the files are millimetres, while results are compared in document units
 * through S(). The importer answers a folder when there are several objects or none, and the bare
 * shape when there is one, so many tests check the kind before they look at children. The last
 * test reaches the importer through the registry instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "GsdTestFile.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_FileGraphtecGsd.h"
#include "import/CDV_FileGraphtecGsdReader.h"
#include "import/cutfiles/CDV_CutFileImporters.h"
#include "import/cutfiles/CDV_VrimObjectImporterGsd.h"
#include "support/TestSupport.h"
#include "text/CDV_VrimTextRegistration.h"

namespace gsd_importer_test {

namespace {

using gsdtest::GsdBytes;

constexpr double kPi = 3.14159265358979323846;

class GsdImporterTest : public ::testing::Test
{
protected:
    // Writes to the same path "design.gsd" on each call, which is why tests can expect that name
    // and path on the result. The error is read from the importer after the import, before the
    // importer goes out of scope.
    std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes, int64_t* error = nullptr)
    {
        const std::string file = m_dir.File("design.gsd");
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        CDV_VrimObjectImporterGsd importer;
        std::unique_ptr<CDV_VrimObject> result(importer.ImportFile(CDV_Path(file), 0));
        if (error)
            *error = importer.GetError();
        return result;
    }
    // Document units per millimetre: the units of one inch divided by 25.4.
    double S() const { return g_dUnitsPerInch / 25.4; }

    vrimtest::TempDir m_dir;
};

// A closed rectangle shape record from (x0, y0) to (x1, y1), file millimetres.
GsdBytes& Rect(GsdBytes& b, double x0, double y0, double x1, double y1)
{
    // Begin comes first, so each rectangle opens a shape of its own. The builder is returned so
    // that colour records or a further kind can be chained onto that same shape. Kind and points
    // must keep this order: two opposite corners are not enough, the record lists all four.
    return b.Begin().Kind(7).Point(x0, y0).Point(x1, y0).Point(x1, y1).Point(x0, y1);
}

TEST_F(GsdImporterTest, FileWithoutSignatureOrMissingGivesNull)
{
    int64_t error = 0;
    // Only the last character of the signature differs, and the length is still 16 + 112 = 128
    // bytes, so the refusal comes from the signature and not from a short file.
    EXPECT_EQ(Import("GRAPHTEC PRT&CUX" + std::string(112, '\0'), &error), nullptr);
    EXPECT_EQ(error, kDV_GsdStatusNotGsd);
    CDV_VrimObjectImporterGsd importer;
    EXPECT_EQ(importer.ImportFile(CDV_Path(m_dir.File("missing.gsd")), 0), nullptr);
    EXPECT_EQ(importer.GetError(), kDV_GsdStatusCannotOpen);
}

TEST_F(GsdImporterTest, NoRecordsGiveAnEmptyFolderNamedAfterTheFile)
{
    std::unique_ptr<CDV_VrimObject> folder = Import(GsdBytes().Str());
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_EQ(folder->GetChildCount(), 0);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "design.gsd");
    // With no shape to return, the folder itself carries the file's name and its source path.
    EXPECT_EQ(folder->m_pathSource->GetPathString(), m_dir.File("design.gsd"));
}

TEST_F(GsdImporterTest, OneShapeAnswersTheShapeItself)
{
    GsdBytes b;
    b.PageSize(100, 100);
    // From 10 to 35.4 is 25.4 mm, exactly one inch wide. In y the edges 10 and 20 become 90 and 80
    // on a page 100 high, so the lower edge of the box comes from the file's larger y.
    Rect(b, 10, 10, 35.4, 20);
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nKind, kVrimKindShape);
    // A lone shape is taken out of the folder: it has no parent, and it takes over the name and
    // source path that the folder would have had.
    EXPECT_EQ(shape->GetParent(), nullptr);
    EXPECT_STREQ(shape->m_strName.GetBuffer(), "design.gsd");
    EXPECT_EQ(shape->m_pathSource->GetPathString(), m_dir.File("design.gsd"));
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_Box2d box = shape->GetBounds();
    EXPECT_NEAR(box.minX, 10 * S(), 1e-9);
    EXPECT_NEAR(box.maxX, 35.4 * S(), 1e-9);
    EXPECT_NEAR(box.minY, 80 * S(), 1e-9);  // y turned about the page height 100
    EXPECT_NEAR(box.maxY, 90 * S(), 1e-9);
}

TEST_F(GsdImporterTest, RectangleInsideRectangleBecomesOneShapeWithTwoSubpaths)
{
    GsdBytes b;
    Rect(b, 0, 0, 100, 100);
    // The second rectangle lies wholly within the first, so the two are merged into one shape.
    // That leaves a single object, which is why a shape and not a folder comes back. No page size
    // is set, but turning y does not alter which box contains which.
    Rect(b, 20, 20, 40, 40);
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nKind, kVrimKindShape);
    EXPECT_EQ(shape->GetOwnPathList().GetSubpathCount(), 2);
}

TEST_F(GsdImporterTest, ClosedArcIsACircleOfTheFileRadius)
{
    GsdBytes b;
    // For an arc the first point is the centre and the second holds the radius, here 10 in x. It
    // is not a point on the circle.
    b.PageSize(100, 100).Begin().Kind(4).Point(50, 50).Point(10, 0).Closed(true);
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    ASSERT_NE(shape, nullptr);
    const CDV_Box2d box = shape->GetBounds();
    // The two factors of 96 cancel, so this is the same value as 10 * S().
    EXPECT_NEAR((box.maxX - box.minX) / 2, 10 * 96 / 25.4 * (g_dUnitsPerInch / 96), 1e-6);
    EXPECT_NEAR((box.maxY - box.minY) / 2, 10 * S(), 1e-6);
    EXPECT_NEAR(box.minX, 40 * S(), 1e-6);
    const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
    // Four quarter pieces: one start point plus three points (two controls and an end) for each, 1
    // + 3 * 4 = 13.
    EXPECT_EQ(subpath->GetPointCount(), 13);
    // Point 1 is the first control point. A quarter circle needs its control at about 0.5523 of
    // the radius along the tangent, so it lies at 50 - 5.523 = 44.477 mm.
    EXPECT_NEAR(subpath->GetPoint(1)->m_dY, (50 - 0.5522847498308 * 10) * S(), 1e-6);
}

TEST_F(GsdImporterTest, OpenArcsAreQuarterTurnPieces)
{
    struct Case
    {
        double a0, a1;
        int points;
        double endX, endY;  // millimetres around the centre (50, 50), y down
    };
    // Pieces cover up to a quarter turn each, giving 1 + 3 * pieces points. From 0 to pi is two
    // pieces, 7 points. From pi/2 to 0 the end lies before the start, so the arc goes on round for
    // three quarters: 10 points. From 0 to pi/4 is one short piece of 4 points, ending near
    // (57.07, 42.93).
    for (const Case& c : {Case{0, kPi, 7, 40, 50}, Case{kPi / 2, 0, 10, 60, 50}, Case{0, kPi / 4, 4, 50 + 10 * std::sqrt(0.5), 50 - 10 * std::sqrt(0.5)}})
    {
        GsdBytes b;
        b.PageSize(100, 100).Begin().Kind(4).Point(50, 50).Point(10, 0).Reals(20, 4, {c.a0}).Reals(20, 4, {c.a1}).Closed(false);
        std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
        const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
        ASSERT_EQ(subpath->GetPointCount(), c.points) << c.a1;
        const CDV_VrimPathPoint* last = subpath->GetPoint(c.points - 1);
        EXPECT_NEAR(last->m_dX, c.endX * S(), 1e-6);
        EXPECT_NEAR(last->m_dY, c.endY * S(), 1e-6);
        EXPECT_FALSE(subpath->IsClosedOrEndsMeet());
    }
    // Half turn from 0: the quarter point is the top of the circle (y down).
    GsdBytes b;
    b.PageSize(100, 100).Begin().Kind(4).Point(50, 50).Point(10, 0).Reals(20, 4, {0}).Reals(20, 4, {kPi}).Closed(false);
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
    // Index 3 is the end of the first piece, as indices 1 and 2 are its control points.
    EXPECT_NEAR(subpath->GetPoint(3)->m_dX, 50 * S(), 1e-6);
    EXPECT_NEAR(subpath->GetPoint(3)->m_dY, 40 * S(), 1e-6);
    EXPECT_NEAR(subpath->GetPoint(1)->m_dY, (50 - 0.5522847498 * 10) * S(), 1e-6);
}

// At an angle so large that a quarter turn added to it changes nothing, the arc still ends: at
// most a full turn of pieces is drawn.
TEST_F(GsdImporterTest, ArcAtAHugeStartAngleEnds)
{
    GsdBytes b;
    b.PageSize(100, 100).Begin().Kind(4).Point(50, 50).Point(10, 0).Reals(20, 4, {-1e300}).Reals(20, 4, {1e300}).Closed(false);
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
    // The start point plus three for each of five pieces, 16 points. Near 1e300 neighbouring
    // doubles lie so far apart that adding pi/2 gives the same number back, so a loop that waited
    // for the angle to reach the end would not finish.
    EXPECT_EQ(shape->GetOwnPathList().GetSubpath(0)->GetPointCount(), 1 + 3 * 5);
}

TEST_F(GsdImporterTest, StrokeAndFillColoursAreRgbValues)
{
    GsdBytes b;
    // Red sits in the lowest byte: 0x0000FF is pure red and 0x00FF00 pure green. The channels are
    // 0 or 255, which become exactly 0.0 and 1.0, so the test can compare without a tolerance.
    Rect(b, 0, 0, 10, 10).Ints(4, 4, {0x0000FF}).Ints(16, 5, {0x00FF00});
    std::unique_ptr<CDV_VrimObject> shape = Import(b.Str());
    ASSERT_NE(shape, nullptr);
    CDV_Color stroke, fill;
    shape->GetStrokeColor(stroke);
    shape->GetFillColor(fill);
    EXPECT_EQ(stroke.fRed, 1.0);
    EXPECT_EQ(stroke.fGreen, 0.0);
    EXPECT_EQ(stroke.fBlue, 0.0);
    EXPECT_EQ(fill.fRed, 0.0);
    EXPECT_EQ(fill.fGreen, 1.0);
}

TEST_F(GsdImporterTest, EmptyShapesAreDroppedExceptTheLast)
{
    GsdBytes b;
    b.PageSize(100, 100);
    // Each Begin opens a new shape. The first two empty ones are dropped when the next one opens,
    // the third is still there at the end of the file: rectangle plus one empty shape makes two
    // children.
    Rect(b, 50, 50, 60, 60).Begin().Begin().Begin();
    std::unique_ptr<CDV_VrimObject> folder = Import(b.Str());
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->m_nKind, kVrimKindFolder);
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(folder->GetChild(0)->GetSubpathCount(), 1);
    EXPECT_EQ(folder->GetChild(1)->GetSubpathCount(), 0);
}

TEST_F(GsdImporterTest, TextKeepsTheShapeBeforeItWhenItHasGeometry)
{
    RegisterTextClasses();
    GsdBytes withShape;
    withShape.PageSize(100, 100);
    // Kind(6) follows without a Begin, so the text arrives while the current shape already holds
    // the rectangle. That shape must survive, with the text added as a second object after it.
    Rect(withShape, 50, 50, 60, 60).Kind(6).Point(5, 90).Reals(32, 4, {10, 5}).Text(34, 4, "A").Text(35, 4, "DejaVu Sans").Ints(38, 4, {0, 0});
    std::unique_ptr<CDV_VrimObject> folder = Import(withShape.Str());
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(folder->GetChild(0)->m_nKind, kVrimKindShape);
    EXPECT_EQ(folder->GetChild(1)->m_nKind, kVrimKindText);
    // Top-left corner at the anchor less the glyph height: (5, 10 - 5) millimetres.
    EXPECT_NEAR(folder->GetChild(1)->GetBounds().minX, 5 * S(), 1e-6);
    EXPECT_NEAR(folder->GetChild(1)->GetBounds().minY, 5 * S(), 1e-6);

    GsdBytes emptyShape;
    emptyShape.PageSize(100, 100);
    // Here a Begin stands before the text, so the current shape is empty and does not stay: two
    // children, not three. The font name is left out as well, and the text object is still made.
    Rect(emptyShape, 50, 50, 60, 60).Begin().Kind(6).Point(5, 90).Reals(32, 4, {10, 5}).Text(34, 4, "A").Ints(38, 4, {0, 0});
    folder = Import(emptyShape.Str());
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(folder->GetChild(0)->GetSubpathCount(), 1);
    EXPECT_EQ(folder->GetChild(1)->m_nKind, kVrimKindText);
}

TEST_F(GsdImporterTest, ImageIsPlacedAndSizedInInches)
{
    GsdBytes b;
    Rect(b, 0, 0, 10, 10);
    b.Kind(8).Point(25.4, 0).Reals(48, 4, {50.8, 25.4});
    // One pixel of 24 bits: width, height, depth and a 16-bit value, then three colour bytes and
    // one padding byte to fill the row to four.
    b.Int(50, 4, 0).I32(1).I32(1).I32(24).U16(0).Raw({1, 2, 3, 0}).Int(53, 4, 0);
    std::unique_ptr<CDV_VrimObject> folder = Import(b.Str());
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetChildCount(), 2);
    CDV_VrimObject* image = folder->GetChild(1);
    EXPECT_EQ(image->m_nKind, kVrimKindImage);
    // 50.8 x 25.4 mm with its top-left at (25.4, 1 - 0) mm less its height (y turned about 1.0).
    const CDV_Box2d box = image->GetBounds();
    EXPECT_NEAR(box.maxX - box.minX, 2 * g_dUnitsPerInch, 1e-6);
    EXPECT_NEAR(box.maxY - box.minY, 1 * g_dUnitsPerInch, 1e-6);
    EXPECT_NEAR(box.minX, 1 * g_dUnitsPerInch, 1e-6);
    // The anchor is at 1 mm after turning and the image is 25.4 mm high, so the lower edge is
    // 1/25.4 - 1, about -0.96 inch. A negative value is right here.
    EXPECT_NEAR(box.minY, (1 / 25.4 - 1) * g_dUnitsPerInch, 1e-6);}

TEST_F(GsdImporterTest, TooComplexFileGivesNull)
{
    GsdBytes b;
    b.Begin().Kind(0);
    // The points lie on a grid 100 wide, but it is their number that matters: a line is drawn
    // again in full for each further point, so 2100 points add up to 2,206,049 drawn ones.
    for (int i = 0; i < 2100; ++i)
        b.Point(i % 100, i / 100);
    int64_t error = 0;
    // What was drawn before the limit is thrown away: the caller gets null and a status, not part
    // of a design.
    EXPECT_EQ(Import(b.Str(), &error), nullptr);
    EXPECT_EQ(error, kDV_GsdStatusTooComplex);
}

TEST(GsdImporterInstall, RegistersTheGsdKind)
{
    // The importers must be installed before one can be looked up by its kind. The factory answers
    // a base class pointer, so the dynamic_cast is what proves the GSD importer was registered
    // under "gsd".
    ASSERT_TRUE(InstallCutFileImporters());
    std::unique_ptr<CDV_VrimObjectImporter> importer = CreateObjectImporter("gsd");
    ASSERT_NE(importer, nullptr);
    EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterGsd*>(importer.get()), nullptr);
}

}  // namespace

}  // namespace gsd_importer_test
