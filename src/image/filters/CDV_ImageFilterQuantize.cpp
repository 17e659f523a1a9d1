/*
 * Reduces a picture to a few colours in two passes over its pixels: the first counts each pixel
 * into an octree, the second replaces it by the nearest palette colour. Insert adds a pixel to
 * every node on its way down, so an inner node holds the totals of its leaves and can replace them
 * without recounting. Folding runs with a rising threshold, during counting when the tree grows
 * too large and again in FoldTo, which must come before the palette is collected. The node and
 * leaf counters and minFoldable steer the folding, so code that adds or removes nodes must keep
 * them in step.
 */
#include "image/filters/CDV_ImageFilterQuantize.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "image/CDV_Image.h"

namespace {

void FreeNode(PaletteOctreeNode* node)
{
  if (node == nullptr)
    return;
  for (PaletteOctreeNode* c : node->child)
    FreeNode(c);
  delete node;
}

// Sums are added, not means, so rounding happens only once, when the palette is collected.
void AddCounts(PaletteOctreeNode* into, const PaletteOctreeNode* from)
{
  into->count += from->count;
  into->red += from->red;
  into->green += from->green;
  into->blue += from->blue;
}

// The least count a pass could act on below the node: of leaf children, of the lower bounds of
// inner children, and the node's own count when all its children are leaves.
void UpdateMinFoldable(PaletteOctreeNode* node)
{
  uint64_t least = std::numeric_limits<uint64_t>::max();
  bool allLeaves = true;
  for (const PaletteOctreeNode* c : node->child)
    if (c != nullptr)
    {
      // A leaf is judged by its own count, while an inner child may hide a smaller one further
      // down.
      least = std::min(least, c->leaf ? c->count : c->minFoldable);
      allLeaves = allLeaves && c->leaf;
    }
  if (allLeaves)
    least = std::min(least, node->count);
  node->minFoldable = least;
}

// Passes at thresholds 1, 2, 3 ... until `done` holds; thresholds at which no pass could change
// anything are skipped.
template <typename Done>
uint64_t ReduceWithRisingThreshold(PaletteOctree& tree, uint64_t threshold, Done done)
{
  // A root that has become a leaf has nothing left to fold, so the loop ends there even if the
  // goal is not met.
  while (!done() && !tree.root->leaf)
  {
    if (!PaletteOctreeReduce(tree, tree.root, threshold))
    {
      // A pass that changed nothing has still refreshed the bounds it visited, so the threshold
      // can jump: at 3 with a least bound of 40, the next pass runs at 40. Taking at least
      // threshold + 1 guarantees progress when the bound is too low.
      const uint64_t least = tree.root->minFoldable;
      if (least == std::numeric_limits<uint64_t>::max())
        return threshold;
      threshold = std::max(threshold + 1, least);
      continue;
    }
    ++threshold;
  }
  return threshold;
}

}  // namespace

PaletteOctree::PaletteOctree() : root(new PaletteOctreeNode) {}

PaletteOctree::~PaletteOctree()
{
  FreeNode(root);
}

// Bits 7 down to 1 of each channel choose the child, so colours that differ only in bit 0, such as
// reds 200 and 201, share a leaf. The walk ends earlier at a node that folding has turned into a
// leaf.
void PaletteOctree::Insert(uint8_t red, uint8_t green, uint8_t blue)
{
  PaletteOctreeNode* path[8] = {};
  int depth = 0;
  bool created = false;
  PaletteOctreeNode* node = root;
  for (int bit = 7;; --bit)
  {
    // Leaves stay out of the path because a parent reads their count, not their minFoldable.
    if (!node->leaf)
      path[depth++] = node;
    node->count += 1;
    node->red += red;
    node->green += green;
    node->blue += blue;
    if (node->leaf || bit < 1)
      break;
    // For (200, 100, 50), bit 7 gives 1, 0, 0 and so slot 4; bit 6 gives 1, 1, 0 and so slot 6.
    const int slot = ((red >> bit) & 1) * 4 + ((green >> bit) & 1) * 2 + ((blue >> bit) & 1);
    PaletteOctreeNode*& next = node->child[slot];
    if (next == nullptr)
    {
      next = new PaletteOctreeNode;
      next->leaf = bit == 1;
      next->minFoldable = 1;
      created = true;
      nodeCount += 1;
      leafCount += next->leaf ? 1 : 0;
    }
    node = next;
  }
  // A new leaf of one pixel lies below every node of the path.
  if (created)
    for (int i = 0; i < depth; ++i)
      path[i]->minFoldable = 1;
  if (nodeCount > kMaxNodes)
  {
    // Fold to half the limit at once, and go on from the threshold reached last time (colours
    // that rare were folded before), so that a picture with many colours does not fold again
    // at nearly every pixel.
    const uint64_t target = kMaxNodes / 2;
    m_nInsertThreshold =
        ReduceWithRisingThreshold(*this, m_nInsertThreshold, [&] { return nodeCount <= target; });
  }
}

