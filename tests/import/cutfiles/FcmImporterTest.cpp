/*
 * Builds FCM cut files with the project's own writer, imports them again and checks the resulting
 * object tree. A test fills a CDV_VrimFcmFile, WriteFcm turns it into bytes, and Import writes
 * those bytes to a second file and runs the importer on it. Having the bytes in between lets a
 * test alter the signature before the import. Positions are compared after conversion from the
 * file's hundredths of a millimetre to document units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "formats/fcm/CDV_VrimFcmFile.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/cutfiles/CDV_CutFileImporters.h"
#include "import/cutfiles/CDV_VrimObjectImporterFcm.h"
#include "support/TestSupport.h"

namespace fcm_importer_test {

namespace {

// Writing and importing use different file names, so the altered bytes never touch the writer's
// output.
class FcmImporterTest : public ::testing::Test
{
protected:
    // Writes the document with the project's FCM writer and answers the file's bytes.
    std::string WriteFcm(CDV_VrimFcmFile& file)
    {
        const std::string name = m_dir.File("written.fcm");
        EXPECT_TRUE(file.Write(CDV_Path(name)));
        return vrimtest::ReadBytes(name);
    }
    std::unique_ptr<CDV_VrimObject> Import(const std::string& bytes)
    {
        const std::string name = m_dir.File("cut.fcm");
        EXPECT_TRUE(vrimtest::WriteBytes(name, bytes));
        CDV_VrimObjectImporterFcm importer;
        // The caller owns the returned group. It outlives the importer, which ends with this
        // function.
        return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(name), 0));
    }
    // Document units in a hundredth of a millimetre: an inch has 2540 of them, so at 96 units an
    // inch 1000 becomes 1000 * 96 / 2540, about 37.8.
    double S() const { return g_dUnitsPerInch / 2540.0; }

    vrimtest::TempDir m_dir;
};

// A piece of box 0..40 x 0..40 mm holding a contour from (10, 20) mm with a line to (30, 20) mm
// and a curve back to the start.
CDV_VrimFcmPiece* ContourPiece()
{
    // Pieces, paths and segments are created with new and handed over through the Add calls; the
    // tests keep no owner for them.
    auto* piece = new CDV_VrimFcmPiece;
    piece->m_dRight = 40.0;
    piece->m_dBottom = 40.0;
    auto* path = new CDV_VrimFcmPath;
    piece->AddPath(path);
    path->m_nFlags = FcmFlagWord(true, 0);
    path->SetStartPointMm(10.0, 20.0);
    auto* lines = new CDV_VrimFcmSegment(0);
    path->AddSegment(lines);
    lines->AddPointMm(30.0, 20.0);
    // A segment of kind 1 takes three points for each curve: two control points and the end. The
    // end (10, 20) repeats the start point, which closes the contour.
    auto* curves = new CDV_VrimFcmSegment(1);
    path->AddSegment(curves);
    curves->AddPointMm(30.0, 30.0);
    curves->AddPointMm(10.0, 30.0);
    curves->AddPointMm(10.0, 20.0);
    return piece;
}

TEST_F(FcmImporterTest, ContourPointsLandInDocumentUnitsForBothSignatures)
{
    CDV_VrimFcmFile file;
    file.m_Document.AddPiece(ContourPiece());
    std::string bytes = WriteFcm(file);
    ASSERT_EQ(bytes.substr(0, 4), "#FCM");
    // Changes just the second byte, so "#FCM" and "#VCM" must give the same shape from otherwise
    // equal content.
    for (char second : {'F', 'V'})
    {
        bytes[1] = second;
        std::unique_ptr<CDV_VrimObject> group = Import(bytes);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->m_pathSource->GetPathString(), m_dir.File("cut.fcm"));
        ASSERT_EQ(group->GetChildCount(), 1) << second;
        CDV_VrimObject* shape = group->GetChild(0);
        EXPECT_EQ(shape->m_nKind, kVrimKindShape);
        ASSERT_EQ(shape->GetOwnPathList().GetSubpathCount(), 1);
        const CDV_VrimSubpath* subpath = shape->GetOwnPathList().GetSubpath(0);
        // The start, the end of the line and the three points of the curve make five.
        ASSERT_EQ(subpath->GetPointCount(), 5);
        // (1000, 2000) hundredths of a millimetre: about (37.8, 75.6) at 96 units an inch.
        EXPECT_NEAR(subpath->GetPoint(0)->m_dX, 1000 * S(), 1e-9);
        EXPECT_NEAR(subpath->GetPoint(0)->m_dY, 2000 * S(), 1e-9);
        EXPECT_NEAR(subpath->GetPoint(0)->m_dX, 37.8, 0.01);
        EXPECT_NEAR(subpath->GetPoint(0)->m_dY, 75.6, 0.01);
        EXPECT_NEAR(subpath->GetPoint(1)->m_dX, 3000 * S(), 1e-9);
        EXPECT_TRUE(subpath->IsClosedOrEndsMeet());
    }
    // An unknown signature still gives a group, though without children, so a caller cannot take a
    // non-null result as proof that something was read.
    bytes[1] = 'X';
    std::unique_ptr<CDV_VrimObject> wrong = Import(bytes);
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->GetChildCount(), 0);
}

// Three circles in one piece become a single shape with three subpaths, in the order they were
// added.
TEST_F(FcmImporterTest, CirclesBecomeClosedSubpathsOfTheirRadius)
{
    CDV_VrimFcmFile file;
    auto* piece = new CDV_VrimFcmPiece;
    piece->m_dRight = 40.0;
    piece->m_dBottom = 40.0;
    file.m_Document.AddPiece(piece);
    for (int i = 0; i < 3; ++i)
    {
        auto* circle = new CDV_VrimFcmPath;
        piece->AddPath(circle);
        circle->SetCircleRadius(0.5);
        // For a circle the start point serves as its centre: 10, 15 and 20 mm across.
        circle->SetStartPointMm(10.0 + 5 * i, 10.0);
    }
    std::unique_ptr<CDV_VrimObject> group = Import(WriteFcm(file));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildCount(), 1);
    const CDV_VrimPathList& paths = group->GetChild(0)->GetOwnPathList();
    ASSERT_EQ(paths.GetSubpathCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        const CDV_VrimSubpath* subpath = paths.GetSubpath(i);
        EXPECT_TRUE(subpath->IsClosedOrEndsMeet());
        double minX = 1e9, maxX = -1e9;
        for (int k = 0; k < subpath->GetPointCount(); ++k)
        {
            const CDV_VrimPathPoint* p = subpath->GetPoint(k);
            // Skips the points of other types, such as curve control points, which need not lie on
            // the outline. The leftmost and rightmost points of the circle are themselves of type
            // 0, so the extent is still exact.
            if (p->m_nType != 0)
                continue;
            minX = std::min(minX, p->m_dX);
            maxX = std::max(maxX, p->m_dX);
        }
        // The radius 0.5 mm is 50 hundredths. For i = 1 the centre is at 1500, so the circle runs
        // from 1450 to 1550 before scaling.
        EXPECT_NEAR(minX, (1000 + 500 * i - 50) * S(), 1e-9) << i;
        EXPECT_NEAR(maxX, (1000 + 500 * i + 50) * S(), 1e-9) << i;
    }
}

// Keeps two cases apart: a readable document with no pieces is an empty group, while a file that
// cannot be opened gives null and leaves the reason in GetError.
TEST_F(FcmImporterTest, ZeroPiecesGiveAnEmptyGroupAndAMissingFileNull)
{
    CDV_VrimFcmFile file;
    std::unique_ptr<CDV_VrimObject> group = Import(WriteFcm(file));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_nKind, kVrimKindGroup);
    EXPECT_EQ(group->GetChildCount(), 0);

    CDV_VrimObjectImporterFcm importer;
    EXPECT_EQ(importer.ImportFile(CDV_Path(m_dir.File("none.fcm")), 0), nullptr);
    EXPECT_EQ(importer.GetError(), kVrimFcmStatusCannotOpen);
}

TEST_F(FcmImporterTest, InstallRegistersTheFcmKind)
{
    ASSERT_TRUE(InstallCutFileImporters());
    std::unique_ptr<CDV_VrimObjectImporter> importer = CreateObjectImporter("fcm");
    // The registry returns the base type, so the cast checks the concrete class. It also gives
    // null when no importer was created, which fails the test as well.
    EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterFcm*>(importer.get()), nullptr);
}

}  // namespace

}  // namespace fcm_importer_test
