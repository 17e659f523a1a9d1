/*
 * Checks colour reduction on maps small enough to work out by hand. Most tests build a map with
 * MakeMap, pass it to QuantizeRgbMap and read the result back through PaletteAt and Indices.
 * Others call the tree builder, the node pool, the nearest-colour search and the brightness
 * comparison directly, so that a failure points at one part. The last test covers copying of the
 * two map types.
 */
#include "image/CDV_OctreeQuantizer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace octree_quantizer_test {

namespace {

using Rgb = std::array<uint8_t, 3>;

// Takes the pixels row by row from the top; the list must hold width * height colours, as the
// index is not checked.
CDV_RgbMap MakeMap(int32_t width, int32_t height, const std::vector<Rgb>& pixels)
{
    CDV_RgbMap map(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
        {
            const Rgb& c = pixels[static_cast<size_t>(y * width + x)];
            map.SetPixel(x, y, c[0], c[1], c[2]);
        }
    return map;
}

Rgb PaletteAt(const CDV_IndexedMap& out, int i)
{
    return {out.m_palette[i][0], out.m_palette[i][1], out.m_palette[i][2]};
}

// Lists the indices in the same row order as MakeMap takes pixels, so the two lists line up.
std::vector<uint32_t> Indices(const CDV_IndexedMap& out)
{
    std::vector<uint32_t> v;
    for (int32_t y = 0; y < out.GetHeight(); ++y)
        for (int32_t x = 0; x < out.GetWidth(); ++x)
            v.push_back(out.GetIndex(x, y));
    return v;
}

TEST(OctreeQuantizerTest, OneColourGivesOneEntryAndIndexZero)
{
    CDV_RgbMap map = MakeMap(3, 2, std::vector<Rgb>(6, Rgb{10, 20, 30}));
    auto out = QuantizeRgbMap(map, 4);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->m_nColors, 1);
    EXPECT_EQ(PaletteAt(*out, 0), (Rgb{10, 20, 30}));
    // Entries past m_nColors can still be read and are expected to be black.
    EXPECT_EQ(PaletteAt(*out, 1), (Rgb{0, 0, 0}));
    EXPECT_EQ(Indices(*out), std::vector<uint32_t>(6, 0));
    EXPECT_EQ(out->GetWidth(), 3);
    EXPECT_EQ(out->GetHeight(), 2);
}

TEST(OctreeQuantizerTest, FewerColoursThanRequestedAreKeptExactlyAndSortedByBrightness)
{
    // The component sums are 600, 250 and 6, so the palette order is dark, red, white. Red has the
    // largest single component but still sorts below white.
    const Rgb white{200, 200, 200};
    const Rgb red{250, 0, 0};
    const Rgb dark{1, 2, 3};
    CDV_RgbMap map = MakeMap(2, 3, {white, red, dark, dark, red, white});
    auto out = QuantizeRgbMap(map, 8);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->m_nColors, 3);
    EXPECT_EQ(PaletteAt(*out, 0), dark);
    EXPECT_EQ(PaletteAt(*out, 1), red);
    EXPECT_EQ(PaletteAt(*out, 2), white);
    EXPECT_EQ(Indices(*out), (std::vector<uint32_t>{2, 1, 0, 0, 1, 2}));
}

TEST(OctreeQuantizerTest, PruningRemovesTheLeafOfLeastImpact)
{
    // Two black pixels and one (0,0,4): with two colours both stay, with one the lighter leaf
    // (weight 1) goes and the remaining leaf averages all three pixels.
    CDV_RgbMap map = MakeMap(3, 1, {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}});
    auto two = QuantizeRgbMap(map, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->m_nColors, 2);
    EXPECT_EQ(PaletteAt(*two, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PaletteAt(*two, 1), (Rgb{0, 0, 4}));
    EXPECT_EQ(Indices(*two), (std::vector<uint32_t>{0, 0, 1}));

    auto one = QuantizeRgbMap(map, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->m_nColors, 1);
    // Blue averages (0 + 0 + 4) / 3 = 1.33, stored as 1.
    EXPECT_EQ(PaletteAt(*one, 0), (Rgb{0, 0, 1}));
    EXPECT_EQ(Indices(*one), (std::vector<uint32_t>{0, 0, 0}));
}

TEST(OctreeQuantizerTest, OnePassCanLeaveFewerColoursThanRequested)
{
    // Four leaves of equal impact under one node: asking for three removes all four at once.
    CDV_RgbMap map = MakeMap(4, 1, {{10, 20, 30}, {10, 20, 31}, {10, 21, 30}, {10, 21, 31}});
    auto out = QuantizeRgbMap(map, 3);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->m_nColors, 1);
    // Green averages 20.5 and blue 30.5; rounding halves up would give 21 and 31 instead.
    EXPECT_EQ(PaletteAt(*out, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(Indices(*out), std::vector<uint32_t>(4, 0));

    auto four = QuantizeRgbMap(map, 4);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->m_nColors, 4);
}

TEST(OctreeQuantizerTest, SameColourLeavesMergeIntoOneWeightedLeaf)
{
    CDV_RgbMap map = MakeMap(1, 5, {{7, 7, 7}, {9, 9, 9}, {7, 7, 7}, {7, 7, 7}, {9, 9, 9}});
    CDV_OctreeNodePool pool;
    CDV_OctreeNode* root = OctreeBuild(pool, map, 256);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->nleaf, 2);
    EXPECT_EQ(root->nchild, 2);
    EXPECT_EQ(root->weight, 5u);
    // 7 is 0111 and 9 is 1001 in binary, so they first differ in the fourth bit from the bottom,
    // and four low bits are needed to span both.
    EXPECT_EQ(root->width, 4);
    std::vector<uint64_t> weights;
    for (CDV_OctreeNode* c : root->child)
        if (c)
            weights.push_back(c->weight);
    // Three pixels of 7 and two of 9; the darker colour sits in the earlier child slot.
    EXPECT_EQ(weights, (std::vector<uint64_t>{3, 2}));
    OctreeFree(pool, root);
}