// The goal is tested between passes only, so the last pass can overshoot and leave fewer leaves
// than asked for.
void PaletteOctree::FoldTo(uint64_t colors)
{
  ReduceWithRisingThreshold(*this, 1, [&] { return leafCount <= colors; });
}

bool PaletteOctreeReduce(PaletteOctree& tree, PaletteOctreeNode* node, uint64_t threshold)
{
  bool changed = false;
  // Children are folded first, so a child that becomes a leaf here can be merged into this node in
  // the same pass. The call stands before the || because the first change would otherwise keep
  // later children from being visited.
  for (PaletteOctreeNode* c : node->child)
    if (c != nullptr && !c->leaf && c->minFoldable <= threshold)
      changed = PaletteOctreeReduce(tree, c, threshold) || changed;

  bool allLeaves = true;
  bool anyChild = false;
  for (const PaletteOctreeNode* c : node->child)
    if (c != nullptr)
    {
      anyChild = true;
      allLeaves = allLeaves && c->leaf;
    }
  if (!anyChild)
  {
    node->minFoldable = node->count;
    return changed;
  }
  // The node already holds the totals of its leaves, so they are deleted without adding anything.
  // Leaves with counts 1, 1 and 2 merge at threshold 4, and leafCount falls by two.
  if (node->count <= threshold && allLeaves)
  {
    for (PaletteOctreeNode*& c : node->child)
      if (c != nullptr)
      {
        delete c;
        c = nullptr;
        tree.nodeCount -= 1;
        tree.leafCount -= 1;
      }
    // Later pixels of this region now stop here in Insert, so the deleted level does not grow
    // back.
    node->leaf = true;
    tree.leafCount += 1;
    node->minFoldable = node->count;
    return true;
  }
  for (PaletteOctreeNode*& c : node->child)
  {
    // Slots are visited in order, and a moved count can lift the next leaf over the threshold:
    // with leaves of 2 and 2 at threshold 2, the first goes into the second, which then has 4 and
    // stays.
    if (c == nullptr || !c->leaf || c->count > threshold)
      continue;
    PaletteOctreeNode* removed = c;
    // The slot is cleared before the search below, or the removed leaf could be chosen as its own
    // target.
    c = nullptr;
    tree.nodeCount -= 1;
    tree.leafCount -= 1;
    changed = true;
    // The pixels move to the first remaining child and down its first-child chain.
    PaletteOctreeNode* target = nullptr;
    for (PaletteOctreeNode* other : node->child)
      if (other != nullptr)
      {
        target = other;
        break;
      }
    // Each node on the way down takes the counts too, which keeps inner totals equal to those of
    // their leaves. Their minFoldable can stay as it is: counts only grow here, so it remains a
    // lower bound.
    while (target != nullptr)
    {
      AddCounts(target, removed);
      if (target->leaf)
        break;
      PaletteOctreeNode* first = nullptr;
      for (PaletteOctreeNode* other : target->child)
        if (other != nullptr)
        {
          first = other;
          break;
        }
      target = first;
    }
    delete removed;
  }
  // A node left without children stands for its pixels itself.
  if (std::all_of(std::begin(node->child), std::end(node->child),
                  [](const PaletteOctreeNode* c) { return c == nullptr; }))
  {
    node->leaf = true;
    tree.leafCount += 1;
    node->minFoldable = node->count;
    return changed;
  }
  UpdateMinFoldable(node);
  return changed;
}

void PaletteOctreeCollect(const PaletteOctreeNode* node, std::vector<PaletteOctreeColor>& palette,
                          size_t limit)
{
  if (node == nullptr || palette.size() >= limit)
    return;
  if (node->leaf)
  {
    if (node->count == 0)
      return;
    // Adding n / 2 rounds to the nearest value: with 3 pixels and a red sum of 500, (1 + 500) / 3
    // gives 167.
    const uint64_t n = node->count;
    palette.push_back({static_cast<uint8_t>((n / 2 + node->red) / n),
                       static_cast<uint8_t>((n / 2 + node->green) / n),
                       static_cast<uint8_t>((n / 2 + node->blue) / n), n});
    return;
  }
  for (const PaletteOctreeNode* c : node->child)
    PaletteOctreeCollect(c, palette, limit);
}

