// Colour reduction for the colour tracer: an octree quantiser over a three-byte-per-pixel colour
// map that answers with an indexed map (a palette sorted from dark to light and one palette index
// per pixel).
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

// Three bytes per pixel (red, green, blue), row after row.
class CDV_RgbMap
{
public:
    // An all-black map; a negative size counts as zero.
    CDV_RgbMap(int32_t width, int32_t height);
    CDV_RgbMap(const CDV_RgbMap& other);
    CDV_RgbMap& operator=(const CDV_RgbMap& other);

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    // The packed colour of (x, y); the caller keeps x and y inside the map.
    uint32_t GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b);
    uint8_t* GetRow(int32_t y) { return m_rows[static_cast<size_t>(y)]; }

private:
    // Points the row table into this map's own pixel block.
    void RebuildRows();

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint8_t> m_data;
    std::vector<uint8_t*> m_rows;
};

// A palette of exactly 256 entries, the number of colours used and one index per pixel.
class CDV_IndexedMap
{
public:
    // All indices 0, colour count 0, every palette entry black.
    CDV_IndexedMap(int32_t width, int32_t height);
    CDV_IndexedMap(const CDV_IndexedMap& other);
    CDV_IndexedMap& operator=(const CDV_IndexedMap& other);

    int32_t GetWidth() const { return m_nWidth; }
    int32_t GetHeight() const { return m_nHeight; }
    uint32_t GetIndex(int32_t x, int32_t y) const { return m_rows[static_cast<size_t>(y)][x]; }
    void SetIndex(int32_t x, int32_t y, uint32_t index) { m_rows[static_cast<size_t>(y)][x] = index; }

    int32_t m_nColors = 0;
    uint8_t m_palette[256][3] = {};

private:
    void RebuildRows();

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    std::vector<uint32_t> m_indices;
    std::vector<uint32_t*> m_rows;
};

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

// The indexed map of the colour map reduced to at most `colors` colours; null for a map without
// pixels, a colour count outside 1-256, or when memory runs out.
std::unique_ptr<CDV_IndexedMap> QuantizeRgbMap(const CDV_RgbMap& map, int32_t colors);

// Builds the tree of the whole map and prunes it to at most `colors` leaves; null for an empty map.
CDV_OctreeNode* OctreeBuild(CDV_OctreeNodePool& pool, const CDV_RgbMap& map, int32_t colors);
// Builds the tree of [x1, x2) x [y1, y2) into the slot; an empty rectangle leaves the slot null.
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
