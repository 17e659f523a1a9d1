// The segment rows of the path detail window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "effects/internal/CDV_VrimPathDetailRows.h"
#include "EffectsTestSupport.h"

namespace path_detail_rows_test {

namespace {

using namespace effectstest;

// Holds the units-per-inch setting at 96 while a test runs, so the inch values in the expected
// strings are fixed. The setting outlives a single test, so the old value is put back afterwards
// for whatever runs next.
class PathDetailRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetUnitsPerInch();
        SetUnitsPerInch(96.0);
    }
    void TearDown() override { SetUnitsPerInch(m_saved); }
    double m_saved = 96.0;
};

TEST_F(PathDetailRowsTest, AClosedSquareGivesAMoveAndFourLinesTheLastClosing)
{
    // The first corner is repeated at the end, so five points give one M and four L rows. The
    // closing mark lands on the last L instead of adding a sixth row. At 96 units to the inch, 192
    // prints as 2.0000.
    std::unique_ptr<CDV_VrimObject> square(NewPolylineShape({{{0, 0}, {96, 0}, {96, 192}, {0, 192}, {0, 0}}}, true));
    CDV_VrimPathDetailRows rows;
    rows.Rebuild({square.get()}, true);
    const std::vector<std::string> expected = {"M (0.0000, 0.0000)", "L (1.0000, 0.0000)", "L (1.0000, 2.0000)",
                                               "L (0.0000, 2.0000)", "L (0.0000, 0.0000) close"};
    EXPECT_EQ(rows.m_Rows, expected);
    EXPECT_EQ(rows.m_nRowCount, 5);
    EXPECT_EQ(rows.m_Commands.size(), 5u);
}

TEST_F(PathDetailRowsTest, ACircleGivesOneMoveAndFourCubics)
{
    std::unique_ptr<CDV_VrimObject> circle(NewCircle(96, 96, 96));
    CDV_VrimPathDetailRows rows;
    rows.Rebuild({circle.get()}, true);
    // Asserted, not expected, because the lines below index rows 0 to 4.
    ASSERT_EQ(rows.m_Rows.size(), 5u);
    EXPECT_EQ(rows.m_Rows[0].substr(0, 2), "M ");
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(rows.m_Rows[i].substr(0, 2), "C ");
    EXPECT_NE(rows.m_Rows[4].find(" close"), std::string::npos);
}

TEST_F(PathDetailRowsTest, AGroupListsItsPathsInChildOrderInDocumentUnitsWhenAsked)
{
    CDV_VrimObjectGroup group;
    group.AddChild(NewPolylineShape({{{10, 20}, {30, 40}}}, false));
    group.AddChild(NewPolylineShape({{{1.5, 2.25}, {3, 4}}}, false));
    CDV_VrimPathDetailRows rows;
    // With false the coordinates are not divided by 96: 10 stays 10.0000, where inches would give
    // 0.1042.
    rows.Rebuild({&group}, false);
    const std::vector<std::string> expected = {"M (10.0000, 20.0000)", "L (30.0000, 40.0000)", "M (1.5000, 2.2500)",
                                               "L (3.0000, 4.0000)"};
    EXPECT_EQ(rows.m_Rows, expected);
}

// Needs no fixture, since the units per inch are passed to FormatRow as an argument.
TEST(PathDetailRowFormat, CubicRowsListBothControlPointsAndTheEnd)
{
    // The leading pair (0, 0) does not appear in the row; 48 / 96 gives the 0.5000.
    const CDV_VrimPathCommandCubic cubic(0, 0, 96, 48, 192, 144, 288, 0);
    EXPECT_EQ(CDV_VrimPathDetailRows::FormatRow(cubic, 96.0), "C (1.0000, 0.5000), (2.0000, 1.5000), (3.0000, 0.0000)");
}

TEST_F(PathDetailRowsTest, ARectangleShapeGivesFiveRows)
{
    std::unique_ptr<CDV_VrimObject> square(NewRect(0, 0, 96, 96));
    CDV_VrimPathDetailRows rows;
    rows.Rebuild({square.get()}, true);
    ASSERT_EQ(rows.m_Rows.size(), 5u);
    EXPECT_EQ(rows.m_Rows[0], "M (0.0000, 0.0000)");
    // Compares the last six characters, the length of " close"; a shorter row would make substr
    // throw.
    EXPECT_EQ(rows.m_Rows[4].substr(rows.m_Rows[4].size() - 6), " close");
}

}  // namespace

}  // namespace path_detail_rows_test
