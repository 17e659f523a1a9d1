// Octree colour quantiser.
#include "image/CDV_OctreeQuantizer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Each component of the prefix shifted right by s.
void ShiftPrefix(const uint8_t in[3], int32_t s, uint8_t out[3])
{
    // Each component is read before its own slot is written, so `in` and `out` may be the same
    // array, as they are in the fork loop of OctreeMerge.
    for (int i = 0; i < 3; ++i)
        out[i] = s >= 8 ? 0 : static_cast<uint8_t>(in[i] >> s);
}

bool PrefixEquals(const uint8_t a[3], const uint8_t b[3])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The child slot index of a node with this prefix, taken from the component bits at s (red most
// significant).
int ChildIndex(const uint8_t rgb[3], int32_t s)
{
    // For the components 5, 2, 7 and s = 1 the bits are 0, 1, 1, so the slot is 0 * 4 + 1 * 2 + 1
    // = 3. s must not be negative.
    return ((rgb[0] >> s) & 1) * 4 + ((rgb[1] >> s) & 1) * 2 + ((rgb[2] >> s) & 1);
}

// Links node and slot both ways but leaves the parent's nchild and nleaf alone; the caller keeps
// those counts.
void PlaceInSlot(CDV_OctreeNode* node, CDV_OctreeNode* parent, CDV_OctreeNode** slot)
{
    node->parent = parent;
    node->ref = slot;
    *slot = node;
}

void AddSums(CDV_OctreeNode* into, const CDV_OctreeNode* from)
{
    into->weight += from->weight;
    into->sumRed += from->sumRed;
    into->sumGreen += from->sumGreen;
    into->sumBlue += from->sumBlue;
}

// The leaf's weight times four to the power of its parent's width; 0 at the root.
uint64_t LeafImpact(const CDV_OctreeNode* node)
{
    if (!node->parent)
        return 0;
    // A leaf of weight 3 under a parent of width 2 gives 3 << 4 = 48. Leaves start at weight 1, so
    // a leaf with a parent stays clear of the 0 that marks mi as not computed.
    return node->weight << (2 * node->parent->width);
}

}  // namespace

// ---- Node pool ----

CDV_OctreeNodePool::~CDV_OctreeNodePool()
{
    ReleaseBlocks();
}

void CDV_OctreeNodePool::AddBlock()
{
    if (m_nBlocks >= kMaxBlocks)
        throw std::bad_alloc();
    const size_t count = BlockNodeCount(m_nBlocks);
    // The allocation comes before any member changes, so a throwing new leaves the pool as it was.
    CDV_OctreeNode* block = new CDV_OctreeNode[count];
    for (size_t i = 0; i + 1 < count; ++i)
        block[i].child[0] = &block[i + 1];
    // The last node links to the old free list, so a direct call while nodes are still free loses
    // none of them.
    block[count - 1].child[0] = m_pFree;
    m_pFree = block;
    m_blocks[m_nBlocks++] = block;
}

CDV_OctreeNode* CDV_OctreeNodePool::Take()
{
    if (!m_pFree)
        AddBlock();
    CDV_OctreeNode* node = m_pFree;
    m_pFree = node->child[0];
    // child[0] still holds the free-list link here, so the callers assign a fresh CDV_OctreeNode
    // before using the node.
    return node;
}

void CDV_OctreeNodePool::GiveBack(CDV_OctreeNode* node)
{
    // The link overwrites child[0], so a subtree hanging there must be moved or freed before the
    // call.
    node->child[0] = m_pFree;
    m_pFree = node;
}

void CDV_OctreeNodePool::ReleaseBlocks()
{
    // Every node taken from the pool is invalid after this. Count and list are reset, so the pool
    // can be used again and a second call, such as the destructor's, does nothing.
    for (int32_t k = 0; k < m_nBlocks; ++k)
    {
        delete[] m_blocks[k];
        m_blocks[k] = nullptr;
    }
    m_nBlocks = 0;
    m_pFree = nullptr;
}

// ---- Tree ----

void OctreeNewLeaf(CDV_OctreeNodePool& pool, CDV_OctreeNode** slot, uint32_t color)
{
    CDV_OctreeNode* node = pool.Take();
    *node = CDV_OctreeNode{};
    // The packed colour 0x0A0B0C gives red 0x0C, green 0x0B and blue 0x0A. Width stays 0, so the
    // prefix is the whole colour.
    node->rgb[0] = static_cast<uint8_t>(color & 0xFF);
    node->rgb[1] = static_cast<uint8_t>((color >> 8) & 0xFF);
    node->rgb[2] = static_cast<uint8_t>((color >> 16) & 0xFF);
    node->sumRed = node->rgb[0];
    node->sumGreen = node->rgb[1];
    node->sumBlue = node->rgb[2];
    node->weight = 1;
    node->nleaf = 1;
    node->ref = slot;
    *slot = node;
}

