/*
 * Imports small built embroidery files and checks the resulting objects: a folder with one shape
 * per kept colour block, whose subpaths are the stitch runs between jumps. The fixture writes the
 * bytes to a temporary file and hands it to a given importer, so a test can look at both the
 * returned folder and the importer's state. The tests cover which points a run receives, when it
 * closes, which blocks are dropped, scale, mirroring, stroke and failure. The last test goes
 * through the file filter and the common dispatch instead of a named importer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EmbroideryTestFiles.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/CDV_VrimPathList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "geometry/CDV_VrimSubpath.h"
#include "import/CDV_VrimImportDialog.h"
#include "import/CDV_VrimImporters.h"
#include "import/CDV_VrimObjectImporterEmbroidery.h"
#include "support/TestSupport.h"

namespace embroidery_importer_test {

using namespace embroiderytest;

namespace {

// 254 stitch units make 96 document units, so one is about 0.378. The factor for points stays the
// same when the units per inch change.
constexpr double kStep = 96.0 / 254.0;  // document units per stitch unit

// The default flags make a plain stitch. The tests pass 0x83 for a jump and 0xC3 for a colour
// change.
std::string DstMove(int dx, int dy, int flags = 0x03)
{
    return DstRecord(dx, dy, flags);
}

// Adds the closing record 0, 0, 0xF3 and leaves the header text empty, so no thread colours are
// given.
std::string DstStitches(std::initializer_list<std::string> records)
{
    std::string all;
    for (const std::string& r : records)
        all += r;
    return DstFile("", all + Bytes({0, 0, 0xF3}));
}

// 254 units on each axis (times the signs) in three records.
std::string DstBig(int sx, int sy)
{
    // A DST record can move at most 121 units on an axis, so 254 is split into 121 + 121 + 12.
    return DstRecord(121 * sx, 121 * sy) + DstRecord(121 * sx, 121 * sy) + DstRecord(12 * sx, 12 * sy);
}

struct ImporterTest : ::testing::Test
{
    // Takes ownership of the returned object, and gives null when the import fails. The importer
    // belongs to the caller, who can check its members afterwards.
    std::unique_ptr<CDV_VrimObject> Import(CDV_VrimObjectImporterEmbroidery& importer, const std::string& name,
                                           const std::string& bytes)
    {
        const std::string file = dir.File(name);
        EXPECT_TRUE(vrimtest::WriteBytes(file, bytes));
        return std::unique_ptr<CDV_VrimObject>(importer.ImportFile(CDV_Path(file), 0));
    }

    // The subpath stays owned by the folder, so the folder must outlive the pointer. The shape
    // index must exist, since the child is used without a check.
    const CDV_VrimSubpath* Subpath(CDV_VrimObject* folder, int64_t shape, int64_t index)
    {
        return folder->GetChild(shape)->GetOwnPathList().GetSubpath(index);
    }

    vrimtest::TempDir dir;
};

TEST_F(ImporterTest, OneRecordGivesAnEmptyFolder)
{
    CDV_VrimObjectImporterDst importer;
    // A single record sets the start position and yields no run. The read still succeeds, so the
    // result is a folder without children, not null.
    auto folder = Import(importer, "one.dst", DstStitches({DstMove(1, 0)}));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->m_nKind, kVrimKindFolder);
    EXPECT_STREQ(folder->m_strName.GetBuffer(), "one.dst");
    EXPECT_EQ(folder->m_pathSource->GetPathString(), dir.File("one.dst"));
    EXPECT_EQ(folder->GetChildCount(), 0);
    EXPECT_DOUBLE_EQ(importer.m_dScale, GetUnitsPerInch() / 25.4);
}

TEST_F(ImporterTest, TwoRecordsRepeatTheLastPointExceptForPes)
{
    // The repeated point of a two-record block makes the run's ends meet: one closed point.
    CDV_VrimObjectImporterDst dst;
    // The first record sets the position to 1 and gives no point. The second gives 2 and is
    // repeated, so the run is 2, 2, and its equal ends merge into one.
    auto folder = Import(dst, "two.dst", DstStitches({DstMove(1, 0), DstMove(1, 0)}));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetChildCount(), 1);
    ASSERT_EQ(folder->GetChild(0)->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* subpath = Subpath(folder.get(), 0, 0);
    ASSERT_EQ(subpath->GetPointCount(), 1);
    EXPECT_TRUE(subpath->m_bClosed);
    EXPECT_NEAR(subpath->GetPoint(0)->m_dX, 2 * kStep, 1e-9);

    // An open run keeps the repeated last point; PES has none.
    CDV_VrimObjectImporterDst open;
    // The positions are 0, 1, 2, 3. Without the first and with the last repeated, the points are
    // 1, 2, 3, 3.
    auto line = Import(open, "line.dst", DstStitches({DstMove(0, 0), DstMove(1, 0), DstMove(1, 0), DstMove(1, 0)}));
    ASSERT_NE(line, nullptr);
    const CDV_VrimSubpath* run = Subpath(line.get(), 0, 0);
    ASSERT_EQ(run->GetPointCount(), 4);
    EXPECT_FALSE(run->m_bClosed);
    EXPECT_NEAR(run->GetPoint(2)->m_dX, 3 * kStep, 1e-9);
    EXPECT_NEAR(run->GetPoint(3)->m_dX, 3 * kStep, 1e-9);

    CDV_VrimObjectImporterPes pes;
    // The same path in PEC, as pairs of x and y moves ended by 0xFF: the points are 1, 2, 3 with
    // no repeat.
    auto pec = Import(pes, "line.pes", PesFile(PecSection({1}, Bytes({0, 0, 1, 0, 1, 0, 1, 0, 0xFF, 0}))));
    ASSERT_NE(pec, nullptr);
    ASSERT_EQ(pec->GetChildCount(), 1);
    const CDV_VrimSubpath* pecRun = Subpath(pec.get(), 0, 0);
    ASSERT_EQ(pecRun->GetPointCount(), 3);
    EXPECT_NEAR(pecRun->GetPoint(2)->m_dX, 3 * kStep, 1e-9);
}

TEST_F(ImporterTest, JumpsGivePointsToNoRun)
{
    CDV_VrimObjectImporterDst importer;
    // The positions are 1, then 2 and 3 by jumps, then 4, 5, 6. The run starts after the jumps,
    // and its last point is repeated: 4, 5, 6, 6.
    auto folder = Import(importer, "jumps.dst",
                         DstStitches({DstMove(1, 0), DstMove(1, 0, 0x83), DstMove(1, 0, 0x83), DstMove(1, 0), DstMove(1, 0),
                                      DstMove(1, 0)}));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->GetChild(0)->GetOwnPathList().GetSubpathCount(), 1);
    const CDV_VrimSubpath* subpath = Subpath(folder.get(), 0, 0);
    ASSERT_EQ(subpath->GetPointCount(), 4);
    const double xs[] = {4, 5, 6, 6};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(subpath->GetPoint(i)->m_dX, xs[i] * kStep, 1e-9) << i;
    EXPECT_FALSE(subpath->m_bClosed);
}

TEST_F(ImporterTest, BlocksWithoutRunsDisappearUnlessLast)
{
    CDV_VrimObjectImporterDst importer;
    // Block 1: jumps only; block 2: stitches; block 3: jumps only.
    auto folder = Import(importer, "blocks.dst",
                         DstStitches({DstMove(1, 0, 0x83), DstMove(1, 0, 0x83), DstMove(0, 0, 0xC3), DstMove(1, 0),
                                      DstMove(1, 0), DstMove(0, 0, 0xC3), DstMove(1, 0, 0x83)}));
    ASSERT_NE(folder, nullptr);
    // Block 1 is dropped because it has no run. Block 3 has none either but is the last, so it
    // stays as a shape without subpaths.
    ASSERT_EQ(folder->GetChildCount(), 2);
    EXPECT_EQ(folder->GetChild(0)->GetOwnPathList().GetSubpathCount(), 1);
    EXPECT_EQ(folder->GetChild(1)->GetOwnPathList().GetSubpathCount(), 0);
}

TEST_F(ImporterTest, OutlinesEndingNearTheirStartClose)
{
    CDV_VrimObjectImporterDst importer;
    // The first run is (1,0), (1,1), (0,1), (0,0), (1,0) in stitch units and ends on its start.
    // The jump to (2,0) splits off a second run: (3,0), (4,0) and back to (3,0).
    auto folder = Import(importer, "square.dst",
                         DstStitches({DstMove(0, 0), DstMove(1, 0), DstMove(0, 1), DstMove(-1, 0), DstMove(0, -1),
                                      DstMove(1, 0), DstMove(1, 0, 0x83), DstMove(1, 0), DstMove(1, 0), DstMove(-1, 0)}));
    ASSERT_NE(folder, nullptr);
    CDV_VrimPathList& paths = folder->GetChild(0)->GetOwnPathList();
    ASSERT_EQ(paths.GetSubpathCount(), 2);
    EXPECT_TRUE(paths.GetSubpath(0)->m_bClosed);
    // The second run ends where it started; a run ending two units (0.76) off stays open.
    EXPECT_TRUE(paths.GetSubpath(1)->m_bClosed);
    // This run goes from x = 1 to x = 3. Together with the next case it places the closing
    // tolerance between one and two stitch units.
    CDV_VrimObjectImporterDst open;
    auto apart = Import(open, "open.dst", DstStitches({DstMove(0, 0), DstMove(1, 0), DstMove(1, 0), DstMove(1, 0)}));
    EXPECT_FALSE(apart->GetChild(0)->GetOwnPathList().GetSubpath(0)->m_bClosed);
    // One unit (0.378) off on both axes closes.
    CDV_VrimObjectImporterDst near;
    // Starts at (1,0) and ends at (0,1), so neither axis matches exactly.
    auto close = Import(near, "near.dst", DstStitches({DstMove(0, 0), DstMove(1, 0), DstMove(0, 1), DstMove(-1, 0)}));
    EXPECT_TRUE(close->GetChild(0)->GetOwnPathList().GetSubpath(0)->m_bClosed);
}

TEST_F(ImporterTest, DstIsMirroredPesIsNotAndTheScaleIsFixed)
{
    // The units per inch are a global setting that outlives this test, so the old value is kept
    // and set back after the loop.
    const double saved = GetUnitsPerInch();
    for (double resolution : {96.0, 72.0})
    {
        ASSERT_TRUE(SetUnitsPerInch(resolution));
        CDV_VrimObjectImporterDst dst;
        auto up = Import(dst, "up.dst", DstFile("", DstMove(0, 0) + DstBig(1, 1) + Bytes({0, 0, 0xF3})));
        ASSERT_NE(up, nullptr);
        // The importer's scale follows the resolution, yet the points below must come out at 96
        // for both resolutions.
        EXPECT_DOUBLE_EQ(dst.m_dScale, resolution / 25.4);
        const CDV_VrimSubpath* subpath = Subpath(up.get(), 0, 0);
        // The three big records give 121, 242 and 254, and the last is repeated. An upward move in
        // DST becomes a negative y in the document.
        ASSERT_EQ(subpath->GetPointCount(), 4);
        EXPECT_NEAR(subpath->GetPoint(3)->m_dX, 96.0, 1e-9) << resolution;
        EXPECT_NEAR(subpath->GetPoint(3)->m_dY, -96.0, 1e-9) << resolution;

        CDV_VrimObjectImporterPes pes;
        // PEC long moves: 254 = 0x0FE.
        auto down = Import(pes, "down.pes", PesFile(PecSection({1}, Bytes({0, 0, 0x80, 0xFE, 0x80, 0xFE, 0xFF, 0}))));
        ASSERT_NE(down, nullptr);
        const CDV_VrimSubpath* pecPath = Subpath(down.get(), 0, 0);
        // The zero move sets the start, and one long move of 254 on both axes gives the single
        // point. Its y stays positive, unlike in the DST case.
        ASSERT_EQ(pecPath->GetPointCount(), 1);
        EXPECT_NEAR(pecPath->GetPoint(0)->m_dX, 96.0, 1e-9);
        EXPECT_NEAR(pecPath->GetPoint(0)->m_dY, 96.0, 1e-9);
    }
    SetUnitsPerInch(saved);
}

TEST_F(ImporterTest, ShapesTakeTheStrokeOfTheirBlock)
{
    CDV_VrimObjectImporterDst importer;
    auto folder = Import(importer, "colour.dst",
                         DstFile("TC:00FF00\r", DstMove(1, 0) + DstMove(1, 0) + Bytes({0, 0, 0xF3})));
    ASSERT_NE(folder, nullptr);
    CDV_VrimObject* shape = folder->GetChild(0);
    // The getters write through references; starting from 0 makes a value that was not written
    // fail the checks below.
    double width = 0, miter = 0;
    shape->GetStrokeWidth(width);
    shape->GetStrokeMiter(miter);
    EXPECT_DOUBLE_EQ(width, 0.8);
    EXPECT_DOUBLE_EQ(miter, 0.1);
    CDV_Color colour;
    shape->GetStrokeColor(colour);
    EXPECT_EQ(colour.ToARGB(), 0xFF00FF00u);
}

TEST_F(ImporterTest, FailedReadsGiveNull)
{
    CDV_VrimObjectImporterPes pes;
    EXPECT_EQ(Import(pes, "bad.pes", "#PEX0001" + std::string(600, '\0')), nullptr);
    // A failed read must not leave a half-built folder behind in the importer.
    EXPECT_TRUE(pes.m_Folders.empty());
    CDV_VrimObjectImporterHus hus;
    EXPECT_EQ(Import(hus, "bad.hus", std::string(50, '\x7F')), nullptr);
    CDV_VrimObjectImporterJef jef;
    // Calls the importer directly, because the fixture's helper would create the file that has to
    // be missing here.
    EXPECT_EQ(jef.ImportFile(CDV_Path(dir.File("missing.jef")), 0), nullptr);
    EXPECT_EQ(jef.GetError(), kDV_EmbroideryStatusCannotOpen);
}

TEST_F(ImporterTest, EveryFilterImportsThroughTheDispatch)
{
    // Installing the importers comes before the filter lookup and the dispatch, which are used
    // below in place of a named importer class.
    ASSERT_TRUE(InstallVrimImporters());
    // Two moves, (1,1) and (2,2). The first sets the start, so the first point lies at 1 + 2 = 3,
    // the default x of the cases. The DST case moves by 1 twice and therefore expects 2.
    const std::string two = Bytes({1, 1, 2, 2});
    const struct
    {
        const char* name;
        std::string bytes;
        const char* filter;
        double x = 3;  // the first point, in stitch units
    } cases[] = {
        {"a.pes", PesFile(PecSection({1}, two + Bytes({0xFF, 0}))), "*.pes"},
        {"a.PEC", "#PEC0001" + PecSection({1}, two + Bytes({0xFF, 0})), "*.pes"},
        {"a.jef", JefFile({}, two + Bytes({0x80, 0x10})), "*.jef"},
        {"a.dst", DstFile("", DstMove(1, 0) + DstMove(1, 1)), "*.dst", 2},
        {"a.exp", two, "*.exp"},
        {"a.sew", SewFile({}, two), "*.sew"},
        {"a.vip", HusFile({1, 1}, {1, 2}, {1, 2}, Le32(0), 0, 2), "*.vip"},
        {"a.hus", HusFile({1, 1}, {1, 2}, {1, 2}, "", 0, 2), "*.hus"},
        {"a.xxx", XxxFile(two, {}), "*.xxx"},
    };
    for (const auto& c : cases)
    {
        const std::string file = dir.File(c.name);
        ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes));
        // The a.PEC case shows that an upper-case extension is matched and that PEC files share
        // the PES filter.
        const std::string filter = ImportFilterForPath(CDV_Path(file));
        EXPECT_EQ(filter, c.filter) << c.name;
        // Starts at a value other than 0, so the check for 0 proves that the dispatch has set it.
        int64_t error = -5;
        // The dispatch takes the bare extension: substr(2) cuts the "*." and turns "*.dst" into
        // "dst". The returned object is owned here.
        std::unique_ptr<CDV_VrimObject> folder(RunObjectImporter(filter.substr(2), CDV_Path(file), 0, 0, error));
        ASSERT_NE(folder, nullptr) << c.name;
        EXPECT_EQ(error, 0) << c.name;
        EXPECT_STREQ(folder->m_strName.GetBuffer(), c.name);
        ASSERT_EQ(folder->GetChildCount(), 1) << c.name;
        // The helper reads child 0, so the child count has to be asserted first.
        const CDV_VrimSubpath* subpath = Subpath(folder.get(), 0, 0);
        ASSERT_NE(subpath, nullptr) << c.name;
        EXPECT_NEAR(subpath->GetPoint(0)->m_dX, c.x * kStep, 1e-9) << c.name;
    }
}

}  // namespace

}  // namespace embroidery_importer_test
