// The importers' merge of contained shapes on large groups: the same result as a plain scan
// over all pairs that restarts after every merge.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectImage.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPathList.h"
#include "import/CDV_VrimObjectImporter.h"

namespace merge_contained_shapes_test {

namespace {

struct Box
{
    double l, t, r, b;
};

// Shared edges count as inside. Two equal boxes therefore hold each other, and the order of the
// tests below decides which one stays.
bool Holds(const Box& o, const Box& i)
{
    return o.l <= i.l && o.r >= i.r && o.t <= i.t && o.b >= i.b;
}

// The plain scan on boxes: the subpath counts of the shapes left, in order.
std::vector<int> Reference(std::vector<Box> boxes)
{
    // Each shape starts as a single rectangle, hence one subpath.
    std::vector<int> counts(boxes.size(), 1);
    // The erase below shifts the indexes, so both loops stop at the first merge and the scan
    // starts again from the front. It ends because each merge removes one box.
    for (bool merged = true; merged;)
    {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = 0; j < boxes.size() && !merged; ++j)
            {
                if (i == j)
                    continue;
                size_t holder = 0, held = 0;
                // With equal boxes this first test wins, and the earlier one stays. For a small
                // box at 0 and a large one at 1 the second test applies: the large one is the
                // holder, its count becomes 2, and box 0 goes.
                if (Holds(boxes[i], boxes[j]))
                    holder = i, held = j;
                else if (Holds(boxes[j], boxes[i]))
                    holder = j, held = i;
                else
                    continue;
                // Added before the erase, while both indexes still point at their boxes. Whatever
                // the held shape had gathered earlier moves along with it.
                counts[holder] += counts[held];
                boxes.erase(boxes.begin() + static_cast<long>(held));
                counts.erase(counts.begin() + static_cast<long>(held));
                merged = true;
            }
    }
    return counts;
}

// Runs the same boxes through the importer and answers the subpath counts in child order, so that
// they compare directly with Reference.
std::vector<int> Merged(const std::vector<Box>& boxes)
{
    CDV_VrimObjectGroup group;
    for (const Box& b : boxes)
    {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{b.l, b.t, b.r, b.b});
        group.AddChild(shape);
    }
    CDV_VrimObjectImporter importer;
    EXPECT_TRUE(importer.MergeContainedShapes(&group));
    std::vector<int> counts;
    for (int64_t i = 0; i < group.GetChildCount(); ++i)
        counts.push_back(static_cast<int>(group.GetChild(i)->GetOwnPathList().GetSubpathCount()));
    return counts;
}

}  // namespace

TEST(MergeContainedShapes, AgreesWithThePlainScanOnRandomBoxes)
{
    // A fixed seed gives the same boxes on each run, so a failing round can be repeated.
    std::mt19937 random(99);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<Box> boxes;
        // Grows from 20 boxes in the first round to 210 in the last.
        const int n = 20 + round * 10;
        for (int i = 0; i < n; ++i)
        {
            // Some wide boxes, many small ones, a few repeated exactly.
            const double w = i % 17 == 0 ? 60 + 40 * unit(random) : 1 + 15 * unit(random);
            const double h = i % 17 == 0 ? 60 + 40 * unit(random) : 1 + 15 * unit(random);
            // Whole numbers make shared edges frequent, which tests the case of touching boxes.
            const double l = std::floor(unit(random) * 100), t = std::floor(unit(random) * 100);
            boxes.push_back({l, t, l + std::floor(w), t + std::floor(h)});
            // Already true for i = 5, so even the smallest round has an exact repeat. That is why
            // the check below can demand at least one merge in each round.
            if (i % 23 == 5)
                boxes.push_back(boxes.back());
        }
        const std::vector<int> expected = Reference(boxes);
        ASSERT_LT(expected.size(), boxes.size()) << round;  // the case does merge
        EXPECT_EQ(Merged(boxes), expected) << round;
    }
}

TEST(MergeContainedShapes, NestedChainAndImagesKeepTheirRoles)
{
    CDV_VrimObjectGroup group;
    auto add = [&group](double l, double t, double r, double b) {
        CDV_VrimObjectShape* shape = CDV_VrimObjectShape::Create();
        shape->GetOwnPathList().AddRectangle(CDV_Box2d{l, t, r, b});
        group.AddChild(shape);
        return shape;
    };
    // The innermost box comes before the one that holds it, and the middle one only after the
    // image, so merging has to work in both directions.
    add(20, 20, 30, 30);
    CDV_VrimObjectShape* outer = add(0, 0, 100, 100);
    auto* image = new CDV_VrimObjectImage();
    group.AddChild(image);
    add(10, 10, 50, 50);
    add(200, 0, 210, 10);
    CDV_VrimObjectImporter importer;
    ASSERT_TRUE(importer.MergeContainedShapes(&group));
    ASSERT_EQ(group.GetChildCount(), 3);
    // The holder stays as the same object. With the two inner boxes gone, it moves up to the
    // front.
    EXPECT_EQ(group.GetChild(0), outer);
    // Its own rectangle and the two nested ones. The box at x = 200 lies outside and stays a child
    // of its own, and the image keeps its place between them.
    EXPECT_EQ(outer->GetOwnPathList().GetSubpathCount(), 3);
    EXPECT_EQ(group.GetChild(1), image);
}

}  // namespace merge_contained_shapes_test