// Both trees are consumed: their nodes are relinked or go back to the pool, so the caller must go
// on with the slot only. A lone tree is simply moved. Otherwise the prefixes decide: one continues
// the other, both are the same, or they part and need a fork above them.
int32_t OctreeMerge(CDV_OctreeNodePool& pool, CDV_OctreeNode* parent, CDV_OctreeNode** slot, CDV_OctreeNode* a,
                    CDV_OctreeNode* b)
{
    if (!a && !b)
        return 0;
    // A filled slot was counted when it was first filled; this happens when the occupant of a
    // child slot is itself one of the trees to merge.
    if (parent && !*slot)
        parent->nchild += 1;
    if (!a || !b)
    {
        CDV_OctreeNode* node = a ? a : b;
        PlaceInSlot(node, parent, slot);
        return node->nleaf;
    }

    const int32_t d = a->width - b->width;
    if (d != 0)
    {
        // The narrower tree hangs below the wider one when its prefix continues the wider one's.
        CDV_OctreeNode* upper = d > 0 ? a : b;
        CDV_OctreeNode* lower = d > 0 ? b : a;
        const int32_t shift = d > 0 ? d : -d;
        uint8_t shifted[3];
        ShiftPrefix(lower->rgb, shift, shifted);
        // With an upper prefix 10, 3, 0 of width 4 and a lower leaf 172, 56, 7, shifting by 4
        // gives 10, 3, 0, a match. The next bits down (shift 3) are 1, 1, 0, so the leaf goes to
        // child slot 6.
        if (PrefixEquals(upper->rgb, shifted))
        {
            PlaceInSlot(upper, parent, slot);
            AddSums(upper, lower);
            // The added pixels can change the smallest impact below, so it must be computed anew.
            upper->mi = 0;
            CDV_OctreeNode** childSlot = &upper->child[ChildIndex(lower->rgb, shift - 1)];
            CDV_OctreeNode* occupant = *childSlot;
            // The merge answers the slot's whole leaf count, occupant included. The old count is
            // taken out first: 3 leaves before and 4 after raise nleaf by 1.
            if (occupant)
                upper->nleaf -= occupant->nleaf;
            upper->nleaf += OctreeMerge(pool, upper, childSlot, occupant, lower);
            return upper->nleaf;
        }
    }

    CDV_OctreeNode* node = pool.Take();
    *node = CDV_OctreeNode{};
    AddSums(node, a);
    AddSums(node, b);
    PlaceInSlot(node, parent, slot);

    if (d == 0 && PrefixEquals(a->rgb, b->rgb))
    {
        // One prefix: the new node replaces both and their children are merged pairwise.
        node->width = a->width;
        std::memcpy(node->rgb, a->rgb, 3);
        // Two leaves with one prefix are the same exact colour: two single pixels of it become one
        // leaf of weight 2.
        if (a->nchild == 0 && b->nchild == 0)
        {
            node->nleaf = 1;
        }
        else
        {
            // The new node's child slots start empty, so each merge also raises node->nchild. The
            // pixel sums were already added above.
            for (int i = 0; i < 8; ++i)
            {
                if (a->child[i] || b->child[i])
                    node->nleaf += OctreeMerge(pool, node, &node->child[i], a->child[i], b->child[i]);
            }
        }
        // Only now may a and b go back: the pool would overwrite child[0], which the loop still
        // reads.
        pool.GiveBack(a);
        pool.GiveBack(b);
        return node->nleaf;
    }

    // A fork at the first width where both prefixes agree.
    int32_t w = std::max(a->width, b->width);
    uint8_t pa[3];
    uint8_t pb[3];
    ShiftPrefix(a->rgb, w - a->width, pa);
    ShiftPrefix(b->rgb, w - b->width, pb);
    // The prefixes differ on entry, since the cases above took every match, so w ends above both
    // widths and the shifts below stay at 0 or more. Leaves with red 12 and 10 (green and blue 0)
    // go 12/10, 6/5, 3/2, 1/1, so w = 3. They still differ one bit lower, which gives them
    // separate slots, here 4 and 0.
    while (!PrefixEquals(pa, pb))
    {
        ShiftPrefix(pa, 1, pa);
        ShiftPrefix(pb, 1, pb);
        ++w;
    }
    node->width = w;
    std::memcpy(node->rgb, pa, 3);
    // Set by hand, because PlaceInSlot does not count children.
    node->nchild = 2;
    node->nleaf = a->nleaf + b->nleaf;
    PlaceInSlot(a, node, &node->child[ChildIndex(a->rgb, w - a->width - 1)]);
    PlaceInSlot(b, node, &node->child[ChildIndex(b->rgb, w - b->width - 1)]);
    return node->nleaf;
}

