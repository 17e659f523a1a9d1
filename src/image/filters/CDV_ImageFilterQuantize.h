// Colour reduction with a fixed-depth colour octree: every pixel is counted into the tree (seven
// bits per channel), the rarest leaves are folded into their neighbours until at most n colours
// (default 5) remain, and every pixel takes its nearest palette colour, each palette colour
// being the rounded mean of its pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "image/CDV_ImageFilter.h"

struct PaletteOctreeNode
{
  bool leaf = false;
  PaletteOctreeNode* child[8] = {};
  uint64_t count = 0;
  uint64_t red = 0;
  uint64_t green = 0;
  uint64_t blue = 0;
  // No count below this node that a fold could act on is smaller (a lower bound, kept so that
  // folding passes skip the parts of the tree they cannot change).
  uint64_t minFoldable = 0;
};

// The tree keeps at most kMaxNodes nodes while pixels are counted.
struct PaletteOctree
{
  static constexpr uint64_t kMaxNodes = 65536;

  PaletteOctree();
  ~PaletteOctree();
  PaletteOctree(const PaletteOctree&) = delete;
  PaletteOctree& operator=(const PaletteOctree&) = delete;

  // Counts one colour into the tree, folding rare leaves while the tree is too large.
  void Insert(uint8_t red, uint8_t green, uint8_t blue);
  // Folds leaves with rising thresholds until at most `colors` leaves remain.
  void FoldTo(uint64_t colors);

  PaletteOctreeNode* root;
  uint64_t nodeCount = 1;
  uint64_t leafCount = 0;

private:
  uint64_t m_nInsertThreshold = 1;  // where the next fold while counting starts
};

// One palette colour and the number of pixels it stands for.
struct PaletteOctreeColor
{
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint64_t count = 0;
};

// One folding pass at threshold T below the node (see the filter's description); answers
// whether anything changed.
bool PaletteOctreeReduce(PaletteOctree& tree, PaletteOctreeNode* node, uint64_t threshold);
// The leaves in depth-first order, children in slot order, as rounded mean colours; at most
// `limit` of them.
void PaletteOctreeCollect(const PaletteOctreeNode* node, std::vector<PaletteOctreeColor>& palette,
                          size_t limit);
// The index of the palette colour nearest to (r, g, b) (each clamped to 0 .. 255) by squared
// distance, the first on a tie; 0 for an empty palette.
size_t NearestPaletteIndex(const std::vector<PaletteOctreeColor>& palette, int64_t r, int64_t g,
                           int64_t b);

class CDV_ImageFilterQuantize : public CDV_ImageFilter
{
public:
  CDV_ImageFilterQuantize();
  ~CDV_ImageFilterQuantize() override;

  // A new filter with the default count.
  CDV_ImageFilter* Clone() const override;
  // Does nothing; true.
  bool ApplyInPlace(CDV_Image& image) override;

  void SetColorCount(int64_t count) { m_nColorCount = count; }
  int64_t GetColorCount() const { return m_nColorCount; }

  // Creates the destination anew as a 24-bit picture of the source's size with the palette and
  // writes each pixel's nearest palette colour. 8-bit sources are read as grey; pictures of
  // other depths give a black destination. False only when the destination cannot be created.
  bool Apply(const CDV_Image& source, CDV_Image& destination);

private:
  int64_t m_nColorCount = 5;
};
