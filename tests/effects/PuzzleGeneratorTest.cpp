/*
 * Drives the puzzle generator with a scripted random source, so that each line's shape can be
 * worked out by hand. The source is handed to the generator, the settings go through Generate, and
 * the checks read both the recorded draws and the generator's own chains and grid positions. The
 * last test uses the settings alone, since they refuse bad values before a generator sees them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "effects/internal/CDV_VrimPuzzleGenerator.h"

namespace puzzle_generator_test {

namespace {

// A random source that answers a fixed value (clamped to the bounds) and counts the draws.
struct CountingRandom
{
    int64_t value = 0;
    // Bounds are kept as (upper, lower), the order in which the generator passes them.
    std::vector<std::pair<int64_t, int64_t>> calls;
    TDV_PuzzleRandom Source()
    {
        // The lambda holds a pointer to this struct, so the struct has to outlive the generator
        // that draws from it.
        return [this](int64_t upper, int64_t lower) {
            calls.emplace_back(upper, lower);
            return std::min(upper, std::max(lower, value));
        };
    }
};

TEST(PuzzleGenerator, TwoByTwoDrawsTwentySixNumbers)
{
    CountingRandom random;
    CDV_VrimPuzzleGenerator generator(random.Source());
    CDV_VrimPuzzleSettings settings;
    InitPuzzleSettings(settings);
    // Generate hands over a new shape, which the caller has to free.
    std::unique_ptr<CDV_VrimObjectShape> shape(generator.Generate(settings));
    ASSERT_TRUE(shape);
    // Stops here on a wrong count, because the indexes below would otherwise read past the end.
    ASSERT_EQ(random.calls.size(), 26u);
    // Column jitter of a 48-unit cell: trunc(0.1 × 0.5 × 48) = 2; bumps trunc(0.15 × 48) = 7.
    EXPECT_EQ(random.calls[0], std::make_pair(int64_t(2), int64_t(-2)));
    EXPECT_EQ(random.calls[2], std::make_pair(int64_t(7), int64_t(-7)));
    EXPECT_EQ(random.calls[6], std::make_pair(int64_t(10), int64_t(-10)));
    EXPECT_EQ(random.calls[7], std::make_pair(int64_t(5), int64_t(-5)));
    EXPECT_EQ(random.calls[8], std::make_pair(int64_t(15), int64_t(-15)));
    ASSERT_EQ(generator.m_vColumnChains.size(), 1u);
    ASSERT_EQ(generator.m_vRowChains.size(), 1u);
    // Two cell sides of four curves each make up the line between the columns.
    EXPECT_EQ(generator.m_vColumnChains[0].size(), 8u);
    CDV_VrimPathList* list = shape->GetPathList(0);
    // The outer frame, one column line and one row line.
    EXPECT_EQ(list->GetSubpathCount(), 3);
}

TEST(PuzzleGenerator, KnobsPointAwayFromTheBumpAndJoinTheCellSide)
{
    CountingRandom random;  // every draw 0: no jitter, no bump
    CDV_VrimPuzzleGenerator generator(random.Source());
    CDV_VrimPuzzleSettings settings;
    std::unique_ptr<CDV_VrimObjectShape> shape(generator.Generate(settings));
    const auto& chain = generator.m_vColumnChains[0];
    // First cell side of the column line at x = 48, rows 0..48: knob tip 0.3 × 48 to the left.
    EXPECT_DOUBLE_EQ(chain[1]->p3.x, 48 - 14.4);
    // The tip lies halfway along the 48-unit side.
    EXPECT_DOUBLE_EQ(chain[1]->p3.y, 24);
    EXPECT_DOUBLE_EQ(chain[0]->p0.y, 0);
    // Curves 0 to 3 cover the first side, running from y 0 to y 48.
    EXPECT_DOUBLE_EQ(chain[3]->p3.y, 48);
    const auto& row = generator.m_vRowChains[0];
    // The row line's knob points to smaller y, at 48 - 14.4 = 33.6.
    EXPECT_DOUBLE_EQ(row[1]->p3.y, 48 - 14.4);
}

TEST(PuzzleGenerator, GridPositionsAreWholeUnits)
{
    CountingRandom random;
    CDV_VrimPuzzleGenerator generator(random.Source());
    CDV_VrimPuzzleSettings settings;
    // 1.005 inches are 96.48 units, which come out as 96, with the first inner line at 32.
    settings.SetWidth(1.005);
    settings.SetColumns(3);
    std::unique_ptr<CDV_VrimObjectShape> shape(generator.Generate(settings));
    // Three columns have four boundaries, both outer edges included.
    ASSERT_EQ(generator.m_vColumnPositions.size(), 4u);
    EXPECT_EQ(generator.m_vColumnPositions.back(), 96);
    EXPECT_EQ(generator.m_vColumnPositions[1], 32);
}

TEST(PuzzleGenerator, OneByOneIsTheFrameOnly)
{
    CountingRandom random;
    CDV_VrimPuzzleGenerator generator(random.Source());
    CDV_VrimPuzzleSettings settings;
    settings.SetRows(1);
    settings.SetColumns(1);
    std::unique_ptr<CDV_VrimObjectShape> shape(generator.Generate(settings));
    // Without inner lines there is nothing to vary, so no number is drawn.
    EXPECT_TRUE(random.calls.empty());
    EXPECT_EQ(shape->GetPathList(0)->GetSubpathCount(), 1);
}

TEST(PuzzleGenerator, SettersRefuseOutOfRangeValues)
{
    CDV_VrimPuzzleSettings s;
    EXPECT_FALSE(s.SetWidth(0));
    EXPECT_FALSE(SetPositiveValue(s.m_dHeight, -1));
    EXPECT_FALSE(s.SetCornerRadius(-0.1));
    // Zero is a valid radius, unlike a width or a row count of zero.
    EXPECT_TRUE(s.SetCornerRadius(0));
    EXPECT_FALSE(s.SetRows(0));
    EXPECT_FALSE(s.SetVariance(-1));
    // Refused values leave the fields at their defaults.
    EXPECT_EQ(s.m_dWidth, 1.0);
    EXPECT_EQ(s.m_dHeight, 1.0);
    EXPECT_EQ(s.m_nRows, 2);
}

}  // namespace

}  // namespace puzzle_generator_test