namespace {

template <typename Map>
void BuildArea(CDV_OctreeNodePool& pool, const Map& map, CDV_OctreeNode** slot, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2)
{
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    // An empty area has no tree (and would never split down to one pixel).
    if (dx <= 0 || dy <= 0)
        return;
    if (dx == 1 && dy == 1)
    {
        // The mask drops alpha, so a pixel that is not opaque also adds its colour to the tree.
        OctreeNewLeaf(pool, slot, map.GetPixel(x1, y1) & 0xFFFFFFu);
        return;
    }
    CDV_OctreeNode* a = nullptr;
    CDV_OctreeNode* b = nullptr;
    // Halving the longer side keeps both parts non-empty and the recursion shallow: 5 x 3 splits
    // into 2 x 3 and 3 x 3.
    if (dx > dy)
    {
        const int32_t xm = x1 + dx / 2;
        BuildArea(pool, map, &a, x1, y1, xm, y2);
        BuildArea(pool, map, &b, xm, y1, x2, y2);
    }
    else
    {
        const int32_t ym = y1 + dy / 2;
        BuildArea(pool, map, &a, x1, y1, x2, ym);
        BuildArea(pool, map, &b, x1, ym, x2, y2);
    }
    OctreeMerge(pool, nullptr, slot, a, b);
}

template <typename Map>
CDV_OctreeNode* Build(CDV_OctreeNodePool& pool, const Map& map, int32_t colors)
{
    CDV_OctreeNode* root = nullptr;
    BuildArea(pool, map, &root, 0, 0, map.GetWidth(), map.GetHeight());
    // The address is passed because pruning can put another node in the root's place.
    if (root)
        OctreePrune(pool, &root, colors);
    return root;
}

}  // namespace

void OctreeBuildArea(CDV_OctreeNodePool& pool, const CDV_RgbaMap& map, CDV_OctreeNode** slot, int32_t x1,
                     int32_t y1, int32_t x2, int32_t y2, int32_t)
{
    // Nothing is pruned here: the tree keeps one leaf for each distinct colour of the area.
    BuildArea(pool, map, slot, x1, y1, x2, y2);
}

void OctreeBuildArea(CDV_OctreeNodePool& pool, const CDV_RgbMap& map, CDV_OctreeNode** slot, int32_t x1,
                     int32_t y1, int32_t x2, int32_t y2, int32_t)
{
    BuildArea(pool, map, slot, x1, y1, x2, y2);
}

// Removes the leaves whose impact is at most the level, then rebuilds counts and minimum on the
// way up. It does not stop when d reaches 0, so one pass can remove more leaves than asked.
void OctreeStrip(CDV_OctreeNodePool& pool, CDV_OctreeNode** slot, int64_t& d, uint64_t level)
{
    CDV_OctreeNode* x = *slot;
    if (!x)
        return;
    if (x->nchild == 0)
    {
        if (x->mi == 0)
            x->mi = LeafImpact(x);
        if (x->mi <= level)
        {
            // The leaf's pixels stay in the sums of its ancestors and reach the palette only if
            // one of those becomes a leaf.
            pool.GiveBack(x);
            *slot = nullptr;
            d -= 1;
        }
        return;
    }
    // The smallest impact below is above the level, so the whole subtree can be skipped.
    if (x->mi != 0 && x->mi > level)
        return;

    x->nchild = 0;
    x->nleaf = 0;
    x->mi = 0;
    CDV_OctreeNode** last = nullptr;
    for (int i = 0; i < 8; ++i)
    {
        if (!x->child[i])
            continue;
        OctreeStrip(pool, &x->child[i], d, level);
        // The slot is read again because the call may have emptied it or put a grandchild there.
        CDV_OctreeNode* c = x->child[i];
        if (!c)
            continue;
        x->nchild += 1;
        x->nleaf += c->nleaf;
        if (x->mi == 0 || x->mi > c->mi)
            x->mi = c->mi;
        last = &x->child[i];
    }

    if (x->nchild == 0)
    {
        // With all children gone the node becomes a leaf itself, and its own sums already hold
        // their pixels. Losing four children thus changes d by -4 + 1 = -3.
        x->nleaf = 1;
        x->mi = LeafImpact(x);
        d += 1;
    }
    else if (x->nchild == 1)
    {
        CDV_OctreeNode* c = *last;
        if (c->nchild == 0)
        {
            // The node takes the place of its only leaf, so the number of leaves, and with it d,
            // stays the same.
            x->nchild = 0;
            x->nleaf = 1;
            x->mi = LeafImpact(x);
            pool.GiveBack(c);
            *last = nullptr;
        }
        else
        {
            // A node with a single child that branches further is cut out to keep the tree
            // compressed. The child's mi stays valid, as the leaves below keep their parents.
            c->parent = x->parent;
            c->ref = slot;
            *slot = c;
            pool.GiveBack(x);
        }
    }
}

