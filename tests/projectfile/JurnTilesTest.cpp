// Tile sets of pages in version-6 project files.
#include <gtest/gtest.h>

#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimGuideline.h"
#include "document/CDV_VrimPage.h"
#include "document/CDV_VrimTileSet.h"
#include "foundation/CDV_Path.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

void InstallSelectionHooks();

namespace
{
CDV_Path P(const std::string& text)
{
    CDV_Path path;
    path.SetPath(text);
    return path;
}

class JurnTiles : public ::testing::Test
{
protected:
    void SetUp() override { InstallSelectionHooks(); }

    // A version-6 file with one page holding the given tiles element.
    std::string Hand(const std::string& name, const std::string& tiles)
    {
        const std::string file = m_dir.File(name);
        vrimtest::WriteBytes(file, "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                                   "<quorvane version_major=\"6\" version_minor=\"1\" product=\"tarvelmax6\">\n"
                                   "<vrim5_data  >\n<pages current=\"0\">\n<page id=\"1\" name=\"A\" >\n" +
                                       tiles +
                                       "<guides>\n<guide d=\"h\" x=\"0\" y=\"2\"/>\n</guides>\n</page>\n"
                                       "</pages>\n</vrim5_data>\n</quorvane>\n\n</xml>\n");
        return file;
    }

    vrimtest::TempDir m_dir;
};
}  // namespace

TEST_F(JurnTiles, TilesAreWrittenInTheirExactFormAndReadBack)
{
    CDV_VrimDocument d(nullptr);
    auto* page = new CDV_VrimPage(&d);
    d.AddPage(page);
    CDV_VrimTileSet& set = page->m_tiles;
    const int64_t area[4] = {0, 0, 192, 96};
    set.ResetToArea(area);
    set.SetColEven(2);
    set.SetRowType(kVrimTileFixed);
    set.SetColOverlap(true);
    set.SetColOverlapInch(0.5);
    set.SetRowOverlapInch(0.125);
    set.MoveTile(1, 0);
    set.m_vTiles[1]->m_bActive = 0;

    CDV_VrimJurnV6 jurn;
    const std::string file = m_dir.File("t.jurn6");
    ASSERT_TRUE(jurn.Write(P(file), &d, kVrimJurnWriteNoPreview | kVrimJurnWriteNoNotes));
    const std::string bytes = vrimtest::ReadBytes(file);
    const std::string want =
        "<tiles col_type=\"even\" row_type=\"fixed\" col_even=\"2\" row_even=\"1\" col_fixed=\"1\" "
        "row_fixed=\"1\" col_overlap=\"true\" col_overlap_inch=\"0.5\" row_overlap=\"false\" "
        "row_overlap_inch=\"0.125\" >\n"
        "<tile l=\"96\" t=\"0\" r=\"192\" b=\"96\" active=\"true\" />\n"
        "<tile l=\"0\" t=\"0\" r=\"96\" b=\"96\" active=\"false\" />\n"
        "</tiles><selection>";
    EXPECT_NE(bytes.find(want), std::string::npos) << bytes;

    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 reader;
    ASSERT_TRUE(reader.Read(P(file), &r, 0));
    ASSERT_EQ(r.GetPageCount(), 1);
    const CDV_VrimTileSet& back = r.m_vecPages[0]->m_tiles;
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.m_vTiles[0]->m_nLeft, 96);
    EXPECT_EQ(back.m_vTiles[1]->m_nRight, 96);
    EXPECT_EQ(back.m_vTiles[0]->m_bActive, 1);
    EXPECT_EQ(back.m_vTiles[1]->m_bActive, 0);
    EXPECT_EQ(back.m_vTiles[1]->m_pOwner, &back);
    EXPECT_EQ(back.m_nRowType, kVrimTileFixed);
    EXPECT_EQ(back.m_nColEven, 2);
    EXPECT_EQ(back.m_bColOverlap, 1);
    EXPECT_EQ(back.m_dColOverlapInch, 0.5);
    EXPECT_EQ(back.m_dRowOverlapInch, 0.125);
}

