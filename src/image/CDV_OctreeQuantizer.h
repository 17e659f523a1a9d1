// Colour reduction for the colour tracers and the quantising filter: an octree quantiser over a
// colour map that answers with an indexed map (a palette sorted from dark to light and one
// palette index per pixel, -1 for a pixel that is not fully opaque).
//
// The tree is a compressed octree built bottom up: every pixel starts as a leaf, the trees of two
// neighbouring image areas are merged until the whole map is one tree, and the tree is then
// pruned by minimum impact (a leaf's weight times four to the power of its parent's width) until
// no more leaves than the requested colours remain. Nodes come from a pool of growing blocks that
// is released as a whole.
//
// A packed colour holds red in bits 0-7, green in bits 8-15 and blue in bits 16-23.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "image/internal/CDV_PixelMaps.h"

// One node of the compressed octree.
struct CDV_OctreeNode
{
    CDV_OctreeNode* parent = nullptr;  // null at the root
    CDV_OctreeNode** ref = nullptr;  // the slot that points to this node
    CDV_OctreeNode* child[8] = {};
    int32_t nchild = 0;  // 0 for a leaf
    int32_t width = 0;  // low-order bits left open in each component (0 = one exact colour)
    uint8_t rgb[3] = {};  // colour prefix: every colour below, shifted right by width
    uint64_t weight = 0;  // pixels below the node
    uint64_t sumRed = 0;
    uint64_t sumGreen = 0;
    uint64_t sumBlue = 0;
    int32_t nleaf = 0;  // leaves below the node (1 for a leaf)
    uint64_t mi = 0;  // minimum impact below the node; 0 means not computed
};

// Hands out nodes in constant time from blocks of 64, 64, 128, 128, 256 ... nodes; blocks are
// released together by ReleaseBlocks or the destructor, never one by one. Take throws
// std::bad_alloc when no block can be added.
class CDV_OctreeNodePool
{
public:
    static const int32_t kMaxBlocks = 64;

    CDV_OctreeNodePool() = default;
    ~CDV_OctreeNodePool();
    CDV_OctreeNodePool(const CDV_OctreeNodePool&) = delete;
    CDV_OctreeNodePool& operator=(const CDV_OctreeNodePool&) = delete;

    // A node from the head of the free list (contents unspecified).
    CDV_OctreeNode* Take();
    // Pushes the node back on the free list.
    void GiveBack(CDV_OctreeNode* node);
    // Adds the next block, chained in address order in front of the free list.
    void AddBlock();
    void ReleaseBlocks();

    int32_t GetBlockCount() const { return m_nBlocks; }
    // Nodes in block k: 2^(6 + k / 2).
    static size_t BlockNodeCount(int32_t k) { return size_t(1) << (6 + k / 2); }

    const int32_t m_nNodeSize = static_cast<int32_t>(sizeof(CDV_OctreeNode));

private:
    int32_t m_nBlocks = 0;
    CDV_OctreeNode* m_blocks[kMaxBlocks] = {};
    CDV_OctreeNode* m_pFree = nullptr;  // linked through child[0]
};

struct CDV_OctreePaletteEntry
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// The indexed map of the RGBA map reduced to at most `colors` colours: the palette sorted by
// red + green + blue, every pixel with alpha 255 the index of its nearest palette colour, every
// other pixel -1; the transparent count is the map's. Null for a map without pixels, a colour
// count outside 1-256, or when memory runs out.
std::unique_ptr<CDV_IndexedMap> QuantizeMap(const CDV_RgbaMap& map, int64_t colors);
// The same over a three-byte colour map (every pixel opaque).
std::unique_ptr<CDV_IndexedMap> QuantizeRgbMap(const CDV_RgbMap& map, int32_t colors);
// The indexed map of a picture (8-bit read as grey, 24- or 32-bit), or of a rectangle of it,
// quantised from its smoothed map when `smooth` is set; the transparent count is that of the
// unsmoothed map. Null for a picture without pixels or of another depth.
std::unique_ptr<CDV_IndexedMap> QuantizeImage(const CDV_Image& image, bool smooth,
                                              const FilterRect* rect, int64_t colors);
// An 8-bit picture of the image's size whose bytes index the palette of at most `colors`
// colours (no smoothing); null when no palette can be built.
std::unique_ptr<CDV_Image> QuantizeToIndexedImage(const CDV_Image& image, int64_t colors);

// Builds the tree of the whole map and prunes it to at most `colors` leaves; null for an empty map.
CDV_OctreeNode* OctreeBuild(CDV_OctreeNodePool& pool, const CDV_RgbaMap& map, int32_t colors);
CDV_OctreeNode* OctreeBuild(CDV_OctreeNodePool& pool, const CDV_RgbMap& map, int32_t colors);
// Builds the tree of [x1, x2) x [y1, y2) into the slot; an empty rectangle leaves the slot null.
// Only the three colour bytes of a pixel count.
void OctreeBuildArea(CDV_OctreeNodePool& pool, const CDV_RgbaMap& map, CDV_OctreeNode** slot, int32_t x1,
                     int32_t y1, int32_t x2, int32_t y2, int32_t colors);
void OctreeBuildArea(CDV_OctreeNodePool& pool, const CDV_RgbMap& map, CDV_OctreeNode** slot, int32_t x1,
                     int32_t y1, int32_t x2, int32_t y2, int32_t colors);
// Merges two trees into the slot below the parent (null at the top); answers the slot's leaf count.
int32_t OctreeMerge(CDV_OctreeNodePool& pool, CDV_OctreeNode* parent, CDV_OctreeNode** slot, CDV_OctreeNode* a,
                    CDV_OctreeNode* b);
// A new leaf of one packed colour in the slot.
void OctreeNewLeaf(CDV_OctreeNodePool& pool, CDV_OctreeNode** slot, uint32_t color);
// Prunes the tree in the slot by minimum impact until it has at most `colors` leaves.
void OctreePrune(CDV_OctreeNodePool& pool, CDV_OctreeNode** root, int32_t colors);
// One pruning pass at the level; `d` counts the leaves still to remove.
void OctreeStrip(CDV_OctreeNodePool& pool, CDV_OctreeNode** slot, int64_t& d, uint64_t level);
// Gives every node of the tree back to the pool.
void OctreeFree(CDV_OctreeNodePool& pool, CDV_OctreeNode* tree);
// Appends the average colour of every leaf, children in index order.
void OctreeCollectPalette(const CDV_OctreeNode* tree, std::vector<CDV_OctreePaletteEntry>& palette);
// Index of the entry nearest to the packed colour (first of equals); -1 for an empty palette.
int32_t FindNearestPaletteColor(const CDV_OctreePaletteEntry* palette, int32_t count, uint32_t color);
// Negative, 0 or positive as entry A's red + green + blue is below, equal to or above B's.
int ComparePaletteBrightness(const CDV_OctreePaletteEntry& a, const CDV_OctreePaletteEntry& b);

// The names the quantising filter uses for the two palette helpers above.
inline int32_t FindNearestColor(const CDV_OctreePaletteEntry* palette, int32_t count, uint32_t color)
{
    return FindNearestPaletteColor(palette, count, color);
}
inline int CompareColorSums(const CDV_OctreePaletteEntry& a, const CDV_OctreePaletteEntry& b)
{
    return ComparePaletteBrightness(a, b);
}