void OctreePrune(CDV_OctreeNodePool& pool, CDV_OctreeNode** root, int32_t colors)
{
    if (!*root)
        return;
    int64_t d = int64_t((*root)->nleaf) - colors;
    // The first pass runs at level 0 and only fills in mi for a tree with several leaves; later
    // passes each remove at least the cheapest leaf. The null check ends the loop when a count
    // below 1 removes even the root.
    while (d > 0 && *root)
        OctreeStrip(pool, root, d, (*root)->mi);
}

CDV_OctreeNode* OctreeBuild(CDV_OctreeNodePool& pool, const CDV_RgbaMap& map, int32_t colors)
{
    return Build(pool, map, colors);
}

CDV_OctreeNode* OctreeBuild(CDV_OctreeNodePool& pool, const CDV_RgbMap& map, int32_t colors)
{
    return Build(pool, map, colors);
}

void OctreeFree(CDV_OctreeNodePool& pool, CDV_OctreeNode* tree)
{
    if (!tree)
        return;
    // Children go first, because GiveBack overwrites child[0] of their parent.
    for (CDV_OctreeNode* c : tree->child)
        OctreeFree(pool, c);
    pool.GiveBack(tree);
}

void OctreeCollectPalette(const CDV_OctreeNode* tree, std::vector<CDV_OctreePaletteEntry>& palette)
{
    if (!tree)
        return;
    if (tree->nchild > 0)
    {
        for (const CDV_OctreeNode* c : tree->child)
            OctreeCollectPalette(c, palette);
        return;
    }
    if (tree->weight == 0)
        return;
    CDV_OctreePaletteEntry e;
    // The division truncates: red values 10 and 13 with weight 2 give 23 / 2 = 11.
    e.r = static_cast<uint8_t>(tree->sumRed / tree->weight);
    e.g = static_cast<uint8_t>(tree->sumGreen / tree->weight);
    e.b = static_cast<uint8_t>(tree->sumBlue / tree->weight);
    palette.push_back(e);
}