TEST_F(JurnTiles, AnEmptyPageWritesAnElementWithoutTiles)
{
    CDV_VrimDocument d(nullptr);
    d.AddPage(new CDV_VrimPage(&d));
    CDV_VrimJurnV6 jurn;
    const std::string file = m_dir.File("e.jurn6");
    ASSERT_TRUE(jurn.Write(P(file), &d, kVrimJurnWriteNoPreview | kVrimJurnWriteNoNotes));
    EXPECT_NE(vrimtest::ReadBytes(file).find(
                  "<tiles col_type=\"even\" row_type=\"even\" col_even=\"1\" row_even=\"1\" col_fixed=\"1\" "
                  "row_fixed=\"1\" col_overlap=\"false\" col_overlap_inch=\"0\" row_overlap=\"false\" "
                  "row_overlap_inch=\"0\" >\n</tiles>"),
              std::string::npos);
}

TEST_F(JurnTiles, HandWrittenValuesReadWithTheirBasesAndMissingAttributesGiveZero)
{
    const std::string file = Hand("h.jurn6",
                                  "<tiles col_type=\"custom\" row_type=\"odd\" col_even=\"0x3\" >\n"
                                  "<tile l=\"010\" r=\"20\" b=\"30\" active=\"TRUE\" />\n"
                                  "<tile t=\"5\" active=\"no\" />\n</tiles>");
    CDV_VrimDocument r(nullptr);
    CDV_VrimJurnV6 jurn;
    ASSERT_TRUE(jurn.Read(P(file), &r, 0));
    const CDV_VrimTileSet& set = r.m_vecPages[0]->m_tiles;
    EXPECT_EQ(set.m_nColType, kVrimTileCustom);
    EXPECT_EQ(set.m_nRowType, kVrimTileEven);
    EXPECT_EQ(set.m_nColEven, 3);
    ASSERT_EQ(set.GetCount(), 2);
    EXPECT_EQ(set.m_vTiles[0]->m_nLeft, 8);
    EXPECT_EQ(set.m_vTiles[0]->m_nTop, 0);
    EXPECT_EQ(set.m_vTiles[0]->m_bActive, 1);
    EXPECT_EQ(set.m_vTiles[1]->m_nTop, 5);
    EXPECT_EQ(set.m_vTiles[1]->m_bActive, 0);
}

TEST_F(JurnTiles, HostileTileSetsFallBackToTheDefaultsAndTheRestOfThePageReads)
{
    std::string many = "<tiles >\n";
    for (int i = 0; i < 10001; ++i)
        many += "<tile l=\"0\" t=\"0\" r=\"1\" b=\"1\" active=\"true\" />\n";
    many += "</tiles>";
    const std::string cases[] = {
        "<tiles col_type=\"fixed\" col_fixed=\"0.001\" >\n<tile l=\"0\" t=\"0\" r=\"9\" b=\"9\" />\n</tiles>",
        "<tiles row_fixed=\"0\" >\n</tiles>",
        "<tiles col_fixed=\"nan\" >\n</tiles>",
        "<tiles col_even=\"100000000000\" row_even=\"100000000000\" >\n</tiles>",
        "<tiles col_even=\"200\" row_even=\"200\" >\n</tiles>",
        "<tiles >\n<tile l=\"-9000000000000000000\" t=\"0\" r=\"9000000000000000000\" b=\"1\" />\n</tiles>",
        many,
    };
    int n = 0;
    for (const std::string& tiles : cases)
    {
        const std::string file = Hand("bad" + std::to_string(n++) + ".jurn6", tiles);
        CDV_VrimDocument r(nullptr);
        CDV_VrimJurnV6 jurn;
        ASSERT_TRUE(jurn.Read(P(file), &r, 0)) << tiles.substr(0, 80);
        ASSERT_EQ(r.GetPageCount(), 1);
        const CDV_VrimTileSet& set = r.m_vecPages[0]->m_tiles;
        EXPECT_EQ(set.GetCount(), 0) << tiles.substr(0, 80);
        EXPECT_EQ(set.m_nColType, kVrimTileEven);
        EXPECT_EQ(set.m_nColEven, 1);
        EXPECT_EQ(set.m_nRowEven, 1);
        EXPECT_EQ(set.m_dColFixed, 1.0);
        EXPECT_EQ(set.m_dRowFixed, 1.0);
        // The guides after the tiles are still read.
        EXPECT_EQ(r.m_vecPages[0]->GetGuidelines()->GetGuidelineSet().m_vecHorizontal.size(), 1u);
    }
}