TEST(OctreeQuantizerTest, SinglePixelIsOneLeaf)
{
    CDV_RgbMap map = MakeMap(1, 1, {{1, 2, 3}});
    CDV_OctreeNodePool pool;
    CDV_OctreeNode* root = OctreeBuild(pool, map, 1);
    ASSERT_NE(root, nullptr);
    // With a single colour there is nothing to branch on, so the root itself is the leaf.
    EXPECT_EQ(root->nchild, 0);
    EXPECT_EQ(root->nleaf, 1);
    EXPECT_EQ(root->rgb[2], 3);
}

TEST(OctreeQuantizerTest, EmptyMapsAndBadColourCountsAreRefused)
{
    EXPECT_EQ(QuantizeRgbMap(CDV_RgbMap(0, 5), 4), nullptr);
    EXPECT_EQ(QuantizeRgbMap(CDV_RgbMap(5, 0), 4), nullptr);
    // This map is valid, so the refusals below can come only from the colour count; 256 is the
    // largest one accepted.
    CDV_RgbMap map = MakeMap(1, 2, {{1, 1, 1}, {2, 2, 2}});
    EXPECT_EQ(QuantizeRgbMap(map, 0), nullptr);
    EXPECT_EQ(QuantizeRgbMap(map, 257), nullptr);
    EXPECT_EQ(QuantizeRgbMap(map, -1), nullptr);
    auto out = QuantizeRgbMap(map, 256);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->m_nColors, 2);
}

TEST(OctreeQuantizerTest, NearestColourPrefersTheLowerIndexOnTies)
{
    const CDV_OctreePaletteEntry palette[] = {{0, 0, 0}, {2, 2, 2}, {10, 10, 10}};
    // Each component is 1 away from both entry 0 and entry 1, a true tie.
    EXPECT_EQ(FindNearestPaletteColor(palette, 3, 0x010101), 0);
    EXPECT_EQ(FindNearestPaletteColor(palette, 3, 0x090909), 2);
    // The squared distance is 5 to entry 1 and 13 to entry 0. The palette is all greys, so the
    // byte order of the colour does not matter.
    EXPECT_EQ(FindNearestPaletteColor(palette, 3, 0x000302), 1);
    EXPECT_EQ(FindNearestPaletteColor(palette, 0, 0x000000), -1);
}

TEST(OctreeQuantizerTest, BrightnessOrderComparesComponentSums)
{
    // The sums are 3 and 4. A luma weighting, which counts blue least, would turn this pair round.
    EXPECT_LT(ComparePaletteBrightness({1, 1, 1}, {0, 0, 4}), 0);
    EXPECT_GT(ComparePaletteBrightness({0, 5, 0}, {4, 0, 0}), 0);
    EXPECT_EQ(ComparePaletteBrightness({3, 0, 0}, {0, 0, 3}), 0);
}

TEST(OctreeQuantizerTest, PoolGrowsByDoublingPairsOfBlocks)
{
    EXPECT_EQ(CDV_OctreeNodePool::BlockNodeCount(0), 64u);
    EXPECT_EQ(CDV_OctreeNodePool::BlockNodeCount(1), 64u);
    EXPECT_EQ(CDV_OctreeNodePool::BlockNodeCount(2), 128u);
    EXPECT_EQ(CDV_OctreeNodePool::BlockNodeCount(5), 256u);
    CDV_OctreeNodePool pool;
    std::vector<CDV_OctreeNode*> taken;
    for (int i = 0; i < 64; ++i)
        taken.push_back(pool.Take());
    EXPECT_EQ(pool.GetBlockCount(), 1);
    // The first block holds 64 nodes, so the 65th has to open a second one.
    taken.push_back(pool.Take());
    EXPECT_EQ(pool.GetBlockCount(), 2);
    CDV_OctreeNode* last = taken.back();
    pool.GiveBack(last);
    // A returned node is handed out again before a fresh one is used.
    EXPECT_EQ(pool.Take(), last);
    // One of the second block's 64 nodes is in use, so 63 of these fit and the last opens the
    // third block.
    for (int i = 0; i < 64; ++i)
        pool.Take();
    EXPECT_EQ(pool.GetBlockCount(), 3);
}

}  // namespace

namespace {

TEST(OctreeQuantizerTest, CopiedMapsReadTheirOwnPixels)
{
    CDV_RgbMap original(2, 1);
    original.SetPixel(1, 0, 1, 2, 3);
    CDV_RgbMap copy(original);
    // Changed after the copy was made: a copy that shared the pixels would read 9, 9, 9. The
    // expected value also shows that red is the low byte.
    original.SetPixel(1, 0, 9, 9, 9);
    EXPECT_EQ(copy.GetPixel(1, 0), 0x030201u);
    CDV_IndexedMap indexed(2, 2);
    indexed.SetIndex(1, 1, 7);
    // Starts smaller than its source, so the assignment must take over the size as well; (1, 1)
    // lies outside a 1 x 1 map.
    CDV_IndexedMap indexedCopy(1, 1);
    indexedCopy = indexed;
    indexed.SetIndex(1, 1, 0);
    EXPECT_EQ(indexedCopy.GetIndex(1, 1), 7u);
}

}  // namespace

}  // namespace octree_quantizer_test