int32_t FindNearestPaletteColor(const CDV_OctreePaletteEntry* palette, int32_t count, uint32_t color)
{
    const int32_t r = static_cast<int32_t>(color & 0xFF);
    const int32_t g = static_cast<int32_t>((color >> 8) & 0xFF);
    const int32_t b = static_cast<int32_t>((color >> 16) & 0xFF);
    int32_t best = -1;
    int64_t bestDistance = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const int64_t dr = int64_t(palette[i].r) - r;
        const int64_t dg = int64_t(palette[i].g) - g;
        const int64_t db = int64_t(palette[i].b) - b;
        const int64_t distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the first of equally near entries. For 10, 20, 30 against
        // 13, 16, 30 the distance is 9 + 16 + 0 = 25.
        if (best < 0 || distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int ComparePaletteBrightness(const CDV_OctreePaletteEntry& a, const CDV_OctreePaletteEntry& b)
{
    const int sa = int(a.r) + int(a.g) + int(a.b);
    const int sb = int(b.r) + int(b.g) + int(b.b);
    return sa < sb ? -1 : (sa > sb ? 1 : 0);
}

std::unique_ptr<CDV_IndexedMap> QuantizeMap(const CDV_RgbaMap& map, int64_t colors)
{
    // The indexed map holds 256 palette entries; a map without pixels has no colours.
    if (colors < 1 || colors > 256 || map.IsEmpty())
        return nullptr;
    // Declared outside the try block, the pool frees a half-built tree on every early return and
    // when memory runs out.
    CDV_OctreeNodePool pool;
    try
    {
        CDV_OctreeNode* root = OctreeBuild(pool, map, static_cast<int32_t>(colors));
        if (!root)
            return nullptr;
        std::vector<CDV_OctreePaletteEntry> palette;
        palette.reserve(static_cast<size_t>(colors));
        OctreeCollectPalette(root, palette);
        // The palette holds plain copies, so the tree's memory can go before the indexed map is
        // allocated.
        OctreeFree(pool, root);
        pool.ReleaseBlocks();
        // Entries of equal sum, such as pure red and pure blue, keep their tree order, so the
        // result is repeatable.
        std::stable_sort(palette.begin(), palette.end(),
                         [](const CDV_OctreePaletteEntry& a, const CDV_OctreePaletteEntry& b) {
                             return CompareColorSums(a, b) < 0;
                         });

        auto out = std::make_unique<CDV_IndexedMap>();
        if (!out->Create(map.GetWidth(), map.GetHeight()))
            return nullptr;
        const int32_t count = static_cast<int32_t>(std::min<size_t>(palette.size(), 256));
        for (int32_t i = 0; i < count; ++i)
        {
            out->m_palette[i][0] = palette[static_cast<size_t>(i)].r;
            out->m_palette[i][1] = palette[static_cast<size_t>(i)].g;
            out->m_palette[i][2] = palette[static_cast<size_t>(i)].b;
            out->m_palette[i][3] = 0;
        }
        out->m_nColors = count;
        out->m_nTransparentCount = map.m_nTransparentCount;
        // Neighbouring pixels often share a colour: the last answer is kept.
        uint32_t lastColor = 0;
        // -1 marks that no answer is kept yet; lastColor alone could not tell, since 0 is black.
        int32_t lastIndex = -1;
        for (int32_t y = 0; y < map.GetHeight(); ++y)
        {
            const uint32_t* row = map.GetRow(y);
            for (int32_t x = 0; x < map.GetWidth(); ++x)
            {
                const uint32_t pixel = row[x];
                if ((pixel >> 24) != 255)
                {
                    out->SetIndex(x, y, -1);
                    continue;
                }
                const uint32_t color = pixel & 0xFFFFFFu;
                if (lastIndex < 0 || color != lastColor)
                {
                    lastColor = color;
                    // The search runs over the sorted palette, so the index matches the entries
                    // stored in the map above.
                    lastIndex = FindNearestColor(palette.data(), count, color);
                }
                out->SetIndex(x, y, lastIndex);
            }
        }
        return out;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

std::unique_ptr<CDV_IndexedMap> QuantizeRgbMap(const CDV_RgbMap& map, int32_t colors)
{
    CDV_RgbaMap rgba;
    if (!rgba.FromRgbMap(map))
        return nullptr;
    return QuantizeMap(rgba, colors);
}

std::unique_ptr<CDV_IndexedMap> QuantizeImage(const CDV_Image& image, bool smooth,
                                              const FilterRect* rect, int64_t colors)
{
    CDV_RgbaMap map;
    if (!map.FromImage(image, rect))
        return nullptr;
    std::unique_ptr<CDV_IndexedMap> result;
    if (smooth)
    {
        CDV_RgbaMap smoothed;
        if (!map.Smooth(smoothed))
            return nullptr;
        result = QuantizeMap(smoothed, colors);
    }
    else
        result = QuantizeMap(map, colors);
    // Smoothing may alter alpha, so the count is taken from the map before smoothing.
    if (result)
        result->m_nTransparentCount = map.m_nTransparentCount;
    return result;
}

std::unique_ptr<CDV_Image> QuantizeToIndexedImage(const CDV_Image& image, int64_t colors)
{
    std::unique_ptr<CDV_IndexedMap> map = QuantizeImage(image, false, nullptr, colors);
    if (!map)
        return nullptr;
    auto out = std::make_unique<CDV_Image>();
    if (!out->Create(map->GetWidth(), map->GetHeight(), 8, nullptr, false))
        return nullptr;
    out->m_nResolutionX = image.m_nResolutionX;
    out->m_nResolutionY = image.m_nResolutionY;
    for (int32_t y = 0; y < map->GetHeight(); ++y)
    {
        // Rows are addressed as exactly one byte per pixel, with no padding between them.
        uint8_t* row = out->m_pPixels + static_cast<size_t>(y) * static_cast<size_t>(map->GetWidth());
        for (int32_t x = 0; x < map->GetWidth(); ++x)
            row[x] = static_cast<uint8_t>(map->GetIndex(x, y));
    }
    out->SetPalette(new CDV_ImagePalette(map->GetValidPalette()));
    out->SetTransparency(map->m_nTransparentCount > 0);
    return out;
}