size_t NearestPaletteIndex(const std::vector<PaletteOctreeColor>& palette, int64_t r, int64_t g,
                           int64_t b)
{
  r = std::clamp<int64_t>(r, 0, 255);
  g = std::clamp<int64_t>(g, 0, 255);
  b = std::clamp<int64_t>(b, 0, 255);
  size_t best = 0;
  // This start lies above the largest possible distance, 3 x 255^2 = 195075, so the first entry is
  // accepted whatever its colour.
  int64_t bestDistance = std::numeric_limits<int32_t>::max();
  for (size_t i = 0; i < palette.size(); ++i)
  {
    const int64_t dr = palette[i].red - r;
    int64_t distance = dr * dr;
    // The distance only grows as channels are added, so an entry already beyond the best can be
    // dropped early.
    if (distance > bestDistance)
      continue;
    const int64_t dg = palette[i].green - g;
    distance += dg * dg;
    if (distance > bestDistance)
      continue;
    const int64_t db = palette[i].blue - b;
    distance += db * db;
    if (distance < bestDistance)
    {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

CDV_ImageFilterQuantize::CDV_ImageFilterQuantize()
{
  SetName("Quantize");
}

CDV_ImageFilterQuantize::~CDV_ImageFilterQuantize() = default;

CDV_ImageFilter* CDV_ImageFilterQuantize::Clone() const
{
  return new CDV_ImageFilterQuantize;
}

bool CDV_ImageFilterQuantize::ApplyInPlace(CDV_Image&)
{
  return true;
}

bool CDV_ImageFilterQuantize::Apply(const CDV_Image& source, CDV_Image& destination)
{
  const int64_t step = source.m_nBitsPerPixel / 8;
  uint64_t bytes = 0;
  const bool readable = (step == 1 || step == 3 || step == 4) && source.m_pPixels != nullptr &&
                        DV_ImageByteCount(source.m_nWidth, source.m_nHeight,
                                          source.m_nBitsPerPixel, bytes) &&
                        source.m_nByteSize >= bytes;
  // An unreadable source counts as having no pixels: the tree keeps its bare root, the palette
  // stays empty and the destination is blackened below.
  const int64_t count = readable ? source.m_nWidth * source.m_nHeight : 0;
  auto rgb = [&](int64_t i) {
    const uint8_t* p = source.m_pPixels + i * step;
    return step == 1 ? std::array<uint8_t, 3>{p[0], p[0], p[0]}
                     : std::array<uint8_t, 3>{p[0], p[1], p[2]};
  };

  PaletteOctree tree;
  for (int64_t i = 0; i < count; ++i)
  {
    const auto c = rgb(i);
    tree.Insert(c[0], c[1], c[2]);
  }
  // A colour count below 1 is treated as 1.
  const uint64_t colors = static_cast<uint64_t>(std::max<int64_t>(m_nColorCount, 1));
  tree.FoldTo(colors);
  std::vector<PaletteOctreeColor> palette;
  PaletteOctreeCollect(tree.root, palette, static_cast<size_t>(colors));

  if (!destination.Create(source.m_nWidth, source.m_nHeight, 24, nullptr, false))
    return false;
  auto* imagePalette = new CDV_ImagePalette;
  for (const PaletteOctreeColor& c : palette)
    imagePalette->push_back({c.red, c.green, c.blue, 0});
  destination.SetPalette(imagePalette);
  if (!readable)
  {
    if (destination.m_pPixels != nullptr)
      std::memset(destination.m_pPixels, 0, destination.m_nByteSize);
    return true;
  }
  uint8_t* d = destination.m_pPixels;
  std::array<uint8_t, 3> last{};
  size_t lastIndex = 0;
  bool haveLast = false;
  for (int64_t i = 0; i < count; ++i, d += 3)
  {
    const auto c = rgb(i);
    // A run of equal pixels is searched for once. Since last starts out as black, haveLast is
    // needed to make a black first pixel run its own search.
    if (!haveLast || c != last)
    {
      lastIndex = NearestPaletteIndex(palette, c[0], c[1], c[2]);
      last = c;
      haveLast = true;
    }
    if (palette.empty())
    {
      d[0] = d[1] = d[2] = 0;
      continue;
    }
    d[0] = palette[lastIndex].red;
    d[1] = palette[lastIndex].green;
    d[2] = palette[lastIndex].blue;
  }
  return true;
}
